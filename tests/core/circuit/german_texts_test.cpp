/*
 * Pins the German wording of colour names, band lists and reasons, including the separators.
 */
#include "core/circuit/german_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorwiderstand {
namespace {

TEST(BandColourGermanName, EveryColour) {
  const char* const names[] = {"schwarz", "braun", "rot",  "orange", "gelb",   "grün", "blau",
                               "violett", "grau",  "weiß", "gold",   "silber", "rosa"};
  // The names are matched by position and must follow the order of kBandColours; a differing size
  // stops the test before the loop reads past the array.
  ASSERT_EQ(kBandColours.size(), std::size(names));
  for (std::size_t i = 0; i < kBandColours.size(); ++i) {
    EXPECT_EQ(BandColourGermanName(kBandColours[i]), names[i]);
  }
}

TEST(ColourBandsText, JoinedByDashes) {
  const std::vector<BandColour> bands{BandColour::Yellow, BandColour::Violet, BandColour::Brown,
                                      BandColour::Gold};
  // Dashes go only between bands, so a single band stands alone and an empty list gives an empty
  // text.
  EXPECT_EQ(ColourBandsText(bands), "gelb-violett-braun-gold");
  EXPECT_EQ(ColourBandsText(std::vector<BandColour>{BandColour::White}), "weiß");
  EXPECT_EQ(ColourBandsText({}), "");
}

TEST(JoinedReasons, SemicolonBetweenTwo) {
  EXPECT_EQ(JoinedReasons(std::vector<std::string>{"a", "b", "c"}), "a; b; c");
  EXPECT_EQ(JoinedReasons(std::vector<std::string>{"a"}), "a");
}

TEST(NoHeadroomReason, NamesTheHeadroom) {
  // The headroom is passed as finished text and appears unchanged, decimal included.
  EXPECT_EQ(NoHeadroomReason("1.0"),
            "Keine Anordnung lässt im ungünstigsten Fall mindestens 1.0 V am Vorwiderstand: "
            "keine Empfehlung");
}

}  // namespace
}  // namespace vorwiderstand
