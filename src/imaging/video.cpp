// Video mode of the overlay: a video is recorded or chosen, copied into
// the temporary folder, held against the site's maximum size, registered
// with the server and uploaded. The result is minus (VideoID + 100).
#include <cmath>

#include "core/files/local_files.h"
#include "core/link/uploads.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/replies.h"
#include "imaging/advanced_image.h"
#include "imaging/video_figures.h"
#include "platform/device.h"
#include "platform/loop.h"

namespace imaging {

// Starts by clearing any earlier video view, so it can be called again to begin afresh. The area
// must exist before ShowPlaceholder, which inserts its picture into it.
void AdvancedImage::LoadVideoMode() {
  RemoveVideoMode();
  videoArea_ = platform::NewGroup();
  videoArea_.SetName("videoArea");
  DisplayObject panel = platform::NewRect(kPanelX, kPanelY, kPanelWidth, kPanelHeight);
  panel.SetFill(platform::colors::kWhite).SetStroke(platform::colors::kBlack, 2);
  videoArea_.Insert(panel);
  work_.Insert(videoArea_);
  ShowPlaceholder();
  videoId_ = "0";
  FadeIn(videoArea_);
}

// `videoPicture_` is either this placeholder, which asks for a video when touched, or the loaded
// picture set by OnVideoComplete, which offers to remove it. The old one is removed first, so the
// two never lie on top of each other.
void AdvancedImage::ShowPlaceholder() {
  videoPicture_.Remove();
  videoPicture_ = PictureButton(
      "Images/blankVideo.png", kPanelX, kPanelY, [this] { LoadVideo(); }, 881, 548);
  videoArea_.Insert(videoPicture_);
}

// The info lines and progress text are inserted into the view and the Save button into `work_`, so
// removing `videoArea_` alone would leave them on screen.
void AdvancedImage::RemoveVideoMode() {
  ClearVideoInfo();
  videoSave_.Remove();
  videoArea_.Remove();
  progressText_.Remove();
}

void AdvancedImage::LoadVideo() {
  // Ignored while a save is running, so the video being sent cannot be replaced halfway.
  if (Busy()) return;
  core::ShowSimpleQuestion(guard(), "Take or Load Video",
                           "Would you like to take a video or load one from your photo library?",
                           [this](const core::DialogAnswer& a) {
                             if (a.button == 3) return;
                             // Set only once the user has picked a source; Cancel returns above
                             // without touching it. OnVideoComplete clears it again.
                             core::State().CameraLoaded = 1;
                             auto done = [this](const platform::VideoInfo& info) { OnVideoComplete(info); };
                             if (a.button == 1) {
                               platform::CaptureVideo(guard(), 0, done);
                             } else {
                               platform::ChooseVideo(guard(), done);
                             }
                           },
                           {"Take Video", "Load Video", "Cancel"});
}

void AdvancedImage::ClearVideoInfo() {
  for (auto& line : infoLines_) line.Remove();
  infoLines_.clear();
}

// Lays the lines out side by side. The first starts at 330 and each later one 24 after the right
// edge of the one before, so if that ends at 480 the next starts at 504.
void AdvancedImage::AddInfoLine(const std::string& text) {
  double x = 330;
  if (!infoLines_.empty()) {
    auto b = infoLines_.back().ContentBounds();
    x = b.xMax + 24;
  }
  DisplayObject line = Text({.text = text, .x = x, .y = 84, .size = 13, .bold = true});
  infoLines_.push_back(line);
  View().Insert(line);
}

// Takes the device's answer through copying, the size check and finally the Save button. Every
// early return comes before the button is made, so a video that fails a step gets no button to
// save it with.
void AdvancedImage::OnVideoComplete(const platform::VideoInfo& info) {
  // Cleared ahead of the checks, so a cancelled capture resets it as well.
  core::State().CameraLoaded = platform::Value();
  ClearVideoInfo();
  // A cancelled capture reports no duration.
  if (!info.ok || !std::isfinite(info.durationSeconds) || info.path.empty()) return;
  videoSize_ = static_cast<double>(info.sizeBytes);
  AddInfoLine("Video Length: " + platform::FormatNumber(info.durationSeconds) + " seconds.");
  AddInfoLine("Video Size: " + FormatMegabytes(videoSize_) + "mb");
  std::string source = info.path;
  if (source.rfind("file:", 0) == 0) source = source.substr(5);
  if (source.rfind("//", 0) == 0) source = source.substr(2);
  // The last three characters serve as the type, so "clip.mov" gives "mov" and the local copy is
  // called "tmpVideo1.mov". The same type is later sent to the server with both calls.
  videoType_ = info.path.size() >= 3 ? info.path.substr(info.path.size() - 3) : "";
  localVideo_ = "tmpVideo1." + videoType_;
  // Only a result of 2 counts as copied. PostVideo uploads this copy by name and not the device's
  // original.
  if (core::copyFile(source, localVideo_, platform::Folder::Temporary) != 2) {
    core::ShowSimpleAlert("Problem Accessing Video", "We are struggling to access this video file.");
    return;
  }
  // Without a maximum from the site there is no limit on this side.
  if (maxVideoSize_ && videoSize_ > *maxVideoSize_) {
    AddInfoLine("Video Too Big");
    core::ShowSimpleAlert("Video Too Large",
                          "This video is bigger than your maximum allowed video size which is currently set at: " +
                              FormatMegabytes(*maxVideoSize_) + "mb.");
    return;
  }
  AddInfoLine("Ready to Save");
  // Drops any earlier button, so there is one Save button at most.
  videoSave_.Remove();
  videoSave_ = NewSaveButton();
  work_.Insert(videoSave_);
  videoPicture_.Remove();
  videoPicture_ = PictureButton(
      "Images/loadedVideo.png", kPanelX, kPanelY, [this] { RemoveVideo(); }, 881, 548);
  videoArea_.Insert(videoPicture_);
}

// Puts the view back to the placeholder without deleting the temporary copy. The Save button goes
// too, since there is no longer a video for it to save.
void AdvancedImage::RemoveVideo() {
  if (Busy()) return;
  core::ShowSimpleQuestion(guard(), "Remove Video?", "Would you like to remove this video?",
                           [this](const core::DialogAnswer& a) {
                             if (a.button != 1) return;
                             ClearVideoInfo();
                             videoSave_.Remove();
                             ShowPlaceholder();
                           },
                           {"Remove Video", "Cancel"});
}

// First half of saving: registers the video by staff, type and size, and receives the id under
// which PostVideo sends the file. Busy is set here and released on each failure; when registration
// succeeds it stays set and PostVideo takes over releasing it.
void AdvancedImage::InitVideo() {
  if (Busy()) return;
  SetBusy(true);
  auto refuse = [this](const std::string& title, const std::string& text) {
    core::ShowSimpleAlert(title, text);
    SetBusy(false);
  };
  core::MakeNetworkCall(
      guard(),
      [this, refuse](const core::NetworkResponseEvent& e) {
        if (!core::ReplyIsUsable(e)) {
          SetBusy(false);
          return;
        }
        if (e.response == "ERROR;NO VIDEOS") {
          refuse("Videos Not Allowed", "Your Tendwick System does not support saving videos.");
          return;
        }
        if (e.response == "ERROR;NO SPACE") {
          refuse("No Space for Videos",
                 "Your Tendwick System has ran out of available space for videos.  Please contact Tendwick to get "
                 "more space.");
          return;
        }
        // The reply is the id and a second field parted by a semicolon, so "12;AB" gives "12" and
        // "AB".
        std::vector<std::string> fields = core::split(e.response, ";");
        // Makes sure both fields exist: a reply holding only an id gets an empty second field
        // instead of a read past the end, and extra fields are dropped.
        fields.resize(2);
        // The result is a number made from the id, so the upload needs one.
        if (!platform::ParseNumber(core::trim(fields[0]))) {
          refuse("Video Not Saved", "Tendwick could not register this video.  Please try saving it again.");
          return;
        }
        PostVideo(core::trim(fields[0]), fields[1]);
      },
      "InitVideo", {core::State().StaffIndex.Text(), videoType_, platform::FormatNumber(videoSize_)});
}

// Second half of saving. `videoId` must already have been checked as a number, as InitVideo does,
// because the overlay's result is worked out from it.
void AdvancedImage::PostVideo(const std::string& videoId, const std::string& guidStore) {
  videoId_ = videoId;
  progressText_.Remove();
  progressText_ = Text({.text = "Loading...", .x = 40, .y = kFootY, .size = 14, .bold = true});
  View().Insert(progressText_);
  core::VideoUpload upload{
      .fileName = localVideo_, .videoId = videoId, .guidStore = guidStore, .fileType = videoType_, .progress = true};
  core::PostVideo(
      guard(),
      [this](const core::NetworkResponseEvent& e) {
        // The handler runs many times during one upload. Anything that is neither an error nor the
        // end only updates the text, so the code below sees just the final outcome.
        if (!e.isError && e.phase != "ended") {
          if (e.phase == "progress") progressText_.SetText(ProgressText(e.bytesTransferred, e.bytesEstimated));
          return;
        }
        if (e.isError) {
          SetBusy(false);
          core::ShowSimpleAlert("Network Connection Error",
                                "There seems to be a problem connecting to Tendwick.  Please try again.");
          return;
        }
        // Tested before the comparison with "Completed"; otherwise a refused account would be
        // reported as a video that was not stored.
        if (core::IsAccountRefused(e.response)) {
          SetBusy(false);
          core::ShowAccountNotActive();
          return;
        }
        if (e.response != "Completed") {
          // The video stays loaded, so Save registers it anew.
          SetBusy(false);
          core::ShowSimpleAlert(
              "Video Not Saved",
              "Your video was not stored by Tendwick.  Your video is still loaded, so please try saving "
              "it again.");
          return;
        }
        progressText_.SetText("Completed !");
        double id = platform::ParseNumber(videoId_).value_or(0);
        // Negative, which sets it apart from a picture's file name: id 7 gives -107. It has to be
        // in place before CloseOverlay, because the close listener reads it.
        core::State().ReturnVariable = -(id + 100);
        // Leaves the final message on screen for half a second. Busy is still set during that
        // time, so touches on the video picture are ignored.
        platform::After(guard(), 500, [this] { CloseOverlay(); });
      },
      upload);
}

}  // namespace imaging
