// The home's lookup lists: kept on the maintenance screen and looked at in
// the chooser, through the driver against the demo home's lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "demo/home.h"
#include "platform/widget_text.h"
#include "tests/support/driver.h"
#include "tests/support/page.h"
#include "tests/support/suite.h"
#include "tests/support/touch_checks.h"

namespace custommonitoring {
namespace {

using core::State;

// Drives the listEdit screen and the listView overlay as member of staff 104, checking both what
// is drawn and what is sent. A test opens a list with OpenLists, fills the panel through Enter,
// taps the save button and reads the request back with Posted. GetListValues brings the rows of a
// list, while UpdateListValue carries additions, changes and removals alike, told apart by PKIndex
// and an empty Value. The overlay hands its result back through ReturnVariable and RecordsChanged
// in the session, which are read once it has closed.
class LookupLists : public driver::DemoHomeTest {
 protected:
  void SetUp() override {
    DemoHomeTest::SetUp();
    auto& s = State();
    s.StaffIndex = 104;
    s.StaffName = "Helen Marsh";
  }
  static driver::Driver& d() { return *drive_; }
  static demo::Home& home() { return *drive_->Home(); }
  // An empty list name opens the screen with no list chosen; a name such as "SkinAreas" opens it
  // with that list's rows already read.
  void OpenLists(int origin, const std::string& list) {
    d().Open("JumpPage");
    d().Open("listEdit", platform::MakeParams({{"Origin", origin}, {"ListName", list}}));
    d().Wait(1200);
    d().Settle();
  }
  // Types into the kit's input box right of a label, in place of what it held.
  void Enter(const std::string& label, const std::string& text) {
    // A failed ASSERT here ends only Enter, not the test that called it, so the first failure
    // reported is the one to look at.
    ASSERT_TRUE(driver::TapBoxRightOf(d(), label)) << label;
    ASSERT_TRUE(platform::FocusedTextField().Exists());
    // Emptied first so that the typed text replaces the old value. With an empty text this is the
    // whole change, which is how a value is removed below.
    platform::FocusedTextField().SetText("");
    ASSERT_TRUE(d().Type(text));
    ASSERT_TRUE(d().Tap("Continue"));
  }
  // Gives the latest save's body from PKIndex onwards, so that the fields ahead of it do not
  // matter to the comparisons. The + 1 steps over the "&". No request gives an empty string, and a
  // body without "&PKIndex=" comes back whole.
  std::string Posted() {
    auto sent = home().RequestsFor("UpdateListValue");
    if (sent.empty()) return "";
    const std::string& body = sent.back().body;
    size_t at = body.find("&PKIndex=");
    return at == std::string::npos ? body : body.substr(at + 1);
  }
};

TEST_F(LookupLists, AValueIsAddedRenumberedAndRemoved) {
  OpenLists(1, "");
  EXPECT_TRUE(d().Sees("Manage Lookup Lists..."));
  EXPECT_TRUE(d().Sees("Admin Home"));
  EXPECT_FALSE(State().HaltNav.Truthy());
  ASSERT_TRUE(d().Tap("Add Record"));
  EXPECT_TRUE(d().Sees("No List Selected"));
  ASSERT_TRUE(d().Tap("OK"));

  ASSERT_TRUE(driver::TapField(d(), "Select a List:"));
  ASSERT_TRUE(d().Tap("Fall Locations"));
  d().Settle();
  // The caption is for the reader only: "Fall Locations" is asked for as FallLocations.
  EXPECT_EQ(home().RequestsFor("GetListValues").back().Param(1), "FallLocations");
  EXPECT_TRUE(d().Sees("Corridor"));

  // This tap opens the panel for a new value; the tap with the same caption further down saves it.
  ASSERT_TRUE(d().Tap("Add Record"));
  Enter("List Item Value:", "Lift & stairs");
  Enter("Order No:", "7");
  ASSERT_TRUE(d().Tap("Add Record"));
  d().Settle();
  // PKIndex 0 stands for a value not yet stored. The typed "&" must go out as %26, or it would end
  // the Value field early.
  EXPECT_EQ(Posted(), "PKIndex=0&Value=Lift%20%26%20stairs&OrderNo=7&Structure=FallLocations");
  EXPECT_TRUE(d().Sees("Lift & stairs")) << "the list is read again";

  // Only the number changes: it shows in place, without a new read.
  size_t reads = home().RequestsFor("GetListValues").size();
  ASSERT_TRUE(d().Tap("Garden"));
  EXPECT_TRUE(d().Sees("To remove a record, delete the text and select Update."));
  Enter("Order No:", "9");
  ASSERT_TRUE(d().Tap("Update"));
  d().Settle();
  // The row's own key is sent, so the stored value is changed and no second one is added.
  EXPECT_EQ(Posted(), "PKIndex=706&Value=Garden&OrderNo=9&Structure=FallLocations");
  EXPECT_EQ(home().RequestsFor("GetListValues").size(), reads);
  EXPECT_TRUE(d().Sees("9"));

  // An emptied text removes the value.
  ASSERT_TRUE(d().Tap("Bedroom"));
  Enter("List Item Value:", "");
  ASSERT_TRUE(d().Tap("Update"));
  d().Settle();
  // The order number still goes with the removal; the empty Value is what marks it.
  EXPECT_EQ(Posted(), "PKIndex=701&Value=&OrderNo=1&Structure=FallLocations");
  EXPECT_FALSE(d().Sees("Bedroom"));
  // Looks in the demo home's table as well, since a row missing from the screen alone would not
  // prove the removal.
  EXPECT_TRUE(home().Query("SELECT * FROM LookupListValue WHERE PKIndex = 701").empty());
}

// A reply's field of megabytes is cut where it is drawn and where it is
// edited: the row, the panel's box and the editor hold a length that a
// person can read, the start of the value, and the client goes on.
TEST_F(LookupLists, AValueOfMegabytesIsCutWhereItIsShownAndEdited) {
  std::string value;
  while (value.size() < size_t{3} << 20) value += "Corridor by the lift ";
  // The reply is one row, its fields parted by "ç": key, value and order number.
  home().Script("GetListValues", {.text = "9001ç" + value + "ç1"});
  OpenLists(1, "FallLocations");
  // A loose upper bound for the checks, not the length at which the client cuts: the value itself
  // is over three million bytes.
  constexpr size_t kReadable = 100000;
  // Measures the longest text anywhere on the screen, so that the row and the panel's box are both
  // covered.
  auto longest = [] {
    size_t most = 0;
    for (const auto& t : d().Texts()) most = std::max(most, t.text.size());
    return most;
  };
  EXPECT_LT(longest(), kReadable);
  std::optional<driver::Seen> row;
  // Looked up by its beginning, because the drawn text is cut and would not equal the whole value.
  for (const auto& t : d().Texts())
    if (t.text.starts_with("Corridor by the lift")) row = t;
  ASSERT_TRUE(row);
  d().TapAt(row->x + 40, row->y + 10);
  ASSERT_TRUE(d().Sees("List Item Value:"));
  EXPECT_LT(longest(), kReadable);
  ASSERT_TRUE(driver::TapBoxRightOf(d(), "List Item Value:"));
  platform::TextInput box = platform::FocusedTextField();
  ASSERT_TRUE(box.Exists());
  EXPECT_LT(box.Text().size(), kReadable);
  EXPECT_GT(box.Text().size(), 1000u);
  // With the two bounds above, this proves a plain cut: the box holds over 1000 bytes of the
  // value's start, and added dots would fail here.
  EXPECT_TRUE(value.starts_with(box.Text()));
  // What is pasted is cut in the same way.
  box.SetText("");
  ASSERT_TRUE(d().Type(value));
  EXPECT_LT(platform::FocusedTextField().Text().size(), kReadable);
}

// In each mode the panel's save button and "Cancel" stand apart, their
// captions whole: nothing on the panel is cut or covered.
TEST_F(LookupLists, EachModeOfThePanelShowsItsButtonsWhole) {
  OpenLists(1, "SkinAreas");
  // Accepts every object, so no text on the screen is left out of the check. Comparing with an
  // empty list makes a failure print the captions that were cut.
  const auto all = [](platform::DisplayObject) { return true; };
  ASSERT_TRUE(d().Tap("Add Record"));
  EXPECT_EQ(driver::CutTexts(all), std::vector<std::string>{}) << "adding";
  // The panel is not closed between modes, so each check also covers the change from the mode
  // before.
  ASSERT_TRUE(d().Tap("Sacrum"));
  ASSERT_TRUE(d().Sees("Update"));
  EXPECT_EQ(driver::CutTexts(all), std::vector<std::string>{}) << "editing";
  ASSERT_TRUE(d().Tap("New List"));
  EXPECT_EQ(driver::CutTexts(all), std::vector<std::string>{}) << "a new list";
}

TEST_F(LookupLists, ANewListIsMadeWithItsFirstValue) {
  OpenLists(2, "");
  EXPECT_FALSE(d().Sees("Admin Home"));
  EXPECT_FALSE(d().Sees("showAdminSections.png"));
  ASSERT_TRUE(d().Tap("New List"));
  // Both boxes are empty here, and the missing name is reported first; the missing value is
  // reported only once a name is entered.
  ASSERT_TRUE(d().Tap("Add New List"));
  EXPECT_TRUE(d().Sees("No List Name Entered"));
  ASSERT_TRUE(d().Tap("OK"));
  Enter("List Name:", "Drinks Offered");
  ASSERT_TRUE(d().Tap("Add New List"));
  EXPECT_TRUE(d().Sees("No Text Entered"));
  ASSERT_TRUE(d().Tap("OK"));
  Enter("List Item Value:", "Tea");
  ASSERT_TRUE(d().Tap("Add New List"));
  d().Settle();
  // The order number was left alone and goes out as 0. The list's name is sent as typed, its blank
  // kept as %20.
  EXPECT_EQ(Posted(), "PKIndex=0&Value=Tea&OrderNo=0&Structure=Drinks%20Offered");
  EXPECT_TRUE(d().Sees("Drinks Offered")) << "the new list is chosen";
  EXPECT_TRUE(d().Sees("Tea"));
}

TEST_F(LookupLists, RefusalsAlertAndKeepWhatWasTyped) {
  home().Script("GetListStructures", {.text = "User Not Active", .times = 1});
  OpenLists(1, "");
  EXPECT_TRUE(d().Sees("Account Not Active"));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_FALSE(State().HaltNav.Truthy());
  ASSERT_TRUE(d().Tap("Admin Home"));
  d().Settle();
  EXPECT_NE(d().Scene(), "listEdit");

  // The scripted refusal was used up by the first opening, so this one gets the demo home's own
  // lists.
  OpenLists(1, "SkinAreas");
  EXPECT_TRUE(d().Sees("Sacrum")) << "the list named is shown and read";
  ASSERT_TRUE(d().Tap("Add Record"));
  Enter("List Item Value:", "Ears");
  home().Script("UpdateListValue", {.text = "FAILED", .times = 1});
  ASSERT_TRUE(d().Tap("Add Record"));
  d().Settle();
  EXPECT_TRUE(d().Sees("There was an unknown error saving your record.  Please contact support."));
  ASSERT_TRUE(d().Tap("OK"));
  // The save was refused, so the text can be corrected or sent again without typing it anew.
  EXPECT_TRUE(d().Sees("Ears")) << "the panel keeps its text";
}

TEST_F(LookupLists, TheChooserShowsAnyListAndHandsBackTheOneShown) {
  d().Open("listEdit", platform::MakeParams({{"Origin", 2}, {"ListName", ""}}));
  d().Wait(1200);
  // The chooser is an overlay, so listEdit is opened first to lie beneath it.
  d().Overlay("listView", platform::MakeParams({{"ListName", "MouthCare"}}));
  d().Wait(1200);
  d().Settle();
  EXPECT_TRUE(d().Sees("View Custom List..."));
  EXPECT_TRUE(d().Sees("Dentures cleaned and soaked overnight"));
  EXPECT_FALSE(State().HaltNav.Truthy());
  ASSERT_TRUE(d().Tap("MouthCare"));
  ASSERT_TRUE(d().Tap("Fall Locations"));
  d().Settle();
  EXPECT_TRUE(d().Sees("Dining Room"));
  ASSERT_TRUE(d().Tap("Edit List..."));
  d().Wait(400);
  EXPECT_EQ(d().OverlayName(), "");
  // The list handed back is the one shown last, FallLocations, not the MouthCare it was opened
  // with.
  EXPECT_EQ(State().ReturnVariable.Text(), "FallLocations");
  EXPECT_EQ(State().RecordsChanged.Text(), "1");

  home().Script("GetListStructures", {.text = "User Not Active", .times = 1});
  d().Overlay("listView", platform::MakeParams({{"ListName", ""}}));
  d().Settle();
  ASSERT_TRUE(d().Tap("OK"));
  ASSERT_TRUE(d().Tap("closeWindow.png"));
  d().Wait(400);
  EXPECT_EQ(d().OverlayName(), "");
  // Closing by the window's icon hands back nothing: the FallLocations and 1 left by the first
  // visit must be gone, or the caller would take them for a new choice.
  EXPECT_EQ(State().ReturnVariable.Text(), "");
  EXPECT_EQ(State().RecordsChanged.Text(), "0");
}

}  // namespace
}  // namespace custommonitoring
