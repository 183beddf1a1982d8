// Tour rows of the organisation console: a device set up with Hollybrook
// Care Group's business code, its verification, its registration and site
// list, the dashboard over the three homes with its two overlays, and the
// multi-site board, which no screen opens by name.
#include "core/config.h"
#include "core/files/local_files.h"
#include "core/state/session.h"
#include "demo/home.h"
#include "platform/value.h"
#include "tests/support/driver.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

constexpr const char* kBusiness = "BUSHOLLYGRP1";

void Business(Driver&) {
  auto& s = core::State();
  s.SiteCode = kBusiness;
  s.GUID = kBusiness;
}

// A shared device: staff choose a site of the organisation.
void SharedDevice(Driver& d) {
  Business(d);
  core::CreateConsoleFile(core::GetConfig().sharedStaffAccessMode);
}

// An administrator's own console.
void OwnConsole(Driver& d) {
  Business(d);
  core::CreateConsoleFile(core::GetConfig().individualConsoleMode);
}

TourRegistrar rows({
    // Before the business's e-mail address is verified: the prompt.
    {.scene = "verifyEmail",
     .prepare =
         [](Driver& d) {
           Business(d);
           d.Home()->Query("UPDATE Organisation SET EmailVerified = 0");
         }},
    {.scene = "existingReg3", .prepare = Business},
    {.scene = "siteSelector", .prepare = SharedDevice},
    {.scene = "consoleDashboardNew", .prepare = OwnConsole},
    {.scene = "consoleSiteView",
     .prepare = OwnConsole,
     .overlayOver = "consoleDashboardNew",
     .reach = [](Driver& d) { d.Tap("Fernhill Court"); }},
    {.scene = "autoLoginSet",
     .prepare = OwnConsole,
     .overlayOver = "consoleDashboardNew",
     .reach = [](Driver& d) { d.Tap("Change"); }},
    {.scene = "multiple", .prepare = OwnConsole},
});

}  // namespace
}  // namespace driver
