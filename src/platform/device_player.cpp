// Plays a video full screen until the user closes it.
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>
#include <cstdio>

#include "platform/app.h"
#include "platform/device.h"
#include "platform/device_internal.h"
#include "platform/loop.h"
#include "platform/media_window_internal.h"

namespace platform {
namespace {

class PlayerWindow : public internal::MediaWindow {
 public:
  PlayerWindow(const std::string& path, std::function<void()> done) : MediaWindow("Video"), done_(std::move(done)) {
    player_ = new QMediaPlayer(this);
    audio_ = new QAudioOutput(this);
    player_->setAudioOutput(audio_);
    player_->setVideoSink(sink());
    pause_ = AddButton("Pause", [this] {
      if (player_->playbackState() == QMediaPlayer::PlayingState)
        player_->pause();
      else
        player_->play();
    });
    AddButton("Close", [this] { close(); });
    QObject::connect(player_, &QMediaPlayer::playbackStateChanged, pause_, [this](QMediaPlayer::PlaybackState s) {
      pause_->setText(s == QMediaPlayer::PlayingState ? "Pause" : "Play");
    });
    QObject::connect(player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& text) {
      ShowMessage("This video cannot be played: " + text);
    });
    player_->setSource(QUrl::fromLocalFile(QFileInfo(QString::fromStdString(path)).absoluteFilePath()));
    player_->play();
  }

 protected:
  void OnClosed() override {
    player_->stop();
    if (!done_) return;
    auto done = std::move(done_);
    done_ = nullptr;
    Invoke(done);
  }

 private:
  std::function<void()> done_;
  QMediaPlayer* player_ = nullptr;
  QAudioOutput* audio_ = nullptr;
  QPushButton* pause_ = nullptr;
};

}  // namespace

void PlayVideo(const Guard& owner, const std::string& path, std::function<void()> done) {
  auto reply = [owner, done = std::move(done)] { internal::Deliver(owner, done); };
  if (IsHeadless()) {
    // Nobody can watch or close a window here: the video counts as seen.
    std::fprintf(stderr, "No video can be played without a window\n");
    Soon(owner, reply);
    return;
  }
  internal::PrepareMedia();
  (new PlayerWindow(path, reply))->showFullScreen();
}

}  // namespace platform
