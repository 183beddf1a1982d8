// Tour rows of the deep-link loader and the offline synchronisation overlay.
#include "core/offline/offline.h"
#include "core/state/session.h"
#include "platform/files.h"
#include "platform/value.h"
#include "tests/support/driver.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

using platform::MakeParams;

TourRegistrar rows({
    // A link to a screen for the home manager.
    {.scene = "loader",
     .prepare =
         [](Driver&) {
           platform::WriteFile("loader.txt", platform::Folder::Documents, "recordCarePlanCommon2;104;;;\n");
         }},
    // Over a blank screen, for the manager, with an empty store.
    {.scene = "OfflineOverlay",
     .prepare =
         [](Driver&) {
           core::InstallOfflineStore();
           platform::RemoveFile(core::kOfflineLockFile, platform::Folder::Documents);
           platform::RemoveFile(core::kOfflineDatabase, platform::Folder::Documents);
           core::State().StaffIndex = 104;
           core::State().StaffName = "Helen Marsh";
         },
     .params =
         [] {
           return MakeParams({{"OfflineScreen", "Pre Assessment"}});
         },
     .overlayOver = kTourBackdrop},
});

}  // namespace
}  // namespace driver
