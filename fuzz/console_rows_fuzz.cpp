// The readers of the organisation console and of a relative's device: the
// business's verification, the organisation's sites, the dashboard's cells
// and its figures side by side, the pages of sites, a site's details, the
// multi-site board's sites and summaries; the care plan area that a
// relative's configuration opens, and a resident's statements. A cell's
// picture is one of the client's own, and a page of sites lies within the
// sites.
#include "console/console_rules.h"
#include "core/toolkit/replies.h"
#include "fuzz.h"
#include "platform/files.h"
#include "relatives/navigator_rules.h"
#include "relatives/statement_rows.h"

namespace {

void CheckPage(const console::SitePage& page, size_t sites) {
  if (sites == 0) return;
  fuzz::Check(page.first <= page.last && page.last < sites, "a page shows sites of the list");
  fuzz::Check(page.last - page.first < console::kSitesAPage, "a page shows at most six sites");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto [reply, second] = fuzz::TwoTexts(fuzz::Text(data, size));
  if (reply.find("User Not Active") != std::string::npos || second.find("User Not Active") != std::string::npos)
    return 0;
  core::Rows rows, more;
  core::LoadDataSet({.isError = false, .response = reply}, rows);
  core::LoadDataSet({.isError = false, .response = second}, more);

  (void)console::ReadBusinessStatus(reply);
  auto sites = console::ReadSiteRows(rows);
  fuzz::Check(sites.size() <= rows.size(), "no more sites than rows");

  console::FigureMatrix matrix;
  size_t columns = sites.size() % 9 + 1;
  matrix.Resize(columns);
  matrix.Take(0, rows);
  matrix.Take(columns - 1, more);
  matrix.Resize(columns + 1);
  matrix.Take(columns, rows);
  for (const auto& shown : matrix.ShownRows()) {
    fuzz::Check(shown.row < matrix.Rows().size(), "a row shown is a row of the figures");
    for (size_t site = 0; site <= columns + 1; ++site) {
      std::string value = matrix.Value(shown.row, site);
      if (auto count = matrix.Count(shown.row, site)) fuzz::Check(*count > 0, "a count shown is above 0");
      console::CellKind kind = console::KindOf(value);
      if (kind == console::CellKind::Picture || kind == console::CellKind::CountedPicture) {
        std::string path = console::PicturePath(value);
        fuzz::Check(path.starts_with("Images/") && platform::IsSafeFileName(path.substr(7)),
                    "a cell's picture is one of the client's own");
      }
      (void)console::CellText(value);
    }
  }
  for (size_t count : {size_t{0}, sites.size(), rows.size() * 3}) {
    console::SitePage page = console::FirstPage(count);
    for (int step = 0; step < 8; ++step) {
      CheckPage(page, count);
      page = step < 5 ? console::NextPage(page, count) : console::PreviousPage(page, count);
    }
  }
  if (auto details = console::ReadSiteDetails(reply))
    (void)console::SignInPadFor(platform::ParseNumber(details->pinLength).value_or(0));
  (void)console::PinLengthAllowed(second);
  for (const auto& site : console::ReadBoardSites(reply)) (void)site.Online();
  console::HomeSummary summary = console::ReadHomeSummary(second);
  for (const std::string* status : {&summary.signIn, &summary.allocation, &summary.residentTasks, &summary.otherTasks})
    (void)console::StatusPicture(*status);

  core::PortalConfig config(rows);
  if (const relatives::CarePlanArea* area = relatives::FirstViewableArea(config))
    fuzz::Check(area->scene != nullptr && *area->scene != '\0', "a care plan area opens a scene");
  fuzz::Check(relatives::StatementRows(rows).size() == rows.size(), "every row is one entry of a statement");
  return 0;
}
