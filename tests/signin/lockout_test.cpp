// Wrong PINs lock the sign-in pad and, in the end, wipe the device's set-up.
#include "core/files/local_files.h"
#include "core/toolkit/alerts.h"
#include "platform/stage.h"
#include "tests/signin/journey.h"

namespace signin {
namespace {

// Drives the sign-in pad with wrong PINs and follows the count of them from the stored attempts to
// the lock and the wipe. LogAttempts seeds that count, so a test can start one wrong PIN short of
// the step it is about. The count is kept on disk, which lets it outlive a restart, and Covered
// tells from the captions whether the pad is locked.
class Lockout : public Journey {
 protected:
  void Wrong(int times = 1) {
    for (int i = 0; i < times; ++i) {
      TypePin("0000");
      CloseAlerts();
    }
  }
  // Knows a lock only by these captions, so a new duration has to be added here or the checks that
  // the pad is open would pass under it.
  bool Covered() {
    return d().Sees("Locked for 1 minute.") || d().Sees("Locked for 3 minutes.") || d().Sees("Locked for 5 minutes.");
  }
  // Closes the client and starts it again, as far as the sign-in pad.
  void Restart() {
    d().Reset();
    d().Open("splash");
    // A failed ASSERT leaves only this helper and the calling test runs on, so a test that needs
    // the pad checks the scene for itself.
    ASSERT_TRUE(d().Tap("Continue  >"));
    CloseAlerts();
  }
};

TEST_F(Lockout, FourWrongPinsARestartAndOneMoreLockThePadEvenAcrossAnotherRestart) {
  Open("login");
  Wrong(4);
  EXPECT_FALSE(Covered());
  EXPECT_EQ(platform::ReadFile("attempts.txt", platform::Folder::Documents), "Attempts:4\n");
  Restart();
  ASSERT_EQ(d().Scene(), "login");
  TypePin("0000");
  // The wrong PIN's alert comes first and the lock's follows it in turn.
  EXPECT_TRUE(d().Sees("Your pin number is not correct."));
  EXPECT_FALSE(d().Sees("The device locked due to excessive invalid login attempts."));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_TRUE(d().Sees("The device locked due to excessive invalid login attempts."));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_FALSE(core::ShownDialog());
  EXPECT_TRUE(d().Sees("Locked for 1 minute."));
  // Neither touches nor a keyboard reach the pad.
  d().Tap("1");
  platform::DispatchKey("2", false);
  EXPECT_EQ(FilledCircles(), 0);

  Restart();
  EXPECT_TRUE(d().Sees("Locked for 1 minute.")) << "a restart does not lift the lock";
  // The full minute is counted from after the restart, so this holds whether the lock runs on or
  // begins again.
  d().Wait(60000);
  EXPECT_FALSE(Covered());
  TypePin("1357");
  EXPECT_FALSE(platform::FileExists("attempts.txt", platform::Folder::Documents));
}

TEST_F(Lockout, TheFifthSixthAndSeventhLockForLongerEachTime) {
  struct Case {
    int before;
    const char* caption;
    double ms;
  };
  for (const Case& c : {Case{4, "Locked for 1 minute.", 60000}, Case{5, "Locked for 3 minutes.", 180000},
                        Case{6, "Locked for 5 minutes.", 300000}}) {
    SCOPED_TRACE(c.caption);
    // With 4 stored, the single wrong PIN below is the fifth and brings the one-minute lock.
    core::LogAttempts(c.before);
    Open("login");
    Wrong();
    EXPECT_TRUE(d().Sees(c.caption));
    // Waiting settles what falls due within a few seconds, so stop well short.
    d().Wait(c.ms - 10000);
    EXPECT_TRUE(d().Sees(c.caption));
    // The two waits make up the whole lock: 50000 + 10000 = 60000 ms in the first case.
    d().Wait(10000);
    EXPECT_FALSE(Covered());
    d().Reset();
  }
}

TEST_F(Lockout, TheEighthWrongPinWipesTheSetUpAndKeepsTheCount) {
  core::LogAttempts(7);
  // Without a file put here first, the check that the wipe removes it would prove nothing.
  platform::WriteFile("csglocation.txt", platform::Folder::Documents, "3;1\n");
  Open("login");
  TypePin("0000");
  EXPECT_FALSE(core::SettingsFileExists());
  EXPECT_FALSE(platform::FileExists("csglocation.txt", platform::Folder::Documents));
  EXPECT_EQ(d().Scene(), "splash");
  EXPECT_TRUE(d().Sees("Your pin number is not correct."));
  EXPECT_EQ(core::GetAttempts(), 8);
  CloseAlerts();
  ASSERT_TRUE(d().Tap("Continue  >"));
  EXPECT_TRUE(Attempted("launcher.screen1_begin")) << "first-run set-up";
}

TEST_F(Lockout, ARightPinClearsTheCountAndWrongFobsNeverLock) {
  Open("login");
  Wrong(4);
  TypePin("1357");
  EXPECT_FALSE(platform::FileExists("attempts.txt", platform::Folder::Documents));
  d().Reset();
  Open("login");
  // Six refusals are one more than the five wrong PINs that lock.
  for (int i = 0; i < 6; ++i) {
    d().Run({"scan", "HBH-FOB-000000"});
    d().Tap("fobButton.png");
    CloseAlerts();
  }
  EXPECT_FALSE(Covered());
  Wrong();
  EXPECT_EQ(core::GetAttempts(), 1);
}

TEST_F(Lockout, TheSixDigitPadStartsFromNothingAndOnlyItsAgencyKeyClears) {
  core::LogAttempts(4);
  Open("login6");
  TypePin("000000");
  CloseAlerts();
  EXPECT_FALSE(Covered());
  // Had this pad read the stored 4, the count would now be 5 and the pad locked.
  EXPECT_EQ(core::GetAttempts(), 1) << "it still writes the count";
  ASSERT_TRUE(d().Tap("logo.png"));
  EXPECT_EQ(core::GetAttempts(), 1);
  d().Reset();
  Open("login6");
  ASSERT_TRUE(d().Tap("Agency"));
  EXPECT_EQ(core::GetAttempts(), 0);

  core::LogAttempts(3);
  d().Reset();
  Open("login");
  ASSERT_TRUE(d().Tap("logo.png"));
  EXPECT_EQ(core::GetAttempts(), 0);
}

}  // namespace
}  // namespace signin
