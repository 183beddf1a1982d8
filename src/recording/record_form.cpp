#include "recording/record_form.h"

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/buttons.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/dropdowns.h"
#include "core/toolkit/images.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/switches.h"
#include "recording/red_flags.h"
#include "recording/wording.h"

namespace recording {
namespace {

using core::State;
using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

constexpr const char* kDate = "txtDate";
constexpr const char* kHealthIssues = "txtHealthIssues";
constexpr const char* kRedFlag = "txtRedFlag";
constexpr double kFieldHeight = 30;
constexpr Color kInk = Color::Rgb(51, 51, 51), kRowLine = Color::Rgb(203, 213, 225),
                kTickedRow = Color::Rgb(224, 242, 254);

// A bold caption whose right edge is at x.
DisplayObject CaptionLeftOf(const std::string& text, double x, double y) {
  DisplayObject caption = platform::NewText({.text = text, .font = "Arial-Bold", .size = 16, .color = kInk});
  caption.SetAnchor(1, 0.5).SetPosition(x, y);
  return caption;
}

DisplayObject CaptionAbove(const std::string& text, double x, double y) {
  DisplayObject caption = platform::NewText({.text = text, .font = "Arial-Bold", .size = 16, .color = kInk});
  caption.SetAnchor(0, 0.5).SetPosition(x, y);
  return caption;
}

struct DropDownPlace {
  double left = 0, y = 0, width = 0;
};

// A named drop-down, its list titled, with a first choice shown when one is
// given.
DisplayObject DropDown(const std::string& name, const std::string& title, const core::ChoiceList& list,
                       DropDownPlace at, const core::ChoiceRow* preset) {
  double left = at.left, y = at.y;
  DisplayObject field = core::SuperDropDown({.width = at.width,
                                             .left = left,
                                             .y = y,
                                             .list = list,
                                             .name = name,
                                             .fontSize = 15,
                                             .boxHeight = kFieldHeight,
                                             .modalTitle = title});
  if (preset && preset->size() >= 2)
    field.Insert(core::SetListValue(
        {.name = name, .value = (*preset)[0], .text = (*preset)[1].Text(), .x = left, .y = y, .fontSize = 15}));
  return field;
}

bool RequestRunning() { return State().NetworkCallOn.Truthy(); }

}  // namespace

RecordForm::RecordForm(DisplayObject view, std::vector<DateListRow> dates, std::vector<HealthIssueChoice> issues)
    : view_(view), dates_(std::move(dates)), issues_(std::move(issues)) {}

RecordForm::~RecordForm() {
  ClosePickers();
  core::SuperDDRemoveListBox();
  for (const auto& name : names_) core::ClearListValue(name);
  core::DestroyMultiLineEdits();
  cover_.Remove();
}

void RecordForm::DateTimeAndHealthIssue() {
  double y = kTop;
  core::ChoiceList dates = Choices(dates_);
  view_.Insert(CaptionLeftOf("Date:", 90, y));
  view_.Insert(DropDown(kDate, "Date", dates, {96, y, 180}, dates.empty() ? nullptr : &dates.front()));
  names_.push_back(kDate);
  time_.Make(view_, {.left = 348, .y = y, .width = 110, .padded = true});
  view_.Insert(CaptionLeftOf("Associate with Health Issue:", 722, y));
  view_.Insert(DropDown(kHealthIssues, "Associate with Health Issue", Choices(issues_), {728, y, 240}, nullptr));
  names_.push_back(kHealthIssues);
}

PictureChoice RecordForm::PictureChoiceList(const std::vector<std::string>& pictures, double rowHeight) {
  auto state = std::make_shared<PictureChoice::State>();
  std::vector<DisplayObject> backs;
  auto redraw = std::make_shared<std::function<void()>>();
  auto choose = [state, redraw](int row) {
    state->chosen = state->chosen == row ? -1 : row;
    (*redraw)();
  };
  for (size_t i = 0; i < pictures.size(); ++i) {
    double y = leftY + rowHeight * (static_cast<double>(i) + 0.5);
    int row = static_cast<int>(i);
    DisplayObject back = platform::NewRect(kLeftX + kLeftWidth / 2, y, kLeftWidth, rowHeight - 4);
    back.SetFill(platform::colors::kWhite).SetStroke(kRowLine, 1);
    view_.Insert(back);
    backs.push_back(back);
    DisplayObject picture = platform::NewImage(pictures[i]);
    double boxW = kLeftWidth - 80, boxH = rowHeight - 10;
    if (picture.Width() > 0 && picture.Height() > 0) {
      double scale = std::min(boxW / picture.Width(), boxH / picture.Height());
      picture.SetScale(scale);
      picture.SetAnchor(0, 0.5).SetPosition(kLeftX + 10, y);
    }
    view_.Insert(picture);
    platform::Switch box = core::CreateYesNoButton({.left = kLeftX + kLeftWidth - 52,
                                                    .top = y - 22,
                                                    .id = "choice" + std::to_string(i + 1),
                                                    .onSwitch = [choose, redraw, row](const core::SwitchEvent&) {
                                                      // While a request runs the box falls back to what is chosen.
                                                      if (RequestRunning()) return (*redraw)();
                                                      choose(row);
                                                    }});
    view_.Insert(box.View());
    state->boxes.push_back(box);
    // A tap on the row away from its box; the box answers for itself.
    DisplayObject boxView = box.View();
    back.OnTouch([choose, row, boxView](const TouchEvent& e) {
      if (boxView.ContentBounds().Contains(e.x, e.y)) return false;
      if (e.phase == TouchPhase::Ended && !State().OverlayShow.Truthy()) choose(row);
      return true;
    });
  }
  *redraw = [weak = std::weak_ptr<PictureChoice::State>(state), backs] {
    auto s = weak.lock();
    if (!s) return;
    for (size_t i = 0; i < s->boxes.size(); ++i) {
      bool on = static_cast<int>(i) == s->chosen;
      s->boxes[i].SetState(on);
      if (i < backs.size()) DisplayObject(backs[i]).SetFill(on ? kTickedRow : platform::colors::kWhite);
    }
  };
  leftY += rowHeight * static_cast<double>(pictures.size());
  return PictureChoice(state);
}

void RecordForm::Comment(const std::string& caption) {
  view_.Insert(CaptionAbove(caption, kRightX, rightY));
  double height = 200;
  core::MultilineEdit edit =
      core::MultilineLabelEdit({.x = kRightX, .y = rightY + 20 + height / 2, .width = kRightWidth, .height = height});
  comment_ = edit.number;
  view_.Insert(edit.group);
  rightY += 20 + height + 40;
}

void RecordForm::RedFlag() {
  view_.Insert(CaptionAbove("Red Flag Record:", kRightX, rightY));
  core::ChoiceList flags = RedFlagChoices();
  view_.Insert(DropDown(kRedFlag, "Red Flag Record", flags, {kRightX, rightY + 34, kRightWidth - 30}, &flags.front()));
  names_.push_back(kRedFlag);
  rightY += 34 + kFieldHeight + 30;
}

void RecordForm::ReviewButton(const std::string& clientId, int section) {
  view_.Insert(core::WideHighButton({.text = Worded("View <CareNoun> Review"),
                                     .listener =
                                         [this, clientId, section](const TouchEvent& e) {
                                           if (e.phase != TouchPhase::Ended || State().OverlayShow.Truthy())
                                             return true;
                                           cover_.Remove();
                                           cover_ = core::FadeScreen();
                                           view_.Insert(cover_);
                                           core::OverlayShow(
                                               "careReviewInfo", "fromLeft",
                                               platform::MakeParams({{"clientID", clientId}, {"sectionID", section}}));
                                           if (!State().OverlayShow.Truthy()) cover_.Remove();
                                           return true;
                                         },
                                     .id = "review",
                                     .x = kRightX + 60,
                                     .y = rightY + 30}));
  rightY += 70;
}

bool RecordForm::HasDate() const { return !dates_.empty(); }

std::string RecordForm::Date() const { return core::GetListValue(kDate, "").Text(); }

std::string RecordForm::HealthIssue(const std::string& none) const {
  return core::GetListValue(kHealthIssues, none).Text();
}

std::string RecordForm::CommentText() const { return comment_ > 0 ? core::GetMultiLineText(comment_) : ""; }

std::string RecordForm::RedFlagValue() const { return core::GetListValue(kRedFlag, "0").Text(); }

void RecordForm::ClosePickers() { time_.ClosePicker(); }

void RecordForm::ReviewEnded() { cover_.Remove(); }

}  // namespace recording
