#pragma once
// A relative's device reads one resident's record and nothing else, and
// only once it has signed in. Asking for the account's details hands the
// device an identity of its own, which every later request carries as its
// site identity; until the right PIN follows under it (and again once the
// device asks for the account's details anew, or the home restarts), the
// device is answered the sign-in alone, or with a PIN to change, the PIN
// change too. A signed-in request is answered for the account's resident
// alone, whatever it names, and only for the parts of the portal that the
// family code's configuration switches on. A request that does not say
// plainly who sends it (an identity key twice, a value padded with blanks,
// no site or no device) is refused, and so is every request from a device that
// the home lists as retired (but the device check, which tells it so, and a new
// registration); a device the home does not list yet is refused the override
// password alone. The home also knows the device by its name once
// it has signed in: a request from it that names another site (the home's
// own code, which the device holds too) is the account's all the same. Only the
// commands of the relatives' screens are answered: each names where it
// carries a resident, a relative's account or a family code, and the
// account's own values take their place before the command runs; a care
// review it names must be the resident's; a command that lists residents
// keeps the resident's rows alone; a save answers only while the family
// code's configuration lets the relative edit that section. Anything else
// is refused with "INVALID ACCESS".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "demo/db.h"
#include "demo/reply.h"
#include "demo/request.h"

namespace demo {

struct RelativeGate {
  // Set when the request was refused; the command does not run.
  std::optional<Reply> refusal;
  // The reply's column (from 1) that names a resident; rows that name
  // another are dropped. 0 for none. The reply is a data set, or rows "|"
  // and columns "¬".
  int residentColumn = 0;
  bool pipeRows = false;
  // When set, only the rows whose first column names this list are kept
  // to the resident's; the reply's other lists stay whole.
  std::string onlyList;
  std::string resident;
};

// Nothing to do for a request that is not a relative's.
RelativeGate GateRelativeRequest(Request& request, Db& db);
// Whether a relative's device is answered for the command at all.
bool AnswersRelatives(std::string_view command);
// The keys where a command that a relative's device is answered for names
// a resident (or a list of them); none for any other command.
std::vector<std::string_view> ResidentKeys(std::string_view command);
// Keeps the rows of a reply whose column names the gate's resident.
std::string KeepResidentRows(const std::string& reply, const RelativeGate& gate);

}  // namespace demo
