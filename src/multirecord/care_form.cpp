/*
 * Gives the recording forms their shared life cycle and their ready-placed fields. Create lays out
 * the frame with a hidden footer, Show starts the queue of list requests, and Loaded calls the
 * form's BuildForm and reveals the footer, whose button leads to SaveRecord and from there to
 * Post. The flags loading_, refused_ and built_ carry the state between these steps. The field
 * helpers insert into form_, which Create makes, so they belong in BuildForm or later.
 */
#include "multirecord/care_form.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/header.h"
#include "core/toolkit/keep.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/modal_wheel.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/text_helpers.h"
#include "core/toolkit/theme.h"
#include "multirecord/context.h"
#include "platform/clock/calendar_clock.h"
#include "platform/stage.h"

namespace theme = core::theme;

namespace multirecord {
namespace {

using core::State;
using platform::Color;
using platform::DisplayObject;

// The title band of a form that runs alone, below the header.
constexpr double kBandY = 100, kBandHeight = 60, kAloneTop = 130;

// The buffer holds 15 characters and the end mark, enough for the 10 of a full date. When a format
// needs more, strftime leaves the contents undefined, so a longer one needs a larger buffer.
std::string Clock(const char* format) {
  std::tm local = platform::LocalCalendar();
  char text[16];
  std::strftime(text, sizeof text, format, &local);
  return text;
}

}  // namespace

// Goes by position alone, so the text has to begin with day and month as numbers: "2026-03-05"
// would give "2026/03".
std::string DayAndMonth(const std::string& date) {
  std::vector<std::string> groups;
  std::string digits;
  // The added space closes the last group; without it "05/03" would end with only one group stored
  // and give "". The cast is needed because isdigit is undefined for negative char values.
  for (char c : date + " ") {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits += c;
    } else if (!digits.empty()) {
      groups.push_back(digits);
      digits.clear();
    }
  }
  if (groups.size() < 2) return "";
  return groups[0] + "/" + groups[1];
}

std::string TimeNow() { return Clock("%H:%M"); }
std::string DateToday() { return Clock("%d/%m/%Y"); }

// Rows are numbered from 1: "Tea", "Milk" become (1, "Tea"), (2, "Milk").
core::ChoiceList NumberedTexts(const std::vector<std::string>& texts) {
  core::ChoiceList list;
  for (size_t i = 0; i < texts.size(); ++i)
    list.push_back({platform::Value(static_cast<double>(i + 1)), platform::Value(texts[i])});
  return list;
}

void CareForm::Create(const core::Params& params) {
  params_ = params;
  mcid_ = platform::Field(params, "ClientID").Text();
  view_ = MakeViewParameters();
  // Inside the multi-record screen the given view stands and only the width shrinks. Alone, the
  // form brings its own header and band and moves the view below them. Either way view_ must be
  // final before the footer is created from it.
  if (InMultiRecord()) {
    view_.safeContentWidth -= shape_.narrowInside;
    top_ = view_.Top() + kFormGap;
  } else {
    view_.safeContentWidth -= shape_.narrowAlone;
    View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    DisplayObject band = platform::NewRect(platform::kCanvasWidth / 2, kBandY, platform::kCanvasWidth, kBandHeight);
    band.SetFill(theme::kKitGrey);
    View().Insert(band);
    std::string name = platform::Field(params, "ClientName").Text();
    DisplayObject title = platform::NewText({.text = name.empty() ? SceneTitle() : SceneTitle() + " for " + name,
                                             .font = "Poppins-SemiBold",
                                             .size = 22,
                                             .color = theme::kKitInk});
    // Leaves 40 free on both sides, matching the left edge at 40 set next.
    core::ResizeLabelForMaxWidth(title, platform::kCanvasWidth - 80);
    title.SetAnchor(0, 0.5).SetPosition(40, kBandY);
    View().Insert(title);
    // The form lies below the header and the band.
    view_.contentHeight = view_.safeContentHeight = platform::kCanvasHeight - kAloneTop;
    // The centre is half the new height below the band's lower edge: on a canvas 730 high the
    // content is 600 high, centred at 430, and so spans 130 to 730.
    view_.contentCenterY = kAloneTop + view_.contentHeight / 2;
    top_ = kAloneTop + kFormGap;
    RemovePrevious();
  }
  form_ = platform::NewGroup();
  View().Insert(form_);
  footer_ = CreateMultiRecordFooter({.view = view_,
                                     .onAddRecord =
                                         [this](const platform::TouchEvent&) {
                                           // SaveRecord may use fields that BuildForm creates, so
                                           // a press before that does nothing.
                                           if (built_) SaveRecord();
                                         },
                                     .saveText = shape_.saveText,
                                     .qrCodeArea = shape_.qrCodeArea,
                                     .realClientId = platform::Field(params, "RealClientID").Text(),
                                     .residentName = platform::Field(params, "ClientName").Text()});
  // Stays hidden until Loaded has built the form; after a refused list it is never shown for that
  // load.
  footer_->View().SetVisible(false);
  View().Insert(footer_->View());
}

void CareForm::Show(platform::Phase phase) {
  // Show can come more than once. A running load or a finished form stops a second one, but after
  // a refused load both flags are false, so the next Did phase tries again.
  if (phase != platform::Phase::Did || loading_ || built_) return;
  loading_ = true;
  // Cleared for the new try; otherwise Read would skip each reply and the form could not be built.
  refused_ = false;
  auto queue = core::NetworkCallQueue::Create(guard());
  Queue(*queue);
  // A hosted form is opened by no navigation: the loading holds it itself.
  queue->Start(core::Holding([this] { Loaded(); }));
}

// Wraps a list handler so that it sees usable replies only. The first unusable one sets refused_,
// and the replies after it are dropped unchecked; Loaded then finds the flag and builds nothing.
core::NetworkCallback CareForm::Read(std::function<void(const std::string&)> take) {
  return [this, take = std::move(take)](const core::NetworkResponseEvent& e) {
    if (refused_) return;
    if (!core::ReplyIsUsable(e)) {
      refused_ = true;
      return;
    }
    take(e.response);
  };
}

void CareForm::Loaded() {
  loading_ = false;
  // Ready is called on this path too, so a refused load also reports its end.
  if (refused_) return Ready();
  // Set before BuildForm, so Built() is already true while the fields are being made.
  built_ = true;
  BuildForm();
  footer_->View().SetVisible(true);
  // Keeps the footer above what BuildForm has added to the view.
  footer_->View().ToFront();
  Ready();
}

// There are two ways to judge a reply. With success words in the shape, accepted stays empty and
// the words are handed on; with none, the test below decides.
void CareForm::Post(const std::string& command, const std::string& fields, const core::MultiRecordData& card,
                    std::function<void()> failed) {
  const AloneReply& r = shape_.reply;
  std::function<bool(const std::string&)> accepted;
  // The fail words are copied into the test, so it does not depend on the form's shape when the
  // reply comes. SaysFailure applies even when the list is empty. With the fail word "ERROR", a
  // reply of "Some error" is refused, while "12" is accepted.
  if (r.successWords.empty())
    accepted = [words = r.failWords](const std::string& reply) {
      return !core::SaysFailure(reply) && std::none_of(words.begin(), words.end(), [&reply](const std::string& w) {
        return core::ContainsInAnyCase(reply, w);
      });
    };
  // The post is the last step: inside the multi-record screen the form is
  // closed within it.
  ConfirmAndSave({.command = command,
                  .postData = fields,
                  .multiRecord = card,
                  .successWords = r.successWords,
                  .accepted = accepted,
                  .savedTitle = "Records Saved",
                  .savedText = recording::Worded(r.savedText),
                  .goBack = true,
                  .failedTitle = r.failedTitle,
                  .failedText = r.failedText,
                  .onFailed = std::move(failed)});
}

DisplayObject CareForm::Caption(const std::string& text, double x, double y, double maxWidth) {
  DisplayObject label =
      platform::NewText({.text = text, .font = "Poppins-SemiBold", .size = 15, .color = theme::kKitInk});
  // A maxWidth of 0, the default, leaves the caption at its full size.
  if (maxWidth > 0) core::ResizeLabelForMaxWidth(label, maxWidth);
  label.SetAnchor(0, 0.5).SetPosition(x, y);
  form_.Insert(label);
  return label;
}

std::shared_ptr<core::DropDownObject> CareForm::DateDropDown(double x, double y, double width,
                                                             const core::ChoiceList& dates, bool firstChosen) {
  auto drop = core::NewDropDown(
      {.field = {.width = width, .height = kFieldHeight, .icon = "Images/newImages/calendarSmall.png"},
       .list = dates,
       .useFirstItem = firstChosen,
       .modal = CreateModalHeaderOptions("Date:").ForList()});
  // Callers give the left edge and the vertical middle, while the view is placed by its centre: x
  // 20 with width 200 puts it at 120.
  drop->View().SetPosition(x + width / 2, y);
  form_.Insert(drop->View());
  return drop;
}

std::shared_ptr<core::DropDownObject> CareForm::DropDown(const std::string& subtitle, const core::ChoiceList& list,
                                                         double x, double y, double width,
                                                         const std::string& placeholder,
                                                         std::function<void(const core::ListRowParams&)> chosen) {
  core::DropDownOptions o{.field = {.width = width, .height = kFieldHeight},
                          .list = list,
                          .selectListener = std::move(chosen),
                          .modal = CreateModalHeaderOptions(subtitle).ForList()};
  // Set only when given, so that an empty text does not override the option's own default.
  if (!placeholder.empty()) o.placeholderText = placeholder;
  auto drop = core::NewDropDown(o);
  drop->View().SetPosition(x + width / 2, y);
  form_.Insert(drop->View());
  return drop;
}

std::shared_ptr<core::FieldBoxObject> CareForm::TimeField(double x, double y, double width) {
  // The tap listener needs the field, which does not exist until NewFieldBox returns. It therefore
  // captures this holder, which is filled right afterwards. The holder's pointer is weak because a
  // strong one would make the field own itself through its listener and never be freed.
  auto field = std::make_shared<std::weak_ptr<core::FieldBoxObject>>();
  auto time = core::NewFieldBox({.width = width,
                                 .height = kFieldHeight,
                                 .icon = "Images/newImages/clockSmall.png",
                                 .text = TimeNow(),
                                 .tapListener = [this, field](const platform::TouchEvent&) {
                                   if (auto f = field->lock()) PickTime(f);
                                 }});
  *field = time;
  time->View().SetPosition(x + width / 2, y);
  form_.Insert(time->View());
  return time;
}

void CareForm::PickTime(const std::shared_ptr<core::FieldBoxObject>& field) {
  // The picker does not open while a network call is running.
  if (State().NetworkCallOn.Truthy()) return;
  // The picker's listener may run after the field has gone; the weak pointer lets it notice and do
  // nothing.
  std::weak_ptr<core::FieldBoxObject> weak = field;
  core::ShowModalTimePicker(
      {.owner = field->view.guard(), .time = field->text, .selectionListener = [weak](const core::WheelValues& v) {
         auto f = weak.lock();
         if (!f) return;
         // The first and third wheel columns make up the time and the middle one is skipped: "09"
         // and "45" become "09:45". If either is missing, the field keeps its former time.
         if (v.size() < 3 || v[0].value.empty() || v[2].value.empty()) {
           core::ShowSimpleAlert("Time Not Selected", "Please check that your time is selected.");
           return;
         }
         f->SetText(v[0].value + ":" + v[2].value);
       }});
}

// Here y is the top edge, not the middle as for the one-line fields: y 100 with height 80 centres
// the box at 140.
std::shared_ptr<core::TextBoxObject> CareForm::CommentBox(double x, double y, double width, double height,
                                                          const std::string& placeholder, const std::string& subtitle) {
  auto box = core::NewMultilineTextBox({.width = width,
                                        .height = height,
                                        .placeholder = placeholder,
                                        // What carers write arrives as written.
                                        .restrictChars = "freeText",
                                        .modal = CreateModalHeaderOptions(subtitle).ForInput()});
  box->View().SetPosition(x + width / 2, y + height / 2);
  form_.Insert(box->View());
  return box;
}

std::shared_ptr<core::ListViewObject> CareForm::ChoiceBox(double x, double y, double width, double height,
                                                          core::ListViewObjectOptions options) {
  // Whole rows only, so that no row shows cut in half at the foot.
  double inside = height - 8;
  // 8 of the height are set aside from the rows. A height of 200 with rows of 50 leaves 192, room
  // for 3 rows, so the box becomes 158 high. A box too low for one row keeps its height.
  if (inside > options.rowHeight) height = 8 + std::floor(inside / options.rowHeight) * options.rowHeight;
  options.width = width;
  options.height = height;
  core::ListInContainer boxed = core::NewListViewInContainerGroup(options);
  // Uses the shortened height, so the top edge stays at y and the space left over falls below the
  // box.
  boxed.group.SetPosition(x + width / 2, y + height / 2);
  form_.Insert(boxed.group);
  return boxed.list;
}

void CareForm::AddToCommentButton(double x, double y, double width, CommentChoices& choices,
                                  const std::shared_ptr<core::TextBoxObject>& comment) {
  // The button keeps a plain pointer to the choices, so they must outlive it, for example as a
  // member of the form. The comment box is held weakly, and a press after it has gone does
  // nothing.
  CommentChoices* c = &choices;
  std::weak_ptr<core::TextBoxObject> box = comment;
  auto button = core::NewStandardButton({.x = x + width / 2,
                                         .y = y,
                                         .width = width,
                                         .height = kFieldHeight,
                                         .onClickListener =
                                             [c, box](const platform::TouchEvent&) {
                                               if (auto b = box.lock()) c->AddTo(*b);
                                             },
                                         .label = std::string("Add to Comment")});
  // Nothing is returned to the caller, so the button object is tied to its view here; otherwise
  // the last pointer held in this method would end with it.
  core::KeepAliveWith(button->View(), button);
  form_.Insert(button->View());
}

}  // namespace multirecord
