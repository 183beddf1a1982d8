// The photo-task trial and the log client that it logs every step to.
#include "developer/seq_client.h"
#include "tests/developer/fixture.h"

namespace developer {
namespace {

using core::State;

// The overlay is driven over the "template" scene, whose name shows after closing that the scene
// beneath survived. A photo has to be queued before the overlay opens or Retake is tapped, because
// the camera is asked at once and an empty queue counts as a cancelled capture. Log events go to
// the demo home, and Logged() reads them back in order.
class PhotoOverlay : public DeveloperTest {
 protected:
  void OpenOverlay(platform::Params params) {
    Drive().Open("template");
    Drive().Overlay("photoOverlay", std::move(params));
  }
  static bool Photo() {
    for (const auto& p : Drive().Pictures())
      if (p.text.find("imagetmp1.jpg") != std::string::npos) return true;
    return false;
  }
};

TEST_F(PhotoOverlay, APhotoShowsTheCardRetakeReplacesItAndDoneCloses) {
  QueuePhoto();
  // A leftover copy is planted so that the check below can show that the new capture removes it.
  ASSERT_TRUE(platform::WriteFile("imagetmp1_C.jpg", platform::Folder::Temporary, "an older copy"));
  OpenOverlay(platform::MakeParams({{"action", "takePhoto"}, {"photoTaskGuid", "5b1e0c7a-2f43"}}));
  ASSERT_EQ(Drive().OverlayName(), "photoOverlay");
  EXPECT_TRUE(Drive().Sees("Command: takePhoto\nGUID: 5b1e0c7a-2f43"));
  EXPECT_TRUE(Photo());
  EXPECT_FALSE(platform::FileExists("imagetmp1_C.jpg", platform::Folder::Temporary));
  EXPECT_FALSE(State().CameraLoaded.Truthy());
  EXPECT_EQ(Logged(),
            (std::vector<std::string>{"Taking photo...", "Camera launched for taking photo", "Photo Captured!",
                                      "Photo Captured - event completed", "Photo Captured - imagetmp1.jpg exists"}));

  // A retake that is cancelled keeps the photo and the card.
  Drive().Tap("Retake");
  EXPECT_EQ(Drive().OverlayName(), "photoOverlay");
  EXPECT_TRUE(Photo());
  // This time a photo is waiting, so the same button replaces the picture instead of being
  // cancelled.
  QueuePhoto("second.jpg");
  Drive().Tap("Retake");
  EXPECT_TRUE(Photo());

  // The capture events are dropped from the record, so the list after Done holds the closing event
  // alone.
  Home().ClearRequests();
  Drive().Tap("Done");
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_EQ(Drive().Scene(), "template");
  EXPECT_EQ(Logged(), std::vector<std::string>{"HideOverlay - from overlay!"});
}

TEST_F(PhotoOverlay, ACancelledFirstCaptureClosesItAndNoParametersLeaveTheLinesBare) {
  OpenOverlay(nullptr);
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_EQ(Drive().Scene(), "template");
  EXPECT_FALSE(State().OverlayShow.Truthy());
  EXPECT_FALSE(State().CameraLoaded.Truthy());
  auto logged = Logged();
  // Guards the index below. The third event, "Photo Captured!", is logged for a cancelled capture
  // as well.
  ASSERT_GE(logged.size(), 3u);
  EXPECT_EQ(logged[2], "Photo Captured!");

  QueuePhoto();
  OpenOverlay(nullptr);
  EXPECT_TRUE(Drive().Sees("Command: \nGUID: "));
  ASSERT_TRUE(Drive().Tap("Images/closeWindow.png"));
  EXPECT_EQ(Drive().OverlayName(), "");
}

TEST_F(PhotoOverlay, NothingIsLoggedWithoutAServerAndARefusedEventBringsTheNotice) {
  // An empty host turns logging off while the overlay works as before. The tap on Done below still
  // falls in this state, so it adds nothing to the count at the end.
  SetConfig([](core::Config& c) { c.logServerHost = ""; });
  QueuePhoto();
  OpenOverlay(nullptr);
  EXPECT_TRUE(Home().RequestsFor("raw").empty());
  Drive().Tap("Done");

  SetConfig([](core::Config& c) { c.logServerHost = "127.0.0.1:" + std::to_string(Home().HttpPort()); });
  // Anything but 201 is a failure, 200 too; the caller goes on.
  Home().Script("raw", {.text = "ingestion is paused", .times = 1});
  // The refused event's reply text is shown in the notice. The dropped one further down has no
  // reply, so nothing follows "Error: ".
  LogWarning("low disk");
  Drive().Settle();
  EXPECT_TRUE(Drive().Sees("Logging Error\nError: ingestion is paused"));
  Home().Script("raw", {.drop = true, .times = 1});
  LogError("gone");
  Drive().Settle();
  EXPECT_TRUE(Drive().Sees("Logging Error\nError: "));
  // One request each for "low disk" and "gone"; a retry of either would raise the count.
  ASSERT_EQ(Home().RequestsFor("raw").size(), 2u) << "a failed event is not sent again";
}

TEST(SeqClient, AnEventIsCompactJsonWithItsMessageIntactAndTheTimeInUtc) {
  // 30 December 2026, 14:07:05 UTC.
  const int64_t when = 1798639625000;
  std::string json = LogEventJson(when, "He said \"stop\"\nthen left", LogLevel::Warning);
  EXPECT_EQ(json, R"({"@t":"2026-12-30T14:07:05Z","@mt":"He said \"stop\"\nthen left","@Level":"Warning"})");
  EXPECT_EQ(nlohmann::json::parse(json)["@mt"], "He said \"stop\"\nthen left");
  EXPECT_NE(LogEventJson(when, "x", LogLevel::Debug).find(R"("@Level":"Debug")"), std::string::npos);
  EXPECT_NE(LogEventJson(when, "x", LogLevel::Error).find(R"("@Level":"Error")"), std::string::npos);

  // A host without a port gets 5341; one that names its port keeps it.
  EXPECT_EQ(LogServerUrl("logs.lan"), "http://logs.lan:5341/api/events/raw?clef");
  EXPECT_EQ(LogServerUrl("10.0.0.5:8080"), "http://10.0.0.5:8080/api/events/raw?clef");
  // A path, a user part or a fragment would alter the address being built, so such hosts give an
  // empty URL, just like no host.
  for (const char* bad : {"", "evil.example/steal?x=", "user@host", "host#frag"})
    EXPECT_EQ(LogServerUrl(bad), "") << bad;
}

TEST_F(PhotoOverlay, EventsArriveInTheOrderLoggedWithTheirHeaders) {
  LogDebug("one");
  LogDebug("two");
  LogError("three");
  Drive().Settle();
  EXPECT_EQ(Logged(), (std::vector<std::string>{"one", "two", "three"}));
  auto r = Home().RequestsFor("raw").front();
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.Header("Content-Type"), "application/json");
  EXPECT_EQ(r.Header("Content-Length"), std::to_string(r.body.size()));
  EXPECT_EQ(r.page, "/api/events/raw");
  ASSERT_EQ(r.query.size(), 1u);
  // The bare "clef" has no equals sign, and the home records it as the value of the pair.
  EXPECT_EQ(r.query[0].second, "clef");
}

}  // namespace
}  // namespace developer
