// Tour rows of the home's own forms: a care assistant at work.
#include "core/state/session.h"
#include "platform/value.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

void CareAssistant(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 101;
  s.StaffName = "Amy Holt";
  s.StaffGuid = "a3d5e7f1-2b4c-4d6e-8f01-23456789ab01";
}

void Administrator(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 104;
  s.StaffName = "Helen Marsh";
  s.StaffGuid = "d6081a24-5e7f-4091-b234-56789abcde04";
  s.AdminFlag = 1;
}

TourRegistrar rows({
    // The home manager's list of monitoring types, the active ones first.
    {.scene = "monitoringManager", .prepare = Administrator},
    // The lookup lists, from the administration's jump page, on the skin
    // areas; and the chooser over them, as the form designer opens it.
    {.scene = "listEdit",
     .prepare = Administrator,
     .params =
         [] {
           return platform::MakeParams({{"Origin", 1}, {"ListName", "SkinAreas"}});
         }},
    {.scene = "listView",
     .prepare = Administrator,
     .params =
         [] {
           return platform::MakeParams({{"ListName", "MouthCare"}});
         },
     .overlayOver = "listEdit",
     .overParams =
         [] {
           return platform::MakeParams({{"Origin", 2}, {"ListName", ""}});
         }},
    // The evening drinks round that Daniel is still designing: its name,
    // icon, a simple list for the comment, and a drink between six and seven.
    {.scene = "customMonitoring",
     .prepare = Administrator,
     .params =
         [] {
           return platform::MakeParams({{"CustMonitoringID", 55}});
         }},
    // The night checks' note template, over the designer of the drinks round.
    {.scene = "templateBuilder",
     .prepare = Administrator,
     .params =
         [] {
           return platform::MakeParams(
               {{"TemplateText", "[Full Name] was checked at night. Found: {List1}. Position: {List2}."}});
         },
     .overlayOver = "customMonitoring",
     .overParams =
         [] {
           return platform::MakeParams({{"CustMonitoringID", 55}});
         }},
    // Amy's unfinished forms of the web edition.
    {.scene = "customMonitoring_drafts", .prepare = CareAssistant},
    // A new type, started from one of the home's forms.
    {.scene = "customMonitoringTemplate", .prepare = Administrator, .overlayOver = "monitoringManager"},
    // The observations' default schedule: twice a day at set times.
    {.scene = "frequencyOverlay",
     .prepare = Administrator,
     .params =
         [] {
           return platform::MakeParams({{"MonID", 105},
                                        {"MonType", 1},
                                        {"DefaultFreqDays", 1},
                                        {"DefaultSubFreqHours", -1},
                                        {"CustomTimes", "08:00;10:00;20:00;22:00;"},
                                        {"PostponeDays", 0},
                                        {"HoursThreshold", 0},
                                        {"TargetShift", 3}});
         },
     .overlayOver = "monitoringManager"},
    // The skin inspection that is still being designed, previewed for Edith
    // Carr: a header and footer, her picture, options, a switch, a list, a
    // field and the score worked out from them.
    {.scene = "customMonitoringSingle",
     .prepare = Administrator,
     .params =
         [] {
           return platform::MakeParams(
               {{"CustMonitoringID", 50}, {"ClientID", 7}, {"MCID", 0}, {"TryItFirst", 1}, {"NoBack", 0}});
         }},
    // Edith Carr's oral health check: dates, a red flag, a health issue,
    // earlier results and the score with its band.
    {.scene = "customMonitoringSingle2",
     .prepare = CareAssistant,
     .params =
         [] {
           return platform::MakeParams(
               {{"CustMonitoringID", 31}, {"ClientID", 7}, {"MCID", 18007}, {"TryItFirst", 0}, {"Source", "Normal"}});
         }},
});

}  // namespace
}  // namespace driver
