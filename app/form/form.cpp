/*
 * Answers lookups on the form's constant tables, places the frame and computes the result texts.
 * Field names come from label entries found by id, and the announcement builds on those names.
 * Nothing is remembered between calls, and exceptions pass through to the caller.
 */
#include "app/form/form.h"

#include <stdexcept>
#include <utility>

#include "measures/measures.h"
#include "numtext/numtext.h"

namespace tetraeder {

std::array<int, kTabStopCount> TabOrderIds() {
  std::array<int, kTabStopCount> ids{};
  for (const FormControl& entry : kFormControls) {
    // A position of kTabStopCount or more makes at() throw; a position no control claims would
    // stay 0.
    if (entry.tabOrder >= 0) ids.at(static_cast<std::size_t>(entry.tabOrder)) = entry.id;
  }
  return ids;
}

std::optional<std::size_t> ControlIndexOf(int id) {
  for (std::size_t i = 0; i < kFormControls.size(); ++i) {
    if (kFormControls[i].id == id) return i;
  }
  return std::nullopt;
}

const FormControl& FormControlOf(int id) {
  const std::optional<std::size_t> index = ControlIndexOf(id);
  if (!index) throw std::out_of_range("no control of the form has this id");
  return kFormControls[*index];
}

std::string_view FieldName(int fieldId) {
  for (const FieldLabel& pair : kFieldLabels) {
    if (pair.fieldId != fieldId) continue;
    std::string_view text = FormControlOf(pair.labelId).text;
    // Shortens only the view, which still points into the constant table and so outlives the call.
    if (!text.empty() && text.back() == ':') text.remove_suffix(1);
    return text;
  }
  throw std::out_of_range("the form has no field with a label of this id");
}

namespace {

// The start of a span of `length` inside [areaStart, areaStart + areaLength)
// nearest to `start`.
int PlaceSpan(int start, int length, int areaStart, int areaLength) {
  // Must come first: a span of 900 in an area of 800 would otherwise end up at -100.
  if (length >= areaLength) return areaStart;
  if (start < areaStart) return areaStart;
  // With start 567, length 433 and an area from 0 to 800, the end 1000 overshoots, giving 367.
  if (start + length > areaStart + areaLength) return areaStart + areaLength - length;
  return start;
}

}  // namespace

ScreenPoint PlaceFrameOnArea(const ScreenRect& frame, const ScreenRect& area) {
  return {PlaceSpan(frame.left, frame.width, area.left, area.width),
          PlaceSpan(frame.top, frame.height, area.top, area.height)};
}

ResultTexts ComputeResultTexts(std::string_view edgeText) {
  const double edge = ParseNumber(edgeText);
  const Measures m = ComputeMeasures(edge);
  ResultTexts texts;
  texts.vol = FormatNumber(m.V, 2);
  texts.seitenf = FormatNumber(m.S, 2);
  texts.oberf = FormatNumber(m.O, 2);
  return texts;
}

std::string ResultAnnouncement(const ResultTexts& texts) {
  const std::pair<int, const std::string*> results[] = {
      {kIdVol, &texts.vol}, {kIdSeitenf, &texts.seitenf}, {kIdOberf, &texts.oberf}};
  std::string spoken;
  for (const auto& [fieldId, text] : results) {
    // Empty only before the first result, so no separator leads the text.
    if (!spoken.empty()) spoken += "; ";
    spoken += FieldName(fieldId);
    spoken += ": ";
    spoken += *text;
  }
  return spoken;
}

}  // namespace tetraeder
