// The offline store: the lock, the data sets and their answers, the queue of
// posts, and going back online through the demo home.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/link/server_link.h"
#include "core/offline/offline.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/replies.h"
#include "demo/home.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/scene.h"
#include "tests/support/driver.h"

namespace core {
namespace {

// Takes the literals by value so that their strings can be moved into the rows.
Rows Table(std::vector<std::vector<std::string>> rows) {
  Rows out;
  for (auto& r : rows) out.Add(Row(std::move(r)));
  return out;
}

// What a screen reads from an answer: the link's reply decoding and cutting.
Rows Read(const std::string& answer) {
  Rows rows;
  LoadDataSet({.response = answer}, rows);
  return rows;
}

// One driver serves the whole suite, while StartTest and the session values are renewed for each
// test.
class OfflineStore : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { drive_ = new driver::Driver(); }
  static void TearDownTestSuite() { delete drive_; }
  // These session values are what the lock file and the offline sign-in are later compared with,
  // so changing one means changing the expected texts in the lock test too.
  void SetUp() override {
    drive_->StartTest();
    auto& s = State();
    s.StaffIndex = 104;
    s.StaffName = "Helen Marsh";
    s.StaffStatus = 1;
    s.AdminFlag = 1;
    s.SeniorFlag = 1;
    s.CompanyName = "Hollybrook House";
    s.KitchenFlag = 0;
    s.PinEntered = "9051";
  }
  void TearDown() override {
    drive_->Home()->ClearScripts();
    State().WorkingOffline = 0;
  }
  // Gives "" for a secret that is not there and "unread" if the callback never ran, so the two
  // cannot be confused. The callback writes to a local, so Settle must come before the return.
  std::string Secret(const std::string& key) {
    std::string value = "unread";
    platform::ReadSecret(owner_.guard(), key, [&](bool found, const std::string& s) { value = found ? s : ""; });
    drive_->Settle();
    return value;
  }
  // "unset" plays the same part here: an empty response means that the sign-in did answer, with
  // nothing.
  NetworkResponseEvent SignIn(const std::string& pin) {
    NetworkResponseEvent got{.response = "unset"};
    LoginOffline(
        owner_.guard(), [&](const NetworkResponseEvent& e) { got = e; }, pin);
    drive_->Settle();
    return got;
  }

  static driver::Driver* drive_;
  platform::Lifetime owner_;
};
driver::Driver* OfflineStore::drive_ = nullptr;

TEST_F(OfflineStore, DataSetsAreAnsweredWithExactlyTheTextStored) {
  ASSERT_EQ(StoreDataSet("GetPreAssessmentSummary", "AssessmentID,ClientName,KeyContact,ContactNumber,DateAdded",
                         Table({{"3", "Margaret O'Neill", "Siobhan", "07700 900418", "01/02/2026"},
                                {"5", "Harold 100% Baines", "Joan & Co", "01632 960274"},  // cut short
                                {"8", "Edna &amp; %41 Pryce", "Gwen", "0", "03/02/2026", "beyond the columns"}})),
            0);
  Rows rows = Read(OfflineResponse({"GetPreAssessmentSummary"}));
  ASSERT_EQ(rows.size(), 3u);
  // Rows count from 1, so this is the first one stored.
  EXPECT_EQ(rows[1], Row({"3", "Margaret O'Neill", "Siobhan", "07700 900418", "01/02/2026"}));
  // The row was stored with four values for five columns, and the missing DateAdded is answered as
  // empty text.
  EXPECT_EQ(rows[2], Row({"5", "Harold 100% Baines", "Joan & Co", "01632 960274", ""}));
  // The sixth value has no column and is dropped. "&amp;" and "%41" come back as they were, so
  // text that merely looks encoded must survive the decoding done in Read.
  EXPECT_EQ(rows[3], Row({"8", "Edna &amp; %41 Pryce", "Gwen", "0", "03/02/2026"}));
  EXPECT_EQ(StoreDataSet("GetAvailableCareServicesGroups", "GRPID,ServiceDescription", {}), 0) << "no rows: 0";
  EXPECT_EQ(OfflineResponse({"GetAvailableCareServicesGroups"}), "");
  EXPECT_EQ(OfflineResponse({"GetPreAssessmentEnquries"}), "") << "a data set never synchronised";
  // A command for which nothing was stored gives an empty answer as well, not an error.
  EXPECT_EQ(OfflineResponse({"GetResidents"}), "");
}

TEST_F(OfflineStore, PersonalDetailsAreAnsweredForOneAssessmentInTheirOrder) {
  std::string columns =
      "ClientName,ResidentType,Title,Gender,Forename,Forename2,Surname,PreferKnownAs,MaritalStatus,DOA,DOB,DOD,"
      "RoomSuffix,RoomNumber,RoomSuffix2,Allergies,SpecialDeitary,ReligionPref,AfterDeath,MedicalDiagnosis,"
      "KeyworkerGender,Surgery,GP,MentalHealth,Funeral,Nationality,AllocationGroup,GroupColour,Height,EyeColour,"
      "HairColour,Build,HairLength,EyeWear,HearingAid,Weight,ClientPictureDate,MaidenName,PreviousAddress1,"
      "PreviousAddress2,PreviousAddress3,PreviousAddress4,PreviousPostCode,AdmittedFrom,AdmittedBy,"
      "PreviousOccupation,CustomField1,CustomField2,CustomField3,CustomField4,CustomField5,Active,LeavingDate,"
      "ReasonForLeaving,CauseOfDeath,Field1,Field2,Field3,Field4,Field5,NoFields,KeyWorker,TypeID,KeyWorkerID,"
      "AllocationGroupID,DSContactID,GPContactID,HDContactID,FDContactID,CPDNR,CPDNRDetail,AssessmentNotes,"
      "KeyContact,ContactNumber,DateAdded,LastUpdatedBy,AssessmentID";
  // Stored in another column order than the answer's.
  std::string reversed;
  std::vector<std::string> names = split(columns, ",");
  // The fixed indexes in row() hold only for 77 columns, so the list is counted before it is
  // turned round.
  ASSERT_EQ(names.size(), 77u);
  // Puts the last column first, with a comma before each name but the first.
  for (auto it = names.rbegin(); it != names.rend(); ++it) reversed += (reversed.empty() ? "" : ",") + *it;
  // In the reversed list index i holds column 77 - i, counted from 1: index 0 is AssessmentID
  // (77), 3 is ContactNumber (74) and 76 is ClientName (1). The reads below use the answer's own
  // order, so they fail if the stored order shows through.
  auto row = [&](const std::string& id, const std::string& name) {
    std::vector<std::string> r(77);
    r[0] = id;                // AssessmentID
    r[3] = "07700 900" + id;  // ContactNumber
    r[76] = name;             // ClientName
    return r;
  };
  ASSERT_EQ(StoreDataSet("GetCarePlan_AssessmentPersonalDetails", reversed,
                         Table({row("3", "Margaret O'Neill"), row("5", "Harold Baines")})),
            0);
  Rows rows = Read(OfflineResponse({"GetCarePlan_AssessmentPersonalDetails", "5"}));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[1].size(), 77u);
  EXPECT_EQ(rows[1][1], "Harold Baines");
  // Built in row() from "07700 900" and the id 5.
  EXPECT_EQ(rows[1][74], "07700 9005");
  EXPECT_EQ(rows[1][77], "5");
  EXPECT_EQ(OfflineResponse({"GetCarePlan_AssessmentPersonalDetails", "99"}), "");
  // The whole text is compared as one id, so it matches no row. Were it put into the query as it
  // stands, it would match both.
  EXPECT_EQ(OfflineResponse({"GetCarePlan_AssessmentPersonalDetails", "5' OR '1'='1"}), "");
}

TEST_F(OfflineStore, NamesFromTheServerAreQuotedAndValuesBound) {
  EXPECT_EQ(StoreDataSet("Odd \"Table\"", "a\"b,c d", Table({{"1", "x"}})), 0);
  EXPECT_EQ(StoreDataSet("t\"); DROP TABLE \"TransactionData\"; --", "v", Table({{"'); DROP TABLE x; --"}})), 0);
  ASSERT_EQ(StoreDataSet("GetPreAssessmentEnquries", "EnquiryID,ContactName,ContactNumber,Notes,Forename,Surname",
                         Table({{"21", "Paul", "07700", "'); DELETE FROM GetPreAssessmentEnquries; --", "A", "B"}})),
            0);
  // The note comes back as plain text from field 4, and the table it names is still there to be
  // read.
  EXPECT_EQ(Read(OfflineResponse({"GetPreAssessmentEnquries"}))[1][4], "'); DELETE FROM GetPreAssessmentEnquries; --");
  // The same column named twice cannot make a table, so a code other than 0 comes back.
  EXPECT_NE(StoreDataSet("Clash", "a,a", Table({{"1", "2"}})), 0) << "a failure is the database's code";
  EXPECT_EQ(OfflinePost("SaveNote", "&Note=kept"), "SUCCESS;COMPLETED") << "the queue survived";
  EXPECT_EQ(QueuedPosts().size(), 1u);
}

TEST_F(OfflineStore, TheOverridePasswordGoesToProtectedStorageOnly) {
  ASSERT_EQ(StoreDataSet("GetSystemSettingsMob", "SiteName,OverridePassword",
                         Table({{"Hollybrook House", "Holly-Override-7342"}})),
            0);
  // Lets the write to protected storage finish before it is read back.
  drive_->Settle();
  EXPECT_EQ(Secret("tendwick.offline.override"), "Holly-Override-7342");
  auto file = platform::ReadFile(kOfflineDatabase, platform::Folder::Documents);
  ASSERT_TRUE(file);
  // Searches the raw bytes of the database file, so the password would be found in whatever table
  // or column it had been put.
  EXPECT_EQ(file->find("Holly-Override-7342"), std::string::npos);

  // The start-up asks for it through the link while offline.
  State().WorkingOffline = 1;
  std::string answer = "unset";
  MakeNetworkCall(owner_.guard(), [&](const NetworkResponseEvent& e) { answer = e.response; }, "GetOverridePassword",
                  {"OverridePassword"});
  drive_->Settle();
  EXPECT_EQ(answer, "Holly-Override-7342çÆ");
  // The answer came from the device itself: no request reached the home.
  EXPECT_EQ(drive_->Home()->Requests().size(), 0u);
}

TEST_F(OfflineStore, PostsAreAppliedAndQueuedAndTheOneUpdateChangesItsCopy) {
  ASSERT_EQ(
      StoreDataSet("GetCarePlan_AssessmentPersonalDetails", "AssessmentID,KeyContact,ContactNumber,AssessmentNotes",
                   Table({{"3", "Siobhan", "07700 900418", "Walks with a frame"}, {"5", "Joan", "01632", "x"}})),
      0);
  State().WorkingOffline = 1;
  std::string reply;
  // The update's Notes field goes to the column AssessmentNotes, and its values arrive
  // percent-encoded: "%3b" has to be stored in the copy as ";".
  PostNetworkData(
      owner_.guard(), [&](const NetworkResponseEvent& e) { reply = e.response; },
      "AssessmentID=3&KeyContact=Sean%20O%27Neill&ContactNumber=&Notes=Uses%20a%20frame%3b%20tea%20no%20sugar",
      "Assessment_PersonalDetails_AssessmentUpdate");
  EXPECT_EQ(reply, "SUCCESS;COMPLETED");
  PostNetworkData(
      owner_.guard(), [&](const NetworkResponseEvent& e) { reply = e.response; }, "Note=Visited", "SaveGeneralNote");
  EXPECT_EQ(reply, "SUCCESS;COMPLETED");
  // Both posts were accepted on the device alone; the home has not seen them yet.
  EXPECT_EQ(drive_->Home()->Requests().size(), 0u);

  auto posts = QueuedPosts();
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0].displayData, "Assessment Update");
  EXPECT_EQ(posts[0].command, "Assessment_PersonalDetails_AssessmentUpdate");
  // The queue keeps the data still encoded and with an "&" put in front, so that it can later be
  // joined to the fields sent ahead of it.
  EXPECT_TRUE(posts[0].postData.starts_with("&AssessmentID=3&KeyContact=Sean%20O%27Neill"));
  // Only the update has a name to display; another command is queued with an empty one.
  EXPECT_EQ(posts[1].displayData, "");
  EXPECT_EQ(posts[1].postData, "&Note=Visited");
  // The time differs from run to run, so just its shape is checked: 19 characters with a slash
  // after the day.
  EXPECT_EQ(posts[0].storeDate.size(), std::string("01/02/2026 09:15:00").size());
  EXPECT_EQ(posts[0].storeDate[2], '/');

  Rows rows = Read(OfflineResponse({"GetCarePlan_AssessmentPersonalDetails", "3"}));
  ASSERT_EQ(rows.size(), 1u);
  // The answer's order: AssessmentNotes, KeyContact, ContactNumber are 72 to 74.
  EXPECT_EQ(rows[1][72], "Uses a frame; tea no sugar");
  EXPECT_EQ(rows[1][73], "Sean O'Neill");
  // A field posted empty clears the stored value; the old number 07700 900418 must not remain.
  EXPECT_EQ(rows[1][74], "");
  // The other assessment's row keeps its contact, so the update is limited to the id it names.
  EXPECT_EQ(Read(OfflineResponse({"GetCarePlan_AssessmentPersonalDetails", "5"}))[1][73], "Joan");
}

TEST_F(OfflineStore, TheLockKeepsItsUserAndSignsInOnlyWithTheirPin) {
  EXPECT_EQ(IsOffline(), 0);
  EXPECT_EQ(SignIn("9051").response, "") << "no lock, no sign-in";
  // Without a lock file there is no field to give.
  EXPECT_FALSE(OfflineField(4));
  WriteOfflineFile("Pre Assessment");
  drive_->Settle();
  EXPECT_EQ(IsOffline(), 1);
  EXPECT_TRUE(Is(State().WorkingOffline, 1));
  auto line = platform::ReadFile(kOfflineLockFile, platform::Folder::Documents);
  ASSERT_TRUE(line);
  // The file names the PIN but leaves it blank, although 9051 was entered. The PIN is obtained
  // separately, through LoginOfflinePin below.
  EXPECT_EQ(*line,
            "Mode:Pre Assessment;PinEntered:;StaffIndex:104;StaffName:Helen Marsh;StaffStatus:1;AdminFlag:1;"
            "SeniorFlag:1;CompanyName:Hollybrook House;KitchenFlag:0\n");
  EXPECT_EQ(LoginOfflineName(), "Helen Marsh");
  EXPECT_EQ(SignIn("1234").response, "Incorrect Pin Number;Incorrect Pin Number");
  // The PIN followed by the lock file's values from StaffIndex on, in the file's order and each
  // closed by a semicolon.
  EXPECT_EQ(SignIn("9051").response, "9051;104;Helen Marsh;1;1;1;Hollybrook House;0;");

  // Taking it offline again keeps the first lock, its user and its PIN.
  State().StaffName = "Amy Holt";
  State().PinEntered = "2580";
  WriteOfflineFile("Pre Assessment");
  drive_->Settle();
  EXPECT_EQ(LoginOfflineName(), "Helen Marsh");
  // The second user's PIN is refused because the lock still belongs to the first, so nobody can
  // take over a locked device by locking it again.
  EXPECT_EQ(SignIn("2580").response, "Incorrect Pin Number;Incorrect Pin Number");
  std::string pin;
  LoginOfflinePin(owner_.guard(), [&](const std::string& p) { pin = p; });
  drive_->Settle();
  EXPECT_EQ(pin, "9051");
}

TEST_F(OfflineStore, GoingOnlineSendsTheQueueInOrderAndKeepsItOnAFailure) {
  WriteOfflineFile("Pre Assessment");
  ASSERT_EQ(StoreDataSet("GetSystemSettingsMob", "OverridePassword", Table({{"pw"}})), 0);
  State().WorkingOffline = 1;
  // The callback may be null when nobody waits for the answer; the post is queued all the same.
  PostNetworkData(owner_.guard(), nullptr,
                  "AssessmentID=5&KeyContact=Joan%20Baines&ContactNumber=01632%20960275&Notes=Two%20carers",
                  "Assessment_PersonalDetails_AssessmentUpdate");
  PostNetworkData(owner_.guard(), nullptr, "IssueTitle=Offline%20note&Comments=Sent%20later&StaffID=104",
                  "LogSupportIssue");
  drive_->Settle();

  // The first post does not get through: both stay, and so does the lock.
  drive_->Home()->Script("Assessment_PersonalDetails_AssessmentUpdate", {.drop = true, .times = 1});
  // Starts as true, so the check below fails if the callback never runs.
  OnlineResult result{.online = true};
  ForceOnline(owner_.guard(), [&](const OnlineResult& r) { result = r; });
  drive_->Settle();
  EXPECT_FALSE(result.online);
  EXPECT_EQ(result.kept, 2);
  EXPECT_EQ(QueuedPosts().size(), 2u);
  EXPECT_EQ(IsOffline(), 1);
  EXPECT_TRUE(Is(State().WorkingOffline, 1));
  EXPECT_EQ(drive_->Home()->RequestsFor("Assessment_PersonalDetails_AssessmentUpdate").size(), 1u) << "no resend";
  // The later post is not sent past the one that failed, which keeps the home receiving them in
  // the order they were made.
  EXPECT_EQ(drive_->Home()->RequestsFor("LogSupportIssue").size(), 0u);

  // A reply that does not accept the post keeps it too.
  drive_->Home()->ClearRequests();
  drive_->Home()->Script("LogSupportIssue", {.text = "<html>Server Error</html>", .times = 1});
  ForceOnline(owner_.guard(), [&](const OnlineResult& r) { result = r; });
  drive_->Settle();
  EXPECT_FALSE(result.online);
  // The first post got through this time, as its script was for one request only. It leaves the
  // queue at once, although the run as a whole fails on the second.
  EXPECT_EQ(result.sent, 1);
  ASSERT_EQ(QueuedPosts().size(), 1u);
  EXPECT_EQ(QueuedPosts()[0].command, "LogSupportIssue");

  drive_->Home()->ClearRequests();
  ForceOnline(owner_.guard(), [&](const OnlineResult& r) { result = r; });
  drive_->Settle();
  EXPECT_TRUE(result.online);
  auto arrived = drive_->Home()->Requests();
  // Just the one kept post is sent; the post accepted in the run before must not arrive twice.
  ASSERT_EQ(arrived.size(), 1u);
  // The site, device and system are added on sending, and the queued data follows with its leading
  // "&" as the joint.
  EXPECT_EQ(arrived[0].body, "SiteCode=" + drive_->Home()->SiteCode() +
                                 "&DeviceName=Lounge%20Tablet&SystemCode=TWLau&IssueTitle=Offline%20note"
                                 "&Comments=Sent%20later&StaffID=104");
  // Asks the home's own database, which shows that the first post was applied there with its
  // values decoded.
  EXPECT_EQ(drive_->Home()->Query("SELECT KeyContact, ContactNumber FROM PreAssessment WHERE AssessmentID = '5'")[0],
            (std::vector<std::string>{"Joan Baines", "01632 960275"}));
  EXPECT_EQ(IsOffline(), 0);
  EXPECT_TRUE(Is(State().WorkingOffline, 0));
  // Once the queue is empty nothing of the offline copy stays on the device: the database file,
  // the PIN and the override password are removed together with the lock.
  EXPECT_FALSE(platform::FileExists(kOfflineDatabase, platform::Folder::Documents));
  EXPECT_EQ(Secret("tendwick.offline.pin"), "");
  EXPECT_EQ(Secret("tendwick.offline.override"), "");
  EXPECT_FALSE(State().NetworkCallOn.Truthy());
}

}  // namespace
}  // namespace core
