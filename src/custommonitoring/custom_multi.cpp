// One entry of a custom type recorded for several residents at once: the
// carer chooses residents from those the type monitors (by touch, or only by
// scanning their fobs where the type demands it), and gives them all one
// date and time, one comment and up to three photos, saved in one post.
// Tried out from the designer, the screen works in full but saves nothing.
//
// The photos go up side by side first; the entry is posted once each has
// its id. A failed upload or a refused post gives "Save Changes" back with
// everything kept, so that the carer can try again.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/link/builders.h"
#include "core/link/pictures.h"
#include "core/link/upload_then_post.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/choice.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/header.h"
#include "core/toolkit/images.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/picture_slot.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/text_helpers.h"
#include "core/toolkit/theme.h"
#include "core/toolkit/time_field.h"
#include "custommonitoring/custom_multi_builder.h"
#include "custommonitoring/custom_multi_rules.h"
#include "custommonitoring/custom_type_design.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "platform/transition.h"
#include "platform/widget_scroll.h"

namespace custommonitoring {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;

constexpr const char* kDateField = "txtDate";
constexpr const char* kSimpleComment = "txtSimpleComment";

// Where the parts stand on the canvas: the band under the header, the
// date and time, the list at the left (the photos in a column at the
// right), and the bar along the foot.
constexpr double kBandTop = 84, kBandHeight = 84, kPictureWidth = 100, kPictureHeight = 80;
constexpr double kLeft = 12, kDateY = 196, kTimeRowY = 238;
constexpr double kListWide = 800, kListNarrow = 500, kRowHeight = 44;
constexpr double kSlotWidth = 325, kSlotHeight = 165, kSlotLeft = 1012 - kSlotWidth, kSlotTop = 184, kSlotGap = 8;
constexpr double kBarTop = 694, kBarY = 731;
// The comment field rises above the bar; the list ends above it.
constexpr double kCommentTop = 640, kCommentLeft = 214, kCommentWidth = 460;

bool RequestRunning() { return State().NetworkCallOn.Truthy(); }

class CustomMulti final : public core::Screen {
 public:
  ~CustomMulti() override { uploads_.Stop(); }

 private:
  void Create(const platform::Params& params) override {
    RemovePrevious();
    custId_ = platform::Field(params, "CustMonitoringID").Text();
    tryIt_ = platform::Field(params, "TryItFirst").Text();
    preview_ = platform::Field(params, "TryItFirst").NumberOr(0) != 0;
    bool noBack = preview_ && platform::Field(params, "NoBack").NumberOr(0) != 0;
    DisplayObject ground = platform::NewRect(512, 384, platform::kCanvasWidth, platform::kCanvasHeight);
    ground.SetFill(theme::kMist);
    View().Insert(ground);
    View().Insert(core::CreateStandardHeader({.buttonSet = preview_ ? std::nullopt : std::optional<int>(1),
                                              .staffName = State().StaffName.Text(),
                                              .hideBack = noBack}));
    content_ = platform::NewGroup();
    content_.SetAlpha(0);
    View().Insert(content_);
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || started_) return;
    started_ = true;
    Fetch("GetCustomMonitoringData", {custId_, State().StaffIndex.Text()},
          [this](const core::Rows& rows) { TypeArrived(rows); }, {.ready = false});
  }

  void Hide(platform::Phase phase) override {
    if (phase == platform::Phase::Will) uploads_.Stop();
  }

  void Destroy() override {
    uploads_.Stop();
    platform::Cancel(pause_);
    builder_.Close();
    time_.ClosePicker();
    core::SuperDDRemoveListBox();
    core::ClearListValue(kDateField);
    core::ClearListValue(kSimpleComment);
    core::DestroyMultiLineEdits();
    State().CameraLoaded = platform::Value();
  }

  // Loading: the type, its residents, its lists, the dates; then the page.

  void TypeArrived(const core::Rows& rows) {
    auto type = ReadCustomTypeDesign(rows);
    if (!type) {
      core::ShowSimpleAlert("Monitoring Not Found", "This area of monitoring could not be read from the server.");
      return Ready();
    }
    type_ = *type;
    auto& s = State();
    Fetch("CustomMonitoringResidents2", {custId_, s.StaffIndex.Text(), tryIt_, s.CSGID.Text()},
          [this](const core::Rows& rows) { ResidentsArrived(rows); }, {.ready = false});
  }

  void ResidentsArrived(const core::Rows& rows) {
    residents_ = ReadMultiResidents(rows);
    if (residents_.empty()) {
      core::ShowSimpleAlert("No " + State().ResidentPlural.Text() + " Available",
                            "You are currently not monitoring any residents for this monitoring type. ");
      Ready();
      core::GoBack();
      return;
    }
    pause_ = platform::After(guard(), 10, [this] { FetchLists(); });
  }

  bool ListComment() const { return type_.commentType == "Simple List" || type_.commentType == "Comment Builder"; }
  bool TextComment() const { return type_.commentType == "Free Text" || type_.commentType == "Comment Builder"; }

  void FetchLists() {
    if (!ListComment()) return FetchDates();
    Fetch("GetCustomMonitoringListData", {custId_, State().StaffIndex.Text()},
          [this](const core::Rows& rows) {
            listRows_ = rows;
            FetchDates();
          },
          {.ready = false});
  }

  void FetchDates() {
    if (!CustomTypeDesign::On(type_.includeDateTime)) return Build(250);
    FetchText("BathDates", {},
              [this](const std::string& reply) {
                for (const core::Row& r : core::GetListDatasetFromResponse(reply, true))
                  if (!r[1].empty()) dates_.push_back({r[1], r[2].empty() ? r[1] : r[2]});
                Build(500);
              },
              {.ready = false});
  }

  // Drawing.

  double ListWidth() const { return type_.Pictures() > 0 ? kListNarrow : kListWide; }

  void Build(double fadeMs) {
    DrawBand();
    double listTop = kDateY - 16;
    if (CustomTypeDesign::On(type_.includeDateTime)) listTop = DrawDateAndTime();
    DrawList(listTop);
    DrawSlots();
    DrawBar();
    platform::TransitionTo(content_, {.alpha = 1, .time = fadeMs});
    if (!type_.description.empty() && type_.DescriptionAsAlert())
      core::ShowSimpleAlert("Description of Monitoring Area", type_.description);
    Ready();
  }

  void DrawBand() {
    DisplayObject band = platform::NewRect(512, kBandTop + kBandHeight / 2, platform::kCanvasWidth, kBandHeight);
    band.SetFill(theme::kNavy);
    content_.Insert(band);
    double titleLeft = kLeft + 8;
    if (type_.hasImage) {
      titleLeft += kPictureWidth + 12;
      ShowTypePicture();
    }
    bool boxed = !type_.description.empty() && !type_.DescriptionAsAlert();
    content_.Insert(
        core::PlacedText("Area of Monitoring: " + type_.monName, {.x = titleLeft,
                                                                  .y = kBandTop + kBandHeight / 2,
                                                                  .size = 20,
                                                                  .font = "Arial-Bold",
                                                                  .color = platform::colors::kWhite,
                                                                  .maxWidth = boxed ? 560 - titleLeft : 990 - titleLeft,
                                                                  .anchorY = 0.5}));
    if (!boxed) return;
    constexpr double boxLeft = 580, boxWidth = 432;
    DisplayObject box =
        platform::NewRect(boxLeft + boxWidth / 2, kBandTop + kBandHeight / 2, boxWidth, kBandHeight - 14);
    box.SetFill(theme::kBand).SetStroke(theme::kLine, 1);
    content_.Insert(box);
    content_.Insert(core::PlacedText(type_.description,
                                     {.x = boxLeft + 10, .y = kBandTop + 12, .size = 13, .width = boxWidth - 20}));
  }

  // The type's own picture at the band's left; the stock icon stands in when
  // it cannot be had.
  void ShowTypePicture() {
    core::CachedPicture(guard(), {.type = "CustMon", .id = custId_, .siteCode = true}, [this](const std::string& path) {
      DisplayObject picture;
      if (!path.empty()) picture = platform::NewImageFile(path, kPictureWidth, kPictureHeight);
      if (!picture.Exists() || picture.Width() <= 0) {
        picture.Remove();
        picture = platform::NewImage("Images/customIcon.png", kPictureHeight, kPictureHeight);
      }
      picture.SetPosition(kLeft + kPictureWidth / 2, kBandTop + kBandHeight / 2);
      content_.Insert(picture);
    });
  }

  // Returns the top of the list beneath.
  double DrawDateAndTime() {
    content_.Insert(
        core::PlacedText("Date:", {.x = kLeft, .y = kDateY, .size = 16, .font = "Arial-Bold", .anchorY = 0.5}));
    core::ChoiceList dates;
    for (const auto& [value, text] : dates_) dates.push_back({value, text});
    DisplayObject date = core::SuperDropDown({.width = 200,
                                              .left = 64,
                                              .y = kDateY,
                                              .list = dates,
                                              .name = kDateField,
                                              .boxHeight = 34,
                                              .modalTitle = "Date:"});
    if (!dates_.empty())
      date.Insert(core::SetListValue(
          {.name = kDateField, .value = dates_[0].first, .text = dates_[0].second, .x = 64, .y = kDateY}));
    content_.Insert(date);
    bool ownRow = type_.Pictures() > 0;
    time_.Make(content_,
               {.left = ownRow ? 64.0 : 360.0, .y = ownRow ? kTimeRowY : kDateY, .opensOnRelease = true, .mayOpen = [] {
                  return !RequestRunning();
                }});
    return (ownRow ? kTimeRowY : kDateY) + 28;
  }

  void DrawList(double top) {
    double bottom = TextComment() ? kCommentTop - 28 : kBarTop - 12;
    double width = ListWidth();
    DisplayObject frame = platform::NewRect(kLeft + width / 2, top + (bottom - top) / 2, width + 2, bottom - top + 2);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    content_.Insert(frame);
    list_ = platform::TableView({.left = kLeft,
                                 .top = top,
                                 .width = width,
                                 .height = bottom - top,
                                 .onRowRender = [this](const platform::TableRow& row) { DrawResident(row); },
                                 .onRowTouch =
                                     [this](const platform::RowTouchEvent& e) {
                                       if (e.phase != platform::RowTouchPhase::Release) return;
                                       Flip(static_cast<size_t>(e.row.index - 1));
                                     }});
    content_.Insert(list_.View());
    for (size_t i = 0; i < residents_.size(); ++i) list_.InsertRow({.height = kRowHeight});
    listTop_ = top;
    DrawSelectControl();
  }

  void DrawResident(const platform::TableRow& row) {
    size_t i = static_cast<size_t>(row.index - 1);
    if (i >= residents_.size()) return;
    DisplayObject group(row.group);
    group.Insert(core::PlacedText(
        residents_[i].name, {.x = 14, .y = row.height / 2, .size = 16, .maxWidth = row.width - 90, .anchorY = 0.5}));
    platform::Switch tick = core::CreateYesNoButton({.left = row.width - 56,
                                                     .top = row.height / 2 - 22,
                                                     .id = "resident" + std::to_string(i + 1),
                                                     .initState = residents_[i].selected ? 1 : 0,
                                                     .onSwitch = [this, i](const core::SwitchEvent& e) {
                                                       // Fobs alone choose, and nothing changes while a request runs:
                                                       // the switch goes back to what the list holds.
                                                       if (CustomTypeDesign::On(type_.mustUseQRCodes) ||
                                                           RequestRunning() || i >= residents_.size())
                                                         return RedrawSoon();
                                                       residents_[i].selected = e.isOn;
                                                     }});
    group.Insert(tick.View());
  }

  void RedrawSoon() {
    platform::Soon(guard(), [this] {
      if (list_.Exists()) list_.ReloadData();
    });
  }

  void Flip(size_t i) {
    if (CustomTypeDesign::On(type_.mustUseQRCodes) || RequestRunning() || i >= residents_.size()) return;
    residents_[i].selected = !residents_[i].selected;
    RedrawSoon();
  }

  void DrawSelectControl() {
    selectControl_.Remove();
    double x = kLeft + ListWidth() + (type_.Pictures() > 0 ? 82 : 100);
    if (CustomTypeDesign::On(type_.mustUseQRCodes)) {
      selectControl_ = core::StandardImage({.name = "QRCodeIcon.png",
                                            .x = x,
                                            .y = listTop_ + 32,
                                            .listener = core::OnRelease([this] { Scan(); }),
                                            .width = 72,
                                            .height = 64});
    } else {
      selectControl_ = core::WideButton4({.text = allChosen_ ? "De-select All" : "Select All",
                                          .listener = core::OnRelease([this] { ChooseAll(); }),
                                          .id = "selectAll",
                                          .x = x,
                                          .y = listTop_ + 22,
                                          .width = 150});
    }
    content_.Insert(selectControl_);
  }

  void ChooseAll() {
    if (RequestRunning()) return;
    allChosen_ = !allChosen_;
    SelectAll(residents_, allChosen_);
    RedrawSoon();
    platform::Soon(guard(), [this] { DrawSelectControl(); });
  }

  void Scan() {
    if (RequestRunning() || State().CameraLoaded.Truthy()) return;
    State().CameraLoaded = 1;
    scanBar_.Remove();
    scanBar_ = platform::NewGroup();
    DisplayObject band = platform::NewRect(512, 22, platform::kCanvasWidth, 44);
    band.SetFill(theme::kNavy);
    scanBar_.Insert(band);
    scanBar_.Insert(core::PlacedText("Please scan the " + State().ResidentNounL.Text() + " QR Code...",
                                     {.x = 512,
                                      .y = 22,
                                      .size = 18,
                                      .font = "Arial-Bold",
                                      .color = platform::colors::kWhite,
                                      .anchorX = 0.5,
                                      .anchorY = 0.5}));
    View().Insert(scanBar_);
    platform::ScanQrCode(guard(), [this](bool ok, const std::string& scanned) {
      State().CameraLoaded = platform::Value();
      scanBar_.Remove();
      if (!ok) return;
      switch (ApplyResidentScan(residents_, scanned, State().QRCodePrefix.Text())) {
        case ScanOutcome::Flipped:
          return RedrawSoon();
        case ScanOutcome::NotFound:
          return core::ShowSimpleAlert(
              State().ResidentNoun.Text() + " Not Found",
              "The " + State().ResidentNounL.Text() + " you have scanned is not in your list.");
        case ScanOutcome::Invalid:
          return core::ShowSimpleAlert("QR Code Invalid",
                                       "The QR Code has been changed.  Please ask for an updated QR Code Image.");
      }
    });
  }

  void DrawSlots() {
    for (int n = 0; n < type_.Pictures(); ++n)
      slots_[n].Make(content_, guard(),
                     {.use = core::PictureSlotUse::HealthIssue,
                      .left = kSlotLeft,
                      .top = kSlotTop + n * (kSlotHeight + kSlotGap),
                      .number = n + 1,
                      .width = kSlotWidth,
                      .height = kSlotHeight,
                      .emptyPicture = "Images/blankImage5.png",
                      .mayAct = [this] { return !RequestRunning() && !saving_; }});
  }

  void DrawBar() {
    DisplayObject bar = platform::NewRect(512, kBarTop + (768 - kBarTop) / 2, platform::kCanvasWidth, 768 - kBarTop);
    bar.SetFill(theme::kBand);
    content_.Insert(bar);
    if (type_.CareReview() > 0)
      content_.Insert(core::WideButton4({.text = "View " + State().CareNoun.Text() + " Review",
                                         .listener = core::OnRelease([this] { OpenReview(); }),
                                         .id = "careReview",
                                         .x = 100,
                                         .y = kBarY,
                                         .width = 180,
                                         .fitCaption = true}));
    if (TextComment()) {
      content_.Insert(core::PlacedText(
          "Comment:", {.x = kCommentLeft, .y = kCommentTop - 4, .size = 14, .font = "Arial-Bold", .anchorY = 1}));
      core::MultilineEdit field = core::MultilineLabelEdit({.x = kCommentLeft,
                                                            .y = kCommentTop + (760 - kCommentTop) / 2,
                                                            .width = kCommentWidth,
                                                            .height = 760 - kCommentTop,
                                                            .fontSize = 14,
                                                            .title = "Comment"});
      commentField_ = field.number;
      content_.Insert(field.group);
      if (type_.commentType == "Comment Builder")
        content_.Insert(core::WideButton4({.text = "Build...",
                                           .listener = core::OnRelease([this] { OpenBuilder(); }),
                                           .id = "build",
                                           .x = kCommentLeft + kCommentWidth + 70,
                                           .y = kBarY,
                                           .width = 110}));
    } else if (type_.commentType == "Simple List") {
      content_.Insert(core::PlacedText("Please Select Comment:",
                                       {.x = 214, .y = kBarY, .size = 15, .font = "Arial-Bold", .anchorY = 0.5}));
      core::ChoiceList list{{kNothingChosen, kPleaseSelect}};
      for (const ListItem& i : NamedList(listRows_, SimpleListName(type_.commentList)))
        list.push_back({i.value, i.text});
      DisplayObject drop = core::SuperDropDown({.width = 320,
                                                .left = 400,
                                                .y = kBarY,
                                                .list = list,
                                                .name = kSimpleComment,
                                                .direction = "up",
                                                .boxHeight = 34,
                                                .modalTitle = "Please Select Comment:"});
      drop.Insert(core::SetListValue(
          {.name = kSimpleComment, .value = kNothingChosen, .text = kPleaseSelect, .x = 400, .y = kBarY}));
      content_.Insert(drop);
    }
    ShowSaveControl();
  }

  // Saving.

  void ShowSaveControl() {
    saveControl_.Remove();
    if (preview_) return;
    if (saving_) {
      saveControl_ = core::PlacedText(
          "Please Wait...", {.x = 930, .y = kBarY, .size = 17, .font = "Arial-Bold", .anchorX = 0.5, .anchorY = 0.5});
    } else {
      saveControl_ = core::WideButton4({.text = "Save Changes",
                                        .listener = core::OnRelease([this] { Save(); }),
                                        .id = "save",
                                        .x = 930,
                                        .y = kBarY});
    }
    content_.Insert(saveControl_);
  }

  std::string Comment() const {
    if (TextComment()) return core::GetMultiLineText(commentField_);
    if (type_.commentType == "Simple List") return core::GetListText(kSimpleComment, "").Text();
    return "";
  }

  void Save() {
    if (RequestRunning() || saving_ || preview_) return;
    if (TextComment() && Comment().empty())
      return core::ShowSimpleAlert("No Comment Entered",
                                   "You need to build or enter a comment to save your monitoring.");
    if (type_.commentType == "Simple List" &&
        core::GetListValue(kSimpleComment, kNothingChosen).Text() == kNothingChosen)
      return core::ShowSimpleAlert("No Comment Selected", "Please select a comment from the list.");
    if (SelectedCount(residents_) == 0)
      return core::ShowSimpleAlert("No " + State().ResidentPlural.Text() + " Selected",
                                   "You must select at least one " + State().ResidentNounL.Text() + ".");
    saving_ = true;
    ShowSaveControl();
    // The slots that hold a picture, in order; the others post 0.
    std::vector<size_t> filled;
    core::UploadThenPostOptions options;
    for (int n = 0; n < type_.Pictures(); ++n) {
      if (!slots_[n].HasPicture()) continue;
      auto upload = slots_[n].Upload(State().StaffIndex.Text());
      if (!upload) {
        core::ShowSimpleAlert("Photo Not Saved", "A photo could not be prepared for saving.  Please take it again.");
        return GiveBack();
      }
      filled.push_back(static_cast<size_t>(n));
      options.pictures.push_back(*upload);
    }
    options.post = [this, filled](const std::vector<std::string>& ids) {
      std::array<std::string, 3> imageIds = {"0", "0", "0"};
      for (size_t k = 0; k < filled.size() && k < ids.size(); ++k) imageIds[filled[k]] = ids[k];
      Post(imageIds);
    };
    options.failed = [this] { GiveBack(); };
    uploads_.Start(std::move(options));
  }

  void Post(const std::array<std::string, 3>& imageIds) {
    MultiEntry entry{.staffIndex = State().StaffIndex.Text(),
                     .dateValue = CustomTypeDesign::On(type_.includeDateTime)
                                      ? core::GetListValue(kDateField, "").Text() + " " + time_.Text()
                                      : "-1",
                     .comment = Comment(),
                     .mcids = McidList(residents_),
                     .imageIds = imageIds};
    ConfirmAndSave({.command = "MonitoringSaveCustomMulti",
                    .postData = MultiEntryBody(entry),
                    .successWords = {"Completed"},
                    .savedTitle = "Records Saved",
                    .savedText = "Your monitoring records have been saved.",
                    .failedTitle = "Error",
                    .failedText = "Your records have not been saved. Please contact support.",
                    .onFailed = [this] { GiveBack(); }});
  }

  void GiveBack() {
    uploads_.Stop();
    saving_ = false;
    ShowSaveControl();
  }

  // The comment builder and the care review.

  void OpenBuilder() {
    if (RequestRunning() || saving_) return;
    CommentLists lists = ReadCommentLists("Comment Builder", type_.commentList);
    MultiCommentBuilderOptions options{.mayAct = [] { return !RequestRunning(); },
                                       .onContinue = [this](const BuilderChoices& c) { BuildComment(c); }};
    for (int p = 0; p < 4; ++p)
      options.parts[p] = {.caption = lists.prompts[p], .items = NamedList(listRows_, lists.lists[p])};
    builder_.Open(View(), std::move(options));
  }

  void BuildComment(const BuilderChoices& c) {
    core::NetworkParamsBuilder body;
    body.AppendRaw("custMonID", platform::EscapeForServer(custId_))
        .AppendRaw("StaffID", State().StaffIndex.Text())
        .AppendRaw("List1", platform::EscapeForServer(c.list1))
        .AppendRaw("List2", platform::EscapeForServer(c.list2))
        .AppendRaw("List3", platform::EscapeForServer(c.list3))
        .AppendRaw("List4", platform::EscapeForServer(c.list4));
    // A refused account, a failure or a server's page builds nothing: the
    // field and the panel stay as they were.
    ConfirmAndSave(
        core::ReadingPost("BuildCustomMonitoringTemplate", body.postString(), [this](const std::string& reply) {
          std::string field = core::GetMultiLineText(commentField_);
          core::SetMultiLineText(commentField_, AddBuiltComment(field, reply));
          builder_.Close();
        }));
  }

  void OpenReview() {
    if (State().OverlayShow.Truthy() || RequestRunning()) return;
    dim_.Remove();
    dim_ = core::FadeScreen();
    View().Insert(dim_);
    core::OverlayShow("careReviewInfo", "fromLeft",
                      platform::MakeParams({{"clientID", -1}, {"sectionID", type_.CareReview()}}));
    if (!State().OverlayShow.Truthy()) dim_.Remove();
  }

  void OverlayEnded(const std::string&) override {
    dim_.Remove();
    State().OverlayShow = false;
  }

  std::string custId_, tryIt_;
  bool preview_ = false, started_ = false, saving_ = false, allChosen_ = false;
  CustomTypeDesign type_;
  std::vector<MultiResident> residents_;
  core::Rows listRows_;
  std::vector<std::pair<std::string, std::string>> dates_;
  int commentField_ = 0;
  double listTop_ = 0;
  platform::TimerHandle pause_;
  platform::TableView list_;
  core::TimeField time_;
  std::array<core::PictureSlot, 3> slots_;
  core::UploadThenPost uploads_;
  MultiCommentBuilder builder_;
  DisplayObject content_, selectControl_, saveControl_, scanBar_, dim_;
};

platform::SceneRegistrar<CustomMulti> registrar("customMonitoringMulti");

}  // namespace
}  // namespace custommonitoring
