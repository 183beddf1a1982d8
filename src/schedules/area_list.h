#pragma once
// A list of monitoring areas to pick one from: a heading row, then one row
// per area, a tap on a row choosing it (lit, the one before put back). The
// resident's monitoring list and the home's defaults list both pick an area
// here and then edit it in the editor that they open.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/toolkit/named_dropdowns.h"
#include "platform/display.h"
#include "platform/widget_scroll.h"

namespace schedules {

class AreaList {
 public:
  // Draws the frame and the heading into `parent`, its top left at (left, top).
  void Make(platform::DisplayObject parent, double left, double top, double width, double height,
            const std::string& heading, std::function<bool()> mayTap);
  // The rows: the area's id and what it is. Forgets the chosen one.
  void Fill(const core::ChoiceList& areas);
  // The chosen area's id; none until a row is tapped.
  std::optional<std::string> Chosen() const { return chosen_; }
  // Told of every tap that chooses a row, the chosen one's again too.
  void OnChoose(std::function<void(const std::string& id)> onChoose) { onChoose_ = std::move(onChoose); }

 private:
  void Draw();

  platform::ScrollView scroll_;
  platform::DisplayObject rows_;
  core::ChoiceList areas_;
  std::optional<std::string> chosen_;
  double width_ = 0, height_ = 0;
  std::function<bool()> mayTap_;
  std::function<void(const std::string& id)> onChoose_;
};

}  // namespace schedules
