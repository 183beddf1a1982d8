// One alert of the home with its details and the staff asked to sign it
// off, each with whether they have. The person signed in signs it off here
// when it names them and they have not yet done so.
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/header.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "launcher/look.h"
#include "platform/http.h"
#include "platform/widget_scroll.h"

namespace theme = core::theme;

namespace oldhome {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;

// The detail panel spans 40 to 620 and the staff panel 650 to 984, which leaves 30 units between
// them.
constexpr double kDetailLeft = 40, kDetailTop = 130, kDetailWidth = 580, kDetailHeight = 520;
constexpr double kStaffLeft = 650, kStaffWidth = 334, kStaffRow = 52;

// A row of GetAlertDetails.
struct AlertDetailRow {
  std::string AlertID, Category, SubCategory, AlertShortName, AlertNameTemplate, NoteDetail, AlertDetailID, ClientName,
      TemplateDetails, CreatedBy, TargetHomeStatus, ActualHomeStatus;
  // The values are matched to the members by position alone. Moving a member, or adding one in the
  // middle, shifts every later column into the wrong place without an error from the compiler,
  // since all are strings.
  static AlertDetailRow From(const Row& r) {
    return {r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11], r[12]};
  }
};

// A row of GetAlertDetailsSignOffList.
struct AlertSignOffRow {
  std::string PkIndex, StaffID, StaffName, Status;
  static AlertSignOffRow From(const Row& r) { return {r[1], r[2], r[3], r[4]}; }
};

// Carriage returns are dropped, not turned into line breaks.
Rows AlertRows(const std::string& reply) {
  std::string text = reply;
  // The erased length, 6, is the length of the entity itself. Each pass shortens the text and
  // searches again from its start, so the loop ends once none is left.
  for (size_t at; (at = text.find("&#x0D;")) != std::string::npos;) text.erase(at, 6);
  return GetListDatasetFromResponse(text, true, kRowSeparator, kColumnSeparator);
}

// NotAssigned also covers a signed-in index that is not a number, as nothing can then match it.
enum class SignOffState { AlreadySigned, MaySign, NotAssigned };

// The last row naming the person decides.
SignOffState StateFor(const std::vector<AlertSignOffRow>& rows, const Value& staffIndex) {
  // Ids are compared as numbers, not as text, and a row whose id cannot be parsed is passed over.
  // If the person is named twice, first with status "1" and then with "0", the result is MaySign;
  // any status other than "1" counts as not yet signed.
  SignOffState state = SignOffState::NotAssigned;
  auto me = staffIndex.Number();
  for (const auto& r : rows) {
    auto id = platform::ParseNumber(r.StaffID);
    if (id && me && *id == *me) state = r.Status == "1" ? SignOffState::AlreadySigned : SignOffState::MaySign;
  }
  return state;
}

class AlertSignoff final : public Screen {
  void Create(const Params& params) override {
    // Both load steps and the sign-off post send this id, so it is taken from the parameters
    // before anything is loaded.
    alertId_ = platform::Field(params, "pid").Text();
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    View().Insert(launcher::look::Text("Alert Notification - Review and Sign Off",
                                       {.x = kDetailLeft, .y = 76, .size = 24, .font = "Poppins-SemiBold"}));
    View().Insert(launcher::look::Panel(kDetailLeft + kDetailWidth / 2, kDetailTop + kDetailHeight / 2, kDetailWidth,
                                        kDetailHeight));
    View().Insert(launcher::look::BottomBar());
    // The tap does nothing while a network call is under way.
    View().Insert(launcher::look::ActionButton({.text = "Cancel", .x = 110, .y = launcher::look::kBarY, .onTap = [] {
                                                  if (!State().NetworkCallOn.Truthy()) GoBack();
                                                }}));
  }

  void Show(platform::Phase phase) override {
    // The flag is set before the load starts, so showing the same screen object again neither
    // loads nor draws a second time.
    if (phase != platform::Phase::Did || loaded_) return;
    loaded_ = true;
    // A refused reply leaves the header and "Cancel" working.
    LoadInOrder({.steps = {{.command = "GetAlertDetails",
                            .parameters = [this] { return std::vector<std::string>{alertId_}; },
                            .read =
                                [this](const std::string& reply) {
                                  // Rows and columns are counted from 1 here: rows[1] is the first
                                  // row and rows[1][1] its AlertID. A reply with no rows, or with
                                  // an empty id in the first, counts as an alert that is gone, and
                                  // detail_ is left unfilled.
                                  Rows rows = AlertRows(reply);
                                  if (rows.empty() || rows[1][1].empty()) {
                                    NoSuchAlert();
                                    return false;
                                  }
                                  detail_ = AlertDetailRow::From(rows[1]);
                                  return true;
                                }},
                           {.command = "GetAlertDetailsSignOffList",
                            .parameters = [this] { return std::vector<std::string>{alertId_}; },
                            .read =
                                [this](const std::string& list) {
                                  // Emptied first, so that reading a list again replaces the staff
                                  // and does not add them twice.
                                  staff_.clear();
                                  for (const Row& r : AlertRows(list)) staff_.push_back(AlertSignOffRow::From(r));
                                  return true;
                                }}},
                 .done = [this] { Draw(); }});
  }

  void NoSuchAlert() {
    View().Insert(launcher::look::Text("This alert can no longer be found.  It may have been removed.",
                                       {.x = kDetailLeft + 24,
                                        .y = kDetailTop + 24,
                                        .width = kDetailWidth - 48,
                                        .size = 17,
                                        .color = theme::kSoftInk}));
  }

  // Needs detail_ and staff_ filled, so it runs as the last act of the load. It calls Ready only
  // after the details, the staff and the action are all in place.
  void Draw() {
    // The former scroll view is taken off the screen before its handle is overwritten; afterwards
    // nothing here could reach it to remove it.
    details_.View().Remove();
    details_ = platform::ScrollView({.left = kDetailLeft + 4,
                                     .top = kDetailTop + 4,
                                     .width = kDetailWidth - 8,
                                     .height = kDetailHeight - 8,
                                     .horizontalScrollDisabled = true,
                                     .backgroundColor = std::nullopt,
                                     .bottomPadding = 20});
    View().Insert(details_.View());
    // y runs down the scroll content: each call to Labelled returns the top of the next entry, so
    // the entries can be reordered or added to without fixed positions.
    double y = 16;
    std::string category = detail_.Category + " - " + detail_.SubCategory;
    y = Labelled("Category: ", category, y, false);
    y = Labelled("Descripton: ", detail_.AlertShortName, y, false);
    y = Labelled("Detail: ", detail_.TemplateDetails, y, true);
    y = Labelled(State().ResidentNoun.Text() + " Details: ", detail_.ClientName, y, false);
    y = Labelled("Generated By: ", detail_.CreatedBy, y, false);
    Labelled("Full Detail: ", detail_.NoteDetail, y, true);
    DrawStaff();
    DrawAction();
    Ready();
  }

  // A caption with its value beside it, or above a boxed text; returns
  // where the next one goes.
  double Labelled(const std::string& caption, const std::string& text, double y, bool boxed) {
    // Everything goes into the scroll view's content, so x and y count from there and not from the
    // screen. Draw has to make details_ before the first call.
    DisplayObject c = details_.Content();
    double width = kDetailWidth - 48;
    DisplayObject label = launcher::look::Text(caption, {.x = 16, .y = y, .size = 16, .font = "Poppins-SemiBold"});
    c.Insert(label);
    if (!boxed) {
      // The value takes what the caption leaves of the 532 units: a caption 80 wide puts it at 104
      // with a width of 444. Both then end at the same right edge, 548, whatever the caption's
      // length.
      double left = 16 + label.Width() + 8;
      DisplayObject value =
          launcher::look::Text(text, {.x = left, .y = y, .width = 16 + width - left, .size = 16, .color = theme::kInk});
      c.Insert(value);
      // The taller of the two sets the step, so a value that wraps over several lines pushes the
      // next entry down.
      return y + std::max(label.Height(), value.Height()) + 14;
    }
    DisplayObject value =
        launcher::look::Text(text, {.x = 28, .y = y + 34, .width = width - 24, .size = 15, .color = theme::kInk});
    // The box grows with its text but is never lower than 64. With y at 100 and a text 30 high,
    // the box runs from 126 to 190 and the next entry starts at 206.
    double h = std::max(value.Height(), 44.0) + 20;
    DisplayObject box = platform::NewRoundedRect(16 + width / 2, y + 26 + h / 2, width, h, 8);
    box.SetFill(theme::kMist).SetStroke(theme::kLine, 1);
    // The text is measured first but inserted after the box, as the filled box would otherwise
    // cover it.
    c.Insert(box);
    c.Insert(value);
    return y + 26 + h + 16;
  }

  void DrawStaff() {
    View().Insert(
        launcher::look::Text("Sign Off Status", {.x = kStaffLeft, .y = 122, .size = 20, .font = "Poppins-SemiBold"}));
    double top = 160;
    // The panel is one row taller than the staff list, for the heading line. With three staff it
    // is 208 high, from 160 to 368, and the first name's row starts at 212. The rectangle is given
    // by its centre, hence the halves.
    View().Insert(launcher::look::Panel(kStaffLeft + kStaffWidth / 2,
                                        top + (kStaffRow * static_cast<double>(staff_.size() + 1)) / 2, kStaffWidth,
                                        kStaffRow * static_cast<double>(staff_.size() + 1)));
    View().Insert(launcher::look::Text("Staff who have been assigned this Alert", {.x = kStaffLeft + 14,
                                                                                   .y = top + 14,
                                                                                   .width = kStaffWidth - 28,
                                                                                   .size = 14,
                                                                                   .font = "Poppins-Medium",
                                                                                   .color = theme::kSoftInk}));
    for (size_t i = 0; i < staff_.size(); ++i) {
      double y = top + kStaffRow * static_cast<double>(i + 1);
      View().Insert(platform::NewLine({{kStaffLeft + 8, y}, {kStaffLeft + kStaffWidth - 8, y}}, theme::kLine, 1));
      View().Insert(launcher::look::Text(staff_[i].StaffName,
                                         {.x = kStaffLeft + 14, .y = y + 14, .width = kStaffWidth - 80, .size = 16}));
      // The icon uses the same test as StateFor, status "1" for signed, so the two must change
      // together for the list and the action below it to agree.
      DisplayObject icon =
          platform::NewImage(staff_[i].Status == "1" ? "Images/alertSignedOff.png" : "Images/alertOutstanding.png");
      icon.SetPosition(kStaffLeft + kStaffWidth - 30, y + kStaffRow / 2);
      View().Insert(icon);
    }
  }

  void DrawAction() {
    // Takes away the text or button of an earlier draw, so that the bar holds one action at a
    // time.
    action_.Remove();
    // The three cases each assign action_, which the shared insert after the switch relies on; a
    // new state needs its own case.
    switch (StateFor(staff_, State().StaffIndex)) {
      case SignOffState::AlreadySigned:
        action_ =
            launcher::look::Text("Good News, you have already signed off this Alert.",
                                 {.x = 220, .y = launcher::look::kBarY - 13, .size = 18, .font = "Poppins-Medium"});
        break;
      case SignOffState::MaySign:
        action_ = launcher::look::ActionButton({.text = "Sign Off Alert",
                                                .x = 900,
                                                .y = launcher::look::kBarY,
                                                .onTap = [this] { SignOff(); },
                                                .style = ButtonStyle::Wide4});
        break;
      case SignOffState::NotAssigned:
        action_ =
            launcher::look::Text("Sorry, you can't sign off this alert.",
                                 {.x = 220, .y = launcher::look::kBarY - 13, .size = 18, .font = "Poppins-Medium"});
        break;
    }
    View().Insert(action_);
  }

  // Values from the server are escaped, so that no id can add a field of
  // its own to the post.
  void SignOff() {
    // The post names the person signed in, taken from the state at the time of the tap, and not a
    // row of the staff list.
    std::string data = "AlertID=" + platform::EscapeForServer(alertId_) +
                       "&StaffID=" + platform::EscapeForServer(State().StaffIndex.Text());
    ConfirmAndSave({.command = "SignOffAlert",
                    .postData = data,
                    .pageIsNoReply = true,
                    .successWords = {"COMPLETED"},
                    .savedTitle = "",
                    .failedTitle = kUnknownErrorTitle,
                    .failedText = kUnknownErrorText});
  }

  std::string alertId_;
  bool loaded_ = false;
  AlertDetailRow detail_;
  std::vector<AlertSignOffRow> staff_;
  platform::ScrollView details_;
  DisplayObject action_;
};

platform::SceneRegistrar<AlertSignoff> registrar("AlertSignoff");

}  // namespace
}  // namespace oldhome
