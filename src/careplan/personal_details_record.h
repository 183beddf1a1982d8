#pragma once
// A resident's personal details (or those of a pre-admission assessment) as
// the home's server sends them: one row, read once into named fields, and
// the lists that the editors offer beside it (resident types, titles,
// appearance terms, the home's professional contacts, the active staff).
// Both generations of the personal details screens read through here and
// know nothing of the reply's field numbers.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "careplan/resident_picture.h"
#include "core/toolkit/replies.h"
#include "platform/lifetime.h"
#include "platform/value.h"

namespace careplan {

// The resident's row: 105 fields from GetCarePlan_PersonalDetails, 76 from
// GetCarePlan_AssessmentPersonalDetails (the first 71 alike). A field that
// the reply left out reads as empty.
struct PersonalDetailsRow {
  // Whose record this is, as it was read: a save goes to this record, never
  // to whatever ClientID holds by the time it is sent.
  RecordKey key;

  std::string clientName, type, title, clientSex, forename, middleName, surname, preferName, marital;
  std::string doa, dob, dod;  // dd/mm/yyyy; dod empty when none
  std::string roomSuffix, roomNumber, roomSuffix2;
  std::string allergies, specialDietaryNeeds, religionPreference, afterDeathPreference;
  std::string medicalDiagnosis;  // never shown, never sent
  std::string carerSex, surgery, gp, mentalHealthDr, funeralDirector, nationality;
  std::string groupName;
  std::string groupColour;  // a number packing red in its low byte; empty for none
  std::string height, eyeColour, hairColour, build, hairLength, eyeWear, hearingAid, weight;
  std::string picDate, maidenName;
  std::string previousAddress1, previousAddress2, previousAddress3, previousAddress4, previousPostcode;
  std::string admittedFrom, admittedBy, previousOccupation;
  std::string status;  // "0" for a resident no longer in care
  std::string leavingDate, leavingReason, causeDeath;
  std::string NoCF;  // the number of custom fields in use
  std::string primaryCarerName, typeDescriptionID, primaryCarer, allocationGroup;
  std::string DSID, GPID, HDID, FDID;  // contact ids: surgery, GP, mental health doctor, funeral director
  std::string DNR;                     // a DNRCode
  std::string DNRDetail;
  // Custom fields 1 to 20 and their captions (index 0 is field 1). An
  // assessment has only the first five.
  std::vector<std::string> customField = std::vector<std::string>(20);
  std::vector<std::string> CF = std::vector<std::string>(20);
  // Home care: the key safe, telephone, mobile and e-mail (residents only).
  std::string DOMKeySafe, DOMNumber, DOMMobile, DOMEmail;
  // Assessments only.
  std::string assessmentNotes, keyContact, contactDetails, dateAdded, lastUpdated;

  // Custom field i (from 1) and its caption; "" outside 1 to 20.
  const std::string& CustomField(int i) const;
  const std::string& Caption(int i) const;
  // NoCF as a whole number; 0 when it is missing or not one.
  int CustomFieldCount() const;
  bool HomeCare() const { return type == "Home Care"; }
  bool Historic() const;
};

// The read of a record, for the kind of record the key names.
std::string PersonalDetailsCommand(bool assessment);
// Reads the reply (every "&#x0D;" dropped, "&amp;" made "&", unescaped, cut
// at "Æ" and "ç"); the last row is the record. The layout follows the key,
// never the number of fields. No row: no record.
std::optional<PersonalDetailsRow> ReadPersonalDetails(std::string_view reply, const RecordKey& key);
PersonalDetailsRow PersonalDetailsFrom(const core::Row& row, const RecordKey& key);

// The treatment guide of field 70 and of the medical save's DNR key.
struct DNRCode {
  std::string code;
  // The editor's choices, in order.
  static const std::vector<DNRCode>& Choices();
  // "0" to "3" as it stands; anything else (empty too) as "0".
  static DNRCode Of(std::string_view stored);
  // "Not Applicable", "Always Resuscitate", "Do Not Resuscitate", "See Treatment Notes".
  std::string Caption() const;
};

// One row of GetClientLookupLists or GetClientContactLists.
struct ClientListRow {
  std::string list, value, text;
  static ClientListRow From(const core::Row& row);
};
// One row of GetActiveStaffList.
struct ActiveStaffRow {
  std::string staffId, name;
  static ActiveStaffRow From(const core::Row& row);
};

// An entry of a lookup list: what a save sends and what the screen shows. A
// list may start with the custom-entry pair, whose value is the number -1
// (a server's text "-1" is not it).
struct ValueTextPair {
  platform::Value value;
  std::string text;
  bool IsCustomEntry() const { return value.IsNumber() && value.NumberOr(0) == -1; }
  bool operator==(const ValueTextPair&) const = default;
};
using ValueTextList = std::vector<ValueTextPair>;

inline constexpr const char* kOwnEntry = "Your entry...";
inline constexpr const char* kNewContact = "New entry...";

// What the tabbed editor loads, made afresh on every load.
struct DataModel {
  std::optional<PersonalDetailsRow> target;
  ValueTextList typeList, sexList, carerSexList, titleList, roomSuffixList, religionList, afterDeathList,
      nationalityList, allocationGroupList, eyeColourList, hairColourList, buildList, hairLengthList, eyeWearList,
      hearingAidList;
  ValueTextList surgeryList, gpList, mentalHealthDoctorList, funeralDirectorList;
  ValueTextList staffList;

  // Every list empty but for its custom-entry pair, where it has one.
  static DataModel New();
  // The list a reply row's list name fills; null for a name that no list
  // takes.
  ValueTextList* ListNamed(std::string_view name);
};

// Adds the rows of a lookup or contact reply to the lists they name, in
// reply order ("&amp;" made "&", unescaped, cut at "Æ" and "ç"); rows of
// other lists are passed over.
void ReadClientLists(std::string_view reply, DataModel& model);
void ReadStaffList(std::string_view reply, DataModel& model);

// The value of the first pair whose text is `text`, if any.
std::optional<platform::Value> ValueOfText(const ValueTextList& list, std::string_view text);
// The text of the first pair whose value is `value` (as text), if any.
std::optional<std::string> TextOfValue(const ValueTextList& list, std::string_view value);

// Loads a data model for a record: the lookup lists, the contact lists, the
// active staff and the record, one request after another. A reply holding
// "User Not Active" gets the account alert and is not read (its list or the
// record stays empty); the loading goes on. `done` gets the model after the
// last reply; nothing when the owner has gone.
void LoadDataModel(const platform::Guard& owner, const RecordKey& key, std::function<void(DataModel model)> done);

}  // namespace careplan
