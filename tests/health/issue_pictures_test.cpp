// A health issue's pictures and body map when things go wrong: uploads that
// fail, stored pictures that are slow or never come, a body map that cannot
// be had, and ids from the home that are no plain names.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/state/session.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "tests/health/health_fixture.h"
#include "tests/support/page.h"

namespace health {
namespace {

class IssuePictures : public HealthTest {
 protected:
  void OpenNew() {
    Open("injury", platform::MakeParams({{"ClientID", 7}, {"ClientName", "Edith Carr"}, {"ClientSex", "Female"}}));
    ASSERT_EQ(drive_->Scene(), "injury");
  }
  void OpenReview(const platform::Value& issue = 301, int client = 7) {
    core::State().ClientID = client;
    Open("reviewHealthIssue", platform::MakeParams({{"ClientID", issue}}));
    ASSERT_EQ(drive_->Scene(), "reviewHealthIssue");
  }
  // What the new issue asks for before it may be saved.
  void FillNew() {
    ASSERT_TRUE(driver::TapField(*drive_, "Short Description:"));
    ASSERT_TRUE(drive_->Type("Bruise"));
    ASSERT_TRUE(drive_->Tap("OK"));
    TypeComment("Bruise on the left shin", 1);
    TypeComment("Check it daily", 2);
    drive_->TapAt(790, 300);  // a mark on the body map: the place is the answer
  }
  void TakePhoto() {
    std::string photo = drive_->DataRoot() + "/shin.jpg";
    platform::DisplayObject box = platform::NewRect(80, 60, 160, 120);
    box.SetFill(platform::Color::Rgb(150, 90, 160));
    ASSERT_TRUE(box.Capture(photo));
    box.Remove();
    drive_->Run({"photo", photo});
    // The first picture's slot, by its caption on the new issue or the review.
    const char* slot =
        driver::FindText(*drive_, "Add Image 1 (Optional):") ? "Add Image 1 (Optional):" : "Image 1 (Click to change)";
    ASSERT_TRUE(driver::TapField(*drive_, slot));
    ASSERT_TRUE(drive_->Tap("Take Photo"));
  }
  // The issue has a stored picture in this slot (any small JPEG of the
  // home's will do).
  void StorePicture(const std::string& issue, int slot = 1) {
    drive_->Home()->Query(R"(
      INSERT INTO Picture (ImageType, ImageID, StaffIndex, FormGuid, CompressionRate, SiteCode, DeviceName,
                           ContentType, Bytes, SavedAt)
      SELECT 'Health', ?1 || '-' || ?2, StaffIndex, FormGuid, CompressionRate, SiteCode, DeviceName, ContentType,
             Bytes, SavedAt FROM Picture WHERE ImageType = 'BodyMap' AND ImageID = '7')",
                          {issue, std::to_string(slot)});
  }
  void ForgetPicture(const std::string& issue) {
    drive_->Home()->Query("DELETE FROM Picture WHERE ImageType = 'Health' AND ImageID = ?1 || '-1'", {issue});
  }
  // The issue's details as the home sends them, with its id and the
  // resident's replaced, and the flags of its three pictures.
  static std::string Details(const std::string& id, const std::vector<std::string>& flags) {
    std::vector<std::string> fields = {id,
                                       "Constipation",
                                       "2",
                                       "No bowel movement for four days",
                                       "Prunes at breakfast",
                                       "1500",
                                       "3000",
                                       "20/12/2026",
                                       "Ann Lee",
                                       "20/12/2026 09:00",
                                       "",
                                       "",
                                       "",
                                       "",
                                       "",
                                       "HI-00301",
                                       flags.at(0),
                                       flags.at(1),
                                       flags.at(2),
                                       id};
    std::string reply;
    for (const auto& f : fields) reply += platform::EscapeForServer(f) + "ç";
    return reply + "Æ";
  }
  // Picture downloads asked for with this type.
  int Downloads(const std::string& type) const {
    int n = 0;
    for (const auto& r : sent_)
      if (r.url.find("ImageType=" + type + "&") != std::string::npos) ++n;
    return n;
  }
  bool SeesPicture(const std::string& name) const { return driver::SeesPicture(*drive_, name); }
  std::string Sent(const std::string& command, const std::string& key) {
    return drive_->Home()->RequestsFor(command).back().Field(key);
  }
};

TEST_F(IssuePictures, AFailedUploadGivesTheButtonBackPostsNothingAndASecondTryGoesThrough) {
  // Each review is of an issue of its own, since a saved review keeps its
  // picture.
  struct Case {
    const char* name;
    int issue;  // 0 for a new issue
    demo::Scripted upload;
    const char* alert;
  };
  const std::vector<Case> cases = {
      {"a new issue, an upload answered with no id", 0, {.text = "<html>Server Error</html>"}, "Upload Failed"},
      {"a new issue, an upload cut off", 0, {.drop = true}, "Network Connection Error"},
      // Issues that have no photo on file, so that the slot is empty.
      {"a review, an upload answered with no id", 307, {.text = "12a"}, "Upload Failed"},
      {"a review, an upload cut off", 305, {.drop = true}, "Network Connection Error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    drive_->Home()->ClearScripts();
    bool review = c.issue != 0;
    std::string command = review ? "ReviewHealthIssue" : "SaveHealth2";
    size_t before = Posts(command).size();
    if (review) {
      OpenReview(c.issue, c.issue == 307 ? 12 : 16);
    } else {
      OpenNew();
      FillNew();
    }
    TakePhoto();
    drive_->Home()->Script("twSaveImage.aspx", {.text = c.upload.text, .drop = c.upload.drop, .times = 1});
    // The review's failed try is the save before a note: no note may follow
    // the later save.
    if (review) {
      ASSERT_TRUE(drive_->Tap("Add Note"));
    } else {
      ASSERT_TRUE(drive_->Tap("Save Changes"));
      ASSERT_TRUE(drive_->Tap("Yes"));
    }
    CloseAlert(c.alert);
    // Long past the next check: nothing goes out and nothing more is said.
    drive_->Wait(2000);
    EXPECT_EQ(Posts(command).size(), before);
    EXPECT_FALSE(drive_->Sees("OK"));
    EXPECT_FALSE(drive_->Sees("Please Wait..."));
    for (const auto& t : drive_->Texts()) EXPECT_FALSE(t.text.starts_with("Loading...")) << t.text;
    EXPECT_FALSE(core::State().NetworkCallOn.Truthy());

    ASSERT_TRUE(drive_->Tap(review ? "Finish Review" : "Save Changes"));
    ASSERT_TRUE(drive_->Tap("Yes"));
    drive_->Wait(600);
    ASSERT_EQ(Posts(command).size(), before + 1);
    std::string id = Sent(command, "ImageID1");
    EXPECT_TRUE(!id.empty() && id.find_first_not_of("0123456789") == std::string::npos && id != "0") << id;
    EXPECT_EQ(drive_->Scene(), "test.opener");
    drive_->Wait(2500);
  }
}

TEST_F(IssuePictures, AReviewWaitsForAStoredPictureThatIsOnItsWay) {
  StorePicture("302");
  // The body map comes at once, the issue's picture five seconds later.
  // Every slot's download is late, since they go out together and reach
  // the home in any order.
  drive_->Home()->Script("ShowImage.ashx", {.times = 1});
  drive_->Home()->Script("ShowImage.ashx", {.lateMs = 5000, .times = 3});
  core::State().ClientID = 7;
  drive_->Open("test.opener");
  core::LoadScreen("reviewHealthIssue", {.params = platform::MakeParams({{"ClientID", 302}})});
  for (int i = 0; i < 2000 && drive_->Home()->HeldReplies() < 3; ++i) {
    platform::ProcessEvents(5);
    platform::AdvanceClock(10);
  }
  ASSERT_EQ(drive_->Home()->HeldReplies(), 3);
  ASSERT_TRUE(drive_->Sees("Loading picture..."));
  // Tapped while the picture is on its way: the carer is told to wait, and
  // nothing is asked or posted.
  ASSERT_TRUE(drive_->Tap("Finish Review"));
  EXPECT_TRUE(drive_->Sees("Pictures Not Loaded"));
  EXPECT_FALSE(drive_->Sees("Save Health Issue?"));
  EXPECT_TRUE(Posts("ReviewHealthIssue").empty());
  ASSERT_TRUE(drive_->Tap("OK"));
  // Once it has come, it goes up again as shown and the review is saved.
  EXPECT_FALSE(drive_->Sees("Loading picture..."));
  EXPECT_FALSE(drive_->Sees("Picture not loaded"));
  ASSERT_TRUE(drive_->Tap("Finish Review"));
  ASSERT_TRUE(drive_->Tap("Yes"));
  drive_->Wait(600);
  ASSERT_EQ(Posts("ReviewHealthIssue").size(), 1u);
  std::string id = Sent("ReviewHealthIssue", "ImageID1");
  EXPECT_TRUE(id != "0" && id.find_first_not_of("0123456789") == std::string::npos) << id;
  ForgetPicture("302");
}

TEST_F(IssuePictures, APictureThatNeverCameHoldsTheReviewUntilItIsRemoved) {
  StorePicture("305");
  drive_->Home()->Script("ShowImage.ashx", {.times = 1});
  // Every later picture is dropped: one dropped on a kept connection is asked
  // for once more on a fresh one, so the drops are not counted.
  drive_->Home()->Script("ShowImage.ashx", {.drop = true});
  core::State().ClientID = 16;
  Open("reviewHealthIssue", platform::MakeParams({{"ClientID", 305}}));
  ASSERT_TRUE(drive_->Sees("Picture not loaded"));
  drive_->Tap("Finish Review");
  CloseAlert("Pictures Not Loaded");
  drive_->Tap("Add Note");
  CloseAlert("Pictures Not Loaded");
  EXPECT_TRUE(Posts("ReviewHealthIssue").empty());
  ASSERT_TRUE(driver::TapField(*drive_, "Image 1 (Click to change)"));
  ASSERT_TRUE(drive_->Tap("Remove Photo"));
  ASSERT_TRUE(drive_->Tap("Finish Review"));
  ASSERT_TRUE(drive_->Tap("Yes"));
  drive_->Wait(600);
  ASSERT_EQ(Posts("ReviewHealthIssue").size(), 1u);
  EXPECT_EQ(Sent("ReviewHealthIssue", "ImageID1"), "0");
  ForgetPicture("305");
}

// Every slot's stored picture is asked for; only a flagged slot shows it.
TEST_F(IssuePictures, EachSlotIsDownloadedAndOnlyAFlaggedOneShowsItsPicture) {
  for (int slot = 1; slot <= 3; ++slot) StorePicture("301", slot);
  drive_->Home()->Script("GetHealthIssueDetails", {.text = Details("301", {"1", "0", "1"})});
  OpenReview();
  std::vector<std::string> asked;
  for (const auto& r : sent_)
    if (r.url.find("ImageType=Health&") != std::string::npos) asked.push_back(r.url.substr(r.url.find("&ImageID=")));
  std::sort(asked.begin(), asked.end());
  EXPECT_EQ(asked, (std::vector<std::string>{"&ImageID=301%2d1&StaffID=1", "&ImageID=301%2d2&StaffID=1",
                                             "&ImageID=301%2d3&StaffID=1"}));
  EXPECT_TRUE(SeesPicture("image301-1.jpg"));
  EXPECT_FALSE(SeesPicture("image301-2.jpg"));
  EXPECT_TRUE(SeesPicture("image301-3.jpg"));
  EXPECT_TRUE(SeesPicture("blankImage4.png"));
  ASSERT_TRUE(drive_->Tap("Finish Review"));
  ASSERT_TRUE(drive_->Tap("Yes"));
  drive_->Wait(600);
  ASSERT_EQ(Posts("ReviewHealthIssue").size(), 1u);
  EXPECT_NE(Sent("ReviewHealthIssue", "ImageID1"), "0");
  EXPECT_EQ(Sent("ReviewHealthIssue", "ImageID2"), "0");
  EXPECT_NE(Sent("ReviewHealthIssue", "ImageID3"), "0");
}

TEST_F(IssuePictures, AFailedBodyMapDownloadShowsTheStockMap) {
  for (bool review : {false, true}) {
    SCOPED_TRACE(review ? "the review" : "a new issue");
    drive_->Home()->ClearScripts();
    drive_->Home()->Script("ShowImage.ashx", {.drop = true});
    if (review) {
      OpenReview();
    } else {
      OpenNew();
    }
    EXPECT_GE(Downloads("BodyMap"), 1) << "the map was asked for";
    EXPECT_TRUE(SeesPicture("femaleBodyMapOld.png"));
    EXPECT_TRUE(drive_->Sees("Description of Issue:")) << "the form is built";
    EXPECT_FALSE(core::State().HaltNav.Truthy());
    sent_.clear();
    drive_->Wait(2500);
  }
}

TEST_F(IssuePictures, IdsThatAreNoPlainNamesNeverBecomeFilesOrPictureQueries) {
  // Pictures 1 and 2 are flagged.
  auto details = [](const std::string& id) { return Details(id, {"1", "1", "0"}); };
  struct Case {
    const char* name;
    std::string chosenResident;  // whose body map the review shows
    std::string issueId;         // the id in the issue's details
  };
  const std::vector<Case> cases = {
      {"a resident id that climbs folders", "7/../../x", "301"},
      {"a resident id that adds to the query", "7&ImageType=Staff", "301"},
      {"an issue id that climbs folders", "7", "../301"},
      {"an issue id that adds to the query", "7", "301&ImageID=9"},
      {"an issue id with a blank", "7", "301 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    drive_->Home()->ClearScripts();
    drive_->Home()->Script("GetHealthIssueDetails", {.text = details(c.issueId)});
    sent_.clear();
    core::State().ClientID = c.chosenResident;
    Open("reviewHealthIssue", platform::MakeParams({{"ClientID", 301}}));
    bool safeResident = c.chosenResident == "7", safeIssue = c.issueId == "301";

    EXPECT_EQ(Downloads("BodyMap"), safeResident ? 1 : 0);
    EXPECT_EQ(Downloads("Health"), safeIssue ? 3 : 0);
    if (!safeResident) {
      EXPECT_TRUE(SeesPicture("femaleBodyMapOld.png"));
    }
    if (!safeIssue) {
      EXPECT_FALSE(drive_->Sees("Loading picture..."));
      EXPECT_FALSE(drive_->Sees("Picture not loaded"));
      for (int n = 1; n <= 2; ++n)
        EXPECT_FALSE(
            platform::FileExists("image" + c.issueId + "-" + std::to_string(n) + ".jpg", platform::Folder::Temporary));
    }
  }
  // A new issue for such a resident asks the home for nothing.
  sent_.clear();
  Open("injury", platform::MakeParams({{"ClientID", "7&x=1"}, {"ClientName", "Edith Carr"}}));
  CloseAlert("No Resident Selected");
  EXPECT_TRUE(sent_.empty());
  EXPECT_FALSE(core::State().HaltNav.Truthy());
}

}  // namespace
}  // namespace health
