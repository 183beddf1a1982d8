// The care plan's memory box: the memories recorded for the chosen
// resident, as the chosen filter selects them, each with the reaction the
// resident last showed, how often it was shown and what it holds. A row
// opens the memory to show it; a row's reaction opens the history of its
// reactions.
#include <vector>

#include "careplan/memories_look.h"
#include "careplan/memories_rules.h"
#include "careplan/section_frame.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/radio_row.h"
#include "core/toolkit/theme.h"
#include "platform/widget_scroll.h"

namespace careplan {
namespace {

namespace theme = core::theme;
using core::State;
using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// A reaction saved in the viewer: the list is read again.
constexpr int kReactionSaved = 4;

constexpr double kFilterY = 162, kListLeft = 50, kListTop = 192, kListWidth = 924;
// Four memories fill the list exactly, so that no row is cut at its foot.
constexpr double kHeadingHeight = 40, kRowHeight = 131, kListHeight = kHeadingHeight + 4 * kRowHeight;
// The columns: the last reaction, the memory, who recorded it.
constexpr double kReactionX = 80, kTextX = 170, kTextWidth = 540, kTextHeight = 80, kAuthorX = 730, kAuthorWidth = 184;
constexpr double kFaceSize = 56, kIconSize = 28;

class MemoryBox final : public SectionScreen {
 public:
  MemoryBox() : SectionScreen({.caption = "Memory Box"}) {}

 private:
  void BuildSection() override {
    std::vector<std::string> captions;
    for (const MemoryFilter& f : kMemoryFilters) captions.push_back(f.label);
    DisplayObject filters = platform::NewGroup();
    View().Insert(filters);
    filters_.Make(filters, {.captions = captions,
                            .left = 60,
                            .centreY = kFilterY,
                            .fontSize = 15,
                            .chosen = FilterIndex(kFirstMemoryFilter),
                            .onPress = [this](size_t i) { ChooseFilter(i); }});
  }

  static size_t FilterIndex(int value) {
    for (size_t i = 0; i < std::size(kMemoryFilters); ++i)
      if (kMemoryFilters[i].value == value) return i;
    return 0;
  }

  // Once the card has come, and after a resident switch: the list with the
  // filter in force.
  void LoadSection() override {
    NewList();
    FetchMemories();
  }

  void NewList() {
    pictureTouched_ = false;
    memories_.clear();
    if (list_.Exists()) list_.View().Remove();
    list_ = platform::TableView({.left = kListLeft,
                                 .top = kListTop,
                                 .width = kListWidth,
                                 .height = kListHeight,
                                 .isBounceEnabled = false,
                                 .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); },
                                 .onRowTouch = [this](const platform::RowTouchEvent& e) { RowTouched(e); }});
    Content().Insert(list_.View());
  }

  // The list holds the screen until it has come, whatever the reply.
  void FetchMemories() {
    std::string filter = std::to_string(kMemoryFilters[filters_.Chosen()].value);
    FetchCut("GetCarePlanMemories", {ResidentId(), filter}, core::Holding([this](const core::Rows& rows) {
               memories_ = MemoryBoxRows(rows);
               list_.DeleteAllRows();
               if (!memories_.empty()) {
                 list_.InsertRow({.height = kHeadingHeight, .rowColor = theme::kBand});
                 for (size_t i = 0; i < memories_.size(); ++i) list_.InsertRow({.height = kRowHeight});
               }
               Loaded();
             }));
  }

  // Any filter pressed, the one already on too, lists again from the card
  // already held.
  void ChooseFilter(size_t index) {
    auto& s = State();
    if (s.GuardUp() || s.OverlayShow.Truthy() || !HasResident()) {
      filters_.Light(FilterIndexShown());
      return;
    }
    filters_.Light(index);
    shown_ = index;
    NewList();
    FetchMemories();
  }
  size_t FilterIndexShown() const { return shown_; }

  void DrawRow(const platform::TableRow& row) {
    DisplayObject group(row.group);
    if (row.index == 1) {
      group.Insert(core::PlacedText("Last Shown Reaction", {.x = kReactionX,
                                                            .y = 11,
                                                            .size = 15,
                                                            .font = "Arial-Bold",
                                                            .color = theme::kNavy,
                                                            .maxWidth = 150,
                                                            .anchorX = 0.5}));
      group.Insert(core::PlacedText(
          "Memory Summary",
          {.x = kTextX, .y = 11, .size = 15, .font = "Arial-Bold", .color = theme::kNavy, .maxWidth = 300}));
      group.Insert(core::PlacedText(
          "Recorded By",
          {.x = kAuthorX, .y = 11, .size = 15, .font = "Arial-Bold", .color = theme::kNavy, .maxWidth = kAuthorWidth}));
      return;
    }
    size_t k = static_cast<size_t>(row.index - 2);
    if (k >= memories_.size()) return;
    const MemoryBoxRow& m = memories_[k];
    DrawReaction(group, m);
    group.Insert(MemoryTextBox({.text = m.NoteDetail,
                                .left = kTextX,
                                .top = 8,
                                .width = kTextWidth,
                                .height = kTextHeight,
                                .fill = theme::kMist}));
    double y = 8 + kTextHeight + 6 + kIconSize / 2;
    double x = kTextX + kIconSize / 2;
    group.Insert(platform::NewImage("Images/BinsIcon.png", kIconSize, kIconSize).SetPosition(x, y));
    DisplayObject count =
        core::PlacedText(m.ShownText(), {.x = x + kIconSize / 2 + 6, .y = y - 9, .size = 14, .maxWidth = 120});
    group.Insert(count);
    x += kIconSize / 2 + 6 + count.Width() + 18 + kIconSize / 2;
    for (const std::string& icon : m.ItemIcons()) {
      group.Insert(platform::NewImage(icon, kIconSize, kIconSize).SetPosition(x, y));
      x += kIconSize + 10;
    }
    group.Insert(core::PlacedText(m.EnteredBy, {.x = kAuthorX, .y = 12, .size = 14, .maxWidth = kAuthorWidth}));
    group.Insert(core::PlacedText(
        m.EnteredWhen, {.x = kAuthorX, .y = 36, .size = 13, .color = theme::kSoftInk, .maxWidth = kAuthorWidth}));
    group.Insert(core::PlacedText(
        m.DateTime, {.x = kAuthorX, .y = 58, .size = 13, .color = theme::kSoftInk, .maxWidth = kAuthorWidth}));
    group.Insert(core::PlacedText(
        "View Memory...",
        {.x = kAuthorX, .y = 92, .size = 15, .font = "Arial-Bold", .color = theme::kAccent, .maxWidth = kAuthorWidth}));
  }

  // The reaction last shown, which opens the memory's reactions; or, for a
  // memory never shown, a picture that takes no touch.
  void DrawReaction(DisplayObject group, const MemoryBoxRow& m) {
    int code = m.LastEmotionCode();
    if (code == 0) {
      group.Insert(platform::NewImage(m.NotShownPicture(), 40, 40).SetPosition(kReactionX, 40));
      group.Insert(core::PlacedText(
          "Not Shown", {.x = kReactionX, .y = 68, .size = 14, .font = "Arial-Bold", .maxWidth = 150, .anchorX = 0.5}));
      return;
    }
    DisplayObject face = platform::NewImage(EmotionPicture(code), kFaceSize, kFaceSize);
    face.SetPosition(kReactionX, 12 + kFaceSize / 2);
    face.OnTouch([this, id = m.MemoryBoxID](const TouchEvent& e) {
      if (e.phase == TouchPhase::Began) pictureTouched_ = true;
      if (e.phase == TouchPhase::Ended && !State().OverlayShow.Truthy() && !State().GuardUp())
        ShowOwnOverlay("MemoryReactions", "fade", platform::MakeParams({{"MemoryBoxID", id}}));
      return true;
    });
    group.Insert(face);
    group.Insert(core::PlacedText(
        EmotionCaption(code),
        {.x = kReactionX, .y = 74, .size = 14, .font = "Arial-Bold", .maxWidth = 150, .anchorX = 0.5}));
    group.Insert(core::PlacedText(
        m.LastEmotionDate,
        {.x = kReactionX, .y = 96, .size = 12, .color = theme::kSoftInk, .maxWidth = 150, .anchorX = 0.5}));
  }

  void RowTouched(const platform::RowTouchEvent& e) {
    if (e.phase != platform::RowTouchPhase::Release) return;
    bool picture = pictureTouched_;
    pictureTouched_ = false;
    size_t k = static_cast<size_t>(e.row.index - 2);
    if (e.row.index < 2 || k >= memories_.size() || picture) return;
    auto& s = State();
    if (s.OverlayShow.Truthy() || s.GuardUp()) return;
    ShowOwnOverlay("MemoryShow", "fade", platform::MakeParams({{"MemoryBoxID", memories_[k].MemoryBoxID}}));
  }

  // A reaction saved: the list again, with the filter in force. The frame
  // would read the code as its picture grid.
  bool TakeOverlayResult(int code) override {
    if (code != kReactionSaved) return false;
    State().RecordsChanged = 0;
    if (!HasResident()) return true;
    NewList();
    FetchMemories();
    return true;
  }

  void LeaveSection() override { memories_.clear(); }

  core::RadioRow filters_;
  size_t shown_ = FilterIndex(kFirstMemoryFilter);
  platform::TableView list_;
  std::vector<MemoryBoxRow> memories_;
  bool pictureTouched_ = false;
};

platform::SceneRegistrar<MemoryBox> registrar("carePlan_Memories");

}  // namespace
}  // namespace careplan
