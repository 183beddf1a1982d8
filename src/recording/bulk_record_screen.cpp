#include "recording/bulk_record_screen.h"

#include <algorithm>

#include "core/link/pictures.h"
#include "core/navigation/navigation.h"
#include "core/toolkit/buttons.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/header.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/replies.h"
#include "platform/device.h"
#include "platform/loop.h"
#include "platform/stage.h"
#include "platform/widget_scroll.h"
#include "recording/record_lists.h"

namespace recording {
namespace {

using core::State;
using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// Where things stand: one column from the left margin, the stages one
// under the other, the list between the second stage and the bottom bar.
constexpr double kMargin = 30, kTitleY = 86, kStage1Y = 128, kStage2Y = 172;
constexpr double kListTop = 200, kListHeight = kBulkBarTop - 10 - kListTop;
constexpr double kDateLeft = 480, kDateWidth = 270, kTimeLeft = 840, kDateRowHeight = 30;
constexpr double kButtonX = 905;
constexpr Color kInk = Color::Rgb(51, 51, 51), kBackground = Color::Rgb(244, 246, 248),
                kBarColor = Color::Rgb(226, 232, 240);

DisplayObject Heading(const std::string& text, double y, double size) {
  DisplayObject label = platform::NewText({.text = Worded(text), .font = "Arial-Bold", .size = size, .color = kInk});
  label.SetAnchor(0, 0.5).SetPosition(kMargin, y);
  return label;
}

// A handler that acts once a finger lifts.
core::TouchListener OnRelease(std::function<void()> act) {
  return [act = std::move(act)](const TouchEvent& e) {
    if (e.phase == TouchPhase::Ended) act();
    return true;
  };
}

bool RequestRunning() { return State().NetworkCallOn.Truthy(); }

int HourNow() {
  auto hour = platform::ParseNumber(core::NowTimeText().substr(0, 2));
  return hour ? static_cast<int>(*hour) : 0;
}

}  // namespace

// Building and loading.

void BulkRecordScreen::Create(const core::Params&) {
  RemovePrevious();
  DisplayObject back = platform::NewRect(512, 384, platform::kCanvasWidth, platform::kCanvasHeight);
  back.SetFill(kBackground);
  View().Insert(back);
  View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
  if (!shape_.title.empty()) View().Insert(Heading(shape_.title, kTitleY, 22));
  for (size_t i = 0; i < shape_.stages.size() && i < 2; ++i)
    View().Insert(Heading(shape_.stages[i], i == 0 ? kStage1Y : kStage2Y, 17));

  View().Insert(core::CreateComboBoxDropDown({.label = Worded(shape_.dateCaption),
                                              .width = kDateWidth,
                                              .left = kDateLeft,
                                              .y = kStage1Y,
                                              .listener = OnRelease([this] { ToggleDateList(); })}));
  timeShown_ =
      shape_.time == TimeShown::Always || (shape_.time == TimeShown::WhenPrecise && core::Is(State().PreciseBulk, 1));
  if (timeShown_)
    time_.Make(View(), {.left = kTimeLeft, .y = kStage1Y, .mayAnswer = [this] { return !shape_.readyFlag || ready_; }});

  board_.Make(View(), {.left = kMargin,
                       .top = kListTop,
                       .width = platform::kCanvasWidth - 2 * kMargin,
                       .height = kListHeight,
                       .tiles = shape_.tiles,
                       .onRowTap = [this](size_t i) { TapRow(i); },
                       .onTickBox = [this](size_t i, bool on) { return SetTick(i, on); },
                       .onTileTap = [this](size_t i) { TapTile(i); }});

  bar_ = platform::NewGroup();
  DisplayObject band =
      platform::NewRect(512, kBulkBarTop + (768 - kBulkBarTop) / 2, platform::kCanvasWidth, 768 - kBulkBarTop);
  band.SetFill(kBarColor);
  bar_.Insert(band);
  if (shape_.stages.size() > 2) bar_.Insert(Heading(shape_.stages[2], kBulkBarTop + 16, 17));
  View().Insert(bar_);
}

void BulkRecordScreen::Show(platform::Phase phase) {
  if (phase != platform::Phase::Did) return;
  auto& s = State();
  s.HaltNav = 1;
  ready_ = false;
  pictures_ = !shape_.picture.type.empty() && !core::Is(s.UsePicturesMobile, 0);
  if (shape_.qrSetting.empty()) {
    ShowSelectButtons();
    return FetchText(shape_.dateCommand, {}, [this](const std::string& r) { ReadDates(r); }, {.ready = false});
  }
  FetchText("GetSystemSetting", {shape_.qrSetting}, [this](const std::string& r) { ReadSetting(r); }, {.ready = false});
}

void BulkRecordScreen::ReadSetting(const std::string& reply) {
  auto value = platform::ParseNumber(core::GetListDatasetFromResponse(reply)[1][2]);
  qrMode_ = value && *value == 1;
  if (qrMode_)
    ShowAlert({"QR Scan Required",
               "Please note, for this area of monitoring you are requried to scan a <ResidentPluralL> QR Code."});
  ShowSelectButtons();
  FetchText(shape_.dateCommand, {}, [this](const std::string& r) { ReadDates(r); }, {.ready = false});
}

void BulkRecordScreen::ReadDates(const std::string& reply) {
  dates_ = BulkDates(reply, shape_.partOfDay);
  auto actions = [this] {
    if (shape_.actions.empty()) return BuildStageAndFetch();
    FetchText("MonComments", {shape_.actions},
              [this](const std::string& r) {
                actions_ = CommentList(r);
                BuildStageAndFetch();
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
  if (!stageBuilt_) BuildCommentStage();
  stageBuilt_ = true;
  if (dates_.empty()) {
    // Without a date nothing can be recorded; the screen says so and can
    // be left.
    board_.ShowMessage("There are no dates to record against.");
    return Ready();
  }
  ChooseDate(DefaultDateIndex(dates_.size(), HourNow(), shape_.defaultByHour));
  FetchResidents();
}

void BulkRecordScreen::BuildCommentStage() {
  double y = kBulkBarTop + 86;
  if (shape_.reviewSection > 0)
    bar_.Insert(core::WideHighButton({.text = Worded("View <CareNoun> Review"),
                                      .listener = OnRelease([this] { OpenReview(); }),
                                      .id = "review",
                                      .x = 110,
                                      .y = y}));
  core::MultilineEdit comment = core::MultilineLabelEdit({.x = 210, .y = y, .width = 590, .height = 96});
  commentField_ = comment.number;
  bar_.Insert(comment.group);
  bar_.Insert(core::WideButton4({.text = "Build...",
                                 .listener = OnRelease([this] { OpenBuilder(); }),
                                 .id = "build",
                                 .x = kButtonX,
                                 .y = y - 32}));
  bar_.Insert(core::WideButton4(
      {.text = "Save Changes", .listener = OnRelease([this] { Save(); }), .id = "save", .x = kButtonX, .y = y + 32}));
}

void BulkRecordScreen::ChooseDate(size_t index) {
  date_ = index;
  dateText_.Remove();
  dateText_ = platform::NewText({.text = dates_[index].DisplayValue, .size = 16, .color = kInk});
  core::ResizeLabelForMaxWidth(dateText_, kDateWidth - 40);
  dateText_.SetAnchor(0, 0.5).SetPosition(kDateLeft + 10, kStage1Y);
  View().Insert(dateText_);
}

void BulkRecordScreen::FetchResidents() {
  std::vector<std::string> params =
      shape_.residentParams ? shape_.residentParams(dates_[date_]) : std::vector<std::string>{};
  FetchText(shape_.residentCommand, params, [this](const std::string& r) { ReadResidents(r); }, {.ready = false});
}

void BulkRecordScreen::ReadResidents(const std::string& reply) {
  if (commentField_ > 0) core::SetMultiLineText(commentField_, "");
  rows_ = ResidentRows(reply, shape_.layout);
  if (!qrMode_) PreTick(rows_, State().ClientID.NumberOr(0));
  allTicked_ = false;
  ShowSelectButtons();
  if (rows_.empty() && !shape_.emptyList.title.empty()) {
    ShowAlert(shape_.emptyList);
    Ready();
    core::GoBack();
    return;
  }
  if (!pictures_) {
    board_.ShowList(&rows_);
    ready_ = true;
    return Ready();
  }
  LoadPictures();
}

// Every picture counts as done once it is in the cache or its download has
// ended, whether or not it brought a picture; the tiles come when all are.
void BulkRecordScreen::LoadPictures() {
  loads_.Renew();
  pictureFiles_.assign(rows_.size(), "");
  auto pending = std::make_shared<size_t>(rows_.size());
  board_.ShowProgress(0, rows_.size());
  auto done = [this, pending] {
    --*pending;
    board_.ShowProgress(rows_.size() - *pending, rows_.size());
    if (*pending == 0) BuildTiles();
  };
  for (size_t i = 0; i < rows_.size(); ++i) {
    const BulkResidentRow& r = rows_[i];
    std::string id = shape_.picture.byGuid ? r.ClientGUID : r.ClientID;
    // The home's own residents keep the plain cache name; other sites'
    // pictures carry their site in it, since ids are counted per site.
    core::PictureRequest request{.type = shape_.picture.type, .id = id, .siteGuid = r.SiteGUID};
    if (!r.OtherSite())
      request.fileName =
          core::IsSafeServerId(id) ? core::PictureCacheName({.type = shape_.picture.type, .id = id}) : "";
    if (!core::IsSafeServerId(id) || core::PictureCacheName(request).empty()) {
      platform::Soon(loads_.guard(), done);
      continue;
    }
    core::CachedPicture(loads_.guard(), request, [this, i, done](const std::string& path) {
      if (i < pictureFiles_.size()) pictureFiles_[i] = path;
      done();
    });
  }
  if (rows_.empty()) BuildTiles();
  // The buttons wait for the tiles; navigation does not.
  Ready();
}

void BulkRecordScreen::BuildTiles() {
  board_.ShowTiles(&rows_, pictureFiles_);
  ready_ = true;
}

void BulkRecordScreen::Destroy() {
  builder_.Close();
  time_.ClosePicker();
  dateList_.Remove();
  core::DestroyMultiLineEdits();
  loads_.End();
}

// Choosing.

void BulkRecordScreen::ToggleDateList() {
  if (dateList_.Exists()) return dateList_.Remove();
  if (dates_.empty() || RequestRunning()) return;
  dateList_ = platform::NewGroup();
  double height = kDateRowHeight * static_cast<double>(std::min<size_t>(dates_.size(), 10));
  platform::TableView list({.left = kDateLeft,
                            .top = kStage1Y + 14,
                            .width = kDateWidth,
                            .height = height,
                            .onRowRender =
                                [this](const platform::TableRow& row) {
                                  size_t i = static_cast<size_t>(row.index - 1);
                                  if (i >= dates_.size()) return;
                                  DisplayObject text =
                                      platform::NewText({.text = dates_[i].DisplayValue, .size = 15, .color = kInk});
                                  text.SetAnchor(0, 0.5).SetPosition(10, row.height / 2);
                                  platform::DisplayObject(row.group).Insert(text);
                                },
                            .onRowTouch =
                                [this](const platform::RowTouchEvent& e) {
                                  if (e.phase != platform::RowTouchPhase::Release || RequestRunning()) return;
                                  size_t i = static_cast<size_t>(e.row.index - 1);
                                  platform::Soon(guard(), [this, i] {
                                    dateList_.Remove();
                                    if (i >= dates_.size()) return;
                                    ChooseDate(i);
                                    FetchResidents();
                                  });
                                }});
  DisplayObject frame =
      platform::NewRect(kDateLeft + kDateWidth / 2, kStage1Y + 14 + height / 2, kDateWidth + 2, height + 2);
  frame.SetFill(platform::colors::kWhite).SetStroke(Color::Rgb(166, 166, 166), 1);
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

bool BulkRecordScreen::SetTick(size_t index, bool on) {
  if (qrMode_ || !Acts() || index >= rows_.size()) return false;
  rows_[index].ticked = on;
  return true;
}

void BulkRecordScreen::TapTile(size_t index) {
  if (qrMode_ || index >= rows_.size()) return;
  if (!core::Is(State().Multiselect, 1))
    for (size_t i = 0; i < rows_.size(); ++i)
      if (i != index) rows_[i].ticked = false;
  rows_[index].ticked = !rows_[index].ticked;
  board_.Redraw();
}

void BulkRecordScreen::ShowSelectButtons() {
  selectButton_.Remove();
  if (qrMode_) {
    selectButton_ = core::StandardImage({.name = "scanCode.png",
                                         .x = kButtonX,
                                         .y = kStage2Y - 2,
                                         .listener = OnRelease([this] { Scan(); }),
                                         .width = 56,
                                         .height = 56});
  } else {
    selectButton_ = core::WideButton4({.text = allTicked_ ? "De-select All" : "Select All",
                                       .listener = OnRelease([this] { SelectAll(); }),
                                       .id = "selectAll",
                                       .x = kButtonX,
                                       .y = kStage2Y - 2});
  }
  View().Insert(selectButton_);
}

void BulkRecordScreen::SelectAll() {
  if (!Acts() || rows_.empty()) return;
  allTicked_ = !allTicked_;
  for (auto& r : rows_) r.ticked = allTicked_;
  board_.Redraw();
  platform::Soon(guard(), [this] { ShowSelectButtons(); });
}

void BulkRecordScreen::Scan() {
  if (RequestRunning()) return;
  State().CameraLoaded = 1;
  scanBar_.Remove();
  scanBar_ = platform::NewGroup();
  DisplayObject band = platform::NewRect(512, 22, platform::kCanvasWidth, 44);
  band.SetFill(Color::Rgb(2, 56, 91));
  scanBar_.Insert(band);
  DisplayObject text = platform::NewText({.text = Worded("Please scan the <ResidentNounL> QR Code..."),
                                          .font = "Arial-Bold",
                                          .size = 18,
                                          .color = platform::colors::kWhite});
  text.SetPosition(512, 22);
  scanBar_.Insert(text);
  View().Insert(scanBar_);
  platform::ScanQrCode(guard(), [this](bool ok, const std::string& scanned) {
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
  if (!Acts()) return;
  builder_.Open(View(),
                {.responseCaption = shape_.builderCaption,
                 .responses = responses_,
                 .actions = actions_,
                 .wording = CareWording(Worded(shape_.notRequiredBy)),
                 .onBuilt = [this](const std::string& block) { core::SetMultiLineText(commentField_, block, true); }});
}

void BulkRecordScreen::OpenReview() {
  if (!Acts() || State().OverlayShow.Truthy()) return;
  cover_.Remove();
  cover_ = core::FadeScreen();
  View().Insert(cover_);
  core::OverlayShow("careReviewInfo", "fromLeft",
                    platform::MakeParams({{"clientID", -1}, {"sectionID", shape_.reviewSection}}));
  if (!State().OverlayShow.Truthy()) cover_.Remove();
}

void BulkRecordScreen::OverlayEnded(const std::string&) {
  cover_.Remove();
  State().OverlayShow = false;
}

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
  for (const auto& r : rows_) sites.push_back({r.SiteGUID, r.MCID, r.ticked});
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
  if (!Acts() || !ChosenDate()) return;
  if (auto alert = CheckRecord()) return ShowAlert(*alert);
  if (std::none_of(rows_.begin(), rows_.end(), [](const BulkResidentRow& r) { return r.ticked; }))
    return ShowAlert({"No <ResidentPlural> Selected", "You must select at least one <ResidentNounL>."});
  ConfirmAndSave({.command = shape_.saveCommand,
                  .postData = SaveData(),
                  .successWords = shape_.successWords,
                  .savedTitle = "Records Saved",
                  .savedText = Worded(shape_.savedText),
                  .goBack = false,
                  .onSaved =
                      [this](const std::string&) {
                        // Opened for one resident, the screen has done its
                        // job; otherwise the list comes again for the next.
                        if (State().ClientID.NumberOr(0) > 0) {
                          core::GoBack();
                        } else {
                          FetchResidents();
                        }
                      },
                  .failedTitle = Worded(shape_.saveFailed.title),
                  .failedText = Worded(shape_.saveFailed.text)});
}

}  // namespace recording
