#include "core/circuit/band_colour_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/circuit/german_texts.h"

namespace vorwiderstand {
namespace {

std::string Shown(const std::optional<BandColour>& colour) {
  return colour ? std::string{BandColourName(*colour)} : "none";
}

// Every name the program writes is read back: the German names of the report
// and the English names of the machine output.
TEST(BandColourFromName, ReadsEveryNameWeWrite) {
  for (const BandColour colour : kBandColours) {
    EXPECT_EQ(BandColourFromName(BandColourGermanName(colour)), colour)
        << BandColourGermanName(colour);
    EXPECT_EQ(BandColourFromName(BandColourName(colour)), colour) << BandColourName(colour);
  }
}

TEST(BandColourFromName, AnyCaseUmlautsEitherWayAndOtherNames) {
  const struct {
    const char* name;
    const char* colour;
  } cases[] = {
      {"GRÜN", "green"},
      {"Gruen", "green"},
      {"grün", "green"},
      {"WEISS", "white"},
      {"Weiß", "white"},
      {"WEIẞ", "white"},
      // As a window or the page passes them: one Latin-1 byte a letter.
      {"gr\xFCn", "green"},
      {"GR\xDCN", "green"},
      {"wei\xDF", "white"},
      {"Gray", "grey"},
      {"grau", "grey"},
      {"lila", "violet"},
      {"Purple", "violet"},
      {"Violett", "violet"},
      {"ROSA", "pink"},
      {"Silber", "silver"},
      {"SCHWARZ", "black"},
      // Not a colour of a band, or not only one.
      {"türkis", "none"},
      {"", "none"},
      {" rot", "none"},
      {"rot ", "none"},
      {"rotbraun", "none"},
      {"gruen\xC3", "none"},
      {"R", "none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Shown(BandColourFromName(c.name)), c.colour);
  }
}

}  // namespace
}  // namespace vorwiderstand
