// The handover's analysis views, photo wall and older notes list through
// the driver against the demo home, with the rules that tell the views
// apart and lay out the wall.
#include <algorithm>

#include <gtest/gtest.h>

#include "careplan/note_photo_wall_rules.h"
#include "handover/analysis_rules.h"
#include "tests/recording/fixture.h"
#include "tests/support/page.h"

namespace handover {
namespace {

// The two rule tests call the functions directly with made-up rows, while the tests on
// HandoverAnalysis work the screens and compare the last request sent, the radio that is lit and
// the texts on show. The device's group in CSGID has to be set before a screen is opened, because
// the first request already carries it. Where it is not set, the group asked for is -1, which
// means every resident.
TEST(AnalysisRules, GroupsColumnsAndCells) {
  core::Rows groups({core::Row({"2", "Nursing"}), core::Row({"03", "Memory Care"})});
  // The device's group is found by number; without a match nothing is marked.
  auto centres = Centres(groups, "Residents", "3");
  // Two groups give three entries, since the one for every resident is put in front. The groups
  // therefore start at 1, and "03" is marked at 2 for the device's "3".
  ASSERT_EQ(centres.size(), 3u);
  EXPECT_EQ(centres[0].name, "All Active Residents");
  EXPECT_EQ(MarkedCentre(centres), 2u);
  // A group that is not in the list gives no mark at all, which is different from index 0, the
  // mark for "-1" in the next check.
  EXPECT_FALSE(MarkedCentre(Centres(groups, "Residents", "9")));
  EXPECT_EQ(MarkedCentre(Centres({}, "Residents", "-1")), 0u);
  EXPECT_EQ(ChosenCentreLabel(centres, 0), "All Active Residents");
  EXPECT_EQ(ChosenCentreLabel(centres, 1), "CSG: Nursing");
  EXPECT_EQ(CentreId(centres, 0), "-1");
  // Matching is by number, but the id is handed on as the home wrote it, with its leading zero.
  EXPECT_EQ(CentreId(centres, 2), "03");

  const auto& fluid = ShapeOf(AnalysisKind::Fluid);
  const auto& movement = ShapeOf(AnalysisKind::Movement);
  EXPECT_EQ(AnalysisParameters(fluid, -24, "101", "3"), (std::vector<std::string>{"-24", "101", "3"}));
  // The movement view has no period, so the 8 is left out and the staff index moves to the front.
  EXPECT_EQ(AnalysisParameters(movement, 8, "101", "-1"), (std::vector<std::string>{"101", "-1"}));

  // A row as it comes, and one cut short: missing fields read empty.
  core::Row full({"7", "Edith Carr", "330", "29/12/2026 14:00", "Amy Holt", "Sitting", "Lying down"});
  core::Row shortRow({"7", "Edith Carr"});
  // Each cell is a pair of texts, and the second is filled only where a movement column joins two
  // fields. `full` lists the cells expected for the whole row, `cut` those for the row that ends
  // after the name. There the fluid view's last cell is " ()", because its punctuation stays
  // around the empty fields. The sign of the period picks the fluid columns: 8 gives the resident
  // headings, -8 the staff ones.
  struct Case {
    const AnalysisShape& shape;
    int period;
    std::vector<std::string> headings;
    std::vector<std::pair<std::string, std::string>> full, cut;
  } cases[] = {
      {fluid,
       8,
       {"Resident Details", "Fluid Amount (ml)", "Last Record"},
       {{"Edith Carr", ""}, {"330", ""}, {"Amy Holt (29/12/2026 14:00)", ""}},
       {{"Edith Carr", ""}, {"", ""}, {" ()", ""}}},
      {fluid,
       -8,
       {"Staff Details", "Fluid Amount (ml)", "Last Record", "No. Clients"},
       {{"Edith Carr", ""}, {"330", ""}, {"29/12/2026 14:00", ""}, {"Amy Holt", ""}},
       {{"Edith Carr", ""}, {"", ""}, {"", ""}, {"", ""}}},
      {movement,
       8,
       {"Resident Details", "Last Movement", "Assisted by", "Movement"},
       {{"Edith Carr", ""}, {"330", "29/12/2026 14:00"}, {"Amy Holt", ""}, {"Sitting", "Lying down"}},
       {{"Edith Carr", ""}, {"", ""}, {"", ""}, {"", ""}}},
      {ShapeOf(AnalysisKind::Weight),
       8,
       {"Resident Details", "When Recorded", "Weight(KG)", "BMI", "MustScore", "Trend"},
       {{"Edith Carr", ""},
        {"330", ""},
        {"29/12/2026 14:00", ""},
        {"Amy Holt", ""},
        {"Sitting", ""},
        {"Lying down", ""}},
       {{"Edith Carr", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}}},
  };
  for (const auto& c : cases) {
    const auto& columns = ColumnsOf(c.shape, c.period);
    // Must stop the test on a mismatch, because the loop uses the column index on the expected
    // lists too.
    ASSERT_EQ(columns.size(), c.headings.size()) << c.shape.scene;
    for (size_t i = 0; i < columns.size(); ++i) {
      EXPECT_EQ(HeadingOf(columns[i], "Resident"), c.headings[i]) << c.shape.scene;
      EXPECT_EQ(CellOf(columns[i], full), c.full[i]) << c.shape.scene << " column " << i;
      EXPECT_EQ(CellOf(columns[i], shortRow), c.cut[i]) << c.shape.scene << " column " << i;
    }
  }
  // Only the weight is bold.
  for (const auto& column : ColumnsOf(ShapeOf(AnalysisKind::Weight), 8))
    EXPECT_EQ(column.bold, column.heading == "Weight(KG)");
}

TEST(PhotoWallRules, HeadingsWhereTheResidentChanges) {
  // Flattens the wall into strings that can be compared: a heading becomes "# A" and a row of
  // pictures its note ids, each followed by a space. A picture row holds no pictures itself, only
  // a first index and a count into the list it was built from.
  auto wall = [](std::vector<std::pair<std::string, std::string>> pictures) {
    std::vector<careplan::WallPicture> p;
    for (auto& [id, name] : pictures) p.push_back({id, name});
    std::vector<std::string> shown;
    for (const auto& row : careplan::GalleryRows(p)) {
      if (row.heading) {
        shown.push_back("# " + row.name);
        continue;
      }
      std::string ids;
      for (size_t k = 0; k < row.pictures.count; ++k) ids += p[row.pictures.first + k].NoteID + " ";
      shown.push_back(ids);
    }
    return shown;
  };
  // A row holds three pictures, so the fourth of A goes on a row of its own. B begins under its
  // heading instead of filling the space left there.
  EXPECT_EQ(wall({{"1", "A"}, {"2", "A"}, {"3", "A"}, {"4", "A"}, {"5", "B"}, {"6", "B"}}),
            (std::vector<std::string>{"# A", "1 2 3 ", "4 ", "# B", "5 6 "}));
  // Headings follow changes between neighbours and do not gather a resident's pictures, so A gets
  // a second heading after B.
  EXPECT_EQ(wall({{"1", "A"}, {"2", "B"}, {"3", "A"}}),
            (std::vector<std::string>{"# A", "1 ", "# B", "2 ", "# A", "3 "}));
  EXPECT_TRUE(wall({}).empty());

  std::vector<careplan::WallPicture> forty;
  for (int i = 1; i <= 40; ++i) forty.push_back({std::to_string(i), i <= 20 ? "A" : "B"});
  // The viewer gets the chosen picture and those after it, 29 at most: index 2 is note 3, and 3 to
  // 31 makes 29. The run passes from A to B at note 21 without stopping.
  auto ids = careplan::ViewerNoteIds(forty, 2);
  ASSERT_EQ(ids.size(), 29u);
  EXPECT_EQ(ids.front(), "3");
  EXPECT_EQ(ids.back(), "31");
  // From the last index just one note remains, so the run ends with the list.
  EXPECT_EQ(careplan::ViewerNoteIds(forty, 39), (std::vector<std::string>{"40"}));
}

class HandoverAnalysis : public recording::RecordingTest {
 protected:
  // Reads the parameters of the latest request of this command, numbered from 1. The result is
  // empty if the command was never sent, so a caller that indexes it relies on the request having
  // been made.
  std::vector<std::string> Params(const std::string& command, int count) const {
    auto sent = drive_->Home()->RequestsFor(command);
    if (sent.empty()) return {};
    std::vector<std::string> p;
    for (int i = 1; i <= count; ++i) p.push_back(sent.back().Param(i));
    return p;
  }
  // Which radios of the row are lit, left to right ("01000": the second).
  std::string LitRadios() const {
    std::vector<driver::Seen> radios;
    for (const auto& p : drive_->Pictures())
      if (p.text.find("OptionSheet") != std::string::npos) radios.push_back(p);
    // Sorted by position so that the string reads as the row does on screen, whatever order the
    // pictures are listed in.
    std::sort(radios.begin(), radios.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    std::string lit;
    // Frame 2 of the sheet is the lit radio.
    for (const auto& r : radios) lit += r.object.Frame() == 2 ? '1' : '0';
    return lit;
  }
};

TEST_F(HandoverAnalysis, FluidByGroupAndPeriodThenByStaff) {
  // Group 3 is Memory Care, which must appear both as the label and as the last parameter of the
  // first request.
  core::State().CSGID = 3;
  Open("handoverFluid");
  ASSERT_EQ(drive_->Scene(), "handoverFluid");
  // The device's group is labelled by its name alone, and asked for.
  EXPECT_TRUE(drive_->Sees("Memory Care"));
  EXPECT_FALSE(drive_->Sees("CSG: Memory Care"));
  EXPECT_EQ(Params("GetHandoverFluid2", 3), (std::vector<std::string>{"8", "101", "3"}));
  EXPECT_FALSE(core::State().HaltNav.Truthy());
  EXPECT_EQ(LitRadios(), "10000");

  ASSERT_TRUE(drive_->Tap("Last 48 Hours: "));
  EXPECT_EQ(Params("GetHandoverFluid2", 3)[0], "48");
  EXPECT_EQ(LitRadios(), "00100");
  // The chooser: the first entry is every resident.
  ASSERT_TRUE(drive_->Tap("Memory Care"));
  ASSERT_TRUE(drive_->Sees("Filter by Care Service Group..."));
  driver::TapOnRow(*drive_, "All Active Residents", -1);
  ASSERT_TRUE(drive_->Tap("Continue..."));
  // Changing the group keeps the period chosen before, so 48 is sent again with -1.
  EXPECT_EQ(Params("GetHandoverFluid2", 3), (std::vector<std::string>{"48", "101", "-1"}));
  EXPECT_TRUE(drive_->Sees("All Active Residents"));
  EXPECT_TRUE(drive_->Sees("Ivy Marchetti"));
  // Ivy's drinks of the last two days, as the home has them.
  std::string ivy = drive_->Home()->Query(
      "SELECT SUM(Millilitres) FROM FluidIntake WHERE ClientID = 15 AND "
      "TakenAt >= datetime('now', 'localtime', '-48 hours')")[0][0];
  // The expected sum is read from the home's own records, so it follows the demo data instead of a
  // fixed figure.
  EXPECT_TRUE(drive_->Sees(ivy));

  ASSERT_TRUE(drive_->Tap("By Staff (24 Hours): "));
  // The staff view uses the same command, told apart by the negative period, and keeps the chosen
  // group.
  EXPECT_EQ(Params("GetHandoverFluid2", 3), (std::vector<std::string>{"-24", "101", "-1"}));
  for (const char* heading : {"Staff Details", "Fluid Amount (ml)", "Last Record", "No. Clients"})
    EXPECT_TRUE(drive_->Sees(heading)) << heading;
  EXPECT_TRUE(drive_->Sees("Daniel Okafor"));
  EXPECT_FALSE(drive_->Sees("Ivy Marchetti"));
  // The staff rows stand under their own radio alone.
  EXPECT_EQ(LitRadios(), "00001");
}

TEST_F(HandoverAnalysis, MovementsAndWeightsAskForTheGroupAlone) {
  for (auto [scene, command, shown] :
       {std::tuple{"handoverMovement", "GetHandoverMovements2", "Turned onto left side."},
        std::tuple{"handoverWeight", "HandoverWeightAnalysis2", "MustScore"}}) {
    // Cleared so that the count of one below covers only the opening of this scene.
    drive_->Home()->ClearRequests();
    Open(scene);
    ASSERT_EQ(drive_->Scene(), scene);
    auto sent = drive_->Home()->RequestsFor(command);
    ASSERT_EQ(sent.size(), 1u) << scene;
    EXPECT_EQ(sent[0].Param(1), "101");
    EXPECT_EQ(sent[0].Param(2), "-1");
    EXPECT_EQ(sent[0].Param(3), "") << "no period is sent";
    EXPECT_TRUE(drive_->Sees(shown)) << scene;
  }
  // An empty reply leaves the list empty, without even its headings.
  drive_->Home()->Script("HandoverWeightAnalysis2", {.text = ""});
  Open("handoverWeight");
  EXPECT_FALSE(drive_->Sees("MustScore"));
  EXPECT_FALSE(core::State().HaltNav.Truthy());
}

TEST_F(HandoverAnalysis, TheViewsLeadToEachOtherAndBackToTheHandover) {
  // Each view's drop-down shows the view on show.
  Open("handoverWeight");
  // The drop-down is found by the name of the view on show, so each first tap also proves that the
  // label has followed the change of scene.
  ASSERT_TRUE(drive_->Tap("Weight Analysis"));
  ASSERT_TRUE(drive_->Tap("Movements"));
  EXPECT_EQ(drive_->Scene(), "handoverMovement");
  ASSERT_TRUE(drive_->Tap("Movements"));
  ASSERT_TRUE(drive_->Tap("Pictures Only"));
  EXPECT_EQ(drive_->Scene(), "handoverPhotoWall");
  ASSERT_TRUE(drive_->Tap("Pictures Only"));
  ASSERT_TRUE(drive_->Tap("Default"));
  EXPECT_EQ(drive_->Scene(), "handover");
  // And from the handover's own views to each analysis.
  for (auto [view, scene] : {std::pair{"Fluid Intake", "handoverFluid"}, {"Weight Analysis", "handoverWeight"}}) {
    // The handover is opened again for each pair, because choosing a view leaves it.
    Open("handover");
    ASSERT_TRUE(driver::TapField(*drive_, "Set Views:"));
    ASSERT_TRUE(drive_->Tap(view));
    EXPECT_EQ(drive_->Scene(), scene);
  }
}

TEST_F(HandoverAnalysis, TheHandoverChoosesItsGroupWithTheSameChooser) {
  core::State().CSGID = 2;
  Open("handover");
  // The group is the fourth parameter of the notes request, at index 3 here.
  EXPECT_EQ(Params("GetHandoverNotes2", 4)[3], "2");
  ASSERT_TRUE(drive_->Tap("Nursing"));
  ASSERT_TRUE(drive_->Sees("Available Care Service Groups"));
  // The close picture applies nothing.
  ASSERT_TRUE(drive_->Tap("closeWindow.png"));
  EXPECT_FALSE(drive_->Sees("Available Care Service Groups"));
  // The label still reads "Nursing", which shows that closing the chooser changed nothing.
  ASSERT_TRUE(drive_->Tap("Nursing"));
  driver::TapOnRow(*drive_, "Residential", -1);
  ASSERT_TRUE(drive_->Tap("Continue..."));
  // Continue refreshes both the residents and the notes, and both requests must carry the new
  // group, 1.
  EXPECT_EQ(Params("AllResidents3", 2), (std::vector<std::string>{"101", "1"}));
  EXPECT_EQ(Params("GetHandoverNotes2", 4)[3], "1");
  // A group picked in the chooser is labelled with the "CSG: " prefix; the device's own group
  // stood there by name alone.
  EXPECT_TRUE(drive_->Sees("CSG: Residential"));
  EXPECT_FALSE(core::State().HaltNav.Truthy());
}

TEST_F(HandoverAnalysis, ThePhotoWallAsksAgainForEachChoiceAndOpensTheViewer) {
  Open("handoverPhotoWall");
  ASSERT_EQ(drive_->Scene(), "handoverPhotoWall");
  // The first parameter is the number of images and the second the activity filter, as the steps
  // below show by changing one at a time.
  EXPECT_EQ(Params("GetHandoverImages2", 5), (std::vector<std::string>{"3", "0", "-1", "101", "-1"}));
  EXPECT_TRUE(drive_->Sees("Edith Carr"));
  EXPECT_EQ(LitRadios(), "1000");
  ASSERT_TRUE(drive_->Tap("12 Images: "));
  EXPECT_EQ(Params("GetHandoverImages2", 5), (std::vector<std::string>{"12", "0", "-1", "101", "-1"}));
  EXPECT_EQ(LitRadios(), "0010");
  ASSERT_TRUE(drive_->Tap("Activity Images Only:"));
  driver::TapField(*drive_, "Activity Images Only:");
  EXPECT_EQ(Params("GetHandoverImages2", 2)[1], "1");
  // Only activity notes' pictures are shown.
  int shown = 0;
  for (const auto& p : drive_->Pictures()) {
    size_t at = p.text.rfind("/image");
    if (at == std::string::npos || !p.text.ends_with(".jpg")) continue;
    // Cuts the note id out of the file name: 6 skips "/image", and 10 takes off that and the 4 of
    // ".jpg". For "/image12.jpg", 12 characters from `at`, this leaves 2, the "12".
    std::string id = p.text.substr(at + 6, p.text.size() - at - 10);
    EXPECT_EQ(drive_->Home()->Query("SELECT Area FROM HandoverNote WHERE NoteID = ?1", {id}).at(0).at(0), "Activities");
    ++shown;
  }
  // Without this the loop would also pass on a wall that shows no pictures.
  EXPECT_GT(shown, 0);
  driver::TapField(*drive_, "Activity Images Only:");
  EXPECT_EQ(Params("GetHandoverImages2", 2)[1], "0");

  // The filter is off again by now, so the first picture by surname, forename and newest entry may
  // belong to a note of any area.
  auto first = drive_->Home()->Query(
      "SELECT n.NoteID FROM HandoverNote n JOIN Resident c ON c.ClientID = n.ClientID WHERE n.PictureID IS NOT NULL "
      "ORDER BY c.Surname, c.Forename, n.EnteredAt DESC, n.NoteID DESC LIMIT 1")[0][0];
  ASSERT_TRUE(drive_->Tap("image" + first + ".jpg"));
  EXPECT_EQ(drive_->OverlayName(), "imageViewOverlay");
}

TEST_F(HandoverAnalysis, TheNotesListPostsItsHoursOncePerChoice) {
  Open("notes");
  ASSERT_EQ(drive_->Scene(), "notes");
  // Reads the posts afresh at each call, so the counts and the last entry below include whatever
  // the latest tap sent.
  auto posts = [this] { return Posts("ClientNotes"); };
  ASSERT_EQ(posts().size(), 1u);
  // The list opens with 0 in the `s` field; the third option sends 24 and the sixth -1.
  EXPECT_EQ(posts()[0], SiteFields() + "StaffID=101&s=0");
  EXPECT_TRUE(drive_->Sees("Walter walked the length of the corridor twice with his frame, steadier than last week."));
  ASSERT_TRUE(drive_->Tap("FilterOption3.png"));
  EXPECT_EQ(posts().back(), SiteFields() + "StaffID=101&s=24");
  // The chosen option shows its own picture and sends nothing again.
  EXPECT_FALSE(drive_->Tap("FilterOption3.png"));
  ASSERT_TRUE(drive_->Tap("FilterOption3On.png"));
  ASSERT_TRUE(drive_->Tap("FilterOption6.png"));
  EXPECT_EQ(posts().back(), SiteFields() + "StaffID=101&s=-1");
  // Three posts in all: the opening, the third option and the sixth. The tap on the option already
  // chosen added none.
  EXPECT_EQ(posts().size(), 3u);

  // A refusal keeps the rows shown and leaves the screen usable.
  drive_->Home()->Script("ClientNotes", {.text = "User Not Active"});
  // The refused request must not clear the list first, since the rows seen before have to be there
  // once the alert is closed.
  ASSERT_TRUE(drive_->Tap("FilterOption2.png"));
  CloseAlert("Account Not Active");
  EXPECT_TRUE(drive_->Sees("Walter walked the length of the corridor twice with his frame, steadier than last week."));
  EXPECT_FALSE(core::State().HaltNav.Truthy());
}

}  // namespace
}  // namespace handover
