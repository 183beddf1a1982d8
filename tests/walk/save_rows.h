// The table of saves: a row for every save of the client, the taps that
// fill its form and save it, and what the home files for it. The rows are
// kept in several files, by area, so that they compile side by side; the
// tests that run them stand in save_failures_test.cpp.
#pragma once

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
#include <string_view>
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
#include "tests/support/page.h"
#include "tests/support/suite.h"
#include "tests/support/tour.h"

namespace driver::saves {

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
inline std::string Shown(const Driver& d) {
  std::string shown;
  for (const auto& t : d.Texts()) shown += " \"" + t.text.substr(0, 60) + "\"";
  return shown;
}

// The first meal's tick box of the kitchen's meal choice, in the window's
// column right of the pictures (the orders' boxes beneath stand further out).
inline void TapMealTickOfChoice(Driver& d) {
  for (const auto& p : d.Pictures())
    if (p.text == "Images/YesNoSheet.png" && p.x > 780 && p.x < 880) return d.TapAt(p.x + p.w / 2, p.y + p.h / 2);
  ADD_FAILURE() << "no meal to tick";
}

inline std::function<void(Driver&)> Taps(std::vector<std::string> taps) {
  return [taps](Driver& d) {
    for (const auto& t : taps) ASSERT_TRUE(d.Tap(t)) << "no \"" << t << "\" to tap in" << Shown(d);
  };
}

// Types into the nth comment field through its editor.
inline void Comment(Driver& d, const std::string& text, int field = 1) {
  ASSERT_TRUE(d.Tap("EditButtonSmall.png", field));
  ASSERT_TRUE(d.Type(text));
  ASSERT_TRUE(d.Tap("OK"));
}

// "Save Changes", then the question's "Yes", the last one drawn.
inline void RiskSave(Driver& d) {
  ASSERT_TRUE(d.Tap("Save Changes"));
  std::optional<Seen> yes;
  for (const auto& t : d.Texts())
    if (t.text == "Yes") yes = t;
  ASSERT_TRUE(yes) << "no question in" << Shown(d);
  d.TapAt(yes->x + yes->w / 2, yes->y + yes->h / 2);
}

// Opens a drop-down at a place and chooses a row of it.
inline void Choose(Driver& d, double x, double y, const std::string& text) {
  d.TapAt(x, y);
  ASSERT_TRUE(d.Tap(text)) << "no \"" << text << "\" to choose in" << Shown(d);
}

// Opens the drop-down of a label and chooses a row of it.
inline void Choose(Driver& d, std::string_view label, const std::string& text) {
  ASSERT_TRUE(TapField(d, label));
  ASSERT_TRUE(d.Tap(text)) << "no \"" << text << "\" to choose in" << Shown(d);
}

// Fills the text field of a label through its editor, in place of what it
// held.
inline void Enter(Driver& d, std::string_view label, const std::string& text) {
  ASSERT_TRUE(TapField(d, label));
  ASSERT_TRUE(platform::FocusedTextField().Exists()) << "no text box for \"" << label << "\"";
  platform::FocusedTextField().SetText("");
  ASSERT_TRUE(d.Type(text));
  ASSERT_TRUE(d.Tap("OK"));
}

// Fills a kit text field, found by its label, through the input box that
// it opens, in place of what it held.
inline void EnterIn(Driver& d, const std::optional<Seen>& field, const std::string& text) {
  ASSERT_TRUE(field) << "no field to fill with \"" << text << "\" in" << Shown(d);
  d.TapAt(field->x + field->w / 2, field->y + field->h / 2);
  ASSERT_TRUE(platform::FocusedTextField().Exists()) << "no text box for \"" << text << "\"";
  platform::FocusedTextField().SetText("");
  ASSERT_TRUE(d.Type(text));
  ASSERT_TRUE(d.Tap("OK")) << Shown(d);
}

// Taps the frontmost of the texts that read so (a list over a form that
// shows the same words, say).
inline void TapFront(Driver& d, const std::string& text) {
  std::optional<Seen> front;
  for (const auto& t : d.Texts()) {
    size_t from = t.text.find_first_not_of(' '), to = t.text.find_last_not_of(' ');
    if (from != std::string::npos && t.text.substr(from, to - from + 1) == text) front = t;
  }
  ASSERT_TRUE(front) << "no \"" << text << "\" to tap in" << Shown(d);
  d.TapAt(front->x + front->w / 2, front->y + front->h / 2);
}

// A photo for the camera or the library to yield next: a green box.
inline void QueuePhoto(Driver& d) {
  std::string photo = d.DataRoot() + "/save_photo.jpg";
  platform::DisplayObject box = platform::NewRect(80, 60, 160, 120);
  box.SetFill(platform::Color::Rgb(60, 160, 90));
  ASSERT_TRUE(box.Capture(photo));
  box.Remove();
  d.Run({"photo", photo});
}

// Whether the designer shows its work saved: "Activate" is no longer dimmed.
inline bool DesignerSaved(const Driver& d) {
  for (const auto& t : d.Texts()) {
    if (t.text != "Activate") continue;
    double alpha = 1;
    for (platform::DisplayObject o = t.object; o.Exists(); o = o.Parent()) alpha *= o.Alpha();
    return alpha > 0.9;
  }
  return false;
}

// Taps the first text that begins so (a date whose day changes).
inline void TapStarting(Driver& d, const std::string& start) {
  for (const auto& t : d.Texts())
    if (t.text.starts_with(start)) return d.TapAt(t.x + t.w / 2, t.y + t.h / 2);
  ADD_FAILURE() << "nothing begins \"" << start << "\" in" << Shown(d);
}

// Types into the field of a label, through its editor.
inline void Key(Driver& d, std::string_view label, const std::string& text) {
  ASSERT_TRUE(TapField(d, label));
  ASSERT_TRUE(d.Type(text));
  ASSERT_TRUE(d.Tap("OK"));
}

// Puts a resident back as the seed has them, once a row has ended or
// begun their stay.
inline std::string Living(int clientId) {
  return "UPDATE Resident SET Status = 1, LeftOn = NULL, EndReason = '' WHERE ClientID = " + std::to_string(clientId);
}

// Opens a shift for a member of staff on the home, as a sign-in to work
// does, unless one is open: a sign-out row must not hang on the rows above.
inline void OpenShift(Driver& d, int staffId) {
  d.Home()->Query(
      "INSERT INTO Shift (StaffID, SignedInAt, Way) SELECT ?1, datetime('now', 'localtime'), 'pad' "
      "WHERE NOT EXISTS (SELECT 1 FROM Shift WHERE StaffID = ?1 AND SignedOutAt IS NULL)",
      {staffId});
}

// A save done leaves this screen shown, with no overlay over it.
inline std::function<bool(const Driver&)> LeavesOn(std::string scene) {
  return [scene](const Driver& d) { return d.Scene() == scene && d.OverlayName().empty(); };
}

// The shifts that have ended: a sign-out ends one.
inline constexpr const char* kSignedOut = "SELECT COUNT(*) FROM Shift WHERE SignedOutAt IS NOT NULL";

// The care plan as it opens for the pre-admission assessment of Margaret
// O'Neill (assessment 3).
// Types into the kit text box of a label, through its input box.
inline void KitText(Driver& d, std::string_view label, const std::string& text) {
  ASSERT_TRUE(TapField(d, label));
  ASSERT_TRUE(platform::FocusedTextField().Exists()) << "no text box for \"" << label << "\"";
  platform::FocusedTextField().SetText("");
  ASSERT_TRUE(d.Type(text));
  ASSERT_TRUE(d.Tap("Continue"));
}

// What a new monitoring of Edith Carr's catheter output leaves behind.
inline const std::string kNoCatheterMonitoring =
    "DELETE FROM MonitoringSchedule WHERE StartReason = 'New catheter fitted'";

// Types over the text a field shows, through its input box, which the
// older editors answer with "OK".
inline void OwnText(Driver& d, const std::string& shown, const std::string& text) {
  ASSERT_TRUE(d.Tap(shown)) << "no \"" << shown << "\" in" << Shown(d);
  platform::FocusedTextField().SetText("");
  ASSERT_TRUE(d.Type(text));
  ASSERT_TRUE(d.Tap("OK"));
}

inline void OneAssessment(Driver&) {
  core::State().AssessmentMode = 1;
  core::State().ClientID = 3;
}

// The care review: Walter Fenn's review under way, and the review of
// Margaret O'Neill's pre-admission assessment for the twins. Each edit
// saves at once and closes its overlay.
inline platform::Params ReviewPage(int review, int section) {
  return platform::MakeParams({{"clientName", review == 9503 ? "Margaret O'Neill" : "Walter Fenn"},
                               {"careReviewID", review},
                               {"careReviewIndex", section},
                               {"readOnly", 0}});
}

inline void AssessmentReview(Driver&) {
  core::State().AssessmentMode = 1;
  core::State().ClientID = "3";
}

// Types at the end of the text box of an edit overlay.
inline std::function<void(Driver&)> EditReviewText(const std::string& edit, int nth, double boxY) {
  return [edit, nth, boxY](Driver& d) {
    ASSERT_TRUE(d.Tap(edit, nth)) << Shown(d);
    d.TapAt(512, boxY);
    ASSERT_TRUE(d.Type(" Checked.")) << Shown(d);
  };
}

// Closed on the page it was opened over (the error screen closes it too).
inline bool ReviewOverlayClosed(const Driver& d) {
  return d.OverlayName().empty() && (d.Scene() == "careReviewBegin" || d.Scene() == "careReview2");
}

// The question's Yes, over a page that shows answers of its own.
inline void TapLastYes(Driver& d) {
  Seen yes;
  for (const Seen& t : d.Texts())
    if (t.text == "Yes") yes = t;
  ASSERT_FALSE(yes.text.empty()) << Shown(d);
  d.TapAt(yes.x + yes.w / 2, yes.y + yes.h / 2);
}

// A visible text that holds the words, whole or in part (a notice holds its
// title and its text in one).
inline bool ShowsWords(const Driver& d, const std::string& words) {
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

std::vector<SaveRow> RecordingRows();
std::vector<SaveRow> ResidentRows();
std::vector<SaveRow> MealRows();
std::vector<SaveRow> DayRows();
std::vector<SaveRow> PeopleRows();
std::vector<SaveRow> CarePlanRows();
std::vector<SaveRow> MonitoringRows();
std::vector<SaveRow> CareReviewRows();
std::vector<SaveRow> StaffRecordRows();
std::vector<SaveRow> StaffTrainingRows();
std::vector<SaveRow> ConsoleRows();
std::vector<SaveRow> AdminSettingsRows();
std::vector<SaveRow> VisitorBookRows();

}  // namespace driver::saves
