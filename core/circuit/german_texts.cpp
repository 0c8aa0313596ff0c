#include "core/circuit/german_texts.h"

namespace vorwiderstand {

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
  }
  return {};
}

std::string PlannerSeriesNote(std::string_view series) {
  return "Keine gewählt: die Anordnung nimmt " + std::string{series} + ".";
}

std::string JoinedReasons(std::span<const std::string> reasons) {
  std::string joined;
  for (const std::string& reason : reasons) {
    if (!joined.empty()) joined += "; ";
    joined += reason;
  }
  return joined;
}

std::string_view BandColourGermanName(BandColour colour) {
  switch (colour) {
    case BandColour::Black:
      return "schwarz";
    case BandColour::Brown:
      return "braun";
    case BandColour::Red:
      return "rot";
    case BandColour::Orange:
      return "orange";
    case BandColour::Yellow:
      return "gelb";
    case BandColour::Green:
      return "grün";
    case BandColour::Blue:
      return "blau";
    case BandColour::Violet:
      return "violett";
    case BandColour::Grey:
      return "grau";
    case BandColour::White:
      return "weiß";
    case BandColour::Gold:
      return "gold";
    case BandColour::Silver:
      return "silber";
    case BandColour::Pink:
      return "rosa";
  }
  return {};
}

std::string ColourBandsText(std::span<const BandColour> bands) {
  std::string text;
  for (const BandColour band : bands) {
    if (!text.empty()) text += '-';
    text += BandColourGermanName(band);
  }
  return text;
}

std::string PlanHeading(std::int32_t leds, std::string_view series, std::string_view headroom) {
  return std::to_string(leds) + " LED, Normreihe " + std::string{series} + ", mindestens " +
         std::string{headroom} + " V am Vorwiderstand";
}

std::string NoHeadroomReason(std::string_view headroomText) {
  return "Keine Anordnung lässt im ungünstigsten Fall mindestens " + std::string{headroomText} +
         " V am Vorwiderstand: keine Empfehlung";
}

}  // namespace vorwiderstand
