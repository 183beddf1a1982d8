/*
 * Builds the resident header into a fresh group against the demo home, then checks what is on the
 * stage and which URLs went out. A test sets State() before it calls Build, because the header
 * takes from there whose card to ask for, and Build returns once the replies have settled. An HTTP
 * observer copies the URL of each request into sent_, so a test can also show that something was
 * not fetched. One driver serves the whole suite, while the group and the record of URLs are
 * renewed for each test.
 */
#include "core/toolkit/resident_header.h"

#include <gtest/gtest.h>

#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/groups.h"
#include "demo/home.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/scene.h"
#include "tests/support/driver.h"

namespace core {
namespace {

// The picture id in the demo home's reply for client 7; with ".jpg" added it is also the name of
// the cached file.
constexpr const char* kEdithsPicture = "5e0b7c1a-93d2-4f6e-8a15-c2d4e6f80a17";

class ResidentHeader : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { drive_ = new driver::Driver(); }
  static void TearDownTestSuite() {
    delete drive_;
    drive_ = nullptr;
  }
  void SetUp() override {
    drive_->StartTest();
    sent_.clear();
    // The observer holds this fixture's address, so TearDown must take it off before the fixture
    // is destroyed.
    platform::SetHttpObserver([this](const platform::HttpRequest& r) { sent_.push_back(r.url); });
    group_ = platform::NewGroup();
  }
  void TearDown() override {
    platform::SetHttpObserver(nullptr);
    group_.Remove();
    ClearDialogs();
  }
  void Build(const ResidentHeaderOptions& options = {}) {
    // The card is built from the home's reply, so nothing can be checked until Settle has let it
    // arrive.
    CarePlan_Header(group_, options);
    drive_->Settle();
  }
  // The URLs that hold the part, in the order in which they were sent.
  std::vector<std::string> Sent(const std::string& part) const {
    std::vector<std::string> found;
    for (const auto& url : sent_)
      if (url.find(part) != std::string::npos) found.push_back(url);
    return found;
  }

  // Static because GoogleTest makes a new fixture object for each test, while the driver has to
  // outlast them all.
  static driver::Driver* drive_;
  std::vector<std::string> sent_;
  platform::DisplayObject group_;
};
driver::Driver* ResidentHeader::drive_ = nullptr;

TEST_F(ResidentHeader, ShowsTheResidentsCardAndFetchesThePictureByItsEscapedId) {
  State().ClientID = 7;
  Build({.pageTitle = "Care Plan Summary", .pageIcon = "essential.png"});
  // The closing "&" keeps 7 from also matching a longer id such as 70.
  ASSERT_EQ(Sent("Command=GetCarePlan_Client&Param1=7&").size(), 1u);
  EXPECT_TRUE(drive_->Sees("Edith Carr (Edie)"));
  EXPECT_TRUE(drive_->Sees("Room 4, Rowan Wing"));
  EXPECT_TRUE(drive_->Sees("NHS No. 943 476 5919"));
  EXPECT_TRUE(drive_->Sees("Care Plan Summary"));
  bool dateWithAge = false;
  // Ten characters of date and the five of " (87)" make 15, so the date is checked for its shape
  // and not its value.
  for (const auto& t : drive_->Texts()) dateWithAge |= t.text.ends_with(" (87)") && t.text.size() == 15;
  EXPECT_TRUE(dateWithAge);
  auto pictures = Sent("ShowImageGuid.ashx");
  ASSERT_EQ(pictures.size(), 1u);
  // Hyphens are escaped too, each as "%2d", so the id does not appear in the URL as it is written
  // in the reply.
  EXPECT_TRUE(
      pictures[0].ends_with("&SysCode=TWLau&ImageType=Resident2&ImageID=5e0b7c1a%2d93d2%2d4f6e%2d8a15%2dc2d4e6f80a17"
                            "&StaffID=1"))
      << pictures[0];
  EXPECT_NE(pictures[0].find("&DevCode=Lounge%20Tablet&"), std::string::npos);
}

TEST_F(ResidentHeader, APictureAlreadyCachedIsShownWithoutADownload) {
  // The bytes are no real picture: a file of the right name is enough to stop the download.
  platform::WriteFile(std::string(kEdithsPicture) + ".jpg", platform::Folder::Temporary, "not much of a picture");
  State().ClientID = 7;
  Build();
  EXPECT_TRUE(Sent("ShowImageGuid.ashx").empty());
  ASSERT_EQ(group_.NumChildren(), 1);
  EXPECT_TRUE(FindObject(group_.Child(0), "residentPicture"));
  EXPECT_FALSE(drive_->Sees("Care Plan Summary"));
}

TEST_F(ResidentHeader, AServerIdThatIsNoFileNameIsNeverFetchedNorStored) {
  // The id field holds a path with slashes, which cannot serve as a file name in the temporary
  // folder. The header has to drop the picture and still show the other details.
  drive_->Home()->Script("GetCarePlan_Client",
                         {.text = "Edith CarrçççFemaleç../../documents/settings.txtçEdith CarrçRoom 4ç01/02/1938ççç"});
  State().ClientID = 7;
  Build();
  EXPECT_TRUE(Sent("ShowImageGuid.ashx").empty());
  EXPECT_TRUE(drive_->Sees("Edith Carr"));
  EXPECT_TRUE(drive_->Sees("01/02/1938 ()"));  // an empty bracket text still shows its brackets
  EXPECT_TRUE(drive_->Sees("NHS No."));
}

// A long name or second line stays on its one line, inside its box, and
// never runs into the line under it or the details beside it.
TEST_F(ResidentHeader, LongTextsAreSqueezedIntoTheirBoxesOnOneLine) {
  drive_->Home()->Script("GetCarePlan_Client",
                         {.text = "Edith CarrçççççEdith Margaret Carr-Livingstone (Edie)çRoom 14 Annexe, Fenbury "
                                  "Round, Willow Wingç01/02/1938ç87ç943 476 5919"});
  State().ClientID = 7;
  Build();
  for (const char* start : {"Edith Margaret", "Room 14 Annexe"}) {
    SCOPED_TRACE(start);
    bool found = false;
    for (const auto& t : drive_->Texts()) {
      if (!t.text.starts_with(start)) continue;
      found = true;
      EXPECT_LE(t.w, 250.5);
      EXPECT_LT(t.h, 30) << "one line";
      EXPECT_LE(t.x + t.w, 400) << "clear of the birthday icon";
    }
    // Without this flag a text that was never drawn would pass, since the loop would have nothing
    // to measure.
    EXPECT_TRUE(found);
  }
}

TEST_F(ResidentHeader, APreAssessmentShowsThePersonWithoutAPicture) {
  // In this mode ClientID is sent with another command, the one for a person being assessed, and
  // the resident's own command must not go out.
  State().AssessmentMode = 1;
  State().ClientID = 3;
  Build();
  EXPECT_EQ(Sent("Command=GetCarePlan_AssessmentPersonalDetails&Param1=3&").size(), 1u);
  EXPECT_TRUE(Sent("GetCarePlan_Client").empty());
  EXPECT_TRUE(Sent("ShowImageGuid.ashx").empty());
  EXPECT_TRUE(drive_->Sees("Margaret O'Neill"));
  EXPECT_TRUE(drive_->Sees("Pre-Assessment"));
}

TEST_F(ResidentHeader, ARefusedReplyLeavesTheGroupEmpty) {
  drive_->Home()->Script("GetCarePlan_Client", {.text = "User Not Active"});
  State().ClientID = 7;
  Build();
  // The alert is not put into the group, so an empty group and a visible alert go together.
  EXPECT_EQ(group_.NumChildren(), 0);
  EXPECT_TRUE(drive_->Sees("Account Not Active"));
}

}  // namespace
}  // namespace core
