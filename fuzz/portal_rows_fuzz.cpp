// The readers of the relatives' portal, the visitor book, the surveys and
// maintenance: the portal's configuration, the family code's dashboard
// configuration and its data replies, the kinds of visitor and the
// visitors listed, the answers to a sign-in and a sign-out, a survey's
// questions and name, and the issues of the building with their counts,
// ids and photos. Loading the dashboard always comes to an end, and an
// issue's photo is cached under a plain file name.
#include "core/link/pictures.h"
#include "core/relatives.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/text_helpers.h"
#include "fuzz.h"
#include "maintenance/maintenance_issue.h"
#include "platform/files.h"
#include "relatives/dashboard_data.h"
#include "surveys/survey_rules.h"
#include "visitors/visitor_book_rules.h"

namespace {

core::Rows DataSet(const std::string& reply) {
  core::Rows rows;
  core::LoadDataSet({.isError = false, .response = reply}, rows);
  return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto [reply, second] = fuzz::TwoTexts(fuzz::Text(data, size));
  if (reply.find("User Not Active") != std::string::npos || second.find("User Not Active") != std::string::npos)
    return 0;
  core::Rows rows = DataSet(reply);
  core::Rows answer = DataSet(second);

  // The dashboard asks for each row in turn; every answer, whatever row it
  // names, brings the loading nearer its end.
  relatives::DashboardConfig config{core::PortalConfig(rows)};
  (void)config.On("Display Messages");
  relatives::DashboardStore store;
  size_t asked = 0;
  for (std::optional<size_t> next = config.NextToFetch(); next; next = config.NextToFetch()) {
    fuzz::Check(*next >= 1 && *next <= config.size(), "the row to fetch is a row of the configuration");
    fuzz::Check(++asked <= config.size(), "loading the dashboard comes to an end");
    relatives::TakeDashboardData(answer, *next, config, store);
  }

  // The portal's configuration, which grants a relative what they may see
  // and edit.
  core::PortalConfig portal(rows);
  for (const auto& entry : portal.Entries())
    fuzz::Check(entry.section >= 0, "a care plan section is none or a number above 0");
  if (!portal.Entries().empty()) {
    const core::PortalConfigRow& last = portal.Entries().back();
    fuzz::Check(portal.On(last.area, last.caption) == last.on, "the last row that names an entry decides it");
  }

  for (const core::Row& row : rows) {
    visitors::VisitType kind = visitors::VisitType::From(row);
    if (kind.Offered())
      fuzz::Check(kind.picture.starts_with("Images/") && platform::IsSafeFileName(kind.picture.substr(7)),
                  "a kind's picture is one of the client's own");
    visitors::VisitorRow visitor = visitors::VisitorRow::From(row);
    for (const auto& resident : visitors::ResidentsOf(visitor.residents))
      fuzz::Check(!resident.id.empty(), "a resident visited has an id");

    surveys::Question question = surveys::Question::From(row);
    for (int score = 0; score <= 11; ++score) (void)surveys::WhatScoreOpens(question, score);
    for (const std::string& quote : question.quotes) {
      // Bytes that make no character are left out of the row.
      std::string shown = surveys::QuoteRowText(quote);
      std::string whole;
      for (const std::string& character : core::Utf8Characters(shown)) whole += character;
      fuzz::Check(shown.size() <= 113 && whole == shown, "a quote's row is whole characters, at most 110 bytes");
    }

    maintenance::MaintenanceIssue issue = maintenance::MaintenanceIssue::From(row);
    (void)issue.Open();
    std::string cached = core::PictureCacheName(maintenance::IssuePicture(issue.id));
    fuzz::Check(cached.empty() || platform::IsSafeFileName(cached), "an issue's photo has a plain file name");
    if (maintenance::IsIssueId(issue.id)) fuzz::Check(!cached.empty(), "an issue id names its photo");
  }
  (void)visitors::ReadSignIn(reply);
  (void)visitors::ReadSignOut(reply);
  (void)visitors::CheckNames(reply, second);
  (void)surveys::NameReply::From(reply);

  fuzz::Check(maintenance::ReadCounts(reply).size() == 5, "there are five counts");
  for (const std::string& id : maintenance::FollowingIds(reply))
    fuzz::Check(maintenance::IsIssueId(id), "an issue handed on has an id");
  if (auto id = maintenance::UploadedPictureId(core::trim(reply)))
    fuzz::Check(maintenance::IsIssueId(*id), "an uploaded photo's id is a number");
  return 0;
}
