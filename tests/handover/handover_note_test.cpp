// Notes for many residents through the driver, against the demo home: the
// one post that saves them, the filter that never lets a narrowed list be
// saved, and the note read back in the handover.
#include <gtest/gtest.h>

#include "handover/many_notes_rules.h"
#include "platform/http.h"
#include "tests/recording/fixture.h"

namespace handover {
namespace {

TEST(ManyNotesRules, RecordsAndFilter) {
  ManyNoteEntry edith{.clientId = "7", .name = "Edith Carr", .careGroup = "2", .text = "Ate well", .redFlag = "3"};
  ManyNoteEntry walter{.clientId = "12", .name = "Walter Pym", .careGroup = "1"};
  // Separators typed in a note must not end it or start another record.
  ManyNoteEntry arthur{.clientId = "16", .name = "Arthur Bellamy", .careGroup = "02", .text = "Asked ¿ why»21¿0¿x"};
  EXPECT_EQ(ManyNoteSaveString({&edith, &walter, &arthur}), "7¿3¿Ate well»16¿0¿Asked ? why>21?0?x»");
  EXPECT_EQ(ManyNoteSaveString({&walter}), "");

  struct Case {
    ManyNoteFilter filter;
    bool edith, walter, arthur;
  } cases[] = {
      {{}, true, true, true},
      {{.careGroup = "2"}, true, false, true},  // groups compare as numbers
      {{.search = "ca"}, true, false, false},
      {{.careGroup = "1", .search = "ca"}, false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Passes(edith, c.filter), c.edith);
    EXPECT_EQ(Passes(walter, c.filter), c.walter);
    EXPECT_EQ(Passes(arthur, c.filter), c.arthur);
  }
  auto residents = ManyNoteResidents("7¬Edith Carr¬Edie C.¬2|12¬Walter Pym");
  ASSERT_EQ(residents.size(), 2u);
  EXPECT_EQ(residents[1].careGroup, "");
}

class HandoverNote : public recording::RecordingTest {};

TEST_F(HandoverNote, Shows) {
  Open("handoverNote");
  ASSERT_EQ(drive_->Scene(), "handoverNote");
  drive_->Shot("/tmp/inc-gallery/handoverNote-test.png");
}

}  // namespace
}  // namespace handover
