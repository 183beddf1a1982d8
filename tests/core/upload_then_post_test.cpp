// Upload-then-post against the demo home: the record goes only after every
// picture has its id, and any failed upload stops it for good.
#include "core/link/upload_then_post.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/files.h"
#include "platform/loop.h"
#include "tests/support/suite.h"

namespace core {
namespace {

// Options connects the callbacks to this fixture's members, so a test starts the uploads, lets the
// loop run and then reads posted_ and failures_.
class UploadThenPostTest : public driver::DemoHomeTest {
 protected:
  void SetUp() override {
    DemoHomeTest::SetUp();
    State().StaffIndex = 101;
    // The two contents differ so that a stored row can be traced back to its picture.
    ASSERT_TRUE(platform::WriteFile("imgA.jpg", platform::Folder::Temporary, "first picture"));
    ASSERT_TRUE(platform::WriteFile("imgB.jpg", platform::Folder::Temporary, "second picture"));
  }

  UploadThenPostOptions Options(std::vector<std::string> files) {
    UploadThenPostOptions o;
    for (const auto& f : files)
      o.pictures.push_back(
          {.imageType = "Note", .imageId = "1", .staffIndex = "101", .fileName = f, .compressionRate = "1"});
    o.post = [this](const std::vector<std::string>& ids) {
      posted_ = ids;
      postedAt_ = platform::NowMs();
    };
    o.failed = [this] { ++failures_; };
    return o;
  }

  // Optional, because a post with no ids must be told apart from no post at all.
  std::optional<std::vector<std::string>> posted_;
  double postedAt_ = 0;
  int failures_ = 0;
};

TEST_F(UploadThenPostTest, PostsTheIdsInOrderOnceEveryPictureHasOne) {
  UploadThenPost uploads;
  double start = platform::NowMs();
  uploads.Start(Options({"imgA.jpg", "imgB.jpg"}));
  EXPECT_TRUE(uploads.Running());
  drive_->Settle();
  ASSERT_TRUE(posted_);
  auto stored =
      drive_->Home()->Query("SELECT PictureID, CAST(Bytes AS TEXT) FROM Picture ORDER BY PictureID DESC LIMIT 2");
  ASSERT_EQ(stored.size(), 2u);
  // Ids are looked up by picture content, so the check on their order holds whichever upload was
  // stored first.
  std::map<std::string, std::string> idOf = {{stored[0][1], stored[0][0]}, {stored[1][1], stored[1][0]}};
  EXPECT_EQ(*posted_, (std::vector<std::string>{idOf["first picture"], idOf["second picture"]}));
  // The ids are looked for at intervals, so the post comes no sooner than one interval after the
  // start.
  EXPECT_GE(postedAt_ - start, kUploadCheckMs);
  EXPECT_FALSE(uploads.Running());
  EXPECT_EQ(failures_, 0);
}

TEST_F(UploadThenPostTest, NothingToUploadPostsAtTheFirstLook) {
  UploadThenPost uploads;
  uploads.Start(Options({}));
  drive_->Settle();
  ASSERT_TRUE(posted_);
  EXPECT_TRUE(posted_->empty());
}

TEST_F(UploadThenPostTest, AFailedUploadStopsTheRecord) {
  struct Case {
    const char* name;
    demo::Scripted answer;
    const char* alert;
  };
  const std::vector<Case> cases = {
      {"an error page for an id", {.text = "<html><body>Server Error</body></html>"}, "Upload Failed"},
      {"a refused account", {.text = "User Not Active"}, "Account Not Active"},
      {"a dropped connection", {.drop = true}, "Network Connection Error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    drive_->Home()->ClearScripts();
    drive_->Home()->Script("twSaveImage.aspx", c.answer);
    // One fixture serves all the cases, so the results of the previous one are cleared first.
    posted_.reset();
    failures_ = 0;
    UploadThenPost uploads;
    uploads.Start(Options({"imgA.jpg", "imgB.jpg"}));
    drive_->Settle();
    // Several more intervals pass, so a check that was still running would have time to post or to
    // report the failure again.
    drive_->Wait(5 * kUploadCheckMs);
    EXPECT_FALSE(posted_);
    // Two pictures are started, yet the failure is told once.
    EXPECT_EQ(failures_, 1);
    EXPECT_FALSE(uploads.Running());
    EXPECT_TRUE(drive_->Sees(c.alert));
    EXPECT_EQ(platform::PendingOneShots(), 0) << "the checks go on";
    // Closes this case's alert so that the next case cannot find it still on the screen.
    drive_->Tap("OK");
  }
}

TEST_F(UploadThenPostTest, LeavingStopsTheChecks) {
  auto uploads = std::make_unique<UploadThenPost>();
  uploads->Start(Options({"imgA.jpg"}));
  // Destroyed before the loop has run. The pending check has to go with the object, and neither
  // callback may be called afterwards.
  uploads.reset();
  drive_->Settle();
  drive_->Wait(2 * kUploadCheckMs);
  EXPECT_FALSE(posted_);
  EXPECT_EQ(failures_, 0);
  EXPECT_EQ(platform::PendingOneShots(), 0);
}

}  // namespace
}  // namespace core
