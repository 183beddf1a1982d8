#pragma once
// Every save of a resident's personal details (and of a pre-admission
// assessment's: the same keys under the assessment command), one group of
// fields a command. A builder lays the keys out in the order the home reads
// them and refuses without a loaded record, so that nothing is sent for a
// record that was never read. The screen hands the save to ConfirmAndSave
// with SaveOptionsFor, which judges the reply as every personal details
// save is judged: "User Not Active", then "SUCCESS", then the unknown-error
// alert.
#include <array>
#include <optional>
#include <string>

#include "careplan/personal_details_record.h"
#include "core/screen.h"

namespace careplan {

// A save ready to send: its command and its keys (values escaped), without
// the site fields that the link puts in front.
struct PersonalSave {
  std::string command;
  std::string body;
};

// The core details, as the screen's fields hold them.
struct CoreDetails {
  std::string type, sex, title, forename, middleName, surname, preferName, marital, doa, dob;
  std::string roomSuffix;  // the room location's value, or the user's own text
  std::string room;        // txtRoom as sent: see RoomToSend
  std::string roomSuffix2, carerSex;
  std::string primaryCarer;  // txtPrimaryCare as sent: see PrimaryCarerToSend
  std::string religion, afterDeath, nationality, allocation;
};
// txtRoom: the room number whenever one is filled in; with none, -99, or
// empty when a room location is shown (the tabbed editor's rule).
std::string RoomToSend(const std::string& roomNumber, bool roomLocationShown);
// txtPrimaryCare: the chosen staff id when it reads as a number, else "0".
std::string PrimaryCarerToSend(const platform::Value& chosen);
std::optional<PersonalSave> CoreUpdate(const std::optional<PersonalDetailsRow>& record, const CoreDetails& values);

// The four professional contacts' ids.
struct ContactChoices {
  std::string surgery, gp, mental, funeral;
};
// A contact key: the drop-down's value, "-1" when it has none or an empty one.
std::string ContactToSend(const platform::Value& chosen);
ContactChoices ContactsOf(const PersonalDetailsRow& record);
std::optional<PersonalSave> ContactsUpdate(const std::optional<PersonalDetailsRow>& record,
                                           const ContactChoices& values);

// Allergies, diet and the treatment guide. The diagnosis is never sent.
struct MedicalDetails {
  std::string allergies, dietary;
  std::string dnr;  // a DNRCode
  std::string dnrDetail;
};
MedicalDetails MedicalOf(const PersonalDetailsRow& record);
std::optional<PersonalSave> MedicalUpdate(const std::optional<PersonalDetailsRow>& record,
                                          const MedicalDetails& values);

// Appearance and history, sent together whichever half was edited.
struct AppearanceAndHistory {
  std::string height, eyeColour, hairColour, build, hairLength, eyeWear, hearingAid, weight;
  std::string maidenName, previousAddress1, previousAddress2, previousAddress3, previousAddress4, previousPostcode;
  std::string admittedFrom, admittedBy, previousOccupation;
  std::string domKeySafe, domNumber, domMobile, domEmail;
};
// Everything as loaded, each appearance term as the value of the list pair
// that shows the stored text, or the stored text itself when no pair does
// (the user's own word). A tab then puts its own fields over it.
AppearanceAndHistory AppearanceAndHistoryOf(const DataModel& model);
// Everything as loaded, each appearance term as its stored text.
AppearanceAndHistory AppearanceAndHistoryOf(const PersonalDetailsRow& record);
std::optional<PersonalSave> PersonalUpdate(const std::optional<PersonalDetailsRow>& record,
                                           const AppearanceAndHistory& values);

// Custom fields 1 to 10 (11 to 20 are never sent).
struct CustomFields {
  std::array<std::string, 10> values;
  // How many keys go (the older editor sends five for an assessment).
  int keys = 10;
};
CustomFields CustomFieldsOf(const PersonalDetailsRow& record);
std::optional<PersonalSave> CustomUpdate(const std::optional<PersonalDetailsRow>& record, const CustomFields& values);

// An assessment's key contact and notes; refused for a resident's record.
struct AssessmentDetails {
  std::string keyContact, contactDetails, assessmentNotes;
};
AssessmentDetails AssessmentDetailsOf(const PersonalDetailsRow& record);
std::optional<PersonalSave> AssessmentUpdate(const std::optional<PersonalDetailsRow>& record,
                                             const AssessmentDetails& values);

// The flag that the picture just uploaded for the record is its picture.
std::optional<PersonalSave> UpdateResPicture(const std::optional<PersonalDetailsRow>& record);

// How the failure alert is titled: "Unknown Error", or "unknown Error" on
// the appearance tab and the older editors.
enum class FailureTitle { Capital, Small };
// The save handed to ConfirmAndSave: no question (the editor asks its own),
// the notice "Records Saved" / "Your care plan record has been updated."
// (clear savedTitle for a step that is not the chain's last), no step back.
core::SaveOptions SaveOptionsFor(const PersonalSave& save, FailureTitle title = FailureTitle::Capital);

}  // namespace careplan
