// The picture frame's differences, where they show: the resident's picture
// holds navigation while its current picture comes and takes a new photo
// meanwhile, where the staff member's refuses the photo; only the staff
// member's refuses its save while a new photo waits to be uploaded; and an
// upload answered with a web page is refused by the one and taken by the
// other, which judges the account marker only.
#include "platform/files.h"
#include "tests/launcher/fixture.h"
#include "tests/support/page.h"

namespace core {
namespace {

struct PictureScreen {
  const char* scene;
  platform::Params params;
  // While the current picture is still coming.
  bool holdsNavigation, asksForPhoto;
  // While a new photo waits to be uploaded, "Save This Picture" answers.
  bool savesWhileCapturing;
  // An upload answered with a server's error page.
  bool pageTaken;
  const char* command;
};

std::vector<PictureScreen> Screens() {
  return {
      {"residentPicture", platform::MakeParams({{"ClientID", 7}, {"ClientName", "Edith Carr"}}), true, true, true,
       false, "UpdateResPicture"},
      {"staffPicture", platform::MakeParams({{"StaffID", 102}, {"StaffName", "Daniel Okafor"}}), false, false, false,
       true, "UpdateStaffPicture"},
  };
}

class PictureChangeScreenTest : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    State().StaffIndex = 104;
    State().StaffName = "Helen Marsh";
    State().AdminFlag = 1;
  }
  static void QueuePhoto() {
    std::string photo = Drive().DataRoot() + "/frame_photo.jpg";
    platform::DisplayObject box = platform::NewRect(80, 60, 160, 120);
    box.SetFill(platform::Color::Rgb(60, 140, 90));
    ASSERT_TRUE(box.Capture(photo));
    box.Remove();
    Drive().Run({"photo", photo});
  }
  // A tap that does not wait, on the middle of what a person sees.
  static void QuickTapOn(const std::optional<driver::Seen>& seen) {
    ASSERT_TRUE(seen);
    QuickTap(seen->x + seen->w / 2, seen->y + seen->h / 2);
  }
  // The picture, under its hint.
  static std::optional<driver::Seen> Picture() { return driver::FieldOf(Drive(), "Touch Image to Change:"); }
};

TEST_F(PictureChangeScreenTest, WhileTheCurrentPictureComesOnlyTheStaffScreenRefusesAPhoto) {
  for (const PictureScreen& s : Screens()) {
    SCOPED_TRACE(s.scene);
    launcher::StandIn host("test.host");
    Drive().Open("test.host");
    Home().Script("ShowImage.ashx", {.lateMs = 5000});
    LoadScreen(s.scene, {.params = s.params});
    Advance(400);
    for (int i = 0; i < 5000 && Home().HeldReplies() < 1; ++i) platform::ProcessEvents(2);
    ASSERT_EQ(Home().HeldReplies(), 1);
    ASSERT_EQ(Drive().Scene(), s.scene);
    EXPECT_EQ(State().HaltNav.Truthy(), s.holdsNavigation);
    QuickTapOn(Picture());
    EXPECT_EQ(Drive().Sees("Take or Load Photo"), s.asksForPhoto);
    ClearDialogs();
    Home().ClearScripts();
    Drive().Wait(6000);
    EXPECT_FALSE(State().HaltNav.Truthy()) << "free once the picture has come";
  }
}

TEST_F(PictureChangeScreenTest, OnlyTheStaffScreenRefusesItsSaveWhileANewPhotoWaitsForItsUpload) {
  for (const PictureScreen& s : Screens()) {
    SCOPED_TRACE(s.scene);
    OpenFresh(s.scene, s.params);
    QueuePhoto();
    ASSERT_TRUE(driver::TapField(Drive(), "Touch Image to Change:"));
    ASSERT_TRUE(Drive().TapAndWatch("Load", 100));
    QuickTapOn(driver::FindText(Drive(), "Save This Picture"));
    EXPECT_EQ(Drive().Sees("No Picture To Save"), s.savesWhileCapturing);
    EXPECT_FALSE(Drive().Sees("Photo not Changed"));
    ClearDialogs();
    Drive().Settle();
  }
}

TEST_F(PictureChangeScreenTest, AnUploadAnsweredWithAnErrorPageIsTakenByTheStaffScreenAlone) {
  size_t uploads = 0;
  for (const PictureScreen& s : Screens()) {
    SCOPED_TRACE(s.scene);
    OpenFresh(s.scene, s.params);
    Home().Script("twSaveImage.aspx", {.text = "<!DOCTYPE html><html><body><h1>Server Error</h1></body></html>"});
    QueuePhoto();
    ASSERT_TRUE(driver::TapField(Drive(), "Touch Image to Change:"));
    ASSERT_TRUE(Drive().Tap("Load"));
    Drive().Wait(400);
    EXPECT_EQ(Home().RequestsFor("twSaveImage.aspx").size(), ++uploads);
    Home().ClearScripts();
    ClearDialogs();
    size_t before = Count(s.command);
    ASSERT_TRUE(Drive().Tap("Save This Picture"));
    EXPECT_EQ(Count(s.command) - before, s.pageTaken ? 1u : 0u);
    EXPECT_EQ(Drive().Sees("No Picture To Save") || Drive().Sees("Photo not Changed"), !s.pageTaken);
    ClearDialogs();
  }
}

}  // namespace
}  // namespace core
