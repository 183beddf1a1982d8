// Tour rows of the developers' own screens, with the developer setting on
// and the test identity of a carer of the demo home; their log goes to the
// demo home, which stands in for the log server.
#include <string>

#include "core/config.h"
#include "core/state/session.h"
#include "demo/home.h"
#include "platform/display.h"
#include "platform/value.h"
#include "tests/support/driver.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

void Developer(Driver& d) {
  core::Config c = core::GetConfig();
  std::string home = "127.0.0.1:" + std::to_string(d.Home()->HttpPort());
  c.developerScreens = true;
  c.developerStaffIndex = "101";
  c.developerStaffName = "Amy Holt";
  c.developerClientId = "7";
  c.developerVisitIndex = "3";
  c.webViewTestUrl = "http://" + home + "/Cloud/test";
  c.logServerHost = home;
  core::SetConfig(c);
  auto& s = core::State();
  s.StaffIndex = 101;
  s.StaffName = "Amy Holt";
  s.ClientID = 7;
}

// The developer with a photo for the camera to give: a green box.
void DeveloperWithPhoto(Driver& d) {
  Developer(d);
  std::string photo = d.DataRoot() + "/task_photo.jpg";
  platform::DisplayObject box = platform::NewRect(80, 60, 160, 120);
  box.SetFill(platform::Color::Rgb(60, 160, 90));
  box.Capture(photo);
  box.Remove();
  d.Run({"photo", photo});
}

TourRegistrar rows({
    {.scene = "TestWeb1", .prepare = Developer},
    {.scene = "TestWeb2",
     .prepare = Developer,
     .params =
         [] {
           return platform::MakeParams({{"url", "SingleCustomForm"}, {"clientId", "7"}, {"customId", "31"}});
         }},
    {.scene = "webViewTest", .prepare = Developer},
    {.scene = "stats", .prepare = Developer},
    {.scene = "client", .prepare = Developer},
    {.scene = "fileUploadIssue", .prepare = Developer},
    {.scene = "quickToolbar", .prepare = Developer},
    {.scene = "playground", .prepare = Developer},
    {.scene = "template", .prepare = Developer},
    {.scene = "advancedImageLibrary", .prepare = Developer, .overlayOver = "template"},
    {.scene = "laucher", .prepare = Developer},
    {.scene = "photoOverlay",
     .prepare = DeveloperWithPhoto,
     .params =
         [] {
           return platform::MakeParams({{"action", "takePhoto"}, {"photoTaskGuid", "5b1e0c7a-2f43-4d8e"}});
         },
     .overlayOver = "template"},
});

}  // namespace
}  // namespace driver
