// Reading the overview of a resident's care review aloud, from the summary,
// against the driver's speech double: how it is spoken, once the engine is
// ready or has failed, again on "Repeat", and never after closing.
#include <gtest/gtest.h>

#include "careplan/text_to_speak_rules.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "demo/home.h"
#include "tests/support/driver.h"
#include "tests/support/speech_double.h"

namespace careplan {
namespace {

using core::State;

TEST(ReadAloudRules, HalfSpeedOnTheDeviceNamedExactlyIPad) {
  for (auto [model, rate] : {std::pair{"iPad", 0.5},
                             {"iPad Pro", 1.0},
                             {"iPad8,1", 1.0},
                             {"ipad", 1.0},
                             {"iPhone", 1.0},
                             {"Debian GNU/Linux 12 (bookworm)", 1.0},
                             {"", 1.0}}) {
    platform::Utterance u = ReadAloudUtterance("Edith is settled.", model);
    EXPECT_EQ(u.rate, rate) << model;
    EXPECT_EQ(u.text, "Edith is settled.");
    EXPECT_EQ(u.language, "en-US");
    EXPECT_EQ(u.pitch, 1);
    EXPECT_EQ(u.volume, 1);
    EXPECT_EQ(u.id, "fish");
  }
}

class ReadAloud : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.ClientID = 7;
    core::LoadScreen("carePlan_Summary", {.emptyScene = true});
    d.Settle();
    overview_ = home().Query("SELECT Overview FROM CareReviewOverview WHERE ClientID = 7")[0][0];
  }
  void OpenOverlay() {
    ASSERT_TRUE(d.Tap("Read Aloud"));
    ASSERT_EQ(d.OverlayName(), "textToSpeak");
  }
  void Close() {
    ASSERT_TRUE(d.Tap("closeWindow.png"));
    EXPECT_EQ(d.OverlayName(), "");
    EXPECT_FALSE(State().OverlayShow.Truthy());
    EXPECT_EQ(d.Scene(), "carePlan_Summary");
  }
  driver::Driver d;
  driver::SpeechDouble& speech = driver::Speech();
  demo::Home& home() { return *d.Home(); }
  std::string overview_;
};

TEST_F(ReadAloud, TheOverviewIsSpokenRepeatedAndStoppedByClosingAndTheEngineIsReadiedOnce) {
  EXPECT_EQ(speech.initialisations, 0) << "nothing is readied before the overlay is opened";
  home().ClearRequests();
  OpenOverlay();
  EXPECT_EQ(speech.initialisations, 1);
  EXPECT_TRUE(State().SpeakInit.Truthy());
  for (const char* seen :
       {"Please ensure your volume is switched up...", "Please wait while the speech service loads...", "loaded!",
        "The following paragraph will be spoken to you:", "Repeat"})
    EXPECT_TRUE(d.Sees(seen)) << seen;
  EXPECT_TRUE(d.Sees(overview_));
  ASSERT_EQ(speech.spoken.size(), 1u);
  EXPECT_EQ(speech.spoken[0].text, overview_);
  EXPECT_EQ(speech.spoken[0].rate, 1) << "the driver's machine is no iPad";
  EXPECT_EQ(speech.spoken[0].language, "en-US");

  ASSERT_TRUE(d.Tap("Repeat"));
  ASSERT_EQ(speech.spoken.size(), 2u);
  EXPECT_EQ(speech.spoken[1].text, overview_);
  EXPECT_TRUE(speech.Speaking());

  // Closed mid-sentence: silence at once, and the summary is as it was.
  int cut = speech.cutShort;
  Close();
  EXPECT_EQ(speech.cutShort, cut + 1);
  EXPECT_FALSE(speech.Speaking());
  EXPECT_TRUE(home().RequestsFor("GetResidentSummary").empty()) << "closing reloads nothing";
  EXPECT_TRUE(d.Sees("Fast Facts"));

  // A second showing in the same run goes straight to speaking.
  OpenOverlay();
  EXPECT_EQ(speech.initialisations, 1);
  EXPECT_TRUE(d.Sees("loaded!"));
  EXPECT_EQ(speech.spoken.size(), 3u);
  // Spoken to its end, the overlay stays open with its text.
  speech.Finish();
  d.Settle();
  EXPECT_EQ(d.OverlayName(), "textToSpeak");
  int stops = speech.stops;
  Close();
  EXPECT_EQ(speech.stops, stops) << "nothing to stop once the text has been spoken";

  // An overlay that sets the flag back makes the next showing ready it again.
  State().SpeakInit = false;
  OpenOverlay();
  EXPECT_EQ(speech.initialisations, 2);
}

TEST_F(ReadAloud, AnEngineThatFailsToStartApologisesAndTheNextShowingSpeaksWithoutAskingAgain) {
  speech.failToStart = true;
  OpenOverlay();
  EXPECT_TRUE(d.Sees("failed!"));
  EXPECT_TRUE(d.Sees("Sorry, something has not worked.  Please try again?"));
  EXPECT_FALSE(d.Sees("Repeat"));
  EXPECT_FALSE(d.Sees("loaded!"));
  EXPECT_TRUE(speech.spoken.empty());
  EXPECT_TRUE(State().SpeakInit.Truthy()) << "set after the first report, whatever it said";
  Close();

  OpenOverlay();
  EXPECT_EQ(speech.initialisations, 1);
  EXPECT_TRUE(d.Sees("loaded!"));
  EXPECT_EQ(speech.spoken.size(), 1u);
}

TEST_F(ReadAloud, AResidentWithoutACareReviewHasNothingToReadAloud) {
  State().ClientID = 33;
  core::LoadScreen("carePlan_Summary", {.emptyScene = true});
  d.Settle();
  EXPECT_TRUE(d.Sees("Fast Facts"));
  EXPECT_FALSE(d.Sees("Read Aloud"));
}

}  // namespace
}  // namespace careplan
