// Tour rows of the sign-in screens.
#include "core/state/session.h"
#include "demo/home.h"
#include "platform/files.h"
#include "platform/value.h"
#include "tests/support/driver.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

using platform::MakeParams;

platform::Params SignInParams() { return MakeParams({{"paramData1", 0}, {"paramData2", "None"}}); }

// A face terminal needs a site set to face sign-in, and its release notes read.
void FaceSite(Driver& d) {
  d.Home()->Script("GetSystemSetting", {.text = "1ÆPin AccessÆFacial RecognitionÆ0ÆHBH-Æ80Æ0Æ1Æ1", .times = 1});
  platform::WriteFile("updatePopup.txt", platform::Folder::Documents, core::State().VersionNumber.Text());
}

TourRegistrar rows({
    {.scene = "login", .params = SignInParams},
    {.scene = "login6", .params = SignInParams},
    {.scene = "autoLogin", .prepare = [](Driver&) { core::State().AdminSignIn = 101; }, .params = SignInParams},
    // The gate, as the older home opens the administration area through it
    // for the home's manager: it passes her straight on.
    {.scene = "passwordCheck",
     .prepare =
         [](Driver&) {
           auto& s = core::State();
           s.StaffIndex = 104;
           s.StaffName = "Helen Marsh";
           s.AdminFlag = 1;
         },
     .params =
         [] {
           return MakeParams({{"Location", "adminMenu"}, {"effect", "slideLeft"}, {"timeAmount", 800}});
         }},
    {.scene = "overridePassword", .overlayOver = "agencyLogin"},
    {.scene = "loginFace", .prepare = FaceSite, .params = SignInParams},
    {.scene = "loginFace6New", .prepare = FaceSite, .params = SignInParams},
    {.scene = "loginFace6", .prepare = FaceSite, .params = SignInParams},
    // The camera as a carer meets it: on the face terminal, her PIN typed
    // and the face picture touched, a second into its count down.
    {.scene = "frontCamera",
     .prepare = FaceSite,
     .overlayOver = "loginFace",
     .overParams = SignInParams,
     .reach =
         [](Driver& d) {
           for (const char* key : {"2", "5", "8", "0"}) d.Tap(key);  // Amy Holt's PIN
           d.TapAndWatch("faceScan.png", 1100);
         },
     .holdsGuard = true},
    {.scene = "adminLogin"},
    {.scene = "adminLogin6"},
    {.scene = "changePin",
     .params =
         [] {
           return MakeParams({{"StaffIDParam", 101}, {"Source", "login"}});
         }},
    {.scene = "changePin6",
     .params =
         [] {
           return MakeParams({{"StaffIDParam", 101}, {"Source", "staffView"}});
         }},
    {.scene = "agencyLogin"},
    {.scene = "agencyRegister",
     .params =
         [] {
           return MakeParams({{"AgencyRecordID", 812}});
         }},
});

}  // namespace
}  // namespace driver
