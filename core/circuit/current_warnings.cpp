#include "core/circuit/current_warnings.h"

#include <string>

#include "core/circuit/german_texts.h"

namespace vorwiderstand {

std::vector<Reason> CurrentWarnings(const WorstCase& worst, Extended80 designCurrent,
                                    std::optional<Extended80> maxCurrent) {
  std::vector<Reason> warnings;
  // Currents of a worst case lie far inside the range: this cannot raise.
  if (IsLess(designCurrent, Subtract(worst.currentMax, worst.currentMin))) {
    warnings.push_back(
        Reason{ReasonCode::CurrentNotControlled, std::string{kWarningCurrentNotControlled}});
  }
  if (maxCurrent && IsLess(*maxCurrent, worst.currentMax)) {
    warnings.push_back(Reason{ReasonCode::AboveMaxCurrent, std::string{kWarningAboveMaxCurrent}});
  }
  return warnings;
}

}  // namespace vorwiderstand
