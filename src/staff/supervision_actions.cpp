// The actions of a supervision (one shown and updated, a new one raised)
// and its running log with the supervisor's comments.
#include <cstdio>
#include <string>
#include <vector>

#include "caremanagers/opened_document.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/framed_boxes.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picker_panels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/scrolling_lines.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "platform/device.h"
#include "platform/scene.h"
#include "platform/widget_picker.h"
#include "staff/supervision_overlay.h"
#include "staff/supervision_rows.h"

namespace theme = core::theme;

namespace staff {
using namespace core;
namespace {

using platform::DisplayObject;

// Captions start 40 in from the window's left edge and fields 190 further right, so a caption
// wider than that would run under its field. kButtonsY is the middle of a button: at 48 high, one
// fills from 74 to 26 above the window's bottom edge.
constexpr double kLeft = kSupervisionWindow.left + 40, kFieldX = kSupervisionWindow.left + 230, kFieldWidth = 570;
constexpr double kButtonsY = kSupervisionWindow.top + kSupervisionWindow.height - 50;

DisplayObject Caption(const std::string& text, double y) {
  return PlacedText(text, {.x = kLeft, .y = y, .size = 17, .font = "Arial-Bold", .anchorY = 0.5});
}

DisplayObject Boxed(const std::string& text, double y) {
  return CreateBoxedLabelNew({.text = text,
                              .x = kFieldX,
                              .y = y,
                              .width = kFieldWidth,
                              .fontSize = 16,
                              .colourMode = 1,
                              .height = 40,
                              .redBox = 2});
}

// Value and caption both come from column 1, so what GetListValue later returns is the status text
// itself. Update relies on this when it compares the choice with the status column of the loaded
// action.
ChoiceList StatusChoices(const Rows& rows) {
  ChoiceList list;
  for (const Row& r : rows) list.push_back({r[1], r[1]});
  return list;
}

// The list's value is kept by the toolkit under this name, apart from the view, so building,
// reading and clearing must use the same one.
constexpr const char* kStatus = "supActionStatus";

// One action: what, for whom, by when, its status and progress; its guidance
// and attachment in a second view.
class SupervisionActionOverlay final : public SupervisionOverlay {
 public:
  SupervisionActionOverlay() : SupervisionOverlay({.title = "Action - "}) {}

 private:
  void Read(const Params& p) override {
    SetTitle("Action - " + platform::Field(p, "title").Text());
    actionId_ = platform::Field(p, "ActionID").Text();
    readOnly_ = platform::Field(p, "ReadOnly").Truthy();
  }

  // The form waits for done because it needs both results: the row in action_ and, for the
  // drop-down, the choices in statuses_. Built after the first step alone, the status list would
  // be empty.
  void Load() override {
    LoadInOrder({.steps = {{.command = "GetSupervisionAction",
                            .parameters = [this] { return std::vector<std::string>{actionId_}; },
                            .readRows =
                                [this](const Rows& rows) {
                                  action_ = rows[1];
                                  return true;
                                }},
                           {.command = "GetActionStatuses",
                            .parameters = [] { return std::vector<std::string>{"Supervisor"}; },
                            .readRows =
                                [this](const Rows& rows) {
                                  statuses_ = StatusChoices(rows);
                                  return true;
                                }}},
                 .done = [this] { BuildForm(); }});
  }

  // Empties the window between the form and the guidance view. The open list, the named value and
  // the numbered editor are let go one by one before the group, because removing the group is not
  // relied on to end them. progress_ goes back to 0 so that a second call, or Left, does not
  // destroy the same editor twice.
  void ClearView() {
    SuperDDRemoveListBox();
    ClearListValue(kStatus);
    if (progress_) DestroyAMultiLineEdits(progress_);
    progress_ = 0;
    view_.Remove();
    view_ = platform::NewGroup();
    Body().Insert(view_);
  }

  // Draws from the row held in action_, so Back to Action brings the form back without asking the
  // server again. It runs once after the load and once more for each return from the guidance.
  void BuildForm() {
    ClearView();
    const double top = Inside().top + 20;
    view_.Insert(Caption("Action Category:", top));
    view_.Insert(Boxed(action_[1], top));
    view_.Insert(Caption("Detail:", top + 56));
    view_.Insert(ScrollingLines(action_[2], {.left = kFieldX, .top = top + 40, .width = kFieldWidth, .height = 90}));
    view_.Insert(Caption("Status:", top + 160));
    if (readOnly_) {
      view_.Insert(Boxed(action_[9], top + 160));
    } else {
      view_.Insert(SuperDropDown({.width = 320,
                                  .left = kFieldX,
                                  .y = top + 160,
                                  .list = statuses_,
                                  .name = kStatus,
                                  .fontSize = 16,
                                  .boxHeight = 44,
                                  .modalTitle = "Status"}));
      // Preselects the action's present status. Value and text are alike, as in StatusChoices, so
      // an untouched list gives back action_[9] and Update sees no change.
      view_.Insert(SetListValue(
          {.name = kStatus, .value = action_[9], .text = action_[9], .x = kFieldX, .y = top + 160, .fontSize = 16}));
    }
    view_.Insert(Caption("Progress:", top + 216));
    if (readOnly_) {
      view_.Insert(
          ScrollingLines(action_[4], {.left = kFieldX, .top = top + 200, .width = kFieldWidth, .height = 110}));
    } else {
      MultilineEdit edit = MultilineLabelEdit({.text = action_[4],
                                               .x = kFieldX,
                                               .y = top + 255,
                                               .width = kFieldWidth,
                                               .height = 110,
                                               .id = "supActionProgress",
                                               .title = "Progress"});
      view_.Insert(edit.group);
      progress_ = edit.number;
    }
    view_.Insert(Caption("Action For:", top + 350));
    view_.Insert(Boxed(action_[6], top + 350));
    view_.Insert(Caption("Target Date:", top + 404));
    view_.Insert(Boxed(action_[7], top + 404));
    if (!readOnly_)
      view_.Insert(FormButton("Update Action", kSupervisionWindow.left + kSupervisionWindow.width - 160, kButtonsY,
                              [this] { Update(); }));
    view_.Insert(FormButton("View Guidance", kSupervisionWindow.left + 160, kButtonsY, [this] { Guidance(); }));
    FormBuilt();
  }

  // The second view of the same overlay. ClearView ends the form's editor and list, and nothing is
  // loaded here: guidance and attachment come from columns of the row already held.
  void Guidance() {
    ClearView();
    const double top = Inside().top + 20;
    view_.Insert(Caption("Guidance:", top));
    view_.Insert(ScrollingLines(
        action_[3], {.left = kLeft, .top = top + 20, .width = kSupervisionWindow.width - 80, .height = 250}));
    view_.Insert(Caption("Attachment Details:", top + 300));
    // Shows column 12 as the attachment's name; when that is empty, column 5, which Attachment
    // uses as a link, stands in for it.
    view_.Insert(CreateBoxedLabelNew({.text = action_[12].empty() ? action_[5] : action_[12],
                                      .x = kLeft,
                                      .y = top + 346,
                                      .width = kSupervisionWindow.width - 80,
                                      .fontSize = 16,
                                      .colourMode = 1,
                                      .height = 40,
                                      .redBox = 2}));
    view_.Insert(FormButton("View Attachment", kSupervisionWindow.left + kSupervisionWindow.width - 160, kButtonsY,
                            [this] { Attachment(); }));
    view_.Insert(FormButton("Back to Action", kSupervisionWindow.left + 160, kButtonsY, [this] { BuildForm(); }));
  }

  // Reads both fields, fills in a progress note where one is needed and posts. Since the check
  // comes before PostExact, a refused text sends nothing and leaves the form as it was.
  void Update() {
    std::string status = GetListValue(kStatus).Text(), progress = GetMultiLineTextById("supActionProgress");
    if (HoldsCedilla(progress))
      return ShowSimpleAlert("Error", "An invalid character was found in the progress field, please review.");
    // A change of status with no note gets a standard one. Say the action came with status A:
    // choosing B and typing nothing sends the standard note, choosing B with a note sends that
    // note, and keeping A with nothing typed sends an empty progress.
    if (progress.empty() && status != action_[9]) progress = "Status Changed.";
    // The body is one string joined with & and =, so each value goes through Escaped before it is
    // put in, actionId_ and the staff index along with the typed text.
    PostExact(
        "SaveSupervisionAction",
        "ActionID=" + Escaped(actionId_) + "&UpdatedStatus=" + Escaped(status) + "&Progress=" + Escaped(progress) +
            "&StaffIndex=" + Escaped(State().StaffIndex.Text()),
        [this] {
          ShowToast2("Successful", "Action has been updated successfully.");
          Close();
        },
        [](const std::string&) {
          // There is no Close here: the form stays up with what was chosen and typed, so the save
          // can be tried again.
          ShowSimpleAlert("Error", "There has been an error saving this action, please contact Tendwick Support.");
        });
  }

  // A protected document goes to the password prompt, which takes this
  // overlay's place; any other link opens only as an http or https address.
  void Attachment() {
    // Columns 10 and 11 decide the way: with path and password both filled, the prompt opens; with
    // a path alone, the path goes to the browser; with no path, column 5 is tried, even if a
    // password is present.
    const std::string &path = action_[10], &password = action_[11];
    if (!path.empty() && !password.empty()) {
      caremanagers::DocumentRow doc{.WebPath = path, .PasswordToOpen = password};
      ClearView();
      auto data = doc.AsParams();
      OverlayShow("documentPassword", "fromLeft",
                  platform::MakeParams({{"clientID", State().ClientID}, {"data", data}}));
      return;
    }
    std::string link = path.empty() ? action_[5] : path;
    if (link.empty()) return;
    std::string address = caremanagers::WithBrowserScheme(link);
    if (address.empty() || !platform::OpenInBrowser(address))
      ShowSimpleAlert("Error", "There was an error opening this attachment.");
  }

  // Ends what ClearView ends, except the group. If Guidance or Attachment has already cleared the
  // form, progress_ is 0 and the editor is passed over.
  void Left() override {
    SuperDDRemoveListBox();
    ClearListValue(kStatus);
    if (progress_) DestroyAMultiLineEdits(progress_);
    progress_ = 0;
  }

  std::string actionId_;
  bool readOnly_ = false;
  // The loaded row, read by column: 1 category, 2 detail, 3 guidance, 4 progress, 5 link, 6 for
  // whom, 7 target date, 9 status, 10 document path, 11 its password, 12 attachment name.
  Row action_;
  ChoiceList statuses_;
  // Number of the progress editor, or 0 while none stands, as in read-only mode and in the
  // guidance view.
  int progress_ = 0;
  DisplayObject view_;
};

// Raises a new action: category, detail, guidance, for whom, its starting
// status and a target date, which the home checks.
class RaiseSupervisionAction final : public SupervisionOverlay {
 public:
  RaiseSupervisionAction()
      : SupervisionOverlay({.title = "Raise an Action", .closeEffect = platform::Effect::SlideDown, .closeMs = 400}) {}

 private:
  static constexpr const char* kCategory = "supRaiseCategory";
  static constexpr const char* kFor = "supRaiseFor";
  static constexpr const char* kRaiseStatus = "supRaiseStatus";
  // Shared by BuildForm and DrawDate: both place the date 366 below it, so a redrawn box lands
  // again on the line of its caption.
  static constexpr double kRaiseTop = kSupervisionWindow.top + 110;

  void Read(const Params& p) override { supervisionId_ = platform::Field(p, "SupervisionID").Text(); }

  void Load() override {
    LoadInOrder({.steps = {{.command = "GetActionStatuses",
                            .parameters = [] { return std::vector<std::string>{"Supervisor"}; },
                            .readRows =
                                [this](const Rows& rows) {
                                  BuildForm(StatusChoices(rows));
                                  return true;
                                }}}});
  }

  void BuildForm(const ChoiceList& statuses) {
    // Lower than the action's form: the category's field stands clear of
    // the title's rule.
    const double top = kRaiseTop;
    Body().Insert(Caption("Category:", top));
    CoolEdit_Destroy(kCategory);
    CoolEdit({.x = kFieldX,
              .y = top - 7,
              .width = kFieldWidth,
              .fontSize = 17,
              .id = kCategory,
              .group = Body(),
              .type = "text"});
    Body().Insert(Caption("Detail:", top + 56));
    // Each editor names its own field: the record beneath has captions of
    // its own beside the same places.
    MultilineEdit detail = MultilineLabelEdit(
        {.x = kFieldX, .y = top + 96, .width = kFieldWidth, .height = 100, .id = "supRaiseDetail", .title = "Detail"});
    Body().Insert(detail.group);
    Body().Insert(Caption("Guidance:", top + 176));
    MultilineEdit guidance = MultilineLabelEdit({.x = kFieldX,
                                                 .y = top + 216,
                                                 .width = kFieldWidth,
                                                 .height = 100,
                                                 .id = "supRaiseGuidance",
                                                 .title = "Guidance"});
    Body().Insert(guidance.group);
    edits_ = {detail.number, guidance.number};
    Body().Insert(Caption("Action For:", top + 306));
    ClearListValue(kFor);
    Body().Insert(SuperDropDown({.width = 200,
                                 .left = kFieldX,
                                 .y = top + 306,
                                 .list = {{"Employee", "Employee"}, {"Supervisor", "Supervisor"}},
                                 .name = kFor,
                                 .fontSize = 16,
                                 .boxHeight = 44,
                                 .modalTitle = "Action For"}));
    Body().Insert(SetListValue(
        {.name = kFor, .value = "Employee", .text = "Employee", .x = kFieldX, .y = top + 306, .fontSize = 16}));
    Body().Insert(
        PlacedText("Status:", {.x = kFieldX + 230, .y = top + 306, .size = 17, .font = "Arial-Bold", .anchorY = 0.5}));
    ClearListValue(kRaiseStatus);
    Body().Insert(SuperDropDown({.width = 250,
                                 .left = kFieldX + 320,
                                 .y = top + 306,
                                 .list = statuses,
                                 .name = kRaiseStatus,
                                 .fontSize = 16,
                                 .boxHeight = 44,
                                 .modalTitle = "Status"}));
    // With no statuses there is no first entry to read. The list then starts without a value, and
    // Raise stops at its status check.
    if (!statuses.empty())
      Body().Insert(SetListValue({.name = kRaiseStatus,
                                  .value = statuses[0][0],
                                  .text = statuses[0][1].Text(),
                                  .x = kFieldX + 320,
                                  .y = top + 306,
                                  .fontSize = 16}));
    Body().Insert(Caption("Target Date:", top + 366));
    DrawDate();
    Body().Insert(FormButton("Raise Action", kSupervisionWindow.left + kSupervisionWindow.width - 160, kButtonsY,
                             [this] { Raise(); }));
    FormBuilt();
  }

  // Called by the form and again after each chosen date, so the old box is removed first. The
  // prompt is just shown: target_ stays empty until a date is confirmed, and Raise tests target_.
  void DrawDate() {
    dateBox_.Remove();
    dateBox_ = CreateBoxedLabelNew({.text = target_.empty() ? "Choose a date" : target_,
                                    .x = kFieldX,
                                    .y = kRaiseTop + 366,
                                    .width = 220,
                                    .fontSize = 17,
                                    .colourMode = 1,
                                    .height = 44,
                                    .redBox = 2});
    dateBox_.SetName("targetDate");
    dateBox_.OnTouch(OnRelease([this] { OpenPicker(); }));
    Body().Insert(dateBox_);
  }

  // The picker always opens on today.
  void OpenPicker() {
    // A second touch would otherwise stack another picker and cover over the first. The new cover
    // goes into Body before the picker, so that the picker stands in front of it.
    picker_.group.Remove();
    cover_.Remove();
    cover_ = FadeScreen();
    Body().Insert(cover_);
    picker_ = DatePicker({.x = 512, .y = 400, .ref = "Raise", .listener = [this](const PickerPress& press) {
                            // One press reports several phases; acting on Ended alone makes it
                            // count once, at the release.
                            if (press.event.phase != platform::TouchPhase::Ended) return;
                            // Pressing OK stores the date; another button's release skips this
                            // block and closes the picker with target_ unchanged.
                            if (press.id == "DPOKRaise") {
                              // The wheel is read while the picker still stands. Its text is taken
                              // by position, day at 0, month at 3 and four digits of year from 6,
                              // so day 05 and month 03 give 5 and 3.
                              std::string text = PickerDateText(picker_.wheel);
                              int day = std::stoi(text.substr(0, 2)), month = std::stoi(text.substr(3, 2)),
                                  year = std::stoi(text.substr(6, 4));
                              char fixed[16];
                              // How far the days run depends on month and year, so the day goes
                              // through CorrectedDay with both. Two digits for day and month and
                              // four for the year, with two slashes, make ten characters, which
                              // fixed holds with its end mark.
                              std::snprintf(fixed, sizeof fixed, "%02d/%02d/%04d", CorrectedDay(day, month, year),
                                            month, year);
                              target_ = fixed;
                              DrawDate();
                            }
                            picker_.group.Remove();
                            cover_.Remove();
                          }});
    Body().Insert(picker_.group);
  }

  // Checks run from forbidden characters to missing entries and stop at the first failure, so one
  // alert is shown and nothing is posted until the last has passed. The entries stay in place
  // after an alert.
  void Raise() {
    std::string category = CoolEdit_GetText(kCategory), detail = GetMultiLineTextById("supRaiseDetail"),
                guidance = GetMultiLineTextById("supRaiseGuidance");
    if (HoldsCedilla(detail))
      return ShowSimpleAlert("Error", "An invalid character was found in the detail field, please review.");
    if (HoldsCedilla(guidance))
      return ShowSimpleAlert("Error", "An invalid character was found in the guidance field, please review.");
    if (category.empty()) return ShowSimpleAlert("Category!", "Please specifiy a Category!");
    if (detail.empty()) return ShowSimpleAlert("Details!", "Please specifiy Details in this Action!");
    if (GetListValue(kFor).Text().empty()) return ShowSimpleAlert("Who For!", "Please specifiy who the action is for!");
    if (target_.empty()) return ShowSimpleAlert("Target Date!", "Please specifiy a Target Date for this action!");
    if (GetListValue(kRaiseStatus).Text().empty())
      return ShowSimpleAlert("Error", "Please specifiy a Status for this action!");
    PostExact(
        "RaiseSupervisionAction",
        "SupervisionID=" + Escaped(supervisionId_) + "&CategoryTxtField=" + Escaped(category) +
            "&DetailTxtField=" + Escaped(detail) + "&GuidanceTxtField=" + Escaped(guidance) +
            "&ActionForField=" + Escaped(GetListValue(kFor).Text()) + "&TargetDateFieldData=" + Escaped(target_) +
            "&StaffIndex=" + Escaped(State().StaffIndex.Text()) +
            "&StatusField=" + Escaped(GetListValue(kRaiseStatus).Text()),
        [this] {
          ShowToast2("Successful", "Action has been raised successfully!");
          Close();
        },
        [](const std::string& reply) {
          // A refusal comes as parts split at semicolons: FAILED1 for a date too early, FAILED2
          // followed by the latest date allowed. FAILED2;X gives FAILED2 in parts[0] and X in
          // parts[1].
          std::vector<std::string> parts = split(reply, ";");
          std::string first = parts.empty() ? "" : parts[0];
          if (first == "FAILED1") {
            // Today from the device's clock, without leading zeros.
            std::string today = TodayText();
            // std::stoi drops the leading zero: day 07 and month 03 are shown as 7/3, with the
            // year after them.
            std::string shown = std::to_string(std::stoi(today.substr(0, 2))) + "/" +
                                std::to_string(std::stoi(today.substr(3, 2))) + "/" + today.substr(6, 4);
            return ShowSimpleAlert("Target Date!", "You cannot set a Target Date before: " + shown);
          }
          if (first == "FAILED2")
            return ShowSimpleAlert("Target Date!", "You cannot set a Target Date after the Supervision Target Date: " +
                                                       (parts.size() > 1 ? parts[1] : std::string()));
          ShowSimpleAlert("Error", "An error has occured when raising this action, please contact Tendwick Support.");
        });
  }

  void Left() override {
    SuperDDRemoveListBox();
    ClearListValue(kFor);
    ClearListValue(kRaiseStatus);
    CoolEdit_Destroy(kCategory);
    // The guidance editor was made last and goes first. If the overlay is left before its form was
    // built, the list is empty and nothing is destroyed.
    for (auto it = edits_.rbegin(); it != edits_.rend(); ++it) DestroyAMultiLineEdits(*it);
    picker_.group.Remove();
  }

  std::string supervisionId_, target_;
  std::vector<int> edits_;
  DisplayObject dateBox_, cover_;
  PickerPanel picker_;
};

// The supervision's running log; while it is open a comment may be added.
class SupervisionLog final : public SupervisionOverlay {
 public:
  SupervisionLog() : SupervisionOverlay({.title = "Supervision Log"}) {}

 private:
  void Read(const Params& p) override {
    supervisionId_ = platform::Field(p, "SupervisionID").Text();
    readOnly_ = platform::Field(p, "ReadOnlyMode").Truthy();
  }

  void Load() override {
    // The first load builds the fixed parts and then the log. Toggle and Save later call ShowLog
    // alone, so the switch and the comment box are made once.
    LoadLog([this](const Rows& rows) {
      BuildView();
      ShowLog(rows);
    });
  }

  // The one way the log is fetched, with the caller saying what to do with the rows. showAll_ is
  // read inside the parameters lambda, so it must hold the wanted choice before this is called.
  void LoadLog(std::function<void(const Rows&)> then) {
    LoadInOrder({.steps = {{.command = "GetSupervisionLog",
                            .parameters =
                                [this] {
                                  return std::vector<std::string>{supervisionId_, showAll_ ? "1" : "0"};
                                },
                            .readRows =
                                [then = std::move(then)](const Rows& rows) {
                                  then(rows);
                                  return true;
                                }}}});
  }

  void BuildView() {
    const double top = Inside().top + 16;
    Body().Insert(PlacedText("Filter:", {.x = kLeft, .y = top + 6, .size = 17, .font = "Arial-Bold", .anchorY = 0.5}));
    Body().Insert(PlacedText("Show Access Log: ", {.x = kSupervisionWindow.left + kSupervisionWindow.width - 110,
                                                   .y = top + 6,
                                                   .size = 17,
                                                   .anchorX = 1,
                                                   .anchorY = 0.5}));
    // Toggle flips showAll_ without looking at the event, so the switch must start in the same
    // state: both begin false. Starting one of them true would leave the switch showing the
    // opposite of the list.
    switch_ = CreateYesNoButton({.left = kSupervisionWindow.left + kSupervisionWindow.width - 100,
                                 .top = top - 16,
                                 .id = "accessLog",
                                 .initState = false,
                                 .onSwitch = [this](const SwitchEvent&) { Toggle(); }});
    Body().Insert(switch_.View());
    // In read-only mode the build ends here and comment_ stays 0, which Left tests before touching
    // the editor.
    if (readOnly_) return;
    Body().Insert(
        PlacedText("Add Comment:", {.x = kLeft, .y = top + 378, .size = 17, .font = "Arial-Bold", .anchorY = 0.5}));
    MultilineEdit edit = MultilineLabelEdit({.x = kLeft,
                                             .y = top + 448,
                                             .width = kSupervisionWindow.width - 80,
                                             .height = 110,
                                             .id = "supLogComment",
                                             .title = "Add Comment"});
    Body().Insert(edit.group);
    comment_ = edit.number;
    Body().Insert(
        FormButton("Save", kSupervisionWindow.left + kSupervisionWindow.width - 160, kButtonsY, [this] { Save(); }));
  }

  void ShowLog(const Rows& rows) {
    std::string text;
    for (const Row& r : rows) text += r[2] + "\n";
    log_.Remove();
    // The list starts 50 below the top of the inner area. At 300 high it ends at 350, clear of the
    // Add Comment caption at 16 + 378 = 394; without the comment box it may run 480, down to 530.
    log_ = ScrollingLines(text, {.left = kLeft,
                                 .top = Inside().top + 50,
                                 .width = kSupervisionWindow.width - 80,
                                 .height = readOnly_ ? 480.0 : 300.0});
    Body().Insert(log_);
    if (!readOnly_ && comment_) SetMultiLineTextById("supLogComment", "");
  }

  void Toggle() {
    // The old list goes at once, so it does not stand beside the new switch position while the
    // request runs.
    log_.Remove();
    showAll_ = !showAll_;
    LoadLog([this](const Rows& rows) { ShowLog(rows); });
  }

  void Save() {
    std::string comment = GetMultiLineTextById("supLogComment");
    if (HoldsCedilla(comment))
      return ShowSimpleAlert("Error", "An invalid character was found in the Comment field, please review.");
    PostExact("AddSupervisionLogEntry",
              "SupervisionID=" + Escaped(supervisionId_) + "&CommentFieldText=" + Escaped(comment) +
                  "&StaffIndex=" + Escaped(State().StaffIndex.Text()),
              [this] {
                log_.Remove();
                // The log is read again rather than extended locally, with showAll_ as it stands,
                // so the filter survives a save.
                LoadLog([this](const Rows& rows) { ShowLog(rows); });
              });
  }

  void Left() override {
    if (comment_) DestroyAMultiLineEdits(comment_);
  }

  std::string supervisionId_;
  bool readOnly_ = false, showAll_ = false;
  int comment_ = 0;
  platform::Switch switch_;
  DisplayObject log_;
};

platform::SceneRegistrar<SupervisionActionOverlay> action("supervisionsAction");
// Registered while the program's statics are set up. The question overlay opens this one by the
// same string, so both must change together.
platform::SceneRegistrar<RaiseSupervisionAction> raise("supervisionsRaiseAction");
platform::SceneRegistrar<SupervisionLog> log("supervisionsViewLog");

}  // namespace
}  // namespace staff
