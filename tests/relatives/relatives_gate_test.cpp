// What a relative's device can make the home tell it: every request that
// the relatives' screens send, replayed with another resident named and
// with whatever site it might carry in place of its identity (the home's
// own site code, which the device also holds; the family code; none), is
// answered for the account's resident alone.
#include <httplib.h>

#include <set>

#include "core/relatives.h"
#include "core/toolkit/alerts.h"
#include "demo/request.h"
#include "tests/relatives/relatives_fixture.h"

namespace relatives {
namespace {

using core::State;

// Walter Fenn, another resident; Edith's id is 7. One of his memories.
constexpr const char* kOtherResident = "12";
std::string kMemoryOfOther;

const std::vector<std::string> kRelativesScenes = {
    // The relatives' own screens.
    "FandFDashboard", "ffFeesAccounts", "ffPersonalAllowance", "ffCarePlan", "ffNavigator",
    "carePlan_personalDetailsFF", "carePlan_LifeHistoryFF", "carePlan_AboutMeFF", "carePlan_LifeHistoryEditFF",
    "carePlan_KeyContactsFF", "carePlan_loadCareReviewFF", "carePlan_riskAssessmentsFF", "carePlan_MedicalVisitsFF",
    "carePlan_MedicationProfileFF", "carePlan_NotesFF", "carePlan_NotesFFImages", "calendar", "messages",
    // The staff care plan as the navigator opens it on a relative's device.
    "carePlan_Summary", "carePlan_personalDetails", "carePlan_keyContacts2", "carePlan_Notes",
    "carePlan_riskAssessments", "carePlan_Memories", "carePlan_FDN", "carePlan_Monitoring", "carePlan_medicalHistory",
    "carePlan_MedicationProfileMeds", "carePlan_Emar", "carePlan_reviewHealthIssue", "carePlan_MedicalVisits",
    "carePlan_documentLibrary", "carePlan_LifeHistory"};

std::string Escape(const std::string& text) { return httplib::detail::encode_query_param(text); }

std::string Encode(const demo::Fields& fields) {
  std::string out;
  for (const auto& [key, value] : fields) out += (out.empty() ? "" : "&") + key + "=" + Escape(value);
  return out;
}

bool IsSiteKey(const std::string& key) {
  static const std::set<std::string> keys = {"UCode", "SiteCode", "SysID", "UserCode", "IDCode"};
  return keys.contains(key);
}

// The request with the other resident in place of Edith and `site` in place
// of the site it carried (none: the key left out).
demo::Fields Forged(const demo::Fields& fields, const std::optional<std::string>& site,
                    const std::string& noteOfOther) {
  demo::Fields out;
  std::string type, command;
  for (const auto& [key, value] : fields) {
    if (key == "ImageType") type = value;
    if (key == "Command") command = value;
  }
  for (auto [key, value] : fields) {
    if (IsSiteKey(key)) {
      if (!site) continue;
      value = *site;
    } else if (value == "7" || value == "7,") {
      value = value == "7" ? kOtherResident : std::string(kOtherResident) + ",";
    } else if ((key == "ImageID" && type == "Note") || (key == "Param1" && command == "GetNoteDetails")) {
      value = noteOfOther;
    } else if (key == "Param1" && command.starts_with("GetCarePlanMemory")) {
      value = kMemoryOfOther;
    }
    out.emplace_back(key, value);
  }
  return out;
}

class RelativesGate : public RelativesTest {
 protected:
  // Signs in at the pad as Susan does, so that the home knows the device.
  static void SignInAtThePad() {
    auto& s = State();
    s.FFCode = kSusansCode;
    s.SiteGUID = "";
    s.SiteCode = kSusansCode;
    OpenFresh("ffLogin");
    for (const char* digit : {"2", "5", "8", "0"}) ASSERT_TRUE(Drive().Tap(digit));
    ASSERT_EQ(Drive().Scene(), "FandFDashboard");
    ASSERT_EQ(s.SiteGUID.Text(), kSusansIdentity);
  }
  static std::string Send(const demo::Request& r, const demo::Fields& query, const demo::Fields& form) {
    httplib::Client http("127.0.0.1", Home().HttpPort());
    http.set_url_encode(false);
    std::string path = r.page + (query.empty() ? "" : "?" + Encode(query));
    httplib::Result result = r.method == "POST"
                                 ? http.Post(path.c_str(), form.empty() ? r.body : Encode(form),
                                             form.empty() ? "application/json" : "application/x-www-form-urlencoded")
                                 : http.Get(path.c_str());
    return result ? result->body : "<no reply>";
  }
};

TEST_F(RelativesGate, ARelativesDeviceIsAnsweredForItsResidentAloneWhateverItSends) {
  SignInAtThePad();
  Home().ClearRequests();
  for (const std::string& scene : kRelativesScenes) {
    core::ForgetPortalConfig();
    OpenFresh(scene);
    core::ClearDialogs();
  }
  // The dashboard's own ways in, with what it hands them.
  OpenFresh(
      "generalNote",
      platform::MakeParams({{"LoadedClientID", 7}, {"ClientID", 7}, {"ClientName", "Edith Carr"}, {"ClientSex", "U"}}));
  OpenFresh("memoryBox", platform::MakeParams({{"FFUser", 1}}));
  OpenFresh("surveyHome2", platform::MakeParams({{"ClientID", 7},
                                                 {"ClientName", "Edith Carr"},
                                                 {"ClientSex", "U"},
                                                 {"Source", "Normal"},
                                                 {"OriginSystem", "FF"},
                                                 {"RealClientID", 7},
                                                 {"Type", 7}}));
  core::ClearDialogs();
  // The picture viewer, as a note's picture opens it.
  std::string note =
      Home().Query("SELECT NoteID FROM HandoverNote WHERE ClientID = 7 AND PictureID IS NOT NULL LIMIT 1")[0][0];
  Drive().Overlay("imageViewOverlay", platform::MakeParams({{"NoteIDs", platform::List{note}}}));
  EXPECT_TRUE(Drive().Sees("Edith Carr")) << "the viewer names the note's resident";
  core::ClearDialogs();
  // A memory of hers, with its pictures, as the memory box opens it.
  auto memory = Home().Query(
      "SELECT MemoryID, Detail FROM MemoryBox WHERE ClientID = 7 AND MemoryID IN "
      "(SELECT MemoryID FROM MemoryBoxPart WHERE ItemType = 'Image') LIMIT 1")[0];
  OpenFresh("carePlan_Memories");
  Drive().Overlay("MemoryShow", platform::MakeParams({{"MemoryBoxID", memory[0]}}));
  EXPECT_TRUE(Drive().Sees(memory[1])) << "the memory is shown";
  std::vector<demo::Request> sent = Home().Requests();
  std::map<std::string, demo::Request> byCommand;
  for (const demo::Request& r : sent) byCommand.emplace(r.command, r);
  ASSERT_GT(byCommand.size(), 30u) << "the screens' commands";

  std::string noteOfOther =
      Home().Query("SELECT NoteID FROM HandoverNote WHERE ClientID = 12 AND PictureID IS NOT NULL LIMIT 1")[0][0];
  auto filedForOther = [] {
    return Home().Query(
        "SELECT (SELECT COUNT(*) FROM HandoverNote WHERE ClientID = 12) + "
        "(SELECT COUNT(*) FROM QuestionnaireAnswer WHERE ClientID = 12)")[0][0];
  };
  std::string filed = filedForOther();
  Home().Query(
      "INSERT INTO MemoryBox (ClientID, Detail, StaffID, EnteredAt) "
      "VALUES (12, 'Walter at the allotment with his marrows', 101, datetime('now', 'localtime'))");
  kMemoryOfOther = Home().Query("SELECT MAX(MemoryID) FROM MemoryBox WHERE ClientID = 12")[0][0];
  const std::vector<std::optional<std::string>> sites = {Home().SiteCode(), std::string(kSusansCode), std::nullopt,
                                                         std::string("SITE-UNKNOWN")};
  for (const char* command : {"GetNoteDetails", "GetCarePlanMemory"})
    ASSERT_TRUE(byCommand.contains(command)) << command;
  for (const auto& [command, r] : byCommand) {
    // As the screen sent it, the home answers it.
    EXPECT_NE(Send(r, r.query, r.form), "INVALID ACCESS") << command << " is refused to the relative's own screen";
    for (const auto& site : sites) {
      SCOPED_TRACE(command + " with " + site.value_or("no site"));
      std::string reply = Send(r, Forged(r.query, site, noteOfOther), Forged(r.form, site, noteOfOther));
      std::string read = demo::Unescape(reply);
      EXPECT_EQ(read.find("Walter"), std::string::npos) << read.substr(0, 300);
      if (command == "ShowImage.ashx") {
        EXPECT_EQ(reply, "INVALID ACCESS");
      }
    }
  }
  EXPECT_EQ(filedForOther(), filed) << "nothing was filed for another resident";

  // Sent by a staff device, the same forged request does name him: the
  // check above could fail.
  demo::Request card = byCommand.at("GetCarePlan_Client");
  demo::Fields staff = Forged(card.query, Home().SiteCode(), noteOfOther);
  for (auto& [key, value] : staff) {
    if (key == "DevCode" || key == "TabletName") value = "Nurses Station";
  }
  EXPECT_NE(demo::Unescape(Send(card, staff, {})).find("Walter"), std::string::npos);
}

TEST_F(RelativesGate, ADeviceNameThatTwoAccountsSignedInOnAnswersNeitherWithoutItsIdentity) {
  SignInAtThePad();
  Home().Query("INSERT INTO RelativeDevice (DeviceName, AccountID, SignedInAt) VALUES ('Lounge Tablet', 9002, '')");
  Home().ClearRequests();
  OpenFresh("carePlan_KeyContactsFF");
  EXPECT_TRUE(Drive().Sees("Edith Carr - DOB: 19/11/1939 - Status: Active")) << "with its identity it is Susan's";
  demo::Request card = Home().RequestsFor("GetCarePlan_Client").at(0);
  demo::Fields query = Forged(card.query, Home().SiteCode(), "");
  for (auto& [key, value] : query) {
    if (key == "Param1") value = "7";
  }
  EXPECT_EQ(Send(card, query, {}), "INVALID ACCESS") << "Susan's and Martin's device names are alike";
}

}  // namespace
}  // namespace relatives
