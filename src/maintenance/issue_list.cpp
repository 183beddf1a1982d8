// The scene "maintenanceIssuesView": the maintenance issues of a filter,
// each with its photo, to choose one from and open it. The photos come
// into the cache side by side before the list shows, with a bar for their
// progress.
#include <memory>
#include <string>
#include <vector>

#include "core/link/pictures.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/foot_bar.h"
#include "core/toolkit/header.h"
#include "core/toolkit/images.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/progress_bar.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/scroll_cue.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"
#include "maintenance/maintenance_issue.h"
#include "platform/files.h"
#include "platform/stage.h"
#include "platform/transition.h"
#include "platform/widget_scroll.h"

namespace maintenance {
namespace {

using platform::DisplayObject;
namespace theme = core::theme;

// The key under which the drop-down's value is kept outside this class. Building, presetting,
// reading and clearing it must all use this same name.
constexpr const char* kFilterName = "txtFilter";
// Has to hold the photo frame, which starts at 60 and is 345 + 12 high, so it ends at 417 and
// leaves 33 below it.
constexpr double kRowHeight = 450;
// One issue shows whole, and below it the heading of the next, so that more
// is seen to follow; the next one's other text stays out of sight.
constexpr double kListTop = 150, kListHeight = kRowHeight + 56, kListLeft = 40, kListWidth = 944;
constexpr double kPictureWidth = 275, kPictureHeight = 345;

// Show starts Load, whose reply fills issues_ and goes to ShowList, by way of FetchPictures if any
// issue has a photo. Rows and choice refer to issues by their position in issues_, so the three
// have to change together. A new filter runs the same path again on the list view already built.
class IssueList final : public core::Screen {
  void Create(const core::Params& params) override {
    RemovePrevious();
    auto& s = core::State();
    // The filter given by the opening screen; it serves the first request and presets the
    // drop-down.
    filter_ = platform::Field(params, "FilterOption").Text();
    View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = s.StaffName.Text()}));
    View().Insert(core::PlacedText("View Maintenance Issues...",
                                   {.x = 40, .y = 76, .size = 26, .font = "Arial-Bold", .color = theme::kInk}));
    View().Insert(core::FootBar({.buttons = {{.caption = "Continue", .act = [this] { Continue(); }}}}));
    Ready();
  }

  void Show(platform::Phase phase) override {
    if (phase == platform::Phase::Did) Load(filter_);
  }

  void Destroy() override {
    // The drop-down's box and value live outside the screen, so they are cleared here. The list
    // may not exist yet if the screen closes before the first reply.
    core::SuperDDRemoveListBox();
    core::ClearListValue(kFilterName);
    if (list_.Exists()) list_.DeleteAllRows();
  }

  // The screen is held from the request until the list shows: through the
  // reply, then through each photo's download.
  void Load(const std::string& key) {
    // The old rows go before the request, because they draw from issues_, which the reply
    // replaces.
    if (list_.Exists()) list_.DeleteAllRows();
    // Fetch is passed ready = false since the reply is not the end of loading: ShowList calls
    // Ready, after any photos.
    Fetch("Maintenance_GetIssues", {key, core::State().StaffIndex.Text()},
          core::Holding([this](const core::Rows& rows) {
            issues_.clear();
            // A position chosen in the old list would point at a different issue in the new one.
            chosen_.reset();
            int pictures = 0;
            for (const core::Row& row : rows) {
              // A row whose second field is empty is left out, so a reply made up of such rows
              // alone ends in the "No Maintenance Issues" alert.
              if (row[1].empty()) continue;
              issues_.push_back(MaintenanceIssue::From(row));
              pictures += issues_.back().hasPicture;
            }
            if (issues_.empty()) {
              core::ShowSimpleAlert("No Maintenance Issues",
                                    "You have no maintenance issues matching your filter options.");
              // The empty list is still shown, as the filter drop-down is built with it and is the
              // way to ask for other issues.
              ShowList();
            } else if (pictures > 0) {
              FetchPictures(pictures);
            } else {
              ShowList();
            }
          }),
          {.ready = false});
  }

  // Every photo not yet in the cache is fetched at once; the list shows when
  // the last has ended, fetched or not.
  void FetchPictures(int pictures) {
    loading_ = platform::NewGroup();
    loading_.Insert(core::PlacedText("Loading Images...", {.x = platform::kCanvasWidth / 2,
                                                           .y = kListTop + kListHeight / 2 - 40,
                                                           .size = 22,
                                                           .color = theme::kSoftInk,
                                                           .anchorX = 0.5}));
    bar_ = std::make_unique<core::ProgressBar>(platform::kCanvasWidth / 2, kListTop + kListHeight / 2, 500);
    loading_.Insert(bar_->View());
    View().Insert(loading_);
    // Counts all issues, not just those with photos, and is shared by every copy of handled. With
    // 5 issues, 3 of them with photos, it runs from 5 to 0 while the bar moves by a third three
    // times. Being set before the loop, it cannot reach 0 until the last issue has been visited,
    // even when every photo is cached.
    auto left = std::make_shared<int>(static_cast<int>(issues_.size()));
    double step = 1.0 / pictures;
    // Called exactly once per issue, or the count would be wrong. The call that brings it to 0
    // removes the bar, so no later call may touch bar_.
    auto handled = [this, left, step](bool picture) {
      if (picture) bar_->Set(bar_->Share() + step);
      if (--*left > 0) return;
      loading_.Remove();
      bar_.reset();
      ShowList();
    };
    for (const MaintenanceIssue& issue : issues_) {
      std::string cached = core::PictureCacheName(IssuePicture(issue.id));
      if (!issue.hasPicture) {
        handled(false);
      } else if (!cached.empty() && platform::FileExists(cached, platform::Folder::Temporary)) {
        handled(true);
      } else {
        // The result is ignored and the photo counted either way; otherwise one failed download
        // would keep the list from ever showing. Render puts the stock picture in its place.
        core::DownloadPicture(guard(), IssuePicture(issue.id),
                              core::Holding([handled](bool, const std::string&) { handled(true); }));
      }
    }
  }

  // Build runs only the first time, so a change of filter keeps the drop-down and the list view
  // and replaces just the rows.
  void ShowList() {
    if (!list_.Exists()) Build();
    Refill();
    Ready();
  }

  // Once a visit: the filter and the list view.
  void Build() {
    DisplayObject group = platform::NewGroup();
    group.SetAlpha(0);
    View().Insert(group);
    group.Insert(
        core::PlacedText("Filter Options:", {.x = 560, .y = 110, .size = 18, .color = theme::kInk, .anchorY = 0.5}));
    core::ChoiceList filters;
    for (const Filter& f : Filters()) filters.push_back({f.key, f.caption});
    group.Insert(core::SuperDropDown({.width = 280,
                                      .left = 700,
                                      .y = 110,
                                      .list = filters,
                                      .name = kFilterName,
                                      .selectFunction =
                                          [this](const std::string&, double, double) {
                                            // The new key is read back through kFilterName rather
                                            // than taken from the arguments. No request starts
                                            // while the guard is up.
                                            if (!core::State().GuardUp()) Load(core::GetListValue(kFilterName).Text());
                                          },
                                      .fontSize = 16,
                                      .boxHeight = 34,
                                      .modalTitle = "Filter Options"}));
    group.Insert(core::SetListValue({.name = kFilterName, .value = filter_, .text = filter_, .x = 700, .y = 110}));
    list_ = core::CreateListView({.left = kListLeft,
                                  .top = kListTop,
                                  .width = kListWidth,
                                  .height = kListHeight,
                                  .onRowRender = [this](const platform::TableRow& row) { Render(row); },
                                  .onRowTouch = [this](const platform::RowTouchEvent& e) { Touched(e); }});
    group.Insert(list_.View());
    platform::TransitionTo(group, {.alpha = 1, .time = 350});
  }

  void Refill() {
    list_.DeleteAllRows();
    // Rows carry no data of their own: row n draws issues_[n - 1], so there must be one row per
    // issue, in the same order.
    for (size_t i = 0; i < issues_.size(); ++i) list_.InsertRow({.height = kRowHeight, .rowOverColor = theme::kMist});
    // One issue shows at a time: the bar and the fading foot say that more
    // lie below.
    core::ShowScrollCue(list_.Scroller(), platform::colors::kWhite);
  }

  void Render(const platform::TableRow& row) {
    // Row indexes start at 1, so row 1 is issue 0. An index of 0 would wrap round to a huge
    // number, which the next check turns away along with rows past the end.
    size_t at = static_cast<size_t>(row.index) - 1;
    if (at >= issues_.size()) return;
    const MaintenanceIssue& issue = issues_[at];
    DisplayObject g = row.group;
    bool selected = chosen_ && *chosen_ == at;
    if (selected) {
      // Inserted before everything else so that it lies beneath the texts and the photo. It is 8
      // smaller than the row each way, a margin of 4 on every side.
      DisplayObject panel =
          platform::NewRoundedRect(kListWidth / 2, kRowHeight / 2, kListWidth - 8, kRowHeight - 8, 10);
      panel.SetFill(platform::colors::kWhite).SetStroke(theme::kSoftInk, 3);
      g.Insert(panel);
    }
    g.Insert(core::PlacedText(
        issue.location,
        {.x = 20, .y = 16, .size = 22, .font = "Arial-Bold", .color = theme::kInk, .maxWidth = kListWidth - 40}));
    // The frame is 6 wider than the photo box on each side and spans 20 to 307 across, which is
    // why the text column can start at 340. The picture is later set on the same centre, so a
    // photo narrower than the box stays in the middle.
    DisplayObject frame = platform::NewRoundedRect(20 + kPictureWidth / 2 + 6, 60 + kPictureHeight / 2 + 6,
                                                   kPictureWidth + 12, kPictureHeight + 12, 10);
    frame.SetFill(theme::kPageGrey);
    g.Insert(frame);
    DisplayObject picture;
    std::string cached = core::PictureCacheName(IssuePicture(issue.id));
    // The result may be empty even for an issue with a photo, as when its download failed; the
    // test below covers that case too.
    if (issue.hasPicture && !cached.empty()) picture = core::LoadPictureFile(cached, platform::Folder::Temporary);
    if (picture) {
      core::fitImage(picture, kPictureWidth, kPictureHeight);
    } else {
      // No photo, or one that did not come: the stock picture.
      picture = platform::NewImage("Images/noImage.png", kPictureWidth, kPictureHeight);
    }
    picture.SetPosition(20 + kPictureWidth / 2 + 6, 60 + kPictureHeight / 2 + 6);
    g.Insert(picture);
    double x = 340;
    auto caption = [&](const std::string& text, double y) {
      g.Insert(core::PlacedText(text, {.x = x, .y = y, .size = 18, .font = "Arial-Bold", .color = theme::kInk}));
    };
    caption("Issue Detail:", 64);
    g.Insert(
        core::PlacedText(issue.description, {.x = x, .y = 92, .size = 18, .color = theme::kValueInk, .width = 300}));
    caption("Priority:", 310);
    g.Insert(core::PlacedText(issue.priority, {.x = x + 110, .y = 310, .size = 18, .color = theme::kValueInk}));
    caption("Last Updated:", 345);
    g.Insert(core::PlacedText(issue.lastUpdated, {.x = x + 140, .y = 345, .size = 18, .color = theme::kValueInk}));
    caption("Added By:", 380);
    g.Insert(core::PlacedText(issue.addedBy, {.x = x + 110, .y = 380, .size = 18, .color = theme::kValueInk}));
  }

  void Touched(const platform::RowTouchEvent& e) {
    if (e.phase != platform::RowTouchPhase::Release) return;
    size_t at = static_cast<size_t>(e.row.index) - 1;
    if (at >= issues_.size()) return;
    // A second touch on the chosen issue clears the choice, so Continue asks for one again.
    if (chosen_ && *chosen_ == at) {
      chosen_.reset();
    } else {
      chosen_ = at;
    }
    // The highlight is drawn only in Render, so the rows are drawn anew to move or remove it.
    list_.ReloadData();
  }

  void Continue() {
    if (core::State().HaltNav.Truthy()) return;
    if (!chosen_) {
      core::ShowSimpleAlert("No Item Selected", "Please touch an item in the list to view the details.");
      return;
    }
    // The issues below the chosen one, for stepping through them.
    std::string below;
    // Each id is followed by a semicolon. With ids 11, 12, 13 and 14 and the second chosen, the
    // text is "13;14;"; with the last chosen it is empty.
    for (size_t i = *chosen_ + 1; i < issues_.size(); ++i) below += issues_[i].id + ";";
    core::LoadScreen(
        "maintenanceViewIssue",
        {.effect = "slideLeft",
         .params = platform::MakeParams({{"ItemSelectedID", issues_[*chosen_].id}, {"IssueList", below}})});
  }

  std::string filter_;
  std::vector<MaintenanceIssue> issues_;
  // Position in issues_, not an issue id; empty while nothing is chosen.
  std::optional<size_t> chosen_;
  platform::TableView list_;
  DisplayObject loading_;
  // Exists only while photos are being fetched; its view sits in loading_, and both are dropped
  // together.
  std::unique_ptr<core::ProgressBar> bar_;
};

platform::SceneRegistrar<IssueList> registrar("maintenanceIssuesView");

}  // namespace
}  // namespace maintenance
