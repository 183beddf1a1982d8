#pragma once
// What a file was when it was read, for the caches of what files hold (their
// decoded pictures, their sizes). A kept picture that a fresh download found
// unchanged is only made new: its times move on (its age counts from then)
// and its bytes stay. Such a file is still what a cache read, though its
// stamp says otherwise; the caches ask here.
#include <sys/stat.h>

#include <string>

namespace platform::internal {

struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  long long size = -1;  // -1: no such file
  timespec modified{}, changed{};
  bool operator==(const FileStamp& o) const;
};

FileStamp StampOfFile(const std::string& path);
// Makes a file new (its times now) whose bytes a download brought again.
void TouchUnchangedFile(const std::string& path);
// The same in two steps: the touch itself, on any thread, and then, on the
// loop, the record that what the file holds is unchanged. Until it is
// recorded, the file only counts as changed.
struct UnchangedTouch {
  FileStamp before, after;
};
UnchangedTouch TouchFile(const std::string& path);
void RecordUnchangedTouch(const std::string& path, const UnchangedTouch& touch);
// Whether the file holds what it held when its stamp was `read`, its stamp
// being `now`: the same stamp, or made new since only by TouchUnchangedFile.
bool SameContent(const std::string& path, const FileStamp& read, const FileStamp& now);

}  // namespace platform::internal
