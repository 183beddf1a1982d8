#include <gtest/gtest.h>

#include <QColor>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QSvgRenderer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_stamp_internal.h"
#include "platform/kept_drawings.h"
#include "platform/node_internal.h"
#include "platform/pictures.h"
#include "platform/pictures_internal.h"

namespace platform::internal {
namespace {

// Pixels that are not fully transparent, and the distinct colours among them.
struct Ink {
  int painted = 0;
  int colours = 0;
};
Ink InkOf(const QImage& image) {
  Ink ink;
  std::vector<QRgb> seen;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      QRgb px = image.pixel(x, y);
      if (qAlpha(px) == 0) continue;
      ++ink.painted;
      if (seen.size() < 64 && std::find(seen.begin(), seen.end(), px) == seen.end()) seen.push_back(px);
    }
  }
  ink.colours = static_cast<int>(seen.size());
  return ink;
}

bool HasColour(const QImage& image, QColor colour) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      QColor c = image.pixelColor(x, y);
      if (c.alpha() == 255 && std::abs(c.red() - colour.red()) < 8 && std::abs(c.green() - colour.green()) < 8 &&
          std::abs(c.blue() - colour.blue()) < 8)
        return true;
    }
  }
  return false;
}

TEST(Pictures, DrawnAndTablePicturesRenderAtTheSizeAsked) {
  LoadPictureResources();
  TakeMissingPictures();
  for (const char* name : {"Images/connecting.png", "Images/doneIcon.png", "Images/homeIcon.png"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(PictureExists(name));
    QSizeF natural = PictureNaturalSize(name);
    EXPECT_GT(natural.width(), 0);
    EXPECT_GT(natural.height(), 0);
    for (double scale : {1.0, 2.5}) {
      int w = static_cast<int>(natural.width() * scale), h = static_cast<int>(natural.height() * scale);
      QImage image = RenderPicture(name, w, h);
      ASSERT_FALSE(image.isNull());
      EXPECT_EQ(image.size(), QSize(w, h));
      Ink ink = InkOf(image);
      // Real drawing: a good part of the box is painted, in more than one
      // shade (edges are smoothed), and not all of it (the corners are clear).
      EXPECT_GT(ink.painted, w * h / 10);
      EXPECT_LT(ink.painted, w * h);
      EXPECT_GT(ink.colours, 2);
    }
  }
  EXPECT_TRUE(TakeMissingPictures().empty());
  EXPECT_EQ(PictureNaturalSize("Images/connecting.png"), QSizeF(200, 60));
}

TEST(Pictures, IconRowsTakeTheColourOfTheirRow) {
  // doneIcon: a green mdi icon with no backing. residentIcon: a health icon,
  // which paints in currentColor. homeIcon: white on a rounded backing.
  QImage done = RenderPicture("Images/doneIcon.png", 96, 96);
  EXPECT_TRUE(HasColour(done, QColor("#2E7D32")));
  EXPECT_FALSE(HasColour(done, Qt::black));
  QImage resident = RenderPicture("Images/residentIcon.png", 96, 96);
  EXPECT_TRUE(HasColour(resident, QColor("#1F6F8B")));
  EXPECT_FALSE(HasColour(resident, Qt::black));
  QImage home = RenderPicture("Images/homeIcon.png", 192, 192);
  EXPECT_TRUE(HasColour(home, QColor("#1F6F8B")));
  EXPECT_TRUE(HasColour(home, Qt::white));
}

TEST(Pictures, NamesResolveWithOrWithoutFolderAndExtension) {
  EXPECT_TRUE(PictureExists("Images/connecting.png"));
  EXPECT_TRUE(PictureExists("Images/connecting.jpg"));
  EXPECT_TRUE(PictureExists("connecting"));
  EXPECT_FALSE(PictureExists("Images/connecting/extra.png"));
  EXPECT_FALSE(PictureExists(""));
}

TEST(Pictures, MissingNamesAreReportedOnceEach) {
  TakeMissingPictures();
  EXPECT_FALSE(PictureExists("Images/noSuchPicture.png"));
  EXPECT_TRUE(TakeMissingPictures().empty()) << "asking whether a picture exists is not a use";
  EXPECT_TRUE(RenderPicture("Images/noSuchPicture.png", 40, 40).isNull());
  EXPECT_TRUE(PictureNaturalSize("Images/noSuchPicture.png").isEmpty());
  EXPECT_TRUE(RenderPicture("Images/otherMissing.png", 40, 40).isNull());
  RenderPicture("Images/doneIcon.png", 40, 40);
  EXPECT_EQ(TakeMissingPictures(), (std::vector<std::string>{"Images/noSuchPicture.png", "Images/otherMissing.png"}));
  EXPECT_TRUE(TakeMissingPictures().empty());
}

// A generated picture's size is read from its root before it is drawn; it
// must be the size the parsed drawing gives, also where the root gives no
// plain size. One whose drawing does not parse is reported missing once it
// is drawn.
TEST(Pictures, AGeneratedPicturesSizeIsTheOneItsDrawingGives) {
  const std::string open = "<svg xmlns=\"http://www.w3.org/2000/svg\" ";
  const std::string body = " viewBox=\"0 0 40 20\"><rect width=\"40\" height=\"20\" fill=\"#0e7c76\"/></svg>";
  static const std::map<std::string, std::string> svgs = {
      {"SizeTest/plain", open + "width=\"30\" height=\"15px\"" + body},
      {"SizeTest/millimetres", open + "width=\"10mm\" height=\"5mm\"" + body},
      {"SizeTest/viewBoxOnly", open + body},
      {"SizeTest/broken", open + "width=\"30\" height=\"15\"><rect"},
  };
  RegisterPictureGenerator([](const std::string& name) -> std::optional<std::string> {
    auto it = svgs.find(name);
    return it == svgs.end() ? std::nullopt : std::optional<std::string>(it->second);
  });
  TakeMissingPictures();
  EXPECT_EQ(PictureNaturalSize("Images/SizeTest/plain.png"), QSizeF(30, 15));
  for (const auto& [name, svg] : svgs) {
    SCOPED_TRACE(name);
    QSvgRenderer parsed(QByteArray::fromStdString(svg));
    if (!parsed.isValid()) continue;
    EXPECT_TRUE(PictureExists(name));
    EXPECT_EQ(PictureNaturalSize(name), parsed.defaultSize());
    EXPECT_FALSE(RenderPicture(name, 40, 20).isNull());
  }
  EXPECT_TRUE(TakeMissingPictures().empty());
  EXPECT_TRUE(RenderPicture("SizeTest/broken", 30, 15).isNull());
  EXPECT_EQ(TakeMissingPictures(), std::vector<std::string>{"SizeTest/broken"});
}

TEST(Pictures, EveryListedNameRendersAndTheListHasBothSources) {
  std::vector<std::string> names = AllPictureNames();
  EXPECT_NE(std::find(names.begin(), names.end(), "Images/connecting.png"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "Images/doneIcon.png"), names.end());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    QSizeF size = PictureNaturalSize(name);
    QImage image =
        RenderPicture(name, std::max(1, static_cast<int>(size.width())), std::max(1, static_cast<int>(size.height())));
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(InkOf(image).painted, 0);
  }
  EXPECT_TRUE(TakeMissingPictures().empty());
}

TEST(Fonts, EveryScreenFontNameIsABuiltInFace) {
  struct Case {
    const char* name;
    const char* family;
    int weight;
  };
  const Case cases[] = {
      {"Arial", "Liberation Sans", QFont::Normal},
      {"Arial-Bold", "Liberation Sans", QFont::Bold},
      {"arialbd.ttf", "Liberation Sans", QFont::Bold},
      {"Arial Black", "Archivo Black", QFont::Normal},
      {"ariblk.ttf", "Archivo Black", QFont::Normal},
      {"native.systemFont", "Liberation Sans", QFont::Normal},
      {"native.systemFontBold", "Liberation Sans", QFont::Bold},
      {"Poppins-Light", "Poppins", QFont::Light},
      {"Poppins-Regular", "Poppins", QFont::Normal},
      {"Poppins-Medium.ttf", "Poppins", QFont::Medium},
      {"Poppins-SemiBold", "Poppins", QFont::DemiBold},
      {"Poppins-Bold", "Poppins", QFont::Bold},
      {"Poppins-ExtraBold", "Poppins", QFont::ExtraBold},
      {"Mulish-Light", "Mulish", QFont::Light},
      {"Mulish-Regular", "Mulish", QFont::Normal},
      {"Mulish-SemiBold", "Mulish", QFont::DemiBold},
      {"Mulish-Bold", "Mulish", QFont::Bold},
  };
  LoadPictureResources();
  const QStringList loaded = QFontDatabase::families();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The raw font is the face that text is really drawn with, after any
    // fallback, not the one asked for.
    QRawFont face = QRawFont::fromFont(FontFor(c.name, 18));
    EXPECT_EQ(face.familyName().toStdString(), c.family);
    EXPECT_EQ(face.weight(), c.weight);
    EXPECT_EQ(face.pixelSize(), 18);
    EXPECT_TRUE(loaded.contains(c.family));
  }
}

// A kept picture that a download brought again is only made new, and the
// caches of decoded pictures and sizes still take it as what they read, at
// any touch of the run; a change of its bytes in place, or another file put
// in its place, is read afresh, and so is a stamp from before such a change.
TEST(PictureFiles, OnlyAFileMadeNewWithItsBytesUnchangedStaysWhatACacheRead) {
  namespace fs = std::filesystem;
  const fs::path file = fs::temp_directory_path() / "tw_stamp_test.jpg";
  auto write = [&](const char* bytes) {
    std::ofstream(file, std::ios::binary | std::ios::in | std::ios::out) << bytes;
  };
  auto stamp = [&] { return StampOfFile(file.string()); };
  // Times apart that the file system's coarse clock could not blur.
  auto setBack = [&](int hours) {
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(hours));
  };
  fs::remove(file);
  std::ofstream(file, std::ios::binary) << "portrait A";
  setBack(2);
  const FileStamp read = stamp();
  EXPECT_TRUE(SameContent(file.string(), read, stamp())) << "untouched";
  TouchUnchangedFile(file.string());
  const FileStamp once = stamp();
  EXPECT_FALSE(once == read);
  EXPECT_TRUE(SameContent(file.string(), read, once)) << "made new once";
  TouchUnchangedFile(file.string());
  EXPECT_TRUE(SameContent(file.string(), read, stamp())) << "made new twice, read before both";
  EXPECT_TRUE(SameContent(file.string(), once, stamp())) << "made new twice, read between";

  write("portrait B");
  setBack(1);
  const FileStamp changed = stamp();
  EXPECT_FALSE(SameContent(file.string(), read, changed)) << "changed in place";
  TouchUnchangedFile(file.string());
  EXPECT_FALSE(SameContent(file.string(), read, stamp())) << "read before the change, made new after it";
  EXPECT_TRUE(SameContent(file.string(), changed, stamp())) << "read after the change";

  const FileStamp last = stamp();
  const fs::path other = fs::temp_directory_path() / "tw_stamp_test_other.jpg";
  std::ofstream(other, std::ios::binary) << "portrait C";
  fs::rename(other, file);
  EXPECT_FALSE(SameContent(file.string(), last, stamp())) << "another file put in its place";
  fs::remove(file);
  EXPECT_FALSE(SameContent(file.string(), last, stamp())) << "gone";
}

// A screen's new node of the picture painted at w by h: the renderings it
// cost, and what it painted.
struct Shown {
  int renderings = 0;
  QImage canvas;
};
Shown Show(const std::string& name, double w, double h) {
  int before = DrawingsRendered();
  auto node = std::make_shared<Node>(NodeKind::Image);
  node->picture = name;
  node->w = w;
  node->h = h;
  Shown shown{.canvas = QImage(int(w), int(h), QImage::Format_ARGB32_Premultiplied)};
  shown.canvas.fill(Qt::white);
  QPainter p(&shown.canvas);
  p.translate(w / 2, h / 2);
  PaintNode(p, *node, 1);
  shown.renderings = DrawingsRendered() - before;
  return shown;
}

// A body map is the whole of its screen's drawing and is shown again at
// every open: asked to be kept, it is rendered once a size and painted the
// same; a large drawing with words that was not asked for is rendered at
// every showing (a kept one is shown as first rendered, which for some text
// need not be the pixels of rendering it again), one of shapes alone is kept
// unasked but gives way to those asked for, and only the last few sizes stay.
TEST(DrawnPictures, LargeOnesAreKeptWhenWordlessOrAskedAndOnlyAFewSizes) {
  const std::string map = "Images/femaleBodyMap.png", other = "Images/maleBodyMap.png";
  const std::string ground = "Images/homeStatusBack.png";
  ASSERT_TRUE(PictureExists(map));
  ASSERT_TRUE(PictureExists(ground));
  EXPECT_EQ(Show(other, 500, 459).renderings, 1);
  EXPECT_EQ(Show(other, 500, 459).renderings, 1) << "not asked to be kept";

  Shown drawn = Show(ground, 1024, 706), kept = Show(ground, 1024, 706);
  EXPECT_EQ(drawn.renderings, 1);
  EXPECT_EQ(kept.renderings, 0) << "shapes alone, kept unasked";
  EXPECT_EQ(kept.canvas, drawn.canvas);
  EXPECT_EQ(RenderPicture(ground, 1024, 706), RenderPicture(ground, 1024, 706)) << "the same each time it is rendered";

  KeepLargeDrawing(map);
  Shown first = Show(map, 500, 459), again = Show(map, 500, 459);
  EXPECT_EQ(first.renderings, 1);
  EXPECT_EQ(again.renderings, 0);
  EXPECT_EQ(again.canvas, first.canvas);

  for (int w : {400, 410, 420, 430}) EXPECT_EQ(Show(map, w, 459).renderings, 1) << w;
  EXPECT_EQ(Show(map, 430, 459).renderings, 0);
  EXPECT_EQ(Show(map, 500, 459).renderings, 1) << "the oldest size let go";

  EXPECT_EQ(Show(ground, 1024, 706).renderings, 1) << "the first to give way";
  EXPECT_EQ(Show(ground, 1024, 706).renderings, 1) << "no room left beside what was asked for";
  EXPECT_EQ(Show(map, 410, 459).renderings, 0) << "not pushed out by the ground";
}

// A new node of the region (x, y, w by h) of the picture taken as fullW by
// fullH, painted at its own size by a frame, as a screen's framed box paints
// its pieces: a large piece is rendered beside the loop, in bands, before the
// frame paints.
Shown ShowPart(const std::string& name, double fullW, double fullH, double x, double y, double w, double h) {
  int before = DrawingsRendered();
  auto root = std::make_shared<Node>(NodeKind::Group);
  auto node = std::make_shared<Node>(NodeKind::Image);
  node->picture = name;
  node->w = w;
  node->h = h;
  node->x = w / 2;
  node->y = h / 2;
  node->part = Node::PicturePart{.fullW = fullW, .fullH = fullH, .x = x, .y = y, .w = w, .h = h};
  root->children.push_back(node);
  Shown shown{.canvas = QImage(int(w), int(h), QImage::Format_ARGB32_Premultiplied)};
  shown.canvas.fill(Qt::white);
  QPainter p(&shown.canvas);
  NoteSlowPictureNode();
  PaintTree(p, *root, QRectF(0, 0, w, h));
  shown.renderings = DrawingsRendered() - before;
  return shown;
}

// The pieces of a framed box of shapes alone are rendered once a size and
// placing, whether small (rendered as the frame paints) or large (rendered in
// bands beforehand), and a piece kept paints what rendering it again paints;
// a piece of a drawing with words is rendered at every showing.
TEST(DrawnPictures, PiecesOfShapesAloneAreKeptAndPaintAsRenderedAgain) {
  const std::string box = "Images/layout/roundedContentBox.png", worded = "Images/Bowel4.png";
  ASSERT_TRUE(PictureExists(box));
  ASSERT_TRUE(PictureExists(worded));
  ASSERT_TRUE(DrawnSvg(worded).contains("<text"));
  struct Piece {
    const char* what;
    double fullW, fullH, x, y, w, h;
  };
  for (const Piece& piece : {Piece{"a corner", 884, 680, 0, 0, 30, 30}, Piece{"an edge", 884, 680, 0, 30, 30, 620},
                             Piece{"the middle, in bands", 884, 680, 30, 30, 824, 620}}) {
    SCOPED_TRACE(piece.what);
    Shown drawn = ShowPart(box, piece.fullW, piece.fullH, piece.x, piece.y, piece.w, piece.h);
    Shown kept = ShowPart(box, piece.fullW, piece.fullH, piece.x, piece.y, piece.w, piece.h);
    EXPECT_EQ(kept.renderings, 0);
    EXPECT_EQ(kept.canvas, drawn.canvas);
    QImage again(int(piece.w), int(piece.h), QImage::Format_ARGB32_Premultiplied);
    again.fill(Qt::white);
    QPainter(&again).drawImage(
        0, 0, RenderPicture(box, int(piece.w), int(piece.h), QRectF(-piece.x, -piece.y, piece.fullW, piece.fullH)));
    EXPECT_EQ(kept.canvas, again) << "the pixels of rendering it again, whole";
  }
  EXPECT_EQ(ShowPart(box, 884, 680, 0, 0, 30, 31).renderings, 1) << "another size";
  EXPECT_EQ(ShowPart(box, 884, 700, 0, 0, 30, 30).renderings, 1) << "the same size cut from a box of another size";
  EXPECT_EQ(ShowPart(worded, 440, 56, 150, 0, 200, 56).renderings, 1);
  EXPECT_EQ(ShowPart(worded, 440, 56, 150, 0, 200, 56).renderings, 1) << "words are rendered each time";
}

// The small drawings and the pieces of boxes are kept within a number of
// pixels each. Filled past it, they let go of those used longest ago, not of
// all at once: what every screen shows again (a button, a header's piece)
// stays, however many other pictures come and go beside it.
TEST(DrawnPictures, TheOnesUsedLastStayWhenTheKeptAreFull) {
  const std::string box = "Images/layout/roundedContentBox.png";
  ASSERT_TRUE(PictureExists(box));
  struct Cache {
    const char* what;
    std::function<int(int size)> show;  // renderings; size 0 is the one shown throughout
    int fillers;                        // more than the cache's pixels in all
  };
  const std::vector<Cache> caches = {
      // Sizes of 220 by 300 to 409 against 8 million pixels.
      {"small drawings", [&](int size) { return Show(box, 220, 300 + size).renderings; }, 109},
      // Pieces of about 300 by 300 against 2 million.
      {"pieces of boxes", [&](int size) { return ShowPart(box, 1000, 1000, 30, 30, 250 + size, 300).renderings; }, 40},
  };
  for (const Cache& cache : caches) {
    SCOPED_TRACE(cache.what);
    cache.show(0);
    EXPECT_EQ(cache.show(0), 0);
    for (int size = 1; size <= cache.fillers; ++size) {
      EXPECT_EQ(cache.show(size), 1) << size;
      EXPECT_EQ(cache.show(0), 0) << "after " << size;
    }
    EXPECT_EQ(cache.show(cache.fillers), 0) << "the last filler";
    EXPECT_EQ(cache.show(1), 1) << "the first filler, used longest ago";
  }
}

// The canvas copies a picture shown at its own size and only moved, instead
// of smoothing it: the pixels must be those that Qt's smoothed drawing gives,
// wherever the picture stands (between pixels too), however faded, under a
// clip or none, on an opaque canvas and on a transparent layer, and on a
// canvas of more pixels than units, where it is scaled after all.
TEST(DrawnPictures, OneShownAtItsSizeIsThePixelsOfItsSmoothedDrawing) {
  const std::string name = "Images/blankButton.png";
  ASSERT_TRUE(PictureExists(name));
  constexpr int kW = 180, kH = 120;
  const QImage picture = RenderPicture(name, kW, kH);
  ASSERT_FALSE(picture.isNull());
  auto node = std::make_shared<Node>(NodeKind::Image);
  node->picture = name;
  node->w = kW;
  node->h = kH;
  for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
    for (double pixelsAUnit : {1.0, 2.0})
      for (QPointF at : {QPointF(0, 0), QPointF(31, 17), QPointF(30.25, 17.5), QPointF(30.5, 16.75), QPointF(-3.5, 2)})
        for (double opacity : {1.0, 0.5, 0.33})
          for (int clip = 0; clip < 3; ++clip) {
            auto paint = [&](bool canvas) {
              QImage image(260, 200, format);
              image.setDevicePixelRatio(pixelsAUnit);
              image.fill(QColor(200, 120, 40, 180));
              QPainter p(&image);
              p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
              if (clip == 1) p.setClipRect(QRectF(20, 10, 150, 90));
              if (clip == 2) p.setClipRect(QRectF(20.5, 10.25, 150, 90.5));
              p.translate(at);
              if (canvas) {
                PaintNode(p, *node, opacity);
              } else {
                p.setOpacity(opacity);
                p.drawImage(QRectF(0, 0, kW, kH), picture);
              }
              p.end();
              return image;
            };
            EXPECT_EQ(paint(true), paint(false))
                << "format " << format << ", " << pixelsAUnit << " pixels a unit, at " << at.x() << "," << at.y()
                << " opacity " << opacity << " clip " << clip;
          }
}

}  // namespace
}  // namespace platform::internal
