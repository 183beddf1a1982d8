#pragma once
// Choosing a resident for one kind of record. A menu names the kind by a
// short code (FL, BC, RPIC, ...) or by the id of a custom form, and opens
// one of the two resident pickers with MonitoringPickerParams. The picker
// lists the residents the home monitors for that kind, and hands the chosen
// one to the kind's recording screen in MonitoringParams, or for a custom
// form in CustomFormParams. These are the rules both pickers, the menus that
// open them and the later screens share; nothing here draws.
#include <optional>
#include <string>
#include <vector>

#include "platform/value.h"

namespace residents {

// The two pickers, by scene name.
inline constexpr const char* kListPicker = "residentSelect";
inline constexpr const char* kPicturePicker = "residentSelectImages2";

enum class PickerKind { List, Pictures };

// The param table of both pickers. Absent ids read as "0".
struct MonitoringPickerParams {
  std::string MonType;               // a code, or a custom form's id in digits
  std::string MonDescription;        // the kind's caption, shown in titles and alerts
  std::string MonTypeID = "0";       // a risk assessment's type id (ZR, NW)
  std::string LoadedSurveyID = "0";  // the survey to run for SV (picture picker)

  static MonitoringPickerParams From(const platform::Params& params);
  // Every field; `withSurvey` false leaves LoadedSurveyID out, as the
  // pickers' switch icons do.
  platform::Params ToParams(bool withSurvey = true) const;
};

// The picker the site uses: the list unless UsePicturesMobile is set.
PickerKind SitePicker();
// Opens a picker (by default the site's) with a slide to the left.
void OpenMonitoringPicker(const MonitoringPickerParams& params, std::optional<PickerKind> kind = std::nullopt);

// A MonType is a form id when it reads as a number.
bool IsFormId(const std::string& monType);
// The codes whose rows carry the client id in their first field.
bool IsClientKeyedCode(const std::string& monType);
// The screen a code opens from a picker, or "" when it has none there.
// Codes are compared exactly, case included. `cloudForms` is the site's
// Cloud_SCF_On, which the picture picker follows for form ids.
std::string MonTypeScreen(const std::string& monType, PickerKind kind, bool cloudForms);

// One row of GetMonResidents3_Guids_New.
struct MonResidentRow {
  std::string MCID;  // the id the recording screen works on
  std::string DisplayName;
  std::string LastUpdatedBy;  // "The System": never recorded; "DONOTSHOW": hidden
  std::string LastUpdatedWhen;
  std::string ClientSex;
  std::string ClientID;
  std::string ClientGuid;
  std::string SiteName;
  std::string SiteGuid;  // empty for the home's own residents
  int Status = 0;        // 0 historic, 1 active, 2 visiting from another site
  std::string NameAlone, RoomAlone;

  // The two columns as a picker shows them.
  std::string ShownUpdatedBy() const;
  std::string ShownUpdatedWhen() const;
};

// Decodes and cuts a lookup reply ("|" rows, "¬" fields).
std::vector<MonResidentRow> ReadMonResidentRows(const std::string& reply);
// The five parameters of the lookup; the search is sent in lower case.
std::vector<std::string> MonResidentsParameters(const std::string& monType, const std::string& monTypeId,
                                                const std::string& search = "");
inline constexpr const char* kMonResidentsCommand = "GetMonResidents3_Guids_New";

// True only for a CheckQRCode reply of 1; anything else counts as "no scan
// required", so that a reply the client cannot read never locks a picker.
bool QrScanRequired(const std::string& reply);

// The client id a picker hands on and matches fobs against: field 6, or for
// the picture picker field 1 of a client-keyed code.
std::string PickerClientId(const MonResidentRow& row, const std::string& monType, PickerKind kind);

// The screen to open for a chosen row and the params it is given.
struct Handover {
  std::string screen;
  platform::Params params;
};
// Nothing when the code has no screen in this picker.
std::optional<Handover> MakeHandover(const MonitoringPickerParams& picker, PickerKind kind, const MonResidentRow& row);

// A resident's fob holds the site's QR prefix, ";" and the client id.
enum class FobMatch { WrongPrefix, NotFound, Found };
struct FobReading {
  FobMatch match = FobMatch::WrongPrefix;
  std::vector<size_t> rows;  // the matching positions, from 0
};
FobReading ReadResidentFob(const std::string& text, const std::vector<std::string>& clientIds);
// Turns the matching residents' ticks over. A resident ticked by a scan is
// the only one ticked, as with a tap, so that Continue cannot take another.
void ApplyFob(const FobReading& reading, std::vector<bool>& ticks);
// The alert of a wrong prefix or of a resident not in the list.
void ShowFobAlert(FobMatch match);

// Letters, digits and "-" only: a server id that may name a cached file.
bool IsPlainServerId(const std::string& id);

// The alert for a choice that this device cannot act on.
void ShowCannotDealAlert();

}  // namespace residents
