#pragma once
// What the tests of the record menus, the care managers menus, admission
// and the end of a stay share: the driver against the demo home, signed in
// as the home's senior carer, with the demo's answers read back from its
// database.
#include <string>

#include "core/state/session.h"
#include "demo/home.h"
#include "platform/scene.h"
#include "tests/launcher/fixture.h"

namespace recordmenus {

class MenusTest : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    auto& s = core::State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.BasicCareFlag = 1;
    core::PushBackEntry("splash", nullptr);
  }

  // One value of the demo home's database.
  static std::string Db(const std::string& sql) {
    auto rows = Home().Query(sql);
    return rows.empty() || rows[0].empty() ? "" : rows[0][0];
  }

  // The seen item's centre, for taps at its place.
  static platform::Point CentreOf(const std::string& textOrPicture, int nth = 1) {
    for (const auto& seen : Drive().Texts())
      if (seen.text == textOrPicture && --nth == 0) return {seen.x + seen.w / 2, seen.y + seen.h / 2};
    for (const auto& seen : Drive().Pictures())
      if ((seen.text == textOrPicture || seen.text.ends_with("/" + textOrPicture)) && --nth == 0)
        return {seen.x + seen.w / 2, seen.y + seen.h / 2};
    return {-1, -1};
  }
};

}  // namespace recordmenus
