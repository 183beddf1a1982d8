// The care plan's monitoring analysis of the chosen resident: their current
// or ended monitoring, and for the one tapped its header and its analysis,
// a table or a line chart over its tables (analysis_kinds.h). While an
// analysis loads, the list, its tabs, the side tabs, the section button and
// the resident line wait for it; whatever goes wrong (a refused or cut reply,
// no chart host, a chart that does not come) frees them again, keeps what
// tables came and says what is missing.
#include <optional>
#include <string>

#include "core/analysis_frame.h"
#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/navigation/section_maps.h"
#include "core/relatives.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/images.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"
#include "schedules/analysis_kinds.h"
#include "schedules/area_list.h"
#include "schedules/chart_builder.h"
#include "schedules/schedule_rows.h"

namespace schedules {
namespace {

using namespace core;
using platform::DisplayObject;

// The content stands clear of the side tabs (40 units at either edge) and
// level with the band's ends: the list at the left, the chosen monitoring's
// header beside it, its analysis below both.
constexpr double kTabWidth = 40, kLeft = 56, kRight = 968;
// Worked out, the header starts at 56 + 360 + 20 = 436 and is 968 - 436 = 532 wide. The list and
// header grounds end at 414, so an analysis at 440 stands clear of both.
constexpr double kScrollTop = 126, kListWidth = 360, kHeaderLeft = kLeft + kListWidth + 20,
                 kHeaderWidth = kRight - kHeaderLeft, kAnalysisTop = 440;
constexpr double kChartWidth = 680, kChartHeight = 430;

// Anchored at the top left, so y is the top of the text. The label is returned for callers that go
// on to size it or make it tappable.
DisplayObject Label(DisplayObject parent, const std::string& text, double x, double y, double size, bool bold,
                    double width = 0, platform::Color color = theme::kInk) {
  DisplayObject l = platform::NewText(
      {.text = text, .width = width, .font = bold ? "Arial-Bold" : "Arial", .size = size, .color = color});
  l.SetAnchor(0, 0).SetPosition(x, y);
  parent.Insert(l);
  return l;
}

// Each pass replaces one six-character marker and searches again from the start, so the noun
// itself must not contain the marker.
std::string WithNoun(std::string text) {
  const std::string noun = State().ResidentNoun.Text();
  for (size_t at; (at = text.find("{noun}")) != std::string::npos;) text.replace(at, 6, noun);
  return text;
}

// The header row of an instance, by its sixteen fields.
struct InstanceHeader {
  // Filled by position in From: a member added or moved here needs the same change in that list.
  // Fields 2, 3, 4 and 8 of the row are not used. The last, code, picks the kind of analysis.
  std::string description, startDate, startReason, healthIssue, narrative, endDate, endReason, targetDays, ongoing,
      startedBy, endedBy, code;
  static InstanceHeader From(const Row& r) {
    return {r[1], r[5], r[6], r[7], r[9], r[10], r[11], r[12], r[13], r[14], r[15], r[16]};
  }
};

// Control runs as a chain of replies: the resident, then the list, then for a chosen instance its
// header, its chart data and its tables one after another. chartLoad_ is the screen's own lock:
// Choose sets it, and every way out of the chain must clear it, or the list and buttons stay dead.
// The picture downloads beside the tables, so chartState_ and tablesDone_ settle which of the two
// finishes last and clears the lock.
class MonitoringAnalysis final : public AnalysisScreen {
 private:
  AnalysisShape Shape() const override { return {.headerButtons = 1, .furtherOptions = false}; }
  DisplayObject OptionsContent() const override { return {}; }
  void FillOptions(DisplayObject, double, double) override {}
  void Reload() override {}

  void BuildBody() override {
    auto& s = State();
    // Cleared so that OverlayEnded cannot act on a result left by an earlier screen.
    s.RecordsChanged = 0;
    DisplayObject section = StandardImage(
        {.name = "CPButtonBlank.png", .x = 170, .y = 100, .listener = OnRelease([this] { OpenSections(); })});
    View().Insert(section);
    // The caption lies over the button and lets touches through to it.
    Label(View(), "Monitoring Analysis", 100, 92, 15, true, 0, theme::kInkOnDark).SetHitTestable(false);
    resident_ = platform::NewGroup();
    View().Insert(resident_);
    sideTabs_ = platform::NewGroup();
    sideTabs_.Insert(CarePlanSectionSelect(OnRelease([this] { OpenSections(); })));
    // A relative's device reads the linked resident alone.
    if (!RelativesMode()) sideTabs_.Insert(CarePlanResidentSelect(OnRelease([this] { OpenSwitcher(); })));
    View().Insert(sideTabs_);
  }

  void Show(platform::Phase phase) override {
    // Loads once, at the first completed showing; later showings keep what is there.
    if (phase != platform::Phase::Did || shown_) return;
    shown_ = true;
    LoadResident();
  }

  // Loading.

  void LoadResident() {
    Fetch("GetCarePlan_Client", {State().ClientID.Text()}, [this](const Rows& rows) {
      if (rows.empty()) return;
      const Row& r = rows[1];
      resident_.RemoveChildren();
      // Only a value that reads as 0 gives "Historic"; "1" and an empty field both give "Active".
      std::string status = Row({r[3]}).Number(1, 1) == 0 && !r[3].empty() ? "Historic" : "Active";
      DisplayObject line =
          Label(resident_, r[1] + " - DOB: " + r[2] + " - Status: " + status, 300, 90, 17, true, 0, theme::kInkOnDark);
      line.SetTouchSize(theme::kTouchTarget).OnTouch(OnRelease([this] { OpenSwitcher(); }));
      // Before LoadList, as the list that its reply fills is made here.
      BuildContent();
      LoadList();
    });
  }

  void BuildContent() {
    // Takes the former page away with all it holds, so a change of resident starts from an empty
    // one.
    scroll_.View().Remove();
    // The page scrolls between the side tabs, so that its bar stands clear
    // of them; what it holds is placed in canvas units all the same.
    scroll_ = platform::ScrollView({.left = kTabWidth,
                                    .top = kScrollTop,
                                    .width = 1024 - 2 * kTabWidth,
                                    .height = 768 - kScrollTop,
                                    .horizontalScrollDisabled = true,
                                    .backgroundColor = theme::kPage,
                                    .bottomPadding = 40});
    View().Insert(scroll_.View());
    // The scroll view has just been inserted above the side tabs, which must stay on top to be
    // seen and tapped.
    sideTabs_.ToFront();
    DisplayObject content = platform::NewGroup();
    // Undoes the scroll view's own offset: a child at 56 lands at 56 - 40 inside the view and so
    // at 56 on the canvas.
    content.SetX(-kTabWidth);
    scroll_.Content().Insert(content);
    // Three groups, so that the list, the header and the analysis can each be cleared without the
    // others.
    tabs_ = platform::NewGroup();
    content.Insert(tabs_);
    header_ = platform::NewGroup();
    content.Insert(header_);
    analysis_ = platform::NewGroup();
    analysis_.SetY(kAnalysisTop);
    content.Insert(analysis_);
    DrawTabs();
  }

  // Redraws the ground, both tabs and an empty list for the page in currentFlag_. A LoadList has
  // to follow to fill it.
  void DrawTabs() {
    tabs_.RemoveChildren();
    bool current = currentFlag_ == 1;
    DisplayObject ground = platform::NewRoundedRect(kLeft + kListWidth / 2, 14 + 200, kListWidth, 400, 10);
    ground.SetFill(current ? theme::kCurrentSchedule : theme::kEndedSchedule).SetStroke(theme::kLine, 1);
    tabs_.Insert(ground);
    auto tab = [&](const std::string& caption, double x, bool lit) {
      DisplayObject t = platform::NewRoundedRect(x, 34, kListWidth / 2 - 8, 36, 8);
      t.SetFill(lit ? theme::kNavy : platform::colors::kWhite).SetStroke(theme::kNavy, 1);
      // Either tab toggles the list, the one on show too.
      t.SetTouchSize(theme::kTouchTarget).OnTouch(OnRelease([this] { TogglePage(); }));
      tabs_.Insert(t);
      DisplayObject l = platform::NewText({.text = caption,
                                           .font = "Arial-Bold",
                                           .size = 14,
                                           .align = platform::Align::Center,
                                           .color = lit ? theme::kInkOnDark : theme::kNavy});
      l.SetPosition(x, 34).SetHitTestable(false);
      tabs_.Insert(l);
    };
    // The centres are a quarter and three quarters across the list, at 146 and 326. Each tab is
    // 172 wide, which leaves a gap of 8 between them.
    tab("Current Monitoring", kLeft + kListWidth / 4, current);
    tab("Historical Monitoring", kLeft + kListWidth * 3 / 4, !current);
    list_ = AreaList();
    // The list is given Free as its test, so it follows the same lock as the buttons.
    list_.Make(tabs_, kLeft + 10, 64, kListWidth - 20, 340, current ? "Current Monitoring" : "Historical Monitoring",
               [this] { return Free(); });
    list_.OnChoose([this](const std::string& mcid) { Choose(mcid); });
  }

  void LoadList() {
    FetchText("GetCarePlan_MonitoringList", {State().ClientID.Text(), std::to_string(currentFlag_)},
              [this](const std::string& reply) { list_.Fill(ReadChoiceRows(reply)); });
  }

  // True only when no analysis is loading, navigation is not halted, no overlay is open and no
  // network call is running. The tap handlers of this screen ask it first.
  bool Free() const {
    auto& s = State();
    return !chartLoad_ && !s.HaltNav.Truthy() && !s.OverlayShow.Truthy() && !s.NetworkCallOn.Truthy();
  }

  void TogglePage() {
    if (!Free()) return;
    // 1 is current and 0 ended, the same value that LoadList sends. The header and analysis of the
    // last chosen instance stay on show.
    currentFlag_ = currentFlag_ == 1 ? 0 : 1;
    DrawTabs();
    LoadList();
  }

  // Choosing an instance.

  void Choose(const std::string& mcid) {
    // Set before the request goes out, so that a second tap cannot start another chain whose
    // replies would mix with this one's.
    chartLoad_ = true;
    chartPicture_.Remove();
    header_.RemoveChildren();
    Ask("GetMonDetailsExtra", {mcid}, [this, mcid](const std::string& reply) {
      Rows rows = GetListDatasetFromResponse(DecodeReply(reply), true, kRowSeparator, kColumnSeparator);
      // The old tables stand until a usable reply is in; after a refused one they are kept.
      analysis_.RemoveChildren();
      chartPicture_.Remove();
      if (rows.empty()) {
        Notice("The details of this monitoring could not be read.", 0);
        return Release();
      }
      // Reached only after the empty check above, since the first row is taken without another
      // test.
      InstanceHeader h = InstanceHeader::From(rows[1]);
      DrawHeader(h);
      const AnalysisKind* kind = FindAnalysisKind(h.code);
      if (!kind) {
        Notice("This analysis is not yet available on the mobile system.", 0);
        return Release();
      }
      StartAnalysis(*kind, mcid);
    });
  }

  // A command of the analysis, holding the screen until its reply, so that
  // the next is sent before navigation may go on; a refused, failed or
  // web-page reply has its alert and frees the screen, keeping what was
  // drawn.
  void Ask(const std::string& command, std::vector<std::string> parameters,
           std::function<void(const std::string& reply)> onReply) {
    MakeNetworkCall(guard(), core::Holding([this, onReply = std::move(onReply)](const NetworkResponseEvent& e) {
                      if (!ReplyIsUsable(e)) {
                        // The chain ends here, because the next command is sent only from onReply.
                        // Marking the tables done and the chart failed leaves nothing that a later
                        // step would wait for.
                        tablesDone_ = true;
                        chartState_ = ChartState::Failed;
                        return Release();
                      }
                      onReply(e.response);
                    }),
                    command, std::move(parameters));
  }

  // The instance's load has ended: the list may be used again.
  void Release() { chartLoad_ = false; }

  void DrawHeader(const InstanceHeader& h) {
    header_.RemoveChildren();
    DisplayObject ground = StandardImage({.name = "monBackground.png",
                                          .x = kHeaderLeft + kHeaderWidth / 2,
                                          .y = 14 + 200,
                                          .width = kHeaderWidth,
                                          .height = 400});
    header_.Insert(ground);
    double x = kHeaderLeft + 20, vx = kHeaderLeft + 200, y = 30, w = kHeaderWidth - 220;
    // Draws one caption with its value and moves y down by the height plus 6. An ended instance
    // takes the most room: its last row, "Ended By:", starts at 334 and ends at 358, inside the
    // ground that ends at 414.
    auto pair = [&](const std::string& label, const std::string& value, double height = 24) {
      Label(header_, label, x, y, 14, true);
      Label(header_, value, vx, y, 14, false, w).SetSize(w, height);
      y += height + 6;
    };
    pair("Monitoring Type:", h.description);
    pair("Start Date:", h.startDate);
    if (!h.endDate.empty()) {
      pair("End Date:", h.endDate);
    } else {
      // An instance that is not ongoing shows its target, such as "7 day(s)".
      pair("Duration:", Row({h.ongoing}).Number(1) == 1 ? "Ongoing" : h.targetDays + " day(s)");
    }
    pair("Frequency:", h.narrative, 40);
    pair("Associated Health Issue:", h.healthIssue);
    pair("Start Reason:", h.startReason, 56);
    pair("Started By:", h.startedBy);
    if (!h.endDate.empty()) {
      pair("End Reason:", h.endReason, 40);
      pair("Ended By:", h.endedBy);
    }
  }

  // Analyses.

  void StartAnalysis(const AnalysisKind& kind, const std::string& mcid) {
    Label(analysis_, WithNoun(kind.title), kLeft, 0, 19, true);
    double y = 30;
    if (!kind.secondLine.empty()) {
      Label(analysis_, WithNoun(kind.secondLine), kLeft, y, 15, true);
      y += 26;
    }
    // Forgets the former analysis; a kind without a chart then has no picture for Tables to wait
    // for.
    chartState_ = ChartState::None;
    if (kind.chart.empty()) return Tables(kind, mcid, 0, y + 10);
    const AnalysisChart& chart = kind.chart[0];
    // With a second line the chart starts at 30 + 26 + 10 = 66 and the tables at 66 + 430 + 20 =
    // 516.
    chartTop_ = y + 10;
    Ask(chart.command, {mcid}, [this, &kind, &chart, mcid](const std::string& reply) {
      // Before Tables, so that chartState_ already tells whether a picture is on its way when the
      // last table is in.
      Chart(chart, DecodeReply(reply));
      Tables(kind, mcid, 0, chartTop_ + kChartHeight + 20);
    });
  }

  // The picture comes later than the tables, or never: both free the screen.
  void Chart(const AnalysisChart& chart, const std::string& reply) {
    // Field 0 is the top of the scale, field 1 the labels of the x axis, and one field per series
    // follows. A chart of two series therefore needs at least four fields.
    std::vector<std::string> fields = split(reply, kRowSeparator);
    if (fields.size() < 2 + static_cast<size_t>(chart.series)) {
      // The screen is not freed here: the tables are still to come, and their end does it.
      chartState_ = ChartState::Failed;
      Notice("There are not enough entries to draw a chart yet.", chartTop_ + kChartHeight / 2);
      return;
    }
    std::string data = "t:";
    // Series are parted by "|": the fields "1,2" and "3,4" become "t:1,2|3,4".
    for (int i = 0; i < chart.series; ++i) data += (i ? "|" : "") + fields[2 + static_cast<size_t>(i)];
    // axisLabels is never empty here, so the query takes its axis form. Axis range and data scale
    // share field 0: with "10" they are "1,0,10" and "0,10", which keeps the line in step with the
    // marks of the y axis.
    LineChart request{.width = static_cast<int>(kChartWidth),
                      .height = static_cast<int>(kChartHeight),
                      .titleFontSize = "16",
                      .data = data,
                      .dataColours = chart.colours,
                      .legend = chart.legend,
                      .margins = {20, 0, 0, 20},
                      .axis = "x,y",
                      .axisLabels = "0:|" + fields[1],
                      .axisRange = "1,0," + fields[0],
                      .axisScale = "0," + fields[0]};
    // Set before the download starts, so that the answer replaces this state and not the other way
    // round.
    chartState_ = ChartState::Waiting;
    // A copy, because chartTop_ is rewritten when another analysis starts.
    double top = chartTop_;
    DownloadChart(guard(), request, [this, top](const std::string& path) {
      if (path.empty()) {
        chartState_ = ChartState::Failed;
        Notice("The chart could not be drawn; the entries are listed below.", top + kChartHeight / 2);
      } else {
        chartState_ = ChartState::Shown;
        chartPicture_ = platform::NewImageFile(path, kChartWidth, kChartHeight);
        // Placed by its centre, hence half of each size is added to the top left corner.
        chartPicture_.SetPosition(kLeft + kChartWidth / 2, top + kChartHeight / 2);
        analysis_.Insert(chartPicture_);
      }
      // If tables are still loading, the lock is left to the end of Tables, which will find the
      // chart shown or failed.
      if (tablesDone_) Release();
    });
  }

  // Asks for one table, draws it and calls itself for the next from the reply. One at a time is
  // needed, as the top of a table depends on how many rows the one before it had.
  void Tables(const AnalysisKind& kind, const std::string& mcid, size_t index, double top) {
    tablesDone_ = false;
    if (index >= kind.tables.size()) {
      tablesDone_ = true;
      // A picture still on its way keeps the lock; the download's answer then clears it.
      if (chartState_ != ChartState::Waiting || kind.chart.empty()) chartLoad_ = false;
      return;
    }
    const AnalysisTableKind& table = kind.tables[index];
    Ask(table.command, {mcid}, [this, &kind, &table, mcid, index, top](const std::string& reply) {
      double y = top;
      if (!table.heading.empty()) {
        Label(analysis_, table.heading, kLeft, y, 16, true);
        y += 28;
      }
      y = DrawTable(table, GetListDatasetFromResponse(DecodeReply(reply), true, kRowSeparator, kColumnSeparator), y);
      Tables(kind, mcid, index + 1, y + 20);
    });
  }

  // Draws the frame, the header bar and the rows, and returns the bottom edge for the next table.
  // Three rows of 30 give 45 + 90 = 135 in height; no rows leave the header bar alone.
  double DrawTable(const AnalysisTableKind& table, const Rows& rows, double top) {
    double width = 0;
    for (const auto& c : table.columns) width += c.width;
    double left = kLeft, rowHeight = RowHeight(table.rows), headerHeight = 45;
    double height = headerHeight + rowHeight * static_cast<double>(rows.size());
    // Inserted first, so that the header bar, texts and lines lie above its white fill.
    DisplayObject frame = platform::NewRect(left + width / 2, top + height / 2, width, height);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kBoxLine, 1);
    analysis_.Insert(frame);
    DisplayObject head = platform::NewRect(left + width / 2, top + headerHeight / 2, width, headerHeight);
    head.SetFill(theme::kNavy);
    analysis_.Insert(head);
    double x = left;
    for (const auto& c : table.columns) {
      Label(analysis_, c.title, x + 6, top + 6, 13, true, c.width - 10, theme::kInkOnDark);
      x += c.width;
    }
    double y = top + headerHeight;
    for (const Row& r : rows) {
      x = left;
      for (const auto& c : table.columns) {
        if (c.stoolPicture) {
          std::string type = r[static_cast<size_t>(c.field)];
          // Only a single digit from 0 to 7 names a picture, so "4" gives "Bowel4.png". An empty
          // field, "8" or "12" falls to the text.
          if (type.size() == 1 && type[0] >= '0' && type[0] <= '7')
            analysis_.Insert(StandardImage({.name = "Bowel" + type + ".png",
                                            .x = x + c.width / 2,
                                            .y = y + rowHeight / 2,
                                            .width = 60,
                                            .height = 60}));
          else
            Label(analysis_, "Not recorded", x + 6, y + 4, 13, false);
        } else {
          std::string text = r[static_cast<size_t>(c.field)];
          // A secondField of 0 means none; otherwise its value goes on a second line of the same
          // cell.
          if (c.secondField) text += "\n" + r[static_cast<size_t>(c.secondField)];
          DisplayObject cell = Label(analysis_, text, x + 6, y + 3, 13, c.bold, c.width - 10);
          // Holds the text to its column and row, so that a long entry does not move the rows
          // below.
          cell.SetSize(c.width - 10, rowHeight - 4);
        }
        x += c.width;
      }
      analysis_.Insert(platform::NewLine({{left, y + rowHeight}, {left + width, y + rowHeight}}, theme::kLine, 1));
      y += rowHeight;
    }
    return y;
  }

  // Written into the analysis group, so y counts from the group's top and the next chosen instance
  // clears it.
  void Notice(const std::string& text, double y) {
    Label(analysis_, text, kLeft, y, 16, true, kRight - kLeft, theme::kSoftInk);
  }

  // The overlays.

  void OpenSections() {
    if (!Free()) return;
    OverlayShow("carePlanOverlay", "fromLeft");
  }
  void OpenSwitcher() {
    // Relatives are refused here as well, since the resident line stays tappable for them though
    // the side tab is left out.
    if (!Free() || RelativesMode()) return;
    OverlayShow("residentSelectOverlay", "fromRight");
  }

  void OverlayEnded(const std::string&) override {
    auto& s = State();
    // Lowered first, or Free would go on refusing every tap.
    s.OverlayShow = false;
    int result = static_cast<int>(s.RecordsChanged.NumberOr(0));
    // 3 loads the resident afresh, 2 goes to the section in newIndex, and other values leave the
    // screen as it is. Each is reset to 0 once taken, so it is not acted on twice.
    if (result == 3) {
      s.RecordsChanged = 0;
      // Removed before the request, so the former resident's records are not on show while the new
      // one loads.
      scroll_.View().Remove();
      LoadResident();
    } else if (result == 2) {
      s.RecordsChanged = 0;
      LoadCarePlanScreen(static_cast<CarePlanSection>(s.newIndex.NumberOr(0)));
    }
  }

  // Waiting is the one state that holds the screen after the last table is in.
  enum class ChartState { None, Waiting, Shown, Failed };
  bool shown_ = false, chartLoad_ = false, tablesDone_ = false;
  int currentFlag_ = 1;
  ChartState chartState_ = ChartState::None;
  double chartTop_ = 0;
  DisplayObject resident_, sideTabs_, tabs_, header_, analysis_, chartPicture_;
  platform::ScrollView scroll_;
  AreaList list_;
};

platform::SceneRegistrar<MonitoringAnalysis> registrar("carePlan_Monitoring");

}  // namespace
}  // namespace schedules
