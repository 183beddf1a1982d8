/*
 * Builds the controls of a record form and reads their values back for the save. Drop-downs and
 * text fields keep their values in core registries under a name or id, so the form notes each name
 * as it builds, the readers look values up by it, and the destructor clears them. Controls stand
 * either where the caller puts them or in two running columns, where leftY and rightY mark the
 * next free place. Tick and picture lists instead keep their state in an object shared with the
 * handle they return.
 */
#include "recording/record_form.h"

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/red_flags.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"
#include "recording/wording.h"

namespace theme = core::theme;

namespace recording {
namespace {

using core::State;
using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// DateAt registers the drop-down under this name and Date reads it back, so a form has room for
// one date field. The red flag below works the same way.
constexpr const char* kDate = "txtDate";
constexpr const char* kRedFlag = "txtRedFlag";
constexpr double kFieldHeight = RecordForm::kFieldHeight, kChoiceSize = 15;

// A bold caption whose right edge is at x.
DisplayObject CaptionLeftOf(const std::string& text, double x, double y) {
  DisplayObject caption = platform::NewText({.text = text, .font = "Arial-Bold", .size = 16, .color = theme::kInk});
  // Anchored at its right end, so a longer text grows to the left, away from the field.
  caption.SetAnchor(1, 0.5).SetPosition(x, y);
  return caption;
}

DisplayObject CaptionAbove(const std::string& text, double x, double y) {
  DisplayObject caption = platform::NewText({.text = text, .font = "Arial-Bold", .size = 16, .color = theme::kInk});
  caption.SetAnchor(0, 0.5).SetPosition(x, y);
  return caption;
}

// A row's caption: left of its field, or 26 units above it.
void DrawCaption(DisplayObject view, const RowPlace& at) {
  // TimeAt does not come through here; the time field is given its caption to draw itself.
  if (at.caption.empty()) return;
  // A caption to the left ends 6 units short of the field: for a field at x 96 its right edge is
  // at 90.
  view.Insert(at.captionAbove ? CaptionAbove(at.caption, at.x, at.y - 26) : CaptionLeftOf(at.caption, at.x - 6, at.y));
}

struct DropDownPlace {
  double left = 0, y = 0, width = 0;
};

// A named drop-down, its list titled, with a first choice shown when one is
// given.
DisplayObject DropDown(const std::string& name, const std::string& title, const core::ChoiceList& list,
                       DropDownPlace at, const core::ChoiceRow* preset, std::function<void()> onChoose = nullptr) {
  double left = at.left, y = at.y;
  // The list calls back with arguments that are of no use here, so the wrapper drops them. It also
  // tests onChoose, since most callers in this code pass none.
  DisplayObject field = core::SuperDropDown({.width = at.width,
                                             .left = left,
                                             .y = y,
                                             .list = list,
                                             .name = name,
                                             .selectFunction =
                                                 [onChoose = std::move(onChoose)](const std::string&, double, double) {
                                                   if (onChoose) onChoose();
                                                 },
                                             .fontSize = kChoiceSize,
                                             .boxHeight = kFieldHeight,
                                             .modalTitle = title});
  // A row gives the value first and the text to show second, so a shorter row cannot be preset.
  // Setting the value here means that a reader finds it even if the carer never opens the list.
  if (preset && preset->size() >= 2)
    field.Insert(core::SetListValue({.name = name,
                                     .value = (*preset)[0],
                                     .text = (*preset)[1].Text(),
                                     .x = left,
                                     .y = y,
                                     .fontSize = kChoiceSize}));
  return field;
}

// Asked at the moment of each touch, since a request may start or end while the form is up.
bool RequestRunning() { return State().NetworkCallOn.Truthy(); }

}  // namespace

RecordForm::RecordForm(DisplayObject view, std::vector<DateListRow> dates, std::vector<HealthIssueChoice> issues)
    : view_(std::move(view)), dates_(std::move(dates)), issues_(std::move(issues)) {}

// Removing the view alone would not be enough: the chosen values and text fields are held by name
// outside it, and the next form uses the same names. The open picker and list box are closed
// first, before the values behind them are cleared.
RecordForm::~RecordForm() {
  ClosePickers();
  core::SuperDDRemoveListBox();
  for (const auto& name : names_) core::ClearListValue(name);
  for (const auto& id : textFields_) core::CoolEdit_Destroy(id);
  core::DestroyMultiLineEdits();
  cover_.Remove();
}

// The time field ends at 348 + 110 = 458, which leaves the space up to 722 for the long health
// issue caption, drawn to the left of its field.
void RecordForm::DateTimeAndHealthIssue() {
  DateAt({.x = 96, .y = kTop, .width = 180, .caption = "Date:"});
  TimeAt({.x = 348, .y = kTop, .width = 110});
  HealthIssueAt({.x = 728, .y = kTop, .width = 240, .caption = "Associate with Health Issue:"});
}

void RecordForm::DateAt(const RowPlace& at) {
  core::ChoiceList dates = Choices(dates_);
  DrawCaption(view_, at);
  // The first date is chosen from the start. The test for an empty list is needed because front()
  // on an empty list is undefined; the form then has no date chosen. The pointer refers to the
  // local list, which outlives the call.
  view_.Insert(DropDown(kDate, "Date", dates, {at.x, at.y, at.width}, dates.empty() ? nullptr : &dates.front()));
  names_.push_back(kDate);
}

// Uses "Time:" when the row has no caption of its own.
void RecordForm::TimeAt(const RowPlace& at) {
  time_.Make(view_, {.left = at.x,
                     .y = at.y,
                     .width = at.width,
                     .caption = at.caption.empty() ? "Time:" : at.caption,
                     .padded = true});
}

// For callers that need other time options. The row always sets the place and width, but replaces
// the caption only when it has one. The options are a copy, so the caller's own are not changed.
void RecordForm::TimeAt(const RowPlace& at, core::TimeFieldOptions options) {
  options.left = at.x;
  options.y = at.y;
  options.width = at.width;
  if (!at.caption.empty()) options.caption = at.caption;
  time_.Make(view_, std::move(options));
}

void RecordForm::HealthIssueAt(const RowPlace& at, const std::string& registryName) {
  // Remembered so that HealthIssue reads the drop-down under the name it was built with.
  healthIssueName_ = registryName;
  DrawCaption(view_, at);
  std::string title = at.caption;
  // The caption doubles as the list's title, without its colon: "Associate with Health Issue:"
  // becomes "Associate with Health Issue".
  if (title.ends_with(":")) title.pop_back();
  // Nothing is preset, so until the carer chooses, HealthIssue returns the caller's own value for
  // none.
  view_.Insert(DropDown(registryName, title, Choices(issues_), {at.x, at.y, at.width}, nullptr));
  names_.push_back(registryName);
}

// A list of pictured rows of which at most one is chosen. Both the switch and the rest of the row
// end in choose, which changes the state and then redraws the rows from it.
PictureChoice RecordForm::PictureChoiceList(const std::vector<std::string>& pictures, double rowHeight) {
  auto state = std::make_shared<PictureChoice::State>();
  std::vector<DisplayObject> backs;
  // Held through a pointer because the listeners need it now, while its body can only be written
  // once the rows exist. It is filled in after the loop.
  auto redraw = std::make_shared<std::function<void()>>();
  auto choose = [state, redraw](int row) {
    // Choosing the chosen row again clears the choice, with -1 standing for none.
    state->chosen = state->chosen == row ? -1 : row;
    (*redraw)();
  };
  for (size_t i = 0; i < pictures.size(); ++i) {
    // The middle of row i: with leftY 200 and rows of 60, row 1 is centred at 200 + 60 * 1.5 =
    // 290.
    double y = leftY + rowHeight * (static_cast<double>(i) + 0.5);
    int row = static_cast<int>(i);
    DisplayObject back = platform::NewRect(kLeftX + kLeftWidth / 2, y, kLeftWidth, rowHeight - 4);
    back.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    view_.Insert(back);
    backs.push_back(back);
    DisplayObject picture = platform::NewImage(pictures[i]);
    // The 80 units leave room for the switch at the right end and a margin at the left.
    double boxW = kLeftWidth - 80, boxH = rowHeight - 10;
    // A picture without a size would make the divisions below divide by zero, so it is neither
    // scaled nor placed.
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
                                                      // The switch's own new position is not read; choose
                                                      // works out the choice, and the redraw sets the
                                                      // switch to match.
                                                      choose(row);
                                                    }});
    view_.Insert(box.View());
    // Pushed in row order, because the redraw finds a row's switch by its index.
    state->boxes.push_back(box);
    // A tap on the row away from its box; the box answers for itself.
    DisplayObject boxView = box.View();
    back.OnTouch([choose, row, boxView](const TouchEvent& e) {
      // Without this test a tap on the switch could count twice, once for the switch and once for
      // the row, and the second would undo the first.
      if (boxView.ContentBounds().Contains(e.x, e.y)) return false;
      if (e.phase == TouchPhase::Ended && !State().OverlayShow.Truthy()) choose(row);
      return true;
    });
  }
  *redraw = [weak = std::weak_ptr<PictureChoice::State>(state), backs] {
    auto s = weak.lock();
    if (!s) return;
    // Goes through all the rows, not just the one touched, so that the row chosen before is
    // switched off as well.
    for (size_t i = 0; i < s->boxes.size(); ++i) {
      bool on = static_cast<int>(i) == s->chosen;
      s->boxes[i].SetState(on);
      // The captured list is const inside the lambda, so the fill is set through a copy that
      // refers to the same object.
      if (i < backs.size()) DisplayObject(backs[i]).SetFill(on ? theme::kChosen : platform::colors::kWhite);
    }
  };
  // Moves the column on past the list: 4 rows of 60 take 240 units.
  leftY += rowHeight * static_cast<double>(pictures.size());
  return PictureChoice(state);
}

void RecordForm::Comment(const std::string& caption) {
  view_.Insert(CaptionAbove(caption, kRightX, rightY));
  double height = 200;
  TextBoxAt({.x = kRightX, .top = rightY + 20, .width = kRightWidth, .height = height}, caption);
  // Past the caption's 20 units, the box's 200 and a gap of 40, so the next item starts 260 lower.
  rightY += 20 + height + 40;
}

// Returns the box's number, which TextOf takes to read that box.
int RecordForm::TextBoxAt(const BoxPlace& at, const std::string& title) {
  // The edit is placed by its middle: a top of 424 and a height of 160 give y 504.
  core::MultilineEdit edit = core::MultilineLabelEdit(
      {.x = at.x, .y = at.top + at.height / 2, .width = at.width, .height = at.height, .title = title});
  // 0 means no box yet, so the first box made becomes the record's comment and later ones leave
  // that as it is.
  if (comment_ == 0) comment_ = edit.number;
  view_.Insert(edit.group);
  return edit.number;
}

void RecordForm::RedFlag() {
  view_.Insert(CaptionAbove("Red Flag Record:", kRightX, rightY));
  RedFlagAt({.x = kRightX, .y = rightY + 34, .width = kRightWidth - 30});
  rightY += 34 + kFieldHeight + 30;
}

void RecordForm::RedFlagAt(const RowPlace& at) {
  DrawCaption(view_, at);
  core::ChoiceList flags = core::RedFlagChoices();
  // The first flag is preset, so the field shows a choice before it is touched.
  view_.Insert(DropDown(kRedFlag, "Red Flag Record", flags, {at.x, at.y, at.width}, &flags.front()));
  names_.push_back(kRedFlag);
}

// The cover goes in before the overlay opens and stays until ReviewEnded or the destructor takes
// it away.
void RecordForm::ReviewButtonAt(const std::string& clientId, int section, double x, double y) {
  view_.Insert(core::WideHighButton({.text = Worded("View <CareNoun> Review"),
                                     .listener =
                                         [this, clientId, section](const TouchEvent& e) {
                                           if (e.phase != TouchPhase::Ended || State().OverlayShow.Truthy())
                                             return true;
                                           // Takes away a cover left from an earlier press, which
                                           // would otherwise stay on screen once cover_ refers to
                                           // the new one.
                                           cover_.Remove();
                                           cover_ = core::FadeScreen();
                                           view_.Insert(cover_);
                                           core::OverlayShow(
                                               "careReviewInfo", "fromLeft",
                                               platform::MakeParams({{"clientID", clientId}, {"sectionID", section}}));
                                           // If no overlay is up after the call, no review will
                                           // end later to lift the cover, so it goes at once.
                                           if (!State().OverlayShow.Truthy()) cover_.Remove();
                                           return true;
                                         },
                                     .id = "review",
                                     .x = x,
                                     .y = y}));
}

void RecordForm::DropDownAt(const std::string& registryName, const core::ChoiceList& list, const RowPlace& at,
                            const core::ChoiceRow* preset, std::function<void()> onChoose) {
  DrawCaption(view_, at);
  std::string title = at.caption;
  if (title.ends_with(":")) title.pop_back();
  view_.Insert(DropDown(registryName, title, list, {at.x, at.y, at.width}, preset, std::move(onChoose)));
  names_.push_back(registryName);
  // SetChoice needs the place again to draw a new text there. The date, health issue and red flag
  // are not noted here, so SetChoice has no effect on them.
  fields_.push_back({registryName, at});
}

// Changes a drop-down from code, in the registry and on screen. A name that DropDownAt did not
// register is ignored.
void RecordForm::SetChoice(const std::string& registryName, const std::string& value, const std::string& text) {
  for (const auto& [name, at] : fields_)
    if (name == registryName)
      view_.Insert(core::SetListValue(
          {.name = name, .value = value, .text = text, .x = at.x, .y = at.y, .fontSize = kChoiceSize}));
}

void RecordForm::TextFieldAt(const std::string& id, const std::string& type, const RowPlace& at) {
  DrawCaption(view_, at);
  // A field left by a form that was never destroyed would refuse the id.
  if (core::CoolEdit_GetHandle(id)) core::CoolEdit_Destroy(id);
  core::CoolEdit({.startText = "", .x = at.x, .y = at.y, .width = at.width, .id = id, .group = view_, .type = type});
  // Noted so that the destructor can destroy the field, which lives on under its id.
  textFields_.push_back(id);
}

// Unlike the picture list, each row here is on or off by itself.
TickList RecordForm::TickListAt(const std::vector<std::string>& labels, double x, double top, double rowHeight) {
  auto state = std::make_shared<TickList::State>();
  state->on.assign(labels.size(), false);
  // The state holds the switches and the switches hold their listeners, so a strong pointer in a
  // listener would keep them all alive for good. Once the state is gone, a touch finds nothing to
  // lock and does nothing.
  std::weak_ptr<TickList::State> weak = state;
  for (size_t i = 0; i < labels.size(); ++i) {
    double y = top + rowHeight * (static_cast<double>(i) + 0.5);
    platform::Switch box = core::CreateYesNoButton({.left = x,
                                                    .top = y - 22,
                                                    .id = "tick" + std::to_string(i + 1),
                                                    .onSwitch = [weak, i](const core::SwitchEvent& e) {
                                                      auto s = weak.lock();
                                                      if (!s) return;
                                                      // While a request runs the box keeps what it showed.
                                                      if (RequestRunning()) return s->boxes[i].SetState(s->on[i]);
                                                      // The switch has already moved, so only the state
                                                      // has to follow.
                                                      s->on[i] = e.isOn;
                                                    }});
    view_.Insert(box.View());
    state->boxes.push_back(box);
    DisplayObject label = platform::NewText({.text = labels[i], .font = "Arial", .size = 17, .color = theme::kInk});
    label.SetAnchor(0, 0.5).SetPosition(x + 62, y);
    // A tap on the label has to do both steps itself: flip the state, then set the switch to
    // match.
    label.SetTouchSize(theme::kTouchTarget).OnTouch([weak, i](const TouchEvent& e) {
      auto s = weak.lock();
      if (!s || e.phase != TouchPhase::Ended || RequestRunning()) return true;
      s->on[i] = !s->on[i];
      s->boxes[i].SetState(s->on[i]);
      return true;
    });
    view_.Insert(label);
  }
  return TickList(state);
}

// Draws a header bar, a scrolling list beneath it and a frame around both. The given height covers
// all of it, so the list gets what the header leaves.
platform::TableView RecordForm::TableAt(const TableOptions& o) {
  double width = 0;
  for (const auto& c : o.columns) width += c.width;
  DisplayObject header = platform::NewRect(o.x + width / 2, o.top + o.rowHeight / 2, width, o.rowHeight);
  header.SetFill(theme::kNavy);
  view_.Insert(header);
  double left = o.x;
  for (const auto& c : o.columns) {
    DisplayObject caption = platform::NewText(
        {.text = c.caption, .font = "Arial-Bold", .size = o.fontSize, .color = platform::colors::kWhite});
    caption.SetAnchor(0, 0.5).SetPosition(left + 6, o.top + o.rowHeight / 2);
    view_.Insert(caption);
    left += c.width;
  }
  // Rows are rendered after this method has returned and the caller's options may be gone, so the
  // callback works on its own copy, shared rather than copied again with the callback.
  auto rows = std::make_shared<std::vector<std::vector<std::string>>>(o.rows);
  std::vector<TableColumn> columns = o.columns;
  double fontSize = o.fontSize;
  platform::TableView table = core::CreateListView(
      {.left = o.x,
       .top = o.top + o.rowHeight,
       .width = width,
       .height = o.height - o.rowHeight,
       .onRowRender = [rows, columns, fontSize](const platform::TableRow& row) {
         // The list counts rows from 1 and the vector from 0; an index outside the data draws
         // nothing.
         if (row.index < 1 || static_cast<size_t>(row.index) > rows->size()) return;
         const auto& cells = (*rows)[static_cast<size_t>(row.index) - 1];
         // Counted from the row's own left edge, while the header's captions above start from o.x.
         double at = 0;
         for (size_t c = 0; c < columns.size(); ++c) {
           // A row with fewer cells than there are columns gets empty texts for the rest.
           DisplayObject text = platform::NewText(
               {.text = c < cells.size() ? cells[c] : "", .font = "Arial", .size = fontSize, .color = theme::kInk});
           // A column of 40 leaves the text 30 units: 6 before it and 4 after it.
           core::ResizeLabelForMaxWidth(text, columns[c].width - 10);
           text.SetAnchor(0, 0.5).SetPosition(at + 6, row.height / 2);
           DisplayObject(row.group).Insert(text);
           at += columns[c].width;
         }
       }});
  core::LoadStandardListView(table, rows->size(), {.rowHeight = o.rowHeight});
  view_.Insert(table.View());
  // Inserted last, with a clear fill, so its line is drawn over the edges of the header and the
  // list without hiding them.
  DisplayObject frame = platform::NewRect(o.x + width / 2, o.top + o.height / 2, width, o.height);
  frame.SetFill(platform::Color::Clear()).SetStroke(theme::kLine, 1);
  view_.Insert(frame);
  return table;
}

DisplayObject RecordForm::Caption(const std::string& text, double x, double y, const CaptionStyle& style) {
  DisplayObject caption = platform::NewText(
      {.text = text, .font = style.bold ? "Arial-Bold" : "Arial", .size = style.size, .color = style.color});
  // Has to come before the underline, which takes its length from the caption's final width.
  if (style.maxWidth > 0) core::ResizeLabelForMaxWidth(caption, style.maxWidth);
  caption.SetAnchor(0, 0.5).SetPosition(x, y);
  view_.Insert(caption);
  if (style.underline) {
    // Placed by its middle, so half the caption's width is added to x. At size 20 the line lies 13
    // units below the caption's centre.
    DisplayObject line = platform::NewRect(x + caption.Width() / 2, y + style.size * 0.65, caption.Width(), 1.5);
    line.SetFill(style.color);
    view_.Insert(line);
  }
  return caption;
}

// saveCaption is read now and must be set before this call, while onSave is looked up at the touch
// and may be set later. With onPress the save starts as the finger goes down, otherwise when it
// lifts.
void RecordForm::SaveButton(double x, double y, bool onPress) {
  view_.Insert(core::WideButton4({.text = saveCaption,
                                  .listener =
                                      [this, onPress](const TouchEvent& e) {
                                        if (e.phase == (onPress ? TouchPhase::Began : TouchPhase::Ended) && onSave)
                                          onSave();
                                        return true;
                                      },
                                  .id = "save",
                                  .x = x,
                                  .y = y}));
}

// Tells whether there are dates to choose from, not whether one has been chosen.
bool RecordForm::HasDate() const { return !dates_.empty(); }

std::string RecordForm::Date() const { return core::GetListValue(kDate, "").Text(); }

// The caller says what stands for no choice; the observations screen, for one, passes "-1".
std::string RecordForm::HealthIssue(const std::string& none) const {
  return core::GetListValue(healthIssueName_, none).Text();
}

// Empty when the form has no text box, as comment_ is then still 0.
std::string RecordForm::CommentText() const { return comment_ > 0 ? core::GetMultiLineText(comment_) : ""; }

std::string RecordForm::TextOf(int box) const { return box > 0 ? core::GetMultiLineText(box) : ""; }

// An id with no field gives an empty text, the same as a field left blank.
std::string RecordForm::FieldText(const std::string& id) const {
  core::CoolEditHandle field = core::CoolEdit_GetHandle(id);
  return field ? field.getText() : "";
}

std::string RecordForm::ChoiceValue(const std::string& registryName, const std::string& none) const {
  return core::GetListValue(registryName, none).Text();
}

// Gives the words shown for the choice, where ChoiceValue gives the value stored behind them.
std::string RecordForm::ChoiceText(const std::string& registryName, const std::string& none) const {
  return core::GetListText(registryName, none).Text();
}

// Falls back to "0" when no flag value is registered, as on a form without the field.
std::string RecordForm::RedFlagValue() const { return core::GetListValue(kRedFlag, "0").Text(); }

void RecordForm::ClosePickers() { time_.ClosePicker(); }

// Has to be called when the review overlay closes, since the cover put up by the review button
// does not lift by itself.
void RecordForm::ReviewEnded() { cover_.Remove(); }

}  // namespace recording
