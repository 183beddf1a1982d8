#pragma once
// Two trials that the debug launcher carries for a developer to wire to a
// button of their own; no control of the product starts them. The video
// trial takes or loads a video, copies it into the temporary folder and
// sends it as the videos of care notes are sent, showing each step as a
// line of text in the group given. The speech trial reads one sentence
// aloud.
#include <memory>
#include <string>

#include "platform/display.h"
#include "platform/lifetime.h"

namespace developer {

class VideoTrial {
 public:
  // The lines are drawn into `group`, from (x, y) down.
  VideoTrial(platform::DisplayObject group, double x, double y);
  // Asks "Take or Load Video" and goes on from the answer.
  void Start();

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// Speaks the test sentence; the console hears when it has been spoken.
void SpeechTrial(const platform::Guard& owner);

}  // namespace developer
