// A client killed while it writes its settings file starts again with the
// old settings or the new ones, whole: a child process rewrites a large
// settings file and is killed part-way, at every step of one write and at
// random moments of many, and each time a fresh start reads the file back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <thread>

#include "core/files/local_files.h"
#include "core/state/session.h"
#include "platform/files.h"

extern char** environ;

namespace core {
namespace {

namespace fs = std::filesystem;
using platform::Folder;
using platform::WriteStep;

// Large enough that a write takes many steps and some milliseconds.
constexpr size_t kNameBytes = 1 << 20;

struct Child {
  pid_t pid = -1;
  int out = -1;  // its standard output
};

Child StartWriter(const std::string& root, const std::vector<std::string>& more = {}) {
  std::vector<std::string> args = {TW_SETTINGS_WRITER, root, std::to_string(kNameBytes)};
  args.insert(args.end(), more.begin(), more.end());
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  Child child;
  if (posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) child.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  child.out = pipeFds[0];
  return child;
}

// Waits for "ready": the child is past its start and in its first write.
bool Ready(const Child& child) {
  char text[6] = {};
  size_t got = 0;
  while (got < 5) {
    ssize_t n = read(child.out, text + got, 5 - got);
    if (n <= 0) return false;
    got += static_cast<size_t>(n);
  }
  return std::string(text) == "ready";
}

// How the child ended: true when by SIGKILL.
bool Killed(Child& child) {
  int status = 0;
  waitpid(child.pid, &status, 0);
  close(child.out);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

class SettingsCrash : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = (fs::temp_directory_path() / ("tw_crash_" + std::to_string(getpid()))).string();
    platform::SetDataRoot(root_);
    // The old settings, as the client wrote them before.
    State().InitVariables();
    State().SiteCode = "SIT-O";
    State().TabletName = std::string(kNameBytes, 'O');
    CreateSettingsFile();
  }
  void TearDown() override {
    platform::SetWriteObserver(nullptr);
    fs::remove_all(root_);
  }

  int Leftovers() const {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(root_ + "/documents"))
      if (entry.path().filename() != "settings.txt") ++n;
    return n;
  }

  // Starts the client again and reads the settings as it does: the version
  // found ("O", "A" or "B"), with every field of that version whole.
  std::string Restart() {
    platform::SetDataRoot(root_);
    EXPECT_EQ(Leftovers(), 0) << "a killed writer's temporary file is removed at start";
    State().InitVariables();
    LoadSettingsFile();
    std::string site = State().SiteCode.Text();
    if (site.size() != 5 || site.rfind("SIT-", 0) != 0) return "torn site code: " + site.substr(0, 20);
    std::string name = State().TabletName.Text();
    if (name != std::string(kNameBytes, site[4])) return "torn device name beside " + site;
    return site.substr(4);
  }

  std::string root_;
};

TEST_F(SettingsCrash, WriteSyncsTheFileBeforeTheRenameAndTheFolderAfter) {
  std::vector<WriteStep> steps;
  platform::SetWriteObserver([&](WriteStep step) { steps.push_back(step); });
  ASSERT_TRUE(platform::WriteFile("settings.txt", Folder::Documents, std::string(200 * 1024, 'x')));
  std::vector<WriteStep> expected = {WriteStep::Opened,  WriteStep::Writing,     WriteStep::Writing,
                                     WriteStep::Writing, WriteStep::Writing,     WriteStep::FileSynced,
                                     WriteStep::Renamed, WriteStep::FolderSynced};
  EXPECT_EQ(steps, expected);
}

TEST_F(SettingsCrash, KilledAtEveryStepOfAWriteTheOldOrTheNewIsRead) {
  // Opened, one step a 64 KiB piece (the line is the name and some hundred
  // bytes more), then synced, renamed, folder synced.
  const long pieces = static_cast<long>(kNameBytes / (64 * 1024) + 1);
  const long steps = 1 + pieces + 3;
  for (long step = 0; step < steps; ++step) {
    Child child = StartWriter(root_, {std::to_string(step)});
    ASSERT_GT(child.pid, 0);
    ASSERT_TRUE(Ready(child));
    ASSERT_TRUE(Killed(child)) << "step " << step;
    // Until the rename the old file stands; from it on, the new one.
    bool renamed = step >= steps - 2;
    EXPECT_EQ(Restart(), renamed ? "B" : "O") << "killed at step " << step;
  }
}

TEST_F(SettingsCrash, KilledAtRandomWhileRewritingAWholeVersionIsRead) {
  // Kills spread over about three writes, however fast this disk is.
  auto start = std::chrono::steady_clock::now();
  CreateSettingsFile();
  auto writeUs = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  std::mt19937 random(20240611);
  std::uniform_int_distribution<long> delayUs(0, std::max<long>(2000, 3 * writeUs.count()));
  int seenA = 0, seenB = 0, leftovers = 0;
  for (int round = 0; round < 40; ++round) {
    Child child = StartWriter(root_);
    ASSERT_GT(child.pid, 0);
    ASSERT_TRUE(Ready(child));
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    kill(child.pid, SIGKILL);
    ASSERT_TRUE(Killed(child));
    leftovers += Leftovers();
    std::string version = Restart();
    ASSERT_TRUE(version == "O" || version == "A" || version == "B") << version << " in round " << round;
    seenA += version == "A";
    seenB += version == "B";
  }
  // The kills fell inside writes (they left temporary files) and after
  // whole ones (new versions were read).
  EXPECT_GT(leftovers, 0);
  EXPECT_GT(seenA + seenB, 0);
}

TEST_F(SettingsCrash, OnlyTheWritersOwnTemporaryFilesAreRemovedAtStart) {
  std::string documents = root_ + "/documents/";
  for (const char* name : {".settings.txt.tw-new-Ab12Cd", ".attempts.txt.tw-new-zzzzzz", "keep.tw-new-Ab12Cd",
                           ".settings.txt.tw-new-toolong", ".tw-new-Ab12Cd", "settings.txt.Ab12Cd"})
    std::ofstream(documents + name) << "x";
  platform::SetDataRoot(root_);
  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator(documents)) left.insert(entry.path().filename().string());
  EXPECT_EQ(left, (std::set<std::string>{"settings.txt", "keep.tw-new-Ab12Cd", ".settings.txt.tw-new-toolong",
                                         ".tw-new-Ab12Cd", "settings.txt.Ab12Cd"}));
}

}  // namespace
}  // namespace core
