// The recording form's footer: its caption in both modes, the fob scan the
// home may demand, the second carer an area may need, and what a failed
// check does.
#include <gtest/gtest.h>

#include <optional>

#include "core/state/session.h"
#include "multirecord/context.h"
#include "multirecord/form_shell.h"
#include "platform/scene.h"
#include "tests/recording/fixture.h"
#include "tests/support/first_team.h"

namespace multirecord {
namespace {

// Puts the footer on a bare scene where a counter goes up each time it lets a tap through, so a
// blocked save shows as a count that stays put. Whether the footer works alone or in multi-record
// mode depends on the context in the shared state. That context, the options and the home's
// scripted replies must therefore all be in place before the scene opens, since the footer asks
// about the scan as it opens. One test opens the real forms instead, to read their captions.
constexpr const char* kHelen = "d6081a24-5e7f-4091-b234-56789abcde04";

// A form that is nothing but its footer.
struct FooterForm final : RecordingForm {
  FooterForm() : RecordingForm("Bath or Shower") {}
  // Static, because the scene factory makes the form and a test has no hold on it: options go in
  // this way before Open, and counts, events and the header come out. They outlast a test, so
  // SetUp puts the first three back.
  static inline FooterOptions options;
  static inline int saves = 0;
  static inline std::vector<std::string> events;
  static inline ModalHeader header;

  void Create(const core::Params&) override {
    // Works on a copy, so this scene's view and handler do not stay behind in the options the next
    // Open reads.
    FooterOptions o = options;
    o.view = MakeViewParameters();
    // Runs only when the footer accepts the tap, which makes the count a measure of its checks.
    o.onAddRecord = [](const platform::TouchEvent&) { ++saves; };
    footer_ = CreateMultiRecordFooter(o);
    View().Insert(footer_->View());
    header = CreateModalHeaderOptions("Comment:");
    Ready();
  }
  void Event(const std::string& name, const core::Params& params) override {
    // Joins the event's name and its error in one string, so a test can compare the whole run of
    // events at once.
    events.push_back(name + ": " + platform::Field(params, "eventError").Text());
  }
  std::shared_ptr<MultiRecordFooter> footer_;
};

class Footer : public recording::RecordingTest {
 protected:
  void SetUp() override {
    RecordingTest::SetUp();
    // The second carer is chosen from the first team.
    driver::SetAsideTheRestOfTheTeam(*drive_->Home());
    platform::RegisterScene("test.footer", [] { return std::make_unique<FooterForm>(); });
    FooterForm::options = {.saveText = "Save Care"};
    FooterForm::saves = 0;
    FooterForm::events.clear();
  }
  void TearDown() override {
    // The state is shared by the whole program; a context left in it would put the next test in
    // multi-record mode.
    core::State().multiRecordContext.reset();
    platform::UnregisterScene("test.footer");
    RecordingTest::TearDown();
  }
  // Puts the client in multi-record mode for Edith Carr, with a record of
  // an area pending.
  void GatherFor(bool twoStaff) {
    MultiRecordClientData edith{.id = "5e0b7c1a-93d2-4f6e-8a15-c2d4e6f80a17", .clientId = "7", .name = "Edith Carr"};
    auto context = CreateNewContext(edith);
    RecordingArea bath{.description = "Bath or Shower", .uriSegment = "bath", .mcid = "21007"};
    // This prompt alone is what makes the area need a second carer.
    if (twoStaff) bath.prompts.push_back({.lookupValue = "TwoStaff", .state = true});
    context->SetPendingRecord(bath);
    // From here on a footer that opens is in multi-record mode, so this has to come before Open.
    core::State().multiRecordContext = context;
  }
  void Scan(const std::string& text) {
    // The code is queued before the button is tapped, since the tap is what reads it.
    drive_->Run(driver::Json::array({"scan", text}));
    ASSERT_TRUE(drive_->Tap("Scan QR Code"));
  }
  int Saves(const std::string& caption) {
    // The tap's own result is ignored, because the button may rightly be blocked. What comes back
    // is the running total, not the saves of this tap: a second accepted tap gives 2.
    drive_->Tap(caption);
    return FooterForm::saves;
  }
};

TEST_F(Footer, AloneTheFormsOwnCaptionWorksAtOnceAndTheHeadersNameTheForm) {
  Open("test.footer");
  EXPECT_FALSE(drive_->Sees("Add Record"));
  EXPECT_EQ(Saves("Save Care"), 1);
  // No scan area is set in the options, so the home is not even asked.
  EXPECT_TRUE(drive_->Home()->RequestsFor("CheckQRCode").empty());
  EXPECT_EQ(FooterForm::header.title, "Bath or Shower");
  EXPECT_EQ(FooterForm::header.subtitle, "Comment:");
  EXPECT_FALSE(FooterForm::header.iconRenderer);
}

TEST_F(Footer, ALongCaptionWidensTheButtonRatherThanCrowdItsEdges) {
  FooterForm::options = {.saveText = "Save Wellbeing and Activities"};
  Open("test.footer");
  std::optional<driver::Seen> caption, icon;
  for (const auto& t : drive_->Texts())
    if (t.text == "Save Wellbeing and Activities") caption = t;
  for (const auto& p : drive_->Pictures())
    if (p.text.ends_with("addRecord.png")) icon = p;
  // Both must have been found before their positions are read below.
  ASSERT_TRUE(caption && icon);
  // A finger a little past either end of the caption and its icon is still
  // on the button.
  drive_->TapAt(caption->x + caption->w + 14, caption->y + caption->h / 2);
  EXPECT_EQ(FooterForm::saves, 1);
  drive_->TapAt(icon->x - 14, caption->y + caption->h / 2);
  EXPECT_EQ(FooterForm::saves, 2);
  EXPECT_LE(caption->x + caption->w, 1024);
}

TEST_F(Footer, AloneEveryFormsButtonSaysWhatItSaves) {
  struct Case {
    std::string scene;
    int mcid;
    std::string caption;
  };
  core::State().ClientID = 7;
  for (const Case& c : std::vector<Case>{{"multiRecord_personal", 20007, "Save Care"},
                                         {"multiRecord_bath", 21007, "Save Bath"},
                                         {"multiRecord_sleep", 25007, "Save Sleep"},
                                         {"multiRecord_activities", 27007, "Save Activities"},
                                         {"multiRecord_food", 8007, "Save Meal"},
                                         {"multiRecord_movement", 22007, "Save Movement"},
                                         {"multiRecord_bed", 24007, "Save"},
                                         {"multiRecord_generalNote", 0, "Save Note"},
                                         {"multiRecord_wellbeing", 23007, "Save Wellbeing"}}) {
    SCOPED_TRACE(c.scene);
    // The parameter named ClientID carries the area's own id, such as 21007 for the bath, while
    // RealClientID carries the resident's.
    Open(c.scene, platform::MakeParams({{"ClientID", c.mcid}, {"ClientName", "Edith Carr"}, {"RealClientID", 7}}));
    EXPECT_TRUE(drive_->Sees(c.caption));
  }
}

TEST_F(Footer, OnlyAReplyOfOneDemandsAScan) {
  struct Case {
    std::string area, command, reply;
    bool demanded;
  };
  // The reply must be exactly "1": neither "11" nor "yes" demands a scan, and an empty reply means
  // no. BedQRCode is looked up as a system setting, the FL area through CheckQRCode.
  for (const Case& c : std::vector<Case>{{"FL", "CheckQRCode", "1", true},
                                         {"FL", "CheckQRCode", "0", false},
                                         {"FL", "CheckQRCode", "", false},
                                         {"FL", "CheckQRCode", "yes", false},
                                         {"FL", "CheckQRCode", "11", false},
                                         {"BedQRCode", "GetSystemSetting", "1", true},
                                         {"BedQRCode", "GetSystemSetting", "0", false}}) {
    SCOPED_TRACE(c.area + " " + c.reply);
    drive_->Reset();
    // Emptied for each row, so that the single request expected below is this row's own.
    drive_->Home()->ClearRequests();
    drive_->Home()->ClearScripts();
    FooterForm::saves = 0;
    FooterForm::options.qrCodeArea = c.area;
    drive_->Home()->Script(c.command, {.text = c.reply});
    Open("test.footer");
    auto asked = drive_->Home()->RequestsFor(c.command);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Param(1), c.area);
    EXPECT_EQ(drive_->Sees("QR Scan Required"), c.demanded);
    // The alert has to be closed before the scan button and the save button can be tried.
    if (c.demanded) drive_->Tap("OK");
    EXPECT_EQ(drive_->Sees("Scan QR Code"), c.demanded);
    EXPECT_EQ(Saves("Save Care"), c.demanded ? 0 : 1);
  }
}

TEST_F(Footer, AloneAScannedFobMustCarryTheHomesPrefixAndTheResidentsClientId) {
  FooterForm::options.qrCodeArea = "FL";
  FooterForm::options.realClientId = "7";
  FooterForm::options.residentName = "Edith Carr";
  drive_->Home()->Script("CheckQRCode", {.text = "1"});
  Open("test.footer");
  CloseAlert("QR Scan Required");
  // The resident's id is right here and only the prefix is not, so the message shows that the
  // prefix is judged on its own.
  Scan("OLD-;7");
  EXPECT_TRUE(drive_->Sees("The QR Code has been changed.  Please ask for an updated QR Code Image."));
  drive_->Tap("OK");
  // One code names another resident and one names nobody; both count as the wrong code, and
  // neither opens the save.
  for (const char* other : {"HBH-;12", "HBH-"}) {
    Scan(other);
    EXPECT_TRUE(drive_->Sees("This is the wrong QR code for Edith Carr.")) << other;
    drive_->Tap("OK");
  }
  EXPECT_EQ(Saves("Save Care"), 0);
  Scan("HBH-;7");
  // The right code takes the scan button away, and the save then works without a further step.
  EXPECT_FALSE(drive_->Sees("Scan QR Code"));
  EXPECT_EQ(Saves("Save Care"), 1);
}

TEST_F(Footer, AloneAFailedCheckSaysSoAndAsksAgain) {
  FooterForm::options.qrCodeArea = "FL";
  // The replies are used in order: the first request is dropped, and the next is told that no scan
  // is needed.
  drive_->Home()->Script("CheckQRCode", {.drop = true, .times = 1});
  drive_->Home()->Script("CheckQRCode", {.text = "0"});
  Open("test.footer");
  // While the answer is unknown the save is held back, just as if a scan were owed.
  EXPECT_EQ(Saves("Save Care"), 0);
  CloseAlert("Network Connection Error");
  // Closing the alert is what sends the second request.
  EXPECT_EQ(drive_->Home()->RequestsFor("CheckQRCode").size(), 2u);
  EXPECT_EQ(Saves("Save Care"), 1);
}

// A home that keeps failing is asked once more, and then the alert stays
// closed: the carer can leave the screen, which cannot be saved unchecked.
TEST_F(Footer, AloneAHomeThatKeepsFailingIsAskedOnceMoreAndTheScreenIsLeftFree) {
  FooterForm::options.qrCodeArea = "FL";
  // With no limit on its use, this reply fails every request. Its text would demand a scan, but
  // the status makes it a failure and the text is not acted on.
  drive_->Home()->Script("CheckQRCode", {.text = "1", .status = 500});
  Open("test.footer");
  CloseAlert("Network Connection Error");
  CloseAlert("Network Connection Error");
  EXPECT_FALSE(drive_->Sees("Network Connection Error"));
  EXPECT_EQ(drive_->Home()->RequestsFor("CheckQRCode").size(), 2u);
  EXPECT_EQ(Saves("Save Care"), 0);
}

TEST_F(Footer, InMultiRecordModeASecondCarerAndAScanAreBothNeeded) {
  GatherFor(true);
  FooterForm::options.qrCodeArea = "FL";
  drive_->Home()->Script("CheckQRCode", {.text = "1"});
  Open("test.footer");
  EXPECT_TRUE(drive_->Sees("Multiple Messages"));
  // The two demands share one alert, with a blank line between them, rather than opening one on
  // top of the other.
  EXPECT_TRUE(
      drive_->Sees("Please note, this monitoring area must be completed with another staff member.\r\n\r\n"
                   "Please note, for this area of monitoring you are required to scan the residents QR Code."));
  drive_->Tap("OK");
  EXPECT_FALSE(drive_->Sees("Save Care"));
  EXPECT_EQ(FooterForm::header.title, "Edith Carr - Bath or Shower");
  EXPECT_TRUE(FooterForm::header.iconRenderer);

  ASSERT_TRUE(drive_->Tap("Additional Staff Required"));
  EXPECT_TRUE(drive_->Sees("Bath or Shower for Edith Carr"));
  ASSERT_TRUE(drive_->Tap("Helen Marsh"));
  EXPECT_TRUE(drive_->Sees("Helen Marsh"));
  // The carer is chosen by name, but the pending record takes the guid, which is what goes out
  // with the batch.
  EXPECT_EQ(CurrentContext()->pendingRecord->additionalStaff.Text(), kHelen);
  EXPECT_EQ(Saves("Add Record"), 0) << "the scan is still owed";
  // No resident is set in the options here, so the id the code is held against comes from the
  // context: 12 is refused and 7 accepted.
  Scan("HBH-;12");
  drive_->Tap("OK");
  Scan("HBH-;7");
  EXPECT_EQ(Saves("Add Record"), 1);
}

TEST_F(Footer, InMultiRecordModeAFailedCheckIsTheScreensNetworkError) {
  GatherFor(false);
  FooterForm::options.qrCodeArea = "FL";
  drive_->Home()->Script("CheckQRCode", {.drop = true});
  Open("test.footer");
  // In this mode the footer shows no alert of its own but passes the failure to the form as an
  // event.
  EXPECT_EQ(FooterForm::events, std::vector<std::string>{"handleNetworkError: QR code check failed"});
  EXPECT_FALSE(drive_->Sees("Network Connection Error"));
  // Handing the error on does not lift the check: the record still cannot be added.
  EXPECT_EQ(Saves("Add Record"), 0);
}

}  // namespace
}  // namespace multirecord
