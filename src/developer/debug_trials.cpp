/*
 * Runs a video through choice, capture, copy and upload, and separately speaks one test sentence.
 * Each step of the video trial starts in the callback of the one before: the question opens the
 * camera or library, the result is copied and listed, and after a delay InitVideo returns the
 * identifiers that PostVideo needs. The callbacks share one State, held weakly, so the chain stops
 * once the trial is gone. CameraLoaded in the session marks the time from the answer to the
 * capture's result.
 */
#include "developer/debug_trials.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "core/files/local_files.h"
#include "core/link/server_link.h"
#include "core/link/uploads.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/text_helpers.h"
#include "core/toolkit/theme.h"
#include "platform/device.h"
#include "platform/loop.h"
#include "platform/speech.h"

namespace developer {

namespace theme = core::theme;

namespace {

constexpr const char* kCopy = "testvideo1.mov";
constexpr double kLineGap = 28, kInitDelayMs = 2500;

}  // namespace

// Owned by the VideoTrial through state_; callbacks take a shared hold only while they run. Its
// life member supplies the guard for every timer, dialog and network call of the trial.
struct VideoTrial::State {
  platform::Lifetime life;
  platform::DisplayObject group;
  double x = 0, y = 0;
  std::vector<platform::DisplayObject> lines;
  platform::DisplayObject status;

  // The count of lines already drawn sets the height: with y at 100, the third line stands at 100
  // + 28 * 2 = 156. The line must therefore be placed before it is added to the list.
  platform::DisplayObject Line(const std::string& text) {
    platform::DisplayObject line = core::PlacedText(
        text, {.x = x, .y = y + kLineGap * static_cast<double>(lines.size()), .size = 15, .color = theme::kInk});
    lines.push_back(line);
    group.Insert(line);
    return line;
  }
};

VideoTrial::VideoTrial(platform::DisplayObject group, double x, double y) : state_(std::make_shared<State>()) {
  state_->group = std::move(group);
  state_->x = x;
  state_->y = y;
}

void VideoTrial::Start() {
  // A shared pointer captured here would let a waiting callback keep the state alive after its
  // VideoTrial has gone.
  std::weak_ptr<State> weak = state_;
  auto done = [weak](const platform::VideoInfo& info) {
    auto s = weak.lock();
    // Cleared ahead of the checks, so that a failed or empty capture also takes the mark away.
    core::State().CameraLoaded = platform::Value();
    if (!s || !info.ok || info.path.empty()) return;
    // Lines of an earlier run go first, its status line among them; emptying the list makes the
    // new ones start at y again.
    for (auto& line : s->lines) line.Remove();
    s->lines.clear();
    s->Line(info.path);
    s->Line(platform::FormatNumber(std::isfinite(info.durationSeconds) ? info.durationSeconds : 0));
    s->Line(std::to_string(info.sizeBytes));
    std::string source = info.path;
    if (source.rfind("file://", 0) == 0) source = source.substr(7);
    s->Line(std::to_string(core::copyFile(source, kCopy, platform::Folder::Temporary)));
    platform::After(s->life.guard(), kInitDelayMs, [weak] {
      auto held = weak.lock();
      if (!held) return;
      core::MakeNetworkCall(
          held->life.guard(),
          [weak](const core::NetworkResponseEvent& e) {
            auto s = weak.lock();
            if (!s || !core::ReplyIsUsable(e)) return;
            std::vector<std::string> fields = core::split(e.response, ";");
            // Makes both fields exist whatever the reply holds: "57;abc" gives the id "57" and the
            // GUID "abc", while "57" alone gives an empty GUID.
            fields.resize(2);
            // The status line has to exist before the upload starts, because the progress callback
            // writes to it.
            s->status = s->Line("");
            core::PostVideo(s->life.guard(),
                            [weak](const core::NetworkResponseEvent& u) {
                              auto s = weak.lock();
                              if (!s) return;
                              if (!u.isError && u.phase == "progress") {
                                // With 512000 of 2048000 bytes sent this is 25; an estimate of 0
                                // shows 0 instead of dividing by it.
                                double share = u.bytesEstimated > 0 ? static_cast<double>(u.bytesTransferred) /
                                                                          static_cast<double>(u.bytesEstimated) * 100
                                                                    : 0;
                                s->status.SetText("Loading..." + core::format_num(share) + "%");
                                return;
                              }
                              // Errors go on in whatever phase they come; without one, only the
                              // end of the upload is judged.
                              if (!u.isError && u.phase != "ended") return;
                              if (u.isError)
                                return core::ShowSimpleAlert(
                                    "Network Connection Error",
                                    "There seems to be a problem connecting to Tendwick.  Please try again.");
                              if (core::IsAccountRefused(u.response)) return core::ShowAccountNotActive();
                              if (u.response == "Completed") s->status.SetText("Completed !");
                            },
                            {.fileName = kCopy,
                             .videoId = core::trim(fields[0]),
                             .guidStore = fields[1],
                             .fileType = "MOV",
                             .progress = true});
          },
          "InitVideo", {core::State().StaffIndex.Text(), "MOV", "20000"});
    });
  };
  core::ShowSimpleQuestion(state_->life.guard(), "Take or Load Video",
                           "Would you like to take a video or load one from your photo library?",
                           [weak, done](const core::DialogAnswer& a) {
                             auto s = weak.lock();
                             // Buttons count from 1 in the order of the list below, so 3 is
                             // "Cancel" and leaves CameraLoaded untouched.
                             if (!s || a.button == 3) return;
                             // Marked before the camera or library opens, so that a result coming
                             // back at once clears the mark after it is set, not before.
                             core::State().CameraLoaded = 1;
                             if (a.button == 1)
                               platform::CaptureVideo(s->life.guard(), 0, done);
                             else
                               platform::ChooseVideo(s->life.guard(), done);
                           },
                           {"Take Video", "Load Video", "Cancel"});
}

void SpeechTrial(const platform::Guard& owner) {
  platform::Speak(owner,
                  {.text = "This is a test of the text to speal plugin.  Do you like it?",
                   .language = "en-GB",
                   .pitch = 1,
                   .rate = 0.9,
                   .volume = 1,
                   .id = "speechTrial"},
                  [](const std::string&) { std::fprintf(stderr, "speech trial: spoken\n"); });
}

}  // namespace developer
