// The report browser through the driver, against the demo home: a report
// chosen, filtered, shown on screen and made into files whose rows are
// those on screen.
#include <gtest/gtest.h>

#include "core/config.h"
#include "core/link/reports.h"
#include "core/toolkit/named_dropdowns.h"
#include "incidents/report_rules.h"
#include "tests/recording/fixture.h"
#include "tests/support/page.h"

namespace incidents {
namespace {

// The first tests call the report rules with short literal texts; the rest tap through the screens
// and compare three records: the requests the demo home received, the texts and pictures on show,
// and the addresses the browser was sent to. Choose brings a report up, then RunParams and
// OpenedFile read the newest request and the newest opened address, so each must be called
// straight after the step it checks. Scripted replies stand in for the home's own answers where a
// test needs a refusal, a delay or an odd report.
TEST(ReportRules, FiltersListsFormatsAndTheParameterText) {
  // "¿" parts the entries and "»" parts an id from its text, so this gives two rows, the second
  // being "7" and "Edith Carr".
  core::ChoiceList entries = ListDetailsEntries("0»All Residents¿7»Edith Carr");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1][0].Text(), "7");
  EXPECT_EQ(entries[1][1].Text(), "Edith Carr");
  // The fourth column hides a filter when it is "1", the third tells a list from a free entry, and
  // the fifth is the value that goes into the parameter text.
  std::vector<ReportFilter> filters = {ReportFilter::From(core::Row({"A", "First:", "List", "0", "a", "a»A¿b»B"})),
                                       ReportFilter::From(core::Row({"B", "Site", "List", "1", "1", ""})),
                                       ReportFilter::From(core::Row({"C", "Name:", "FreeEntry", "0", "c"}))};
  EXPECT_FALSE(filters[0].hidden);
  EXPECT_TRUE(filters[1].hidden);
  EXPECT_TRUE(filters[2].freeEntry);
  // Each value is followed by "ç", in filter order, and the hidden filter is sent too: a, 1, c.
  // The closing pair comes from the flag, 0 for the screen and 1 for a file, and it is there even
  // with no filters at all.
  EXPECT_EQ(ReportParams(filters, false), "aç1çcç0ç");
  EXPECT_EQ(ReportParams(filters, true), "aç1çcç1ç");
  EXPECT_EQ(ReportParams({}, true), "1ç");
  struct Case {
    std::string formats, landscape;
    bool pdf, excel, wide;
  } cases[] = {{"1", "0", true, false, false},
               {"2", "1", true, true, true},
               {"0", "", false, false, true},
               {"two", "x", false, false, true}};
  for (const Case& c : cases) {
    // Column 6 holds the formats and column 8 the landscape mark. "1" allows PDF alone and "2"
    // allows both, while "0" and "two" allow neither. Of the marks tried only "0" gives a narrow
    // page; an empty or unreadable one gives a wide page.
    ReportDetails d = ReportDetails::From(core::Row({"", "", "", "", "", "About", c.formats, "Name", c.landscape}));
    EXPECT_EQ(d.pdf, c.pdf) << c.formats;
    EXPECT_EQ(d.excel, c.excel) << c.formats;
    EXPECT_EQ(d.landscape, c.wide) << c.landscape;
  }
  // Null means that no layout is known for the id. The test of the special report below uses 12
  // for that reason.
  EXPECT_EQ(ReportLayout("12"), nullptr);
  EXPECT_EQ(ReportLayout("1010")->size(), 16u);
}

TEST(ReportRules, AFileNameStaysInTheReportsFolderAndIsEscaped) {
  struct Case {
    std::string reply, name;
  } cases[] = {{"SUCCESSçStaff_3.pdfç", "Staff_3.pdf"},
               {"SUCCESSçDecember 2026/Stock & Orders.pdf", "December%202026/Stock%20%26%20Orders.pdf"},
               {"SUCCESSçReports?x=1.pdf", "Reports%3Fx%3D1.pdf"},
               {"SUCCESSç../../settings.txt", ""},
               {"SUCCESSça/../b.pdf", ""},
               {"SUCCESSça//b.pdf", ""},
               {"SUCCESSç/etc/passwd", ""},
               {"SUCCESSç..\\settings.txt", ""},
               {"SUCCESS", ""},
               {"SUCCESSç", ""}};
  // The name is what stands between the first "ç" and the next one or the end. Slashes between
  // folders stay while other marks are escaped, so "Stock & Orders.pdf" becomes
  // "Stock%20%26%20Orders.pdf". A name with a parent step, an empty part or a leading slash is
  // refused whole with an empty result, not trimmed to something usable.
  for (const Case& c : cases) EXPECT_EQ(core::ReportFileName(c.reply), c.name) << c.reply;
}

class ReportsTest : public recording::RecordingTest {
 protected:
  // The base set-up runs first so that these values stand over whatever it leaves. The index 104
  // comes back as a parameter of the filter list request.
  void SetUp() override {
    RecordingTest::SetUp();
    core::State().StaffIndex = 104;
    core::State().StaffName = "Helen Marsh";
  }
  // Returns void because the ASSERT macros can only be used in such a function. An empty overlay
  // name at the end means that the list has closed over the report.
  void Choose(const std::string& report) {
    Open("reports");
    ASSERT_EQ(drive_->OverlayName(), "reportOverlay");
    ASSERT_TRUE(drive_->Tap(report));
    ASSERT_EQ(drive_->OverlayName(), "");
  }
  // Needs at least one run already recorded, as it takes the last one without looking.
  std::string RunParams() const { return drive_->Home()->RequestsFor("Report_RunReport").back().Param(2); }
  // The file that the browser was sent to, as the demo home keeps it.
  std::string OpenedFile() const {
    if (drive_->Opened().empty()) return "";
    std::string url = drive_->Opened().back();
    // What follows the folder in the address is the key of the stored file. No address, another
    // folder or an unknown name all give an empty string, so the caller fails on its check of the
    // file's first bytes.
    size_t at = url.find("/Tendwick/Reports/");
    if (at == std::string::npos) return "";
    auto rows = drive_->Home()->Query("SELECT Bytes FROM ReportFile WHERE Name = ?1",
                                      {url.substr(at + std::string("/Tendwick/Reports/").size())});
    return rows.empty() ? "" : rows[0][0];
  }
};

TEST_F(ReportsTest, AReportOnScreenThenAsFilesHoldsTheSameRows) {
  Choose("Current Medication");
  EXPECT_EQ(drive_->Home()->RequestsFor("Report_GetMetaData").back().Param(1), "3");
  EXPECT_EQ(drive_->Home()->RequestsFor("Report_GetReportFilterLists").back().Param(2), "104");
  EXPECT_EQ(RunParams(), "0ç1ç0ç") << "every resident, the hidden site, on screen";
  EXPECT_TRUE(drive_->Sees("Report Name: Current Medication"));
  EXPECT_TRUE(drive_->Sees("Resident Name"));

  // Edith's medication only; "Cancel" keeps the choice for what comes next.
  ASSERT_TRUE(drive_->Tap("FurtherOptions.png"));
  ASSERT_TRUE(drive_->Sees("Report Descripton:"));
  ASSERT_TRUE(driver::TapField(*drive_, "Resident:"));
  // The list's row, in the picker over the table that shows the name too.
  std::optional<driver::Seen> pickerRow;
  // The name can be drawn more than once, so the band from 180 to 260 picks it out by its left
  // edge, and with no break the last match is the one tapped.
  for (const auto& t : drive_->Texts())
    if (t.text == "Edith Carr" && t.x > 180 && t.x < 260) pickerRow = t;
  ASSERT_TRUE(pickerRow);
  drive_->TapAt(pickerRow->x + pickerRow->w / 2, pickerRow->y + pickerRow->h / 2);
  ASSERT_TRUE(drive_->Tap("Reload Report"));
  EXPECT_EQ(RunParams(), "7ç1ç0ç");
  // The expected rows come straight from the tables and not from the report's reply, so the screen
  // and both files are measured against a separate source.
  auto rows = drive_->Home()->Query(
      "SELECT m.Name, p.Stock FROM Prescription p JOIN Medicine m ON m.MedicineID = p.MedicineID "
      "WHERE p.ClientID = 7 AND p.Status <> 'Historic' ORDER BY m.Name");
  // More than four rows keeps the indexing below in range and leaves some rows that only the files
  // are checked for.
  ASSERT_GT(rows.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(drive_->Sees(rows[i][0])) << rows[i][0];  // the rows on show

  ASSERT_TRUE(drive_->Tap("FurtherOptions.png"));
  ASSERT_TRUE(drive_->Tap("pdfIcon.png"));
  auto asked = drive_->Home()->RequestsFor("TWReports.aspx");
  ASSERT_EQ(asked.size(), 2u) << "the first request finds the file not ready";
  // The resident chosen for the screen carries over to the file; only the last pair changes, from
  // 0 to 1.
  EXPECT_EQ(asked.back().Query("Param1"), "7ç1ç1ç");
  EXPECT_EQ(asked.back().Query("RepFormat"), "PDF");
  std::string pdf = OpenedFile();
  ASSERT_TRUE(pdf.starts_with("%PDF-1.4")) << (drive_->Opened().empty() ? "" : drive_->Opened().back());
  for (const auto& r : rows) {
    // Text in a PDF stands in parentheses. The name is cut to 20 characters and has no closing
    // bracket, so a longer name may be shortened or wrapped; the stock figure must match whole.
    // The search works only while the page text is stored uncompressed.
    EXPECT_NE(pdf.find("(" + r[0].substr(0, 20)), std::string::npos) << r[0];
    EXPECT_NE(pdf.find("(" + r[1] + ")"), std::string::npos) << r[1];
  }

  ASSERT_TRUE(drive_->Tap("excelIcon.png"));
  EXPECT_EQ(drive_->Home()->RequestsFor("TWReports.aspx").back().Query("RepFormat"), "Excel");
  std::string xlsx = OpenedFile();
  // A workbook is a zip package, and these four bytes begin its first entry. The cell searches
  // below likewise need the sheet stored uncompressed, with names as text and stock as numbers.
  ASSERT_TRUE(xlsx.starts_with("PK\x03\x04"));
  EXPECT_TRUE(drive_->Opened().back().ends_with(".xlsx"));
  for (const auto& r : rows) {
    EXPECT_NE(xlsx.find("<t>" + r[0] + "</t>"), std::string::npos) << r[0];
    EXPECT_NE(xlsx.find("<v>" + r[1] + "</v>"), std::string::npos) << r[1];
  }
}

TEST_F(ReportsTest, AFileIsAskedForSixTimesAtMost) {
  Choose("Staff Sign In and Out");
  // SUCCESS without a file name does not count as ready, so the asking goes on until the sixth try
  // and then ends in the alert.
  drive_->Home()->Script("TWReports.aspx", {.text = "SUCCESS"});
  ASSERT_TRUE(drive_->Tap("FurtherOptions.png"));
  ASSERT_TRUE(drive_->Tap("pdfIcon.png"));
  EXPECT_EQ(drive_->Home()->RequestsFor("TWReports.aspx").size(), 6u);
  CloseAlert("Report Generation Failed");
  EXPECT_TRUE(drive_->Opened().empty());
  drive_->Home()->ClearScripts();
  // The count starts again from zero here, so the four requests below are the three PROCESSING
  // replies and the one that names the file.
  drive_->Home()->ClearRequests();
  for (int i = 0; i < 3; ++i) drive_->Home()->Script("TWReports.aspx", {.text = "PROCESSING", .times = 1});
  drive_->Home()->Script("TWReports.aspx", {.text = "SUCCESSçSignIns.pdfç", .times = 1});
  ASSERT_TRUE(drive_->Tap("pdfIcon.png"));
  EXPECT_EQ(drive_->Home()->RequestsFor("TWReports.aspx").size(), 4u);
  ASSERT_EQ(drive_->Opened().size(), 1u);
  EXPECT_TRUE(drive_->Opened().back().ends_with("/Tendwick/Reports/SignIns.pdf"));
}

TEST_F(ReportsTest, TheFirstListClosedLeavesTheScreenALaterOneKeepsTheReport) {
  Open("reports");
  ASSERT_TRUE(drive_->Tap("closeWindow.png"));
  EXPECT_EQ(drive_->Scene(), "test.opener");

  Choose("Medicine Stock");
  ASSERT_TRUE(drive_->Tap("showReports.png"));
  ASSERT_EQ(drive_->OverlayName(), "reportOverlay");
  ASSERT_TRUE(drive_->Tap("closeWindow.png"));
  EXPECT_EQ(drive_->Scene(), "reports");
  EXPECT_TRUE(drive_->Sees("Report Name: Medicine Stock"));
  // The Excel picture is not offered for this report.
  ASSERT_TRUE(drive_->Tap("FurtherOptions.png"));
  std::string pictures;
  for (const auto& p : drive_->Pictures()) pictures += p.text + " ";
  // Finding the PDF picture first proves that the options are open; without that, a missing Excel
  // picture would prove nothing.
  EXPECT_NE(pictures.find("pdfIcon.png"), std::string::npos);
  EXPECT_EQ(pictures.find("excelIcon.png"), std::string::npos);
}

TEST_F(ReportsTest, AReportWithoutALayoutShowsBlankRowsAndAnEmptyOneSaysSo) {
  auto& home = *drive_->Home();
  home.Script("Report_GetReportList", {.text = "0çOtherÆ12çSpecial ReportÆ"});
  // Read by the columns of ReportDetails: the description is in column 5, "1" in column 6 offers
  // PDF only, the name is in column 7 and "0" in column 8 keeps the page narrow.
  home.Script("Report_GetMetaData", {.text = "12çSpecialççççA report of its own.ç1çSpecial Reportç0Æ"});
  home.Script("Report_GetReportFilterLists", {.text = ""});
  home.Script("Report_RunReport", {.text = "Quietly settledçnothing to addÆ", .times = 1});
  Choose("Special Report");
  EXPECT_EQ(RunParams(), "0ç") << "a report without filters sends the last pair alone";
  EXPECT_TRUE(drive_->Sees("Report Name: Special Report"));
  EXPECT_FALSE(drive_->Sees("Quietly settled")) << "no layout, no fields";
  // One row did arrive, so the message for an empty report must stay away even though nothing of
  // the row can be drawn.
  EXPECT_FALSE(drive_->Sees("You have no data for this report.  Try changing the report parameters."));

  home.Script("Report_RunReport", {.text = "", .times = 1});
  ASSERT_TRUE(drive_->Tap("FurtherOptions.png"));
  ASSERT_TRUE(drive_->Tap("Reload Report"));
  EXPECT_TRUE(drive_->Sees("You have no data for this report.  Try changing the report parameters."));
  // The empty run has to come before this one: its message is what should still be on screen after
  // the refusal.
  home.Script("Report_RunReport", {.text = "User Not Active"});
  ASSERT_TRUE(drive_->Tap("FurtherOptions.png"));
  ASSERT_TRUE(drive_->Tap("Reload Report"));
  CloseAlert("Account Not Active");
  EXPECT_FALSE(core::State().HaltNav.Truthy());
  EXPECT_TRUE(drive_->Sees("You have no data for this report.  Try changing the report parameters."))
      << "a refused run keeps the rows shown";
}

TEST_F(ReportsTest, TheListMarksTheReportShownAndHeadingsCannotBeChosen) {
  Choose("Medicine Stock");
  ASSERT_TRUE(drive_->Tap("showReports.png"));
  int marked = 0;
  // Each comparison adds 0 or 1, and matching the end of the name allows for a folder in front of
  // it.
  for (const auto& p : drive_->Pictures()) marked += p.text.ends_with("cplan_button_select.png");
  EXPECT_EQ(marked, 1);
  ASSERT_TRUE(drive_->Tap("Medication"));  // a heading
  EXPECT_EQ(drive_->OverlayName(), "reportOverlay");
  ASSERT_TRUE(drive_->Tap("Medicine Stock"));
  EXPECT_EQ(drive_->Home()->RequestsFor("Report_GetMetaData").back().Param(1), "9");
}

TEST_F(ReportsTest, TheBarePageAsksForTheSignInReport) {
  Open("genericReport");
  // This page sends RunReport, a different command from the browser's Report_RunReport.
  auto asked = drive_->Home()->RequestsFor("RunReport");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Param(1), "SignInSignOut");
  EXPECT_EQ(asked[0].Param(2), "");
  EXPECT_EQ(asked[0].Param(3), "-1");
  EXPECT_FALSE(core::State().HaltNav.Truthy());
  EXPECT_TRUE(drive_->Sees(
      "This page lists no report. The home's reports are in the administration menu, under Care Records, then "
      "Reports."))
      << "the empty page says where the reports are";
}

TEST_F(ReportsTest, TheReferralButtonOpensTheProgrammesFormEachTime) {
  Open("referral");
  // Drops what opening the page asked for, so the last check counts only what the button sends.
  drive_->Home()->ClearRequests();
  for (int i = 1; i <= 2; ++i) {
    ASSERT_TRUE(drive_->Tap("Submit a Referral"));
    ASSERT_EQ(drive_->Opened().size(), static_cast<size_t>(i));
    EXPECT_EQ(drive_->Opened().back(), core::GetConfig().referralUrl);
  }
  EXPECT_TRUE(drive_->Home()->Requests().empty()) << "nothing goes to the home";
}

}  // namespace
}  // namespace incidents
