#pragma once
// The task navigator: turns a task row's record id and task code into the
// screen that records or assesses it. It asks the server whom the record
// belongs to (NavigatorLookup), chooses the resident, builds the parameter
// table the target expects and opens it. The codes are one table.
#include <functional>
#include <optional>
#include <string>

#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/toolkit/replies.h"

namespace core {

// What the opening screens hand to the scene "navigator".
struct NavigatorParams {
  Value recordId;             // paramData1: mostly the monitoring instance id
  std::string taskCode;       // paramData2
  std::string furtherDetail;  // furtheDetail: the staff member's name for "COVID"
  Value clientId;             // clientID: the resident when the lookup finds no row

  static NavigatorParams From(const Params& params);
};

// The last row of the NavigatorLookup reply.
struct NavigatorLookupRow {
  std::string extra;  // the form, consent, risk or memory box id or type
  std::string name;   // the resident's name, or for "XX" the form's kind
  std::string sex;
  std::string residentId;

  static std::optional<NavigatorLookupRow> LastOf(const Rows& rows);
};

// How a code's target is given the record.
enum class TaskTarget {
  Direct,       // opened at once, without a lookup
  CustomForm,   // "XX": the form's kind chooses the screen
  Bulk,         // a bulk recording screen, without a parameter table
  RecordId,     // ClientID the record id
  ResidentId,   // ClientID the resident's id
  Extra,        // ClientID the lookup's extra value
  HealthIssue,  // ClientID the record id less 700000
};

struct TaskRoute {
  const char* code;
  const char* screen;  // "" for the custom forms, which choose their own
  TaskTarget target;
  bool passesType;  // the lookup's extra value goes as Type
};

// The row of a code; nullptr for a code outside the table.
const TaskRoute* FindTaskRoute(const std::string& code);

// Where the navigator goes: a screen and how it is opened.
struct NavigatorTarget {
  std::string screen;
  LoadOptions load;
};

// How the navigator opens screens; tests stand in for it.
struct NavigatorHost {
  std::function<bool(const std::string& screen)> available;
  std::function<void(const std::string& screen, const LoadOptions& options)> load;
  static NavigatorHost Real();
};

// Starts the navigator: opens the direct codes at once, and sends the
// lookup for the others, answered by NavigatorReply while the owner lives.
void NavigatorStart(const platform::Guard& owner, const NavigatorParams& params, const NavigatorHost& host);
// Carries on with the lookup's reply. Anything that leaves no target (an
// inactive account, a code or form kind outside the table, a record
// without a resident, a screen this client lacks) says so in an alert and
// goes back to the screen that opened the navigator, so the user is never
// left on its empty screen.
void NavigatorReply(const NavigatorParams& params, const NetworkResponseEvent& reply, const NavigatorHost& host);

}  // namespace core
