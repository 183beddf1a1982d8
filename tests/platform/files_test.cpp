/*
 * Checks the platform's file functions against a real directory tree: which names are refused,
 * what permission bits result, and how writing, appending, removing and listing behave. The
 * fixture points the data root at a scratch folder before each of its tests, so the Documents and
 * Temporary folders lie beneath it. Tests act through the platform calls, then often look at the
 * disk with stat, a plain stream or std::filesystem, so that the code under test does not vouch
 * for itself.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>

#include <filesystem>
#include <fstream>

#include "scratch_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Gives the permission bits alone, without the file type. A path that cannot be examined gives 0,
// which fails a comparison with 0600 or 0700.
unsigned Mode(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

// Reads without ReadFile, so it can also reach paths outside the platform's folders. A missing
// file gives an empty string.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Files : public ::testing::Test {
 protected:
  void SetUp() override { SetDataRoot(scratch_.path() + "/data"); }
  std::string root() const { return scratch_.path() + "/data"; }
  // Built with the fixture object, which GoogleTest makes anew for each test, so its path exists
  // before SetUp uses it.
  ScratchFolder scratch_;
};

TEST(FileNames, OnlyPlainNamesAreSafe) {
  struct Case {
    std::string name;
    bool safe;
  } cases[] = {
      {"settings.txt", true},
      {"img_1700000000.jpg", true},
      {".hidden", true},
      {"name with spaces.txt", true},
      {"r\xC3\xA9sident.jpg", true},
      {"", false},
      {".", false},
      {"..", false},
      {"../settings.txt", false},
      {"a..b", false},
      {"a/b", false},
      {"/etc/passwd", false},
      {"a\\b", false},
      {std::string("a\0b", 3), false},
      {std::string("\0", 1), false},
  };
  // The names holding a NUL are built with explicit lengths; from the bare literal, "a\0b" would
  // shrink to "a".
  for (const auto& c : cases) EXPECT_EQ(IsSafeFileName(c.name), c.safe) << "name: \"" << c.name << "\"";
}

TEST_F(Files, UnsafeNamesNeverReachTheFileSystem) {
  // Lies one level above both folders, exactly where "../outside.txt" leads from either, so a name
  // let through would replace, lengthen or delete it.
  std::ofstream(root() + "/outside.txt") << "keep";
  for (const std::string& name : {std::string("../outside.txt"), std::string("..")}) {
    for (Folder folder : {Folder::Documents, Folder::Temporary}) {
      EXPECT_EQ(PathOf(name, folder), "");
      EXPECT_FALSE(FileExists(name, folder));
      EXPECT_FALSE(ReadFile(name, folder));
      EXPECT_FALSE(WriteFile(name, folder, "replaced"));
      EXPECT_FALSE(AppendFile(name, folder, "added"));
      EXPECT_FALSE(RemoveFile(name, folder));
    }
  }
  EXPECT_EQ(Slurp(root() + "/outside.txt"), "keep");
}

TEST_F(Files, FoldersAndFilesAreTheOwnersAlone) {
  EXPECT_EQ(FolderPath(Folder::Documents), root() + "/documents");
  EXPECT_EQ(FolderPath(Folder::Temporary), root() + "/temporary");
  EXPECT_EQ(Mode(root() + "/documents"), 0700u);
  EXPECT_EQ(Mode(root() + "/temporary"), 0700u);
  // A folder that another program widened is narrowed again at its next use.
  chmod((root() + "/documents").c_str(), 0755);
  // A lookup that finds nothing is already such a use: it returns false, yet takes the folder from
  // 0755 back to 0700.
  EXPECT_FALSE(FileExists("nothing.txt", Folder::Documents));
  EXPECT_EQ(Mode(root() + "/documents"), 0700u);

  ASSERT_TRUE(WriteFile("settings.txt", Folder::Documents, "SiteCode:ABC\n"));
  EXPECT_EQ(Mode(PathOf("settings.txt", Folder::Documents)), 0600u);
  ASSERT_TRUE(AppendFile("twlog.txt", Folder::Documents, "Log Entry Start: \n"));
  EXPECT_EQ(Mode(PathOf("twlog.txt", Folder::Documents)), 0600u);

  // A file that another program left readable by all is narrowed when replaced.
  std::string cached = PathOf("picture.jpg", Folder::Temporary);
  std::ofstream(cached) << "old";
  // Set explicitly, because the mode the stream gave the new file depends on the process's umask.
  chmod(cached.c_str(), 0644);
  ASSERT_TRUE(WriteFile("picture.jpg", Folder::Temporary, "new"));
  EXPECT_EQ(Mode(cached), 0600u);
}

TEST_F(Files, WriteReplacesTheFileWholeAndLeavesNothingAside) {
  ASSERT_TRUE(WriteFile("settings.txt", Folder::Documents, "first\n"));
  std::string path = PathOf("settings.txt", Folder::Documents);
  // A second name for the old file: written in place, it would change too.
  fs::create_hard_link(path, scratch_.path() + "/old-settings");
  ASSERT_TRUE(WriteFile("settings.txt", Folder::Documents, "second\n"));
  EXPECT_EQ(ReadFile("settings.txt", Folder::Documents), "second\n");
  EXPECT_EQ(Slurp(scratch_.path() + "/old-settings"), "first\n");
  // The hard link lies outside this folder, so a count of 2 would mean the write left a working
  // file behind.
  ASSERT_EQ(ListFolder(Folder::Documents).size(), 1u);

  ASSERT_TRUE(AppendFile("twlog.txt", Folder::Documents, "one\n"));
  ASSERT_TRUE(AppendFile("twlog.txt", Folder::Documents, "two\n"));
  EXPECT_EQ(ReadFile("twlog.txt", Folder::Documents), "one\ntwo\n");

  // Four bytes, with a NUL inside and one that is not valid UTF-8: content must come back by
  // length, not as text.
  std::string binary("a\0b\xff", 4);
  ASSERT_TRUE(WriteFile("blob", Folder::Temporary, binary));
  EXPECT_EQ(ReadFile("blob", Folder::Temporary), binary);
  EXPECT_EQ(ReadPath(PathOf("blob", Folder::Temporary)), binary);
  EXPECT_TRUE(RemoveFile("blob", Folder::Temporary));
  EXPECT_FALSE(FileExists("blob", Folder::Temporary));
  // Removing a file that is no longer there counts as a failure, not as a success with nothing to
  // do.
  EXPECT_FALSE(RemoveFile("blob", Folder::Temporary));
  EXPECT_FALSE(ReadFile("blob", Folder::Temporary));
  EXPECT_FALSE(ReadPath(scratch_.path() + "/missing.jpg"));
}

TEST_F(Files, ResourcesAreReadOnly) {
  EXPECT_FALSE(WriteFile("settings.txt", Folder::Resources, "x"));
  EXPECT_FALSE(AppendFile("twlog.txt", Folder::Resources, "x"));
  EXPECT_FALSE(RemoveFile("settings.txt", Folder::Resources));
  // Also shows that the refused write above created nothing.
  EXPECT_FALSE(FileExists("settings.txt", Folder::Resources));
}

TEST_F(Files, ListingGivesAgeBySizeAndKind) {
  ASSERT_TRUE(WriteFile("resimage_7.jpg", Folder::Temporary, "12345"));
  ASSERT_TRUE(WriteFile("img_1.jpg", Folder::Temporary, "1"));
  fs::create_directory(FolderPath(Folder::Temporary) + "/sub");
  // An hour older than the file just written, by the file system's clock
  // (which the process's own clock need not agree with), read as the
  // listing reads it.
  struct statx written {};
  ASSERT_EQ(statx(AT_FDCWD, PathOf("img_1.jpg", Folder::Temporary).c_str(), 0, STATX_MTIME, &written), 0);
  const time_t hourBefore = static_cast<time_t>(written.stx_mtime.tv_sec) - 3600;
  struct timeval times[2] = {{hourBefore, 0}, {hourBefore, 0}};
  ASSERT_EQ(utimes(PathOf("resimage_7.jpg", Folder::Temporary).c_str(), times), 0);

  // The entries were made in the order resimage_7.jpg, img_1.jpg, sub; the positions expected
  // below follow their names instead.
  auto entries = ListFolder(Folder::Temporary);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].name, "img_1.jpg");
  // A minute's tolerance absorbs a slow run, yet stays far below the 3600 seconds that separate
  // the two files.
  EXPECT_NEAR(entries[0].modifiedSecondsAgo, 0, 60);
  EXPECT_EQ(entries[1].name, "resimage_7.jpg");
  EXPECT_NEAR(entries[1].modifiedSecondsAgo, 3600, 60);
  EXPECT_EQ(entries[1].size, 5);
  EXPECT_FALSE(entries[1].isFolder);
  EXPECT_EQ(entries[2].name, "sub");
  EXPECT_TRUE(entries[2].isFolder);
}

}  // namespace
}  // namespace platform
