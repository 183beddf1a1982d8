/*
 * Turns server replies and the device's mode file into plain values, and works out pages, cell
 * kinds and screen names from them without touching the display. The readers of raw text undo the
 * reply's escapes first, cut it into rows and fields next, and then pick fields by number.
 * FigureMatrix is the part that keeps state: Resize sets how many site columns there are, Take
 * fills one column from one reply, and Value, Count and ShownRows read the result. The page
 * functions keep nothing and return a new SitePage from the one they are given and the number of
 * sites.
 */
#include "console/console_rules.h"

#include <algorithm>
#include <cctype>

#include "core/config.h"
#include "core/files/local_files.h"
#include "platform/files.h"
#include "platform/http.h"

namespace console {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so a replacement is not replaced again:
  // "&amp;amp;" becomes "&amp;" in one call, not "&". An empty `from` would never end the loop.
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
}

std::string Field(const std::vector<std::string>& fields, size_t n) {
  // Fields count from 1, and a short row gives "" for what it lacks. The test n >= 1 keeps n - 1
  // from wrapping around at 0.
  return n >= 1 && n <= fields.size() ? fields[n - 1] : "";
}

// Rows cut at one separator and fields at another; empty rows dropped.
std::vector<std::vector<std::string>> Cut(std::string_view text, std::string_view rows, std::string_view fields) {
  std::vector<std::vector<std::string>> out;
  for (const std::string& row : core::split(text, rows)) {
    // A separator at the end of a reply leaves an empty last row; without this, rows.back() would
    // be that row and not the last real one.
    if (row.empty()) continue;
    out.push_back(core::split(row, fields));
  }
  return out;
}

}  // namespace

ConsoleMode ReadConsoleMode() {
  auto text = platform::ReadFile("consoleMode.txt", platform::Folder::Documents);
  if (!text) return ConsoleMode::None;
  std::string line = core::LastLine(*text);
  std::string first = line.substr(0, line.find(';'));
  size_t colon = first.find(':');
  std::string mode = colon == std::string::npos ? "" : first.substr(colon + 1);
  mode = core::trim(mode);
  // An empty mode is kept out of both comparisons, or it would match a configuration value that is
  // itself empty.
  if (!mode.empty() && mode == core::GetConfig().individualConsoleMode) return ConsoleMode::Individual;
  if (!mode.empty() && mode == core::GetConfig().sharedStaffAccessMode) return ConsoleMode::SharedStaff;
  return ConsoleMode::Unknown;
}

std::string ConsoleModeId(ConsoleMode mode) {
  if (mode == ConsoleMode::Individual) return core::GetConfig().individualConsoleMode;
  if (mode == ConsoleMode::SharedStaff) return core::GetConfig().sharedStaffAccessMode;
  return "";
}

BusinessStatus ReadBusinessStatus(std::string_view reply) {
  std::string text(reply);
  ReplaceAll(text, "&#x0D;", "");
  ReplaceAll(text, "&amp;", "&");
  auto rows = Cut(platform::Unescape(text), core::kRowSeparator, core::kColumnSeparator);
  BusinessStatus status;
  if (rows.empty()) return status;
  const auto& last = rows.back();
  status.code = core::trim(Field(last, 1));
  auto number = core::ReadNumber<long long>(core::trim(Field(last, 2)));
  // When the status is no number, the default Unreadable stays: "0" gives NotVerified, "1"
  // Verified, "abc" or a missing field Unreadable.
  if (number) status.verification = *number == 0 ? Verification::NotVerified : Verification::Verified;
  // A verified business is taken as the site identity: an empty code is none.
  if (status.verification == Verification::Verified && status.code.empty())
    status.verification = Verification::Unreadable;
  return status;
}

std::vector<ConsoleSiteRow> ReadSiteRows(const core::Rows& rows) {
  std::vector<ConsoleSiteRow> sites;
  for (const auto& r : rows) {
    ConsoleSiteRow site{.name = r[1], .code = r[2], .organisation = r[3], .status = r[4], .siteId = r[5]};
    // A row's position in this list becomes the site's column in FigureMatrix, so rows must be
    // dropped here and not later.
    if (site.name.empty() && site.code.empty()) continue;
    sites.push_back(std::move(site));
  }
  return sites;
}

CellKind KindOf(const std::string& value) {
  if (value.empty()) return CellKind::Empty;
  bool jpg = value.find("jpg") != std::string::npos, png = value.find("png") != std::string::npos;
  if (!jpg && !png) return CellKind::Text;
  size_t dot = value.rfind('.');
  bool bare = dot != std::string::npos && dot > 0 && (value.substr(dot) == ".jpg" || value.substr(dot) == ".png");
  for (size_t i = 0; bare && i < dot; ++i) {
    // isalnum is undefined for negative values, which a plain char can hold for bytes above 127,
    // hence the cast.
    unsigned char c = static_cast<unsigned char>(value[i]);
    bare = std::isalnum(c) || c == '_' || c == '-';
  }
  if (!bare) return CellKind::Refused;
  return jpg ? CellKind::CountedPicture : CellKind::Picture;
}

std::string PicturePath(const std::string& value) { return "Images/" + value; }

std::string CellText(const std::string& value) {
  // Fifteen characters, not bytes: a name with an accent is not cut inside a letter.
  size_t count = 0, at = 0;
  while (at < value.size() && count < 15) {
    unsigned char c = static_cast<unsigned char>(value[at]);
    // The lead byte tells the length of a UTF-8 character: "é" starts with 0xC3 and moves on by 2.
    // If a cut-off last character takes `at` past the end, substr stops at the end.
    at += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    ++count;
  }
  return value.substr(0, at);
}

void FigureMatrix::Resize(size_t sites) {
  sites_ = sites;
  for (Row& row : rows_) row.values.resize(sites);
}

void FigureMatrix::Take(size_t site, const core::Rows& reply) {
  if (site >= sites_) return;
  // An empty reply leaves rows_ empty, so the next one can still supply the labels. Resize then
  // gives each new row its columns, without which values[site] below would be out of range.
  if (rows_.empty()) {
    for (const auto& r : reply) rows_.push_back({.category = r[2], .label = r[3], .values = {}});
    Resize(sites_);
  }
  // Rows beyond the first reply's have no figure to go to.
  size_t i = 0;
  for (const auto& r : reply) {
    if (i >= rows_.size()) break;
    rows_[i++].values[site] = r[4];
  }
}

std::string FigureMatrix::Value(size_t row, size_t site) const {
  if (row >= rows_.size() || site >= rows_[row].values.size()) return "";
  return rows_[row].values[site];
}

std::optional<long long> FigureMatrix::Count(size_t row, size_t site) const {
  // The count of row index 0 is in row index 5. Value returns "" when that row does not exist,
  // which then reads as no count.
  auto n = core::ReadNumber<long long>(core::trim(Value(row + 5, site)));
  if (!n || *n <= 0) return std::nullopt;
  return n;
}

std::vector<FigureMatrix::Shown> FigureMatrix::ShownRows() const {
  std::vector<Shown> shown;
  std::string previous;
  for (size_t i = 0; i < rows_.size(); ++i) {
    // Skipped before `previous` is updated, so the categories of the count rows do not affect
    // which later row gets a heading. A row without a category does update it, so the same
    // category after such a row gets its heading again.
    if (i >= 5 && i < 10) continue;
    const std::string& category = rows_[i].category;
    bool first = category != previous;
    previous = category;
    if (category.empty()) continue;
    shown.push_back({.row = i, .categoryFirst = first});
  }
  return shown;
}

// Eight sites give 0..5, then NextPage gives 6..7. No sites also give 0..0, so callers must test
// for an empty list before using the positions.
SitePage FirstPage(size_t sites) { return {.first = 0, .last = sites == 0 ? 0 : std::min(sites, kSitesAPage) - 1}; }

SitePage NextPage(const SitePage& page, size_t sites) {
  if (!page.HasNext(sites)) return page;
  size_t first = page.first + kSitesAPage;
  return {.first = first, .last = std::min(first + kSitesAPage, sites) - 1};
}

SitePage PreviousPage(const SitePage& page, size_t sites) {
  if (!page.HasPrevious()) return page;
  size_t first = page.first >= kSitesAPage ? page.first - kSitesAPage : 0;
  return {.first = first, .last = std::min(first + kSitesAPage, sites) - 1};
}

std::optional<SiteDetails> ReadSiteDetails(std::string_view reply) {
  std::string text(reply);
  ReplaceAll(text, "&#x0D;", "\r");
  ReplaceAll(text, "&amp;", "&");
  // Runs after "&amp;" has become "&", to catch text escaped twice: "&amp;amp;" is "&amp;" by now
  // and ends as "&". "&gt;" comes last, so that "&amp;gt;" ends as ">".
  ReplaceAll(text, "amp;", "");
  ReplaceAll(text, "&gt;", ">");
  auto rows = Cut(platform::Unescape(text), core::kRowSeparator, core::kColumnSeparator);
  if (rows.empty()) return std::nullopt;
  const auto& f = rows.front();
  return SiteDetails{.name = Field(f, 1),
                     .address1 = Field(f, 2),
                     .address2 = Field(f, 3),
                     .address3 = Field(f, 4),
                     .address4 = Field(f, 5),
                     .postCode = Field(f, 6),
                     .telephone = Field(f, 7),
                     .email = Field(f, 8),
                     .code = Field(f, 9),
                     .status = Field(f, 12),
                     .dbVersion = Field(f, 13),
                     .dbStatus = Field(f, 14),
                     .buildDate = Field(f, 15),
                     .pinLength = Field(f, 18),
                     .siteGuid = Field(f, 19)};
}

std::string SignInPadFor(double pinLength) { return pinLength == 4 ? "login" : "login6"; }

bool PinLengthAllowed(const std::string& pin) { return pin.size() >= 4 && pin.size() <= 6; }

std::vector<BoardSite> ReadBoardSites(std::string_view reply) {
  std::string text(reply);
  // Done before the cut, because the ";" that ends "&amp;" is also the column separator here.
  ReplaceAll(text, "&amp;", "&");
  std::vector<BoardSite> sites;
  for (const auto& f : Cut(platform::Unescape(text), "|", ";")) {
    BoardSite site{.name = Field(f, 1),
                   .guid = Field(f, 2),
                   .organisation = Field(f, 3),
                   .status = Field(f, 4),
                   .siteId = Field(f, 5)};
    if (site.name.empty() && site.guid.empty()) continue;
    sites.push_back(std::move(site));
  }
  return sites;
}

HomeSummary ReadHomeSummary(std::string_view reply) {
  std::string text(reply);
  ReplaceAll(text, "&amp;", "&");
  std::vector<std::string> f = core::split(platform::Unescape(text), "¬");
  return {.signIn = core::trim(Field(f, 2)),
          .allocation = core::trim(Field(f, 3)),
          .residentTasks = core::trim(Field(f, 4)),
          .otherTasks = core::trim(Field(f, 5)),
          .guid = core::trim(Field(f, 8))};
}

std::string StatusPicture(const std::string& status) {
  // These are whole paths, unlike the bare names that PicturePath takes.
  if (status == "1") return "Images/goodIcon.png";
  if (status == "2") return "Images/ongoingIcon.png";
  if (status == "3") return "Images/overdueIcon.png";
  return "";
}

}  // namespace console
