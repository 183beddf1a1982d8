// Tour rows of the web edition's forms: Edith Carr's oral health check in
// the form's view, the account link that a carer without a linked account
// meets, and the photo that a form's page asks for.
#include "core/state/session.h"
#include "platform/value.h"
#include "platform/web_view.h"
#include "tests/support/driver.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

void SignIn(int staff, const char* name) {
  auto& s = core::State();
  s.StaffIndex = staff;
  s.StaffName = name;
}

platform::Params FormOf(int form) {
  return platform::MakeParams({{"CustMonitoringID", form},
                               {"ClientID", 7},
                               {"MCID", 18007},
                               {"ClientName", "Edith Carr"},
                               {"Source", "Normal"},
                               {"TryItFirst", 0}});
}

TourRegistrar rows({
    {.scene = "cloud_SingleCustom_Template",
     .prepare = [](Driver&) { SignIn(101, "Amy Holt"); },
     .params = [] { return FormOf(31); }},
    // Priya's account is not linked yet, and the falls record is newer than
    // the app's own form: the host opens the link by itself.
    {.scene = "cloud_Email_Password",
     .prepare = [](Driver&) { SignIn(105, "Priya Nair"); },
     .overlayOver = "cloud_SingleCustom_Template",
     .overParams = [] { return FormOf(42); },
     .reach = [](Driver& d) { d.Settle(); }},
    {.scene = "cloud_Take_Photo",
     .prepare = [](Driver&) { SignIn(101, "Amy Holt"); },
     .overlayOver = "cloud_SingleCustom_Template",
     .overParams = [] { return FormOf(31); },
     .reach =
         [](Driver& d) {
           auto views = platform::OpenWebViews();
           if (views.empty()) return;
           d.Run({"web", views.back().url + "#quillonContainerInstruction_takePhoto%3A5b1e0c7a-2f43-4d8e"});
           d.Settle();
         }},
});

}  // namespace
}  // namespace driver
