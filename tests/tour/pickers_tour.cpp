// Tour rows of the resident pickers, the care plan and multi-record grids,
// the resident switcher and the resident picture screens.
#include "core/state/session.h"
#include "platform/value.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

using platform::MakeParams;

// A carer at work on the home's tablet.
void Carer(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 101;
  s.StaffName = "Amy Holt";
  s.StaffGuid = "a3d5e7f1-2b4c-4d6e-8f01-23456789ab01";
  s.BasicCareFlag = 1;
  s.QRCodePrefix = "HBH-";
  s.UsePicturesMobile = 1;
}

platform::Params Picker(const char* type, const char* description) {
  return MakeParams({{"MonType", type}, {"MonDescription", description}});
}

TourRegistrar rows({
    {.scene = "residentSelect", .prepare = Carer, .params = [] { return Picker("FL", "Fluid Intake"); }},
    {.scene = "residentSelectImages2", .prepare = Carer, .params = [] { return Picker("BC", "Bowel Movements"); }},
    {.scene = "residentSelectImages", .prepare = Carer},
    {.scene = "residentSelectImages3", .prepare = Carer},
    {.scene = "bulkPictureLoad", .prepare = Carer},
    {.scene = "residentPicture",
     .prepare = Carer,
     .params =
         [] {
           return MakeParams(
               {{"ClientID", 7}, {"ClientName", "Edith Carr"}, {"ClientSex", "Female"}, {"Source", "Normal"}});
         }},
    {.scene = "residentSelectOverlay",
     .prepare = Carer,
     .params = [] { return MakeParams(); },
     .overlayOver = "JumpPage"},
});

}  // namespace
}  // namespace driver
