// The single form preview: its rules as plain functions, and the screen
// through the driver against the demo home's skin inspection, laid out on
// two pages with every kind of element.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

#include "core/state/session.h"
#include "core/toolkit/dates.h"
#include "custommonitoring/form_preview_rules.h"
#include "platform/http.h"
#include "tests/recording/fixture.h"
#include "tests/support/page.h"

namespace custommonitoring {
namespace {

TEST(FormPreviewRules, RulesAreWorkedOutFromLeftToRight) {
  const std::map<std::string, std::string> values = {{"A", "1"}, {"B", "2"}, {"Colour", "3|Red"}, {"Zero", "0"}};
  auto valueOf = [&values](const std::string& name) -> std::optional<std::string> {
    auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
  };
  struct Case {
    std::string rule, result;
  } cases[] = {
      {"[A] + [B] X 2", "6"},         // no precedence
      {"[A] X", "0"},                 // a missing right operand is 0
      {"10 / 3", "3.3333333333333"},  // up to 14 significant digits
      {"[Colour] + 1", "1"},          // a drop-down's value and text count 0
      {"[Never] + [B]", "2"},         // an element never built counts 0
      {"[B]  -  5", "-3"},            // doubled blanks make no tokens
      {"[B] / [Zero]", "0"},          // nothing divided by nothing is shown as 0
      {"", "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(Calculate(c.rule, valueOf), c.result) << c.rule;
}

// A radio element's saved value names the button on; one beyond an int's
// range turns none on rather than being converted out of range.
TEST(FormPreviewRules, ARadioValueTurnsOnItsButtonOrNone) {
  struct Case {
    std::optional<std::string> value;
    int chosen;
  } cases[] = {{"2", 2},           {"3.9", 3},          {std::nullopt, 0}, {"3|Red", 0},
               {"99999999999", 0}, {"-99999999999", 0}, {"1e400", 0}};
  for (const Case& c : cases) EXPECT_EQ(ChosenRadio(c.value), c.chosen) << c.value.value_or("(none)");
}

TEST(FormPreviewRules, ListsOptionsAndMasksChangeTheValueAsTheyAreTouched) {
  // Several choices: 1, 12 and 2, then 1 taken off again.
  std::optional<std::string> many;
  for (const char* row : {"1", "12", "2", "1"}) many = ChangedValue(many, row, *SelectListTouch(many, row, true));
  EXPECT_EQ(*many, "|12|2");
  EXPECT_TRUE(IsSelected(many, "12"));
  EXPECT_FALSE(IsSelected(many, "1"));
  // One choice: a second row replaces the first, the chosen one stays.
  EXPECT_EQ(SelectListTouch(std::nullopt, "4", false), ValueChange::Set);
  EXPECT_EQ(SelectListTouch(std::string("4"), "4", false), std::nullopt);
  EXPECT_EQ(ChangedValue(std::string("|1|12"), "12", ValueChange::Remove), "|1");
  EXPECT_EQ(ChangedValue(std::string("|12"), "1", ValueChange::Remove), "|12") << "only a whole entry goes";

  // Two columns of three rows, listed column by column.
  ValuesMask mask = ReadValuesMask("a~b~c~|d~e~f~|");
  EXPECT_EQ(mask.columns, 2);
  EXPECT_EQ(mask.rows, 3);
  EXPECT_EQ(mask.Cell(1, 0), "d");
  EXPECT_EQ(mask.Cell(0, 2), "c");
  EXPECT_EQ(MaskedValue(MaskedValue(std::nullopt, "2", false), "3", false), "5");
  EXPECT_EQ(MaskedValue(std::nullopt, "Heel", false), "|Heel");
  EXPECT_EQ(MaskedValue(std::string("5"), "3", true), "3");

  EXPECT_EQ(BoxWidth(600), 600);
  EXPECT_EQ(BoxWidth(601), 701);
  EXPECT_EQ(MarkerPicture("Simple Red Star"), "BodyMapMarker.png");
  EXPECT_EQ(MarkerPicture("Multi Yellow Patch"), "patchMarker1.png");
  EXPECT_EQ(MarkerPicture("Complex"), "");
  EXPECT_EQ(PickerReading({"09", ":", "45"}), "09:45");
  EXPECT_EQ(PickerReading({"31", "02", "2027"}), "31/02/2027");
}

TEST(FormPreviewRules, SectionsAreReadNestedAndLaidOutByPage) {
  // Each level is unescaped again before it is cut, so "%26" comes out as
  // "&" at the element's level and "%2525" as "%" among the parameters.
  core::Rows rows({core::Row({"1", "1", "2", "110", "0", "Header", "1", "1", "1", "M", "",
                              "9¤Label¤Title¤0¤300¤Content¬A%2525 mark¥Width¬200@10¤Box¤Tea%26Toast¤0¤300¤"}),
                   core::Row({"2", "2", "2", "90", "1", "Header", "0.5", "0.5", "0.5", "M", ""}),
                   core::Row({"3", "3", "2", "100", "0", "Normal", "1", "1", "1", "F", "Gender:Male"}),
                   core::Row({"4", "4", "2", "80", "0", "Normal", "1", "1", "1", "M", "Gender:Male"}),
                   core::Row({"5", "5", "2", "160", "0", "Footer", "0", "0", "0", "M", "Gender:Female"}),
                   core::Row({"6", "6", "3", "60", "0", "Normal", "1", "1", "1", "", "Gender:Female"})});
  std::vector<FormSection> sections = ReadFormSections(rows);
  ASSERT_EQ(sections.size(), 6u);
  ASSERT_EQ(sections[0].elements.size(), 2u);
  EXPECT_EQ(sections[0].elements[0].params.Text("Content"), "A% mark");
  EXPECT_EQ(sections[0].elements[0].params.Number("Width"), 200);
  EXPECT_EQ(sections[0].elements[1].idName, "Tea&Toast");
  EXPECT_TRUE(sections[0].White());
  EXPECT_TRUE(sections[4].Black());

  PageLayout two = LayOutPage(sections, 2);
  EXPECT_EQ(two.header, 1u) << "the later of two headers";
  EXPECT_EQ(two.headerRoom, 50);
  EXPECT_EQ(two.footer, 4u) << "a footer shows whatever its clause";
  EXPECT_EQ(two.footerRoom, 100);
  EXPECT_EQ(two.normal, (std::vector<size_t>{3})) << "a woman's section is left out for a man's page";
  PageLayout three = LayOutPage(sections, 3);
  EXPECT_FALSE(three.header);
  EXPECT_EQ(three.headerRoom, 0);
  EXPECT_TRUE(three.normal.empty()) << "no letter is no woman's";

  // Twips to the screen: 39 units a centimetre across, 60 down.
  platform::Point at = ScreenPlace(TwipsWithOffsets({.posX = 567, .posY = 867}, 20, 100));
  EXPECT_DOUBLE_EQ(at.x, 59);
  EXPECT_DOUBLE_EQ(at.y, 160);
}

class FormPreview : public recording::RecordingTest {
 protected:
  void OpenForm(int client, int tryIt = 1) {
    Open("customMonitoringSingle",
         platform::MakeParams(
             {{"CustMonitoringID", 50}, {"ClientID", client}, {"MCID", 0}, {"TryItFirst", tryIt}, {"NoBack", 0}}));
    drive_->Settle();
  }
  std::optional<driver::Seen> Text(const std::string& text) const {
    for (const auto& t : drive_->Texts())
      if (t.text == text) return t;
    return std::nullopt;
  }
  std::string Shown(const std::string& label) const {
    // The text beside a caption, on its line.
    auto caption = Text(label);
    if (!caption) return "(no " + label + ")";
    std::string found;
    double best = 1e9;
    for (const auto& t : drive_->Texts())
      if (t.x > caption->x + caption->w && std::abs(t.y + t.h / 2 - caption->y - caption->h / 2) < 12 &&
          t.x - caption->x < best)
        best = t.x - caption->x, found = t.text;
    return found;
  }
  // A radio button stands under its option's text.
  void ChooseOption(const std::string& text) { ASSERT_TRUE(driver::TapField(*drive_, text)) << text; }
  // A yes/no switch stands on its question's line.
  void FlipSwitchBeside(const std::string& question) { ASSERT_TRUE(driver::TapField(*drive_, question)) << question; }
  int Markers() const {
    int n = 0;
    for (const auto& p : drive_->Pictures())
      if (p.text == "Images/BodyMapMarker.png") ++n;
    return n;
  }
  std::string Score() const { return Shown("Risk score (mobility + continence + skin)"); }
  // The score lies below the first page's fold.
  void ScrollToScore() {
    drive_->Drag(200, 650, 200, 250);
    drive_->Wait(1500);
  }
  void ScrollToTop() {
    drive_->Drag(200, 250, 200, 700);
    drive_->Wait(1500);
  }
};

TEST_F(FormPreview, LoadsItsThreeRepliesInTurnAndOpensOnTheFirstSectionsPage) {
  OpenForm(12);
  ASSERT_EQ(drive_->Scene(), "customMonitoringSingle");
  auto& home = *drive_->Home();
  EXPECT_EQ(home.RequestsFor("GetCustomMonitoringData").back().Param(1), "50");
  auto lists = home.RequestsFor("GetCustomMonitoring_ListData").back();
  EXPECT_EQ(lists.Param(2), "12");
  EXPECT_EQ(lists.Param(3), "101");
  auto sections = home.RequestsFor("GetCustomMonitoringSections").back();
  EXPECT_EQ(sections.Param(2) + " " + sections.Param(3) + " " + sections.Param(4), "12 0 101");
  EXPECT_FALSE(core::State().HaltNav.Truthy());

  EXPECT_TRUE(drive_->Sees("Skin Inspection"));
  EXPECT_TRUE(drive_->Sees("Date: " + core::TodayText()));
  EXPECT_TRUE(drive_->Sees("Page 1 of 2"));
  EXPECT_TRUE(drive_->Sees("Walks with help"));
  EXPECT_TRUE(drive_->Sees("Refresh"));
  EXPECT_FALSE(drive_->Sees("Finish")) << "a preview's header";
  // Walter is a man: his form asks of the shaving area, not of the folds.
  EXPECT_TRUE(drive_->Sees("Shaving area checked for soreness?"));
  EXPECT_FALSE(drive_->Sees("Skin under the breasts checked?"));
  // His own picture, from the picture page.
  auto picture = home.RequestsFor("ShowImage.ashx");
  ASSERT_FALSE(picture.empty());
  EXPECT_EQ(picture.back().Query("ImageType") + " " + picture.back().Query("ImageID"), "Resident 12");
  EXPECT_EQ(picture.back().Query("UCode"), core::State().SiteCode.Text());
}

TEST_F(FormPreview, TheScoreFollowsTheAnswersAcrossPagesAndRefresh) {
  OpenForm(7);
  EXPECT_TRUE(drive_->Sees("Skin under the breasts checked?"));
  EXPECT_FALSE(drive_->Sees("Shaving area checked for soreness?"));
  ScrollToScore();
  EXPECT_EQ(Score(), "0") << "the continence counts with its default at once";
  ScrollToTop();
  ChooseOption("Chair bound");
  FlipSwitchBeside("Incontinent of urine or faeces?");
  ASSERT_TRUE(drive_->Tap("Red, not broken"));
  ScrollToScore();
  EXPECT_EQ(Score(), "7") << "chair bound 3, incontinent 2, red skin 2";
  ScrollToTop();
  ASSERT_TRUE(drive_->Tap("Broken or blistered"));
  ScrollToScore();
  EXPECT_EQ(Score(), "8") << "one choice: the second replaces the first";

  ASSERT_TRUE(drive_->Tap("Next Page"));
  EXPECT_TRUE(drive_->Sees("Mark every red or broken area on the body map"));
  EXPECT_FALSE(drive_->Sees("Walks with help"));
  ASSERT_TRUE(drive_->Tap("Previous Page"));
  ScrollToScore();
  EXPECT_EQ(Score(), "8") << "values stay while their page is away";

  ASSERT_TRUE(drive_->Tap("Refresh"));
  drive_->Settle();
  EXPECT_EQ(drive_->Home()->RequestsFor("GetCustomMonitoringSections").size(), 2u);
  ScrollToScore();
  EXPECT_EQ(Score(), "8") << "Refresh keeps what was entered";
  EXPECT_FALSE(core::State().HaltNav.Truthy());
}

TEST_F(FormPreview, TheBodyMapCountsItsMarksWhichStayAcrossPages) {
  OpenForm(7);
  ASSERT_TRUE(drive_->Tap("Next Page"));
  drive_->Settle();
  auto caption = Text("Areas marked:");
  ASSERT_TRUE(caption);
  // The body map stands at 20 across, 30 below the area's top, 300 by 380;
  // its mask is two columns of four areas worth one each. Where a touch
  // lands on the map is the answer.
  double left = 12 + 20, top = caption->y;
  drive_->TapAt(left + 75, top + 60);
  drive_->TapAt(left + 225, top + 300);
  EXPECT_EQ(Markers(), 2) << "markers of a multiple choice gather";
  EXPECT_EQ(Shown("Areas marked:"), "2");
  ASSERT_TRUE(drive_->Tap("Previous Page"));
  EXPECT_EQ(Markers(), 0);
  ASSERT_TRUE(drive_->Tap("Next Page"));
  drive_->Settle();
  EXPECT_EQ(Markers(), 2) << "the marks come back with their picture";
  if (const char* dir = std::getenv("TW_PREVIEW_SHOTS")) drive_->Shot(std::string(dir) + "/page2.png");
  EXPECT_EQ(Shown("Areas marked:"), "2");

  // The dressing: chosen, cleared, and still cleared after a page change.
  ASSERT_TRUE(drive_->Sees("No dressing"));
  ASSERT_TRUE(drive_->Tap("No dressing"));
  ASSERT_TRUE(drive_->Tap("Hydrocolloid"));
  EXPECT_TRUE(drive_->Sees("Hydrocolloid"));
  ASSERT_TRUE(drive_->Tap("clearButton.png"));
  EXPECT_FALSE(drive_->Sees("Hydrocolloid"));
  ASSERT_TRUE(drive_->Tap("Previous Page"));
  ASSERT_TRUE(drive_->Tap("Next Page"));
  drive_->Settle();
  EXPECT_FALSE(drive_->Sees("No dressing")) << "a cleared choice shows no default";

  // Sketching on the grid draws and does not scroll the page.
  auto before = Text("Creams used (choose all that apply):");
  ASSERT_TRUE(before);
  auto grid = Text("Sketch the wound's shape:");
  ASSERT_TRUE(grid);
  drive_->Drag(grid->x + 60, grid->y + 80, grid->x + 260, grid->y + 120);
  if (const char* dir = std::getenv("TW_PREVIEW_SHOTS")) drive_->Shot(std::string(dir) + "/sketched.png");
  auto after = Text("Creams used (choose all that apply):");
  ASSERT_TRUE(after);
  EXPECT_EQ(after->y, before->y);
}

TEST_F(FormPreview, AnImpossibleDateIsRefusedAndAPickedOneShown) {
  driver::Driver::SetCalendar(2027, 1, 31, 9, 40);
  OpenForm(7);
  ASSERT_TRUE(drive_->Tap("Date: 31/01/2027"));
  // The picker's wheels turn a row a tap, 38 apart around the band at 550:
  // the month one row on makes 31/02/2027. The place of a row next to the
  // band is the answer.
  auto turn = [this](double x, int rows) {
    drive_->TapAt(x, 550 + 38 * rows);
    drive_->Wait(300);
  };
  turn(590, 1);
  ASSERT_TRUE(drive_->Tap("OK"));
  EXPECT_TRUE(drive_->Sees("Invalid Date"));
  EXPECT_TRUE(drive_->Sees("There is no 31/02/2027. Please choose a date that exists."));
  ASSERT_TRUE(drive_->Tap("OK"));
  EXPECT_FALSE(drive_->Sees("Invalid Date"));
  EXPECT_TRUE(drive_->Sees("Date: 31/01/2027")) << "nothing was picked";
  // The day three rows back: 28/02/2027.
  turn(490, -2);
  turn(490, -1);
  ASSERT_TRUE(drive_->Tap("OK"));
  EXPECT_TRUE(drive_->Sees("28/02/2027"));
  EXPECT_FALSE(drive_->Sees("Date: 31/01/2027"));

  // The time picker reads its hour and minute.
  ASSERT_TRUE(drive_->Tap("Time: 09:40"));
  turn(590 - 80, 1);
  ASSERT_TRUE(drive_->Tap("Cancel"));
  EXPECT_TRUE(drive_->Sees("Time: 09:40")) << "cancelled, nothing changes";
}

TEST_F(FormPreview, RefusedRepliesAlertAndTheScreenCanBeLeft) {
  struct Case {
    std::string command, reply, alert;
  } cases[] = {
      {"GetCustomMonitoringData", "User Not Active", "Account Not Active"},
      {"GetCustomMonitoring_ListData", "<html><body>Server Error</body></html>", "Network Connection Error"},
      {"GetCustomMonitoringSections", "User Not Active", "Account Not Active"},
  };
  for (const Case& c : cases) {
    drive_->Home()->Script(c.command, {.text = c.reply, .times = 1});
    OpenForm(7);
    EXPECT_TRUE(drive_->Sees(c.alert)) << c.command;
    drive_->Tap("OK");
    // The chain goes on past a refused header or list.
    EXPECT_EQ(drive_->Home()->RequestsFor("GetCustomMonitoringSections").empty(), false) << c.command;
    EXPECT_FALSE(core::State().HaltNav.Truthy()) << c.command;
    bool sections = c.command == "GetCustomMonitoringSections";
    EXPECT_EQ(drive_->Sees("This form has no sections to show."), sections) << c.command;
    ASSERT_TRUE(drive_->Tap("backIcon.png")) << c.command;
    drive_->Settle();
    EXPECT_EQ(drive_->Scene(), "test.opener") << c.command;
  }
}

TEST_F(FormPreview, RefreshDropsTheSectionsThatTheNewReplyLeavesOut) {
  OpenForm(7);
  ASSERT_TRUE(drive_->Sees("Walks with help"));
  // The form now holds one section on its first page.
  drive_->Home()->Script("GetCustomMonitoringSections",
                         {.text = "9çç1ç120ç0çNormalç1ç1ç1çFçç1¤Label¤OnlyOne¤0¤300¤Content¬Only this is left"
                                  "¥Width¬300çÆ",
                          .times = 1});
  ASSERT_TRUE(drive_->Tap("Refresh"));
  drive_->Settle();
  EXPECT_TRUE(drive_->Sees("Only this is left"));
  EXPECT_FALSE(drive_->Sees("Walks with help"));
  EXPECT_FALSE(drive_->Sees("Skin Inspection")) << "nor the header of the reply before";

  // A form whose first section is on its second page opens there; its
  // pages go back to the first and no further.
  drive_->Home()->Script("GetCustomMonitoringSections",
                         {.text = "8çç2ç120ç0çNormalç1ç1ç1çFçç1¤Label¤Second¤0¤300¤Content¬On page two¥Width¬300"
                                  "@2¤Button¤Back¤0¤900¤Type¬Previous PageçÆ"
                                  "9çç1ç120ç0çNormalç1ç1ç1çFçç1¤Label¤First¤0¤300¤Content¬On page one¥Width¬300"
                                  "@2¤Button¤Back1¤0¤900¤Type¬Previous PageçÆ",
                          .times = 1});
  ASSERT_TRUE(drive_->Tap("Refresh"));
  drive_->Settle();
  EXPECT_TRUE(drive_->Sees("On page two"));
  EXPECT_FALSE(drive_->Sees("On page one"));
  ASSERT_TRUE(drive_->Tap("Previous Page"));
  EXPECT_TRUE(drive_->Sees("On page one"));
  ASSERT_TRUE(drive_->Tap("Previous Page"));
  EXPECT_TRUE(drive_->Sees("On page one")) << "no page before the first";
  EXPECT_FALSE(core::State().HaltNav.Truthy());
}

TEST_F(FormPreview, LiveItHasTheFullHeaderAndNoRefresh) {
  OpenForm(7, 0);
  EXPECT_TRUE(drive_->Sees("Finish"));
  EXPECT_TRUE(drive_->Sees("Home"));
  EXPECT_FALSE(drive_->Sees("Refresh"));
  EXPECT_TRUE(drive_->Sees("Skin Inspection"));
}

}  // namespace
}  // namespace custommonitoring
