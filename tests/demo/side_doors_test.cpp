// The ways round the home's checks that requests made by hand would find,
// each sent as it would be: a device name that the home never registered,
// the name that every relative's device has and a staff tablet's name in a
// relative's hands, a picture uploaded under another resident's note, and
// commands of the portal's parts that the home has switched off. A device
// that keeps the rules is answered as before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "demo/home.h"
#include "demo/reply.h"
#include "tests/demo/by_hand.h"
#include "tests/demo/wire.h"
#include "tests/support/suite.h"

namespace demo {
namespace {

constexpr const char* kFernhill = "b1d7e3a2-6c4f-4a19-8e52-3f0a9c7d1e26";  // a home of the group

class SideDoors : public driver::DemoHomeTest {
 protected:
  static Home& home() { return *drive_->Home(); }
  static ByHand hand() { return ByHand(home()); }
  static std::string Sql(const std::string& sql) { return home().Query(sql).at(0).at(0); }
  // A picture of `type` and `id` as the client asks for it.
  static std::string Picture(const std::string& site, const std::string& device, const std::string& type,
                             const std::string& id) {
    return hand().Get("/Tendwick/ShowImage.ashx?UCode=" + EscapeLikeClient(site) + "&DevCode=" +
                      EscapeLikeClient(device) + "&SysCode=&ImageType=" + type + "&ImageID=" + id + "&StaffID=1");
  }
  // A picture for a note as the client uploads it: in the home's name, or
  // under `site`, with the signed-in index.
  static std::string Upload(const std::string& site, const std::string& noteId, const std::string& bytes) {
    auto result = hand().Post("/Tendwick/twSaveImage.aspx?SysID=" + EscapeLikeClient(site) +
                                  "&DevCode=Device1&SysCode=&CompressionRate=1&ImageType=Note&ImageID=" + noteId +
                                  "&StaffIndex=9001",
                              bytes, "image/jpeg");
    return result ? result->body : "<no reply>";
  }
};

// What Walter Fenn's record tells whoever is answered for it.
const std::vector<Read> kWaltersRecord = {
    {"GetCarePlan_PersonalDetails", {"12"}, "Walter"},
    {"GetCarePlan_Notes", {"12"}, "ç"},
    {"GetCarePlan_Client", {"12"}, "Walter"},
    {"GetFFConfig", {kMartinsCode}, "Dashboard Element"},
};

TEST_F(SideDoors, ADeviceTheHomeHasNotRegisteredIsAnsweredTheCommandsOfItsOwnFlowAlone) {
  // Anyone with a family code learns the home's site code from the directory.
  auto directory = hand().Post("/Director/directme.aspx", std::string("UserCode=") + kMartinsCode,
                               "application/x-www-form-urlencoded");
  ASSERT_TRUE(directory);
  ASSERT_EQ(Split(directory->body, ";").at(2), "SIT-DEMO");
  const std::string portrait = Sql("SELECT Bytes FROM Portrait WHERE ClientID = 12");
  for (const char* device : {"EvilA", "Nurses Station"}) {
    SCOPED_TRACE(device);
    const bool registered = std::string(device) == "Nurses Station";
    for (const Read& read : kWaltersRecord) {
      std::string reply = Unescape(hand().Ask("SIT-DEMO", read.command, read.params, device));
      if (registered) {
        EXPECT_NE(reply.find(read.holds), std::string::npos) << read.command << ": " << reply.substr(0, 200);
      } else {
        EXPECT_EQ(reply, kRefused) << read.command;
      }
    }
    EXPECT_EQ(Picture("SIT-DEMO", device, "Resident", "12") == portrait, registered) << "his portrait";
    std::string report = hand().Get("/Tendwick/TWReports.aspx?UCode=SIT-DEMO&DevCode=" + EscapeLikeClient(device) +
                                    "&SysCode=&VersionNum=1%2e09&TabletName=" + EscapeLikeClient(device) +
                                    "&ReportID=7&RepFormat=PDF&Param1=12");
    EXPECT_EQ(report == kRefused, !registered) << "a report: " << report;
  }

  // The flows that run before a device is registered still run: setting
  // up, the welcome's demonstration and the organisation's console; each
  // is told nothing of the residents.
  struct Flow {
    std::string label, site, device, command;
    std::vector<std::string> params;
    std::string holds;
  };
  for (const Flow& f : std::vector<Flow>{
           {"set-up", "SIT-DEMO", "Device1", "GetSystemSetting", {"Auto Register Devices"}, "1"},
           {"set-up", "SIT-DEMO", "Device1", "CheckDeviceEnabled", {}, "NotActive"},
           {"demonstration", "SITQRVMPLK47", "DEMODEVICE1", "GetSystemSetting", {"PinLength"}, ""},
           {"console", "BUSHOLLYGRP1", "AREA MANAGER", "GetSiteList", {}, "Fernhill Court"},
       }) {
    SCOPED_TRACE(f.label);
    std::string reply = Unescape(hand().Ask(f.site, f.command, f.params, f.device));
    EXPECT_NE(reply, kRefused) << f.command;
    EXPECT_NE(reply.find(f.holds), std::string::npos) << f.command << ": " << reply.substr(0, 200);
    EXPECT_EQ(hand().Ask(f.site, "GetCarePlan_PersonalDetails", {"12"}, f.device), kRefused);
  }
  EXPECT_EQ(hand().Save("SIT-DEMO", "VerifyUser", "", "Device1").find(kRefused), std::string::npos);
  // Setting up asks for the home's devices and reads nothing of them: the
  // names, which would pass for the devices, are the home's own.
  EXPECT_EQ(hand().Ask("SIT-DEMO", "GetDeviceStatus", {}, "Device1"), "");
  EXPECT_NE(hand().Ask("SIT-DEMO", "GetDeviceStatus", {}, "Nurses Station").find("Lounge Tablet"), std::string::npos);

  // A console that loads one of the group's homes is answered there once
  // the home's administrator has signed in on it with PIN and password.
  EXPECT_EQ(hand().Ask(kFernhill, "HomeStatusSummary", {}, "AREA MANAGER"), kRefused);
  EXPECT_EQ(hand().Save(kFernhill, "AdminLogin", "PinNumber=9051&AP=guess", "AREA MANAGER"), "FAILED!!!");
  EXPECT_EQ(hand().Ask(kFernhill, "HomeStatusSummary", {}, "AREA MANAGER"), kRefused);
  EXPECT_NE(
      hand().Save(kFernhill, "AdminLogin", "PinNumber=9051&AP=" + EscapeLikeClient("Marsh!Admin24"), "AREA MANAGER"),
      "FAILED!!!");
  EXPECT_NE(hand().Ask(kFernhill, "HomeStatusSummary", {}, "AREA MANAGER"), kRefused);
  EXPECT_EQ(hand().Ask("SIT-DEMO", "GetCarePlan_PersonalDetails", {"12"}, "AREA MANAGER"), kRefused)
      << "another home than the one it signed in at";
}

TEST_F(SideDoors, ARelativesSignInIsKnownByItsIdentityAloneNeverByADeviceName) {
  std::string identity = hand().SignIn(kSusansCode, "2580");
  EXPECT_NE(Unescape(hand().Ask(identity, "GetCarePlan_Notes", {"7"})).find("ç"), std::string::npos);
  // The home's site code under the name that every relative's device has:
  // nobody's, whoever is signed in.
  EXPECT_EQ(hand().Ask("SIT-DEMO", "GetCarePlan_Notes", {"7"}), kRefused);
  EXPECT_EQ(hand().Ask("SIT-DEMO", "GetCarePlan_PersonalDetails", {"7"}), kRefused);

  // Signed in under a staff tablet's name, she is answered under her
  // identity, and the tablet goes on being answered as itself.
  const std::string walters = hand().Ask("SIT-DEMO", "GetCarePlan_Notes", {"12"}, "Nurses Station");
  ASSERT_NE(Unescape(walters).find("ç"), std::string::npos);
  std::string onTablet = hand().SignIn(kSusansCode, "2580", "Nurses Station");
  EXPECT_NE(hand().Ask(onTablet, "GetCarePlan_PersonalDetails", {"12"}, "Nurses Station").find("Edith"),
            std::string::npos);
  EXPECT_EQ(hand().Ask("SIT-DEMO", "GetCarePlan_Notes", {"12"}, "Nurses Station"), walters);

  // Whoever holds her code and asks for her account's details from a device
  // of the same name, or tries a PIN, ends nothing of hers.
  EXPECT_NE(hand().Begin(kSusansCode), "");
  EXPECT_EQ(hand().Ask(hand().Begin(kSusansCode), "FFLogin", {kSusansCode, "1111"}), "InvalidPin");
  EXPECT_NE(hand().Ask(identity, "GetCarePlan_Notes", {"7"}), kRefused);
}

TEST_F(SideDoors, ARelativesUploadIsShownOnlyAsThePictureOfHerOwnNote) {
  const std::string jpeg = std::string("\xff\xd8\xff\xe0", 4) + "Mum at the seaside" + "\xff\xd9";
  std::string identity = hand().SignIn(kSusansCode, "2580");
  // One of Walter's activity notes (which his son sees) that carries no
  // picture.
  const std::string walters =
      Sql("SELECT NoteID FROM HandoverNote WHERE ClientID = 12 AND PictureID IS NULL AND Area = 'Activities' LIMIT 1");
  const std::string before = Picture("SIT-DEMO", "Nurses Station", "Note", walters);
  // Her picture, uploaded as her device does (in the home's name) and
  // under her identity, each naming his note.
  for (const std::string& site : {std::string("SIT-DEMO"), identity}) {
    SCOPED_TRACE(site);
    std::string id = Upload(site, walters, jpeg);
    ASSERT_FALSE(id.empty());
    ASSERT_TRUE(id.find_first_not_of("0123456789") == std::string::npos) << id;
  }
  EXPECT_EQ(Picture("SIT-DEMO", "Nurses Station", "Note", walters), before) << "the staff's view of his note";
  // His son asks for a picture of a note that carries none: refused.
  std::string martins = hand().SignIn(kMartinsCode, "1357");
  EXPECT_EQ(Picture(martins, "Device1", "Note", walters), kRefused);
  // Her own note carries the picture, and shows it.
  std::string hers = Upload("SIT-DEMO", "1", jpeg);
  // Written now, by the home's calendar.
  const std::string now = Sql("SELECT strftime('%d/%m/%Y %H:%M', 'now', 'localtime')");
  nlohmann::json record = {{"SiteGUID", identity},
                           {"StaffGuid", "c0a8f1e2-7d44-4b1a-9e63-5a2b8c9d0e71"},
                           {"DateValue", now},
                           {"Comment", "Mum at the seaside"},
                           {"RedFlag", 0},
                           {"HealthIssue", 0},
                           {"RefList", ""},
                           {"ImageID1", hers},
                           {"SiteSave", {{"SiteGUID", ""}, {"SaveString", "7,"}}}};
  ASSERT_EQ(hand().Save(identity, "AddResidentNoteJSON", EscapeLikeClient(record.dump())), "SUCCESS");
  std::string note = Sql("SELECT NoteID FROM HandoverNote WHERE NoteText = 'Mum at the seaside'");
  EXPECT_EQ(Picture(identity, "Device1", "Note", note), jpeg);
  EXPECT_EQ(Picture("SIT-DEMO", "Nurses Station", "Note", note), jpeg);
}

// The commands of the relatives' screens (what the client sends in
// relatives' mode, as the home records it during the relatives' tests),
// but the sign-in's own, which the walk below sends apart.
const std::vector<std::string> kRelativesCommands = {"GetFeesAccountStatement",
                                                     "GetPersonalAllowanceStatement",
                                                     "GetNoteVideoURL",
                                                     "GetCalendarByMonthFF",
                                                     "GetStaffList",
                                                     "GetMessages",
                                                     "MarkMessagesRead",
                                                     "OpenedAttachment",
                                                     "GetMessageGroups",
                                                     "GetStaffByMessageGroup",
                                                     "CreateStaffMessage3",
                                                     "GetMonResidents3",
                                                     "AllResidents4_Guids",
                                                     "BathDates",
                                                     "SaveMemory",
                                                     "GetShortcutNotes",
                                                     "HealthIssues",
                                                     "AddResidentNoteJSON",
                                                     "LogCarePlanAccess",
                                                     "GetCarePlan_Client",
                                                     "GetResidentSummary",
                                                     "GetResidentFacts",
                                                     "GetResidentTaskList2",
                                                     "GetClientManageMonitoring",
                                                     "GetSystemSetting",
                                                     "GetCarePlan_PersonalDetails",
                                                     "GetCarePlan_GetKeyContacts",
                                                     "GetCarePlan_Notes",
                                                     "GetCarePlan_NotesAC",
                                                     "GetCarePlan_NotesFF",
                                                     "GetCarePlan_RiskAssessments",
                                                     "GetRiskAssessment",
                                                     "GetMedicationProfile",
                                                     "LoadPrescription",
                                                     "GetAdministrationDetail",
                                                     "GetPreviousPatchInfo",
                                                     "GetCreamInfo",
                                                     "GetCreamApplicationRecord",
                                                     "MedicationSearch",
                                                     "HealthIssueNote",
                                                     "GetMonDetailsExtra",
                                                     "GetBathAnalysis",
                                                     "GetBedAnalysis",
                                                     "GetMovementAnalysis",
                                                     "GetSleepAnalysis",
                                                     "GetPersonalCareAnalysis",
                                                     "GetBowelAnalysis",
                                                     "GetCovidAnalysis",
                                                     "GetFluidInputOutputChart",
                                                     "GetFluidInputOutputDetail",
                                                     "GetWeightChart",
                                                     "GetWeightDetail",
                                                     "GetWaterlowChart",
                                                     "GetWaterlowDetail",
                                                     "GetMUSTChart",
                                                     "GetMUSTDetail",
                                                     "GetFoodIntakeChart",
                                                     "GetFoodIntakeSummaryAnalysis",
                                                     "GetFoodIntakeDetailAnalysis",
                                                     "GetDocCategoryList",
                                                     "GetCRSections",
                                                     "GetCRReferences",
                                                     "GetCRDocReferences",
                                                     "GetMonResidents2_Guids",
                                                     "GetCareReviewSectionList2",
                                                     "GetCareReviewSectionInfo",
                                                     "LogCareReviewAccess_ClientID",
                                                     "GetNoteDetails",
                                                     "GetCarePlanMemory",
                                                     "GetCarePlanMemoryReactions",
                                                     "GetHandoverImages",
                                                     "GetCarePlanMemories",
                                                     "GetClientNutrition",
                                                     "GetMealChoices",
                                                     "GetCarePlan_MonitoringList",
                                                     "GetIncidentLists_v2",
                                                     "IncidentSummaryData",
                                                     "GetMedicalDiagnoses",
                                                     "GetMedicalHistory",
                                                     "GetMedicationProfileMeds",
                                                     "GetEmar",
                                                     "GetHealthIssueIDs",
                                                     "GetCarePlan_MedicalVisits",
                                                     "GetDocumentList",
                                                     "GetCarePlan_LifeHistory",
                                                     "GetLifehistorySections",
                                                     "GetLifehistoryQuestions",
                                                     "GetLifehistoryResponse",
                                                     "GetAboutMeSections",
                                                     "GetAboutMeQuestions",
                                                     "GetAboutMeResponse",
                                                     "GetCarePlan_LatestCareReview",
                                                     "GetCareReviewDetail",
                                                     "LogCareReviewAccess_CareReviewID",
                                                     "GetFFSurvey",
                                                     "GetServiceUserSurvey",
                                                     "Survey_GetQuestions",
                                                     "Survey_SaveQuestion",
                                                     "SaveLifeHistory",
                                                     "SaveAboutMe",
                                                     "GetFFDashboardData"};

TEST_F(SideDoors, EachCommandIsAnsweredOnlyWhileThePartOfThePortalThatGrantsItIsOn) {
  std::string identity = hand().SignIn(kSusansCode, "2580");
  // Her note form asks for her mother's health issues to tag; the home
  // shows her no Health Issues section, so it lists none.
  ASSERT_NE(Sql("SELECT COUNT(*) FROM HealthIssue WHERE ClientID = 7 AND ClosedOn IS NULL"), "0");
  EXPECT_EQ(hand().Ask(identity, "HealthIssues", {"7", "MedVisit"}), "");
  home().Query(R"(
    INSERT INTO PortalConfig (FamilyCode, Area, Detail, Enabled, NeedsData, Section)
    VALUES (?1, 'View Care Plan', 'Health Issues', 1, 0, 22))",
               {kSusansCode});
  EXPECT_NE(Unescape(hand().Ask(identity, "HealthIssues", {"7", "MedVisit"})).find("Constipation"), std::string::npos);

  // A configuration that grants nothing: every command of her screens is
  // refused, on the page that answers it, whatever else it says.
  home().Query("UPDATE PortalConfig SET Enabled = 0 WHERE FamilyCode = ?1", {kSusansCode});
  for (const std::string& command : kRelativesCommands) {
    SCOPED_TRACE(command);
    std::vector<std::string> params = {"7", "1", "Dashboard Element", "Personal Allowance Balance"};
    if (command == "GetFFDashboardData") params[0] = kSusansCode;
    std::string asked = hand().Ask(identity, command, params);
    std::string saved = hand().Save(identity, command, "txtClientID=7&StaffID=9001");
    // A page that has no such command answers nothing at all.
    EXPECT_TRUE(asked == kRefused || (asked.empty() && saved == kRefused)) << asked.substr(0, 120);
    EXPECT_TRUE(saved == kRefused || (saved.empty() && asked == kRefused)) << saved.substr(0, 120);
  }
  EXPECT_EQ(Picture(identity, "Device1", "Resident", "7"), kRefused) << "her mother's portrait";
  EXPECT_EQ(Upload(identity, "1", "\xff\xd8\xff\xd9"), kRefused);
  // The sign-in's own commands still answer: the configuration, so that the
  // dashboard can say there is nothing to show, and the PIN's change.
  EXPECT_NE(Unescape(hand().Ask(identity, "GetFFConfig", {kSusansCode})).find("Dashboard Element"), std::string::npos);
  EXPECT_EQ(hand().Ask(identity, "FFUpdatePin", {kSusansCode, "2580"}), "FAILED;1");
}

}  // namespace
}  // namespace demo
