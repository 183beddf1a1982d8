/*
 * Turns the home's replies into the records that the memory screens draw, and a chosen reaction
 * into the body that saves it. Rows and details are read by field position, and an emotion code is
 * checked against the scale before it picks a caption or picture. Link addresses and tile pictures
 * are checked as well, and come back empty when they fail. Nothing here keeps state, so the
 * functions can be called in any order.
 */
#include "careplan/memories_rules.h"

#include <algorithm>

#include "careplan/replies.h"
#include "core/link/builders.h"
#include "core/link/pictures.h"

namespace careplan {
namespace {

struct Emotion {
  const char* caption;
  const char* stripCaption;
};
// The order is the scale itself: code 1 is the first entry and code 8 the last, so moving an entry
// changes what saved codes mean.
constexpr Emotion kEmotions[kEmotionCount] = {
    {"Angry", "Angry"},
    {"Upset", "Upset"},
    {"Sad", "Sad"},
    {"Confused", "Confused"},
    {"No Reaction", "No\nReaction"},
    {"Happy", "Happy"},
    {"Laughing", "Laughing"},
    {"Tears of Joy", "Tears of\nJoy"},
};

// Guards each lookup in the table, since code 0 would otherwise read entry -1.
bool OnScale(int code) { return code >= 1 && code <= kEmotionCount; }

}  // namespace

int EmotionCode(std::string_view text) {
  std::optional<int> code = core::ReadNumber<int>(text);
  return code && OnScale(*code) ? *code : 0;
}

std::string EmotionCaption(int code) { return OnScale(code) ? kEmotions[code - 1].caption : ""; }
std::string EmotionStripCaption(int code) { return OnScale(code) ? kEmotions[code - 1].stripCaption : ""; }
std::string EmotionPicture(int code) {
  return OnScale(code) ? "Images/reactions/Emotion" + std::to_string(code) + ".png" : "";
}

MemoryBoxRow MemoryBoxRow::From(const core::Row& r) {
  // The values fill the members in the order they are declared. All are strings, so a member moved
  // in the header would still compile and take another field's text.
  return {r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11], r[12], r[13]};
}

std::string MemoryBoxRow::NotShownPicture() const { return Status == "1" ? "Images/Ongoing.png" : "Images/Urgent.png"; }

std::vector<std::string> MemoryBoxRow::ItemIcons() const {
  std::vector<std::string> icons;
  // Both fields are looked at in turn, so a memory with two pictures gets two camera icons.
  for (const std::string* item : {&Image1, &Image2}) {
    if (*item == "Has Image") icons.push_back("Images/CamIcon.png");
    if (*item == "Has Video") icons.push_back("Images/VideoIcon2.png");
  }
  if (Image3 == "Has Internet") icons.push_back("Images/InternetIcon.png");
  if (Visible == "0") icons.push_back("Images/hidden.png");
  return icons;
}

std::vector<MemoryBoxRow> MemoryBoxRows(const core::Rows& rows) {
  std::vector<MemoryBoxRow> memories;
  for (const core::Row& row : rows) memories.push_back(MemoryBoxRow::From(row));
  return memories;
}

std::string MemoryItem::LinkAddress() const {
  std::string address = "http://www." + ItemPath;
  // The check runs on the whole address, prefix included. An empty path is refused separately, so
  // the bare prefix is not returned.
  return !ItemPath.empty() && core::IsWebAddress(address) ? address : "";
}

std::string MemoryItem::TilePicture() const { return core::IsSafeServerName(ItemImage) ? "Images/" + ItemImage : ""; }

// Text that holds no number compares unequal to 1, so such a memory starts shown.
bool MemoryDetails::StartsHidden() const { return core::ReadNumber<double>(Hidden) == 1.0; }

MemoryDetails ReadMemoryDetails(std::string_view reply) {
  core::Row f(core::split(CleanReply(reply), core::kColumnSeparator));
  MemoryDetails memory{.id = f[1], .RecordedBy = f[2], .LastShown = f[3], .Description = f[4], .Hidden = f[5]};
  for (const std::string& text : core::split(f[6], "|")) {
    // Tested before each item is added, so a fourth item is dropped and the numbers run from 1 to
    // 3.
    if (memory.items.size() == kMostMemoryItems) break;
    core::Row part(core::split(text, ";"));
    memory.items.push_back({.number = static_cast<int>(memory.items.size()) + 1,
                            .ItemType = part[1],
                            .ItemPath = part[2],
                            .ItemImage = part[3]});
  }
  return memory;
}

MemoryReactionRow MemoryReactionRow::From(const core::Row& r) { return {r[1], r[2], r[3], r[4]}; }

std::vector<MemoryReactionRow> MemoryReactionRows(const core::Rows& rows) {
  std::vector<MemoryReactionRow> reactions;
  for (const core::Row& row : rows) reactions.push_back(MemoryReactionRow::From(row));
  return reactions;
}

std::vector<TileRect> MemoryTiles(size_t count, const TileRect& a, double gap) {
  // A count above three is laid out as three; zero falls to the default and gives no tiles.
  switch (std::min(count, kMostMemoryItems)) {
    case 1:
      return {a};
    case 2: {
      double w = (a.width - gap) / 2;
      return {{a.left, a.top, w, a.height}, {a.left + w + gap, a.top, w, a.height}};
    }
    case 3: {
      // In an area 300 by 200 with a gap of 10, w is 145 and h is 95. The right column starts 155
      // in, and its lower tile 105 down, ending at 200.
      double w = (a.width - gap) / 2, h = (a.height - gap) / 2;
      return {{a.left, a.top, w, a.height}, {a.left + w + gap, a.top, w, h}, {a.left + w + gap, a.top + h + gap, w, h}};
    }
    default:
      return {};
  }
}

std::string MemoryReactionBody(const std::string& memoryId, const std::string& staffIndex, int reaction,
                               const std::string& comment, bool hidden) {
  core::NetworkParamsBuilder body(true);
  body.Append("MemoryID", memoryId)
      .Append("StaffIndex", staffIndex)
      .Append("Reaction", std::to_string(reaction))
      .Append("Comment", comment)
      .Append("HideMemory", hidden ? "0" : "1");
  return body.postString();
}

}  // namespace careplan
