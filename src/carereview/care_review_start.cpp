// A resident's care reviews, and the way into one: any review is viewed
// read-only; a senior carer or an administrator continues the ongoing
// review or starts a new one. Others see the finished reviews only.
#include <string>
#include <vector>

#include "careplan/replies.h"
#include "carereview/review_look.h"
#include "carereview/review_page.h"
#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/header.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/table_lists.h"
#include "platform/scene.h"
#include "platform/widget_button.h"
#include "platform/widget_scroll.h"

namespace carereview {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;

// One review of the list.
struct CareReviewListRow {
  std::string CareReviewID, CareReviewDetail1, CareReviewDetail2, CareReviewDetail3, CareReviewStatus;
  bool ticked = false;
  // Columns are taken by position, so their order in the reply matters: r[1] is the id and r[5]
  // the status. ticked is left out of the braces and so starts false.
  static CareReviewListRow From(const core::Row& r) { return {r[1], r[2], r[3], r[4], r[5]}; }
  // The status is compared as text, so anything but exactly "1" counts as not ongoing.
  bool Ongoing() const { return CareReviewStatus == "1"; }
};

// kListLeft and kListTop are places on the page, while kTickX is measured inside a row. At 86 a
// row, the 480 units of height show about five and a half reviews.
constexpr double kListLeft = kPageLeft + 20, kListWidth = kPageWidth - 40, kListTop = 186;
constexpr double kListHeight = 480, kRowHeight = 86, kTickX = kListWidth - 40;

// Either flag is enough. The answer shapes both the list that is asked for and the buttons
// offered, so the two stay in step.
bool SeniorOrAdmin() {
  auto& s = State();
  return core::Is(s.SeniorFlag, 1) || core::Is(s.AdminFlag, 1);
}

// Create draws what stays the same and Show fetches the list; Listed fills rows_ and has Build
// draw everything that depends on it. The choice lives in rows_ and not in the widgets, so the
// list can redraw its rows at will.
class CareReviewStart final : public core::Screen {
  void Create(const platform::Params& params) override {
    monitoringId_ = platform::Field(params, "ClientID").Text();
    clientName_ = platform::Field(params, "ClientName").Text();
    RemovePrevious();
    auto& s = State();
    View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = s.StaffName.Text()}));
    View().Insert(core::StandardDisplayBox({.color = theme::kFamilyBand}));
    DisplayObject title = platform::NewText({.text = "Start / View " + s.CareNoun.Text() + " Review for " + clientName_,
                                             .font = "Arial-Bold",
                                             .size = 20,
                                             .color = theme::kInk});
    core::ResizeLabelForMaxWidth(title, kPageWidth - 24);
    title.SetAnchor(0, 0.5).SetPosition(kPageLeft + 12, kBandY);
    View().Insert(title);
    // What Build draws goes into this group, so a rebuild can empty it without touching the header
    // and the title.
    page_ = platform::NewGroup();
    View().Insert(page_);
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    // The second parameter is "0" for a senior or an administrator and "1" for others. Nothing
    // further on drops an ongoing review, so the list shows whatever the reply holds.
    core::MakeNetworkCall(guard(), core::Holding([this](const core::NetworkResponseEvent& e) { Listed(e); }),
                          "GetCareReviewList", {monitoringId_, SeniorOrAdmin() ? "0" : "1"});
  }

  void Destroy() override { page_.Remove(); }

  void Listed(const core::NetworkResponseEvent& e) {
    // Emptied before the reply is looked at, so a second fetch never adds to the first and old
    // ticks go too. Build and Ready run whatever the reply was.
    rows_.clear();
    if (core::ReplyIsUsable(e))
      for (const core::Row& r : careplan::CutReply(e.response, {.rowSeparator = "|", .columnSeparator = "¬"}))
        rows_.push_back(CareReviewListRow::From(r));
    Build();
    Ready();
  }

  void Build() {
    page_.RemoveChildren();
    auto& s = State();
    if (!rows_.empty()) {
      page_.Insert(Caption(s.CareNoun.Text() + " Reviews Completed or Ongoing for this " + s.ResidentNoun.Text(),
                           kListLeft, 162, 17));
      // The rectangle is placed by its centre, and is 2 units larger than the list so that its
      // line shows around the rows.
      DisplayObject frame =
          platform::NewRect(kListLeft + kListWidth / 2, kListTop + kListHeight / 2, kListWidth + 2, kListHeight + 2);
      frame.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 1);
      page_.Insert(frame);
      list_ = core::CreateListView({.left = kListLeft,
                                    .top = kListTop,
                                    .width = kListWidth,
                                    .height = kListHeight,
                                    .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); },
                                    .onRowTouch =
                                        [this](const platform::RowTouchEvent& e) {
                                          if (e.phase == platform::RowTouchPhase::Release) Tick(e.row.index);
                                        }});
      page_.Insert(list_.View());
      // Only heights are given here; DrawRow finds the content in rows_ by index, so there must be
      // one inserted row for each entry.
      for (size_t i = 0; i < rows_.size(); ++i) list_.InsertRow({.height = kRowHeight});
    }
    // The first review alone says whether one is ongoing.
    bool senior = SeniorOrAdmin(), any = !rows_.empty();
    // A senior whose first review is ongoing gets View and Continue; with finished reviews only,
    // View and Start; with no reviews, Start alone. Others get View, or no button when the list is
    // empty. Testing any first keeps rows_[0] from being read on an empty list.
    std::vector<std::pair<std::string, std::function<void()>>> buttons;
    if (any) buttons.push_back({"View Review", [this] { ViewReview(); }});
    if (senior && any && rows_[0].Ongoing()) buttons.push_back({"Continue Review...", [this] { Continue(); }});
    if (senior && !(any && rows_[0].Ongoing())) buttons.push_back({"Start New Review", [this] { Start(); }});
    double x = kPageRight - 120;
    // Laid out from the right, last button first: with View and Continue, Continue stands at
    // kPageRight - 120 and View at kPageRight - 360.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it, x -= 240) {
      auto act = it->second;
      page_.Insert(PageButton(
          it->first, x, kButtonY,
          [act] {
            // Asked at the moment of the touch, not when the button is built, so a touch during a
            // running call does nothing.
            if (!State().NetworkCallOn.Truthy()) act();
          },
          220));
    }
  }

  void DrawRow(const platform::TableRow& row) {
    // The list counts its rows from 1 and rows_ from 0: row 1 shows rows_[0].
    if (row.index < 1 || row.index > static_cast<int>(rows_.size())) return;
    const CareReviewListRow& r = rows_[row.index - 1];
    const std::string* lines[] = {&r.CareReviewDetail1, &r.CareReviewDetail2, &r.CareReviewDetail3};
    for (int i = 0; i < 3; ++i) {
      DisplayObject t = platform::NewText({.text = *lines[i],
                                           .font = i == 0 ? "Arial-Bold" : "Arial",
                                           .size = 16,
                                           .color = i == 0 ? theme::kInk : theme::kSoftInk});
      core::ResizeLabelForMaxWidth(t, kTickX - 40);
      // The three lines are centred at 18, 43 and 68 within the row's 86 units.
      t.SetAnchor(0, 0.5).SetPosition(14, 18 + i * 25);
      DisplayObject(row.group).Insert(t);
    }
    // The round mark shows the choice (one review at most); the row's touch sets it.
    platform::Switch tick = core::CreateOneOfButton({.left = kTickX - 18,
                                                     .top = kRowHeight / 2 - 18,
                                                     .id = std::to_string(row.index),
                                                     .initState = r.ticked ? 1 : 0});
    DisplayObject(row.group).Insert(tick.View());
  }

  // A touch on a review toggles its tick (the list takes the touches of
  // its marks too); no other review stays ticked.
  void Tick(int index) {
    if (State().NetworkCallOn.Truthy() || index < 1 || index > static_cast<int>(rows_.size())) return;
    // The new state is worked out before the loop clears every tick. Touching a ticked review
    // therefore leaves none ticked, while reading it after the loop would tick it again.
    bool on = !rows_[index - 1].ticked;
    for (auto& r : rows_) r.ticked = false;
    rows_[index - 1].ticked = on;
    // The marks take their state in DrawRow, so the list is reloaded to show the new choice.
    list_.ReloadData();
  }

  void Open(const std::string& reviewId, int readOnly) {
    core::LoadScreen(kBeginPage,
                     {.effect = "slideLeft",
                      .params = platform::MakeParams(
                          {{"clientName", clientName_}, {"careReviewID", reviewId}, {"readOnly", readOnly}})});
  }

  // Works from the tick and passes readOnly 1, even for an ongoing review. At most one row is
  // ticked, so the first found is the choice.
  void ViewReview() {
    for (const auto& r : rows_)
      if (r.ticked) return Open(r.CareReviewID, 1);
    core::ShowSimpleAlert("No Review Selected", "You need to select a review to continue.");
  }

  // Ignores the tick. Its button is built only when rows_[0] exists and is ongoing, which is what
  // makes the index valid.
  void Continue() { Open(rows_[0].CareReviewID, 0); }

  // The new review's id is the whole reply, once it reads as one.
  void Start() {
    // A reply of "57" is accepted and opens review 57 for editing; one that gives no number, or
    // zero or less, counts as a failure. onSaved moves on to the new review itself, hence goBack
    // false.
    ConfirmAndSave({.command = "StartCareReview",
                    .parameters = std::vector<std::string>{monitoringId_, State().StaffIndex.Text()},
                    .pageIsNoReply = true,
                    .accepted = [](const std::string& reply) { return ReviewId(reply) > 0; },
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved = [this](const std::string& reply) { Open(std::to_string(ReviewId(reply)), 0); },
                    .failedTitle = core::kUnknownErrorTitle,
                    .failedText = core::kUnknownErrorText});
  }

  // Text that is no number becomes 0, which the test for more than 0 turns away.
  static long long ReviewId(const std::string& reply) { return core::ReadNumber<long long>(reply).value_or(0); }

  std::string monitoringId_, clientName_;
  std::vector<CareReviewListRow> rows_;
  DisplayObject page_;
  platform::TableView list_;
};

platform::SceneRegistrar<CareReviewStart> registrar("careReviewStart");

}  // namespace
}  // namespace carereview
