// The list of rota models: a model is chosen by its row before it is opened
// or removed, and a removed model's name is forgotten.
#include "tests/launcher/fixture.h"

namespace rota {
using namespace core;
namespace {

// Each test starts on the list page with one model added to those the home already has. The tests
// then follow a choice through its life: missing, made, forgotten after a removal, and used as the
// template of a new model.
class ModelListTest : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    State().StaffIndex = 104;
    State().StaffName = "Helen Marsh";
    // The name holds an ampersand and an equals sign, which would split a posted field if sent
    // bare. It is inserted before the page opens, so that the list read then includes it.
    Home().Query("INSERT INTO RotaModel (ModelName, CreatedOn) VALUES ('Nights & Weekends = Cover', date('now'))");
    Drive().Open("Rota");
  }
  // The name field of the new model's form, beside its caption.
  static void TypeModelName(const std::string& name) {
    // The tap gives the field the focus that the next line relies on. A fatal failure here leaves
    // this helper only, and the calling test runs on.
    ASSERT_TRUE(driver::TapField(Drive(), "Your Model Name:"));
    platform::FocusedTextField().SetText("");
    Drive().Type(name);
  }
  static void OpenTemplateBox(const std::string& caption) { driver::TapField(Drive(), caption); }
};

TEST_F(ModelListTest, NothingIsOpenedOrRemovedBeforeAModelIsChosen) {
  EXPECT_TRUE(Drive().Sees("Current Rota Model List"));
  EXPECT_TRUE(Drive().Sees("Winter Cover Rota"));
  for (const char* button : {"Load Model", "Remove Model"}) {
    Drive().Tap(button);
    EXPECT_TRUE(SeesAlert("Need to Select a Rota Model", "You need to select a rota model to view.")) << button;
    // The alert is closed before the loop presses the other button.
    Drive().Tap("OK");
  }
  EXPECT_EQ(Count("RemoveRotaModel"), 0u);
}

TEST_F(ModelListTest, ARemovedModelLeavesTheListAndIsNoLongerChosen) {
  Drive().Tap("Winter Cover Rota");
  // The refusal is scripted for one call, so the second removal below gets the home's own answer.
  Home().Script("RemoveRotaModel", {.text = "In use", .times = 1});
  Drive().Tap("Remove Model");
  Drive().Tap("Yes");
  EXPECT_TRUE(SeesAlert("Error Processing Rota", "There was a processing error.  Please contact support."));
  Drive().Tap("OK");

  // Choosing another row replaces the earlier choice, as the name in the question that follows
  // shows.
  Drive().Tap("Nights & Weekends = Cover");
  Drive().Tap("Remove Model");
  ASSERT_TRUE(SeesAlert("Remove Model", "Are you sure you want to remove rota mode: Nights & Weekends = Cover"));
  Drive().Tap("Yes");
  // The ampersand travels as %26 and the equals sign as %3d, with lower-case hex digits, so the
  // whole name stays inside RI.
  EXPECT_NE(PostBody("RemoveRotaModel").find("&RI=Nights%20%26%20Weekends%20%3d%20Cover"), std::string::npos)
      << PostBody("RemoveRotaModel");
  EXPECT_FALSE(Drive().Sees("Nights & Weekends = Cover"));
  EXPECT_TRUE(Home().Query("SELECT 1 FROM RotaModel WHERE ModelName LIKE 'Nights%'").empty());
  // The missing row alone would not show that the choice was dropped; asking to load does, because
  // a name still held would bring no alert.
  Drive().Tap("Load Model");
  EXPECT_TRUE(SeesAlert("Need to Select a Rota Model")) << "the removed model is not opened";
}

TEST_F(ModelListTest, ANewModelIsMadeFromWhatIsChosenWhenContinueIsPressed) {
  Drive().Tap("Add New Model");
  ASSERT_EQ(Drive().OverlayName(), "newRotaModel");
  // The name is checked first, before anything about a template.
  Drive().Tap("Continue");
  EXPECT_TRUE(SeesAlert("No Model Name", "You must enter a rota model name."));
  Drive().Tap("OK");
  TypeModelName("Spring & Summer");

  // A model chosen, then "Blank Model": a blank model is made.
  Drive().Tap("Based on a Model");
  OpenTemplateBox("Model List:");
  Drive().Tap("Winter Cover Rota");
  Drive().Tap("Based on a Model");
  Drive().Tap("Continue");
  EXPECT_TRUE(SeesAlert("No Rota Selected", "You need to select a rota model to use as your template."))
      << "pressing the choice again forgets the model";
  Drive().Tap("OK");
  Drive().Tap("Blank Model");
  Drive().Tap("Continue");
  // BO and P both go out empty, so neither the model picked earlier nor a live rota is sent as a
  // template.
  EXPECT_NE(PostBody("CreateNewRotaModel").find("&Mn=Spring%20%26%20Summer&BO=&P="), std::string::npos)
      << PostBody("CreateNewRotaModel");
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_TRUE(Drive().Sees("Spring & Summer")) << "the list is read again";
  // The flag is already down again because the list page beneath took it when it read its models
  // anew.
  EXPECT_FALSE(State().ForceRefresh.Truthy());

  // The same name again is refused; a live rota's copy under another name is made.
  Drive().Tap("Add New Model");
  TypeModelName("Spring & Summer");
  Drive().Tap("Based on a Live Rota");
  Drive().Tap("Continue");
  // The live rota choice has its own wording for a missing template, without the word model.
  EXPECT_TRUE(SeesAlert("No Rota Selected", "You need to select a rota to use as your template."));
  Drive().Tap("OK");
  OpenTemplateBox("Live Rota's:");
  // The caption depends on the day the test runs, so it is worked out from the home's data: the
  // earliest date in rota week 1 that is a Monday, which strftime gives as '1'.
  auto live = Home().Query(
      "SELECT 'Live Rota from ' || strftime('%d/%m/%Y', MIN(OnDate)) FROM LiveShift "
      "WHERE RotaWeek = 1 AND strftime('%w', OnDate) = '1'");
  ASSERT_TRUE(Drive().Tap(live[0][0]));
  Drive().Tap("Continue");
  // The form lets the repeated name through and the alert follows the home's refusal, so the form
  // has to stay open for another name.
  EXPECT_TRUE(SeesAlert("Error Saving", "Check Model Name is unique."));
  Drive().Tap("OK");
  EXPECT_EQ(Drive().OverlayName(), "newRotaModel");
}

}  // namespace
}  // namespace rota
