// The training overlays: one window and one way of saving, and a table of
// what tells the three apart.
//
//   overlay                 reads                      fields                               saves (success alert)
//   addTraining             the active courses         member, course, date of training     AddTrainingCourse
//                                                                                           ("Training Added")
//   amendTrainingCourse     nothing: its parameters    title, type, location; "Is Active?"  AmendTrainingCourse
//                                                      for a course that exists             ("Training Amended")
//   amendMandatoryTraining  the active courses, then   course, staff area, associated       AmendMandatoryCourse or
//                           the area's indexes         index, renewal months                RemoveMandatoryCourse
//                                                                                           ("Records Updated")
//
// Each asks "Continue?" before it posts; a reply holding "Completed" shows
// its alert, hands RecordsChanged 1 back and closes; any other keeps what
// was entered for another try. The close leaves RecordsChanged as the list
// set it (0).
#include <memory>
#include <string>
#include <vector>

#include "core/overlay_screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/calendar.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/framed_boxes.h"
#include "core/toolkit/images.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/native_text_fields.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/text_helpers.h"
#include "core/toolkit/theme.h"
#include "platform/http.h"
#include "platform/scene.h"
#include "staff/training_rows.h"

namespace theme = core::theme;

namespace staff {
using namespace core;
namespace {

using platform::DisplayObject;

// The window spans x 162 to 862 and y 130 to 600. The constants below derive from it: labels start
// at 202, fields at 432 and end at 812, 50 inside the right edge. Moving the window therefore
// carries the form along.
constexpr OverlayWindow kTrainingWindow{.left = 162, .top = 130, .width = 700, .height = 470};
constexpr double kLabelX = kTrainingWindow.left + 40, kFieldX = kTrainingWindow.left + 270, kFieldWidth = 380;
constexpr double kFirstRow = kTrainingWindow.top + 130, kRowGap = 66;
constexpr double kButtonY = kTrainingWindow.top + kTrainingWindow.height - 50;

// The name under which the course drop-down's value is kept. The three overlays share it, so a
// value left behind by one would be read by the next; hence the clearing both before drawing and
// on leaving.
const char* kCourse = "txtTrainingCourse";

// The window of the three: its drawn title banner, its labels and fields in
// rows, the button strip, and the one save.
class TrainingOverlay : public OverlayScreen {
 protected:
  explicit TrainingOverlay(std::string banner)
      : OverlayScreen({.window = kTrainingWindow, .closeEffect = platform::Effect::Fade, .closeMs = 400}),
        banner_(std::move(banner)) {}

  void DrawBanner() {
    // substr(7) cuts the seven characters of "Images/", so "Images/addTraining.png" is asked for
    // as "addTraining.png". A banner handed to the constructor must carry a prefix of exactly that
    // length.
    Body().Insert(StandardImage(
        {.name = banner_.substr(7), .x = kTrainingWindow.left + 300, .y = TitleMiddle(), .width = 560, .height = 56}));
  }

  // Rows count from 0: row 0 stands at y 260 and row 3 at 458, with the button strip at 550. A
  // fifth row would fall at 524, nearly on the buttons.
  static double RowY(int row) { return kFirstRow + kRowGap * row; }

  void Label(int row, const std::string& text) {
    Body().Insert(PlacedText(text, {.x = kLabelX, .y = RowY(row), .size = 17, .font = "Arial-Bold", .anchorY = 0.5}));
  }

  // The listener keeps its own copy of `act`, so the caller's function object may go once this
  // returns. The caption doubles as the button's id, so two buttons of one overlay need different
  // captions.
  void Button(double x, const std::string& caption, const std::function<void()>& act) {
    Body().Insert(WideButton({.text = caption,
                              .listener =
                                  [act](const platform::TouchEvent& e) {
                                    // Acts when the touch begins, not on its release, and does
                                    // nothing while a network call is out, so a second press
                                    // cannot send a save on top of a running one. The touch is
                                    // consumed either way.
                                    if (e.phase == platform::TouchPhase::Began && !State().NetworkCallOn.Truthy())
                                      act();
                                    return true;
                                  },
                              .id = caption,
                              .x = x,
                              .y = kButtonY,
                              .fontSize = 17,
                              .width = 200,
                              .height = 48,
                              .fitCaption = true}));
  }

  // Places the main button at x 722. The mandatory overlay's "Remove Record" stands at 302, so the
  // two lie 210 either side of the window's middle, 512.
  void ButtonRight(const std::string& caption, std::function<void()> act) {
    Button(kTrainingWindow.left + kTrainingWindow.width - 140, caption, std::move(act));
  }

  // Asks, posts and, on "Completed", tells the list to read itself again.
  void Save(const std::string& question, const std::string& command, const std::string& body,
            const std::string& doneTitle, const std::string& doneText) {
    // The empty savedTitle leaves the success alert to onSaved, which shows the overlay's own
    // title and text. The body goes out as given, so free text must have been through Escaped
    // before it gets here.
    ConfirmAndSave({.questionTitle = "Continue?",
                    .questionText = question,
                    .command = command,
                    .postData = body,
                    .successWords = {"Completed"},
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved =
                        [this, doneTitle, doneText](const std::string&) {
                          ShowSimpleAlert(doneTitle, doneText);
                          // Must be set before Close: the list looks at RecordsChanged when the
                          // overlay ends, and reads its records again only if it finds 1 there.
                          State().RecordsChanged = 1;
                          Close();
                        },
                    .failedTitle = "unknown Error",
                    .failedText = "There was an unknown error saving your record.  Please contact support."});
  }

  static std::string Escaped(const std::string& text) { return platform::EscapeForServer(text); }

  // The active courses, read once on entering; `then` builds the form.
  void ReadCourses(std::function<void()> then) {
    // `then` is moved into the reply's handler because the call returns before the answer comes.
    // The rows are stored before it runs, since CourseDropDown builds its choices from courses_.
    Fetch("GetTrainingList", {}, [this, then = std::move(then)](const Rows& rows) {
      courses_ = ReadRows<TrainingCourseRow>(rows);
      then();
    });
  }

  // The course drop-down, preset to a course that may no longer be active.
  void CourseDropDown(int row, const std::string& id, const std::string& title) {
    // Call this from the reply of ReadCourses or later; before that courses_ is empty and the list
    // would offer nothing. Clearing first drops a choice kept under the same name from an earlier
    // form.
    ClearListValue(kCourse);
    Body().Insert(SuperDropDown({.width = kFieldWidth,
                                 .left = kFieldX,
                                 .y = RowY(row),
                                 .list = ActiveCourseChoices(courses_),
                                 .name = kCourse,
                                 .fontSize = 16,
                                 .boxHeight = 44,
                                 .modalTitle = "Training Course"}));
    // Presets only for an id that reads as a number above -1: "12" is preset, while "-1", an empty
    // text or a word leaves the box unchosen. The text shown comes from the caller's title and not
    // from the list, which is how a course missing from the active ones still appears.
    if (ReadNumber<double>(id).value_or(-1) > -1)
      Body().Insert(
          SetListValue({.name = kCourse, .value = id, .text = title, .x = kFieldX, .y = RowY(row), .fontSize = 16}));
  }
  // Empty text stands for no choice. The test covers a preset as well as a pick, as both are kept
  // under the same name.
  static bool CourseChosen() { return !GetListValue(kCourse).Text().empty(); }

  // Clears what is kept by name outside this object: an open list box and the chosen course. An
  // overlay that overrides this has to call it too, as all three do, and then drop its own fields.
  void Left() override {
    SuperDDRemoveListBox();
    ClearListValue(kCourse);
  }

  std::vector<TrainingCourseRow> courses_;

 private:
  std::string banner_;
};

// Records that a member completed a course on a day.
class AddTraining final : public TrainingOverlay {
 public:
  AddTraining() : TrainingOverlay("Images/addTraining.png") {}

 private:
  // These come from the matrix row that was touched; the list passes the row's StaffID as
  // "StaffIndex". The date starts as today, so the form has one even if the calendar is never
  // opened.
  void Opening(const Params& p) override {
    staffIndex_ = platform::Field(p, "StaffIndex").Text();
    staffName_ = platform::Field(p, "StaffName").Text();
    trainingId_ = platform::Field(p, "TrainingID").Text();
    trainingCourse_ = platform::Field(p, "TrainingCourse").Text();
    date_ = TodayText();
  }

  void DrawStill() override {
    DrawBanner();
    // The button is drawn with the still parts, before the courses have been read. Until the
    // drop-down exists and holds a value, Add stops at its course check.
    ButtonRight("Add Training", [this] { Add(); });
  }

  void Show(platform::Phase phase) override {
    // The phase may be reported more than once; asked_ lets the courses be fetched and the form
    // built a single time, so no second set of labels and fields is laid over the first.
    if (phase != platform::Phase::Did || asked_) return;
    asked_ = true;
    ReadCourses([this] { BuildForm(); });
  }

  void BuildForm() {
    Label(0, "Member of Staff:");
    Body().Insert(
        PlacedText(staffName_, {.x = kFieldX, .y = RowY(0), .size = 17, .color = theme::kValueInk, .anchorY = 0.5}));
    Label(1, "Training Course:");
    CourseDropDown(1, trainingId_, trainingCourse_);
    Label(2, "Date of Training:");
    DrawDate();
  }

  void DrawDate() {
    // The box takes its text when it is created, so a new date means a new box. The old one goes
    // first; otherwise two would lie on each other, both answering touches.
    dateBox_.Remove();
    dateBox_ = CreateBoxedLabelNew({.text = date_,
                                    .x = kFieldX,
                                    .y = RowY(2),
                                    .width = 200,
                                    .fontSize = 17,
                                    .colourMode = 1,
                                    .height = 44,
                                    .redBox = 2});
    dateBox_.SetName("trainingDate");
    dateBox_.OnTouch([this](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::Began) OpenCalendar();
      return true;
    });
    Body().Insert(dateBox_);
  }

  void OpenCalendar() {
    // Touching the date box again replaces an open calendar rather than adding another. The new
    // one is given date_, the day last picked or today.
    calendar_.Remove();
    calendar_ = NewCalendar({.x = kFieldX + 100,
                             .y = RowY(2) - 40,
                             .name = "trainingDate",
                             .date = date_,
                             .selectListener = [this](const CalendarChoice& c) {
                               char text[16];
                               // Day first, padded with zeros: 5 March 2024 becomes "05/03/2024",
                               // ten characters and the closing null in a buffer of 16. The same
                               // text is drawn in the box and later posted.
                               std::snprintf(text, sizeof text, "%02d/%02d/%04d", c.day, c.month, c.year);
                               date_ = text;
                               DrawDate();
                             }});
    Body().Insert(calendar_);
  }

  void Add() {
    if (!CourseChosen()) return ShowSimpleAlert("Missing Information", "Please select a training course.");
    // Posts the drop-down's present value and not trainingId_, so a course changed in the form is
    // the one recorded. The member cannot be changed here and goes out as it came in.
    Save("Are you sure the information entered is correct?", "AddTrainingCourse",
         "txtStaffID=" + staffIndex_ + "&txtTrainingID=" + GetListValue(kCourse).Text() +
             "&txtActionDate=" + Escaped(date_),
         "Training Added", "Your training record has been added.");
  }

  void Left() override {
    // The base releases the course drop-down; the calendar is this overlay's own and may still be
    // open when it closes.
    TrainingOverlay::Left();
    calendar_.Remove();
  }

  bool asked_ = false;
  std::string staffIndex_, staffName_, trainingId_, trainingCourse_, date_;
  DisplayObject dateBox_, calendar_;
};

// Adds a course to the home's list or amends one; works from its parameters.
class AmendTrainingCourse final : public TrainingOverlay {
 public:
  AmendTrainingCourse() : TrainingOverlay("Images/addTrainingCourse.png") {}

 private:
  // One text row of the form: its label, the edit field's id and the parameter holding its start
  // text. Within this class plain Field means this struct, so the parameter reader is written
  // platform::Field.
  struct Field {
    const char* label;
    const char* id;
    const char* param;
  };
  // The order here is the order of the rows. DrawStill counts to 3 and puts the switch in row 3,
  // so a fourth entry needs both changed; Left walks the table itself.
  static constexpr Field kFields[] = {{"Training Course:", "txtCourseName", "Title"},
                                      {"Course Type:", "txtType", "Type"},
                                      {"Location:", "txtLocation", "CourseLocation"}};

  void Opening(const Params& p) override {
    params_ = p;
    trainingId_ = platform::Field(p, "TrainingID").Text();
    status_ = platform::Field(p, "Status").Text();
    // A missing id counts as "-1", the mark of a new course. A new course gets status "0", active,
    // whatever was passed, because it is given no switch to change it.
    if (trainingId_.empty()) trainingId_ = "-1";
    if (IsNew()) status_ = "0";
  }
  bool IsNew() const { return trainingId_ == "-1"; }

  void DrawStill() override {
    DrawBanner();
    for (int i = 0; i < 3; ++i) {
      const Field& f = kFields[i];
      Label(i, f.label);
      // Edit fields are found by id, so one left under this id is destroyed before the new one is
      // made.
      CoolEdit_Destroy(f.id);
      std::string id = f.id;
      CoolEdit({.startText = platform::Field(params_, f.param).Text(),
                .x = kFieldX,
                .y = RowY(i) - 7,
                .width = kFieldWidth,
                .fontSize = 17,
                .id = f.id,
                .group = Body(),
                .type = "restrict",
                .onchange = [id](const platform::TouchEvent&) {
                  // Runs on each change and writes the filtered text back. Filtering a text that
                  // is already filtered alters nothing, so a change raised by this very write
                  // would settle at once.
                  CoolEdit_SetText(id, LettersDigitsAndBlanks(CoolEdit_GetText(id)));
                }});
    }
    if (!IsNew()) {
      Label(3, "Is Active?:");
      // Status runs opposite to the switch: on is "0" and off is "1". Switching only changes
      // status_; it reaches the server when Update posts.
      active_ = CreateYesNoButton({.left = kFieldX,
                                   .top = RowY(3) - 22,
                                   .id = "courseActive",
                                   .initState = status_ == "0",
                                   .onSwitch = [this](const SwitchEvent& e) { status_ = e.isOn ? "0" : "1"; }});
      Body().Insert(active_.View());
    }
    ButtonRight(IsNew() ? "Add Course" : "Update Course", [this] { Update(); });
  }

  // An edited text keeps only letters, digits and blanks, the start text's
  // punctuation too.
  static std::string LettersDigitsAndBlanks(const std::string& text) {
    // Works byte by byte, so "C++ & You" becomes "C  You" with both blanks kept, and an accented
    // letter in UTF-8 vanishes whole, since none of its bytes falls in these ranges.
    std::string out;
    for (char c : text)
      if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') out += c;
    return out;
  }

  void Update() {
    std::string title = CoolEdit_GetText("txtCourseName"), type = CoolEdit_GetText("txtType");
    // Lengths count bytes: a title of four characters is refused and one of five passes, while a
    // type needs three, so "DVD" just passes. The location is not checked and may be empty.
    if (title.size() < 5) return ShowSimpleAlert("Missing Information", "Please enter a course name.");
    if (type.size() < 3)
      return ShowSimpleAlert("Missing Information", "Please enter a type of course e.g. Trainer led, DVD etc");
    Save("Are you sure the information entered is correct?", "AmendTrainingCourse",
         "txtTrainingID=" + trainingId_ + "&txtCoureTitle=" + Escaped(title) + "&txtType=" + Escaped(type) +
             "&txtLocation=" + Escaped(CoolEdit_GetText("txtLocation")) + "&txtStatus=" + status_,
         "Training Amended", "Your training course has been amended.");
  }

  void Left() override {
    TrainingOverlay::Left();
    for (const Field& f : kFields) CoolEdit_Destroy(f.id);
  }

  Params params_;
  std::string trainingId_, status_;
  platform::Switch active_;
};

// Adds, amends or removes one rule of mandatory training.
class AmendMandatoryTraining final : public TrainingOverlay {
 public:
  AmendMandatoryTraining() : TrainingOverlay("Images/addMandatoryTraining.png") {}

 private:
  // Names shared by the drop-downs or field, the checks in Update and the cleaning in Left. As
  // with the course, values are kept by name and outlive the drawn form unless cleared.
  static constexpr const char* kArea = "txtStaffArea";
  static constexpr const char* kIndex = "txtIndex";
  static constexpr const char* kMonths = "txtMonths";

  void Opening(const Params& p) override {
    // For a new rule the list sends just pkIndex -1 and 36 months. For an existing one,
    // AssociatedIndex is the value to post and AssociatedValue the text shown for it.
    auto text = [&p](const char* key) { return platform::Field(p, key).Text(); };
    pkIndex_ = text("pkIndex");
    if (pkIndex_.empty()) pkIndex_ = "-1";
    trainingId_ = text("TrainingID");
    trainingCourse_ = text("TrainingCourse");
    area_ = text("StaffArea");
    associatedIndex_ = text("AssociatedIndex");
    associatedValue_ = text("AssociatedValue");
    months_ = text("NumberMonths");
  }
  bool IsNew() const { return pkIndex_ == "-1"; }

  void DrawStill() override {
    DrawBanner();
    ButtonRight(IsNew() ? "Add Record" : "Update Record", [this] { Update(); });
    // Removing is offered only for a rule that exists; a new one has no pkIndex the server could
    // find it by.
    if (!IsNew()) Button(kTrainingWindow.left + 140, "Remove Record", [this] { RemoveRule(); });
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || asked_) return;
    asked_ = true;
    // Two reads in a chain: the courses, then the form, then the indexes of the rule's area. The
    // rule's own index is preset only in this first reading, and only for an existing rule.
    ReadCourses([this] {
      BuildForm();
      ReadIndexes(area_, !IsNew());
    });
  }

  void BuildForm() {
    Label(0, "Training Course:");
    // Passing "-1" for a new rule keeps CourseDropDown from presetting anything.
    CourseDropDown(0, IsNew() ? "-1" : trainingId_, trainingCourse_);
    Label(1, "Staff Area:");
    ClearListValue(kArea);
    ChoiceList areas;
    // Each area's wording is both the text shown and the value, so it is also what
    // GetMandatoryIndexes is asked with and what Update posts. Rewording one changes what the
    // server receives.
    for (const char* a : {"Staff Category", "Staff Role", "Staff Member"}) areas.push_back({a, a});
    Body().Insert(SuperDropDown({.width = kFieldWidth,
                                 .left = kFieldX,
                                 .y = RowY(1),
                                 .list = areas,
                                 .name = kArea,
                                 .selectFunction = [this](const std::string&, double, double) { AreaChosen(); },
                                 .fontSize = 16,
                                 .boxHeight = 44,
                                 .modalTitle = "Staff Area"}));
    if (!IsNew() && !area_.empty())
      Body().Insert(
          SetListValue({.name = kArea, .value = area_, .text = area_, .x = kFieldX, .y = RowY(1), .fontSize = 16}));
    // Only the label is drawn here; the drop-down beside it comes with the reply in ReadIndexes,
    // as its choices depend on the area.
    Label(2, "Associated Index:");
    Label(3, "Renew Period:");
    CoolEdit_Destroy(kMonths);
    CoolEdit({.startText = months_,
              .x = kFieldX,
              .y = RowY(3) - 7,
              .width = 120,
              .fontSize = 17,
              .id = kMonths,
              .group = Body(),
              .type = "number"});
    Body().Insert(PlacedText("(Months)",
                             {.x = kFieldX + 136, .y = RowY(3), .size = 16, .color = theme::kSoftInk, .anchorY = 0.5}));
  }

  void AreaChosen() {
    // The old indexes belong to the former area. Taking away their drop-down and value at once,
    // before the new read, keeps Update from posting a new area with an old index.
    index_.Remove();
    ClearListValue(kIndex);
    ReadIndexes(GetListValue(kArea).Text(), false);
  }

  void ReadIndexes(const std::string& area, bool preset) {
    Fetch("GetMandatoryIndexes", {area}, [this, preset](const Rows& rows) {
      ChoiceList list;
      // Column 1 is the value posted and column 2 the text shown.
      for (const Row& r : rows) list.push_back({r[1], r[2]});
      // Done again at the reply, so that two replies after quick changes of area still leave one
      // drop-down and no value from the one replaced.
      index_.Remove();
      ClearListValue(kIndex);
      // The drop-down and its preset share one group, so a single Remove takes both off the
      // screen.
      index_ = platform::NewGroup();
      index_.Insert(SuperDropDown({.width = kFieldWidth,
                                   .left = kFieldX,
                                   .y = RowY(2),
                                   .list = list,
                                   .name = kIndex,
                                   .fontSize = 16,
                                   .boxHeight = 44,
                                   .modalTitle = "Associated Index"}));
      if (preset)
        index_.Insert(SetListValue({.name = kIndex,
                                    .value = associatedIndex_,
                                    .text = associatedValue_,
                                    .x = kFieldX,
                                    .y = RowY(2),
                                    .fontSize = 16}));
      Body().Insert(index_);
    });
  }

  void Update() {
    if (!CourseChosen()) return ShowSimpleAlert("Missing Information", "Please select a training course.");
    if (GetListValue(kArea).Text().empty())
      return ShowSimpleAlert("Missing Information", "Please select a staff index area.");
    // index_ is still empty until the first indexes arrive, and the value is empty after a change
    // of area; either way the save is refused. The checks follow the rows, and only the first
    // failure is shown.
    if (!index_ || GetListValue(kIndex).Text().empty())
      return ShowSimpleAlert("Missing Information", "Please select an associated index.");
    // The months field exists only once the form is built, so its handle is asked for before its
    // text; without one the entry counts as empty.
    std::string months = CoolEdit_GetHandle(kMonths) ? CoolEdit_GetText(kMonths) : "";
    if (months.empty()) return ShowSimpleAlert("Missing Information", "Please enter the number of months.");
    Save("Are you sure the information entered is correct?", "AmendMandatoryCourse",
         "pkIndex=" + pkIndex_ + "&txtTrainingCourse=" + GetListValue(kCourse).Text() +
             "&StaffArea=" + Escaped(GetListValue(kArea).Text()) + "&Index=" + Escaped(GetListValue(kIndex).Text()) +
             "&Months=" + months,
         "Records Updated", "Matrix configuration updated.");
  }

  void RemoveRule() {
    // Sends nothing but the rule's pkIndex, so changes made in the form play no part. Going
    // through Save gives it the same question, alert and rereading of the list as an update.
    Save("Are you sure you want to remove this record?", "RemoveMandatoryCourse", "pkIndex=" + pkIndex_,
         "Records Updated", "Matrix configuration updated.");
  }

  void Left() override {
    TrainingOverlay::Left();
    ClearListValue(kArea);
    ClearListValue(kIndex);
    CoolEdit_Destroy(kMonths);
    index_.Remove();
  }

  bool asked_ = false;
  // Texts as the list handed them in, used to preset the form. Apart from pkIndex_, Update posts
  // what the fields hold now and not these.
  std::string pkIndex_, trainingId_, trainingCourse_, area_, associatedIndex_, associatedValue_, months_;
  DisplayObject index_;
};

// These names are the ones OpenEditor in the training lists passes to OverlayShow, so a renaming
// has to be made in both places.
platform::SceneRegistrar<AddTraining> add("addTraining");
platform::SceneRegistrar<AmendTrainingCourse> course("amendTrainingCourse");
platform::SceneRegistrar<AmendMandatoryTraining> rule("amendMandatoryTraining");

}  // namespace
}  // namespace staff
