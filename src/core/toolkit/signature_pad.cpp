/*
 * Touches on the backing become short line segments in a separate strokes container, and Save
 * captures that container alone. The constructor, the public calls and the touch listener all work
 * on one shared State, which the listener holds only weakly, so that the backing does not keep it
 * alive. A default-made pad has no State, so each public method tests for it before use.
 */
#include "core/toolkit/signature_pad.h"

#include <optional>

#include "core/toolkit/theme.h"
#include "platform/files.h"

namespace core {

namespace {
constexpr double kStrokeWidth = 5;
}  // namespace

struct SignaturePad::State {
  platform::DisplayObject group, strokes;
  double width = 0, height = 0;
  // The last point of the stroke under way, in the strokes' own units.
  std::optional<platform::Point> last;
  bool drawn = false;

  // Serves both the first build and Clear. It reads width, height and group, so these must be set
  // before the first call.
  void NewStrokes() {
    strokes.Remove();
    // A clipping container centred on the pad, with a ground that paints
    // nothing, so that a capture has the pad's size whatever was drawn.
    strokes = platform::NewContainer(width, height);
    platform::DisplayObject ground = platform::NewRect(0, 0, width, height);
    ground.SetFill(platform::Color::Clear());
    strokes.Insert(ground);
    group.Insert(strokes);
    last.reset();
    drawn = false;
  }

  bool Touched(const platform::TouchEvent& e) {
    platform::Point at = strokes.ContentToLocal(e.x, e.y);
    switch (e.phase) {
      case platform::TouchPhase::Began:
        last = at;
        return true;
      case platform::TouchPhase::Moved: {
        // Without a last point, as after a Clear in mid-stroke, the segment starts and ends at the
        // finger, so the new drawing is not joined to the old. Only a move sets drawn: a mere tap
        // leaves the pad empty.
        platform::Point from = last.value_or(at);
        strokes.Insert(platform::NewLine({from, at}, theme::kDarkRed, kStrokeWidth));
        drawn = true;
        last = at;
        return true;
      }
      case platform::TouchPhase::Ended:
      case platform::TouchPhase::Cancelled:
        last.reset();
        return true;
    }
    return true;
  }
};

SignaturePad::SignaturePad(const SignaturePadOptions& options) : state_(std::make_shared<State>()) {
  State& s = *state_;
  s.width = options.width;
  s.height = options.height;
  s.group = platform::NewGroup();
  s.group.SetPosition(options.x, options.y);
  platform::DisplayObject backing;
  if (!options.backing.empty()) {
    backing = platform::NewImage(options.backing, options.width, options.height);
  } else {
    backing = platform::NewRect(0, 0, options.width, options.height);
    backing.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 1);
  }
  s.group.Insert(backing);
  s.NewStrokes();
  // The backing takes the touches: strokes drawn over it have no listener.
  std::weak_ptr<State> weak = state_;
  backing.OnTouch([weak](const platform::TouchEvent& e) {
    auto s = weak.lock();
    return s ? s->Touched(e) : false;
  });
}

platform::DisplayObject SignaturePad::View() const { return state_ ? state_->group : platform::DisplayObject(); }

bool SignaturePad::HasStroke() const { return state_ && state_->drawn; }

void SignaturePad::Clear() {
  if (state_) state_->NewStrokes();
}

bool SignaturePad::Save(const std::string& fileName) const {
  if (!platform::IsSafeFileName(fileName)) return false;
  // Deleting comes before the test for strokes, so that an empty pad leaves no earlier signature
  // under this name.
  platform::RemoveFile(fileName, platform::Folder::Temporary);
  if (!HasStroke()) return false;
  std::string path = platform::PathOf(fileName, platform::Folder::Temporary);
  return !path.empty() && state_->strokes.Capture(path);
}

}  // namespace core
