// The compute action without a window: the three result texts of an edge
// length's text, under the regional separators, and its errors.

#include "app/form/compute_action.h"

#include <gtest/gtest.h>

#include <string>

#include "errors/exceptions.h"
#include "support/scoped_format_settings.h"

namespace tetraeder {
namespace {

using test::kCommaSettings;
using test::kPointSettings;
using test::ScopedFormatSettings;

struct ComputeCase {
  const char* edge;
  TFormatSettings settings;
  const char* vol;
  const char* seitenf;
  const char* oberf;
};

TEST(ComputeResultTexts, VolumeFaceAndSurfaceWithTwoDecimals) {
  const ComputeCase cases[] = {
      {"10", kCommaSettings, "117,85", "43,30", "173,21"},
      {"1000", kCommaSettings, "117.851.136,00", "433.012,69", "1.732.050,75"},
      {"0,1", kCommaSettings, "0,00", "0,00", "0,02"},
      {"-3", kCommaSettings, "-3,18", "3,90", "15,59"},
      {" 2.5 ", kPointSettings, "1.84", "2.71", "10.83"},
      {"0", kPointSettings, "0.00", "0.00", "0.00"},
  };
  for (const ComputeCase& c : cases) {
    SCOPED_TRACE(c.edge);
    const ScopedFormatSettings settings(c.settings);
    const ResultTexts texts = ComputeResultTexts(c.edge);
    EXPECT_EQ(texts.vol, c.vol);
    EXPECT_EQ(texts.seitenf, c.seitenf);
    EXPECT_EQ(texts.oberf, c.oberf);
  }
}

TEST(ComputeResultTexts, ErrorsComeThroughAsTheyArise) {
  const ScopedFormatSettings settings(kCommaSettings);
  EXPECT_THROW(ComputeResultTexts("abc"), EConvertError);
  EXPECT_THROW(ComputeResultTexts(""), EConvertError);
  // Not a number under "," settings: the point is no decimal separator.
  EXPECT_THROW(ComputeResultTexts("2.5"), EConvertError);
  // The volume leaves the single range.
  EXPECT_THROW(ComputeResultTexts("7e12"), EOverflow);
  try {
    ComputeResultTexts("abc");
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "\"abc\" is an invalid float");
  }
}

}  // namespace
}  // namespace tetraeder
