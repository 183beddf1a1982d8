/*
 * Runs a bulk recording screen from its shape. Create draws the fixed parts; Show then starts a
 * chain of requests, each sent from the reply to the one before, for the QR setting, the dates,
 * the comment lists and the residents. The rows hold the residents and their ticks, while a second
 * list of indexes into them says which are shown; drawing, ticking and saving share both, and each
 * resident reply replaces them. A save passes its checks, is posted, and then leads to a new list
 * or a step back.
 */
#include "recording/bulk_record_screen.h"

#include <algorithm>

#include "core/link/pictures.h"
#include "core/navigation/navigation.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/header.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/text_helpers.h"
#include "core/toolkit/theme.h"
#include "platform/device.h"
#include "platform/loop.h"
#include "platform/stage.h"
#include "platform/widget_scroll.h"
#include "recording/record_lists.h"

namespace theme = core::theme;

namespace recording {
namespace {

using core::ContainsInAnyCase;
using core::OnRelease;
using core::State;
using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// Where things stand: one column from the left margin, the stages one
// under the other, the list between the second stage and the bottom bar.
constexpr double kMargin = 30, kTitleY = 86, kStage1Y = 128, kStage2Y = 172;
constexpr double kDateRowHeight = 30;
constexpr double kButtonX = 905;

// Gives a picture or a bold label, both anchored by the middle of their left edge at the margin.
// The size counts for text only, and a picture's path is not put through Worded. A caller that
// wants another place moves the result, as BuildDateChoice does.
DisplayObject Heading(const std::string& text, double y, double size) {
  if (text.starts_with("Images/")) {
    DisplayObject picture = platform::NewImage(text);
    picture.SetAnchor(0, 0.5).SetPosition(kMargin, y);
    return picture;
  }
  DisplayObject label =
      platform::NewText({.text = Worded(text), .font = "Arial-Bold", .size = size, .color = theme::kInk});
  label.SetAnchor(0, 0.5).SetPosition(kMargin, y);
  return label;
}

bool RequestRunning() { return State().NetworkCallOn.Truthy(); }

// The name under which the drop-down's choice is stored. The select function reads the chosen
// index back through it, so building, reading and clearing must all use the same one.
constexpr const char* kDateField = "txtDate";

// Reads the first two characters of the time as the hour, so 16:05 gives 16. Text that is no
// number gives 0 and so counts as early in the day.
int HourNow() {
  auto hour = platform::ParseNumber(core::NowTimeText().substr(0, 2));
  return hour ? static_cast<int>(*hour) : 0;
}

}  // namespace

// Building and loading.

void BulkRecordScreen::Create(const core::Params&) {
  RemovePrevious();
  DisplayObject back = platform::NewRect(512, 384, platform::kCanvasWidth, platform::kCanvasHeight);
  back.SetFill(theme::kMist);
  View().Insert(back);
  View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
  if (!shape_.title.empty()) View().Insert(Heading(shape_.title, kTitleY, 22));
  // Only the first two captions are drawn here; the third goes into the bottom bar further down.
  // The size test lets a shape list fewer.
  for (size_t i = 0; i < shape_.stages.size() && i < 2; ++i)
    if (!shape_.stages[i].empty()) View().Insert(Heading(shape_.stages[i], i == 0 ? kStage1Y : kStage2Y, 17));

  // This draws just the box and its tap. ChooseDate puts the date's text into it once the dates
  // are in, and until then ToggleDateList ignores the tap.
  if (!shape_.dateCommand.empty() && !shape_.dateDropDown)
    View().Insert(core::CreateComboBoxDropDown({.label = Worded(shape_.dateCaption),
                                                .width = shape_.dateWidth,
                                                .left = shape_.dateLeft,
                                                .y = kStage1Y,
                                                .listener = OnRelease([this] { ToggleDateList(); })}));
  // Settled once, so that the field and RecordDate agree for as long as the screen lives, even if
  // the setting changes meanwhile. RecordDate reads the time field only when this is true, which
  // is when the field has been made.
  timeShown_ =
      shape_.time == TimeShown::Always || (shape_.time == TimeShown::WhenPrecise && core::Is(State().PreciseBulk, 1));
  if (timeShown_) {
    core::TimeFieldOptions time = shape_.timeField;
    time.y = kStage1Y;
    // The field is held back by readiness alone, not by a running request as in Acts. A shape
    // without readyFlag lets it answer from the start.
    time.mayAnswer = [this] { return !shape_.readyFlag || ready_; };
    time_.Make(View(), time);
  }

  // The list ends 10 above the bottom bar: with the default top of 200 it is 618 - 10 - 200 = 408
  // high, and with the default right end it is 1024 - 60 = 964 wide.
  board_.Make(View(), {.left = kMargin,
                       .top = shape_.listTop,
                       .width = shape_.contentRight - 2 * kMargin,
                       .height = kBulkBarTop - 10 - shape_.listTop,
                       .tiles = shape_.tiles,
                       .onRowTap = [this](size_t i) { TapRow(i); },
                       .onTickBox = [this](size_t i, bool on) { return SetTick(i, on); },
                       .onTileTap = [this](size_t i) { TapTile(i); },
                       .onInfo = shape_.infoIcon ? std::function<void(size_t)>([this](size_t i) {
                         // The index is tested at the time of the tap, because a newer and shorter
                         // list may have replaced the rows. An open overlay blocks the icon too.
                         if (i < rows_.size() && !RequestRunning() && !State().OverlayShow.Truthy()) RowInfo(rows_[i]);
                       })
                                                 : nullptr,
                       .detailLeft = shape_.detailLeft,
                       .detailColor = shape_.detailColor});

  bar_ = platform::NewGroup();
  // The rectangle is placed by its centre. The bar runs from 618 to 768, so it is 150 high with
  // its middle at 693.
  DisplayObject band = platform::NewRect(shape_.contentRight / 2, kBulkBarTop + (768 - kBulkBarTop) / 2,
                                         shape_.contentRight, 768 - kBulkBarTop);
  band.SetFill(theme::kBand);
  bar_.Insert(band);
  if (shape_.stages.size() > 2 && !shape_.stages[2].empty())
    bar_.Insert(Heading(shape_.stages[2], kBulkBarTop + 16, 17));
  // The comment stage has a group of its own inside the bar, so ReadResidents can empty and
  // rebuild it while the band and the caption stay.
  stage_ = platform::NewGroup();
  bar_.Insert(stage_);
  View().Insert(bar_);
}

void BulkRecordScreen::Show(platform::Phase phase) {
  // The requests start in this one phase, so that one appearance of the screen starts one chain.
  if (phase != platform::Phase::Did) return;
  auto& s = State();
  ready_ = false;
  pictures_ = !shape_.picture.type.empty() && !core::Is(s.UsePicturesMobile, 0);
  // With a QR setting the button has to wait for the reply, since only then is it known whether it
  // is the scanner's icon or "Select All".
  if (shape_.qrSetting.empty()) {
    ShowSelectButtons();
    return FetchDates();
  }
  FetchText("GetSystemSetting", {shape_.qrSetting}, [this](const std::string& r) { ReadSetting(r); }, {.ready = false});
}

void BulkRecordScreen::ReadSetting(const std::string& reply) {
  auto value = platform::ParseNumber(core::GetListDatasetFromResponse(reply)[1][2]);
  // Only a value of exactly 1 turns scanning on. One that is no number leaves it off, and the rows
  // can be ticked by hand.
  qrMode_ = value && *value == 1;
  if (qrMode_)
    ShowAlert({"QR Scan Required",
               "Please note, for this area of monitoring you are requried to scan a <ResidentPluralL> QR Code."});
  ShowSelectButtons();
  FetchDates();
}

// The dates, then (unless they come with each resident list) the comment
// lists, then the residents.
void BulkRecordScreen::FetchDates() {
  // The rest of the chain, run from the dates' reply or at once where the shape has no dates. When
  // the residents come first, ReadResidents fetches the comment lists itself.
  auto next = [this] {
    if (shape_.listsAfterResidents) {
      if (!dates_.empty()) BuildDateChoice();
      return FetchResidents();
    }
    FetchLists([this] { BuildStageAndFetch(); });
  };
  if (shape_.dateCommand.empty()) return next();
  FetchText(shape_.dateCommand, {},
            [this, next](const std::string& r) {
              dates_ = BulkDates(r, shape_.partOfDay);
              next();
            },
            {.ready = false});
}

void BulkRecordScreen::FetchLists(std::function<void()> then) {
  // The second step is made first, so that the reply to the responses can run it. A list with no
  // name is passed over, and with neither named `then` runs at once without a request.
  auto actions = [this, then = std::move(then)] {
    if (shape_.actions.empty()) return then();
    FetchText("MonComments", {shape_.actions},
              [this, then](const std::string& r) {
                actions_ = CommentList(r);
                then();
              },
              {.ready = false});
  };
  if (shape_.responses.empty()) return actions();
  FetchText("MonComments", {shape_.responses},
            [this, actions](const std::string& r) {
              responses_ = CommentList(r);
              actions();
            },
            {.ready = false});
}

void BulkRecordScreen::BuildStageAndFetch() {
  // Showing the screen again reads the dates and residents again, but must not put a second set of
  // controls into the same group.
  if (!stageBuilt_) BuildCommentStage();
  stageBuilt_ = true;
  if (!shape_.dateCommand.empty() && dates_.empty()) {
    // Without a date nothing can be recorded; the screen says so and can
    // be left.
    board_.ShowMessage("There are no dates to record against.");
    // No resident request follows on this path, so the wait has to be ended here. Save stays
    // blocked because ChosenDate is null.
    return Ready();
  }
  if (!dates_.empty()) BuildDateChoice();
  FetchResidents();
}

void BulkRecordScreen::BuildDateChoice() {
  // The default is worked out each time the dates are fetched, so coming back to the screen drops
  // an earlier choice.
  size_t index = DefaultDateIndex(dates_.size(), HourNow(), shape_.defaultByHour);
  if (!shape_.dateDropDown) return ChooseDate(index);
  // Set directly, because the select function runs only for a later choice and the callers fetch
  // the residents for this date straight afterwards.
  date_ = index;
  // The old field and its stored value go first, so a second build leaves neither two fields nor
  // an old choice under the shared name.
  dateField_.Remove();
  core::ClearListValue(kDateField);
  dateField_ = platform::NewGroup();
  DisplayObject caption = Heading(shape_.dateCaption, kStage1Y, 16);
  // Heading places its label from the margin; here it is anchored by its right end instead, 8
  // before the field. With a dateLeft of 480 the caption ends at 472.
  caption.SetAnchor(1, 0.5).SetPosition(shape_.dateLeft - 8, kStage1Y);
  dateField_.Insert(caption);
  core::ChoiceList rows;
  for (const auto& d : dates_) rows.push_back({d.DateValue, d.DisplayValue});
  DisplayObject field =
      core::SuperDropDown({.width = shape_.dateWidth,
                           .left = shape_.dateLeft,
                           .y = kStage1Y,
                           .list = rows,
                           .name = kDateField,
                           .selectFunction =
                               [this](const std::string&, double, double) {
                                 auto chosen = core::GetListIndex(kDateField).Number();
                                 // The list counts from 1 and dates_ from 0, so the third choice
                                 // sets date_ to 2. A missing or out-of-range number leaves the
                                 // date as it was.
                                 if (!chosen || *chosen < 1 || *chosen > static_cast<double>(dates_.size())) return;
                                 date_ = static_cast<size_t>(*chosen) - 1;
                                 if (shape_.reloadOnDate) FetchResidents();
                               },
                           .fontSize = 15,
                           .boxHeight = 30,
                           .modalTitle = Worded(shape_.dateCaption)});
  field.Insert(core::SetListValue({.name = kDateField,
                                   .value = dates_[index].DateValue,
                                   .text = dates_[index].DisplayValue,
                                   .x = shape_.dateLeft,
                                   .y = kStage1Y,
                                   .fontSize = 15}));
  dateField_.Insert(field);
  View().Insert(dateField_);
}

void BulkRecordScreen::BuildCommentStage() {
  // With the bar at 618 this is 704, which puts "Build..." at 672 and "Save Changes" at 736.
  double y = kBulkBarTop + 86;
  if (shape_.reviewSection > 0)
    stage_.Insert(core::WideHighButton({.text = Worded("View <CareNoun> Review"),
                                        .listener = OnRelease([this] { OpenReview(); }),
                                        .id = "review",
                                        .x = 110,
                                        .y = y}));
  // Without the review button the comment takes its place too.
  bool review = shape_.reviewSection > 0;
  MakeCommentField(review ? 210 : kMargin, y, review ? 590 : 770, 96);
  stage_.Insert(core::WideButton4({.text = "Build...",
                                   .listener = OnRelease([this] { OpenBuilder(); }),
                                   .id = "build",
                                   .x = kButtonX,
                                   .y = y - 32}));
  stage_.Insert(core::WideButton4(
      {.text = "Save Changes", .listener = OnRelease([this] { Save(); }), .id = "save", .x = kButtonX, .y = y + 32}));
}

void BulkRecordScreen::MakeCommentField(double x, double y, double width, double height) {
  // The editor is named by the comment stage's caption; a stage drawn as a
  // picture has no words to repeat.
  const std::string& stage = shape_.stages.size() > 2 ? shape_.stages[2] : std::string();
  std::string title = stage.empty() || stage.ends_with(".png") ? "Comment" : Worded(stage);
  core::MultilineEdit comment =
      core::MultilineLabelEdit({.x = x, .y = y, .width = width, .height = height, .title = title});
  // Later reads and writes go by this number. 0 stands for no field, which Comment and
  // ReadResidents test for.
  commentField_ = comment.number;
  stage_.Insert(comment.group);
}

// Shows the date but fetches nothing; the callers decide whether the residents follow. The index
// is used unchecked, so it must lie inside dates_.
void BulkRecordScreen::ChooseDate(size_t index) {
  date_ = index;
  dateText_.Remove();
  dateText_ = platform::NewText({.text = dates_[index].DisplayValue, .size = 16, .color = theme::kInk});
  // The text starts 10 inside the box, so taking off 40 leaves 30 free on the right: in a box 270
  // wide it is held to 230.
  core::ResizeLabelForMaxWidth(dateText_, shape_.dateWidth - 40);
  dateText_.SetAnchor(0, 0.5).SetPosition(shape_.dateLeft + 10, kStage1Y);
  View().Insert(dateText_);
}

void BulkRecordScreen::FetchResidents() { FetchResidentsWith(shape_.residentCommand, shape_.residentParams); }

void BulkRecordScreen::FetchResidentsWith(const std::string& command,
                                          const std::function<std::vector<std::string>(const BulkDate&)>& params) {
  const BulkDate* date = ChosenDate();
  // A shape without a parameter function sends no values. One with it gets an empty row when no
  // date is chosen, so it need not test for null.
  std::vector<std::string> values = params ? params(date ? *date : BulkDate{}) : std::vector<std::string>{};
  FetchText(command, values, [this](const std::string& r) { ReadResidents(r); }, {.ready = false});
}

void BulkRecordScreen::ReadResidents(const std::string& reply) {
  // A new list starts with an empty comment, so the text of one save is not carried into the next.
  // On a first load where the residents precede the lists there is no field yet.
  if (commentField_ > 0) core::SetMultiLineText(commentField_, "");
  rows_ = ResidentRows(reply, shape_.layout);
  // The indexes start again as 0, 1, 2 and so on for the new rows, which undoes any earlier
  // ShowOnly. Old indexes could point past the end of a shorter list.
  shown_.clear();
  for (size_t i = 0; i < rows_.size(); ++i) shown_.push_back(i);
  // In QR mode nobody starts ticked, since a tick there stands for a scanned code.
  if (shape_.preTick && !qrMode_) PreTick(rows_, State().ClientID.NumberOr(0));
  // Reset before the button is drawn again, so that it reads "Select All" for the new list.
  allTicked_ = false;
  ShowSelectButtons();
  // The hook runs after the rows and indexes are replaced and before the test for an empty list,
  // so an override must cope with no residents.
  ResidentsArrived();
  if (rows_.empty()) return NoResidents();
  if (!shape_.listsAfterResidents) return ShowResidents();
  FetchLists([this] {
    // The comment stage is made afresh for every list.
    stage_.RemoveChildren();
    core::DestroyMultiLineEdits();
    // Forgets the destroyed editor before the stage is rebuilt. If a member's stage makes no
    // comment field, this stays 0 and Comment gives "" without asking for an editor that has gone.
    commentField_ = 0;
    BuildCommentStage();
    ShowResidents();
  });
}

void BulkRecordScreen::NoResidents() {
  if (shape_.emptyList.title.empty()) return ShowResidents();
  ShowAlert(shape_.emptyList);
  // Lifts the hold on navigation before stepping back, in the same order as after a save.
  Ready();
  core::GoBack();
}

void BulkRecordScreen::ShowResidents() {
  if (!pictures_) {
    board_.ShowList(&rows_, shown_);
    // Set once the rows are on the board; only Show takes it back.
    ready_ = true;
    return Ready();
  }
  LoadPictures();
}

void BulkRecordScreen::ShowOnly(std::vector<size_t> shown) {
  // Bad indexes are dropped here because Record, SelectAll and LoadPictures use the entries of
  // shown_ on rows_ without a test.
  std::erase_if(shown, [this](size_t i) { return i >= rows_.size(); });
  shown_ = std::move(shown);
  ShowResidents();
}

// Every picture counts as done once it is in the cache or its download has
// ended, whether or not it brought a picture; the tiles come when all are.
void BulkRecordScreen::LoadPictures() {
  // Cuts off the downloads of the list before, so that a late one cannot store its path against a
  // row of the new list.
  loads_.Renew();
  // Sized by all rows, not by the shown ones, so that one index serves rows_ and pictureFiles_
  // alike.
  pictureFiles_.assign(rows_.size(), "");
  size_t total = shown_.size();
  // Each callback holds its own copy of `done`, so the count is shared between them and lives
  // until the last has gone. With 12 rows and 3 pending, the progress shows 9 of 12.
  auto pending = std::make_shared<size_t>(total);
  board_.ShowProgress(0, total);
  auto done = [this, pending, total] {
    --*pending;
    board_.ShowProgress(total - *pending, total);
    if (*pending == 0) BuildTiles();
  };
  const ResidentPicture& look = shape_.picture;
  // Rows with no picture to ask for end together, on the loop's next turn.
  size_t refused = 0;
  for (size_t i : shown_) {
    const BulkResidentRow& r = rows_[i];
    std::string id = look.byGuid ? r.ClientGUID : r.ClientID;
    // The home's own residents keep the plain cache name; other sites'
    // pictures carry their site in it, since ids are counted per site.
    core::PictureRequest request{
        .type = look.type, .id = id, .siteGuid = r.SiteGUID, .siteCode = look.siteCode, .page = look.page};
    if (!r.OtherSite())
      request.fileName = core::IsSafeServerId(id) ? core::PictureCacheName({.type = look.type, .id = id}) : "";
    if (!core::IsSafeServerId(id) || core::PictureCacheName(request).empty()) {
      ++refused;
      continue;
    }
    core::CachedPicture(loads_.guard(), request, [this, i, done](const std::string& path) {
      // The path is stored before `done` is called, because the last call builds the tiles from
      // these paths.
      if (i < pictureFiles_.size()) pictureFiles_[i] = path;
      board_.PreparePicture(i, path);
      done();
    });
  }
  if (refused > 0)
    platform::Soon(loads_.guard(), [done, refused] {
      // Refused rows are part of the total, so each must be counted down or the tiles would never
      // come. Of 10 rows with 2 refused, eight downloads leave 2 pending and this loop takes them
      // to 0.
      for (size_t n = 0; n < refused; ++n) done();
    });
  // With no rows there is no callback to reach zero, so the tiles are built directly.
  if (total == 0) BuildTiles();
  // The buttons wait for the tiles; navigation may not.
  if (!shape_.haltUntilTiles) Ready();
}

void BulkRecordScreen::BuildTiles() {
  board_.ShowTiles(&rows_, shown_, pictureFiles_);
  ready_ = true;
  if (shape_.haltUntilTiles) Ready();
}

void BulkRecordScreen::Destroy() {
  builder_.Close();
  time_.ClosePicker();
  dateList_.Remove();
  core::SuperDDRemoveListBox();
  // The choice is stored under a name and not in this object, so it would otherwise outlast the
  // screen.
  if (shape_.dateDropDown) core::ClearListValue(kDateField);
  core::DestroyMultiLineEdits();
  // The download callbacks hold a pointer to this screen, so they must be cut off before it goes.
  loads_.End();
}

// Choosing.

void BulkRecordScreen::ToggleDateList() {
  // An open list can be closed even while a request runs; opening one needs dates and no request.
  if (dateList_.Exists()) return dateList_.Remove();
  if (dates_.empty() || RequestRunning()) return;
  dateList_ = platform::NewGroup();
  // The list grows to ten rows at most: 3 dates make it 90 high, and 14 make it 300.
  double height = kDateRowHeight * static_cast<double>(std::min<size_t>(dates_.size(), 10));
  double left = shape_.dateLeft, width = shape_.dateWidth;
  platform::TableView list({.left = left,
                            .top = kStage1Y + 14,
                            .width = width,
                            .height = height,
                            .onRowRender =
                                [this](const platform::TableRow& row) {
                                  size_t i = static_cast<size_t>(row.index - 1);
                                  if (i >= dates_.size()) return;
                                  DisplayObject text = platform::NewText(
                                      {.text = dates_[i].DisplayValue, .size = 15, .color = theme::kInk});
                                  text.SetAnchor(0, 0.5).SetPosition(10, row.height / 2);
                                  platform::DisplayObject(row.group).Insert(text);
                                },
                            .onRowTouch =
                                [this](const platform::RowTouchEvent& e) {
                                  if (e.phase != platform::RowTouchPhase::Release || RequestRunning()) return;
                                  size_t i = static_cast<size_t>(e.row.index - 1);
                                  // Removing the list at once would take the table away while it
                                  // is still handling this touch. The index is copied out of the
                                  // event first and tested again later, as the dates may have
                                  // changed by then.
                                  platform::Soon(guard(), [this, i] {
                                    dateList_.Remove();
                                    if (i >= dates_.size()) return;
                                    ChooseDate(i);
                                    if (shape_.reloadOnDate) FetchResidents();
                                  });
                                }});
  DisplayObject frame = platform::NewRect(left + width / 2, kStage1Y + 14 + height / 2, width + 2, height + 2);
  frame.SetFill(platform::colors::kWhite).SetStroke(theme::kBoxLine, 1);
  dateList_.Insert(frame);
  dateList_.Insert(list.View());
  for (size_t i = 0; i < dates_.size(); ++i) list.InsertRow({.height = kDateRowHeight});
  View().Insert(dateList_);
}

void BulkRecordScreen::TapRow(size_t index) {
  if (qrMode_ || RequestRunning() || index >= rows_.size()) return;
  rows_[index].ticked = !rows_[index].ticked;
  board_.Redraw();
}

// False means the rows were left as they were. Unlike TapRow this does not redraw; the board gets
// the answer instead.
bool BulkRecordScreen::SetTick(size_t index, bool on) {
  if (qrMode_ || !Acts() || index >= rows_.size()) return false;
  rows_[index].ticked = on;
  return true;
}

void BulkRecordScreen::TapTile(size_t index) {
  if (qrMode_ || index >= rows_.size()) return;
  // Unless Multiselect is 1, a tap clears the ticks of all other rows, shown or not. A second tap
  // on the ticked tile then leaves nobody ticked.
  if (!core::Is(State().Multiselect, 1))
    for (size_t i = 0; i < rows_.size(); ++i)
      if (i != index) rows_[i].ticked = false;
  rows_[index].ticked = !rows_[index].ticked;
  board_.Redraw();
}

void BulkRecordScreen::ShowSelectButton(bool shown) {
  selectShown_ = shown;
  ShowSelectButtons();
}

void BulkRecordScreen::ShowSelectButtons() {
  // The old button goes first, so this can be called whenever the mode, the label or the
  // visibility changes.
  selectButton_.Remove();
  if (!selectShown_) return;
  // With the default right end this gives 1024 - 119 = 905, in line with "Build..." and "Save
  // Changes".
  double x = shape_.contentRight - 119, y = shape_.selectY;
  if (qrMode_) {
    selectButton_ = core::StandardImage(
        {.name = "scanCode.png", .x = x, .y = y, .listener = OnRelease([this] { Scan(); }), .width = 56, .height = 56});
  } else {
    selectButton_ = core::WideButton4({.text = allTicked_ ? "De-select All" : "Select All",
                                       .listener = OnRelease([this] { SelectAll(); }),
                                       .id = "selectAll",
                                       .x = x,
                                       .y = y});
  }
  View().Insert(selectButton_);
}

void BulkRecordScreen::SelectAll() {
  if (!Acts() || shown_.empty()) return;
  allTicked_ = !allTicked_;
  // Every shown row takes the flag's value and is not turned over by itself: with 3 of 8 ticked by
  // hand, the first tap ticks all 8 and the next clears them.
  for (size_t i : shown_) rows_[i].ticked = allTicked_;
  board_.Redraw();
  // The button to be replaced is the one whose release is being handled, so it is remade on the
  // loop's next turn.
  platform::Soon(guard(), [this] { ShowSelectButtons(); });
}

void BulkRecordScreen::Scan() {
  if (RequestRunning()) return;
  State().CameraLoaded = 1;
  scanBar_.Remove();
  scanBar_ = platform::NewGroup();
  DisplayObject band = platform::NewRect(512, 22, platform::kCanvasWidth, 44);
  band.SetFill(theme::kNavy);
  scanBar_.Insert(band);
  DisplayObject text = platform::NewText(
      {.text = Worded(shape_.scanText), .font = "Arial-Bold", .size = 18, .color = platform::colors::kWhite});
  text.SetPosition(512, 22);
  scanBar_.Insert(text);
  View().Insert(scanBar_);
  platform::ScanQrCode(guard(), [this](bool ok, const std::string& scanned) {
    // The flag and the bar are cleared before the result is looked at, so a scan that fails leaves
    // neither behind.
    State().CameraLoaded = platform::Value();
    scanBar_.Remove();
    if (!ok) return;
    switch (ApplyScan(rows_, scanned, State().QRCodePrefix.Text())) {
      case ScanResult::Toggled:
        return board_.Redraw();
      case ScanResult::NotFound:
        return ShowAlert({"<ResidentNoun> Not Found", "The <ResidentNounL> you have scanned is not in your list."});
      case ScanResult::Invalid:
        return ShowAlert(
            {"QR Code Invalid", "The QR Code has been changed.  Please ask for an updated QR Code Image."});
    }
  });
}

void BulkRecordScreen::OpenBuilder() {
  OpenBuilder({.responseCaption = shape_.builderCaption,
               .responses = responses_,
               .actions = actions_,
               .wording = CareWording(Worded(shape_.notRequiredBy)),
               .onBuilt = [this](const std::string& block) { core::SetMultiLineText(commentField_, block, true); }});
}

void BulkRecordScreen::OpenBuilder(CommentBuilderOptions options) {
  if (!Acts()) return;
  builder_.Open(View(), std::move(options));
}

void BulkRecordScreen::OpenReview() {
  if (!Acts() || State().OverlayShow.Truthy()) return;
  cover_.Remove();
  cover_ = core::FadeScreen();
  View().Insert(cover_);
  core::OverlayShow("careReviewInfo", "fromLeft",
                    platform::MakeParams({{"clientID", -1}, {"sectionID", shape_.reviewSection}}));
  // If no overlay opened, OverlayEnded will not come to take the cover away, so it is removed
  // here.
  if (!State().OverlayShow.Truthy()) cover_.Remove();
}

void BulkRecordScreen::OverlayEnded(const std::string&) {
  cover_.Remove();
  State().OverlayShow = false;
}

// Without readyFlag only a running request holds the controls back; with it, a list must also have
// been drawn since the last Show.
bool BulkRecordScreen::Acts() const { return (!shape_.readyFlag || ready_) && !RequestRunning(); }

// Saving.

const BulkDate* BulkRecordScreen::ChosenDate() const { return date_ < dates_.size() ? &dates_[date_] : nullptr; }

std::string BulkRecordScreen::Comment() const { return commentField_ > 0 ? core::GetMultiLineText(commentField_) : ""; }

std::string BulkRecordScreen::RecordDate() const {
  const BulkDate* d = ChosenDate();
  if (!d) return "";
  if (timeShown_) return d->DateValue + " " + time_.Text();
  if (shape_.partOfDay) return d->DateValue + " " + d->When;
  return d->DateValue;
}

MonitoringSave BulkRecordScreen::Record() const {
  std::vector<SiteRow> sites;
  // Shown rows go in whether ticked or not, in list order, each with its flag for SiteRuns.
  for (size_t i : shown_) sites.push_back({rows_[i].SiteGUID, rows_[i].MCID, rows_[i].ticked});
  return {.StaffGuid = State().StaffGuid.Text(),
          .DateValue = RecordDate(),
          .Comment = Comment(),
          .SiteSave = SiteRuns(sites)};
}

std::optional<Alert> BulkRecordScreen::CheckRecord() const {
  if (Comment().empty()) return shape_.emptyComment;
  return std::nullopt;
}

std::string BulkRecordScreen::SaveData() const { return MonitoringSavePostData(Record()); }

void BulkRecordScreen::Save() {
  if (!Acts() || (!shape_.dateCommand.empty() && !ChosenDate())) return;
  // The first check that fails shows its alert and ends the save, so the member's own check is
  // heard before the one for ticks.
  if (auto alert = CheckRecord()) return ShowAlert(*alert);
  if (std::none_of(rows_.begin(), rows_.end(), [](const BulkResidentRow& r) { return r.ticked; }))
    return ShowAlert(shape_.nobodyTicked);
  SaveChecked();
}

void BulkRecordScreen::SaveChecked() { PostRecord(SaveData()); }

void BulkRecordScreen::PostRecord(const std::string& data, std::function<void()> failed) {
  std::function<bool(const std::string&)> accepted;
  if (shape_.successWords.empty())
    accepted = [words = shape_.failWords](const std::string& reply) {
      // With "denied" among the words, "Request Denied" counts as refused. With no words, none_of
      // is true and SaysFailure alone decides.
      return !core::SaysFailure(reply) && std::none_of(words.begin(), words.end(), [&reply](const std::string& w) {
        return ContainsInAnyCase(reply, w);
      });
    };
  // The usual step back is turned off, since onSaved itself chooses between leaving and staying.
  ConfirmAndSave({.command = shape_.saveCommand,
                  .postData = data,
                  .successWords = shape_.successWords,
                  .accepted = accepted,
                  .savedTitle = "Records Saved",
                  .savedText = Worded(shape_.savedText),
                  .goBack = false,
                  .onSaved =
                      [this](const std::string&) {
                        // This is tested first, so it holds even when the screen was opened for
                        // one resident. Either fetch ends in ReadResidents, which clears the
                        // comment and replaces the ticks.
                        if (!shape_.reloadCommand.empty())
                          return FetchResidentsWith(shape_.reloadCommand, shape_.reloadParams);
                        // Opened for one resident, the screen has done its
                        // job; otherwise the list comes again for the next.
                        if (State().ClientID.NumberOr(0) > 0) {
                          Ready();
                          core::GoBack();
                        } else {
                          FetchResidents();
                        }
                      },
                  .failedTitle = Worded(shape_.saveFailed.title),
                  .failedText = Worded(shape_.saveFailed.text),
                  .onFailed = std::move(failed)});
}

}  // namespace recording
