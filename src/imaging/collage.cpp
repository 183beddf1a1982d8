// Picture mode of the overlay: the options bar, the frames of the collage,
// selecting frames and the picture tools that fill, clear, merge and
// reshape them.
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/images.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "imaging/advanced_image.h"
#include "imaging/palette.h"
#include "platform/device.h"
#include "platform/files.h"

namespace theme = core::theme;

namespace imaging {

void AdvancedImage::InitPictures() { frames_.assign(kFrameCount, Frame{}); }

void AdvancedImage::LoadPictureMode() {
  RemovePictureMode();
  optionsBar_ = platform::NewGroup();
  optionsBar_.SetName("pictureOptions");
  optionsBar_.Insert(Text({.text = "Aspect Ratio:", .x = 30, .y = 128, .size = 13}));
  ratioSwitch_ =
      platform::Switch({.left = 122, .top = 112, .initialState = keepProportions_, .onChange = [this](bool on) {
                          keepProportions_ = on;
                          for (auto& f : frames_) f.Aspect = "Parent";
                          LoadPictures();
                        }});
  optionsBar_.Insert(ratioSwitch_.View());
  optionsBar_.Insert(Text({.text = "Include Frame:", .x = 188, .y = 128, .size = 13}));
  frameSwitchView_ =
      platform::Switch({.left = 290, .top = 112, .initialState = frameSwitch_, .onChange = [this](bool on) {
                          frameSwitch_ = on;
                          LoadPictures();
                        }});
  optionsBar_.Insert(frameSwitchView_.View());
  optionsBar_.Insert(Text({.text = "No. Pictures:", .x = 356, .y = 128, .size = 13}));
  std::vector<Choice> counts;
  for (int n : {1, 2, 4, 6, 8, 9, 12, 16})
    counts.push_back({std::to_string(n), std::to_string(n) + (n == 1 ? " Picture" : " Pictures")});
  pictureList_ = std::make_unique<DropDown>("txtPictureList", counts, "1", 446, 113, 110, [this](const Choice& c) {
    SetPictureAmount(static_cast<int>(platform::ParseNumber(c.value).value_or(1)));
  });
  optionsBar_.Insert(pictureList_->View());
  optionsBar_.Insert(Text({.text = "Orientation:", .x = 568, .y = 128, .size = 13}));
  orientationList_ = std::make_unique<DropDown>(
      "txtOrientationList", std::vector<Choice>{{"Landscape", "Landscape"}, {"Portrait", "Portrait"}}, orientation_,
      648, 113, 110, [this](const Choice& c) { SelectOrientation(c.value); });
  optionsBar_.Insert(orientationList_->View());
  DisplayObject drawBox = platform::NewRoundedRect(860, 128, 160, 40, 8);
  drawBox.SetFill(theme::kMist).SetStroke(theme::kBoxLine, 1);
  optionsBar_.Insert(drawBox);
  optionsBar_.Insert(Text({.text = "Draw Mode:", .x = 786, .y = 128, .size = 12}));
  optionsBar_.Insert(platform::NewImage("Images/drawIcon.png", 22, 22).SetPosition(871, 128));
  drawSwitch_ = platform::Switch(
      {.left = 884, .top = 112, .initialState = drawMode_, .onChange = [this](bool on) { DrawModeSwitch(on); }});
  optionsBar_.Insert(drawSwitch_.View());
  FadeIn(optionsBar_);
  work_.Insert(optionsBar_);
  saveButton_ = NewSaveButton();
  work_.Insert(saveButton_);
  // Each showing of picture mode asks for a layout of one frame.
  SetPictureAmount(1);
}

void AdvancedImage::RemovePictureMode() {
  if (pictureList_) pictureList_->CloseList();
  if (orientationList_) orientationList_->CloseList();
  pictureList_.reset();
  orientationList_.reset();
  optionsBar_.Remove();
  saveButton_.Remove();
  picTools_.Remove();
  highlights_.Remove();
  collage_.Remove();
}

void AdvancedImage::AskRelayout(std::function<void()> change) {
  if (!mergeMade_ && !pictureLoaded_) {
    change();
    InitNumPics();
    return;
  }
  core::ShowSimpleQuestion(guard(), "Modified Pictures",
                           "By changing the number of pictures you may lose pictures or picture formats you have "
                           "already loaded.  Is that OK?",
                           [this, change = std::move(change)](const core::DialogAnswer& a) {
                             if (a.button == 1) {
                               change();
                               InitNumPics();
                               return;
                             }
                             // The drop-downs go back to what the layout shows;
                             // back from video mode the frames are shown as
                             // they were left.
                             if (pictureList_) pictureList_->SetValue(std::to_string(count_));
                             if (orientationList_) orientationList_->SetValue(orientation_);
                             if (!collage_) LoadPictures();
                           });
}

void AdvancedImage::SetPictureAmount(int count) {
  AskRelayout([this, count] { count_ = count; });
}

void AdvancedImage::SelectOrientation(const std::string& orientation) {
  AskRelayout([this, orientation] { orientation_ = orientation; });
}

void AdvancedImage::InitNumPics() {
  LayOut(frames_, count_, orientation_);
  LoadPictures();
}

void AdvancedImage::LoadPictures() {
  DisplayObject old = collage_;
  collage_ = platform::NewGroup();
  collage_.SetName("collage");
  DisplayObject panel = platform::NewRect(kPanelX, kPanelY, kPanelWidth, kPanelHeight);
  panel.SetFill(platform::colors::kWhite).SetStroke(platform::colors::kBlack, 2);
  collage_.Insert(panel);
  for (int n = 1; n <= kFrameCount; ++n) {
    const Frame& f = frames_[n - 1];
    if (!f.Visible) continue;
    DisplayObject shown;
    if (f.ImageFile.empty()) {
      shown = platform::NewRect(f.Left, f.Top, f.TargetWidth, f.TargetHeight);
      shown.SetFill(f.Colour);
    } else {
      shown = core::StandardImage({.name = f.ImageFile,
                                   .x = f.Left,
                                   .y = f.Top,
                                   .withFrame = frameSwitch_,
                                   .maintainAspect = f.KeepsProportions(keepProportions_),
                                   .targetWidth = f.TargetWidth,
                                   .targetHeight = f.TargetHeight,
                                   .location = f.ImageLocation == "Temporary" ? "Temporary" : ""});
    }
    shown.SetName("frame" + std::to_string(n));
    shown.OnTouch(OnRelease([this, n] { ImageTouch(n); }));
    collage_.Insert(shown);
  }
  for (auto& f : frames_) f.Selected = 0;
  selectedCount_ = 0;
  highlights_.Remove();
  highlights_ = platform::NewGroup();
  // The drawing lies on top of the frames, carried over from the old group.
  for (auto& layer : layers_) collage_.Insert(layer);
  old.Remove();
  work_.Insert(collage_);
  work_.Insert(highlights_);
  if (picTools_) picTools_.ToFront();
}

void AdvancedImage::ImageTouch(int n) {
  if (Busy() || drawMode_) return;
  Frame& f = frames_[n - 1];
  if (f.Selected > 0) {
    f.Selected = 0;
    --selectedCount_;
  } else {
    ++selectedCount_;
    f.Selected = selectedCount_;
  }
  highlights_.RemoveChildren();
  for (const auto& frame : frames_) {
    if (!frame.Visible || frame.Selected == 0) continue;
    DisplayObject outline = platform::NewRect(frame.Left, frame.Top, frame.TargetWidth - 3, frame.TargetHeight - 3);
    outline.SetFill(Color::Clear()).SetStroke(theme::kCollageChosen, 3);
    highlights_.Insert(outline);
    DisplayObject number = platform::NewText(
        {.text = std::to_string(frame.Selected), .font = "Arial-Bold", .size = 12, .color = theme::kCollageChosen});
    number.SetAnchor(1, 0).SetPosition(frame.Left + frame.TargetWidth / 2 - 10,
                                       frame.Top - frame.TargetHeight / 2 + 10);
    highlights_.Insert(number);
  }
  LoadPictureEditMode();
}

void AdvancedImage::LoadPictureEditMode() {
  picTools_.Remove();
  picTools_ = DisplayObject();
  if (selectedCount_ <= 0) return;
  picTools_ = platform::NewGroup();
  picTools_.SetName("pictureTools");
  const char* pictures[] = {"Images/btnCamera.png",     "Images/btnLoadIcon.png",  "Images/btnBookIcon.png",
                            "Images/btnRemoveIcon.png", "Images/btnMergeIcon.png", "Images/btnAspect.png"};
  for (int id = 1; id <= 6; ++id)
    picTools_.Insert(PictureButton(
        pictures[id - 1], kToolsX, kToolsTop + 60 * (id - 1), [this, id] { PicToolClick(id); }, 50, 50));
  DrawBackgroundSwatch();
  FadeIn(picTools_);
  work_.Insert(picTools_);
}

void AdvancedImage::DrawBackgroundSwatch() {
  backSwatch_.Remove();
  if (!picTools_) return;
  backSwatch_ = SwatchButton(background_, kToolsX, kToolsTop + 360, [this] { ShowColours(2); });
  picTools_.Insert(backSwatch_);
}

void AdvancedImage::PicToolClick(int tool) {
  if (Busy()) return;
  switch (tool) {
    case 1:
    case 2:
      FillSelectedFromDevice(tool == 1);
      return;
    case 3:
      libraryPanel_.Open(View(), library_, [this](const LibraryEntry& e) {
        bool took = false;
        for (auto& f : frames_) {
          if (!f.Visible || f.Selected == 0) continue;
          f.ImageFile = e.file;
          f.ImageLocation = e.location;
          took = true;
        }
        if (took) pictureLoaded_ = true;
        LoadPictures();
      });
      return;
    case 4:
      for (auto& f : frames_) {
        if (!f.Visible || f.Selected == 0) continue;
        if (f.ImageFile.empty()) {
          f.ImageFile = kPlaceholder;
          f.ImageLocation = "Resource";
        } else {
          f.ImageFile = "";
          f.Colour = background_;
        }
      }
      break;
    case 5:
      if (auto refusal = MergeRefusal(frames_)) {
        core::ShowSimpleAlert("Cannot Do Merge", *refusal);
        return;
      }
      Merge(frames_, NumberVertices(count_, orientation_), NumberHorizontals(count_, orientation_));
      mergeMade_ = true;
      break;
    case 6:
      if (selectedCount_ == 0) {
        core::ShowSimpleAlert("Cannot Change Aspect", "You must select a picture to change its aspect ratio.");
        return;
      }
      for (auto& f : frames_) {
        if (!f.Visible || f.Selected == 0) continue;
        f.Aspect = f.KeepsProportions(keepProportions_) ? "" : "1";
      }
      break;
    default:
      return;
  }
  // The selection is cleared; the tools stay on show.
  LoadPictures();
}

void AdvancedImage::FillSelectedFromDevice(bool camera) {
  std::string os = platform::PlatformName();
  if (os == "Win" || platform::IsSimulator()) {
    core::ShowSimpleAlert("Cannot Take Picture", "You cannot take pictures when using app on Windows.");
    return;
  }
  if (selectedCount_ == 0) {
    if (camera) {
      core::ShowSimpleAlert("Cannot Take Picture",
                            "You must select at least one picture first before you can take a picture.");
    } else {
      core::ShowSimpleAlert("Cannot Load Picture",
                            "You must select at least one picture first before you can load a picture.");
    }
    return;
  }
  core::State().CameraLoaded = 1;
  ++captureCounter_;
  std::string name = "imagetmp" + std::to_string(captureCounter_) + ".jpg";
  auto done = [this, name](bool ok) {
    core::State().CameraLoaded = platform::Value();
    if (!ok || !platform::FileExists(name, platform::Folder::Temporary)) return;
    for (auto& f : frames_) {
      if (!f.Visible || f.Selected == 0) continue;
      f.ImageFile = name;
      f.ImageLocation = "Temporary";
    }
    pictureLoaded_ = true;
    LoadPictures();
  };
  if (camera) {
    platform::TakePhoto(guard(), platform::CameraSide::Back, name, done);
  } else {
    platform::ChoosePhoto(guard(), name, done);
  }
}

void AdvancedImage::SetBackgroundColour(platform::Color colour) {
  background_ = colour;
  for (auto& f : frames_) {
    if (!f.Visible || f.Selected == 0) continue;
    f.ImageFile = "";
    f.Colour = colour;
  }
  LoadPictures();
  DrawBackgroundSwatch();
}

}  // namespace imaging
