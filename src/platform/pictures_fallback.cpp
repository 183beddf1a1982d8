// Placeholder until the picture pipeline lands: fonts from the system.
#include <QFontDatabase>

#include "platform/pictures_internal.h"

namespace platform::internal {
namespace {
std::vector<std::string>& Missing() {
  static std::vector<std::string> m;
  return m;
}
}  // namespace
void LoadPictureResources() {
  QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf");
  QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf");
}
bool PictureExists(const std::string&) { return false; }
QSizeF PictureNaturalSize(const std::string&) { return QSizeF(40, 40); }
QImage RenderPicture(const std::string& name, int w, int h) {
  // Noted on each call, even for a name already in the list, so repeated draws give repeated
  // entries until TakeMissingPictures empties it.
  Missing().push_back(name);
  (void)w;
  (void)h;
  return {};
}
std::vector<std::string> AllPictureNames() { return {}; }
std::vector<std::string> TakeMissingPictures() { return std::exchange(Missing(), {}); }
QFont FontFor(const std::string& name, double size) {
  QFont f("Liberation Sans");
  // Rounds to the nearest whole pixel, 12.5 to 13, and holds at 1, since Qt refuses a pixel size
  // of 0 or less: 0.3 gives 1.
  f.setPixelSize(std::max(1, static_cast<int>(size + 0.5)));
  // The match is by case: "Poppins-SemiBold" turns bold, "arialbold" does not.
  if (name.find("Bold") != std::string::npos) f.setBold(true);
  return f;
}
}  // namespace platform::internal
