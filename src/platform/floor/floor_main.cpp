// tw_floor: the least that painting can cost here. A bare window of the
// client's size paints a given number of tiles (rounded boxes, short texts
// and small pictures, a third of each) with the client's render settings,
// so that the client's own figures can be set beside it.
//
//   tw_floor --tiles N --first-frame   writes "first frame: N items" to
//                                      standard error once painted, then ends
//   tw_floor --tiles N --frames F      paints F frames, the tiles moved a
//                                      little each time, and writes
//                                      "frames: <median ms> <worst ms>"
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 1024, kHeight = 768;

class FloorView : public QWidget {
 public:
  FloorView(int tiles, bool reportFirst) : tiles_(tiles), reportFirst_(reportFirst) {
    picture_ = QImage(96, 96, QImage::Format_ARGB32_Premultiplied);
    picture_.fill(Qt::transparent);
    QPainter p(&picture_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(14, 124, 118));
    p.setPen(Qt::NoPen);
    p.drawEllipse(8, 8, 80, 80);
  }
  void Scroll(double dy) { offset_ += dy; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(rect(), QColor(248, 250, 252));
    int columns = std::max(1, int(std::ceil(std::sqrt(tiles_ * double(kWidth) / kHeight))));
    int rows = std::max(1, (tiles_ + columns - 1) / columns);
    double w = double(kWidth) / columns, h = double(kHeight) / rows;
    QFont font = p.font();
    font.setPixelSize(std::max(8, int(h * 0.4)));
    p.setFont(font);
    for (int i = 0; i < tiles_; ++i) {
      int row = i / columns, column = i % columns;
      double x = column * w;
      double y = std::fmod(row * h + offset_, rows * h);
      QRectF box(x + 2, y + 2, w - 4, h - 4);
      switch (i % 3) {
        case 0: {
          QPainterPath path;
          path.addRoundedRect(box, 6, 6);
          p.fillPath(path, QColor(3, 101, 162));
          break;
        }
        case 1:
          p.setPen(QColor(2, 56, 91));
          p.drawText(box, Qt::AlignLeft | Qt::AlignTop, QString("Tile %1").arg(i));
          break;
        default:
          p.drawImage(box, picture_);
      }
    }
    if (reportFirst_ && painted_++ == 0) {
      std::fprintf(stderr, "first frame: %d items\n", tiles_);
      std::fflush(stderr);
      QTimer::singleShot(0, qApp, [] { QApplication::quit(); });
    }
  }

 private:
  int tiles_;
  bool reportFirst_;
  int painted_ = 0;
  double offset_ = 0;
  QImage picture_;
};

int Arg(int argc, char** argv, const char* name, int fallback) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return std::atoi(argv[i + 1]);
  return fallback;
}

bool Flag(int argc, char** argv, const char* name) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  int tiles = Arg(argc, argv, "--tiles", 100);
  int frames = Arg(argc, argv, "--frames", 0);
  bool first = Flag(argc, argv, "--first-frame");
  QApplication app(argc, argv);
  FloorView view(tiles, first);
  view.resize(kWidth, kHeight);
  view.show();
  if (first) return app.exec();

  // Let the window appear before timing its frames.
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  std::vector<double> times;
  for (int i = 0; i < frames; ++i) {
    view.Scroll(7);
    QElapsedTimer timer;
    timer.start();
    view.repaint();
    times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }
  if (times.empty()) return 0;
  std::sort(times.begin(), times.end());
  std::printf("frames: %.3f %.3f\n", times[times.size() / 2], times.back());
  return 0;
}
