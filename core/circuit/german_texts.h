#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/circuit/colour_bands.h"
#include "core/circuit/input_field.h"
#include "core/circuit/request_texts.h"
#include "core/circuit/resistor_code_reading.h"
#include "core/circuit/resistor_fit.h"
#include "core/number/math_error.h"

// The German texts of the window and of every answer the core gives, in one place: the
// windows, the command line, the card and the drawings take these words from here. UTF-8
// throughout. The number layer below knows faults only by their kind. A front end's words
// about itself stay with it: the command line's options and messages in cli/, the page's
// status line, link and update words in web/page_texts.h.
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
// page show them, and what stands for a part that cannot be given. The rating's
// caption is also the word before a rating in a line of the planner.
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

// The web page below the window: "Bauteile wählen", the captions of its inputs
// and of its table of standard values.
inline constexpr std::string_view kDesignerHeading = "Bauteile wählen";
inline constexpr std::string_view kDesignerIntro =
    "Was ein Bauteil aushalten muss und welcher Normwert passt, für die zuletzt berechnete "
    "Schaltung; ein LED-Typ trägt seine Diodenspannung oben ein und rechnet. Zahlen mit "
    "Dezimalpunkt; leere Felder bleiben unberücksichtigt.";
inline constexpr std::string_view kNoSeriesText = "keine";
inline constexpr std::string_view kMarginCaption = "Leistungsreserve (Faktor)";
inline constexpr std::string_view kSupplyRangeCaption = "Versorgungsspannung [V]";
inline constexpr std::string_view kForwardVoltageRangeCaption = "Diodenspannung je LED [V]";
// The two ends of a range: "von 11.5 bis 12.5", also in the command line's report.
inline constexpr std::string_view kRangeFrom = "von";
inline constexpr std::string_view kRangeTo = "bis";
inline constexpr std::string_view kToleranceCaption = "Toleranz des Widerstands [%]";
inline constexpr std::string_view kBandsColumn = "Farbringe";
inline constexpr std::string_view kPlanLedsCaption = "LEDs anordnen: Anzahl";
inline constexpr std::string_view kHeadroomCaption = "Reserve am Vorwiderstand [V]";
inline constexpr std::string_view kOhmsColumn = "Widerstand [Ohm]";
inline constexpr std::string_view kCurrentColumn = "Strom je LED [mA]";
inline constexpr std::string_view kPowerColumn = "Leistung [W]";

// What "Bauteile wählen" says beside an input that is fine but should be known:
// a range with one end empty is left out, as the card's intro says of empty
// inputs, and the planner works with its own series when none is chosen.
inline constexpr std::string_view kRangeIncompleteNote =
    "Leer: ohne beide Enden bleibt der Bereich unberücksichtigt.";
//   E24 -> "Keine gewählt: die Anordnung nimmt E24."
std::string PlannerSeriesNote(std::string_view series);

// Why a text given for a recommendation does not fit, as one short sentence:
//   NotANumber -> "Keine Zahl.";  MinAboveMax -> "„von“ ist größer als „bis“."
std::string_view RequestTextProblemText(RequestTextProblem problem);

// Reasons joined as one text: "; " between two.
//   {"a", "b"} -> "a; b"
std::string JoinedReasons(std::span<const std::string> reasons);

// The German name of a band's colour: schwarz, braun, rot, orange, gelb, grün,
// blau, violett, grau, weiß, gold, silber, rosa.
std::string_view BandColourGermanName(BandColour colour);

// The bands by their German names, "-" between two:
//   yellow violet brown gold -> "gelb-violett-braun-gold";  none -> ""
std::string ColourBandsText(std::span<const BandColour> bands);

// The LED presets: the report's caption and what it adds to a preset's values.
inline constexpr std::string_view kLedPresetCaption = "LED-Typ";
inline constexpr std::string_view kLedPresetTypical = "typisch";
inline constexpr std::string_view kLedPresetNote =
    "Richtwerte für 5-mm-LEDs bei 20 mA; maßgeblich ist das Datenblatt der LED";

// The LEDs' model and the ambient temperature of the worst case.
inline constexpr std::string_view kLedModelCaption = "LED-Modell";
inline constexpr std::string_view kLedModelCurveText = "Kennlinie der LED";
inline constexpr std::string_view kLedModelConstantText = "feste Flussspannung";
inline constexpr std::string_view kUnknownLedModel =
    "Unbekanntes LED-Modell: möglich sind kurve und konstant.";
inline constexpr std::string_view kTemperatureRangeCaption = "Umgebungstemperatur [°C]";
inline constexpr std::string_view kSecondVoltageCaption =
    "Zweiter Datenblattpunkt: Flussspannung [V]";
inline constexpr std::string_view kSecondCurrentCaption = "Zweiter Datenblattpunkt: Strom [mA]";
inline constexpr std::string_view kSecondPointNone = "keiner: die Steigung des LED-Typs";
inline constexpr std::string_view kUnfitSecondPoint =
    "Kein zweiter Punkt der Kennlinie: die Spannung muss mit dem Strom steigen.";
inline constexpr std::string_view kSpiceModelCaption = "SPICE-Modell der LED (.model-Zeile)";
inline constexpr std::string_view kSpiceModelNone = "keines: die Kennlinie des LED-Typs";
inline constexpr std::string_view kUnreadSpiceModel =
    "Kein lesbares SPICE-Modell: nötig sind IS und N über 0 (etwa „IS=0.27n N=6.79 RS=5.65“).";
// The report's line of the model: "Kennlinie der LED (SPICE: IS=… N=…), 25 bis 25 °C".
inline constexpr std::string_view kLedModelSpice = "SPICE";
inline constexpr std::string_view kAmbientCaption = "Umgebung";

// Warnings beside a recommendation, and the mark of a value recommended with one.
inline constexpr std::string_view kWarningCaption = "Warnung";
inline constexpr std::string_view kRecommendedWithWarningMark =
    "(nur mit Vorbehalt, siehe Warnung)";
inline constexpr std::string_view kWarningCurrentNotControlled =
    "Strom nicht unter Kontrolle: der Widerstand hält zu wenig der Spannung, im ungünstigsten "
    "Fall schwankt der Strom um mehr als den Sollwert; Abhilfe schaffen mehr Versorgungsspannung, "
    "weniger LEDs je Strang oder eine Konstantstromquelle";
inline constexpr std::string_view kWarningAboveMaxCurrent =
    "im ungünstigsten Fall mehr Strom, als die LED dauerhaft verträgt (Grenzwert des Datenblatts)";
inline constexpr std::string_view kReasonNoSoundArrangement =
    "keine Anordnung mit dem Spielraum hält den Strom unter dem Grenzwert der LED und die "
    "Stränge gleich hell";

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
// The power the LEDs and the resistors of an arrangement take, each in watts.
inline constexpr std::string_view kPlanColumnLedPower = "Leistung LEDs";
inline constexpr std::string_view kPlanColumnResistorPower = "Leistung Widerstände";
inline constexpr std::string_view kPlanColumnEfficiency = "Wirkungsgrad";
inline constexpr std::string_view kPlanExact = "exakt";
inline constexpr std::string_view kPlanPerString = "je Strang";
inline constexpr std::string_view kPlanWorstCase = "Grenzfälle";
inline constexpr std::string_view kPlanAtMost = "höchstens";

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

// The circuit diagram: its title, the headings of its two parts and the words inside it.
inline constexpr std::string_view kCircuitTitle = "Schaltplan";
inline constexpr std::string_view kCircuitSupply = "Versorgung";
inline constexpr std::string_view kCircuitResistor = "Vorwiderstand";
// Under the "× k" of k equal strings drawn once.
inline constexpr std::string_view kCircuitParallel = "parallel";
// The page's button that saves a picture, and the name the circuit's file is offered under.
inline constexpr std::string_view kSaveSvgButton = "Als SVG speichern";
inline constexpr std::string_view kCircuitFileName = "vorwiderstand-schaltplan.svg";
//   (1, 3) -> "Berechnung: 1 Strang mit 3 LED"
//   (2, 3) -> "Berechnung: 2 Stränge zu je 3 LED an einem gemeinsamen Vorwiderstand"
std::string CircuitCalculationHeading(std::int32_t strings, std::int32_t perString);
inline constexpr std::string_view kCircuitCalculation = "Berechnung";
//   1 -> "Empfohlene Anordnung: 1 Strang mit eigenem Vorwiderstand"
//   3 -> "Empfohlene Anordnung: 3 Stränge, je Strang ein eigener Vorwiderstand"
std::string CircuitPlanHeading(std::int32_t strings);
inline constexpr std::string_view kCircuitPlan = "Empfohlene Anordnung";
// The LEDs of a long string that the diagram leaves out, written where they would be:
//   37 -> "… 37 weitere LED …"
std::string ElidedLedsText(std::int32_t count);

// Reading the resistor a person holds. The kind as the refusals name it:
//   Ohms -> "Zahl";  Rkm -> "Buchstabencode";  Smd -> "SMD-Aufdruck";  Bands -> "Farbringe"
std::string_view ResistorCodeKindGermanName(ResistorCodeKind kind);

// The message of a refusal that needs nothing from the text, one or two
// sentences; empty for the refusals whose message names a band, a count or
// two readings (UnknownColour, BandCount, EmptyBand, BandNotADigit,
// BandNotATolerance, BandNotATemperatureCoefficient, Ambiguous) and for None.
//   NotANumber -> "Keine Zahl in Ohm."
//   Unreadable -> "Weder Zahl noch Buchstabencode, SMD-Aufdruck oder Farbringe."
std::string_view ResistorCodeRefusalText(ResistorCodeRefusal refusal);

// Bands counted from 1 at the first digit:
//   UnknownColourText(2) -> "Ring 2: keine Farbe eines Farbrings."
//   BandCountText(2) -> "2 Farbringe gelesen: es braucht 3 bis 6."
//   EmptyBandText(3) -> "Ring 3 ist leer: ohne seine Farbe lässt sich der Wert nicht lesen."
//   MisplacedBandText(BandNotADigit, 1, Gold) -> "Ring 1 (gold) steht für keine Ziffer."
//   MisplacedBandText(BandNotATolerance, 4, Grey) -> "Ring 4 (grau) ist kein Toleranzring: das
//     sind braun, rot, grün, blau, violett, gold und silber."
//   MisplacedBandText(BandNotATemperatureCoefficient, 6, Green) -> "Ring 6 (grün) gibt keinen
//     Temperaturkoeffizienten an: das tun braun, rot, orange, gelb, blau und violett."
std::string UnknownColourText(std::size_t ring);
std::string BandCountText(std::size_t count);
std::string EmptyBandText(std::size_t ring);
std::string MisplacedBandText(ResistorCodeRefusal refusal, std::size_t ring, BandColour colour);

// Two readings of one text with two values, each value in ohms as a plain decimal:
//   (Ohms, "471", Smd, "470") -> "Mehrdeutig: als Zahl 471 Ohm, als SMD-Aufdruck 470 Ohm – bitte
//     die Art wählen."
std::string AmbiguousCodeText(ResistorCodeKind first, std::string_view firstOhms,
                              ResistorCodeKind second, std::string_view secondOhms);

// Whether the resistor in hand fits, with the deviation from the target
// current without its sign ("5.1"; for TooSmallInWorstCase the worst case's):
//   Fits, "0.0" -> "Passt: der Strom je LED trifft den Sollwert."
//   Fits, "5.1" -> "Passt: der Strom je LED liegt 5.1 % unter dem Sollwert."
//   FitsDimmer, "21.3" -> "Passt, aber der Strom je LED liegt 21.3 % unter dem Sollwert: die
//     LEDs leuchten dunkler."
//   TooSmall, "12.1" -> "Zu klein: der Strom je LED liegt 12.1 % über dem Sollwert."
//   TooSmallInWorstCase, "5.3" -> "Zu klein im ungünstigsten Fall: der Strom je LED liegt dann
//     bis zu 5.3 % über dem Sollwert."
std::string FitVerdictText(FitVerdict verdict, std::string_view percent);

// The inputs of the resistor in hand, and what an empty kind stands for.
inline constexpr std::string_view kResistorInHandCaption = "Vorhandener Widerstand";
inline constexpr std::string_view kResistorCodeCaption = "Art der Angabe";
inline constexpr std::string_view kResistorCodeAutomatic = "automatisch";
// The command line's lines of the resistor in hand.
inline constexpr std::string_view kFitCaption = "Urteil";
inline constexpr std::string_view kPerLed = "je LED";
inline constexpr std::string_view kTemperatureCoefficientUnit = "ppm/K";
inline constexpr std::string_view kUnknownResistorCodeKind =
    "Unbekannte Art der Angabe: möglich sind ohms, rkm, smd und bands.";

// Why the resistor in hand gets no verdict beyond the circuit's own reasons.
inline constexpr std::string_view kReasonResistorNotPositive =
    "Widerstand von 0 Ohm: nichts begrenzt den Strom der LEDs";
// Followed by the fault's message.
inline constexpr std::string_view kReasonFitFault =
    "Strom mit diesem Widerstand nicht berechenbar: ";

// The plot of the current against the supply: its title, axes, legend and
// the columns of its table. "{}" stands for a figure with its unit.
inline constexpr std::string_view kPlotTitle =
    "Strom je LED und Leistung am Vorwiderstand über der Versorgungsspannung";
// The title shown in the picture, in two lines, the resistor after the second.
inline constexpr std::string_view kPlotHeading = "Strom je LED und Leistung am Vorwiderstand";
inline constexpr std::string_view kPlotSubheading =
    "über der Versorgungsspannung, Vorwiderstand {}";
inline constexpr std::string_view kPlotSupplyAxis = "Versorgungsspannung U [V]";
inline constexpr std::string_view kPlotCurrentAxis = "Strom je LED [mA]";
inline constexpr std::string_view kPlotPowerAxis = "Leistung am Vorwiderstand [W]";
inline constexpr std::string_view kPlotResistorHeading = "Vorwiderstand {}";
inline constexpr std::string_view kPlotNominal = "Nennwerte (V_F {})";
// The worst case's legend takes two lines: its name, then its ranges.
inline constexpr std::string_view kPlotWorstCase = "ungünstigster Fall:";
inline constexpr std::string_view kPlotWorstCaseRanges = "V_F {}, R {}";
inline constexpr std::string_view kPlotTarget = "Sollstrom I_F {}";
inline constexpr std::string_view kPlotNominalSupply = "Nennspannung {}";
inline constexpr std::string_view kPlotSupplyRange = "Versorgungsbereich {}";
inline constexpr std::string_view kPlotPowerNominal = "Leistung bei Nennwerten";
inline constexpr std::string_view kPlotPowerHighest = "Leistung höchstens";
inline constexpr std::string_view kPlotRating = "Belastbarkeit {}";
// The plot said in words, for those who cannot see it.
inline constexpr std::string_view kPlotSaysNominal =
    "Bei {} fließen {} je LED, der Widerstand nimmt {} auf.";
inline constexpr std::string_view kPlotSaysWorstCase =
    "Im ungünstigsten Fall zwischen {} und {}: {} bis {} je LED, höchstens {}.";
// The same without a supply range.
inline constexpr std::string_view kPlotSaysWorstCaseAt =
    "Im ungünstigsten Fall bei {}: {} bis {} je LED, höchstens {}.";
inline constexpr std::string_view kPlotSaysRating = "Belastbarkeit des Widerstands: {}.";
inline constexpr std::array<std::string_view, 6> kPlotTableColumns = {
    "U [V]",         "I je LED [mA]",   "I geringst [mA]",
    "I höchst [mA]", "P Nennwerte [W]", "P höchst [W]"};

// The card's pictures: the plot's table caption, the buttons that save the
// plot and the parts list, and the names of the files they save.
inline constexpr std::string_view kPlotTableCaption = "Werte des Diagramms";
inline constexpr std::string_view kSavePlotButton = "Diagramm als SVG speichern";
inline constexpr std::string_view kSavePartsListButton = "Stückliste als CSV speichern";
inline constexpr std::string_view kPlotFileName = "vorwiderstand-diagramm.svg";
inline constexpr std::string_view kPartsListFileName = "vorwiderstand-stueckliste.csv";

// The parts list: its columns, in order, and the parts.
inline constexpr std::array<std::string_view, 11> kPartsListColumns = {
    "Position",  "Anzahl",    "Bauteil",      "Wert",
    "Einheit",   "Normreihe", "Toleranz [%]", "Belastbarkeit [W]",
    "Farbringe", "LED-Typ",   "Strom [mA]"};
inline constexpr std::string_view kResistorPart = "Widerstand";
inline constexpr std::string_view kLedPart = "LED";

}  // namespace vorwiderstand
