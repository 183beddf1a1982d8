#include "platform/http.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "http_test_server.h"
#include "platform/app.h"
#include "platform/frames.h"
#include "platform/loop.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Runs the event loop until `done` holds, giving up after ten seconds (a
// guard against a hang, not a measure of speed).
bool PumpUntil(const std::function<bool()>& done) {
  auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done() && std::chrono::steady_clock::now() < limit) ProcessEvents(10);
  return done();
}

// Lets the loop run a while, for checking that nothing more arrives.
void PumpFor(int rounds) {
  for (int round = 0; round < rounds; ++round) ProcessEvents(10);
}

struct Received {
  std::vector<HttpEvent> events;
  bool Ended() const { return !events.empty() && events.back().phase == "ended"; }
  HttpEvent Last() const { return events.empty() ? HttpEvent{.response = "(nothing arrived)"} : events.back(); }
};

std::string WholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::string Pattern(size_t size) {
  std::string text(size, '\0');
  for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
  return text;
}

// A picture of one pixel; what follows its end does not change it.
std::string HttpTestPng() {
  return std::string(
      "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01\x08\x06"
      "\x00\x00\x00\x1f\x15\xc4\x89\x00\x00\x00\x0d\x49\x44\x41\x54\x78\xda\x63\x64\x60\xf8\x5f\x0f\x00\x02\x87"
      "\x01\x80\xeb\x47\xba\x92\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
      70);
}

class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tw-http-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    EXPECT_EQ(HttpInFlight(), 0) << "a test left a request running";
    owner_.End();
    SetExtraCaFile("");
    SetSystemCertificates("", "");
    SetHttpObserver(nullptr);
    fs::remove_all(dir_);
  }

  RequestId Send(HttpRequest request, Received& into) {
    return SendHttp(owner_.guard(), std::move(request), [&into](const HttpEvent& e) { into.events.push_back(e); });
  }
  // Sends and waits for the end.
  Received Exchange(HttpRequest request) {
    Received received;
    Send(std::move(request), received);
    EXPECT_TRUE(PumpUntil([&] { return received.Ended(); }));
    return received;
  }
  std::vector<std::string> FilesLeft() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
    return names;
  }

  Lifetime owner_;
  fs::path dir_;
};

TEST_F(HttpTest, PostCarriesHeadersAndBodyAndOnlyASuccessStatusCompletesIt) {
  TestServer server([](const ServedRequest& r) {
    if (r.target == "/moved") return ServedReply{.status = 302, .body = "SUCCESS", .headers = {"Location: /elsewhere"}};
    if (r.target == "/elsewhere") return ServedReply{.body = "SUCCESS"};
    if (r.target == "/created") return ServedReply{.status = 201, .body = "Done"};
    return ServedReply{.status = 500, .body = "SUCCESS"};
  });
  std::vector<std::string> observed;
  SetHttpObserver([&](const HttpRequest& r) { observed.push_back(r.method + " " + r.url); });

  std::string url = server.Url("/Tendwick/twSave2.aspx?Command=SaveBowel");
  Received post =
      Exchange({.method = "POST",
                .url = url,
                .headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept-Language", "en-US"}},
                .body = "SiteCode=7&DeviceName=Tab%201&Comment=a%26b"});
  // The server failed the save, whatever its body says: a failed request,
  // whose body reaches nobody.
  ASSERT_EQ(post.events.size(), 1u);
  EXPECT_TRUE(post.Last().isError);
  EXPECT_EQ(post.Last().status, 500);
  EXPECT_EQ(post.Last().response.find("SUCCESS"), std::string::npos) << post.Last().response;

  ASSERT_EQ(server.RequestCount(), 1u);
  ServedRequest seen = server.Requests()[0];
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.target, "/Tendwick/twSave2.aspx?Command=SaveBowel");
  EXPECT_EQ(seen.Header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(seen.Header("Accept-Language"), "en-US");
  EXPECT_EQ(seen.Header("Expect"), "");
  EXPECT_EQ(seen.body, "SiteCode=7&DeviceName=Tab%201&Comment=a%26b");

  // A redirect is neither followed nor read as an answer.
  Received moved = Exchange({.url = server.Url("/moved")});
  EXPECT_TRUE(moved.Last().isError);
  EXPECT_EQ(moved.Last().status, 302);
  EXPECT_EQ(moved.Last().response.find("SUCCESS"), std::string::npos) << moved.Last().response;
  EXPECT_EQ(server.RequestCount(), 2u);
  EXPECT_EQ(observed, (std::vector<std::string>{"POST " + url, "GET " + server.Url("/moved")}));

  // Any 2xx status is a reply.
  Received created = Exchange({.url = server.Url("/created")});
  EXPECT_FALSE(created.Last().isError);
  EXPECT_EQ(created.Last().status, 201);
  EXPECT_EQ(created.Last().response, "Done");
}

// A post whose connection drops after the server read it must not be sent
// again behind the caller's back: the server would file the record twice.
TEST_F(HttpTest, PostOnADroppedConnectionReachesTheServerOnce) {
  TestServer server([](const ServedRequest& r) {
    return r.target == "/drop" ? ServedReply{.drop = true} : ServedReply{.body = "OK"};
  });
  // The first request leaves a connection the server would keep open.
  Received first = Exchange({.method = "POST", .url = server.Url("/ok"), .body = "a=1"});
  EXPECT_EQ(first.Last().response, "OK");
  Received dropped = Exchange({.method = "POST", .url = server.Url("/drop"), .body = "a=2"});
  EXPECT_TRUE(dropped.Last().isError);
  EXPECT_FALSE(dropped.Last().response.empty());

  PumpFor(20);
  std::vector<ServedRequest> seen = server.Requests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].target, "/drop");
  EXPECT_EQ(seen[1].body, "a=2");
  EXPECT_NE(seen[0].connection, seen[1].connection);
  EXPECT_EQ(server.Connections(), 2);
}

TEST_F(HttpTest, AddressArrivesExactlyAsWritten) {
  TestServer server([](const ServedRequest&) { return ServedReply{}; });
  const std::string target = "/Tendwick/%2e%2e/a%2fb/./c/../ShowImage.ashx?ImageID=3%2d1&x=%2E%2F";
  Exchange({.url = server.Url(target)});
  ASSERT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(server.Requests()[0].target, target);
}

TEST_F(HttpTest, FailuresAreDescribedAndAlwaysArriveLater) {
  TestServer server([](const ServedRequest&) { return ServedReply{}; });
  int closedPort;
  {
    TestServer gone([](const ServedRequest&) { return ServedReply{}; });
    closedPort = gone.port();
  }
  struct Case {
    std::string url;
    std::string method;
    std::string response;
  } cases[] = {
      {"file:///etc/hostname", "GET", "Unsupported protocol"},
      {"ftp://127.0.0.1:" + std::to_string(server.port()) + "/x", "GET", "Unsupported protocol"},
      {"gopher://127.0.0.1/", "GET", "Unsupported protocol"},
      {"http://127.0.0.1:" + std::to_string(closedPort) + "/", "GET", "Couldn't connect to server"},
      {server.Url("/x"), "PUT", "Unsupported method"},
  };
  for (const auto& c : cases) {
    Received received;
    Send({.method = c.method, .url = c.url}, received);
    EXPECT_TRUE(received.events.empty()) << "answered inside SendHttp: " << c.url;
    ASSERT_TRUE(PumpUntil([&] { return received.Ended(); })) << c.url;
    EXPECT_EQ(received.events.size(), 1u) << c.url;
    EXPECT_TRUE(received.Last().isError) << c.url;
    EXPECT_EQ(received.Last().status, 0) << c.url;
    EXPECT_EQ(received.Last().response, c.response) << c.url;
  }
  EXPECT_EQ(server.Connections(), 0);
}

// A request handed over before a frame reaches the server while that frame
// is painted, not at the loop's turns after it; what the library ends
// meanwhile (an answer, a connection refused) is told at the loop's next
// turn, never inside the frame.
TEST_F(HttpTest, ARequestGoesOutBeforeTheFrameAfterItAndIsAnsweredAtTheLoopsTurn) {
  TestServer server([](const ServedRequest&) { return ServedReply{.body = "ok"}; });
  int closedPort;
  {
    TestServer gone([](const ServedRequest&) { return ServedReply{}; });
    closedPort = gone.port();
  }
  struct Case {
    std::string url;
    size_t served;
    std::string response;
  } cases[] = {
      {server.Url("/x"), 1, "ok"},
      {"http://127.0.0.1:" + std::to_string(closedPort) + "/", 0, "Couldn't connect to server"},
  };
  size_t before = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    Received received;
    Send({.url = c.url}, received);
    PaintNow();
    // Waited for without a turn of the loop.
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (server.RequestCount() < before + c.served && std::chrono::steady_clock::now() < limit)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(server.RequestCount(), before + c.served);
    EXPECT_TRUE(received.events.empty()) << "told inside the frame";
    ASSERT_TRUE(PumpUntil([&] { return received.Ended(); }));
    EXPECT_EQ(received.Last().response, c.response);
    before = server.RequestCount();
  }
}

TEST_F(HttpTest, CertificatesAreVerifiedAgainstTheSystemAndTheExtraAuthority) {
  Credentials authority = MakeCredentials(nullptr);
  std::string caFile = (dir_ / "authority.pem").string();
  ASSERT_TRUE(WritePem(authority.certificate.get(), caFile));
  Credentials forLoopback = MakeCredentials(&authority, "IP:127.0.0.1");
  Credentials forAnotherHost = MakeCredentials(&authority, "DNS:elsewhere.invalid");
  // A home made afresh writes its new authority over the old file.
  Credentials renewed = MakeCredentials(nullptr);
  Credentials forLoopbackRenewed = MakeCredentials(&renewed, "IP:127.0.0.1");

  struct Case {
    const char* what;
    const Credentials* server;
    bool configured;
    bool accepted;
    const Credentials* authorityInFile = nullptr;
  } cases[] = {
      {"authority not configured", &forLoopback, false, false},
      {"authority configured", &forLoopback, true, true},
      {"certificate for another host", &forAnotherHost, true, false},
      {"authority renewed in the same file", &forLoopbackRenewed, true, true, &renewed},
  };
  for (const auto& c : cases) {
    if (c.authorityInFile) {
      ASSERT_TRUE(WritePem(c.authorityInFile->certificate.get(), caFile));
    }
    TestServer server([](const ServedRequest&) { return ServedReply{.body = "secret"}; }, c.server);
    SetExtraCaFile(c.configured ? caFile : "");
    Received received = Exchange({.url = server.Url("/TWResponse.aspx")});
    EXPECT_EQ(received.Last().isError, !c.accepted) << c.what << ": " << received.Last().response;
    EXPECT_EQ(received.Last().response == "secret", c.accepted) << c.what;
    EXPECT_EQ(server.RequestCount(), c.accepted ? 1u : 0u) << c.what;
  }
}

// The system's authorities are trusted with the extra one configured and
// without: its bundle alone when there is no extra file (read once and kept
// for later connections), its folder beside the extra file, and the folder
// alone on a system with no bundle.
TEST_F(HttpTest, TheSystemsAuthoritiesAreTrustedBesideTheExtraOneAndTheirBundleIsReadOnce) {
  // Authorities of names of their own, as a system's are: a name found among
  // the extra file's is not looked for in the folder.
  Credentials system = MakeCredentials(nullptr, "", "System authority");
  Credentials extra = MakeCredentials(nullptr);
  Credentials unknown = MakeCredentials(nullptr, "", "Unknown authority");
  std::string bundle = (dir_ / "system.pem").string(), extraFile = (dir_ / "extra.pem").string();
  fs::path folder = dir_ / "certs";
  fs::create_directory(folder);
  char hashed[32];
  std::snprintf(hashed, sizeof hashed, "%08lx.0", X509_subject_name_hash(system.certificate.get()));
  ASSERT_TRUE(WritePem(system.certificate.get(), bundle));
  ASSERT_TRUE(WritePem(system.certificate.get(), (folder / hashed).string()));
  ASSERT_TRUE(WritePem(extra.certificate.get(), extraFile));
  Credentials underSystem = MakeCredentials(&system, "IP:127.0.0.1");
  Credentials underExtra = MakeCredentials(&extra, "IP:127.0.0.1");
  Credentials underUnknown = MakeCredentials(&unknown, "IP:127.0.0.1");

  struct Case {
    const char* what;
    const Credentials* server;
    const char* systemBundle;  // null: none
    bool extraConfigured;
    bool accepted;
  } cases[] = {
      {"the system's, no extra file", &underSystem, bundle.c_str(), false, true},
      {"the system's beside the extra file", &underSystem, bundle.c_str(), true, true},
      {"the extra file's", &underExtra, bundle.c_str(), true, true},
      {"the extra file's, not configured", &underExtra, bundle.c_str(), false, false},
      {"an unknown authority's", &underUnknown, bundle.c_str(), false, false},
      {"the system's folder, no bundle", &underSystem, nullptr, false, true},
  };
  for (const auto& c : cases) {
    SetSystemCertificates(c.systemBundle ? c.systemBundle : "", folder.string());
    SetExtraCaFile(c.extraConfigured ? extraFile : "");
    TestServer server([](const ServedRequest&) { return ServedReply{.body = "ok"}; }, c.server);
    // Twice: the second connection uses what the library kept of the first.
    for (int round = 0; round < 2; ++round) {
      Received received = Exchange({.url = server.Url("/TWResponse.aspx")});
      EXPECT_EQ(received.Last().response == "ok", c.accepted) << c.what << ", round " << round;
    }
  }

  // The bundle was read once, and the folder is not looked in: the system's
  // authority taken out of both under the running client is still trusted
  // until a later run.
  SetSystemCertificates(bundle, folder.string());
  SetExtraCaFile("");
  ASSERT_TRUE(WritePem(unknown.certificate.get(), bundle));
  fs::remove(folder / hashed);
  TestServer server([](const ServedRequest&) { return ServedReply{.body = "ok"}; }, &underSystem);
  EXPECT_EQ(Exchange({.url = server.Url("/TWResponse.aspx")}).Last().response, "ok");
}

// A fresh connection's handshake agrees its key in the cheapest group that the
// server allows, whatever order the system lists them in, and still reaches
// a server that allows only a dearer one.
TEST_F(HttpTest, AHandshakeAgreesItsKeyInTheCheapestGroupTheServerAllows) {
  Credentials authority = MakeCredentials(nullptr);
  std::string caFile = (dir_ / "authority.pem").string();
  ASSERT_TRUE(WritePem(authority.certificate.get(), caFile));
  Credentials forLoopback = MakeCredentials(&authority, "IP:127.0.0.1");
  SetExtraCaFile(caFile);
  struct Case {
    const char* serverGroups;
    const char* agreed;
  } cases[] = {
      {"P-384:P-521:P-256:X25519", "X25519"},
      {"P-384", "secp384r1"},
  };
  for (const auto& c : cases) {
    TestServer server([](const ServedRequest&) { return ServedReply{.body = "ok"}; }, &forLoopback, c.serverGroups);
    Received received = Exchange({.url = server.Url("/TWResponse.aspx")});
    EXPECT_EQ(received.Last().response, "ok") << c.serverGroups;
    EXPECT_EQ(server.KeyGroups(), std::vector<std::string>{c.agreed}) << c.serverGroups;
  }
}

TEST_F(HttpTest, RequestsInFlightTogetherEachReachTheirOwnHandler) {
  // The server holds every reply until all requests have arrived, then
  // answers them in the reverse order.
  constexpr int kCount = 3;
  std::mutex mutex;
  std::condition_variable changed;
  int arrived = 0, answered = 0;
  bool together = true;
  TestServer server([&](const ServedRequest& r) {
    std::unique_lock lock(mutex);
    int place = arrived++;
    changed.notify_all();
    together &= changed.wait_for(lock, std::chrono::seconds(10), [&] { return arrived == kCount; });
    changed.wait_for(lock, std::chrono::seconds(10), [&] { return answered == kCount - 1 - place; });
    ++answered;
    changed.notify_all();
    return ServedReply{.body = "reply to " + r.target};
  });

  Received received[kCount];
  for (int i = 0; i < kCount; ++i) Send({.url = server.Url("/section" + std::to_string(i))}, received[i]);
  EXPECT_EQ(HttpInFlight(), kCount);
  ASSERT_TRUE(PumpUntil([&] { return received[0].Ended() && received[1].Ended() && received[2].Ended(); }));
  EXPECT_TRUE(together);
  for (int i = 0; i < kCount; ++i) {
    ASSERT_EQ(received[i].events.size(), 1u);
    EXPECT_EQ(received[i].Last().response, "reply to /section" + std::to_string(i));
  }
}

// The virtual clock cannot be switched back, so this runs in a child process.
void TimeOutOnTheVirtualClock() {
  auto fail = [](const char* why) {
    std::fprintf(stderr, "%s\n", why);
    std::exit(1);
  };
  UseVirtualClock();
  Gate gate;
  Lifetime owner;
  Received received;
  {
    TestServer server([&](const ServedRequest&) {
      gate.Wait();
      return ServedReply{.body = "late"};
    });
    SendHttp(owner.guard(), {.url = server.Url("/slow"), .timeoutMs = 20000},
             [&](const HttpEvent& e) { received.events.push_back(e); });
    if (!PumpUntil([&] { return server.RequestCount() == 1; })) fail("the request never reached the server");
    AdvanceClock(19999);
    PumpFor(5);
    if (!received.events.empty()) fail("ended before its time");
    AdvanceClock(1);
    if (received.events.size() != 1) fail("did not time out when due");
    const HttpEvent& e = received.Last();
    if (!e.isError || !e.timedOut || e.response != "Timed out" || e.phase != "ended") fail("wrong time-out event");
    if (HttpInFlight() != 0) fail("still in flight after the time-out");
    gate.Open();
    PumpFor(20);
  }
  if (received.events.size() != 1) fail("the late reply was delivered too");
  std::exit(0);
}

TEST_F(HttpTest, TimesOutOnThePlatformClock) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(TimeOutOnTheVirtualClock(), ::testing::ExitedWithCode(0), "");
}

TEST_F(HttpTest, CancelledRequestCallsNothingBack) {
  Gate gate;
  TestServer server([&](const ServedRequest&) {
    gate.Wait();
    return ServedReply{.body = "too late"};
  });
  Received before, during;
  CancelHttp(Send({.url = server.Url("/before")}, before));
  RequestId id = Send({.url = server.Url("/during")}, during);
  ASSERT_TRUE(PumpUntil([&] { return server.RequestCount() >= 1; }));
  EXPECT_EQ(HttpInFlight(), 1);
  CancelHttp(id);
  CancelHttp(id);  // harmless twice
  EXPECT_EQ(HttpInFlight(), 0);
  gate.Open();
  PumpFor(30);
  EXPECT_TRUE(before.events.empty());
  EXPECT_TRUE(during.events.empty());
}

// A board's pictures are in flight together over the kept connections, the
// rest waiting for one, over plain HTTP and over TLS (whose sessions the
// pictures share with the commands beside them): each lands in its own file,
// and one given up while the home answers it, or while it still waits, calls
// nothing back and leaves nothing behind, while the others land all the same.
TEST_F(HttpTest, PicturesInFlightTogetherLandEachInItsFileAndOnesGivenUpLeaveNothing) {
  Credentials authority = MakeCredentials(nullptr);
  std::string caFile = (dir_ / "authority.pem").string();
  ASSERT_TRUE(WritePem(authority.certificate.get(), caFile));
  Credentials forLoopback = MakeCredentials(&authority, "IP:127.0.0.1");
  SetExtraCaFile(caFile);
  const std::string png = HttpTestPng();
  constexpr int kPictures = 20;
  const int atServer = 0, waiting = 15;
  auto file = [&](int i) { return dir_ / ("resimage" + std::to_string(i) + ".jpg"); };
  auto target = [](int i) { return "/ShowImage.ashx?ImageID=" + std::to_string(i); };
  const Credentials* kinds[] = {nullptr, &forLoopback};
  for (const Credentials* tls : kinds) {
    const char* what = tls ? "TLS" : "plain";
    Gate gate;
    TestServer server(
        [&](const ServedRequest& r) {
          if (!r.target.starts_with("/ShowImage")) return ServedReply{.body = "OK"};
          gate.Wait();
          return ServedReply{.body = png + r.target};  // each picture its own bytes
        },
        tls);
    std::vector<Received> got(kPictures);
    std::vector<RequestId> ids;
    for (int i = 0; i < kPictures; ++i)
      ids.push_back(
          Send({.url = server.Url(target(i)), .downloadFile = file(i).string(), .pictureOnly = true}, got[i]));
    ASSERT_TRUE(PumpUntil([&] { return server.RequestCount() >= 6; })) << what;
    EXPECT_EQ(Exchange({.url = server.Url("/TWResponse.aspx?Command=GetResidents")}).Last().response, "OK") << what;
    EXPECT_EQ(server.RequestCount(), 7u) << what << ": six pictures on six connections, the others wait";
    CancelHttp(ids[atServer]);
    CancelHttp(ids[waiting]);
    EXPECT_EQ(HttpInFlight(), kPictures - 2) << what;
    gate.Open();
    ASSERT_TRUE(PumpUntil([&] { return HttpInFlight() == 0; })) << what;
    PumpFor(10);
    for (int i = 0; i < kPictures; ++i) {
      if (i == atServer || i == waiting) {
        EXPECT_TRUE(got[i].events.empty()) << what << " " << i;
        EXPECT_FALSE(fs::exists(file(i))) << what << " " << i;
        continue;
      }
      EXPECT_EQ(got[i].Last().status, 200) << what << " " << i;
      EXPECT_EQ(got[i].events.size(), 1u) << what << " " << i;
      EXPECT_TRUE(WholeFile(file(i)) == png + target(i)) << what << " " << i;
    }
    EXPECT_EQ(FilesLeft().size(), static_cast<size_t>(kPictures - 2) + 1) << what << ": no part-written file";
    std::vector<std::string> asked;
    for (const auto& r : server.Requests()) asked.push_back(r.target);
    EXPECT_EQ(asked.size(), static_cast<size_t>(kPictures)) << what << ": the one that still waited was never sent";
    EXPECT_EQ(std::count(asked.begin(), asked.end(), target(waiting)), 0) << what;
    EXPECT_LE(server.Connections(), 8) << what << ": six kept, the command's, and one in place of the one cancelled";
    for (int i = 0; i < kPictures; ++i) fs::remove(file(i));
  }
}

TEST_F(HttpTest, HandlerOfAGoneOwnerIsDroppedWhileTheRequestStillGoesOut) {
  TestServer server([](const ServedRequest&) { return ServedReply{.body = "saved"}; });
  auto owner = std::make_unique<Lifetime>();
  bool called = false;
  SendHttp(owner->guard(), {.method = "POST", .url = server.Url("/twSave2.aspx"), .body = "x=1"},
           [&](const HttpEvent&) { called = true; });
  owner.reset();
  ASSERT_TRUE(PumpUntil([&] { return HttpInFlight() == 0; }));
  EXPECT_FALSE(called);
  ASSERT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(server.Requests()[0].body, "x=1");
}

TEST_F(HttpTest, DownloadReportsProgressAndLandsWholeInItsFile) {
  const std::string picture = Pattern(1 << 20);
  TestServer server([&](const ServedRequest&) { return ServedReply{.body = picture}; });
  fs::path file = dir_ / "resimage7.jpg";
  Received received =
      Exchange({.url = server.Url("/ShowImage.ashx?ImageID=7"), .downloadFile = file.string(), .progress = true});

  ASSERT_GE(received.events.size(), 3u);
  EXPECT_EQ(received.events.front().phase, "began");
  const HttpEvent& end = received.Last();
  EXPECT_FALSE(end.isError);
  EXPECT_EQ(end.status, 200);
  EXPECT_EQ(end.response, "");
  int64_t last = 0;
  const HttpEvent* lastProgress = nullptr;
  for (const auto& e : received.events) {
    if (e.phase != "progress") continue;
    EXPECT_GE(e.bytesTransferred, last);
    last = e.bytesTransferred;
    lastProgress = &e;
  }
  ASSERT_NE(lastProgress, nullptr);
  EXPECT_EQ(lastProgress->bytesTransferred, static_cast<int64_t>(picture.size()));
  EXPECT_EQ(lastProgress->bytesEstimated, static_cast<int64_t>(picture.size()));
  EXPECT_TRUE(WholeFile(file) == picture);
  EXPECT_EQ(FilesLeft(), std::vector<std::string>{"resimage7.jpg"});
}

// A picture fetched afresh that is the one already kept leaves that file in
// place (its age now counting from the download); a new one replaces it.
// The same for a picture's download, whether small (kept in memory until it
// is judged) or large.
TEST_F(HttpTest, AFreshDownloadOfTheSamePictureKeepsTheFileAndANewOneReplacesIt) {
  const struct {
    const char* what;
    std::string served;
    bool pictureOnly;
  } cases[] = {{"a download", Pattern(40 * 1024), false},
               {"a small picture", HttpTestPng() + Pattern(40 * 1024), true},
               {"a large picture", HttpTestPng() + Pattern(3 << 20), true}};
  for (const auto& c : cases) {
    std::string served = c.served;
    TestServer server([&](const ServedRequest&) { return ServedReply{.body = served}; });
    fs::path file = dir_ / "resimage8.jpg";
    { std::ofstream(file, std::ios::binary) << served; }
    auto old = fs::file_time_type::clock::now() - std::chrono::hours(13);
    fs::last_write_time(file, old);
    auto inode = [&] {
      struct stat st {};
      ::stat(file.c_str(), &st);
      return st.st_ino;
    };
    auto kept = inode();
    HttpRequest request{
        .url = server.Url("/ShowImage.ashx?ImageID=8"), .downloadFile = file.string(), .pictureOnly = c.pictureOnly};
    Received same = Exchange(request);
    EXPECT_EQ(same.Last().status, 200) << c.what;
    EXPECT_EQ(inode(), kept) << c.what << ": the kept file stays";
    EXPECT_GT(fs::last_write_time(file), old + std::chrono::hours(12)) << c.what << ": and counts as new";
    EXPECT_EQ(FilesLeft(), std::vector<std::string>{"resimage8.jpg"}) << c.what;

    served[served.size() - 100] = static_cast<char>(served[served.size() - 100] ^ 0x5a);
    Exchange(request);
    EXPECT_TRUE(WholeFile(file) == served) << c.what;
    EXPECT_EQ(FilesLeft(), std::vector<std::string>{"resimage8.jpg"}) << c.what;
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write)
        << c.what;
    fs::remove(file);
  }
}

// Picture downloads take turns on a connection that they keep; every other
// request, a command or a save, opens a connection of its own and closes it,
// and never takes the pictures' one.
TEST_F(HttpTest, PicturesShareAKeptConnectionAndEveryOtherRequestGoesFresh) {
  const std::string png = HttpTestPng();
  TestServer server([&](const ServedRequest& r) {
    return r.target.starts_with("/ShowImage") ? ServedReply{.body = png} : ServedReply{.body = "OK"};
  });
  auto picture = [&](int id) {
    return Exchange({.url = server.Url("/ShowImage.ashx?ImageID=" + std::to_string(id)),
                     .downloadFile = (dir_ / ("resimage" + std::to_string(id) + ".jpg")).string(),
                     .pictureOnly = true});
  };
  picture(1);
  Exchange({.url = server.Url("/Tendwick/TWResponse.aspx?Command=GetResidents")});
  Exchange({.method = "POST", .url = server.Url("/Tendwick/twSave2.aspx"), .body = "a=1"});
  picture(2);
  Exchange({.url = server.Url("/Tendwick/TWResponse.aspx?Command=GetStaff")});
  picture(3);
  EXPECT_EQ(WholeFile(dir_ / "resimage3.jpg"), png);

  std::vector<ServedRequest> seen = server.Requests();
  ASSERT_EQ(seen.size(), 6u);
  std::vector<int> connections;
  for (const auto& r : seen) connections.push_back(r.connection);
  EXPECT_EQ(connections, (std::vector<int>{1, 2, 3, 1, 4, 1}));
}

// A kept connection that the server has dropped is opened afresh: the
// picture's request goes again on a new connection, once, and a second drop
// is a failure like any other.
TEST_F(HttpTest, APictureWhoseKeptConnectionWasDroppedIsAskedForOnceMoreOnAFreshOne) {
  const std::string png = HttpTestPng();
  std::atomic<int> drops{0};
  TestServer server([&](const ServedRequest& r) {
    if (r.target.ends_with("drop") && drops-- > 0) return ServedReply{.drop = true};
    return ServedReply{.body = png};
  });
  auto picture = [&](const std::string& target) {
    return Exchange(
        {.url = server.Url(target), .downloadFile = (dir_ / "resimage4.jpg").string(), .pictureOnly = true});
  };
  picture("/keep");
  drops = 1;
  EXPECT_EQ(picture("/drop").Last().status, 200);
  EXPECT_EQ(WholeFile(dir_ / "resimage4.jpg"), png);
  drops = 2;
  Received failed = picture("/drop");
  EXPECT_TRUE(failed.Last().isError);
  EXPECT_EQ(WholeFile(dir_ / "resimage4.jpg"), png) << "a transport failure leaves the picture kept";

  std::vector<ServedRequest> seen = server.Requests();
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[1].connection, seen[0].connection) << "the kept connection was used";
  EXPECT_NE(seen[2].connection, seen[1].connection) << "and opened afresh once dropped";
  EXPECT_EQ(seen[3].connection, seen[2].connection);
  EXPECT_NE(seen[4].connection, seen[3].connection);
  EXPECT_EQ(server.Connections(), 3);
}

// A download that fails leaves the picture already there as it was, and no
// half-written file; an error page is never stored as the picture.
TEST_F(HttpTest, FailedDownloadLeavesNoFileBehind) {
  const std::string picture = Pattern(256 * 1024);
  TestServer server([&](const ServedRequest& r) {
    if (r.target == "/cut") return ServedReply{.body = picture, .cutAfter = picture.size() / 2};
    if (r.target == "/missing") return ServedReply{.status = 404, .body = "<html>Not Found</html>"};
    return ServedReply{.drop = true};
  });
  struct Case {
    const char* target;
    bool isError;
    int status;
  } cases[] = {{"/cut", true, 0}, {"/missing", true, 404}, {"/drop", true, 0}};
  for (const auto& c : cases) {
    fs::path file = dir_ / "image1.jpg";
    { std::ofstream(file) << "cached"; }
    Received received = Exchange({.url = server.Url(c.target), .downloadFile = file.string()});
    EXPECT_EQ(received.Last().isError, c.isError) << c.target;
    EXPECT_EQ(received.Last().status, c.status) << c.target;
    EXPECT_EQ(WholeFile(file), "cached") << c.target;
    EXPECT_EQ(FilesLeft(), std::vector<std::string>{"image1.jpg"}) << c.target;
  }
}

// A picture's download is a picture or nothing: a reply that is none takes
// away what was there under the name, and only a transport failure leaves it.
TEST_F(HttpTest, APictureDownloadKeepsOnlyAPictureAndOnlyForItsOwner) {
  const std::string png = HttpTestPng();
  TestServer server([&](const ServedRequest& r) {
    if (r.target == "/page") return ServedReply{.body = "<html><body>Image SUCCESS not found</body></html>"};
    if (r.target == "/missing") return ServedReply{.status = 404, .body = "Not Found"};
    // A picture under an error status is no picture either.
    if (r.target == "/failed") return ServedReply{.status = 500, .body = png};
    if (r.target == "/drop") return ServedReply{.drop = true};
    return ServedReply{.body = png};
  });
  const struct {
    const char* target;
    bool kept;  // what was there before stays
    bool isError;
  } cases[] = {{"/page", false, false}, {"/missing", false, true}, {"/failed", false, true}, {"/drop", true, true}};
  fs::path file = dir_ / "image2.jpg";
  for (const auto& c : cases) {
    { std::ofstream(file) << "cached"; }
    Received received = Exchange({.url = server.Url(c.target), .downloadFile = file.string(), .pictureOnly = true});
    EXPECT_EQ(received.Last().isError, c.isError) << c.target;
    EXPECT_EQ(fs::exists(file), c.kept) << c.target;
    EXPECT_EQ(FilesLeft().size(), c.kept ? 1u : 0u) << c.target << ": no part-written file either";
  }
  Received received = Exchange({.url = server.Url("/picture"), .downloadFile = file.string(), .pictureOnly = true});
  EXPECT_EQ(received.Last().status, 200);
  EXPECT_EQ(WholeFile(file), png);
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(HttpTest, UploadSendsTheFileAsBodyOrFormWithProgress) {
  const std::string photo = Pattern(300 * 1024);
  fs::path file = dir_ / "pic.jpg";
  { std::ofstream(file, std::ios::binary) << photo; }
  TestServer server([](const ServedRequest&) { return ServedReply{.body = "4711"}; });

  for (std::string field : {"", "photo"}) {
    Received received = Exchange({.method = "POST",
                                  .url = server.Url("/twSaveImage.aspx?ImageType=Note"),
                                  .headers = {{"Content-Type", "image/jpeg"}},
                                  .timeoutMs = 300000,
                                  .uploadFile = file.string(),
                                  .uploadField = field,
                                  .progress = true});
    EXPECT_EQ(received.events.front().phase, "began") << field;
    EXPECT_FALSE(received.Last().isError) << field;
    EXPECT_EQ(received.Last().response, "4711") << field;
    const HttpEvent* lastProgress = nullptr;
    for (const auto& e : received.events)
      if (e.phase == "progress") lastProgress = &e;
    ASSERT_NE(lastProgress, nullptr) << field;
    EXPECT_EQ(lastProgress->bytesTransferred, lastProgress->bytesEstimated) << field;
    EXPECT_GE(lastProgress->bytesTransferred, static_cast<int64_t>(photo.size())) << field;

    ServedRequest seen = server.Requests().back();
    if (field.empty()) {
      EXPECT_EQ(seen.Header("Content-Type"), "image/jpeg");
      EXPECT_TRUE(seen.body == photo);
    } else {
      EXPECT_EQ(seen.Header("Content-Type").rfind("multipart/form-data; boundary=", 0), 0u)
          << seen.Header("Content-Type");
      EXPECT_NE(seen.body.find("name=\"photo\"; filename=\"pic.jpg\""), std::string::npos);
      EXPECT_NE(seen.body.find("Content-Type: image/jpeg\r\n\r\n" + photo + "\r\n"), std::string::npos);
    }
  }

  Received missing = Exchange({.method = "POST", .url = server.Url("/x"), .uploadFile = (dir_ / "gone.jpg").string()});
  EXPECT_TRUE(missing.Last().isError);
  EXPECT_EQ(server.RequestCount(), 2u);
}

TEST(HttpEscaping, EscapesAllButLettersDigitsAndUnderscoreInLowerCase) {
  struct Case {
    std::string plain, escaped;
  } cases[] = {
      {"Tab 1", "Tab%201"},    {"a-b/c.d", "a%2db%2fc%2ed"},         {"x&y=z+", "x%26y%3dz%2b"},
      {"Zoë_9", "Zo%c3%ab_9"}, {std::string("\0\xff", 2), "%00%ff"}, {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EscapeForServer(c.plain), c.escaped);
    EXPECT_EQ(Unescape(c.escaped), c.plain);
  }
  // Upper-case hex is read too; "+" and a "%" without two hex digits stay.
  EXPECT_EQ(Unescape("%2F%2f+a%zz%4"), "//+a%zz%4");
}

}  // namespace
}  // namespace platform
