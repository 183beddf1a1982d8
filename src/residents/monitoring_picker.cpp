/*
 * Turns a menu's choice of record kind into a picker, and a picked resident into a recording
 * screen with its params. The kind travels as MonType, and the same few tests on it (is it a
 * number, is it client-keyed, does it carry a type id) decide the screen, the id handed on and the
 * param names. Lookup replies are cut into rows by field position, and fob texts are matched
 * against the client ids of a list and then applied to its ticks. Apart from the site settings
 * read through State(), results depend on the arguments alone.
 */
#include "residents/monitoring_picker.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/text_helpers.h"

namespace residents {
using namespace core;
namespace {

// The screen of each named code; both pickers share it but for FL and CV.
const std::map<std::string, std::string, std::less<>>& Screens() {
  // Built on the first call and kept for the program's life, so the reference returned stays valid
  // and iterators from two calls can be compared.
  static const std::map<std::string, std::string, std::less<>> screens = {
      {"FL", "fluid2"},
      {"CO", "output"},
      {"FI", "foodIntake"},
      {"WE", "weight"},
      {"BE", "behaviour"},
      {"ME", "mealType"},
      {"BC", "bowel"},
      {"IC", "intensive"},
      {"AM", "airMattress2"},
      {"Health", "injury"},
      {"CON", "consent1"},
      {"RPIC", "residentPicture"},
      {"OB", "observations"},
      {"Medical", "medicalVisit"},
      {"CR", "careReviewStart"},
      {"MA", "mustRecording"},
      {"WL", "waterlowRecording"},
      {"RL", "waterlowRecording"},
      {"PA", "painRecording"},
      {"RLE", "residentLeaving"},
      {"RLD", "residentDeath"},
      {"REA", "reactivateResident"},
      {"MH", "carePlan_riskAssessments_MHEdit"},
      {"FR", "carePlan_riskAssessments_FallsEdit"},
      {"GR", "carePlan_riskAssessments_GeneralEdit"},
      {"MR", "carePlan_riskAssessments_MedicationEdit"},
      {"BR", "carePlan_riskAssessments_BurnsEdit"},
      {"PE", "carePlan_riskAssessments_PEEPSEdit"},
      {"RI", "carePlan_riskAssessments_BedRailEdit"},
      {"ZR", "carePlan_riskAssessments_GenericEdit"},
      {"CA", "MentalCapacityAssessment"},
      {"AB", "ABCBehaviour"},
      {"SV", "surveyHome2"},
      {"NW", "news2"},
  };
  return screens;
}

// Risk types and NEWS2 travel by their type id instead of the client id.
bool CarriesTypeId(const std::string& monType) { return monType == "ZR" || monType == "NW"; }

// An absent id and an empty one both end as the fallback, so later code has a single "no id" value
// to deal with.
std::string TextOr(const platform::Value& v, const std::string& fallback) {
  std::string text = v.Text();
  return text.empty() ? fallback : text;
}

}  // namespace

MonitoringPickerParams MonitoringPickerParams::From(const platform::Params& params) {
  MonitoringPickerParams p;
  p.MonType = platform::Field(params, "MonType").Text();
  p.MonDescription = platform::Field(params, "MonDescription").Text();
  p.MonTypeID = TextOr(platform::Field(params, "MonTypeID"), "0");
  p.LoadedSurveyID = TextOr(platform::Field(params, "LoadedSurveyID"), "0");
  return p;
}

// The keys must match those From reads, as the picker that opens rebuilds its fields from this
// table. With `withSurvey` false the key is absent rather than "0", and From turns that absence
// back into "0".
platform::Params MonitoringPickerParams::ToParams(bool withSurvey) const {
  auto params =
      platform::MakeParams({{"MonType", MonType}, {"MonDescription", MonDescription}, {"MonTypeID", MonTypeID}});
  if (withSurvey) (*params)["LoadedSurveyID"] = LoadedSurveyID;
  return params;
}

PickerKind SitePicker() { return State().UsePicturesMobile.NumberOr(0) == 0 ? PickerKind::List : PickerKind::Pictures; }

// The survey id goes along only to the picture picker. An explicit `kind` overrides the site's
// setting.
void OpenMonitoringPicker(const MonitoringPickerParams& params, std::optional<PickerKind> kind) {
  PickerKind k = kind.value_or(SitePicker());
  LoadScreen(k == PickerKind::List ? kListPicker : kPicturePicker,
             {.effect = "slideLeft", .params = params.ToParams(k == PickerKind::Pictures)});
}

bool IsFormId(const std::string& monType) { return platform::ParseNumber(monType).has_value(); }

bool IsClientKeyedCode(const std::string& monType) {
  static const std::set<std::string, std::less<>> codes = {"ZR",  "RI",   "PE",      "MH",  "FR", "GR",
                                                           "MR",  "BR",   "Medical", "CA",  "ME", "Health",
                                                           "CON", "RPIC", "RLE",     "RLD", "SV"};
  return codes.count(monType) > 0;
}

// Form ids are tested first because they are not in the table. FL and CV come next because their
// screens depend on the picker. CV gives "" for the list picker, which MakeHandover turns into no
// handover.
std::string MonTypeScreen(const std::string& monType, PickerKind kind, bool cloudForms) {
  bool pictures = kind == PickerKind::Pictures;
  // The condition groups as (!pictures || cloudForms): the list picker takes the cloud template
  // whatever the setting, and the picture picker takes it only with `cloudForms` true.
  if (IsFormId(monType)) return !pictures || cloudForms ? "cloud_SingleCustom_Template" : "customMonitoringSingle2";
  if (monType == "FL") return pictures ? "multiRecord_fluid" : "fluid2";
  if (monType == "CV") return pictures ? "covid19" : "";
  auto it = Screens().find(monType);
  return it == Screens().end() ? "" : it->second;
}

std::string MonResidentRow::ShownUpdatedBy() const {
  return LastUpdatedBy == "The System" || LastUpdatedBy == "DONOTSHOW" ? "" : LastUpdatedBy;
}

std::string MonResidentRow::ShownUpdatedWhen() const {
  if (LastUpdatedBy == "The System") return "Never";
  if (LastUpdatedBy == "DONOTSHOW") return "";
  return LastUpdatedWhen;
}

// Fields are taken by position, from 1 to 12, so a change in the reply's field order must be
// followed here. Status is asked for with -1, a value outside the three known statuses, because 0
// would mean historic.
std::vector<MonResidentRow> ReadMonResidentRows(const std::string& reply) {
  std::vector<MonResidentRow> rows;
  for (const auto& row : GetListDatasetFromResponse(DecodeReply(reply), true)) {
    rows.push_back({.MCID = row[1],
                    .DisplayName = row[2],
                    .LastUpdatedBy = row[3],
                    .LastUpdatedWhen = row[4],
                    .ClientSex = row[5],
                    .ClientID = row[6],
                    .ClientGuid = row[7],
                    .SiteName = row[8],
                    .SiteGuid = row[9],
                    .Status = static_cast<int>(row.Int(10, -1)),
                    .NameAlone = row[11],
                    .RoomAlone = row[12]});
  }
  return rows;
}

std::vector<std::string> MonResidentsParameters(const std::string& monType, const std::string& monTypeId,
                                                const std::string& search) {
  // The order is the command's contract: kind, staff index, type id, care group id, search text.
  return {monType, State().StaffIndex.Text(), monTypeId, State().CSGID.Text(), LowerCase(search)};
}

bool QrScanRequired(const std::string& reply) {
  auto n = platform::ParseNumber(trim(DecodeReply(reply)));
  return n && *n == 1;
}

// For RI the picture picker gives MCID and the list picker ClientID. For BC, which is not
// client-keyed, both give ClientID.
std::string PickerClientId(const MonResidentRow& row, const std::string& monType, PickerKind kind) {
  return kind == PickerKind::Pictures && IsClientKeyedCode(monType) ? row.MCID : row.ClientID;
}

// The two kinds of target name their ids differently. A form gets MCID under its own name and the
// client id as ClientID. A coded screen gets MCID as ClientID and the client id as RealClientID,
// so the two tables cannot be merged without changing what the receiving screens read.
std::optional<Handover> MakeHandover(const MonitoringPickerParams& picker, PickerKind kind, const MonResidentRow& row) {
  bool pictures = kind == PickerKind::Pictures;
  std::string screen = MonTypeScreen(picker.MonType, kind, State().Cloud_SCF_On.NumberOr(0) == 1);
  if (screen.empty()) return std::nullopt;
  std::string clientId = PickerClientId(row, picker.MonType, kind);
  if (IsFormId(picker.MonType)) {
    auto params = platform::MakeParams({{"MCID", row.MCID},
                                        {"ClientName", row.DisplayName},
                                        {"ClientSex", row.ClientSex},
                                        {"Source", "Normal"},
                                        {"ClientID", clientId},
                                        {"TryItFirst", 0},
                                        {"CustMonitoringID", picker.MonType}});
    if (pictures) (*params)["FormName"] = picker.MonDescription;
    return Handover{screen, params};
  }
  // For ZR and NW the type id takes the client id's place under both RealClientID and Type. With
  // MonTypeID "7" both read "7", while ClientID still holds the row's MCID.
  std::string realId = CarriesTypeId(picker.MonType) ? picker.MonTypeID : clientId;
  auto params = platform::MakeParams({{"ClientID", row.MCID},
                                      {"ClientName", row.DisplayName},
                                      {"ClientSex", row.ClientSex},
                                      {"Source", "Normal"},
                                      {"RealClientID", realId},
                                      {"Type", realId}});
  if (pictures) {
    (*params)["LoadedSurveyID"] = picker.LoadedSurveyID;
    (*params)["UserType"] = "ServiceUser";
  }
  return Handover{screen, params};
}

// `clientIds` must be in the order of the ticks later given to ApplyFob, as the result holds
// positions. Ids are compared as numbers, so spellings that parse to the same value match, and an
// id that does not parse is passed over. With ids 12, 15, 12 and a scanned 12, rows becomes {0,
// 2}.
FobReading ReadResidentFob(const std::string& text, const std::vector<std::string>& clientIds) {
  auto pieces = split(text, ";");
  std::string prefix = State().QRCodePrefix.Text();
  if (pieces.empty() || pieces[0] != prefix) return {FobMatch::WrongPrefix, {}};
  FobReading reading{FobMatch::NotFound, {}};
  auto scanned = platform::ParseNumber(pieces.size() > 1 ? pieces[1] : "");
  // The right prefix with a missing or unreadable id counts as NotFound, so the user is told about
  // the resident and not about an outdated code.
  if (!scanned) return reading;
  for (size_t i = 0; i < clientIds.size(); ++i) {
    auto id = platform::ParseNumber(clientIds[i]);
    if (id && *id == *scanned) reading.rows.push_back(i);
  }
  if (!reading.rows.empty()) reading.match = FobMatch::Found;
  return reading;
}

// With ticks {1,0,0} and a match on row 2, the tick goes on and the rest are cleared, giving
// {0,0,1}. The same scan again turns it off and leaves {0,0,0}.
void ApplyFob(const FobReading& reading, std::vector<bool>& ticks) {
  if (reading.match != FobMatch::Found) return;
  bool ticking = false;
  for (size_t i : reading.rows)
    if (i < ticks.size()) {
      ticks[i] = !ticks[i];
      ticking |= ticks[i];
    }
  // When the scan only took ticks away, the other rows keep theirs. Without this return, unticking
  // one resident would clear them all.
  if (!ticking) return;
  for (size_t i = 0; i < ticks.size(); ++i)
    if (std::find(reading.rows.begin(), reading.rows.end(), i) == reading.rows.end()) ticks[i] = false;
}

// Found raises no alert, so callers can pass on whatever ReadResidentFob gave.
void ShowFobAlert(FobMatch match) {
  auto& s = State();
  if (match == FobMatch::WrongPrefix)
    ShowSimpleAlert("QR Code Invalid", "The QR Code has been changed.  Please ask for an updated QR Code Image.");
  else if (match == FobMatch::NotFound)
    ShowSimpleAlert(s.ResidentNoun.Text() + " Not Found",
                    "The " + s.ResidentNounL.Text() + " you have scanned is not in your list.");
}

bool IsPlainServerId(const std::string& id) {
  // std::all_of is true for an empty range, so an empty id has to be refused separately.
  if (id.empty()) return false;
  // The unsigned char parameter matters: std::isalnum is undefined for negative values, which a
  // plain char may hold for bytes above 127. Dots and slashes fail the test, so "a1-b2" passes and
  // "../a1" does not.
  return std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

void ShowCannotDealAlert() {
  ShowSimpleAlert(
      "Cannot Deal with this Issue",
      "You cannot presently deal with this issue on the mobile device.  Use a main system terminal instead.");
}

}  // namespace residents
