#pragma once
// A relative's device reads one resident's record and nothing else, and
// only once it has signed in. Asking for the account's details hands the
// device an identity of its own, which every later request carries as its
// site identity; until the right PIN follows under it, the device is
// answered the sign-in alone, or with a PIN to change, the PIN change too.
// A sign-in ends when the device asks for the account's details anew under
// its identity, when a later sign-in of the account on a device of the same
// name gives the right PIN, when the PIN changes, or when the home restarts.
// The home knows a relative's device by that identity and by the family
// code alone, never by its name: every relative's device has the same one,
// and a relative may give hers any name, a staff tablet's too. A signed-in
// request is answered for the account's resident alone, whatever it names,
// and each command only while the part of the portal that grants it is
// switched on in the family code's configuration (the sign-in's own
// commands need none). A request that does not say plainly who sends it (an
// identity key twice, a value padded with blanks, no site or no device) is
// refused, and so is every request from a device that the home lists as
// retired (but the device check, which tells it so, and a new
// registration). Any other request is a staff request, answered only to a
// device that the home has registered and keeps active (or on which one of
// its administrators has signed in: a console that has loaded the home); a
// device it does not list is answered the commands of the flows that run
// before registration alone. Only the commands of the relatives' screens
// are answered to a relative: each names where it carries a resident, a
// relative's account or a family code, and the account's own values take
// their place before the command runs; a care review it names must be the
// resident's; a command that lists residents keeps the resident's rows
// alone; a save answers only while the family code's configuration lets
// the relative edit that section. Anything else is refused with "INVALID
// ACCESS".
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
  // Set when the reply keeps no row: a list that the relative's portal does
  // not show her, asked for by a form that it does, or the home's devices,
  // asked for by a device in set-up.
  bool noRows = false;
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
