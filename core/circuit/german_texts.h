#pragma once

#include <string_view>

#include "core/circuit/input_field.h"
#include "core/circuit/request_texts.h"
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

// The captions of a recommendation, as the command line's report and the web
// page show them, and what stands for a part that cannot be given.
inline constexpr std::string_view kSeriesCaption = "Normreihe";
inline constexpr std::string_view kBelowCaption = "Normwert darunter";
inline constexpr std::string_view kAboveCaption = "Normwert darüber";
inline constexpr std::string_view kRecommendedMark = "(empfohlen)";
inline constexpr std::string_view kResistanceRangeCaption = "Widerstandsbereich";
inline constexpr std::string_view kCurrentRangeCaption = "Strombereich je LED";
inline constexpr std::string_view kPowerMaxCaption = "Leistung höchstens";
inline constexpr std::string_view kRatingCaption = "Belastbarkeit";
inline constexpr std::string_view kReasonCaption = "Grund";
inline constexpr std::string_view kNothingText = "keine Angabe";

// Why nothing is recommended, or only part.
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

// The web page below the window: "Bauteile wählen", the captions of its inputs
// and of its table of standard values.
inline constexpr std::string_view kDesignerHeading = "Bauteile wählen";
inline constexpr std::string_view kDesignerIntro =
    "Was ein Bauteil aushalten muss und welcher Normwert passt, für die zuletzt berechnete "
    "Schaltung. Zahlen mit Dezimalpunkt; leere Felder bleiben unberücksichtigt.";
inline constexpr std::string_view kNoSeriesText = "keine";
inline constexpr std::string_view kMarginCaption = "Leistungsreserve (Faktor)";
inline constexpr std::string_view kSupplyRangeCaption = "Versorgungsspannung [V]";
inline constexpr std::string_view kForwardVoltageRangeCaption = "Diodenspannung je LED [V]";
// The two ends of a range: "von 11.5 bis 12.5", also in the command line's report.
inline constexpr std::string_view kRangeFrom = "von";
inline constexpr std::string_view kRangeTo = "bis";
inline constexpr std::string_view kToleranceCaption = "Toleranz des Widerstands [%]";
inline constexpr std::string_view kOhmsColumn = "Widerstand [Ohm]";
inline constexpr std::string_view kCurrentColumn = "Strom je LED [mA]";
inline constexpr std::string_view kPowerColumn = "Leistung [W]";
// What the page says while it cannot calculate: before its program has loaded,
// and where the browser runs no WebAssembly or no scripts.
inline constexpr std::string_view kPageLoadingText = "Rechenkern wird geladen …";
inline constexpr std::string_view kPageUnsupportedText =
    "Dieser Browser kann den Rechenkern nicht ausführen (JavaScript und WebAssembly nötig).";

// Why a text given for a recommendation does not fit, as one short sentence:
//   NotANumber -> "Keine Zahl.";  MinAboveMax -> "„von“ ist größer als „bis“."
std::string_view RequestTextProblemText(RequestTextProblem problem);

}  // namespace vorwiderstand
