// The entry that "Add to Comment" makes from a form's choices, for every
// kind of form: the lead-in a response chooses, the ticks in the order
// they were made, and the choices that are not enough.
#include "multirecord/comment_entry.h"

#include <gtest/gtest.h>

namespace multirecord {
namespace {

// Runs BuildEntry over a table whose rows pair a form's rule and the carer's choices with the one
// outcome expected of them. A single loop feeds every row through with the same two words for the
// resident, so rows differ only in rule and choices. The result holds either the entry or an
// alert: a row with no alert must give the entry character for character, and a row with one must
// give an alert of that title. The rows share no state, so a new lead-in can be covered by adding
// a row.
struct Case {
  const char* what;
  EntryRule rule;
  PendingComment choices;
  std::string entry;  // "" when the alert below is expected
  // Decides which branch the loop takes. Most rows leave it out, and the default of an empty
  // string then means that an entry is expected.
  std::string alert = "";
};

TEST(CommentEntry, EachFormBuildsItsEntryOrRefusesWithItsAlert) {
  using V = std::vector<std::string>;
  const std::string line = "Resident response: ";
  // A response may fit two lead-ins, and the table fixes which one wins: "Accepted, then refused"
  // holds both words and must read as completed with assistance.
  const std::vector<Case> cases = {
      {"a response alone has no lead-in",
       EntryRule::Care,
       {.response = "Accepted all care"},
       line + "Accepted all care"},
      {"ticks without a response", EntryRule::Care, {.ticked = V{"Shaved"}}, "", "No Response Selected"},
      {"ticks listed in tick order",
       EntryRule::Care,
       {.response = "Happy", .ticked = V{"Shaved", "Full wash"}},
       line + "Happy\r\nThe following activities were completed: Shaved, Full wash."},
      {"a capital R is still a refusal",
       EntryRule::Care,
       {.response = "Refused", .ticked = V{"Shaved"}},
       line + "Refused\r\nThe following actions were attempted, but refused: Shaved."},
      {"Accept wins over refused",
       EntryRule::Care,
       {.response = "Accepted, then refused", .ticked = V{"Shaved"}},
       line + "Accepted, then refused\r\nThe following activities were completed with assistance: Shaved."},
      {"no help names the resident",
       EntryRule::Care,
       {.response = "Needed no help", .ticked = V{"Shaved"}},
       line + "Needed no help\r\nThe following actions were completed by the resident: Shaved."},
      {"sleep has one lead-in",
       EntryRule::Sleep,
       {.response = "Refused to settle", .ticked = V{"Checked"}},
       line + "Refused to settle\r\nThe following activities were completed: Checked."},
      {"activities: without assistance is not with assistance",
       EntryRule::Activities,
       {.response = "Took part without assistance", .ticked = V{"Quiz"}},
       "Resident user response: Took part without assistance\r\nThe following activities were completed by the "
       "resident: Quiz."},
      {"activities: Declined in any case",
       EntryRule::Activities,
       {.response = "Declined to take part", .ticked = V{"Quiz", "Music"}},
       "Resident user response: Declined to take part\r\nThe following activities were offered, but refused: Quiz, "
       "Music."},
      {"wellbeing: the emotion alone",
       EntryRule::Wellbeing,
       {.emotion = 1, .emotionText = "Seemed happy."},
       "Seemed happy."},
      {"wellbeing: emotion then comments, no separator",
       EntryRule::Wellbeing,
       {.ticked = V{"Chatty", "Calm"}, .emotion = 2, .emotionText = "Seemed content."},
       "Seemed content.Comment on service user: \r\nChatty, Calm."},
      {"wellbeing: all unticked and no emotion", EntryRule::Wellbeing, {.ticked = V{}}, "", "No Response Selected"},
      {"a shortcut without detail is none", EntryRule::Shortcut, {.shortcut = ""}, "", "No Shortcut Selected"},
      {"a shortcut's detail",
       EntryRule::Shortcut,
       {.shortcut = "Visited by family & friends"},
       "Visited by family & friends"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both forms of the word are needed: the capital one opens "Resident response: ", the small
    // one stands inside "completed by the resident".
    auto built = BuildEntry(c.rule, c.choices, "Resident", "resident");
    if (c.alert.empty()) {
      // An ASSERT, because std::get on the wrong alternative throws. It also ends the test, so
      // rows after a wrong kind of result are not run.
      ASSERT_TRUE(std::holds_alternative<std::string>(built));
      EXPECT_EQ(std::get<std::string>(built), c.entry);
    } else {
      ASSERT_TRUE(std::holds_alternative<recording::Alert>(built));
      EXPECT_EQ(std::get<recording::Alert>(built).title, c.alert);
    }
  }
}

}  // namespace
}  // namespace multirecord
