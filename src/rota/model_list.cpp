// The home's rota models (Rota): the four-week patterns the live rota is
// built from. A model is chosen by touching its row, then opened in the
// model editor or removed; a new one is made in its overlay. Once a model
// has been removed its name is forgotten, so that "Load Model" cannot open
// a model the home no longer has.
#include <string>
#include <vector>

#include "admin/admin_menu_host.h"
#include "core/link/portal.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/header.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/rounded_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/widget_scroll.h"
#include "rota/model_page.h"
#include "rota/rota_rows.h"

namespace rota {
using namespace core;
namespace {

using platform::DisplayObject;
namespace theme = core::theme;

constexpr double kListLeft = 112, kListTop = 170, kListWidth = 800, kListHeight = 470, kRowHeight = 48;
constexpr double kButtonsY = 700;

class ModelList final : public Screen {
 private:
  // The table is made before Load is called, because the reply handler deletes and inserts its
  // rows. Nothing is listed until that reply has come.
  void Create(const Params&) override {
    RemovePrevious();
    DrawModelPage(View(), "Manage Rota Model's");

    list_ = platform::TableView({.left = kListLeft,
                                 .top = kListTop,
                                 .width = kListWidth,
                                 .height = kListHeight,
                                 .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); },
                                 .onRowTouch = [this](const platform::RowTouchEvent& e) { Touched(e); }});
    View().Insert(list_.View());
    // Raising OverlayShow blocks this screen's buttons and row touches until OverlayEnded lowers
    // it again.
    Button("Add New Model", 272, [] {
      State().OverlayShow = true;
      OverlayShow("newRotaModel", "fade");
    });
    Button("Load Model", 512, [this] {
      if (!HasChoice()) return;
      LoadScreen(
          "rotaModel",
          {.effect = "fade", .params = platform::MakeParams({{"ModelName", chosen_}}), .time = 300, .skipPush = true});
    });
    Button("Remove Model", 752, [this] { Remove(); });
    Load();
  }

  // The listener keeps its own copy of act: the parameter refers to a temporary that is gone once
  // the call in Create returns, long before a press.
  void Button(const std::string& caption, double x, const std::function<void()>& act) {
    auto button = NewStandardButton({.x = x,
                                     .y = kButtonsY,
                                     .width = 210,
                                     .height = 50,
                                     .onClickListener =
                                         [act](const platform::TouchEvent&) {
                                           // A press during a portal call or under an open overlay
                                           // is dropped, not kept for later.
                                           if (State().NetworkCallOn.Truthy() || State().OverlayShow.Truthy()) return;
                                           act();
                                         },
                                     .label = caption});
    View().Insert(button->View());
  }

  // Shows the alert itself when nothing is chosen, so a caller has only to return on false.
  bool HasChoice() const {
    if (!chosen_.empty()) return true;
    ShowSimpleAlert("Need to Select a Rota Model", "You need to select a rota model to view.");
    return false;
  }

  void Load() {
    portal::PortalCall(guard(), "GetRotaModelList", {}, [this](const std::string& reply) {
      // The names are replaced before the rows are inserted, as DrawRow looks them up by index
      // when a row is drawn.
      models_ = ModelNames(reply);
      // An index means nothing in a new list and could mark another model, so the highlight is
      // dropped. The choice is held by name and is not touched here.
      highlighted_ = -1;
      list_.DeleteAllRows();
      // This heading takes table row 1, which shifts the models by one: models_[0] stands in row
      // 2.
      list_.InsertRow({.height = kRowHeight, .isCategory = true, .rowColor = theme::kGridHeading});
      for (size_t i = 0; i < models_.size(); ++i)
        list_.InsertRow({.height = kRowHeight, .rowColor = i % 2 ? theme::kGridStripe : platform::colors::kWhite});
    });
  }

  void DrawRow(const platform::TableRow& row) {
    DisplayObject g = row.group;
    if (row.index == 1) {
      g.Insert(HeadingCaption("Current Rota Model List", 20, kRowHeight / 2, 18));
      return;
    }
    // Table rows count from 1 and the first is the heading, hence the 2. With three models, row 2
    // gives index 0 and row 4 gives 2; a row 5 would give 3 and is refused by the bounds check.
    int i = row.index - 2;
    if (i < 0 || i >= static_cast<int>(models_.size())) return;
    // The fill goes in before the name so that it lies behind it, and takes no touches so that
    // they still reach the row.
    if (i == highlighted_) {
      DisplayObject fill = platform::NewRect(kListWidth / 2, row.height / 2, kListWidth, row.height);
      fill.SetFill(theme::kGridChosenRow);
      fill.SetHitTestable(false);
      g.Insert(fill);
    }
    g.Insert(PlacedText(
        models_[static_cast<size_t>(i)],
        {.x = 20, .y = kRowHeight / 2, .size = 17, .color = theme::kInk, .maxWidth = kListWidth - 40, .anchorY = 0.5}));
  }

  void Touched(const platform::RowTouchEvent& e) {
    if (e.phase != platform::RowTouchPhase::Release || State().OverlayShow.Truthy()) return;
    int i = e.row.index - 2;
    if (i < 0 || i >= static_cast<int>(models_.size())) return;
    highlighted_ = i;
    chosen_ = models_[static_cast<size_t>(i)];
    // Redraws the rows so that the old highlight goes and the new one appears; DrawRow compares
    // each index with highlighted_.
    list_.ReloadData();
  }

  void Remove() {
    if (!HasChoice()) return;
    // The answer comes later, so the name is copied now: the model removed is then the one named
    // in the question, whatever chosen_ holds by that time.
    std::string name = chosen_;
    NativeReplaceQuestion(guard(), "Remove Model", "Are you sure you want to remove rota mode: " + name,
                          [this, name](const DialogAnswer& a) {
                            // Only the first answer removes the model; any other leaves list and
                            // choice as they are.
                            if (a.index != 1) return;
                            portal::PortalCall(guard(), "RemoveRotaModel", {{"RI", name}},
                                               [this](const std::string& reply) {
                                                 // On failure the choice and the list stay, so the
                                                 // removal can be tried again without choosing anew.
                                                 if (!portal::PortalCompleted(reply)) {
                                                   ShowSimpleAlert("Error Processing Rota",
                                                                   "There was a processing error.  Please contact "
                                                                   "support.");
                                                   return;
                                                 }
                                                 chosen_.clear();
                                                 Load();
                                               });
                          });
  }

  // The flag is lowered before any return, or the buttons would stay blocked. ForceRefresh is used
  // up here, so that a later overlay closed without a change does not read the list again.
  void OverlayEnded(const std::string&) override {
    State().OverlayShow = false;
    if (!State().ForceRefresh.Truthy()) return;
    State().ForceRefresh = false;
    Load();
  }

  void Destroy() override { chosen_.clear(); }

  platform::TableView list_;
  std::vector<std::string> models_;
  // Empty while no model is chosen; HasChoice tests this and not the highlight.
  std::string chosen_;
  // Index into models_, not a table row; -1 marks no row.
  int highlighted_ = -1;
};

platform::SceneRegistrar<ModelList> registrar("Rota");

}  // namespace
}  // namespace rota
