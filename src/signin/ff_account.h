#pragma once
// The relatives' sign-in as rules that draw nothing: the account the home
// keeps for a family code, the sign-in's answer, and what each of them
// writes into the session.
#include <string>
#include <vector>

namespace signin {

// GetFFAccountDetails: one record of fields separated by "ç".
struct FamilyAccount {
  std::string accountId;  // field 1
  std::string clientId;   // field 2, the linked resident
  std::string forename, surname;
  // The access levels of the eight relatives' care plan sections, as sent
  // (fields 5 to 12).
  std::vector<std::string> levels;
  bool active = false;   // field 13 is "Yes"
  std::string siteGuid;  // field 14, the identity the device uses from now on
};
FamilyAccount ReadFamilyAccount(const std::string& reply);

// The account, the resident and the home's site code, with no staff right.
void KeepFamilyAccount(const FamilyAccount& account, const std::string& homeSite);

enum class FamilySignIn { InvalidPin, ResidentInactive, PinChange, SignedIn, Unknown };
// Judged by the first of the words, in this order, that the reply holds.
FamilySignIn JudgeFamilySignIn(const std::string& reply);
// "SignedIn;account;name;resident;resident's name;account GUID".
void KeepFamilySignIn(const std::string& reply);

}  // namespace signin
