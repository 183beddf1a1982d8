// The handover through the driver, against the demo home: what it fetches
// and shows, the views and the search, the role filter, a note's picture
// and video, and loads that are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>

#include "core/toolkit/theme.h"
#include "handover/handover_notes.h"
#include "platform/http.h"
#include "tests/recording/fixture.h"
#include "tests/support/page.h"

namespace handover {
namespace {

TEST(HandoverRules, NotesRolesViewsAndVideos) {
  auto notes =
      HandoverNotes("d1çHeadA»Body açAmyçe1ç1çHas Image!ç12çEdith Carrç-1çSenior CarerÆd2çPlainçBoçe2ç0çç13çWalter");
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_TRUE(notes[0].RedFlagged());
  EXPECT_EQ(notes[0].Key(), "12_1");
  EXPECT_EQ(notes[0].RowText(), "HeadA\n\nBody a");
  // A row cut short reads its missing fields as empty.
  EXPECT_EQ(notes[1].Role, "");
  EXPECT_EQ(notes[1].RowText(), "Plain");
  EXPECT_TRUE(HandoverNotes("").empty());
  // Rows and fields are cut as every data set is: empty rows in the middle
  // count, a last one does not, a missing field is empty and one too many
  // is left; the reply's escapes are undone first.
  for (std::string reply : {"Æ", "aÆ", "ÆÆb", "açbçÆçç", "1ç2ç3ç4ç5ç6ç7ç8ç9ç10ç11Æ", "açx%25yç&amp;Æb", "ççç"}) {
    std::vector<std::string> lines = core::split(core::DecodeReply(reply), core::kRowSeparator);
    auto cut = HandoverNotes(reply);
    ASSERT_EQ(cut.size(), lines.size()) << reply;
    for (size_t i = 0; i < lines.size(); ++i) {
      core::Row f(core::split(lines[i], core::kColumnSeparator));
      const auto& n = cut[i];
      EXPECT_EQ((std::vector<std::string>{n.DateTime, n.NoteDetail, n.EnteredBy, n.EnteredWhen, n.RedFlag, n.HasImage,
                                          n.NoteID, n.ClientName, n.OrderID, n.Role}),
                (std::vector<std::string>{f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10]}))
          << reply;
      // The kept reply hands out the same fields, one at a time.
      NoteReply kept(reply);
      ASSERT_EQ(kept.size(), lines.size()) << reply;
      for (size_t field = 0; field < 10; ++field) EXPECT_EQ(kept.Field(i, field), f[field + 1]) << reply;
    }
  }

  // Only a role ticked itself passes, not one whose caption holds it.
  notes[1].Role = "Carer";
  EXPECT_EQ(ByRole(notes, {"Carer"}).size(), 1u);
  EXPECT_EQ(ByRole(notes, {}).size(), 2u);
  EXPECT_EQ(RolesOf(notes), (std::vector<std::string>{"Senior Carer", "Carer"}));
  // The kept reply filters alike, and its rows are the cut ones.
  NoteReply kept("d1çAçAmyçe1ç1çç12çEdithç-1çSenior CarerÆd2çBçBoçe2ç0çç13çWalterç9çCarerÆd3çCçCyÆ");
  EXPECT_EQ(kept.Roles(), (std::vector<std::string>{"Senior Carer", "Carer", ""}));
  NoteReply carers = kept.ByRole({"Carer", ""});
  ASSERT_EQ(carers.size(), 2u);
  EXPECT_EQ(carers.Row(0).NoteDetail, "B");
  EXPECT_EQ(carers.Row(1).EnteredBy, "Cy");
  EXPECT_EQ(kept.ByRole({}).size(), 3u);
  EXPECT_EQ(kept.Row(1).Key(), "13_0");

  auto views = ViewChoices(core::Rows(
      {core::Row({"1", "Default", "1"}), core::Row({"4", "Clinical", "0"}), core::Row({"6", "Daily Living", "0"})}));
  ASSERT_EQ(views.size(), 8u);
  EXPECT_EQ(views[6].value, 7);
  EXPECT_EQ(views[7].groupId, "6");
  EXPECT_EQ(ViewChoices({}).size(), 6u);
}

class Handover : public recording::RecordingTest {
 protected:
  void OpenHandover() {
    Open("handover");
    ASSERT_EQ(drive_->Scene(), "handover");
  }
  std::vector<std::string> LastNotesFetch() const {
    auto r = drive_->Home()->RequestsFor("GetHandoverNotes2");
    if (r.empty()) return {};
    return {r.back().Param(1), r.back().Param(2), r.back().Param(3), r.back().Param(4)};
  }
  void ChooseView(const std::string& view) {
    ASSERT_TRUE(driver::TapField(*drive_, "Set Views:"));
    ASSERT_TRUE(drive_->Tap(view));
  }
};

TEST_F(Handover, OpensOnTheLastEightHoursAndShowsWhatWasRecorded) {
  OpenHandover();
  EXPECT_EQ(LastNotesFetch(), (std::vector<std::string>{"8", "1", "101", "-1"}));
  // The open's loads go in turn, the note filtering groups once the notes are in.
  const std::vector<std::string> loads = {"GetAvailableCareServicesGroups", "AllResidents3", "GetHandoverNotes2",
                                          "GetNoteFilteringGroups"};
  std::vector<std::string> asked;
  for (const auto& r : drive_->Home()->Requests())
    if (std::find(loads.begin(), loads.end(), r.command) != loads.end()) asked.push_back(r.command);
  ASSERT_GE(asked.size(), loads.size());
  EXPECT_EQ(std::vector<std::string>(asked.end() - static_cast<std::ptrdiff_t>(loads.size()), asked.end()), loads);
  EXPECT_TRUE(drive_->Sees("Default"));
  EXPECT_TRUE(drive_->Sees("Walter walked the length of the corridor twice with his frame, steadier than last week."));
  EXPECT_TRUE(drive_->Sees("Bowel Movement\n\nType 6 - fluffy, mushy pieces with ragged edges."));
  EXPECT_FALSE(core::State().HaltNav.Truthy());

  ChooseView("View All");
  EXPECT_EQ(LastNotesFetch()[1], "0");
  ChooseView("Clinical");
  EXPECT_EQ(LastNotesFetch()[1], "4");
  // The clinical group leaves hand-written notes out.
  EXPECT_FALSE(drive_->Sees("Walter walked the length of the corridor twice with his frame, steadier than last week."));
}

// Whose note it is reads in the home's reds: crimson over every row, a
// darker red at the top of the note's pop-up.
TEST_F(Handover, TheResidentsNameIsCrimsonInTheRowsAndDarkRedInThePopUp) {
  OpenHandover();
  std::optional<driver::Seen> name = driver::FindText(*drive_, "Walter Fenn");
  ASSERT_TRUE(name);
  std::optional<platform::Color> ink = driver::InkOf(*drive_, *name);
  ASSERT_TRUE(ink);
  EXPECT_TRUE(driver::SameInk(*ink, core::theme::kNoteResidentName));
  ASSERT_TRUE(drive_->Tap("Walter Fenn"));
  ASSERT_TRUE(drive_->Sees("Note Detail..."));
  std::optional<driver::Seen> shown = driver::FindShown(*drive_, "Walter Fenn");
  ASSERT_TRUE(shown) << "the pop-up names the resident";
  ink = driver::InkOf(*drive_, *shown);
  ASSERT_TRUE(ink);
  EXPECT_TRUE(driver::SameInk(*ink, core::theme::kNoteDetailResidentName));
}

TEST_F(Handover, ASearchThenAViewReturnsToTheLastEightHours) {
  OpenHandover();
  ASSERT_TRUE(driver::TapField(*drive_, "Search:"));
  ASSERT_TRUE(drive_->Sees("Search Care Notes..."));
  // The phrase's editor is titled by its own field, whatever note lies
  // beneath the window.
  std::optional<driver::Seen> edit;
  for (const auto& p : drive_->Pictures())
    if (p.text.ends_with("EditButtonSmall.png")) edit = p;
  ASSERT_TRUE(edit);
  drive_->TapAt(edit->x + edit->w / 2, edit->y + edit->h / 2);
  EXPECT_TRUE(drive_->Sees("Search Phrase"));
  ASSERT_TRUE(drive_->Tap("Cancel"));
  ASSERT_TRUE(drive_->Tap("Search..."));
  auto search = drive_->Home()->RequestsFor("GetHandoverNotesSearch");
  ASSERT_EQ(search.size(), 1u);
  EXPECT_EQ(search[0].Param(1), "-1|" + Today(7) + "|" + Today() + "|");
  EXPECT_TRUE(drive_->Sees("Search Criteria: All Residents, " + Today(7) + " to " + Today() + " - Search Text: "));

  ChooseView("View All");
  EXPECT_EQ(LastNotesFetch()[0], "8");
  EXPECT_FALSE(drive_->Sees("Search Criteria: All Residents, " + Today(7) + " to " + Today() + " - Search Text: "));
}

TEST_F(Handover, TheRoleFilterShowsOnlyTheTickedRoles) {
  OpenHandover();
  ASSERT_TRUE(drive_->Tap("Filter By Role"));
  ASSERT_TRUE(drive_->Tap("Senior Carer"));
  ASSERT_TRUE(drive_->Tap("Set Filter"));
  EXPECT_TRUE(drive_->Sees("Role Filter: On"));
  EXPECT_TRUE(drive_->Sees("Daniel Okafor"));
  // Amy's own notes are gone; her name stays in the header.
  int amy = 0;
  for (const auto& t : drive_->Texts()) amy += t.text == "Amy Holt";
  EXPECT_EQ(amy, 1);
  // A new fetch drops the filter.
  ChooseView("View All");
  EXPECT_FALSE(drive_->Sees("Role Filter: On"));
}

TEST_F(Handover, ANoteWithAPictureShowsItAndTheViewerOpensOnIt) {
  OpenHandover();
  std::string id =
      drive_->Home()->Query("SELECT NoteID FROM HandoverNote WHERE ClientID = 7 AND PictureID IS NOT NULL")[0][0];
  drive_->Drag(500, 700, 500, 250);
  bool shown = false;
  for (const auto& p : drive_->Pictures()) shown |= p.text.ends_with("image" + id + "_0.jpg");
  EXPECT_TRUE(shown);
  ASSERT_TRUE(drive_->Tap("image" + id + "_0.jpg"));
  EXPECT_EQ(drive_->OverlayName(), "imageViewOverlay");
  EXPECT_FALSE(drive_->Sees("Note Detail..."));
}

TEST_F(Handover, AVideoIsAskedForAndOpensInTheViewer) {
  OpenHandover();
  std::string id = drive_->Home()->Query("SELECT NoteID FROM NoteVideo")[0][0];
  ASSERT_TRUE(drive_->Tap("playVideo.png"));
  ASSERT_TRUE(drive_->Tap("Yes"));
  auto posts = Posts("GetNoteVideoURL");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0], SiteFields() + "StaffIndex=101&NoteIndex=" + id);
  ASSERT_EQ(drive_->Opened().size(), 1u);
  EXPECT_NE(drive_->Opened()[0].find("/Tendwick/VideoViewer.aspx?VideoURL=3b1f6c2e9a7d4e58b0c1d2e3f4a5b6c7.mp4"
                                     "&VideoType=Client&ViewingStamp="),
            std::string::npos)
      << drive_->Opened()[0];

  for (auto [reply, alert] : {std::pair{"SUCCESS;INVALID ACCESS", "Not Enough Permissions"},
                              std::pair{"SUCCESS;x;a.mp4;5;javascript:alert(1)", "Unknown Error"}}) {
    drive_->Home()->Script("GetNoteVideoURL", {.text = reply, .times = 1});
    ASSERT_TRUE(drive_->Tap("playVideo.png"));
    ASSERT_TRUE(drive_->Tap("Yes"));
    CloseAlert(alert);
  }
  EXPECT_EQ(drive_->Opened().size(), 1u);
}

TEST_F(Handover, ARefusedLoadStillGivesAHeaderToLeaveBy) {
  drive_->Home()->Script("AllResidents3", {.text = "User Not Active", .times = 1});
  OpenHandover();
  CloseAlert("Account Not Active");
  EXPECT_FALSE(core::State().HaltNav.Truthy());
  EXPECT_TRUE(drive_->Sees("Home"));
  EXPECT_TRUE(drive_->Home()->RequestsFor("GetHandoverNotes2").empty());
}

}  // namespace
}  // namespace handover
