// The older resident switcher, which no screen opens any more: one list
// under headings (visitors, active, historic) instead of tabs, a search
// button that turns into "Clear" once a search has shown, a close icon, and
// a switch to the care plan picture grid. Residents' pictures are shown
// only where the site uses pictures.
#include "core/navigation/navigation.h"
#include "core/relatives.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "residents/resident_switcher.h"

namespace theme = core::theme;

namespace residents {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;

constexpr double kSearchY = 150, kListTop = 180, kListHeight = 520, kNoteY = 718;
constexpr double kHeadingHeight = 36, kPictureRowHeight = 100, kPlainRowHeight = 40;

class OlderSwitcher final : public ResidentSwitcher {
  // The middle of the panel's title band.
  static constexpr double kBand = kPanelTop + 32;

  void BuildPanel() override {
    auto& s = State();
    DisplayObject panel = StandardImage(
        {.name = "residentSelectPanel.png", .x = kPanelLeft + kPanelWidth / 2, .y = kPanelTop + kPanelHeight / 2});
    panel.OnTouch([](const platform::TouchEvent&) { return true; });
    View().Insert(panel);
    // The panel's left edge, kept above the list.
    edge_ = platform::NewRect(kPanelLeft + 0.75, kPanelTop + kPanelHeight / 2, 1.5, kPanelHeight - 36);
    edge_.SetFill(theme::kLine);
    View().Insert(edge_);
    DisplayObject title = Text("Select " + s.ResidentNoun.Text() + ":", kPanelLeft + 16, kBand, 20, "Arial-Bold",
                               platform::colors::kWhite);
    ResizeLabelForMaxWidth(title, 200);
    View().Insert(title);
    if (!core::RelativesMode() && s.CareNoun.Text() == "Care")
      View().Insert(StandardImage({.name = "switchResidents.png",
                                   .x = kPanelLeft + 272,
                                   .y = kBand,
                                   .listener = [this](const platform::TouchEvent& e) { return OnSwitch(e); }}));
    View().Insert(StandardImage({.name = "closeWindow.png",
                                 .x = kPanelLeft + kPanelWidth - 34,
                                 .y = kBand,
                                 .listener = [this](const platform::TouchEvent& e) { return OnCloseTouch(e); },
                                 .width = 40,
                                 .height = 40}));
    CoolEdit({.startText = "",
              .x = kPanelLeft + 16,
              .y = kSearchY,
              .width = 240,
              .id = kSearchField,
              .group = View(),
              .type = "restrict",
              .onchange = [this](const platform::TouchEvent&) {
                // New text while a search is shown ends that search.
                if (shownSearch_) EndSearch();
              }});
    DrawSearchButton(false);
  }

  void DrawSearchButton(bool clear) {
    shownSearch_ = clear;
    searchButton_.Remove();
    searchButton_ = StandardButton({.text = clear ? "Clear" : "Search...",
                                    .listener = [this](const platform::TouchEvent& e) { return OnSearchButton(e); },
                                    .id = "search",
                                    .x = kPanelLeft + kPanelWidth - 66,
                                    .y = kSearchY});
    View().Insert(searchButton_);
  }

  bool OnSearchButton(const platform::TouchEvent& e) {
    if (e.phase != platform::TouchPhase::Ended || State().HaltNav.Truthy()) return true;
    if (shownSearch_)
      EndSearch();
    else
      Search(CoolEdit_GetText(kSearchField));
    return true;
  }

  void OnSearchEnded() override {
    CoolEdit_SetText(kSearchField, "");
    DrawSearchButton(false);
  }

  // The grid of pictures in place of this list: the screen beneath opens it.
  bool OnSwitch(const platform::TouchEvent& e) {
    if (e.phase != platform::TouchPhase::Ended || State().NetworkCallOn.Truthy()) return true;
    // The grid lists the home's own residents, so the other site put aside
    // at opening is forgotten rather than brought back later.
    ResetExternalSiteUser();
    State().RecordsChanged = 4;
    Close();
    return true;
  }

  bool WantsPictures() const override { return Pictures(); }
  static bool Pictures() { return State().UsePicturesMobile.NumberOr(0) == 1; }

  // Headings rest on the reply's order: visitors, active, then historic.
  void ShowList() override {
    auto& s = State();
    const std::string plural = s.ResidentPlural.Text();
    double rowHeight = Pictures() ? kPictureRowHeight : kPlainRowHeight;
    std::vector<SwitcherLine> lines;
    if (!rows_.empty() && rows_.front().Status == 2)
      lines.push_back({.heading = "Visiting " + plural, .height = kHeadingHeight});
    auto add = [&](int status, double height) {
      for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].Status == status) lines.push_back({.row = i, .height = height});
    };
    add(2, rowHeight);
    lines.push_back({.heading = "Active " + plural, .height = kHeadingHeight});
    add(1, rowHeight);
    lines.push_back({.heading = "Historic " + plural, .height = kHeadingHeight});
    add(0, kPlainRowHeight);
    // A list longer than the panel ends on a whole line, so that at rest
    // no name is cut in two.
    double total = 0, height = 0;
    for (const auto& l : lines) {
      total += l.height;
      if (total <= kListHeight) height = total;
    }
    FillList(kListTop, total > kListHeight ? height : kListHeight, std::move(lines));
    edge_.ToFront();
    if (!firstShown_) {
      firstShown_ = true;
      if (rows_.size() >= 100) {
        View().Insert(Text("This page contains more than 100 " + plural, kPanelLeft + 16, kNoteY, 13, "Arial-Bold",
                           theme::kNavy));
        View().Insert(Text("Please use the Search to find additional " + plural, kPanelLeft + 16, kNoteY + 22, 13,
                           "Arial", theme::kNavy));
      }
    }
    DrawSearchButton(searching_);
  }

  void DrawLine(const platform::TableRow& row, const SwitcherLine& line) override {
    DisplayObject group = row.group;
    if (!line.row) {
      group.Insert(Text(line.heading, 16, row.height / 2, 16, "Arial-Bold", platform::colors::kWhite));
      return;
    }
    const MonResidentRow& r = rows_[*line.row];
    if (r.Status == 0 || !Pictures()) {
      group.Insert(Text(r.DisplayName, 16, row.height / 2, 17, "Arial", theme::kNavy));
      return;
    }
    DisplayObject frame = platform::NewRect(50, 50, 68, 88);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 2);
    group.Insert(frame);
    if (std::string path = PicturePath(r); !path.empty()) {
      DisplayObject window = platform::NewContainer(60, 80);
      window.SetPosition(50, 50);
      DisplayObject picture = platform::NewImageFile(path);
      double w = picture.Width(), h = picture.Height();
      if (w > 0 && h > 0) picture.SetScale(std::max(60 / w, 80 / h));
      window.Insert(picture);
      group.Insert(window);
    }
    bool visitor = r.Status == 2;
    DisplayObject name = Text(r.DisplayName, 100, visitor ? 38 : 50, 17, "Arial-Bold", theme::kNavy);
    ResizeLabelForMaxWidth(name, kPanelWidth - 116);
    group.Insert(name);
    if (visitor) {
      DisplayObject site = Text("(" + r.SiteName + ")", 100, 62, 14, "Arial", theme::kNavy);
      ResizeLabelForMaxWidth(site, kPanelWidth - 116);
      group.Insert(site);
    }
  }

  bool shownSearch_ = false, firstShown_ = false;
  DisplayObject searchButton_, edge_;
};

platform::SceneRegistrar<OlderSwitcher> registrar("residentSelectOverlay_old");

}  // namespace
}  // namespace residents
