// "Book a Holiday..." (bookHoliday2): a holiday in three stages. The dates;
// the hours, worked out by the member's booking method; the company's check
// and the booking. A member books for themselves, an administrator for
// anyone, and may force a booking that breaks the rules. The home judges
// the dates and the rules; the overlay only shows what it answers.
//
// Hours edited after the check are the hours booked, as the home expects.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/link/builders.h"
#include "core/link/server_link.h"
#include "core/overlay_screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/day_stepper.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/overlay_window.h"
#include "core/toolkit/picker_panels.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/rounded_buttons.h"
#include "core/toolkit/scrolling_lines.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "rota/holiday_rules.h"
#include "rota/holiday_staff.h"

namespace rota {
using namespace core;
namespace {

using platform::DisplayObject;

// Both names are also the keys by which Left and RemoveStage2 find the list value and the edit
// field again, so a control and its cleanup must share the constant.
constexpr const char* kStaffField = "txtStaff";
constexpr const char* kHoursField = "txtHours";
// The x values are centres for buttons and boxes. A value box 100 wide at kFieldX + 70 runs from
// 360 to 460, and the note starts at 340 + 140 = 480. The button's left edge is 730 - 85 = 645, so
// with a gap of 12 the note gets 645 - 12 - 480 = 153 to wrap in.
constexpr double kLabelX = 130, kFieldX = 340, kNoteX = kFieldX + 140, kButtonX = 730, kButtonWidth = 170;
constexpr double kStage1 = 150, kStage2 = 420, kStage3 = 536;

// Each stage draws into its own group and the home's answer to one stage builds the next: NextStep
// leads to BuildStage2, RunCheck to BuildStage3, and Process to Book. The answers are kept in
// members (person_, the dates, hours_, issues_, method_) that the later stages read. Picking a
// person or confirming a date goes through RemoveStage2, so hours and a check worked out for
// earlier choices cannot be processed for the new ones.
class BookHoliday2 final : public OverlayScreen {
 public:
  BookHoliday2() : OverlayScreen({.title = "Book a Holiday..."}) {}

 private:
  static bool Admin() { return BooksForOthers(); }

  void DrawStill() override {
    DisplayObject icon = platform::NewImage("Images/holidayIcon.png");
    icon.SetScale(0.6);
    icon.SetPosition(850, 200);
    Body().Insert(icon);
    stage1_ = platform::NewGroup();
    stage2_ = platform::NewGroup();
    stage3_ = platform::NewGroup();
    for (const auto& g : {stage1_, stage2_, stage3_}) Body().Insert(g);
  }

  void Show(platform::Phase phase) override {
    // Only the first Did phase builds the form; a later one would fetch the staff again and add
    // every row to staff_ a second time.
    if (phase != platform::Phase::Did || opened_) return;
    opened_ = true;
    if (!Admin()) {
      // A member's person_ is fixed here and has no control to change it. An administrator's stays
      // empty until the staff list sets it, which is the case NextStep tests for.
      person_ = State().StaffIndex.Text();
      BuildStage1();
      Ready();
      return;
    }
    // The staff list goes through the reply checks; the form is built
    // whatever came, with the rows that did.
    MakeNetworkCall(guard(), Holding([this](const NetworkResponseEvent& e) {
                      Rows rows;
                      LoadDataSet(e, rows);
                      // Column 1 is kept as the id and column 2 as the name; BuildStage1 hands the
                      // pairs to the drop-down, whose choice comes back as person_.
                      for (const Row& r : rows) staff_.push_back({r[1], r[2]});
                      BuildStage1();
                      Ready();
                    }),
                    "GetPrimaryStaffListWithRole");
  }

  // Clears what does not hang on a stage group alone: the list value and the edit field are found
  // by name, and the wheel with its backdrop sits in WindowGroup.
  void Left() override {
    ClearListValue(kStaffField);
    if (CoolEdit_GetHandle(kHoursField)) CoolEdit_Destroy(kHoursField);
    CloseWheel();
  }

  void Label(DisplayObject into, const std::string& text, double x, double y, bool bold = false,
             platform::Color ink = theme::kInk) {
    into.Insert(PlacedText(text, {.x = x,
                                  .y = y,
                                  .size = 17,
                                  .font = bold ? "Arial-Bold" : "Arial",
                                  .color = ink,
                                  .maxWidth = 560,
                                  .anchorY = 0.5}));
  }

  // Buttons made here ignore taps while a network call is running, so one request cannot be
  // started on top of another. The action is captured by value because the reference passed in may
  // be gone by the time of the tap.
  void Button(DisplayObject into, const std::string& caption, double x, double y, const std::function<void()>& act) {
    auto button = NewStandardButton({.x = x,
                                     .y = y,
                                     .width = kButtonWidth,
                                     .height = 48,
                                     .onClickListener =
                                         [act](const platform::TouchEvent&) {
                                           if (!State().NetworkCallOn.Truthy()) act();
                                         },
                                     .label = caption});
    into.Insert(button->View());
  }

  // Runs on opening and again on Restart. It puts the dates back to their defaults and clears the
  // later stages, so a restart begins from a fresh pair of dates.
  void BuildStage1() {
    stage1_.RemoveChildren();
    RemoveStage2();
    start_ = CivilDate::Today().Format("%d/%m/%Y");
    // AddDays works on the calendar date before it is formatted, so month ends carry over: on the
    // 28th of a month with 31 days the end date becomes the 4th of the next.
    end_ = CivilDate::Today().AddDays(7).Format("%d/%m/%Y");
    double y = kStage1 + 20;
    if (Admin()) {
      Label(stage1_, "Select Staff Member:", kLabelX, y, true);
      ChoiceList list;
      for (const auto& [id, name] : staff_) list.push_back(platform::List{id, name});
      stage1_.Insert(HolidayStaffDropDown({.left = kFieldX,
                                           .y = y,
                                           .width = 300,
                                           .boxHeight = 40,
                                           .staff = list,
                                           .name = kStaffField,
                                           .modalTitle = "Select Staff Member",
                                           .chosen = [this](const std::string& id) {
                                             // The hours depend on whose booking method applies,
                                             // so a new choice of person throws away stages 2 and
                                             // 3.
                                             person_ = id;
                                             RemoveStage2();
                                           }}));
    } else {
      Label(stage1_, "Hello " + State().StaffName.Text(), kLabelX, y, true);
      stage1_.Insert(
          PlacedText("You can try and make a holiday booking on this page.  Fill out the below form to "
                     "continue.",
                     {.x = kLabelX, .y = y + 18, .size = 15, .width = 560}));
    }
    Label(stage1_, "Stage 1 - Enter your holiday dates", kLabelX, kStage1 + 110, true, theme::kNavy);
    startBox_ = DateBox("Holiday Start Date:", kStage1 + 160, &start_);
    endBox_ = DateBox("Holiday End Date:", kStage1 + 214, &end_);
    Button(stage1_, "Next Step", kButtonX, kStage1 + 214, [this] { NextStep(); });
  }

  // Returns the text, not the box, because OpenWheel rewrites it after a choice. The date pointer
  // must point to start_ or end_: it is kept in the tap handler and later tells the two fields
  // apart.
  DisplayObject DateBox(const std::string& caption, double y, std::string* date) {
    Label(stage1_, caption, kLabelX, y);
    DisplayObject box = platform::NewRoundedRect(kFieldX + 80, y, 160, 44, 6);
    box.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    box.OnTap([this, date](const platform::TouchEvent&) {
      if (!State().NetworkCallOn.Truthy()) OpenWheel(date);
      return true;
    });
    stage1_.Insert(box);
    DisplayObject text = PlacedText(*date, {.x = kFieldX + 80, .y = y, .anchorX = 0.5, .anchorY = 0.5});
    // The text lies on top of the box, so it must let taps through for the box to receive them.
    text.SetHitTestable(false);
    stage1_.Insert(text);
    return text;
  }

  // The wheel opens on today, whatever the field shows.
  void OpenWheel(std::string* date) {
    // Any wheel still showing goes first, since wheel_ and backdrop_ can each hold only one and
    // the old ones would be left on screen with no handle to them.
    CloseWheel();
    backdrop_ = FadeScreen();
    WindowGroup().Insert(backdrop_);
    wheel_ = DatePicker({.x = 512, .y = 380, .ref = "TimePick1", .listener = [this, date](const PickerPress& p) {
                           if (p.event.phase != platform::TouchPhase::Ended) return;
                           // Only the OK press writes the date. Any other finished press falls
                           // through to the closing line and leaves the field and the later stages
                           // as they were.
                           if (p.id == "DPOKTimePick1") {
                             *date = PickerDateText(wheel_.wheel);
                             (date == &start_ ? startBox_ : endBox_).SetText(*date);
                             RemoveStage2();
                           }
                           // Closing is put off with Soon so that the picker is not removed while
                           // its own listener is still running.
                           platform::Soon(guard(), [this] { CloseWheel(); });
                         }});
    WindowGroup().Insert(wheel_.group);
  }

  void CloseWheel() {
    wheel_.group.Remove();
    backdrop_.Remove();
  }

  // Undoes everything that followed from the person and the dates. hours_ and issues_ keep their
  // old text, but BuildStage2 and RunCheck overwrite them before a new stage 3 can show.
  void RemoveStage2() {
    if (CoolEdit_GetHandle(kHoursField)) CoolEdit_Destroy(kHoursField);
    stage2_.RemoveChildren();
    stage3_.RemoveChildren();
    // Emptied together with the stage 3 buttons, because Process reads method_ without testing it.
    method_.reset();
  }

  void NextStep() {
    if (person_.empty()) {
      ShowSimpleAlert("Select Staff Member", "You have not selected a staff member from the list.");
      return;
    }
    FetchText("Holiday_BookingStep1", {person_, start_, end_}, [this](const std::string& reply) {
      StepOneReply step = ReadStepOne(reply);
      // The home's own message comes before the general error: a failed reply shows its reason,
      // and only a reply that neither failed nor named a method gets the standard wording.
      if (step.failed) {
        ShowSimpleAlert("There is a problem", step.message);
        return;
      }
      if (!step.method) {
        ShowSimpleAlert("Error", "There is an error trying to process your request.");
        return;
      }
      BuildStage2(*step.method);
    });
  }

  void BuildStage2(const HolidayMethod& method) {
    // The edit field is registered by name, so the old one is destroyed before another with the
    // same id is made.
    if (CoolEdit_GetHandle(kHoursField)) CoolEdit_Destroy(kHoursField);
    stage2_.RemoveChildren();
    method_ = method;
    hours_ = method.hours;
    Label(stage2_, "Stage 2 - Hours to Book", kLabelX, kStage2, true, theme::kNavy);
    double y = kStage2 + 45;
    Label(stage2_, method.label, kLabelX, y);
    // An editable method starts the field at 0 and TakeTypedHours reads it later; otherwise the
    // method's hours are framed as plain text and hours_ keeps the value set above.
    if (method.editable) {
      CoolEdit({.startText = "0",
                .x = kFieldX + 20,
                .y = y,
                .width = 100,
                .id = kHoursField,
                .group = stage2_,
                .type = "decimal"});
    } else {
      stage2_.Insert(FramedValue(method.hours, y));
    }
    // The note wraps in the room between the hours and the buttons' column.
    if (!method.note.empty())
      stage2_.Insert(PlacedText(method.note, {.x = kNoteX,
                                              .y = y,
                                              .size = 14,
                                              .color = theme::kSoftInk,
                                              .width = kButtonX - kButtonWidth / 2 - 12 - kNoteX,
                                              .anchorY = 0.5}));
    Button(stage2_, "Run Check", kButtonX, y, [this] { RunCheck(); });
  }

  DisplayObject FramedValue(const std::string& value, double y) {
    DisplayObject g = platform::NewGroup();
    DisplayObject box = platform::NewRoundedRect(kFieldX + 70, y, 100, 40, 6);
    box.SetFill(theme::kBand).SetStroke(theme::kLine, 1);
    g.Insert(box);
    g.Insert(PlacedText(value, {.x = kFieldX + 70, .y = y, .anchorX = 0.5, .anchorY = 0.5}));
    return g;
  }

  // Without an edit field this leaves hours_ alone, so callers need not know which kind of method
  // is in use. RunCheck and Process both call it first, which is how a late edit reaches the
  // booking.
  void TakeTypedHours() {
    if (CoolEdit_GetHandle(kHoursField)) hours_ = CoolEdit_GetText(kHoursField);
  }

  void RunCheck() {
    TakeTypedHours();
    FetchText("CheckHoliday2", {person_, start_, end_, hours_}, [this](const std::string& reply) {
      // Kept beyond this call because Process compares it with kNoIssues again and ShowIssues
      // lists it.
      issues_ = CheckedIssues(reply);
      BuildStage3();
    });
  }

  void BuildStage3() {
    stage3_.RemoveChildren();
    // The switch below starts at off and its handler only flips this flag, so both must start out
    // equal. The reset also keeps a force chosen after an earlier check from carrying over to this
    // one.
    override_ = false;
    double y = kStage3 + 10;
    if (issues_ == kNoIssues) {
      Label(stage3_, "Holiday Looks OK based on Company Rules", kLabelX, y, true, theme::kDone);
    } else {
      Label(stage3_, "There are issues with this booking based on your company rules.", kLabelX, y, true,
            theme::kWarning);
      Button(stage3_, "View Issues", kButtonX, y + 50, [this] { ShowIssues(); });
    }
    if (Admin()) {
      platform::Switch force = CreateYesNoButton(
          {.left = kLabelX, .top = y + 34, .id = "override", .initState = 0, .onSwitch = [this](const SwitchEvent&) {
             override_ = !override_;
           }});
      stage3_.Insert(force.View());
      Label(stage3_, "As Admin, force the booking to be made.", kLabelX + 50, y + 50);
    }
    Button(stage3_, "Restart", kLabelX + 85, y + 118, [this] { BuildStage1(); });
    Button(stage3_, "Process", kButtonX, y + 118, [this] { Process(); });
  }

  void ShowIssues() {
    // Takes away a panel left from an earlier press, so that repeated presses do not stack panels.
    issuesPanel_.Remove();
    issuesPanel_ = platform::NewGroup();
    issuesPanel_.Insert(FadeScreen());
    OverlayWindowLook look{.window = kSmallOverlayWindow, .title = "Issues with your booking..."};
    DrawOverlayWindow(issuesPanel_, look);
    issuesPanel_.Insert(OverlayCloseButton(look, [this](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::Ended) platform::Soon(guard(), [this] { issuesPanel_.Remove(); });
      return true;
    }));
    const OverlayWindow& w = kSmallOverlayWindow;
    // The list starts 20 below the title row and is 60 shorter than the room under it, which
    // leaves 40 free at the bottom; the width leaves 30 on each side.
    issuesPanel_.Insert(ScrollingLines(issues_, {.left = w.left + 30,
                                                 .top = w.top + kOverlayTitleRow + 20,
                                                 .width = w.width - 60,
                                                 .height = w.height - kOverlayTitleRow - 60}));
    WindowGroup().Insert(issuesPanel_);
  }

  void Process() {
    TakeTypedHours();
    // The hours are tested against the method here before anything is sent, and a refusal ends the
    // attempt with stage 3 still in place for another try.
    auto refusal = RefuseHours(*method_, hours_);
    if (refusal) {
      ShowSimpleAlert(refusal->title, refusal->text);
      return;
    }
    // The question is asked whenever the check found issues, even with the override switched on.
    // Answer 1 books; any other answer changes nothing.
    if (issues_ != kNoIssues) {
      ShowSimpleQuestion(guard(), "Issues with this Holoday",
                         "There are issues with this holiday.  Are you sure you want to book it?",
                         [this](const DialogAnswer& a) {
                           if (a.index == 1) Book();
                         });
      return;
    }
    Book();
  }

  void Book() {
    NetworkParamsBuilder body;
    body.Append("StaffID", person_);
    body.Append("HolsStart", start_);
    body.Append("HolsEnd", end_);
    body.Append("Hours", hours_);
    // StaffID is the person the holiday is for and BookingStaff the one signed in. They differ
    // only when an administrator books for somebody else.
    body.Append("BookingStaff", State().StaffIndex.Text());
    // The condition groups as (Admin() && override_), so a member sends 0 whatever the flag holds.
    body.Append("MasterOverride", Admin() && override_ ? "1" : "0");
    ConfirmAndSave({.command = "ProcessHoliday",
                    .postData = body.postString(),
                    .successWords = {"Holiday Booked", "Holiday Requested"},
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved =
                        [this](const std::string& reply) {
                          // The two success wordings are told apart here. Booked is looked for
                          // first, and any other reply that was let through counts as a request
                          // awaiting an answer.
                          if (reply.find("Holiday Booked") != std::string::npos)
                            ShowSimpleAlert("Holiday Booked", "Your holiday has been booked.");
                          else
                            ShowSimpleAlert("Holiday Requested", "Your holiday request has been sent.");
                          CloseWith(platform::Effect::Fade, 400);
                        },
                    .failedTitle = "Error",
                    .failedText = "Something has gone wrong with the booking."});
  }

  bool opened_ = false, override_ = false;
  std::vector<std::pair<std::string, std::string>> staff_;
  std::string person_, start_, end_, hours_, issues_;
  // Holds a value only between a good answer to NextStep and the next RemoveStage2.
  std::optional<HolidayMethod> method_;
  // startBox_ and endBox_ are the date texts inside the boxes, as DateBox returns them.
  DisplayObject stage1_, stage2_, stage3_, startBox_, endBox_, backdrop_, issuesPanel_;
  PickerPanel wheel_;
};

platform::SceneRegistrar<BookHoliday2> registrar("bookHoliday2");

}  // namespace
}  // namespace rota
