/*
 * Parses the JSON resident list into plain structs and works out from them what the picker shows.
 * ReadResidentList tolerates missing or oddly typed fields and refuses only a reply that is not a
 * JSON object. ViewList then filters and orders a copy, TileRows cuts that view into rows, and
 * RowForLetter searches those rows, so each step must be repeated when the one before it changes.
 * Nothing is kept between calls.
 */
#include "residents/multi_record_list.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/toolkit/replies.h"
#include "core/toolkit/text_helpers.h"

namespace residents {
using namespace core;
namespace {

using Json = nlohmann::json;

// A field as text: strings as they are, numbers written plainly.
std::string TextOf(const Json& object, const char* key) {
  // Missing, null, boolean and nested values all read as "", so one odd field does not lose the
  // resident.
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return "";
  if (it->is_string()) return it->get<std::string>();
  // This test has to precede the integer one, because the library also reports unsigned numbers as
  // integers. A value above the range of long long would otherwise come out wrong.
  if (it->is_number_unsigned()) return std::to_string(it->get<unsigned long long>());
  if (it->is_number_integer()) return std::to_string(it->get<long long>());
  if (it->is_number()) return it->dump();
  return "";
}

// Negative counts become 0, so the ordering and the badges need no sign checks. 2.7 reads as 2,
// 3e12 as the largest int, and a missing or unreadable count as 0.
int CountOf(const Json& object, const char* key) {
  auto it = object.find(key);
  // Read as a double and bounded before it becomes an int: a count beyond
  // an int's range has no int form.
  if (it != object.end() && it->is_number())
    return static_cast<int>(std::clamp(it->get<double>(), 0.0, static_cast<double>(std::numeric_limits<int>::max())));
  if (it != object.end() && it->is_string())
    return std::max(0, core::ReadNumber<int>(it->get<std::string>()).value_or(0));
  return 0;
}

}  // namespace

std::string ListedResident::NameLine() const {
  return !forename.empty() && !surname.empty() ? forename + " " + surname : name;
}

std::string ListedResident::RoomLine() const {
  std::string line = roomSuffix.empty() ? "Room " + roomNumber : roomSuffix + ", Room " + roomNumber;
  return line + roomSuffix2;
}

// Lower-case, accented and missing first letters give nothing; such residents still get a tile but
// no letter in the strip.
std::optional<char> ListedResident::Letter() const {
  if (forename.empty() || forename[0] < 'A' || forename[0] > 'Z') return std::nullopt;
  return forename[0];
}

std::optional<ResidentList> ReadResidentList(const std::string& reply) {
  // The false switches exceptions off, so broken text comes back as a discarded value, tested on
  // the next line.
  Json json = Json::parse(reply, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  ResidentList list;
  if (auto csg = json.find("csg"); csg != json.end() && csg->is_array())
    for (const auto& g : *csg)
      if (g.is_object()) list.csg.push_back({TextOf(g, "id"), TextOf(g, "name")});
  if (auto clients = json.find("clients"); clients != json.end() && clients->is_array())
    for (const auto& c : *clients) {
      if (!c.is_object()) continue;
      list.clients.push_back({.id = TextOf(c, "id"),
                              .name = TextOf(c, "name"),
                              .forename = TextOf(c, "forename"),
                              .surname = TextOf(c, "surname"),
                              .roomNumber = TextOf(c, "roomNumber"),
                              .roomSuffix = TextOf(c, "roomSuffix"),
                              .roomSuffix2 = TextOf(c, "roomSuffix2"),
                              .csgId = TextOf(c, "csgId"),
                              .urgentIssues = CountOf(c, "urgentIssues"),
                              .outstandingIssues = CountOf(c, "outstandingIssues")});
    }
  return list;
}

std::vector<ListedResident> ViewList(const std::vector<ListedResident>& all, const ViewFilter& filter) {
  std::vector<ListedResident> view;
  for (const auto& r : all) {
    if (filter.csg != "-1" && r.csgId != filter.csg) continue;
    // The name is lowered here but the search text is not, so the caller must lower it first. The
    // match may fall anywhere within `name`.
    if (!filter.search.empty() && core::LowerCase(r.name).find(filter.search) == std::string::npos) continue;
    view.push_back(r);
  }
  if (filter.sort == "status")
    std::stable_sort(view.begin(), view.end(), [](const ListedResident& a, const ListedResident& b) {
      if (a.urgentIssues != b.urgentIssues) return a.urgentIssues > b.urgentIssues;
      return a.outstandingIssues > b.outstandingIssues;
    });
  return view;
}

// `perRow` must be at least 1, as the loop advances by it. Ten residents in fours give rows
// covering 0 to 3, 4 to 7 and 8 to 9.
std::vector<TileRow> TileRows(const std::vector<ListedResident>& view, size_t perRow) {
  std::vector<TileRow> rows;
  for (size_t i = 0; i < view.size(); i += perRow) {
    size_t last = std::min(view.size(), i + perRow) - 1;
    rows.push_back({view[i].Letter().value_or('\0'), view[last].Letter().value_or('\0')});
  }
  return rows;
}

// Expects rows in letter order. With rows A-C, E-H and K-M, F lies within row 1. D falls in the
// gap before row 1 and goes to row 0, the last one before it, and Z runs past the end and gets row
// 2. No rows gives 0.
size_t RowForLetter(const std::vector<TileRow>& rows, char letter) {
  char previousEnd = 'A';
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].start <= letter && rows[i].end >= letter) return i;
    if (letter > previousEnd && letter < rows[i].start && i > 0) return i - 1;
    if (i + 1 == rows.size()) return i;
    previousEnd = rows[i].end;
  }
  return 0;
}

}  // namespace residents
