// The report browser: one of the home's reports, chosen from its list, with
// its description and filters, shown as a table on screen and made by the
// home as a PDF or Excel file that opens in the system browser. The home
// defines the reports; the client knows the table columns of a few. It
// stands on the analysis frame (core/analysis_frame.h).
#include <string>
#include <vector>

#include "core/analysis_frame.h"
#include "core/link/reports.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/header.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/scrolling_lines.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"
#include "incidents/report_rules.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"

namespace incidents {
namespace {

namespace theme = core::theme;
using core::OnRelease;
using core::State;
using platform::DisplayObject;

constexpr double kBandY = 100, kAreaLeft = 60, kAreaTop = 190, kAreaWidth = 904;
constexpr double kHeaderRow = 45, kDataRow = 60;

// x is the left edge and y the middle of the text, so half a row's height centres it in the row.
DisplayObject Text(const std::string& text, double x, double y, double size, const char* font = "Arial-Bold",
                   platform::Color color = theme::kInk) {
  DisplayObject t = platform::NewText({.text = text, .font = font, .size = size, .color = color});
  t.SetAnchor(0, 0.5).SetPosition(x, y);
  return t;
}

// Only the first mark is replaced, and a heading without one comes back as it was. With the noun
// "Client", "<ResidentNoun> Name" becomes "Client Name".
std::string WithNoun(std::string heading) {
  const std::string mark = "<ResidentNoun>";
  if (size_t at = heading.find(mark); at != std::string::npos)
    heading.replace(at, mark.size(), State().ResidentNoun.Text());
  return heading;
}

// A report passes through a fixed chain: OpenList, OverlayEnded, LoadReport, RunOnScreen,
// DrawTable. Each step from LoadReport on waits for a reply. filters_ is the one store of filter
// values: the option fields write to it, and both the screen run and the file run read it.
class Reports final : public core::AnalysisScreen {
  core::AnalysisShape Shape() const override {
    return {.headerButtons = 1,
            .helpContext = "Reports",
            .left = kAreaLeft,
            .width = kAreaWidth,
            .panelTop = kAreaTop - 10,
            .slideMs = 500,
            .fadeMs = 500,
            .reloadCaption = "Reload Report"};
  }

  void BuildBody() override {
    // The two groups are made once and afterwards emptied, not replaced, so they keep their place
    // beneath the list tab.
    name_ = platform::NewGroup();
    View().Insert(name_);
    area_ = platform::NewGroup();
    View().Insert(area_);
    DisplayObject list = platform::NewImage("Images/showReports.png");
    list.SetAnchor(0, 0.5).SetPosition(0, 384);
    // The tab does nothing while an overlay is up or the guard is on, so a second tap cannot open
    // the list twice. It returns true in every phase, so the touch counts as handled even when
    // nothing opens.
    list.OnTouch([this](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::Ended && !State().OverlayShow.Truthy() && !State().GuardUp()) OpenList();
      return true;
    });
    View().Insert(list);
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    Ready();
    // The screen opens with no report, so the list comes up at once.
    OpenList();
  }

  void Destroy() override {
    AnalysisScreen::Destroy();
    // The fields are found by counting filters_, which must therefore still be filled at this
    // point.
    ClearOptionFields();
  }

  // Choosing a report.

  void OpenList() {
    ResetOptions();
    core::OverlayShow("reportOverlay", "fromLeft", platform::MakeParams());
  }

  // Three outcomes: a choice loads that report, a panel closed without one leaves the current
  // report standing, and with no report yet chosen the whole screen goes back.
  void OverlayEnded(const std::string&) override {
    auto& s = State();
    // Cleared on every path, since the list tab stays dead while it is set.
    s.OverlayShow = false;
    if (core::Is(s.RecordsChanged, 1)) {
      // Taken down at once, or the next panel closed without a choice would be read as one.
      s.RecordsChanged = 0;
      reportId_ = s.newIndex.Text();
      return LoadReport();
    }
    if (reportId_.empty()) core::GoBack();
  }

  void LoadReport() {
    // All traces of the last report go before the first request, so its name and table never stand
    // under the new id, even if a request is refused. ClearOptionFields counts filters_, so old
    // option fields have to be gone before it is emptied.
    name_.RemoveChildren();
    area_.RemoveChildren();
    detailsRead_ = false;
    filters_.clear();
    data_ = {};
    FetchReport("Report_GetMetaData", {reportId_}, [this](const core::Rows& rows) {
      // The details are the row at index 1, the same index at which DrawRow finds the first row of
      // data.
      details_ = ReportDetails::From(rows[1]);
      DisplayObject name =
          Text("Report Name: " + details_.name, 70, kBandY, 18, "Arial-Bold", platform::colors::kWhite);
      core::ResizeLabelForMaxWidth(name, 880);
      name_.Insert(name);
      // Asked for only once the details have been read, so detailsRead_ set in this reply vouches
      // for both.
      FetchReport("Report_GetReportFilterLists", {reportId_, State().StaffIndex.Text()},
                  [this](const core::Rows& rows) {
                    filters_.clear();
                    for (const core::Row& r : rows)
                      if (!r.empty()) filters_.push_back(ReportFilter::From(r));
                    detailsRead_ = true;
                    Ready();
                    // The first run goes out with each filter at its default from the home.
                    RunOnScreen();
                  });
    });
  }

  // A command of the browser: its reply, once the account check has passed,
  // cut as report replies are. A refused reply leaves all as it was.
  void FetchReport(const std::string& command, std::vector<std::string> parameters,
                   std::function<void(const core::Rows&)> onRows) {
    // The callback is moved into the handler because the reply comes after this call has returned.
    FetchText(command, std::move(parameters),
              [onRows = std::move(onRows)](const std::string& reply) { onRows(ReportRows(reply)); });
  }

  // Runs the same report with the values now in filters_; details and filters are not fetched
  // again, so what the user entered is kept.
  void Reload() override { RunOnScreen(); }

  void RunOnScreen() {
    FetchReport("Report_RunReport", {reportId_, ReportParams(filters_, false)}, [this](const core::Rows& rows) {
      // The rows are kept because DrawRow is called by the list when it needs a row and reads them
      // from here.
      data_ = rows;
      DrawTable();
    });
  }

  // The table: a heading row that stays while the rows scroll beneath it.

  void DrawTable() {
    area_.RemoveChildren();
    // Null for a report whose columns the client does not know. Its table still appears, with an
    // empty heading and blank rows.
    layout_ = ReportLayout(reportId_);
    // 2100 leaves room for the widest layout, whose last column starts at 1900. The narrow table
    // is centred in the area: 60 + (904 - 890) / 2 puts it at 67.
    double width = details_.landscape ? 2100 : 890, height = details_.landscape ? 470 : 530;
    DisplayObject holder = area_;
    double left = kAreaLeft + (details_.landscape ? 0 : (kAreaWidth - width) / 2);
    if (details_.landscape) {
      // This view moves sideways only and the list inside it up and down. The heading row is part
      // of the list, so it travels sideways with its columns.
      platform::ScrollView sideways({.left = kAreaLeft,
                                     .top = kAreaTop,
                                     .width = kAreaWidth,
                                     .height = height,
                                     .scrollWidth = width,
                                     .verticalScrollDisabled = true,
                                     .backgroundColor = std::nullopt});
      area_.Insert(sideways.View());
      holder = sideways.Content();
      // Inside the scroll view positions count from its own corner, hence 0 here and for the
      // list's top.
      left = 0;
      for (double x : {kAreaLeft + 150, kAreaLeft + kAreaWidth - 150})
        area_.Insert(core::StandardImage({.name = "bottomScroll.png", .x = x, .y = kAreaTop + height + 26}));
    }
    table_ = core::CreateListView({.left = left,
                                   .top = details_.landscape ? 0 : kAreaTop,
                                   .width = width,
                                   .height = height,
                                   .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); },
                                   .noLines = true});
    holder.Insert(table_.View());
    // Must be the first row inserted: DrawRow knows the heading by its index of 1.
    table_.InsertRow({.height = kHeaderRow, .isCategory = true, .rowColor = theme::kNavy});
    // Never fewer than one row, so that the message for an empty report has a row to be drawn in.
    size_t rows = std::max<size_t>(data_.size(), 1);
    for (size_t i = 0; i < rows; ++i)
      table_.InsertRow({.height = kDataRow, .rowColor = i % 2 ? theme::kMist : platform::colors::kWhite});
  }

  void DrawRow(const platform::TableRow& row) {
    DisplayObject g(row.group);
    if (row.index == 1) {
      if (layout_)
        for (const ReportColumn& c : *layout_)
          g.Insert(Text(WithNoun(c.heading), c.x, kHeaderRow / 2, 14, "Arial-Bold", platform::colors::kWhite));
      return;
    }
    // Tested before the layout, so a report with unknown columns also says when it has no data.
    if (data_.empty()) {
      g.Insert(Text("You have no data for this report.  Try changing the report parameters.", 10, kDataRow / 2, 14,
                    "Arial", theme::kSoftInk));
      return;
    }
    if (!layout_) return;
    // The heading is row 1, so the first row of data is row 2 and reads data_[1].
    const core::Row& r = data_[static_cast<size_t>(row.index - 1)];
    for (size_t i = 0; i < layout_->size(); ++i) {
      const ReportColumn& c = (*layout_)[i];
      double x = c.fieldX.value_or(c.x);
      // The last column has no neighbour and runs to the edge of the row.
      double next = i + 1 < layout_->size() ? (*layout_)[i + 1].x : row.width;
      // A field wraps at its column's width, or where the next column
      // starts; two lines fit a row, and a longer text is cut at its foot.
      double width = c.wrap > 0 ? c.wrap : std::max(30.0, next - x - 8);
      auto make = [&](double height) {
        return platform::NewText({.text = r[static_cast<size_t>(c.field)],
                                  .width = width,
                                  .height = height,
                                  .font = c.bold ? "Arial-Bold" : "Arial",
                                  .size = 13,
                                  .color = theme::kSoftInk});
      };
      // Made first without a height to learn how tall the text comes out. Above 54 it is taken
      // away and made again at 54, as otherwise it would run into the next row.
      DisplayObject t = make(0);
      if (t.Height() > kDataRow - 6) {
        t.Remove();
        t = make(kDataRow - 6);
      }
      t.SetAnchor(0, 0.5).SetPosition(x, kDataRow / 2);
      g.Insert(t);
    }
  }

  // The options panel: the description, the formats and the filters.

  DisplayObject OptionsContent() const override { return area_; }
  // False from the choice of a report until both its details and its filters are in.
  bool OptionsReady() const override { return detailsRead_; }
  // Hidden filters count too, as FillOptions leaves their places empty. Three filters need 216 and
  // get the minimum of 230; four get 256.
  double OptionsHeight() const override { return std::max(230.0, 96 + 40.0 * static_cast<double>(filters_.size())); }

  void ClearOptionFields() override {
    core::SuperDDRemoveListBox();
    // The numbers start at 1 to match the names given in FillOptions. Both names are tried for
    // every filter, and the handle check passes over those that have no edit field.
    for (size_t i = 1; i <= filters_.size(); ++i) {
      core::ClearListValue("txtList" + std::to_string(i));
      std::string edit = "txtEdit" + std::to_string(i);
      if (core::CoolEdit_GetHandle(edit)) core::CoolEdit_Destroy(edit);
    }
  }

  void FillOptions(DisplayObject p, double top, double) override {
    double x = kAreaLeft + 16;
    p.Insert(Text("Report Descripton:", x, top + 22, 15));
    p.Insert(core::ScrollingLines(details_.description,
                                  {.left = x, .top = top + 38, .width = 380, .height = 84, .size = 14}));
    p.Insert(Text("Available Formats:", x, top + 150, 15));
    double iconX = x + 40;
    // An icon takes up room only when its format is offered: the PDF stands at 116 and Excel, 90
    // further on, at 206.
    for (auto [offered, picture, format] :
         {std::tuple{details_.pdf, "pdfIcon.png", "PDF"}, std::tuple{details_.excel, "excelIcon.png", "Excel"}}) {
      if (!offered) continue;
      // The handler runs long after the loop has ended, so it captures a string of its own.
      std::string f = format;
      p.Insert(core::StandardImage(
          {.name = picture, .x = iconX, .y = top + 196, .listener = OnRelease([this, f] { MakeFile(f); })}));
      iconX += 90;
    }
    double fx = kAreaLeft + 430;
    p.Insert(Text("Report Filters:", fx, top + 22, 15));
    for (size_t i = 0; i < filters_.size(); ++i) {
      const ReportFilter& f = filters_[i];
      // The filter is skipped but its number is not: the next one keeps its own row and field
      // name. Its default still goes out with every run.
      if (f.hidden) continue;
      double y = top + 58 + 40.0 * static_cast<double>(i);
      std::string n = std::to_string(i + 1);
      DisplayObject prompt = Text(f.prompt, fx, y, 14, "Arial");
      core::ResizeLabelForMaxWidth(prompt, 170);
      p.Insert(prompt);
      double fieldX = fx + 180, fieldWidth = 270;
      // The handlers below capture the index i and not f, because LoadReport empties and refills
      // filters_ and a reference into it would be left dangling.
      if (f.freeEntry) {
        core::CoolEdit({.startText = f.value,
                        .x = fieldX,
                        .y = y - 0,
                        .width = fieldWidth,
                        .fontSize = 14,
                        .id = "txtEdit" + n,
                        .group = p,
                        .type = "restrict",
                        .onchange = [this, i, n](const platform::TouchEvent&) {
                          // Stored at every change, so a reload or a file takes the text as it
                          // stands without asking the field.
                          filters_[i].value = core::CoolEdit_GetText("txtEdit" + n);
                        }});
        continue;
      }
      std::string name = "txtList" + n;
      DisplayObject field = core::SuperDropDown({.width = fieldWidth,
                                                 .left = fieldX,
                                                 .y = y,
                                                 .list = f.entries,
                                                 .name = name,
                                                 .selectFunction =
                                                     [this, i, name](const std::string&, double, double) {
                                                       std::string v = core::GetListValue(name, "").Text();
                                                       // A list with nothing chosen is sent as "0", not as
                                                       // an empty value.
                                                       filters_[i].value = v.empty() ? "0" : v;
                                                     },
                                                 .boxHeight = 30,
                                                 .modalTitle = f.prompt});
      // Puts the current value's text into the field, so a panel opened again shows the earlier
      // choice. If no entry has that value, the field is left as it was made.
      for (const auto& entry : f.entries)
        if (entry[0].Text() == f.value)
          field.Insert(
              core::SetListValue({.name = name, .value = entry[0], .text = entry[1].Text(), .x = fieldX, .y = y}));
      p.Insert(field);
    }
  }

  // A file made by the home: asked for again, a second apart, until it is
  // ready, six times at most; then opened in the system browser.
  void MakeFile(const std::string& format) {
    // While the guard is up a tap on a format icon is dropped, not queued.
    if (State().GuardUp()) return;
    // The parameters end in "1ç" here, where the screen run sends "0ç". The first request and 5
    // retries make up the six.
    core::GenerateReport(guard(), {.reportId = reportId_,
                                   .format = format,
                                   .parameters = {ReportParams(filters_, true)},
                                   .retries = 5,
                                   .retryDelayMs = 1000});
  }

  // Empty until the first choice, which is what sends OverlayEnded back out of the screen.
  std::string reportId_;
  bool detailsRead_ = false;
  ReportDetails details_;
  std::vector<ReportFilter> filters_;
  core::Rows data_;
  // Points into the static table of ReportLayout and is not owned. DrawTable sets it before it
  // inserts any row.
  const std::vector<ReportColumn>* layout_ = nullptr;
  platform::TableView table_;
  DisplayObject name_, area_;
};

// Ties the class to the scene name "reports".
platform::SceneRegistrar<Reports> registrar("reports");

}  // namespace
}  // namespace incidents
