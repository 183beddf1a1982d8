// The older holiday request (bookHoliday), on the manager portal: a member
// and two dates are checked against the home's holiday rules; the home then
// books the holiday, sends it to a manager, or answers in its own words,
// after which the user may send the dates as a request. An administrator
// chooses the member; anyone else asks for themselves.
//
// The date wheel's dimming goes with the wheel, so that no touch is lost to
// it afterwards.
#include <memory>
#include <string>
#include <vector>

#include "core/link/portal.h"
#include "core/overlay_screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/day_stepper.h"
#include "core/toolkit/month_date_wheel.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/rounded_buttons.h"
#include "core/toolkit/scrolling_lines.h"
#include "core/toolkit/theme.h"
#include "rota/holiday_rules.h"
#include "rota/holiday_staff.h"

namespace rota {
using namespace core;
namespace {

using platform::DisplayObject;

// Build gives the drop-down this name and Left clears the value kept under it, so both must use
// the same one.
constexpr const char* kStaffField = "holidayRequestStaff";
constexpr double kLabelX = 232, kFieldX = 420;
constexpr double kResultTop = 400, kResultHeight = 200;

// Show builds the window once, Check tests the input, Send passes it to the home and Judge acts on
// the reply. The "Send Request" button that Judge may add goes through Send and Judge a second
// time, with `request` set. Send reads person_, start_ and end_ at the moment of the call, so a
// change to any of them after a check has to go with ClearResult.
class BookHoliday final : public OverlayScreen {
 public:
  BookHoliday() : OverlayScreen({.title = "Request a Holiday", .window = kSmallOverlayWindow}) {}

 private:
  static bool Admin() { return BooksForOthers(); }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || opened_) return;
    // Set before the staff list is asked for, so that another Show while the reply is on its way
    // does not build the window twice.
    opened_ = true;
    if (!Admin()) {
      person_ = State().StaffIndex.Text();
      Build();
      Ready();
      return;
    }
    // Build waits for the reply because it passes staff_ to the drop-down as it creates it.
    portal::PortalCall(guard(), "GetActiveStaffListWithRole", {{"A", "0"}}, [this](const std::string& reply) {
      for (const Row& r : portal::PortalRows(reply, true)) staff_.push_back(platform::List{r[1], r[2]});
      Build();
      Ready();
    });
  }

  void Left() override {
    ClearListValue(kStaffField);
    // The wheel is null when no date box was ever tapped.
    if (wheel_) wheel_->Close();
  }

  void Label(const std::string& text, double y, bool bold = false) {
    Body().Insert(PlacedText(
        text,
        {.x = kLabelX, .y = y, .size = 17, .font = bold ? "Arial-Bold" : "Arial", .maxWidth = 180, .anchorY = 0.5}));
  }

  void Build() {
    start_ = CivilDate::Today().Format("%d/%m/%Y");
    // The end starts a week after the start, across a month's end if need be: 28/03 gives 04/04.
    end_ = CivilDate::Today().AddDays(7).Format("%d/%m/%Y");
    Label("Staff Member:", 175);
    if (Admin()) {
      Body().Insert(HolidayStaffDropDown({.left = kFieldX - 20,
                                          .y = 175,
                                          .width = 340,
                                          .boxHeight = 44,
                                          .staff = staff_,
                                          .name = kStaffField,
                                          .modalTitle = "Staff Member",
                                          .chosen = [this](const std::string& id) {
                                            person_ = id;
                                            ClearResult();
                                          }}));
    } else {
      Body().Insert(PlacedText(State().StaffName.Text(),
                               {.x = kFieldX, .y = 175, .size = 17, .font = "Arial-Bold", .anchorY = 0.5}));
    }
    Label("Start Date:", 240);
    // The box keeps a pointer to the member, not a copy of the date, so the wheel opens on the
    // current value and writes its choice back to the same place.
    startBox_ = DateBox(240, &start_);
    Label("End Date:", 300);
    endBox_ = DateBox(300, &end_);
    Button("Check Holiday", 360, [this] { Check(); });
    // Centred at y 500, the white area covers 400 to 600. The reply text is drawn 10 units inside
    // it, and the "Send Request" button goes below it at y 640.
    DisplayObject area = platform::NewRect(512, kResultTop + kResultHeight / 2, 560, kResultHeight);
    area.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    Body().Insert(area);
    // Holds what belongs to one reply, the text and the "Send Request" button, so that both can be
    // removed together.
    result_ = platform::NewGroup();
    Body().Insert(result_);
  }

  // Returns the text and not the box, because the text is what changes when a date is chosen.
  DisplayObject DateBox(double y, std::string* date) {
    DisplayObject box = platform::NewRoundedRect(kFieldX + 80, y, 160, 44, 6);
    box.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    box.OnTap([this, date](const platform::TouchEvent&) {
      if (State().NetworkCallOn.Truthy()) return true;
      // A tap on either box while a wheel is open only closes that wheel, whichever date it was
      // for; the next tap opens one.
      if (wheel_ && wheel_->IsOpen()) {
        wheel_->Close();
      } else {
        OpenWheel(date);
      }
      return true;
    });
    Body().Insert(box);
    DisplayObject text = PlacedText(*date, {.x = kFieldX + 80, .y = y, .anchorX = 0.5, .anchorY = 0.5});
    // The text lies on top of the box, so it must let touches through for the box to receive the
    // tap.
    text.SetHitTestable(false);
    Body().Insert(text);
    return text;
  }

  void OpenWheel(std::string* date) {
    wheel_ = OpenMonthDateWheel({.owner = guard(),
                                 .parent = WindowGroup(),
                                 .x = 512,
                                 .y = 360,
                                 .date = *date,
                                 .backdrop = true,
                                 .mayChoose = [] { return !State().NetworkCallOn.Truthy(); },
                                 .chosen =
                                     [this, date](const std::string& chosen) {
                                       *date = chosen;
                                       (date == &start_ ? startBox_ : endBox_).SetText(chosen);
                                       // The answer on show was for the earlier dates. Removing it
                                       // also removes "Send Request", so a request cannot go out
                                       // with dates other than those checked.
                                       ClearResult();
                                     },
                                 // "Check Holiday" judges the dates.
                                 .anyDay = true});
  }

  // The caption decides the parent: "Send Request" goes into result_ and is removed with the
  // reply, any other caption stays in the window. Rewording that button means changing the
  // comparison below too. Whether a network call is running is tested at the tap, not when the
  // button is made.
  void Button(const std::string& caption, double y, const std::function<void()>& act) {
    auto button = NewStandardButton({.x = 512,
                                     .y = y,
                                     .width = 200,
                                     .height = 48,
                                     .onClickListener =
                                         [act](const platform::TouchEvent&) {
                                           if (!State().NetworkCallOn.Truthy()) act();
                                         },
                                     .label = caption});
    (caption == "Send Request" ? result_ : Body()).Insert(button->View());
  }

  void ClearResult() {
    result_.RemoveChildren();
    checked_ = false;
  }

  void Check() {
    // For an administrator person_ stays empty until a member is chosen; "0" counts as nobody as
    // well.
    if (person_.empty() || person_ == "0") {
      ShowSimpleAlert("No Staff Member Selected", "You have not selected staff member for holiday.");
      return;
    }
    if (!is_valid_date(start_)) {
      ShowSimpleAlert("Start Date Invalid", "The start date you have selected is not a valid date.");
      return;
    }
    if (!is_valid_date(end_)) {
      ShowSimpleAlert("End Date Invalid", "The end date you have selected is not a valid date.");
      return;
    }
    // Only whether each date is valid has been tested by now; how the two dates fit the holiday
    // rules is left to the home's reply.
    Send("CheckHoliday", false);
  }

  // Both commands send the same three values. The flag is passed on to Judge, since the verdict
  // depends on which of the two calls is being answered.
  void Send(const std::string& command, bool request) {
    portal::PortalCall(guard(), command, {{"S", person_}, {"St", start_}, {"Et", end_}},
                       [this, request](const std::string& reply) { Judge(reply, request); });
  }

  void Judge(const std::string& reply, bool request) {
    HolidayVerdict verdict = JudgeHolidayReply(reply, request);
    // An alert does not end the handling: a verdict may show one and still close the window or
    // show the reply's text.
    if (!verdict.title.empty()) ShowSimpleAlert(verdict.title, verdict.text);
    if (verdict.closes) {
      State().ForceRefresh = true;
      CloseWith(platform::Effect::Fade, 400);
      return;
    }
    if (!verdict.showsText) return;
    std::string text = reply;
    // Strips the carriage return references left in the reply, so "A#x0D;B" becomes "AB". Each
    // pass removes five characters, so the loop ends.
    for (size_t at = text.find("#x0D;"); at != std::string::npos; at = text.find("#x0D;")) text.erase(at, 5);
    // Empties the group first, or a second reply would be drawn over the one before it and leave
    // two buttons.
    ClearResult();
    result_.Insert(ScrollingLines(
        text, {.left = 242, .top = kResultTop + 10, .width = 540, .height = kResultHeight - 20, .framed = false}));
    Button("Send Request", kResultTop + kResultHeight + 40, [this] { Send("RecordHolidayRequest", true); });
    checked_ = true;
  }

  bool opened_ = false, checked_ = false;
  std::string person_, start_, end_;
  ChoiceList staff_;
  DisplayObject startBox_, endBox_, result_;
  std::shared_ptr<MonthDateWheel> wheel_;
};

platform::SceneRegistrar<BookHoliday> registrar("bookHoliday");

}  // namespace
}  // namespace rota
