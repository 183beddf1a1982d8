// Tour rows of the relatives' portal, on the device of Susan Carr, Edith
// Carr's daughter.
#include "core/state/session.h"
#include "platform/value.h"
#include "tests/support/driver.h"
#include "tests/support/relative_sign_in.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

using platform::MakeParams;

// As the start screen leaves a paired relative's device: the family code
// kept, no site identity yet.
void RelativesDevice(Driver&) {
  auto& s = core::State();
  s.FFCode = "FFHOLLY00007";
  s.SiteGUID = "";
}

// As the relatives' sign-in leaves it: the account, the resident, the
// identity the home gave the device, and no staff right; and the home
// knows the device as signed in. It has the name every relative's device
// has, so that the staff devices of the rows after it stay staff devices.
void SignedInRelative(Driver& d) {
  auto& s = core::State();
  s.TabletName = "Device1";
  if (d.Home()) KnowSignedInRelative(*d.Home(), kSusansSignedInIdentity, 9001, "Device1");
  s.FFCode = "FFHOLLY00007";
  s.SiteGUID = kSusansSignedInIdentity;
  s.StaffIndex = 9001;
  s.StaffName = "Susan Carr";
  s.ClientID = 7;
  s.ClientName = "Edith Carr";
  s.HomePage = "FandFDashboard";
  s.AdminFlag = 0;
  s.SeniorFlag = 0;
  s.KitchenFlag = 0;
  s.StoredSiteGUID = s.SiteGUID;
  s.StaffGuid = "c0a8f1e2-7d44-4b1a-9e63-5a2b8c9d0e71";
  s.FF = platform::List{"1", "2", "1", "1", "1", "1", "1", "2"};
}

TourRegistrar rows({
    {.scene = "friendsFamilyReg"},
    {.scene = "ffLogin", .prepare = RelativesDevice},
    {.scene = "ffChangePin",
     .prepare = RelativesDevice,
     .params =
         [] {
           return MakeParams({{"FFCode", "FFHOLLY00007"}});
         }},
    {.scene = "FandFDashboard", .prepare = SignedInRelative},
    {.scene = "ffNavigator", .prepare = SignedInRelative},
    {.scene = "ffFeesAccounts", .prepare = SignedInRelative, .overlayOver = "FandFDashboard"},
    {.scene = "ffPersonalAllowance", .prepare = SignedInRelative, .overlayOver = "FandFDashboard"},
    {.scene = "ffCarePlan", .prepare = SignedInRelative},
    {.scene = "carePlanOverlayFF", .prepare = SignedInRelative, .overlayOver = "ffCarePlan"},
    {.scene = "carePlan_KeyContactsFF", .prepare = SignedInRelative},
    {.scene = "carePlan_personalDetailsFF", .prepare = SignedInRelative},
    {.scene = "carePlan_LifeHistoryFF", .prepare = SignedInRelative},
    {.scene = "carePlan_AboutMeFF", .prepare = SignedInRelative},
    {.scene = "carePlan_LifeHistoryEditFF", .prepare = SignedInRelative},
    {.scene = "carePlan_loadCareReviewFF", .prepare = SignedInRelative},
    {.scene = "carePlan_riskAssessmentsFF", .prepare = SignedInRelative},
    {.scene = "carePlan_MedicalVisitsFF", .prepare = SignedInRelative},
    {.scene = "carePlan_MedicationProfileFF", .prepare = SignedInRelative},
    {.scene = "carePlan_NotesFF", .prepare = SignedInRelative},
    {.scene = "carePlan_NotesFFImages", .prepare = SignedInRelative},
});

}  // namespace
}  // namespace driver
