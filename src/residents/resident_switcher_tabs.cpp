// The resident switcher the care plan screens open from their side tab:
// current residents (and visitors) on an Active tab with their pictures,
// former residents on a Historic tab, a search field that asks as soon as
// its text is confirmed, and a note for long lists while the list is
// touched. Closing is by the side tab.
#include "core/navigation/section_maps.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "platform/transition.h"
#include "residents/resident_switcher.h"

namespace theme = core::theme;

namespace residents {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;

// The list begins at 168, under the line of the shown tab, and ends at 708. The note drawn by
// OnRows spans 670 to 730, so it lies over the foot of the list.
constexpr double kListTop = 168, kListHeight = 540;

// Turning the tabs over asks the server for nothing: ShowList picks from the rows_ already held,
// and historic_ alone decides which rows are picked and how DrawLine draws them.
class TabbedSwitcher final : public ResidentSwitcher {
  void BuildPanel() override {
    // The shade is 8 wider than the panel and its middle is 4 further left, so it runs from 632 to
    // 1024 and shows as a strip of 8 along the panel's left edge.
    DisplayObject shade = platform::NewRect(kPanelLeft + kPanelWidth / 2 - 4, 415, kPanelWidth + 8, kPanelHeight);
    shade.SetFill(theme::kScrim.WithAlpha(0.18));
    View().Insert(shade);
    DisplayObject panel = platform::NewRect(kPanelLeft + kPanelWidth / 2, 415, kPanelWidth, kPanelHeight);
    panel.SetFill(platform::colors::kWhite);
    // The panel takes the touches that land on it, so they do not reach the screen beneath.
    panel.OnTouch([](const platform::TouchEvent&) { return true; });
    View().Insert(panel);
    DisplayObject tab = CarePlanResidentSelect([this](const platform::TouchEvent& e) { return OnCloseTouch(e); });
    // This comes to -384, which is the panel's width to the left.
    tab.SetX(kPanelLeft - 20 - 1004);
    // The tab's arrow points the way the panel goes back.
    tab.Child(1).Child(0).SetRotation(0);
    View().Insert(tab);
    CoolEdit2({.startText = "",
               .x = kPanelLeft + 20,
               .y = kPanelTop + 30,
               .width = kPanelWidth - 40,
               .id = kSearchField,
               .group = View(),
               .type = "restrict",
               .listener = [this](const platform::TouchEvent&) { Search(CoolEdit_GetText(kSearchField)); },
               .addSearch = true});
    DrawTabs();
  }

  // The titles are drawn afresh on each change, because font, colour and underline all depend on
  // historic_. The old group goes first, or its titles would stay under the new ones.
  void DrawTabs() {
    tabs_.Remove();
    tabs_ = platform::NewGroup();
    auto title = [&](const char* text, double x, bool shown) {
      DisplayObject label = platform::NewText({.text = text,
                                               .font = shown ? "Arial-Bold" : "Arial",
                                               .size = 18,
                                               .color = shown ? theme::kNavy : theme::kSoftInk});
      label.SetPosition(x, 138);
      label.SetTouchSize(theme::kTouchTarget);
      label.OnTap([this](const platform::TouchEvent&) {
        // Either title turns the tabs over, the one shown too.
        historic_ = !historic_;
        DrawTabs();
        ShowList();
        return true;
      });
      tabs_.Insert(label);
      if (shown) {
        DisplayObject line = platform::NewRect(x, 152, label.Width() + 6, 3);
        line.SetFill(theme::kKitTeal);
        tabs_.Insert(line);
      }
    };
    title("Active", kPanelLeft + 110, !historic_);
    title("Historic", kPanelLeft + 270, historic_);
    View().Insert(tabs_);
  }

  // The Active tab would be empty here, so the panel turns to Historic. The titles are redrawn
  // before the list so that both agree, and historic_ stays set until a title is tapped.
  void ShowWithoutActive() override {
    historic_ = true;
    DrawTabs();
    ShowList();
  }

  void ShowList() override {
    std::vector<SwitcherLine> lines;
    // A line keeps its position in rows_, not its place on the tab. With statuses 1, 0, 2 the
    // Active tab holds positions 0 and 2 and Historic holds 1. A row with another status shows on
    // neither tab.
    for (size_t i = 0; i < rows_.size(); ++i) {
      int st = rows_[i].Status;
      if (historic_ ? st == 0 : (st == 1 || st == 2)) lines.push_back({.row = i, .height = historic_ ? 55.0 : 90.0});
    }
    FillList(kListTop, kListHeight, std::move(lines));
    if (note_) note_.ToFront();
  }

  void DrawLine(const platform::TableRow& row, const SwitcherLine& line) override {
    // ShowList gives every line a row and makes no headings, so the position can be read without a
    // test. A variant with headings would need one.
    const MonResidentRow& r = rows_[*line.row];
    DisplayObject group = row.group;
    if (historic_) {
      group.Insert(Text(r.DisplayName, 24, row.height / 2, 17, "Arial", theme::kNavy));
      return;
    }
    DisplayObject ring = platform::NewCircle(50, 45, 32);
    ring.SetFill(theme::kKitTeal);
    group.Insert(ring);
    // Without a picture the teal ring stands alone as a filled disc.
    if (std::string path = PicturePath(r); !path.empty()) {
      DisplayObject disc = platform::NewContainer(60, 60);
      disc.SetPosition(50, 45);
      DisplayObject picture = platform::NewImageFile(path);
      double w = picture.Width(), h = picture.Height();
      // The shorter side is brought to 60 and the longer one runs over: 120 by 200 is scaled by
      // 0.5 to 60 by 100, and the round mask cuts the rest. The test above keeps a picture without
      // a size from dividing by zero.
      if (w > 0 && h > 0) picture.SetScale(60 / std::min(w, h));
      disc.Insert(picture);
      disc.SetMask("Images/circle_mask_small.png");
      group.Insert(disc);
    }
    bool visitor = r.Status == 2;
    // A visitor has three lines, at 24, 46 and 68, and others two, at 34 and 56, so either block
    // sits about the middle of the 90 high row.
    double top = visitor ? 24 : 34;
    group.Insert(Text(r.NameAlone, 96, top, 17, "Arial-Bold", theme::kNavy));
    group.Insert(Text(r.RoomAlone, 96, top + 22, 15, "Arial", theme::kSoftInk));
    if (visitor) group.Insert(Text("Visitor: " + r.SiteName, 96, top + 44, 14, "Arial-Bold", theme::kTealInk));
    DisplayObject divider = platform::NewRect(kPanelWidth / 2, row.height - 0.5, kPanelWidth - 24, 1);
    divider.SetFill(theme::kVisitingDivider);
    group.Insert(divider);
  }

  void OnSearchEnded() override { CoolEdit_SetText(kSearchField, ""); }

  // The note for long lists follows the last reply and shows while the
  // list is touched.
  void OnRows() override {
    // The old note goes before the size test, so a short reply does not keep the note of a longer
    // one.
    note_.Remove();
    if (rows_.size() < 100) return;
    auto& s = State();
    note_ = platform::NewGroup();
    DisplayObject box = platform::NewRoundedRect(kPanelLeft + kPanelWidth / 2, 700, kPanelWidth - 30, 60, 8);
    box.SetFill(theme::kNavy);
    note_.Insert(box);
    note_.Insert(Text("These results contains more than 100 " + s.ResidentPlural.Text(), kPanelLeft + 28, 688, 13,
                      "Arial-Bold", platform::colors::kWhite));
    note_.Insert(Text("Please use the Search to find additional " + s.ResidentPlural.Text(), kPanelLeft + 28, 712, 13,
                      "Arial", platform::colors::kWhite));
    note_.SetAlpha(0);
    View().Insert(note_);
  }

  void OnListScroll(const platform::ScrollEvent& e) override {
    if (!note_) return;
    // A fade may still be waiting out its delay. Without the cancel, a fade-out begun by the last
    // touch could hide the note while the list is touched again.
    platform::CancelTransitions(note_);
    if (e.phase == platform::ScrollPhase::Began || e.phase == platform::ScrollPhase::Moved)
      platform::TransitionTo(note_, {.alpha = 1, .time = 200, .delay = 300});
    else
      platform::TransitionTo(note_, {.alpha = 0, .time = 1000, .delay = 500});
  }

  bool historic_ = false;
  DisplayObject tabs_, note_;
};

platform::SceneRegistrar<TabbedSwitcher> registrar("residentSelectOverlay");

}  // namespace
}  // namespace residents
