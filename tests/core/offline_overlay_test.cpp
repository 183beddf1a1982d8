// The offline synchronisation overlay against the demo home: a whole run, a
// run with a failed data set, and the way back online.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/offline/offline.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/replies.h"
#include "demo/home.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/scene.h"
#include "tests/support/driver.h"
#include "tests/support/tour.h"

namespace core {
namespace {

// The driver and its demo home are shared by the whole suite, so what a test changes in them or in
// State() has to be put back in SetUp or TearDown.
class OfflineOverlayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { drive_ = new driver::Driver(); }
  static void TearDownTestSuite() {
    delete drive_;
    platform::SetHttpObserver(nullptr);
  }
  void SetUp() override {
    drive_->StartTest();
    sent_.clear();
    // The observer captures this test object, which is gone after the test; TearDown therefore
    // removes it.
    platform::SetHttpObserver([this](const platform::HttpRequest& r) { sent_.push_back(r); });
  }
  // A scripted reply that was not used up would otherwise answer a request of the next test, and a
  // device still marked offline would not ask the home at all.
  void TearDown() override {
    platform::SetHttpObserver(nullptr);
    drive_->Home()->ClearScripts();
    State().WorkingOffline = 0;
  }
  // Opens the overlay as the tour does and waits for the sync list.
  void Open() {
    // The row must exist in the tour, since the result of FindTourRow is used without a check.
    // Only the home's own log is emptied afterwards; sent_ keeps the SyncList request that opening
    // made, and the first test reads it.
    driver::OpenTourRow(*drive_, *driver::FindTourRow("OfflineOverlay"));
    drive_->Home()->ClearRequests();
  }
  // The rows' status pictures by the middle of their row, as drawn.
  std::map<double, std::string> StatusPictures() {
    // Keyed by the rounded middle, so a picture at y 100 with height 31 is found under 116. If two
    // status pictures share a row, the one listed later wins.
    std::map<double, std::string> status;
    for (const auto& p : drive_->Pictures())
      if (p.text.find("small.jpg") != std::string::npos || p.text.find("doneIcon") != std::string::npos)
        status[std::round(p.y + p.h / 2)] = p.text;
    return status;
  }
  // Rounds just as StatusPictures does, so the result can serve as a key into its map. A name that
  // is not drawn gives -1, which callers must rule out before looking it up.
  double RowMiddle(const std::string& name) {
    for (const auto& t : drive_->Texts())
      if (t.text == name) return std::round(t.y + t.h / 2);
    return -1;
  }

  static driver::Driver* drive_;
  std::vector<platform::HttpRequest> sent_;
  platform::Lifetime owner_;
};
driver::Driver* OfflineOverlayTest::drive_ = nullptr;

TEST_F(OfflineOverlayTest, ARunCopiesEveryDataSetAndPictureThenLocksTheDevice) {
  Open();
  ASSERT_EQ(drive_->OverlayName(), "OfflineOverlay");
  EXPECT_TRUE(
      drive_->Sees("You are about to take this device Offline.   Once taken offline it will be locked to Helen "
                   "Marsh and can only be unlocked by them or an override password."));
  ASSERT_FALSE(sent_.empty());
  EXPECT_NE(sent_[0].url.find("&Command=SyncList&Param1=TWMob&Param2=Pre%20Assessment&Param3=104&Param4=&"),
            std::string::npos);
  for (const auto& [y, picture] : StatusPictures()) EXPECT_EQ(picture, "Images/minussmall.jpg");
  drive_->Shot(::testing::TempDir() + "offline_overlay_list.png");

  // Drops the list request, so that the count and the indexes below cover the run alone.
  sent_.clear();
  ASSERT_TRUE(drive_->Tap("Continue..."));
  EXPECT_EQ(drive_->OverlayName(), "") << "closed after a run without errors";
  EXPECT_TRUE(Is(State().WorkingOffline, 1));
  EXPECT_EQ(IsOffline(), 1);
  EXPECT_EQ(LoginOfflineName(), "Helen Marsh");
  // Five data sets come first and then three resident pictures, which is why index 5 is the first
  // picture, that of assessment 3.
  ASSERT_EQ(sent_.size(), 8u);
  // A row without parameters sends all ten empty.
  EXPECT_TRUE(
      sent_[0].url.ends_with("&Command=GetPreAssessmentSummary&Param1=&Param2=&Param3=&Param4=&Param5="
                             "&Param6=&Param7=&Param8=&Param9=&Param10="));
  // Cutting at ShowImage.ashx leaves the home's address out of the comparison.
  EXPECT_EQ(sent_[5].url.substr(sent_[5].url.find("ShowImage.ashx")),
            "ShowImage.ashx?UCode=" + drive_->Home()->SiteCode() +
                "&DevCode=Lounge%20Tablet&SysCode=TWLau&ImageType=AssessmentResident&ImageID=3&StaffID=1");
  for (const char* name : {"resimage_assessment3.jpg", "resimage_assessment5.jpg", "resimage_assessment8.jpg"})
    EXPECT_TRUE(platform::FileExists(name, platform::Folder::Temporary)) << name;

  // Offline, the screens are answered from the copy.
  std::string summary;
  // The text is read straight after the call without settling, so the offline answer has to arrive
  // before the call returns.
  MakeNetworkCall(
      owner_.guard(), [&](const NetworkResponseEvent& e) { summary = e.response; }, "GetPreAssessmentSummary");
  Rows rows;
  LoadDataSet({.response = summary}, rows);
  ASSERT_EQ(rows.size(), 3u);
  // Rows and fields count from 1: rows[1] is the first assessment, its field 2 the name and field
  // 4 the contact number.
  EXPECT_EQ(rows[1][2], "Margaret O'Neill");
  EXPECT_EQ(rows[1][4], "07700 900418");
  std::string details;
  MakeNetworkCall(owner_.guard(), [&](const NetworkResponseEvent& e) { details = e.response; },
                  "GetCarePlan_AssessmentPersonalDetails", {"5"});
  LoadDataSet({.response = details}, rows);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[1][1], "Harold Baines");
  // Field 77 is the assessment's id, the last column of the answer, and shows that the parameter 5
  // picked the row.
  EXPECT_EQ(rows[1][77], "5");

  // Starts as false, so a callback that never runs fails the test too.
  bool online = false;
  ForceOnline(owner_.guard(), [&](const OnlineResult& r) { online = r.online; });
  EXPECT_TRUE(online);
}

TEST_F(OfflineOverlayTest, AFailedDataSetIsCrossedAndTryAgainStartsFromAnEmptyStore) {
  Open();
  // Refuses one request only; the run started by "Try Again?" then gets the home's normal reply.
  drive_->Home()->Script("GetAvailableCareServicesGroups", {.text = "User Not Active", .times = 1});
  ASSERT_TRUE(drive_->Tap("Continue..."));
  // The refused account may raise its own alert ahead of the sync error. At most two taps on OK
  // get past it, so a missing error fails the next check instead of looping on.
  for (int i = 0; i < 2 && !drive_->Sees("Data Sync Error"); ++i) drive_->Tap("OK");
  EXPECT_TRUE(drive_->Sees("Data Sync Error"));
  EXPECT_TRUE(Is(State().WorkingOffline, 1)) << "locked offline even so";
  drive_->Tap("OK");
  // Each row's mark stands in its row; the failed one never shows done.
  auto status = StatusPictures();
  for (const char* name : {"Assessment Summary", "Enquiries", "Personal Details", "System Settings",
                           "Picture: Margaret O'Neill", "Picture: Harold Baines", "Picture: Edna Pryce"}) {
    // Without this a name that is not drawn would be looked up under -1, and operator[] would add
    // an empty entry for it.
    ASSERT_GT(RowMiddle(name), 0) << name;
    EXPECT_EQ(status[RowMiddle(name)], "Images/doneIcon.png") << name;
  }
  double failed = RowMiddle("Care Service Groups");
  // count does not add an entry the way operator[] would for a row without a picture.
  if (status.count(failed)) {
    EXPECT_EQ(status[failed], "Images/crossiconsmall.jpg");
  }
  EXPECT_TRUE(drive_->Sees("Try Again?"));
  EXPECT_TRUE(drive_->Sees("Back Online"));
  EXPECT_FALSE(State().HaltNav.Truthy());
  drive_->Shot(::testing::TempDir() + "offline_overlay_error.png");

  ASSERT_TRUE(drive_->Tap("Try Again?"));
  EXPECT_EQ(drive_->OverlayName(), "");
  std::string summary;
  MakeNetworkCall(
      owner_.guard(), [&](const NetworkResponseEvent& e) { summary = e.response; }, "GetPreAssessmentSummary");
  Rows rows;
  LoadDataSet({.response = summary}, rows);
  EXPECT_EQ(rows.size(), 3u) << "the second run did not add to the first";

  // Back online from the error page.
  Open();
  // Two kinds of failure at once: a data set answered with nothing, and picture requests that get
  // no reply. The error page must still offer the way back.
  drive_->Home()->Script("GetPreAssessmentEnquries", {.text = "", .times = 1});
  drive_->Home()->Script("ShowImage.ashx", {.drop = true});
  ASSERT_TRUE(drive_->Tap("Continue..."));
  drive_->Tap("OK");
  ASSERT_TRUE(drive_->Tap("Back Online"));
  EXPECT_EQ(drive_->OverlayName(), "");
  // The failed run had locked the device, so both the flag in State() and the lock itself must be
  // released.
  EXPECT_TRUE(Is(State().WorkingOffline, 0));
  EXPECT_EQ(IsOffline(), 0);
}

TEST_F(OfflineOverlayTest, AnInactiveAccountOrEmptyListSaysSoAndLeavesNothingBlocking) {
  for (const char* reply : {"User Not Active", ""}) {
    SCOPED_TRACE(reply);
    // Scripted before Open, because opening the overlay is what asks for the list.
    drive_->Home()->Script("SyncList", {.text = reply, .times = 1});
    Open();
    // A refused account is said first, and the sync problem follows it in turn.
    if (std::string(reply) == "User Not Active") {
      EXPECT_TRUE(drive_->Sees("Account Not Active"));
      EXPECT_FALSE(drive_->Sees("Offline Sync Problem"));
      ASSERT_TRUE(drive_->Tap("OK"));
    }
    EXPECT_TRUE(drive_->Sees("Offline Sync Problem"));
    // With no list there is nothing to copy, so the run cannot be started and the device is never
    // locked.
    EXPECT_FALSE(drive_->Sees("Continue..."));
    ASSERT_TRUE(drive_->Tap("OK"));
    EXPECT_FALSE(core::ShownDialog());
    EXPECT_FALSE(State().HaltNav.Truthy());
    EXPECT_TRUE(Is(State().WorkingOffline, 0));
  }
}

}  // namespace
}  // namespace core
