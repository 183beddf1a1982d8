#include "platform/device.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "platform/device_internal.h"
#include "platform/files.h"
#include "platform/loop.h"
#include "scratch_folder.h"

namespace platform {
namespace {

class Device : public ::testing::Test {
 protected:
  // Files go to a scratch folder and secrets to memory, so a test touches neither the real data
  // folder nor the desktop's keyring.
  void SetUp() override {
    SetDataRoot(scratch_.path());
    SetDeviceStandIns({.memoryKeyring = true});
  }
  // The listener may hold references to locals of the test that has just ended, so it must not
  // outlive that test.
  void TearDown() override {
    SetDeviceStandIns({});
    SetUncaughtFailureListener(nullptr);
  }
  ScratchFolder scratch_;
  // Declared after scratch_ and so destroyed before it: the owner of pending answers ends while
  // the folder still exists.
  Lifetime life_;
};

TEST_F(Device, SecretsInMemoryMakeTheRoundTripLater) {
  bool stored = false;
  StoreSecret(life_.guard(), "autoLoginPin", "4821", [&](bool ok) { stored = ok; });
  EXPECT_FALSE(stored) << "the answer comes on the loop, not during the call";
  ASSERT_TRUE(PumpUntil([&] { return stored; }));

  std::optional<std::string> read;
  ReadSecret(life_.guard(), "autoLoginPin", [&](bool found, const std::string& s) { read = found ? s : "<none>"; });
  ASSERT_TRUE(PumpUntil([&] { return read.has_value(); }));
  EXPECT_EQ(*read, "4821");

  bool deleted = false;
  DeleteSecret(life_.guard(), "autoLoginPin", [&] { deleted = true; });
  ASSERT_TRUE(PumpUntil([&] { return deleted; }));
  // Without the reset the old "4821" would satisfy the pump at once, before the second read had
  // answered.
  read.reset();
  ReadSecret(life_.guard(), "autoLoginPin", [&](bool found, const std::string& s) { read = found ? s : "<none>"; });
  ASSERT_TRUE(PumpUntil([&] { return read.has_value(); }));
  EXPECT_EQ(*read, "<none>");
}

TEST_F(Device, AnswersToAnOwnerThatHasGoneAreDropped) {
  int calls = 0;
  StoreSecret(life_.guard(), "k", "v", [&](bool) { ++calls; });
  SetDeviceStandIns({.scan = [](auto, auto reply, auto) { reply(true, "SITE;7"); }, .memoryKeyring = true});
  ScanQrCode(life_.guard(), [&](bool, const std::string&) { ++calls; });
  EXPECT_EQ(calls, 1) << "a live owner is answered";
  life_.End();
  ScanQrCode(life_.guard(), [&](bool, const std::string&) { ++calls; });
  // The store's answer was still waiting when the owner ended. These rounds give it the chance to
  // arrive, so a count that stays at 1 shows that it was dropped and not merely late.
  for (int i = 0; i < 20; ++i) ProcessEvents(10);
  EXPECT_EQ(calls, 1);
}

TEST_F(Device, AFailingAnswerGoesToTheFailureListener) {
  std::string failure;
  SetUncaughtFailureListener([&](const Failure& f) { failure = f.message; });
  // The exception is thrown while the loop delivers the answer, long after ReadSecret has
  // returned, so no caller could catch it; its message arrives at the listener instead.
  ReadSecret(life_.guard(), "missing", [](bool, const std::string&) { throw std::runtime_error("screen fault"); });
  ASSERT_TRUE(PumpUntil([&] { return !failure.empty(); }));
  EXPECT_EQ(failure, "screen fault");
}

TEST_F(Device, StandInsComeFirstAndUnsafeNamesAreRefused) {
  std::string asked;
  CameraSide side = CameraSide::Back;
  SetDeviceStandIns({.takePhoto =
                         [&](CameraSide s, const std::string& name, std::function<void(bool)> reply) {
                           side = s;
                           asked = name;
                           reply(WriteFile(name, Folder::Temporary, "jpeg"));
                         },
                     .video = [](auto reply) { reply(VideoInfo{.ok = true, .path = "/v.mp4", .durationSeconds = 3}); },
                     .memoryKeyring = true});
  std::optional<bool> taken;
  TakePhoto(life_.guard(), CameraSide::Front, "img_1700000000.jpg", [&](bool ok) { taken = ok; });
  EXPECT_EQ(taken, true);
  EXPECT_EQ(asked, "img_1700000000.jpg");
  EXPECT_EQ(side, CameraSide::Front);
  EXPECT_TRUE(FileExists("img_1700000000.jpg", Folder::Temporary));

  asked.clear();
  taken.reset();
  TakePhoto(life_.guard(), CameraSide::Back, "../settings.txt", [&](bool ok) { taken = ok; });
  ASSERT_TRUE(PumpUntil([&] { return taken.has_value(); }));
  EXPECT_FALSE(*taken);
  EXPECT_EQ(asked, "") << "the stand-in never saw the unsafe name";

  VideoInfo video;
  CaptureVideo(life_.guard(), 30, [&](const VideoInfo& v) { video = v; });
  EXPECT_TRUE(video.ok);
  EXPECT_EQ(video.durationSeconds, 3);
}

TEST_F(Device, WithoutAWindowRequestsThatNeedAPersonEndCancelled) {
  SetDeviceStandIns({});
  std::optional<bool> photo, chosen, scanned;
  std::optional<VideoInfo> captured, picked;
  bool played = false;
  TakePhoto(life_.guard(), CameraSide::Back, "img_1.jpg", [&](bool ok) { photo = ok; });
  ChoosePhoto(life_.guard(), "img_2.jpg", [&](bool ok) { chosen = ok; });
  ScanQrCode(life_.guard(), [&](bool ok, const std::string&) { scanned = ok; });
  CaptureVideo(life_.guard(), 10, [&](const VideoInfo& v) { captured = v; });
  ChooseVideo(life_.guard(), [&](const VideoInfo& v) { picked = v; });
  PlayVideo(life_.guard(), scratch_.path() + "/none.mp4", [&] { played = true; });
  // The optionals are tested for holding a value, not for being true: a photo answered with false
  // ends the wait just as true would.
  ASSERT_TRUE(PumpUntil([&] { return photo && chosen && scanned && captured && picked && played; }));
  EXPECT_FALSE(*photo);
  EXPECT_FALSE(*chosen);
  EXPECT_FALSE(*scanned);
  EXPECT_FALSE(captured->ok);
  EXPECT_FALSE(picked->ok);
}

TEST_F(Device, OnlyWebAddressesWithAHostReachTheBrowser) {
  std::vector<std::string> opened;
  SetDeviceStandIns({.browser =
                         [&](const std::string& url) {
                           opened.push_back(url);
                           return true;
                         },
                     .memoryKeyring = true});
  struct Case {
    std::string url;
    bool opens;
  } cases[] = {
      {"https://hub.example.org/link?token=a%2Fb", true},
      {"HTTP://example.org", true},
      {"http://[::1]:8080/", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"ftp://example.org/x", false},
      {"mailto:someone@example.org", false},
      {"https://", false},
      {"http:/path", false},
      {"//example.org/x", false},
      {"https://example.org/a b", false},
      {"https://example.org/\nx", false},
      {"", false},
  };
  for (const auto& c : cases) {
    opened.clear();
    EXPECT_EQ(OpenInBrowser(c.url), c.opens) << c.url;
    EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
    if (c.opens && !opened.empty()) {
      EXPECT_EQ(opened[0], c.url) << "handed on as written";
    }
  }
}

TEST_F(Device, SuspendAndResumeAreSentOnceEachWay) {
  std::vector<std::string> heard;
  int late = 0;
  {
    // This owner ends with the block, before the first event, so its listener must stay silent and
    // late remains 0.
    Lifetime gone;
    OnSystemEvent(gone.guard(), [&](const std::string&) { ++late; });
  }
  OnSystemEvent(life_.guard(), [&](const std::string& e) { heard.push_back(e); });
  // The state is remembered, and only a change is sent on. The two calls with false give one
  // suspend and the two with true one resume; the dispatched suspend counts as a change too, so
  // the false after it adds nothing. That makes four events in all.
  internal::ApplicationActive(false);  // inactive
  internal::ApplicationActive(false);  // then hidden
  internal::ApplicationActive(true);
  internal::ApplicationActive(true);
  DispatchSystemEvent("applicationSuspend");
  internal::ApplicationActive(false);  // already suspended
  DispatchSystemEvent("applicationResume");
  EXPECT_EQ(heard, (std::vector<std::string>{"applicationSuspend", "applicationResume", "applicationSuspend",
                                             "applicationResume"}));
  EXPECT_EQ(late, 0);
}

TEST_F(Device, PlatformDescribesItself) {
  EXPECT_EQ(PlatformName(), "Linux");
  EXPECT_FALSE(IsSimulator());
  EXPECT_FALSE(DeviceModel().empty());
}

// Pictures made by the qrencode tool, as a fob or a phone screen shows them.
class QrPictures : public Device {
 protected:
  // The skip comes after the base set-up, so the tear-down finds the state it expects; the test
  // body is then not run.
  void SetUp() override {
    Device::SetUp();
    if (std::system("command -v qrencode >/dev/null 2>&1") != 0) GTEST_SKIP() << "qrencode is not installed";
  }
  // The single quotes keep the shell from ending the command at the semicolon in a code, so
  // neither text nor name may contain one. A failed run gives an empty path, which callers assert
  // against.
  std::string Encode(const std::string& text, const std::string& name) {
    std::string path = scratch_.path() + "/" + name;
    std::string command = "qrencode -s 6 -o '" + path + "' '" + text + "'";
    return std::system(command.c_str()) == 0 ? path : "";
  }
};

TEST_F(QrPictures, ACodeIsReadFromAPictureFile) {
  std::string path = Encode("TWSITE01;1234", "fob.png");
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(ReadQrCodeFromFile(path), "TWSITE01;1234");

  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // read. A file that is no picture and one that is missing both give an empty string.
  std::ofstream(scratch_.path() + "/notes.txt") << "no picture here";
  EXPECT_EQ(ReadQrCodeFromFile(scratch_.path() + "/notes.txt"), "");
  EXPECT_EQ(ReadQrCodeFromFile(scratch_.path() + "/missing.png"), "");
}

TEST_F(QrPictures, AChosenPictureBecomesAPrivateJpegOfTheTemporaryFolder) {
  std::string source = Encode("TWSITE01;99", "chosen.png");
  ASSERT_FALSE(source.empty());
  ASSERT_TRUE(internal::ImportPicture(source, "img_1700000000.jpg"));
  std::string saved = PathOf("img_1700000000.jpg", Folder::Temporary);
  std::string bytes = ReadFile("img_1700000000.jpg", Folder::Temporary).value_or("");
  EXPECT_EQ(bytes.substr(0, 3), "\xFF\xD8\xFF") << "a JPEG whatever the source";
  struct stat st {};
  ASSERT_EQ(stat(saved.c_str(), &st), 0);
  // The mask drops the file type bits from the mode; 0600 lets the owner read and write and gives
  // everyone else nothing.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(ReadQrCodeFromFile(saved), "TWSITE01;99") << "the picture survived the conversion";

  std::ofstream(scratch_.path() + "/notes.txt") << "no picture here";
  // A failed import must leave no file behind, and a name that leads out of the folder is refused
  // even though the source is good.
  EXPECT_FALSE(internal::ImportPicture(scratch_.path() + "/notes.txt", "img_2.jpg"));
  EXPECT_FALSE(FileExists("img_2.jpg", Folder::Temporary));
  EXPECT_FALSE(internal::ImportPicture(source, "../img_3.jpg"));
}

// A WAV file of `seconds` of silence: media that every back end can read.
std::string WriteSilence(const std::string& path, int seconds) {
  // One channel of two-byte samples at 8000 a second: 2 seconds make 32000 bytes of sound.
  const uint32_t rate = 8000, bytes = rate * 2 * static_cast<uint32_t>(seconds);
  // WAV numbers are stored lowest byte first, so 8000, which is 0x1F40, is written as 40 1F 00 00.
  auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  // The RIFF size leaves out its own first 8 bytes. The header is 44 bytes long, hence 36 plus the
  // sound: 32036 for 2 seconds.
  std::string wav = "RIFF" + u32(36 + bytes) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(rate) + u32(rate * 2) +
                    u16(2) + u16(16) + "data" + u32(bytes) + std::string(bytes, '\0');
  std::ofstream(path, std::ios::binary) << wav;
  return path;
}

TEST_F(Device, AVideoFileIsReportedWithItsSizeAndLength) {
  std::string path = WriteSilence(scratch_.path() + "/clip.wav", 2);
  std::optional<VideoInfo> info;
  internal::ReadVideoInfo(life_.guard(), path, [&](const VideoInfo& v) { info = v; });
  ASSERT_TRUE(PumpUntil([&] { return info.has_value(); }));
  EXPECT_TRUE(info->ok);
  EXPECT_EQ(info->path, path);
  // The header's 44 bytes and 32000 of sound, 32044 in all.
  EXPECT_EQ(info->sizeBytes, 44 + 8000 * 2 * 2);
  EXPECT_NEAR(info->durationSeconds, 2.0, 0.1);

  std::ofstream(scratch_.path() + "/notes.txt") << "no video here";
  for (const std::string& bad : {scratch_.path() + "/notes.txt", scratch_.path() + "/missing.mp4"}) {
    // Emptied on each pass, or the answer for the previous file would end the wait at once.
    info.reset();
    internal::ReadVideoInfo(life_.guard(), bad, [&](const VideoInfo& v) { info = v; });
    ASSERT_TRUE(PumpUntil([&] { return info.has_value(); })) << bad;
    EXPECT_FALSE(info->ok) << bad;
  }
}

}  // namespace
}  // namespace platform
