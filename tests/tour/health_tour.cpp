// Tour rows of the health screens: a care assistant of the home at work,
// for Edith Carr (client 7) unless a screen needs someone else.
#include "core/state/session.h"
#include "platform/value.h"
#include "tests/support/driver.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

void CareAssistant(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 101;
  s.StaffName = "Amy Holt";
  s.StaffGuid = "a3d5e7f1-2b4c-4d6e-8f01-23456789ab01";
  s.QRCodePrefix = "HBH-";
}

platform::Params Resident(int mcid, const char* name, const char* sex, int client) {
  return platform::MakeParams(
      {{"ClientID", mcid}, {"ClientName", name}, {"ClientSex", sex}, {"Source", "Normal"}, {"RealClientID", client}});
}

TourRegistrar rows({
    // Edith's pain monitoring (6000 + her client id).
    {.scene = "painRecording",
     .prepare = CareAssistant,
     .params = [] { return Resident(6007, "Edith Carr", "Female", 7); }},
    // Walter Fenn has a catheter (13000 + his client id 12).
    {.scene = "output", .prepare = CareAssistant, .params = [] { return Resident(13012, "Walter Fenn", "Male", 12); }},
    // Edith's body map is kept by the home.
    {.scene = "injury",
     .prepare = CareAssistant,
     .params =
         [] {
           return platform::MakeParams({{"ClientID", 7}, {"ClientName", "Edith Carr"}, {"ClientSex", "Female"}});
         }},
    // Edith's constipation, with her as the chosen resident.
    {.scene = "reviewHealthIssue",
     .prepare =
         [](Driver& d) {
           CareAssistant(d);
           core::State().ClientID = 7;
         },
     .params =
         [] {
           return platform::MakeParams({{"ClientID", 301}, {"ClientName", "Edith Carr"}, {"ClientSex", "F"}});
         }},
    // Closing Edith's constipation from its review, as a carer does.
    {.scene = "reviewHealthIssue_close",
     .prepare =
         [](Driver& d) {
           CareAssistant(d);
           core::State().ClientID = 7;
         },
     .overlayOver = "reviewHealthIssue",
     .overParams =
         [] {
           return platform::MakeParams({{"ClientID", 301}, {"ClientName", "Edith Carr"}, {"ClientSex", "F"}});
         },
     .reach = [](Driver& d) { d.Tap("Close Health Issue"); }},
    // Edith's professional visits, from her care plan: her client id.
    {.scene = "medicalVisit",
     .prepare = CareAssistant,
     .params =
         [] {
           return platform::MakeParams(
               {{"ClientID", 7}, {"ClientName", "Edith Carr"}, {"ClientSex", "Female"}, {"Source", "CarePlan"}});
         }},
    // The older form, as a menu row of the home opens it: by name, with no
    // parameters, once Edith has been chosen.
    {.scene = "medicalHistory",
     .prepare =
         [](Driver& d) {
           CareAssistant(d);
           core::State().ClientID = 7;
           core::State().ClientName = "Edith Carr";
         }},
    // The colour chart, opened from Walter's urine output by its swatch.
    {.scene = "urinePickerOverlay",
     .prepare = CareAssistant,
     .overlayOver = "output",
     .overParams = [] { return Resident(13012, "Walter Fenn", "Male", 12); },
     .reach =
         [](Driver& d) {
           // The swatch stands just right of its caption, on its line.
           for (const Seen& t : d.Texts())
             if (t.text == "Urine Colour:") return d.TapAt(t.x + t.w + 66, t.y + t.h / 2);
         }},
});

}  // namespace
}  // namespace driver
