/*
 * Checks the reader of SPICE diode lines both ways: a table of texts must give the listed
 * parameters, and a list of unusable texts must give an empty optional.
 */
#include "core/circuit/spice_model_text.h"

#include <gtest/gtest.h>

#include "tests/support/extended80_images.h"

namespace vorwiderstand {
namespace {

// Lines as the model libraries print them (the LED reference's sources); the expected
// values read off them by hand.
TEST(ReadSpiceModelText, PublishedLines) {
  struct Case {
    const char* text;
    // Filled by position, so a row keeps this order even where its text puts Rs before N.
    double is, n, rs, eg, xti, tnom;
  };
  // Parameters a text omits are expected as eg 1.11, xti 3 and tnom 27. Suffixes scale: 778m gives
  // 0.778, while 1meg gives 1e6.
  const Case cases[] = {
      {".model NSPW500BS D(Is=.27n Rs=5.65 N=6.79 Cjo=42p Iave=30m Vpk=5 mfg=Nichia type=LED)",
       0.27e-9, 6.79, 5.65, 1.11, 3, 27},
      {".model RED D(Is=1.0e-12 N=3.0 Rs=9.0 Eg=2.17 Tnom=27)", 1e-12, 3, 9, 2.17, 3, 27},
      {".model HIR5393C/L223 d is=36.4e-21 n=1.262 rs=778m", 36.4e-21, 1.262, 0.778, 1.11, 3, 27},
      {"IS=93.2p RS=0.042 N=3.73", 93.2e-12, 3.73, 0.042, 1.11, 3, 27},
      {"D(IS=2.01E-17, N=2.139, RS=2, EG=2.26, XTI=3, TNOM=25)", 2.01e-17, 2.139, 2, 2.26, 3, 25},
      {"is=1meg n=2 rs=1k", 1e6, 2, 1000, 1.11, 3, 27},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<DiodeModel> model = ReadSpiceModelText(c.text);
    // Ends the test on an empty result, before the dereferences below.
    ASSERT_TRUE(model);
    EXPECT_DOUBLE_EQ(ApproximateDouble(model->is), c.is);
    EXPECT_DOUBLE_EQ(ApproximateDouble(model->n), c.n);
    EXPECT_DOUBLE_EQ(ApproximateDouble(model->rs), c.rs);
    EXPECT_DOUBLE_EQ(ApproximateDouble(model->eg), c.eg);
    EXPECT_DOUBLE_EQ(ApproximateDouble(model->xti), c.xti);
    EXPECT_DOUBLE_EQ(ApproximateDouble(model->tnom), c.tnom);
  }
}

TEST(ReadSpiceModelText, NoCurveFromTheseTexts) {
  // Covers a missing, malformed, zero or overflowing IS, a zero N and a negative RS.
  for (const char* text : {"", ".model X D", "CJO=10pF BV=5", "IS=abc N=2", "IS=0 N=2",
                           "IS=1e-12 N=0", "IS=1e-12 RS=-1", "IS=1e99999"}) {
    EXPECT_FALSE(ReadSpiceModelText(text)) << text;
  }
}

}  // namespace
}  // namespace vorwiderstand
