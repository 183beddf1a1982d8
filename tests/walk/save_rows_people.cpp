// The saves of the messages, the contacts and signing in.
#include "core/state/session.h"
#include "tests/support/relative_sign_in.h"
#include "tests/walk/save_rows.h"

namespace driver::saves {

std::vector<SaveRow> PeopleRows() {
  return {
      // The first unread message read before signing out: the next request
      // names it as read and brings the next one.
      {.scene = "staffMessages",
       .fill = [](Driver&) {},
       .save = Taps({"Next Message"}),
       .command = "CheckMessagesSignIn",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM StaffMessage WHERE ReadOn IS NOT NULL",
       .looksSaved =
           [](const Driver& d) {
             return d.Scene() == "staffMessages" && d.Sees("Next Message") && !d.Sees("Can I swap my Saturday late");
           },
       .keepsEntries = false},
      // Whatever the reply, the inbox reads its list again and shows what
      // the home has marked read: it judges no reply.
      {.scene = "messages",
       // The newest message's tick, at the end of its text's line.
       .fill = [](Driver& d) { ASSERT_TRUE(TapOnRow(d, "Message Text:", -1)); },
       .save = Taps({"Mark As Read"}),
       .command = "MarkMessagesRead",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM StaffMessage WHERE ReadOn IS NOT NULL",
       .judged = false},
      // A reply to Amy Holt, whom the composer ticks.
      {.scene = "newMessage",
       .fill = [](Driver& d) { Comment(d, "Yes, the swap is fine"); },
       .save = Taps({"Send"}),
       .command = "CreateStaffMessage3",
       .notice = "",
       .filedIn = "StaffMessage",
       .looksSaved = LeavesOn("messages")},
      {.scene = "contacts_add",
       .fill = [](Driver& d) { Comment(d, "Deliveries on Mondays and Thursdays"); },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "ContactUpdate",
       .filedQuery =
           "SELECT COUNT(*) FROM Contact WHERE ContactID = 503 AND Notes LIKE '%Deliveries on Mondays and Thursdays%'"},
      // The pharmacy's card, from the directory, deleted.
      {.scene = "contacts",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Edit Record", 3)) << Shown(d);
             ASSERT_TRUE(d.Sees("Greenway Pharmacy")) << Shown(d);
           },
       .save = Taps({"Delete Contact", "Yes"}),
       .command = "ContactDelete",
       .filedQuery = "SELECT -COUNT(*) FROM Contact"},
      // Amy Holt, not yet at work, types her PIN.
      {.scene = "login",
       .fill =
           [](Driver& d) {
             d.Home()->Query(
                 "UPDATE Shift SET SignedOutAt = datetime('now', 'localtime') WHERE StaffID = 101 AND SignedOutAt IS "
                 "NULL");
             Taps({"OK", "2", "5", "8"})(d);
           },
       .save = Taps({"0"}),
       .command = "StaffMemember_SignIn",
       .notice = "Sign In Completed",
       .filedIn = "Shift",
       .keepsEntries = false},
      {.scene = "changePin",
       .fill = Taps({"4", "7", "1", "3"}),
       .save = Taps({"Update Pin"}),
       .command = "UpdatePin",
       .notice = "Pin Updated",
       .filedQuery = "SELECT COUNT(*) FROM Staff WHERE StaffID = 101 AND PIN = '4713'"},
      {.scene = "ffChangePin",
       .fill =
           [](Driver& d) {
             // As a signed-in device reaches it from the set-up screen.
             auto& s = core::State();
             KnowSignedInRelative(*d.Home(), kSusansSignedInIdentity, 9001, s.TabletName.Text());
             s.SiteGUID = kSusansSignedInIdentity;
             Taps({"4", "7", "1", "3"})(d);
           },
       .save = Taps({"Update Pin"}),
       .command = "FFUpdatePin",
       .notice = "Pin Updated",
       .filedQuery = "SELECT COUNT(*) FROM RelativeAccount WHERE FamilyCode = 'FFHOLLY00007' AND Pin = '4713'"},
      {.scene = "agencyRegister",
       .fill =
           [](Driver& d) {
             Enter(d, "Title:", "Ms");
             Enter(d, "Forename:", "Jo");
             Enter(d, "Surname:", "Baker");
             Enter(d, "Telephone:", "07700900123");
           },
       .save = Taps({"Continue", "Yes"}),
       .command = "AgencyRegister",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM AgencyRecord WHERE RecordID = 812 AND Registered = 1",
       // Registered, the worker is signed in under the name given.
       .looksSaved = [](const Driver&) { return core::State().StaffName.Text() == "Jo Baker"; }},
      // A support ticket from the help screens.
      {.scene = "helpMore",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Edit"));
             ASSERT_TRUE(d.Type("The fluid chart froze after I saved a drink for Edith."));
             ASSERT_TRUE(d.Tap("OK"));
           },
       .save = Taps({"Log Issue"}),
       .command = "LogSupportIssue",
       .notice = "Issue Logged",
       .filedIn = "SupportIssue"},
      // Amy Holt signs out from the launcher, and then from her task list,
      // each time at work on the home's books. Any reply signs her out on
      // the device, a refusal too: she chose to leave it.
      {.scene = "launcher.screen2_cloud",
       .fill = [](Driver& d) { OpenShift(d, 101); },
       .save = Taps({"Sign Out"}),
       .command = "SignOut",
       .notice = "Sign Out Completed",
       .filedQuery = kSignedOut,
       .judged = false},
      {.scene = "taskList",
       .fill = [](Driver& d) { OpenShift(d, 101); },
       .save =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("signOutButton2.png"));
             ASSERT_TRUE(d.Tap("Yes")) << Shown(d);
           },
       .command = "SignOut",
       .notice = "Sign Out Completed",
       .filedQuery = kSignedOut,
       .judged = false},
      // The maker's message seen: any reply leads on to the launcher.
      {.scene = "twAdvert",
       .fill = [](Driver&) {},
       .save = Taps({"Continue"}),
       .command = "Confirm_TWAdvert",
       .notice = "",
       .filedIn = "MakerMessageSeen",
       .judged = false},
      // The device named again from the set-up menu, and registered again
      // with a one-time code when its organisation asks.
      {.scene = "existingReg2",
       .fill = [](Driver& d) { ASSERT_TRUE(d.Type("Rowan Wing Tablet")); },
       .save = Taps({"Continue ..."}),
       .command = "RegisterDevice2",
       .notice = "",
       .filedIn = "DeviceRegistration",
       .looksSaved = LeavesOn("splash")},
      {.scene = "keyringReg",
       .fill = [](Driver& d) { ASSERT_TRUE(d.Type("ONE4821HOLLY")); },
       .save = Taps({"Continue ..."}),
       .command = "RegisterDevice2",
       .notice = "",
       .filedIn = "DeviceRegistration",
       .looksSaved = LeavesOn("splash")},
  };
}

}  // namespace driver::saves
