#pragma once

#include <optional>
#include <string_view>

#include "core/circuit/diode_model.h"

namespace vorwiderstand {

// A diode's DC parameters from a SPICE .model line as a datasheet or a model
// library gives it, "name=value" pairs in any case, with or without the
// ".model NAME D(" around them and commas between them:
//   ".model NSPW500BS D(Is=.27n Rs=5.65 N=6.79 Cjo=42p Iave=30m mfg=Nichia type=LED)"
//     -> is 0.27e-9, n 6.79, rs 5.65, eg 1.11, xti 3, tnom 27
// A value is a decimal number with an optional exponent and SPICE's scale
// suffix (T G MEG K M U N P F, any case; MIL is not a scale); letters after
// the suffix are ignored, as SPICE ignores them ("10pF"). IS, N, RS, EG, XTI
// and TNOM are read; what is left out takes SPICE's default (IS 1e-14, N 1,
// RS 0, EG 1.11, XTI 3, TNOM 27); every other parameter (CJO, BV, IKF, ...)
// is not part of the DC curve here and is passed over, as are texts such as
// mfg=Nichia. Empty when no parameter of the six is given, when one of them
// is not a number, or when IS or N is not above 0 or RS is negative. Never
// raises.
std::optional<DiodeModel> ReadSpiceModelText(std::string_view text);

}  // namespace vorwiderstand
