#pragma once
// The picture pipeline and the fonts, for the display list's own use.
// Screens name pictures by path ("Images/doneIcon.png"); each name resolves
// to an SVG drawn for it, or to a row of the icon table (icon, colour,
// optional caption and backing shape), never to a grey box.
#include <QFile>
#include <QFont>
#include <QImage>
#include <QImageReader>
#include <QSizeF>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace platform::internal {

// Registers the built-in fonts and reads the picture tables; once, at start.
void LoadPictureResources();

// Whether a picture name resolves. Asking this does not count a name as
// missing; asking for its size or a rendering does.
bool PictureExists(const std::string& name);
// The picture's natural size in canvas units (used when a screen gives none).
QSizeF PictureNaturalSize(const std::string& name);
// Renders the picture at exactly w by h device pixels (sharp at any window
// size). A null image for a name that does not resolve.
QImage RenderPicture(const std::string& name, int w, int h);
// A w by h window onto the picture drawn into `full` (in the window's
// pixels; its corner may lie outside the window): only the window's pixels
// are rasterised.
QImage RenderPicture(const std::string& name, int w, int h, const QRectF& full);
// The SVG of a picture drawn from a file of its own; empty for an icon row, a
// generated picture or a name that does not resolve.
QByteArray DrawnSvg(const std::string& name);
// Renders an SVG as RenderPicture renders a drawn picture, with a renderer of
// its own, so that any thread may call it.
QImage RenderSvg(const QByteArray& svg, int w, int h, const QRectF& full);
// Every name the pipeline resolves, as a screen would give it (the tour
// checks screens against it): drawn pictures as "Images/<path>.png", icon
// rows as the table names them.
std::vector<std::string> AllPictureNames();
// Names that screens asked for and that did not resolve, since the last call.
std::vector<std::string> TakeMissingPictures();

// The font for a font name as screens give it ("Arial", "Arial-Bold",
// "Poppins-Medium", "Mulish-Regular", "ArchivoBlack-Regular", ...), at a
// pixel size in canvas units.
QFont FontFor(const std::string& name, double size);

// A picture file opened once for reading. The two kinds the home sends, JPEG
// and PNG, are known by their first bytes, whatever the name says, and go to
// their own reader on the file already open; anything else is read by name,
// its kind decided by the name and then the content (or by the content
// alone when asked).
class PictureFileReader {
 public:
  explicit PictureFileReader(const std::string& path, bool kindFromContent = false);
  QImageReader& reader() { return *reader_; }
  // "jpeg" or "png" when the first bytes said so, else empty.
  const QByteArray& kind() const { return kind_; }

 private:
  QFile file_;
  QByteArray kind_;
  std::unique_ptr<QImageReader> reader_;
};

// Starts decoding a picture file at pw by ph device pixels on the picture
// threads, for the frame that will first show it; that frame waits for it
// instead of decoding it again.
void PrepareFilePicture(const std::string& path, int pw, int ph);

// Loads the readers of the kinds of picture other than PNG and JPEG. They are
// plug-ins, loaded the first time a picture is read whose kind only its
// content tells, which cost that picture 2 to 3 ms; the link has them loaded
// on a landing thread as it starts. Any thread.
void LoadPictureReaders();

// Registers the built-in fonts; part of LoadPictureResources.
void LoadFonts();

}  // namespace platform::internal
