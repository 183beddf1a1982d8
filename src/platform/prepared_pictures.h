#pragma once
// Picture files decoded before a frame shows them: a board that fetches its
// sixty portraits hands each over as it arrives, so that the frame that first
// shows the board finds them made instead of decoding them all at once.
#include <cstddef>
#include <string>

namespace platform {

// How many of a board's pictures are worth decoding ahead: what it shows
// first. Hundreds decoded ahead (a list of 500 residents) only push the
// first out of the pictures kept decoded, and the frame decodes them again.
constexpr size_t kMostPicturesPrepared = 64;

struct Extent {
  double width = 0, height = 0;
};

// Starts decoding a picture file, beside the loop, for a node that will show
// it as NewImageFile(path, w, h) makes it, scaled by `scale`. Shows nothing
// by itself; a frame that shows it waits for it rather than decode it again.
void PrepareImageFile(const std::string& path, double w = 0, double h = 0, double scale = 1);

// The box NewImageFile(path) gives a file's node when told no size: the
// picture's own pixels, as units; 0 by 0 for a file that is no picture.
Extent ImageFileExtent(const std::string& path);

}  // namespace platform
