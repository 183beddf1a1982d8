// One custom entry for several residents: its rules as plain functions, and
// the screen through the driver against the demo home's settling round
// (a comment builder), seated exercise class (free text and two photos) and
// roll call of a fire drill (fobs only, a list of comments).
#include <gtest/gtest.h>

#include "core/toolkit/multiline_edits.h"
#include "custommonitoring/custom_multi_rules.h"
#include "custommonitoring/custom_type_design.h"
#include "platform/display.h"
#include "platform/http.h"
#include "tests/recording/fixture.h"
#include "tests/support/page.h"

namespace custommonitoring {
namespace {

// A comment list is one string cut at its bars. Several pieces are read in pairs of caption and
// list name; a single piece is the name of a simple list. A slot that gets no list holds "-1",
// which is why the short texts expect it at lists[3].
TEST(CustomMultiRules, TheCommentListsAreCutAtEveryBar) {
  struct Case {
    std::string text, simple, caption2, list4;
  } cases[] = {
      {"MouthCare", "MouthCare", "", "-1"},
      {"MouthCare|", "MouthCare", "", "-1"},  // a trailing bar adds nothing
      {"Found:|A|Given:|B|||Next:|D|", "A", "Given:", "D"},
      {"Found:|A||B|", "A", "", "-1"},  // an empty caption between two bars leaves its part out
  };
  // Traced for the third text: the pieces are Found:, A, Given:, B, two empty ones, Next: and D.
  // The empty pair still takes up the third slot, so D lands at lists[3] rather than lists[2], and
  // prompts[1] is Given:.
  for (const Case& c : cases) {
    CommentLists lists = ReadCommentLists("Comment Builder", c.text);
    EXPECT_EQ(SimpleListName(c.text), c.simple) << c.text;
    EXPECT_EQ(lists.prompts[1], c.caption2) << c.text;
    EXPECT_EQ(lists.lists[3], c.list4) << c.text;
  }
}

// The same vector goes through all the scans, so each expectation depends on the selection left by
// the scans before it; reordering the lines changes the results. A scan is matched against the
// third column of a row, while McidList gives back the first.
TEST(CustomMultiRules, AFobFlipsItsResidentAndOnlyAFobOfTheHomeCounts) {
  std::vector<MultiResident> residents =
      ReadMultiResidents(core::Rows({core::Row({"20007", "Edith Carr", "7"}), core::Row({"x1", "Not A Row", "9"}),
                                     core::Row({"20012", "Walter Fenn", "12"})}));
  ASSERT_EQ(residents.size(), 2u);  // an id that is no number is no monitoring
  EXPECT_EQ(ApplyResidentScan(residents, "HBH-;07", "HBH-"), ScanOutcome::Flipped);  // compared as numbers
  // The list ends in a comma even for one id, and the ids follow the order of the rows.
  EXPECT_EQ(McidList(residents), "20007,");
  EXPECT_EQ(ApplyResidentScan(residents, "HBH-;12", "HBH-"), ScanOutcome::Flipped);
  EXPECT_EQ(McidList(residents), "20007,20012,");
  EXPECT_EQ(ApplyResidentScan(residents, "HBH-;7", "HBH-"), ScanOutcome::Flipped);  // the second scan deselects
  EXPECT_EQ(SelectedCount(residents), 1u);
  // The two refusals differ: 99 carries the home's prefix but belongs to no resident listed,
  // whereas OLD-;12 fails on its prefix although a resident 12 exists. An empty scan counts as
  // invalid too, and the count below shows that no refused scan touched the selection.
  EXPECT_EQ(ApplyResidentScan(residents, "HBH-;99", "HBH-"), ScanOutcome::NotFound);
  EXPECT_EQ(ApplyResidentScan(residents, "OLD-;12", "HBH-"), ScanOutcome::Invalid);
  EXPECT_EQ(ApplyResidentScan(residents, "", "HBH-"), ScanOutcome::Invalid);
  EXPECT_EQ(SelectedCount(residents), 1u);
}

TEST(CustomMultiRules, TheBuildersChoicesAndThePost) {
  std::vector<ListItem> items = {{"1", "Repositioned"}, {"2", "Pad changed"}, {"3", "Drink offered"}};
  // Switches pair with items by position, so true, false, true picks the first and third texts. No
  // switch on gives an empty string, without a stray separator.
  EXPECT_EQ(SwitchedTexts(items, {true, false, true}), "Repositioned, Drink offered");
  EXPECT_EQ(SwitchedTexts(items, {false, false, false}), "");
  // The first comment is taken as it is; the line break goes in between two comments, never in
  // front of the first.
  EXPECT_EQ(AddBuiltComment("", "Asleep."), "Asleep.");
  EXPECT_EQ(AddBuiltComment("Asleep.", "Awake."), "Asleep.\r\nAwake.");
  // The date and the comment are escaped, but the commas in the id list go out raw. Each image id
  // keeps its position, so a lone photo in the second slot posts as ImageID2=88 with zeros on both
  // sides.
  EXPECT_EQ(MultiEntryBody({.staffIndex = "101",
                            .dateValue = "30/12/2026 14:05",
                            .comment = "Tea & biscuits",
                            .mcids = "12,40,",
                            .imageIds = {"0", "88", "0"}}),
            "StaffIndex=101&DateValue=" + platform::EscapeForServer("30/12/2026 14:05") +
                "&Comment=Tea%20%26%20biscuits&MCID=12,40,&ImageID1=0&ImageID2=88&ImageID3=0");
  // Fields left unset still appear in the body: an empty comment, an empty id list and "0" for
  // each of the three images. A date of "-1" is passed through like any other value.
  EXPECT_EQ(MultiEntryBody({.staffIndex = "101", .dateValue = "-1"}),
            "StaffIndex=101&DateValue=" + platform::EscapeForServer("-1") +
                "&Comment=&MCID=&ImageID1=0&ImageID2=0&ImageID3=0");
}

class CustomMulti : public recording::RecordingTest {
 protected:
  // tryIt reaches the server as the third parameter of CustomMonitoringResidents2, which the tests
  // read back as "0" or "1".
  void OpenType(int type, int tryIt = 0, int noBack = 0) {
    Open("customMonitoringMulti",
         platform::MakeParams({{"CustMonitoringID", type}, {"TryItFirst", tryIt}, {"NoBack", noBack}}));
  }
  // Needs the resident's name to match a text on the screen exactly, and taps the first match just
  // inside its left edge at half height. A missing name fails the test without ending it, so later
  // failures may merely follow from this one.
  void Tick(const std::string& name) {
    for (const auto& t : drive_->Texts())
      if (t.text == name) return drive_->TapAt(t.x + 5, t.y + t.h / 2);
    ADD_FAILURE() << "no resident " << name;
  }
  // The builder's switch on the row of an item.
  void SwitchOn(const std::string& item) { driver::TapOnRow(*drive_, item); }
  // Makes a real image file by drawing a box and capturing it, then removes the box so that it
  // does not stay on the screen under test. The file has to be queued before the tap on Take Photo
  // that uses it.
  void QueuePhoto(const std::string& name) {
    std::string photo = drive_->DataRoot() + "/" + name;
    platform::DisplayObject box = platform::NewRect(80, 60, 160, 120);
    box.SetFill(platform::Color::Rgb(90, 140, 200));
    ASSERT_TRUE(box.Capture(photo));
    box.Remove();
    drive_->Run({"photo", photo});
  }
  // Cuts off the leading site fields by their length, so comparisons start at StaffIndex. Gives an
  // empty string when nothing was posted.
  std::string Body(const std::string& command) const {
    auto posts = Posts(command);
    return posts.empty() ? "" : posts.back().substr(SiteFields().size());
  }
  std::string Count(const std::string& sql) const { return drive_->Home()->Query(sql).at(0).at(0); }
};

TEST_F(CustomMulti, TheNightRoundIsBuiltAndSavedForTheChosenWithNotesInTheHandover) {
  OpenType(54);
  ASSERT_EQ(drive_->Scene(), "customMonitoringMulti");
  EXPECT_TRUE(drive_->Sees("Area of Monitoring: Settling Round"));
  EXPECT_EQ(drive_->Home()->RequestsFor("CustomMonitoringResidents2").back().Param(3), "0");
  // Selecting everyone and then tapping one name takes that resident out, which leaves five. The
  // same five show up as the ids in the posted MCID and as the five handover notes, with none for
  // client 12, who is Walter Fenn.
  ASSERT_TRUE(drive_->Tap("Select All"));
  Tick("Walter Fenn");  // one taken out again
  EXPECT_TRUE(drive_->Sees("De-select All"));

  ASSERT_TRUE(drive_->Tap("Build..."));
  EXPECT_TRUE(drive_->Sees("Build Your Comment:"));
  ASSERT_TRUE(drive_->Tap(kPleaseSelect));
  ASSERT_TRUE(drive_->Tap("Awake and settled"));
  SwitchOn("Drink offered");
  SwitchOn("Reassured");
  ASSERT_TRUE(drive_->Tap("Continue..."));
  // The screen sends the choices and the home sends back the finished sentence. Switched items are
  // joined with a comma and a space, and lists without a choice go as empty fields, which come
  // back in the sentence as "none".
  auto built = drive_->Home()->RequestsFor("BuildCustomMonitoringTemplate").back();
  EXPECT_EQ(built.Field("custMonID"), "54");
  EXPECT_EQ(built.Field("List1"), "Awake and settled");
  EXPECT_EQ(built.Field("List2"), "Drink offered, Reassured");
  EXPECT_EQ(built.Field("List3"), "");
  EXPECT_EQ(built.Field("List4"), "");  // left at << Please Select >>
  EXPECT_FALSE(drive_->Sees("Build Your Comment:"));
  const std::string comment =
      "Settling round: Awake and settled. Care given: Drink offered, Reassured. Concerns: none. Next check none.";
  EXPECT_EQ(core::GetMultiLineText(1), comment);
  // A second build goes on a line of its own.
  ASSERT_TRUE(drive_->Tap("Build..."));
  ASSERT_TRUE(drive_->Tap("Continue..."));
  // The two extra characters compared are the carriage return and line feed, so this proves both
  // that the first comment is unchanged and that the next one starts on a new line.
  EXPECT_EQ(core::GetMultiLineText(1).substr(0, comment.size() + 2), comment + "\r\n");

  ASSERT_TRUE(drive_->Tap("Save Changes"));
  EXPECT_EQ(Body("MonitoringSaveCustomMulti"),
            "StaffIndex=101&DateValue=" + platform::EscapeForServer(Today() + " 14:07") +
                "&Comment=" + platform::EscapeForServer(core::GetMultiLineText(1)) +
                "&MCID=23016,23019,23007,23017,23020,&ImageID1=0&ImageID2=0&ImageID3=0");
  EXPECT_EQ(drive_->Scene(), "test.opener");
  EXPECT_EQ(
      Count("SELECT COUNT(*) FROM HandoverNote WHERE Area = 'Settling Round' AND NoteText LIKE 'Settling round:%'"),
      "5");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM HandoverNote WHERE Area = 'Settling Round' AND ClientID = 12"), "0");
}

TEST_F(CustomMulti, TheClassPostsEachPhotoInItsOwnSlotAndAFailedUploadGivesTheSaveBack) {
  OpenType(52);
  EXPECT_TRUE(drive_->Sees("View  Review") || drive_->Sees("View " + core::State().CareNoun.Text() + " Review"));
  Tick("Ivy Marchetti");
  TypeComment("Ivy led the arm circles.");
  QueuePhoto("class.jpg");
  ASSERT_TRUE(drive_->Tap("blankImage5.png", 2));  // the second photo slot, empty
  ASSERT_TRUE(drive_->Tap("Take Photo"));
  // The failure is scripted for one upload, so the second tap on Save Changes gets a normal
  // answer.
  drive_->Home()->Script("twSaveImage.aspx", {.text = "Error", .times = 1});
  ASSERT_TRUE(drive_->Tap("Save Changes"));
  CloseAlert("Upload Failed");
  // Photos are uploaded before the entry is posted, because the post carries their ids. A failed
  // upload must therefore stop the save before anything is sent, remove the waiting message and
  // keep the comment.
  EXPECT_TRUE(Posts("MonitoringSaveCustomMulti").empty());
  EXPECT_FALSE(drive_->Sees("Please Wait..."));
  EXPECT_EQ(core::GetMultiLineText(1), "Ivy led the arm circles.");

  // Nothing is entered again before this second save: resident, comment and photo all come from
  // the first attempt. The new picture's id must arrive in ImageID2, the slot that was tapped, not
  // in the first free one.
  ASSERT_TRUE(drive_->Tap("Save Changes"));
  std::string picture = Count("SELECT MAX(PictureID) FROM Picture");
  EXPECT_EQ(Body("MonitoringSaveCustomMulti"),
            "StaffIndex=101&DateValue=" + platform::EscapeForServer(Today() + " 14:07") +
                "&Comment=" + platform::EscapeForServer("Ivy led the arm circles.") +
                "&MCID=21015,&ImageID1=0&ImageID2=" + picture + "&ImageID3=0");
  EXPECT_EQ(drive_->Scene(), "test.opener");
}

TEST_F(CustomMulti, TheRollCallTakesFobsOnlyAndTheCommentFromItsList) {
  OpenType(53);
  CloseAlert("Description of Monitoring Area");
  Tick("Edith Carr");  // a touch chooses nobody
  ASSERT_TRUE(drive_->Tap(kPleaseSelect));
  ASSERT_TRUE(drive_->Tap("At the assembly point"));
  // Scanning the same fob twice selects Edith Carr and deselects her again. The save that follows
  // must then report that nobody is selected, which also shows that the earlier touch on her name
  // had no effect.
  for (const char* fob : {"HBH-;7", "HBH-;7"}) {
    drive_->Run({"scan", fob});
    ASSERT_TRUE(drive_->Tap("QRCodeIcon.png"));
  }
  ASSERT_TRUE(drive_->Tap("Save Changes"));
  CloseAlert("No " + core::State().ResidentPlural.Text() + " Selected");
  drive_->Run({"scan", "OLD-;7"});
  ASSERT_TRUE(drive_->Tap("QRCodeIcon.png"));
  CloseAlert("QR Code Invalid");
  drive_->Run({"scan", "HBH-;12"});
  ASSERT_TRUE(drive_->Tap("QRCodeIcon.png"));
  ASSERT_TRUE(drive_->Tap("Save Changes"));
  // One id is posted, for the fob ending in 12, since the refused OLD-;7 added nobody. This type
  // sends "-1" for the date, where the other two saved here send a day and time.
  EXPECT_EQ(Body("MonitoringSaveCustomMulti"),
            "StaffIndex=101&DateValue=" + platform::EscapeForServer("-1") +
                "&Comment=At%20the%20assembly%20point&MCID=22012,&ImageID1=0&ImageID2=0&ImageID3=0");
}

TEST_F(CustomMulti, TriedOutItSavesNothingAndABuilderRefusedChangesNothing) {
  OpenType(54, 1, 1);
  EXPECT_EQ(drive_->Home()->RequestsFor("CustomMonitoringResidents2").back().Param(3), "1");
  EXPECT_FALSE(drive_->Sees("Save Changes"));
  EXPECT_FALSE(drive_->Sees("Finish"));
  // The refusal comes in place of the built sentence. It must not end up in the comment, and the
  // builder stays open so that the choices can be sent again.
  drive_->Home()->Script("BuildCustomMonitoringTemplate", {.text = "User Not Active", .times = 1});
  ASSERT_TRUE(drive_->Tap("Build..."));
  ASSERT_TRUE(drive_->Tap("Continue..."));
  CloseAlert("Account Not Active");
  EXPECT_EQ(core::GetMultiLineText(1), "");
  EXPECT_TRUE(drive_->Sees("Build Your Comment:"));
}

TEST_F(CustomMulti, WithNobodyMonitoredItSaysSoAndStepsBack) {
  // An empty reply means no residents. The screen has to clear HaltNav as well as step back, which
  // the last line checks.
  drive_->Home()->Script("CustomMonitoringResidents2", {.text = "", .times = 1});
  OpenType(54);
  CloseAlert("No " + core::State().ResidentPlural.Text() + " Available");
  EXPECT_EQ(drive_->Scene(), "test.opener");
  EXPECT_FALSE(core::State().HaltNav.Truthy());
}

}  // namespace
}  // namespace custommonitoring
