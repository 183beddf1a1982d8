// The list of a member of staff's unfinished forms: its filters as plain
// functions, and the screen through the driver against Amy's drafts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "custommonitoring/form_draft_rows.h"
#include "demo/home.h"
#include "platform/widget_text.h"
#include "tests/launcher/fixture.h"
#include "tests/support/driver.h"
#include "tests/support/page.h"
#include "tests/support/suite.h"

namespace custommonitoring {
namespace {

using core::State;

// Checks the list of drafts at two levels. The first test calls the filter and naming functions
// directly on four rows made by hand; the others open the screen through the driver and read what
// it draws. The session's staff index must be set before OpenDrafts, because the request for the
// list carries it. The demo home answers with its own drafts unless a test has scripted a reply
// first, and a reply with times = 1 is used up by one request.
TEST(FormDraftRows, TypeAndSearchNarrowTheListAsPlainText) {
  std::vector<FormDraft> drafts = {
      {.name = "Oral Health Check", .type = "Monitoring", .assignedTo = "Edith Carr"},
      {.name = "Smith's falls (2%)", .type = "Risk", .assignedTo = "Ivy Marchetti"},
      {.name = "Visitor Feedback", .type = "Survey", .assignedTo = "MARGARET SMITH"},
      {.name = "Incident Report", .type = "Incident", .assignedTo = "Walter Fenn"},
  };
  auto names = [&](const std::string& type, const std::string& search) {
    std::vector<std::string> out;
    for (const FormDraft& d : FilterDrafts(drafts, type, search)) out.push_back(d.name);
    return out;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(names("", "").size(), 4u);
  EXPECT_EQ(names("Risk", ""), Names{"Smith's falls (2%)"});
  // The search ignores case and looks at both the name and the assignee: the second row matches by
  // its name, the third by MARGARET SMITH. The rows keep their order.
  EXPECT_EQ(names("", "smith"), (Names{"Smith's falls (2%)", "Visitor Feedback"}));
  EXPECT_EQ(names("", "(2%)"), Names{"Smith's falls (2%)"}) << "signs stand for themselves";
  // No row holds a full stop, so nothing is found; read as a pattern, "." would match all four.
  EXPECT_TRUE(names("", ".").empty());
  // Both filters must hold at once: the one Monitoring row has no "smith", and the two "smith"
  // rows are of other types.
  EXPECT_TRUE(names("Monitoring", "smith").empty());
  EXPECT_EQ(TypeText("2"), "Risk");
  // An empty type is what FilterDrafts takes as no type filter, as the first expectation shows.
  EXPECT_EQ(TypeText("0"), "");
  EXPECT_EQ(TypeIcon("Survey"), "");
  EXPECT_EQ(TypeIcon("Incident"), "Images/incidentIcon2.png");
  // The limit itself is tried: 32 characters stay whole, 33 become the first 32 and three dots.
  EXPECT_EQ(ShortName(std::string(32, 'A')), std::string(32, 'A'));
  EXPECT_EQ(ShortName(std::string(33, 'A')), std::string(32, 'A') + "...");
}

class FormDrafts : public driver::DemoHomeTest {
 protected:
  void SetUp() override {
    DemoHomeTest::SetUp();
    auto& s = State();
    s.StaffIndex = 101;
    s.StaffName = "Amy Holt";
  }
  static driver::Driver& d() { return *drive_; }
  static demo::Home& home() { return *drive_->Home(); }
  // Goes through home2 first and settles at the end, so that the reply is on the screen before a
  // test looks.
  void OpenDrafts() {
    d().Open("home2");
    d().Open("customMonitoring_drafts");
    d().Settle();
  }
};

TEST_F(FormDrafts, FiltersApplyOnlyWhenAskedAndADraftOpensWhereItWasLeft) {
  OpenDrafts();
  EXPECT_EQ(home().RequestsFor("Monitoring_GetCustomMonitoringDrafts").back().Param(1), "101");
  for (const char* seen : {"Oral Health Check", "Falls Risk Assessment", "Incident Report (Fall)", "Visitor Feedback",
                           "MARGARET ELIZABETH SMITH-HARGREA...", "Survey"})
    EXPECT_TRUE(d().Sees(seen)) << seen;
  EXPECT_FALSE(State().HaltNav.Truthy());

  ASSERT_TRUE(d().Tap("(Show All)"));
  ASSERT_TRUE(d().Tap("Risk"));
  EXPECT_TRUE(d().Sees("Oral Health Check")) << "nothing changes before the apply control";
  ASSERT_TRUE(d().Tap("update.png"));
  EXPECT_FALSE(d().Sees("Oral Health Check"));
  EXPECT_TRUE(d().Sees("Falls Risk Assessment"));

  // Clearing needs no tap on update.png: the rows and the "(Show All)" caption come back at once.
  ASSERT_TRUE(d().Tap("clearButton2.png"));
  EXPECT_TRUE(d().Sees("Oral Health Check"));
  EXPECT_TRUE(d().Sees("(Show All)"));
  ASSERT_TRUE(driver::TapField(d(), "Search:"));
  // Type writes to the field in focus, so a tap that missed its box fails here and not at a later,
  // less clear line.
  ASSERT_TRUE(platform::FocusedTextField().Exists());
  ASSERT_TRUE(d().Type("smith"));
  ASSERT_TRUE(d().Tap("update.png"));
  EXPECT_TRUE(d().Sees("Visitor Feedback"));
  EXPECT_FALSE(d().Sees("Oral Health Check"));

  launcher::StandIn form("cloud_SingleCustom_Template");
  // The search above decides which draft this icon belongs to: the parameters below are those of
  // Visitor Feedback.
  ASSERT_TRUE(d().Tap("editIcon.png"));
  d().Settle();
  ASSERT_EQ(d().Scene(), "cloud_SingleCustom_Template");
  for (auto [key, value] :
       std::vector<std::pair<const char*, const char*>>{{"FormInstanceGuid", "8e41f3ad-5276-40b1-ad94-3f6eaa015244"},
                                                        {"CustMonitoringID", "81"},
                                                        {"AssigneeType", "Visitor"},
                                                        {"AssigneeID", "0"},
                                                        {"ClientID", "0"},
                                                        {"FormName", "Visitor Feedback"},
                                                        {"Source", "Normal"},
                                                        {"TryItFirst", "0"}})
    EXPECT_EQ(form.Param(key).Text(), value) << key;
  // Checked apart from the table because the parameter must be empty, not hold a text.
  EXPECT_TRUE(form.Param("MCID").IsEmpty());
}

TEST_F(FormDrafts, ARefusedOrEmptyListLeavesAScreenThatCanBeLeft) {
  home().Script("Monitoring_GetCustomMonitoringDrafts", {.text = "User Not Active", .times = 1});
  OpenDrafts();
  EXPECT_TRUE(d().Sees("Account Not Active"));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_FALSE(State().HaltNav.Truthy());
  EXPECT_FALSE(d().Sees("Form Name"));
  ASSERT_TRUE(d().Tap("Home"));
  d().Settle();
  EXPECT_NE(d().Scene(), "customMonitoring_drafts");

  State().StaffIndex = 105;  // Priya has no drafts
  OpenDrafts();
  // The heading tells an empty list from a refused one: here it is drawn without rows, while after
  // the refusal above it is absent.
  EXPECT_TRUE(d().Sees("Form Name"));
  EXPECT_FALSE(d().Sees("editIcon.png"));
}

}  // namespace
}  // namespace custommonitoring
