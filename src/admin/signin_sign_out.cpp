// The staff sign-in and sign-out report of the last 30 days: one row a
// sign-in, with who, when they signed in and when they signed out, and a
// filter by staff member. The home decides the period; the screen sends
// only the filter (-1 for all staff).
#include <string>
#include <vector>

#include "core/screen.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/header.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"

namespace admin {
namespace {

using namespace core;
using platform::DisplayObject;

// The registry name of the filter: the drop-down is built, read and cleared under it.
constexpr const char* kFilter = "FilterList";
constexpr double kFilterY = 170, kFilterLeft = 250, kFilterWidth = 420;
constexpr double kListLeft = 40, kListTop = 206, kListWidth = 944, kListHeight = 540;
constexpr double kHeadingHeight = 44, kRowHeight = 44;
// Column starts within a row. A column's text stops 12 before the next start, so a name has 400 -
// 16 - 12 = 372.
constexpr double kNameX = 16, kSignInX = 400, kSignOutX = 680;

// One sign-in of the report.
struct SignInRow {
  std::string staffName, inDate, inTime, outDate, outTime;
};

// Create lays out the page with an empty list. Show fetches the filter's choices, and their reply
// draws the filter and asks for the report. The report's reply fills report_ and adds the rows,
// which DrawRow paints from report_ when the table asks for them.
class SignInSignOut final : public Screen {
  void Create(const platform::Params&) override {
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    View().Insert(StandardDisplayBox());
    View().Insert(PlacedText("Sign In / Sign Out Report - Last 30 Days", {.x = 70,
                                                                          .y = 110,
                                                                          .size = 20,
                                                                          .font = "Arial-Bold",
                                                                          .color = platform::colors::kWhite,
                                                                          .maxWidth = 880,
                                                                          .anchorY = 0.5}));
    // A group of its own lets DrawFilter empty and rebuild the filter without touching the rest of
    // the page.
    controls_ = platform::NewGroup();
    View().Insert(controls_);
    list_ = CreateListView({.left = kListLeft,
                            .top = kListTop,
                            .width = kListWidth,
                            .height = kListHeight,
                            .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); }});
    View().Insert(list_.View());
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    // The report is requested from inside this reply, so the two calls follow one another and the
    // filter is drawn first.
    Fetch("SignInSignOutFilterList", {},
          [this](const Rows& rows) {
            // Emptied first, as a second showing of the page would otherwise add the same names
            // again. Cell 1 becomes the value that LoadReport sends, cell 2 the name shown.
            filters_.clear();
            for (const Row& r : rows) filters_.push_back({r[1], r[2]});
            DrawFilter();
            LoadReport("-1");
          },
          {.ready = false});
  }

  // The registry is not part of this page, so the choice is dropped here and does not wait for the
  // next opening.
  void Destroy() override { ClearListValue(kFilter); }

  void DrawFilter() {
    // The old controls go first; without this each press of the clear button would lay another
    // drop-down over the last.
    controls_.RemoveChildren();
    controls_.Insert(PlacedText("Filter by Staff Name:",
                                {.x = kListLeft, .y = kFilterY, .size = 17, .font = "Arial-Bold", .anchorY = 0.5}));
    // Forgets the choice made before, which is how the clear button brings the filter back to
    // nothing chosen.
    ClearListValue(kFilter);
    // A pick reads its value back from the registry by name; the arguments handed to the function
    // are not used.
    controls_.Insert(SuperDropDown(
        {.width = kFilterWidth,
         .left = kFilterLeft,
         .y = kFilterY,
         .list = filters_,
         .name = kFilter,
         .selectFunction = [this](const std::string&, double,
                                  double) { LoadReport(GetListValue(kFilter, platform::Value("")).Text()); },
         .fontSize = 15,
         .boxHeight = 34,
         .modalTitle = "Filter by Staff Name"}));
    DisplayObject clear = platform::NewImage("Images/clearButton.png");
    clear.SetAnchor(0, 0.5).SetPosition(kFilterLeft + kFilterWidth + 16, kFilterY);
    clear.SetTouchSize(44);
    clear.OnTouch([this](const platform::TouchEvent& e) {
      // Acts only when the touch ends, and not while a network call is on, so a second report is
      // not requested on top of a running one.
      if (e.phase != platform::TouchPhase::Ended || State().NetworkCallOn.Truthy()) return true;
      DrawFilter();
      LoadReport("-1");
      return true;
    });
    controls_.Insert(clear);
  }

  void LoadReport(const std::string& filter) {
    Fetch("SignInSignOutReport", {filter}, [this](const Rows& rows) {
      // The records are replaced before the rows are deleted and inserted, because DrawRow reads
      // report_ by position and must not meet the old ones.
      report_.clear();
      for (const Row& r : rows) report_.push_back({r[2], r[3], r[4], r[5], r[6]});
      list_.DeleteAllRows();
      // The heading is always inserted, so a report without records still shows its column titles.
      list_.InsertRow({.height = kHeadingHeight, .isCategory = true, .rowColor = theme::kGridHeading});
      for (size_t i = 0; i < report_.size(); ++i) list_.InsertRow({.height = kRowHeight});
    });
  }

  void DrawRow(const platform::TableRow& row) {
    DisplayObject g = row.group;
    double middle = row.height / 2;
    auto text = [&](const std::string& s, double x, double width, bool heading) {
      g.Insert(PlacedText(s, {.x = x,
                              .y = middle,
                              .size = 16,
                              .font = heading ? "Arial-Bold" : "Arial",
                              .color = heading ? platform::colors::kWhite : theme::kInk,
                              .maxWidth = width,
                              .anchorY = 0.5}));
    };
    if (row.index == 1) {
      text("Staff Name", kNameX, kSignInX - kNameX - 12, true);
      text("Sign In Date / Time", kSignInX, kSignOutX - kSignInX - 12, true);
      text("Sign Out Date / Time", kSignOutX, kListWidth - kSignOutX - 12, true);
      return;
    }
    // Table rows count from 1 and the first is the heading, so row 2 shows report_[0] and row 5
    // report_[3].
    size_t at = static_cast<size_t>(row.index - 2);
    // Also catches an index below 1: row 0 would give -2, which becomes a huge number as size_t.
    if (at >= report_.size()) return;
    const SignInRow& r = report_[at];
    text(r.staffName, kNameX, kSignInX - kNameX - 12, false);
    // Date and time share a column: the date starts at 400 and is held to 120, the time starts at
    // 530. The sign-out column is split in the same way, at 680 and 810.
    text(r.inDate, kSignInX, 120, false);
    text(r.inTime, kSignInX + 130, 130, false);
    text(r.outDate, kSignOutX, 120, false);
    text(r.outTime, kSignOutX + 130, 120, false);
  }

  ChoiceList filters_;
  std::vector<SignInRow> report_;
  DisplayObject controls_;
  platform::TableView list_;
};

platform::SceneRegistrar<SignInSignOut> registrar("signinSignOut");

}  // namespace
}  // namespace admin
