// The note filtering groups and the note search through the driver,
// against the demo home: a group created, filled and removed by the
// exact posts, the refusals that now say so, and a note linked to a care
// review section.
#include <gtest/gtest.h>

#include <optional>

#include "core/toolkit/theme.h"
#include "handover/note_filter_rules.h"
#include "platform/http.h"
#include "platform/widget_text.h"
#include "tests/recording/fixture.h"
#include "tests/support/page.h"

namespace handover {
namespace {

// The rules behind the screen, checked on hand-made rows: how a group's mode is captioned, how a
// filter row is read, and what body creates a group.
TEST(NoteFilterRules, GroupsFiltersAndBodies) {
  // The third field is the mode: "1" adds "(Exclude)" to the name and "0" adds "(Include)". A
  // value that is neither, such as "2", leaves the name bare.
  auto groups = NoteFilterGroups(
      core::Rows({core::Row({"1", "Default", "1"}), core::Row({"4", "Clinical", "0"}), core::Row({"9", "Odd", "2"})}));
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].shown, "Default (Exclude)");
  EXPECT_EQ(groups[1].shown, "Clinical (Include)");
  EXPECT_EQ(groups[2].shown, "Odd");

  // A row holds the filter's index, name, code and state. The second row stops before the state
  // and the third has one neither, though just the third is not a system default.
  auto filters = NoteFilterRows(core::Rows({core::Row({"3", "Fluid", "Fluid Intake", "1"}),
                                            core::Row({"15", "Creams", "Creams"}), core::Row({"17", "Mine", "M*"})}));
  EXPECT_TRUE(filters[0].IsOn());
  EXPECT_FALSE(filters[1].IsOn());  // a missing state reads as off
  EXPECT_TRUE(filters[1].SystemDefault());
  EXPECT_FALSE(filters[2].SystemDefault());

  // The marked filters with a comma after each; none marked is empty. What
  // is typed reaches the home as typed.
  EXPECT_EQ(CreateNoteFilterGroupBody("A+B %=", filters, {true, false, true}, "1"),
            "FilterGroupName=" + platform::EscapeForServer("A+B %=") +
                "&ListOfYes=" + platform::EscapeForServer("3,17,") + "&isExclude=1");
  // A name of nothing but spaces is still built into a body, untrimmed. This function does not
  // refuse names; the alert for a missing one comes from the overlay, as the next test shows.
  EXPECT_EQ(CreateNoteFilterGroupBody("  ", filters, {false, false, false}, "0"),
            "FilterGroupName=" + platform::EscapeForServer("  ") + "&ListOfYes=&isExclude=0");
}

class NoteFiltering : public recording::RecordingTest {
 protected:
  // The staff member and the admin flag are put in the shared state before the screen opens, so
  // that the screen opens with them in place.
  void SetUp() override {
    RecordingTest::SetUp();
    auto& s = core::State();
    s.StaffIndex = 104;
    s.StaffName = "Helen Marsh";
    s.AdminFlag = 1;
    Open("noteFiltering", platform::MakeParams({{"Origin", 1}, {"ListName", ""}}));
    ASSERT_EQ(drive_->Scene(), "noteFiltering");
  }
  // Taps the row of a filter in the overlay's list: the screen's rows of
  // the same names lie under its cover.
  void TapInOverlay(const std::string& text) { EXPECT_TRUE(drive_->Tap(text)) << "no " << text; }
  // Taps the field of the editing row under the list, by the last label
  // that reads so: the list's column headings read the same.
  void TapEditField(const std::string& label) {
    // Counts the labels that read so once trimmed, and the count is then the place of the last
    // one. With a column heading and a field both reading "Filter Name", the count is 2 and the
    // second is tapped. The ASSERT below ends this helper but not the test that called it, so a
    // test goes on after a failure here.
    int last = 0;
    for (const auto& t : drive_->Texts()) last += driver::Trimmed(t.text) == label;
    ASSERT_TRUE(driver::TapField(*drive_, label, last));
  }
  // Gives the last post of a command without its site fields. Those end in an ampersand, and
  // taking one character less than their length keeps it, which is why the expected bodies start
  // with "&". If nothing was posted the result is empty.
  std::string Body(const std::string& command) const {
    auto posts = Posts(command);
    return posts.empty() ? "" : posts.back().substr(SiteFields().size() - 1);
  }
  // The first value of a query with at most one parameter.
  std::string Q(const std::string& sql, const std::string& param = "") const {
    // An empty parameter means that none is bound, so this helper cannot look up an empty string.
    // A query without rows gives an empty string, which callers can compare or test with empty().
    auto rows = param.empty() ? drive_->Home()->Query(sql) : drive_->Home()->Query(sql, {param});
    return rows.empty() ? "" : rows[0][0];
  }
};

// One group goes through its whole life here, and each stage needs the one before. The id read
// from the home after the creation is used to check the choice, the update and the removal.
TEST_F(NoteFiltering, AGroupIsCreatedFilledAndRemoved) {
  ASSERT_TRUE(drive_->Tap("Add Filter Group"));
  ASSERT_EQ(drive_->OverlayName(), "noteFiltering_AddGroup");
  // Without a name nothing is sent.
  ASSERT_TRUE(drive_->Tap("Create Filter"));
  CloseAlert("No Filter Group Name");
  ASSERT_TRUE(driver::TapField(*drive_, "Group Name:"));
  ASSERT_TRUE(drive_->Type("Nights + Weekends"));
  ASSERT_TRUE(drive_->Tap("OK"));
  TapInOverlay("Fluid Intake");
  TapInOverlay("Bowel Movements");
  TapInOverlay("Fluid Intake");  // and off again
  TapInOverlay("Food Intake");
  ASSERT_TRUE(driver::TapField(*drive_, "Set if this is an include or exclude list:"));
  ASSERT_TRUE(drive_->Tap("Exclude"));
  ASSERT_TRUE(drive_->Tap("Create Filter"));
  // Fluid Intake was tapped twice and so is off again, which leaves the two other filters in the
  // list. Exclude is sent as 1.
  EXPECT_EQ(Body("CreateNoteFilterGroup"), "&FilterGroupName=" + platform::EscapeForServer("Nights + Weekends") +
                                               "&ListOfYes=" + platform::EscapeForServer("2,4,") + "&isExclude=1");
  CloseAlert("Success");
  EXPECT_EQ(drive_->OverlayName(), "");
  // The id is given by the home, so it is looked up by name and mode. Without it the checks that
  // follow would mean nothing, hence the ASSERT.
  std::string group = Q("SELECT GroupID FROM NoteFilterGroup WHERE Name = 'Nights + Weekends' AND Mode = '1'");
  ASSERT_FALSE(group.empty());
  EXPECT_EQ(Q("SELECT group_concat(FilterIndex) FROM NoteFilterState WHERE GroupID = ?1 AND IsOn = 1", group), "2,4");
  // Back on the default group.
  EXPECT_EQ(drive_->Home()->RequestsFor("GetNoteFilters").back().Param(1), "1");

  // Filled: the new group chosen, one of the system's filters switched on.
  ASSERT_TRUE(driver::TapField(*drive_, "Filter Group"));
  ASSERT_TRUE(drive_->Tap("Nights + Weekends (Exclude)"));
  EXPECT_EQ(drive_->Home()->RequestsFor("GetNoteFilters").back().Param(1), group);
  ASSERT_TRUE(drive_->Tap("COVID-19 Checks"));
  EXPECT_TRUE(drive_->Sees("This is a system default and can only be toggled on/off"));
  // A system default can be switched but not removed, so its editing row offers no Delete.
  EXPECT_FALSE(drive_->Sees("Delete"));
  TapEditField("Filter");  // the filter's switch
  ASSERT_TRUE(drive_->Tap("Update"));
  // The body must carry the new group's id, not the default group's 1, or the switch would change
  // the wrong group.
  EXPECT_EQ(Body("UpdateNoteFilter"),
            "&FilterGroup=" + group + "&FilterIndex=5&FilterName=" + platform::EscapeForServer("COVID-19 Checks") +
                "&FilterCode=" + platform::EscapeForServer("COVID-19 Check") + "&FilterDefault=1");
  // The handover now leaves those checks out for this group.
  EXPECT_EQ(Q("SELECT group_concat(Area, ',') FROM (SELECT Area FROM NoteFilterArea WHERE GroupID = ?1 ORDER BY Area)",
              {group}),
            "Bowel Movement,COVID-19 Check,Food Intake");
  EXPECT_TRUE(drive_->Sees("Add New Filter"));

  // Removed.
  ASSERT_TRUE(drive_->Tap("crossiconsmall.jpg"));
  ASSERT_TRUE(drive_->Tap("Yes"));
  // The id sent must be that of the chosen group; the screen then falls back to the default one,
  // as the checks below show.
  EXPECT_EQ(drive_->Home()->RequestsFor("DeleteNoteFilterGroup").back().Param(1), group);
  CloseAlert("Group Deleted");
  EXPECT_EQ(Q("SELECT COUNT(*) FROM NoteFilterGroup WHERE GroupID = ?1", group), "0");
  EXPECT_TRUE(drive_->Sees("Default (Exclude)"));
  EXPECT_FALSE(core::State().HaltNav.Truthy());
}

// The system's own filters are drawn in red, as the notice says, in the
// list and in a new group's; a chosen one in a darker red on its grey.
TEST_F(NoteFiltering, TheSystemsFiltersAreRed) {
  // The notice is matched by its ending, so text drawn before it in the same string does not
  // matter.
  bool told = false;
  for (const driver::Seen& t : drive_->Texts())
    told = told ||
           t.text.ends_with("Please note red filters are system defaults and therefore can only be toggled on/off");
  EXPECT_TRUE(told) << "the notice names the red";
  // Gives the colour a text is drawn in, or nothing if the text is not shown. The EXPECT names the
  // missing text, and callers check the result before they dereference it.
  auto inkOf = [this](const std::string& text) {
    std::optional<driver::Seen> seen = driver::FindShown(*drive_, text);
    EXPECT_TRUE(seen) << text;
    return seen ? driver::InkOf(*drive_, *seen) : std::nullopt;
  };
  std::optional<platform::Color> ink = inkOf("COVID-19 Checks");
  ASSERT_TRUE(ink);
  EXPECT_TRUE(driver::SameInk(*ink, core::theme::kSystemFilter));
  ASSERT_TRUE(drive_->Tap("COVID-19 Checks"));
  ink = inkOf("COVID-19 Checks");
  ASSERT_TRUE(ink);
  EXPECT_TRUE(driver::SameInk(*ink, core::theme::kSystemFilterChosen));
  // The chosen filter is let go before the overlay opens, and the same name is then looked for
  // among the new group's filters, where it must have the plain red again.
  ASSERT_TRUE(drive_->Tap("Cancel"));
  ASSERT_TRUE(drive_->Tap("Add Filter Group"));
  ink = inkOf("COVID-19 Checks");
  ASSERT_TRUE(ink);
  EXPECT_TRUE(driver::SameInk(*ink, core::theme::kSystemFilter));
}

TEST_F(NoteFiltering, ASiteFilterIsAddedAndRefusalsSaySo) {
  // The name is checked before the code: with both empty the alert is about the name, and with
  // "Falls" typed it is about the code. Neither press may post anything.
  ASSERT_TRUE(drive_->Tap("Add New Filter"));
  ASSERT_TRUE(drive_->Tap("Add Filter"));
  CloseAlert("No Filter Name");
  TapEditField("Filter Name");
  ASSERT_TRUE(drive_->Type("Falls"));
  ASSERT_TRUE(drive_->Tap("OK"));
  ASSERT_TRUE(drive_->Tap("Add Filter"));
  CloseAlert("No Filter Code");
  EXPECT_TRUE(Posts("UpdateNoteFilter").empty());
  TapEditField("Filter Code");
  ASSERT_TRUE(drive_->Type("Fall*"));
  ASSERT_TRUE(drive_->Tap("OK"));
  ASSERT_TRUE(drive_->Tap("Add Filter"));
  // Index 0 stands for a filter that does not exist yet, and the home numbers it itself. The group
  // is 1 because the default group is still the one shown.
  EXPECT_EQ(Body("UpdateNoteFilter"), "&FilterGroup=1&FilterIndex=0&FilterName=Falls&FilterCode=" +
                                          platform::EscapeForServer("Fall*") + "&FilterDefault=0");
  // The stored filter must have an index of its own above 17, so it has not taken the place of one
  // that was there.
  EXPECT_EQ(Q("SELECT COUNT(*) FROM NoteFilter WHERE Name = 'Falls' AND Code = 'Fall*' AND FilterIndex > 17"), "1");

  // The default group is never deleted, whether shown at opening or chosen.
  ASSERT_TRUE(drive_->Tap("crossiconsmall.jpg"));
  CloseAlert("Error");
  // Going to another group and back makes the default one a group that was chosen, not just the
  // one shown at opening. The refusal must hold on both ways and send no request.
  ASSERT_TRUE(driver::TapField(*drive_, "Filter Group"));
  ASSERT_TRUE(drive_->Tap("Clinical (Include)"));
  ASSERT_TRUE(driver::TapField(*drive_, "Filter Group"));
  ASSERT_TRUE(drive_->Tap("Default (Exclude)"));
  ASSERT_TRUE(drive_->Tap("crossiconsmall.jpg"));
  ASSERT_TRUE(drive_->Sees("You cannot delete the default filtering group!"));
  drive_->Tap("OK");
  EXPECT_TRUE(drive_->Home()->RequestsFor("DeleteNoteFilterGroup").empty());

  // A refused deletion or creation is told, not passed over.
  ASSERT_TRUE(driver::TapField(*drive_, "Filter Group"));
  ASSERT_TRUE(drive_->Tap("Clinical (Include)"));
  drive_->Home()->Script("DeleteNoteFilterGroup", {.text = "FAILED"});
  ASSERT_TRUE(drive_->Tap("crossiconsmall.jpg"));
  ASSERT_TRUE(drive_->Tap("Yes"));
  CloseAlert("unknown Error");
  // The scripted refusal must leave the group in the home's data, so the alert is matched by what
  // is stored.
  EXPECT_EQ(Q("SELECT COUNT(*) FROM NoteFilterGroup WHERE GroupID = 4"), "1");
  drive_->Home()->Script("CreateNoteFilterGroup", {.text = "FAILED"});
  ASSERT_TRUE(drive_->Tap("Add Filter Group"));
  ASSERT_TRUE(driver::TapField(*drive_, "Group Name:"));
  ASSERT_TRUE(drive_->Type("Days"));
  ASSERT_TRUE(drive_->Tap("OK"));
  ASSERT_TRUE(drive_->Tap("Create Filter"));
  CloseAlert("unknown Error");
  // After a refused creation the overlay stays open, whereas a successful one closes it.
  EXPECT_EQ(drive_->OverlayName(), "noteFiltering_AddGroup");
  EXPECT_FALSE(core::State().HaltNav.Truthy());
}

TEST_F(NoteFiltering, ASiteFilterIsRenamedInPlaceAndDeletedByAnEmptyName) {
  // Drags the list until the row comes into sight, six times at most. If it never does, the tap
  // below fails the test instead of the loop running on.
  for (int i = 0; i < 6 && !drive_->Sees("Checks of any kind"); ++i) drive_->Drag(500, 500, 500, 200);
  drive_->Wait(1500);  // the list comes to rest
  ASSERT_TRUE(drive_->Tap("Checks of any kind"));
  ASSERT_TRUE(drive_->Sees("Delete"));
  // The number of list reads so far, against which the rename must add none and the deletion
  // exactly one.
  size_t fetches = drive_->Home()->RequestsFor("GetNoteFilters").size();
  TapEditField("Filter Name");
  // The field already holds the old name, so it is emptied first to leave "Any check" alone in it.
  platform::FocusedTextField().SetText("");
  ASSERT_TRUE(drive_->Type("Any check"));
  ASSERT_TRUE(drive_->Tap("OK"));
  ASSERT_TRUE(drive_->Tap("Update"));
  // Index 17 makes this a change to the existing filter, unlike the 0 sent for a new one. The code
  // was not touched and goes along as it was.
  EXPECT_EQ(Body("UpdateNoteFilter"),
            "&FilterGroup=1&FilterIndex=17&FilterName=" + platform::EscapeForServer("Any check") +
                "&FilterCode=" + platform::EscapeForServer("*Check*") + "&FilterDefault=0");
  // The row takes the new name without the list being read again.
  for (int i = 0; i < 6 && !drive_->Sees("Any check"); ++i) drive_->Drag(500, 500, 500, 200);
  drive_->Wait(1500);
  EXPECT_TRUE(drive_->Sees("Any check"));
  EXPECT_EQ(drive_->Home()->RequestsFor("GetNoteFilters").size(), fetches);

  ASSERT_TRUE(drive_->Tap("Any check"));
  ASSERT_TRUE(drive_->Tap("Delete"));
  ASSERT_TRUE(
      drive_->Sees("Are you sure you want to delete this note filter? This will remove this filter from all "
                   "filter groups."));
  ASSERT_TRUE(drive_->Tap("Yes"));
  // Deletion has no command of its own here: it is the same update with an empty name, while the
  // index and the code are still sent.
  EXPECT_EQ(Body("UpdateNoteFilter"), "&FilterGroup=1&FilterIndex=17&FilterName=&FilterCode=" +
                                          platform::EscapeForServer("*Check*") + "&FilterDefault=0");
  EXPECT_EQ(Q("SELECT COUNT(*) FROM NoteFilter WHERE FilterIndex = 17"), "0");
  // A deletion reads the list again, where the rename only changed the row in place.
  EXPECT_EQ(drive_->Home()->RequestsFor("GetNoteFilters").size(), fetches + 1);
}

TEST_F(NoteFiltering, ARefusedLoadLeavesTheHeaderToLeaveBy) {
  // SetUp has already loaded the screen once, so the refusal is scripted before it is opened a
  // second time.
  drive_->Home()->Script("GetNoteFilters", {.text = "User Not Active"});
  Open("noteFiltering", platform::MakeParams({{"Origin", 1}, {"ListName", ""}}));
  CloseAlert("Account Not Active");
  EXPECT_FALSE(core::State().HaltNav.Truthy());
  ASSERT_TRUE(drive_->Sees("Admin Home"));
  ASSERT_TRUE(drive_->Tap("Finish"));
  EXPECT_NE(drive_->Scene(), "noteFiltering");
}

class NoteSearch : public recording::RecordingTest {
 protected:
  void OpenSearch() {
    Open("handover");
    // The overlay is opened over the handover for client 7 and section 2. The client comes back in
    // the search request and the section in the request that links a note.
    drive_->Overlay("noteSearch", platform::MakeParams({{"clientID", 7}, {"sName", "Edith Carr"}, {"sectionID", 2}}));
    ASSERT_EQ(drive_->OverlayName(), "noteSearch");
  }
};

TEST_F(NoteSearch, ANoteIsLinkedToTheSectionOnce) {
  OpenSearch();
  // Opening the overlay runs a search without a press. Its first parameter joins the client, the
  // first day, the last day and the phrase with |, and the phrase is still empty, so it ends in a
  // bar.
  auto search = drive_->Home()->RequestsFor("GetHandoverNotesSearch").back();
  EXPECT_EQ(search.Param(1), "7|" + Today(7) + "|" + Today() + "|");
  EXPECT_EQ(search.Param(3), "-1");
  // The tap below takes the first button, so the expected note is the one at the top. Of notes
  // entered at the same moment, the higher id counts as newer.
  std::string newest = drive_->Home()->Query(
      "SELECT NoteID FROM HandoverNote WHERE ClientID = 7 "
      "ORDER BY EnteredAt DESC, NoteID DESC LIMIT 1")[0][0];
  // Set to 0 first, so that the 1 read after the link can only come from it.
  core::State().RecordsChanged = 0;
  ASSERT_TRUE(drive_->Tap("Select Note >>"));
  auto link = drive_->Home()->RequestsFor("SaveCareReviewReference");
  ASSERT_EQ(link.size(), 1u);
  EXPECT_EQ(link[0].Param(1), newest);
  EXPECT_EQ(link[0].Param(2), "2");
  EXPECT_EQ(core::State().RecordsChanged.Text(), "1");
  EXPECT_EQ(drive_->OverlayName(), "");
  EXPECT_EQ(drive_->Home()
                ->Query("SELECT COUNT(*) FROM CareReviewNoteRef WHERE SectionID = 2 AND NoteID = ?1", {newest})
                .at(0)
                .at(0),
            "1");

  // Any reply with words is the reason it failed; the overlay stays.
  OpenSearch();
  core::State().RecordsChanged = 0;
  ASSERT_TRUE(drive_->Tap("Select Note >>"));
  ASSERT_TRUE(drive_->Sees("Note Reference failed: This note is already linked to this section."));
  CloseAlert("Note Reference Failed");
  EXPECT_EQ(drive_->OverlayName(), "noteSearch");
  EXPECT_EQ(core::State().RecordsChanged.Text(), "0");
}

TEST_F(NoteSearch, APhraseNarrowsAndAVideoOpensOnlyAtAWebAddress) {
  // A video is attached to the note that ends in "asleep", so that the search for that word leaves
  // a row with a play button.
  std::string sleep = drive_->Home()->Query(
      "SELECT NoteID FROM HandoverNote WHERE ClientID = 7 AND NoteText LIKE "
      "'%Settled and asleep'")[0][0];
  drive_->Home()->Query("INSERT INTO NoteVideo (NoteID, VideoID) VALUES (?1, 56)", {sleep});
  OpenSearch();
  ASSERT_TRUE(driver::TapField(*drive_, "Search Phrase:"));
  ASSERT_TRUE(drive_->Type("asleep"));
  ASSERT_TRUE(drive_->Tap("OK"));
  ASSERT_TRUE(drive_->Tap("Search..."));
  EXPECT_EQ(drive_->Home()->RequestsFor("GetHandoverNotesSearch").back().Param(1),
            "7|" + Today(7) + "|" + Today() + "|asleep");
  EXPECT_FALSE(
      drive_->Sees("Dressing on the left forearm changed; the skin tear is healing well with no sign of "
                   "infection."));
  // The first reply has an ftp address and a javascript one. The second has https in both places
  // but a space in the file name, so a right scheme alone is not enough. Each is scripted for one
  // request and must end in the alert.
  for (const char* reply :
       {"SUCCESS;ftp://x/v;a.mp4;56;javascript:alert(1)", "SUCCESS;https://x/v;a b.mp4;56;https://x/p"}) {
    drive_->Home()->Script("GetNoteVideoURL", {.text = reply, .times = 1});
    ASSERT_TRUE(drive_->Tap("playVideo.png"));
    ASSERT_TRUE(drive_->Tap("Yes"));
    CloseAlert("Unknown Error");
  }
  EXPECT_TRUE(drive_->Opened().empty());
  // The scripted replies are used up, so this press gets the home's own answer, and exactly one
  // address is opened.
  ASSERT_TRUE(drive_->Tap("playVideo.png"));
  ASSERT_TRUE(drive_->Tap("Yes"));
  ASSERT_EQ(drive_->Opened().size(), 1u);
  EXPECT_TRUE(drive_->Opened()[0].starts_with("https://")) << drive_->Opened()[0];
}

}  // namespace
}  // namespace handover
