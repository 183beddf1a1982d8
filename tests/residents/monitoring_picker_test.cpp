// The picker rules: which screen a code opens and with what, the fob rule,
// and the readings of the lookup and the scan question.
#include "residents/monitoring_picker.h"

#include <gtest/gtest.h>

#include "core/state/session.h"

namespace residents {
using namespace core;
namespace {

MonResidentRow Row() {
  return {.MCID = "1016", .DisplayName = "Margaret Ashworth", .ClientSex = "Female", .ClientID = "16"};
}

TEST(MonitoringPicker, EachCodeOpensItsScreenWithTheResident) {
  State().Cloud_SCF_On = 0;
  struct Case {
    std::string type, typeId;
    PickerKind kind;
    int cloud;
    std::string screen, key, value;
  };
  const std::vector<Case> cases = {
      {"ZR", "1005", PickerKind::List, 0, "carePlan_riskAssessments_GenericEdit", "RealClientID", "1005"},
      {"ZR", "1005", PickerKind::Pictures, 0, "carePlan_riskAssessments_GenericEdit", "Type", "1005"},
      {"ZR", "1005", PickerKind::List, 0, "carePlan_riskAssessments_GenericEdit", "ClientID", "1016"},
      {"NW", "0", PickerKind::List, 0, "news2", "RealClientID", "0"},
      {"FL", "0", PickerKind::List, 0, "fluid2", "RealClientID", "16"},
      {"FL", "0", PickerKind::Pictures, 0, "multiRecord_fluid", "ClientID", "1016"},
      {"CV", "0", PickerKind::Pictures, 0, "covid19", "UserType", "ServiceUser"},
      // A client-keyed code: the picture picker takes the first field as the client id.
      {"RPIC", "0", PickerKind::Pictures, 0, "residentPicture", "RealClientID", "1016"},
      {"RPIC", "0", PickerKind::List, 0, "residentPicture", "RealClientID", "16"},
      {"123", "0", PickerKind::List, 0, "cloud_SingleCustom_Template", "CustMonitoringID", "123"},
      {"123", "0", PickerKind::List, 0, "cloud_SingleCustom_Template", "ClientID", "16"},
      {"123", "0", PickerKind::Pictures, 0, "customMonitoringSingle2", "FormName", "Oral Health Check"},
      {"123", "0", PickerKind::Pictures, 1, "cloud_SingleCustom_Template", "TryItFirst", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type + " " + c.key);
    State().Cloud_SCF_On = c.cloud;
    MonitoringPickerParams picker{.MonType = c.type, .MonDescription = "Oral Health Check", .MonTypeID = c.typeId};
    auto handover = MakeHandover(picker, c.kind, Row());
    ASSERT_TRUE(handover);
    EXPECT_EQ(handover->screen, c.screen);
    EXPECT_EQ(platform::Field(handover->params, c.key).Text(), c.value);
  }
  State().Cloud_SCF_On = 0;
  // The list picker has no screen for CV nor for a code it does not know;
  // only the picture picker passes a survey on, and the list picker no form name.
  EXPECT_FALSE(MakeHandover({.MonType = "CV"}, PickerKind::List, Row()));
  EXPECT_FALSE(MakeHandover({.MonType = "fl"}, PickerKind::Pictures, Row()));
  EXPECT_FALSE(MakeHandover({.MonType = "123"}, PickerKind::List, Row())->params->count("FormName"));
  EXPECT_EQ(platform::Field(MakeHandover({.MonType = "SV", .LoadedSurveyID = "9"}, PickerKind::Pictures, Row())->params,
                            "LoadedSurveyID")
                .Text(),
            "9");
  EXPECT_FALSE(MakeHandover({.MonType = "SV"}, PickerKind::List, Row())->params->count("LoadedSurveyID"));
}

TEST(MonitoringPicker, AFobTicksOneResidentAndUntickesTheOthers) {
  State().QRCodePrefix = "HBH-";
  const std::vector<std::string> ids = {"7", "12", "16"};
  std::vector<bool> ticks(3, false);
  auto scan = [&](const std::string& text) {
    FobReading reading = ReadResidentFob(text, ids);
    ApplyFob(reading, ticks);
    return reading.match;
  };
  EXPECT_EQ(scan("HBH-;12"), FobMatch::Found);
  EXPECT_EQ(ticks, (std::vector<bool>{false, true, false}));
  // A second fob moves the tick, so Continue cannot take the wrong resident.
  EXPECT_EQ(scan("HBH-;016"), FobMatch::Found);
  EXPECT_EQ(ticks, (std::vector<bool>{false, false, true}));
  // The same fob again unticks.
  scan("HBH-;16");
  EXPECT_EQ(ticks, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(scan("HBH-;99"), FobMatch::NotFound);
  EXPECT_EQ(scan("LRL-;12"), FobMatch::WrongPrefix);
  EXPECT_EQ(scan(""), FobMatch::WrongPrefix);
  EXPECT_EQ(ticks, (std::vector<bool>{false, false, false}));
}

TEST(MonitoringPicker, RepliesAreReadSafely) {
  // Only a 1 asks for a scan: an odd reply must not lock the picker.
  for (const char* reply : {"0", "", "2", "yes", "<html>", "User Not Active"})
    EXPECT_FALSE(QrScanRequired(reply)) << reply;
  EXPECT_TRUE(QrScanRequired("1"));

  auto rows = ReadMonResidentRows(
      "1007¬Edith Carr¬The System¬¬Female¬7|1012¬Walter Fenn¬DONOTSHOW¬x¬Male¬12|"
      "1037¬Thomas Greaves¬Amy Holt¬28/12/2026 09:44¬Male¬37¬g-1¬Larchfield Lodge¬s-2¬2|");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].ShownUpdatedBy(), "");
  EXPECT_EQ(rows[0].ShownUpdatedWhen(), "Never");
  EXPECT_EQ(rows[1].ShownUpdatedWhen(), "");
  EXPECT_EQ(rows[2].ShownUpdatedBy(), "Amy Holt");
  EXPECT_EQ(rows[2].Status, 2);
  EXPECT_EQ(rows[2].SiteGuid, "s-2");

  EXPECT_TRUE(IsPlainServerId("5e0b7c1a-93d2-4f6e"));
  for (const char* id : {"", "../x", "a.b", "a b", "a%2F", "a_b"}) EXPECT_FALSE(IsPlainServerId(id)) << id;
}

}  // namespace
}  // namespace residents
