/*
 * Turns the reply's rows into pictures and packs them into rows of up to three, a new name
 * starting a new row. A WallRow holds only an index and a count, so it means something only beside
 * the same pictures vector.
 */
#include "careplan/note_photo_wall_rules.h"

namespace careplan {

WallPicture WallPicture::From(const core::Row& row) { return {.NoteID = row[1], .ClientName = row[2]}; }

std::vector<WallPicture> WallPictures(const core::Rows& rows) {
  std::vector<WallPicture> pictures;
  for (const core::Row& row : rows) pictures.push_back(WallPicture::From(row));
  return pictures;
}

std::vector<WallRow> WallRows(const std::vector<WallPicture>& pictures) {
  std::vector<WallRow> rows;
  std::string name;
  WallRow filling;
  for (size_t i = 0; i < pictures.size(); ++i) {
    if (pictures[i].ClientName != name) {
      // A row cut short by the next name goes in here: names A, A, B give {0, 2}, then {2, 1}.
      if (filling.count > 0) rows.push_back(filling);
      name = pictures[i].ClientName;
      filling = {.first = i, .count = 1};
    } else if (filling.count == 0) {
      filling = {.first = i, .count = 1};
    } else {
      ++filling.count;
    }
    if (filling.count == 3) {
      rows.push_back(filling);
      // Zero marks that no row is open. Four pictures of A give {0, 3}, then {3, 1}.
      filling.count = 0;
    }
  }
  if (filling.count > 0) rows.push_back(filling);
  return rows;
}

std::vector<GalleryRow> GalleryRows(const std::vector<WallPicture>& pictures) {
  std::vector<GalleryRow> rows;
  std::string name;
  for (const WallRow& row : WallRows(pictures)) {
    const std::string& own = pictures[row.first].ClientName;
    if (own != name) rows.push_back({.heading = true, .name = own});
    name = own;
    rows.push_back({.pictures = row});
  }
  return rows;
}

std::vector<std::string> ViewerNoteIds(const std::vector<WallPicture>& pictures, size_t touched) {
  std::vector<std::string> ids;
  // A `touched` past the end gives an empty list.
  for (size_t i = touched; i < pictures.size() && ids.size() < kViewerNotes; ++i) ids.push_back(pictures[i].NoteID);
  return ids;
}

}  // namespace careplan
