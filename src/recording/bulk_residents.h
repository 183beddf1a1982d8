#pragma once
// The rules of a bulk screen's resident list, apart from drawing it: the
// rows of the resident reply, the resident ticked in advance, what a
// scanned fob ticks, how the picture tiles are laid out, and which date
// row a screen starts with.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace recording {

// A resident of a bulk screen's list, and whether it is ticked.
struct BulkResidentRow {
  std::string MCID;  // the monitoring instance id that the save sends
  std::string DisplayName;
  std::string ClientID;
  std::string SiteName;
  std::string SiteGUID;
  std::string ClientGUID;
  std::string ClientStatus;  // "2": a resident of another site, "1": the home's own
  // A text some lists show beside the name (when the resident was last
  // checked, the cream applied).
  std::string Detail;
  bool ticked = false;

  bool OtherSite() const { return ClientStatus == "2"; }
};

// Where each field stands in a screen's resident reply, from 1; 0 for a
// field that the reply does not carry. The default is the personal care
// reply.
struct ResidentLayout {
  int mcid = 1, name = 2, clientId = 3, siteName = 4, siteGuid = 5, clientGuid = 6, status = 7;
  int detail = 0;
};

// The rows of a "|" / "¬" resident reply, in reply order, none ticked.
std::vector<BulkResidentRow> ResidentRows(std::string_view reply, const ResidentLayout& layout);

// Ticks the resident whose client id equals `clientId` (0: nobody). Ids are
// counted per site, so when more than one row carries the id nobody is
// ticked rather than a guess.
void PreTick(std::vector<BulkResidentRow>& rows, double clientId);

enum class ScanResult { Toggled, NotFound, Invalid };
// A fob reads the site's QR prefix, ";" and the client id. A fob of the
// home toggles the row with that id; when rows of several sites carry it,
// only the home's own row.
ScanResult ApplyScan(std::vector<BulkResidentRow>& rows, const std::string& scanned, const std::string& prefix);

// One row of picture tiles: the positions in the list of the residents on
// it, and whether they are residents of another site.
struct TileRow {
  bool otherSite = false;
  std::vector<size_t> members;
  bool operator==(const TileRow&) const = default;
};
// Residents of other sites first, in rows of their own, then the home's own
// from a fresh row; `perRow` a row, list order kept within each. `shown`
// picks the rows laid out, by position (all of them when null); the members
// are positions in `rows`.
std::vector<TileRow> TileRows(const std::vector<BulkResidentRow>& rows, size_t perRow,
                              const std::vector<size_t>* shown = nullptr);

// The rows a name search shows, by position in list order: every ticked row,
// and every row whose name holds the text in any case (the empty text is in
// every name). A resident already taken, by client GUID, is not taken again.
std::vector<size_t> SearchRows(const std::vector<BulkResidentRow>& rows, const std::string& text);

// The ticked rows' MCIDs in list order, each followed by ",", as the form
// saves send them. An id that is not a whole number is escaped, so that it
// cannot add fields of its own to the form.
std::string TickedIds(const std::vector<BulkResidentRow>& rows);

// A row of a date reply: the value the save sends, the part of the day
// (on screens whose dates carry one) and the text shown.
struct BulkDate {
  std::string DateValue, When, DisplayValue;
};
std::vector<BulkDate> BulkDates(std::string_view reply, bool partOfDay);

// The date row a screen starts with. With `byHour` the second row stands
// for the evening: it is taken from 16:00 on when there is one.
size_t DefaultDateIndex(size_t count, int hour, bool byHour);

}  // namespace recording
