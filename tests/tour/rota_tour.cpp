// Tour rows of the rota: the day's rota and its administrators' view, a
// member of staff's own rota, and the rota models with the model editor's
// overlays over it.
#include "core/state/session.h"
#include "platform/value.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

using platform::MakeParams;

void CareAssistant(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 101;
  s.StaffName = "Amy Holt";
}

void Manager(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 104;
  s.StaffName = "Helen Marsh";
  s.CompanyName = "Hollybrook House";
  s.AdminFlag = 1;
  s.SeniorFlag = 1;
}

constexpr const char* kModel = "Hollybrook Main Rota";

platform::Params OverModel() { return MakeParams({{"ModelName", kModel}}); }

TourRegistrar rows({
    {.scene = "absences",
     .prepare = CareAssistant,
     .params =
         [] {
           return MakeParams({{"InitialDate", 1}});
         }},
    {.scene = "absencesAdmin",
     .prepare = Manager,
     .params =
         [] {
           return MakeParams({{"InitialDate", 2}});
         }},
    {.scene = "rota_StaffView", .prepare = CareAssistant},
    {.scene = "absenceList",
     .prepare = Manager,
     .overlayOver = "JumpPage",
     .overParams =
         [] {
           return MakeParams({{"paramData1", ""}});
         }},
    {.scene = "holidayList",
     .prepare = Manager,
     .overlayOver = "JumpPage",
     .overParams =
         [] {
           return MakeParams({{"paramData1", ""}});
         }},
    {.scene = "Rota", .prepare = Manager},
    {.scene = "rotaModel",
     .prepare = Manager,
     .params =
         [] {
           return MakeParams({{"ModelName", kModel}});
         }},
    {.scene = "newRotaModel", .prepare = Manager, .overlayOver = "Rota"},
    {.scene = "processRotaModel",
     .prepare = Manager,
     .params =
         [] {
           return MakeParams({{"ModelName", "Winter Cover Rota"}});
         },
     .overlayOver = "Rota"},
    {.scene = "addRotaModelRow",
     .prepare = Manager,
     .params =
         [] {
           return MakeParams({{"ModelName", kModel}, {"RotaWeek", 2}});
         },
     .overlayOver = "rotaModel",
     .overParams = OverModel},
    {.scene = "copyRotaModelWeek",
     .prepare = Manager,
     .params =
         [] {
           return MakeParams({{"ModelName", kModel}, {"RotaWeek", 2}});
         },
     .overlayOver = "rotaModel",
     .overParams = OverModel},
    {.scene = "rotaUpdateValue",
     .prepare = Manager,
     .params =
         [] {
           return MakeParams({{"StaffIndex", 101},
                              {"StaffMember", "Amy Holt"},
                              {"RotaWeek", 2},
                              {"WeekDay", "Wednesday"},
                              {"CurrentShift", "Long Day 07:00 - 19:30"},
                              {"pkIndex", 2},
                              {"colID", 3}});
         },
     .overlayOver = "rotaModel",
     .overParams = OverModel},
    {.scene = "rotaUpdateStaff",
     .prepare = Manager,
     .params =
         [] {
           return MakeParams({{"StaffIndex", 101}, {"StaffMember", "Amy Holt"}, {"RotaWeek", 2}, {"pkIndex", 2}});
         },
     .overlayOver = "rotaModel",
     .overParams = OverModel},
    {.scene = "rotaModelDayAnalysis",
     .prepare = Manager,
     .params =
         [] {
           platform::List days;
           for (const char* d : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"})
             days.emplace_back(MakeParams({{"Value", d}}));
           return MakeParams({{"ModelName", kModel}, {"RotaWeek", 2}, {"WeekDay", 3}, {"WeekDays", days}});
         },
     .overlayOver = "rotaModel",
     .overParams = OverModel},
});

}  // namespace
}  // namespace driver
