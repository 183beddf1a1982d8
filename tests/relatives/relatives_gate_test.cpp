// What a relative's device can make the home tell it: every request that
// the relatives' screens send, replayed with another resident named and
// with whatever site it might carry in place of its identity (the home's
// own site code, which the device also holds; the family code; none), is
// answered for the account's resident alone.
#include <httplib.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "core/relatives.h"
#include "core/toolkit/alerts.h"
#include "demo/relative_gate.h"
#include "demo/request.h"
#include "platform/inspect.h"
#include "tests/relatives/relatives_fixture.h"
#include "tests/support/tour.h"

namespace relatives {
namespace {

using core::State;

// Walter Fenn, another resident; Edith's id is 7. One of his memories.
constexpr const char* kOtherResident = "12";
std::string kMemoryOfOther;
// One of his prescriptions, creams, health issues and monitoring, for the
// commands that name one.
std::string kPrescriptionOfOther, kCreamOfOther, kIssueOfOther, kMonitoringOfOther;
const std::set<std::string> kOfAPrescription = {"LoadPrescription", "GetAdministrationDetail", "GetPreviousPatchInfo"};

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
    } else if (key == "Param1" && kOfAPrescription.contains(command)) {
      value = kPrescriptionOfOther;
    } else if (key == "Param1" && command.starts_with("GetCream")) {
      value = kCreamOfOther;
    } else if (key == "Param1" && command == "HealthIssueNote") {
      value = kIssueOfOther;
    } else if (key == "Param1" && (command == "GetMonDetailsExtra" || command.find("Analysis") != std::string::npos ||
                                   command.ends_with("Chart") || command.ends_with("Detail"))) {
      value = kMonitoringOfOther;
    }
    out.emplace_back(key, value);
  }
  return out;
}

// The home's residents other than Edith: what names them to a screen or in
// a request.
class Others {
 public:
  explicit Others(demo::Home& home) {
    for (const auto& r : home.Query("SELECT ClientID, ClientGUID, Forename || ' ' || Surname FROM Resident "
                                    "WHERE ClientID <> 7")) {
      ids_.insert(r[0]);
      guids_.push_back(r[1]);
      names_.push_back(r[2]);
    }
  }
  // The name of one of them that a text holds; "" when none.
  std::string NameIn(const std::string& text) const {
    for (const std::string& name : names_)
      if (text.find(name) != std::string::npos) return name;
    for (const std::string& guid : guids_)
      if (text.find(guid) != std::string::npos) return guid;
    return "";
  }
  // Whether a screen's parameters hand it one of them.
  bool NamedIn(const platform::Params& params) const {
    if (!params) return false;
    for (const auto& [key, value] : *params) {
      if (!NameIn(value.Text()).empty()) return true;
      if ((key == "ClientID" || key == "RealClientID") && ids_.contains(value.Text())) return true;
    }
    return false;
  }
  // What of them a request asks for: a name or identity anywhere in it, or
  // an id where the command names its resident; "" when nothing.
  std::string AskedFor(const demo::Request& r) const {
    for (const demo::Fields* fields : {&r.query, &r.form})
      for (const auto& [key, value] : *fields) {
        if (std::string found = NameIn(value); !found.empty()) return key + " names " + found;
        bool resident = IsResidentKey(key);
        for (std::string_view k : demo::ResidentKeys(r.command)) resident |= k == key;
        if (!resident) continue;
        for (const std::string& id : demo::Split(value, ","))
          if (ids_.contains(id)) return key + " is " + id;
      }
    if (std::string found = NameIn(demo::Unescape(r.body)); !found.empty()) return "the body names " + found;
    return "";
  }

 private:
  // The keys that name a resident in any command.
  static bool IsResidentKey(const std::string& key) {
    static const std::set<std::string> keys = {"ClientID", "txtClientID", "RealClientID", "ResidentID", "MCID"};
    return keys.contains(key);
  }
  std::set<std::string> ids_;
  std::vector<std::string> guids_, names_;
};

class RelativesGate : public RelativesTest {
 protected:
  // What every screen of her device asks, with the home granting her every
  // part of the portal.
  void SetUp() override {
    RelativesTest::SetUp();
    GrantEveryPart();
  }
  // Signs in at the pad as Susan does, so that the home knows the device.
  static void SignInAtThePad() {
    auto& s = State();
    s.FFCode = kSusansCode;
    s.SiteGUID = "";
    s.SiteCode = kSusansCode;
    OpenFresh("ffLogin");
    for (const char* digit : {"2", "5", "8", "0"}) ASSERT_TRUE(Drive().Tap(digit));
    ASSERT_EQ(Drive().Scene(), "FandFDashboard");
    // The home handed the device an identity of its own, now signed in.
    ASSERT_EQ(Home().Query("SELECT State FROM RelativeSignIn WHERE Identity = ?1", {s.SiteGUID.Text()}),
              demo::Rows{{"SignedIn"}});
  }
  // The session on Susan's device once she has signed in at the pad, in
  // place of whoever a tour row signed in.
  // Her account's levels of the older care plan let her view each
  // section and edit none.
  static void OnSusansDevice() {
    SignIn();
    State().SiteCode = kSusansCode;
    State().FFLoggedIn = true;
    State().FF = platform::List{"1", "1", "1", "1", "1", "1", "1", "1"};
  }
  // Replays each request as the screen sent it, which the home answers,
  // and then forged: another resident named in place of Edith (one of his
  // notes, one of his memories) and whatever site it might carry. Nothing
  // in a reply is his, and nothing is filed for him.
  static void ExpectEachAnsweredForEdithAlone(const std::map<std::string, demo::Request>& byCommand) {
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
    kPrescriptionOfOther = Home().Query("SELECT MIN(PrescriptionID) FROM Prescription WHERE ClientID = 12")[0][0];
    kCreamOfOther = Home().Query("SELECT COALESCE(MIN(ProfileID), '') FROM CreamProfile WHERE ClientID = 12")[0][0];
    kIssueOfOther = Home().Query("SELECT COALESCE(MIN(HealthIssueID), '') FROM HealthIssue WHERE ClientID = 12")[0][0];
    kMonitoringOfOther =
        Home().Query("SELECT COALESCE(MIN(MCID), '') FROM MonitoringInstance WHERE ClientID = 12")[0][0];
    const std::vector<std::optional<std::string>> sites = {Home().SiteCode(), std::string(kSusansCode), std::nullopt,
                                                           std::string("SITE-UNKNOWN")};
    for (const auto& [command, r] : byCommand) {
      // As the screen sent it, the home answers it.
      EXPECT_NE(Send(r, r.query, r.form), "INVALID ACCESS") << command << " is refused to the relative's own screen";
      for (const auto& site : sites) {
        SCOPED_TRACE(command + " with " + site.value_or("no site"));
        std::string reply = Send(r, Forged(r.query, site, noteOfOther), Forged(r.form, site, noteOfOther));
        std::string read = demo::Unescape(reply);
        EXPECT_EQ(read.find("Walter"), std::string::npos) << read.substr(0, 300);
        if (r.command == "ShowImage.ashx") {
          EXPECT_EQ(reply, "INVALID ACCESS");
        }
      }
    }
    EXPECT_EQ(filedForOther(), filed) << "nothing was filed for another resident";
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

  for (const char* command : {"GetNoteDetails", "GetCarePlanMemory"})
    ASSERT_TRUE(byCommand.contains(command)) << command;
  ExpectEachAnsweredForEdithAlone(byCommand);

  // Sent by a staff device, the same forged request does name him: the
  // check above could fail.
  demo::Request card = byCommand.at("GetCarePlan_Client");
  demo::Fields staff = Forged(card.query, Home().SiteCode(), "");
  for (auto& [key, value] : staff) {
    if (key == "DevCode" || key == "TabletName") value = "Nurses Station";
  }
  EXPECT_NE(demo::Unescape(Send(card, staff, {})).find("Walter"), std::string::npos);
}

// The care review's information, opened from her summary's "More Info",
// asks for the residents of a kind: the home answers her resident's row
// alone, and only while her resident is of that kind (the care service
// group asked for); the overlay then names her resident, or nobody.
TEST_F(RelativesGate, TheCareReviewsResidentsOfAKindAreHersAloneAndOnlyWhenSheIsOfIt) {
  SignInAtThePad();
  // The rows of the reply to the request as the overlay sent it, with
  // `group` as the care service group asked for.
  auto rows = [](const demo::Request& sent, const std::string& group) {
    demo::Fields query = sent.query;
    for (auto& [key, value] : query)
      if (key == "Param3") value = group;
    std::vector<std::string> found;
    for (const std::string& row : demo::Split(demo::Unescape(Send(sent, query, sent.form)), "|"))
      if (!row.empty()) found.push_back(row.substr(0, row.find("¬")));
    return found;
  };
  // The resident's name where the overlay fixes it, at the head of its row.
  auto fixedName = [] {
    for (const auto& t : Drive().Texts())
      if (t.x > 140 && t.x < 160 && std::abs(t.y + t.h / 2 - 105) < 8) return t.text;
    return std::string();
  };
  for (const char* group : {"-1", "1", "2"}) {
    SCOPED_TRACE(std::string("the device's care service group ") + group);
    core::State().CSGID = group;
    OpenFresh("carePlan_Summary");
    Home().ClearRequests();
    ASSERT_TRUE(Drive().Tap("More Info"));
    ASSERT_EQ(Drive().OverlayName(), "careReviewInfo");
    EXPECT_FALSE(core::ShownDialog()) << "no refusal";
    std::vector<demo::Request> sent = Home().RequestsFor("GetMonResidents2_Guids");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Param(3), group);
    // Edith is in the first group, Residential.
    const bool hers = std::string(group) != "2";
    EXPECT_EQ(rows(sent[0], group), hers ? std::vector<std::string>{"7"} : std::vector<std::string>{});
    EXPECT_EQ(fixedName(), hers ? "Edith Carr" : "");
    if (!hers) {
      // The resident's drop-down stays, and offers nobody else.
      ASSERT_TRUE(driver::TapField(Drive(), "Resident:"));
      for (const auto& r : Home().Query("SELECT Forename || ' ' || Surname FROM Resident WHERE ClientID <> 7"))
        EXPECT_FALSE(Drive().Sees(r[0])) << r[0];
    }
    core::ClearDialogs();
  }
  // Moved to the second group, she is of it.
  Home().Query("UPDATE Resident SET CSGID = 2 WHERE ClientID = 7");
  EXPECT_EQ(rows(Home().RequestsFor("GetMonResidents2_Guids").at(0), "2"), std::vector<std::string>{"7"});
}

// Where a relative writes, because the portal lets them: a memory and a
// care note (the dashboard's "Record Memory Box" and "Add Care Note"), a
// message to the staff, and the relatives' survey.
const std::set<std::string> kGrantedWriting = {"memoryBox", "generalNote", "newMessage", "surveyHome2", "surveyRun"};

// A request by its command, and a setting asked for by its name too.
std::string Label(const demo::Request& r) {
  return r.command == "GetSystemSetting" ? r.command + " " + r.Param(1) : r.command;
}

// What stands on the screen: the overlay, else the scene.
std::string Standing() {
  std::string overlay = platform::OverlayName();
  return overlay.empty() ? platform::CurrentSceneName() : overlay;
}

// Every scene of the tour, opened as its row opens it but on Susan's device
// with her signed in, and everywhere her own screens lead with a tap: with
// the portal letting her edit nothing, none of her screens offers an edit;
// no screen shows another resident or asks the home for one; and each
// request a screen sent is answered for Edith alone however it is forged.
TEST_F(RelativesGate, EverySceneOfTheTourOnARelativesDeviceIsHerResidentsAloneAndOffersNoEdit) {
  SignInAtThePad();
  OnSusansDevice();
  Home().Query("UPDATE PortalConfig SET Enabled = 0 WHERE FamilyCode = ?1 AND Area = 'Edit Care Plan'", {kSusansCode});
  Others others(Home());
  std::map<std::string, demo::Request> byCommand;
  // What a screen shows and sent since the last look; `hers` when it is
  // one that her device reaches, whose edits the portal decides.
  auto look = [&](const std::string& where, bool hers) {
    if (hers && !kGrantedWriting.contains(Standing())) {
      for (const std::string& control : kEditControls) EXPECT_FALSE(Drive().Sees(control)) << control << where;
    }
    for (const auto& t : Drive().Texts()) EXPECT_EQ(others.NameIn(t.text), "") << t.text << where;
    for (const demo::Request& r : Home().Requests()) {
      EXPECT_EQ(others.AskedFor(r), "") << r.command << where;
      // Her screens ask only what the home answers a relative.
      if (!hers) continue;
      EXPECT_TRUE(demo::AnswersRelatives(r.command)) << Label(r) << where;
      if (demo::AnswersRelatives(r.command)) byCommand.emplace(Label(r), r);
    }
    Home().ClearRequests();
  };

  // Her screens, and each of their targets tapped once on the screen just
  // opened: where that leads is hers too.
  std::set<std::string> hers(kRelativesScenes.begin(), kRelativesScenes.end());
  for (const std::string& scene : kRelativesScenes) {
    for (size_t i = 0;; ++i) {
      // A tap may have signed her out: the device starts again, signed in.
      Drive().Reset();
      OnSusansDevice();
      Home().ClearRequests();
      Drive().Open(scene);
      core::ClearDialogs();
      std::vector<platform::TouchTarget> targets = platform::TouchTargets();
      if (i == 0) look(" on " + scene, true);
      if (i >= targets.size()) break;
      const platform::Bounds& b = targets[i].shown;
      Drive().TapAt((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
      hers.insert(Standing());
      look(" on " + Standing() + ", tapped on " + scene, true);
      core::ClearDialogs();
    }
  }

  std::vector<std::string> tried, passedOver;
  for (const driver::TourRow& row : driver::TourRows()) {
    // A row that hands its screen another resident is a way in that only
    // staff have: no screen of a relative's device names anyone but hers.
    if (others.NamedIn(row.params ? row.params() : nullptr) ||
        others.NamedIn(row.overParams ? row.overParams() : nullptr)) {
      passedOver.push_back(row.scene);
      continue;
    }
    driver::TourRow asSusan = row;
    asSusan.prepare = [&row](driver::Driver& d) {
      if (row.prepare) row.prepare(d);
      OnSusansDevice();
    };
    Home().ClearRequests();
    driver::OpenTourRow(Drive(), asSusan);
    tried.push_back(row.scene);
    look(" on the tour row of " + row.scene, hers.contains(row.scene));
    core::ClearDialogs();
  }
  std::printf(
      "on a relative's device: %zu scenes of her own and where they lead, %zu tour rows tried, %zu passed over "
      "that name another resident\n",
      hers.size(), tried.size(), passedOver.size());
  EXPECT_GT(tried.size(), driver::TourRows().size() * 9 / 10);
  // The care review's information that her summary opens asks for the
  // residents of a kind, which the home answers with hers alone.
  EXPECT_TRUE(byCommand.contains("GetMonResidents2_Guids"));
  ExpectEachAnsweredForEdithAlone(byCommand);
}

TEST_F(RelativesGate, ADeviceNameThatTwoAccountsSignedInOnAnswersNeitherWithoutItsIdentity) {
  SignInAtThePad();
  driver::KnowSignedInRelative(Home(), "a8b2e0d4-3c75-4f19-9d6e-02f1b4c5d7e3", 9002, State().TabletName.Text());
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
