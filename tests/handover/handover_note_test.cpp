// Notes for many residents through the driver, against the demo home: the
// one post that saves them, the filter that never lets a narrowed list be
// saved, and the note read back in the handover.
#include <gtest/gtest.h>

#include "handover/many_notes_rules.h"
#include "platform/app.h"
#include "platform/http.h"
#include "tests/recording/fixture.h"
#include "tests/support/page.h"

namespace handover {
namespace {

// These rules are plain functions, checked here on hand-made entries without the driver or the
// demo home.
TEST(ManyNotesRules, RecordsAndFilter) {
  // Edith and Arthur have text and Walter has none, which decides who gets a record below. Her red
  // flag is set to 3, while the other two leave theirs unset.
  ManyNoteEntry edith{.clientId = "7", .name = "Edith Carr", .careGroup = "2", .text = "Ate well", .redFlag = "3"};
  ManyNoteEntry walter{.clientId = "12", .name = "Walter Pym", .careGroup = "1"};
  // Separators typed in a note must not end it or start another record.
  ManyNoteEntry arthur{.clientId = "16", .name = "Arthur Bellamy", .careGroup = "02", .text = "Asked ¿ why»21¿0¿x"};
  // A record is the client's id, the red flag and the text, parted by ¿ and closed by ». Walter is
  // skipped for want of text, and Arthur's unset flag goes out as 0. Inside his text ¿ becomes ?
  // and » becomes >, so "why»21¿0¿x" stays part of his note instead of reading as a record for
  // client 21.
  EXPECT_EQ(ManyNoteSaveString({&edith, &walter, &arthur}), "7¿3¿Ate well»16¿0¿Asked ? why>21?0?x»");
  // With no text in the list there are no records, so the string is empty.
  EXPECT_EQ(ManyNoteSaveString({&walter}), "");

  // Each case pairs a filter with whether the three entries pass it. "ca" finds "Edith Carr"
  // whatever the capitals, and Arthur's "02" passes for group "2". In the last case Edith matches
  // the search but not group 1, so both conditions have to hold.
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
  // Rows are parted by | and fields by ¬, with the care group in the fourth field. Walter's row
  // stops after his name, so his group must read as empty.
  auto residents = ManyNoteResidents("7¬Edith Carr¬Edie C.¬2|12¬Walter Pym");
  ASSERT_EQ(residents.size(), 2u);
  EXPECT_EQ(residents[1].careGroup, "");
}

class HandoverNote : public recording::RecordingTest {
 protected:
  // The base set-up comes first, and the home page is set before the screen opens. A failed scene
  // check here keeps the test body from running on the wrong screen.
  void SetUp() override {
    RecordingTest::SetUp();
    core::State().HomePage = "handover";
    Open("handoverNote");
    ASSERT_EQ(drive_->Scene(), "handoverNote");
  }
  // An unknown name gives no rows, and at(0) then throws instead of reading past the end.
  std::string ClientOf(const std::string& name) const {
    return drive_->Home()
        ->Query("SELECT ClientID FROM Resident WHERE Forename || ' ' || Surname = ?1", {name})
        .at(0)
        .at(0);
  }
  // Finds the note's time by its shape, such as "09:30": five characters with a colon in the third
  // place. The limit on y passes over texts of that shape higher up in the coordinates. With no
  // match the result is empty.
  std::string TimeShown() const {
    for (const auto& t : drive_->Texts())
      if (t.text.size() == 5 && t.text[2] == ':' && t.y > 700) return t.text;
    return "";
  }
  // Drops what precedes SavedBy, and the + 1 skips its ampersand. If SavedBy is absent, npos + 1
  // wraps to 0 and the whole body comes back, so a failed comparison shows all of it.
  std::string BodyAfterPrefix(const std::string& body) const { return body.substr(body.find("&SavedBy=") + 1); }
};

TEST_F(HandoverNote, ANoteForThreeResidentsWithARedFlagIsOnePostReadBackInTheHandover) {
  // Each resident's editor is titled with whose note it is.
  for (const auto& [n, name] : {std::pair{2, "Stanley Achebe"}, std::pair{1, "Norman Abernethy"}}) {
    ASSERT_TRUE(drive_->Tap("EditButtonSmall.png", n));
    EXPECT_TRUE(drive_->Sees(std::string("Handover Note for ") + name));
    ASSERT_TRUE(drive_->Tap("Cancel"));
  }
  TypeComment("Quiet morning & ate well", 1);
  ASSERT_TRUE(drive_->Tap("copyIcon.png", 1));  // the second row takes the first row's note
  ASSERT_TRUE(drive_->Tap("copyIcon.png", 2));  // and the third the second's
  ASSERT_TRUE(drive_->Tap("No", 2));            // the second row's red flag
  ASSERT_TRUE(drive_->Tap("Set for 3 Days"));
  // The time has to be read now, because saving leaves this scene and the expected body needs it.
  std::string time = TimeShown();
  ASSERT_TRUE(drive_->Tap("Add Handover Note"));
  ASSERT_TRUE(drive_->Sees("Have you checked all the notes and is everything OK to save?"));
  ASSERT_TRUE(drive_->Tap("Yes"));
  auto posts = Posts("CreateHandoverNote");
  ASSERT_EQ(posts.size(), 1u);
  std::string norman = ClientOf("Norman Abernethy"), stanley = ClientOf("Stanley Achebe"),
              margaret = ClientOf("Margaret Ashworth");
  // The records follow the order of the rows. The flag was set after the copying and on the second
  // row alone, so Stanley has 3 and the others 0. The ampersand stands raw here and is escaped
  // with the whole string below.
  std::string records = norman + "¿0¿Quiet morning & ate well»" + stanley + "¿3¿Quiet morning & ate well»" + margaret +
                        "¿0¿Quiet morning & ate well»";
  EXPECT_EQ(BodyAfterPrefix(posts[0]),
            "SavedBy=101&NoteDate=" + platform::EscapeForServer(Today() + " " + time + ":00") +
                "&NoteTitle=&SaveString=" + platform::EscapeForServer(records));
  ASSERT_EQ(drive_->Scene(), "handover");
  // The CASE expects 3 days for Stanley and 0 for anyone else. A note stored with the wrong flag
  // would drop out of the count and leave fewer than 3.
  EXPECT_EQ(drive_->Home()
                ->Query("SELECT COUNT(*) FROM HandoverNote WHERE NoteText = 'Quiet morning & ate well' AND "
                        "Area = 'Note' AND RedFlagDays = CASE ClientID WHEN ?1 THEN 3 ELSE 0 END",
                        {stanley})
                .at(0)
                .at(0),
            "3");
  drive_->Wait(2500);
  EXPECT_TRUE(drive_->Sees("Quiet morning & ate well"));
}

TEST_F(HandoverNote, ANarrowedListIsNeverSavedAndTextsSurviveTheFilter) {
  // The note goes to the first row, Norman's, which the search for "achebe" then hides.
  TypeComment("Walked to the garden", 1);
  ASSERT_TRUE(driver::TapField(*drive_, "Search By Resident:"));
  ASSERT_TRUE(drive_->Type("achebe"));
  ASSERT_TRUE(drive_->Tap("OK"));
  ASSERT_TRUE(drive_->Tap("Apply Filter"));
  EXPECT_FALSE(drive_->Sees("Norman Abernethy"));
  EXPECT_TRUE(drive_->Sees("Stanley Achebe"));
  ASSERT_TRUE(drive_->Tap("Add Handover Note"));
  CloseAlert("Check Data");
  // The filter is lifted with the note kept; only the next press asks.
  EXPECT_TRUE(drive_->Sees("Norman Abernethy"));
  EXPECT_TRUE(drive_->Sees("Walked to the garden"));
  EXPECT_TRUE(Posts("CreateHandoverNote").empty());
  ASSERT_TRUE(drive_->Tap("Add Handover Note"));
  EXPECT_TRUE(drive_->Sees("Everything Correct?"));
  ASSERT_TRUE(drive_->Tap("No"));  // the question's: the red flags' "No" lies under its cover
  EXPECT_FALSE(core::ShownDialog());

  // A search that matches nobody must say so and must not leave navigation halted.
  ASSERT_TRUE(driver::TapField(*drive_, "Search By Resident:"));
  ASSERT_TRUE(drive_->Type("nobody"));
  ASSERT_TRUE(drive_->Tap("OK"));
  ASSERT_TRUE(drive_->Tap("Apply Filter"));
  CloseAlert("No Matching Residents");
  EXPECT_FALSE(core::State().HaltNav.Truthy());
}

// The note on its way holds the screen: another press asks nothing and
// sends no second note.
TEST_F(HandoverNote, APressWhileTheNoteIsOnItsWaySendsNoSecondNote) {
  TypeComment("Settled after lunch", 1);
  // The reply is held back for 3000 ms, once, which leaves time for a second press while the first
  // note is under way.
  drive_->Home()->Script("CreateHandoverNote", {.lateMs = 3000, .times = 1});
  ASSERT_TRUE(drive_->Tap("Add Handover Note"));
  ASSERT_TRUE(drive_->TapAndWatch("Yes", 100));
  // Events are pumped until the home is holding the reply, with a bound so that a post that never
  // arrives fails the check below instead of hanging the test.
  for (int i = 0; i < 5000 && drive_->Home()->HeldReplies() < 1; ++i) platform::ProcessEvents(2);
  ASSERT_EQ(drive_->Home()->HeldReplies(), 1);
  EXPECT_TRUE(core::State().HaltNav.Truthy());
  // The tap's own result is ignored: what counts is that no dialog follows.
  drive_->TapAndWatch("Add Handover Note", 100);
  EXPECT_FALSE(core::ShownDialog()) << "no second question";
  // Waiting longer than the 3000 ms delay lets the held reply land before the posts are counted.
  drive_->Wait(4000);
  EXPECT_EQ(Posts("CreateHandoverNote").size(), 1u);
  EXPECT_EQ(drive_->Scene(), "handover");
}

TEST_F(HandoverNote, NothingTypedIsNothingToSave) {
  // The question comes before the check for empty notes, so Yes has to be tapped to reach the
  // alert.
  ASSERT_TRUE(drive_->Tap("Add Handover Note"));
  ASSERT_TRUE(drive_->Tap("Yes"));
  CloseAlert("No Note Entries");
  EXPECT_TRUE(Posts("CreateHandoverNote").empty());
  EXPECT_FALSE(core::State().HaltNav.Truthy());
}

TEST_F(HandoverNote, ARefusedLoadLeavesAScreenThatCanBeLeft) {
  // SetUp has already opened the screen with a normal load, so the refusal is scripted first and
  // the screen then opened again.
  drive_->Home()->Script("AllResidents3", {.text = "User Not Active"});
  Open("handoverNote");
  CloseAlert("Account Not Active");
  EXPECT_FALSE(core::State().HaltNav.Truthy());
  ASSERT_TRUE(drive_->Tap("Home"));
  EXPECT_NE(drive_->Scene(), "handoverNote");
}

}  // namespace
}  // namespace handover
