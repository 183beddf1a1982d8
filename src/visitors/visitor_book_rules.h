#pragma once
// The visitor book's rows and wire forms, apart from any drawing: the kinds
// of visitor, the visitors the home lists, the visitor matched by initials
// and PIN, the bodies of the two sign-in posts and how the home's answers to
// a sign-in and a sign-out are read.
#include <optional>
#include <string>
#include <vector>

#include "core/toolkit/replies.h"

namespace visitors {

// One kind of visitor offered at the kiosk (vBook_SignInOptions).
struct VisitType {
  std::string id;  // a number, sent back as it came
  std::string name;
  std::string picture;  // "Images/" and a bare file name; "" when the kind is not offered
  static VisitType From(const core::Row& row);
  bool Offered() const { return !picture.empty(); }
  bool TakesPin() const { return id == "1"; }
};

// A visitor of a kind as the home lists them (vBook_Lv2Options), the
// visitor matched by initials and PIN (vBook_Lv3Options_v2, which carries
// PIN, answer and the residents of their last visit too), or a visit
// signed in now (vBook_Lv2OptionsOut: the visit id and the name only).
struct VisitorRow {
  std::string id;  // the visit id of a signed-in visitor
  std::string shownName, firstName, surname, carReg, pin, vaccination;
  std::string residents;  // "id;name" joined by "|"; "" when absent
  static VisitorRow From(const core::Row& row);
};

// A resident visited: id and name.
struct ResidentVisited {
  std::string id, name;
};
// The residents of a matched visitor's field, read as the home writes them.
std::vector<ResidentVisited> ResidentsOf(const std::string& field);

// What a sign-in post carries. `fromForm`: typed on a form (an empty car
// registration is sent as "-"); otherwise the stored values go as they are.
struct SignInDetails {
  std::string visitType, firstName, surname, carReg, pin, vaccination;
  std::vector<ResidentVisited> residents;
  bool fromForm = true;
};
// The screen's own fields of vBook_SignIn_Register3 and vBook_SignIn_Register4.
std::string ShortSignInBody(const SignInDetails& details);
std::string FullSignInBody(const SignInDetails& details);

// The refusal of a form before anything is sent; nullopt when it may go.
struct Refusal {
  std::string title, text;
};
std::optional<Refusal> CheckNames(const std::string& firstName, const std::string& surname);

// Read once ReplyArrived has judged the reply (a refused account has had its
// alert); a page of markup holds no "SUCCESS" and is a failure.
enum class SignInAnswer { SignedIn, PinTaken, Failed };
SignInAnswer ReadSignIn(const std::string& reply);

// The answer to vBook_SignOutVisitor: nullopt for a failure; otherwise the
// survey to offer, 0 for none (also when the home names none, or no number).
std::optional<long long> ReadSignOut(const std::string& reply);

// Counts characters, not bytes, as the checks of a name do.
size_t Characters(const std::string& text);

}  // namespace visitors
