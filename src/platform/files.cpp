#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <set>

namespace platform {
namespace {

constexpr QFileDevice::Permissions kOwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOwnerFolder = kOwnerFile | QFileDevice::ExeOwner;

// WriteFile's temporary file for NAME is ".NAME" + kPendingTag + six
// characters, beside NAME: hidden, and never a name the client reads.
constexpr const char* kPendingTag = ".tw-new-";
constexpr size_t kPendingRandom = 6;
constexpr size_t kWritePiece = size_t{64} * 1024;

struct FilesState {
  std::string root;          // empty: the platform's usual per-user places
  std::set<QString> tidied;  // folders already cleared of leftovers
  std::function<void(WriteStep)> writeObserver;
};

FilesState& F() {
  static FilesState state;
  return state;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Creates every missing folder on the way to `path` with owner-only access,
// so that no other user can look into a folder that the client made.
bool MakeFolders(const QString& path) {
  if (path.isEmpty()) return false;
  QString clean = QDir::cleanPath(QDir(path).absolutePath());
  QString walked;
  const QStringList parts = clean.split('/');
  for (int i = 0; i < parts.size(); ++i) {
    walked += (i == 0 ? "" : "/") + parts[i];
    if (walked.isEmpty()) continue;  // the leading "/"
    QFileInfo info(walked);
    if (info.isDir()) continue;
    if (info.exists()) return false;  // a file where a folder should be
    if (!QDir().mkdir(walked, kOwnerFolder) && !QFileInfo(walked).isDir()) return false;
  }
  return true;
}

bool IsPendingName(const QString& fileName) {
  const QString tag = QString::fromLatin1(kPendingTag);
  qsizetype at = fileName.lastIndexOf(tag);
  return fileName.startsWith('.') && at > 1 && fileName.size() == at + tag.size() + qsizetype(kPendingRandom);
}

// Removes what a writer killed part-way left behind: its temporary files,
// which never became the real file.
void RemoveLeftovers(const QString& folder) {
  const QFileInfoList infos = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QFileInfo& info : infos)
    if (IsPendingName(info.fileName())) QFile::remove(info.absoluteFilePath());
}

void Observe(WriteStep step) {
  if (F().writeObserver) F().writeObserver(step);
}

bool WriteAll(int fd, const std::string& content) {
  size_t done = 0;
  while (done < content.size()) {
    size_t piece = std::min(kWritePiece, content.size() - done);
    ssize_t n = ::write(fd, content.data() + done, piece);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
    Observe(WriteStep::Writing);
  }
  return true;
}

// Makes a rename in the folder last through a power cut.
bool SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

// The folder of documents or temporary files, made on first need. Access is
// narrowed to the owner every time, as another program may have widened it.
QString WritableFolder(Folder folder) {
  QString path;
  if (!F().root.empty()) {
    path = Q(F().root) + (folder == Folder::Documents ? "/documents" : "/temporary");
  } else {
    path = QStandardPaths::writableLocation(folder == Folder::Documents ? QStandardPaths::AppDataLocation
                                                                        : QStandardPaths::CacheLocation);
  }
  // Every file's path is asked for through here, hundreds of times as a
  // list of pictures opens: a folder that stands already needs no walk up
  // its path, and one stat tells whether its access has been widened.
  const std::string where = path.toStdString();
  struct stat st {};
  const bool standing = ::stat(where.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
  if (!standing && !MakeFolders(path)) return {};
  if (!standing || (st.st_mode & 07777) != S_IRWXU) ::chmod(where.c_str(), S_IRWXU);
  if (F().tidied.insert(path).second) RemoveLeftovers(path);
  return path;
}

// The program's own read-only files: the folder "resources" beside the
// executable. The client never writes there.
QString ResourcesFolder() { return QCoreApplication::applicationDirPath() + "/resources"; }

QString FolderOf(Folder folder) { return folder == Folder::Resources ? ResourcesFolder() : WritableFolder(folder); }

QString CheckedPath(const std::string& name, Folder folder) {
  if (!IsSafeFileName(name)) return {};
  QString dir = FolderOf(folder);
  if (dir.isEmpty()) return {};
  QString path = dir + "/" + Q(name);
  // A resource not installed beside the program is the one built into it.
  if (folder == Folder::Resources && !QFileInfo::exists(path)) return QStringLiteral(":/tendwick/resources/") + Q(name);
  return path;
}

std::optional<std::string> ReadWhole(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return data.toStdString();
}

}  // namespace

void SetDataRoot(const std::string& root) {
  F().root = root;
  // A new root is a new start: its folders are cleared of leftovers again.
  F().tidied.clear();
  WritableFolder(Folder::Documents);
  WritableFolder(Folder::Temporary);
}

std::string FolderPath(Folder folder) { return FolderOf(folder).toStdString(); }

bool IsSafeFileName(const std::string& name) {
  if (name.empty() || name == ".") return false;
  if (name.find('\0') != std::string::npos) return false;
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return false;
  return name.find("..") == std::string::npos;
}

std::string PathOf(const std::string& name, Folder folder) { return CheckedPath(name, folder).toStdString(); }

bool FileExists(const std::string& name, Folder folder) {
  QString path = CheckedPath(name, folder);
  if (path.isEmpty()) return false;
  QFileInfo info(path);
  return info.isFile() && info.isReadable();
}

std::optional<std::string> ReadFile(const std::string& name, Folder folder) {
  return ReadWhole(CheckedPath(name, folder));
}

bool WriteFile(const std::string& name, Folder folder, const std::string& content) {
  if (folder == Folder::Resources) return false;
  QString path = CheckedPath(name, folder);
  if (path.isEmpty()) return false;
  const std::string target = path.toStdString();
  const std::string dir = FolderOf(folder).toStdString();
  std::string temporary = dir + "/." + name + kPendingTag + std::string(kPendingRandom, 'X');
  // mkstemp makes the file for the owner alone, before any content.
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  Observe(WriteStep::Opened);
  bool written = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && WriteAll(fd, content) && ::fsync(fd) == 0;
  if (::close(fd) != 0) written = false;
  if (!written) {
    ::unlink(temporary.c_str());
    return false;
  }
  Observe(WriteStep::FileSynced);
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  Observe(WriteStep::Renamed);
  // The new content is in place; a folder that cannot be flushed only
  // leaves the rename to the system's own time.
  SyncFolder(dir);
  Observe(WriteStep::FolderSynced);
  return true;
}

bool AppendFile(const std::string& name, Folder folder, const std::string& content) {
  if (folder == Folder::Resources) return false;
  QString path = CheckedPath(name, folder);
  if (path.isEmpty()) return false;
  QFile file(path);
  // The permissions apply when the file is made here.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append, kOwnerFile)) return false;
  QByteArray data = QByteArray::fromStdString(content);
  return file.write(data) == data.size() && file.flush();
}

bool RemoveFile(const std::string& name, Folder folder) {
  if (folder == Folder::Resources) return false;
  QString path = CheckedPath(name, folder);
  if (path.isEmpty() || QFileInfo(path).isDir()) return false;
  return QFile::remove(path);
}

namespace {

// Now as the file system stamps files: the time of a file just written in
// the folder. Ages are measured against it, so that they hold whatever the
// process's own clock says (a clock set for a test, a device whose clock was
// changed); the system's clock stands in when nothing can be written there.
QDateTime FileSystemNow(const QString& dir) {
  QTemporaryFile probe(dir + "/.now-XXXXXX");
  if (probe.open() && probe.write("0", 1) == 1 && probe.flush()) {
    QDateTime stamped = QFileInfo(probe.fileName()).lastModified().toUTC();
    if (stamped.isValid()) return stamped;
  }
  return QDateTime::currentDateTimeUtc();
}

}  // namespace

std::vector<FileEntry> ListFolder(Folder folder) {
  std::vector<FileEntry> entries;
  QString dir = FolderOf(folder);
  if (dir.isEmpty()) return entries;
  const QDateTime now = FileSystemNow(dir);
  const QFileInfoList infos = QDir(dir).entryInfoList(
      QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QFileInfo& info : infos) {
    FileEntry entry;
    entry.name = info.fileName().toStdString();
    entry.modifiedSecondsAgo = static_cast<double>(info.lastModified().toUTC().msecsTo(now)) / 1000.0;
    entry.size = info.isDir() ? 0 : info.size();
    entry.isFolder = info.isDir();
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::optional<std::string> ReadPath(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos) return std::nullopt;
  return ReadWhole(Q(path));
}

void SetWriteObserver(std::function<void(WriteStep)> observer) { F().writeObserver = std::move(observer); }

}  // namespace platform
