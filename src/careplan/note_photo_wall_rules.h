#pragma once
// The photo wall of a resident's note pictures, apart from drawing it: the
// pictures of a GetHandoverImages reply, how they fall into rows of three
// (a new resident's name starts a new row), and which notes the picture
// viewer is opened on.
#include <string>
#include <vector>

#include "core/toolkit/replies.h"

namespace careplan {

struct WallPicture {
  std::string NoteID;      // the note that holds the picture
  std::string ClientName;  // the note's resident

  static WallPicture From(const core::Row& row);
};
std::vector<WallPicture> WallPictures(const core::Rows& rows);

// A row of the wall: the place of its first picture in the reply and how
// many it holds (1 to 3).
struct WallRow {
  size_t first = 0, count = 0;
  bool operator==(const WallRow&) const = default;
};
std::vector<WallRow> WallRows(const std::vector<WallPicture>& pictures);

// A row of a gallery that names its residents: a heading with a resident's
// name wherever the name changes (not before pictures without a name at the
// start), then that resident's rows of pictures.
struct GalleryRow {
  bool heading = false;
  std::string name;  // a heading's
  WallRow pictures;  // a row of pictures'
  bool operator==(const GalleryRow&) const = default;
};
std::vector<GalleryRow> GalleryRows(const std::vector<WallPicture>& pictures);

// The notes the viewer steps through from a touched picture: that one and
// those after it in the reply, at most kViewerNotes in all.
inline constexpr size_t kViewerNotes = 29;
std::vector<std::string> ViewerNoteIds(const std::vector<WallPicture>& pictures, size_t touched);

}  // namespace careplan
