// The care plan's monitoring analysis through the driver against the demo
// home: a weight chart and a fluid table of the home's own records, the
// chart request the service gets, the header of an ended instance, and a
// screen that is free again whatever fails. TW_ANALYSIS_SHOTS=DIR keeps the
// screenshots of the charts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/config.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "demo/home.h"
#include "platform/scene.h"
#include "schedules/chart_builder.h"
#include "tests/support/driver.h"
#include "tests/support/suite.h"

namespace schedules {
namespace {

using core::State;

class MonitoringAnalysis : public driver::DemoHomeTest {
 protected:
  void SetUp() override {
    DemoHomeTest::SetUp();
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.ClientID = 7;
    s.ResidentNoun = "Resident";
    core::Config config = core::GetConfig();
    config.chartHost = "127.0.0.1:" + std::to_string(home().HttpsPort());
    core::SetConfig(config);
  }
  static driver::Driver& d() { return *drive_; }
  static demo::Home& home() { return *drive_->Home(); }
  void Open() {
    core::LoadScreen("carePlan_Monitoring");
    d().Settle();
  }
  // Taps the list row that begins with the kind's name, scrolling the list
  // up until it shows.
  void Choose(const std::string& kind) {
    for (int i = 0; i < 12; ++i) {
      for (const auto& t : d().Texts())
        if (t.text.rfind(kind + " - ", 0) == 0 && t.y > 240 && t.y < 510) {
          d().TapAt(t.x + 20, t.y + t.h / 2);
          d().Wait(600);
          return;
        }
      // Short drags, so that the list's glide passes over no row.
      d().Drag(200, 480, 200, 420);
      d().Wait(600);
    }
    ADD_FAILURE() << "no row for " << kind;
  }
  // Scrolls the page down to the analysis's tables.
  static void ToTheTables() {
    for (int i = 0; i < 2; ++i) {
      d().Drag(900, 720, 900, 200);
      d().Wait(800);
    }
  }
  static bool Shows(const std::string& text) {
    for (const auto& t : d().Texts())
      if (t.text.find(text) != std::string::npos) return true;
    return false;
  }
  static void Shot(const std::string& name) {
    if (const char* dir = std::getenv("TW_ANALYSIS_SHOTS")) d().Shot(std::string(dir) + "/" + name + ".png");
  }
  std::string Value(const std::string& sql) { return home().Query(sql)[0][0]; }
};

TEST(ChartBuilder, TheLineChartsQueryIsTheServicesOwn) {
  EXPECT_EQ(EncodeChartValue("Fluid Intake|Fluid Output"), "Fluid+Intake%7CFluid+Output");
  EXPECT_EQ(EncodeChartValue("t:10,20"), "t%3A10%2C20");
  LineChart weight{.width = 680,
                   .height = 430,
                   .titleFontSize = "16",
                   .data = "t:70,72,71",
                   .dataColours = "008000",
                   .legend = "Weight (KG)",
                   .margins = {20, 0, 0, 20},
                   .axis = "x,y",
                   .axisLabels = "0:|01/05|08/05|15/05",
                   .axisRange = "1,0,80",
                   .axisScale = "0,80"};
  EXPECT_EQ(LineChartQuery(weight),
            "chf=bg%2Cs%2CFFFFFF&chs=680x430&cht=lc&chco=008000&chd=t%3A70%2C72%2C71&chdl=Weight+%28KG%29&chdlp=r"
            "&chts=000000%2C16&chma=20%2C0%2C0%2C20&chxt=x,y&chxr=1%2C0%2C80&chds=0%2C80"
            "&chxl=0%3A%7C01%2F05%7C08%2F05%7C15%2F05");
  LineChart plain{.labels = "a"};
  std::string q = LineChartQuery(plain);
  EXPECT_NE(q.find("&chl=a"), std::string::npos);
  EXPECT_EQ(q.find("chxt"), std::string::npos);
  EXPECT_EQ(LineChartUrl(plain, ""), "") << "no host, no chart";
  EXPECT_EQ(ChartFileName("lc", 1767103620), "chart_lc_1767103620.png");
}

TEST_F(MonitoringAnalysis, AWeightChartAndItsTableAreTheHomesRecords) {
  // Walter Fenn, weighed every week through the summer.
  State().ClientID = 12;
  Open();
  ASSERT_TRUE(Shows("Walter Fenn - DOB: "));
  EXPECT_TRUE(Shows("Status: Active"));
  home().ClearRequests();
  Choose("Weight");
  EXPECT_TRUE(d().Sees("Analysis of Resident Weight (KG)"));
  EXPECT_TRUE(d().Sees("Last 15 Weight Entries for this Resident"));
  // The chart was asked of the service with the reply's axis and series.
  auto charts = home().RequestsFor("chart");
  ASSERT_EQ(charts.size(), 1u);
  std::string kg =
      Value("SELECT printf('%.1f', Kilograms) FROM WeightReading WHERE ClientID = 12 ORDER BY WeighedOn DESC LIMIT 1");
  EXPECT_EQ(charts[0].Query("cht"), "lc");
  EXPECT_EQ(charts[0].Query("chco"), "008000");
  EXPECT_EQ(charts[0].Query("chdl"), "Weight+(KG)");
  EXPECT_EQ(charts[0].Query("chd").substr(0, 2), "t:");
  EXPECT_NE(charts[0].Query("chd").find(",70.8"), std::string::npos) << charts[0].Query("chd");
  const std::string labels = charts[0].Query("chxl");
  EXPECT_EQ(std::count(labels.begin(), labels.end(), '|'), 15) << "fifteen points: " << labels;
  bool picture = false;
  for (const auto& p : d().Pictures())
    if (p.text.find("chart_lc_") != std::string::npos) picture = true;
  EXPECT_TRUE(picture) << "the chart is shown";
  Shot("weight");
  ToTheTables();
  // The newest reading leads the table.
  EXPECT_TRUE(d().Sees(Value("SELECT strftime('%d/%m/%Y', MAX(WeighedOn)) FROM WeightReading WHERE ClientID = 12")));
  EXPECT_TRUE(d().Sees(kg));
  Shot("weight-table");
}

TEST_F(MonitoringAnalysis, AFluidChartAndItsTableAreTheHomesRecords) {
  Open();
  ASSERT_TRUE(Shows("Edith Carr - DOB: "));
  home().ClearRequests();
  Choose("Fluid Intake");
  EXPECT_TRUE(d().Sees("Analysis of Fluid Intake / Output for Resident"));
  auto charts = home().RequestsFor("chart");
  ASSERT_EQ(charts.size(), 1u);
  EXPECT_EQ(charts[0].Query("chdl"), "Fluid+Intake|Fluid+Output");
  EXPECT_EQ(charts[0].Query("chco"), "008000,FF0000");
  Shot("fluid-chart");
  ToTheTables();
  EXPECT_TRUE(d().Sees(Value("SELECT strftime('%d/%m/%Y %H:%M', MAX(TakenAt)) FROM FluidIntake WHERE ClientID = 7")));
  EXPECT_TRUE(d().Sees("Fluid Amount(ml)"));
  Shot("fluid");
}

TEST_F(MonitoringAnalysis, EndedMonitoringShowsItsEndAndKindsWithoutAnalysisSaySo) {
  Open();
  ASSERT_TRUE(d().Tap("Historical Monitoring"));
  Choose("Behaviour");
  EXPECT_TRUE(d().Sees("End Date:"));
  EXPECT_TRUE(d().Sees("Settled well; no more checks needed."));
  EXPECT_FALSE(d().Sees("Duration:"));
  EXPECT_TRUE(d().Sees("This analysis is not yet available on the mobile system."));
  // Either tab toggles.
  ASSERT_TRUE(d().Tap("Historical Monitoring"));
  Choose("Oral Health Check");
  EXPECT_TRUE(d().Sees("Duration:"));
  EXPECT_TRUE(d().Sees("Ongoing"));
  EXPECT_TRUE(d().Sees("This analysis is not yet available on the mobile system."));
}

TEST_F(MonitoringAnalysis, WhateverFailsTheScreenIsFreeAgain) {
  // No chart host: the tables come, the notice says why there is no chart.
  core::Config config = core::GetConfig();
  config.chartHost = "";
  core::SetConfig(config);
  Open();
  Choose("Weight");
  ToTheTables();
  EXPECT_TRUE(Shows("The chart could not be drawn; the entries are listed below."));
  EXPECT_TRUE(Shows("Weight (Stones)"));
  d().Drag(900, 300, 900, 740);
  d().Drag(900, 300, 900, 740);
  d().Wait(800);
  // A refused header: the alert, and the list works again.
  home().Script("GetMonDetailsExtra", {.text = "User Not Active", .times = 1});
  Choose("Fluid Intake");
  EXPECT_TRUE(d().Sees("Account Not Active"));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_FALSE(State().HaltNav.Truthy());
  // A chart reply cut short, and a chart download that fails.
  home().Script("GetFluidInputOutputChart", {.text = "2500", .times = 1});
  Choose("Fluid Intake");
  ToTheTables();
  EXPECT_TRUE(Shows("There are not enough entries to draw a chart yet."));
  EXPECT_TRUE(Shows("Fluid Amount(ml)"));
  d().Drag(900, 300, 900, 740);
  d().Drag(900, 300, 900, 740);
  d().Wait(800);
  config.chartHost = "127.0.0.1:" + std::to_string(home().HttpsPort());
  core::SetConfig(config);
  home().Script("chart", {.text = "<html><body>Service down</body></html>", .times = 1});
  Choose("Weight");
  ToTheTables();
  EXPECT_TRUE(Shows("The chart could not be drawn; the entries are listed below."));
  ASSERT_TRUE(d().Tap("Home")) << "the header leads away";
  EXPECT_NE(d().Scene(), "carePlan_Monitoring");
}

TEST_F(MonitoringAnalysis, AnotherResidentKeepsTheListShownAndARelativeSearchesNobody) {
  Open();
  ASSERT_TRUE(d().Tap("Historical Monitoring"));
  d().Overlay("residentSelectOverlay");
  State().ClientID = 12;
  State().RecordsChanged = 3;
  platform::HideOverlay(platform::Effect::None, 0);
  d().Settle();
  EXPECT_TRUE(Shows("Walter Fenn - DOB: "));
  EXPECT_EQ(home().RequestsFor("GetCarePlan_MonitoringList").back().Param(2), "0") << "still the ended monitoring";
  EXPECT_TRUE(Shows("Intensive Care Checks - started "));

  // Staff search the home's residents from the switcher; on a relative's
  // device it neither lists nor searches.
  auto search = [] {
    d().Overlay("residentSelectOverlay");
    d().Tap("Search");  // the search box, by what it shows while empty
    d().Type("Carr");
    d().Tap("OK");
    d().Settle();
  };
  home().ClearRequests();
  search();
  auto asked = home().RequestsFor("GetMonResidents3_Guids_New");
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back().Param(5), "carr");
  platform::HideOverlay(platform::Effect::None, 0);
  d().Settle();
  State().FFCode = "FAM7CARR";
  home().ClearRequests();
  search();
  EXPECT_TRUE(home().RequestsFor("GetMonResidents3_Guids_New").empty());
}

}  // namespace
}  // namespace schedules
