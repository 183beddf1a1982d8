// The demo home's engine: recording, scripted, late and dropped answers,
// unknown commands, failures inside a command, the kept copy of its data,
// and its HTTPS identity.
#include "demo/home.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "demo/commands.h"
#include "tests/demo/wire.h"

namespace demo {

// A post that fails after writing, to show that its work is undone.
DEMO_AREA(engine_test) {
  // The row is changed before the throw, so there is a write to undo when
  // FailureInsideACommandIsUndoneAndReported reads the site's name afterwards.
  Save("TestFailingSave", [](Request&, Db& db) -> std::string {
    db.Exec("UPDATE Site SET Name = 'Changed'");
    throw std::runtime_error("the disk is full");
  });
  // ordered_json writes its keys in the order given, so "z" comes before "a"; a plain json object
  // would sort them, and the exact text compared in the JSON page test would differ.
  Json("TestEcho", [](Request& r, Db&) { return nlohmann::ordered_json{{"z", r.Field("ClientGuid")}, {"a", 1}}; });
}

namespace {

using namespace std::chrono_literals;

// Polls a condition for up to ten seconds.
template <typename Condition>
bool Eventually(Condition condition) {
  // Each round sleeps for at least a millisecond, so ten thousand rounds can take longer than ten
  // seconds on a busy machine. A condition that already holds returns without sleeping.
  for (int i = 0; i < 10000; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(1ms);
  }
  // One more look, for a condition that came true during the last sleep.
  return condition();
}

// Runs a request on a thread that ignores SIGPIPE: the client's end of a cut
// connection may still write into it as it closes, which must not end the
// test.
template <typename Send>
auto SendIgnoringBrokenPipes(Send send) {
  // The launch policy forces a new thread. A deferred call would run inside get() on the caller's
  // thread and leave the signal blocked there. get() waits for the end, so the reference to send
  // stays valid, and it passes on what send returns or throws.
  return std::async(std::launch::async,
                    [&send] {
                      sigset_t pipe;
                      sigemptyset(&pipe);
                      sigaddset(&pipe, SIGPIPE);
                      // The mask belongs to this thread alone and ends with it. With the signal
                      // blocked, a write into the closed connection comes back as an ordinary
                      // error to the client code.
                      pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
                      return send();
                    })
      .get();
}

// Returns the bytes unchanged, with no translation of line ends. A file that cannot be opened
// reads as an empty string, not as a failure.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// GoogleTest builds a new fixture for each test, so requests, scripts and written data do not
// carry over from one test to the next. Wire is built on a home that has not started yet; SetUp
// starts it before the test body sends anything.
class HomeTest : public ::testing::Test {
 protected:
  void SetUp() override { home.Start(); }

  // A count gives exactly one row with one column, so the indexes hold even for an empty table.
  // The number comes back as text.
  std::string SupportIssueCount() { return home.Query("SELECT COUNT(*) FROM SupportIssue")[0][0]; }

  // The order matters: wire is built from home, so home must be declared first, and it is then
  // destroyed last.
  Home home;
  Wire wire{home};
};

TEST_F(HomeTest, RecordsEveryRequestAsItArrived) {
  // Atomic, because the home reads this clock while answering, on a thread other than the test's.
  std::atomic<double> now{4200};
  home.SetClock([&] { return now.load(); });
  httplib::Headers headers{{"X-Probe", "one"}};
  // The blank, plus, ampersand, quotes and non-ASCII letter would each be altered or split if the
  // escaping of the path and its decoding in the home disagreed.
  auto result = wire.http().Get(wire.CommandPath("CheckDeviceEnabled", {"a b+c", "Zoë & \"Ann\""}).c_str(), headers);
  ASSERT_TRUE(result);
  ASSERT_TRUE(wire.Save("LogSupportIssue", {{"IssueTitle", "T"}, {"Comments", "x=1&y=2"}}));

  std::vector<Request> requests = home.Requests();
  ASSERT_EQ(requests.size(), 2u);
  const Request& get = requests[0];
  EXPECT_EQ(get.method, "GET");
  EXPECT_EQ(get.page, "/Tendwick/TWResponse.aspx");
  EXPECT_EQ(get.command, "CheckDeviceEnabled");
  EXPECT_EQ(get.Param(1), "a b+c");
  EXPECT_EQ(get.Param(2), "Zoë & \"Ann\"");
  // Parameters count from 1, and one beyond those sent reads as empty text.
  EXPECT_EQ(get.Param(10), "");
  EXPECT_EQ(get.Device(), "Lounge Tablet");
  // Sent as "X-Probe" and found as "x-probe": the case of a header's name does not matter.
  EXPECT_EQ(get.Header("x-probe"), "one");
  EXPECT_EQ(get.timeMs, 4200);
  EXPECT_FALSE(get.https);
  // Stops the test on a short query, so that the index below cannot run past the end.
  ASSERT_GE(get.query.size(), 17u);
  EXPECT_EQ(get.query[0], (std::pair<std::string, std::string>("UCode", "SIT-DEMO")));

  const Request& post = requests[1];
  EXPECT_EQ(post.method, "POST");
  EXPECT_EQ(post.command, "LogSupportIssue");
  // The body is kept in its escaped form, while Field gives the decoded value: the "=" and "&"
  // inside Comments must not split it into further fields.
  EXPECT_EQ(post.body, wire.SaveBody({{"IssueTitle", "T"}, {"Comments", "x=1&y=2"}}));
  EXPECT_EQ(post.Field("Comments"), "x=1&y=2");
  EXPECT_EQ(post.Field("SiteCode"), "SIT-DEMO");

  EXPECT_EQ(home.RequestsFor("LogSupportIssue").size(), 1u);
  home.ClearRequests();
  EXPECT_TRUE(home.Requests().empty());
}

TEST_F(HomeTest, ScriptedTextsApplyInOrderThenTheHomeAnswersAgain) {
  // Scripts for one command queue up, each used as many times as it says: the first reply comes
  // from the first script, the next two from the second, and the fourth from the home itself.
  home.Script("CheckMobileVersion", {.text = "Force Upgrade", .times = 1});
  home.Script("CheckMobileVersion", {.text = "User Not Active", .times = 2});
  EXPECT_EQ(wire.Reply("CheckMobileVersion", {"1.09"}), "Force Upgrade");
  EXPECT_EQ(wire.Reply("CheckMobileVersion", {"1.09"}), "User Not Active");
  EXPECT_EQ(wire.Reply("CheckMobileVersion", {"1.09"}), "User Not Active");
  EXPECT_EQ(wire.Reply("CheckMobileVersion", {"1.09"}), "Version OK");

  // Without a count the script goes on until ClearScripts. An empty text is still a scripted
  // answer; otherwise the reply would be "DeviceOK".
  home.Script("CheckDeviceEnabled", {.text = ""});
  for (int i = 0; i < 3; ++i) EXPECT_EQ(wire.Reply("CheckDeviceEnabled"), "");
  home.ClearScripts();
  EXPECT_EQ(wire.Reply("CheckDeviceEnabled"), "DeviceOK");

  // A script for every command gives way to a command's own.
  home.Script("*", {.text = "<html>Server Error</html>"});
  // Given after the "*" script, yet used first. Once its single use is spent, the command falls to
  // "*" and not to the home's own answer.
  home.Script("CheckDeviceEnabled", {.text = "NotActive", .times = 1});
  EXPECT_EQ(wire.Reply("CheckDeviceEnabled"), "NotActive");
  EXPECT_EQ(wire.Reply("CheckDeviceEnabled"), "<html>Server Error</html>");
  EXPECT_EQ(wire.Reply("GetSystemSetting", {"PinLength"}), "<html>Server Error</html>");
}

TEST_F(HomeTest, ScriptedTextDoesNoWork) {
  home.Script("LogSupportIssue", {.text = "COMPLETED;TW-1", .times = 1});
  std::string before = SupportIssueCount();
  auto result = wire.Save("LogSupportIssue", {{"IssueTitle", "T"}});
  ASSERT_TRUE(result);
  EXPECT_EQ(result->body, "COMPLETED;TW-1");
  EXPECT_EQ(SupportIssueCount(), before);
}

TEST_F(HomeTest, DroppedConnectionReadsTheRequestAndAnswersNothing) {
  std::string before = SupportIssueCount();
  home.Script("LogSupportIssue", {.drop = true, .times = 1});
  // The result turns to false when no response came back, which is how the cut shows on the
  // client's side.
  bool answered = SendIgnoringBrokenPipes([&] { return bool(wire.Save("LogSupportIssue", {{"IssueTitle", "Lost"}})); });
  EXPECT_FALSE(answered);
  // The request was read and recorded before the cut, although the command itself did not run, as
  // the unchanged count below shows.
  ASSERT_EQ(home.RequestsFor("LogSupportIssue").size(), 1u);
  EXPECT_EQ(home.RequestsFor("LogSupportIssue")[0].Field("IssueTitle"), "Lost");
  EXPECT_EQ(SupportIssueCount(), before);

  // The script is used up, so the same wire must be able to send again after its connection was
  // cut.
  auto again = wire.Save("LogSupportIssue", {{"IssueTitle", "Kept"}});
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->body.starts_with("COMPLETED;"));

  // The same over HTTPS, where the cut comes under the encryption.
  home.Script("CheckDeviceEnabled", {.drop = true, .times = 1});
  EXPECT_FALSE(
      SendIgnoringBrokenPipes([&] { return bool(wire.Https()->Get(wire.CommandPath("CheckDeviceEnabled").c_str())); }));
  auto https = wire.Https()->Get(wire.CommandPath("CheckDeviceEnabled").c_str());
  ASSERT_TRUE(https);
  EXPECT_EQ(https->body, "DeviceOK");
}

TEST_F(HomeTest, LateAnswerWaitsForTheVirtualClockWithoutHoldingOthers) {
  std::atomic<double> now{1000};
  home.SetClock([&] { return now.load(); });
  // With a delay but no text, the home gives its own answer, only later: arriving at 1000 with
  // 5000 to wait, it is due at 6000.
  home.Script("CheckMobileVersion", {.lateMs = 5000, .times = 1});
  EXPECT_EQ(home.HeldReplies(), 0);
  EXPECT_FALSE(home.NextHeldDue());

  // Runs on its own thread because Reply blocks until the answer is let go.
  auto late = std::async(std::launch::async, [&] { return wire.Reply("CheckMobileVersion", {"1.09"}); });
  // The clock may move only once the request is held. Moved earlier, the request could arrive at
  // 6000 and fall due at 11000, and late.get() would wait for good.
  ASSERT_TRUE(Eventually([&] { return home.HeldReplies() == 1; }));
  EXPECT_EQ(home.NextHeldDue(), 6000);

  // Another request is answered at once meanwhile.
  Wire other(home);
  EXPECT_EQ(other.Reply("CheckDeviceEnabled"), "DeviceOK");

  now = 5999;
  // One virtual millisecond short of the due time, the answer must still be held; the 50 ms here
  // are real time.
  EXPECT_EQ(late.wait_for(50ms), std::future_status::timeout);
  // Reaching the due time exactly is enough to release the answer.
  now = 6000;
  EXPECT_EQ(late.get(), "Version OK");
  EXPECT_EQ(home.HeldReplies(), 0);
  EXPECT_FALSE(home.NextHeldDue());
}

TEST_F(HomeTest, LateAnswerWithoutClockWaitsRealTime) {
  home.Script("CheckDeviceEnabled", {.text = "DeviceOK", .lateMs = 40, .times = 1});
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(wire.Reply("CheckDeviceEnabled"), "DeviceOK");
  // Only a lower bound is checked, since a loaded machine may take any amount longer.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 40ms);
}

TEST_F(HomeTest, StopLetsHeldAnswersGo) {
  // This clock stands still at 0, so the due time of 1000 never comes and only Stop can release
  // the answer.
  home.SetClock([] { return 0.0; });
  home.Script("CheckDeviceEnabled", {.lateMs = 1000});
  auto late = std::async(std::launch::async, [&] { return wire.Command("CheckDeviceEnabled"); });
  ASSERT_TRUE(Eventually([&] { return home.HeldReplies() == 1; }));
  home.Stop();
  auto result = late.get();
  // Either outcome will do: the connection closes with no response, or the held request is
  // answered with 503.
  EXPECT_TRUE(!result || result->status == 503);
}

TEST_F(HomeTest, ReportsWhatNothingAnswers) {
  EXPECT_EQ(wire.Reply("NoSuchCommand"), "");
  // Asked a second time to show that the list below names an unknown command once.
  EXPECT_EQ(wire.Reply("NoSuchCommand"), "");
  auto save = wire.Save("NoSuchSave", {});
  ASSERT_TRUE(save);
  EXPECT_EQ(save->body, "");
  auto page = wire.http().Get("/Tendwick/NoSuchPage.aspx");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 404);
  auto report = wire.http().Get("/Tendwick/TWReports.aspx?UCode=SIT-DEMO&ReportID=77&RepFormat=PDF");
  ASSERT_TRUE(report);

  // Entries stand in the order first met: commands by name, an unknown page by its path, and an
  // unknown report by its page and ReportID.
  EXPECT_EQ(home.UnknownCommands(), (std::vector<std::string>{"NoSuchCommand", "NoSuchSave",
                                                              "/Tendwick/NoSuchPage.aspx", "TWReports.aspx 77"}));
}

TEST_F(HomeTest, JsonPageAnswersTheCommandNamedInItsForm) {
  // The command is named in the body and not in the address. The escaped "%2d" must arrive as "-",
  // giving "ab-c".
  auto result = wire.http().Post("/Tendwick/twCloud.aspx", "SiteCode=SIT-DEMO&Command=TestEcho&ClientGuid=ab%2dc",
                                 "application/x-www-form-urlencoded");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->body, R"({"z":"ab-c","a":1})");
  EXPECT_EQ(result->get_header_value("Content-Type"), "application/json; charset=utf-8");
  EXPECT_EQ(home.RequestsFor("TestEcho").size(), 1u);
}

TEST_F(HomeTest, FailureInsideACommandIsUndoneAndReported) {
  auto result = wire.Save("TestFailingSave", {});
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 500);
  EXPECT_EQ(home.Query("SELECT Name FROM Site")[0][0], "Hollybrook House");
  ASSERT_EQ(home.Errors().size(), 1u);
  // Looks for the exception's message within the entry, which may hold more around it.
  EXPECT_NE(home.Errors()[0].find("the disk is full"), std::string::npos);
}

TEST_F(HomeTest, TheKeptCopyPutsBackTheDataAndForgetsWhatWentWrongSince) {
  home.RestoreCopy();  // without a copy: nothing happens
  std::string before = SupportIssueCount();
  home.KeepCopy();
  ASSERT_TRUE(wire.Save("LogSupportIssue", {{"IssueTitle", "T"}, {"Comments", "c"}}));
  // A write made directly through Query has to be put back just like one made by a command.
  home.Query("UPDATE Site SET Name = 'Renamed'");
  EXPECT_EQ(wire.Reply("NoSuchCommand"), "");
  // A 500 is still a response, so this holds. Together with the unknown command above it fills
  // both lists, without which the checks that they are empty would show nothing.
  ASSERT_TRUE(wire.Save("TestFailingSave", {}));
  ASSERT_NE(SupportIssueCount(), before);

  home.RestoreCopy();
  EXPECT_EQ(SupportIssueCount(), before);
  EXPECT_EQ(home.Query("SELECT Name FROM Site")[0][0], "Hollybrook House");
  EXPECT_TRUE(home.UnknownCommands().empty());
  EXPECT_TRUE(home.Errors().empty());
  // The home goes on answering from the data put back, and the copy serves
  // again.
  ASSERT_TRUE(wire.Save("LogSupportIssue", {{"IssueTitle", "T"}, {"Comments", "c"}}));
  EXPECT_EQ(std::stoi(SupportIssueCount()), std::stoi(before) + 1);
  // Restores a second time from the same copy, with no new KeepCopy in between.
  home.RestoreCopy();
  EXPECT_EQ(SupportIssueCount(), before);
}

// A database that nothing wrote is left as it stands; anything written, in
// any of the homes, rows or schema alone, is put back.
TEST_F(HomeTest, ThePutBackFindsWhatWasWrittenInAnyHome) {
  home.KeepCopy();
  const std::string fern = home.QuerySite("SIT-FERN", "SELECT Name FROM Site")[0][0];
  home.RestoreCopy();  // nothing written
  EXPECT_EQ(home.Query("SELECT Name FROM Site")[0][0], "Hollybrook House");

  home.QuerySite("SIT-FERN", "UPDATE Site SET Name = 'Renamed'");
  // Changes the schema without touching a row, so a check that looked at rows alone would miss it.
  home.Query("CREATE TABLE Scratch (x)");
  home.RestoreCopy();
  EXPECT_EQ(home.QuerySite("SIT-FERN", "SELECT Name FROM Site")[0][0], fern);
  EXPECT_TRUE(home.Query("SELECT name FROM sqlite_master WHERE name = 'Scratch'").empty());
  // Written after an earlier restore and in a third home: writes must be noticed afresh after each
  // put back.
  home.QuerySite("SIT-MILL", "DELETE FROM Resident");
  home.RestoreCopy();
  EXPECT_FALSE(home.QuerySite("SIT-MILL", "SELECT ClientID FROM Resident").empty());
  EXPECT_EQ(home.Query("SELECT Name FROM Site")[0][0], "Hollybrook House");
}

TEST(HomeHttpsTest, CertificateVerifiesThroughTheCaFileOnly) {
  Home home;
  home.Start();
  Wire wire(home);
  // The certificate has to cover both the host name and the numeric address, as the client checks
  // the one it connected to.
  for (const char* host : {"localhost", "127.0.0.1"}) {
    auto result = wire.Https(host)->Get(wire.CommandPath("CheckDeviceEnabled").c_str());
    ASSERT_TRUE(result) << host << ": " << httplib::to_string(result.error());
    EXPECT_EQ(result->body, "DeviceOK");
  }
  EXPECT_TRUE(home.Requests().back().https);

  // This client is not given the home's CA file, so it has no reason to accept the authority
  // behind the certificate.
  httplib::SSLClient untrusting("localhost", home.HttpsPort());
  untrusting.enable_server_certificate_verification(true);
  auto refused = untrusting.Get("/Tendwick/TWResponse.aspx?Command=CheckDeviceEnabled");
  ASSERT_FALSE(refused);
  // The exact error matters: a connection that failed for another reason would also give no
  // result.
  EXPECT_EQ(refused.error(), httplib::Error::SSLServerVerification);
}

TEST(HomeHttpsTest, CertificatesAreReusedAndMendedAcrossRuns) {
  // The process number keeps test runs going on at the same time out of each other's directories.
  std::string dir = (std::filesystem::temp_directory_path() / ("tw-demo-certs-" + std::to_string(::getpid()))).string();
  std::filesystem::remove_all(dir);
  std::string authority;
  std::string server;
  {
    // The inner scope destroys this home before the next one opens the same directory.
    Home first({.dataDir = dir});
    first.Start();
    authority = ReadFile(first.CaFile());
    server = ReadFile(dir + "/server.pem");
  }
  {
    Home second({.dataDir = dir});
    second.Start();
    EXPECT_EQ(ReadFile(second.CaFile()), authority);
    EXPECT_EQ(ReadFile(dir + "/server.pem"), server);
  }
  // A damaged server certificate is made anew under the same authority.
  std::ofstream(dir + "/server.pem") << "not a certificate";
  {
    Home third({.dataDir = dir});
    third.Start();
    EXPECT_EQ(ReadFile(third.CaFile()), authority);
    // Together with the line above: the server certificate changed while the authority stayed, so
    // clients that hold the old CA file can still connect, as the request below shows.
    EXPECT_NE(ReadFile(dir + "/server.pem"), server);
    Wire wire(third);
    auto result = wire.Https()->Get(wire.CommandPath("CheckDeviceEnabled").c_str());
    ASSERT_TRUE(result) << httplib::to_string(result.error());
    EXPECT_EQ(result->body, "DeviceOK");
  }
  std::filesystem::remove_all(dir);
}

TEST(HomePortsTest, ListensOnTheLoopbackPortsAsked) {
  // Borrows two ports that were just free; Stop releases them so that the next home can ask for
  // them by number.
  Home probe;
  probe.Start();
  int http = probe.HttpPort();
  int https = probe.HttpsPort();
  probe.Stop();

  Home home({.httpPort = http, .httpsPort = https});
  home.Start();
  EXPECT_EQ(home.HttpPort(), http);
  EXPECT_EQ(home.HttpsPort(), https);
  // Building the home with a taken port does not throw; Start does, while the home above still
  // listens there.
  Home clash({.httpPort = http});
  EXPECT_THROW(clash.Start(), std::runtime_error);
}

// A home filled for measuring: as many residents and notes as asked, each
// resident with a name of their own and what the screens look for.
TEST(HomeFillTest, AddsResidentsWithTheirCareAndNotesUpToTheSizeAsked) {
  // This home is never started: the filling is done by the constructor, and Query needs no server.
  Home home({.fill = {.residents = 120, .notes = 600}});
  auto count = [&](const char* sql) { return home.Query(sql)[0][0]; };
  EXPECT_EQ(count("SELECT COUNT(*) FROM Resident WHERE Status IN (1, 2)"), "120");
  // As many distinct full names as residents, 120 of each, means that no two share a name.
  EXPECT_EQ(count("SELECT COUNT(DISTINCT Forename || ' ' || Surname) FROM Resident WHERE Status IN (1, 2)"), "120");
  EXPECT_EQ(count("SELECT COUNT(*) FROM HandoverNote"), "600");
  // Every resident has the portrait the pickers fetch, fluid monitoring and
  // a task count; each note belongs to a resident who lives here.
  EXPECT_EQ(count(R"(SELECT COUNT(*) FROM Resident r WHERE r.Status IN (1, 2)
                     AND EXISTS (SELECT 1 FROM Picture p WHERE p.ImageType = 'Resident2' AND p.ImageID = r.ClientGUID)
                     AND EXISTS (SELECT 1 FROM MonitoringInstance m WHERE m.ClientID = r.ClientID AND m.Code = 'FL')
                     AND EXISTS (SELECT 1 FROM ResidentTaskCount t WHERE t.ClientID = r.ClientID))"),
            "120");
  // The join drops a note whose ClientID matches no resident, so a full 600 shows that none is
  // astray.
  EXPECT_EQ(count(R"(SELECT COUNT(*) FROM HandoverNote n JOIN Resident r ON r.ClientID = n.ClientID
                     WHERE r.Status IN (1, 2))"),
            "600");
  // A seed larger than asked is left as it is; more than fits is refused.
  Home seed({.fill = {.residents = 5}});
  // Compared with an unfilled home rather than a fixed number, so the check holds when the seed
  // data grows.
  EXPECT_EQ(seed.Query("SELECT COUNT(*) FROM Resident")[0][0], Home().Query("SELECT COUNT(*) FROM Resident")[0][0]);
  EXPECT_THROW(Home({.fill = {.residents = kMaxFilledResidents + 1}}), std::invalid_argument);
}

}  // namespace
}  // namespace demo
