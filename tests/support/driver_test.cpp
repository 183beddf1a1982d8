// The driver as a tester outside the code uses it: tendwick-drive's commands,
// read line by line as the program reads them, over a small page of the
// kit's own parts and over the kit's dialogs.
#include "tests/support/driver.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/config.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/modal_input.h"
#include "core/toolkit/modal_wheel.h"
#include "core/toolkit/picker_panels.h"
#include "demo/home.h"
#include "platform/clock/calendar_clock.h"
#include "platform/http.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "platform/widget_scroll.h"
#include "platform/widget_text.h"
#include "tests/support/suite.h"

namespace driver {
namespace {

// What the page below did, for the tests to read.
struct Heard {
  int presses = 0, weeks = 0;
  std::vector<std::string> submitted, keys;
};
Heard& Page() {
  static Heard heard;
  return heard;
}

// A page of a button, a field holding "0", two fields in a row, a list of
// twenty rows in a view that shows four and a half, a button whose count
// shows half a second after the last press (as a week arrow does), and one
// that asks the demo home for something.
class TestPage : public platform::Scene {
 public:
  void Create(const platform::Params& params) override {
    if (params)
      if (auto port = params->find("port"); port != params->end())
        port_ = static_cast<int>(port->second.Number().value_or(0));
    Button("Press me", 100, 60, [] { ++Page().presses; });
    Button("Next week", 300, 60, [this] {
      platform::Cancel(debounce_);
      debounce_ = platform::After(guard(), 500, [this] {
        ++Page().weeks;
        ShowLine(week_, "Week " + std::to_string(Page().weeks), 300, 110);
      });
    });
    Button("Ask", 500, 60, [this] {
      platform::SendHttp(
          guard(),
          {.url = "http://127.0.0.1:" + std::to_string(port_) + "/Tendwick/TWResponse.aspx?Command=DriverProbe"},
          [this](const platform::HttpEvent& e) { ShowLine(reply_, "Reply: " + e.response, 500, 110); });
    });
    for (auto [x, text] : {std::pair{100.0, "0"}, std::pair{400.0, "first"}, std::pair{600.0, "second"}}) {
      fields_.emplace_back(platform::TextInputOptions{
          .left = x, .top = 160, .width = 150, .height = 36, .text = text, .onEvent = [](const platform::TextEvent& e) {
            if (e.phase == platform::TextPhase::Submitted) Page().submitted.push_back(e.text);
          }});
      View().Insert(fields_.back().View());
    }
    list_ = platform::ScrollView({.left = 100, .top = 300, .width = 300, .height = 180});
    View().Insert(list_.View());
    for (int i = 1; i <= 20; ++i) {
      platform::DisplayObject row = platform::NewText({.text = "Row " + std::to_string(i), .size = 20});
      row.SetAnchor(0, 0).SetPosition(10, (i - 1) * 40 + 8);
      list_.Content().Insert(row);
    }
    // Fields in the list: one half out of the view, one wholly out of it.
    for (auto [top, text] : {std::pair{160.0, "half field"}, std::pair{600.0, "deep field"}}) {
      fields_.emplace_back(
          platform::TextInputOptions{.left = 150, .top = top, .width = 140, .height = 40, .text = text});
      list_.Content().Insert(fields_.back().View());
    }
    platform::AddKeyListener(guard(), [](const std::string& key, bool down) {
      if (down) Page().keys.push_back(key);
      return true;
    });
  }

 private:
  void Button(const std::string& caption, double x, double y, std::function<void()> pressed) {
    platform::DisplayObject back = platform::NewRect(x, y, 160, 44);
    back.SetFill(platform::Color::Rgb(220, 230, 240));
    back.OnTap([pressed](const platform::TouchEvent&) {
      pressed();
      return true;
    });
    View().Insert(back);
    platform::DisplayObject words = platform::NewText({.text = caption, .size = 18});
    words.SetPosition(x, y);
    View().Insert(words);
  }
  void ShowLine(platform::DisplayObject& line, const std::string& text, double x, double y) {
    line.Remove();
    line = platform::NewText({.text = text, .size = 18});
    line.SetPosition(x, y);
    View().Insert(line);
  }

  int port_ = 0;
  platform::TimerHandle debounce_;
  platform::DisplayObject week_, reply_;
  std::vector<platform::TextField> fields_;
  platform::ScrollView list_;
};

class TendwickDrive : public DemoHomeTest {
 protected:
  void SetUp() override {
    DemoHomeTest::SetUp();
    Page() = {};
    platform::RegisterScene("test.drivePage", [] { return std::make_unique<TestPage>(); });
  }
  void TearDown() override { platform::UnregisterScene("test.drivePage"); }

  // The lines run as tendwick-drive runs them, one answer a line.
  static std::vector<Json> Lines(const std::string& lines) {
    std::istringstream in(lines);
    std::vector<Json> answers;
    Serve(*drive_, in, [&](const std::string& line) { answers.push_back(Json::parse(line)); });
    return answers;
  }
  static Json Run(std::initializer_list<Json> command) {
    Json array = Json::array();
    for (const Json& item : command) array.push_back(item);
    return drive_->Run(array);
  }
  static Json OpenPage() { return Run({"open", "test.drivePage", {{"port", drive_->Home()->HttpPort()}}}); }
  // The listed item with this text, or null.
  static Json Item(const Json& answer, const std::string& text) {
    for (const auto& t : answer["texts"])
      if (t["text"] == text) return t;
    return nullptr;
  }
  // The text of the field on the page at x.
  static std::string FieldAt(double x) {
    for (const auto& t : drive_->Texts())
      if (std::abs(t.x - x) < 2 && std::abs(t.y - 160) < 2) return t.text;
    return "(none)";
  }
};

TEST_F(TendwickDrive, TheLinesAreReadAsTheProgramReadsThemAndBadOnesAreAnsweredAndPassed) {
  std::vector<Json> answers = Lines(
      "[\"calendar\", \"2026-06-05 10:00\"]\n"
      "[\"get\", \"calendar\"]\n"
      "\n"
      "not json\n"
      "[\"fly\", 1]\n"
      "[\"calendar\", \"2026-02-29 10:00\"]\n"
      "[\"calendar\", \"5 June 2026\"]\n"
      "[\"calendar\", \"2026-06-05 24:00\"]\n"
      "[\"wheel\", 1, \"05\"]\n"
      "[\"clear\"]\n"
      "[\"key\", \"Escape\"]\n"
      "[\"settle\", \"no\"]\n"
      "[\"calendar\", \"2026-06-05 10:00:30\"]\n"
      "[\"wait\", 90000]\n"
      "[\"get\", \"calendar\"]\n");
  ASSERT_EQ(answers.size(), 14u) << "a blank line is skipped; every other line is answered";
  EXPECT_TRUE(answers[0]["ok"]);
  EXPECT_EQ(answers[1]["value"], "2026-06-05 10:00:00");
  std::tm now = platform::LocalCalendar();
  EXPECT_EQ(now.tm_wday, 5) << "a case written for a Friday morning plays on one";
  const std::vector<std::pair<size_t, std::string>> refused = {{2, "the line is not JSON"},
                                                               {3, "unknown command: fly"},
                                                               {4, "no such date"},
                                                               {5, "malformed instant"},
                                                               {6, "no such date or time"},
                                                               {7, "no wheel picker is open"},
                                                               {8, "no text field has the focus"},
                                                               {9, "key takes"},
                                                               {10, "settle takes true or false"}};
  for (const auto& [line, error] : refused) {
    EXPECT_FALSE(answers[line]["ok"]) << line;
    EXPECT_NE(answers[line]["error"].get<std::string>().find(error), std::string::npos)
        << line << ": " << answers[line]["error"];
    EXPECT_TRUE(answers[line].contains("texts")) << "a refusal still tells what is on show";
  }
  EXPECT_TRUE(answers[11]["ok"]);
  EXPECT_EQ(answers[11]["value"], "2026-06-05 10:00:30");
  EXPECT_EQ(answers[13]["value"], "2026-06-05 10:02:00") << "the calendar moves with the clock";
}

TEST_F(TendwickDrive, ClearEmptiesTheFocusedFieldAndKeysArePressedIntoIt) {
  OpenPage();
  ASSERT_EQ(FieldAt(100), "0");
  ASSERT_TRUE(Run({"tapAt", 170, 178})["ok"]);
  EXPECT_TRUE(Run({"clear"})["ok"]);
  EXPECT_EQ(FieldAt(100), "(none)") << "an empty field shows nothing";
  Run({"type", "123"});
  EXPECT_TRUE(Run({"key", "Backspace"})["ok"]);
  EXPECT_EQ(FieldAt(100), "12");
  Run({"key", "Enter"});
  EXPECT_EQ(Page().submitted, std::vector<std::string>{"12"});
  // Tab hands the keyboard on to the next field.
  Run({"tapAt", 470, 178});
  Run({"key", "Tab"});
  Run({"clear"});
  EXPECT_EQ(FieldAt(400), "first");
  EXPECT_EQ(FieldAt(600), "(none)");
  // With no field focused, the keys reach the page; so does the Enter that
  // a field submitted on, as a real keyboard's does.
  platform::ClearKeyboardFocus();
  EXPECT_FALSE(Run({"clear"})["ok"]);
  Run({"key", "Back"});
  Run({"key", "Enter"});
  EXPECT_EQ(Page().keys, (std::vector<std::string>{"enter", "back", "enter"}));
}

TEST_F(TendwickDrive, ClearAndTypeGiveTheKitsInputBoxANewValue) {
  std::vector<std::string> confirmed;
  platform::Lifetime owner;
  core::ShowModalInputBox(
      {.owner = owner.guard(),
       .startText = "5",
       .allowedChars = "0123456789",
       .confirmListener = [&](const core::ModalInputConfirmation& c) { confirmed.push_back(c.text); }});
  drive_->Settle();
  ASSERT_TRUE(drive_->Sees("5"));
  EXPECT_TRUE(Run({"clear"})["ok"]);
  Run({"type", "40"});
  EXPECT_TRUE(Run({"tap", "Continue"})["ok"]);
  EXPECT_EQ(confirmed, std::vector<std::string>{"40"});
}

TEST_F(TendwickDrive, TheWheelTurnsByIndexOrCaptionToAShownValue) {
  std::vector<core::WheelValues> heard;
  platform::Lifetime owner;
  core::ShowModalTimePicker({.owner = owner.guard(),
                             .time = "10:10",
                             .selectionListener = [&](const core::WheelValues& v) { heard.push_back(v); }});
  drive_->Settle();
  EXPECT_TRUE(Run({"wheel", 1, "03"})["ok"]) << "seven rows up, two at a time";
  EXPECT_TRUE(Run({"wheel", 3, "45"})["ok"]);
  Json notShown = Run({"wheel", 3, "47"});
  EXPECT_FALSE(notShown["ok"]);
  EXPECT_NE(notShown["error"].get<std::string>().find("has no row \"47\""), std::string::npos) << notShown["error"];
  EXPECT_FALSE(Run({"wheel", 4, "00"})["ok"]);
  EXPECT_FALSE(Run({"wheel", "Hours", "00"})["ok"]) << "this wheel has no captions";
  // Under an alert's cover the wheel cannot be reached.
  core::ShowSimpleAlert("Wait", "Not now");
  drive_->Settle();
  EXPECT_EQ(Run({"wheel", 1, "04"})["error"], "no wheel picker is open");
  Run({"tap", "OK"});
  Run({"tap", "Continue"});
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0][0].value + ":" + heard[0][2].value, "03:45");

  // A wheel of the kit's with a caption over each column.
  platform::DisplayObject group = platform::NewGroup();
  platform::StageRoot().Insert(group);
  platform::PickerWheel wheel = core::NewWheel(
      {.x = 512,
       .y = 400,
       .columns = {{.labels = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}}, {.labels = {"st", "kg"}}}});
  group.Insert(wheel.View());
  for (auto [x, caption] : {std::pair{462.0, "Number"}, std::pair{562.0, "Unit"}}) {
    platform::DisplayObject text = platform::NewText({.text = caption, .size = 16});
    text.SetPosition(x, wheel.View().ContentBounds().yMin - 14);
    group.Insert(text);
  }
  drive_->Settle();
  EXPECT_TRUE(Run({"wheel", "Unit", "kg"})["ok"]);
  EXPECT_TRUE(Run({"wheel", "Number", "9"})["ok"]);
  EXPECT_EQ(wheel.Values()[0].value + wheel.Values()[1].value, "9kg");
  group.Remove();
}

TEST_F(TendwickDrive, UnsettledAPressFallsInsideTheDebounceAndATapInsideARequest) {
  drive_->Home()->Script("DriverProbe", {.text = "Answered", .lateMs = 3000, .times = 1});
  drive_->Home()->Script("DriverProbe", {.text = "Again", .lateMs = 3000});
  OpenPage();
  // Settled, each press runs the half second out: two presses, two weeks.
  Run({"tap", "Next week"});
  Run({"tap", "Next week"});
  EXPECT_EQ(Page().weeks, 2);
  EXPECT_TRUE(Run({"settle", false})["ok"]);
  Run({"tap", "Next week"});
  Run({"wait", 300});
  Run({"tap", "Next week"});
  Run({"wait", 499.5});
  EXPECT_EQ(Page().weeks, 2) << "the second press began the half second again";
  Json later = Run({"wait", 1});
  EXPECT_EQ(Page().weeks, 3);
  EXPECT_FALSE(Item(later, "Week 3").is_null());
  // A tap while the request is out, which a settled driver would wait for.
  Run({"tap", "Ask"});
  EXPECT_EQ(platform::HttpInFlight(), 1);
  Run({"tap", "Press me"});
  EXPECT_EQ(Page().presses, 1);
  EXPECT_TRUE(Item(Run({"wait", 2900}), "Reply: Answered").is_null());
  EXPECT_FALSE(Item(Run({"wait", 200}), "Reply: Answered").is_null());
  // Settled again: the answer comes once the request is answered.
  Run({"settle", true});
  Json settled = Run({"tap", "Ask"});
  EXPECT_EQ(platform::HttpInFlight(), 0);
  EXPECT_FALSE(Item(settled, "Reply: Again").is_null());
}

TEST_F(TendwickDrive, WhatIsCoveredIsListedSoAndNotTappedWhatIsClippedIsNotListed) {
  Json page = OpenPage();
  for (const auto& t : page["texts"]) EXPECT_FALSE(t["covered"]) << t["text"];
  EXPECT_FALSE(Item(page, "Row 4").is_null());
  // The fifth row shows its upper half: that half is listed.
  Json half = Item(page, "Row 5");
  ASSERT_FALSE(half.is_null());
  EXPECT_NEAR(half["y"].get<double>() + half["h"].get<double>(), 480, 0.5);
  EXPECT_LT(half["h"].get<double>(), 20);
  EXPECT_TRUE(Item(page, "Row 6").is_null()) << "a row out of its view is not on show";
  EXPECT_FALSE(Run({"tap", "Row 12"})["ok"]);
  EXPECT_TRUE(Item(page, "deep field").is_null()) << "a native field out of its view is not on show either";
  Json halfField = Item(page, "half field");
  ASSERT_FALSE(halfField.is_null());
  EXPECT_NEAR(halfField["y"].get<double>() + halfField["h"].get<double>(), 480, 0.5);
  EXPECT_NEAR(halfField["h"].get<double>(), 20, 0.5);
  EXPECT_FALSE(Run({"tap", "deep field"})["ok"]);

  core::ShowSimpleAlert("Careful", "Look first");
  drive_->Settle();
  Json under = Run({"tap", "Press me"});
  EXPECT_FALSE(under["ok"]);
  EXPECT_NE(under["error"].get<std::string>().find("under a cover"), std::string::npos) << under["error"];
  EXPECT_EQ(Page().presses, 0);
  EXPECT_TRUE(Item(under, "Press me")["covered"]);
  EXPECT_TRUE(Item(under, "first")["covered"]) << "a native field under the cover too";
  EXPECT_FALSE(Item(under, "Careful")["covered"]);
  EXPECT_TRUE(drive_->Sees("Press me")) << "what lies under the dim can still be read";
  for (const auto& p : under["pictures"]) EXPECT_TRUE(p.contains("covered"));
  Run({"tap", "OK"});
  EXPECT_TRUE(Run({"tap", "Press me"})["ok"]);
  EXPECT_EQ(Page().presses, 1);

  // Without n, the first match that a finger can reach; with n, the nth on
  // show, covered ones counted.
  std::vector<int> answers;
  platform::Lifetime owner;
  core::ShowSimpleQuestion(owner.guard(), "Sure?", "Press it again?",
                           [&](const core::DialogAnswer& a) { answers.push_back(a.button); }, {"Press me", "No"});
  drive_->Settle();
  EXPECT_FALSE(Run({"tap", "Press me", 1})["ok"]) << "the page's, under the question";
  EXPECT_TRUE(Run({"tap", "Press me"})["ok"]);
  EXPECT_EQ(answers, std::vector<int>{1});
  EXPECT_EQ(Page().presses, 1);
}

// Its own driver, with a configuration file.
TEST(TendwickDriveConfig, TheConfigurationFileIsReadAsTheClientReadsIt) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("tw-drive-config-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "tendwick.json") << R"({"chartHost": "charts.lan:8443",
    "directoryUrl": "https://directory.lan/Director/", "supportPhone": "01632 960123"})";
  std::ofstream(dir / "broken.json") << "chartHost = charts.lan";
  core::Config before = core::GetConfig();
  {
    Driver drive({.config = (dir / "tendwick.json").string()});
    drive.StartTest();
    EXPECT_EQ(core::GetConfig().chartHost, "charts.lan:8443");
    EXPECT_EQ(core::GetConfig().directoryUrl, "https://directory.lan/Director/");
    EXPECT_EQ(core::GetConfig().supportPhone, "01632 960123");
    EXPECT_EQ(core::GetConfig().mediaUrl, before.mediaUrl) << "a key the file leaves out keeps its default";
  }
  for (const char* bad : {"broken.json", "missing.json"}) {
    try {
      Driver drive({.config = (dir / bad).string()});
      ADD_FAILURE() << bad << " was taken";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
    }
  }
  {
    Driver drive;
    EXPECT_EQ(core::GetConfig().chartHost, before.chartHost) << "without a file, the defaults";
  }
  std::filesystem::remove_all(dir);
}

// A tester's own server (--server), which the driver cannot look into: here
// a demo home of the test's own, on a clock that the test holds still, so
// that a late reply stays held until the test lets it go. An unsettled wait
// then blocks on the server for no longer than the time it moves the clock,
// counted in the driver's turns of waiting, not timed.
TEST(TendwickDriveElsewhere, AWaitWhileTheServerHoldsAReplyCostsNoMoreThanTheTimeItMoves) {
  static std::atomic<double> serverNow{0};
  demo::Home server;
  server.Start();
  server.SetClock([] { return serverNow.load(); });
  server.Script("DriverProbe", {.text = "Held", .lateMs = 1000});
  platform::RegisterScene("test.drivePage", [] { return std::make_unique<TestPage>(); });
  {
    Driver drive({.server = "127.0.0.1:" + std::to_string(server.HttpPort())});
    auto run = [&](Json command) { return drive.Run(command); };
    run({"open", "test.drivePage", {{"port", server.HttpPort()}}});
    run({"settle", false});
    run({"tap", "Ask"});
    ASSERT_EQ(platform::HttpInFlight(), 1);
    int before = drive.ServerTurns();
    Json held = run({"wait", 300});
    EXPECT_TRUE(held["ok"]);
    EXPECT_EQ(platform::HttpInFlight(), 1) << "the server still holds the reply";
    EXPECT_LE(drive.ServerTurns() - before, 300 / Driver::kServerTurnMs + 1);
    EXPECT_GT(drive.ServerTurns() - before, 0) << "a reply on its way would have been waited for";
    // Let go, the reply is in within the next wait.
    serverNow = 2000;
    Json answered = run({"wait", 200});
    bool seen = false;
    for (const auto& t : answered["texts"]) seen |= t["text"] == "Reply: Held";
    EXPECT_TRUE(seen);
  }
  platform::UnregisterScene("test.drivePage");
  server.Stop();
}

}  // namespace
}  // namespace driver
