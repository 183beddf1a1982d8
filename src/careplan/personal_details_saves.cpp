/*
 * Turns a loaded record and a set of edited values into a command and body ready to send; nothing
 * is sent from here. The functions ending in Of give the values as loaded, so that an editor can
 * change its own fields and leave the rest. The Update functions lay such values out as keys,
 * mostly through Body, which puts the record's id first, and CommandFor fits the command to the
 * kind of record. The staff index comes from the session while a body is built, so a save should
 * be built when it is wanted, not kept.
 */
#include "careplan/personal_details_saves.h"

#include <string_view>

#include "core/link/builders.h"
#include "core/state/session.h"

namespace careplan {
namespace {

// The assessment twin of a save: "Assessment_" in front, and the older
// commands lose their final "2" (the home names them so).
std::string CommandFor(const RecordKey& key, std::string_view command) {
  if (!key.assessment) return std::string(command);
  std::string twin = "Assessment_" + std::string(command);
  // "PersonalDetails_Custom2" becomes "Assessment_PersonalDetails_Custom", while
  // "PersonalDetails_CoreUpdate" only gains the prefix. The two endings are named one by one, so
  // another command ending in "2" would keep its digit.
  if (twin.ends_with("PersonalUpdate2") || twin.ends_with("Custom2")) twin.pop_back();
  return twin;
}

// The keys of a save, opened by the record's id.
class Body {
 public:
  explicit Body(const PersonalDetailsRow& record) : builder_(true) { builder_.Append("ClientID", record.key.clientId); }
  // Returns the body itself so that calls chain; the order of the calls is the order of the keys.
  Body& operator()(const std::string& key, const std::string& value) {
    builder_.Append(key, value);
    return *this;
  }
  Body& Staff() { return (*this)("txtStaffID", core::State().StaffIndex.Text()); }
  std::string Text() const { return builder_.postString(); }

 private:
  core::NetworkParamsBuilder builder_;
};

// The record must be the one the body was opened with, or the command could be for one kind of
// record and the id for another.
PersonalSave SaveOf(const PersonalDetailsRow& record, std::string_view command, const Body& body) {
  return {CommandFor(record.key, command), body.Text()};
}

// The value of the list pair showing the stored text, else the stored text.
std::string ValueOrOwnText(const ValueTextList& list, const std::string& stored) {
  // The custom entry is passed over because its value is -1, which must not go out for a stored
  // text that happens to equal its caption. The match is exact and the first one wins: with a pair
  // "3"/"Blue", "Blue" gives "3" and "blue" stays "blue".
  for (const ValueTextPair& p : list)
    if (!p.IsCustomEntry() && p.text == stored) return p.value.Text();
  return stored;
}

}  // namespace

std::string RoomToSend(const std::string& roomNumber, bool roomLocationShown) {
  if (!roomNumber.empty()) return roomNumber;
  return roomLocationShown ? "" : "-99";
}

std::string PrimaryCarerToSend(const platform::Value& chosen) {
  // The number only decides whether the choice counts; what goes is the value's own text, not a
  // number formatted again.
  auto n = chosen.Number();
  return n ? chosen.Text() : "0";
}

std::optional<PersonalSave> CoreUpdate(const std::optional<PersonalDetailsRow>& record, const CoreDetails& v) {
  if (!record) return std::nullopt;
  Body body(*record);
  // Room and primary carer go out just as given, so the caller must already have passed them
  // through RoomToSend and PrimaryCarerToSend; an empty room here stays empty and does not become
  // "-99".
  body("txtType", v.type)("txtSex", v.sex)("txtTitle", v.title)("txtForename", v.forename)(
      "txtForename2", v.middleName)("txtSurname", v.surname)("txtPrefer", v.preferName)("txtMarried", v.marital)(
      "txtDOA", v.doa)("txtDOB", v.dob)("RoomSuffix", v.roomSuffix)("txtRoom", v.room)("txtRoomSuffix2", v.roomSuffix2)(
      "txtCareSex", v.carerSex)("txtPrimaryCare", v.primaryCarer)("txtReligionPreferences", v.religion)(
      "txtAfterDeathPreferences", v.afterDeath)("txtNationality", v.nationality)("txtAllocation", v.allocation)
      .Staff();
  return SaveOf(*record, "PersonalDetails_CoreUpdate", body);
}

std::string ContactToSend(const platform::Value& chosen) {
  std::string text = chosen.Text();
  return text.empty() ? "-1" : text;
}

ContactChoices ContactsOf(const PersonalDetailsRow& r) {
  // Filled by position with four strings, so a swapped pair would still compile. An id the reply
  // left out reads as empty and becomes "-1".
  return {ContactToSend(r.DSID), ContactToSend(r.GPID), ContactToSend(r.HDID), ContactToSend(r.FDID)};
}

std::optional<PersonalSave> ContactsUpdate(const std::optional<PersonalDetailsRow>& record, const ContactChoices& v) {
  if (!record) return std::nullopt;
  Body body(*record);
  body("Surgery", v.surgery)("GP", v.gp)("Mental", v.mental)("Funeral", v.funeral).Staff();
  return SaveOf(*record, "PersonalDetails_ContactsUpdate", body);
}

MedicalDetails MedicalOf(const PersonalDetailsRow& r) {
  // An empty or unknown stored code becomes "0" here, so saving only a change of allergies also
  // sends "0" for it. MedicalUpdate itself does not check the code.
  return {r.allergies, r.specialDietaryNeeds, DNRCode::Of(r.DNR).code, r.DNRDetail};
}

std::optional<PersonalSave> MedicalUpdate(const std::optional<PersonalDetailsRow>& record, const MedicalDetails& v) {
  if (!record) return std::nullopt;
  Body body(*record);
  // The home reads the staff member before the treatment guide.
  body("Allergies", v.allergies)("Dietary", v.dietary)("Medical", "").Staff()("DNR", v.dnr)("DNRDetail", v.dnrDetail);
  return SaveOf(*record, "PersonalDetails_MedicalUpdate", body);
}

AppearanceAndHistory AppearanceAndHistoryOf(const PersonalDetailsRow& r) {
  return {.height = r.height,
          .eyeColour = r.eyeColour,
          .hairColour = r.hairColour,
          .build = r.build,
          .hairLength = r.hairLength,
          .eyeWear = r.eyeWear,
          .hearingAid = r.hearingAid,
          .weight = r.weight,
          .maidenName = r.maidenName,
          .previousAddress1 = r.previousAddress1,
          .previousAddress2 = r.previousAddress2,
          .previousAddress3 = r.previousAddress3,
          .previousAddress4 = r.previousAddress4,
          .previousPostcode = r.previousPostcode,
          .admittedFrom = r.admittedFrom,
          .admittedBy = r.admittedBy,
          .previousOccupation = r.previousOccupation,
          .domKeySafe = r.DOMKeySafe,
          .domNumber = r.DOMNumber,
          .domMobile = r.DOMMobile,
          .domEmail = r.DOMEmail};
}

AppearanceAndHistory AppearanceAndHistoryOf(const DataModel& m) {
  // With no record every value is blank; PersonalUpdate given the same empty target refuses, so
  // these blanks are not sent.
  if (!m.target) return {};
  AppearanceAndHistory v = AppearanceAndHistoryOf(*m.target);
  // Needs the lists loaded first: with an empty list the stored text stays. Convert only once,
  // since a second pass would look up a value such as "3" as if it were a text.
  v.eyeColour = ValueOrOwnText(m.eyeColourList, v.eyeColour);
  v.hairColour = ValueOrOwnText(m.hairColourList, v.hairColour);
  v.build = ValueOrOwnText(m.buildList, v.build);
  v.hairLength = ValueOrOwnText(m.hairLengthList, v.hairLength);
  v.eyeWear = ValueOrOwnText(m.eyeWearList, v.eyeWear);
  v.hearingAid = ValueOrOwnText(m.hearingAidList, v.hearingAid);
  return v;
}

std::optional<PersonalSave> PersonalUpdate(const std::optional<PersonalDetailsRow>& record,
                                           const AppearanceAndHistory& v) {
  if (!record) return std::nullopt;
  Body body(*record);
  // All the keys go whatever was edited, so values not started from AppearanceAndHistoryOf would
  // send blanks for the untouched fields.
  body("txtHeight", v.height)("txtEyeColour", v.eyeColour)("txtHairColour", v.hairColour)("txtBuild", v.build)(
      "txtHairLength", v.hairLength)("txtEyeWear", v.eyeWear)("txtHearingAid", v.hearingAid)("txtWeight", v.weight)(
      "txtMaidenName", v.maidenName)("txtPreviousAddress1", v.previousAddress1)(
      "txtPreviousAddress2", v.previousAddress2)("txtPreviousAddress3", v.previousAddress3)(
      "txtPreviousAddress4", v.previousAddress4)("txtPreviousPostCode", v.previousPostcode)(
      "txtAdmittedFrom", v.admittedFrom)("txtAdmittedBy", v.admittedBy)("txtPreviousOccupation", v.previousOccupation)(
      "txtDOMKeySafe", v.domKeySafe)("txtDOMNumber", v.domNumber)("txtDOMMobile", v.domMobile)("txtDOMEmail",
                                                                                               v.domEmail)
      .Staff();
  return SaveOf(*record, "PersonalDetails_PersonalUpdate2", body);
}

CustomFields CustomFieldsOf(const PersonalDetailsRow& r) {
  CustomFields v;
  // Fields count from 1 and the array from 0: field 1 lands in values[0], field 10 in values[9].
  for (int i = 1; i <= 10; ++i) v.values[static_cast<size_t>(i - 1)] = r.CustomField(i);
  return v;
}

std::optional<PersonalSave> CustomUpdate(const std::optional<PersonalDetailsRow>& record, const CustomFields& v) {
  if (!record) return std::nullopt;
  Body body(*record);
  // With keys at 5, CustomField1 to CustomField5 go; at 12 the loop still stops at 10, the end of
  // the array; at 0 only the id and the staff member are sent.
  for (int i = 1; i <= 10 && i <= v.keys; ++i)
    body("CustomField" + std::to_string(i), v.values[static_cast<size_t>(i - 1)]);
  body.Staff();
  return SaveOf(*record, "PersonalDetails_Custom2", body);
}

AssessmentDetails AssessmentDetailsOf(const PersonalDetailsRow& r) {
  return {r.keyContact, r.contactDetails, r.assessmentNotes};
}

std::optional<PersonalSave> AssessmentUpdate(const std::optional<PersonalDetailsRow>& record,
                                             const AssessmentDetails& v) {
  // The kind is checked here because the command below is fixed and does not pass through
  // CommandFor; without the check a resident's id would go out under an assessment command.
  if (!record || !record->key.assessment) return std::nullopt;
  Body body(*record);
  // The offline store reads these by place: the id, then the three values.
  body("KeyContact", v.keyContact)("ContactDetails", v.contactDetails)("AssessmentNotes", v.assessmentNotes).Staff();
  // It has no twin: its name already says "Assessment".
  return PersonalSave{"Assessment_PersonalDetails_AssessmentUpdate", body.Text()};
}

std::optional<PersonalSave> UpdateResPicture(const std::optional<PersonalDetailsRow>& record) {
  if (!record) return std::nullopt;
  // Body is not used because it would put ClientID first and name the staff key txtStaffID; here
  // StaffIndex leads.
  core::NetworkParamsBuilder body(true);
  body.Append("StaffIndex", core::State().StaffIndex.Text()).Append("ClientID", record->key.clientId);
  return PersonalSave{CommandFor(record->key, "UpdateResPicture"), body.postString()};
}

core::SaveOptions SaveOptionsFor(const PersonalSave& save, FailureTitle title) {
  // Designated initialisers must follow the order in which SaveOptions declares its members, so a
  // further option has to go in at its own place.
  return {.command = save.command,
          .postData = save.body,
          .successWords = {"SUCCESS"},
          .savedTitle = "Records Saved",
          .savedText = "Your care plan record has been updated.",
          .goBack = false,
          .failedTitle = title == FailureTitle::Small ? "unknown Error" : "Unknown Error",
          .failedText = "There was an unknown error saving your record.  Please contact support."};
}

}  // namespace careplan
