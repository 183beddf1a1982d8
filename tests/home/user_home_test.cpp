// The user home screen: the carer's way in, its chain of requests, its
// tiles, the care service group lock and the sign-out of work.
#include "core/toolkit/dates.h"
#include "tests/home/fixture.h"
#include "tests/support/minutes.h"

namespace home {
using namespace core;
namespace {

using platform::MakeParams;

class UserHome : public HomeTest {
 protected:
  // Signs in as a person would, one tap for each digit of the PIN. A failed tap ends only this
  // helper, so the calling test checks the StaffIndex itself.
  void SignInAtThePad(const std::string& pin) {
    d().Open("login", MakeParams({{"paramData1", 0}, {"paramData2", "None"}}));
    // Messages may lie over the pad and would take the taps. The limit of three keeps a message
    // that comes back each time from looping forever.
    for (int i = 0; i < 3 && ShownDialog(); ++i) CloseAlert();
    for (char c : pin) ASSERT_TRUE(d().Tap(std::string(1, c)));
    for (int i = 0; i < 3 && ShownDialog(); ++i) CloseAlert();
  }
};

TEST_F(UserHome, TheCarerSignsInAndFindsHerPanesTilesAndMessages) {
  SignInAtThePad("2580");
  ASSERT_EQ(State().StaffIndex.Text(), "101");
  // The home screen as the hub's home link opens it, for the person just signed in.
  State().CSGID = 1;
  // The sign-in sent requests of its own; without this they would stand at the front of the
  // command list compared below.
  home().ClearRequests();
  OpenFromSplash("home2");
  // The order matters as well as the set. GetSystemSetting is asked twice, before the groups and
  // after the calendar, which is why tests that choose the settings script two replies for it.
  EXPECT_EQ(Commands(),
            (std::vector<std::string>{"GetSystemSetting", "GetAvailableCareServicesGroups", "GetCalendarTwoWeeks",
                                      "GetSystemSetting", "GetAllResidentTaskLists2", "GetMessageCount"}));
  for (const char* command : {"GetAvailableCareServicesGroups", "GetCalendarTwoWeeks", "GetMessageCount"})
    EXPECT_EQ(home().RequestsFor(command).at(0).Param(1), "101") << command;
  // Five settings are asked for at once and answered in this order, joined by "Æ". In "YesÆ0ÆPin
  // or QR CodeÆ1Æ1" AllocationOn is "Yes", ForceMessageReadonSignOut is "0" and SignInMethod is
  // "Pin or QR Code".
  EXPECT_EQ(home().RequestsFor("GetSystemSetting").at(1).Param(1),
            "AllocationOn;ForceMessageReadonSignOut;SignInMethod;BiometricTaskList;StaffMenu_Access");
  EXPECT_TRUE(d().Sees("Amy Holt"));
  EXPECT_TRUE(d().Sees("Your Options:"));
  EXPECT_TRUE(d().Sees("Record Care Plan Information"));
  EXPECT_TRUE(d().Sees("Public Messages and Your Calendar"));
  EXPECT_TRUE(d().Sees("Hairdresser in the salon"));
  EXPECT_TRUE(SeesStarting("Resident Tasks at "));
  EXPECT_TRUE(d().Sees("Walter Fenn - Personal Care: Morning wash, shave and help to dress"));
  EXPECT_TRUE(d().Sees("CSG Group:\nResidential"));
  EXPECT_TRUE(d().Sees("2")) << "two unread messages";
  EXPECT_FALSE(State().HaltNav.Truthy());
  // Zero means that loading has finished and the tiles answer; the group lock's test shows it
  // staying at 1.
  EXPECT_EQ(State().LoadStarting.Number(), 0);

  // The public message shows whole; an entry of the person's own opens the calendar.
  d().Tap("Hairdresser in the salon");
  EXPECT_TRUE(
      SeesAlert("Public Message", "Sandra is here from ten until three; Edith and Ivy are booked for a wash and set."));
  CloseAlert();
  launcher::StandIn calendar("calendar");
  d().Tap("Handover meeting");
  EXPECT_TRUE(calendar.WasOpened());
}

TEST_F(UserHome, TilesKeepToEachPersonsRights) {
  Carer();
  State().AgencyUser = 1;
  OpenFromSplash("home2");
  d().Tap("Your Staff Menu");
  EXPECT_TRUE(SeesAlert("Access Denied", "As an agency worker you do not have access to the staff menu."));
  CloseAlert();

  // The flags change while the screen is open and the next tap follows them, so the tiles read a
  // person's rights when tapped and not when drawn.
  State().AgencyUser = 0;
  State().BasicCareFlag = 0;
  launcher::StandIn incident("recordIncident");
  d().Tap("Record Care Plan Information");
  EXPECT_TRUE(incident.WasOpened()) << "without care rights the record tile reports an incident";

  // The record tile led away to the incident screen, so the home screen is opened again for the
  // next tile.
  OpenFromSplash("home2");
  d().Tap("View Residents Care Plans");
  EXPECT_TRUE(SeesAlert("Access Denied"));
  CloseAlert();

  // The badge is the count, "9+" past nine, and nothing for anything else.
  for (auto [reply, shown] : {std::pair{"12", "9+"}, std::pair{"9", "9"}}) {
    home().Script("GetMessageCount", {.text = reply, .times = 1});
    OpenFromSplash("home2");
    EXPECT_TRUE(d().Sees(shown)) << reply;
  }
  home().Script("GetMessageCount", {.text = "none", .times = 1});
  OpenFromSplash("home2");
  // A reply that is no number draws no badge at all, so the check goes through the pictures and
  // not the texts.
  for (const auto& p : d().Pictures()) EXPECT_EQ(p.text.find("messageAlert"), std::string::npos);
}

TEST_F(UserHome, ALongDetailIsCutAtAWholeCharacter) {
  Carer();
  // "é" takes bytes 55 and 56: it goes whole, not in half.
  std::string detail = std::string(54, 'a') + "é and more";
  // In the calendar's reply "ç" parts the fields of an entry and "Æ" ends the entry; the long
  // detail is the third field.
  home().Script("GetCalendarTwoWeeks", {.text = "1çVisitç" + detail + "çTodayç1çÆ", .times = 1});
  OpenFromSplash("home2");
  EXPECT_TRUE(d().Sees(std::string(54, 'a') + "..."));
}

TEST_F(UserHome, AllocationsShowTheShiftsTasksOrThePictureThatSaysThereAreNone) {
  Carer();
  State().StaffStatus = 2;
  // Replies scripted for one command are used up in turn: "0" answers the first settings request
  // and the next line the second, where "Yes" turns allocations on.
  home().Script("GetSystemSetting", {.text = "0", .times = 1});
  home().Script("GetSystemSetting", {.text = "YesÆ0ÆPin or QR CodeÆ1Æ1", .times = 1});
  OpenFromSplash("home2");
  EXPECT_EQ(Count("TaskList"), 1u);
  EXPECT_TRUE(SeesStarting("Your Allocated Tasks at "));
  // An allocated row puts the kind of task before the resident, the other way round from the
  // resident pane's "Walter Fenn - Personal Care: ...".
  EXPECT_TRUE(d().Sees("Personal Care - Walter Fenn - Morning wash, shave and help to dress"));

  // Each opening uses up both settings replies, so they are queued again before the second one.
  home().Script("GetSystemSetting", {.text = "0", .times = 1});
  home().Script("GetSystemSetting", {.text = "YesÆ0ÆPin or QR CodeÆ1Æ1", .times = 1});
  home().Script("TaskList", {.text = "The allocation for this shift has not yet been completed.", .times = 1});
  OpenFromSplash("home2");
  ASSERT_TRUE(d().Sees("noAllocation.png"));
  d().Tap("noAllocation.png");
  EXPECT_EQ(d().Scene(), "taskList") << "with tasks outstanding the picture leads to them";
}

TEST_F(UserHome, SigningOutSendsSignOutAndCompletesOnTheReply) {
  Carer();
  OpenFromSplash("home2");
  d().Tap("Sign Out of Work");
  auto requests = home().RequestsFor("SignOut");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].Param(1), "101");
  EXPECT_EQ(requests[0].Param(2), "0");
  EXPECT_TRUE(driver::AtThisMinuteOrTheLast([&](const std::string& t) {
    return SeesAlert("Sign Out Completed", "Thank you Amy Holt, you have signed out of work at " + t + ".");
  }));
  EXPECT_EQ(State().StaffIndex.Text(), "101") << "signed in on the device until OK";
  // Closing the message is what signs the person out on the device: the index drops to 0, the name
  // empties and the home screen is left.
  CloseAlert();
  EXPECT_EQ(State().StaffIndex.Number(), 0);
  EXPECT_EQ(State().StaffName.Text(), "");
  EXPECT_NE(d().Scene(), "home2");
  // The newest shift comes first by ShiftID, so an older shift that was already signed out cannot
  // satisfy this.
  EXPECT_NE(Sql("SELECT SignedOutAt FROM Shift WHERE StaffID = 101 ORDER BY ShiftID DESC LIMIT 1"), "");
}

TEST_F(UserHome, TheSiteDecidesHowPeopleSignOut) {
  struct Case {
    std::string method, forced;
    int status = 1, agency = 0, face = 0, pinLength = 4;
    std::string expect;  // an alert's title, or the screen opened
  };
  // The rows also pin down which rule wins. With messages forced and status 2 the task list comes
  // first; with messages forced and status 1 the messages come before the face screen. Under
  // "Biometric" the agency worker signs out directly, and a PIN length of 6 picks the other face
  // screen.
  const Case cases[] = {
      {"Biometric", "0", 2, 0, 0, 4, "Biometrics Required."},
      {"Biometric", "0", 1, 1, 0, 4, "SignOut"},
      {"Pin or QR Code", "1", 2, 0, 0, 4, "taskList"},
      {"Facial Recognition", "1", 1, 0, 1, 4, "staffMessages"},
      {"Facial Recognition", "0", 1, 0, 0, 4, "Facial Recognition Required"},
      {"Facial Recognition", "0", 1, 0, 1, 6, "loginFace6New"},
      {"Facial Recognition", "0", 1, 0, 1, 4, "loginFace"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method + " " + c.expect);
    launcher::StandIn messages("staffMessages"), face("loginFace"), face6("loginFace6New");
    Carer();
    auto& s = State();
    s.StaffStatus = c.status;
    s.AgencyUser = c.agency;
    s.FacialSignIn = c.face;
    s.PinLength = c.pinLength;
    home().ClearRequests();
    home().Script("GetSystemSetting", {.text = "0", .times = 1});
    // The first case, for example, sends "NoÆ0ÆBiometricÆ1Æ1": allocations off, messages not
    // forced, and the method in third place.
    home().Script("GetSystemSetting", {.text = "NoÆ" + c.forced + "Æ" + c.method + "Æ1Æ1", .times = 1});
    OpenFromSplash("home2");
    d().Tap("Sign Out of Work");
    // What a case expects is read in three ways: "SignOut" is the request itself, a screen's name
    // means that the screen opened and nothing was sent, and anything else is an alert's title on
    // the home screen.
    if (c.expect == "SignOut") {
      EXPECT_EQ(Count("SignOut"), 1u);
      EXPECT_TRUE(SeesAlert("Sign Out Completed"));
    } else if (c.expect == "taskList" || c.expect == "staffMessages" || c.expect.rfind("loginFace", 0) == 0) {
      EXPECT_EQ(Count("SignOut"), 0u);
      EXPECT_EQ(d().Scene(), c.expect);
      if (c.expect == "staffMessages") {
        EXPECT_EQ(messages.Param("paramData3").Text(), "1");
      }
      // rfind with position 0 matches only at the start, so this takes both face screens; the
      // comparison with "loginFace" then tells them apart.
      if (c.expect.rfind("loginFace", 0) == 0) {
        launcher::StandIn& opened = c.expect == "loginFace" ? face : face6;
        EXPECT_EQ(opened.Param("paramData2").Text(), "Sign Out");
      }
    } else {
      EXPECT_EQ(Count("SignOut"), 0u);
      EXPECT_TRUE(SeesAlert(c.expect));
      EXPECT_EQ(d().Scene(), "home2");
    }
    // The cases share one fixture, so an alert or a navigation halt left by one would spoil the
    // next.
    ClearDialogs();
    State().HaltNav = platform::Value();
  }
}

TEST_F(UserHome, ADeviceFixedToAGroupLocksOutWhoeverHasNoAccessToIt) {
  // Outstanding tasks and a biometric site stop no sign-out that the lock makes.
  Carer();
  State().StaffStatus = 2;
  State().CSGID = 7;
  home().Script("GetSystemSetting", {.text = "0", .times = 1});
  // The reply offers groups 3 and 5 while the device is fixed to 7, so the person has no access to
  // it.
  home().Script("GetAvailableCareServicesGroups", {.text = "3çNursingçÆ5çRespiteçÆ", .times = 1});
  OpenFromSplash("home2");
  EXPECT_TRUE(SeesAlert("Tablet Locked to CSG", "This tablet is locked to a CSG you do not have access too."));
  // The chain stops at the groups: the calendar, which comes next, is not asked for.
  EXPECT_EQ(Count("GetCalendarTwoWeeks"), 0u);
  EXPECT_EQ(State().LoadStarting.Number(), 1) << "the tiles never answer";
  CloseAlert();
  // The sign-out is looked for after the alert is closed, and nobody has tapped the sign-out tile:
  // the lock sends it.
  ASSERT_EQ(Count("SignOut"), 1u);
  EXPECT_EQ(home().RequestsFor("SignOut")[0].Param(1), "101");
  EXPECT_TRUE(SeesAlert("Sign Out Completed"));
}

TEST_F(UserHome, AnAdministratorSwitchesTheDevicesGroupForTheRun) {
  Senior();
  State().AdminFlag = 1;
  State().CSGID = 1;
  OpenFromSplash("home2");
  ASSERT_TRUE(d().Sees("CSG Group:\nResidential"));
  d().Tap("CSG Group:\nResidential");
  ASSERT_TRUE(d().Sees("Select a value from the below list:"));
  ASSERT_TRUE(d().Sees("All Residents"));
  home().ClearRequests();
  d().Tap("All Residents");
  // "All Residents" is no group of its own and is kept as -1.
  EXPECT_EQ(State().CSGID.Number(), -1);
  // Choosing a group runs the chain again from the groups on. The first settings request is not
  // repeated, and GetCareServicesGroups takes the place of GetAvailableCareServicesGroups.
  EXPECT_EQ(Commands(), (std::vector<std::string>{"GetCareServicesGroups", "GetCalendarTwoWeeks", "GetSystemSetting",
                                                  "GetAllResidentTaskLists2", "GetMessageCount"}));
  EXPECT_TRUE(d().Sees("CSG Group:\nAll Residents"));
  EXPECT_FALSE(d().Sees("Select a value from the below list:"));
  EXPECT_EQ(State().CSGShown.Number(), 1);

  // Anybody else is told the device is locked.
  State().AdminFlag = 0;
  // The same tile, with the screen still open, now answers with a message, so the administrator's
  // right is looked up at the tap.
  d().Tap("CSG Group:\nAll Residents");
  EXPECT_TRUE(SeesAlert("Locked to CSG", "This device is locked to a the CSG: All Residents."));
}

TEST_F(UserHome, ARefusedTaskReplyLeavesTheTilesAndHeaderUsable) {
  Carer();
  home().Script("GetAllResidentTaskLists2", {.text = "User Not Active", .times = 1});
  OpenFromSplash("home2");
  EXPECT_TRUE(SeesAlert("Account Not Active"));
  CloseAlert();
  EXPECT_FALSE(State().HaltNav.Truthy());
  // Unlike the group lock, a refused task reply ends the loading, so the tiles work again although
  // the message count, next in the chain, is never asked for.
  EXPECT_EQ(State().LoadStarting.Number(), 0);
  EXPECT_EQ(Count("GetMessageCount"), 0u);
  d().Tap("View Service Status");
  EXPECT_EQ(d().Scene(), "HomeScreen");
}

}  // namespace
}  // namespace home
