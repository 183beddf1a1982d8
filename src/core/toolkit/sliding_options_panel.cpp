/*
 * Runs the panel as a chain of transitions in which the end of one step starts the next. A set
 * panel_ marks the panel as open, and restY_ keeps the content's place for the way back. Close and
 * RemoveNow both call clearFields before the panel is removed.
 */
#include "core/toolkit/sliding_options_panel.h"

#include <utility>

#include "core/toolkit/theme.h"
#include "platform/transition.h"

namespace core {

void SlidingOptionsPanel::Open(SlidingPanelOptions options,
                               const std::function<void(platform::DisplayObject panel)>& fill) {
  if (IsOpen()) return;
  options_ = std::move(options);
  panel_ = platform::NewGroup();
  options_.parent.Insert(panel_);
  platform::DisplayObject back = platform::NewRect(options_.left + options_.width / 2,
                                                   options_.top + options_.height / 2, options_.width, options_.height);
  back.SetFill(theme::kMist).SetStroke(theme::kLine, 1);
  // The panel takes every touch that lands on it.
  back.OnTouch([](const platform::TouchEvent&) { return true; });
  panel_.Insert(back);
  fill(panel_);
  panel_.SetAlpha(0);
  // Read before the slide starts, since the content's y changes from then on. With a rest at 100
  // and a height of 160 the content goes to 100 + 160 + 8 = 268.
  restY_ = options_.content.Y();
  platform::DisplayObject panel = panel_;
  double fadeMs = options_.fadeMs;
  platform::TransitionTo(options_.content,
                         {.y = restY_ + options_.height + 8, .time = options_.slideMs, .onComplete = [panel, fadeMs] {
                            platform::TransitionTo(panel, {.alpha = 1, .time = fadeMs});
                          }});
}

void SlidingOptionsPanel::Close(std::function<void()> done) {
  if (!IsOpen()) {
    if (done) done();
    return;
  }
  // The callbacks run later and work on copies, because panel_ is emptied at once: IsOpen is false
  // while the fade still runs.
  platform::DisplayObject panel = panel_, content = options_.content;
  double restY = restY_, slideMs = options_.slideMs;
  auto clear = options_.clearFields;
  panel_ = platform::DisplayObject();
  platform::TransitionTo(panel,
                         {.alpha = 0, .time = options_.fadeMs, .onComplete = [=, done = std::move(done)]() mutable {
                            if (clear) clear();
                            panel.Remove();
                            platform::TransitionTo(content, {.y = restY, .time = slideMs, .onComplete = done});
                          }});
}

void SlidingOptionsPanel::RemoveNow() {
  if (!IsOpen()) return;
  if (options_.clearFields) options_.clearFields();
  panel_.Remove();
  panel_ = platform::DisplayObject();
  // Cancelled first, or a slide still running would move the content away from the place set next.
  platform::CancelTransitions(options_.content);
  options_.content.SetPosition(options_.content.X(), restY_);
}

}  // namespace core
