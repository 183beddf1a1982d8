#pragma once
// Files in the client's own folders: documents (settings, markers, the
// offline database, the log) and temporary (cached pictures). Both live in
// the platform's usual per-user places and are readable by that user alone.
// Names given here are plain file names: a name holding a path separator or
// "..", or empty, is refused, so that no reply can reach another file.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Resources are the program's own files, read-only: the folder "resources"
// beside the executable, else the copy built into the program.
enum class Folder { Documents, Temporary, Resources };

// Points the folders elsewhere (the driver's --data DIR, tests): DIR/documents
// and DIR/temporary. Creates them.
void SetDataRoot(const std::string& root);
std::string FolderPath(Folder folder);

bool IsSafeFileName(const std::string& name);
// Full path of a name in a folder; empty when the name is not safe.
std::string PathOf(const std::string& name, Folder folder);

bool FileExists(const std::string& name, Folder folder);
std::optional<std::string> ReadFile(const std::string& name, Folder folder);
// Replaces the file atomically: written whole to a temporary file beside it,
// flushed to the disk, renamed over it, and the folder flushed, so that a
// reader after a crash or a power cut finds the old content or the new,
// never a part. Temporary files that a killed writer left behind are
// removed the first time a process uses the folder. Files made here are
// readable by the user alone; Resources refuse every change.
bool WriteFile(const std::string& name, Folder folder, const std::string& content);
bool AppendFile(const std::string& name, Folder folder, const std::string& content);
bool RemoveFile(const std::string& name, Folder folder);

struct FileEntry {
  std::string name;
  double modifiedSecondsAgo = 0;  // by the wall clock
  int64_t size = 0;
  bool isFolder = false;
};
std::vector<FileEntry> ListFolder(Folder folder);

// Reads a file by full path (a photo chosen by the user).
std::optional<std::string> ReadPath(const std::string& path);

// The steps of WriteFile in their order; Writing comes after each piece of
// the content (pieces of 64 KiB).
enum class WriteStep { Opened, Writing, FileSynced, Renamed, FolderSynced };
// A test hook: called at each step of every WriteFile (nullptr: none).
void SetWriteObserver(std::function<void(WriteStep)> observer);

}  // namespace platform
