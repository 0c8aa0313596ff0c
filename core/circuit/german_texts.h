#pragma once

#include <string_view>

#include "core/circuit/input_field.h"
#include "core/number/math_error.h"

// Every German text the user reads, in one place: the window, the command line
// and the web page take their words from here. UTF-8 throughout. The number
// layer below knows faults only by their kind.
namespace vorwiderstand {

// The fixed message of a fault, without a closing period (the error box adds it):
//   EInvalidOp  -> "Fehler bei Fließkommaoperation"
//   EZeroDivide -> "Fließkommadivision durch Null"
//   EOverflow   -> "Überlauf bei Fließkommaoperation"
std::string_view FaultMessage(MathErrorKind kind);

// What the error box reads for an error that is no fault of the arithmetic and tells nothing
// of itself (it should never be seen).
inline constexpr std::string_view kUnknownFaultMessage = "Unbekannter Fehler";

// The low-voltage notice of the calculation and its box's caption.
inline constexpr std::string_view kNoticeText = "Spannung zu klein";
inline constexpr std::string_view kNoticeCaption = "Hinweis";

// The headings the window shows over the two results.
inline constexpr std::string_view kResistanceCaption = "Vorwiderstand in Ohm";
inline constexpr std::string_view kPowerCaption = "Leistung in Watt";

// The caption the window shows for a field, letter for letter: "Spannung in Volt",
// "Diodenspannung [V]", "Diodenstrom [mA]", "Anzah LED parallel", "Anzahl LED in Reihe".
std::string_view InputFieldCaption(InputField field);

// Why the command line recommends nothing, or only part.
inline constexpr std::string_view kReasonNoCalculation =
    "Berechnung fehlgeschlagen: keine Empfehlung möglich";
inline constexpr std::string_view kReasonCountBelowOne =
    "Anzahl LED kleiner als 1: keine Empfehlung möglich";
inline constexpr std::string_view kReasonSupplyTooSmall =
    "Spannung zu klein: kein Vorwiderstand nötig";
inline constexpr std::string_view kReasonCurrentNotPositive =
    "Diodenstrom nicht positiv: keine Empfehlung möglich";
inline constexpr std::string_view kReasonBelowSmallest =
    "Vorwiderstand unter 0.1 Ohm: kein kleinerer Normwert";
inline constexpr std::string_view kReasonAboveLargest =
    "Vorwiderstand über 10 MOhm: kein größerer Normwert";
inline constexpr std::string_view kReasonRatingAboveLargest =
    "Belastbarkeit über 10 W nötig: kein üblicher Widerstand";
// Followed by the fault's message.
inline constexpr std::string_view kReasonWorstCaseFault = "Grenzfälle nicht berechenbar: ";

}  // namespace vorwiderstand
