/*
 * Checks how the home's settings reply is split at Æ and stored in the session state. Values carry
 * no names and are matched by position to SettingNames, so the two orders must agree. State is
 * shared between tests, so InitVariables runs before a reply is applied.
 */
#include "core/startup/startup.h"

#include <gtest/gtest.h>

#include "core/state/session.h"

namespace core {
namespace {

TEST(SiteSettings, ValuesLandInTheirFields) {
  State().InitVariables();
  bool reset = StartupSequence::ApplySiteSettings("1Æ6Æ0ÆService UsersÆService UserÆ1Æ{site-guid}ÆSupportÆ1Æ1Æ1");
  auto& s = State();
  // The result follows the tenth value, KeyringReset: 1 here gives true, 0 in the next test gives
  // false.
  EXPECT_TRUE(reset);
  EXPECT_EQ(s.PinLength.Number(), 6);
  EXPECT_EQ(s.ResidentNoun.Text(), "Service User");
  EXPECT_EQ(s.ResidentPluralL.Text(), "service users");
  EXPECT_EQ(s.SiteGUID.Text(), "{site-guid}");
  EXPECT_EQ(s.StoredSiteGUID.Text(), "{site-guid}");
  EXPECT_EQ(s.CareNoun.Text(), "Support");
  EXPECT_EQ(s.Cloud_SCF_On.Number(), 1);
}

TEST(SiteSettings, ShortOrOddRepliesKeepSafeValues) {
  State().InitVariables();
  // An empty last value counts as no value: the cloud forms stay off.
  EXPECT_FALSE(StartupSequence::ApplySiteSettings("0ÆxÆ1ÆResidentsÆResidentÆ0ÆgÆCareÆÆ0Æ"));
  EXPECT_EQ(State().Cloud_SCF_On.Number(), 0);
  // The second value, x, is no number, so the PIN length stays empty.
  EXPECT_TRUE(State().PinLength.IsEmpty());
  // An error page keeps the home's wording at its defaults.
  State().InitVariables();
  StartupSequence::ApplySiteSettings("<html>Server Error</html>");
  EXPECT_EQ(State().ResidentNoun.Text(), "Resident");
  EXPECT_EQ(State().CareNoun.Text(), "Care");
}

TEST(SiteSettings, NamesAreAskedInOrder) {
  EXPECT_EQ(StartupSequence::SettingNames(),
            "UsePicturesMobile;PinLength;Multiselect;ResidentsPlural;ResidentsNoun;PreciseBulkMonitoring;SiteGUID;"
            "CareWording;ShowProposeChanges;KeyringReset;Cloud_SCF_On");
}

}  // namespace
}  // namespace core
