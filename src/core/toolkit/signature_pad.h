#pragma once
// A freehand signature pad: a finger drawn across it leaves strokes 5 units
// wide in dark red, clipped to the pad, over a backing picture. The pad
// knows whether anything has been drawn on it, so that an empty pad is
// never stored as a signature.
//
//   core::SignaturePad pad({.x = 512, .y = 420, .width = 760, .height = 320});
//   View().Insert(pad.View());
//   ...
//   if (!pad.Save("sig.png")) ...  // nothing drawn: nothing stored
#include <memory>
#include <string>

#include "platform/display.h"

namespace core {

struct SignaturePadOptions {
  double x = 512, y = 384;  // the pad's centre on the canvas
  double width = 500, height = 200;
  // Drawn under the strokes, stretched to the pad; "" draws a plain white box.
  std::string backing = "Images/SigBox.png";
};

class SignaturePad {
 public:
  SignaturePad() = default;  // no pad: every call is harmless
  explicit SignaturePad(const SignaturePadOptions& options);

  // The pad's group, for the caller to insert.
  platform::DisplayObject View() const;
  // Whether a stroke has been drawn since the pad was made or cleared.
  bool HasStroke() const;
  // Takes every stroke away; the pad is empty again.
  void Clear();
  // Writes the strokes, at the pad's size and without the backing, to
  // `fileName` in the temporary folder ("sig.png" or "sig.jpg"). A PNG keeps
  // the ground transparent; a JPEG, which cannot hold transparency, gets a
  // white one. Any older file of the name is deleted first, and an empty
  // pad writes nothing: false then, and when the file could not be written.
  bool Save(const std::string& fileName) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace core
