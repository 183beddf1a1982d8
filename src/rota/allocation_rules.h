#pragma once
// The rules of the allocation builder, apart from any drawing: the working
// staff slots and the text they hand on, the links between residents and
// staff made on screen, and the colours of the allocation groups.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace rota {

// The ten working-staff slots of the staff selection; each holds the
// number of the tile dropped into it, or nothing while free.
class WorkingSlots {
 public:
  static constexpr int kSlots = 10;
  // Puts the tile in the lowest-numbered free slot; false when none is.
  bool Take(int tile);
  // Frees the slot that holds the tile, if any.
  void Free(int tile);
  bool Holds(int tile) const;
  // The slot (1 to 10) that holds the tile; 0 when none does.
  int SlotOf(int tile) const;
  // For slots 1 to 10 in slot order, each taken slot's tile and ",".
  std::string SelectedText() const;

 private:
  std::array<std::optional<int>, kSlots> slots_{};
};

// The staff members that a selection text names: one a piece before each
// ",", numbered by position from 1 (not by the tile number in the piece).
std::vector<int> StaffOfSelection(const std::string& selected);

// One link between a resident and a staff member.
struct AllocationLink {
  std::string ResidentID;
  int StaffID = 0;
};

// The links made on stage 2, in the order made, at most one a pair.
class AllocationLinks {
 public:
  // False when the pair is linked already.
  bool Add(const std::string& resident, int staff);
  // False when the pair was not linked.
  bool Remove(const std::string& resident, int staff);
  int CountOfResident(const std::string& resident) const;
  int CountOfStaff(int staff) const;
  std::vector<int> StaffOf(const std::string& resident) const;
  std::vector<std::string> ResidentsOf(int staff) const;
  const std::vector<AllocationLink>& All() const { return links_; }

 private:
  std::vector<AllocationLink> links_;
};

struct Rgb {
  int red = 0, green = 0, blue = 0;
};
// A group colour as the home keeps it: a decimal number whose six hex
// digits read blue, green, red. None for a text that is no such number.
std::optional<Rgb> DecodeGroupColour(const std::string& colour);
double PerceivedBrightness(const Rgb& c);
// Black text on a colour brighter than 130, white on any other.
bool WantsWhiteText(const Rgb& c);

// The part of a resident's listed name between its first and second "-",
// blanks kept; "" for a name without "-".
std::string NameBetweenDashes(const std::string& name);

}  // namespace rota

namespace rota {

// What an information overlay of stage 2 leaves for the stage as it
// closes, kept by the scenes, not in the session: the staff to take off
// the resident, and the resident.
struct AllocationHandBack {
  std::vector<int> RemoveStaff;
  std::string ContextResID;
};
AllocationHandBack& HandBack();

}  // namespace rota
