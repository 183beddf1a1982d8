#pragma once
// The resident list of the multi-record picker, as the JSON service gives
// it, and the rules that work on it in memory: the group filter, the name
// search, the two orders, the tile's texts and the letter strip's jumps.
#include <optional>
#include <string>
#include <vector>

namespace residents {

struct CareGroup {
  std::string id, name;
};

struct ListedResident {
  std::string id;  // the resident's GUID
  std::string name, forename, surname;
  std::string roomNumber, roomSuffix, roomSuffix2;
  std::string csgId;
  int urgentIssues = 0, outstandingIssues = 0;

  // "Forename Surname" when both are given, else the full name.
  std::string NameLine() const;
  // "West Wing, Room 12A", or "Room 12".
  std::string RoomLine() const;
  // The first character of the forename, when it is a capital A to Z.
  std::optional<char> Letter() const;
};

struct ResidentList {
  std::vector<CareGroup> csg;
  std::vector<ListedResident> clients;
};

// Nothing for a reply that is not JSON; a missing array counts as empty.
std::optional<ResidentList> ReadResidentList(const std::string& reply);

struct ViewFilter {
  std::string csg = "-1";       // -1: every group
  std::string sort = "status";  // "status" or "name" (reply order)
  std::string search;           // lower case; plain text
};
std::vector<ListedResident> ViewList(const std::vector<ListedResident>& all, const ViewFilter& filter);

// A row of four tiles: its first and last letter ('\0' when none).
struct TileRow {
  char start = 0, end = 0;
};
std::vector<TileRow> TileRows(const std::vector<ListedResident>& view, size_t perRow = 4);
// The row a picked letter scrolls to (from 0).
size_t RowForLetter(const std::vector<TileRow>& rows, char letter);

}  // namespace residents
