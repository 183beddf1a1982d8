// The kitchen's orders of one day: every resident's order of each meal type
// under the type's heading, reloaded every minute. The kitchen ticks rows and
// switches them between served and not served, loads the residents'
// defaults for the day, and opens one resident's choice of a meal.
#include <string>
#include <utility>
#include <vector>

#include "core/link/body_values.h"
#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/day_stepper.h"
#include "core/toolkit/header.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"
#include "kitchen/meal_rows.h"
#include "platform/loop.h"
#include "platform/scene.h"

namespace kitchen {
namespace {

using namespace core;
using platform::DisplayObject;

// The list and its columns, in canvas units.
constexpr double kListLeft = 20, kListTop = 176, kListWidth = 984, kListHeight = 494;
// Build gives rows these heights and DrawRow centres its texts on the height it is handed, so a
// change here needs no other.
constexpr double kHeadingHeight = 30, kRowHeight = 60;
// Left edges of the columns. Text widths are taken from the gap to the next column less 12: a name
// gets 280 - 12 - 12 = 256 units.
constexpr double kNameX = 12, kChoiceX = 280, kChoiceWidth = 300, kResponsibleX = 600, kServedX = 780, kTickX = 910;
// The count-down after a load, and the shorter one after an overlay closes without asking for a
// reload.
constexpr int kRefreshSeconds = 60, kAfterOverlaySeconds = 30;

// One resident's order of one meal type.
struct OrderRow {
  // Build fills these by position, so their order must match the list of columns there.
  std::string clientID, clientName, mealTypeID, mealType, mealChoice, responsible, serveStatus;
  // Kept on this screen only. Loading builds the rows anew, so ticks do not outlive a reload.
  bool ticked = false;
};

// A missing order is tested first and keeps its colour whatever its serve status says.
platform::Color OrderColour(const OrderRow& o) {
  if (o.mealChoice == "Missing Order") return theme::kOrderMissing;
  if (o.serveStatus == "Not Served") return theme::kOrderNotServed;
  return platform::colors::kWhite;
}

// Runs in a circle: Load asks for the day, Build fills the list and starts the count-down, and its
// end calls Reload. Opening an overlay stops the count-down and OverlayEnded takes it up again.
// List rows and orders differ in number because of the headings, so rows are looked up through
// rowOf_.
class Orders final : public Screen {
  void Create(const platform::Params&) override {
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 8, .staffName = State().StaffName.Text()}));
    View().Insert(SmallButton({.text = "<-", .listener = OnRelease([this] { Step(-1); }), .x = 290, .y = 104}));
    View().Insert(SmallButton({.text = "->", .listener = OnRelease([this] { Step(1); }), .x = 734, .y = 104}));
    date_ = PlacedText("", {.x = 512, .y = 104, .size = 20, .font = "Arial-Bold", .anchorX = 0.5, .anchorY = 0.5});
    View().Insert(date_);
    countdown_ = PlacedText("", {.x = 1000, .y = 150, .size = 15, .anchorX = 1, .anchorY = 0.5});
    View().Insert(countdown_);
    platform::Switch hide = CreateYesNoButton(
        {.left = 24, .top = 128, .id = "hideServed", .onSwitch = [this](const SwitchEvent& e) { HideServed(e.isOn); }});
    View().Insert(hide.View());
    View().Insert(PlacedText("Hide Served Meals", {.x = 80, .y = 150, .size = 16, .anchorY = 0.5}));
    list_ = CreateListView({.left = kListLeft,
                            .top = kListTop,
                            .width = kListWidth,
                            .height = kListHeight,
                            .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); },
                            .onRowTouch = [this](const platform::RowTouchEvent& e) { RowTouched(e); }});
    View().Insert(list_.View());
    View().Insert(
        WideButton({.text = "Load Defaults", .listener = OnRelease([this] { LoadDefaults(); }), .x = 200, .y = 718}));
    View().Insert(
        WideButton({.text = "Toggle Served", .listener = OnRelease([this] { ToggleServed(); }), .x = 824, .y = 718}));
  }

  void Show(platform::Phase phase) override {
    // Ready() is left to Build, so the screen reports itself ready only once the first orders are
    // in the list.
    if (phase == platform::Phase::Did) days_.Start();
  }

  void Destroy() override {
    days_.Cancel();
    platform::Cancel(countdownTimer_);
  }

  // RowTouched stopped the count-down when it opened the overlay, so one of the two branches must
  // set it going again: Reload by way of Build, or the shorter count directly. ForceRefresh is
  // reset so that it causes one reload and no more.
  void OverlayEnded(const std::string&) override {
    State().OverlayShow = false;
    if (State().ForceRefresh.Truthy()) {
      State().ForceRefresh = false;
      Reload();
    } else {
      StartCountdown(kAfterOverlaySeconds);
    }
  }

  bool Free() const { return !State().OverlayShow.Truthy(); }

  void Step(int days) {
    if (Free()) days_.Step(days);
  }

  // The flag is stored before the stepper starts, because Load reads it when it puts the request
  // together.
  void HideServed(bool on) {
    if (!Free()) return;
    hideServed_ = on;
    days_.Start();
  }

  // The shown date's label; its rows come after the pause.
  void ShowDate(const CivilDate& day) { date_.SetText(day.Format("%A, %d %B %Y")); }

  // Loads the shown date directly, without the stepper's pause.
  void Reload() { Load(days_.Shown()); }

  void Load(const CivilDate& day) {
    // Stopped first, so the old count cannot run out and ask for the same day again while the
    // reply is awaited.
    platform::Cancel(countdownTimer_);
    // Has to come before the rows are deleted, while the list still stands where the reader left
    // it.
    RememberScroll();
    orders_.clear();
    list_.DeleteAllRows();
    FetchText("GetOrders", {day.Text(), "0", hideServed_ ? "1" : "0"},
              [this](const std::string& reply) { Build(KitchenRows(reply)); });
  }

  void Build(const Rows& rows) {
    // Cleared here as well as in Load: when two requests are under way, the second reply would
    // otherwise be appended to the rows of the first.
    orders_.clear();
    for (const Row& r : rows) {
      // A meal's name may come escaped twice.
      std::string choice = r[5];
      // Stepping on by one passes the "&" just written, so only one level of escaping is removed
      // and the loop ends: "Fish &amp; Chips" becomes "Fish & Chips", and "&amp;amp;" becomes
      // "&amp;".
      for (size_t at = 0; (at = choice.find("&amp;", at)) != std::string::npos; ++at) choice.replace(at, 5, "&");
      orders_.push_back({r[1], r[2], r[3], r[4], choice, r[6], r[7]});
    }
    list_.DeleteAllRows();
    // A count-down already running, such as the one OverlayEnded may have started before this
    // reply came, is left to run on.
    if (!platform::IsPending(countdownTimer_)) StartCountdown(kRefreshSeconds);
    // The rows are drawn as they are inserted: each one's order is known first.
    rowOf_.clear();
    // A heading is stored as -1 - i, not -i, so that the one above order 0 is negative too. Three
    // orders of Lunch, Lunch and Tea give -1, 0, 1, -3, 2. Only neighbours are compared, so a type
    // whose orders are not together gets a heading for each group.
    for (size_t i = 0; i < orders_.size(); ++i) {
      if (i == 0 || orders_[i].mealType != orders_[i - 1].mealType) rowOf_.push_back(-1 - static_cast<int>(i));
      rowOf_.push_back(static_cast<int>(i));
    }
    for (int at : rowOf_) {
      if (at < 0)
        list_.InsertRow({.height = kHeadingHeight, .rowColor = theme::kGridHeading});
      else
        list_.InsertRow({.height = kRowHeight, .rowColor = OrderColour(orders_[static_cast<size_t>(at)])});
    }
    // Done after the rows are back, since an empty list has no such position to scroll to.
    list_.Scroller().ScrollToPosition({.y = scrollY_, .time = 0});
    days_.MarkLoaded();
    Ready();
  }

  void RememberScroll() {
    if (list_.Exists()) scrollY_ = list_.Scroller().ContentPosition().y;
  }

  // Turns a list row, counted from 1, into its order, or null for a heading or a row out of range.
  // With rowOf_ at -1, 0, 1, -3, 2, row 3 gives order 1 and row 4 gives null. The pointer leads
  // into orders_ and must not be kept past a load.
  const OrderRow* OrderAt(int index, size_t* at = nullptr) const {
    size_t row = static_cast<size_t>(index - 1);
    if (row >= rowOf_.size() || rowOf_[row] < 0) return nullptr;
    if (at) *at = static_cast<size_t>(rowOf_[row]);
    return &orders_[static_cast<size_t>(rowOf_[row])];
  }

  void DrawRow(const platform::TableRow& row) {
    DisplayObject g = row.group;
    size_t at = 0;
    const OrderRow* o = OrderAt(row.index, &at);
    if (!o) {
      // A heading row holds -1 - the index of the first order under it.
      size_t r = static_cast<size_t>(row.index - 1);
      // OrderAt gives null for two reasons; only a true heading is drawn. Turning the number back,
      // -1 - (-3) = 2 names the order whose meal type is the heading.
      if (r < rowOf_.size() && rowOf_[r] < 0)
        DrawHeading(g, orders_[static_cast<size_t>(-1 - rowOf_[r])].mealType, row.width, row.height);
      return;
    }
    double middle = row.height / 2;
    g.Insert(PlacedText(o->clientName, {.x = kNameX,
                                        .y = middle,
                                        .size = 16,
                                        .font = "Arial-Bold",
                                        .maxWidth = kChoiceX - kNameX - 12,
                                        .anchorY = 0.5}));
    DisplayObject choice =
        platform::NewText({.text = o->mealChoice, .width = kChoiceWidth, .size = 15, .color = theme::kInk});
    choice.SetAnchor(0, 0.5).SetPosition(kChoiceX, middle);
    g.Insert(choice);
    g.Insert(PlacedText(
        o->responsible,
        {.x = kResponsibleX, .y = middle, .size = 15, .maxWidth = kServedX - kResponsibleX - 12, .anchorY = 0.5}));
    g.Insert(PlacedText(o->serveStatus,
                        {.x = kServedX, .y = middle, .size = 15, .maxWidth = kTickX - kServedX - 12, .anchorY = 0.5}));
    platform::Switch tick = CreateYesNoButton({.left = kTickX,
                                               .top = middle - 24,
                                               .id = "order" + std::to_string(row.index),
                                               .initState = o->ticked,
                                               .onSwitch = [this, at](const SwitchEvent& e) {
                                                 // The callback keeps the position and not the
                                                 // pointer, which would dangle once orders_ is
                                                 // refilled. The test covers a list that has become
                                                 // shorter since.
                                                 if (at < orders_.size()) orders_[at].ticked = e.isOn;
                                                 tickPressed_ = true;
                                               }});
    g.Insert(tick.View());
  }

  void RowTouched(const platform::RowTouchEvent& e) {
    // A new touch starts clean, so a tick made earlier cannot swallow this one.
    if (e.phase == platform::RowTouchPhase::Press) tickPressed_ = false;
    if (e.phase != platform::RowTouchPhase::Release) return;
    // The row hears the release before its tick box hears the tap: a touch
    // that ticked the box opens nothing.
    int index = e.row.index;
    platform::Soon(guard(), [this, index] {
      // The exchange stands first so that the flag is read and cleared whichever of the tests ends
      // the call.
      if (std::exchange(tickPressed_, false) || !Free() || !days_.Settled()) return;
      const OrderRow* o = OrderAt(index);
      if (!o) return;
      // Keeps the list from reloading beneath the overlay; OverlayEnded starts the count again.
      platform::Cancel(countdownTimer_);
      OverlayShow("mealChoice", "fade",
                  platform::MakeParams(
                      {{"RunDate", days_.Shown().Text()}, {"ClientID", o->clientID}, {"MealTypeID", o->mealTypeID}}));
    });
  }

  // The count-down to the next reload: "Refresh in 60 seconds" a second
  // after it starts, down to 1, then the list reloads.
  void StartCountdown(int seconds) {
    // Leaves one timer at most, so two counts never lower remaining_ together.
    platform::Cancel(countdownTimer_);
    remaining_ = seconds;
    countdownTimer_ = platform::After(
        guard(), 1000,
        [this] {
          countdown_.SetText("Refresh in " + std::to_string(remaining_) + (remaining_ == 1 ? " second" : " seconds"));
          // Lowered before it is tested: from 60, the first tick leaves 59 and the sixtieth leaves
          // 0 and goes on to the reload. The timer repeats until it is cancelled below.
          if (--remaining_ > 0) return;
          platform::Cancel(countdownTimer_);
          countdown_.SetText("");
          Reload();
        },
        0);
  }

  void ToggleServed() {
    // The ticks belong to the date whose rows are shown.
    if (!Free() || !days_.Settled() || State().NetworkCallOn.Truthy()) return;
    std::string ds;
    // Two fields for each ticked order, both closed by "~": client 12 with meal type 3 adds
    // "12~3~". Both ids are needed, as a resident has an order for each meal type.
    for (const OrderRow& o : orders_)
      if (o.ticked) ds += EscapeBodyDelimiters(o.clientID) + "~" + EscapeBodyDelimiters(o.mealTypeID) + "~";
    // Any reply is accepted and followed by a reload, so the list shows what the server now holds
    // and not what was asked of it.
    ConfirmAndSave({.command = "MarkServed",
                    .postData = "RunDate=" + days_.Shown().Text() + "&DS=" + ds,
                    .accepted = [](const std::string&) { return true; },
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved = [this](const std::string&) { Reload(); }});
  }

  void LoadDefaults() {
    if (!Free() || !days_.Settled() || State().NetworkCallOn.Truthy()) return;
    ShowSimpleQuestion(guard(), "Load Client Defaults?", "Are you sure you want to load the defaults for this day?",
                       [this](const DialogAnswer& a) {
                         // Only button 1 goes ahead; any other answer leaves the day as it is.
                         if (a.button != 1) return;
                         FetchText("LoadMenuDefaults", {days_.Shown().Text(), State().StaffIndex.Text()},
                                   [this](const std::string&) { Reload(); }, {.save = true});
                       });
  }

  DayStepper days_{guard(), 1000, [this](const CivilDate& day) { Load(day); },
                   [this](const CivilDate& day) { ShowDate(day); }};
  // Carries word from a row's tick box to the deferred half of RowTouched.
  bool hideServed_ = false, tickPressed_ = false;
  std::vector<OrderRow> orders_;
  // For each list row, its order; a heading holds -1 - its first order.
  std::vector<int> rowOf_;
  // Lets the minute's reload put the list back where it was.
  double scrollY_ = 0;
  int remaining_ = 0;
  platform::TimerHandle countdownTimer_;
  DisplayObject date_, countdown_;
  platform::TableView list_;
};

platform::SceneRegistrar<Orders> registrar("orders");

}  // namespace
}  // namespace kitchen
