#pragma once
// What the kitchen's tests share: the kitchen assistant signed in, the dates
// counted from the one clock's today, and a post's own fields after the
// site's.
#include <string>

#include "core/toolkit/day_stepper.h"
#include "tests/launcher/fixture.h"

namespace kitchen {

class KitchenTest : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    auto& s = core::State();
    s.StaffIndex = 103;
    s.StaffName = "Marta Kowalczyk";
    s.KitchenFlag = 1;
  }
  static std::string Day(int fromToday) { return core::CivilDate::Today().AddDays(fromToday).Text(); }
  static std::string LongDay(int fromToday) {
    return core::CivilDate::Today().AddDays(fromToday).Format("%A, %d %B %Y");
  }
  // The post's body from its first own key on.
  std::string Fields(const std::string& command, const std::string& firstKey) const {
    std::string body = PostBody(command);
    size_t at = body.find(firstKey + "=");
    return at == std::string::npos ? "" : body.substr(at);
  }
  // The nth tick box (from 1) whose left edge lies between x1 and x2.
  static bool TapTickIn(double x1, double x2, int nth = 1) {
    for (const auto& p : Drive().Pictures())
      if (p.text == "Images/YesNoSheet.png" && p.x >= x1 && p.x < x2 && --nth == 0) {
        Drive().TapAt(p.x + p.w / 2, p.y + p.h / 2);
        return true;
      }
    return false;
  }
  static int TicksIn(double x1, double x2) {
    int n = 0;
    for (const auto& p : Drive().Pictures()) n += p.text == "Images/YesNoSheet.png" && p.x >= x1 && p.x < x2;
    return n;
  }
};

}  // namespace kitchen
