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
    {.scene = "passwordCheck",
     .params =
         [] {
           return MakeParams({{"Location", "agencyLogin"}, {"effect", "fade"}, {"timeAmount", 50}});
         }},
    {.scene = "overridePassword", .overlayOver = "agencyLogin"},
    {.scene = "loginFace", .prepare = FaceSite, .params = SignInParams},
    {.scene = "loginFace6New", .prepare = FaceSite, .params = SignInParams},
    {.scene = "loginFace6", .prepare = FaceSite, .params = SignInParams},
    {.scene = "frontCamera",
     .params =
         [] {
           return MakeParams({{"imageName", "imagetmp101.jpg"}, {"CountDown", 2}});
         },
     .overlayOver = "agencyLogin"},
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
