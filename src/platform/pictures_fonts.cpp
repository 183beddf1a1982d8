// The fonts built into the program, under the names that screens give them.
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QResource>
#include <QString>
#include <QThread>
#include <QtGlobal>
#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/pictures_internal.h"

// For builds with LeakSanitizer: the system's font configuration library,
// through which fonts are added at run time, keeps what it allocates for
// them until exit without freeing it. Further suppressions of the platform
// belong here too, as a program may define this only once. The sanitizer
// runtime looks these up by their reserved names.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace platform::internal {
namespace {

struct Face {
  const char* file;  // under :/tendwick/fonts/
  QFont::Weight weight;
};

// Each name a screen may give, lower-cased with everything but letters and
// digits removed, so that "Poppins-Medium", "Poppins-Medium.ttf" and
// "poppins medium" are one name. Arial is drawn with Liberation Sans, which
// has its metrics, and Arial Black with Archivo Black. Mulish has no medium
// and extra-bold faces of its own: the regular and bold files stand in.
const std::map<std::string, Face, std::less<>>& Faces() {
  static const std::map<std::string, Face, std::less<>> faces = {
      {"arial", {"LiberationSans-Regular.ttf", QFont::Normal}},
      {"arialregular", {"LiberationSans-Regular.ttf", QFont::Normal}},
      {"arialmt", {"LiberationSans-Regular.ttf", QFont::Normal}},
      {"nativesystemfont", {"LiberationSans-Regular.ttf", QFont::Normal}},
      {"arialbold", {"LiberationSans-Bold.ttf", QFont::Bold}},
      {"arialbd", {"LiberationSans-Bold.ttf", QFont::Bold}},
      {"arialboldmt", {"LiberationSans-Bold.ttf", QFont::Bold}},
      {"nativesystemfontbold", {"LiberationSans-Bold.ttf", QFont::Bold}},
      {"arialblack", {"ArchivoBlack-Regular.ttf", QFont::Normal}},
      {"ariblk", {"ArchivoBlack-Regular.ttf", QFont::Normal}},
      {"archivoblack", {"ArchivoBlack-Regular.ttf", QFont::Normal}},
      {"archivoblackregular", {"ArchivoBlack-Regular.ttf", QFont::Normal}},
      {"poppinslight", {"Poppins-Light.ttf", QFont::Light}},
      {"poppins", {"Poppins-Regular.ttf", QFont::Normal}},
      {"poppinsregular", {"Poppins-Regular.ttf", QFont::Normal}},
      {"poppinsmedium", {"Poppins-Medium.ttf", QFont::Medium}},
      {"poppinssemibold", {"Poppins-SemiBold.ttf", QFont::DemiBold}},
      {"poppinsbold", {"Poppins-Bold.ttf", QFont::Bold}},
      {"poppinsextrabold", {"Poppins-ExtraBold.ttf", QFont::ExtraBold}},
      {"mulishlight", {"Mulish-Light.ttf", QFont::Light}},
      {"mulish", {"Mulish-Regular.ttf", QFont::Normal}},
      {"mulishregular", {"Mulish-Regular.ttf", QFont::Normal}},
      {"mulishmedium", {"Mulish-Regular.ttf", QFont::Normal}},
      {"mulishsemibold", {"Mulish-SemiBold.ttf", QFont::DemiBold}},
      {"mulishbold", {"Mulish-Bold.ttf", QFont::Bold}},
      {"mulishextrabold", {"Mulish-Bold.ttf", QFont::Bold}},
  };
  return faces;
}

std::string Normalised(std::string_view name) {
  if (name.size() > 4) {
    std::string_view tail = name.substr(name.size() - 4);
    if (tail == ".ttf" || tail == ".otf" || tail == ".TTF" || tail == ".OTF") name.remove_suffix(4);
  }
  std::string key;
  for (char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c)))
      key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return key;
}

// Font file name to the family it registered under.
std::map<std::string, QString>& Families() {
  static std::map<std::string, QString> families;
  return families;
}

// Qt lets go of a font engine that no font holds once its cache has grown,
// and makes it again when the face and size are next asked for, sooner or
// later in a run as its cache is cleared. The words of three of the tour's
// screens came out a shade otherwise in one run out of a few, and in none
// with the engines held; making one again costs 0.1 to 0.3 ms besides. So
// each face and size that the loop's thread is given is held by one font, its
// engine made, for the run (Qt keeps engines by thread; other threads' fonts
// are not held). Screens use a hundred or so; past a bound, fonts are given
// out unheld.
void KeepEngine(const QFont& font, const char* file) {
  constexpr size_t kMostKept = 512;
  const QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() != app->thread()) return;
  // Never freed: the engines live as long as the process.
  static auto* kept = new std::map<std::pair<std::string, int>, QFont>;
  if (kept->size() >= kMostKept) return;
  auto [it, added] = kept->try_emplace({file, font.pixelSize()}, font);
  if (added) (void)QFontMetricsF(it->second).height();
}

}  // namespace

void LoadFonts() {
  if (!Families().empty()) return;
  for (const auto& [key, face] : Faces()) {
    if (Families().count(face.file)) continue;
    // The font engine is given the bytes where they lie in the program (the
    // fonts are built in uncompressed); from a file name it would read a
    // copy of each, and then a second copy of each face it opens.
    QResource resource(QStringLiteral(":/tendwick/fonts/") + QString::fromUtf8(face.file));
    QByteArray data = resource.compressionAlgorithm() == QResource::NoCompression
                          ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size())
                          : resource.uncompressedData();
    int id = QFontDatabase::addApplicationFontFromData(data);
    QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty()) {
      qWarning("Built-in font %s could not be loaded", face.file);
      continue;
    }
    Families()[face.file] = families.first();
  }
}

QFont FontFor(const std::string& name, double size) {
  LoadPictureResources();
  auto it = Faces().find(Normalised(name));
  // An unknown name is drawn in the plain face rather than in whatever the
  // system would pick.
  const Face& face = it != Faces().end() ? it->second : Faces().at("arial");
  QFont font(Families()[face.file]);
  font.setWeight(face.weight);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
  // Unhinted outlines keep text the same shape at every window size, so that
  // layouts measured on the canvas hold when the window is scaled.
  font.setHintingPreference(QFont::PreferNoHinting);
  KeepEngine(font, face.file);
  return font;
}

}  // namespace platform::internal
