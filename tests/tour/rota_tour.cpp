// Tour rows of the rota: the day's rota and its administrators' view, and
// a member of staff's own rota.
#include "core/state/session.h"
#include "platform/value.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

using platform::MakeParams;

// Writes only who is signed in; AdminFlag and SeniorFlag stay as they were found, whereas Manager
// below sets both.
void CareAssistant(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 101;
  s.StaffName = "Amy Holt";
}

// The unnamed namespace keeps this function local, so other tour files can have their own Manager
// with different state; this one also fills in CompanyName.
void Manager(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 104;
  s.StaffName = "Helen Marsh";
  s.CompanyName = "Hollybrook House";
  s.AdminFlag = 1;
  s.SeniorFlag = 1;
}

// Built during static initialisation, while the prepare and parameter functions are handed over
// uncalled. Designated initialisers must follow the declaration order of the row's fields, so
// params stays before overlayOver and overParams after it.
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
           // Meant for JumpPage, the screen underneath; absenceList itself is given no params in
           // this row.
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
           // The overlay's own parameters, kept apart from the overParams below, which belong to
           // JumpPage.
           return MakeParams({{"ModelName", "Hollybrook Main Rota"}, {"RotaWeek", 2}});
         },
     .overlayOver = "JumpPage",
     .overParams =
         [] {
           return MakeParams({{"paramData1", ""}});
         }},
    {.scene = "copyRotaModelWeek",
     .prepare = Manager,
     .params =
         [] {
           return MakeParams({{"ModelName", "Hollybrook Main Rota"}, {"RotaWeek", 2}});
         },
     .overlayOver = "JumpPage",
     .overParams =
         [] {
           return MakeParams({{"paramData1", ""}});
         }},
    {.scene = "rotaUpdateValue",
     .prepare = Manager,
     .params =
         [] {
           // The rota entry belongs to staff member 101, while Manager signs in as 104, so the
           // person edited is not the one at work. StaffIndex and StaffMember name the same person
           // and have to change together.
           return MakeParams({{"StaffIndex", 101},
                              {"StaffMember", "Amy Holt"},
                              {"RotaWeek", 2},
                              {"WeekDay", "Wednesday"},
                              {"CurrentShift", "Long Day 07:00 - 19:30"},
                              {"pkIndex", 2},
                              {"colID", 3}});
         },
     .overlayOver = "JumpPage",
     .overParams =
         [] {
           return MakeParams({{"paramData1", ""}});
         }},
});

}  // namespace
}  // namespace driver
