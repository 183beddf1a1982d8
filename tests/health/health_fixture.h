#pragma once
// What the health screen tests share on top of the recording fixture.
#include <optional>
#include <string>

#include "tests/recording/fixture.h"
#include "tests/support/driver.h"

namespace health {

class HealthTest : public recording::RecordingTest {
 protected:
  // Taps the frontmost visible text of that content: with a list open over
  // the form, its row rather than the same words shown on the form.
  bool TapFront(const std::string& text) {
    std::optional<driver::Seen> front;
    for (const auto& t : drive_->Texts()) {
      size_t from = t.text.find_first_not_of(' '), to = t.text.find_last_not_of(' ');
      if (from != std::string::npos && t.text.substr(from, to - from + 1) == text) front = t;
    }
    if (front) drive_->TapAt(front->x + front->w / 2, front->y + front->h / 2);
    return front.has_value();
  }
  std::string Escaped(const std::string& text) const { return platform::EscapeForServer(text); }
  std::string NoteCount(const std::string& area) {
    return drive_->Home()->Query("SELECT COUNT(*) FROM HandoverNote WHERE Area = ?1", {area}).at(0).at(0);
  }
};

}  // namespace health
