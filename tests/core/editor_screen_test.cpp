// The kit's editor frame through a small editor of its own against the demo
// home: the loads in order and a refusal that stops them with the frame
// still usable, the checks and the question before any post, a refused save
// that keeps the entry, a taken one that steps back or opens the next
// screen, and the foot bar's buttons placed from the right margin.
#include "core/editor_screen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/scene.h"
#include "platform/widget_text.h"
#include "tests/support/driver.h"
#include "tests/support/suite.h"

namespace core {
namespace {

using driver::Driver;

// The name field of the editor on show.
platform::TextField shownField;

// Edits a resident's name in one field. Its loads are the resident and the
// staff list; the save is a made-up command that the tests script.
class NameEditor final : public EditorScreen {
 public:
  explicit NameEditor(std::string afterSave = "")
      : EditorScreen({.band = {.title = "Name Editor"},
                      .form = EditorForm{},
                      .foot = {{"Cancel Changes", EditorStep::Cancel}, {"Save Changes", EditorStep::Save}},
                      .loads = {{.command = "GetCarePlan_Client",
                                 .parameters = [] { return std::vector<std::string>{"7"}; },
                                 .read =
                                     [this](const std::string& reply) {
                                       name_ = reply.substr(0, reply.find("ç"));
                                       return !name_.empty();
                                     }},
                                // Read by nobody: its reply only has to come.
                                {.command = "GetActiveStaffList"}},
                      .afterSave = std::move(afterSave)}) {}

 private:
  void DrawForm() override {
    field_ = platform::TextField({.left = 60, .top = 40, .width = 400, .height = 40, .text = name_});
    Form().Insert(field_.View());
    shownField = field_;
  }
  bool Check() override {
    if (!field_.Text().empty()) return true;
    ShowSimpleAlert("No Name", "Enter a name.");
    return false;
  }
  std::optional<SaveOptions> SaveRequest() override {
    return SaveOptions{.command = "SaveTestName", .postData = "Name=" + field_.Text()};
  }

  std::string name_;
  platform::TextField field_;
};

// Saves once something has been uploaded first; its save button is offered
// only when asked, as a form offers it once it is complete.
bool uploadFails = false;
class UploadEditor final : public EditorScreen {
 public:
  UploadEditor()
      : EditorScreen({.band = {.title = "Upload Editor"},
                      .foot = {{.caption = "Offer Save", .act = [this] { OfferButton("Save Upload", true); }},
                               {.caption = "Save Upload", .step = EditorStep::Save, .hidden = true}}}) {}

 private:
  void DrawForm() override {}
  void BeforePost(std::function<void()> post) override {
    if (!uploadFails) return post();
    ShowSimpleAlert("Upload Failed", "The photo could not be saved.");
  }
  std::optional<SaveOptions> SaveRequest() override {
    return SaveOptions{.command = "SaveTestName", .postData = "Name=Uploaded"};
  }
};

// The screen an editor steps back to, and the one a save may lead to; as
// screens do, it takes the one before away, so each visit makes a new editor.
struct Plain : Screen {
  void Create(const platform::Params&) override { RemovePrevious(); }
  void Show(platform::Phase) override { State().HaltNav = platform::Value(); }
};

class EditorFrame : public driver::DemoHomeTest {
 protected:
  void SetUp() override {
    DemoHomeTest::SetUp();
    platform::RegisterScene("test.opener", [] { return std::make_unique<Plain>(); });
    platform::RegisterScene("test.next", [] { return std::make_unique<Plain>(); });
    platform::RegisterScene("test.editor", [] { return std::make_unique<NameEditor>(); });
    platform::RegisterScene("test.editorToNext", [] { return std::make_unique<NameEditor>("test.next"); });
    platform::RegisterScene("test.uploadEditor", [] { return std::make_unique<UploadEditor>(); });
    State().StaffIndex = 102;
  }
  void TearDown() override {
    for (const char* s : {"test.opener", "test.next", "test.editor", "test.editorToNext", "test.uploadEditor"})
      platform::UnregisterScene(s);
  }
  Driver& d() { return *drive_; }
  demo::Home& home() { return *d().Home(); }
  void Open(const std::string& editor = "test.editor") {
    d().Open("test.opener");
    shownField = {};
    home().ClearRequests();
    LoadScreen(editor, {});
    d().Settle();
  }
  static platform::TextInput Field() { return shownField; }
  void Answer(const std::string& button) {
    ASSERT_TRUE(d().Sees("Are you sure the information entered is correct?"));
    ASSERT_TRUE(d().Tap(button));
  }
};

TEST_F(EditorFrame, TheLoadsRunInOrderAndARefusalStopsThemWithTheFrameUsable) {
  Open();
  ASSERT_EQ(d().Scene(), "test.editor");
  ASSERT_EQ(home().Requests().size(), 2u);
  EXPECT_EQ(home().Requests()[0].command, "GetCarePlan_Client");
  EXPECT_EQ(home().Requests()[1].command, "GetActiveStaffList");
  EXPECT_TRUE(d().Sees("Name Editor"));

  struct Case {
    const char* reply;
    const char* alert;
  } cases[] = {
      {"User Not Active", "Account Not Active"},
      {"<!DOCTYPE html><html><body>Server Error</body></html>", "Network Connection Error"},
      {"", nullptr},  // no resident: read gives false, and says nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    home().ClearScripts();
    home().Script("GetCarePlan_Client", {.text = c.reply});
    Open();
    if (c.alert) {
      ASSERT_TRUE(d().Sees(c.alert));
      ASSERT_TRUE(d().Tap("OK"));
    }
    EXPECT_TRUE(home().RequestsFor("GetActiveStaffList").empty()) << "the loading stopped";
    EXPECT_FALSE(State().HaltNav.Truthy());
    ASSERT_TRUE(d().Tap("Save Changes"));
    EXPECT_FALSE(d().Sees("Are you sure the information entered is correct?")) << "nothing to save";
    ASSERT_TRUE(d().Tap("Cancel Changes"));
    EXPECT_EQ(d().Scene(), "test.opener");
  }
}

TEST_F(EditorFrame, ChecksAndTheQuestionComeFirstAndARefusedSaveKeepsTheEntry) {
  Open();
  platform::TextInput field = Field();
  ASSERT_TRUE(field.Exists());
  field.SetText("");
  ASSERT_TRUE(d().Tap("Save Changes"));
  EXPECT_TRUE(d().Sees("Enter a name."));
  ASSERT_TRUE(d().Tap("OK"));
  field.SetText("Edie Carr");
  ASSERT_TRUE(d().Tap("Save Changes"));
  Answer("No");
  EXPECT_TRUE(home().RequestsFor("SaveTestName").empty());

  home().Script("SaveTestName", {.text = "FAILED", .times = 1});
  ASSERT_TRUE(d().Tap("Save Changes"));
  Answer("Yes");
  ASSERT_TRUE(d().Sees("There was an unkown error saving your record.  Please contact support."));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_EQ(d().Scene(), "test.editor");
  EXPECT_EQ(Field().Text(), "Edie Carr") << "the entry stays for another try";

  home().Script("SaveTestName", {.text = "SUCCESS"});
  ASSERT_TRUE(d().Tap("Save Changes"));
  Answer("Yes");
  auto posts = home().RequestsFor("SaveTestName");
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_NE(posts.back().body.find("Name=Edie Carr"), std::string::npos) << posts.back().body;
  EXPECT_EQ(d().Scene(), "test.opener");
}

TEST_F(EditorFrame, ASaveLeadsToTheNamedSceneAndTheFootStandsFromTheRight) {
  Open("test.editorToNext");
  std::optional<driver::Seen> cancel, save;
  for (const auto& t : d().Texts()) {
    if (t.text == "Cancel Changes") cancel = t;
    if (t.text == "Save Changes") save = t;
  }
  ASSERT_TRUE(cancel && save);
  // Save's centre 90 in from the right margin of 60; Cancel one button and
  // a gap of 16 further left; both on the bar's centre line.
  EXPECT_NEAR(save->x + save->w / 2, 1024 - 60 - 90, 1);
  EXPECT_NEAR(cancel->x + cancel->w / 2, 1024 - 60 - 180 - 16 - 90, 1);
  EXPECT_NEAR(save->y + save->h / 2, 728, 2);

  home().Script("SaveTestName", {.text = "SUCCESS"});
  ASSERT_TRUE(d().Tap("Save Changes"));
  Answer("Yes");
  EXPECT_EQ(d().Scene(), "test.next");
}

TEST_F(EditorFrame, AButtonOfferedLaterSavesOnlyOnceWhatGoesBeforeThePostHasGone) {
  Open("test.uploadEditor");
  EXPECT_FALSE(d().Sees("Save Upload"));
  EXPECT_FALSE(d().Tap("Save Upload"));
  ASSERT_TRUE(d().Tap("Offer Save"));
  EXPECT_TRUE(d().Sees("Save Upload"));

  uploadFails = true;
  ASSERT_TRUE(d().Tap("Save Upload"));
  Answer("Yes");
  EXPECT_TRUE(d().Sees("The photo could not be saved."));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_TRUE(home().RequestsFor("SaveTestName").empty());
  EXPECT_EQ(d().Scene(), "test.uploadEditor");

  uploadFails = false;
  home().Script("SaveTestName", {.text = "SUCCESS"});
  ASSERT_TRUE(d().Tap("Save Upload"));
  Answer("Yes");
  auto posts = home().RequestsFor("SaveTestName");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].Field("Name"), "Uploaded");
  EXPECT_EQ(d().Scene(), "test.opener");
}

// The screen base's ordered load, under the frame's loads, through a screen
// that logs what it reads: the staff list's refusal is passed over, the
// sites follow from the resident's reply, a load begun again drops the
// late reply of the one before, and a step of parts waits for every part.
struct LoggingLoader : Screen {
  void Create(const platform::Params&) override { RemovePrevious(); }
  void Start(const std::string& tag) {
    log.clear();
    LoadInOrder({.steps = {{.command = "GetCarePlan_Client",
                            .parameters = [] { return std::vector<std::string>{"7"}; },
                            .read =
                                [this, tag](const std::string&) {
                                  log.push_back(tag + " resident");
                                  sites = 2;
                                  return true;
                                }},
                           {.command = "GetActiveStaffList",
                            .readRows =
                                [this](const Rows&) {
                                  log.push_back("staff");
                                  return true;
                                },
                            .passOver = true}},
                 .next = [this]() -> std::optional<LoadStep> {
                   if (sites == 0) return std::nullopt;
                   std::string n = std::to_string(sites--);
                   return LoadStep{.command = "GetSiteList", .read = [this, n](const std::string&) {
                                     log.push_back("site " + n);
                                     return true;
                                   }};
                 },
                 .done = [this] { log.push_back("done"); },
                 .refused = [this] { log.push_back("refused"); }});
  }
  // Two requests side by side and a part of the test's own (a window that
  // waits for the person), then the staff list.
  void StartTogether(const std::string& tag) {
    log.clear();
    LoadInOrder({.steps = {{.together =
                                [this, tag](const LoadParts& parts) {
                                  answer = parts.Begin();
                                  for (std::string command : {"GetCarePlan_Client", "GetSiteList"})
                                    parts.Send({.command = command, .read = [this, tag, command](const std::string&) {
                                                  log.push_back(tag + " " + command);
                                                  return true;
                                                }});
                                }},
                           {.command = "GetActiveStaffList",
                            .readRows =
                                [this](const Rows&) {
                                  log.push_back("staff");
                                  return true;
                                }}},
                 .done = [this] { log.push_back("done"); },
                 .refused = [this] { log.push_back("refused"); }});
  }
  std::vector<std::string> log;
  int sites = 0;
  std::function<void()> answer;
};

LoggingLoader* shownLoader = nullptr;

class OrderedLoadTest : public EditorFrame {
 protected:
  void SetUp() override {
    EditorFrame::SetUp();
    platform::RegisterScene("test.loader", [] {
      auto screen = std::make_unique<LoggingLoader>();
      shownLoader = screen.get();
      return screen;
    });
    d().Open("test.loader");
    ASSERT_NE(shownLoader, nullptr);
  }
  void TearDown() override {
    platform::UnregisterScene("test.loader");
    shownLoader = nullptr;
    EditorFrame::TearDown();
  }
};

TEST_F(OrderedLoadTest, StepsFollowFromRepliesARefusalStopsOrIsPassedOverAndANewLoadDropsTheOld) {
  using Log = std::vector<std::string>;
  home().Script("GetActiveStaffList", {.text = "<html><body>Server Error</body></html>", .times = 1});
  shownLoader->Start("first");
  EXPECT_TRUE(State().HaltNav.Truthy()) << "held while it loads";
  d().Settle();
  ASSERT_TRUE(d().Sees("Network Connection Error"));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_EQ(shownLoader->log, (Log{"first resident", "site 2", "site 1", "done"})) << "the staff list passed over";
  EXPECT_FALSE(State().HaltNav.Truthy());

  home().Script("GetCarePlan_Client", {.text = "User Not Active", .times = 1});
  shownLoader->Start("refused");
  d().Settle();
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_EQ(shownLoader->log, (Log{"refused"}));
  EXPECT_FALSE(State().HaltNav.Truthy());

  home().Script("GetCarePlan_Client", {.text = "Edith", .lateMs = 500, .times = 1});
  shownLoader->Start("late");
  shownLoader->Start("again");
  d().Wait(1000);
  EXPECT_EQ(shownLoader->log, (Log{"again resident", "staff", "site 2", "site 1", "done"}))
      << "the late reply of the load begun again is never read";
}

TEST_F(OrderedLoadTest, PartsLoadSideBySideWithTheScreenFreeAndTheNextStepWaitsForTheLast) {
  using Log = std::vector<std::string>;
  // The two requests' replies may come in either order.
  auto sorted = [](Log log) {
    std::sort(log.begin(), log.begin() + std::min<size_t>(2, log.size()));
    return log;
  };
  shownLoader->StartTogether("first");
  d().Settle();
  EXPECT_EQ(sorted(shownLoader->log), (Log{"first GetCarePlan_Client", "first GetSiteList"}));
  EXPECT_FALSE(State().HaltNav.Truthy()) << "free while a part is out";
  shownLoader->answer();
  shownLoader->answer();  // a part ends once
  d().Settle();
  EXPECT_EQ(sorted(shownLoader->log), (Log{"first GetCarePlan_Client", "first GetSiteList", "staff", "done"}));
  EXPECT_FALSE(State().HaltNav.Truthy());

  // A refused part stops the loading: its sibling's late reply is not read,
  // and the end of the part left over leads nowhere.
  home().Script("GetSiteList", {.text = "User Not Active", .times = 1});
  home().Script("GetCarePlan_Client", {.lateMs = 500, .times = 1});
  shownLoader->StartTogether("refused");
  d().Settle();
  ASSERT_TRUE(d().Tap("OK"));
  d().Wait(1000);
  shownLoader->answer();
  d().Settle();
  EXPECT_EQ(shownLoader->log, (Log{"refused"}));
  EXPECT_FALSE(State().HaltNav.Truthy());

  // A new load drops the parts of the one before: the window of the old
  // one answered late leads nowhere.
  shownLoader->StartTogether("old");
  d().Settle();
  std::function<void()> oldAnswer = shownLoader->answer;
  shownLoader->Start("again");
  oldAnswer();
  d().Wait(1000);
  EXPECT_EQ(shownLoader->log, (Log{"again resident", "staff", "site 2", "site 1", "done"}));
}

}  // namespace
}  // namespace core
