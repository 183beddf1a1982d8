// The two money statements of the resident linked to a relative's account,
// read-only overlays over the dashboard: the fees account entries not yet
// reconciled, and the personal allowance. One overlay, and a table of what
// tells them apart:
//
//                       fees account                            personal allowance
//   scene               ffFeesAccounts                          ffPersonalAllowance
//   title               "Unreconciled Fees Account Entries..."  "Personal Allowance Statement..."
//   command             GetFeesAccountStatement                 GetPersonalAllowanceStatement
//   amount              "£" and the amount                      the amount as sent
//   description         wraps within 390 units                  one line
//   entry rows          40 high                                 30 high
//   with no entries     "No Fee Account Entries"                "No Personal Allowance Entries"
//
// Dates and amounts are shown as the home sends them; only "£" is added.
#include <memory>

#include "core/overlay_screen.h"
#include "core/state/session.h"
#include "core/toolkit/framed_boxes.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "platform/widget_scroll.h"
#include "relatives/statement_rows.h"

namespace relatives {
using namespace core;
namespace {

using platform::DisplayObject;

// What one statement differs in from the other. Draw reads these fields instead of asking which
// statement it is showing, so a new difference belongs here as a field.
struct StatementKind {
  const char* title;
  const char* command;
  bool poundsOnAmounts;
  bool wrapDescription;
  // Also sets the height of a wrapped description, which gets 6 units less than the row.
  double rowHeight;
  const char* emptyText;
};

// Both kinds are constants that live as long as the program, which lets Statement and its row
// callback hold plain references to them.
constexpr StatementKind kFees{
    "Unreconciled Fees Account Entries...", "GetFeesAccountStatement", true, true, 40, "No Fee Account Entries"};
constexpr StatementKind kAllowance{"Personal Allowance Statement...", "GetPersonalAllowanceStatement", false, false, 30,
                                   "No Personal Allowance Entries"};

// Column lefts within the list, and the list's width.
constexpr double kDateX = 10, kCategoryX = 130, kDescriptionX = 270, kAmountRight = 780;
// Descriptions run from 270 to 660, which leaves 120 units up to the right edge of the amounts at
// 780.
constexpr double kListWidth = 790, kDescriptionWidth = 390;
constexpr double kCaptionHeight = 30;

// Show asks for the rows once, and the reply goes to Draw, which builds the balance line, the
// frame and the list in one pass. The row callback then draws from its own copy of the entries.
class Statement : public OverlayScreen {
 public:
  explicit Statement(const StatementKind& kind) : OverlayScreen({.title = kind.title}), kind_(kind) {}

 private:
  void Show(platform::Phase phase) override {
    // The asked_ flag keeps a second Did phase from fetching again and drawing a second list over
    // the first.
    if (phase != platform::Phase::Did || asked_) return;
    asked_ = true;
    State().RecordsChanged = 0;
    Fetch(kind_.command, {State().ClientID.Text()}, [this](const Rows& rows) { Draw(rows); });
  }

  // Gives up the handle to the list as the overlay closes; the entries are held by the row
  // callback, not by this object.
  void Closing() override { list_ = platform::TableView(); }

  void Draw(const Rows& rows) {
    // Shared ownership keeps the entries alive for the row callback, which can run after Draw has
    // returned.
    auto entries = std::make_shared<std::vector<StatementRow>>(StatementRows(rows));
    OverlayWindow inside = Inside();
    // The current balance is taken from the first entry, so it relies on the order in which the
    // rows arrive. Without entries it reads "0.00".
    std::string balance = entries->empty() ? "0.00" : entries->front().balance;
    Body().Insert(PlacedText(
        "Current Balance: £" + balance,
        {.x = inside.left + 24, .y = inside.top + 4, .size = 20, .font = "Poppins-SemiBold", .color = theme::kNavy}));
    // The list starts 48 units down to clear the balance line and stops 16 short of the bottom.
    double top = inside.top + 48, height = inside.Bottom() - top - 16;
    double left = inside.CentreX() - kListWidth / 2;
    // The outline is 4 units larger than the list each way, so it shows 2 units outside each edge.
    Body().Insert(CreateBox2({.x = left - 2,
                              .y = top + height / 2,
                              .width = kListWidth + 4,
                              .height = height + 4,
                              .color = theme::kFrame,
                              .clear = true,
                              .strokeWidth = 1}));
    // Refers to the constant itself, so the callback below needs no pointer to this screen.
    const StatementKind& kind = kind_;
    list_ = platform::TableView({
        .left = left,
        .top = top,
        .width = kListWidth,
        .height = height,
        .onRowRender =
            [entries, &kind](const platform::TableRow& row) {
              DisplayObject g(row.group);
              // Row 1 is the caption row inserted first below; entries begin at row 2.
              if (row.index == 1) {
                for (auto [text, x] :
                     {std::pair{"Entry Date", kDateX}, {"Category", kCategoryX}, {"Description", kDescriptionX}}) {
                  g.Insert(PlacedText(text, {.x = x, .y = 6, .size = 14, .font = "Arial-Bold", .color = theme::kNavy}));
                }
                g.Insert(PlacedText("Amount", {.x = kAmountRight,
                                               .y = 6,
                                               .size = 14,
                                               .font = "Arial-Bold",
                                               .color = theme::kNavy,
                                               .anchorX = 1}));
                return;
              }
              // This test must come before the entry lookup, because the single row of an empty
              // statement has no entry behind it.
              if (entries->empty()) {
                g.Insert(PlacedText(kind.emptyText, {.x = kDateX, .y = 6, .size = 14}));
                return;
              }
              // Rows count from 1 and the captions take the first, so row 2 shows entry 0 and row
              // 5 shows entry 3.
              const StatementRow& e = (*entries)[row.index - 2];
              g.Insert(PlacedText(e.date, {.x = kDateX, .y = 6, .size = 14, .font = "Arial-Bold"}));
              g.Insert(PlacedText(e.category, {.x = kCategoryX, .y = 6, .size = 14, .maxWidth = 130}));
              if (kind.wrapDescription) {
                // Two lines at most within the row.
                DisplayObject text = platform::NewText({.text = e.description,
                                                        .width = kDescriptionWidth,
                                                        .height = kind.rowHeight - 6,
                                                        .size = 13,
                                                        .color = theme::kInk});
                // In a 40 high row the text box is 34 high, so starting at 3 leaves 3 units above
                // and below.
                text.SetAnchor(0, 0).SetPosition(kDescriptionX, 3);
                g.Insert(text);
              } else {
                g.Insert(
                    PlacedText(e.description, {.x = kDescriptionX, .y = 6, .size = 14, .maxWidth = kDescriptionWidth}));
              }
              // Anchored by its right edge, so amounts of different lengths line up under the
              // "Amount" caption.
              g.Insert(PlacedText(kind.poundsOnAmounts ? "£" + e.amount : e.amount,
                                  {.x = kAmountRight, .y = 6, .size = 14, .anchorX = 1}));
            },
    });
    // Has to be inserted before the entries, since the callback knows the captions by row index 1.
    list_.InsertRow({.height = kCaptionHeight, .isCategory = true, .rowColor = theme::kBand});
    // At least one row is made, so that with no entries there is a row to carry the kind's empty
    // text.
    size_t count = std::max<size_t>(entries->size(), 1);
    for (size_t i = 0; i < count; ++i) list_.InsertRow({.height = kind_.rowHeight});
    Body().Insert(list_.View());
    Ready();
  }

  const StatementKind& kind_;
  bool asked_ = false;
  platform::TableView list_;
};

// The registrar names only a type, so each statement has a class whose default constructor picks
// its kind.
class FeesStatement final : public Statement {
 public:
  FeesStatement() : Statement(kFees) {}
};
class AllowanceStatement final : public Statement {
 public:
  AllowanceStatement() : Statement(kAllowance) {}
};

platform::SceneRegistrar<FeesStatement> fees("ffFeesAccounts");
platform::SceneRegistrar<AllowanceStatement> allowance("ffPersonalAllowance");

}  // namespace
}  // namespace relatives
