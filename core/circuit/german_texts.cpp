/*
 * Supplies the German wording for faults, input problems, resistor codes, circuit headings and
 * verdicts. Fixed sentences are picked by a switch over an enum and returned as views of string
 * literals, which stay valid for the whole run; sentences with a number or name in them are
 * assembled into a new string. Measured figures arrive already formatted as text, so the caller
 * decides their decimals, while counts are converted here. Apart from MisplacedBandText, the
 * switches have no default, and a value that no case takes yields an empty text.
 */
#include "core/circuit/german_texts.h"

#include "core/circuit/band_colour_table.h"

namespace vorwiderstand {

// These messages end without a period, unlike the sentences further down; ErrorBoxText is what
// appends one.
std::string_view FaultMessage(MathErrorKind kind) {
  switch (kind) {
    case MathErrorKind::EInvalidOp:
      return "Fehler bei Fließkommaoperation";
    case MathErrorKind::EZeroDivide:
      return "Fließkommadivision durch Null";
    case MathErrorKind::EOverflow:
      return "Überlauf bei Fließkommaoperation";
  }
  return {};
}

std::string_view InputFieldCaption(InputField field) {
  switch (field) {
    case InputField::VOLT:
      return "Spannung in Volt";
    case InputField::V_F:
      return "Diodenspannung [V]";
    case InputField::I_F:
      return "Diodenstrom [mA]";
    case InputField::D_P:
      return "Anzah LED parallel";
    case InputField::D_R:
      return "Anzahl LED in Reihe";
  }
  return {};
}

// The limits are written out in the sentences (1, 100, 1000, -273.15), so a changed limit in the
// check that yields a problem needs its text changed here too.
std::string_view RequestTextProblemText(RequestTextProblem problem) {
  switch (problem) {
    case RequestTextProblem::None:
      return {};
    case RequestTextProblem::NotANumber:
      return "Keine Zahl.";
    case RequestTextProblem::TooLarge:
      return "Zu groß.";
    case RequestTextProblem::BelowOne:
      return "Kleiner als 1.";
    case RequestTextProblem::AboveHundred:
      return "Größer als 100.";
    case RequestTextProblem::Negative:
      return "Negativ.";
    case RequestTextProblem::NotBelowHundred:
      return "Nicht kleiner als 100.";
    case RequestTextProblem::UnknownPreset:
      return "Kein bekannter LED-Typ.";
    case RequestTextProblem::UnknownSeries:
      return "Keine Normreihe.";
    case RequestTextProblem::MinAboveMax:
      return "„von“ ist größer als „bis“.";
    case RequestTextProblem::NotWhole:
      return "Keine ganze Zahl.";
    case RequestTextProblem::OutsideLedCount:
      return "Nicht zwischen 1 und 1000.";
    case RequestTextProblem::NominalOutside:
      return "Der Wert im Feld oben liegt nicht in diesem Bereich.";
    case RequestTextProblem::BelowAbsoluteZero:
      return "Unter dem absoluten Nullpunkt (-273.15 °C).";
  }
  return {};
}

std::string PlannerSeriesNote(std::string_view series) {
  return "Keine gewählt: die Anordnung nimmt " + std::string{series} + ".";
}

// The separator depends on the text gathered so far, not on the position: "a" and "b" give "a; b",
// no reasons give an empty text, and an empty reason at the start adds no separator.
std::string JoinedReasons(std::span<const std::string> reasons) {
  std::string joined;
  for (const std::string& reason : reasons) {
    if (!joined.empty()) joined += "; ";
    joined += reason;
  }
  return joined;
}

// The name comes from the shared colour table, so ColourBandsText and MisplacedBandText spell a
// colour alike.
std::string_view BandColourGermanName(BandColour colour) {
  return BandColourRowOf(colour).german;
}

// Keeps the order of the bands as given, with a hyphen before each one but the first; no bands
// give an empty text.
std::string ColourBandsText(std::span<const BandColour> bands) {
  std::string text;
  for (const BandColour band : bands) {
    if (!text.empty()) text += '-';
    text += BandColourGermanName(band);
  }
  return text;
}

// 12, "E12" and "1.0" give "12 LED, Normreihe E12, mindestens 1.0 V am Vorwiderstand".
std::string PlanHeading(std::int32_t leds, std::string_view series, std::string_view headroom) {
  return std::to_string(leds) + " LED, Normreihe " + std::string{series} + ", mindestens " +
         std::string{headroom} + " V am Vorwiderstand";
}

std::string NoHeadroomReason(std::string_view headroomText) {
  return "Keine Anordnung lässt im ungünstigsten Fall mindestens " + std::string{headroomText} +
         " V am Vorwiderstand: keine Empfehlung";
}

// All strings share one resistor here, in contrast to CircuitPlanHeading, where each has its own.
// A single string has nothing to share, so its heading leaves that clause out. "LED" serves as
// singular and plural, which is why perString needs no case of its own.
std::string CircuitCalculationHeading(std::int32_t strings, std::int32_t perString) {
  const std::string leds = std::to_string(perString) + " LED";
  if (strings == 1) return std::string{kCircuitCalculation} + ": 1 Strang mit " + leds;
  return std::string{kCircuitCalculation} + ": " + std::to_string(strings) + " Stränge zu je " +
         leds + " an einem gemeinsamen Vorwiderstand";
}

// One string needs the singular "Strang" and drops "je Strang"; any other count takes the plural
// wording.
std::string CircuitPlanHeading(std::int32_t strings) {
  if (strings == 1) return std::string{kCircuitPlan} + ": 1 Strang mit eigenem Vorwiderstand";
  return std::string{kCircuitPlan} + ": " + std::to_string(strings) +
         " Stränge, je Strang ein eigener Vorwiderstand";
}

std::string ElidedLedsText(std::int32_t count) {
  return "… " + std::to_string(count) + " weitere LED …";
}

std::string_view ResistorCodeKindGermanName(ResistorCodeKind kind) {
  switch (kind) {
    case ResistorCodeKind::Ohms:
      return "Zahl";
    case ResistorCodeKind::Rkm:
      return "Buchstabencode";
    case ResistorCodeKind::Smd:
      return "SMD-Aufdruck";
    case ResistorCodeKind::Bands:
      return "Farbringe";
  }
  return {};
}

// Covers the refusals whose sentence is fixed. An empty result therefore does not mean that the
// code was accepted.
std::string_view ResistorCodeRefusalText(ResistorCodeRefusal refusal) {
  switch (refusal) {
    case ResistorCodeRefusal::Empty:
      return "Leer: bitte einen Wert, einen Code oder die Farbringe angeben.";
    case ResistorCodeRefusal::NotANumber:
      return "Keine Zahl in Ohm.";
    case ResistorCodeRefusal::Negative:
      return "Negativ: ein Widerstand hat keinen negativen Wert.";
    case ResistorCodeRefusal::TooLarge:
      return "Zu groß.";
    case ResistorCodeRefusal::NotALetterCode:
      return "Kein Buchstabencode: Ziffern mit einem der Buchstaben R, K, M oder G an der Stelle "
             "des Kommas, etwa 4K7, 470R oder R47.";
    case ResistorCodeRefusal::NotAnSmdMarking:
      return "Kein SMD-Aufdruck: drei oder vier Ziffern (471, 4701), R als Komma (4R7, R47) "
             "oder EIA-96 (01C).";
    case ResistorCodeRefusal::Eia96IndexOutOfRange:
      return "Kein EIA-96-Aufdruck: die Kennziffer vor dem Buchstaben liegt nicht zwischen 01 "
             "und 96.";
    case ResistorCodeRefusal::Unreadable:
      return "Weder Zahl noch Buchstabencode, SMD-Aufdruck oder Farbringe.";
    // Apart from None, these sentences need a ring number, a count, a colour or two readings, so
    // they are built by UnknownColourText, BandCountText, EmptyBandText, MisplacedBandText and
    // AmbiguousCodeText.
    case ResistorCodeRefusal::None:
    case ResistorCodeRefusal::UnknownColour:
    case ResistorCodeRefusal::BandCount:
    case ResistorCodeRefusal::EmptyBand:
    case ResistorCodeRefusal::BandNotADigit:
    case ResistorCodeRefusal::BandNotATolerance:
    case ResistorCodeRefusal::BandNotATemperatureCoefficient:
    case ResistorCodeRefusal::Ambiguous:
      return {};
  }
  return {};
}

// The ring number is printed as passed, here and in the two other ring texts, so counting from 1
// is up to the caller.
std::string UnknownColourText(std::size_t ring) {
  return "Ring " + std::to_string(ring) + ": keine Farbe eines Farbrings.";
}

// Only exactly 1 takes the singular: 1 gives "1 Farbring gelesen", 0 gives "0 Farbringe gelesen".
std::string BandCountText(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " Farbring" : " Farbringe") +
         " gelesen: es braucht 3 bis 6.";
}

std::string EmptyBandText(std::size_t ring) {
  return "Ring " + std::to_string(ring) +
         " ist leer: ohne seine Farbe lässt sich der Wert nicht lesen.";
}

// Ring and colour open the sentence for all three refusals, and the switch adds the ending.
std::string MisplacedBandText(ResistorCodeRefusal refusal, std::size_t ring, BandColour colour) {
  std::string text =
      "Ring " + std::to_string(ring) + " (" + std::string{BandColourGermanName(colour)} + ") ";
  switch (refusal) {
    case ResistorCodeRefusal::BandNotADigit:
      return text + "steht für keine Ziffer.";
    case ResistorCodeRefusal::BandNotATolerance:
      return text +
             "ist kein Toleranzring: das sind braun, rot, grün, blau, violett, gold und "
             "silber.";
    case ResistorCodeRefusal::BandNotATemperatureCoefficient:
      return text +
             "gibt keinen Temperaturkoeffizienten an: das tun braun, rot, orange, gelb, "
             "blau und violett.";
    // Any other refusal gets only the opening, which ends in a blank, so callers should pass just
    // the three handled above.
    default:
      return text;
  }
}

// An Ohms reading of "471" and an Smd reading of "470" give "Mehrdeutig: als Zahl 471 Ohm, als
// SMD-Aufdruck 470 Ohm", followed by the request to choose the kind.
std::string AmbiguousCodeText(ResistorCodeKind first, std::string_view firstOhms,
                              ResistorCodeKind second, std::string_view secondOhms) {
  return "Mehrdeutig: als " + std::string{ResistorCodeKindGermanName(first)} + " " +
         std::string{firstOhms} + " Ohm, als " + std::string{ResistorCodeKindGermanName(second)} +
         " " + std::string{secondOhms} + " Ohm – bitte die Art wählen.";
}

// The percentage is expected without a sign, since "unter" or "über" in each sentence carries the
// direction.
std::string FitVerdictText(FitVerdict verdict, std::string_view percent) {
  const std::string by = std::string{percent} + " %";
  switch (verdict) {
    case FitVerdict::Fits:
      // Compares the text, so it relies on the one decimal PercentText writes: a deviation of 0.04
      // arrives as "0.0" and counts as meeting the target, while "0" would not match.
      if (percent == "0.0") return "Passt: der Strom je LED trifft den Sollwert.";
      return "Passt: der Strom je LED liegt " + by + " unter dem Sollwert.";
    case FitVerdict::FitsDimmer:
      return "Passt, aber der Strom je LED liegt " + by +
             " unter dem Sollwert: die LEDs leuchten dunkler.";
    case FitVerdict::TooSmall:
      return "Zu klein: der Strom je LED liegt " + by + " über dem Sollwert.";
    // This percentage belongs to the worst case, hence "bis zu", whereas TooSmall states the
    // deviation outright.
    case FitVerdict::TooSmallInWorstCase:
      return "Zu klein im ungünstigsten Fall: der Strom je LED liegt dann bis zu " + by +
             " über dem Sollwert.";
    case FitVerdict::TooLarge:
      return "Zu groß: die LEDs leuchten deutlich dunkler; der Strom je LED liegt " + by +
             " unter dem Sollwert.";
  }
  return {};
}

}  // namespace vorwiderstand
