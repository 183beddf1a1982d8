// The note template builder: the tokens it writes, and the overlay through
// the driver over the designer, with the home filling a template in.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/multiline_edits.h"
#include "custommonitoring/note_template_rules.h"
#include "demo/home.h"
#include "tests/support/driver.h"
#include "tests/support/page.h"
#include "tests/support/suite.h"

namespace custommonitoring {
namespace {

using core::State;

// A token gets one space before it unless the text is empty. How the text ends is not looked at,
// so a text that already ends in a space comes out with two. The placeholders are picked by
// position, so a change of their order shows up here.
TEST(NoteTemplateRules, TokensGoAtTheEndWithOneSpaceBefore) {
  EXPECT_EQ(AppendToken("", "[DOB]"), "[DOB]");
  EXPECT_EQ(AppendToken("Born", PlaceholderToken(ResidentPlaceholders()[3])), "Born [DOB]");
  EXPECT_EQ(AppendToken("Born [DOB]", ListToken(1)), "Born [DOB] {List1}");
  EXPECT_EQ(AppendToken("ends in a space ", ListToken(4)), "ends in a space  {List4}");
  EXPECT_EQ(PlaceholderToken(ResidentPlaceholders()[10]), "[Mental H. GP]");
  // The S sets the staff tokens apart from the resident ones, as both groups have a Full Name.
  EXPECT_EQ(PlaceholderToken(StaffPlaceholders()[0]), "[SFull Name]");
  EXPECT_EQ(PlaceholderToken(StaffPlaceholders()[1]), "[SFirst Name]");
  EXPECT_EQ(ResidentPlaceholders().size(), 12u);
  EXPECT_EQ(IfClause("List2", "Yes", "Agreed"), "{IF List2=\"Yes\" THEN \"Agreed\"}");
  // With one of the three parts missing the clause is empty, so no half-built clause can reach the
  // template.
  EXPECT_EQ(IfClause("", "Yes", "Agreed"), "");
  EXPECT_EQ(IfClause("List2", "", "Agreed"), "");
  EXPECT_EQ(IfClause("List2", "Yes", ""), "");
}

class NoteTemplate : public driver::DemoHomeTest {
 protected:
  void SetUp() override {
    DemoHomeTest::SetUp();
    auto& s = State();
    s.StaffIndex = 104;
    s.StaffName = "Helen Marsh";
    s.ResidentNoun = "Resident";
    s.ResidentNounL = "resident";
    s.ResidentPlural = "Residents";
  }
  static driver::Driver& d() { return *drive_; }
  static demo::Home& home() { return *drive_->Home(); }
  // Opens the overlay directly over a designer screen, so a test can choose the starting text.
  // OpenFromDesigner goes through the button instead, and gets the text stored for type 41.
  void OpenWith(const std::string& text) {
    core::LoadScreen("customMonitoring", {.params = platform::MakeParams({{"CustMonitoringID", 52}})});
    d().Settle();
    d().Wait(1600);
    d().Overlay("templateBuilder", platform::MakeParams({{"TemplateText", text}}));
    d().Settle();
  }
  // As the administrator comes to it: the night checks' comment builder,
  // "Build Template".
  void OpenFromDesigner() {
    core::LoadScreen("customMonitoring", {.params = platform::MakeParams({{"CustMonitoringID", 41}})});
    d().Settle();
    d().Wait(1600);
    // Drags on until the button shows, eight times at most, so the test does not depend on how far
    // down the page it stands. If it is still missing, the ASSERT after the loop reports it; that
    // ends this helper, not the test that called it.
    for (int i = 0; i < 8 && !d().Sees("Build Template"); ++i) {
      d().Drag(60, 600, 60, 300);
      d().Wait(1000);
    }
    ASSERT_TRUE(d().Tap("Build Template"));
    d().Settle();
    ASSERT_EQ(d().OverlayName(), "templateBuilder");
  }
  // Taps the box just right of a text that shows.
  static void TapRightOf(const std::string& text) { driver::TapOnRow(d(), text); }
  static std::string Template() { return core::GetMultiLineTextById("txtBuilderTemplate"); }
};

TEST_F(NoteTemplate, ButtonsAndDialogsBuildTheTemplateAndSaveHandsItBack) {
  OpenFromDesigner();
  EXPECT_EQ(State().RecordsChanged.Text(), "0");
  const std::string night =
      "[Full Name] was checked at night. Found: {List1}. Position: {List2}. {IF List1=\"Out of bed\" THEN \"Helped "
      "back to bed and settled.\"}";
  EXPECT_EQ(Template(), night);
  // Replaces the loaded template, so the expectations that follow build on "Born".
  core::SetMultiLineTextById("txtBuilderTemplate", "Born");
  EXPECT_EQ(home().RequestsFor("GetMonResidents2").back().Param(1), "AllResActi");
  EXPECT_TRUE(d().Sees("Regarding Residents"));
  ASSERT_TRUE(d().Tap("[DOB]"));
  // A button's label is not always its token: this one writes [Mental H. GP], and the second
  // button labelled [Full Name] is the staff one and writes [SFull Name].
  ASSERT_TRUE(d().Tap("[Mental H.]"));
  ASSERT_TRUE(d().Tap("[Full Name]", 2));
  EXPECT_EQ(Template(), "Born [DOB] [Mental H. GP] [SFull Name]");

  // The list dialog adds nothing without a choice, and the chosen list's output.
  ASSERT_TRUE(d().Tap("[LIST]"));
  ASSERT_TRUE(d().Tap("Continue"));
  EXPECT_EQ(Template(), "Born [DOB] [Mental H. GP] [SFull Name]");
  ASSERT_TRUE(d().Tap("[LIST]"));
  ASSERT_TRUE(d().Tap("OptionSheet.png", 2));
  ASSERT_TRUE(d().Tap("Continue"));
  EXPECT_EQ(Template(), "Born [DOB] [Mental H. GP] [SFull Name] {List2}");

  // The IF dialog: all three parts, or nothing; it starts empty every time.
  ASSERT_TRUE(d().Tap("[IF...]"));
  ASSERT_TRUE(d().Tap("Continue"));
  EXPECT_EQ(Template(), "Born [DOB] [Mental H. GP] [SFull Name] {List2}");
  ASSERT_TRUE(d().Tap("[IF...]"));
  TapRightOf("IF");
  ASSERT_TRUE(d().Tap("List 2"));
  TapRightOf("=");
  // The comma and the exclamation mark do not reach the template: the clause below holds "Yes
  // please".
  ASSERT_TRUE(d().Type("Yes, please!"));
  ASSERT_TRUE(d().Tap("OK"));
  // The output's editor: the "Edit" drawn last.
  std::optional<driver::Seen> edit;
  // There is no break, so the last match is the one kept. The optional stays empty when no such
  // text shows, which the ASSERT catches before its position is used.
  for (const auto& t : d().Texts())
    if (t.text == "Edit") edit = t;
  ASSERT_TRUE(edit);
  d().TapAt(edit->x + edit->w / 2, edit->y + edit->h / 2);
  ASSERT_TRUE(d().Type("Agreed"));
  ASSERT_TRUE(d().Tap("OK"));
  ASSERT_TRUE(d().Tap("Continue"));
  EXPECT_EQ(Template(), "Born [DOB] [Mental H. GP] [SFull Name] {List2} {IF List2=\"Yes please\" THEN \"Agreed\"}");

  ASSERT_TRUE(d().Tap("Save Changes"));
  d().Settle();
  EXPECT_EQ(d().OverlayName(), "");
  EXPECT_EQ(core::GetMultiLineTextById("txtTemplate"),
            "Born [DOB] [Mental H. GP] [SFull Name] {List2} {IF List2=\"Yes please\" THEN \"Agreed\"}")
      << "the designer's template takes it";
  EXPECT_EQ(State().RecordsChanged.Text(), "0");
  EXPECT_EQ(State().ReturnVariable.Text(), "");
  ASSERT_TRUE(d().Tap("Try It"));
  EXPECT_EQ(State().ReturnVariable.Text(), "") << "a changed template is unsaved";
}

TEST_F(NoteTemplate, TheTestShowsTheHomesFillingAndRefusalsAlert) {
  OpenWith("");
  ASSERT_TRUE(d().Tap("Test..."));
  EXPECT_TRUE(d().Sees("You have not entered any template text."));
  ASSERT_TRUE(d().Tap("OK"));
  ASSERT_TRUE(d().Tap("[First Name]"));
  ASSERT_TRUE(d().Tap("[His / Her]"));
  ASSERT_TRUE(d().Tap("Test..."));
  EXPECT_TRUE(d().Sees("No Resident Selected"));
  ASSERT_TRUE(d().Tap("OK"));
  // Both refusals, for no text and for no resident, came from the overlay itself, before anything
  // was sent.
  EXPECT_TRUE(home().RequestsFor("TestNoteTemplate").empty());

  ASSERT_TRUE(driver::TapField(d(), "Select Resident:"));
  ASSERT_TRUE(d().Tap("Edith Carr"));
  ASSERT_TRUE(d().Tap("Test..."));
  d().Settle();
  demo::Request sent = home().RequestsFor("TestNoteTemplate").back();
  // The fields before TemplateText are cut off. The brackets go as %5b and %5d, spaces as %20 and
  // the slash as %2f, and ClientID is the resident just chosen.
  EXPECT_EQ(sent.body.substr(sent.body.find("TemplateText=")),
            "TemplateText=%5bFirst%20Name%5d%20%5bHis%20%2f%20Her%5d&ClientID=7&StaffID=104");
  EXPECT_TRUE(d().Sees("Edith Her"));

  for (const std::string reply : {"User Not Active", "<html><body>Error</body></html>"}) {
    home().Script("TestNoteTemplate", {.text = reply, .times = 1});
    ASSERT_TRUE(d().Tap("Test..."));
    d().Settle();
    EXPECT_TRUE(d().Sees(reply == "User Not Active" ? "Account Not Active" : "Network Connection Error")) << reply;
    ASSERT_TRUE(d().Tap("OK"));
    EXPECT_TRUE(d().Sees("Edith Her")) << "the last filling stays";
  }

  // Closed, it hands nothing back.
  ASSERT_TRUE(d().Tap("closeWindow.png"));
  d().Settle();
  EXPECT_EQ(State().RecordsChanged.Text(), "0");
  // With the overlay gone, this looks at the designer underneath, which must not have taken the
  // text.
  EXPECT_FALSE(d().Sees("[First Name] [His / Her]"));
}

TEST_F(NoteTemplate, ARefusedResidentListLeavesOnlyTheClose) {
  // Scripted before the overlay opens, as opening it asks for the residents.
  home().Script("GetMonResidents2", {.text = "User Not Active", .times = 1});
  OpenWith("Kept");
  EXPECT_TRUE(d().Sees("Account Not Active"));
  ASSERT_TRUE(d().Tap("OK"));
  // With no save button drawn, the text handed in cannot be sent back from here, and closing
  // leaves RecordsChanged at "0".
  EXPECT_FALSE(d().Sees("Save Changes"));
  EXPECT_FALSE(State().HaltNav.Truthy());
  ASSERT_TRUE(d().Tap("closeWindow.png"));
  d().Settle();
  EXPECT_EQ(d().OverlayName(), "");
  EXPECT_EQ(State().RecordsChanged.Text(), "0");
}

}  // namespace
}  // namespace custommonitoring
