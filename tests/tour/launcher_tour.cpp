// Tour rows of the set-up, hand-over and help screens.
#include "core/state/session.h"
#include "platform/value.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

using platform::MakeParams;

// A member of staff who has just signed in to work.
void SignedIn(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 101;
  s.StaffName = "Amy Holt";
  s.StaffStatus = 1;
}

TourRegistrar rows({
    {.scene = "setup"},
    {.scene = "launcher.screen1_begin"},
    {.scene = "launcher.screen2_device"},
    {.scene = "existingReg"},
    {.scene = "existingReg2"},
    {.scene = "keyringReg",
     .params =
         [] {
           return MakeParams({{"paramData1", 0}, {"paramData2", "None"}});
         }},
    {.scene = "launcher.screen_error"},
    {.scene = "configuration"},
    {.scene = "launcher.screen2_cloud", .prepare = SignedIn},
    {.scene = "twAdvert", .prepare = SignedIn},
    // Over a screen that shows nothing but its header.
    {.scene = "updatePopup", .prepare = [](Driver&) { core::State().AdminFlag = 1; }, .overlayOver = "JumpPage"},
    {.scene = "help",
     .prepare = SignedIn,
     .params =
         [] {
           return MakeParams({{"SearchText", ""}, {"Autoplay", 0}});
         }},
    {.scene = "helpMore",
     .prepare = SignedIn,
     .params =
         [] {
           return MakeParams({{"PreviousScreen", "home2"}});
         }},
    {.scene = "firstPage"},
});

}  // namespace
}  // namespace driver
