// The server link against the demo home, through real HTTP.
#include "core/link/server_link.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>

#include "core/link/portal.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/display.h"
#include "platform/http.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "tests/support/suite.h"

namespace core {
namespace {

class ServerLink : public driver::DemoHomeTest {
 protected:
  void SetUp() override {
    DemoHomeTest::SetUp();
    sent_.clear();
    platform::SetHttpObserver([this](const platform::HttpRequest& r) { sent_.push_back(r); });
  }
  void TearDown() override { platform::SetHttpObserver(nullptr); }

  std::vector<platform::HttpRequest> sent_;
  platform::Lifetime owner_;
};

TEST_F(ServerLink, ACommandIsSentByteForByte) {
  std::string reply;
  MakeNetworkCall(owner_.guard(), [&](const NetworkResponseEvent& e) { reply = e.response; }, "CheckMobileVersion",
                  {"1.09", "a b&c=d/é"});
  drive_->Settle();
  ASSERT_EQ(sent_.size(), 1u);
  std::string base = "http://127.0.0.1:" + std::to_string(drive_->Home()->HttpPort()) + "/Tendwick/TWResponse.aspx?";
  EXPECT_EQ(sent_[0].url, base + "UCode=" + drive_->Home()->SiteCode() +
                              "&DevCode=Lounge%20Tablet&SysCode=TWLau&CSGID=-1&VersionNum=1%2e09"
                              "&TabletName=Lounge%20Tablet&Command=CheckMobileVersion&Param1=1%2e09"
                              "&Param2=a%20b%26c%3dd%2f%c3%a9&Param3=&Param4=&Param5=&Param6=&Param7=&Param8="
                              "&Param9=&Param10=");
  EXPECT_EQ(drive_->Home()->Requests().back().Param(2), "a b&c=d/é");
  EXPECT_FALSE(reply.empty());
  EXPECT_FALSE(State().NetworkCallOn.Truthy());
}

TEST_F(ServerLink, APostCarriesTheSiteFieldsThenTheScreensOwn) {
  State().SiteGUID = "{guid}";
  PostNetworkData(
      owner_.guard(), [](const NetworkResponseEvent&) {}, "IssueTitle=x%20y", "LogSupportIssue");
  PostNetworkData(
      owner_.guard(), [](const NetworkResponseEvent&) {}, "", "LogSupportIssue");
  drive_->Settle();
  ASSERT_EQ(sent_.size(), 2u);
  EXPECT_EQ(sent_[0].method, "POST");
  EXPECT_TRUE(sent_[0].url.ends_with("/Tendwick/twSave2.aspx?Command=LogSupportIssue"));
  EXPECT_EQ(sent_[0].body, "SiteCode={guid}&DeviceName=Lounge%20Tablet&SystemCode=TWLau&IssueTitle=x%20y");
  EXPECT_EQ(sent_[1].body, "SiteCode={guid}&DeviceName=Lounge%20Tablet&SystemCode=TWLau");
}

TEST_F(ServerLink, ADroppedRequestIsSentExactlyOnceMore) {
  drive_->Home()->Script("CheckDeviceEnabled", {.drop = true, .times = 1});
  std::string reply;
  MakeNetworkCall(
      owner_.guard(), [&](const NetworkResponseEvent& e) { reply = e.response; }, "CheckDeviceEnabled");
  drive_->Settle();
  EXPECT_EQ(drive_->Home()->RequestsFor("CheckDeviceEnabled").size(), 2u);
  EXPECT_NE(reply.find("DeviceOK"), std::string::npos);
  EXPECT_NE(drive_->Scene(), "problem");
}

TEST_F(ServerLink, ASecondFailureOfALoadEndsOnTheErrorScreenWithoutCallingBack) {
  drive_->Home()->Script("CheckDeviceEnabled", {.drop = true});
  bool called = false;
  MakeNetworkCall(
      owner_.guard(), [&](const NetworkResponseEvent&) { called = true; }, "CheckDeviceEnabled");
  drive_->Settle();
  EXPECT_EQ(drive_->Home()->RequestsFor("CheckDeviceEnabled").size(), 2u);
  EXPECT_FALSE(called);
  EXPECT_EQ(drive_->Scene(), "problem");
  EXPECT_TRUE(drive_->Sees("Internet Connection Issue"));
  EXPECT_FALSE(State().NetworkCallOn.Truthy());
  drive_->Home()->ClearScripts();
}

// A save, posted or sent as a command, whose two attempts both fail keeps
// the screen: its callback hears that nothing was saved, and a screen that
// says nothing itself leaves the link's "Not Saved" alert.
TEST_F(ServerLink, ASecondFailureOfASaveKeepsTheScreenUnderTheNotSavedAlert) {
  const std::function<void(NetworkCallback)> saves[] = {
      [&](NetworkCallback cb) { PostNetworkData(owner_.guard(), std::move(cb), "IssueTitle=x", "LogSupportIssue"); },
      [&](NetworkCallback cb) { MakeSaveCall(owner_.guard(), std::move(cb), "LogSupportIssue", {"x"}); },
  };
  for (const auto& save : saves) {
    drive_->Home()->ClearRequests();
    drive_->Home()->Script("LogSupportIssue", {.drop = true});
    State().HaltNav = 1;
    std::optional<NetworkResponseEvent> heard;
    save([&](const NetworkResponseEvent& e) { heard = e; });
    drive_->Settle();
    EXPECT_EQ(drive_->Home()->RequestsFor("LogSupportIssue").size(), 2u);
    ASSERT_TRUE(heard);
    EXPECT_TRUE(heard->isError);
    EXPECT_TRUE(heard->notSaved);
    EXPECT_NE(drive_->Scene(), "problem");
    EXPECT_TRUE(drive_->Sees("Not Saved"));
    EXPECT_FALSE(State().NetworkCallOn.Truthy());
    EXPECT_FALSE(State().HaltNav.Truthy());
    EXPECT_FALSE(drive_->Sees("connecting.png"));
    ASSERT_TRUE(drive_->Tap("OK"));
    EXPECT_FALSE(ShownDialog());
  }
  drive_->Home()->ClearScripts();
}

// A reply whose status is not 2xx reached the home, which failed it or sent
// the client elsewhere: whatever its text, it is a failed request, and it is
// never sent again (a save that the home filed before failing would be filed
// twice). A load's caller hears the failure, under the network alert when
// it says nothing itself; a save keeps its screen under the "Not Saved"
// alert.
TEST_F(ServerLink, AReplyWithAnErrorStatusIsAFailedRequestAndIsNotSentAgain) {
  const struct {
    int status;
    const char* text;
  } replies[] = {{500, "SUCCESS"}, {302, "SUCCESS"}, {404, ""}, {503, "DeviceOK"}};
  for (const auto& r : replies) {
    SCOPED_TRACE(r.status);
    drive_->Home()->ClearRequests();
    drive_->Home()->Script("CheckDeviceEnabled", {.text = r.text, .status = r.status});
    State().HaltNav = 1;
    std::vector<NetworkResponseEvent> load;
    MakeNetworkCall(
        owner_.guard(), [&](const NetworkResponseEvent& e) { load.push_back(e); }, "CheckDeviceEnabled");
    drive_->Settle();
    EXPECT_EQ(drive_->Home()->RequestsFor("CheckDeviceEnabled").size(), 1u);
    ASSERT_EQ(load.size(), 1u);
    EXPECT_TRUE(load[0].isError);
    EXPECT_FALSE(load[0].notSaved);
    EXPECT_EQ(load[0].status, r.status);
    EXPECT_TRUE(!*r.text || load[0].response.find(r.text) == std::string::npos) << load[0].response;
    EXPECT_NE(drive_->Scene(), "problem");
    EXPECT_FALSE(State().NetworkCallOn.Truthy());
    EXPECT_FALSE(State().HaltNav.Truthy());
    EXPECT_FALSE(drive_->Sees("connecting.png"));
    // The caller said nothing: the link says that the home could not be read.
    EXPECT_TRUE(drive_->Sees("Network Connection Error"));
    ASSERT_TRUE(drive_->Tap("OK"));

    drive_->Home()->Script("LogSupportIssue", {.text = r.text, .status = r.status});
    State().HaltNav = 1;
    std::optional<NetworkResponseEvent> saved;
    PostNetworkData(
        owner_.guard(), [&](const NetworkResponseEvent& e) { saved = e; }, "IssueTitle=x", "LogSupportIssue");
    drive_->Settle();
    EXPECT_EQ(drive_->Home()->RequestsFor("LogSupportIssue").size(), 1u);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->isError);
    EXPECT_TRUE(saved->notSaved);
    EXPECT_TRUE(drive_->Sees("Not Saved"));
    EXPECT_FALSE(State().HaltNav.Truthy());
    EXPECT_FALSE(State().NetworkCallOn.Truthy());
    ASSERT_TRUE(drive_->Tap("OK"));
    drive_->Home()->ClearScripts();
  }
}

// A home that files the record and then fails its answer: the record is
// filed once, and the carer is told that it was not saved rather than
// have it sent again.
TEST_F(ServerLink, ASaveThatTheHomeFiledAndThenFailedIsFiledOnce) {
  auto count = [&] { return std::stoi(drive_->Home()->Query("SELECT COUNT(*) FROM SupportIssue").at(0).at(0)); };
  const int before = count();
  drive_->Home()->Script("LogSupportIssue", {.status = 500});
  std::optional<NetworkResponseEvent> saved;
  PostNetworkData(
      owner_.guard(), [&](const NetworkResponseEvent& e) { saved = e; }, "IssueTitle=x", "LogSupportIssue");
  drive_->Settle();
  EXPECT_EQ(drive_->Home()->RequestsFor("LogSupportIssue").size(), 1u);
  EXPECT_EQ(count(), before + 1);
  ASSERT_TRUE(saved);
  EXPECT_TRUE(saved->notSaved);
  EXPECT_TRUE(drive_->Sees("Not Saved"));
  ASSERT_TRUE(drive_->Tap("OK"));
  drive_->Home()->ClearScripts();
}

// A field of a reply put into the next address can be far longer than any
// address: such a request is never sent, and its caller hears a failure
// instead of the error screen.
TEST_F(ServerLink, AnAddressTooLongIsAFailedRequestNeverSent) {
  std::optional<NetworkResponseEvent> heard;
  MakeNetworkCall(owner_.guard(), [&](const NetworkResponseEvent& e) { heard = e; }, "LoadPrescription",
                  {std::string(1 << 20, 'x')});
  EXPECT_FALSE(heard) << "heard before the caller returned";
  drive_->Settle();
  EXPECT_TRUE(sent_.empty());
  ASSERT_TRUE(heard);
  EXPECT_TRUE(heard->isError);
  EXPECT_NE(drive_->Scene(), "problem");
  EXPECT_FALSE(State().NetworkCallOn.Truthy());
  // One just within the limit goes. (The demo home's HTTP library takes a
  // request line of 8 KB at most, address and all, and answers a longer one
  // with status 414: a failed request, heard as one.)
  const size_t room = kMaxQueryBytes - MakeGetCallParamsString("LoadPrescription", {""}).size();
  heard.reset();
  MakeNetworkCall(owner_.guard(), [&](const NetworkResponseEvent& e) { heard = e; }, "LoadPrescription",
                  {std::string(room, 'x')});
  drive_->Settle();
  EXPECT_EQ(sent_.size(), 1u);
  ASSERT_TRUE(heard);
  EXPECT_TRUE(!heard->isError || heard->status != 0) << "no answer came: " << heard->response;
}

TEST_F(ServerLink, ALateReplyPastTheTimeOutIsResentOnce) {
  drive_->Home()->Script("CheckDeviceEnabled", {.lateMs = 61000, .times = 1});
  std::string reply;
  MakeNetworkCall(
      owner_.guard(), [&](const NetworkResponseEvent& e) { reply = e.response; }, "CheckDeviceEnabled");
  drive_->Settle();
  EXPECT_EQ(drive_->Home()->RequestsFor("CheckDeviceEnabled").size(), 2u);
  EXPECT_NE(reply.find("DeviceOK"), std::string::npos);
}

TEST_F(ServerLink, LeavingDropsTheHandlerNeverTheSave) {
  bool called = false;
  {
    platform::Lifetime screen;
    PostNetworkData(
        screen.guard(), [&](const NetworkResponseEvent&) { called = true; }, "IssueTitle=kept", "LogSupportIssue");
  }
  drive_->Settle();
  EXPECT_FALSE(called);
  ASSERT_EQ(drive_->Home()->RequestsFor("LogSupportIssue").size(), 1u);
  EXPECT_EQ(drive_->Home()->RequestsFor("LogSupportIssue")[0].Field("IssueTitle"), "kept");
}

// A request sent from the callback of the one before keeps the cover that
// is up, unless something has been put over it, and the last reply takes it
// down: the link's cover and the portal's.
TEST_F(ServerLink, ARequestSentFromACallbackKeepsTheCoverOnTop) {
  State().GUID = "4b7d-9a3c";
  auto topmost = [] {
    platform::DisplayObject root = platform::StageRoot();
    return root.Child(root.NumChildren() - 1);
  };
  struct Link {
    std::string cover;
    std::function<void(NetworkCallback)> send;
  };
  const Link links[] = {
      {"connecting", [&](NetworkCallback cb) { MakeNetworkCall(owner_.guard(), std::move(cb), "CheckMobileVersion"); }},
      {"portalConnecting",
       [&](NetworkCallback cb) { portal::PostNetworkData(owner_.guard(), std::move(cb), "", "GetRotaModels"); }},
  };
  for (const Link& link : links) {
    for (bool laidOver : {false, true}) {
      SCOPED_TRACE(link.cover + (laidOver ? ", something laid over it" : ""));
      platform::DisplayObject before, after, over;
      std::string beforeName, afterName;
      bool same = false, second = false;
      link.send([&](const NetworkResponseEvent&) {
        before = topmost();
        beforeName = before.Name();
        if (laidOver) over = platform::NewRect(10, 10, 20, 20);
        link.send([&](const NetworkResponseEvent&) { second = true; });
        after = topmost();
        afterName = after.Name();
        same = after == before;
      });
      drive_->Settle();
      EXPECT_TRUE(second);
      EXPECT_EQ(beforeName, link.cover);
      EXPECT_EQ(afterName, link.cover);
      EXPECT_EQ(same, !laidOver);
      EXPECT_FALSE(before.Exists() || after.Exists()) << "a cover left after the last reply";
      EXPECT_FALSE(drive_->Sees("connecting.png"));
      over.Remove();
    }
    // A callback that throws leaves no cover over the error screen.
    std::string failure;
    platform::SetUncaughtFailureListener([&](const platform::Failure& f) { failure = f.message; });
    link.send([](const NetworkResponseEvent&) { throw std::runtime_error("screen fault"); });
    drive_->Settle();
    platform::SetUncaughtFailureListener(nullptr);
    EXPECT_EQ(failure, "screen fault");
    EXPECT_NE(topmost().Name(), link.cover);
    EXPECT_FALSE(drive_->Sees("connecting.png"));
  }
  State().NetworkCallOn = false;
}

class Recorder : public PendingRecordSink {
 public:
  void UpdatePendingRecord(const std::string& command, const std::string& body, const std::string&,
                           const std::string& when) override {
    stored = command + "|" + body + "|" + when;
  }
  std::string stored;
};

// A form that gives a date but no time shows the date and one blank: no
// time is made up for it.
TEST_F(ServerLink, InMultiRecordModeAPostIsGatheredNotSent) {
  auto sink = std::make_shared<Recorder>();
  State().multiRecordContext = sink;
  bool called = false;
  PostNetworkData(owner_.guard(), [&](const NetworkResponseEvent&) { called = true; }, "A=1", "SaveBowel2",
                  {.detail = "Bowel", .date = "01/02/2026"});
  State().multiRecordContext = nullptr;
  drive_->Settle();
  EXPECT_TRUE(sent_.empty());
  EXPECT_FALSE(called);
  EXPECT_EQ(sink->stored, "SaveBowel2|SiteCode=" + drive_->Home()->SiteCode() +
                              "&DeviceName=Lounge%20Tablet&SystemCode=TWLau&A=1|01/02/2026 ");
}

// The care review panel over the multi-record screen saves its own changes:
// they are no record of the area being recorded.
TEST_F(ServerLink, ADirectPostGoesToTheServerEvenWhileRecordsAreGathered) {
  auto sink = std::make_shared<Recorder>();
  State().multiRecordContext = sink;
  bool called = false;
  PostNetworkDataDirect(
      owner_.guard(), [&](const NetworkResponseEvent&) { called = true; }, "A=1", "LogSupportIssue");
  drive_->Settle();
  State().multiRecordContext = nullptr;
  EXPECT_TRUE(called);
  EXPECT_EQ(sink->stored, "");
  EXPECT_EQ(drive_->Home()->RequestsFor("LogSupportIssue").size(), 1u);
}

TEST_F(ServerLink, OfflineCommandsAreAnsweredAtOnceWithoutACover) {
  State().WorkingOffline = 1;
  SetOfflineAnswers({.command = [](const std::vector<std::string>& list) { return list[0] == "Known" ? "rows" : ""; }});
  std::string a = "unset", b = "unset";
  MakeNetworkCall(
      owner_.guard(), [&](const NetworkResponseEvent& e) { a = e.response; }, "Known");
  MakeNetworkCall(
      owner_.guard(), [&](const NetworkResponseEvent& e) { b = e.response; }, "Unknown");
  EXPECT_EQ(a, "rows");
  EXPECT_EQ(b, "");
  EXPECT_TRUE(sent_.empty());
  SetOfflineAnswers({});
  State().WorkingOffline = 0;
}

}  // namespace
}  // namespace core
