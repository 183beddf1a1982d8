/*
 * Turns the home's replies about a family code into an account and a sign-in verdict, and writes
 * both into the shared session. KeepFamilyAccount has to run before KeepFamilySignIn, which copies
 * the SiteGUID stored by the first. Neither writer checks its input, so callers test active and
 * the verdict beforehand.
 */
#include "signin/ff_account.h"

#include "core/state/session.h"
#include "core/toolkit/replies.h"

namespace signin {

namespace {

constexpr size_t kSections = 8;

bool Holds(const std::string& text, std::string_view word) { return text.find(word) != std::string::npos; }

}  // namespace

FamilyAccount ReadFamilyAccount(const std::string& reply) {
  // Line ends the home writes as entities are dropped, not kept.
  std::string text;
  for (size_t at = 0; at < reply.size();) {
    // Skips all six characters at once: "Ann&#x0D;" leaves "Ann".
    if (reply.compare(at, 6, "&#x0D;") == 0) {
      at += 6;
    } else {
      text += reply[at++];
    }
  }
  core::Row f(core::split(core::DecodeReply(text), core::kColumnSeparator));
  FamilyAccount a{.accountId = f[1], .clientId = f[2], .forename = f[3], .surname = f[4]};
  // Level n sits in field 4 + n: 1 reads field 5 and 8 reads field 12, just before the active
  // mark.
  for (size_t n = 1; n <= kSections; ++n) a.levels.push_back(f[4 + n]);
  a.active = f[13] == "Yes";
  a.siteGuid = f[14];
  return a;
}

void KeepFamilyAccount(const FamilyAccount& a, const std::string& homeSite) {
  auto& s = core::State();
  // Must come first: SiteCode still holds the family code here and is overwritten below.
  s.FFCode = s.SiteCode;
  s.GUID = homeSite;
  s.SiteCode = homeSite;
  s.StaffIndex = a.accountId;
  s.ClientID = a.clientId;
  s.StaffName = a.forename + " " + a.surname;
  platform::List levels;
  for (const std::string& level : a.levels) levels.emplace_back(level);
  s.FF = levels;
  s.SiteGUID = a.siteGuid;
  s.AdminFlag = 0;
  s.SeniorFlag = 0;
  s.KitchenFlag = 0;
  s.CompanyName = "";
}

FamilySignIn JudgeFamilySignIn(const std::string& reply) {
  if (Holds(reply, "InvalidPin")) return FamilySignIn::InvalidPin;
  if (Holds(reply, "ClientDeactive")) return FamilySignIn::ResidentInactive;
  if (Holds(reply, "PinChange")) return FamilySignIn::PinChange;
  if (Holds(reply, "SignedIn")) return FamilySignIn::SignedIn;
  return FamilySignIn::Unknown;
}

void KeepFamilySignIn(const std::string& reply) {
  core::Row f(core::split(reply, ";"));
  auto& s = core::State();
  s.StaffIndex = f[2];
  s.StaffName = f[3];
  s.ClientID = f[4];
  s.ClientName = f[5];
  s.HomePage = "FandFDashboard";
  s.StaffGuid = f[6];
  s.StoredSiteGUID = s.SiteGUID;
}

}  // namespace signin
