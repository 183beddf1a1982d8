// The treatment escalation panels through the driver: the newer one as a
// carer reaches it from the badge on the summary's resident card, with the
// resident's plan from the demo home, and both panels' wording of every
// decision, from the summary row they are handed.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/overlay_window.h"
#include "demo/home.h"
#include "platform/scene.h"
#include "tests/support/driver.h"
#include "tests/support/page.h"

namespace assessments {
namespace {

using core::State;

class TreatmentEscalation : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.cplanIndex = 10;
  }
  // A summary row as the summary hands it on; the decision and its details
  // are left out when not given.
  static platform::Params Handed(const std::string& name, const char* dnr, const char* detail) {
    platform::List fields(detail ? 19 : dnr ? 18 : 2, platform::Value(""));
    fields[0] = 12;
    fields[1] = name;
    if (dnr) fields[17] = dnr;
    if (detail) fields[18] = detail;
    return platform::MakeParams({{"clientID", 12}, {"data", platform::List{platform::Value(fields)}}});
  }
  bool SeesPicture(const std::string& name) const { return driver::SeesPicture(d, name); }
  driver::Driver d;
  demo::Home& home() { return *d.Home(); }
};

TEST_F(TreatmentEscalation, TheBadgeOnTheSummaryOpensTheResidentsPlanAndItsCloseLeavesTheSummaryFree) {
  State().ClientID = 12;
  core::LoadScreen("carePlan_Summary", {.emptyScene = true});
  d.Settle();
  home().ClearRequests();
  ASSERT_TRUE(d.Tap("See Notes"));
  ASSERT_EQ(d.OverlayName(), "DNRNotes2");
  EXPECT_TRUE(d.Sees("Walter Fenn"));
  EXPECT_TRUE(SeesPicture("resimage12.jpg")) << "the picture the summary cached";
  EXPECT_TRUE(d.Sees(
      "Walter wishes to be resuscitated if his heart stops after a fall or choking. If his breathing fails because of "
      "his heart failure, he wants comfort care in the home and not a hospital admission. Agreed with Walter, his son "
      "Peter and Dr Marsden on his last review."));
  EXPECT_TRUE(home().Requests().empty()) << "the panel asks nothing of the home";
  // A panel 600 wide in the middle of the screen, with no title line: the
  // close button stands in its top right corner beside the name.
  EXPECT_FALSE(d.Sees("Treatment Escalation Plan"));
  std::optional<driver::Seen> close = driver::FindPicture(d, "closeWindow.png");
  ASSERT_TRUE(close);
  EXPECT_NEAR(close->x + close->w / 2, 512 + 300 - core::kOverlayCloseInset, 1);
  std::optional<driver::Seen> name = driver::FindShown(d, "Walter Fenn");
  ASSERT_TRUE(name);
  EXPECT_NEAR(close->y + close->h / 2, name->y + name->h / 2, 12) << "the close button is level with the name";
  EXPECT_FALSE(State().HaltNav.Truthy());
  ASSERT_TRUE(d.Tap("closeWindow.png"));
  EXPECT_EQ(d.OverlayName(), "");
  EXPECT_FALSE(State().OverlayShow.Truthy());
  // The summary's dark cover went with the panel: its controls answer again.
  ASSERT_TRUE(d.Tap("See Notes"));
  EXPECT_EQ(d.OverlayName(), "DNRNotes2");
}

TEST_F(TreatmentEscalation, EachDecisionIsWordedByBothPanels) {
  State().ClientID = 7;
  core::LoadScreen("carePlan_Summary", {.emptyScene = true});
  d.Settle();
  struct Case {
    const char* dnr;  // none: the field is absent
    const char* badge;
    const char* guide;  // the older panel's; none for an empty guide
  };
  const Case cases[] = {
      {"1", "Always Resuscitate", "ALWAYS RESUSCITATE"},
      {"2", "Do Not Resuscitate", "DO NOT RESUSCITATE"},
      {"3", "See Notes", "SEE TREATMENT NOTES"},
      {"0", "Not Applicable", nullptr},
      {"", "Not Applicable", nullptr},
      {nullptr, "Not Applicable", nullptr},
  };
  const char* guides[] = {"ALWAYS RESUSCITATE", "DO NOT RESUSCITATE", "SEE TREATMENT NOTES"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dnr ? c.dnr : "absent");
    d.Overlay("DNRNotes2", Handed("Walter Fenn", c.dnr, c.dnr ? "Comfort care only." : nullptr));
    EXPECT_TRUE(d.Sees(c.badge));
    EXPECT_TRUE(d.Sees("Walter Fenn"));
    EXPECT_EQ(d.Sees("Comfort care only."), c.dnr != nullptr) << "an absent detail leaves the box empty";
    ASSERT_TRUE(d.Tap("closeWindow.png"));

    d.Overlay("DNRNotes", Handed("Walter Fenn", c.dnr, "Comfort care only."));
    EXPECT_TRUE(d.Sees("Treatment Escalation Plan"));
    EXPECT_TRUE(d.Sees("Treatment Guide:"));
    for (const char* guide : guides) EXPECT_EQ(d.Sees(guide), c.guide && std::string(c.guide) == guide) << guide;
    EXPECT_FALSE(d.Sees("Walter Fenn")) << "the older panel names nobody";
    EXPECT_TRUE(d.Sees("Comfort care only."));
    ASSERT_TRUE(d.Tap("closeWindow.png"));
    EXPECT_EQ(d.OverlayName(), "");
    EXPECT_FALSE(State().OverlayShow.Truthy());
  }
}

}  // namespace
}  // namespace assessments
