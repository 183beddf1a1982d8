// Creams through the driver, against the demo home: a cream a row, the
// exact form post, the list that comes after a save, and the cream's
// information with its marks on the body map.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/http.h"
#include "recording/cream_info_row.h"
#include "tests/recording/fixture.h"

namespace recording {
namespace {

constexpr const char *kDate = "Cream Application Date:", *kComment = "Cream Application Comment:";

class Cream : public RecordingTest {
 protected:
  void OpenCream() {
    Open("cream");
    ASSERT_EQ(drive_->Scene(), "cream");
  }
  void Choose(const std::string& label, const std::string& text) {
    ASSERT_TRUE(driver::TapField(*drive_, label));
    ASSERT_TRUE(drive_->Tap(text)) << text;
  }
  // The tick box, at the table's right edge, of the nth row that shows this
  // cream.
  void Tick(const std::string& cream, int nth = 1) { ASSERT_TRUE(driver::TapOnRow(*drive_, cream, -1, nth)); }
};

TEST_F(Cream, TheApplicationIsPostedAsAFormAndTheListComesAgain) {
  OpenCream();
  Choose(kDate, "Yesterday - Day");
  auto lists = drive_->Home()->RequestsFor("CreamResidents3");
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(std::vector<std::string>({lists[1].Param(1), lists[1].Param(2), lists[1].Param(3), lists[1].Param(4)}),
            std::vector<std::string>({Today(1), "Day", "101", "-1"}));
  Choose(kComment, "Applied, redness noted");
  // Walter Fenn's was applied then: not listed.
  Tick("Dimeticone barrier cream", 2);  // Beatrice Lindqvist's
  Tick("Hydrocortisone 1% cream");      // Margaret Ashworth's
  drive_->Tap("Save Changes");

  auto posts = Posts("SaveCreams");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0], SiteFields() + "StaffIndex=101&DateValue=" + platform::EscapeForServer(Today(1)) +
                          "&DateWhen=Day&Comment=" + platform::EscapeForServer("Applied, redness noted") +
                          "&MCID=9104,9106,");
  auto notes = drive_->Home()->Query(
      "SELECT ClientID, EventTime, NoteText FROM HandoverNote WHERE Area = 'Creams' ORDER BY NoteID");
  EXPECT_EQ(notes,
            (std::vector<std::vector<std::string>>{{"16", "Day", "Hydrocortisone 1% cream: Applied, redness noted"},
                                                   {"22", "Day", "Dimeticone barrier cream: Applied, redness noted"}}));

  // The same date's list comes without those two; the comment stays.
  auto reloads = drive_->Home()->RequestsFor("CreamResidents2");
  ASSERT_EQ(reloads.size(), 1u);
  EXPECT_EQ(reloads[0].Param(1), Today(1));
  EXPECT_EQ(reloads[0].Param(2), "Day");
  EXPECT_EQ(reloads[0].Param(4), "");
  EXPECT_FALSE(drive_->Sees("Hydrocortisone 1% cream"));
  drive_->Wait(2500);
  drive_->Tap("Save Changes");
  CloseAlert("No Residents Selected");
}

TEST_F(Cream, NobodyIsTickedInAdvanceAndTheScreenStays) {
  core::State().ClientID = 7;
  OpenCream();
  Choose(kComment, "Applied as prescribed");
  drive_->Tap("Save Changes");
  CloseAlert("No Residents Selected");
  Tick("Zinc and castor oil cream");
  drive_->Tap("Save Changes");
  ASSERT_EQ(Posts("SaveCreams").size(), 1u);
  EXPECT_TRUE(Posts("SaveCreams")[0].ends_with("&MCID=9101,"));
  EXPECT_EQ(drive_->Scene(), "cream");
}

// The part of the day travels as the home wrote it; one that would read as
// fields of its own is escaped, and the home gets it back whole either way.
TEST_F(Cream, ThePartOfTheDayGoesAsTheHomeSentIt) {
  struct Case {
    std::string when, sent;
  };
  for (const Case& c : {Case{"Early AM", "Early AM"}, Case{"AM&Shift=2", platform::EscapeForServer("AM&Shift=2")}}) {
    SCOPED_TRACE(c.when);
    drive_->Home()->Script("PersonalDates", {.text = Today() + "¬" + c.when + "¬Today - Early", .times = 1});
    OpenCream();
    Choose(kComment, "Applied as prescribed");
    Tick("Aqueous cream");
    drive_->Tap("Save Changes");
    auto posts = Posts("SaveCreams");
    ASSERT_FALSE(posts.empty());
    EXPECT_NE(
        posts.back().find("&DateValue=" + platform::EscapeForServer(Today()) + "&DateWhen=" + c.sent + "&Comment="),
        std::string::npos)
        << posts.back();
    EXPECT_EQ(drive_->Home()->Query("SELECT DateWhen FROM CreamApplication ORDER BY ApplicationID DESC LIMIT 1"),
              (std::vector<std::vector<std::string>>{{c.when}}));
    drive_->Wait(2500);
  }
}

TEST_F(Cream, ACommentMustBeChosen) {
  OpenCream();
  Tick("Aqueous cream");
  drive_->Tap("Save Changes");
  CloseAlert("No Comment Selected");
  EXPECT_TRUE(Posts("SaveCreams").empty());
}

TEST(CreamMarks, EachViewCountsFromItsOwnEdge) {
  CreamInfoRow row;
  row.BodyX = {"-1", "-1", "-1", "-1"};
  row.BodyY = {"0", "0", "0", "0"};
  EXPECT_TRUE(CreamMarks(row).empty());
  row.BodyX = {"0", "x", "", "2116.88"};
  row.BodyY = {"0", "5", "5", "2192.3"};
  auto marks = CreamMarks(row);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0], (CanvasPoint{332, 459}));
  EXPECT_NEAR(marks[1].x, 740, 1e-6);
  EXPECT_NEAR(marks[1].y, 559, 1e-6);
  // A row cut short reads as empty fields.
  auto info = ReadCreamInfo(core::Rows({core::Row({"Emollient", "Aqueous cream"})}));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->Medicine, "Aqueous cream");
  EXPECT_EQ(info->LastApplied, "");
  EXPECT_TRUE(CreamMarks(*info).empty());
  EXPECT_FALSE(ReadCreamInfo(core::Rows()));
}

TEST_F(Cream, TheInformationShowsTheCreamAndWhereItGoes) {
  OpenCream();
  // Edith Carr's barrier cream, the second of her two rows.
  int row = 0;
  for (const auto& p : drive_->Pictures()) row += p.text.ends_with("rowInfo.png");
  ASSERT_GE(row, 4);
  ASSERT_TRUE(drive_->Tap("rowInfo.png", 4));
  ASSERT_EQ(drive_->OverlayName(), "creamInfo");
  EXPECT_EQ(drive_->Home()->RequestsFor("GetCreamInfo").at(0).Param(1), "9102");
  EXPECT_TRUE(drive_->Sees("Dimeticone barrier cream"));
  EXPECT_TRUE(drive_->Sees("Protects the skin around the sacrum"));
  std::vector<driver::Seen> marks;
  for (const auto& p : drive_->Pictures())
    if (p.text.ends_with("BodyMapMarker.png")) marks.push_back(p);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_NEAR(marks[0].x + marks[0].w / 2, 995 / 21.1688 + 445, 1);
  EXPECT_NEAR(marks[0].y + marks[0].h / 2, 1620 / 21.923 + 459, 1);
  EXPECT_FALSE(core::State().HaltNav.Truthy());
  ASSERT_TRUE(drive_->Tap("closeWindow.png"));
  EXPECT_EQ(drive_->OverlayName(), "");
  // The dimming cover went with it: the rows answer again.
  Tick("Aqueous cream");
  Choose(kComment, "Applied as prescribed");
  drive_->Tap("Save Changes");
  EXPECT_EQ(Posts("SaveCreams").size(), 1u);
}

TEST_F(Cream, ARefusedInformationCanBeClosed) {
  drive_->Home()->Script("GetCreamInfo", {.text = "User Not Active"});
  OpenCream();
  ASSERT_TRUE(drive_->Tap("rowInfo.png", 1));
  CloseAlert("Account Not Active");
  EXPECT_FALSE(core::State().HaltNav.Truthy());
  ASSERT_TRUE(drive_->Tap("closeWindow.png"));
  EXPECT_EQ(drive_->OverlayName(), "");
}

}  // namespace
}  // namespace recording
