#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/circuit/colour_bands.h"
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
// The supply does not exceed the LEDs' forward voltages: below them the LEDs
// stay dark, at exactly them nothing would limit their current.
inline constexpr std::string_view kReasonLedsStayDark =
    "Spannung zu klein: die LEDs leuchten nicht";
inline constexpr std::string_view kReasonNoCurrentLimit =
    "Spannung gleich der Summe der Diodenspannungen: die LEDs leuchten ohne Strombegrenzung";
// A positive resistor voltage over a current so large that the resistance lies
// below the smallest stored number.
inline constexpr std::string_view kReasonResistanceBelowRange =
    "Vorwiderstand kleiner als darstellbar: die LEDs leuchten ohne Strombegrenzung";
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

// Reasons joined as one text: "; " between two.
//   {"a", "b"} -> "a; b"
std::string JoinedReasons(std::span<const std::string> reasons);

// The German name of a band's colour: schwarz, braun, rot, orange, gelb, grün,
// blau, violett, grau, weiß, gold, silber, rosa.
std::string_view BandColourGermanName(BandColour colour);

// The bands by their German names, "-" between two:
//   yellow violet brown gold -> "gelb-violett-braun-gold";  none -> ""
std::string ColourBandsText(std::span<const BandColour> bands);

// Words the reports share.
inline constexpr std::string_view kNoFigure = "keine Angabe";  // a part asked for but missing
inline constexpr std::string_view kWordTo = "bis";             // "2.8 bis 3.6 V"

// The LED presets: the report's caption and what it adds to a preset's values.
inline constexpr std::string_view kLedPresetCaption = "LED-Typ";
inline constexpr std::string_view kLedPresetTypical = "typisch";
inline constexpr std::string_view kLedPresetNote =
    "Richtwerte für 5-mm-LEDs bei 20 mA; maßgeblich ist das Datenblatt der LED";

// Where the power goes.
inline constexpr std::string_view kSupplyCurrentCaption = "Stromaufnahme";
inline constexpr std::string_view kLedPowerCaption = "Leistung der LEDs";
inline constexpr std::string_view kResistorPowerCaption = "Leistung Widerstand";
inline constexpr std::string_view kEfficiencyCaption = "Wirkungsgrad";

// The arrangement planner: its report and why it plans nothing or recommends nothing.
inline constexpr std::string_view kPlanCaption = "Anordnung";
inline constexpr std::string_view kPlanResistorsCaption = "Vorwiderstände";
inline constexpr std::string_view kPlanOwnResistors =
    "je Strang ein eigener; an einem gemeinsamen nähme der Strang mit der kleinsten "
    "Diodenspannung den meisten Strom";
inline constexpr std::string_view kPlanReasonCaption = "Grund Anordnung";
inline constexpr std::string_view kPlanRecommended = "empfohlen";
inline constexpr std::string_view kPlanColumnNumber = "Nr";
inline constexpr std::string_view kPlanColumnPerString = "LED je Strang";
inline constexpr std::string_view kPlanColumnStrings = "Stränge";
inline constexpr std::string_view kPlanColumnCurrent = "Stromaufnahme";
inline constexpr std::string_view kPlanColumnLedPower = "LEDs";
inline constexpr std::string_view kPlanColumnResistorPower = "Widerstände";
inline constexpr std::string_view kPlanColumnEfficiency = "Wirkungsgrad";
inline constexpr std::string_view kPlanExact = "exakt";
inline constexpr std::string_view kPlanPerString = "je Strang";
inline constexpr std::string_view kPlanWorstCase = "Grenzfälle";
inline constexpr std::string_view kPlanAtMost = "höchstens";
inline constexpr std::string_view kPlanRating = "Belastbarkeit";

// The planner's first line:
//   (10, "E24", "1.0") -> "10 LED, Normreihe E24, mindestens 1.0 V am Vorwiderstand"
std::string PlanHeading(std::int32_t leds, std::string_view series, std::string_view headroom);

inline constexpr std::string_view kReasonLedCountOutOfRange =
    "Anzahl LED nicht zwischen 1 und 1000: keine Anordnung möglich";
inline constexpr std::string_view kReasonNoArrangement =
    "Spannung zu klein für eine LED mit eigenem Vorwiderstand: keine Anordnung möglich";
// Followed by the fault's message.
inline constexpr std::string_view kReasonPlanFault = "Anordnung nicht berechenbar: ";

// No arrangement keeps the headroom, given as its text ("1.0"):
//   "Keine Anordnung lässt im ungünstigsten Fall mindestens 1.0 V am Vorwiderstand:
//    keine Empfehlung"
std::string NoHeadroomReason(std::string_view headroomText);

}  // namespace vorwiderstand
