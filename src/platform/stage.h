#pragma once
// The stage: the canvas of 1024 by 768 units, letterboxed into the window,
// its background colour, touch dispatch and the finger focus.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/display.h"

namespace platform {

inline constexpr double kCanvasWidth = 1024;
inline constexpr double kCanvasHeight = 768;

// The top of the display list. Its first child is the scene layer, kept
// below everything that was placed on the stage itself.
DisplayObject StageRoot();
DisplayObject SceneLayer();

// Colour behind every scene, and the colour a new screen starts with.
void SetBackgroundColor(Color color);
Color BackgroundColor();

// Routes the remaining phases of a finger's touch to one object (or, with
// an empty object, back to hit-testing). A scroll view takes the focus from
// the button it lies under once a drag has begun: the button is then sent
// Cancelled.
void SetFocus(const DisplayObject& object, int touchId);
DisplayObject FocusOf(int touchId);

// Sends a touch as the window would, in canvas units. The driver and tests
// use it; real input arrives the same way.
void DispatchTouch(TouchPhase phase, int id, double x, double y);
// How many touches have ended, and hardware keys gone down, since the
// program started: whether the user did anything between two moments.
uint64_t UserInputCount();
// The objects that a touch at (x, y) would reach, topmost first.
std::vector<DisplayObject> HitTest(double x, double y);

// Hardware keys ("back", "enter", "escape", letters): the listener returns
// true when it used the key.
using KeyListener = std::function<bool(const std::string& key, bool down)>;
void AddKeyListener(const Guard& owner, KeyListener listener);
void DispatchKey(const std::string& key, bool down);
// Mouse wheel over (x, y), in canvas units; scroll views listen for it.
using WheelListener = std::function<bool(double x, double y, double dx, double dy)>;
void AddWheelListener(const Guard& owner, WheelListener listener);
void DispatchWheel(double x, double y, double dx, double dy);

// True when something changed since the last paint.
bool NeedsRepaint();
// Paints the whole canvas into a picture of w by h pixels (1024 by 768 by
// default), native text fields included; used for screenshots.
bool Screenshot(const std::string& path, int w = 1024, int h = 768);

}  // namespace platform
