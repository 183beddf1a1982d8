// The multi-record screen as a carer uses it: choose an area, fill in its
// form, add the record, submit the batch; and what happens when the batch
// fails in part, the connection drops, or the carer tries to leave.
#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/entry.h"
#include "core/state/session.h"
#include "multirecord/context.h"
#include "platform/http.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "tests/recording/fixture.h"
#include "tests/support/page.h"
#include "tests/support/touch_checks.h"

namespace multirecord {
namespace {

// Plays whole visits to the multi-record screen against the demo home. A form fills the context's
// pendingRecord, Add Record moves the result into records, and Submit sends them all as one
// MultiRecordSave whose reply settles, id by id, which records leave the list. The tests read the
// shared context through CurrentContext() and check the requests and database rows on the home's
// side. Several also watch HaltNav, which must hold the header while a form loads and let go
// afterwards, even when loading fails. ClientGuid has to be set before the screen opens, because
// the first request carries it.
constexpr const char* kEdith = "5e0b7c1a-93d2-4f6e-8a15-c2d4e6f80a17";
// Holds what escaping could spoil: the separators & and =, a plus sign that may be read as a
// space, a line break and accented letters.
constexpr const char* kComment = "Tea & biscuits = 2+1\r\nthen a café crème";

class MultiRecordScreen : public recording::RecordingTest {
 protected:
  void SetUp() override {
    RecordingTest::SetUp();
    core::State().ClientGuid = kEdith;
  }
  void TearDown() override {
    // The context lives in the session state, not in the fixture, so one left by a test that
    // stopped halfway would otherwise reach the next test.
    core::State().multiRecordContext.reset();
    RecordingTest::TearDown();
  }
  void OpenScreen() { Open("multiRecordScreen"); }

  // Fills in Edith's fluid form: 150 ml of squash from a cup.
  void RecordFluid(bool withComment = false) {
    ASSERT_TRUE(drive_->Tap("Fluid Intake"));
    ASSERT_TRUE(drive_->Sees("Add Record"));
    ASSERT_TRUE(drive_->Tap("150ml"));
    ASSERT_TRUE(drive_->Tap("<< Please Select >>", 1));
    EXPECT_TRUE(drive_->Sees("Edith Carr - Fluid Intake"));
    ASSERT_TRUE(drive_->Tap("Squash (orange & lemon)"));
    // Again the first placeholder: the chosen drink has replaced its own "<< Please Select >>", so
    // the delivery field is now the first one still unfilled.
    ASSERT_TRUE(drive_->Tap("<< Please Select >>", 1));
    ASSERT_TRUE(drive_->Tap("Cup"));
    if (withComment) {
      ASSERT_TRUE(driver::TapField(*drive_, "Comment:"));
      ASSERT_TRUE(drive_->Type(kComment));
      ASSERT_TRUE(drive_->Tap("Continue"));
    }
  }
  void AddRecord() {
    ASSERT_TRUE(drive_->Tap("Add Record"));
    // Gives the success box time to finish before the next tap.
    drive_->Wait(3000);
  }
  // The tab's label carries the count, so the tap also fails when the number shown differs from
  // the number of records in the context.
  void OpenRecordItems() {
    ASSERT_TRUE(drive_->Tap("Record Items (" + std::to_string(Context()->records.size()) + ")"));
  }
  // The time field's HH:MM.
  std::string FormTime() const {
    // Takes the first text of five characters with a colon in third place and a digit in front,
    // such as 09:30; if none is on screen the result is empty.
    for (const auto& t : drive_->Texts())
      if (t.text.size() == 5 && t.text[2] == ':' && std::isdigit(static_cast<unsigned char>(t.text[0]))) return t.text;
    return "";
  }
  MultiRecordContext* Context() const { return CurrentContext(); }
  // Counts batches from 0, and at() throws if fewer were sent. SaveJson is escaped twice on its
  // way out, so a layer is still left to undo here before parsing.
  nlohmann::json SentBatch(size_t n = 0) const {
    auto batches = drive_->Home()->RequestsFor("MultiRecordSave");
    return nlohmann::json::parse(platform::Unescape(batches.at(n).Field("SaveJson")));
  }
};

TEST_F(MultiRecordScreen, ARecordIsGatheredThenSavedInOneBatchAndReachesTheHandover) {
  OpenScreen();
  auto loaded = drive_->Home()->RequestsFor("GetMultiRecordClientData");
  // Exactly one load is expected; a second request would mean that the screen fetched the resident
  // twice.
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0].body, "SiteCode=" + core::State().SiteIdentity() +
                                "&DeviceName=Lounge%20Tablet&SystemCode=TWLau&Command=GetMultiRecordClientData"
                                "&ClientGuid=" +
                                kEdith);
  EXPECT_TRUE(drive_->Sees("Edith Carr (87)"));
  EXPECT_TRUE(drive_->Sees("Penicillin"));
  EXPECT_TRUE(drive_->Sees("General Note")) << "the extra area joins the server's";
  EXPECT_EQ(core::State().ClientID.Text(), "7");

  RecordFluid(true);
  // Read while the form is still open, because the card, the batch and the handover note are all
  // compared with it later.
  std::string time = FormTime();
  AddRecord();
  EXPECT_TRUE(Posts("SaveFluid4").empty()) << "gathered, not sent";
  ASSERT_EQ(Context()->records.size(), 1u);
  OpenRecordItems();
  EXPECT_TRUE(drive_->Sees("150ml"));
  EXPECT_TRUE(drive_->Sees(Today().substr(0, 5) + " " + time));
  ASSERT_TRUE(drive_->Tap("Submit (1)"));
  auto batches = drive_->Home()->RequestsFor("MultiRecordSave");
  ASSERT_EQ(batches.size(), 1u);
  // The values stand unescaped inside the JSON, even the & and = of the comment, since escaping is
  // applied to the JSON as a whole.
  std::string body = "StaffIndex=" + std::string(recording::kAmysGuid) + "&DateValue=" + Today() + "&Time=" + time +
                     "&Comment=" + kComment + "&MCID=1007&Fluid=150&HealthIssueID=-1&Drink=Squash (orange & lemon)" +
                     "&Delivery=Cup&Thickener=";
  // Dumping the parameters as a JSON string adds the quotes and turns the comment's line break
  // into \r\n escapes, as the sent text has them.
  std::string json =
      R"({"monitoring":[{"id":1,"command":"SaveFluid4","params":)" +
      nlohmann::json("SiteCode=" + core::State().SiteIdentity() + "&DeviceName=Lounge Tablet&SystemCode=TWLau&" + body)
          .dump() +
      "}]}";
  // The JSON is escaped twice, so a space becomes %20 and then %2520. The comparison covers the
  // entire body, so the order of the fields counts too.
  EXPECT_EQ(batches[0].body, "UserCode=" + core::State().SiteIdentity() +
                                 "&DeviceName=Lounge%20Tablet&SystemCode=TWLau&Command=MultiRecordSave&SaveJson=" +
                                 platform::EscapeForServer(platform::EscapeForServer(json)));
  drive_->Wait(2000);
  EXPECT_EQ(drive_->Scene(), "test.opener");
  EXPECT_FALSE(core::State().multiRecordContext) << "the context ends with the screen";

  auto note = drive_->Home()->Query(
      "SELECT Area, EventTime, NoteText FROM HandoverNote WHERE ClientID = 7 ORDER BY NoteID DESC LIMIT 1");
  EXPECT_EQ(note.at(0),
            (std::vector<std::string>{"Fluid Intake", time,
                                      "150ml of Squash (orange & lemon), by Cup.\r\n" + std::string(kComment)}));
  EXPECT_EQ(drive_->Home()->Query("SELECT Millilitres FROM FluidIntake ORDER BY IntakeID DESC LIMIT 1")[0][0], "150");
}

TEST_F(MultiRecordScreen, ABatchThatFailsInPartKeepsTheFailedRecordForAnotherTry) {
  OpenScreen();
  RecordFluid();
  AddRecord();
  RecordFluid();
  // RecordFluid has already chosen 150ml; this tap replaces it, which gives the two cards amounts
  // that can be told apart.
  ASSERT_TRUE(drive_->Tap("230ml"));
  AddRecord();
  ASSERT_EQ(Context()->records.size(), 2u);
  // Keeps the shared pointer itself, so the check after the failure can show that the very same
  // record stayed and not a rebuilt copy.
  auto second = Context()->records[1];
  // The home answers for the first record only.
  drive_->Home()->Script("MultiRecordSave", {.text = R"([{"id":1,"result":"SUCCESS"}])", .times = 1});
  OpenRecordItems();
  ASSERT_TRUE(drive_->Tap("Submit (2)"));
  // A record that the reply does not mention counts as failed: two were sent, only id 1 came back,
  // so the message says one saved and one failed.
  EXPECT_TRUE(drive_->Sees(
      "Submit Error\n1 record has been saved successfully. 1 record failed to save. Please try again or contact "
      "support."));
  drive_->Wait(2000);
  ASSERT_EQ(Context()->records.size(), 1u);
  EXPECT_EQ(Context()->records[0], second);
  EXPECT_TRUE(drive_->Sees("230ml"));
  EXPECT_FALSE(drive_->Sees("150ml"));
  EXPECT_EQ(drive_->Scene(), "multiRecordScreen");

  ASSERT_TRUE(drive_->Tap("Submit (1)"));
  auto json = SentBatch(1);
  ASSERT_EQ(json["monitoring"].size(), 1u);
  // Ids are numbered afresh for each batch: the record left over after id 1 succeeded is itself id
  // 1 now that it is sent alone.
  EXPECT_EQ(json["monitoring"][0]["id"], 1);
  EXPECT_NE(json["monitoring"][0]["params"].get<std::string>().find("&Fluid=230&"), std::string::npos);
  drive_->Wait(2000);
  EXPECT_EQ(drive_->Scene(), "test.opener") << "every record is saved now";
}

TEST_F(MultiRecordScreen, ACardSwipedLeftCanBeDeleted) {
  OpenScreen();
  RecordFluid();
  AddRecord();
  OpenRecordItems();
  ASSERT_TRUE(drive_->Sees("150ml"));
  // The sidebar's heading stands clear of its tab.
  EXPECT_EQ(driver::CutTexts([](platform::DisplayObject) { return true; }), std::vector<std::string>{});
  // Drags the card 100 to the left, which uncovers its Delete button.
  drive_->Drag(950, 200, 850, 200);
  ASSERT_TRUE(drive_->Tap("Delete"));
  drive_->Wait(1000);
  EXPECT_TRUE(Context()->records.empty());
  EXPECT_FALSE(drive_->Sees("150ml"));
  // With the last record gone both labels lose their count, so "Submit" is tapped without a
  // number. Pressing it with nothing gathered explains what to do.
  EXPECT_TRUE(drive_->Sees("Record Items"));
  EXPECT_TRUE(drive_->Sees("Submit"));
  ASSERT_TRUE(drive_->Tap("Submit"));
  EXPECT_TRUE(
      drive_->Sees("There are currently no pending records for Edith Carr. Add one or more records and press "
                   "the Submit button again."));
}

TEST_F(MultiRecordScreen, TheSameAreaAgainKeepsTheOpenFormAndWhatWasEntered) {
  OpenScreen();
  RecordFluid();
  // Held so that the pointer can be compared after the second tap; a form that was opened anew
  // would have made another pending record.
  auto pending = Context()->pendingRecord;
  ASSERT_TRUE(drive_->Tap("Recording Areas"));
  ASSERT_TRUE(drive_->Tap("Fluid Intake"));
  EXPECT_EQ(Context()->pendingRecord, pending);
  EXPECT_TRUE(drive_->Sees("Squash (orange & lemon)"));
  EXPECT_EQ(drive_->Home()->RequestsFor("FluidIntakeFacts").size(), 1u) << "the form is not loaded again";
}

TEST_F(MultiRecordScreen, LeavingWithPendingRecordsAsksFirstAndThenPostsGoToTheServerAgain) {
  OpenScreen();
  // An open form does not count as pending; only a record that has been added makes the screen ask
  // before leaving.
  ASSERT_TRUE(drive_->Tap("Fluid Intake"));
  ASSERT_TRUE(drive_->Tap("backIcon.png"));
  EXPECT_EQ(drive_->Scene(), "test.opener") << "nothing pending: nothing asked";

  OpenScreen();
  RecordFluid();
  AddRecord();
  ASSERT_TRUE(drive_->Tap("backIcon.png"));
  EXPECT_TRUE(
      drive_->Sees("You have pending recording areas set up for Edith Carr. If you leave this screen, those "
                   "pending areas will disappear. Are you sure you want to change screen?"));
  ASSERT_TRUE(drive_->Tap("Cancel, Go to Pending"));
  EXPECT_EQ(drive_->Scene(), "multiRecordScreen");
  EXPECT_TRUE(drive_->Sees("Submit (1)"));
  // The second way out of the screen asks the same question as the back icon; this time it is
  // answered with Yes, and the gathered record is dropped without a batch being sent.
  ASSERT_TRUE(drive_->Tap("Change Resident"));
  ASSERT_TRUE(drive_->Tap("Yes"));
  EXPECT_EQ(drive_->Scene(), "test.opener");
  EXPECT_FALSE(core::State().multiRecordContext);
  EXPECT_TRUE(drive_->Home()->RequestsFor("MultiRecordSave").empty());
}

TEST_F(MultiRecordScreen, ALoadThatFailsLeavesNoContextBehind) {
  // The first reply cannot be parsed; the second is valid JSON but an empty list. Each is scripted
  // for one request, so every opening meets its own bad reply.
  for (const char* reply : {"not json", "[]"}) {
    drive_->Home()->Script("GetMultiRecordClientData", {.text = reply, .times = 1});
    OpenScreen();
    EXPECT_TRUE(drive_->Sees("There was an error loading this Resident. Please try again or contact support."));
    CloseAlert("An error has occured");
    EXPECT_EQ(drive_->Scene(), "test.opener") << reply;
    EXPECT_FALSE(core::State().multiRecordContext);
  }
}

TEST_F(MultiRecordScreen, ADroppedConnectionWhileAFormLoadsClosesItAndKeepsTheRecords) {
  OpenScreen();
  RecordFluid();
  AddRecord();
  // Two requests in a row are dropped, so a single repeat of the request would not rescue the
  // form.
  drive_->Home()->Script("FluidIntakeFacts", {.drop = true, .times = 2});
  ASSERT_TRUE(drive_->Tap("Fluid Intake"));
  CloseAlert("An error has occured");
  EXPECT_FALSE(drive_->Sees("Add Record")) << "the form is closed";
  EXPECT_TRUE(drive_->Sees("Select a Recording Area"));
  // Only the unfinished record is given up with the form; the one already gathered must outlive
  // it.
  EXPECT_FALSE(Context()->pendingRecord);
  EXPECT_EQ(Context()->records.size(), 1u);
  EXPECT_FALSE(core::State().HaltNav.Truthy()) << "the header leads away again";
  EXPECT_NE(drive_->Scene(), "problem");
}

// Stands in for a form with a fault: it throws as soon as it is shown.
struct ThrowingForm : platform::Scene {
  void Show(platform::Phase phase) override {
    // Waits for the Did phase, so the fault strikes once the form is on show and not while it is
    // being made.
    if (phase == platform::Phase::Did) throw std::runtime_error("a fault in the form");
  }
};

TEST_F(MultiRecordScreen, AFormThatThrowsIsClosedAndTheGatheredRecordsStay) {
  // The failure reaches the screen as the client's entry hands it on.
  core::InstallEntry();
  OpenScreen();
  RecordFluid();
  AddRecord();
  ASSERT_EQ(Context()->records.size(), 1u);
  // Replaced only now, because RecordFluid above needed the real form under this same name.
  platform::RegisterScene("multiRecord_fluid", [] { return std::make_unique<ThrowingForm>(); });
  // The result is kept and asserted further down: a failing ASSERT returns at once and would leave
  // the throwing form and the failure listener in place for later tests.
  bool tapped = drive_->Tap("Fluid Intake");
  // The real form comes back whatever the tap did.
  platform::UnregisterScene("multiRecord_fluid");
  platform::SetUncaughtFailureListener(nullptr);
  ASSERT_TRUE(tapped);
  CloseAlert("An error has occured");
  EXPECT_NE(drive_->Scene(), "problem");
  EXPECT_FALSE(Context()->pendingRecord);
  ASSERT_EQ(Context()->records.size(), 1u) << "the gathered record is kept";
  EXPECT_FALSE(core::State().HaltNav.Truthy());

  // It is still saved, once, for the resident and area it was made for.
  OpenRecordItems();
  ASSERT_TRUE(drive_->Tap("Submit (1)"));
  drive_->Wait(2000);
  auto json = SentBatch();
  ASSERT_EQ(json["monitoring"].size(), 1u);
  EXPECT_EQ(json["monitoring"][0]["command"], "SaveFluid4");
  // Looks at the last minute only, so that older fluid notes for the same resident cannot add to
  // the count.
  EXPECT_EQ(drive_->Home()->Query("SELECT COUNT(*) FROM HandoverNote WHERE ClientID = 7 AND Area = 'Fluid Intake' "
                                  "AND EnteredAt >= datetime('now', 'localtime', '-1 minutes')")[0][0],
            "1");
}

// A form inside the screen is opened by no navigation of its own: its
// loading, a queue of requests or a chain of them, holds the header until
// the form is built.
TEST_F(MultiRecordScreen, AFormHoldsTheHeaderUntilItsListsHaveCome) {
  // The care forms ask for the dates only with the time of day.
  core::State().PreciseBulk = 1;
  for (const std::string area : {"Fluid Intake", "Personal Care"}) {
    SCOPED_TRACE(area);
    OpenScreen();
    // Rolls the list up at most six times; if the area still does not appear, the tap below fails
    // the test.
    for (int i = 0; i < 6 && !drive_->Sees(area); ++i) {
      drive_->Drag(378, 700, 378, 350);
      drive_->Wait(1500);
    }
    // An area that is also an outstanding task shows its name twice, and the second is the one
    // that opens the form; with one listing, the first is tapped.
    int listed = 0;
    for (const auto& t : drive_->Texts()) listed += t.text == area;
    drive_->Home()->Script("BathDates", {.lateMs = 4000, .times = 1});
    // With settling left on, the driver could wait out the late reply by itself, and the
    // half-loaded state would never be seen.
    drive_->SetSettling(false);
    ASSERT_TRUE(drive_->Tap(area, listed > 1 ? 2 : 1));
    // One second in, the reply due after 4000 ms is still on its way. The later wait of 5000 ms
    // brings the total to 6000, past its arrival.
    drive_->Wait(1000);
    EXPECT_FALSE(drive_->Sees("Add Record"));
    EXPECT_TRUE(core::State().HaltNav.Truthy()) << "nothing leads away from a form half loaded";
    drive_->SetSettling(true);
    drive_->Wait(5000);
    EXPECT_TRUE(drive_->Sees("Add Record"));
    EXPECT_FALSE(core::State().HaltNav.Truthy());
  }
}

}  // namespace
}  // namespace multirecord
