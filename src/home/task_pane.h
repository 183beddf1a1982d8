#pragma once
// The home screen's task pane: the person's allocated tasks when the site
// allocates staff to residents, otherwise the person's resident task list.
// A tapped row opens its task; after an overlay that saved something the
// pane fetches its rows again and is built anew.
#include <functional>
#include <memory>
#include <string>

#include "core/toolkit/replies.h"
#include "home/home_look.h"
#include "home/task_rows.h"
#include "platform/display.h"
#include "platform/lifetime.h"

namespace home {

enum class PaneForm { Allocated, ResidentTasks };

struct TaskPaneOptions {
  look::PanelFrame frame;
  PaneForm form = PaneForm::ResidentTasks;
  // False while the home screen is still loading: rows do not open then.
  std::function<bool()> canTap;
  // A reload found that this shift has no allocation yet.
  std::function<void()> onNoAllocation;
};

class TaskPane {
 public:
  // The pane goes into `area`; its overlays' dimming goes into `screenView`.
  TaskPane(platform::DisplayObject screenView, platform::DisplayObject area, TaskPaneOptions options);
  ~TaskPane();
  TaskPane(const TaskPane&) = delete;
  TaskPane& operator=(const TaskPane&) = delete;

  // Builds the pane from the rows, replacing the one built before.
  void Build(const core::Rows& rows);
  // For the home screen's overlay-ended handler.
  void OverlayEnded() { opener_.OverlayEnded(); }

  // The command and separators that fetch the pane's rows.
  static std::string Command(PaneForm form);
  static core::DataSetOptions Shape(PaneForm form);
  // "Your Allocated Tasks at 14:05:09" or "Resident Tasks at 14:05:09".
  static std::string Title(PaneForm form, const std::string& time);

 private:
  void Reload();

  platform::DisplayObject area_, pane_;
  TaskPaneOptions options_;
  core::Rows rows_;
  platform::Lifetime life_;
  TaskOpener opener_;
};

// True for the reply that says the shift's allocation has not been made.
bool AllocationNotCompleted(const std::string& reply);

}  // namespace home
