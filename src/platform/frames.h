#pragma once
// What the window's painting costs, for measuring the client: a frame can be
// painted on demand and timed, and the number of items it drew is kept.
//
// With TENDWICK_FIRST_FRAME set in the environment, the client writes one
// line to standard error once its first frame is painted:
//   first frame: <items> items
// so that a measuring program can time the start of the process. Set to
// "exit", the client then ends at once, so that a profile of the start holds
// nothing else.

namespace platform {

// Paints the window at once (once it has been shown), whether or not anything
// changed, and returns the milliseconds that painting took.
double PaintNow();
// While frames are held, a change marks the window for painting but nothing
// is painted; the last release paints once if anything changed meanwhile.
// Holds nest. For a driver that runs the clock through many steps of a
// transition and only looks at where it ends.
void HoldFrames(bool held);
// Frames painted since the start, and the milliseconds spent painting them.
long FramesPainted();
double PaintingMs();
// How long the last frame took to paint.
double LastPaintMs();
// Shapes, texts and pictures drawn by the last frame (those that lay wholly
// outside the canvas or their clip were skipped and do not count).
int LastFrameItems();

}  // namespace platform
