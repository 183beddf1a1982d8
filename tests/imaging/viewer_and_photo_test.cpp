// The note picture viewer and the photo card, through the driver against the
// demo home.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "imaging/photo.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/picture_file.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "tests/support/driver.h"
#include "tests/support/tour.h"

namespace imaging {
namespace {

using core::State;

// Runs the note picture viewer, the photo card, LoadPhoto and the photo overlay on a real scene,
// with the demo home answering their requests. One driver serves the whole suite, so files put in
// its data folder may outlast a test, while scenes and the HTTP observer are reset after each.
// Viewer tests go through View with a list of note ids; photo tests must queue a photo with Run
// before the tap or call that asks for it. The local Sees looks at picture names, whereas the
// driver's own also finds text.
class NotePictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { drive_ = new driver::Driver(); }
  static void TearDownTestSuite() {
    delete drive_;
    drive_ = nullptr;
  }
  void SetUp() override {
    drive_->StartTest();
    core::PushBackEntry("splash", nullptr);
    drive_->Open(driver::kTourBackdrop);
  }
  void TearDown() override {
    platform::SetHttpObserver(nullptr);
    platform::ResetScenes();
  }
  void View(platform::List ids) {
    drive_->Overlay("imageViewOverlay", platform::MakeParams({{"NoteIDs", std::move(ids)}}));
  }
  bool Sees(const std::string& picture) {
    // A part of the name is enough, so "rightArrow" finds rightArrow.png.
    for (const auto& p : drive_->Pictures())
      if (p.text.find(picture) != std::string::npos) return true;
    return false;
  }
  // A real JPEG of w by h in the temporary folder.
  static void MakePicture(const std::string& name, int w, int h) {
    // The rectangle is placed by its centre, so half its size puts its corner at 0, 0.
    platform::DisplayObject box = platform::NewRect(w / 2.0, h / 2.0, w, h);
    box.SetFill(platform::Color::Rgb(30, 120, 200));
    box.Capture(platform::PathOf(name, platform::Folder::Temporary));
    box.Remove();
  }

  static driver::Driver* drive_;
};
driver::Driver* NotePictures::drive_ = nullptr;

TEST_F(NotePictures, TheViewerPagesThroughNotesWithTheirArrows) {
  View({5001, 5002, 5003});
  EXPECT_TRUE(drive_->Sees("Edith Carr"));
  EXPECT_TRUE(drive_->Sees("Amy Holt"));
  EXPECT_TRUE(Sees("rightArrow"));
  // The first page has no way back and the last no way on; only a page between them shows both
  // arrows.
  EXPECT_FALSE(Sees("leftArrow"));
  EXPECT_TRUE(Sees("image5001.jpg"));
  ASSERT_TRUE(drive_->Tap("rightArrow.png"));
  EXPECT_TRUE(drive_->Sees("Daniel Okafor"));
  EXPECT_TRUE(Sees("rightArrow") && Sees("leftArrow"));
  ASSERT_TRUE(drive_->Tap("rightArrow.png"));
  EXPECT_FALSE(Sees("rightArrow"));
  EXPECT_TRUE(Sees("leftArrow"));
  // The picture is stretched to the frame whatever its own proportions.
  for (const auto& p : drive_->Pictures())
    if (p.text.find("image5003.jpg") != std::string::npos) {
      EXPECT_NEAR(p.w, 750, 1);
      EXPECT_NEAR(p.h, 500, 1);
    }
  // Three pages seen make three requests, so details are fetched once for each page.
  EXPECT_EQ(drive_->Home()->RequestsFor("GetNoteDetails").size(), 3u);
}

TEST_F(NotePictures, ACachedNotePictureIsShownWithoutADownload) {
  // The viewer looks for image plus the note's id in the temporary folder, so the file has to
  // exist before it opens.
  MakePicture("image5002.jpg", 400, 300);
  std::vector<platform::HttpRequest> sent;
  platform::SetHttpObserver([&](const platform::HttpRequest& r) { sent.push_back(r); });
  View({5002});
  EXPECT_TRUE(Sees("image5002.jpg"));
  EXPECT_FALSE(Sees("rightArrow") || Sees("leftArrow"));
  // Other requests may still go out; only the picture's download must be absent.
  for (const auto& r : sent) EXPECT_EQ(r.url.find("ShowImage.ashx"), std::string::npos);
}

TEST_F(NotePictures, AnEmptyPageKeepsTheLastOneAndTheNextArrowCountsOn) {
  View({5001, 9999, 5003});
  // Note 9999 has nothing to show, so the first note stays on the screen, but the position still
  // moves on to the second.
  ASSERT_TRUE(drive_->Tap("rightArrow.png"));
  EXPECT_TRUE(drive_->Sees("Amy Holt"));
  EXPECT_FALSE(State().HaltNav.Truthy());
  // Counting from the empty second page, this tap reaches 5003. Had the position stayed with the
  // visible page, it would ask for 9999 again.
  ASSERT_TRUE(drive_->Tap("rightArrow.png"));
  EXPECT_TRUE(drive_->Sees("Dressing changed; the tear is healing well with no sign of infection."));
}

TEST_F(NotePictures, TheNoteLosesItsLineEndsAndReadsItsEscapes) {
  // Fields are split by ç and the note is the second. The encoded line end vanishes without
  // leaving a space, so "out." and "Tea" meet, while &amp; becomes & and %21 becomes an
  // exclamation mark.
  drive_->Home()->Script("GetNoteDetails", {.text = "xçSat out.&#x0D;Tea &amp; cake%21çAmy HoltçtodayçEdith Carr"});
  View({5001});
  EXPECT_TRUE(drive_->Sees("Sat out.Tea & cake!"));
}

TEST_F(NotePictures, ANoteIdThatCannotBeAFileNameGetsNoPicture) {
  std::vector<platform::HttpRequest> sent;
  platform::SetHttpObserver([&](const platform::HttpRequest& r) { sent.push_back(r); });
  // The answer is scripted so that there is a note to show for this id; the text must appear even
  // though no picture is asked for.
  drive_->Home()->Script("GetNoteDetails", {.text = "xçA noteçAmy HoltçtodayçEdith Carr"});
  View({"../../documents/settings"});
  EXPECT_TRUE(drive_->Sees("A note"));
  for (const auto& r : sent) EXPECT_EQ(r.url.find("ShowImage.ashx"), std::string::npos);
  EXPECT_TRUE(platform::FileExists("settings.txt", platform::Folder::Documents));
}

TEST_F(NotePictures, ThePhotoCardHandsOverChoosesAndClears) {
  std::string source = drive_->DataRoot() + "/garden.jpg";
  MakePicture("garden.jpg", 320, 240);
  // The photo is offered from the data folder, apart from the temporary folder where the pictures
  // are kept.
  std::filesystem::copy_file(platform::PathOf("garden.jpg", platform::Folder::Temporary), source);
  std::vector<std::string> heard;
  // The listener gets the data of a chosen photo, or an empty value when the card is cleared.
  platform::DisplayObject card = CreateSelectPhotoComponent(
      platform::CurrentScene()->View(), 400, 320,
      [&](const std::optional<ImageData>& data) { heard.push_back(data ? data->filename : "(cleared)"); });
  card.SetPosition(512, 400);
  platform::CurrentScene()->View().Insert(card);
  drive_->Settle();
  EXPECT_TRUE(drive_->Sees("Select file"));
  drive_->Run({"photo", source});
  ASSERT_TRUE(drive_->Tap("Select file"));
  ASSERT_TRUE(drive_->Tap("clearPhoto.png"));
  // A queued photo is used up by one request, so the camera needs its own.
  drive_->Run({"photo", source});
  ASSERT_TRUE(drive_->Tap("Open Camera & Take Photo"));
  ASSERT_EQ(heard.size(), 3u);
  // The photo is handed over under a new name beginning with img_, not as garden.jpg.
  EXPECT_EQ(heard[0].rfind("img_", 0), 0u);
  EXPECT_EQ(heard[1], "(cleared)");
  EXPECT_TRUE(heard[2].ends_with(".jpg"));
  EXPECT_FALSE(drive_->Sees("Select file"));
  // A cancelled camera changes nothing.
  ASSERT_TRUE(drive_->Tap("clearPhoto.png"));
  ASSERT_TRUE(drive_->Tap("Open Camera & Take Photo"));
  // The fourth call came from clearing the card; the cancelled camera added none.
  EXPECT_EQ(heard.size(), 4u);
  EXPECT_TRUE(drive_->Sees("Select file"));
}

TEST_F(NotePictures, ADeletedPhotoIsStillHandedOverAndAStartPictureIsShown) {
  std::string source = drive_->DataRoot() + "/garden.jpg";
  MakePicture("garden.jpg", 320, 240);
  // An earlier test may have left garden.jpg in the shared data folder, and a plain copy would
  // fail on it.
  std::filesystem::copy_file(platform::PathOf("garden.jpg", platform::Folder::Temporary), source,
                             std::filesystem::copy_options::overwrite_existing);
  drive_->Run({"photo", source});
  PhotoResult result;
  bool existedInListener = false;
  LoadPhoto(
      platform::CurrentScene()->guard(),
      [&](const PhotoResult& r) {
        result = r;
        // The file is looked for inside the listener because it is gone once the call is over: the
        // listener runs first, the deletion follows.
        existedInListener = platform::FileExists(r.filename, platform::Folder::Temporary);
      },
      platform::Folder::Temporary, true);
  drive_->Settle();
  EXPECT_TRUE(result.success);
  EXPECT_TRUE(existedInListener);
  // The image stays usable after its file has been deleted.
  EXPECT_GT(result.image.Width(), 300);
  EXPECT_FALSE(platform::FileExists(result.filename, platform::Folder::Temporary));

  platform::DisplayObject group = platform::CurrentScene()->View();
  // A start picture that does not exist leaves the card empty and still offering a choice.
  platform::DisplayObject missing = CreateSelectPhotoComponent(group, 400, 320, nullptr, "nothere.jpg");
  group.Insert(missing.SetPosition(300, 400));
  platform::DisplayObject started = CreateSelectPhotoComponent(group, 400, 320, nullptr, "garden.jpg");
  group.Insert(started.SetPosition(750, 400));
  drive_->Settle();
  int selectFile = 0;
  // Each exact match adds one. Two cards with a single "Select file" mean that only the one with
  // the missing picture is empty.
  for (const auto& t : drive_->Texts()) selectFile += t.text == "Select file";
  EXPECT_EQ(selectFile, 1);
  EXPECT_TRUE(drive_->Sees("clearPhoto.png"));
}

TEST_F(NotePictures, TheOverlayReportsWhatItSavedOrNothing) {
  std::vector<PhotoResult> results;
  platform::DisplayObject group = platform::CurrentScene()->View();
  ShowAdvancedPhotoOverlay(group, [&](const PhotoResult& r) { results.push_back(r); });
  drive_->Settle();
  ASSERT_EQ(drive_->OverlayName(), "advancedImage");
  // Asking again while the overlay is open does nothing. Both listeners fill the same list, so the
  // single result after closing shows that this second one was never called.
  ShowAdvancedPhotoOverlay(group, [&](const PhotoResult& r) { results.push_back(r); });
  ASSERT_TRUE(drive_->Tap("closeWindow.png"));
  ASSERT_EQ(results.size(), 1u);
  // Closing without saving still reports back, with success false and an empty name, so a caller
  // is not left waiting.
  EXPECT_FALSE(results[0].success);
  EXPECT_EQ(results[0].filename, "");
  EXPECT_FALSE(State().OverlayShow.Truthy());
  // Once closed, the overlay can be opened again with a new listener.
  ShowAdvancedPhotoOverlay(group, [&](const PhotoResult& r) { results.push_back(r); });
  drive_->Settle();
  ASSERT_TRUE(drive_->Tap("Save"));
  ASSERT_TRUE(drive_->Tap("Yes"));
  ASSERT_EQ(results.size(), 2u);
  EXPECT_TRUE(results[1].success);
  // No picture has been saved yet, so the first name in the series is free.
  EXPECT_EQ(results[1].filename, "img1.jpg");
  EXPECT_GT(results[1].image.Width(), 800);
}

}  // namespace
}  // namespace imaging
