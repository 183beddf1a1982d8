/*
 * Turns the home's replies into rows and answers, and a visitor's details into post bodies. The
 * From functions pick columns by fixed index, so they depend on the reply's column order.
 * ResidentsOf splits a matched visitor's field into ids and names, while the full sign-in body
 * sends back the ids alone. No state is kept between calls.
 */
#include "visitors/visitor_book_rules.h"

#include "core/link/builders.h"
#include "core/link/pictures.h"
#include "core/toolkit/text_helpers.h"
#include "platform/http.h"

namespace visitors {

VisitType VisitType::From(const core::Row& row) {
  // The picture is one of those the client carries; a name the server made
  // up (a path, an address) offers nothing.
  const std::string& picture = row[4];
  bool bare = !picture.empty() && core::IsSafeServerName(picture);
  return {.id = row[1], .name = row[2], .picture = bare ? "Images/" + picture : ""};
}

VisitorRow VisitorRow::From(const core::Row& row) {
  return {.id = row[1],
          .shownName = row[2],
          .firstName = row[3],
          .surname = row[4],
          .carReg = row[5],
          .pin = row[6],
          .vaccination = row[7],
          .residents = row[8]};
}

std::vector<ResidentVisited> ResidentsOf(const std::string& field) {
  std::vector<ResidentVisited> out;
  for (const std::string& piece : core::split(core::DecodeReply(field), "|")) {
    std::vector<std::string> parts = core::split(piece, ";");
    // An entry without an id is dropped, and a missing name becomes empty: "12;Ann|;Bob|15" gives
    // 12 with Ann and 15 with no name.
    if (parts.empty() || core::trim(parts[0]).empty()) continue;
    out.push_back({core::trim(parts[0]), parts.size() > 1 ? parts[1] : ""});
  }
  return out;
}

namespace {

std::string CarForPost(const SignInDetails& d) { return d.fromForm && d.carReg.empty() ? "-" : d.carReg; }

// Each listed resident's id followed by ";", in list order.
std::string ResidentIds(const std::vector<ResidentVisited>& residents) {
  std::string ids;
  for (const ResidentVisited& r : residents) ids += r.id + ";";
  return ids;
}

// The kind's id and a PIN are digits the kiosk itself holds; they go as
// they are, the rest escaped.
std::string Digits(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c >= '0' && c <= '9') out += c;
  return out;
}

}  // namespace

std::string ShortSignInBody(const SignInDetails& d) {
  core::NetworkParamsBuilder body(true);
  body.AppendRaw("VisitType", Digits(d.visitType));
  body.Append("FirstName", d.firstName);
  body.Append("Surname", d.surname);
  body.Append("CarReg", CarForPost(d));
  // The field is sent but left empty, whatever the details hold; the PIN and the residents are not
  // sent at all.
  body.Append("Vaccination", "");
  return body.postString();
}

std::string FullSignInBody(const SignInDetails& d) {
  core::NetworkParamsBuilder body(true);
  body.AppendRaw("VisitType", Digits(d.visitType));
  body.Append("FirstName", d.firstName);
  body.Append("Surname", d.surname);
  body.Append("CarReg", CarForPost(d));
  body.AppendRaw("PinNumber", Digits(d.pin));
  body.Append("ServiceUsers", ResidentIds(d.residents));
  body.Append("Vaccination", d.fromForm ? "" : d.vaccination);
  return body.postString();
}

size_t Characters(const std::string& text) { return core::Utf8Characters(text).size(); }

std::optional<Refusal> CheckNames(const std::string& firstName, const std::string& surname) {
  // Lengths are tested untrimmed, first name first, so one call reports one problem. "Li" passes
  // as a first name but not as a surname, which needs three characters.
  if (Characters(firstName) < 2) return Refusal{"No First Name Entered", "You must enter a first name."};
  if (Characters(surname) < 3) return Refusal{"No Surname Entered", "You must enter a surname."};
  return std::nullopt;
}

SignInAnswer ReadSignIn(const std::string& reply) {
  // Success is tested first, so the PIN text counts only in a reply that is not a success,
  // wherever it stands in it.
  if (core::SaysSuccess(reply, "SUCCESS")) return SignInAnswer::SignedIn;
  if (reply.find("PIN ISSUE") != std::string::npos) return SignInAnswer::PinTaken;
  return SignInAnswer::Failed;
}

std::optional<long long> ReadSignOut(const std::string& reply) {
  if (!core::SaysSuccess(reply, "SUCCESS")) return std::nullopt;
  std::vector<std::string> fields = core::split(reply, ";");
  // "SUCCESS;42" gives 42; "SUCCESS" alone gives 0, which still means the visitor was signed out,
  // unlike nullopt.
  if (fields.size() < 2) return 0;
  return core::ReadNumber<long long>(fields[1]).value_or(0);
}

}  // namespace visitors
