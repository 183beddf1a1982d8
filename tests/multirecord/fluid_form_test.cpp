// The fluid intake record alone: the exact post, how its reply is judged,
// the checks before it, and the amount slider.
#include <gtest/gtest.h>

#include <cctype>

#include "platform/http.h"
#include "tests/recording/fixture.h"

namespace multirecord {
namespace {

class FluidAlone : public recording::RecordingTest {
 protected:
  // Walter Fenn (client 12) drinks thickened fluids; Edith Carr (7) not.
  void OpenFor(int clientId, const std::string& name) {
    Open("multiRecord_fluid",
         platform::MakeParams({{"ClientID", 1000 + clientId}, {"ClientName", name}, {"RealClientID", clientId}}));
  }
  std::string FormTime() const {
    for (const auto& t : drive_->Texts())
      if (t.text.size() == 5 && t.text[2] == ':' && std::isdigit(static_cast<unsigned char>(t.text[0]))) return t.text;
    return "";
  }
  void Choose(const std::string& text) {
    ASSERT_TRUE(drive_->Tap("<< Please Select >>", 1));
    ASSERT_TRUE(drive_->Tap(text));
  }
  void TypeAmount(const std::string& shown, const std::string& amount) {
    ASSERT_TRUE(drive_->Tap(shown));
    ASSERT_TRUE(drive_->Type(amount));
    ASSERT_TRUE(drive_->Tap("Continue"));
  }
};

TEST_F(FluidAlone, ASavedDrinkIsPostedFieldForFieldAndMovesTheTotals) {
  OpenFor(7, "Edith Carr");
  EXPECT_TRUE(drive_->Sees("Record Fluid Intake for Edith Carr"));
  EXPECT_TRUE(drive_->Sees("530ml")) << "the last 24 hours";
  EXPECT_TRUE(drive_->Sees("A Holt"));
  EXPECT_FALSE(drive_->Sees("Use Thickener:"));
  // The right end of the bar is the most the slider gives: where the bar is
  // touched is the amount, so the place is the point. The touch on the bare
  // banner first is one on nothing that listens.
  drive_->TapAt(1000, 0);
  for (const auto& t : drive_->Texts())
    if (t.text == "75ml") drive_->TapAt(960, t.y - 50);
  EXPECT_TRUE(drive_->Sees("375"));
  // A typed amount above the scale fills the bar and is posted as typed.
  ASSERT_TRUE(drive_->Tap("75ml"));
  TypeAmount("75", "0");
  Choose("Water");
  Choose("Glass");
  std::string time = FormTime();
  ASSERT_TRUE(drive_->Tap("Save Intake"));
  auto posts = Posts("SaveFluid4");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0], SiteFields() + "StaffIndex=" + platform::EscapeForServer(recording::kAmysGuid) + "&DateValue=" +
                          platform::EscapeForServer(Today()) + "&Time=" + platform::EscapeForServer(time) +
                          "&Comment=&MCID=1007&Fluid=750&HealthIssueID=%2d1&Drink=Water&Delivery=Glass&Thickener=");
  EXPECT_TRUE(drive_->Sees("Records Saved\nYour fluid intake record has been saved."));
  EXPECT_EQ(drive_->Scene(), "test.opener");
  EXPECT_EQ(drive_->Home()->Query("SELECT LastDay FROM FluidSummary WHERE ClientID = 7")[0][0], "1280");
}

TEST_F(FluidAlone, AReplyWithoutSuccessKeepsTheFormForAnotherTry) {
  for (const std::string reply : {"FAILED", "", "User Not Active"}) {
    SCOPED_TRACE(reply);
    drive_->Reset();
    drive_->Home()->ClearScripts();
    sent_.clear();
    drive_->Home()->Script("SaveFluid4", {.text = reply, .times = 1});
    OpenFor(7, "Edith Carr");
    ASSERT_TRUE(drive_->Tap("150ml"));
    Choose("Tea");
    Choose("Cup");
    ASSERT_TRUE(drive_->Tap("Save Intake"));
    EXPECT_TRUE(drive_->Sees(reply == "User Not Active" ? "Account Not Active" : "unknown Error"));
    drive_->Tap("OK");
    EXPECT_EQ(drive_->Scene(), "multiRecord_fluid");
    ASSERT_TRUE(drive_->Tap("Save Intake"));
    EXPECT_EQ(Posts("SaveFluid4").size(), 2u) << "the same record can be sent again";
  }
}

TEST_F(FluidAlone, AThickenedDrinkNeedsItsThickenerUnlessNothingWasDrunk) {
  struct Case {
    std::string amount;
    bool asks;
  };
  for (const Case& c : std::vector<Case>{{"0", false}, {"00", true}, {"150", true}}) {
    SCOPED_TRACE(c.amount);
    drive_->Reset();
    sent_.clear();
    OpenFor(12, "Walter Fenn");
    CloseAlert("Monitoring Note");
    if (c.amount == "00") {
      TypeAmount("0", "0");
    }
    if (c.amount == "150") {
      ASSERT_TRUE(drive_->Tap("150ml"));
    }
    ASSERT_TRUE(drive_->Tap("<< Please Select >>", 2));
    ASSERT_TRUE(drive_->Tap("Milk"));
    ASSERT_TRUE(drive_->Tap("<< Please Select >>", 2));
    ASSERT_TRUE(drive_->Tap("Straw"));
    ASSERT_TRUE(drive_->Tap("Save Intake"));
    EXPECT_EQ(drive_->Sees("Please select a thickener option."), c.asks);
    if (!c.asks) {
      auto posts = Posts("SaveFluid4");
      ASSERT_EQ(posts.size(), 1u);
      EXPECT_TRUE(posts[0].ends_with("&Fluid=0&HealthIssueID=%2d1&Drink=Milk&Delivery=Straw&Thickener="));
      continue;
    }
    drive_->Tap("OK");
    Choose("Level 2 - Mildly Thick");
    ASSERT_TRUE(drive_->Tap("Save Intake"));
    auto posts = Posts("SaveFluid4");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_TRUE(posts[0].ends_with("&Thickener=Level%202%20%2d%20Mildly%20Thick"));
  }
}

TEST_F(FluidAlone, ATimeChosenAfterTheFormHasGoneIsDropped) {
  OpenFor(7, "Edith Carr");
  ASSERT_TRUE(drive_->Tap(FormTime()));
  ASSERT_TRUE(drive_->Sees("Continue"));
  // The screen goes while the wheel is up (a restart after a long sleep).
  drive_->Open("test.opener");
  platform::RemoveHiddenScenes();
  ASSERT_TRUE(drive_->Tap("Continue"));
  EXPECT_EQ(drive_->Scene(), "test.opener");
}

}  // namespace
}  // namespace multirecord
