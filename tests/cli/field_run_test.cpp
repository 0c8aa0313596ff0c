/*
 * Runs the five input fields as a whole and checks the record that comes back: the texts shown,
 * the results, the notice, the error and the fields that fell back to a default. Each case starts
 * from the texts given, and a field without one keeps its start-up text.
 */
#include "cli/field_run.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vorwiderstand::cli {
namespace {

using Given = form::PerField<std::optional<std::string>>;

// Takes the texts in the order of the fields, which is also the order of the shown texts in the
// cases.
Given Texts(std::optional<std::string> volt, std::optional<std::string> vf,
            std::optional<std::string> current, std::optional<std::string> parallel,
            std::optional<std::string> series) {
  return Given{volt, vf, current, parallel, series};
}

// The field is empty when the calculation failed and not the commit of a field.
struct Fault {
  std::optional<InputField> field;
  MathErrorKind kind;
};

struct RunCase {
  const char* name;
  Given given;
  form::PerField<std::string> shown;
  std::optional<ResultTexts> results;
  bool notice;
  std::optional<Fault> error;
  std::vector<InputField> defaulted;
};

// The results can be followed by hand. At start-up 9.0 - 1.6 leaves 7.4 V, which at 20 mA gives
// 370 Ohm and 0.148 W. In the example 12 - 3 × 3.3 leaves 2.1 V for two strings, 40 mA in all,
// hence 52.5 Ohm and 0.084 W.
TEST(RunFields, CommitsInOrderAndCalculatesOnlyWhenAllCommitsSucceeded) {
  using enum InputField;
  const std::nullopt_t none = std::nullopt;
  // The notice belongs to LEDs that need more than the supply: two at 5 V against 9 V leave -1 V,
  // hence -50 Ohm. After the voltage "1e39" fails, "x" still falls back to 1.6 and "5" still
  // becomes "5.0". A count of 0 in parallel or a current of 0 fails only in the calculation.
  const RunCase cases[] = {
      {"nothing given: the start-up window",
       Texts(none, none, none, none, none),
       {"9.0", "1.6", "20.0", "1", "1"},
       ResultTexts{"370.0", "0.148"},
       false,
       none,
       {}},
      {"the example",
       Texts("12", "3.3", none, "2", "3"),
       {"12.0", "3.3", "20.0", "2", "3"},
       ResultTexts{" 52.5", "0.084"},
       false,
       none,
       {}},
      {"texts that are not numbers fall back, in commit order",
       Texts("abc", none, "5,5", "", " 2"),
       {"9.0", "1.6", "20.0", "1", "2"},
       ResultTexts{"290.0", "0.116"},
       false,
       none,
       {VOLT, I_F, D_P}},
      {"the notice does not stop the results",
       Texts(none, "5", none, none, "2"),
       {"9.0", "5.0", "20.0", "1", "2"},
       ResultTexts{"-50.0", "-0.020"},
       true,
       none,
       {}},
      {"a commit fault keeps the typed text, the later commits still run, no calculation",
       Texts("1e39", "x", "5", "1e10", none),
       {"1e39", "1.6", "5.0", "1e10", "1"},
       none,
       false,
       Fault{VOLT, MathErrorKind::EOverflow},
       {V_F}},
      {"a calculation fault",
       Texts(none, none, none, "0", none),
       {"9.0", "1.6", "20.0", "0", "1"},
       none,
       false,
       Fault{none, MathErrorKind::EZeroDivide},
       {}},
      {"the notice is due before the division fails",
       Texts("3", none, "0", none, "2"),
       {"3.0", "1.6", "0.0", "1", "2"},
       none,
       true,
       Fault{none, MathErrorKind::EZeroDivide},
       {}},
  };
  for (const RunCase& c : cases) {
    // Names the case in every failure below, as all of them share this loop.
    SCOPED_TRACE(c.name);
    const RunRecord record = RunFields(c.given);
    EXPECT_EQ(record.given, c.given);
    EXPECT_EQ(record.shown, c.shown);
    // Must stop the test on a mismatch, because the block below dereferences both results.
    ASSERT_EQ(record.results.has_value(), c.results.has_value());
    if (c.results) {
      EXPECT_EQ(record.results->Resistance, c.results->Resistance);
      EXPECT_EQ(record.results->Power, c.results->Power);
    }
    EXPECT_EQ(record.notice.has_value(), c.notice);
    // Stops for the same reason: the error is dereferenced next.
    ASSERT_EQ(record.error.has_value(), c.error.has_value());
    if (c.error) {
      EXPECT_EQ(record.error->field, c.error->field);
      EXPECT_EQ(record.error->kind, c.error->kind);
    }
    // Compares the sequence too, so the fields have to be listed in the order they were committed.
    EXPECT_EQ(record.defaulted, c.defaulted);
  }
}

}  // namespace
}  // namespace vorwiderstand::cli
