#include "platform/files.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform {
namespace {

constexpr QFileDevice::Permissions kOwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOwnerFolder = kOwnerFile | QFileDevice::ExeOwner;

struct FilesState {
  std::string root;  // empty: the platform's usual per-user places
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
  if (!MakeFolders(path)) return {};
  QFile::setPermissions(path, kOwnerFolder);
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
  // Written beside the file and renamed over it: a reader sees the old
  // content or the new, never half of one.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // Narrowed before any content is written, and kept through the rename.
  if (!file.setPermissions(kOwnerFile)) {
    file.cancelWriting();
    return false;
  }
  QByteArray data = QByteArray::fromStdString(content);
  if (file.write(data) != data.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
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

std::vector<FileEntry> ListFolder(Folder folder) {
  std::vector<FileEntry> entries;
  QString dir = FolderOf(folder);
  if (dir.isEmpty()) return entries;
  const QDateTime now = QDateTime::currentDateTimeUtc();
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

}  // namespace platform
