// Every save of the client against a connection that drops and a home that
// refuses: one row per save, each row met by every failure. Whatever the
// failure, the client never says the record was saved, sends the save no
// more than twice (the link's one resend after a transport failure), files
// nothing on the home, and leaves a screen that can be left; a save whose
// two attempts are both lost keeps its screen under an alert.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/config.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/multiline_edits.h"
#include "demo/home.h"
#include "demo/registry.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "platform/web_view.h"
#include "platform/widget_text.h"
#include "tests/support/driver.h"
#include "tests/support/first_team.h"
#include "tests/support/suite.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

struct SaveRow {
  std::string scene;  // opened as its tour row opens it
  // The taps that fill the form enough to pass its checks.
  std::function<void(Driver&)> fill;
  // The taps that save, the question answered.
  std::function<void(Driver&)> save;
  std::string command;
  // The notice of success; none when a save says nothing ("Records Saved"
  // is never shown after a failure either way).
  std::string notice = "Records Saved";
  // Whether the link sends the save once more after a transport failure;
  // a batch of records is never sent twice.
  bool resent = true;
  // The table of the demo home that a saved record lands in.
  std::string filedIn = "HandoverNote";
  // Counts what the save files when that is not a new row of filedIn (a
  // change to a row, say): one SQL query giving one number, which a save
  // raises by one.
  std::string filedQuery;
  // For a save that shows no notice: whether the screen shows that it was
  // saved (it closed, stepped back, read its list again).
  std::function<bool(const Driver&)> looksSaved;
  // False where the screen takes any reply as done, by design: then only
  // the sends, that nothing is filed and that the screen can be left are
  // checked after a failure.
  bool judged = true;
  // False where the screen clears what was entered after any failure, by
  // design (a PIN, a message read again from the first): then a save that
  // was lost twice is not tried again from what the screen kept.
  bool keepsEntries = true;
  // In place of the tour row's parameters, where the save lies elsewhere
  // than the tour shows the screen (the menu's layout editor).
  std::function<platform::Params()> params;
  // Shared state beyond the tour row's, set before the screen opens.
  std::function<void(Driver&)> prepare;
  // SQL that puts the home back once the row has saved, where what it saved
  // would change the rows below (a resident who has left is missing from
  // their lists).
  std::string restore;
};

struct Failure {
  std::string name;
  demo::Scripted answer;
  // The one drop that the resend gets past: the record is saved, once. It
  // shows that the row's taps really pass the form's checks and that its
  // notice is worded as the screen words it.
  bool saves = false;
};

// What shows, for the message of a failed tap.
std::string Shown(const Driver& d) {
  std::string shown;
  for (const auto& t : d.Texts()) shown += " \"" + t.text.substr(0, 60) + "\"";
  return shown;
}

// The first meal's tick box of the kitchen's meal choice, in the window's
// column right of the pictures (the orders' boxes beneath stand further out).
void TapMealTickOfChoice(Driver& d) {
  for (const auto& p : d.Pictures())
    if (p.text == "Images/YesNoSheet.png" && p.x > 780 && p.x < 880) return d.TapAt(p.x + p.w / 2, p.y + p.h / 2);
  ADD_FAILURE() << "no meal to tick";
}

std::function<void(Driver&)> Taps(std::vector<std::string> taps) {
  return [taps](Driver& d) {
    for (const auto& t : taps) ASSERT_TRUE(d.Tap(t)) << "no \"" << t << "\" to tap in" << Shown(d);
  };
}

void TapAt(Driver& d, double x, double y) { d.TapAt(x, y); }

// Types into the nth comment field through its editor.
void Comment(Driver& d, const std::string& text, int field = 1) {
  ASSERT_TRUE(d.Tap("EditButtonSmall.png", field));
  ASSERT_TRUE(d.Type(text));
  ASSERT_TRUE(d.Tap("OK"));
}

// Turns a wheel's column down by `rows` from its band, two rows a tap.
void Spin(Driver& d, double x, double bandY, double row, int rows) {
  while (rows > 0) {
    int step = std::min(rows, 2);
    d.TapAt(x, bandY + row * step);
    d.Wait(300);
    rows -= step;
  }
}

// "Save Changes", then the question's "Yes", the last one drawn.
void RiskSave(Driver& d) {
  ASSERT_TRUE(d.Tap("Save Changes"));
  std::optional<Seen> yes;
  for (const auto& t : d.Texts())
    if (t.text == "Yes") yes = t;
  ASSERT_TRUE(yes) << "no question in" << Shown(d);
  d.TapAt(yes->x + yes->w / 2, yes->y + yes->h / 2);
}

// Opens a drop-down at a place and chooses a row of it.
void Choose(Driver& d, double x, double y, const std::string& text) {
  d.TapAt(x, y);
  ASSERT_TRUE(d.Tap(text)) << "no \"" << text << "\" to choose in" << Shown(d);
}

// Fills a text field at a place through its editor.
void Enter(Driver& d, double x, double y, const std::string& text) {
  d.TapAt(x, y);
  ASSERT_TRUE(platform::FocusedTextField().Exists());
  platform::FocusedTextField().SetText("");
  ASSERT_TRUE(d.Type(text));
  ASSERT_TRUE(d.Tap("OK"));
}

// Taps the frontmost of the texts that read so (a list over a form that
// shows the same words, say).
void TapFront(Driver& d, const std::string& text) {
  std::optional<Seen> front;
  for (const auto& t : d.Texts()) {
    size_t from = t.text.find_first_not_of(' '), to = t.text.find_last_not_of(' ');
    if (from != std::string::npos && t.text.substr(from, to - from + 1) == text) front = t;
  }
  ASSERT_TRUE(front) << "no \"" << text << "\" to tap in" << Shown(d);
  d.TapAt(front->x + front->w / 2, front->y + front->h / 2);
}

// Taps at a distance from a text's left edge, level with it (a score's
// radio beside its words).
void TapBeside(Driver& d, const std::string& text, double dx) {
  for (const auto& t : d.Texts())
    if (t.text == text) return d.TapAt(t.x + dx, t.y + t.h / 2);
  ADD_FAILURE() << "no \"" << text << "\" in" << Shown(d);
}

// Taps the tick box at the right of the row that shows a text.
void TickRowOf(Driver& d, const std::string& text, double x) {
  for (const auto& t : d.Texts())
    if (t.text == text) return d.TapAt(x, t.y + t.h / 2);
  ADD_FAILURE() << "no row " << text;
}

// A photo for the camera or the library to yield next: a green box.
void QueuePhoto(Driver& d) {
  std::string photo = d.DataRoot() + "/save_photo.jpg";
  platform::DisplayObject box = platform::NewRect(80, 60, 160, 120);
  box.SetFill(platform::Color::Rgb(60, 160, 90));
  ASSERT_TRUE(box.Capture(photo));
  box.Remove();
  d.Run({"photo", photo});
}

// Whether the designer shows its work saved: "Activate" is no longer dimmed.
bool DesignerSaved(const Driver& d) {
  for (const auto& t : d.Texts()) {
    if (t.text != "Activate") continue;
    double alpha = 1;
    for (platform::DisplayObject o = t.object; o.Exists(); o = o.Parent()) alpha *= o.Alpha();
    return alpha > 0.9;
  }
  return false;
}

// Taps the first text that begins so (a date whose day changes).
void TapStarting(Driver& d, const std::string& start) {
  for (const auto& t : d.Texts())
    if (t.text.starts_with(start)) return d.TapAt(t.x + t.w / 2, t.y + t.h / 2);
  ADD_FAILURE() << "nothing begins \"" << start << "\" in" << Shown(d);
}

// Types into a field of the admission form at its place.
void Key(Driver& d, double x, double y, const std::string& text) {
  d.TapAt(x, y);
  ASSERT_TRUE(d.Type(text));
  ASSERT_TRUE(d.Tap("OK"));
}

// Puts a resident back as the seed has them, once a row has ended or
// begun their stay.
std::string Living(int clientId) {
  return "UPDATE Resident SET Status = 1, LeftOn = NULL, EndReason = '' WHERE ClientID = " + std::to_string(clientId);
}

// Opens a shift for a member of staff on the home, as a sign-in to work
// does, unless one is open: a sign-out row must not hang on the rows above.
void OpenShift(Driver& d, int staffId) {
  d.Home()->Query(
      "INSERT INTO Shift (StaffID, SignedInAt, Way) SELECT ?1, datetime('now', 'localtime'), 'pad' "
      "WHERE NOT EXISTS (SELECT 1 FROM Shift WHERE StaffID = ?1 AND SignedOutAt IS NULL)",
      {staffId});
}

// A save done leaves this screen shown, with no overlay over it.
std::function<bool(const Driver&)> LeavesOn(std::string scene) {
  return [scene](const Driver& d) { return d.Scene() == scene && d.OverlayName().empty(); };
}

// The shifts that have ended: a sign-out ends one.
constexpr const char* kSignedOut = "SELECT COUNT(*) FROM Shift WHERE SignedOutAt IS NOT NULL";

// The care plan as it opens for the pre-admission assessment of Margaret
// O'Neill (assessment 3).
// Types into a kit text box at a place, through its input box.
void KitText(Driver& d, double x, double y, const std::string& text) {
  d.TapAt(x, y);
  ASSERT_TRUE(platform::FocusedTextField().Exists()) << "no text box at " << x << ", " << y;
  platform::FocusedTextField().SetText("");
  ASSERT_TRUE(d.Type(text));
  ASSERT_TRUE(d.Tap("Continue"));
}

// What a new monitoring of Edith Carr's catheter output leaves behind.
const std::string kNoCatheterMonitoring = "DELETE FROM MonitoringSchedule WHERE StartReason = 'New catheter fitted'";

// Types over the text a field shows, through its input box.
void OwnText(Driver& d, const std::string& shown, const std::string& text) {
  ASSERT_TRUE(d.Tap(shown)) << "no \"" << shown << "\" in" << Shown(d);
  platform::FocusedTextField().SetText("");
  ASSERT_TRUE(d.Type(text));
  ASSERT_TRUE(d.Tap("Continue"));
}

void OneAssessment(Driver&) {
  core::State().AssessmentMode = 1;
  core::State().ClientID = 3;
}

// The care review: Walter Fenn's review under way, and the review of
// Margaret O'Neill's pre-admission assessment for the twins. Each edit
// saves at once and closes its overlay.
platform::Params ReviewPage(int review, int section) {
  return platform::MakeParams({{"clientName", review == 9503 ? "Margaret O'Neill" : "Walter Fenn"},
                               {"careReviewID", review},
                               {"careReviewIndex", section},
                               {"readOnly", 0}});
}

void AssessmentReview(Driver&) {
  core::State().AssessmentMode = 1;
  core::State().ClientID = "3";
}

// Types at the end of the text box of an edit overlay.
std::function<void(Driver&)> EditReviewText(const std::string& edit, int nth, double boxY) {
  return [edit, nth, boxY](Driver& d) {
    ASSERT_TRUE(d.Tap(edit, nth)) << Shown(d);
    d.TapAt(512, boxY);
    ASSERT_TRUE(d.Type(" Checked.")) << Shown(d);
  };
}

// Closed on the page it was opened over (the error screen closes it too).
bool ReviewOverlayClosed(const Driver& d) {
  return d.OverlayName().empty() && (d.Scene() == "careReviewBegin" || d.Scene() == "careReview2");
}

// The last text of its words drawn: a form's own, over a page that shows
// the same words beneath it.
void TapLast(Driver& d, const std::string& text) {
  Seen last;
  for (const Seen& t : d.Texts())
    if (t.text == text) last = t;
  ASSERT_FALSE(last.text.empty()) << "no \"" << text << "\" in" << Shown(d);
  d.TapAt(last.x + last.w / 2, last.y + last.h / 2);
}

// The question's Yes, over a page that shows answers of its own.
void TapLastYes(Driver& d) {
  Seen yes;
  for (const Seen& t : d.Texts())
    if (t.text == "Yes") yes = t;
  ASSERT_FALSE(yes.text.empty()) << Shown(d);
  d.TapAt(yes.x + yes.w / 2, yes.y + yes.h / 2);
}

std::vector<SaveRow> CareReviewRows() {
  std::vector<SaveRow> rows;
  for (int review : {9112, 9503}) {
    bool twin = review == 9503;
    auto prepare = twin ? std::function<void(Driver&)>(AssessmentReview) : [](Driver&) {};
    const std::string id = std::to_string(review), section = twin ? "2" : "5";
    rows.push_back(
        {.scene = "careReviewBegin",
         .fill = EditReviewText("EditButton.png", 1, 483),
         .save = Taps({"Save Changes"}),
         .command = twin ? "UpdateAssessmentReviewStartA" : "UpdateCareReviewStartA",
         .notice = "",
         .filedQuery = "SELECT COUNT(*) FROM CareReview WHERE ReviewID = " + id + " AND Explanation LIKE '% Checked.'",
         .looksSaved = ReviewOverlayClosed,
         .params = [review] { return ReviewPage(review, -1); },
         .prepare = prepare});
    rows.push_back(
        {.scene = "careReviewBegin",
         .fill = EditReviewText("EditButton.png", 2, 363),
         .save = Taps({"Save Changes"}),
         .command = twin ? "UpdateAssessmentReviewStartB" : "UpdateCareReviewStartB",
         .notice = "",
         .filedQuery = "SELECT COUNT(*) FROM CareReview WHERE ReviewID = " + id + " AND Overview LIKE '% Checked.'",
         .looksSaved = ReviewOverlayClosed,
         .params = [review] { return ReviewPage(review, -1); },
         .prepare = prepare});
    rows.push_back({.scene = "careReview2",
                    .fill = EditReviewText("EditButton.png", 1, 388),
                    .save = Taps({"Save Changes"}),
                    .command = twin ? "UpdateAssessmentReviewText" : "UpdateCareReviewText",
                    .notice = "",
                    .filedQuery = "SELECT COUNT(*) FROM CareReviewSection WHERE ReviewID = " + id +
                                  " AND SectionID = " + section + " AND CarePlanComments LIKE '% Checked.'",
                    .looksSaved = ReviewOverlayClosed,
                    .params = [review, section] { return ReviewPage(review, std::stoi(section)); },
                    .prepare = prepare});
    rows.push_back({.scene = "careReview2",
                    .fill =
                        [](Driver& d) {
                          ASSERT_TRUE(d.Tap("Change...")) << Shown(d);
                          d.TapAt(382, 183 + 5 * 40);  // "VERY HIGH:"
                        },
                    .save = Taps({"Save Changes"}),
                    .command = twin ? "UpdateAssessmentReviewLVN" : "UpdateCareReviewLVN",
                    .notice = "",
                    .filedQuery = "SELECT COUNT(*) FROM CareReviewSection WHERE ReviewID = " + id +
                                  " AND SectionID = " + section + " AND LVN = 5",
                    .looksSaved = ReviewOverlayClosed,
                    .params = [review, section] { return ReviewPage(review, std::stoi(section)); },
                    .prepare = prepare});
    rows.push_back(
        {.scene = "careReviewBegin",
         .fill =
             [](Driver& d) {
               ASSERT_TRUE(d.Tap("showCRReview.png")) << Shown(d);
               ASSERT_TRUE(d.Tap("Modify Sections")) << Shown(d);
               ASSERT_TRUE(d.Tap("OK"));
               ASSERT_TRUE(d.Tap("Continence")) << Shown(d);
             },
         .save =
             [](Driver& d) {
               ASSERT_TRUE(d.Tap("Save")) << Shown(d);
               TapLastYes(d);
             },
         .command = twin ? "SaveAssessmentCRSections" : "SaveCRSections",
         .notice = "",
         .filedQuery = "SELECT COUNT(*) = 0 FROM CareReviewSection WHERE ReviewID = " + id + " AND SectionID = 4",
         .looksSaved = [](const Driver& d) { return d.Sees("Modify Sections") && d.Scene() == "careReviewBegin"; },
         .params = [review] { return ReviewPage(review, -1); },
         .prepare =
             [prepare](Driver& d) {
               prepare(d);
               d.Home()->Script("GetSystemSetting", {.text = "1"});
             }});
  }
  // Walter's review made complete, then finished.
  rows.push_back({.scene = "careReviewEnd",
                  .fill = [](Driver&) {},
                  .save =
                      [](Driver& d) {
                        int finish = 0;
                        for (const Seen& t : d.Texts()) finish += t.text == "Finish";
                        ASSERT_TRUE(d.Tap("Finish", finish)) << Shown(d);
                        ASSERT_TRUE(d.Tap("Yes")) << Shown(d);
                      },
                  .command = "AttemptFinishCareReview",
                  .notice = "Complete a Consent?",
                  .filedQuery = "SELECT COUNT(*) FROM CareReview WHERE ReviewID = 9112 AND Status = 2",
                  .params = [] { return ReviewPage(9112, -1); },
                  .prepare =
                      [](Driver& d) {
                        d.Home()->Query(
                            "UPDATE CareReviewSection SET LVN = 2, CarePlanComments = 'Settled.', "
                            "CareReviewComments = 'Continue.' WHERE ReviewID = 9112");
                        d.Home()->Query(
                            "UPDATE CareReview SET Conclusion = 'Agreed with Patricia.' "
                            "WHERE ReviewID = 9112");
                      }});
  // The movement note taken off Walter's mobility.
  rows.push_back({.scene = "careReview2",
                  .fill = Taps({"Lying on left side. Turned onto back."}),
                  .save = Taps({"removeBut.png", "Yes"}),
                  .command = "RemoveCareReviewReference",
                  .notice = "",
                  .filedQuery = "SELECT -COUNT(*) FROM CareReviewNoteRef",
                  .looksSaved =
                      [](const Driver& d) {
                        return d.Scene() == "careReview2" && !d.Sees("Lying on left side. Turned onto back.");
                      },
                  .params = [] { return ReviewPage(9112, 2); }});
  return rows;
}

bool ShowsWords(const Driver& d, const std::string& words);

// Helen Marsh's training administration and supervisions, and Priya Nair's
// induction signed off by a senior carer's PIN.
std::vector<SaveRow> StaffRecordRows() {
  auto field = [](Driver& d, double x, double y, const std::string& text) {
    d.TapAt(x, y);
    ASSERT_TRUE(platform::FocusedTextField().Exists()) << "no text box at " << x << ", " << y;
    platform::FocusedTextField().SetText("");
    ASSERT_TRUE(d.Type(text));
    ASSERT_TRUE(d.Tap("OK")) << Shown(d);
  };
  return {
      // Daniel's address gains the name of his block.
      {.scene = "staffRecordAdminEdit",
       .fill = [field](Driver& d) { field(d, 370, 402, "Mill Quarter"); },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "StaffRecordExtra",
       .notice = "Your staff record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM StaffRecord WHERE StaffID = 102 AND Address2 = 'Mill Quarter'"},
      // Lily, who has no shifts on the rota, leaves.
      {.scene = "staffRecordAdminView",
       .fill = [](Driver&) {},
       .save = Taps({"Images/removeStaffMember.png", "Yes"}),
       .command = "ProcessStaffLeaver",
       .notice = "Your staff record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM Staff WHERE StaffID = 128 AND Active = 0",
       .prepare = [](Driver&) { core::State().ViewStaffIndex = 128; },
       .restore = "UPDATE Staff SET Active = 1 WHERE StaffID = 128"},
      // Ryan comes back after his course.
      {.scene = "staffRecordAdminEdit",
       .fill = [](Driver&) {},
       .save = Taps({"Images/reactivateStaffMember.png"}),
       .command = "ReactiveStaffMember",
       .notice = "Your staff record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM Staff WHERE StaffID = 139 AND Active = 1",
       .params =
           [] {
             return platform::MakeParams({{"StaffIDParam", 139}});
           },
       .restore = "UPDATE Staff SET Active = 0 WHERE StaffID = 139"},
      // Helen's address gains the name of her row of cottages.
      {.scene = "staffEdit",
       .fill = [field](Driver& d) { field(d, 340, 218, "Forge Cottages"); },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "StaffRecordSimple",
       .notice = "Your staff record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM StaffRecord WHERE StaffID = 104 AND Address2 = 'Forge Cottages'"},
      // Daniel's new staff picture, up before it is saved as his.
      {.scene = "staffPicture",
       .fill =
           [](Driver& d) {
             QueuePhoto(d);
             d.TapAt(512, 400);
             ASSERT_TRUE(d.Tap("Load"));
             d.Wait(400);
           },
       .save = Taps({"Save This Picture"}),
       .command = "UpdateStaffPicture",
       .notice = "Your staff picture has been saved.",
       .filedQuery = "SELECT COUNT(*) FROM Picture WHERE ImageType = 'Staff'"},
      // Priya, at the face terminal, answers the face-matching consent.
      {.scene = "staffConsents",
       .fill = [](Driver&) {},
       .save = Taps({"Agree"}),
       .command = "ConfirmStaffConsent",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM StaffConsent WHERE StaffID = 105 AND Consented = 1",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .restore = "DELETE FROM StaffConsent WHERE StaffID = 105"},
      {.scene = "staffConsents",
       .fill = [](Driver&) {},
       .save = Taps({"Disagree"}),
       .command = "DisagreeStaffConsent",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM StaffConsent WHERE StaffID = 105 AND Consented = 0",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .restore = "DELETE FROM StaffConsent WHERE StaffID = 105"},
  };
}

std::vector<SaveRow> StaffTrainingRows() {
  // A long text through the Edit at its place, in place of what it held.
  auto edit = [](Driver& d, double x, double y, const std::string& text) {
    d.TapAt(x, y);
    ASSERT_TRUE(core::MultiLineEditorBox().Exists()) << "no Edit at " << x << ", " << y;
    core::MultiLineEditorBox().SetText("");
    ASSERT_TRUE(d.Type(text));
    ASSERT_TRUE(d.Tap("OK")) << Shown(d);
  };
  // A field of the kit at its place, through its input box.
  auto field = [](Driver& d, double x, double y, const std::string& text) {
    d.TapAt(x, y);
    ASSERT_TRUE(platform::FocusedTextField().Exists()) << "no text box at " << x << ", " << y;
    platform::FocusedTextField().SetText("");
    ASSERT_TRUE(d.Type(text));
    ASSERT_TRUE(d.Tap("OK")) << Shown(d);
  };
  return {
      // Amy Holt's moving and handling, done today.
      {.scene = "addTraining",
       .fill = [](Driver&) {},
       .save = Taps({"Add Training", "Yes"}),
       .command = "AddTrainingCourse",
       .notice = "Your training record has been added.",
       .filedIn = "TrainingCompleted"},
      // The dementia workbook is given in the day room.
      {.scene = "amendTrainingCourse",
       .fill = [field](Driver& d) { field(d, 622, 386, "Day Room"); },
       .save = Taps({"Update Course", "Yes"}),
       .command = "AmendTrainingCourse",
       .notice = "Your training course has been amended.",
       .filedQuery = "SELECT COUNT(*) FROM TrainingCourse WHERE TrainingID = 8 AND CourseLocation = 'Day Room'"},
      // Care staff renew fire safety every 18 months, then not at all.
      {.scene = "amendMandatoryTraining",
       .fill = [field](Driver& d) { field(d, 492, 452, "18"); },
       .save = Taps({"Update Record", "Yes"}),
       .command = "AmendMandatoryCourse",
       .notice = "Matrix configuration updated.",
       .filedQuery = "SELECT COUNT(*) FROM MandatoryTraining WHERE pkIndex = 1 AND NumberMonths = 18"},
      {.scene = "amendMandatoryTraining",
       .fill = [](Driver&) {},
       .save = Taps({"Remove Record", "Yes"}),
       .command = "RemoveMandatoryCourse",
       .notice = "Matrix configuration updated.",
       .filedQuery = "SELECT 1 - COUNT(*) FROM MandatoryTraining WHERE pkIndex = 1"},
      // Daniel Okafor signs off Priya's observed personal care with his PIN;
      // the keypad stays up after a failure, empty.
      {.scene = "MyInduction",
       .fill = Taps({"PIN"}),
       .save = Taps({"1", "3", "5", "7"}),
       .command = "UpdateInductionData",
       .notice = "Task signed off successfully.",
       .filedQuery = "SELECT COUNT(*) FROM InductionTask WHERE pkIndex = 3 AND Status = 'Complete'"},
      // Helen changes her supervisions password.
      {.scene = "supervisionsHome",
       .fill =
           [field](Driver& d) {
             ASSERT_TRUE(d.Tap("Change Password")) << Shown(d);
             field(d, 512, 292, "Rowan*2027");
           },
       .save = Taps({"Next"}),
       .command = "SupervisionsUpdatePassword",
       .notice = "Password Updated Successfully!",
       .filedQuery = "SELECT COUNT(*) FROM SupervisionPassword WHERE StaffID = 104 AND Password = 'Rowan*2027'"},
      // Amy's quarterly supervision: her comment saved as the work goes on.
      {.scene = "supervisionsMain",
       .fill = [edit](Driver& d) { edit(d, 984, 220, "Could I shadow the night senior?"); },
       .save = Taps({"Save Progress"}),
       .command = "SaveSupervisionMobile",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM Supervision WHERE SupervisionID = 301 "
                     "AND EmployeeComment = 'Could I shadow the night senior?'"},
      // Marta's kitchen supervision, with nothing outstanding, completed.
      {.scene = "supervisionsMain",
       .fill = [](Driver&) {},
       .save = Taps({"Mark Completed"}),
       .command = "SaveSupervision",
       .notice = "Supervision Updated.",
       .filedQuery = "SELECT COUNT(*) FROM Supervision WHERE SupervisionID = 303 AND Status = 'Complete'",
       .looksSaved = LeavesOn("test.saveOpener"),
       .params =
           [] {
             return platform::MakeParams({{"SupervisionID", 303}});
           }},
      // Amy would most like to work on Rowan; the next question follows.
      {.scene = "supervisionsQuestion",
       .fill = Taps({"Please select an option", "Rowan"}),
       .save = Taps({"Answer Question"}),
       .command = "SaveSupervisionQuestion",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM SupervisionQuestion WHERE QuestionID = 404 AND Answer = 'Rowan'",
       .looksSaved = [](const Driver& d) { return d.Sees("Question 5 out of 7"); }},
      {.scene = "supervisionsAddQuestion",
       .fill = [edit](Driver& d) { edit(d, 862, 161, "Any worries about the new rota?"); },
       .save = [](Driver& d) { TapFront(d, "Add Question"); },
       .command = "RaiseSupervisionQuestion",
       .notice = "Question has been added successfully!",
       .filedIn = "SupervisionQuestion"},
      // The moving and handling refresher is booked and done.
      {.scene = "supervisionsAction",
       .fill = Taps({"In Progress", "Completed"}),
       .save = Taps({"Update Action"}),
       .command = "SaveSupervisionAction",
       .notice = "Action has been updated successfully.",
       .filedQuery = "SELECT COUNT(*) FROM SupervisionAction WHERE ActionID = 501 AND Status = 'Completed'"},
      {.scene = "supervisionsRaiseAction",
       .fill =
           [edit, field](Driver& d) {
             field(d, 606, 162, "Rota");
             edit(d, 882, 231, "Swap one weekend a month with Daniel.");
             ASSERT_TRUE(d.Tap("Choose a date")) << Shown(d);
             ASSERT_TRUE(d.Tap("OK")) << Shown(d);
           },
       .save = Taps({"Raise Action"}),
       .command = "RaiseSupervisionAction",
       .notice = "Action has been raised successfully!",
       .filedIn = "SupervisionAction"},
      {.scene = "supervisionsViewLog",
       .fill = [edit](Driver& d) { edit(d, 882, 560, "Booked for next Tuesday."); },
       .save = Taps({"Save"}),
       .command = "AddSupervisionLogEntry",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM SupervisionLog WHERE Text LIKE '%: Booked for next Tuesday.'",
       .looksSaved = [](const Driver& d) { return ShowsWords(d, "Helen Marsh: Booked for next Tuesday."); }},
  };
}

// The administration's settings: the site's values, and the care service
// groups' record and assignment panels.
// The organisation console: a shared device attached to Hollybrook House
// (the registration lands in Hollybrook's own data), and a home's contact
// details corrected from the dashboard's site view.
std::vector<SaveRow> ConsoleRows() {
  return {
      {.scene = "siteSelector",
       .fill = [](Driver&) {},
       .save = [](Driver& d) { ASSERT_TRUE(d.Tap("Load Site >>", 1)) << Shown(d); },
       .command = "RegisterDevice2",
       .notice = "",
       .filedIn = "DeviceRegistration",
       .looksSaved = LeavesOn("splash"),
       .prepare = [](Driver&) { core::State().TabletName = "RECEPTION CONSOLE"; }},
      {.scene = "consoleSiteView",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Fernhill Court", 2)) << Shown(d);
             platform::FocusedTextField().SetText("");
             ASSERT_TRUE(d.Type("Fernhill Court East"));
             ASSERT_TRUE(d.Tap("Continue"));
           },
       .save = Taps({"Update Site", "Yes"}),
       .command = "UpdateSite",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM OrganisationSite WHERE Name = 'Fernhill Court East'",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .restore = "UPDATE OrganisationSite SET Name = 'Fernhill Court' WHERE SiteID = 12"},
  };
}

std::vector<SaveRow> AdminSettingsRows() {
  // Types into the text box that shows `shown`, or beside a caption.
  auto retype = [](Driver& d, const std::string& shown, const std::string& text) {
    for (int i = 0; i < 12 && !d.Sees(shown); ++i) {  // scrolled down to, as a person would
      d.Drag(500, 640, 500, 340);
      d.Wait(1500);
    }
    ASSERT_TRUE(d.Tap(shown)) << "no \"" << shown << "\" in" << Shown(d);
    platform::FocusedTextField().SetText("");
    ASSERT_TRUE(d.Type(text));
    ASSERT_TRUE(d.Tap("Continue"));
  };
  auto groupName = [](Driver& d, const std::string& text) {
    for (const auto& t : d.Texts())
      if (t.text == "Service Group Name:") {
        d.TapAt(t.x + 460, t.y + t.h / 2);
        platform::FocusedTextField().SetText("");
        ASSERT_TRUE(d.Type(text));
        ASSERT_TRUE(d.Tap("Continue"));
        return;
      }
    ADD_FAILURE() << "no record panel in" << Shown(d);
  };
  auto lastOf = [](const std::string& text) {
    return [text](Driver& d) {
      int n = 0;
      for (const auto& t : d.Texts()) n += t.text == text;
      ASSERT_TRUE(d.Tap(text, n)) << "no \"" << text << "\" in" << Shown(d);
    };
  };
  auto groupSaved = [](const Driver& d) { return !d.Sees("Care Service Group Record"); };
  // Taps what opens a panel, and waits while the page scrolls it into view.
  auto open = [](std::vector<std::string> taps) {
    return [taps](Driver& d) {
      for (const auto& t : taps) {
        ASSERT_TRUE(d.Tap(t)) << "no \"" << t << "\" to tap in" << Shown(d);
        d.Wait(900);
      }
    };
  };
  return {
      {.scene = "systemSettings",
       .fill = [retype](Driver& d) { retype(d, "Hollybrook House", "Hollybrook Hall"); },
       .save = Taps({"Save", "Yes"}),
       .command = "SaveMobileSystemSettings",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM MobileSystemSetting WHERE Value = 'Hollybrook Hall'",
       .looksSaved = [](const Driver& d) { return d.Scene() == "adminMenu"; },
       .restore = "UPDATE MobileSystemSetting SET Value = 'Hollybrook House' WHERE SortOrder = 1"},
      {.scene = "careServices",
       .fill =
           [groupName](Driver& d) {
             ASSERT_TRUE(d.Tap("Create New..."));
             d.Wait(900);
             groupName(d, "Garden Suite");
           },
       .save = Taps({"Save Changes"}),
       .command = "SaveCareServicesGroup2",
       .notice = "Save Successful",
       .filedIn = "CareServiceGroup",
       .restore = "DELETE FROM CareServiceGroup WHERE Name = 'Garden Suite'"},
      {.scene = "careServices",
       .fill = open({"Willow Day Centre"}),
       .save = Taps({"Deactivate"}),
       .command = "DeactivateCareServicesGroup",
       .notice = "Save Successful",
       .filedQuery = "SELECT COUNT(*) FROM CareServiceGroup WHERE Active = 0",
       .looksSaved = groupSaved,
       .prepare = [](Driver& d) { d.Home()->Query("DELETE FROM StaffCareGroup WHERE CSGID = 4"); },
       .restore = "UPDATE CareServiceGroup SET Active = 1 WHERE CSGID = 4"},
      {.scene = "careServices",
       .fill =
           [](Driver& d) {
             for (const auto& t : d.Texts())
               if (t.text == "Deactive Only: ") d.TapAt(t.x + t.w + 6 + 21, t.y + t.h / 2);
             ASSERT_TRUE(d.Tap("Respite Suite"));
             d.Wait(900);
           },
       .save = Taps({"Reactivate"}),
       .command = "ReactivateCareServicesGroup",
       .notice = "Save Successful",
       .filedQuery = "SELECT COUNT(*) FROM CareServiceGroup WHERE Active = 1",
       .looksSaved = groupSaved,
       .restore = "UPDATE CareServiceGroup SET Active = 0 WHERE CSGID = 5"},
      {.scene = "careServices",
       .fill = open({"Nursing"}),
       .save = Taps({"Set as Default"}),
       .command = "SetServiceDefaultCareServicesGroup",
       .notice = "Save Successful",
       .filedQuery = "SELECT COUNT(*) FROM CareServiceGroup WHERE CSGID = 2 AND ResidentDefault = 1",
       .looksSaved = groupSaved,
       .restore = "UPDATE CareServiceGroup SET ResidentDefault = (CSGID = 1)"},
      {.scene = "careServices",
       .fill = open({"Nursing"}),
       .save = lastOf("Set as Default"),
       .command = "SetStaffDefaultCareServicesGroup",
       .notice = "Save Successful",
       .filedQuery = "SELECT COUNT(*) FROM CareServiceGroup WHERE StaffDefault = 1",
       .looksSaved = groupSaved,
       .restore = "UPDATE CareServiceGroup SET StaffDefault = (CSGID = 1)"},
      {.scene = "careServices",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Nursing"));
             d.Wait(900);
             ASSERT_TRUE(d.Tap("Change", 2));
             d.Wait(900);
             ASSERT_TRUE(d.Tap("All >>"));
           },
       .save = lastOf("Save Changes"),
       .command = "SaveCSGAssignment",
       .notice = "",
       // More than the two members that the group held.
       .filedQuery = "SELECT (SELECT COUNT(*) FROM StaffCareGroup WHERE CSGID = 2) > 2",
       .looksSaved = [](const Driver& d) { return !d.Sees("Assign Staff for Service Group: Nursing"); },
       .restore = "DELETE FROM StaffCareGroup WHERE CSGID = 2 AND StaffID NOT IN (102, 104)"},
  };
}

// The visitor book's sign-ins and sign-out (a visit is filed or closed)
// and a survey's answer.
std::vector<SaveRow> VisitorBookRows() {
  auto field = [](Driver& d, double x, double y, const std::string& text) {
    d.TapAt(x, y);
    ASSERT_TRUE(platform::FocusedTextField().Exists()) << "no text box at " << x << ", " << y;
    ASSERT_TRUE(d.Type(text));
    ASSERT_TRUE(d.Tap("OK")) << Shown(d);
  };
  const std::string thanks = "Please can you remember to sign out, thank you.";
  return {
      {.scene = "vBookLogActivity",
       .fill =
           [field](Driver& d) {
             Taps({"vbook_SignIn2.png", "vbookOther.png"})(d);
             field(d, 512, 259, "Amal");
             field(d, 512, 349, "Haddad");
           },
       .save = Taps({"Complete Registration"}),
       .command = "vBook_SignIn_Register3",
       .notice = thanks,
       .filedIn = "Visit"},
      {.scene = "vBookLogActivity",
       .fill =
           [field](Driver& d) {
             Taps({"vbook_SignIn2.png", "vbookFamily.png", "Register Here"})(d);
             field(d, 256, 174, "Jo");
             field(d, 256, 264, "Carr");
           },
       .save = Taps({"Complete Registration"}),
       .command = "vBook_SignIn_Register4",
       .notice = thanks,
       .filedIn = "Visit"},
      {.scene = "vBookLogActivity",
       .fill = Taps({"vbook_SignOut2.png", "vbookContractor.png"}),
       .save = Taps({"Dean Whitaker"}),
       .command = "vBook_SignOutVisitor",
       .notice = "You have been signed out.",
       .filedQuery = "SELECT COUNT(*) FROM Visit WHERE SignedOutAt IS NOT NULL"},
      // A resident's survey of one question, past its name stage.
      {.scene = "surveyRun",
       .fill = [](Driver& d) { d.TapAt(512, 400); },
       .save = Taps({"Submit"}),
       .command = "Survey_SaveQuestion",
       .notice = "Your survey has been saved and stored.",
       .filedIn = "SurveyAnswer",
       .params =
           [] {
             return platform::MakeParams({{"SurveyID", 2},
                                          {"Source", "Resident"},
                                          {"LookupIndex", 7},
                                          {"NumberQuestions", 1},
                                          {"StageNumber", 2},
                                          {"ClientName", "Edith Carr"},
                                          {"anonymouslyOn", 1},
                                          {"marketingOn", 1}});
           }},
      // A new maintenance issue, without a photo.
      {.scene = "maintenanceLogIssue",
       .fill =
           [](Driver& d) {
             core::CoolEdit_SetText("txtLocation", "Rowan Wing lift");
             ASSERT_TRUE(d.Tap("Edit"));
             core::MultiLineEditorBox().SetText("");
             ASSERT_TRUE(d.Type("Stops an inch below the floor"));
             ASSERT_TRUE(d.Tap("OK"));
           },
       .save = Taps({"Log Issue", "Yes"}),
       .command = "UpdateMaintenanceIssue",
       .notice = "Your maintenance issue has been saved.",
       .filedIn = "MaintenanceIssue"},
      // The fire door answered by the maintenance team.
      {.scene = "maintenanceViewIssue",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Edit", 2));
             core::MultiLineEditorBox().SetText("");
             ASSERT_TRUE(d.Type("Closer ordered"));
             ASSERT_TRUE(d.Tap("OK"));
           },
       .save = Taps({"Update Issue"}),
       .command = "UpdateMaintenanceIssue2",
       .notice = "Your maintenance issue has been saved.",
       .filedQuery = "SELECT COUNT(*) FROM MaintenanceIssue WHERE Response <> ''",
       .restore = "UPDATE MaintenanceIssue SET Response = '' WHERE IssueID = 15"},
      // The garden room's closed issue open again.
      {.scene = "maintenanceViewIssue",
       .fill = Taps({"OK"}),
       .save = Taps({"Re-Open"}),
       .command = "ReopenMaintenanceIssue",
       .notice = "Your maintenance issue has been saved.",
       .filedQuery = "SELECT COUNT(*) FROM MaintenanceIssue WHERE Status = 'Open'",
       .params =
           [] {
             return platform::MakeParams({{"ItemSelectedID", "21"}, {"IssueList", ""}});
           },
       .restore = "UPDATE MaintenanceIssue SET Status = 'Closed', ClosedBy = 104 WHERE IssueID = 21"},
  };
}

const std::vector<SaveRow>& Rows() {
  static std::vector<SaveRow> rows = {
      {.scene = "bowel",
       .fill =
           [](Driver& d) {
             TapAt(d, 300, 240 + 60 * 4);
             Comment(d, "Smooth, no pain");
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "SaveBowel2"},
      {.scene = "ABCBehaviour",
       .fill =
           [](Driver& d) {
             Comment(d, "Tea was late", 1);
             Comment(d, "Walked to the garden", 3);
             Comment(d, "Shouted at a visitor", 2);
           },
       .save = Taps({"Save"}),
       .command = "SaveABCChart"},
      {.scene = "fluid2",
       .fill = [](Driver& d) { TapAt(d, 200, 670 - 28 * 4 + 14); },
       .save = Taps({"Save Intake", "Yes"}),
       .command = "SaveFluid"},
      {.scene = "weight",
       .fill =
           [](Driver& d) {
             for (int i = 0; i < 2; ++i) {
               TapAt(d, 680, 410 + 38 * 2);
               d.Wait(300);
             }
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "SaveWeight"},
      {.scene = "fluid",
       .fill = [](Driver& d) { TapAt(d, 200, 640 - 30 * 4 + 15); },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "SaveFluid"},
      {.scene = "fluid3",
       .fill =
           [](Driver& d) {
             d.Drag(330, 600, 330, 470);
             Choose(d, 790, 395, "Squash (orange & lemon)");
             Choose(d, 790, 457, "Beaker with spout");
           },
       .save = Taps({"Save Intake", "Yes"}),
       .command = "SaveFluid2"},
      {.scene = "intensive",
       .fill = [](Driver& d) { TapAt(d, 62, 206 + 66 * 0.5); },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "SaveIntensiveCare2"},
      {.scene = "behaviour",
       .fill =
           [](Driver& d) {
             for (int scale = 0; scale < 6; ++scale) {
               d.TapAt(150, 240 + 72 * scale);
               d.TapAt(451, 264 + 40 * 2.5);
             }
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "SaveBehaviour2"},
      {.scene = "observations",
       .fill =
           [](Driver& d) {
             d.TapAt(290, 262);
             Spin(d, 512, 340, 38, 2);
             ASSERT_TRUE(d.Tap("OK"));
           },
       .save = Taps({"Save Observations", "Yes"}),
       .command = "SaveObservations3"},
      {.scene = "airMattress2",
       .fill =
           [](Driver& d) {
             Choose(d, 250, 266, "Low Air Loss");
             Enter(d, 140, 346, "72.5");
             Enter(d, 140, 426, "4");
           },
       .save = Taps({"Save Entry", "Yes"}),
       .command = "SaveAirMattress2"},
      {.scene = "wellbeing",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Walter Fenn"));
             Comment(d, "Cheerful and chatty");
           },
       .save = Taps({"Save Changes"}),
       .command = "SaveWellbeing"},
      {.scene = "personal",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Edith Carr")) << Shown(d);
             Comment(d, "Accepted a full wash");
           },
       .save = Taps({"Save Changes"}),
       .command = "SavePersonalCareJson"},
      {.scene = "bath",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Edith Carr")) << Shown(d);
             Comment(d, "Shower");
           },
       .save = Taps({"Save Changes"}),
       .command = "SaveBathJson"},
      {.scene = "activities",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Margaret Ashworth")) << Shown(d);
             Comment(d, "Garden walk");
           },
       .save = Taps({"Save Activity"}),
       .command = "SaveActivityJson"},
      {.scene = "movement",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Edith Carr")) << Shown(d);
             Choose(d, 315, 700, "Lying on left side");
             Choose(d, 671, 700, "Turned onto back");
           },
       .save = Taps({"Save Changes"}),
       .command = "SaveMovementJson"},
      {.scene = "cream",
       .fill =
           [](Driver& d) {
             Choose(d, 390, 128, "Yesterday - Day");
             Choose(d, 480, 701, "Applied, redness noted");
             TickRowOf(d, "Hydrocortisone 1% cream", 958);
           },
       .save = Taps({"Save Changes"}),
       .command = "SaveCreams"},
      {.scene = "painRecording",
       .fill =
           [](Driver& d) {
             for (int item = 0; item < 6; ++item) {
               d.TapAt(495, 174 + 66 * item);
               TapFront(d, "Mild");
             }
             d.TapAt(243, 614);
           },
       .save = Taps({"Save Assessment", "Yes"}),
       .command = "PainRecording"},
      {.scene = "output",
       .fill = [](Driver&) {},
       .save =
           [](Driver& d) {
             d.TapAt(920, 720);
             ASSERT_TRUE(d.Tap("Yes"));
           },
       .command = "SaveFluidOutput",
       .notice = "Record Saved"},
      {.scene = "medicalVisit",
       .fill =
           [](Driver& d) {
             d.TapAt(415, 224);
             TapFront(d, "GP Visit");
             d.TapAt(415, 272);
             TapFront(d, "In the Home");
             d.TapAt(500, 320);
             ASSERT_TRUE(d.Type("Dr Patel"));
             ASSERT_TRUE(d.Tap("OK"));
             Comment(d, "Routine review", 1);
             Comment(d, "None needed", 2);
           },
       .save =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Save Professional Visit"));
             TapFront(d, "Yes");
           },
       .command = "SaveMedicalVisit3"},
      {.scene = "injury",
       .fill =
           [](Driver& d) {
             d.TapAt(445, 208);
             ASSERT_TRUE(d.Type("Bruise"));
             ASSERT_TRUE(d.Tap("OK"));
             Comment(d, "Bruise on the left shin", 1);
             Comment(d, "Cold compress, check daily", 2);
             d.Drag(760, 260, 790, 300);
           },
       .save =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Save Changes"));
             ASSERT_TRUE(d.Tap("Yes"));
             d.Wait(600);
           },
       .command = "SaveHealth2"},
      {.scene = "reviewHealthIssue",
       .fill = [](Driver&) {},
       .save =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Finish Review"));
             ASSERT_TRUE(d.Tap("Yes"));
             d.Wait(600);
           },
       .command = "ReviewHealthIssue"},
      {.scene = "mustRecording",
       .fill = Taps({"<<Please Select>>", "Dementia Dietary Decline"}),
       .save = Taps({"Save MUST", "Yes"}),
       .command = "SaveMust",
       .filedIn = "MustAssessment"},
      {.scene = "waterlowRecording",
       .fill =
           [](Driver& d) {
             TapBeside(d, "Dry", 250);
             TapBeside(d, "Chairbound", 250);
           },
       .save = Taps({"Save Waterlow", "Yes"}),
       .command = "SaveWaterlow",
       .filedIn = "WaterlowAssessment"},
      {.scene = "news2",
       .fill = [](Driver&) {},
       .save = Taps({"Save", "Yes"}),
       .command = "SaveNews2",
       .filedIn = "News2Record"},
      // Walter Fenn's drink, thickened as his plan asks.
      {.scene = "multiRecord_fluid",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("OK")) << "no monitoring note to close";
             ASSERT_TRUE(d.Tap("150ml"));
             for (const char* choice : {"Level 2 - Mildly Thick", "Tea", "Cup"}) {
               ASSERT_TRUE(d.Tap("<< Please Select >>", 1));
               ASSERT_TRUE(d.Tap(choice)) << "no \"" << choice << "\" in" << Shown(d);
             }
           },
       .save = Taps({"Save Intake"}),
       .command = "SaveFluid4"},
      // Edith Carr's drink gathered on the multi-record screen, then the
      // batch submitted.
      {.scene = "multiRecordScreen",
       .fill =
           [](Driver& d) {
             for (const char* tap : {"Fluid Intake", "150ml", "<< Please Select >>", "Squash (orange & lemon)",
                                     "<< Please Select >>", "Cup", "Add Record"})
               ASSERT_TRUE(d.Tap(tap)) << "no \"" << tap << "\" in" << Shown(d);
             d.Wait(3000);
             ASSERT_TRUE(d.Tap("Record Items (1)")) << Shown(d);
           },
       .save = Taps({"Submit (1)"}),
       .command = "MultiRecordSave",
       .notice = "Complete!",
       .resent = false},
      // Zoe Zeller comes to live here; she sorts last in every list, and
      // leaves again so that the rows below meet the home they know.
      {.scene = "newResident",
       .fill =
           [](Driver& d) {
             Choose(d, 377, 170, "Full Time Resident");
             Choose(d, 377, 226, "Mrs");
             Key(d, 377, 282, "Zoe");
             Key(d, 377, 338, "Zeller");
             Choose(d, 377, 394, "Female");
             for (double x : {377.0, 847.0}) {
               d.TapAt(x, x < 500 ? 450 : 170);
               ASSERT_TRUE(d.Tap("15")) << Shown(d);
             }
             Key(d, 847, 226, "24");
             Choose(d, 847, 394, "Nursing");
           },
       .save =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Process..."));
             ASSERT_TRUE(d.Tap("Yes"));
             // Saved, the form asks what next: the home screen.
             if (d.Sees("What do you want to do now?")) {
               ASSERT_TRUE(d.Tap("Home Screen"));
             }
           },
       .command = "NewResident3",
       .notice = "",
       .filedIn = "Resident",
       .looksSaved = [](const Driver& d) { return d.Scene() == "home2"; },
       .restore = "UPDATE Resident SET Status = 0 WHERE Forename = 'Zoe' AND Surname = 'Zeller'"},
      {.scene = "residentDeath",
       .fill = [](Driver& d) { Comment(d, "Passed away peacefully in her sleep"); },
       .save = Taps({"Process...", "Yes"}),
       .command = "ProcessDeath",
       .notice = "The record has been updated.",
       .filedIn = "ResidentStayEvent",
       .restore = Living(7)},
      {.scene = "residentLeaving",
       .fill = [](Driver& d) { Comment(d, "Moved to a home near his daughter"); },
       .save = Taps({"Process...", "Yes"}),
       .command = "ProcessLeaver",
       .notice = "The leaver process has completed.",
       .filedIn = "ResidentStayEvent",
       .restore = Living(12)},
      {.scene = "reactivateResident",
       .fill = [](Driver& d) { Comment(d, "Back with us after his family moved away"); },
       .save = Taps({"Process...", "Yes"}),
       .command = "ReactivateResident",
       .notice = "The resident has been reactivated.",
       .filedIn = "ResidentStayEvent",
       .restore = "UPDATE Resident SET Status = 0, LeftOn = date('now', 'localtime', '-60 days'), "
                  "EndReason = 'Moved closer to family' WHERE ClientID = 10"},
      // Edith Carr's new picture, up before it is saved as hers.
      {.scene = "residentPicture",
       .fill =
           [](Driver& d) {
             QueuePhoto(d);
             d.TapAt(512, 378);
             ASSERT_TRUE(d.Tap("Load"));
             d.Wait(400);
           },
       .save = Taps({"Save This Picture"}),
       .command = "UpdateResPicture",
       .notice = "Your picture has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM Picture WHERE ImageType = 'Resident'"},
      // Edith Carr's personal details: the name she goes by (the core
      // details, then the contacts as they were), and then her GP.
      {.scene = "carePlan_personalDetails2",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Edit Details")) << Shown(d);
             ASSERT_TRUE(d.Tap("Edie"));
             platform::FocusedTextField().SetText("");
             ASSERT_TRUE(d.Type("Eddie"));
             ASSERT_TRUE(d.Tap("Continue"));
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "PersonalDetails_CoreUpdate",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM ResidentDetails WHERE ClientID = 7 AND PreferKnownAs = 'Eddie'"},
      {.scene = "carePlan_personalDetails2",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Edit Details")) << Shown(d);
             ASSERT_TRUE(d.Tap("Dr Colin Marsden"));
             ASSERT_TRUE(d.Tap("Dr Leila Farah")) << Shown(d);
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "PersonalDetails_ContactsUpdate",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM ResidentDetails WHERE ClientID = 7 AND CAST(GPContactID AS INTEGER) = 613"},
      // Her treatment guide, to see the notes.
      {.scene = "carePlan_personalDetails2",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Medical")) << Shown(d);
             ASSERT_TRUE(d.Tap("Edit Details"));
             ASSERT_TRUE(d.Tap("See Treatment Notes"));
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "PersonalDetails_MedicalUpdate",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM ResidentDetails WHERE ClientID = 7 AND CPDNR = '3'"},
      // Her weight on admission, and then a new picture of her.
      {.scene = "carePlan_personalDetails2",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Appearance")) << Shown(d);
             ASSERT_TRUE(d.Tap("Edit Details"));
             ASSERT_TRUE(d.Tap("63"));
             platform::FocusedTextField().SetText("");
             ASSERT_TRUE(d.Type("62.5"));
             ASSERT_TRUE(d.Tap("Continue"));
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "PersonalDetails_PersonalUpdate2",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM ResidentDetails WHERE ClientID = 7 AND Weight = '62.5'"},
      {.scene = "carePlan_personalDetails2",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Appearance")) << Shown(d);
             ASSERT_TRUE(d.Tap("Edit Details"));
             if (!d.Sees("Select file")) {
               ASSERT_TRUE(d.Tap("clearPhoto.png"));
             }
             QueuePhoto(d);
             ASSERT_TRUE(d.Tap("Select file"));
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "UpdateResPicture",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM Picture WHERE ImageType = 'Resident'"},
      // Her favourite music, among the home's own fields.
      {.scene = "carePlan_personalDetails2",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Further Information")) << Shown(d);
             ASSERT_TRUE(d.Tap("Edit Details"));
             ASSERT_TRUE(d.Tap("Vera Lynn and brass bands"));
             platform::FocusedTextField().SetText("");
             ASSERT_TRUE(d.Type("Glenn Miller"));
             ASSERT_TRUE(d.Tap("Continue"));
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "PersonalDetails_Custom2",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM ResidentDetails WHERE ClientID = 7 AND CustomField2 = 'Glenn Miller'"},
      // Margaret O'Neill's pre-admission assessment, through the same tabs:
      // the name she goes by, her GP, her treatment guide, her weight and a
      // field of the home's own.
      {.scene = "carePlan_personalDetails2",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Edit Details")) << Shown(d);
             ASSERT_TRUE(d.Tap("Peggy"));
             platform::FocusedTextField().SetText("");
             ASSERT_TRUE(d.Type("Maggie"));
             ASSERT_TRUE(d.Tap("Continue"));
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "Assessment_PersonalDetails_CoreUpdate",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM PreAssessment WHERE AssessmentID = '3' AND PreferKnownAs = 'Maggie'",
       .prepare = OneAssessment},
      {.scene = "carePlan_personalDetails2",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Edit Details")) << Shown(d);
             ASSERT_TRUE(d.Tap("Dr Leila Farah"));
             ASSERT_TRUE(d.Tap("Dr Colin Marsden")) << Shown(d);
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "Assessment_PersonalDetails_ContactsUpdate",
       .notice = "Your care plan record has been updated.",
       .filedQuery =
           "SELECT COUNT(*) FROM PreAssessment WHERE AssessmentID = '3' AND CAST(GPContactID AS INTEGER) = 612",
       .prepare = OneAssessment},
      {.scene = "carePlan_personalDetails2",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Medical")) << Shown(d);
             ASSERT_TRUE(d.Tap("Edit Details"));
             ASSERT_TRUE(d.Tap("See Treatment Notes")) << Shown(d);
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "Assessment_PersonalDetails_MedicalUpdate",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM PreAssessment WHERE AssessmentID = '3' AND CPDNR = '3'",
       .prepare = OneAssessment},
      {.scene = "carePlan_personalDetails2",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Appearance")) << Shown(d);
             ASSERT_TRUE(d.Tap("Edit Details"));
             ASSERT_TRUE(d.Tap("58")) << Shown(d);
             platform::FocusedTextField().SetText("");
             ASSERT_TRUE(d.Type("58.5"));
             ASSERT_TRUE(d.Tap("Continue"));
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "Assessment_PersonalDetails_PersonalUpdate",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM PreAssessment WHERE AssessmentID = '3' AND Weight = '58.5'",
       .prepare = OneAssessment},
      {.scene = "carePlan_personalDetails2",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Further Information")) << Shown(d);
             ASSERT_TRUE(d.Tap("Edit Details"));
             ASSERT_TRUE(d.Tap("Irish folk songs")) << Shown(d);
             platform::FocusedTextField().SetText("");
             ASSERT_TRUE(d.Type("Ceili music"));
             ASSERT_TRUE(d.Tap("Continue"));
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "Assessment_PersonalDetails_Custom",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM PreAssessment WHERE AssessmentID = '3' AND CustomField2 = 'Ceili music'",
       .prepare = OneAssessment},
      // Harold Baines's assessment: a new number for his wife.
      {.scene = "carePlan_personalDetails2",
       .fill =
           [](Driver& d) {
             core::State().AssessmentMode = 1;
             core::State().ClientID = 5;
             d.Open("emptyScene", platform::MakeParams({{"screenName", "carePlan_personalDetails2"}}));
             ASSERT_TRUE(d.Tap("Assessment")) << Shown(d);
             ASSERT_TRUE(d.Tap("Edit Details"));
             ASSERT_TRUE(d.Tap("01632 960274"));
             platform::FocusedTextField().SetText("");
             ASSERT_TRUE(d.Type("01632 960999"));
             ASSERT_TRUE(d.Tap("Continue"));
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "Assessment_PersonalDetails_AssessmentUpdate",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM PreAssessment WHERE AssessmentID = '5' AND ContactNumber = '01632 960999'"},
      // The same while a pre-admission assessment is open.
      {.scene = "residentPicture",
       .fill =
           [](Driver& d) {
             QueuePhoto(d);
             d.TapAt(512, 378);
             ASSERT_TRUE(d.Tap("Load"));
             d.Wait(400);
           },
       .save = Taps({"Save This Picture"}),
       .command = "Assessment_UpdateResPicture",
       .notice = "Your picture has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM Picture WHERE ImageType = 'AssessmentResident'",
       .prepare = [](Driver&) { core::State().AssessmentMode = 1; }},
      // One picture of a morning's baking, for Edith Carr.
      {.scene = "bulkPictureLoad",
       .fill =
           [](Driver& d) {
             QueuePhoto(d);
             ASSERT_TRUE(d.Tap("blankImage2.png"));
             ASSERT_TRUE(d.Tap("Take Photo"));
             Comment(d, "Baking with the grandchildren");
             d.TapAt(415, 375);
           },
       .save =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Save Pictures"));
             d.Wait(2000);
           },
       .command = "SavePictures",
       .notice = "Your picture details have been saved.",
       .filedIn = "PictureNote"},
      // The record menu's layout, saved as it stands from the editor.
      {.scene = "recordCarePlanCommon2",
       .fill = Taps({"OK, I've Got it!"}),
       .save = Taps({"Save Changes"}),
       .command = "SaveScreenConfig",
       .notice = "Your screen changes have been saved.",
       .filedIn = "ScreenConfigChange",
       .params =
           [] {
             return platform::MakeParams({{"testMode", 1}});
           }},
      {.scene = "airMattress",
       .fill =
           [](Driver& d) {
             Choose(d, 450, 236, "Low Air Loss");
             // A native field: typed into, with no editor to close.
             d.TapAt(100, 456);
             ASSERT_TRUE(platform::FocusedTextField().Exists());
             ASSERT_TRUE(d.Type("3"));
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "SaveAirMattress"},
      // The multi-record forms alone, each for Edith Carr.
      {.scene = "multiRecord_personal",
       .fill = Taps({"Accepted all care offered", "Add to Comment"}),
       .save = Taps({"Save Care"}),
       .command = "SavePersonalCareJson"},
      {.scene = "multiRecord_bath",
       .fill = Taps({"Not Required - bathed before a family outing", "Add to Comment"}),
       .save = Taps({"addRecord.png"}),
       .command = "SaveBathJson"},
      {.scene = "multiRecord_sleep",
       .fill = Taps({"Refused to go to bed", "Add to Comment"}),
       .save = Taps({"Save Sleep"}),
       .command = "SaveSleep"},
      {.scene = "multiRecord_wellbeing",
       .fill = Taps({"Calm", "Chatty and sociable", "Add to Comment"}),
       .save = Taps({"Save Wellbeing"}),
       .command = "SaveWellbeing"},
      {.scene = "multiRecord_movement",
       .fill = Taps({"Sitting in armchair", "Turned to left side"}),
       .save = Taps({"addRecord.png"}),
       .command = "SaveMovementJson"},
      {.scene = "multiRecord_bed",
       .fill = [](Driver& d) { TapStarting(d, "Yesterday "); },
       .save = Taps({"Save"}),
       .command = "SaveBed"},
      // With a photo, which goes up before the record.
      {.scene = "multiRecord_activities",
       .fill =
           [](Driver& d) {
             QueuePhoto(d);
             ASSERT_TRUE(d.Tap("Open Camera & Take Photo", 1));
           },
       .save =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("addRecord.png"));
             d.Wait(1200);
           },
       .command = "SaveActivityJson"},
      {.scene = "multiRecord_food",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("<< Please Select >>"));
             ASSERT_TRUE(d.Tap("Lunch"));
             // The description box lies below its caption.
             for (const auto& t : d.Texts()) {
               if (t.text == "Meal Description:") d.TapAt(t.x + 100, t.y + t.h + 40);
             }
             ASSERT_TRUE(d.Type("Fish pie and peas"));
             ASSERT_TRUE(d.Tap("Continue"));
           },
       .save = Taps({"addRecord.png"}),
       .command = "AddFoodIntake",
       .filedIn = "FoodIntake"},
      // The kitchen: Edith Carr's lunch of today, chosen from the orders;
      // the orders' ticks switched served (any reply reloads the list); the
      // defaults loaded for a day after her breakfast was taken off it.
      {.scene = "mealChoice",
       .fill = [](Driver& d) { TapMealTickOfChoice(d); },
       .save = Taps({"Save Choice"}),
       .command = "SaveMenuChoice",
       .notice = "",
       .filedIn = "ResidentMenuChoice",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); }},
      {.scene = "mealChoice",
       .fill = [](Driver& d) { TapMealTickOfChoice(d); },
       .save = Taps({"Set as Default"}),
       .command = "SetMealDefault",
       .notice = "Default Choice Set",
       .filedQuery = "SELECT COUNT(*) FROM MealDefault WHERE ClientID = 7 AND MealTypeID = 1 AND MealID = 101"},
      {.scene = "mealChoice",
       .fill = [](Driver&) {},
       .save =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Clear Choice"));
             ASSERT_TRUE(d.Tap("Yes"));
           },
       .command = "ClearMealChoice",
       .notice = "",
       .filedQuery = "SELECT 1 - COUNT(*) FROM ResidentMenuChoice WHERE ClientID = 7 AND MealTypeID = 1 AND "
                     "MealDate = date('now', 'localtime')",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .prepare =
           [](Driver& d) {
             d.Home()->Query(
                 "INSERT INTO ResidentMenuChoice (ClientID, MealDate, MealTypeID, MealID, ExtraInfo, StaffID, "
                 "EnteredAt) VALUES (7, date('now', 'localtime'), 1, 101, '', 101, datetime('now', 'localtime'))");
           }},
      {.scene = "orders",
       .fill = [](Driver& d) { d.Wait(1500); },
       .save =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Load Defaults"));
             ASSERT_TRUE(d.Tap("Yes"));
           },
       .command = "LoadMenuDefaults",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM ResidentMenuChoice WHERE ClientID = 7 AND MealTypeID = 1 AND "
                     "MealDate = date('now', 'localtime')",
       .judged = false},
      {.scene = "orders",
       .fill =
           [](Driver& d) {
             d.Wait(1500);
             ASSERT_TRUE(d.Tap("Images/YesNoSheet.png", 2));
           },
       .save = Taps({"Toggle Served"}),
       .command = "MarkServed",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM ResidentMenuChoice WHERE Served = 0",
       .judged = false},
      // A resident's lunch by date: Edith Carr's first meal of today added
      // to her choice and confirmed.
      {.scene = "menuView2",
       .fill =
           [](Driver& d) {
             d.Wait(1500);
             ASSERT_TRUE(d.Tap("Roast Chicken"));
             ASSERT_TRUE(d.Tap("Add >>"));
           },
       .save = Taps({"Confirm"}),
       .command = "SaveMenuChoice",
       .notice = "Menu Choice Saved",
       .filedIn = "ResidentMenuChoice"},
      // The residents' meal choices board: Edith Carr, chosen on the care
      // side, given porridge for today's breakfast.
      {.scene = "menuChoiceOverlay",
       .fill =
           [](Driver& d) {
             for (const auto& p : d.Pictures())
               if (p.text == "Images/YesNoSheet.png" && p.x > 500 && p.x < 620)
                 return d.TapAt(p.x + p.w / 2, p.y + p.h / 2);
             ADD_FAILURE() << "no meal to tick";
           },
       .save = Taps({"Save"}),
       .command = "SaveMenuChoice2",
       .notice = "",
       .filedIn = "ResidentMenuChoice",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); }},
      // The meal library: porridge renamed; taken off the menus; and, once
      // off them, offered again.
      {.scene = "mealView",
       .fill =
           [](Driver& d) {
             d.TapAt(440, 175);
             ASSERT_TRUE(platform::FocusedTextField().Exists());
             platform::FocusedTextField().SetText("");
             ASSERT_TRUE(d.Type("Porridge Oats"));
           },
       .save = Taps({"Save Changes"}),
       .command = "SaveMealDetails",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM MenuMeal WHERE Name = 'Porridge Oats'",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); }},
      {.scene = "mealView",
       .fill = [](Driver&) {},
       .save =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Deactivate Meal"));
             ASSERT_TRUE(d.Tap("Yes"));
           },
       .command = "DeleteMeal",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM MenuMeal WHERE Status = 0",
       .judged = false,
       .restore = "UPDATE MenuMeal SET Status = 1 WHERE MealID = 101"},
      {.scene = "mealView",
       .fill = [](Driver&) {},
       .save =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Reactivate Meal"));
             ASSERT_TRUE(d.Tap("Yes"));
           },
       .command = "ReactiveMeal",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM MenuMeal WHERE Status = 1",
       .judged = false,
       .prepare = [](Driver& d) { d.Home()->Query("UPDATE MenuMeal SET Status = 0 WHERE MealID = 101"); },
       .restore = "UPDATE MenuMeal SET Status = 1 WHERE MealID = 101"},
      // The daily menu: the full English added for today alone.
      {.scene = "addMeal",
       .fill = [](Driver& d) { d.TapAt(852, 497); },
       .save = Taps({"Apply Changes"}),
       .command = "AmendMealMenu",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM MenuDayChange WHERE MenuID = 1 AND MealID = 102 AND Added = 1 AND "
                     "OnDate = date('now', 'localtime')",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); }},
      {.scene = "multiRecord_menuChoice",
       .fill = Taps({"Boiled Egg & Soldiers"}),
       .save = Taps({"Save Choice"}),
       .command = "SaveMenuChoice2",
       .filedIn = "ResidentMenuChoice"},
      // Edith Carr's breakfast of yesterday, taken off her day: the save
      // leaves one meal fewer, which the query counts up.
      {.scene = "foodIntakeOverview",
       .fill = [](Driver& d) { d.TapAt(180, 220); },
       .save = Taps({"Delete"}),
       .command = "RemoveFoodIntake",
       .notice = "",
       .filedQuery = "SELECT 1 - COUNT(*) FROM FoodIntake WHERE Description = 'Toast and marmalade, tea'",
       .looksSaved =
           [](const Driver& d) {
             return d.OverlayName() == "foodIntakeOverview" && !d.Sees("Toast and marmalade, tea");
           },
       .restore = "INSERT INTO FoodIntake (ClientID, StaffID, MealDate, MealType, Description, Result, Score, "
                  "EnteredAt) VALUES (7, 102, date('now', 'localtime', '-1 days'), 'Breakfast', "
                  "'Toast and marmalade, tea', 'Half eaten', 2, "
                  "datetime(date('now', 'localtime', '-1 days'), '+8 hours', '+40 minutes'))"},
      {.scene = "covid19",
       .fill =
           [](Driver& d) {
             // Two readings, 38.2 and then 37.5, on wheels that start at 37.0.
             d.TapAt(350, 276);
             Spin(d, 412, 340, 38, 1);
             Spin(d, 512, 340, 38, 2);
             ASSERT_TRUE(d.Tap("OK"));
             d.TapAt(710, 276);
             Spin(d, 512, 340, 38, 5);
             ASSERT_TRUE(d.Tap("OK"));
             Choose(d, 360, 332, "No");
           },
       .save =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Save Record"));
             // The question's "Yes" is the last one shown.
             int yes = 0;
             for (const auto& t : d.Texts()) yes += t.text == "Yes";
             ASSERT_TRUE(d.Tap("Yes", yes)) << Shown(d);
           },
       .command = "RecordCovid"},
      {.scene = "generalNote",
       .fill =
           [](Driver& d) {
             Comment(d, "Tea and cake with her daughter");
             ASSERT_TRUE(d.Tap("No")) << Shown(d);
             ASSERT_TRUE(d.Tap("Set for 10 Days")) << Shown(d);
           },
       .save = Taps({"Add This Note"}),
       .command = "AddResidentNoteJSON"},
      // Edith Carr's breakfast, entered over the day's meals.
      {.scene = "foodIntakeOverlay",
       .fill =
           [](Driver& d) {
             d.TapAt(575, 195);
             TapFront(d, "Breakfast");
           },
       .save = Taps({"Update"}),
       .command = "AddFoodIntake",
       .notice = ""},
      // A general note for Edith Carr on the multi-record form, alone.
      {.scene = "multiRecord_generalNote",
       .fill =
           [](Driver& d) {
             for (const auto& t : d.Texts())
               if (t.text.starts_with("Please enter your comment here")) {
                 d.TapAt(t.x + 20, t.y + t.h / 2);
                 ASSERT_TRUE(d.Type("Family visit, settled afterwards"));
                 ASSERT_TRUE(d.Tap("Continue"));
                 return;
               }
             ADD_FAILURE() << "no comment field in" << Shown(d);
           },
       .save = Taps({"addRecord.png"}),
       .command = "AddResidentNoteJSON"},
      {.scene = "bed", .fill = Taps({"Walter Fenn"}), .save = Taps({"Save Changes"}), .command = "SaveBed"},
      {.scene = "sleep",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Walter Fenn"));
             Comment(d, "Settled and asleep");
           },
       .save = Taps({"Save Changes"}),
       .command = "SaveSleep"},
      // A visit put on the calendar: an entry that the home refused keeps
      // its form, and what was typed, for another try.
      {.scene = "calendarEntry",
       .fill =
           [](Driver& d) {
             Choose(d, 610, 160, "Visit");
             Comment(d, "Optician for Edith at ten");
           },
       .save = Taps({"Save Entry"}),
       .command = "AddAmendCalendarDetails",
       .notice = "",
       .filedIn = "CalendarEntry",
       .looksSaved = LeavesOn("calendar")},
      // The hairdresser's day taken off the calendar: the count of entries
      // falls, so its negative rises.
      {.scene = "calendar",
       .fill = Taps({"All day   Hairdresser"}),
       .save = Taps({"Remove Entry", "Yes"}),
       .command = "RemoveCalendarDetails",
       .notice = "",
       .filedQuery = "SELECT -COUNT(*) FROM CalendarEntry",
       .looksSaved = LeavesOn("calendar")},
      // Edith Carr's fluids put off by a day.
      {.scene = "postponeTask",
       .fill = [](Driver& d) { TapAt(d, 172, 466); },
       .save = Taps({"Continue..."}),
       .command = "postponeTask",
       .notice = "",
       .filedQuery = "SELECT PostponedDays FROM CareTask WHERE RecordID = '6101'",
       .looksSaved = LeavesOn("HomeScreen")},
      // The first aid box on Rowan Wing checked, with what needs restocking.
      {.scene = "taskAction",
       .fill = [](Driver& d) { Comment(d, "Plasters, gauze & tape"); },
       .save = Taps({"Continue >>"}),
       .command = "UT",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM StaffTask WHERE DoneAt IS NOT NULL",
       .looksSaved = LeavesOn("test.saveOpener")},
      {.scene = "AlertSignoff",
       .fill = [](Driver&) {},
       .save = Taps({"Sign Off Alert"}),
       .command = "SignOffAlert",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM CareAlertAssignee WHERE Status = 1",
       .looksSaved = LeavesOn("test.saveOpener")},
      // The front door and the garden gate locked.
      {.scene = "checklistInstance",
       .fill = [](Driver& d) { TickRowOf(d, "3. Lock the front door and the garden gate", 920); },
       .save = Taps({"Submit"}),
       .command = "SaveCheckList",
       .notice = "task(s) have been submitted successfully!",
       .filedQuery = "SELECT COUNT(*) FROM ChecklistTaskInstance WHERE CompletedAt IS NOT NULL"},
      // A task with a photo added to the night safety checks.
      {.scene = "checkList_AddTask",
       .fill =
           [](Driver& d) {
             d.TapAt(620, 162);
             ASSERT_TRUE(d.Tap("Night Safety Checks"));
             ASSERT_TRUE(d.Tap("Edit"));
             ASSERT_TRUE(d.Type("Check the fridge seal"));
             ASSERT_TRUE(d.Tap("OK"));
             d.TapAt(520, 348);
             ASSERT_TRUE(d.Tap("Medium"));
             QueuePhoto(d);
             d.TapAt(300, 532);
             ASSERT_TRUE(d.Tap("Take Photo"));
           },
       .save =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Add Task"));
             ASSERT_TRUE(d.Tap("Yes"));
             // The task goes once the half-second poll finds the photo's id.
             d.Wait(600);
           },
       .command = "Checklist_CreateTask",
       .notice = "Your task has been created.",
       .filedIn = "ChecklistTask",
       .looksSaved = LeavesOn("checklist")},
      {.scene = "checklist",
       .fill = [](Driver&) {},
       .save = Taps({"Sign Off Task"}),
       .command = "CheckListSignOff",
       .notice = "",
       .filedIn = "ChecklistSignOff",
       .looksSaved = [](const Driver& d) { return d.Scene() == "checklist" && !core::ShownDialog(); }},
      // Cover offered from the day's rota: the manager, off on the Sunday,
      // takes the shift a holiday left open.
      {.scene = "absences",
       .fill = [](Driver& d) { d.Wait(1100); },
       .save = Taps({"Daniel Okafor", "Yes"}),
       .command = "Absences_AutoBookCover",
       .notice = "Cover Booked",
       .filedQuery = "SELECT COUNT(*) FROM Absence WHERE CoverStatus = 2",
       .params =
           [] {
             return platform::MakeParams({{"InitialDate", 4}});
           },
       .prepare =
           [](Driver&) {
             core::State().StaffIndex = 104;
             core::State().StaffName = "Helen Marsh";
           },
       .restore = "UPDATE Absence SET CoverStatus = 0, Unconfirmed = 1, CoverStaffID = 102 WHERE AbsenceID = 7005"},
      // Last week's sickness of Priya Nair cancelled from the historic
      // absences: the home deletes it.
      // A blank model made under a new name.
      {.scene = "newRotaModel",
       .fill =
           [](Driver& d) {
             for (const auto& t : d.Texts())
               if (t.text == "Your Model Name:") d.TapAt(620, t.y + t.h / 2);
             d.Type("Summer Rota");
           },
       .save = Taps({"Continue"}),
       .command = "CreateNewRotaModel",
       .notice = "",
       .resent = false,
       .filedIn = "RotaModel",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .prepare =
           [](Driver&) {
             core::State().StaffIndex = 104;
             core::State().StaffName = "Helen Marsh";
           }},
      // The winter model removed from the list.
      {.scene = "Rota",
       .fill = [](Driver& d) { d.Tap("Winter Cover Rota"); },
       .save = Taps({"Remove Model", "Yes"}),
       .command = "RemoveRotaModel",
       .notice = "",
       .resent = false,
       .filedQuery = "SELECT 2 - COUNT(*) FROM RotaModel",
       .looksSaved = [](const Driver& d) { return !d.Sees("Winter Cover Rota"); },
       .prepare =
           [](Driver&) {
             core::State().StaffIndex = 104;
             core::State().StaffName = "Helen Marsh";
           }},
      // The winter model, two weeks long, made the live rota from the first
      // Monday offered: its weeks 3 and 4 have no shifts.
      {.scene = "processRotaModel",
       .fill =
           [](Driver& d) {
             for (const auto& t : d.Texts())
               if (t.text == "Select Start Date:") d.TapAt(520, t.y + t.h / 2);
             for (const auto& t : d.Texts())
               if (t.text.rfind("Monday ", 0) == 0) return d.Tap(t.text), void();
           },
       .save = Taps({"Process Model", "Yes"}),
       .command = "ProcessModel",
       .notice = "",
       .resent = false,
       .filedQuery = "SELECT COUNT(*) = 0 FROM LiveShift WHERE RotaWeek > 2 "
                     "AND OnDate >= date('now', 'localtime', 'weekday 1')",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .prepare =
           [](Driver&) {
             core::State().StaffIndex = 104;
             core::State().StaffName = "Helen Marsh";
           }},
      // A row for Priya Nair added to week 2 of the main model.
      {.scene = "addRotaModelRow",
       .fill =
           [](Driver& d) {
             for (const auto& t : d.Texts())
               if (t.text == "Select Staff Member:") d.TapAt(520, t.y + t.h / 2);
             d.Tap("Amy Holt (Care Assistant)");
           },
       .save = Taps({"Add Row"}),
       .command = "AddRotaModelRow",
       .notice = "",
       .resent = false,
       .filedQuery = "SELECT COUNT(*) FROM RotaModelRow WHERE StaffID = 101 AND Week = 2",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .prepare =
           [](Driver&) {
             core::State().StaffIndex = 104;
             core::State().StaffName = "Helen Marsh";
           },
       .restore = "DELETE FROM RotaModelRow WHERE pkIndex = (SELECT MAX(pkIndex) FROM RotaModelRow)"},
      // Week 2 of the main model copied over week 4: its rows are made anew.
      {.scene = "copyRotaModelWeek",
       .fill =
           [](Driver& d) {
             d.Tap("Replace a Specific Week");
             for (const auto& t : d.Texts())
               if (t.text == "Select Week:") d.TapAt(520, t.y + t.h / 2);
             d.Tap("Rotal Week 4");
           },
       .save = Taps({"Continue", "Yes"}),
       .command = "CopyRotaWeek",
       .notice = "",
       .resent = false,
       .filedQuery = "SELECT NOT EXISTS (SELECT StaffID, D1, D2, D3, D4, D5, D6, D7 FROM RotaModelRow "
                     "WHERE ModelName = 'Hollybrook Main Rota' AND Week = 2 EXCEPT "
                     "SELECT StaffID, D1, D2, D3, D4, D5, D6, D7 FROM RotaModelRow "
                     "WHERE ModelName = 'Hollybrook Main Rota' AND Week = 4)",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .prepare =
           [](Driver&) {
             core::State().StaffIndex = 104;
             core::State().StaffName = "Helen Marsh";
           }},
      // Amy Holt's Wednesday of week 2 turned into a night.
      {.scene = "rotaUpdateValue",
       .fill =
           [](Driver& d) {
             for (const auto& t : d.Texts())
               if (t.text == "New Shift:") d.TapAt(520, t.y + t.h / 2);
             // The list's row, not the week's nights beneath the form.
             TapLast(d, "Night 21:00 - 07:30");
           },
       .save = Taps({"Update Value"}),
       .command = "UpdateRotaModelShift",
       .notice = "",
       .resent = false,
       .filedQuery = "SELECT COUNT(*) FROM RotaModelRow WHERE pkIndex = 2 AND D3 = 'Night 21:00 - 07:30'",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .prepare =
           [](Driver&) {
             core::State().StaffIndex = 104;
             core::State().StaffName = "Helen Marsh";
           },
       .restore = "UPDATE RotaModelRow SET D3 = 'Long Day 07:00 - 19:30' WHERE pkIndex = 2"},
      // Amy Holt's row of week 2 handed to Priya Nair.
      {.scene = "rotaUpdateStaff",
       .fill =
           [](Driver& d) {
             for (const auto& t : d.Texts())
               if (t.text == "Change Staff Member:") d.TapAt(520, t.y + t.h / 2);
             d.Tap("Priya Nair (Agency Care Assistant)");
           },
       .save = Taps({"Update"}),
       .command = "UpdateRotaModelRow",
       .notice = "",
       .resent = false,
       .filedQuery = "SELECT COUNT(*) FROM RotaModelRow WHERE pkIndex = 2 AND StaffID = 105",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .prepare =
           [](Driver&) {
             core::State().StaffIndex = 104;
             core::State().StaffName = "Helen Marsh";
           },
       .restore = "UPDATE RotaModelRow SET StaffID = 101 WHERE pkIndex = 2"},
      // A second row of Amy Holt's week 2.
      {.scene = "rotaUpdateStaff",
       .fill = [](Driver&) {},
       .save = Taps({"Duplicate"}),
       .command = "DuplicateRotaModelRow",
       .notice = "",
       .resent = false,
       .filedQuery = "SELECT COUNT(*) - 1 FROM RotaModelRow WHERE ModelName = 'Hollybrook Main Rota' AND Week = 2 "
                     "AND StaffID = 101",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .prepare =
           [](Driver&) {
             core::State().StaffIndex = 104;
             core::State().StaffName = "Helen Marsh";
           },
       .restore = "DELETE FROM RotaModelRow WHERE pkIndex = (SELECT MAX(pkIndex) FROM RotaModelRow)"},
      // Amy Holt's row of week 2 taken out of the model.
      {.scene = "rotaUpdateStaff",
       .fill = [](Driver&) {},
       .save = Taps({"Remove", "Yes"}),
       .command = "RemoveRotaModelRow",
       .notice = "",
       .resent = false,
       .filedQuery = "SELECT 1 - COUNT(*) FROM RotaModelRow WHERE pkIndex = 2",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .prepare =
           [](Driver&) {
             core::State().StaffIndex = 104;
             core::State().StaffName = "Helen Marsh";
           },
       .restore = "INSERT OR IGNORE INTO RotaModelRow (pkIndex, ModelName, Week, GroupID, StaffID, AllocID, D1, D2, "
                  "D3, D4, D5, D6, D7) VALUES (2, 'Hollybrook Main Rota', 2, 1, 101, 1, 'Late 14:00 - 21:30', "
                  "'Late 14:00 - 21:30', 'Long Day 07:00 - 19:30', 'Long Day 07:00 - 19:30', "
                  "'Early 07:00 - 14:30', 'Early 07:00 - 14:30', '')"},
      {.scene = "absenceList",
       .fill =
           [](Driver& d) {
             for (const auto& t : d.Texts())
               if (t.text == "Priya Nair") return d.TapAt(882, t.y + t.h / 2);
             ADD_FAILURE() << "no row of Priya Nair";
           },
       .save = Taps({"Cancel Absence", "Yes"}),
       .command = "CancelAbsence2",
       .notice = "",
       // The portal's posts are never sent twice.
       .resent = false,
       .filedQuery = "SELECT 1 - COUNT(*) FROM Absence WHERE AbsenceID = 7005",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .judged = false,
       .prepare =
           [](Driver&) {
             core::State().StaffIndex = 104;
             core::State().StaffName = "Helen Marsh";
           }},
      // A week's holiday from today for the care assistant, over a day off
      // already booked: the home records it as a request for the manager.
      {.scene = "bookHoliday2",
       .fill = Taps({"Next Step", "Run Check"}),
       .save = Taps({"Process", "Yes"}),
       .command = "ProcessHoliday",
       .notice = "Holiday Requested",
       .filedQuery = "SELECT COUNT(*) FROM HolidayRequest",
       .prepare = [](Driver& d) { SetAsideTheRestOfTheTeam(*d.Home()); }},
      // The kitchen assistant's week from today, checked on the portal by
      // the manager: her contract books it at once.
      {.scene = "bookHoliday",
       .fill =
           [](Driver& d) {
             d.TapAt(560, 175);
             ASSERT_TRUE(d.Tap("Marta Kowalczyk (Kitchen Assistant)"));
           },
       .save = Taps({"Check Holiday"}),
       .command = "CheckHoliday",
       .notice = "Holiday Booked",
       .resent = false,
       .filedQuery = "SELECT COUNT(*) FROM HolidayBooking",
       .prepare = [](Driver& d) { SetAsideTheRestOfTheTeam(*d.Home()); },
       .restore = "DELETE FROM HolidayBooking WHERE HolidayID > 7103"},
      // The care assistant's week over a day off already booked: the home
      // says why, and the dates go to the manager as a request.
      {.scene = "bookHoliday",
       .fill =
           [](Driver& d) {
             d.TapAt(560, 175);
             ASSERT_TRUE(d.Tap("Amy Holt (Care Assistant)"));
             ASSERT_TRUE(d.Tap("Check Holiday"));
           },
       .save = Taps({"Send Request"}),
       .command = "RecordHolidayRequest",
       .notice = "Holiday Request Sent",
       .resent = false,
       .filedQuery = "SELECT COUNT(*) FROM HolidayRequest"},
      // An early shift today for the senior carer, added from the jump page:
      // any answer the home gives means it was added.
      {.scene = "addShift",
       .fill =
           [](Driver& d) {
             for (const char* caption : {"Shift Owner:", "Shift Details:"}) {
               for (const auto& t : d.Texts())
                 if (t.text == caption) d.TapAt(520, t.y + t.h / 2);
               ASSERT_TRUE(d.Tap(std::string(caption) == "Shift Owner:" ? "Daniel Okafor (Senior Carer)"
                                                                        : "Early 07:00 - 14:30"));
             }
           },
       .save = Taps({"Add Extra Shift"}),
       .command = "AddShift",
       .notice = "",
       .resent = false,
       .filedQuery = "SELECT COUNT(*) FROM ExtraShift",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .judged = false,
       .prepare = [](Driver& d) { SetAsideTheRestOfTheTeam(*d.Home()); }},
      // Today's sickness of the senior carer, recorded from the jump page:
      // any answer but the home's refusal of the dates means it was recorded.
      {.scene = "recordAbsence",
       .fill =
           [](Driver& d) {
             for (const char* caption : {"Staff Member:", "Reason Code:"}) {
               for (const auto& t : d.Texts())
                 if (t.text == caption) d.TapAt(520, t.y + t.h / 2);
               ASSERT_TRUE(
                   d.Tap(std::string(caption) == "Staff Member:" ? "Daniel Okafor (Senior Carer)" : "Sickness"));
             }
           },
       .save = Taps({"Record Absence"}),
       .command = "ProcessAbsence",
       .notice = "",
       .resent = false,
       .filedIn = "AbsenceRecord",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .judged = false,
       .prepare = [](Driver& d) { SetAsideTheRestOfTheTeam(*d.Home()); }},
      // Tomorrow's sickness covered by the agency carer.
      {.scene = "updateCover",
       .fill =
           [](Driver& d) {
             for (const auto& t : d.Texts())
               if (t.text == "Covered by:") d.TapAt(520, t.y + t.h / 2);
             ASSERT_TRUE(d.Tap("Priya Nair (Agency Care Assistant)"));
           },
       .save = Taps({"Update Cover"}),
       .command = "UpdateCoverRecord",
       .notice = "",
       .resent = false,
       .filedQuery = "SELECT COUNT(*) FROM Absence WHERE AbsenceID = 7002 AND CoverStaffID = 105",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .judged = false,
       .prepare = [](Driver& d) { SetAsideTheRestOfTheTeam(*d.Home()); },
       .restore = "UPDATE Absence SET CoverStaffID = NULL, CoverStatus = 1 WHERE AbsenceID = 7002"},
      // The same absence cancelled, once asked.
      {.scene = "updateCover",
       .fill = [](Driver&) {},
       .save = Taps({"Cancel Absence", "Yes"}),
       .command = "CancelAbsence",
       .notice = "",
       .resent = false,
       .filedQuery = "SELECT 1 - COUNT(*) FROM Absence WHERE AbsenceID = 7002",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .judged = false},
      // The first unread message read before signing out: the next request
      // names it as read and brings the next one.
      {.scene = "staffMessages",
       .fill = [](Driver&) {},
       .save = Taps({"Next Message"}),
       .command = "CheckMessagesSignIn",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM StaffMessage WHERE ReadOn IS NOT NULL",
       .looksSaved =
           [](const Driver& d) {
             return d.Scene() == "staffMessages" && d.Sees("Next Message") && !d.Sees("Can I swap my Saturday late");
           },
       .keepsEntries = false},
      // Whatever the reply, the inbox reads its list again and shows what
      // the home has marked read: it judges no reply.
      {.scene = "messages",
       .fill = [](Driver& d) { TapAt(d, 980, 259); },
       .save = Taps({"Mark As Read"}),
       .command = "MarkMessagesRead",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM StaffMessage WHERE ReadOn IS NOT NULL",
       .judged = false},
      // A reply to Amy Holt, whom the composer ticks.
      {.scene = "newMessage",
       .fill = [](Driver& d) { Comment(d, "Yes, the swap is fine"); },
       .save = Taps({"Send"}),
       .command = "CreateStaffMessage3",
       .notice = "",
       .filedIn = "StaffMessage",
       .looksSaved = LeavesOn("messages")},
      {.scene = "contacts_add",
       .fill = [](Driver& d) { Comment(d, "Deliveries on Mondays and Thursdays"); },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "ContactUpdate",
       .filedQuery =
           "SELECT COUNT(*) FROM Contact WHERE ContactID = 503 AND Notes LIKE '%Deliveries on Mondays and Thursdays%'"},
      // The pharmacy's card, from the directory, deleted.
      {.scene = "contacts",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Edit Record", 3)) << Shown(d);
             ASSERT_TRUE(d.Sees("Greenway Pharmacy")) << Shown(d);
           },
       .save = Taps({"Delete Contact", "Yes"}),
       .command = "ContactDelete",
       .filedQuery = "SELECT -COUNT(*) FROM Contact"},
      // Amy Holt, not yet at work, types her PIN.
      {.scene = "login",
       .fill =
           [](Driver& d) {
             d.Home()->Query(
                 "UPDATE Shift SET SignedOutAt = datetime('now', 'localtime') WHERE StaffID = 101 AND SignedOutAt IS "
                 "NULL");
             Taps({"OK", "2", "5", "8"})(d);
           },
       .save = Taps({"0"}),
       .command = "StaffMemember_SignIn",
       .notice = "Sign In Completed",
       .filedIn = "Shift",
       .keepsEntries = false},
      {.scene = "changePin",
       .fill = Taps({"4", "7", "1", "3"}),
       .save = Taps({"Update Pin"}),
       .command = "UpdatePin",
       .notice = "Pin Updated",
       .filedQuery = "SELECT COUNT(*) FROM Staff WHERE StaffID = 101 AND PIN = '4713'"},
      {.scene = "ffChangePin",
       .fill = Taps({"4", "7", "1", "3"}),
       .save = Taps({"Update Pin"}),
       .command = "FFUpdatePin",
       .notice = "Pin Updated",
       .filedQuery = "SELECT COUNT(*) FROM RelativeAccount WHERE FamilyCode = 'FFHOLLY00007' AND Pin = '4713'"},
      {.scene = "agencyRegister",
       .fill =
           [](Driver& d) {
             Enter(d, 530, 280, "Ms");
             Enter(d, 530, 365, "Jo");
             Enter(d, 530, 450, "Baker");
             Enter(d, 530, 535, "07700900123");
           },
       .save = Taps({"Continue", "Yes"}),
       .command = "AgencyRegister",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM AgencyRecord WHERE RecordID = 812 AND Registered = 1",
       // Registered, the worker is signed in under the name given.
       .looksSaved = [](const Driver&) { return core::State().StaffName.Text() == "Jo Baker"; }},
      // A support ticket from the help screens.
      {.scene = "helpMore",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Edit"));
             ASSERT_TRUE(d.Type("The fluid chart froze after I saved a drink for Edith."));
             ASSERT_TRUE(d.Tap("OK"));
           },
       .save = Taps({"Log Issue"}),
       .command = "LogSupportIssue",
       .notice = "Issue Logged",
       .filedIn = "SupportIssue"},
      // Amy Holt signs out from the launcher, and then from her task list,
      // each time at work on the home's books. Any reply signs her out on
      // the device, a refusal too: she chose to leave it.
      {.scene = "launcher.screen2_cloud",
       .fill = [](Driver& d) { OpenShift(d, 101); },
       .save = Taps({"Sign Out"}),
       .command = "SignOut",
       .notice = "Sign Out Completed",
       .filedQuery = kSignedOut,
       .judged = false},
      {.scene = "taskList",
       .fill = [](Driver& d) { OpenShift(d, 101); },
       .save =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("signOutButton2.png"));
             ASSERT_TRUE(d.Tap("Yes")) << Shown(d);
           },
       .command = "SignOut",
       .notice = "Sign Out Completed",
       .filedQuery = kSignedOut,
       .judged = false},
      // The maker's message seen: any reply leads on to the launcher.
      {.scene = "twAdvert",
       .fill = [](Driver&) {},
       .save = Taps({"Continue"}),
       .command = "Confirm_TWAdvert",
       .notice = "",
       .filedIn = "MakerMessageSeen",
       .judged = false},
      // The device named again from the set-up menu, and registered again
      // with a one-time code when its organisation asks.
      {.scene = "existingReg2",
       .fill = [](Driver& d) { ASSERT_TRUE(d.Type("Rowan Wing Tablet")); },
       .save = Taps({"Continue ..."}),
       .command = "RegisterDevice2",
       .notice = "",
       .filedIn = "DeviceRegistration",
       .looksSaved = LeavesOn("splash")},
      {.scene = "keyringReg",
       .fill = [](Driver& d) { ASSERT_TRUE(d.Type("ONE4821HOLLY")); },
       .save = Taps({"Continue ..."}),
       .command = "RegisterDevice2",
       .notice = "",
       .filedIn = "DeviceRegistration",
       .looksSaved = LeavesOn("splash")},
      // The older personal details editors: Edith Carr's weight on
      // admission and her favourite music, the same for Margaret O'Neill's
      // pre-admission assessment, and a new number for her daughter.
      {.scene = "carePlan_personalDetails_personal",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("63")) << Shown(d);
             platform::FocusedTextField().SetText("");
             ASSERT_TRUE(d.Type("62.5"));
             ASSERT_TRUE(d.Tap("Continue"));
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "PersonalDetails_PersonalUpdate2",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM ResidentDetails WHERE ClientID = 7 AND Weight = '62.5'"},
      {.scene = "carePlan_personalDetails_personal",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("58")) << Shown(d);
             platform::FocusedTextField().SetText("");
             ASSERT_TRUE(d.Type("58.5"));
             ASSERT_TRUE(d.Tap("Continue"));
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "Assessment_PersonalDetails_PersonalUpdate",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM PreAssessment WHERE AssessmentID = '3' AND Weight = '58.5'",
       .prepare = OneAssessment},
      {.scene = "carePlan_personalDetails_custom",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Vera Lynn and brass bands")) << Shown(d);
             platform::FocusedTextField().SetText("");
             ASSERT_TRUE(d.Type("Glenn Miller"));
             ASSERT_TRUE(d.Tap("Continue"));
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "PersonalDetails_Custom2",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM ResidentDetails WHERE ClientID = 7 AND CustomField2 = 'Glenn Miller'"},
      {.scene = "carePlan_personalDetails_custom",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Irish folk songs")) << Shown(d);
             platform::FocusedTextField().SetText("");
             ASSERT_TRUE(d.Type("Ceili music"));
             ASSERT_TRUE(d.Tap("Continue"));
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "Assessment_PersonalDetails_Custom",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM PreAssessment WHERE AssessmentID = '3' AND CustomField2 = 'Ceili music'",
       .prepare = OneAssessment},
      {.scene = "carePlan_personalDetails_assessment",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("07700 900418")) << Shown(d);
             platform::FocusedTextField().SetText("");
             ASSERT_TRUE(d.Type("07700 900999"));
             ASSERT_TRUE(d.Tap("Continue"));
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "Assessment_PersonalDetails_AssessmentUpdate",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM PreAssessment WHERE AssessmentID = '3' AND ContactNumber = '07700 900999'"},
      {.scene = "carePlan_AboutMeEdit",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("What Matters To Me"));
             ASSERT_TRUE(d.Tap("What worries or upsets you?"));
             Comment(d, " Thunder too");
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "SaveAboutMe",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM QuestionnaireAnswer WHERE Response LIKE '% Thunder too'",
       .looksSaved = [](const Driver& d) { return d.Sees("Please select a Section and then select a Question."); }},
      {.scene = "carePlan_LifeHistoryEdit",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Working Life"));
             ASSERT_TRUE(d.Tap("What was your first job?"));
             Comment(d, " Saturdays only");
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "SaveLifeHistory",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM QuestionnaireAnswer WHERE Response LIKE '% Saturdays only'",
       .looksSaved = [](const Driver& d) { return d.Sees("Please select a Section and then select a Question."); }},
      // A relative answering her mother's life history.
      {.scene = "carePlan_LifeHistoryEditFF",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Working Life"));
             ASSERT_TRUE(d.Tap("What was your first job?"));
             Comment(d, " Then the mill");
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "SaveLifeHistory",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM QuestionnaireAnswer WHERE ClientID = 7 AND Response LIKE '% Then the mill'",
       .looksSaved = [](const Driver& d) { return d.Sees("Please select a Section and then select a Question."); }},
      {.scene = "CarePlan_ViewMCAs_Expire_Overlay",
       .fill =
           [](Driver& d) {
             TapStarting(d, "Flu vaccination this winter");
             Comment(d, "Declined this year");
           },
       .save = Taps({"Expire Consents", "Expire Item"}),
       .command = "ExpireMCAorConsent",
       .notice = "Item has been expired successfully!",
       .filedQuery = "SELECT COUNT(*) FROM CarePlanConsent WHERE ExpiredOn IS NOT NULL",
       // Closed over the screen it was opened over.
       .looksSaved = LeavesOn("carePlan_MedicalVisits")},
      // Last of all: its saved row closes an issue that rows above show.
      {.scene = "reviewHealthIssue_close",
       .fill = [](Driver& d) { Comment(d, "Faded and gone, healed well", 1); },
       .save = Taps({"Close Health Issue"}),
       .command = "CloseHealthIssue",
       .notice = ""},
      // The older personal details editors, on Edith Carr's record and on
      // Margaret O'Neill's assessment: the name she goes by, her GP and her
      // treatment guide.
      {.scene = "carePlan_personalDetails_core",
       .fill = [](Driver& d) { OwnText(d, "Edie", "Eddie"); },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "PersonalDetails_CoreUpdate",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM ResidentDetails WHERE ClientID = 7 AND PreferKnownAs = 'Eddie'"},
      {.scene = "carePlan_personalDetails_contact",
       .fill = Taps({"Dr Colin Marsden", "Dr Leila Farah"}),
       .save = Taps({"Save Changes", "Yes"}),
       .command = "PersonalDetails_ContactsUpdate",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM ResidentDetails WHERE ClientID = 7 AND CAST(GPContactID AS INTEGER) = 613"},
      {.scene = "carePlan_personalDetails_medical",
       .fill = Taps({"DO NOT RESUSCITATE", "SEE TREATMENT NOTES"}),
       .save = Taps({"Save Changes", "Yes"}),
       .command = "PersonalDetails_MedicalUpdate",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM ResidentDetails WHERE ClientID = 7 AND CPDNR = '3'"},
      {.scene = "carePlan_personalDetails_core",
       .fill = [](Driver& d) { OwnText(d, "Peggy", "Maggie"); },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "Assessment_PersonalDetails_CoreUpdate",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM PreAssessment WHERE AssessmentID = '3' AND PreferKnownAs = 'Maggie'",
       .prepare = OneAssessment},
      {.scene = "carePlan_personalDetails_contact",
       .fill = Taps({"Dr Leila Farah", "Dr Colin Marsden"}),
       .save = Taps({"Save Changes", "Yes"}),
       .command = "Assessment_PersonalDetails_ContactsUpdate",
       .notice = "Your care plan record has been updated.",
       .filedQuery =
           "SELECT COUNT(*) FROM PreAssessment WHERE AssessmentID = '3' AND CAST(GPContactID AS INTEGER) = 612",
       .prepare = OneAssessment},
      {.scene = "carePlan_personalDetails_medical",
       .fill = Taps({"NOT APPLICABLE", "ALWAYS RESUSCITATE"}),
       .save = Taps({"Save Changes", "Yes"}),
       .command = "Assessment_PersonalDetails_MedicalUpdate",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM PreAssessment WHERE AssessmentID = '3' AND CPDNR = '1'",
       .prepare = OneAssessment},
      // Edith's reaction to her wedding photos, and a new liking of hers.
      {.scene = "MemoryShow",
       .fill = [](Driver& d) { ASSERT_TRUE(d.Tap("Laughing")) << Shown(d); },
       .save = Taps({"Record Reaction"}),
       .command = "SaveMemoryReaction",
       .notice = "The reaction to this memory has been saved.",
       .filedIn = "MemoryReaction"},
      {.scene = "carePlan_FDN_Edit",
       .fill = [](Driver& d) { Comment(d, " Toast and jam.", 1); },
       .save = Taps({"Save"}),
       .command = "SaveClientNutrition",
       .notice = "Food, Drink & Nutrition saved!",
       .filedQuery = "SELECT COUNT(*) FROM ResidentNutrition WHERE ClientID = 7 AND FoodLikes LIKE '% Toast and jam.'"},
      // The home manager cancels the ending of Edith's lactulose: a command
      // rather than a post, and the home files who cancelled it.
      {.scene = "prescriptionView",
       .fill =
           [](Driver& d) {
             core::State().StaffIndex = 104;
             core::State().AdminFlag = 1;
             platform::HideOverlay(platform::Effect::None, 0);
             d.Settle();
             d.Overlay("prescriptionView",
                       platform::MakeParams({{"PrescriptionID", "4104"}, {"ClientName", "Edith Carr"}}));
           },
       .save = Taps({"Cancel", "Yes"}),
       .command = "CancelEnding",
       .notice = "The ending of the prescription has been cancelled.",
       .filedQuery = "SELECT COUNT(*) FROM PrescriptionEndingCancelled",
       .restore = "UPDATE Prescription SET Status = 'Ending', EndDate = date('now', 'localtime', '+4 days') "
                  "WHERE PrescriptionID = 4104"},
      // A note for the first resident of the list, saved with the others'.
      {.scene = "handoverNote",
       .fill = [](Driver& d) { Comment(d, "Settled after lunch", 1); },
       .save = Taps({"Add Handover Note", "Yes"}),
       .command = "CreateHandoverNote",
       .notice = "Your handover note record has been saved."},
      // Edith found on her bedroom floor, "Myself" recording it; the first
      // check scrolls the form to the people, the second to the description.
      {.scene = "recordIncident",
       .fill =
           [](Driver& d) {
             for (auto [x, y, entry] :
                  {std::tuple{500.0, 218.0, "Resident found on the floor"}, std::tuple{260.0, 458.0, "Bedroom"}}) {
               d.TapAt(x, y);
               ASSERT_TRUE(d.Tap(entry)) << entry;
             }
             ASSERT_TRUE(d.Tap("Save Incident"));
             ASSERT_TRUE(d.Tap("OK"));
             d.Wait(1100);
             d.TapAt(230, 260);  // the resident list, at the top once scrolled
             ASSERT_TRUE(d.Tap("Edith Carr")) << Shown(d);
             ASSERT_TRUE(d.Tap("Save Incident"));
             ASSERT_TRUE(d.Tap("OK"));
             d.Wait(1100);
             Comment(d, "Found sitting on the floor by her bed.", 1);
           },
       .save = Taps({"Save Incident", "Yes"}),
       .command = "RecordIncident2",
       .notice = "Your incident has been saved.",
       .filedIn = "IncidentRecord"},
      // The settling round for every resident on it, the comment built
      // from the home's lists.
      // Priya links her web-edition account: her address, then her
      // password, which maps the two accounts; the form then opens.
      {.scene = "cloud_Email_Password",
       .fill =
           [](Driver& d) {
             core::CoolEdit_SetText("txtEmailAddress", "priya.nair@brightside.example");
             ASSERT_TRUE(d.Tap("Continue..."));
             d.Settle();
             ASSERT_TRUE(d.Sees("Enter your cloud password:")) << Shown(d);
             core::CoolEdit_SetText("txtPassword", "Brightside&Cloud9");
           },
       .save = Taps({"Continue..."}),
       .command = "TW2_CredentialsCheck",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM HubAccount WHERE StaffID = 105 AND Active = 1",
       .looksSaved = [](const Driver&) { return !platform::OpenWebViews().empty(); },
       .restore = "DELETE FROM HubAccount WHERE StaffID = 105"},
      {.scene = "customMonitoringMulti",
       .fill = Taps({"Select All", "Build...", "Continue..."}),
       .save = Taps({"Save Changes"}),
       .command = "MonitoringSaveCustomMulti",
       .filedIn = "CustomMultiEntry"},
      // The home's own form: a save shows the note it wrote.
      {.scene = "customMonitoringSingle2",
       .fill = Taps({"Dentures"}),
       .save = Taps({"Save Details", "Yes"}),
       .command = "SaveCustomSingleForm2",
       .notice = "",
       .filedIn = "CustomEntry",
       .looksSaved = [](const Driver& d) { return d.Sees("Note Detail..."); }},
      {.scene = "memoryBox",
       .fill = [](Driver& d) { Comment(d, "Tea on the pier at Whitby.", 1); },
       .save = Taps({"Save Memory"}),
       .command = "SaveMemory",
       .notice = "Your memory has been saved.",
       .filedIn = "MemoryBox"},
      // Ivy Marchetti's granddaughter in the key contact editor: her
      // forename as she spells it, then her record deleted.
      {.scene = "contact_add2",
       .fill =
           [](Driver& d) {
             d.TapAt(290, 208);
             ASSERT_TRUE(platform::FocusedTextField().Exists()) << Shown(d);
             platform::FocusedTextField().SetText("");
             ASSERT_TRUE(d.Type("Sophia"));
             ASSERT_TRUE(d.Tap("Continue"));
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "ContactUpdate",
       .filedQuery = "SELECT COUNT(*) FROM Contact WHERE ContactID = 1522 AND Forename = 'Sophia'"},
      {.scene = "contact_add2",
       .fill = [](Driver& d) { ASSERT_TRUE(d.Sees("Edit Contact - Ms Sofia Marchetti")) << Shown(d); },
       .save = Taps({"Delete Record", "Yes"}),
       .command = "ContactDelete",
       .notice = "Contact Deleted",
       .filedQuery = "SELECT -COUNT(*) FROM Contact"},
      // Edith Carr's diagnoses with a line added, and her history entry of
      // spring 2019 given its month, then removed.
      {.scene = "carePlan_medicalHistoryEditTop",
       .fill = [](Driver& d) { Comment(d, "Wears glasses for reading."); },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "SaveMedicalDiagnoses",
       .notice = "",
       .filedQuery =
           "SELECT COUNT(*) FROM MedicalDiagnoses WHERE ClientID = 7 AND Diagnoses LIKE '%glasses for reading%'",
       .looksSaved = LeavesOn("carePlan_medicalHistory")},
      {.scene = "carePlan_medicalHistoryEditBottom",
       .fill = [](Driver& d) { Enter(d, 415, 465, "April 2019"); },
       .save = Taps({"Update"}),
       .command = "SaveMedicalHistory",
       .notice = "",
       .filedQuery =
           "SELECT COUNT(*) FROM MedicalHistory WHERE MedicalHistoryID = 801 AND DateDescription = 'April 2019'",
       .looksSaved = LeavesOn("carePlan_medicalHistory")},
      {.scene = "carePlan_medicalHistoryEditBottom",
       .fill = [](Driver& d) { ASSERT_TRUE(d.Sees("01/04/2019")) << Shown(d); },
       .save = Taps({"Remove Entry", "Yes"}),
       .command = "RemoveMedicalHistory",
       .notice = "",
       .filedQuery = "SELECT -COUNT(*) FROM MedicalHistory",
       .looksSaved = LeavesOn("carePlan_medicalHistory")},
      // The default group's COVID-19 checks switched on; the panel goes
      // back to its help once saved.
      {.scene = "noteFiltering",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("COVID-19 Checks")) << Shown(d);
             d.TapAt(822, 610);
           },
       .save = Taps({"Update"}),
       .command = "UpdateNoteFilter",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM NoteFilterState WHERE GroupID = 1 AND FilterIndex = 5 AND IsOn = 1",
       .looksSaved = [](const Driver& d) { return d.Sees("Add New Filter"); },
       .restore = "UPDATE NoteFilterState SET IsOn = 0 WHERE GroupID = 1 AND FilterIndex = 5"},
      // A group of the day shift that leaves bed changes out.
      {.scene = "noteFiltering_AddGroup",
       .fill =
           [](Driver& d) {
             Key(d, 440, 160, "Day Shift");
             ASSERT_TRUE(d.Tap("Bed Changes", 2)) << Shown(d);
           },
       .save = Taps({"Create Filter"}),
       .command = "CreateNoteFilterGroup",
       .notice = "Filter Group created successfully",
       .filedIn = "NoteFilterGroup",
       .restore = "DELETE FROM NoteFilterGroup WHERE Name = 'Day Shift'"},
      // The home's manager leaves Edith's fall out of the statistics; the
      // record, fetched again, offers to count it again.
      {.scene = "IncidentRecord",
       .fill = [](Driver& d) { ASSERT_TRUE(d.Sees("Resident found on the floor")) << Shown(d); },
       .save = Taps({"Exclude", "Yes"}),
       .command = "ExcludeIncident",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM IncidentRecord WHERE Excluded = 1",
       .looksSaved = [](const Driver& d) { return d.Sees("Include"); },
       .restore = "UPDATE IncidentRecord SET Excluded = 0, ExcludedBy = NULL, ExcludedAt = NULL"},
      // And counts it again, once it has been left out.
      {.scene = "IncidentRecord",
       .fill = [](Driver& d) { ASSERT_TRUE(d.Sees("Resident found on the floor")) << Shown(d); },
       .save = Taps({"Include", "Yes"}),
       .command = "IncludeIncident",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM IncidentRecord WHERE Excluded = 0",
       .looksSaved = [](const Driver& d) { return d.Sees("Exclude"); },
       .prepare =
           [](Driver& d) {
             d.Home()->Query(
                 "UPDATE IncidentRecord SET Excluded = 1, ExcludedBy = 104, "
                 "ExcludedAt = datetime('now', 'localtime') WHERE IncidentID = 3301");
           },
       .restore = "UPDATE IncidentRecord SET Excluded = 0, ExcludedBy = NULL, ExcludedAt = NULL"},
      // A line in the post-incident log of Edith's fall; the panel closes
      // once it is kept.
      {.scene = "IncidentRecord",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("View Log"));
             Comment(d, "GP rang back: no change to her medication.", 1);
           },
       .save = Taps({"Add to Log"}),
       .command = "SaveIncidentLog",
       .notice = "",
       .filedIn = "IncidentLogEntry",
       .looksSaved = [](const Driver& d) { return !d.Sees("Add Entry:") && d.OverlayName() == "IncidentRecord"; }},
      // A new entry of Edith Carr's simple medication profile: a medicine of
      // the home's list, a morning dose and a reason.
      {.scene = "amendMedication",
       .fill =
           [](Driver& d) {
             auto front = [&d](const std::string& text) {
               std::optional<Seen> last;
               for (const auto& t : d.Texts())
                 if (t.text == text) last = t;
               return last;
             };
             auto choose = [&](const std::string& caption, const std::string& choice) {
               std::optional<Seen> c = front(caption);
               ASSERT_TRUE(c) << "no " << caption << " in" << Shown(d);
               d.TapAt(440, c->y + c->h / 2);
               // The home's medicines are more than the drop-down shows.
               for (int i = 0; i < 12 && !front(choice); ++i) {
                 d.Drag(400, 600, 400, 480);
                 d.Wait(1500);
               }
               TapFront(d, choice);
             };
             choose("Medicine Name:", "Donepezil 10mg tablets");
             d.Drag(512, 600, 512, 150);
             d.Wait(1500);
             choose("Morning:", "1");
             Comment(d, "Memory, as the clinic advised");
           },
       .save = Taps({"Add Medication", "Yes"}),
       .command = "AddMedication",
       .notice = "Your medication has been updated.",
       .filedIn = "MedicationProfileEntry"},
      // Her amlodipine's entry saved as it stands, then her metformin's ended.
      {.scene = "amendMedication",
       .fill =
           [](Driver& d) {
             platform::HideOverlay(platform::Effect::None, 0);
             d.Settle();
             d.Overlay("amendMedication", platform::MakeParams({{"MedicationID", "6101"}}));
           },
       .save = Taps({"Update Medication", "Yes"}),
       .command = "UpdateMedication",
       .notice = "Your medication has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM MedicationProfileEntry WHERE UpdatedAt IS NOT NULL"},
      {.scene = "amendMedication",
       .fill =
           [](Driver& d) {
             platform::HideOverlay(platform::Effect::None, 0);
             d.Settle();
             d.Overlay("amendMedication", platform::MakeParams({{"MedicationID", "6102"}}));
           },
       .save = Taps({"End Medication", "Yes"}),
       .command = "EndMedicationRecord",
       .notice = "Your medication has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM MedicationProfileEntry WHERE Active = 0"},
      // New risk assessments for Edith Carr, each a whole assessment filed
      // anew. The question's Yes stands over forms that have Yes buttons of
      // their own, so it is the last Yes drawn.
      {.scene = "carePlan_riskAssessments_GeneralEdit",
       .fill = Taps({"btn_3_0.png"}),
       .save = RiskSave,
       .command = "General_Risk_Assessment",
       .filedIn = "RiskAssessment"},
      {.scene = "carePlan_riskAssessments_MedicationEdit",
       .fill = Taps({"No"}),
       .save = RiskSave,
       .command = "Medication_Risk_Assessment",
       .filedIn = "RiskAssessment"},
      {.scene = "carePlan_riskAssessments_FallsEdit",
       .fill = [](Driver&) {},
       .save = RiskSave,
       .command = "Falls_Risk_Assessment",
       .filedIn = "RiskAssessment"},
      {.scene = "carePlan_riskAssessments_BedRailEdit",
       .fill = Taps({"No"}),
       .save = RiskSave,
       .command = "Bed_Rail_Risk_Assessment",
       .filedIn = "RiskAssessment"},
      {.scene = "carePlan_riskAssessments_BurnsEdit",
       .fill = [](Driver&) {},
       .save = RiskSave,
       .command = "Burns_Risk_Assessment",
       .filedIn = "RiskAssessment"},
      {.scene = "carePlan_riskAssessments_MHEdit",
       .fill = [](Driver&) {},
       .save = RiskSave,
       .command = "MH_Risk_Assessment",
       .filedIn = "RiskAssessment"},
      // A change proposed to the overview of Edith Carr's review, from her
      // summary: it waits for the next review, and the overlay goes back to
      // what the review says.
      {.scene = "careReviewInfo",
       .fill = Taps({"Propose a Change"}),
       .save = Taps({"Save", "Yes"}),
       .command = "SaveCRQuiddleChanges",
       .notice = "Your proposed changes will be reviewed.",
       .filedIn = "CareReviewProposal",
       .looksSaved = [](const Driver& d) { return d.Sees("Propose a Change"); },
       .prepare = [](Driver&) { core::State().ShowCRProposeChanges = "1"; }},
      // Edith's power of attorney linked to her eating and drinking domain:
      // the overlay closes and tells the section page beneath.
      {.scene = "documentLibraryOverlay",
       .fill = [](Driver&) { core::State().RecordsChanged = 0; },
       .save = Taps({"Link Document"}),
       .command = "SaveCareReviewReference_Document",
       .notice = "",
       .filedIn = "CareReviewDocRef",
       .looksSaved =
           [](const Driver& d) { return d.OverlayName().empty() && core::State().RecordsChanged.Text() == "1"; }},
      // Edith's evacuation plan as it stands, and her smoking assessment with
      // its first question rated anew.
      {.scene = "carePlan_riskAssessments_PEEPSEdit",
       .fill = [](Driver&) {},
       .save = RiskSave,
       .command = "PEEPS_Risk_Assessment",
       .filedIn = "RiskAssessment"},
      {.scene = "carePlan_riskAssessments_GenericEdit",
       .fill = Taps({"High"}),
       .save = RiskSave,
       .command = "Generic_Risk_Assessment",
       .filedIn = "RiskAssessment"},
      // A capacity assessment with its decision area and decision.
      {.scene = "MentalCapacityAssessment",
       .fill =
           [](Driver& d) {
             Choose(d, 480, 162, "Medication");
             Comment(d, "Whether Edie can manage her own tablets");
           },
       .save =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Save Assessment"));
             TapFront(d, "Yes");
           },
       .command = "AddMentalCapacityAssessment2",
       .notice = "Mental Capacity Assessment Saved",
       .filedIn = "MentalCapacityAssessment"},
      // Walter's expired assessment renewed for the home's period.
      {.scene = "MentalCapacity",
       .fill = [](Driver&) {},
       .save = Taps({"Continue..."}),
       .command = "acknowledgeMentalCapacity",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM MentalCapacityAssessment WHERE Decided IS NOT NULL",
       // Closed with the result that has the task list read again.
       .looksSaved =
           [](const Driver& d) {
             return d.OverlayName() != "MentalCapacity" && core::State().RecordsChanged.Text() == "1";
           },
       .restore = "UPDATE MentalCapacityAssessment SET Decided = NULL, DecidedBy = NULL, DecidedOn = NULL "
                  "WHERE AssessmentID = 8812"},
      // Edith's consent to night checks, shown by a nod and witnessed by staff.
      {.scene = "consent1",
       .fill =
           [](Driver& d) {
             Choose(d, 560, 162, "Room checks at night");
             d.TapAt(705, 392);
             d.TapAt(795, 450);
             Choose(d, 495, 626, "Nodded or gestured agreement");
             Choose(d, 495, 510, "Member of Staff");
           },
       .save =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Save Consent"));
             TapFront(d, "Yes");
           },
       .command = "SaveConsent",
       .filedIn = "ConsentRecord"},
      // A pre-admission assessment for Paul Whitaker's father, from his
      // enquiry; Edna Pryce's assessment removed; Harold Baines admitted.
      {.scene = "PreAssessment_Home",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Add New"));
             Choose(d, 458, 180, "Paul Whitaker");
             Choose(d, 373, 258, "Respite Resident");
             Choose(d, 373, 314, "Mr");
             Choose(d, 373, 482, "Male");
             d.TapAt(373, 538);
             ASSERT_TRUE(d.Tap("14"));
             Choose(d, 827, 258, "Respite Stay");
           },
       .save = Taps({"Continue..."}),
       .command = "AddNewPreAssessmentClient",
       .filedIn = "PreAssessment"},
      {.scene = "PreAssessment_Home",
       .fill = Taps({"Edna Pryce"}),
       .save = Taps({"Remove", "Yes"}),
       .command = "RemovePreAssessment",
       .filedQuery = "SELECT -COUNT(*) FROM PreAssessment WHERE Active = '1'",
       .restore = "UPDATE PreAssessment SET Active = '1' WHERE AssessmentID = '8'"},
      {.scene = "PreAssessment_Home",
       .fill = Taps({"Harold Baines"}),
       .save = Taps({"Process", "Yes"}),
       .command = "ProcessAssessment",
       .filedIn = "Resident",
       .restore = "UPDATE PreAssessment SET Active = '1', AdmittedAs = NULL WHERE AssessmentID = '5'"},
      // Saves sent as plain commands. Edith Carr's new care review, which
      // opens once the home gives its number.
      {.scene = "careReviewStart",
       .fill = [](Driver&) {},
       .save = Taps({"Start New Review"}),
       .command = "StartCareReview",
       .notice = "",
       .filedIn = "CareReview",
       .looksSaved = [](const Driver& d) { return d.Scene() == "careReviewBegin"; },
       .params =
           [] {
             return platform::MakeParams({{"ClientID", 7007}, {"ClientName", "Edith Carr"}});
           }},
      // Her newest note linked to her skin care section: the search closes.
      {.scene = "noteSearch",
       .fill = [](Driver&) {},
       .save = Taps({"Select Note >>"}),
       .command = "SaveCareReviewReference",
       .notice = "",
       .filedIn = "CareReviewNoteRef",
       .looksSaved = LeavesOn("handover")},
      // The clinical filter group deleted: the default group shows again.
      {.scene = "noteFiltering",
       .fill =
           [](Driver& d) {
             d.TapAt(370, 146);
             ASSERT_TRUE(d.Tap("Clinical (Include)")) << Shown(d);
           },
       .save = Taps({"crossiconsmall.jpg", "Yes"}),
       .command = "DeleteNoteFilterGroup",
       .notice = "Group has been successfully deleted.",
       .filedQuery = "SELECT 1 - COUNT(*) FROM NoteFilterGroup WHERE GroupID = 4"},
      // Marta Kowalczyk signs in to work at the face terminal: her PIN, her
      // face, no message to read.
      {.scene = "loginFace",
       .fill = [](Driver&) {},
       .save =
           [](Driver& d) {
             for (const char* key : {"4", "8", "2", "6"}) ASSERT_TRUE(d.Tap(key)) << Shown(d);
             QueuePhoto(d);
             ASSERT_TRUE(d.Tap("faceScan.png")) << Shown(d);
           },
       .command = "SignIn",
       .notice = "Sign In Successful",
       .filedQuery = "SELECT COUNT(*) FROM Shift WHERE StaffID = 103 AND SignedOutAt IS NULL"},
      // Amy Holt's first unread message taken as read: the next one shows.
      {.scene = "staffMessages2",
       .fill = [](Driver&) {},
       .save = Taps({"Next Message"}),
       .command = "AcknowledgeMessage",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM StaffMessage WHERE StaffID = 101 AND ReadOn IS NOT NULL",
       .looksSaved = [](const Driver& d) { return d.Sees("This message includes an attachment"); },
       // The reader keeps no message on show once its reading is lost.
       .keepsEntries = false},
      // Edith Carr starts on catheter output, from its default, in both
      // generations of the instance editor.
      {.scene = "manageMonitoringSetup",
       .fill = [](Driver& d) { KitText(d, 370, 246, "New catheter fitted"); },
       .save = Taps({"Start Monitoring", "Yes"}),
       .command = "ManageMonitoring",
       .filedQuery = "SELECT COUNT(*) FROM MonitoringSchedule WHERE StartReason = 'New catheter fitted'",
       .restore = kNoCatheterMonitoring},
      {.scene = "manageMonitoringSetup2",
       .fill = [](Driver& d) { KitText(d, 370, 246, "New catheter fitted"); },
       .save = Taps({"Start Monitoring", "Yes"}),
       .command = "ManageMonitoring",
       .filedQuery = "SELECT COUNT(*) FROM MonitoringSchedule WHERE StartReason = 'New catheter fitted'",
       .restore = kNoCatheterMonitoring},
      // The home's weight default for new residents, saved as loaded.
      {.scene = "manageMonitoringDefSetup",
       .fill = [](Driver& d) { KitText(d, 370, 222, "Weight on admission, then every six weeks"); },
       .save = Taps({"Save Default", "Yes"}),
       .command = "ManageMonitoringDefault",
       .filedQuery = "SELECT COUNT(*) FROM SiteDefaultArea WHERE StartReason = 'Weight on admission, then every six "
                     "weeks'",
       .restore = "UPDATE SiteDefaultArea SET StartReason = 'Weight on admission and then every six weeks.' "
                  "WHERE ListID = 3"},
      // The fluid default removed; the typical set loaded; the defaults given
      // to residents who lack them.
      {.scene = "manageMonitoringDefaults",
       .fill = Taps({"Fluid Intake"}),
       .save = Taps({"Remove Default", "Yes"}),
       .command = "ManageMonitoringDefRemove",
       .notice = "The process was successful.",
       .filedQuery = "SELECT 4 - COUNT(*) FROM SiteDefaultArea",
       .restore =
           "INSERT OR IGNORE INTO SiteDefaultArea (ListID, TypeID, FreqDays, FreqHours, TargetShift, "
           "StartReason) VALUES (1, 101, '1', '2', 3, 'Fluids offered through the day for every new resident.')"},
      {.scene = "manageMonitoringDefaults",
       .fill = [](Driver&) {},
       .save = Taps({"Use Typical Monitoring Defaults", "Load Defaults"}),
       .command = "ManageMonitoringDefLoadTypical",
       .notice = "The process was successful.",
       .filedQuery = "SELECT COUNT(*) FROM SiteDefaultArea WHERE TypeID = 108"},
      {.scene = "manageMonitoringDefaults",
       .fill = [](Driver&) {},
       .save = Taps({"Apply Any Missing Defaults", "Continue"}),
       .command = "ManageMonitoringMissDefaults",
       .notice = "The process was successful.",
       .filedQuery = "SELECT COUNT(*) FROM MonitoringSchedule WHERE MCID = 1033",
       .prepare = [](Driver& d) { d.Home()->Query("DELETE FROM MonitoringSchedule WHERE MCID = 1033"); }},
      // All of Edith Carr's monitoring stopped for a stay in hospital.
      // The home manager brings the hourly comfort round back, puts the
      // night checks away while nobody has them, and deletes the draft of
      // the skin inspection.
      // The skin areas gain the ears.
      {.scene = "listEdit",
       .fill =
           [](Driver& d) {
             d.Wait(1200);
             ASSERT_TRUE(d.Tap("Add Record"));
             KitText(d, 440, 575, "Ears");
           },
       .save = Taps({"Add Record"}),
       .command = "UpdateListValue",
       .notice = "",
       .filedIn = "LookupListValue",
       .looksSaved = [](const Driver& d) { return !d.Sees("Cancel"); }},
      // The drinks round's description, shown at the top of its screen.
      {.scene = "customMonitoring",
       .fill = Taps({"At the top of the Screen: "}),
       .save =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Save Progress"));
             d.Wait(600);
           },
       .command = "SaveCustomMonitoring",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM CustomMonitoring WHERE CustMonitoringID = 55 AND MessageBox = 0",
       .looksSaved = [](const Driver& d) { return DesignerSaved(d); },
       .restore = "UPDATE CustomMonitoring SET MessageBox = 1 WHERE CustMonitoringID = 55"},
      {.scene = "customMonitoring",
       .fill = [](Driver&) {},
       .save = Taps({"Activate", "Yes"}),
       .command = "ActivateCustomMonitoring",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM MonitoringType WHERE TypeID = 55 AND State = 1",
       .looksSaved = [](const Driver& d) { return d.Scene() == "monitoringManager"; },
       .restore = "UPDATE MonitoringType SET State = 0 WHERE TypeID = 55"},
      // The observations move from set times to every four hours.
      {.scene = "frequencyOverlay",
       .fill = Taps({"In Hours"}),
       .save = Taps({"Save Changes"}),
       .command = "MonitoringSaveFrequencyData",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM MonitoringType WHERE TypeID = 105 AND FreqHours = '2'",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .restore = "UPDATE MonitoringType SET FreqHours = '-1' WHERE TypeID = 105"},
      {.scene = "monitoringManager",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Deactive Only: "));
             ASSERT_TRUE(d.Tap("Hourly Comfort Round"));
             d.Wait(1000);
           },
       .save = Taps({"Activate Record"}),
       .command = "ActivateMonitoring",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM MonitoringType WHERE TypeID = 51 AND State = 1",
       .looksSaved = [](const Driver& d) { return !d.Sees("Activate Record"); },
       .restore = "UPDATE MonitoringType SET State = 2 WHERE TypeID = 51"},
      {.scene = "monitoringManager",
       .fill =
           [](Driver& d) {
             d.Drag(500, 650, 500, 250);
             d.Wait(1000);
             ASSERT_TRUE(d.Tap("Night Checks"));
             d.Wait(1000);
           },
       .save = Taps({"Deactivate Record"}),
       .command = "DeactivateMonitoring",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM MonitoringType WHERE TypeID = 41 AND State = 2",
       .looksSaved = [](const Driver& d) { return !d.Sees("Deactivate Record"); },
       .restore = "UPDATE MonitoringType SET State = 1, DeactivatedBy = NULL, DeactivatedAt = NULL WHERE TypeID = 41"},
      {.scene = "monitoringManager",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Draft Only: "));
             ASSERT_TRUE(d.Tap("Skin Inspection"));
             d.Wait(1000);
           },
       .save = Taps({"Delete Record", "Yes"}),
       .command = "DeleteMonitoringRecord",
       .notice = "",
       .filedQuery = "SELECT 1 - COUNT(*) FROM MonitoringType WHERE TypeID = 50",
       .looksSaved = [](const Driver& d) { return !d.Sees("Delete Record"); }},
      {.scene = "monitoringBulkStartStop",
       .fill = [](Driver& d) { KitText(d, 512, 460, "Gone to hospital"); },
       .save = Taps({"Process...", "Yes"}),
       .command = "BulkStopMonitoring",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM MonitoringSchedule WHERE MCID = 1007 AND EndReason = 'Gone to hospital'",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .restore = "UPDATE MonitoringSchedule SET EndDate = NULL, EndReason = '', StoppedInBulk = 0 "
                  "WHERE EndReason = 'Gone to hospital'"},
      // And restarted once she is back.
      {.scene = "monitoringBulkStartStop",
       .fill = [](Driver& d) { KitText(d, 512, 460, "Back from hospital"); },
       .save = Taps({"Process...", "Yes"}),
       .command = "BulkStartMonitoring",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM MonitoringSchedule WHERE MCID = 1007 AND StartReason = 'Back from hospital'",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .params =
           [] {
             return platform::MakeParams({{"ClientID", 7}, {"ActionID", 2}, {"ClientName", "Edith Carr"}});
           },
       .prepare =
           [](Driver& d) {
             d.Home()->Query(
                 "UPDATE MonitoringSchedule SET EndDate = '01/12/2026', StoppedInBulk = 1 WHERE MCID = 1007");
           },
       .restore = "UPDATE MonitoringSchedule SET StartReason = 'To make sure fluids are offered.' "
                  "WHERE StartReason = 'Back from hospital'"},
  };
  static const bool careReview = [] {
    for (SaveRow& row : CareReviewRows()) rows.push_back(std::move(row));
    return true;
  }();
  (void)careReview;
  static const bool staffTraining = [] {
    for (SaveRow& row : StaffTrainingRows()) rows.push_back(std::move(row));
    for (SaveRow& row : StaffRecordRows()) rows.push_back(std::move(row));
    return true;
  }();
  (void)staffTraining;
  static const bool adminSettings = [] {
    for (SaveRow& row : AdminSettingsRows()) rows.push_back(std::move(row));
    for (SaveRow& row : ConsoleRows()) rows.push_back(std::move(row));
    return true;
  }();
  (void)adminSettings;
  static const bool visitorBook = [] {
    for (SaveRow& row : VisitorBookRows()) rows.push_back(std::move(row));
    return true;
  }();
  (void)visitorBook;
  return rows;
}

const std::vector<Failure>& Failures() {
  static const std::vector<Failure> failures = {
      {"DroppedTwice", {.drop = true, .times = 2}},
      {"Refused", {.text = "FAILED"}},
      {"NotActive", {.text = "User Not Active"}},
      // Refusals that hold a word of success.
      {"Unsuccessful", {.text = "UNSUCCESSFUL"}},
      {"NotSuccessful", {.text = "Save NOT SUCCESSFUL: database timeout"}},
      {"ErrorPage",
       {.text = "<!DOCTYPE html>\r\n<html><head><title>Runtime Error</title></head><body><h1>Server Error in "
                "'/Tendwick' Application.</h1><p>at SaveRecord(): SUCCESS COMPLETED Completed Success SaveOK 4711 "
                "Device Registered</p></body></html>"}},
      // Last, since it files the record: a later failure finds the form as
      // the home had it before.
      {"DroppedOnce", {.drop = true, .times = 1}, true},
  };
  return failures;
}

int Filed(Driver& d, const SaveRow& row) {
  const std::string query = row.filedQuery.empty() ? "SELECT COUNT(*) FROM " + row.filedIn : row.filedQuery;
  return std::stoi(d.Home()->Query(query).at(0).at(0));
}

// A visible text that holds the words, whole or in part (a notice holds its
// title and its text in one).
bool ShowsWords(const Driver& d, const std::string& words) {
  for (const auto& t : d.Texts())
    if (t.text.find(words) != std::string::npos) return true;
  // A notice stands on the stage above every scene.
  platform::DisplayObject root = platform::StageRoot();
  for (int i = 0; i < root.NumChildren(); ++i) {
    platform::DisplayObject notice = root.Child(i);
    if (notice.Name() != "toast") continue;
    for (int j = 0; j < notice.NumChildren(); ++j)
      if (notice.Child(j).Text().find(words) != std::string::npos) return true;
  }
  return false;
}

// The screen a record was opened from, so that a saved record has
// somewhere quiet to step back to.
struct Opener : platform::Scene {
  void Show(platform::Phase) override { core::State().HaltNav = platform::Value(); }
};

class SaveFailures : public DemoHomeTest, public ::testing::WithParamInterface<std::tuple<size_t, size_t>> {
 protected:
  void SetUp() override {
    DemoHomeTest::SetUp();
    // The reset stops the timer that fades a notice: one left from the row
    // before would read as this row's.
    platform::DisplayObject root = platform::StageRoot();
    for (int i = root.NumChildren() - 1; i >= 0; --i)
      if (root.Child(i).Name() == "toast") root.Child(i).Remove();
    platform::RegisterScene("test.saveOpener", [] { return std::make_unique<Opener>(); });
    // The site directory is the demo home's, as for a device being set up.
    config_ = core::GetConfig();
    core::Config c = config_;
    c.directoryUrl = "https://127.0.0.1:" + std::to_string(drive_->Home()->HttpsPort()) + "/Director/";
    core::SetConfig(c);
  }
  void TearDown() override {
    drive_->Home()->ClearScripts();
    core::State().multiRecordContext.reset();
    drive_->Wait(2500);
    platform::UnregisterScene("test.saveOpener");
    core::SetConfig(config_);
  }
  // Opens the scene as its tour row does, from the opener.
  void OpenRow(const TourRow& row, const SaveRow& save) {
    if (!row.overlayOver.empty()) {
      // An overlay's row may prepare the home's data; the tour starts the
      // client afresh, which keeps it.
      if (save.prepare) save.prepare(*drive_);
      if (!save.params) return OpenTourRow(*drive_, row);
      // The overlay with the save's own parameters, over the same screen.
      TourRow own = row;
      own.params = save.params;
      return OpenTourRow(*drive_, own);
    }
    drive_->Reset();
    core::PushBackEntry("test.saveOpener", nullptr);
    if (row.prepare) row.prepare(*drive_);
    if (save.prepare) save.prepare(*drive_);
    const auto& opening = save.params ? save.params : row.params;
    drive_->Open(row.scene, opening ? opening() : nullptr);
  }

  core::Config config_;
};

TEST_P(SaveFailures, NeverReportsSuccessNorSendsAThirdTime) {
  const SaveRow& row = Rows()[std::get<0>(GetParam())];
  const Failure& failure = Failures()[std::get<1>(GetParam())];
  const TourRow* tour = FindTourRow(row.scene);
  ASSERT_NE(tour, nullptr) << row.scene << " has no tour row";
  OpenRow(*tour, row);
  ASSERT_EQ(tour->overlayOver.empty() ? drive_->Scene() : drive_->OverlayName(), row.scene);
  drive_->Home()->ClearRequests();
  row.fill(*drive_);
  // Where the save is made: the fill may open it from the row's scene.
  const std::string savedOn = tour->overlayOver.empty() ? drive_->Scene() : drive_->OverlayName();
  const int filedBefore = Filed(*drive_, row);
  drive_->Home()->Script(row.command, failure.answer);
  row.save(*drive_);

  const auto sent = drive_->Home()->RequestsFor(row.command);
  const std::string& notice = row.notice;
  if (failure.saves && row.resent) {
    EXPECT_EQ(sent.size(), 2u) << "the dropped save is sent once more";
    EXPECT_TRUE(notice.empty() || ShowsWords(*drive_, notice))
        << "no \"" << notice << "\" after the resend got through";
    EXPECT_TRUE(!row.looksSaved || row.looksSaved(*drive_))
        << "the screen does not show the save done after the resend got through:" << Shown(*drive_);
    EXPECT_EQ(Filed(*drive_, row), filedBefore + 1) << "the resent save files one record";
    if (!row.restore.empty()) drive_->Home()->Query(row.restore);
  } else {
    EXPECT_GE(sent.size(), 1u) << "the save was never sent; shows" << Shown(*drive_);
    EXPECT_LE(sent.size(), failure.answer.drop && row.resent ? 2u : 1u)
        << "sent again after a reply, or more than once again";
    if (row.judged) {
      for (const std::string& words : {std::string("Records Saved"), notice})
        EXPECT_FALSE(!words.empty() && ShowsWords(*drive_, words)) << "\"" << words << "\" shows after a failed save";
      if (row.looksSaved) {
        EXPECT_FALSE(row.looksSaved(*drive_)) << "the screen acts as if saved after a failed save:" << Shown(*drive_);
      }
    }
    EXPECT_EQ(Filed(*drive_, row), filedBefore) << "a record was filed for a failed save";
    if (failure.answer.drop && row.resent && row.judged) {
      // Both attempts lost: the screen stays, with what was entered, under
      // an alert that it can be saved again.
      EXPECT_NE(drive_->Scene(), "problem") << "the entries are lost to the error screen";
      EXPECT_EQ(tour->overlayOver.empty() ? drive_->Scene() : drive_->OverlayName(), savedOn)
          << "the screen was left after a save that was not made";
      EXPECT_TRUE(core::ShownDialog()) << "nothing says that the save was not made:" << Shown(*drive_);
    }
  }

  // The screen can be left: every alert closes and no guard is left set.
  drive_->Home()->ClearScripts();
  for (int i = 0; i < 4 && core::ShownDialog(); ++i) {
    bool tapped = false;
    for (const char* button : {"OK", "Ok", "No", "Cancel", "Close"})
      if ((tapped = drive_->Tap(button))) break;
    if (!tapped) break;
  }
  EXPECT_FALSE(core::ShownDialog()) << "an alert cannot be closed:" << Shown(*drive_);
  EXPECT_FALSE(core::State().HaltNav.Truthy()) << "the navigation guard is left set";
  EXPECT_FALSE(core::State().NetworkCallOn.Truthy()) << "a request is left running";

  if (failure.answer.drop && !failure.saves && row.resent && row.judged && row.keepsEntries &&
      !::testing::Test::HasFailure()) {
    // What was kept saves when tried again, once the home can be reached.
    row.save(*drive_);
    EXPECT_EQ(Filed(*drive_, row), filedBefore + 1) << "tried again, the kept entries file nothing:" << Shown(*drive_);
    if (!row.restore.empty()) drive_->Home()->Query(row.restore);
  }
}

// The table cannot miss a save: every command that the client's sources
// post has a row. A post is found where its name stands in the code: a
// string that the demo home answers as a post (of the save page, the JSON
// service or the API page), "Command=" and a name inside a string, and a
// string given as the command of PostNetworkData, as a `.saveCommand` or as
// a `.command` that the demo home does not answer as a plain command; and
// with each, its assessment twin when the demo home answers that as a post
// (the twin's name is built: "Assessment_" before it, a final "2" dropped).

// A string literal of a source, and where it stands in the source's code
// (the text with comments taken out and each literal written as "").
struct Literal {
  std::string text;
  size_t at = 0;
  int line = 1;
};

// Cuts the comments and literals out of a C++ source; `code` keeps every
// line break, so that places keep their lines.
std::vector<Literal> ReadLiterals(const std::string& s, std::string& code) {
  std::vector<Literal> literals;
  int line = 1;
  auto keepBreaks = [&](size_t from, size_t to) {
    for (size_t k = from; k < to && k < s.size(); ++k)
      if (s[k] == '\n') code += '\n', ++line;
  };
  auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (size_t i = 0; i < s.size();) {
    if (s.compare(i, 2, "//") == 0) {
      i = std::min(s.find('\n', i), s.size());
    } else if (s.compare(i, 2, "/*") == 0) {
      size_t end = std::min(s.find("*/", i + 2), s.size());
      keepBreaks(i, end);
      i = end + 2;
    } else if (s.compare(i, 2, "R\"") == 0 && (i == 0 || !word(s[i - 1]))) {
      size_t open = s.find('(', i + 2);
      std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
      size_t end = s.find(close, open);
      literals.push_back({s.substr(open + 1, end - open - 1), code.size(), line});
      code += "\"\"";
      keepBreaks(open, end);
      i = end + close.size();
    } else if (s[i] == '"') {
      std::string text;
      size_t j = i + 1;
      for (; j < s.size() && s[j] != '"'; ++j) {
        if (s[j] == '\\') text += s[j++];
        text += s[j];
      }
      literals.push_back({text, code.size(), line});
      code += "\"\"";
      i = j + 1;
    } else if (s[i] == '\'' && !(i > 0 && std::isdigit(static_cast<unsigned char>(s[i - 1])))) {
      size_t j = i + 1;
      while (j < s.size() && s[j] != '\'') j += s[j] == '\\' ? 2 : 1;
      code += "' '";
      i = j + 1;
    } else {
      if (s[i] == '\n') ++line;
      code += s[i++];
    }
  }
  return literals;
}

bool DemoAnswers(demo::internal::Kind kind, const std::string& name) {
  return demo::internal::Find(kind, name) != nullptr;
}

bool DemoPost(const std::string& name) {
  using demo::internal::Kind;
  return DemoAnswers(Kind::kSave, name) || DemoAnswers(Kind::kJson, name) || DemoAnswers(Kind::kApi, name) ||
         DemoAnswers(Kind::kPortal, name);
}

// The literals given as the command, the fourth argument, of each call of
// PostNetworkData or PostNetworkDataDirect in the code.
std::set<size_t> PostedLiterals(const std::string& code) {
  std::set<size_t> places;
  constexpr std::string_view kCall = "PostNetworkData";
  for (size_t at = code.find(kCall); at != std::string::npos; at = code.find(kCall, at + 1)) {
    if (at > 0 && (std::isalnum(static_cast<unsigned char>(code[at - 1])) || code[at - 1] == '_')) continue;
    size_t i = at + kCall.size();
    if (code.compare(i, 6, "Direct") == 0) i += 6;
    i = code.find_first_not_of(" \t\n", i);
    if (i == std::string::npos || code[i] != '(') continue;
    size_t start = ++i;
    int depth = 1, argument = 0;
    for (; i < code.size() && depth > 0; ++i) {
      char c = code[i];
      if (c == '(' || c == '[' || c == '{') ++depth;
      if (c == ')' || c == ']' || c == '}') --depth;
      if ((c == ',' && depth == 1) || depth == 0) {
        size_t first = code.find_first_not_of(" \t\n", start), last = code.find_last_not_of(" \t\n", i - 1);
        if (argument == 3 && first < i && last == first + 1 && code.compare(first, 2, "\"\"") == 0)
          places.insert(first);
        ++argument;
        start = i + 1;
      }
    }
  }
  return places;
}

// Whether the code before a place ends in ".command =" or ".saveCommand =".
bool GivenAsCommand(const std::string& code, size_t at) {
  if (at == 0) return false;
  size_t end = code.find_last_not_of(" \t\n", at - 1);
  if (end == std::string::npos || end == 0 || code[end] != '=') return false;
  end = code.find_last_not_of(" \t\n", end - 1);
  if (end == std::string::npos) return false;
  std::string_view before(code.data(), end + 1);
  return before.ends_with(".command") || before.ends_with(".saveCommand");
}

// Every command that the client posts, with the first place that names it.
std::map<std::string, std::string> PostsOfTheSources() {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> posts;
  const fs::path root = TW_SOURCE_DIR;
  static const std::regex named(R"(Command=([A-Za-z0-9_]+))");
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const fs::path& path = entry.path();
    // The platform knows nothing of commands.
    if (*fs::relative(path, root).begin() == "platform") continue;
    if (path.extension() != ".cpp" && path.extension() != ".h") continue;
    std::ifstream in(path);
    std::stringstream source;
    source << in.rdbuf();
    std::string code;
    std::vector<Literal> literals = ReadLiterals(source.str(), code);
    std::set<size_t> posted = PostedLiterals(code);
    const std::string file = fs::relative(path, root).string();
    for (const Literal& l : literals) {
      const std::string where = file + ":" + std::to_string(l.line);
      auto add = [&](const std::string& name) { posts.emplace(name, where); };
      if (DemoPost(l.text) || posted.count(l.at)) add(l.text);
      if (GivenAsCommand(code, l.at) && !DemoAnswers(demo::internal::Kind::kCommand, l.text)) add(l.text);
      std::smatch m;
      if (l.text.find("Command=") != std::string::npos && std::regex_search(l.text, m, named)) add(m[1]);
    }
  }
  std::map<std::string, std::string> twins;
  for (const auto& [name, where] : posts) {
    for (std::string twin : {"Assessment_" + name, "Assessment_" + name.substr(0, name.size() - 1)})
      if (!name.starts_with("Assessment_") && DemoPost(twin)) twins.emplace(twin, where + ", its assessment twin");
  }
  posts.merge(twins);
  return posts;
}

// The demo home's commands that change its data, of every kind (a plain
// command sent as GET among them): those whose handler holds SQL that
// writes, directly or through a function of its own file that does (at any
// depth). A file is cut into pieces, each from one registration or one
// function's head to the next; a registration inside a loop over its names
// begins at the loop and stands for every name of the loop's head.
std::set<std::string> CommandsThatWrite() {
  namespace fs = std::filesystem;
  static const std::regex writes(
      R"(\b(INSERT\s+(OR\s+[A-Z]+\s+)?INTO|UPDATE\s+[A-Za-z_0-9]+(\s+AS\s+[A-Za-z_0-9]+)?\s+SET|UPDATE\s*$|DELETE\s+FROM|REPLACE\s+INTO)\b)",
      std::regex::icase);
  // A function's head at the start of a line: "Rows Escaped(Rows rows) {".
  static const std::regex function(
      R"((^|\n)[A-Za-z_][A-Za-z0-9_:<>,&* \t]*?\b([A-Za-z_][A-Za-z0-9_]*)\s*\([^;{}]*\)\s*(const\s*)?\{[ \t]*(?=\n))");
  static const std::regex registration(R"(\b(Command|Save|Portal|Json|Api|Report|Page)\s*\()");
  std::set<std::string> found;
  for (const auto& entry : fs::directory_iterator(fs::path(TW_SOURCE_DIR) / ".." / "demo" / "commands")) {
    std::ifstream in(entry.path());
    std::stringstream source;
    source << in.rdbuf();
    std::string code;
    std::vector<Literal> literals = ReadLiterals(source.str(), code);
    struct Piece {
      std::vector<std::string> names;  // the commands; for a function, its name
      bool command = false;
      size_t from = 0;
      bool writes = false;
    };
    std::vector<Piece> pieces;
    auto literalsIn = [&](size_t from, size_t to) {
      std::vector<std::string> texts;
      for (const Literal& l : literals)
        if (l.at >= from && l.at < to) texts.push_back(l.text);
      return texts;
    };
    for (auto it = std::sregex_iterator(code.begin(), code.end(), registration); it != std::sregex_iterator(); ++it) {
      const size_t at = it->position(0), open = at + it->length(0);
      const size_t first = code.find_first_not_of(" \t\n", open);
      Piece piece{.command = true, .from = at};
      if (code.compare(first, 2, "\"\"") == 0) {
        piece.names = literalsIn(first, first + 1);
      } else {
        // Save(command, ...) in "for (auto [command, ...] : {...})": the
        // names are the loop head's strings.
        const size_t loop = code.rfind("for (", at);
        if (loop == std::string::npos || code.find(';', loop) < at) {
          ADD_FAILURE() << entry.path() << ": a registration named by a variable outside a loop over its names";
          continue;
        }
        piece.from = loop;
        piece.names = literalsIn(loop, at);
        // A loop over a table of the file: the kind and the variable stand
        // for the lot ("Report(id)").
        if (piece.names.empty())
          piece.names = {std::string((*it)[1]) + "(" + code.substr(first, code.find_first_of(",)", first) - first) +
                         ")"};
      }
      // A page is named by its path.
      if (std::string((*it)[1]) == "Page" && !piece.names.empty()) piece.names = {"Page " + piece.names[0]};
      pieces.push_back(piece);
    }
    for (auto it = std::sregex_iterator(code.begin(), code.end(), function); it != std::sregex_iterator(); ++it) {
      const std::string name = (*it)[2];
      if (name == "if" || name == "for" || name == "while" || name == "switch") continue;
      pieces.push_back({.names = {name}, .from = static_cast<size_t>(it->position(0))});
    }
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.from < b.from; });
    auto end = [&](size_t i) { return i + 1 < pieces.size() ? pieces[i + 1].from : code.size(); };
    auto calls = [&](size_t i, const std::string& helper) {
      std::string body = code.substr(pieces[i].from, end(i) - pieces[i].from);
      return std::regex_search(body, std::regex("\\b" + helper + "\\s*\\("));
    };
    for (size_t i = 0; i < pieces.size(); ++i)
      for (const Literal& l : literals)
        if (l.at >= pieces[i].from && l.at < end(i) && std::regex_search(l.text, writes)) pieces[i].writes = true;
    // A piece that calls a writing function of the file writes too, until
    // nothing more is learnt.
    for (bool learnt = true; learnt;) {
      learnt = false;
      for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].writes) continue;
        for (const Piece& helper : pieces)
          if (!helper.command && helper.writes && calls(i, helper.names[0])) {
            pieces[i].writes = learnt = true;
            break;
          }
      }
    }
    for (const Piece& piece : pieces)
      if (piece.command && piece.writes) found.insert(piece.names.begin(), piece.names.end());
  }
  return found;
}

// Posts that file no record, and why.
const std::map<std::string, std::string>& PostsThatFileNothing() {
  static const std::map<std::string, std::string> kinds = {
      {"AdminLogin", "checks an administrator's PIN and password"},
      {"VerifyUser", "checks the site code of a device being set up"},
      {"GetNoteVideoURL", "asks for the address of a handover video"},
      {"ClientNotes", "reads every resident's notes of the hours chosen"},
      {"GetResidentSelectList", "reads the residents to record for"},
      {"GetMultiRecordClientData", "reads a resident's areas of care"},
      {"TestNoteTemplate", "fills a note template in for one resident, to be read"},
      {"BuildCustomMonitoringTemplate", "makes a comment of the lists' choices"},
      // The manager portal's reads are posts too.
      {"GetAbsences", "reads the historic absences"},
      {"GetHolidays", "reads the historic holidays"},
      {"RotaViewAdmin", "reads a day of the live rota"},
      {"GetActiveStaffListWithRole", "reads the staff a holiday, an extra shift, an absence or a cover may be for"},
      {"GetAbsenceReasons", "reads the reasons an absence may have"},
      {"GetAbsenceDetail", "reads an absent shift and its cover"},
      {"GetRotaGroups", "reads the rota groups an extra shift may go in"},
      {"GetRotaModelList", "reads the rota models"},
      {"GetLiveRotaList", "reads the live rotas a model can be made from"},
      {"GetRotaOnlyStaffListWithRole", "reads the staff a rota row can be given"},
      {"GetPortalShifts", "reads the home's shifts"},
      {"GetPortalShiftIndicators", "reads the codes of a shift of one's own"},
      {"BuildProcessRotaDates", "reads the days a model can start on"},
      {"GetRotaModelGroups", "reads the rota groups"},
      {"GetRotaWeekDays", "reads the headings of a model week's days"},
      {"GetRotaModel", "reads a week of a rota model"},
      {"GetStaffRotaDetails", "reads a member's rota details"},
      {"GetRotaModelDayAnalysis", "asks for the analysis of a model's day, which is not shown"},
      {"GetSiteList", "reads the organisation's homes for the multi-site board"},
      {"GetHomeSummary", "reads one home's summary for the multi-site board"},
  };
  return kinds;
}

TEST(SaveTable, EveryCommandThatTheClientPostsHasARow) {
  const std::map<std::string, std::string> posts = PostsOfTheSources();
  std::set<std::string> rows;
  for (const SaveRow& row : Rows()) rows.insert(row.command);
  for (const auto& [name, where] : posts) {
    if (PostsThatFileNothing().count(name)) continue;
    EXPECT_TRUE(rows.count(name)) << where << " posts " << name << ", which has no row in the table of saves";
  }
  // The scan finds every post that the table has, and every post said to
  // file nothing.
  for (const std::string& command : rows)
    EXPECT_TRUE(!DemoPost(command) || posts.count(command)) << "the scan of the sources misses " << command;
  for (const auto& [name, why] : PostsThatFileNothing())
    EXPECT_TRUE(posts.count(name)) << name << " " << why << ", yet the sources no longer post it";
}

// Commands that change the home's data yet file nothing that a carer
// entered, and why: the home's own trail of who opened what, and the
// bookkeeping of links, sessions, uploads and report runs.
const std::map<std::string, std::string>& WritesThatFileNoRecord() {
  static const std::map<std::string, std::string> writes = {
      {"LogCarePlanAccess", "notes who opened a resident's care plan"},
      {"LogCareReviewAccess_CareReviewID", "notes who opened a care review"},
      {"LogCareReviewAccess_ClientID", "notes who opened a resident's care reviews"},
      {"OpenedAttachment", "notes who opened a message's attachment"},
      {"OpenedDocument", "notes who opened a document"},
      {"BuildMagicLinkLauncher", "makes a one-time link into the hub"},
      {"Page /Hub/", "spends the one-time link that opens the hub"},
      {"KeepTW2SessionGoing", "keeps the hub's session alive"},
      {"TW2_BuildMagicLink", "makes a one-time link into a web-edition form"},
      {"TW2_Account_Check", "starts the web edition's registration of an address it does not know"},
      {"TW2_Cancel_Task", "gives up the photo that a web-edition form asked the tablet for"},
      {"Page /Cloud/", "the web edition's own form page, which files its record itself; the tablet only shows it"},
      {"InitVideo", "reserves the place of a video before it is sent"},
      {"Page /Tendwick/twSaveVideo.aspx", "stores the video sent to a reserved place"},
      {"Report(id)", "queues a report's run, whose file is fetched once made"},
      {"GetCurrentSupervisionDetail", "notes who opened a supervision"},
      {"FFLogin", "notes which device signed in to a relative's account, so that the home knows it again"},
      {"ResendEmail", "counts the e-mails sent to verify an organisation's address"},
  };
  return writes;
}

TEST(SaveTable, EveryCommandThatChangesTheHomesDataHasARow) {
  std::set<std::string> rows;
  for (const SaveRow& row : Rows()) rows.insert(row.command);
  const std::set<std::string> writing = CommandsThatWrite();
  // The scan finds saves of every kind: posted, sent as a plain command,
  // written through a helper of the file, and registered in a loop.
  for (const char* save : {"SaveIncidentLog", "StartCareReview", "SignIn", "ExcludeIncident", "IncludeIncident"})
    EXPECT_TRUE(writing.count(save)) << "the scan misses " << save;
  for (const char* read : {"GetIncidentRecord", "RunReport", "GetCareReviewList"})
    EXPECT_FALSE(writing.count(read)) << "the scan takes " << read << " for a write";
  for (const std::string& name : writing) {
    if (rows.count(name) || PostsThatFileNothing().count(name) || WritesThatFileNoRecord().count(name)) continue;
    ADD_FAILURE() << name << " changes the home's data and has no row in the table of saves";
  }
  for (const auto& [name, why] : WritesThatFileNoRecord())
    EXPECT_TRUE(writing.count(name)) << name << " " << why << ", yet the home no longer changes anything for it";
}

INSTANTIATE_TEST_SUITE_P(EverySave, SaveFailures,
                         ::testing::Combine(::testing::Range<size_t>(0, Rows().size()),
                                            ::testing::Range<size_t>(0, Failures().size())),
                         [](const ::testing::TestParamInfo<std::tuple<size_t, size_t>>& info) {
                           // A test's name holds letters, digits and "_" only
                           // ("launcher.screen2_cloud" has a dot).
                           // A scene that makes more than one save adds
                           // the command.
                           const SaveRow& row = Rows()[std::get<0>(info.param)];
                           size_t sameScene = std::count_if(Rows().begin(), Rows().end(),
                                                            [&](const SaveRow& r) { return r.scene == row.scene; });
                           std::string name = row.scene + (sameScene > 1 ? "_" + row.command : "") + "_" +
                                              Failures()[std::get<1>(info.param)].name;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
}  // namespace driver
