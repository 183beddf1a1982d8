/*
 * Keeps the state and small calculations behind the allocation screens. A stage drops tiles into
 * WorkingSlots and hands on its SelectedText, while StaffOfSelection turns such a text into staff
 * numbers. AllocationLinks answers its queries by scanning one flat list in the order the links
 * were made. HandBack is the only state shared across the program.
 */
#include "rota/allocation_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/toolkit/replies.h"

namespace rota {

// Does not check whether the tile already holds a slot: two calls with tile 4 would fill two
// slots, so callers take only a tile that holds none.
bool WorkingSlots::Take(int tile) {
  for (auto& slot : slots_)
    if (!slot) {
      slot = tile;
      return true;
    }
  return false;
}

void WorkingSlots::Free(int tile) {
  for (auto& slot : slots_)
    if (slot == tile) slot.reset();
}

bool WorkingSlots::Holds(int tile) const { return SlotOf(tile) != 0; }

int WorkingSlots::SlotOf(int tile) const {
  for (int n = 0; n < kSlots; ++n)
    if (slots_[static_cast<size_t>(n)] == tile) return n + 1;
  return 0;
}

// Free slots leave no gap: tile 7 in slot 1 and tile 2 in slot 3 give "7,2,". No tile at all gives
// "", which the stage uses to refuse to continue.
std::string WorkingSlots::SelectedText() const {
  std::string text;
  for (const auto& slot : slots_)
    if (slot) text += std::to_string(*slot) + ",";
  return text;
}

std::vector<int> StaffOfSelection(const std::string& selected) {
  std::vector<int> staff;
  int k = 0;
  for (const std::string& piece : core::split(selected, ",")) {
    (void)piece;
    staff.push_back(++k);
  }
  return staff;
}

bool AllocationLinks::Add(const std::string& resident, int staff) {
  for (const auto& l : links_)
    if (l.ResidentID == resident && l.StaffID == staff) return false;
  links_.push_back({resident, staff});
  return true;
}

bool AllocationLinks::Remove(const std::string& resident, int staff) {
  // Erasing the first match is enough because Add refuses a pair that is already linked.
  auto it = std::find_if(links_.begin(), links_.end(),
                         [&](const AllocationLink& l) { return l.ResidentID == resident && l.StaffID == staff; });
  if (it == links_.end()) return false;
  links_.erase(it);
  return true;
}

int AllocationLinks::CountOfResident(const std::string& resident) const {
  return static_cast<int>(
      std::count_if(links_.begin(), links_.end(), [&](const AllocationLink& l) { return l.ResidentID == resident; }));
}

int AllocationLinks::CountOfStaff(int staff) const {
  return static_cast<int>(
      std::count_if(links_.begin(), links_.end(), [&](const AllocationLink& l) { return l.StaffID == staff; }));
}

std::vector<int> AllocationLinks::StaffOf(const std::string& resident) const {
  std::vector<int> staff;
  for (const auto& l : links_)
    if (l.ResidentID == resident) staff.push_back(l.StaffID);
  return staff;
}

std::vector<std::string> AllocationLinks::ResidentsOf(int staff) const {
  std::vector<std::string> residents;
  for (const auto& l : links_)
    if (l.StaffID == staff) residents.push_back(l.ResidentID);
  return residents;
}

std::optional<Rgb> DecodeGroupColour(const std::string& colour) {
  auto value = core::ReadNumber<long long>(colour);
  // The range check keeps the value within three bytes. For example 33023 is 0x0080FF, which gives
  // red 255, green 128 and blue 0.
  if (!value || *value < 0 || *value > 0xFFFFFF) return std::nullopt;
  // Blue is the high byte, red the low one.
  return Rgb{.red = static_cast<int>(*value & 0xFF),
             .green = static_cast<int>((*value >> 8) & 0xFF),
             .blue = static_cast<int>((*value >> 16) & 0xFF)};
}

double PerceivedBrightness(const Rgb& c) {
  // The weights add up to 1, so the result runs from 0 to 255 like the channels. Pure red gives
  // about 125 and so white text; pure green gives about 212 and so black.
  return std::sqrt(0.241 * c.red * c.red + 0.691 * c.green * c.green + 0.068 * c.blue * c.blue);
}

bool WantsWhiteText(const Rgb& c) { return PerceivedBrightness(c) <= 130; }

std::string NameBetweenDashes(const std::string& name) {
  size_t first = name.find('-');
  if (first == std::string::npos) return "";
  size_t second = name.find('-', first + 1);
  // With a single dash the rest of the text is taken: "A-B" gives "B", "A-B-C" also gives "B", and
  // "A--C" gives "".
  return name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

}  // namespace rota

namespace rota {

AllocationHandBack& HandBack() {
  // Created on the first call and kept until the program ends, so values stay until an overlay
  // closes and overwrites them.
  static AllocationHandBack handBack;
  return handBack;
}

}  // namespace rota
