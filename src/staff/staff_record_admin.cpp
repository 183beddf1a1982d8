// The administrator's way into the staff records (staffRecordAdmin), the
// picker of one member, current or former (staffSelectOverlay), and the
// chosen member's record read-only (staffRecordAdminView), from which the
// administrator adds a member, edits this one, processes them as a leaver
// or picks another.
//
// The picker hands its choice back in ViewStaffIndex with RecordsChanged 3.
// The entry screen then opens the view without a back-stack entry of its
// own, so that a step back from the editor the view opens comes back to the
// entry screen.
#include <string>
#include <vector>

#include "core/navigation/navigation.h"
#include "core/overlay_screen.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/groups.h"
#include "core/toolkit/header.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/scroll_cue.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"
#include "platform/files.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"
#include "staff/staff_list.h"
#include "staff/staff_record.h"
#include "staff/staff_record_form.h"

namespace theme = core::theme;

namespace staff {
using namespace core;
namespace {

using platform::DisplayObject;

constexpr double kBandY = 100;
// The tab along the right edge that opens the picker.
constexpr double kTabX = 1002, kTabY = 420;
constexpr const char* kPicker = "staffSelectOverlay";

DisplayObject Band() {
  DisplayObject band = platform::NewImage("Images/staffView.png", 1024, 50);
  band.SetPosition(512, kBandY);
  return band;
}

DisplayObject PickerTab(std::function<void()> open) {
  DisplayObject tab = platform::NewImage("Images/showStaffSections.png");
  tab.SetPosition(kTabX, kTabY);
  tab.SetTouchSize(platform::kLeastTouchTarget);
  tab.OnTouch(OnRelease(std::move(open)));
  return tab;
}

void OpenPicker() {
  if (State().OverlayShow.Truthy()) return;
  State().RecordsChanged = 0;
  OverlayShow(kPicker, "fromRight");
}

DisplayObject PictureButton(const std::string& picture, double x, double y, std::function<void()> act) {
  DisplayObject button = platform::NewImage(picture);
  button.SetPosition(x, y);
  button.SetTouchSize(platform::kLeastTouchTarget);
  button.OnTouch(OnRelease([act = std::move(act)] {
    if (!State().NetworkCallOn.Truthy()) act();
  }));
  return button;
}

void OpenEditor(const platform::Value& id) {
  LoadScreen("staffRecordAdminEdit", {.effect = "slideLeft", .params = platform::MakeParams({{"StaffIDParam", id}})});
}

// ---------------------------------------------------------------------------

class StaffRecordEntry final : public Screen {
  void Create(const Params&) override {
    RemovePrevious();
    State().RecordsChanged = 0;
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    View().Insert(Band());
    View().Insert(PlacedText(
        "Staff Records",
        {.x = 80, .y = kBandY, .size = 20, .font = "Arial-Bold", .color = theme::kInkOnDark, .anchorY = 0.5}));
    DisplayObject bar = platform::NewRoundedRect(430, 190, 700, 64, 8);
    bar.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    bar.OnTouch(OnRelease(OpenPicker));
    View().Insert(bar);
    View().Insert(PlacedText(
        "<< Select Staff Member First >>",
        {.x = 430, .y = 190, .size = 20, .font = "Arial-Bold", .color = theme::kNavy, .anchorX = 0.5, .anchorY = 0.5}));
    View().Insert(PictureButton("Images/addStaffMember.png", 880, 190, [] { OpenEditor(-1); }));
    View().Insert(Hint());
    View().Insert(PickerTab(OpenPicker));
  }

  // What the screen is for, under the bar, until a member is chosen.
  static DisplayObject Hint() {
    return PlacedText("Choose a member of staff to read their record, or add a new member of staff.",
                      {.x = 80, .y = 260, .size = 16, .color = theme::kSoftInk, .anchorY = 0.5});
  }

  void Show(platform::Phase phase) override {
    if (phase == platform::Phase::Did) Ready();
  }

  void OverlayEnded(const std::string&) override {
    State().OverlayShow = false;
    if (State().RecordsChanged.NumberOr(0) != 3) return;
    State().RecordsChanged = 0;
    LoadScreen("staffRecordAdminView", {.effect = "slideLeft", .time = 800, .skipPush = true});
  }
};

// ---------------------------------------------------------------------------

constexpr OverlayWindow kPickerWindow{.left = 584, .top = 40, .width = 430, .height = 718};
constexpr double kPickerRow = 46;

class StaffSelectOverlay final : public OverlayScreen {
 public:
  StaffSelectOverlay()
      : OverlayScreen({.title = "Select Staff Member:",
                       .window = kPickerWindow,
                       .closeEffect = platform::Effect::SlideRight,
                       .closeMs = 600}) {}

 private:
  // The close acts on any touch, even while the list is on its way.
  bool MayClose() const override { return true; }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || asked_) return;
    asked_ = true;
    FetchText("GetStaffList", {StaffListParam(StaffListUse::EveryMember)},
              [this](const std::string& reply) { Build(ReadStaffList(reply, StaffListUse::EveryMember)); });
  }

  // Current members under the first heading up to the first former one,
  // then everyone from there on under the second.
  void Build(std::vector<StaffListRow> members) {
    lines_.clear();
    if (!members.empty()) {
      size_t former = FirstFormerMember(members);
      lines_.push_back({"Active Staff Members", ""});
      for (size_t i = 0; i < members.size(); ++i) {
        if (i == former) lines_.push_back({"Historic Staff Members", ""});
        lines_.push_back({members[i].StaffName, members[i].StaffID});
      }
      if (former == members.size()) lines_.push_back({"Historic Staff Members", ""});
    }
    OverlayWindow inside = Inside();
    list_ = CreateListView({.left = inside.left,
                            .top = inside.top,
                            .width = inside.width,
                            .height = inside.height - 10,
                            .onRowRender = [this](const platform::TableRow& row) { Render(row); },
                            .onRowTouch =
                                [this](const platform::RowTouchEvent& e) {
                                  if (e.phase == platform::RowTouchPhase::Release) Choose(e.row.index);
                                }});
    Body().Insert(list_.View());
    for (const Line& line : lines_)
      list_.InsertRow({.height = kPickerRow,
                       .isCategory = line.id.empty(),
                       .rowColor = line.id.empty() ? theme::kListHeading : platform::colors::kWhite});
  }

  void Render(const platform::TableRow& row) {
    const Line& line = lines_[static_cast<size_t>(row.index) - 1];
    const bool heading = line.id.empty();
    DisplayObject(row.group).Insert(PlacedText(line.text, {.x = 16,
                                                           .y = kPickerRow / 2,
                                                           .size = 17,
                                                           .font = heading ? "Arial-Bold" : "Arial",
                                                           .color = heading ? theme::kInkOnDark : theme::kInk,
                                                           .anchorY = 0.5}));
  }

  void Choose(int index) {
    if (State().NetworkCallOn.Truthy() || index < 1 || static_cast<size_t>(index) > lines_.size()) return;
    const Line& line = lines_[static_cast<size_t>(index) - 1];
    if (line.id.empty()) return;
    State().RecordsChanged = 3;
    State().ViewStaffIndex = line.id;
    Close();
  }

  void Left() override { list_.View().Remove(); }

  struct Line {
    std::string text, id;  // a heading has no id
  };
  bool asked_ = false;
  std::vector<Line> lines_;
  platform::TableView list_;
};

// ---------------------------------------------------------------------------

constexpr double kAreaTop = 128, kAreaHeight = 640;
constexpr double kPhotoX = 860, kPhotoY = 190, kPhotoSide = 180;

class StaffRecordView final : public Screen {
  void Create(const Params&) override {
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    View().Insert(Band());
    heading_ = platform::NewGroup();
    View().Insert(heading_);
    area_ = platform::ScrollView({.left = 0,
                                  .top = kAreaTop,
                                  .width = 980,
                                  .height = kAreaHeight,
                                  .horizontalScrollDisabled = true,
                                  .backgroundColor = std::nullopt,
                                  .bottomPadding = 40});
    View().Insert(area_.View());
    View().Insert(PickerTab(OpenPicker));
  }

  void Show(platform::Phase phase) override {
    if (phase == platform::Phase::Did) Load();
  }

  void OverlayEnded(const std::string&) override {
    State().OverlayShow = false;
    if (State().RecordsChanged.NumberOr(0) != 3) return;
    State().RecordsChanged = 0;
    Clear();
    Load();
  }

  void Destroy() override { Clear(); }

  void Clear() {
    record_.Remove();
    heading_.RemoveChildren();
  }

  void Load() {
    id_ = State().ViewStaffIndex.Text();
    LoadInOrder({.steps = {{.command = "GetStaffRecord",
                            .parameters = [this] { return std::vector<std::string>{id_}; },
                            .read =
                                [this](const std::string& reply) {
                                  Draw(StaffDetails::FromReply(reply));
                                  return true;
                                }}}});
  }

  void Draw(const StaffDetails& d) {
    Clear();
    DisplayObject title = PlacedText("Staff Record for: " + d.Name(), {.x = 80,
                                                                       .y = kBandY,
                                                                       .size = 20,
                                                                       .font = "Arial-Bold",
                                                                       .color = theme::kInkOnDark,
                                                                       .maxWidth = 560,
                                                                       .anchorY = 0.5});
    title.SetTouchSize(platform::kLeastTouchTarget);
    title.OnTouch(OnRelease(OpenPicker));
    heading_.Insert(title);
    const std::string id = id_;
    heading_.Insert(PictureButton("Images/addStaffMember.png", 700, kBandY, [] { OpenEditor(-1); }));
    heading_.Insert(PictureButton("Images/editStaffMember.png", 800, kBandY, [id] { OpenEditor(id); }));
    heading_.Insert(PictureButton("Images/removeStaffMember.png", 900, kBandY, [this] { Leave(); }));

    record_ = platform::NewGroup();
    area_.Content().Insert(record_);
    double y = 34;
    y = Section("Core Details", y);
    y = DrawCoreDetails(record_, d, {.top = y});
    y = Caption(StaffField(field::kEmailCopy)->caption, y);
    record_.Insert(ReadOnlySwitch(600, y - 22, "copy", d.Flag(field::kEmailCopy)).View());
    y += 60;

    y = Section("Rota Details", y);
    for (size_t f : {field::kHours, field::kRotaOrder}) {
      Caption(StaffField(f)->caption, y);
      record_.Insert(ValueBox(d[f], 210, y, 120));
      y += 44;
    }
    Caption(StaffField(field::kOnRota)->caption, y);
    record_.Insert(ReadOnlySwitch(210, y - 22, "rota", d.Flag(field::kOnRota)).View());
    y += 50;
    Caption(StaffField(field::kRotaNotes)->caption, y);
    notes_.View().Remove();
    notes_ = platform::ScrollView({.left = 210,
                                   .top = y - 17,
                                   .width = 520,
                                   .height = 90,
                                   .horizontalScrollDisabled = true,
                                   .backgroundColor = platform::colors::kWhite});
    notes_.Content().Insert(platform::NewText({.text = d[field::kRotaNotes],
                                               .x = 260,
                                               .width = 500,
                                               .font = "Arial",
                                               .size = 15,
                                               .color = theme::kValueInk}));
    record_.Insert(notes_.View());
    y += 130;

    y = Section("Security", y);
    for (const PermissionRow& p : Permissions()) {
      record_.Insert(ReadOnlySwitch(20, y - 22, "perm" + std::to_string(p.field), d.Flag(p.field)).View());
      record_.Insert(PlacedText(p.caption, {.x = 90, .y = y, .size = 16, .font = "Arial-Bold", .anchorY = 0.5}));
      record_.Insert(PlacedText(Description(p, Wording::View),
                                {.x = 300, .y = y - 20, .size = 14, .color = theme::kSoftInk, .width = 640}));
      y += 84;
    }
    ShowPhoto();
    ShowScrollCue(area_, theme::kPage);
    Ready();
  }

  double Section(const std::string& title, double y) {
    record_.Insert(
        PlacedText(title, {.x = 20, .y = y, .size = 20, .font = "Arial-Bold", .color = theme::kNavy, .anchorY = 0.5}));
    return y + 46;
  }

  double Caption(const std::string& text, double y) {
    record_.Insert(
        PlacedText(text, {.x = 20, .y = y, .size = 15, .font = "Arial-Bold", .maxWidth = 560, .anchorY = 0.5}));
    return y;
  }

  // Fetched anew at every load: the editor or the picture screen may have
  // changed it since.
  void ShowPhoto() {
    DisplayObject frame = platform::NewRect(kPhotoX, kPhotoY, kPhotoSide + 4, kPhotoSide + 4);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    record_.Insert(frame);
    // The silhouette, as the staff picker shows it, until a photo comes.
    DisplayObject none = platform::NewImage("Images/blankImage3.png", kPhotoSide, kPhotoSide);
    none.SetPosition(kPhotoX, kPhotoY);
    record_.Insert(none);
    std::string id = id_;
    DownloadPicture(guard(), {.type = "Staff", .id = id, .siteCode = true, .fresh = true},
                    [this, id, none](bool completed, const std::string& path) mutable {
                      if (!completed || id != id_ || !platform::ReadPath(path)) return;
                      none.Remove();
                      DisplayObject picture = platform::NewImageFile(path, kPhotoSide, kPhotoSide);
                      picture.SetPosition(kPhotoX, kPhotoY);
                      record_.Insert(picture);
                    });
  }

  void Leave() {
    std::string id = id_;
    AskLeaver(guard(), [this, id] {
      PostMembershipChange(guard(), {.command = "ProcessStaffLeaver",
                                     .staffId = id,
                                     .unknownTitle = "unknown Error",
                                     .unknownText = "There was an unknown error saving your record.  Please contact "
                                                    "support.",
                                     .onDone = [] { LoadScreen("staffRecordAdmin", {.effect = "slideLeft"}); }});
    });
  }

  std::string id_;
  DisplayObject heading_, record_;
  platform::ScrollView area_, notes_;
};

platform::SceneRegistrar<StaffRecordEntry> entry("staffRecordAdmin");
platform::SceneRegistrar<StaffSelectOverlay> picker(kPicker);
platform::SceneRegistrar<StaffRecordView> view("staffRecordAdminView");

}  // namespace
}  // namespace staff
