// What the home answers a relative who makes her own requests, by hand,
// with the codes she holds: her family code, the identity her account's
// details hand out, the home's site code and any device name. The home
// tells a device nothing of the account before the right PIN, keeps the
// PIN from being guessed or taken over, answers no request that hides who
// sends it, and keeps her to what the home grants her code.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "demo/home.h"
#include "demo/reply.h"
#include "platform/clock/calendar_clock.h"
#include "tests/demo/by_hand.h"
#include "tests/demo/wire.h"
#include "tests/support/suite.h"

namespace demo {
namespace {

class RelativePortal : public driver::DemoHomeTest {
 protected:
  static Home& home() { return *drive_->Home(); }

  // Requests by hand, as the client builds them (tests/demo/by_hand.h).
  static std::string Ask(const std::string& site, const std::string& command, const std::vector<std::string>& params,
                         const std::string& device = "Device1") {
    return ByHand(home()).Ask(site, command, params, device);
  }
  static std::string Get(const std::string& path) { return ByHand(home()).Get(path); }
  static httplib::Result Post(const std::string& path, const std::string& body, const std::string& type) {
    return ByHand(home()).Post(path, body, type);
  }
  static std::string Begin(const std::string& code, const std::string& device = "Device1") {
    return ByHand(home()).Begin(code, device);
  }
  static std::string SignIn(const std::string& code, const std::string& pin, const std::string& device = "Device1") {
    return ByHand(home()).SignIn(code, pin, device);
  }
};

// Reads of Edith Carr's record that her daughter's portal grants.
const std::vector<Read> kEdithsRecord = {
    {"GetCarePlan_PersonalDetails", {"7"}, "Edith"},
    {"GetCarePlan_GetKeyContacts", {"7"}, "Carr"},
    {"GetCarePlan_Notes", {"7"}, "ç"},
    {"GetCarePlan_MedicalVisits", {"7"}, "ç"},
    {"GetPersonalAllowanceStatement", {"7"}, "Hairdresser"},
    {"GetFeesAccountStatement", {"7"}, "Residential care"},
    {"GetMessages", {"9001"}, "chiropodist"},
    {"GetFFDashboardData", {kSusansCode, "1", "Dashboard Element", "Personal Allowance Balance"}, "£"},
};

TEST_F(RelativePortal, NothingOfTheAccountIsAnsweredBeforeTheRightPinNorOnceItsSignInHasEnded) {
  auto expectAll = [](const std::string& site, bool answered, const std::string& device = "Device1") {
    for (const Read& read : kEdithsRecord) {
      std::string reply = Unescape(Ask(site, read.command, read.params, device));
      if (answered) {
        EXPECT_NE(reply.find(read.holds), std::string::npos) << read.command << ": " << reply.substr(0, 200);
      } else {
        EXPECT_EQ(reply, kRefused) << read.command;
      }
    }
    std::string portrait = Get("/Tendwick/ShowImage.ashx?UCode=" + site + "&DevCode=" + EscapeLikeClient(device) +
                               "&SysCode=&ImageType=Resident&ImageID=7&StaffID=1");
    EXPECT_EQ(portrait == kRefused, !answered) << "her mother's portrait";
  };
  {
    SCOPED_TRACE("the family code alone, from a device that never signed in");
    expectAll(kSusansCode, false);
  }
  std::string identity = Begin(kSusansCode);
  ASSERT_EQ(identity.size(), 36u);
  {
    SCOPED_TRACE("the identity that the account's details handed out");
    expectAll(identity, false);
    EXPECT_EQ(Ask(identity, "FFLogin", {kSusansCode, "1111"}), "InvalidPin");
    expectAll(identity, false);
  }
  EXPECT_TRUE(Ask(identity, "FFLogin", {kSusansCode, "2580"}).starts_with("SignedIn;9001;Susan Carr;7;Edith Carr;"));
  {
    SCOPED_TRACE("signed in");
    expectAll(identity, true);
    // The home's site code, which every relative's device holds, under the
    // name that every relative's device has, says nothing of whose it is.
    expectAll("SIT-DEMO", false);
    // Her identity from another device is not her device.
    expectAll(identity, false, "Device7");
  }
  // Another device asking for her account's details is handed an identity
  // of its own, and her sign-in stands.
  EXPECT_NE(Begin(kSusansCode, "Kitchen Phone"), identity);
  expectAll(identity, true);
  {
    // "Finish" starts her device again at the sign-in, which asks for the
    // account's details with her code, as anyone who holds it can: that ends
    // nothing. Her sign-in there ends the one before.
    SCOPED_TRACE("after signing out");
    std::string next = Begin(kSusansCode);
    EXPECT_NE(next, identity);
    expectAll(identity, true);
    expectAll(next, false);
    EXPECT_TRUE(Ask(next, "FFLogin", {kSusansCode, "2580"}).starts_with("SignedIn;"));
    expectAll(identity, false);
    expectAll(next, true);
  }
  {
    SCOPED_TRACE("after a restart of the home");
    std::string again = SignIn(kSusansCode, "2580");
    expectAll(again, true);
    Home restarted;
    restarted.Start();
    httplib::Client http("127.0.0.1", restarted.HttpPort());
    auto reply = http.Get("/Tendwick/TWResponse.aspx?UCode=" + again +
                          "&DevCode=Device1&TabletName=Device1&Command=GetCarePlan_PersonalDetails&Param1=7");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, kRefused);
  }
}

TEST_F(RelativePortal, ThePinIsChangedOnlyFromASignedInDeviceAndOnlyToOneThatKeepsTheRules) {
  // The family code alone, or an identity that no PIN has followed, changes
  // nothing; nor a staff device naming the code.
  std::string pending = Begin(kMartinsCode);
  EXPECT_EQ(Ask(kMartinsCode, "FFUpdatePin", {kMartinsCode, "2468"}), kRefused);
  EXPECT_EQ(Ask(pending, "FFUpdatePin", {kMartinsCode, "2468"}), kRefused);
  EXPECT_EQ(Ask("SIT-DEMO", "FFUpdatePin", {kMartinsCode, "2468"}, "Lounge Tablet"), kRefused);
  EXPECT_EQ(home().Query("SELECT Pin FROM RelativeAccount WHERE FamilyCode = ?1", {kMartinsCode}), (Rows{{"1357"}}));

  std::string identity = SignIn(kMartinsCode, "1357");
  struct Case {
    std::string pin, reply;
  };
  for (const Case& c : {Case{"0123", "FAILED;0"}, Case{"1134", "FAILED;0"}, Case{"1244", "FAILED;0"},
                        Case{"123", "FAILED;0"}, Case{"12a4", "FAILED;0"}, Case{"1357", "FAILED;1"}}) {
    EXPECT_EQ(Ask(identity, "FFUpdatePin", {kMartinsCode, c.pin}), c.reply) << c.pin;
  }
  // Another account's code in the request is put right: his own changes.
  EXPECT_EQ(Ask(identity, "FFUpdatePin", {kSusansCode, "1314"}), "Completed");
  EXPECT_EQ(home().Query("SELECT FamilyCode, Pin FROM RelativeAccount WHERE AccountID IN (9001, 9002) ORDER BY 1"),
            (Rows{{kSusansCode, "2580"}, {kMartinsCode, "1314"}}));
  // The change signs the device out; the new PIN signs it in.
  EXPECT_EQ(Ask(identity, "GetCarePlan_GetKeyContacts", {"12"}), kRefused);
  SignIn(kMartinsCode, "1314");

  // A PIN the home says must change lets the device change it, and no more.
  home().Query("UPDATE RelativeAccount SET MustChangePin = 1 WHERE FamilyCode = ?1", {kMartinsCode});
  std::string told = Begin(kMartinsCode);
  EXPECT_EQ(Ask(told, "FFLogin", {kMartinsCode, "1314"}), "PinChange");
  EXPECT_EQ(Ask(told, "GetCarePlan_GetKeyContacts", {"12"}), kRefused);
  EXPECT_EQ(Ask(told, "FFUpdatePin", {kMartinsCode, "2468"}), "Completed");
  SignIn(kMartinsCode, "2468");
}

TEST_F(RelativePortal, FiveWrongPinsShutTheCodesSignInForTwentyMinutes) {
  auto moveOn = [](int minutes) {
    std::tm at = platform::LocalTimeOf(platform::CalendarTime() + minutes * 60);
    driver::Driver::SetCalendar(at.tm_year + 1900, at.tm_mon + 1, at.tm_mday, at.tm_hour, at.tm_min, at.tm_sec);
  };
  std::string identity = Begin(kSusansCode);
  // A right PIN between wrong ones starts the count again.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Ask(identity, "FFLogin", {kSusansCode, "1111"}), "InvalidPin");
  EXPECT_TRUE(Ask(identity, "FFLogin", {kSusansCode, "2580"}).starts_with("SignedIn;"));
  identity = Begin(kSusansCode);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(Ask(identity, "FFLogin", {kSusansCode, std::to_string(1000 + i)}), "InvalidPin");
  std::tm now = platform::LocalTimeOf(platform::CalendarTime() + 20 * 60);
  char until[6];
  std::snprintf(until, sizeof until, "%02d:%02d", now.tm_hour, now.tm_min);
  const std::string shut =
      "InvalidPin;Too many wrong PINs: signing in with this code is refused for 20 minutes, until " +
      std::string(until) + ".";
  EXPECT_EQ(Ask(identity, "FFLogin", {kSusansCode, "1005"}), shut) << "the fifth";
  // Shut: the right PIN too, from any device; another code is not.
  EXPECT_EQ(Ask(identity, "FFLogin", {kSusansCode, "2580"}), shut);
  EXPECT_EQ(Ask(Begin(kSusansCode, "Kitchen Phone"), "FFLogin", {kSusansCode, "2580"}, "Kitchen Phone"), shut);
  EXPECT_EQ(Ask(identity, "GetCarePlan_PersonalDetails", {"7"}), kRefused);
  SignIn(kMartinsCode, "1357");
  moveOn(19);
  identity = Begin(kSusansCode);
  EXPECT_EQ(Ask(identity, "FFLogin", {kSusansCode, "2580"}), shut);
  moveOn(2);
  EXPECT_TRUE(Ask(identity, "FFLogin", {kSusansCode, "2580"}).starts_with("SignedIn;"));
}

TEST_F(RelativePortal, ARequestThatDoesNotSayPlainlyWhoSendsItIsRefused) {
  const std::string personal = "&Command=GetCarePlan_PersonalDetails&Param1=12";
  const std::string password = "&Command=GetOverridePassword&Param1=OverridePassword";
  struct Case {
    std::string label, identity;
    bool answered;
  };
  const std::vector<Case> cases = {
      {"a staff device of the home", "UCode=SIT-DEMO&DevCode=Lounge%20Tablet&TabletName=Lounge%20Tablet", true},
      {"no UCode", "DevCode=Lounge%20Tablet&TabletName=Lounge%20Tablet", false},
      {"no device", "UCode=SIT-DEMO", false},
      {"an empty device", "UCode=SIT-DEMO&DevCode=&TabletName=", false},
      {"DevCode padded with a blank", "UCode=SIT-DEMO&DevCode=Lounge%20Tablet%20&TabletName=Lounge%20Tablet", false},
      {"UCode given twice", "UCode=FFHOLLY00012&UCode=SIT-DEMO&DevCode=Lounge%20Tablet", false},
      {"a device the home does not know", "UCode=SIT-DEMO&DevCode=Device2&TabletName=Device2", false},
      {"a device the home has retired", "UCode=SIT-DEMO&DevCode=Old%20Lounge%20Tablet", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    for (const std::string& command : {personal, password}) {
      std::string reply = Get("/Tendwick/TWResponse.aspx?" + c.identity + command);
      if (c.answered) {
        EXPECT_NE(reply, kRefused);
        EXPECT_TRUE(reply.find("Walter") != std::string::npos || reply.find("Holly-Override") != std::string::npos)
            << reply.substr(0, 200);
      } else {
        EXPECT_EQ(reply, kRefused) << command;
      }
    }
  }
  // The device check still tells such a device that it is not active, so
  // that it can say so; and a signed-in relative's padded device is no
  // better than a stranger's.
  EXPECT_EQ(Get("/Tendwick/TWResponse.aspx?UCode=SIT-DEMO&DevCode=Device2&TabletName=Device2"
                "&Command=CheckDeviceEnabled"),
            "NotActive");
  std::string identity = SignIn(kSusansCode, "2580");
  EXPECT_EQ(Ask(identity, "GetCarePlan_PersonalDetails", {"7"}, "Device1 "), kRefused);
}

// The pickers ask for a resident's picture by GUID in the name of the
// resident's site GUID, which is empty for the home's own residents: that
// is answered, as long as the device names itself and is not retired.
TEST_F(RelativePortal, APictureByGuidOfTheHomesOwnResidentIsAnsweredWithAnEmptySite) {
  const std::string edith =
      "&SysCode=&ImageType=Resident2&ImageID=5e0b7c1a%2d93d2%2d4f6e%2d8a15%2dc2d4e6f80a17&StaffID=1";
  const std::string portrait = home().Query("SELECT Bytes FROM Portrait WHERE ClientID = 7").at(0).at(0);
  struct Case {
    std::string label, identity;
    bool answered;
  };
  for (const Case& c : std::vector<Case>{
           {"the home's own resident", "UCode=&DevCode=Lounge%20Tablet", true},
           {"in the home's name", "UCode=SIT-DEMO&DevCode=Lounge%20Tablet", true},
           {"no UCode at all", "DevCode=Lounge%20Tablet", false},
           {"no device", "UCode=", false},
           {"a device the home has retired", "UCode=&DevCode=Old%20Lounge%20Tablet", false},
       }) {
    SCOPED_TRACE(c.label);
    std::string reply = Get("/Tendwick/ShowImageGuid.ashx?" + c.identity + edith);
    EXPECT_EQ(reply == portrait, c.answered);
    if (!c.answered) {
      EXPECT_EQ(reply, kRefused);
    }
  }
}

TEST_F(RelativePortal, ANoteCarriesOnlyAPictureUploadedFromHerDevice) {
  std::string identity = SignIn(kSusansCode, "2580");
  const std::string jpeg = std::string("\xff\xd8\xff\xe0", 4) + "a walk in the garden" + "\xff\xd9";
  // As the client uploads it: in the home's name, with the signed-in index
  // (hers on her device, a member of staff's on a staff tablet).
  auto upload = [&](const std::string& device, const std::string& type, const std::string& id) {
    const std::string index = device == "Device1" ? "9001" : "104";
    auto result = Post("/Tendwick/twSaveImage.aspx?SysID=SIT-DEMO&DevCode=" + EscapeLikeClient(device) +
                           "&SysCode=&CompressionRate=1&ImageType=" + type + "&ImageID=" + id + "&StaffIndex=" + index,
                       jpeg, "image/jpeg");
    return result ? result->body : "<no reply>";
  };
  // Her note as the note form posts it: the record with no field name.
  auto note = [&](const nlohmann::json& image, const std::string& text) {
    nlohmann::json record = {{"SiteGUID", identity},
                             {"StaffGuid", "c0a8f1e2-7d44-4b1a-9e63-5a2b8c9d0e71"},
                             {"DateValue", "30/12/2026 14:00"},
                             {"Comment", text},
                             {"RedFlag", 0},
                             {"HealthIssue", 0},
                             {"RefList", ""},
                             {"ImageID1", image},
                             {"SiteSave", {{"SiteGUID", ""}, {"SaveString", "7,"}}}};
    auto result = Post("/Tendwick/twSave2.aspx?Command=AddResidentNoteJSON",
                       "SiteCode=" + identity + "&DeviceName=Device1&SystemCode=&" + EscapeLikeClient(record.dump()),
                       "application/x-www-form-urlencoded");
    return result ? result->body : "<no reply>";
  };
  // A picture of another resident's note.
  std::string others = home()
                           .Query(R"(
    SELECT n.PictureID FROM HandoverNote n WHERE n.ClientID <> 7 AND n.PictureID IS NOT NULL LIMIT 1)")
                           .at(0)
                           .at(0);
  std::string staffs = upload("Lounge Tablet", "Note", "1");
  // Another resident's note picture, a picture a member of staff uploaded,
  // a video: none is hers.
  for (const nlohmann::json& image : {nlohmann::json(others), nlohmann::json(staffs), nlohmann::json(-101)}) {
    EXPECT_EQ(note(image, "Not hers"), kRefused) << image.dump();
  }
  EXPECT_EQ(home().Query("SELECT COUNT(*) FROM HandoverNote WHERE NoteText = 'Not hers'"), (Rows{{"0"}}));

  // Her device uploads a picture for a note, filed as hers; not one that
  // would stand for a resident's portrait.
  EXPECT_EQ(upload("Device1", "ResPic", "7"), kRefused);
  std::string hers = upload("Device1", "Note", "1");
  EXPECT_EQ(home().Query("SELECT ImageType, StaffIndex FROM Picture WHERE PictureID = ?1", {hers}),
            (Rows{{"Note", "9001"}}));
  EXPECT_EQ(note(hers, "Mum in the garden"), "SUCCESS");
  EXPECT_EQ(note(0, "Mum at tea"), "SUCCESS");
  EXPECT_EQ(home().Query("SELECT ClientID, StaffID, PictureID FROM HandoverNote WHERE NoteText = 'Mum in the garden'"),
            (Rows{{"7", "9001", hers}}));
}

TEST_F(RelativePortal, EachPartOfThePortalThatTheHomeSwitchesOffIsRefused) {
  // Martin sees the fees account, activity notes, the calendar and his
  // messages, and of the care plan the life history, the key contacts and
  // the professional visits.
  std::string identity = SignIn(kMartinsCode, "1357");
  struct Case {
    std::string command;
    std::vector<std::string> params;
    bool answered;
  };
  const std::vector<Case> cases = {
      {"GetFeesAccountStatement", {"12"}, true},
      {"GetPersonalAllowanceStatement", {"12"}, false},
      {"GetFFDashboardData", {kMartinsCode, "1", "Dashboard Element", "Display 14 Days Activity Notes"}, true},
      {"GetFFDashboardData", {kMartinsCode, "1", "Dashboard Element", "14 Days of Notes"}, false},
      {"GetFFDashboardData", {kMartinsCode, "1", "Dashboard Element", "Personal Allowance Detail"}, false},
      {"GetCarePlan_NotesAC", {"12"}, true},
      {"GetCarePlan_Notes", {"12"}, false},
      {"GetCarePlan_NotesFF", {"12", "", kMartinsCode}, false},
      {"GetCarePlan_GetKeyContacts", {"12"}, true},
      {"GetCarePlan_MedicalVisits", {"12"}, true},
      {"GetCarePlan_PersonalDetails", {"12"}, false},
      {"GetCarePlan_RiskAssessments", {"12"}, false},
      {"IncidentSummaryData", {"", "12"}, false},
      {"GetCarePlan_LatestCareReview", {"12"}, false},
      {"GetMedicationProfileMeds", {"12"}, false},
      {"GetResidentSummary", {"12"}, false},
  };
  for (const Case& c : cases) {
    std::string reply = Ask(identity, c.command, c.params);
    EXPECT_EQ(reply != kRefused, c.answered) << c.command << " " << c.params.back() << ": " << reply.substr(0, 120);
  }
  // Switched off by the home, the key contacts go too.
  home().Query("UPDATE PortalConfig SET Enabled = 0 WHERE FamilyCode = ?1 AND Detail = 'Key Contacts'", {kMartinsCode});
  EXPECT_EQ(Ask(identity, "GetCarePlan_GetKeyContacts", {"12"}), kRefused);
}

TEST_F(RelativePortal, TheDashboardCalendarHoldsOnlyTheEntriesTheHomeShowsFamilies) {
  std::string identity = SignIn(kSusansCode, "2580");
  std::string calendar =
      Unescape(Ask(identity, "GetFFDashboardData", {kSusansCode, "3", "Dashboard Element", "Display Calendar Events"}));
  EXPECT_NE(calendar.find("Summer fair"), std::string::npos) << calendar;
  // A member of staff's entry that names her mother stays the staff's.
  EXPECT_EQ(calendar.find("Dr Patel"), std::string::npos) << calendar;
  EXPECT_EQ(calendar.find("Fire drill"), std::string::npos) << calendar;
}

TEST_F(RelativePortal, ADeviceTheHomeHasRetiredIsAnsweredNothingButThatItIsNotActive) {
  const std::string password = "&Command=GetOverridePassword&Param1=OverridePassword";
  // However the retired device names itself, on whichever page.
  for (const char* device :
       {"DevCode=Old%20Lounge%20Tablet&TabletName=Old%20Lounge%20Tablet", "DevCode=old%20lounge%20TABLET",
        "TabletName=Old%20Lounge%20Tablet", "DevCode=Lounge%20Tablet&TabletName=Old%20Lounge%20Tablet"}) {
    SCOPED_TRACE(device);
    const std::string ask = std::string("/Tendwick/TWResponse.aspx?UCode=SIT-DEMO&") + device;
    EXPECT_EQ(Get(ask + password), kRefused);
    EXPECT_EQ(Get(ask + "&Command=GetCarePlan_PersonalDetails&Param1=12"), kRefused);
    EXPECT_EQ(Get(ask + "&Command=GetFFAccountDetails&Param1=SIT-DEMO"), kRefused);
    auto portal = Post("/Tendwick/PortalResponse.aspx?Command=GetAbsenceReasons",
                       std::string("UCode=SIT-DEMO&") + device, "application/x-www-form-urlencoded");
    ASSERT_TRUE(portal);
    EXPECT_EQ(portal->body, kRefused);
    // The device check still answers as it does today (by the device that
    // DevCode names), so that the client tells the carer and goes back to
    // the welcome.
    EXPECT_EQ(Get(ask + "&Command=CheckDeviceEnabled"),
              std::string_view(device).starts_with("DevCode=Lounge") ? "DeviceOK" : "NotActive");
  }
  // A relative signed in on it is refused as well.
  EXPECT_EQ(Ask(kSusansCode, "GetFFAccountDetails", {"SIT-DEMO"}, "Old Lounge Tablet"), kRefused);
  // The devices that keep the rules are answered as before: the home's
  // own, one it does not list yet (the demonstration device), and a retired
  // one registered again with a one-time code.
  EXPECT_NE(Get("/Tendwick/TWResponse.aspx?UCode=SIT-DEMO&DevCode=Lounge%20Tablet" + password).find("Holly-Override"),
            std::string::npos);
  auto portal = Post("/Tendwick/PortalResponse.aspx?Command=GetAbsenceReasons", "UCode=SIT-DEMO&DevCode=Device1",
                     "application/x-www-form-urlencoded");
  ASSERT_TRUE(portal);
  EXPECT_NE(portal->body, kRefused);
  auto registered = Post("/Tendwick/twSave2.aspx?Command=RegisterDevice2",
                         "SiteCode=SIT-DEMO&DeviceName=Old%20Lounge%20Tablet&SystemCode=TWLau&DeviceID=1&Model=Tab"
                         "&Platform=Android&OneCode=ONE-DEMO-4821",
                         "application/x-www-form-urlencoded");
  ASSERT_TRUE(registered);
  EXPECT_EQ(registered->body, "Device Registered");
  EXPECT_EQ(Get("/Tendwick/TWResponse.aspx?UCode=SIT-DEMO&DevCode=Old%20Lounge%20Tablet&Command=CheckDeviceEnabled"),
            "DeviceOK");
  EXPECT_NE(Get("/Tendwick/TWResponse.aspx?UCode=SIT-DEMO&DevCode=Old%20Lounge%20Tablet" + password), kRefused);
}

}  // namespace
}  // namespace demo
