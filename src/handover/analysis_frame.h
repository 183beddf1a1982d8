#pragma once
// What the handover's analysis views share on screen: the view drop-down
// that leads from one view to another, and the care service group label
// with the chooser that it opens.
#include <functional>
#include <string>
#include <vector>

#include "handover/analysis_rules.h"
#include "platform/display.h"
#include "platform/lifetime.h"
#include "platform/widget_scroll.h"

namespace handover {

// The drop-down over the six views, showing the view's own; a choice opens
// that view, the view's own again too. Registered as "txtHandover".
platform::DisplayObject ViewsDropDown(int ownOption, double left, double y);
// Closes an open list of it and drops its registry entry.
void CloseViewsDropDown();

struct CentreChooserOptions {
  double labelX = 0, labelY = 0;
  // A group chosen with "Continue...": its id, -1 for every resident.
  std::function<void(const std::string& centreId)> onChosen;
};

// The label of the care service group in force, underlined and tappable
// while there are groups to choose from, and the chooser it opens: a
// window over a dark layer with one switch a group, exactly one of them on.
class CentreChooser {
 public:
  CentreChooser() = default;
  CentreChooser(const CentreChooser&) = delete;
  CentreChooser& operator=(const CentreChooser&) = delete;

  void Make(platform::DisplayObject parent, platform::Guard owner, CentreChooserOptions options);
  // The groups of a reply; the marked one is labelled by its name alone.
  void Load(std::vector<Centre> centres);
  void Close();
  bool IsOpen() const { return window_.Exists(); }
  const std::vector<Centre>& Entries() const { return centres_; }

 private:
  void ShowLabel(const std::string& text);
  void Open();
  void DrawRow(const platform::TableRow& row);
  void Continue();

  CentreChooserOptions options_;
  platform::Guard owner_;
  platform::DisplayObject parent_, label_, window_;
  platform::TableView list_;
  std::vector<Centre> centres_;
};

}  // namespace handover
