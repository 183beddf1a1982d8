/*
 * Looks for a library by file name in a short, ordered list of folders, opens it and returns the
 * address of one symbol in it.
 */
#include "platform/plugins_internal.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

namespace platform::internal {

void* PluginEntry(const char* fileName, const char* symbol) {
  QStringList places = {QCoreApplication::applicationDirPath(), QCoreApplication::applicationDirPath() + "/.."};
#ifdef TW_PLUGIN_DIR
  places << QStringLiteral(TW_PLUGIN_DIR);
#endif
  for (const QString& place : places) {
    QString path = QDir(place).filePath(QString::fromUtf8(fileName));
    if (!QFile::exists(path)) continue;
    void* library = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) continue;
    // The handle stays open, as the address returned points into the library. Without the symbol,
    // the search goes on to the next folder.
    if (void* entry = dlsym(library, symbol)) return entry;
  }
  return nullptr;
}

}  // namespace platform::internal
