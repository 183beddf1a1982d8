#pragma once
// The panel of residents visited, in the right half of the visitor book's
// two-column forms: the resident's initials and room, "Lookup", and the
// list of residents found so far, which a touch on a row shortens. A lookup
// adds what it finds to the end of the list, so one resident may stand in
// it twice and is then sent twice.
#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/lifetime.h"
#include "platform/widget_scroll.h"
#include "visitors/visitor_book_rules.h"

namespace visitors {

class ResidentsPanel {
 public:
  // Drawn into `group`, its left edge at x and its top at y, `width` across;
  // the list reaches down to `bottom`.
  struct Place {
    double x = 0, y = 0, width = 0, bottom = 0;
  };
  // `residents` is the kiosk's list, which the panel reads and changes.
  ResidentsPanel(platform::DisplayObject group, Place place, std::vector<ResidentVisited>& residents);
  ~ResidentsPanel();
  ResidentsPanel(const ResidentsPanel&) = delete;
  ResidentsPanel& operator=(const ResidentsPanel&) = delete;

 private:
  void Lookup();
  void DrawList();
  void RemoveRow(size_t index, const platform::DisplayObject& row);

  platform::DisplayObject group_;
  Place place_;
  std::vector<ResidentVisited>& residents_;
  platform::ScrollView list_;
  double listTop_ = 0;
  bool removing_ = false;
  // Ends the panel's replies and slides with it.
  platform::Lifetime life_;
};

}  // namespace visitors
