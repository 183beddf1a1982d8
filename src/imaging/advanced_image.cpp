// The frame of the picture and video overlay: its parameters, the site
// settings it reads on entry, the download of the resident's body map, the
// mode bar, the palette, saving a picture and closing.
#include "imaging/advanced_image.h"

#include "core/link/pictures.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "imaging/palette.h"
#include "platform/files.h"
#include "platform/loop.h"
#include "platform/scene.h"

namespace theme = core::theme;

namespace imaging {
namespace {

std::function<void()>& PendingCloseListener() {
  static std::function<void()> listener;
  return listener;
}

platform::SceneRegistrar<AdvancedImage> registrar("advancedImage");

}  // namespace

void SetAdvancedImageCloseListener(std::function<void()> listener) { PendingCloseListener() = std::move(listener); }

bool AdvancedImage::Busy() { return core::State().HaltNav.Truthy(); }
void AdvancedImage::SetBusy(bool busy) {
  if (busy)
    busy_.emplace();
  else
    busy_.reset();
}

AdvancedImage::AdvancedImage()
    : OverlayScreen({.title = "Advanced Image / Video Options...",
                     .window = core::kFullPageOverlayWindow,
                     .titleRow = core::kFullPageTitleRow}) {}

void AdvancedImage::Opening(const platform::Params& params) {
  closeListener_ = std::move(PendingCloseListener());
  PendingCloseListener() = nullptr;
  auto noVideo = platform::Field(params, "NoVideo").Number();
  noVideo_ = noVideo ? static_cast<int>(*noVideo) : 1;
  clientId_ = platform::Field(params, "ClientID").Text();
}

void AdvancedImage::DrawStill() {
  work_ = platform::NewGroup();
  Body().Insert(work_);
}

void AdvancedImage::Show(platform::Phase phase) {
  if (phase != platform::Phase::Did) return;
  FetchText("GetSystemSetting", {"VideosOn;MaxVidSize;HideExplicitImages"},
            [this](const std::string& reply) { ProcessSettings(reply); }, {.ready = false});
}

void AdvancedImage::ProcessSettings(const std::string& reply) {
  std::vector<std::string> values = core::split(reply, core::kRowSeparator);
  values.resize(3);
  maxVideoSize_ = platform::ParseNumber(core::trim(values[1]));
  hideExplicit_ = core::trim(values[2]);
  if (clientId_.empty()) {
    Continue();
    return;
  }
  // The resident's body map is fetched afresh at every opening. A name that
  // is not a plain file name, or a download that fails, leaves the map out
  // and the overlay goes on without it.
  std::string name = "bodyMap_" + clientId_ + ".jpg";
  if (!core::IsSafeServerName(name)) {
    Continue();
    return;
  }
  platform::RemoveFile(name, platform::Folder::Temporary);
  SetBusy(true);
  core::CachedPicture(guard(), {.type = "BodyMap", .id = clientId_, .fileName = name, .siteCode = true, .fresh = true},
                      [this](const std::string&) { Continue(); });
}

void AdvancedImage::Continue() {
  std::string mapId = clientId_;
  if (!mapId.empty() && !platform::FileExists("bodyMap_" + mapId + ".jpg", platform::Folder::Temporary)) mapId = "";
  library_ = InitLibraryData(mapId, hideExplicit_);
  BuildModeBar();
  orientation_ = "Landscape";
  frameSwitch_ = true;
  mode_ = 1;
  drawMode_ = false;
  keepProportions_ = true;
  mergeMade_ = false;
  pictureLoaded_ = false;
  InitPictures();
  // The overlay is built: whatever held it, it may be used.
  SetBusy(false);
  Ready();
  LoadPictureMode();
}

void AdvancedImage::BuildModeBar() {
  modeBar_.Remove();
  modeBar_ = platform::NewGroup();
  modeBar_.SetName("modeBar");
  struct Mode {
    int id;
    const char *picture, *caption;
    double left;
  };
  std::vector<Mode> modes = {{1, "Images/btnPicture.png", "Picture", 30}};
  if (noVideo_ == 1) modes.push_back({2, "Images/btnVideo.png", "Video", 170});
  for (const Mode& m : modes) {
    bool chosen = m.id == mode_;
    DisplayObject back = platform::NewRoundedRect(m.left + 65, 84, 130, 40, 8);
    back.SetFill(chosen ? theme::kChosen : platform::colors::kWhite)
        .SetStroke(chosen ? theme::kChosenLine : theme::kBoxLine, 1);
    int id = m.id;
    back.SetTouchSize(theme::kTouchTarget).OnTouch(OnRelease([this, id] { ChooseMode(id); }));
    modeBar_.Insert(back);
    modeBar_.Insert(platform::NewImage(m.picture, 32, 32).SetPosition(m.left + 24, 84));
    modeBar_.Insert(Text({.text = m.caption, .x = m.left + 48, .y = 84, .size = 15, .bold = chosen}));
  }
  Body().Insert(modeBar_);
}

void AdvancedImage::ChooseMode(int mode) {
  if (Busy() || mode == mode_) return;
  mode_ = mode;
  BuildModeBar();
  if (mode == 2) {
    RemovePictureMode();
    DiscardDrawing();
    LoadVideoMode();
  } else {
    RemoveVideoMode();
    LoadPictureMode();
  }
}

platform::DisplayObject AdvancedImage::NewSaveButton() {
  return core::StandardButton({.text = "Save",
                               .listener = core::OnRelease([this] { CheckSave(); }),
                               .id = "save",
                               .x = 512,
                               .y = kFootY,
                               .fontSize = 16,
                               .bold = true});
}

void AdvancedImage::CheckSave() {
  if (Busy()) return;
  if (mode_ == 1) {
    core::ShowSimpleQuestion(guard(), "Save Your Picture",
                             "Are you sure you want to save this picture?  Once saved this screen will close and you "
                             "will be taken back to your previous screen.",
                             [this](const core::DialogAnswer& a) {
                               if (a.button == 1) SavePicture();
                             });
  } else {
    core::ShowSimpleQuestion(guard(), "Save Your Video",
                             "Are you sure you want to save this video?  Once you have processed your video this "
                             "screen will be closed and you will be taken to the previous screen.",
                             [this](const core::DialogAnswer& a) {
                               if (a.button == 1) InitVideo();
                             });
  }
}

void AdvancedImage::SavePicture() {
  if (Busy()) return;
  SetBusy(true);
  std::string name =
      NextPictureName([](const std::string& n) { return platform::FileExists(n, platform::Folder::Temporary); });
  std::string path = name.empty() ? "" : platform::PathOf(name, platform::Folder::Temporary);
  // The collage is captured as the screen shows it; selection highlights lie
  // outside it and are not part of the picture.
  if (path.empty() || !collage_.Capture(path)) {
    SetBusy(false);
    core::ShowSimpleAlert("Picture Not Saved",
                          "Your picture could not be saved on this device.  Your picture is still here, so please try "
                          "saving it again.");
    return;
  }
  core::State().ReturnVariable = name;
  platform::After(guard(), 500, [this] { CloseOverlay(); });
}

void AdvancedImage::CloseOverlay() {
  SetBusy(false);
  if (closing_) return;
  closing_ = true;
  core::State().OverlayShow = false;
  platform::HideOverlay(platform::Effect::SlideLeft, 400);
}

bool AdvancedImage::MayClose() const { return OverlayScreen::MayClose() && !closing_; }

void AdvancedImage::Closing() { closing_ = true; }

void AdvancedImage::ShowColours(int swatch) {
  ShowPalette(View(), std::vector<Swatch>(OverlayPalette().begin(), OverlayPalette().end()),
              [this, swatch](const Swatch& c) {
                if (!c) return;
                if (swatch == 1) SetDrawColour(*c);
                if (swatch == 2) SetBackgroundColour(*c);
              });
}

void AdvancedImage::Left() {
  pictureList_.reset();
  orientationList_.reset();
  ClearEditGroup();
  for (auto& layer : layers_) layer.Remove();
  progressText_.Remove();
  // Whatever was under way when the overlay went, navigation is free again.
  SetBusy(false);
  auto listener = std::move(closeListener_);
  closeListener_ = nullptr;
  if (listener) listener();
}

}  // namespace imaging
