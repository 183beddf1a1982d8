// One recorded incident, read-only, in a window over the analysis. An
// administrator may leave it out of the statistics or bring it back; anyone
// reads its post-incident log, and staff add to it. A change to the
// statistics hands RecordsChanged 1 to the screen beneath, so that it counts
// again; a log entry changes no count.
#include <string>

#include "core/link/builders.h"
#include "core/navigation/navigation.h"
#include "core/overlay_screen.h"
#include "core/relatives.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/framed_boxes.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/scrolling_lines.h"
#include "core/toolkit/theme.h"
#include "incidents/incident_lists.h"
#include "platform/http.h"
#include "platform/scene.h"

namespace incidents {
namespace {

namespace theme = core::theme;
using core::OnRelease;
using core::State;
using platform::DisplayObject;

// The window's inside: the standard overlay window lies from 92 to 932
// across and from 59 to 709 down.
constexpr double kLeft = 112, kRight = 522, kColumn = 390, kFull = 800;
// The defaults for Boxed; several captions below pass a narrower width to leave the value more
// room.
constexpr double kCaptionWidth = 130, kBoxHeight = 28;

// Line ends as the server writes them ("\r\n") become plain line breaks.
std::string PlainLines(std::string text) {
  // Built as a new string in one pass. "a\r\nb" becomes "a\nb", a lone "\r" also becomes a break,
  // and a "\n" that is already alone passes through unchanged.
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      // Skips the second half of the pair so that it does not count as another break. The length
      // is tested first, as the text may end in "\r".
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The incident as GetIncidentRecord gives it, by field.
struct IncidentRecordRow {
  // The whole row is kept, so that the numbers used in Draw are the row's own field numbers.
  core::Row row;
  // Gives a reference into the row, so it must not be held across a Load, which replaces the row.
  const std::string& Field(size_t n) const { return row[n]; }
  // Empty while the incident counts in the statistics. Otherwise it is the wording shown in the
  // warning colour, and its presence alone decides between Include and Exclude.
  const std::string& Exclusion() const { return row[25]; }
  const std::string& Log() const { return row[26]; }
};

// A caption and its value in a white box beside it, `width` in all.
DisplayObject Boxed(const std::string& caption, const std::string& value, double x, double y, double width,
                    double captionWidth = kCaptionWidth) {
  // All parts go into one group at absolute places, so the caller only inserts the result. With a
  // width of 390 and a caption of 130 the box is 260 wide, centred at x + 260, and the value may
  // take 248 of it.
  DisplayObject g = platform::NewGroup();
  DisplayObject c = core::PlacedText(caption, {.x = x, .y = y, .size = 13, .font = "Arial-Bold", .anchorY = 0.5});
  core::ResizeLabelForMaxWidth(c, captionWidth - 6);
  g.Insert(c);
  double boxWidth = width - captionWidth;
  g.Insert(core::CreateBox({.x = x + captionWidth + boxWidth / 2, .y = y, .width = boxWidth, .height = kBoxHeight}));
  DisplayObject v = core::PlacedText(value, {.x = x + captionWidth + 6, .y = y, .size = 13, .anchorY = 0.5});
  core::ResizeLabelForMaxWidth(v, boxWidth - 12);
  g.Insert(v);
  return g;
}

// Two groups carry the window: record_, emptied and filled again by each Draw, and log_, which
// exists only while the log panel is open. Each change is posted and then read back with Load, so
// what is shown comes from the server and is never patched locally.
class IncidentRecord final : public core::OverlayScreen {
 public:
  IncidentRecord() : OverlayScreen({.title = "View Incident Record"}) {}

 private:
  void Opening(const platform::Params& params) override { incidentId_ = platform::Field(params, "IncidentID").Text(); }

  void DrawStill() override {
    // Made empty here, because Draw begins by clearing it and so needs it to exist before the
    // first reply.
    record_ = platform::NewGroup();
    Body().Insert(record_);
  }

  void Show(platform::Phase phase) override {
    // Loading waits for the end of the opening, so one opening makes one request and not one for
    // each phase.
    if (phase != platform::Phase::Did) return;
    Load();
  }

  // The window may go by either way, and the panel's text field must not outlast it. CloseLog does
  // nothing when no panel is open, so it does no harm if both of these run.
  void Closing() override { CloseLog(); }
  void Left() override { CloseLog(); }

  // A refused reply gives its alert and leaves the window with its title
  // and close picture, navigation released.
  void Load() {
    Fetch("GetIncidentRecord", {incidentId_}, [this](const core::Rows& rows) {
      // With no rows the window keeps whatever was drawn before, which on the first load is
      // nothing.
      if (rows.empty()) return;
      std::vector<std::string> fields;
      // Line ends are put right for every field at once, before anything is drawn, so the small
      // log box and the log panel show the same text.
      for (const std::string& f : rows[1].fields()) fields.push_back(PlainLines(f));
      // The old row is replaced whole before Draw, which reads nothing but shown_ and the session.
      shown_ = {core::Row(std::move(fields))};
      Draw();
    });
  }

  void Draw() {
    // Draw runs again after each saved change. Without this the new labels and buttons would lie
    // on top of the old ones.
    record_.RemoveChildren();
    const IncidentRecordRow& r = shown_;
    auto& s = State();
    DisplayObject g = record_;
    g.Insert(Boxed("Number:", r.Field(1), kLeft, 150, kColumn, 90));
    g.Insert(Boxed("Recorded By:", r.Field(13), kRight, 150, kColumn, 110));
    g.Insert(Boxed("Summary:", r.Field(11), kLeft, 184, kFull, 90));
    struct Line {
      const char* caption;
      std::string value;
    };
    // The two arrays are walked together, entry i of each on one line, so both must keep four
    // entries. The lines fall at 218, 252, 286 and 320, which leaves 352 free for the next
    // caption.
    Line left[] = {{"Person Affected:", r.Field(8)},
                   {"Date / Time:", r.Field(2) + " " + r.Field(3)},
                   {"Estimate?:", r.Field(4)},
                   {"Anyone Else?:", r.Field(9)}};
    Line right[] = {
        {"Type:", r.Field(5)}, {"Location:", r.Field(6)}, {"Injury:", r.Field(7)}, {"Witness:", r.Field(10)}};
    for (int i = 0; i < 4; ++i) {
      double y = 218 + 34.0 * i;
      g.Insert(Boxed(left[i].caption, left[i].value, kLeft, y, kColumn));
      g.Insert(Boxed(right[i].caption, right[i].value, kRight, y, kColumn, 90));
    }
    g.Insert(core::PlacedText("Detailed description of incident:",
                              {.x = kLeft, .y = 352, .size = 13, .font = "Arial-Bold", .anchorY = 0.5}));
    g.Insert(core::ScrollingLines(r.Field(12), {.left = kLeft, .top = 362, .width = kFull, .height = 52, .size = 13}));
    g.Insert(core::PlacedText("Any recommendations (Optional):",
                              {.x = kLeft, .y = 430, .size = 13, .font = "Arial-Bold", .anchorY = 0.5}));
    g.Insert(core::ScrollingLines(
        r.Field(24),
        {.left = kLeft, .top = 440, .width = kColumn, .height = 56, .size = 13, .fill = platform::colors::kWhite}));
    g.Insert(core::PlacedText("Post Incident Log:",
                              {.x = kRight, .y = 430, .size = 13, .font = "Arial-Bold", .anchorY = 0.5}));
    g.Insert(core::ScrollingLines(r.Log(), {.left = kRight, .top = 440, .width = kColumn, .height = 56, .size = 13}));

    g.Insert(core::PlacedText("Follow up actions selected:",
                              {.x = kLeft, .y = 514, .size = 13, .font = "Arial-Bold", .anchorY = 0.5}));
    // Two columns of five. Action 7, counting from 0, goes to the right-hand column at 536 + 20 *
    // 2 = 576. The last line is at 616, clear of the buttons at 670.
    for (size_t i = 0; i < kFollowUps.size(); ++i) {
      double x = i < 5 ? kLeft : kRight, y = 536 + 20.0 * static_cast<double>(i % 5);
      // The record's own label for the care review: the home's word for
      // care is not used here.
      DisplayObject label = core::PlacedText(FollowUpLabel(kFollowUps[i], s.ResidentNounL.Text(), "Care"),
                                             {.x = x, .y = y, .size = 12, .anchorY = 0.5});
      core::ResizeLabelForMaxWidth(label, kColumn - 40);
      g.Insert(label);
      // The marks lie in the row in the order of kFollowUps, starting at field 14. Field 24 holds
      // the recommendations, so there is room for ten marks; reordering the list would put ticks
      // beside the wrong labels.
      const std::string& flag = r.Field(14 + i);
      g.Insert(core::StandardImage({.name = flag == "1" ? "checkOn.png" : "checkOff.png",
                                    .x = x + kColumn - 16,
                                    .y = y,
                                    .width = 18,
                                    .height = 18}));
    }

    double buttonsY = 670;
    if (!r.Exclusion().empty()) {
      DisplayObject excluded = core::PlacedText(
          r.Exclusion(),
          {.x = kLeft, .y = buttonsY, .size = 14, .font = "Arial-Bold", .color = theme::kWarning, .anchorY = 0.5});
      // Starting at 112, the text ends by 552 at the latest, short of the button centred on 640.
      core::ResizeLabelForMaxWidth(excluded, 440);
      g.Insert(excluded);
    }
    // A flag that does not read as a number counts as 0, so the button is then left out.
    if (s.AdminFlag.NumberOr(0) == 1) {
      // Copied into the listener rather than read when the button is pressed. The copy cannot go
      // stale, because a new row brings a new Draw and with it a new button.
      bool excludedNow = !r.Exclusion().empty();
      // The button names the opposite of the present state: an incident already left out offers
      // Include, and pressing it calls AskToCount(false).
      g.Insert(core::WideButton4({.text = excludedNow ? "Include" : "Exclude",
                                  .listener = OnRelease([this, excludedNow] { AskToCount(!excludedNow); }),
                                  .id = "exclude",
                                  .x = 640,
                                  .y = buttonsY}));
    }
    g.Insert(core::WideButton4(
        {.text = "View Log", .listener = OnRelease([this] { OpenLog(); }), .id = "log", .x = 830, .y = buttonsY}));
  }

  // Leaving the incident out of the statistics, or bringing it back.

  void AskToCount(bool exclude) {
    // Refuses while something else holds the screen or the log panel is open, so that the question
    // never appears over a half-written entry.
    if (State().GuardUp() || log_.Exists()) return;
    std::string title = exclude ? "Exclude Incident?" : "Include Incident?";
    std::string text =
        exclude ? "If you exclude this incident it will not appear in any analysis statistics.  You will still be "
                  "able to access the incident through your Master Log.  Continue?"
                : "If you include this incident it will reappear in any analysis statistics.  Continue?";
    // Button 1 is the go-ahead. Any other answer ends here with nothing sent.
    core::ShowSimpleQuestion(guard(), title, text, [this, exclude](const core::DialogAnswer& a) {
      if (a.button == 1) PostCount(exclude);
    });
  }

  void PostCount(bool exclude) {
    // Both directions share one path and differ only in the command. The reply has to carry the
    // word COMPLETED to count as saved.
    ConfirmAndSave(
        {.command = exclude ? "ExcludeIncident" : "IncludeIncident",
         .postData = Ids().AppendRaw("RaisedBy", platform::EscapeForServer(State().StaffIndex.Text())).postString(),
         .pageIsNoReply = true,
         .successWords = {"COMPLETED"},
         .savedTitle = "",
         .goBack = false,
         .onSaved =
             [this](const std::string&) {
               // Set only once the server has agreed, so a failed attempt does not make the screen
               // beneath count again.
               State().RecordsChanged = 1;
               CloseLog();
               // Reading the record again brings the new exclusion text, and that turns the button
               // round.
               Load();
             },
         .failedTitle = core::kUnknownErrorTitle,
         .failedText = core::kUnknownErrorText});
  }

  core::NetworkParamsBuilder Ids() const {
    // A new builder for each call, already holding the incident's id, so a caller can add its own
    // fields without disturbing another request.
    core::NetworkParamsBuilder b(true);
    b.AppendRaw("IncidentID", platform::EscapeForServer(incidentId_));
    return b;
  }

  // The post-incident log, in a narrow window over a dark layer.

  void OpenLog() {
    // One panel at a time: a second would overwrite log_ and leave the first on the screen with no
    // way to remove it.
    if (State().GuardUp() || log_.Exists()) return;
    log_ = platform::NewGroup();
    // Goes into the view and not into record_, so a Draw of the record, which empties that group,
    // cannot take the panel with it.
    View().Insert(log_);
    // The dark layer goes in first so that it lies under the panel and over the record.
    log_.Insert(core::FadeScreen());
    // Centred on 512 across (232 + 280) and on 390 down (120 + 270). The other places in the panel
    // are reckoned from these four numbers.
    constexpr double kPanelLeft = 232, kPanelWidth = 560, kPanelTop = 120, kPanelHeight = 540;
    log_.Insert(
        core::DialogPanel(kPanelLeft + kPanelWidth / 2, kPanelTop + kPanelHeight / 2, kPanelWidth, kPanelHeight));
    log_.Insert(core::StandardImage({.name = "closeWindow.png",
                                     .x = kPanelLeft + kPanelWidth - 30,
                                     .y = kPanelTop + 30,
                                     .listener = OnRelease([this] {
                                       // The panel stays while a call is running. If the save is
                                       // then refused, the entry is still there to send again.
                                       if (!State().NetworkCallOn.Truthy()) CloseLog();
                                     })}));
    double x = kPanelLeft + 24, width = kPanelWidth - 48;
    log_.Insert(core::PlacedText(
        "Post Incident Log",
        {.x = x, .y = kPanelTop + 30, .size = 22, .font = "Arial-Bold", .color = theme::kNavy, .anchorY = 0.5}));
    // The same text as in the small box of the record, in a view 230 high instead of 56.
    log_.Insert(core::ScrollingLines(shown_.Log(),
                                     {.left = x, .top = kPanelTop + 64, .width = width, .height = 230, .size = 14}));
    log_.Insert(core::PlacedText("Add Entry:",
                                 {.x = x, .y = kPanelTop + 324, .size = 15, .font = "Arial-Bold", .anchorY = 0.5}));
    // The entry's ground, so that the field shows on the white panel.
    DisplayObject ground = platform::NewRect(x + width / 2, kPanelTop + 400, width, 120);
    ground.SetFill(theme::kMist).SetStroke(theme::kLine, 1);
    log_.Insert(ground);
    core::MultilineEdit entry = core::MultilineLabelEdit(
        {.x = x, .y = kPanelTop + 400, .width = width - 10, .height = 110, .fontSize = 14, .title = "Add Entry"});
    // The field's number in the toolkit's registry. AddToLog has only this to find the text by, as
    // the edit itself is not kept.
    entryNumber_ = entry.number;
    log_.Insert(entry.group);
    // In relatives' mode the button is left out. It is the one way into AddToLog, so the panel can
    // then be read but sends nothing.
    if (!core::RelativesMode())
      log_.Insert(core::WideButton4({.text = "Add to Log",
                                     .listener = OnRelease([this] { AddToLog(); }),
                                     .id = "addLog",
                                     .x = kPanelLeft + kPanelWidth / 2,
                                     .y = kPanelTop + kPanelHeight - 36}));
  }

  void AddToLog() {
    // Stops a second press from sending the same entry twice while the first is still on its way.
    if (State().GuardUp()) return;
    std::string entry = core::GetMultiLineText(entryNumber_);
    if (entry.empty()) return core::ShowSimpleAlert("No Log Entered", "You need to enter some text to save.");
    core::NetworkParamsBuilder b = Ids();
    // The staff id goes in through AppendRaw and is therefore escaped by hand, as the incident's
    // id is in Ids.
    b.Append("EmployerNotes", entry).AppendRaw("RaisedBy", platform::EscapeForServer(State().StaffIndex.Text()));
    // A refusal keeps the panel and the entry for another try.
    ConfirmAndSave({.command = "SaveIncidentLog",
                    .postData = b.postString(),
                    .accepted = core::SaysNoFailure,
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved =
                        [this](const std::string&) {
                          // The panel shows the log as it was when opened, so it is closed and not
                          // refreshed. Load then fetches the longer log, and the next OpenLog
                          // reads it from shown_.
                          CloseLog();
                          Load();
                        },
                    .failedTitle = core::kUnknownErrorTitle,
                    .failedText = core::kUnknownErrorText});
  }

  void CloseLog() {
    // Called on the way out and after each save, often with no panel open.
    if (!log_.Exists()) return;
    // The fields are held in the toolkit's registry and not only in the group, so removing the
    // group alone would leave the entry field behind.
    core::DestroyMultiLineEdits();
    // OpenLog and AskToCount both test Exists, so neither works again until the group has been
    // removed here.
    log_.Remove();
  }

  std::string incidentId_;
  // The last record that came, which both Draw and OpenLog read; the panel therefore needs no
  // request of its own.
  IncidentRecordRow shown_;
  int entryNumber_ = 1;
  DisplayObject record_, log_;
};

platform::SceneRegistrar<IncidentRecord> registrar("IncidentRecord");

}  // namespace
}  // namespace incidents
