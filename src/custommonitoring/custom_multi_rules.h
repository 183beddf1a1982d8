#pragma once
// The rules of recording one custom entry for several residents, apart from
// any drawing: the residents the home offers and who is chosen, a scanned
// fob, the lookup lists of the comment, the comment the builder's choices
// make, and the post.
#include <array>
#include <string>
#include <vector>

#include "core/toolkit/replies.h"

namespace custommonitoring {

struct MultiResident {
  std::string mcid;  // the resident's monitoring of the type: what the post names
  std::string name;
  std::string clientId;  // what a fob holds
  bool selected = false;
};
// Rows without a monitoring id are left out; every resident starts unchosen.
std::vector<MultiResident> ReadMultiResidents(const core::Rows& rows);
size_t SelectedCount(const std::vector<MultiResident>& residents);
void SelectAll(std::vector<MultiResident>& residents, bool selected);

// A fob reads the site's QR prefix, ";" and the client id. A fob of the
// home flips every resident with that id (compared as numbers).
enum class ScanOutcome { Flipped, NotFound, Invalid };
ScanOutcome ApplyResidentScan(std::vector<MultiResident>& residents, const std::string& scanned,
                              const std::string& prefix);

struct ListItem {
  std::string value, text;
};
// The items of the list named exactly `name`, in the order sent, from rows
// of list name, value and text.
std::vector<ListItem> NamedList(const core::Rows& rows, const std::string& name);
// What a drop-down of a list shows first, and means "nothing chosen".
inline constexpr const char* kPleaseSelect = "<< Please Select >>";
inline constexpr const char* kNothingChosen = "-1";

// The texts of the items switched on, in list order, joined by ", ".
std::string SwitchedTexts(const std::vector<ListItem>& items, const std::vector<bool>& on);
// A built comment goes into an empty field as it is, else on a line of its
// own after what is there.
std::string AddBuiltComment(const std::string& field, const std::string& built);

// Every chosen resident's monitoring id followed by ",", in list order.
std::string McidList(const std::vector<MultiResident>& residents);

struct MultiEntry {
  std::string staffIndex;
  // The chosen date's value, a blank and HH:MM; "-1" without a date.
  std::string dateValue;
  std::string comment;
  std::string mcids;
  std::array<std::string, 3> imageIds = {"0", "0", "0"};
};
// The screen's fields of MonitoringSaveCustomMulti, escaped where the home
// reads them escaped.
std::string MultiEntryBody(const MultiEntry& entry);

}  // namespace custommonitoring
