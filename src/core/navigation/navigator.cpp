/*
 * Takes a task's code and record id and opens the screen where that task is recorded.
 * NavigatorStart opens two kinds at once and asks the server about the others; NavigatorReply then
 * joins the looked-up row with the route table to find the screen, the resident and the
 * parameters. Tasks that cannot be opened end in an alert and a return to the screen on top of the
 * back stack. Loads and screen checks go through the NavigatorHost that is passed in, while the
 * session state is changed directly.
 */
#include "core/navigation/navigator.h"

#include <cmath>

#include "core/state/hold.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "platform/scene.h"

namespace core {
namespace {

// Each row gives the task code, the screen, the way its ClientID parameter is found, and whether
// the looked-up extra value is passed on as "Type". Codes must be unique, as the search stops at
// the first match. "XX" names no screen because OpenCustomForm picks one from the row.
constexpr TaskRoute kRoutes[] = {
    {"OtherTask", "taskAction", TaskTarget::Direct, false},
    {"COVID", "covid19", TaskTarget::Direct, false},
    {"XX", "", TaskTarget::CustomForm, false},
    {"PC", "personal", TaskTarget::Bulk, false},
    {"BA", "bath", TaskTarget::Bulk, false},
    {"EC", "bed", TaskTarget::Bulk, false},
    {"AC", "activities", TaskTarget::Bulk, false},
    {"CM", "cream", TaskTarget::Bulk, false},
    {"SC", "sleep", TaskTarget::Bulk, false},
    {"MC", "movement", TaskTarget::Bulk, false},
    {"WC", "wellbeing", TaskTarget::Bulk, false},
    {"FI", "foodIntake3", TaskTarget::RecordId, false},
    {"CO", "output", TaskTarget::RecordId, false},
    {"FL", "multiRecord_fluid", TaskTarget::RecordId, false},
    {"WE", "weight", TaskTarget::RecordId, false},
    {"BE", "behaviour", TaskTarget::RecordId, false},
    {"AB", "ABCBehaviour", TaskTarget::RecordId, false},
    {"BC", "bowel", TaskTarget::RecordId, false},
    {"AM", "airMattress2", TaskTarget::RecordId, false},
    {"IC", "intensive", TaskTarget::RecordId, false},
    {"MA", "mustRecording", TaskTarget::RecordId, false},
    {"WL", "waterlowRecording", TaskTarget::RecordId, false},
    {"PA", "painRecording", TaskTarget::RecordId, false},
    {"OB", "observations", TaskTarget::RecordId, false},
    {"CV", "covid19", TaskTarget::RecordId, false},
    {"CR", "careReviewStart", TaskTarget::RecordId, false},
    {"ME", "mealType", TaskTarget::ResidentId, false},
    {"CON", "consent1", TaskTarget::Extra, false},
    {"FR", "carePlan_riskAssessments_FallsEdit", TaskTarget::ResidentId, false},
    {"GR", "carePlan_riskAssessments_GeneralEdit", TaskTarget::ResidentId, false},
    {"PE", "carePlan_riskAssessments_PEEPSEdit", TaskTarget::ResidentId, false},
    {"BR", "carePlan_riskAssessments_BurnsEdit", TaskTarget::ResidentId, false},
    {"MH", "carePlan_riskAssessments_MHEdit", TaskTarget::ResidentId, false},
    {"MR", "carePlan_riskAssessments_MedicationEdit", TaskTarget::ResidentId, false},
    {"RI", "carePlan_riskAssessments_BedRailEdit", TaskTarget::ResidentId, false},
    {"ZR", "carePlan_riskAssessments_GenericEdit", TaskTarget::ResidentId, true},
    {"MBX", "carePlan_Memories", TaskTarget::ResidentId, true},
    {"MCA", "MentalCapacity", TaskTarget::ResidentId, false},
    {"QS", "surveyHome2", TaskTarget::ResidentId, false},
    {"HI", "reviewHealthIssue", TaskTarget::HealthIssue, false},
};

// Health issue tasks number their records from this offset.
constexpr long long kHealthIssueOffset = 700000;

// A number where the text is one, so that ids reach the screens as the
// server wrote them.
Value IdValue(const std::string& text) {
  // "12" becomes the number 12, while "A12" stays text.
  auto n = platform::ParseNumber(text);
  return n ? Value(*n) : Value(text);
}

// An id that names a resident: a whole number above 0.
std::optional<long long> ResidentNumber(const std::string& text) {
  // "12" gives 12; "0", "-3", "12.5" and "abc" give nothing, which callers treat as no resident.
  auto n = platform::ParseNumber(text);
  if (!n || *n <= 0 || std::floor(*n) != *n) return std::nullopt;
  return static_cast<long long>(*n);
}

void BackToOpener(const NavigatorHost& host) {
  auto& s = State();
  // LoadScreen takes a hold when it opens a screen, so what is still held is let go before the
  // next load is asked for.
  ReleaseAllHolds();
  // The navigator has no entry of its own; one pushed by a plain load of it
  // would only lead back here.
  auto& stack = s.BackStructure;
  while (!stack.empty() && stack.back().ScreenName == "navigator") stack.pop_back();
  if (stack.empty()) {
    // Pushed as a normal load, unlike the one below, so that the emptied stack starts again with
    // the home page.
    host.load(s.HomePage.Text(), {.effect = "slideRight"});
    return;
  }
  // The opener stays on the stack and is loaded with its own parameters, so skipPush keeps it from
  // being entered twice.
  BackEntry opener = stack.back();
  host.load(opener.ScreenName, {.effect = "slideRight", .params = opener.params, .skipPush = true});
}

void RefuseScreen(const std::string& title, const std::string& text, const NavigatorHost& host) {
  ShowSimpleAlert(title, text);
  BackToOpener(host);
}

void TaskNotAvailable(const NavigatorHost& host) {
  RefuseScreen("Task Not Available",
               "This task cannot be opened on this device.  Please check with your administrator that it is set up.",
               host);
}

// True when the screen exists; otherwise the load's own alert names it and
// the user is taken back.
bool Available(const NavigatorTarget& target, const NavigatorHost& host) {
  ReleaseAllHolds();
  if (host.available(target.screen)) return true;
  // Called only for its alert: LoadScreen turns an unregistered name away before it touches the
  // back stack, so the opener is still there for BackToOpener.
  host.load(target.screen, target.load);
  BackToOpener(host);
  return false;
}

void Open(const NavigatorTarget& target, const NavigatorHost& host) {
  if (Available(target, host)) host.load(target.screen, target.load);
}

NavigatorTarget SlideLeft(const std::string& screen, Params params) {
  return {screen, {.effect = "slideLeft", .params = std::move(params)}};
}

void OpenCustomForm(const NavigatorParams& p, const std::optional<NavigatorLookupRow>& row, const NavigatorHost& host) {
  // For custom forms the name column of the row holds the kind of form and the extra column the
  // form's id. Without a row the kind is empty and the task is refused at the end.
  std::string kind = row ? row->name : "";
  if (kind == "Multi Form") {
    Open(SlideLeft("customMonitoringMulti",
                   platform::MakeParams({{"CustMonitoringID", IdValue(row->extra)}, {"TryItFirst", 0}})),
         host);
    return;
  }
  if (kind == "Single Form") {
    auto table = platform::MakeParams({{"MCID", p.recordId},
                                       {"ClientName", row->name},
                                       {"ClientSex", row->sex},
                                       {"Source", "Normal"},
                                       {"ClientID", IdValue(row->residentId)},
                                       {"TryItFirst", 0},
                                       {"CustMonitoringID", IdValue(row->extra)}});
    // Both single-form screens get the same table, so a parameter added for one reaches the other
    // too.
    bool cloud = Is(State().Cloud_SCF_On, 1);
    Open(SlideLeft(cloud ? "cloud_SingleCustom_Template" : "customMonitoringSingle2", table), host);
    return;
  }
  TaskNotAvailable(host);
}

}  // namespace

NavigatorParams NavigatorParams::From(const Params& params) {
  // The keys have to match the opener's table letter for letter, "furtheDetail" included. The
  // record id stays a Value, so it can be handed on in the form it came in.
  return {.recordId = platform::Field(params, "paramData1"),
          .taskCode = platform::Field(params, "paramData2").Text(),
          .furtherDetail = platform::Field(params, "furtheDetail").Text(),
          .clientId = platform::Field(params, "clientID")};
}

std::optional<NavigatorLookupRow> NavigatorLookupRow::LastOf(const Rows& rows) {
  if (rows.empty()) return std::nullopt;
  // Rows and columns are counted from 1: of three rows, rows[3] is the last. The column order here
  // has to follow that of the lookup's reply.
  const Row& last = rows[rows.size()];
  return NavigatorLookupRow{.extra = last[1], .name = last[2], .sex = last[3], .residentId = last[4]};
}

// Compares the whole code, case included, so "MC" and "MCA" do not clash. The result points into
// the constant table and must not be freed; it is null for an unknown code.
const TaskRoute* FindTaskRoute(const std::string& code) {
  for (const auto& route : kRoutes)
    if (code == route.code) return &route;
  return nullptr;
}

NavigatorHost NavigatorHost::Real() {
  return {.available = [](const std::string& screen) { return platform::IsSceneRegistered(screen); },
          .load = [](const std::string& screen, const LoadOptions& options) { LoadScreen(screen, options); }};
}

void NavigatorStart(const platform::Guard& owner, const NavigatorParams& p, const NavigatorHost& host) {
  // These two codes carry all their screen needs and skip the lookup. They match the Direct rows
  // of the route table, which NavigatorReply refuses, so a new Direct code needs a branch here as
  // well.
  if (p.taskCode == "OtherTask") {
    Open(SlideLeft("taskAction", platform::MakeParams({{"taskid", p.recordId}})), host);
    return;
  }
  if (p.taskCode == "COVID") {
    // This one is about a member of staff: the record id is the staff index, the further detail is
    // the name, and the resident ids are 0.
    Open(SlideLeft("covid19", platform::MakeParams({{"ClientID", 0},
                                                    {"RealClientID", 0},
                                                    {"ClientName", ""},
                                                    {"StaffName", p.furtherDetail},
                                                    {"UserType", "StaffMember"},
                                                    {"StaffIndex", p.recordId}})),
         host);
    return;
  }
  // The parameters and the host are captured by copy, because the reply comes after this function
  // and its arguments are gone. Unknown codes are looked up too and refused only in
  // NavigatorReply.
  MakeNetworkCall(owner, [p, host](const NetworkResponseEvent& e) { NavigatorReply(p, e, host); }, "NavigatorLookup",
                  {p.recordId.Text(), p.taskCode});
}

void NavigatorReply(const NavigatorParams& p, const NetworkResponseEvent& reply, const NavigatorHost& host) {
  auto& s = State();
  ReleaseAllHolds();
  if (!ReplyArrived(reply)) {
    BackToOpener(host);
    return;
  }
  std::optional<NavigatorLookupRow> row = NavigatorLookupRow::LastOf(GetListDatasetFromResponse(reply.response, true));
  const TaskRoute* route = FindTaskRoute(p.taskCode);
  if (!route || route->target == TaskTarget::Direct) {
    TaskNotAvailable(host);
    return;
  }
  if (route->target == TaskTarget::CustomForm) {
    OpenCustomForm(p, row, host);
    return;
  }
  // A row decides alone when there is one: if its resident id is unusable, the opener's clientId
  // is not tried instead. Only a lookup without rows falls back to it.
  std::optional<long long> resident = ResidentNumber(row ? row->residentId : p.clientId.Text());

  if (route->target == TaskTarget::Bulk) {
    NavigatorTarget target{route->screen, {.effect = "slideLeft", .time = 800}};
    // Tested before the session is changed, so a missing screen leaves the chosen resident and the
    // site identity as they were.
    if (!Available(target, host)) return;
    // A bulk task need not name a resident; one it names becomes the chosen one.
    if (resident) {
      LeaveAssessmentMode();
      s.ClientID = *resident;
    }
    if (s.ExternalClient.Truthy()) {
      // Bulk recording is the home site's: undo the other site's identity
      // and skip the screen that chose that site's resident.
      ResetExternalSiteUser();
      PopBackEntry();
    }
    host.load(target.screen, target.load);
    return;
  }

  // From here on a resident is required, which is what makes the later uses of *resident valid;
  // bulk tasks have already returned.
  if (!resident) {
    RefuseScreen("Resident Not Found", "The resident for this task could not be found.  Please try again.", host);
    return;
  }
  Value clientId;
  // Finds the id the screen expects as ClientID, which is often not the resident's. A case that
  // finds none leaves the value empty for the check below.
  switch (route->target) {
    case TaskTarget::RecordId:
      clientId = p.recordId;
      break;
    case TaskTarget::ResidentId:
      clientId = *resident;
      break;
    case TaskTarget::Extra:
      // Without a row this yields an empty text, which is refused below.
      clientId = IdValue(row ? row->extra : "");
      break;
    case TaskTarget::HealthIssue:
      // Record 700012 becomes "12". A record id that is not a whole number leaves clientId unset,
      // and the task is refused.
      if (auto record = p.recordId.Integer()) clientId = std::to_string(*record - kHealthIssueOffset);
      break;
    default:
      break;
  }
  if (clientId.IsEmpty() || clientId.Text().empty()) {
    TaskNotAvailable(host);
    return;
  }
  // For a "WE" task with record 55 and resident 12, ClientID is 55 and RealClientID 12; for a "ME"
  // task both are 12.
  auto table = platform::MakeParams(
      {{"ClientID", clientId}, {"Source", "Home"}, {"RealClientID", *resident}, {"UserType", "ServiceUser"}});
  // Name and sex come only from the lookup, so without a row the keys are absent and not empty.
  if (row) {
    table->insert_or_assign("ClientName", row->name);
    table->insert_or_assign("ClientSex", row->sex);
    if (route->passesType) table->insert_or_assign("Type", row->extra);
  }
  NavigatorTarget target = SlideLeft(route->screen, table);
  // The last test that can refuse the task; only after it does the resident become the chosen one,
  // and that happens before the load so that the new screen finds the right ClientID in the
  // session.
  if (!Available(target, host)) return;
  LeaveAssessmentMode();
  s.ClientID = *resident;
  host.load(target.screen, target.load);
}

}  // namespace core
