// The flag note through the driver: what is ticked at opening (RefList,
// else the opener's preIDs, ids the home does not list dropped), the chips
// and the list kept in step, what Confirm and a confirmed close leave in
// RefList, and a refused list that closes the overlay.
#include <gtest/gtest.h>

#include "carereview/flag_note_rules.h"
#include "tests/carereview/review_info_fixture.h"

namespace carereview {
namespace {

using core::State;

class FlagNote : public ReviewInfoTest {
 protected:
  // The form beneath is opened first: its opening empties RefList.
  void SetUp() override {
    ReviewInfoTest::SetUp();
    Open("test.opener");
  }
  void OpenFlagNote(platform::Params params = platform::MakeParams()) {
    drive_->Overlay("crRef", std::move(params));
    ASSERT_EQ(drive_->OverlayName(), "crRef");
  }
  // The names shown as chips: those of the overview above the list.
  int Shown(const std::string& name) const {
    int n = 0;
    for (const auto& t : drive_->Texts())
      if (t.text == name) ++n;
    return n;
  }
  bool Ticked(const std::string& name) const {
    for (const auto& p : drive_->Pictures())
      if (p.text.find("checkboxChecked") != std::string::npos)
        for (const auto& t : drive_->Texts())
          if (t.text == name && std::abs((t.y + t.h / 2) - (p.y + p.h / 2)) < 20) return true;
    return false;
  }
  void Confirm() {
    ASSERT_TRUE(drive_->Tap("Confirm"));
    drive_->Wait(500);
    EXPECT_EQ(drive_->OverlayName(), "");
    EXPECT_FALSE(State().OverlayShow.Truthy());
  }
};

TEST(FlagNoteRules, RefListIsEachIdFollowedByAComma) {
  EXPECT_EQ(RefListIds("3,8,"), (std::vector<std::string>{"3", "8"}));
  EXPECT_EQ(RefListIds(" 15 "), (std::vector<std::string>{"15"}));
  EXPECT_TRUE(RefListIds("").empty());
  EXPECT_TRUE(RefListIds(",").empty());
  EXPECT_EQ(RefListText({"3", "8"}), "3,8,");
  EXPECT_EQ(RefListText({}), "");
}

TEST_F(FlagNote, ChosenSectionsComeBackAsChipsAndConfirmLeavesTheirIds) {
  State().RecordsChanged = 7;
  OpenFlagNote();
  EXPECT_TRUE(drive_->Sees("Flag Note for Next Care Review"));
  EXPECT_FALSE(Ticked("Mobility and Falls"));
  EXPECT_FALSE(State().HaltNav.Truthy());
  ASSERT_TRUE(drive_->Tap("Eating and Drinking"));
  ASSERT_TRUE(drive_->Tap("Bathing and Showering"));
  // Each shows in the list and as a chip.
  EXPECT_EQ(Shown("Eating and Drinking"), 2);
  EXPECT_EQ(Shown("Bathing and Showering"), 2);
  Confirm();
  EXPECT_EQ(State().RefList.Text(), "3,8,");
  EXPECT_EQ(State().RecordsChanged.Text(), "7") << "only RefList is handed back";

  // Opened again on the same form: both ticked; a chip taken away unticks.
  OpenFlagNote();
  EXPECT_TRUE(Ticked("Eating and Drinking"));
  EXPECT_TRUE(Ticked("Bathing and Showering"));
  ASSERT_TRUE(drive_->Tap("chipRemove.png", 2));
  EXPECT_FALSE(Ticked("Bathing and Showering"));
  EXPECT_EQ(Shown("Bathing and Showering"), 1);
  Confirm();
  EXPECT_EQ(State().RefList.Text(), "3,");

  // Everything unticked: nothing is flagged.
  OpenFlagNote();
  ASSERT_TRUE(drive_->Tap("Eating and Drinking", 2));
  Confirm();
  EXPECT_EQ(State().RefList.Text(), "");
}

TEST_F(FlagNote, TheOpenersIdsCountOnlyWhileNothingIsChosen) {
  struct Case {
    const char* refList;
    const char* preIDs;
    const char* confirmed;
  };
  const std::vector<Case> cases = {
      {"", "15", "15,"},
      {"3,", "15", "3,"},
      // 19 is the overview, 99 no section of the home: neither is listed.
      {"19,99,22,", "", "22,"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.refList) + " / " + c.preIDs);
    State().RefList = c.refList;
    OpenFlagNote(platform::MakeParams({{"preIDs", c.preIDs}}));
    Confirm();
    EXPECT_EQ(State().RefList.Text(), c.confirmed);
  }
}

TEST_F(FlagNote, AConfirmedCloseLeavesRefListAsItWas) {
  State().RefList = "2,";
  OpenFlagNote();
  ASSERT_TRUE(drive_->Tap("Continence"));
  ASSERT_TRUE(drive_->Tap("Communication"));
  ASSERT_TRUE(drive_->Tap("closeWindow.png"));
  ASSERT_TRUE(drive_->Sees("Any changes you've made will not be saved."));
  ASSERT_TRUE(TapFront("No"));
  EXPECT_EQ(drive_->OverlayName(), "crRef");
  ASSERT_TRUE(drive_->Tap("closeWindow.png"));
  ASSERT_TRUE(TapFront("Yes"));
  drive_->Wait(500);
  EXPECT_EQ(drive_->OverlayName(), "");
  EXPECT_EQ(State().RefList.Text(), "2,");
}

// Its cover must not stay taking every touch: once the alert is read the
// overlay goes and the form beneath can be used.
TEST_F(FlagNote, ARefusedListClosesTheOverlayAfterItsAlert) {
  State().RefList = "3,";
  drive_->Home()->Script("GetCareReviewSectionList", {.text = "User Not Active"});
  OpenFlagNote();
  EXPECT_FALSE(State().HaltNav.Truthy());
  EXPECT_FALSE(drive_->Sees("Confirm"));
  CloseAlert("Account Not Active");
  drive_->Wait(500);
  EXPECT_EQ(drive_->OverlayName(), "");
  EXPECT_FALSE(State().OverlayShow.Truthy());
  EXPECT_EQ(State().RefList.Text(), "3,");
}

}  // namespace
}  // namespace carereview
