// The one path of a save, against the demo home: each kind of reply meets
// its judgement (a web page as a refusal or as no answer at all, a refusal
// that the screen words itself), navigation is held for the post and let
// go whatever the answer, the question comes first with its own answers,
// a taken save's notice can stay until it is touched, a save that the home
// takes on its command page goes there, a post whose reply is read hands
// the reply over, and a post made where nobody is signed in yet judges a
// refused account itself and words its own lost connection.
#include "core/save.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/lifetime.h"
#include "platform/scene.h"
#include "tests/support/driver.h"
#include "tests/support/suite.h"

namespace core {
namespace {

// Holds the word SUCCESS, so it has to be known for a page before its words are judged.
constexpr const char* kPage = "<!DOCTYPE html><html><body>Server Error: SUCCESS</body></html>";

// An empty scene for the saves to start from, so that what the driver sees comes from the save
// alone.
struct Plain : platform::Scene {
  void Create(const platform::Params&) override {}
};

class SavePath : public driver::DemoHomeTest {
 protected:
  void SetUp() override {
    // The base class comes first, because d() below needs the driver that it sets up.
    DemoHomeTest::SetUp();
    platform::RegisterScene("test.plain", [] { return std::make_unique<Plain>(); });
    State().StaffIndex = 102;
    d().Open("test.plain");
  }
  void TearDown() override { platform::UnregisterScene("test.plain"); }
  driver::Driver& d() { return *drive_; }
  demo::Home& home() { return *d().Home(); }
  // The shared starting point, which each test alters. The empty savedTitle means that a taken
  // save shows no notice, and the first test relies on that when it looks for no "OK".
  SaveOptions Thing() { return {.command = "SaveTestThing", .postData = "Thing=1", .savedTitle = "", .goBack = false}; }

  platform::Lifetime owner_;
};

TEST_F(SavePath, EachReplyMeetsItsJudgementAndTheHoldIsLetGoWhateverItSays) {
  // A reply, two switches of the save, and what should follow. pageIsNoReply turns a web page from
  // a refusal into a lost connection; ownRefusal gives the save an onRefused of its own.
  struct Case {
    const char* reply;
    bool pageIsNoReply, ownRefusal;
    const char* alert;  // none: no alert
    bool saved;
  } cases[] = {
      {"SUCCESS", false, false, nullptr, true},
      {"UNSUCCESSFUL", false, false, "Unkown Error", false},
      {kPage, false, false, "Unkown Error", false},
      {kPage, true, false, "Network Connection Error", false},
      // The account's refusal is the reply reader's, never the screen's.
      {"User Not Active", false, true, "Account Not Active", false},
      {"FAILED: the record is locked", false, true, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    // Scripted for one request, so a reply cannot carry over into the next case.
    home().Script("SaveTestThing", {.text = c.reply, .times = 1});
    bool saved = false, failed = false;
    std::optional<std::string> refusal;
    SaveOptions o = Thing();
    o.holds = true;
    o.pageIsNoReply = c.pageIsNoReply;
    o.onSaved = [&](const std::string&) { saved = true; };
    o.onFailed = [&] { failed = true; };
    // With onRefused set, a refusal goes to the screen with its text and brings no alert, as for
    // the locked record. A refused account still gets the common alert.
    if (c.ownRefusal) o.onRefused = [&](const std::string& reply) { refusal = reply; };
    ConfirmAndSave(owner_.guard(), std::move(o));
    // The hold has to be there as soon as the call returns, before any reply has been let in by
    // Settle.
    EXPECT_TRUE(State().HaltNav.Truthy()) << "held while the post is out";
    d().Settle();
    EXPECT_FALSE(State().HaltNav.Truthy());
    EXPECT_EQ(saved, c.saved);
    // Exactly one of onSaved and onFailed follows each reply, including a refusal that the screen
    // words itself.
    EXPECT_EQ(failed, !c.saved);
    if (c.alert) {
      EXPECT_TRUE(d().Sees(c.alert));
      // Closing the alert also keeps it from being found in the next case.
      ASSERT_TRUE(d().Tap("OK"));
    } else {
      EXPECT_FALSE(d().Sees("OK"));
    }
    if (c.ownRefusal && !c.alert) {
      // The reply is handed over word for word.
      EXPECT_EQ(refusal, std::optional<std::string>(c.reply));
    }
  }
  // One post for each case: no reply, not even a refusal, leads to a second try.
  EXPECT_EQ(home().RequestsFor("SaveTestThing").size(), std::size(cases));
}

TEST_F(SavePath, TheQuestionComesFirstAndATakenSavesNoticeStaysUntilTouched) {
  home().Script("SaveTestThing", {.text = "COMPLETED"});
  SaveOptions o = Thing();
  o.questionTitle = "Remove Thing?";
  o.questionText = "Are you sure you want to remove this thing?";
  // The first answer goes on with the save, the second drops it.
  o.questionAnswers = {"Remove", "Keep"};
  o.successWords = {"COMPLETED"};
  o.savedTitle = "Thing Removed";
  o.savedText = "The thing has gone.";
  o.savedStays = true;
  // Passed as a copy and not moved, since the same options are used again after "Keep".
  ConfirmAndSave(owner_.guard(), o);
  EXPECT_TRUE(d().Sees("Are you sure you want to remove this thing?"));
  ASSERT_TRUE(d().Tap("Keep"));
  // Declining must leave the home untouched, not post and then undo.
  EXPECT_TRUE(home().RequestsFor("SaveTestThing").empty());

  ConfirmAndSave(owner_.guard(), o);
  ASSERT_TRUE(d().Tap("Remove"));
  auto posts = home().RequestsFor("SaveTestThing");
  // Just the second round posted, so the declined one left nothing waiting.
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].Field("Thing"), "1");
  EXPECT_TRUE(d().Sees("The thing has gone."));
  ASSERT_TRUE(d().Tap("OK"));
}

TEST_F(SavePath, ASaveTakenOnTheCommandPageGoesAsACommandWithItsParameters) {
  home().Script("SaveTestThing", {.text = "Completed"});
  bool saved = false;
  SaveOptions o = Thing();
  // Setting parameters moves the save to the command page; the "Thing=1" from Thing() is then not
  // sent, which the empty body below confirms.
  o.parameters = std::vector<std::string>{"7", "a b&c"};
  o.successWords = {"Completed"};
  o.onSaved = [&](const std::string&) { saved = true; };
  ConfirmAndSave(owner_.guard(), o);
  d().Settle();
  auto sent = home().RequestsFor("SaveTestThing");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Param(1), "7");
  // The space and the "&" must be escaped on the way, or the parameter would end at "a b".
  EXPECT_EQ(sent[0].Param(2), "a b&c");
  EXPECT_TRUE(sent[0].body.empty()) << sent[0].body;
  EXPECT_TRUE(saved);
}

TEST_F(SavePath, APostWhoseReplyIsReadHandsOverWhatCameAndNoPage) {
  // Optional, so that an empty reply handed over can be told from a callback that never ran.
  std::optional<std::string> read;
  auto ask = [&] {
    ConfirmAndSave(owner_.guard(), ReadingPost("SaveTestThing", "Thing=1", [&](const std::string& r) { read = r; }));
    d().Settle();
  };
  home().Script("SaveTestThing", {.text = "", .times = 1});
  ask();
  EXPECT_EQ(read, std::optional<std::string>("")) << "an empty list is a list";
  read.reset();
  home().Script("SaveTestThing", {.text = kPage, .times = 1});
  ask();
  // The page is treated as a lost connection, so the reader never gets its text as data.
  EXPECT_FALSE(read);
  EXPECT_TRUE(d().Sees("Network Connection Error"));
  ASSERT_TRUE(d().Tap("OK"));
}

TEST_F(SavePath, APostWithNobodySignedInJudgesEveryReplyAndWordsItsOwnLostConnection) {
  int refused = 0, failed = 0, unanswered = 0;
  SaveOptions o = Thing();
  // Sends a refused account to onRefused, where it would otherwise bring the common "Account Not
  // Active" alert.
  o.accountIsReply = true;
  o.onRefused = [&](const std::string& reply) { refused += reply == "User Not Active"; };
  o.onFailed = [&] { ++failed; };
  o.onNoReply = [&] {
    ++unanswered;
    ShowSimpleAlert("Lost", "The home did not answer.");
  };
  home().Script("SaveTestThing", {.text = "User Not Active", .times = 1});
  ConfirmAndSave(owner_.guard(), o);
  d().Settle();
  EXPECT_EQ(refused, 1) << "the refused account is the screen's reply to judge";
  EXPECT_FALSE(d().Sees("Account Not Active"));

  // Two drops are scripted, so a second try within the same save would be lost as well; onNoReply
  // must still run just once.
  home().Script("SaveTestThing", {.drop = true, .times = 2});
  ConfirmAndSave(owner_.guard(), o);
  d().Settle();
  EXPECT_EQ(unanswered, 1);
  // One from the refused account and one from the lost connection.
  EXPECT_EQ(failed, 2) << "each failure is followed by onFailed";
  EXPECT_TRUE(d().Sees("The home did not answer."));
  EXPECT_FALSE(d().Sees("Not Saved") || d().Sees("Network Connection Error")) << "the screen's words alone";
  ASSERT_TRUE(d().Tap("OK"));
}

TEST_F(SavePath, APortalPostGoesToThePortalPageInTheSitesName) {
  home().Script("SaveTestThing", {.text = "Completed", .times = 1});
  State().GUID = "G-1";
  std::optional<std::string> read;
  SaveOptions o = ReadingPost("SaveTestThing", "Thing=1", [&](const std::string& r) { read = r; });
  // Sends the post to the portal page and adds the site's GUID as IDCode, next to the fields of
  // the post itself.
  o.portal = true;
  ConfirmAndSave(owner_.guard(), std::move(o));
  d().Settle();
  auto sent = home().RequestsFor("SaveTestThing");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].page.find("PortalResponse.aspx"), std::string::npos) << sent[0].page;
  EXPECT_EQ(sent[0].Field("IDCode"), "G-1");
  EXPECT_EQ(sent[0].Field("Thing"), "1");
  EXPECT_EQ(read, std::optional<std::string>("Completed"));
  // The mark of a call in progress must be off again once the portal has answered.
  EXPECT_FALSE(State().NetworkCallOn.Truthy());
}

}  // namespace
}  // namespace core
