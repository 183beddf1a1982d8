// Signing out of work on a shared device: whatever the home answers to
// SignOut, the person who chose to leave is signed out on the device, from
// every screen that signs people out here.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "tests/support/driver.h"
#include "tests/support/suite.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

struct Way {
  std::string name;
  std::string scene;  // opened as its tour row opens it
  // What the person is and what the home says beyond the tour row.
  std::function<void(Driver&)> prepare;
  // The taps that sign out; none for a screen that signs out as it opens.
  std::function<void(Driver&)> signOut;
};

std::function<void(Driver&)> Taps(std::vector<std::string> taps) {
  return [taps](Driver& d) {
    for (const auto& t : taps) ASSERT_TRUE(d.Tap(t)) << "no \"" << t << "\" to tap";
  };
}

const std::vector<Way>& Ways() {
  static const std::vector<Way> ways = {
      {.name = "HomeTile",
       .scene = "home2",
       .prepare = [](Driver&) { core::State().StaffStatus = 1; },
       .signOut = Taps({"Sign Out of Work"})},
      // The device is locked to a care service group that she has no access to.
      {.name = "GroupLock",
       .scene = "home2",
       .prepare =
           [](Driver& d) {
             core::State().CSGID = 7;
             core::State().StaffStatus = 3;
             d.Home()->Script("GetAvailableCareServicesGroups", {.text = "3çNursingçÆ5çRespiteçÆ", .times = 1});
           },
       .signOut = Taps({"OK"})},
      {.name = "HubLauncher", .scene = "launcher.screen2_cloud", .signOut = Taps({"Sign Out"})},
      {.name = "TaskList", .scene = "taskList", .signOut = Taps({"signOutButton2.png", "Yes"})},
      {.name = "OlderHome", .scene = "home", .signOut = Taps({"signOutButton.png"})},
      // No message is left unread: the reading signs out at once.
      {.name = "MessageReading",
       .scene = "staffMessages",
       .prepare = [](Driver& d) { d.Home()->Script("CheckMessagesSignIn", {.text = "Success", .times = 1}); }},
  };
  return ways;
}

class SignOut : public DemoHomeTest, public ::testing::WithParamInterface<size_t> {
 protected:
  void TearDown() override { drive_->Home()->ClearScripts(); }
};

TEST_P(SignOut, EveryReplyEndsTheSessionOnTheDevice) {
  const Way& way = Ways()[GetParam()];
  const TourRow* tour = FindTourRow(way.scene);
  ASSERT_NE(tour, nullptr);
  const std::vector<std::string> replies = {
      "User Not Active", "FAILED", "", "Sign Out NOT SUCCESSFUL",
      "<!DOCTYPE html><html><body><h1>Server Error in '/Tendwick' Application.</h1></body></html>"};
  std::string staff;
  TourRow row = *tour;
  row.prepare = [&](Driver& d) {
    if (tour->prepare) tour->prepare(d);
    if (way.prepare) way.prepare(d);
    staff = core::State().StaffIndex.Text();
  };
  // Opens the screen with SignOut answered so, and signs out.
  auto signOut = [&](const demo::Scripted& answer) {
    drive_->Home()->ClearScripts();
    drive_->Home()->ClearRequests();
    drive_->Home()->Script("SignOut", answer);
    OpenTourRow(*drive_, row);
    ASSERT_NE(staff, "0");
    if (!way.signOut) return;
    ASSERT_EQ(drive_->Scene(), way.scene);
    way.signOut(*drive_);
  };
  for (const std::string& reply : replies) {
    SCOPED_TRACE("SignOut answered \"" + reply + "\"");
    signOut({.text = reply, .times = 1});

    const auto sent = drive_->Home()->RequestsFor("SignOut");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Param(1), staff);
    EXPECT_TRUE(drive_->Sees("Sign Out Completed"));
    EXPECT_FALSE(drive_->Sees("Account Not Active"));
    for (int i = 0; i < 3 && core::ShownDialog(); ++i) ASSERT_TRUE(drive_->Tap("OK"));
    EXPECT_EQ(core::State().StaffIndex.Number(), 0);
    EXPECT_EQ(core::State().StaffName.Text(), "");
    EXPECT_NE(drive_->Scene(), way.scene);
  }

  // No reply at all, twice: the error screen, and no word of a sign-out.
  signOut({.drop = true, .times = 2});
  EXPECT_EQ(drive_->Home()->RequestsFor("SignOut").size(), 2u);
  EXPECT_EQ(drive_->Scene(), "problem");
  EXPECT_FALSE(drive_->Sees("Sign Out Completed"));
}

INSTANTIATE_TEST_SUITE_P(EveryWay, SignOut, ::testing::Range<size_t>(0, Ways().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) { return Ways()[info.param].name; });

}  // namespace
}  // namespace driver
