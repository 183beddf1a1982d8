// The rota model editor (rotaModel): one week of one model for one rota
// group, as a table of staff by day with the home's eight figures of hours
// and pay beside. The names stand still on the left while the days and the
// figures scroll sideways; both keep level as they scroll up and down. A
// day cell, a name and a day heading open their overlays; the buttons add
// a row, copy the week and process the model into the live rota. Stepping
// through weeks or changing group waits for the steps to stop, so that a
// run of quick presses reads the model once.
#include <string>
#include <vector>

#include "admin/admin_menu_host.h"
#include "core/link/portal.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/combo_drop_list.h"
#include "core/toolkit/header.h"
#include "core/toolkit/levelled_lists.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/rounded_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/loop.h"
#include "rota/model_page.h"
#include "rota/rota_rows.h"

namespace rota {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;
namespace theme = core::theme;

// The lists start right of the administration menu's tab (44 wide), which
// would otherwise lie over the staff names; the names' column gives up that
// width, so that six days still show whole.
constexpr double kListsLeft = 48, kListsTop = 214, kListsHeight = 440;
constexpr double kNameWidth = 196, kGridWidth = 1024 - kListsLeft - 12 - kNameWidth;
constexpr double kCellWidth = 128, kHeadingHeight = 48, kRowHeight = 50;
constexpr int kDays = 7, kColumns = kModelColumns;
constexpr double kGridContentWidth = kCellWidth * kColumns;
constexpr double kControlsY = 182, kButtonsY = 706;
constexpr double kWeekPause = 1500;

const char* const kFigureHeadings[] = {"Per Week", "Avg 4 Weeks", "Contract", "Variance",
                                       "Per Week", "Avg 4 Weeks", "Month",    "Annual"};

enum class WeekStep { First, Next, Previous, Same };

class ModelEditor final : public Screen {
 private:
  void Create(const Params& params) override {
    RemovePrevious();
    model_ = platform::Field(params, "ModelName").Text();
    DrawModelPage(View(), "Manage Rota Model: " + model_);
    DrawControls();
    lists_.Make(guard(), {.parent = View(),
                          .left = kListsLeft,
                          .top = kListsTop,
                          .height = kListsHeight,
                          .nameWidth = kNameWidth,
                          .gridWidth = kGridWidth,
                          .gridContentWidth = kGridContentWidth,
                          .headingHeight = kHeadingHeight,
                          .rowHeight = kRowHeight,
                          .headingColor = theme::kGridHeading,
                          .shade = [](size_t i) { return i % 2 ? theme::kGridStripe : platform::colors::kWhite; },
                          .drawName = [this](const platform::TableRow& row) { DrawName(row); },
                          .drawRow = [this](const platform::TableRow& row) { DrawRow(row); },
                          .touchName = [this](const platform::RowTouchEvent& e) { NameTouched(e); }});
    lists_.Load(0);
    DrawButtons();
    LoadGroups();
  }

  // "Active Rota Group:" with its box, and "Rota Week:" with its arrows.
  void DrawControls() {
    View().Insert(
        PlacedText("Active Rota Group:",
                   {.x = 24, .y = kControlsY, .size = 17, .font = "Arial-Bold", .color = theme::kInk, .anchorY = 0.5}));
    groupBox_ = std::make_unique<ComboDropList>(
        guard(),
        ComboDropListOptions{.parent = View(), .left = 196, .y = kControlsY, .width = 300, .chosen = [this](size_t i) {
                               ChooseGroup(i);
                             }});
    View().Insert(PlacedText(
        "Rota Week:",
        {.x = 600, .y = kControlsY, .size = 17, .font = "Arial-Bold", .color = theme::kInk, .anchorY = 0.5}));
    ArrowButton("<-", 740, WeekStep::Previous);
    weekText_ = PlacedText("", {.x = 800,
                                .y = kControlsY,
                                .size = 22,
                                .font = "Arial-Bold",
                                .color = theme::kNavy,
                                .anchorX = 0.5,
                                .anchorY = 0.5});
    View().Insert(weekText_);
    ArrowButton("->", 860, WeekStep::Next);
  }

  void ArrowButton(const std::string& caption, double x, WeekStep step) {
    auto button = NewStandardButton({.x = x,
                                     .y = kControlsY,
                                     .width = 64,
                                     .height = 44,
                                     .onClickListener =
                                         [this, step](const platform::TouchEvent&) {
                                           if (Blocked()) return;
                                           MoveRotaWeek(step);
                                         },
                                     .label = caption,
                                     .fontSize = 20});
    View().Insert(button->View());
  }

  void DrawButtons() {
    auto add = NewStandardButton(
        {.x = 160,
         .y = kButtonsY,
         .width = 200,
         .height = 50,
         .onClickListener =
             [this](const platform::TouchEvent&) {
               if (Blocked()) return;
               Open("addRotaModelRow", platform::MakeParams({{"RotaWeek", week_}, {"ModelName", model_}}));
             },
         .label = "Add Row"});
    View().Insert(add->View());
    PictureButton("Images/rotaCopyWeek.png", 560, [this] {
      Open("copyRotaModelWeek", platform::MakeParams({{"RotaWeek", week_}, {"ModelName", model_}}));
    });
    PictureButton("Images/rotaProcessModel.png", 830, [this] {
      Open("processRotaModel", platform::MakeParams({{"ModelName", model_}}), true);
    });
  }

  void PictureButton(const std::string& picture, double x, const std::function<void()>& act) {
    DisplayObject button = platform::NewImage(picture, 220, 56);
    button.SetPosition(x, kButtonsY);
    button.SetName(picture);
    button.OnTouch(OnRelease([act] {
      if (!Blocked()) act();
    }));
    View().Insert(button);
  }

  static bool Blocked() { return State().NetworkCallOn.Truthy() || State().OverlayShow.Truthy(); }

  void Open(const std::string& overlay, Params params, bool processing = false) {
    processing_ = processing;
    State().OverlayShow = true;
    OverlayShow(overlay, "fade", std::move(params));
  }

  // The loads: the groups, then the week days, then the week itself after
  // the pause of the week step.

  void LoadGroups() {
    portal::PortalCall(guard(), "GetRotaModelGroups", {}, [this](const std::string& reply) {
      groups_.clear();
      for (const Row& r : portal::PortalRows(reply, portal::Entities::Amp)) groups_.push_back({r[1], r[2]});
      std::vector<std::string> names;
      for (const Group& g : groups_) names.push_back(g.name);
      groupBox_->SetNames(names);
      if (groups_.empty()) {
        // Without a group there is no week to show.
        Ready();
        return;
      }
      group_ = groups_.front();
      groupBox_->Show(group_.name);
      LoadWeekDays();
    });
  }

  void LoadWeekDays() {
    portal::PortalCall(guard(), "GetRotaWeekDays", {}, [this](const std::string& reply) {
      weekDays_.clear();
      for (const Row& r : portal::PortalRows(reply, portal::Entities::Amp)) weekDays_.push_back(r[1]);
      weekDays_.resize(kDays);
      // The headings stand from now on, whatever the week's load brings.
      lists_.Grid().ReloadData();
      MoveRotaWeek(WeekStep::First);
    });
  }

  void MoveRotaWeek(WeekStep step) {
    if ((step == WeekStep::Next && week_ == 4) || (step == WeekStep::Previous && week_ == 1)) return;
    platform::Cancel(pending_);
    switch (step) {
      case WeekStep::First:
        week_ = 1;
        break;
      case WeekStep::Next:
        ++week_;
        break;
      case WeekStep::Previous:
        --week_;
        break;
      case WeekStep::Same:
        break;
    }
    weekText_.SetText(std::to_string(week_));
    // Until a week has been shown the pause belongs to the screen's opening
    // load, which holds it throughout.
    if (!weekShown_)
      pending_ = platform::After(guard(), kWeekPause, Holding([this] { LoadWeek(); }));
    else
      pending_ = platform::After(guard(), kWeekPause, [this] { LoadWeek(); });
  }

  void LoadWeek() {
    portal::PortalCall(guard(), "GetRotaModel", {{"nm", model_}, {"rn", std::to_string(week_)}, {"ag", group_.id}},
                       [this](const std::string& reply) {
                         rows_ = ModelRows(reply);
                         lists_.Load(rows_.size());
                         weekShown_ = true;
                       });
  }

  void ChooseGroup(size_t i) {
    if (i >= groups_.size()) return;
    group_ = groups_[i];
    groupBox_->Show(group_.name);
    MoveRotaWeek(WeekStep::Same);
  }

  // Drawing the rows.

  static DisplayObject CellText(const std::string& text, double x, double width, double height, bool bold, Color ink,
                                double anchorX) {
    // Two lines fit a cell; a longer text is cut at the cell's foot.
    auto make = [&](double cut) {
      return platform::NewText({.text = text,
                                .width = width - 8,
                                .height = cut,
                                .font = bold ? "Arial-Bold" : "Arial",
                                .size = 13,
                                .align = anchorX == 0.5 ? platform::Align::Center : platform::Align::Right,
                                .color = ink});
    };
    DisplayObject t = make(0);
    if (t.Height() > height - 8) {
      t.Remove();
      t = make(height - 8);
    }
    t.SetAnchor(0.5, 0.5).SetPosition(x, height / 2);
    return t;
  }

  void DrawName(const platform::TableRow& row) {
    DisplayObject g = row.group;
    if (row.index == 1) {
      g.Insert(HeadingCaption("Staff Member", 12, kHeadingHeight / 2, 15));
      return;
    }
    const ModelRow* r = RowAt(row.index);
    if (!r) return;
    g.Insert(PlacedText(
        r->staffName,
        {.x = 12, .y = kRowHeight / 2, .size = 15, .color = theme::kInk, .maxWidth = kNameWidth - 20, .anchorY = 0.5}));
  }

  void DrawRow(const platform::TableRow& row) {
    DisplayObject g = row.group;
    if (row.index == 1) {
      for (int c = 0; c < kColumns; ++c) {
        double x = kCellWidth * (c + 0.5);
        std::string heading = c < kDays ? weekDays_[static_cast<size_t>(c)] : kFigureHeadings[c - kDays];
        g.Insert(CellText(heading, x, kCellWidth, kHeadingHeight, true, platform::colors::kWhite, 0.5));
        if (c >= kDays) continue;
        DisplayObject hit = platform::NewRect(x, kHeadingHeight / 2, kCellWidth, kHeadingHeight);
        hit.SetFill(Color::Clear()).SetHitTestable(true);
        hit.SetName("dayHeading" + std::to_string(c + 1));
        hit.OnTouch([this, c](const platform::TouchEvent& e) {
          if (e.phase == platform::TouchPhase::Began && !State().OverlayShow.Truthy()) OpenDayAnalysis(c + 1);
          return true;
        });
        g.Insert(hit);
      }
      return;
    }
    const ModelRow* r = RowAt(row.index);
    if (!r) return;
    for (int c = 0; c < kColumns; ++c) {
      double x = kCellWidth * (c + 0.5);
      DisplayObject box = platform::NewRect(x, kRowHeight / 2, kCellWidth - 6, kRowHeight - 6);
      box.SetFill(Color::Clear()).SetHitTestable(true);
      box.SetStroke(theme::kGridCellLine, 1);
      g.Insert(box);
      // The day shifts and the hours are centred, the pay figures set right.
      g.Insert(CellText(r->data[c], x, kCellWidth - 8, kRowHeight, false, theme::kInk, c >= 11 ? 1 : 0.5));
      if (c >= kDays || r->ReadOnly()) continue;
      size_t index = static_cast<size_t>(row.index - 2);
      box.OnTouch([this, index, c](const platform::TouchEvent& e) {
        if (e.phase == platform::TouchPhase::Began && !State().OverlayShow.Truthy()) OpenCell(index, c + 1);
        return true;
      });
    }
  }

  const ModelRow* RowAt(int tableIndex) const {
    int i = tableIndex - 2;
    if (i < 0 || i >= static_cast<int>(rows_.size())) return nullptr;
    return &rows_[static_cast<size_t>(i)];
  }

  // The overlays of a row, a cell and a day.

  void OpenCell(size_t index, int column) {
    if (index >= rows_.size()) return;
    const ModelRow& r = rows_[index];
    Open("rotaUpdateValue", platform::MakeParams({{"StaffIndex", r.staffIndex},
                                                  {"StaffMember", r.staffName},
                                                  {"RotaWeek", week_},
                                                  {"WeekDay", weekDays_[static_cast<size_t>(column - 1)]},
                                                  {"CurrentShift", r.data[column - 1]},
                                                  {"pkIndex", r.pkIndex},
                                                  {"colID", column}}));
  }

  void NameTouched(const platform::RowTouchEvent& e) {
    if (e.phase != platform::RowTouchPhase::Release || State().OverlayShow.Truthy()) return;
    const ModelRow* r = RowAt(e.row.index);
    if (!r) return;
    Open("rotaUpdateStaff", platform::MakeParams({{"StaffIndex", r->staffIndex},
                                                  {"StaffMember", r->staffName},
                                                  {"RotaWeek", week_},
                                                  {"pkIndex", r->pkIndex}}));
  }

  void OpenDayAnalysis(int column) {
    platform::List days;
    for (const std::string& d : weekDays_) days.emplace_back(platform::MakeParams({{"Value", d}}));
    Open("rotaModelDayAnalysis",
         platform::MakeParams(
             {{"RotaWeek", week_}, {"ModelName", model_}, {"WeekDay", column}, {"WeekDays", std::move(days)}}));
  }

  void OverlayEnded(const std::string&) override {
    State().OverlayShow = false;
    if (!State().ForceRefresh.Truthy()) return;
    State().ForceRefresh = false;
    if (processing_) {
      // Back to the list of models by a plain change, as the editor came:
      // the list's back arrow then leads to the screen that opened it.
      LoadScreen("Rota", {.effect = "slideLeft", .time = 800, .skipPush = true});
      return;
    }
    MoveRotaWeek(WeekStep::Same);
  }

  void Destroy() override {
    platform::Cancel(pending_);
    if (groupBox_) groupBox_->Remove();
    lists_.Remove();
  }

  struct Group {
    std::string id, name;
  };

  std::string model_;
  int week_ = 1;
  Group group_;
  std::vector<Group> groups_;
  std::vector<std::string> weekDays_ = std::vector<std::string>(kDays);
  std::vector<ModelRow> rows_;
  platform::TimerHandle pending_;
  bool weekShown_ = false;
  bool processing_ = false;
  std::unique_ptr<ComboDropList> groupBox_;
  LevelledLists lists_;
  DisplayObject weekText_;
};

platform::SceneRegistrar<ModelEditor> registrar("rotaModel");

}  // namespace
}  // namespace rota
