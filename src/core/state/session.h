#pragma once
// The one process-wide record of what the client currently knows: where the
// home's server is, which device this is, who is signed in, which resident
// is chosen, which guard is up and what an overlay handed back. Fields keep
// the names the whole client uses; many change kind during a run (a number
// field may later hold the text a reply gave), so each is a Value and
// readers convert where they compare.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/value.h"

namespace core {

using platform::Params;
using platform::Value;

// One entry of the back stack.
struct BackEntry {
  std::string ScreenName;
  Params params;  // shared with the screen, not copied
  Value ClientID;
};

// What the core needs of a multi-record context: while one exists, posts
// are stored in its pending record instead of being sent.
class PendingRecordSink {
 public:
  virtual ~PendingRecordSink() = default;
  virtual void UpdatePendingRecord(const std::string& command, const std::string& body, const std::string& detail,
                                   const std::string& dateTime) = 0;
};

// name, default. Every field here is given its default by InitVariables.
// clang-format off
#define TW_SESSION_FIELDS(X) \
  /* the server link */ \
  X(IPAddress, "") X(PortNumber, 80) X(UseSSL, "") X(UserLocalIPAddress, 0) X(SiteCode, "") X(SiteGUID, "") \
  X(GUID, "") X(TabletName, "") X(SystemCode, "TWLau") X(VersionNumber, "1.09") X(OneCode, "") X(CSGID, -1) \
  X(WorkingOffline, 0) X(NetworkID, Value()) \
  /* site and device */ \
  X(CompanyName, "") X(HomePage, "home2") X(PinchMode, "No") X(AdminSignIn, 0) X(FacialSignIn, 0) \
  X(LocationID, -1) X(LocationName, "") X(LocationList, platform::List{}) X(CSGShown, 0) X(FFCode, "") \
  X(FF, platform::List{}) X(FFLoggedIn, false) X(SpeakInit, false) \
  /* the signed-in staff */ \
  X(StaffIndex, 0) X(StaffName, "") X(StaffGuid, "") X(StaffStatus, 1) X(AdminFlag, 0) X(SeniorFlag, 0) \
  X(KitchenFlag, 0) X(BasicCareFlag, 0) X(AgencyUser, 0) X(PinEntered, "") X(UsingMed, 0) \
  X(StaffMenu_Access, 1) X(IncidentAdminOnly, 0) X(adminPassword, "") X(SupervisionPassword, "") \
  X(ViewStaffIndex, 0) X(StoredStaffIndex, 0) X(ExternalClient, false) \
  /* the chosen resident */ \
  X(ClientID, 0) X(ClientName, "") X(AssessmentMode, 0) X(cplanIndex, 0) X(HideIncidents, 0) \
  /* guards */ \
  X(HaltNav, Value()) X(NetworkCallOn, false) X(OverlayShow, false) X(LoadStarting, 0) X(CameraLoaded, Value()) \
  X(PageLoaded, "") X(Suspended, 0) X(SuspensionTime, Value()) \
  /* navigation and overlay results */ \
  X(RecordsChanged, 0) X(newIndex, -1) X(ReturnVariable, "") X(RefList, "") X(AdminLoadScreen, "") \
  X(AdminLoadParams, "") X(AdminMenuID, 0) X(ForceRefresh, false) X(EditMealID, 0) X(CurrentMessageID, 0) \
  X(NoteTemplate, "") \
  /* the home's settings */ \
  X(UsePicturesMobile, 0) X(PinLength, 4) X(Multiselect, 1) X(PreciseBulk, 0) X(Cloud_SCF_On, 0) \
  X(SCFLocalVersion, 1) X(SkipCloudIfPossible, 0) \
  /* wording */ \
  X(ResidentNoun, "Resident") X(ResidentPlural, "Residents") X(ResidentNounL, "resident") \
  X(ResidentPluralL, "residents") X(CareNoun, "Care")

// Fields that keep their value through InitVariables.
#define TW_SESSION_KEPT_FIELDS(X) \
  X(MainLoaded) X(StoredSiteGUID) X(ShowCRProposeChanges) X(OverridePassword) X(ClientGuid) X(QRCodePrefix) \
  X(StaffListStaffID) X(StaffListStaffName) X(ShowBodyMap) X(ChartLoad) X(CloudURLProcessing)
// clang-format on

struct SessionState {
#define TW_FIELD(name, def) Value name = def;
  TW_SESSION_FIELDS(TW_FIELD)
#undef TW_FIELD
#define TW_FIELD(name) Value name;
  TW_SESSION_KEPT_FIELDS(TW_FIELD)
#undef TW_FIELD

  std::vector<BackEntry> BackStructure;
  platform::Params Params = std::make_shared<platform::Table>();
  std::shared_ptr<PendingRecordSink> multiRecordContext;

  // Gives every field its default, but for the kept ones.
  void InitVariables();

  // A field by its name (for the test driver and tables of fields); nullptr
  // for a name that is not a field.
  Value* Find(const std::string& name);

  // The site identity sent to the server: the site GUID when set, else the
  // site code.
  std::string SiteIdentity() const;
  bool GuardUp() const { return HaltNav.Truthy() || NetworkCallOn.Truthy(); }
};

// The process's one record.
SessionState& State();

// A real resident has been chosen (by a picker, the resident switcher, a
// task, the header's way home): the care plan's screens work on residents
// again, not on a pre-admission assessment, so that nobody's details are
// read or saved with the assessment commands under a resident's id.
void LeaveAssessmentMode();

// True when a field holds the number n (texts that read as n count).
inline bool Is(const Value& v, double n) { return v.Number() == n; }

}  // namespace core
