#pragma once
// What the organisation console reads and decides without drawing: the
// console mode a device was registered in, the business's verification
// state, the organisation's sites, the figures that compare them six a
// page, which server values may name a picture, and the administrator's
// automatic sign-in that the dashboard keeps for the sites it loads.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/toolkit/replies.h"

namespace console {

// The console mode of consoleMode.txt: one administrator's own console,
// a device shared by the staff of one chosen site, a file whose mode is
// neither, or no file at all.
enum class ConsoleMode { None, Individual, SharedStaff, Unknown };
// Reads the mode of the file's last line ("ConsoleMode:<mode>;SiteCode:...").
ConsoleMode ReadConsoleMode();
// The identifier that the file holds for a mode (from the configuration).
std::string ConsoleModeId(ConsoleMode mode);

// The business's verification state (GetBusinessStatus): the last row
// counts. Only a number other than 0 verifies; a reply without rows or
// whose status is no number is neither verified nor unverified.
enum class Verification { Verified, NotVerified, Unreadable };
struct BusinessStatus {
  std::string code;
  Verification verification = Verification::Unreadable;
};
BusinessStatus ReadBusinessStatus(std::string_view reply);

// One site of the organisation as the command page lists it: name, code,
// organisation name, status ("Online" can be loaded) and the site's id.
struct ConsoleSiteRow {
  std::string name, code, organisation, status, siteId;
  bool Online() const { return status == "Online"; }
};
std::vector<ConsoleSiteRow> ReadSiteRows(const core::Rows& rows);

// A cell of the dashboard by what its text is: a picture with a count
// beside it ("jpg"), a picture alone ("png"), or text. A picture is named
// only by a bare file name of the client's own pictures (letters, digits,
// "_" and "-", then ".jpg" or ".png"); a value that mentions a picture
// type but is anything else (a path, an address) shows nothing.
enum class CellKind { Empty, CountedPicture, Picture, Text, Refused };
CellKind KindOf(const std::string& value);
// The picture path of a picture cell ("Images/goodIcon.png").
std::string PicturePath(const std::string& value);
// A text cell shows its first 15 characters.
std::string CellText(const std::string& value);

// The figures of every site side by side: one row per figure, one value
// per site in the site list's order. The categories and labels come from
// the first reply that holds rows; later replies only give values, by row
// position. Rows 1 to 5 are picture rows, rows 6 to 10 their counts (row
// n + 5 for row n, never shown as rows), rows 11 on are shown as they come.
class FigureMatrix {
 public:
  struct Row {
    std::string category, label;
    std::vector<std::string> values;  // one a site; "" when none came
  };
  // Makes room for this many sites, keeping what was loaded.
  void Resize(size_t sites);
  // Puts one site's reply (fields: -, category, label, value) in its column.
  void Take(size_t site, const core::Rows& reply);
  const std::vector<Row>& Rows() const { return rows_; }
  std::string Value(size_t row, size_t site) const;  // 0-based
  // The count of a picture row's cell (the row five below), when it is a
  // number above 0.
  std::optional<long long> Count(size_t row, size_t site) const;
  // The rows that are shown, in order, each with whether a category row
  // comes before it: rows 1 to 5 and 11 on, not those without a category.
  struct Shown {
    size_t row;
    bool categoryFirst;
  };
  std::vector<Shown> ShownRows() const;

 private:
  std::vector<Row> rows_;
  size_t sites_ = 0;
};

// The sites that one page of the dashboard shows: positions first..last,
// 0-based and inclusive, at most six.
struct SitePage {
  size_t first = 0, last = 0;
  bool HasNext(size_t sites) const { return last + 1 < sites; }
  bool HasPrevious() const { return first > 0; }
};
inline constexpr size_t kSitesAPage = 6;
SitePage FirstPage(size_t sites);
SitePage NextPage(const SitePage& page, size_t sites);
SitePage PreviousPage(const SitePage& page, size_t sites);

// The details of one site (GetSiteDetails): only row 1 counts.
struct SiteDetails {
  std::string name, address1, address2, address3, address4, postCode, telephone, email, code;
  std::string status, dbVersion, dbStatus, buildDate, pinLength, siteGuid;
  bool Online() const { return status == "Online"; }
};
std::optional<SiteDetails> ReadSiteDetails(std::string_view reply);

// The staff sign-in of a loaded site by its PIN length: the four-digit pad
// at 4, the six-digit one otherwise.
std::string SignInPadFor(double pinLength);

// The PIN that the automatic sign-in may keep: 4 to 6 characters.
bool PinLengthAllowed(const std::string& pin);

// The site line of the multi-site board (portal GetSiteList): name, the
// site's GUID, organisation name, status, site id; and one site's summary
// (portal GetHomeSummary): four statuses and the GUID it belongs to.
struct BoardSite {
  std::string name, guid, organisation, status, siteId;
  bool Online() const { return status == "Online"; }
};
std::vector<BoardSite> ReadBoardSites(std::string_view reply);
struct HomeSummary {
  std::string signIn, allocation, residentTasks, otherTasks, guid;
};
HomeSummary ReadHomeSummary(std::string_view reply);
// The traffic light of a summary status: 1 good, 2 ongoing, 3 overdue;
// anything else none ("").
std::string StatusPicture(const std::string& status);

}  // namespace console
