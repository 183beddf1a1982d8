#pragma once
// A resident's memory box as the care plan reads it: the reaction scale
// that the list, the viewer and the reaction history share, the rows of the
// list, one memory with its items, the reactions recorded for it, where the
// viewer's tiles lie, and the body of the reaction saved.
#include <string>
#include <string_view>
#include <vector>

#include "core/toolkit/replies.h"

namespace careplan {

// How the resident reacted when a memory was shown: 1 to 8, 0 for none.
inline constexpr int kEmotionCount = 8;
// The reaction's code read from a reply: 0 unless a whole number 1 to 8.
int EmotionCode(std::string_view text);
// "Angry" ... "Tears of Joy"; "" for 0 and anything outside the scale.
std::string EmotionCaption(int code);
// The caption as the viewer's strip sets it, two codes on two lines.
std::string EmotionStripCaption(int code);
// The reaction's face, drawn by the client; "" where there is none.
std::string EmotionPicture(int code);

// The filters over the list, by the value sent, in the order offered.
struct MemoryFilter {
  int value;
  const char* label;
};
inline constexpr MemoryFilter kMemoryFilters[] = {
    {1, "Not Shown: "}, {2, "Newest Items: "}, {3, "Most Shown: "}, {4, "Hidden Items: "}};
inline constexpr int kFirstMemoryFilter = 2;

// One memory of the list, by the reply's field positions.
struct MemoryBoxRow {
  std::string DateTime, NoteDetail, EnteredBy, EnteredWhen, ShownCount, Image1, Image2, Image3, MemoryBoxID,
      LastEmotion, LastEmotionDate, Status, Visible;

  static MemoryBoxRow From(const core::Row& row);
  int LastEmotionCode() const { return EmotionCode(LastEmotion); }
  // The picture of a memory not shown yet.
  std::string NotShownPicture() const;
  // The icons under the memory's text, in the order drawn: its items, then
  // whether it is hidden.
  std::vector<std::string> ItemIcons() const;
  std::string ShownText() const { return ShownCount + " times"; }
};
std::vector<MemoryBoxRow> MemoryBoxRows(const core::Rows& rows);

// One item of a memory, numbered from 1 in the reply's order.
struct MemoryItem {
  int number = 0;
  std::string ItemType;   // "Image", "Video" or "Internet"
  std::string ItemPath;   // the picture's id, the video's note id, the address after "http://www."
  std::string ItemImage;  // the tile's picture for a video or a link
  bool IsPicture() const { return ItemType == "Image"; }
  bool IsVideo() const { return ItemType == "Video"; }
  bool IsLink() const { return ItemType == "Internet"; }
  // The address a link opens; "" when the path would make it anything but
  // a plain web address.
  std::string LinkAddress() const;
  // The client's own picture named for a video's or a link's tile; "" when
  // the name is not a plain picture name.
  std::string TilePicture() const;
};

// A memory as the viewer shows it: one record cut at "ç", its items at "|"
// and their parts at ";". At most three items are kept.
struct MemoryDetails {
  std::string id, RecordedBy, LastShown, Description, Hidden;
  std::vector<MemoryItem> items;
  bool StartsHidden() const;
};
inline constexpr size_t kMostMemoryItems = 3;
MemoryDetails ReadMemoryDetails(std::string_view reply);

// One reaction of a memory's history.
struct MemoryReactionRow {
  std::string Emotion, ShownBy, Note, DateShown;
  static MemoryReactionRow From(const core::Row& row);
};
std::vector<MemoryReactionRow> MemoryReactionRows(const core::Rows& rows);

// Where the tiles of `count` items lie in an area: one across it, two side
// by side, three as a tall one on the left and two stacked on the right.
struct TileRect {
  double left, top, width, height;
  bool operator==(const TileRect&) const = default;
};
std::vector<TileRect> MemoryTiles(size_t count, const TileRect& area, double gap);

// The body of SaveMemoryReaction, every value escaped. The home reads
// HideMemory the other way round from the toggle: 0 keeps the memory
// hidden and 1 shows it, so it is sent as the opposite of `hidden`.
std::string MemoryReactionBody(const std::string& memoryId, const std::string& staffIndex, int reaction,
                               const std::string& comment, bool hidden);

}  // namespace careplan
