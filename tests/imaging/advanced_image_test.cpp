// The picture side of the overlay through the driver: the collage, its
// tools, the drawing, labels, the body map and saving.
#include "tests/imaging/overlay_fixture.h"

namespace imaging {
namespace {

using core::State;

TEST_F(Overlay, ACollageWithDrawingIsSavedAsTheScreenShowsIt) {
  Open(platform::MakeParams({{"ClientID", 7}}));
  FillFirstFrame("Male Body Map - Colour - Stock");
  EXPECT_TRUE(SeesPicture("maleBodyMap"));
  DrawModeOn();
  drive_->Drag(120, 220, 330, 300);
  Answer("btnArrowIcon.png");
  drive_->Drag(860, 240, 640, 360);
  Answer("btnLabIcon.png");
  drive_->TapAt(700, 640);  // where the label goes on the picture: the place is the point
  ASSERT_TRUE(EditPanelOpen());
  Answer("OK");
  EXPECT_TRUE(drive_->Sees("Your Label"));

  std::string shot = ::testing::TempDir() + "/collage_screen_" + std::to_string(::getpid()) + ".png";
  ASSERT_TRUE(drive_->Shot(shot));
  Answer("Save");
  Answer("Yes");
  EXPECT_EQ(State().ReturnVariable.Text(), "img1.jpg");
  EXPECT_EQ(drive_->OverlayName(), "");
  EXPECT_EQ(closed_, 1);
  EXPECT_FALSE(State().HaltNav.Truthy());

  // The file is the collage panel at the screen's resolution, and it looks
  // like the screen did: sample a grid and compare the colours.
  std::string saved = Temp("img1.jpg");
  auto size = platform::PictureFileSize(saved);
  ASSERT_TRUE(size);
  EXPECT_NEAR(size->width, kPanelWidth + 2, 3);
  EXPECT_NEAR(size->height, kPanelHeight + 2, 3);
  double left = kPanelX - (kPanelWidth + 2) / 2, top = kPanelY - (kPanelHeight + 2) / 2;
  auto saved_at = [&](double x, double y) {
    return platform::PixelAt(saved, int(std::lround(x - left)), int(std::lround(y - top)));
  };
  auto shot_at = [&](double x, double y) { return platform::PixelAt(shot, int(std::lround(x)), int(std::lround(y))); };
  double difference = 0;
  int samples = 0;
  for (double x = 50; x < 910; x += 43)
    for (double y = 170; y < 700; y += 41) {
      auto a = saved_at(x, y), b = shot_at(x, y);
      ASSERT_TRUE(a && b);
      difference += (std::abs(a->r - b->r) + std::abs(a->g - b->g) + std::abs(a->b - b->b)) / 3;
      ++samples;
    }
  EXPECT_LT(difference / samples, 0.04);
  // The arrow's head and the label's text are in the picture where the
  // screen showed them.
  for (platform::Point p : {platform::Point{640, 360}, platform::Point{690, 640}}) {
    auto a = saved_at(p.x, p.y), b = shot_at(p.x, p.y);
    ASSERT_TRUE(a && b);
    EXPECT_NEAR(a->r, b->r, 0.15) << p.x << "," << p.y;
    if (p.x == 640) {
      EXPECT_LT(a->r + a->g + a->b, 0.6);
    }
  }
  if (const char* keep = std::getenv("TW_TOUR_SHOTS")) {
    std::filesystem::create_directories(keep);
    std::filesystem::copy_file(saved, std::string(keep) + "/collage_saved.jpg",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(shot, std::string(keep) + "/collage_screen.png",
                               std::filesystem::copy_options::overwrite_existing);
  }
}

TEST_F(Overlay, AFailedSaveKeepsTheCollageAndCanBeTriedAgain) {
  Open();
  FillFirstFrame("Male Body Map - BW - Stock");
  // Something that is not a file stands where the picture would be written.
  std::filesystem::create_directories(Temp("img1.jpg"));
  Answer("Save");
  Answer("Yes");
  EXPECT_TRUE(drive_->Sees("Picture Not Saved"));
  EXPECT_FALSE(State().HaltNav.Truthy());
  EXPECT_EQ(drive_->OverlayName(), "advancedImage");
  Answer("OK");
  EXPECT_TRUE(SeesPicture("maleBodyMapOld"));
  std::filesystem::remove(Temp("img1.jpg"));
  platform::WriteFile("img1.jpg", platform::Folder::Temporary, "taken");
  platform::WriteFile("img2.jpg", platform::Folder::Temporary, "taken");
  Answer("Save");
  Answer("Yes");
  EXPECT_EQ(State().ReturnVariable.Text(), "img3.jpg");
  EXPECT_TRUE(platform::PictureFileSize(Temp("img3.jpg")));
}

TEST_F(Overlay, MarksAreSavedOnlyWhileDrawModeIsOn) {
  Open(platform::MakeParams({{"NoVideo", 0}}));
  EXPECT_FALSE(drive_->Sees("Video"));
  DrawModeOn();
  drive_->Drag(100, 200, 400, 200);
  DrawModeOn();  // off again: the stroke stays, hidden
  Answer("Save");
  Answer("Yes");
  std::string saved = Temp(State().ReturnVariable.Text());
  auto at = platform::PixelAt(saved, static_cast<int>(250 - (kPanelX - kPanelWidth / 2)) + 1,
                              static_cast<int>(200 - (kPanelY - kPanelHeight / 2)) + 1);
  ASSERT_TRUE(at);
  EXPECT_GT(at->r + at->g + at->b, 2.0) << "the hidden stroke is not in the picture";
}

TEST_F(Overlay, AnArrowWithoutLengthHasNoHead) {
  Open();
  DrawModeOn();
  Answer("btnArrowIcon.png");
  drive_->TapAt(500, 400);  // a touch on the drawing: the place is the point
  drive_->Drag(300, 300, 500, 300);
  platform::DisplayObject layer = FindNamed(platform::StageRoot(), "drawLayer");
  ASSERT_TRUE(layer);
  ASSERT_EQ(layer.NumChildren(), 3);  // the surface and two marks
  EXPECT_EQ(layer.Child(1).NumChildren(), 1);
  EXPECT_EQ(layer.Child(2).NumChildren(), 2);
  Answer("btnUndoIcon.png");
  Answer("btnUndoIcon.png");
  Answer("btnUndoIcon.png");
  EXPECT_EQ(layer.NumChildren(), 1);
}

TEST_F(Overlay, TheBodyMapIsFetchedAfreshAndItsIdEscaped) {
  std::vector<platform::HttpRequest> sent;
  platform::SetHttpObserver([&](const platform::HttpRequest& r) { sent.push_back(r); });
  platform::WriteFile("bodyMap_7.jpg", platform::Folder::Temporary, "an old map");
  Open(platform::MakeParams({{"ClientID", 7}}));
  auto map = platform::ReadFile("bodyMap_7.jpg", platform::Folder::Temporary);
  ASSERT_TRUE(map);
  EXPECT_NE(*map, "an old map");
  ASSERT_TRUE(drive_->Tap("blankImage6.png", 1));  // the first frame's placeholder
  Answer("btnBookIcon.png");
  EXPECT_TRUE(drive_->Sees("Body Map - Client Specific"));

  sent.clear();
  Open(platform::MakeParams({{"ClientID", "7-a"}}));
  bool escaped = false;
  for (const auto& r : sent)
    if (r.url.find("ShowImage.ashx") != std::string::npos)
      escaped = r.url.ends_with("?UCode=" + State().SiteCode.Text() +
                                "&DevCode=Lounge%20Tablet&SysCode=TWLau&ImageType=BodyMap&ImageID=7%2da&StaffID=1");
  EXPECT_TRUE(escaped);

  // An id that cannot be a plain file name is not fetched; the overlay
  // goes on without the map.
  for (const char* id : {"../7", "7&x=1"}) {
    sent.clear();
    Open(platform::MakeParams({{"ClientID", id}}));
    for (const auto& r : sent) EXPECT_EQ(r.url.find("ShowImage.ashx"), std::string::npos) << id;
    EXPECT_TRUE(drive_->Sees("Aspect Ratio:"));
  }
}

TEST_F(Overlay, AFailedBodyMapLeavesItOutAndClosingDuringItFreesNavigation) {
  drive_->Home()->Script("ShowImage.ashx", {.drop = true});
  Open(platform::MakeParams({{"ClientID", 7}}));
  EXPECT_FALSE(State().HaltNav.Truthy());
  ASSERT_TRUE(drive_->Tap("blankImage6.png", 1));  // the first frame's placeholder
  Answer("btnBookIcon.png");
  EXPECT_TRUE(drive_->Sees("Male Body Map - Colour - Stock"));
  EXPECT_FALSE(drive_->Sees("Body Map - Client Specific"));

  // The map is slow to come; the user closes the overlay meanwhile.
  drive_->Home()->ClearScripts();
  drive_->Home()->Script("ShowImage.ashx", {.lateMs = 60000});
  platform::ResetScenes();
  closed_ = 0;
  Open(platform::MakeParams({{"ClientID", 7}}), false);
  for (int i = 0; i < 500 && drive_->Home()->HeldReplies() == 0; ++i) {
    platform::ProcessEvents(5);
    platform::AdvanceClock(10);
  }
  ASSERT_TRUE(State().HaltNav.Truthy());
  platform::DispatchTouch(platform::TouchPhase::Began, 1, 984, 36);
  platform::DispatchTouch(platform::TouchPhase::Ended, 1, 984, 36);
  drive_->Settle();
  EXPECT_EQ(drive_->OverlayName(), "");
  EXPECT_EQ(closed_, 1);
  EXPECT_FALSE(State().HaltNav.Truthy());
  EXPECT_EQ(State().ReturnVariable.Text(), "");
}

TEST_F(Overlay, LabelsArePlacedEditedMovedAndUndone) {
  Open();
  DrawModeOn();
  Answer("btnLabIcon.png");
  drive_->TapAt(400, 400);  // where the label goes on the picture: the place is the point
  ASSERT_TRUE(EditPanelOpen());
  ASSERT_TRUE(driver::TapBelow(*drive_, "Your Label Text", 1));  // into the text box
  ASSERT_TRUE(drive_->Type(" by the bed"));
  EXPECT_TRUE(SeesPicture("btnHideKeyboard"));
  Answer("Cancel");
  EXPECT_FALSE(EditPanelOpen());
  EXPECT_TRUE(drive_->Sees("Your Label"));
  EXPECT_FALSE(drive_->Sees("Your Label by the bed"));

  // Touching the label with the label tool takes it up again; dragging
  // moves it and letting go opens the editor on it.
  drive_->Drag(400, 400, 600, 500);
  ASSERT_TRUE(EditPanelOpen());
  ASSERT_TRUE(driver::TapBelow(*drive_, "Your Label Text", 1));
  ASSERT_TRUE(drive_->Type("Bruise"));
  EXPECT_TRUE(SeesPicture("btnHideKeyboard"));
  Answer("OK");
  bool moved = false;
  for (const auto& t : drive_->Texts())
    if (t.text.find("Bruise") != std::string::npos) moved = std::abs(t.y + t.h / 2 - 500) < 15;
  EXPECT_TRUE(moved);
  Answer("btnUndoIcon.png");
  for (const auto& t : drive_->Texts()) EXPECT_EQ(t.text.find("Bruise"), std::string::npos);
}

TEST_F(Overlay, ThePictureToolsFillClearAndMergeSelectedFrames) {
  Open();
  Answer("1 Picture");
  Answer("4 Pictures");
  // The grid's top two frames, whatever each shows as the test goes on: the
  // places are the point.
  drive_->TapAt(250, 300);
  drive_->TapAt(700, 300);
  std::string photo = drive_->DataRoot() + "/wound.jpg";
  platform::DisplayObject box = platform::NewRect(80, 60, 160, 120);
  box.SetFill(platform::Color::Rgb(200, 60, 60));
  ASSERT_TRUE(box.Capture(photo));
  box.Remove();
  drive_->Run({"photo", photo});
  Answer("btnCamera.png");
  // Both selected frames show the photo, kept under the first capture name.
  int shown = 0;
  for (const auto& p : drive_->Pictures()) shown += p.text.find("imagetmp100.jpg") != std::string::npos;
  EXPECT_EQ(shown, 2);
  // The tools stay; with the selection cleared, a merge is refused.
  Answer("btnMergeIcon.png");
  EXPECT_TRUE(drive_->Sees("You must select at least two pictures to perform a merge."));
  Answer("OK");
  drive_->TapAt(250, 300);
  Answer("btnRemoveIcon.png");  // a picture becomes a black box
  shown = 0;
  for (const auto& p : drive_->Pictures()) shown += p.text.find("imagetmp100.jpg") != std::string::npos;
  EXPECT_EQ(shown, 1);
  drive_->TapAt(250, 300);
  Answer("btnRemoveIcon.png");  // and the black box the placeholder again
  int placeholders = 0;
  for (const auto& p : drive_->Pictures()) placeholders += p.text.find("blankImage6") != std::string::npos;
  EXPECT_EQ(placeholders, 3);
  drive_->TapAt(250, 300);
  drive_->TapAt(700, 300);
  Answer("btnMergeIcon.png");
  // Changing the count after a merge asks first; No keeps the merge.
  Answer("4 Pictures");
  Answer("2 Pictures");
  EXPECT_TRUE(drive_->Sees("Modified Pictures"));
  Answer("No");
  EXPECT_TRUE(drive_->Sees("4 Pictures"));
  // Frame 1 spans the top row, centred between the two cells; frame 2 is
  // hidden under it.
  int merged = 0, photos = 0;
  for (const auto& p : drive_->Pictures()) {
    photos += p.text.find("imagetmp100.jpg") != std::string::npos;
    merged += p.text.find("blankImage6") != std::string::npos && std::abs(p.x + p.w / 2 - 477.5) < 2 &&
              std::abs(p.y + p.h / 2 - (156 + 137)) < 2;
  }
  EXPECT_EQ(photos, 0);
  EXPECT_EQ(merged, 1);
}

TEST_F(Overlay, AFreeHandStrokeDrawsEveryThirdMove) {
  Open();
  DrawModeOn();
  platform::DispatchTouch(platform::TouchPhase::Began, 1, 200, 300);
  for (int i = 1; i <= 5; ++i) platform::DispatchTouch(platform::TouchPhase::Moved, 1, 200 + 20 * i, 300);
  platform::DispatchTouch(platform::TouchPhase::Ended, 1, 300, 300);
  drive_->Settle();
  platform::DisplayObject layer = FindNamed(platform::StageRoot(), "drawLayer");
  ASSERT_EQ(layer.NumChildren(), 2);
  EXPECT_EQ(layer.Child(1).NumChildren(), 2);
}

}  // namespace
}  // namespace imaging
