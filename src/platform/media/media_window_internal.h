#pragma once
// A plain window for the camera and the video player: a picture that
// follows the frames of a video sink, a row of buttons under it, and one
// ending, however the window is left (a button, Escape, closing it).
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>
#include <functional>

namespace platform::media {

class MediaWindow : public QWidget {
 public:
  explicit MediaWindow(const QString& title) {
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    picture_ = new QLabel(this);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setMinimumSize(640, 480);
    picture_->setStyleSheet("background: black; color: white;");
    layout->addWidget(picture_, 1);
    buttons_ = new QHBoxLayout();
    layout->addLayout(buttons_);
    sink_ = new QVideoSink(this);
    QObject::connect(sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
      QImage image = frame.toImage();
      if (image.isNull()) return;
      picture_->setPixmap(QPixmap::fromImage(image).scaled(picture_->size(), Qt::KeepAspectRatio));
      OnFrame(image);
    });
  }

  QVideoSink* sink() const { return sink_; }

  QPushButton* AddButton(const QString& text, std::function<void()> pressed) {
    auto* button = new QPushButton(text, this);
    button->setMinimumHeight(44);
    buttons_->addWidget(button);
    QObject::connect(button, &QPushButton::clicked, this, [pressed = std::move(pressed)] { pressed(); });
    return button;
  }

  void ShowMessage(const QString& text) {
    picture_->setPixmap({});
    picture_->setText(text);
  }

 protected:
  // A frame has been shown; the QR scanner reads it.
  virtual void OnFrame(const QImage&) {}
  // The window is going away without an answer: the user cancelled.
  virtual void OnClosed() {}

  void closeEvent(QCloseEvent* event) override {
    OnClosed();
    QWidget::closeEvent(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape) {
      close();
      return;
    }
    QWidget::keyPressEvent(event);
  }

 private:
  QLabel* picture_ = nullptr;
  QHBoxLayout* buttons_ = nullptr;
  QVideoSink* sink_ = nullptr;
};

}  // namespace platform::media
