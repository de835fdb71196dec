// Speed of the numeric core against the C and C++ run-time conversions on
// the same inputs:
//   ParseNumber      vs strtod and std::from_chars   (edge-length texts)
//   FormatNumber(,2) vs snprintf("%.2f") and std::to_chars(fixed, 2)
//                                                    (results of typical and huge measures)
//   ComputeMeasures, and one whole compute action (parse, compute, three texts).
//   Hostile texts: a megabyte of digits and exponents far beyond the range,
//   each ending in its error.
// Each benchmark runs over a whole input set per iteration; the "per_call"
// column is the time of one call.
//
// The texts use "." as decimal separator so that all three parsers read the
// same bytes (strtod in the C locale, which this program never changes).

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "measures/measures.h"
#include "numtext/numtext.h"

namespace {

const tetraeder::TFormatSettings kPointSettings{U'.', U','};

// Edge lengths as a user types them, 1 to 20 characters.
const std::vector<std::string> kShortTexts = {"1",   "7",   "10", "2.5",  "0.1",
                                              "100", "1e3", "-3", "42.5", "1000"};
const std::vector<std::string> kMediumTexts = {"3.14159",  "12.345",    "0.0001", "1234.5678",
                                               "98765.43", "12345.678", "-1.5e2", "6.9e12",
                                               "0.000123", "250000"};
const std::vector<std::string> kLongTexts = {
    "6981463310336",      "1.2345678901234",  "0.123456789012",   "12345678.901234",
    "3.1415926535897932", "123456789.123",    "0.00000000012345", "12345678901234567890",
    "9876543210.12345",   "2.718281828459045"};

std::vector<std::string> AllTexts() {
  std::vector<std::string> all = kShortTexts;
  all.insert(all.end(), kMediumTexts.begin(), kMediumTexts.end());
  all.insert(all.end(), kLongTexts.begin(), kLongTexts.end());
  return all;
}

// V, S and O for the given edge lengths.
std::vector<float> ResultsFor(const std::vector<double>& edges) {
  std::vector<float> values;
  for (double edge : edges) {
    const tetraeder::Measures m = tetraeder::ComputeMeasures(edge);
    values.push_back(m.V);
    values.push_back(m.S);
    values.push_back(m.O);
  }
  return values;
}

const std::vector<double> kTypicalEdges = {1,    2,         3,  10,   0.5, 0.1,
                                           1000, 12345.678, -3, 42.5, 7,   2.5};
const std::vector<double> kHugeEdges = {6.9e12, 6981463310336, 1e9, 1e11, 5e12, 123456789012};

void SetPerCall(benchmark::State& state, size_t calls_per_iteration) {
  state.counters["per_call"] = benchmark::Counter(
      static_cast<double>(calls_per_iteration),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// --- parsing ---------------------------------------------------------------

void ParseWithParseNumber(benchmark::State& state, const std::vector<std::string>& texts) {
  for (auto _ : state) {
    for (const std::string& t : texts) {
      benchmark::DoNotOptimize(tetraeder::ParseNumber(t, kPointSettings));
    }
  }
  SetPerCall(state, texts.size());
}

void ParseWithStrtod(benchmark::State& state, const std::vector<std::string>& texts) {
  for (auto _ : state) {
    for (const std::string& t : texts) {
      char* end;
      benchmark::DoNotOptimize(std::strtod(t.c_str(), &end));
      benchmark::DoNotOptimize(end);
    }
  }
  SetPerCall(state, texts.size());
}

void ParseWithFromChars(benchmark::State& state, const std::vector<std::string>& texts) {
  for (auto _ : state) {
    for (const std::string& t : texts) {
      double v;
      const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
      benchmark::DoNotOptimize(v);
      benchmark::DoNotOptimize(r.ptr);
    }
  }
  SetPerCall(state, texts.size());
}

// A text that ends in an error: the time of the whole call, the error's
// message included.
template <typename Error>
void ParseRejected(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(tetraeder::ParseNumber(text, kPointSettings));
      state.SkipWithError("the text was accepted");
      break;
    } catch (const Error& e) {
      benchmark::DoNotOptimize(e.Message().data());
    }
  }
  SetPerCall(state, 1);
}

// --- formatting ------------------------------------------------------------

void FormatWithFormatNumber(benchmark::State& state, const std::vector<float>& values) {
  for (auto _ : state) {
    for (float v : values) benchmark::DoNotOptimize(tetraeder::FormatNumber(v, 2, kPointSettings));
  }
  SetPerCall(state, values.size());
}

void FormatWithSnprintf(benchmark::State& state, const std::vector<float>& values) {
  char buf[64];
  for (auto _ : state) {
    for (float v : values) {
      benchmark::DoNotOptimize(std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v)));
      benchmark::ClobberMemory();
    }
  }
  SetPerCall(state, values.size());
}

// The same, with the text handed over as a std::string as FormatNumber does.
void FormatWithSnprintfString(benchmark::State& state, const std::vector<float>& values) {
  char buf[64];
  for (auto _ : state) {
    for (float v : values) {
      const int n = std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
      benchmark::DoNotOptimize(std::string(buf, static_cast<size_t>(n)));
    }
  }
  SetPerCall(state, values.size());
}

void FormatWithToChars(benchmark::State& state, const std::vector<float>& values) {
  char buf[64];
  for (auto _ : state) {
    for (float v : values) {
      const auto r =
          std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), std::chars_format::fixed, 2);
      benchmark::DoNotOptimize(r.ptr);
      benchmark::ClobberMemory();
    }
  }
  SetPerCall(state, values.size());
}

// --- computing -------------------------------------------------------------

void Compute(benchmark::State& state, const std::vector<double>& edges) {
  for (auto _ : state) {
    for (double e : edges) benchmark::DoNotOptimize(tetraeder::ComputeMeasures(e));
  }
  SetPerCall(state, edges.size());
}

// Text in, three texts out, as the window's compute button does it.
void ComputeAction(benchmark::State& state, const std::vector<std::string>& texts) {
  for (auto _ : state) {
    for (const std::string& t : texts) {
      const tetraeder::Measures m =
          tetraeder::ComputeMeasures(tetraeder::ParseNumber(t, kPointSettings));
      benchmark::DoNotOptimize(tetraeder::FormatNumber(m.V, 2, kPointSettings));
      benchmark::DoNotOptimize(tetraeder::FormatNumber(m.S, 2, kPointSettings));
      benchmark::DoNotOptimize(tetraeder::FormatNumber(m.O, 2, kPointSettings));
    }
  }
  SetPerCall(state, texts.size());
}

// Refuses to measure when the core and the run-time disagree on the value
// of a text that both must read exactly (at most 15 digits, |exponent| <= 22).
bool InputsAgree(const std::vector<std::string>& texts) {
  bool ok = true;
  for (const std::string& t : texts) {
    int digits = 0;
    for (char c : t) {
      if (c == 'e' || c == 'E') break;
      if (c >= '0' && c <= '9') ++digits;
    }
    if (digits > 15) continue;  // longer digit strings may round differently on purpose
    const double ours = tetraeder::ParseNumber(t, kPointSettings);
    const double theirs = std::strtod(t.c_str(), nullptr);
    if (ours != theirs) {
      std::fprintf(stderr, "ParseNumber(\"%s\") = %.17g, strtod gives %.17g\n", t.c_str(), ours,
                   theirs);
      ok = false;
    }
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  tetraeder::InitFloatEnvironment();

  static const std::vector<std::string> all_texts = AllTexts();
  if (!InputsAgree(all_texts)) return 1;
  static const std::vector<float> typical = ResultsFor(kTypicalEdges);
  static const std::vector<float> huge = ResultsFor(kHugeEdges);
  static std::vector<double> all_edges = kTypicalEdges;
  all_edges.insert(all_edges.end(), kHugeEdges.begin(), kHugeEdges.end());

  struct TextSet {
    const char* name;
    const std::vector<std::string>* texts;
  };
  const TextSet text_sets[] = {{"short_1-4", &kShortTexts},
                               {"medium_5-10", &kMediumTexts},
                               {"long_11-20", &kLongTexts},
                               {"all", &all_texts}};
  for (const TextSet& set : text_sets) {
    benchmark::RegisterBenchmark((std::string("Parse/ParseNumber/") + set.name).c_str(),
                                 ParseWithParseNumber, *set.texts);
    benchmark::RegisterBenchmark((std::string("Parse/strtod/") + set.name).c_str(), ParseWithStrtod,
                                 *set.texts);
    benchmark::RegisterBenchmark((std::string("Parse/from_chars/") + set.name).c_str(),
                                 ParseWithFromChars, *set.texts);
  }

  static const std::string megabyte_of_digits(1 << 20, '7');
  static const std::string huge_exponent = "1e99999999999999999999";
  static const std::string long_exponent = "1e" + std::string(100000, '9');
  benchmark::RegisterBenchmark("Parse/ParseNumber/hostile/megabyte_of_digits",
                               ParseRejected<tetraeder::EConvertError>, megabyte_of_digits);
  benchmark::RegisterBenchmark("Parse/ParseNumber/hostile/huge_exponent",
                               ParseRejected<tetraeder::EOverflow>, huge_exponent);
  benchmark::RegisterBenchmark("Parse/ParseNumber/hostile/100000_exponent_digits",
                               ParseRejected<tetraeder::EConvertError>, long_exponent);

  struct ValueSet {
    const char* name;
    const std::vector<float>* values;
  };
  const ValueSet value_sets[] = {{"typical", &typical}, {"huge", &huge}};
  for (const ValueSet& set : value_sets) {
    benchmark::RegisterBenchmark((std::string("Format/FormatNumber/") + set.name).c_str(),
                                 FormatWithFormatNumber, *set.values);
    benchmark::RegisterBenchmark((std::string("Format/snprintf/") + set.name).c_str(),
                                 FormatWithSnprintf, *set.values);
    benchmark::RegisterBenchmark((std::string("Format/snprintf+string/") + set.name).c_str(),
                                 FormatWithSnprintfString, *set.values);
    benchmark::RegisterBenchmark((std::string("Format/to_chars/") + set.name).c_str(),
                                 FormatWithToChars, *set.values);
  }

  benchmark::RegisterBenchmark("Compute/ComputeMeasures", Compute, all_edges);
  // The whole action on the texts whose measures are finite (the longest
  // edge lengths overflow, which is an error dialog, not a computation).
  static std::vector<std::string> computable;
  for (const std::string& t : all_texts) {
    try {
      tetraeder::ComputeMeasures(tetraeder::ParseNumber(t, kPointSettings));
      computable.push_back(t);
    } catch (const tetraeder::Exception&) {
    }
  }
  benchmark::RegisterBenchmark("Compute/whole_action", ComputeAction, computable);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
