// The administration menu: a tree of options that the server sends folder
// by folder, and a keyword search over it. A choice closes the menu and is
// handed to the screen beneath, which opens it.
//
// It stands on the overlay frame as a panel down the left edge, the
// canvas's full height, drawn as its panel picture: the frame's cover dims
// the page, hides its inputs and takes every touch outside the panel.
#include <memory>

#include "core/navigation/navigation.h"
#include "core/overlay_screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/scroll_cue.h"
#include "core/toolkit/theme.h"
#include "platform/widget_scroll.h"
#include "platform/widget_text.h"

namespace theme = core::theme;

namespace admin {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// Nine rows of 56 make a list 504 high, from y 214 to 718.
constexpr double kListLeft = 20, kListTop = 214, kListWidth = 380, kRowHeight = 56, kRows = 9;

// A row of GetAdminMenuItems.
struct AdminMenuItem {
  // From fills the fields by position, so their order here must match its list. Column 4 is not
  // read: `children` comes from column 5 and `parameter` from column 9. A field added in the
  // middle would shift those after it.
  std::string id, caption, screen;
  double children = 0;
  // Read on the first row only: the folder's parent.
  double hasParent = 0;
  std::string backCaption, parentId;
  std::string parameter;
  static AdminMenuItem From(const Row& r) { return {r[1], r[2], r[3], r.Number(5), r.Number(6), r[7], r[8], r[9]}; }
};

// A row of AdminMenuSearch.
struct AdminMenuSearchRow {
  // Search rows have a layout of their own, with the screen in column 4 and the parameter in
  // column 5.
  std::string caption, screen, parameter;
  static AdminMenuSearchRow From(const Row& r) { return {r[1], r[4], r[5]}; }
};

enum class RowKind { Back, Folder, Option, SearchHeading, SearchResult };
// One entry for each row of the table, in the same order. Table row n belongs to shown_[n - 1],
// and Render and Touched both depend on that match. Back and SearchHeading make no use of the
// index.
struct ShownRow {
  RowKind kind;
  size_t index = 0;  // into the menu rows or the search rows
};

DisplayObject Caption(const std::string& text, double x, double y, double width, const char* font, double size,
                      Color color, platform::Align align = platform::Align::Center) {
  DisplayObject label = platform::NewText({.text = text,
                                           .width = width,
                                           .height = size * 1.45,
                                           .font = font,
                                           .size = size,
                                           .align = align,
                                           .color = color});
  label.SetAnchor(0, 0.5).SetPosition(x, y);
  return label;
}

class AdminOverlay final : public OverlayScreen {
 public:
  AdminOverlay()
      : OverlayScreen({.title = "Administration Menu",
                       .window = kSideOverlayWindow,
                       .picture = "Images/crReviewOverlay.png",
                       .pictureOnly = true,
                       .closeEffect = platform::Effect::SlideLeft,
                       .closeMs = 400}) {}

 private:
  void DrawStill() override {
    Body().Insert(
        Caption("Search Menu Options:", 20, 138, 300, "Poppins-Medium", 16, theme::kInk, platform::Align::Left));
    DisplayObject box = platform::NewRoundedRect(170, 182, 300, 40, 6);
    box.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 2);
    Body().Insert(box);
    search_ =
        platform::TextField({.left = 28,
                             .top = 166,
                             .width = 284,
                             .height = 32,
                             .fontSize = 17,
                             .hasBackground = false,
                             .allowedCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ",
                             .owner = guard()});
    Body().Insert(search_.View());
    DisplayObject icon = platform::NewImage("Images/searchIcon.png");
    icon.SetPosition(360, 182);
    icon.OnTouch([this](const TouchEvent& e) {
      // A touch during a running request is ignored, as it is in Touched, so a search and a folder
      // request are not started over each other.
      if (e.phase == TouchPhase::Ended && !State().NetworkCallOn.Truthy()) Search();
      return true;
    });
    Body().Insert(icon);
  }

  void Show(platform::Phase phase) override {
    // The list's existence marks the first showing. If this phase comes again, the folder or
    // search results on view are kept and not fetched anew.
    if (phase != platform::Phase::Did || list_.Exists()) return;
    NewList();
    ShowFolder();
  }

  void Left() override { search_.Remove(); }

  // The table knows only row numbers. Its two callbacks lead to Render and Touched, which find the
  // meaning of a row in shown_.
  void NewList() {
    list_.View().Remove();
    list_ = platform::TableView({.left = kListLeft,
                                 .top = kListTop,
                                 .width = kListWidth,
                                 .height = kRowHeight * kRows,
                                 .noLines = true,
                                 .onRowRender = [this](const platform::TableRow& row) { Render(row); },
                                 .onRowTouch = [this](const platform::RowTouchEvent& e) { Touched(e); }});
    Body().Insert(list_.View());
  }

  // Sends the folder ID held in the session, so callers set AdminMenuID first. The old rows stay
  // on view until the reply replaces items_.
  void ShowFolder() {
    Fetch("GetAdminMenuItems", {State().AdminMenuID.Text(), State().StaffIndex.Text()}, [this](const Rows& rows) {
      items_.clear();
      for (const Row& r : rows) items_.push_back(AdminMenuItem::From(r));
      ShowItems();
    });
  }

  // Draws from items_ alone, without a request. That is why it serves both a new folder and the
  // cancelling of a search. A folder with a parent and three items gives four table rows: Back
  // first, then items_[0] to items_[2] as rows 2 to 4.
  void ShowItems() {
    shown_.clear();
    list_.DeleteAllRows();
    // Testing for an empty folder first keeps items_[0] valid, here and in the Back branches of
    // Render and Touched, which run only if this row was added.
    if (!items_.empty() && items_[0].hasParent > 0) shown_.push_back({RowKind::Back});
    for (size_t i = 0; i < items_.size(); ++i)
      shown_.push_back({items_[i].children > 0 ? RowKind::Folder : RowKind::Option, i});
    // Rows go into the table only after shown_ is complete, because drawing a row looks it up
    // there.
    for (size_t i = 0; i < shown_.size(); ++i) list_.InsertRow({.height = kRowHeight});
    // A folder of more rows than show says that the rest lie below.
    ShowScrollCue(list_.Scroller(), platform::colors::kWhite);
  }

  void Search() {
    std::string text = search_.Text();
    // The text is copied into the callback, so the heading names the keyword that was sent even if
    // the field has been edited since. items_ is left untouched for the way back to the folder.
    Fetch("AdminMenuSearch", {text, State().StaffIndex.Text()}, [this, text](const Rows& rows) {
      results_.clear();
      for (const Row& r : rows) results_.push_back(AdminMenuSearchRow::From(r));
      searched_ = text;
      shown_.clear();
      list_.DeleteAllRows();
      // The heading is added before the results are counted. A search that finds nothing still
      // shows its keyword and the cancel picture that leads back.
      shown_.push_back({RowKind::SearchHeading});
      list_.InsertRow({.height = kRowHeight});
      for (size_t i = 0; i < results_.size(); ++i) {
        shown_.push_back({RowKind::SearchResult, i});
        list_.InsertRow({.height = kRowHeight});
      }
      ShowScrollCue(list_.Scroller(), platform::colors::kWhite);
    });
  }

  void Render(const platform::TableRow& row) {
    // Table rows count from 1 and shown_ from 0.
    const ShownRow& shown = shown_[row.index - 1];
    double mid = kRowHeight / 2;
    auto picture = [&](const char* name) {
      DisplayObject p = platform::NewImage(name, kListWidth - 10, kRowHeight - 8);
      p.SetPosition(kListWidth / 2, mid);
      DisplayObject(row.group).Insert(p);
    };
    switch (shown.kind) {
      case RowKind::Back:
        picture("Images/adMenuBack.png");
        DisplayObject(row.group).Insert(
            Caption(items_[0].backCaption, 50, mid, kListWidth - 100, "Poppins-Medium", 15, theme::kInk));
        DisplayObject(row.group).Insert(
            platform::NewLine({{10, kRowHeight - 1}, {kListWidth - 10, kRowHeight - 1}}, theme::kInk, 1));
        return;
      case RowKind::Folder:
      case RowKind::Option:
        picture(shown.kind == RowKind::Folder ? "Images/adMenuMore.png" : "Images/adMenuItem.png");
        DisplayObject(row.group).Insert(
            Caption(items_[shown.index].caption, 50, mid, kListWidth - 100, "Poppins-Medium", 15, theme::kInk));
        return;
      case RowKind::SearchHeading: {
        DisplayObject(row.group).Insert(
            platform::NewText({.text = "You search results for the keyword '" + searched_ + "' is as follows:",
                               .width = kListWidth - 60,
                               .height = kRowHeight - 6,
                               .font = "Poppins-Regular",
                               .size = 13,
                               .color = theme::kInk})
                .SetAnchor(0, 0.5)
                .SetPosition(6, mid));
        DisplayObject(row.group).Insert(
            platform::NewLine({{4, kRowHeight - 1}, {kListWidth - 4, kRowHeight - 1}}, theme::kInk, 1));
        DisplayObject cancel = platform::NewImage("Images/cancel.png");
        cancel.SetPosition(kListWidth - 26, mid);
        // Puts the folder back from items_, so leaving a search needs no request.
        cancel.OnTouch(core::OnRelease([this] { ShowItems(); }));
        DisplayObject(row.group).Insert(cancel);
        return;
      }
      case RowKind::SearchResult: {
        DisplayObject(row.group).Insert(Caption(results_[shown.index].caption, 10, mid, kListWidth - 60, "Poppins-Bold",
                                                15, theme::kAccent, platform::Align::Left));
        DisplayObject arrow = platform::NewImage("Images/rightArrow.png");
        arrow.SetPosition(kListWidth - 24, mid);
        DisplayObject(row.group).Insert(arrow);
        return;
      }
    }
  }

  void Touched(const platform::RowTouchEvent& e) {
    if (e.phase != platform::RowTouchPhase::Release || State().NetworkCallOn.Truthy()) return;
    // A copy and not a reference, since a new folder or search clears shown_.
    const ShownRow shown = shown_[e.row.index - 1];
    auto& s = State();
    switch (shown.kind) {
      case RowKind::Back:
        // The parent's ID is taken from the first row of the present folder and must be stored
        // before ShowFolder, which sends it.
        s.AdminMenuID = items_[0].parentId;
        return ShowFolder();
      case RowKind::Folder:
        s.AdminMenuID = items_[shown.index].id;
        return ShowFolder();
      case RowKind::Option:
        return Choose(items_[shown.index].screen, items_[shown.index].parameter);
      case RowKind::SearchResult:
        return Choose(results_[shown.index].screen, results_[shown.index].parameter);
      // The heading row itself does nothing; its cancel picture has its own listener.
      case RowKind::SearchHeading:
        return;
    }
  }

  // An option without a screen shows the alert and keeps the menu open. RecordsChanged is not set
  // to 2 in that case, so closing the menu later is not taken for a choice.
  void Choose(const std::string& screen, const std::string& parameter) {
    auto& s = State();
    s.AdminLoadScreen = screen;
    s.AdminLoadParams = parameter;
    if (screen.empty()) {
      ShowSimpleAlert("Option Not Available", "This administration option is not available on this device.");
      return;
    }
    // Set before Close, because the host looks for this 2 when the overlay has ended and otherwise
    // opens nothing.
    s.RecordsChanged = 2;
    Close();
  }

  platform::TextField search_;
  platform::TableView list_;
  // The folder last received. It is kept during a search so that ShowItems can bring it back.
  std::vector<AdminMenuItem> items_;
  std::vector<AdminMenuSearchRow> results_;
  // What the table shows now, from either source; rebuilt together with the table's rows.
  std::vector<ShownRow> shown_;
  std::string searched_;
};

// OpenAdminMenu opens the overlay by this name, so the two must stay the same.
platform::SceneRegistrar<AdminOverlay> adminOverlay("adminOverlay");

}  // namespace
}  // namespace admin
