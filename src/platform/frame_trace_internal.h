#pragma once
// A log of the real window's frames and touches for measuring taps from
// outside the client (bench/taps). Off unless TENDWICK_FRAME_TRACE names a
// file; then each line is stamped with the steady clock in milliseconds:
//   touch <ms> down|up <x> <y>          a mouse or touch, on the canvas
//   frame <ms> <items> <paint ms>       a frame painted
//   http <ms> <what>                    a request sent or answered
//   settled <ms> <scene> <overlay>      nothing painted for a quarter of a
//   map <ax> <bx> <ay> <by>             second: the canvas to the screen
//   item <kind> <x> <y> <w> <h> <text>  (screen = a * canvas + b), then
//   end                                 every text and picture on show
// and, while frames keep coming, "showing" in place of "settled" once a
// second.
#include <string>

class QWidget;

namespace platform::internal {

bool FrameTraceOn();
void TraceTouch(bool down, double x, double y);
void TraceFrame(QWidget* view, int items, double paintMs);
void TraceHttp(const std::string& what);

}  // namespace platform::internal
