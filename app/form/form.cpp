/*
 * Searches the form's constant control table by tab position or by id.
 */
#include "app/form/form.h"

#include <stdexcept>

namespace tetraeder {

std::array<int, kTabStopCount> TabOrderIds() {
  std::array<int, kTabStopCount> ids{};
  for (const FormControl& entry : kFormControls) {
    // Labels carry -1 and are skipped. A position of kTabStopCount or more makes at() throw; a gap
    // would leave id 0 in its slot.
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
  // Refers into the constant table, so the reference stays valid after the call.
  return kFormControls[*index];
}

}  // namespace tetraeder
