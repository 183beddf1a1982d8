/*
 * Cuts the home's replies into a personal details record and the drop-down lists that go with it.
 * LoadDataModel ties the parts together: it starts from DataModel::New, queues three list calls
 * and then the record's, and lets each handler write into one shared model, which goes to the
 * callback at the end. Replies are read purely by column position, counted from 1. An unusable
 * reply is skipped, so the callback can receive short lists or no record.
 */
#include "careplan/personal_details_record.h"

#include <memory>
#include <utility>

#include "careplan/replies.h"
#include "core/link/builders.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/replies.h"
#include "platform/http.h"

namespace careplan {
namespace {

// CustomField and Caption return references, so their out-of-range answer must be a string that
// outlives the call.
const std::string kEmpty;

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  // The search resumes after the inserted text, so a replacement is not itself replaced:
  // "&amp;amp;" becomes "&amp;", not "&". `what` must not be empty, or the search would match at
  // every position without end.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

// The lists' replies keep their "&#x0D;": only the record drops it.
core::Rows CutListReply(std::string_view reply) {
  std::string text(reply);
  ReplaceAll(text, "&amp;", "&");
  // Decoding comes before the cut, so separators that arrive escaped are found as well.
  text = platform::Unescape(text);
  core::Rows rows;
  for (const std::string& line : core::split(text, core::kRowSeparator))
    rows.Add(core::Row(core::split(line, core::kColumnSeparator)));
  return rows;
}

}  // namespace

const std::string& PersonalDetailsRow::CustomField(int i) const {
  // Callers count from 1: 1 reads element 0 and 20 reads element 19, while 0 and 21 give the empty
  // string. Caption keeps the same numbering, so one i names a field and its caption.
  return i >= 1 && i <= 20 ? customField[static_cast<size_t>(i - 1)] : kEmpty;
}

const std::string& PersonalDetailsRow::Caption(int i) const {
  return i >= 1 && i <= 20 ? CF[static_cast<size_t>(i - 1)] : kEmpty;
}

int PersonalDetailsRow::CustomFieldCount() const {
  auto n = platform::Value(NoCF).Integer();
  // A missing, unreadable or negative count is 0. There is no upper limit here: with a count of
  // 25, fields 21 to 25 read as empty through CustomField.
  return n && *n > 0 ? static_cast<int>(*n) : 0;
}

bool PersonalDetailsRow::Historic() const {
  auto n = platform::Value(status).Number();
  // A status that does not read as a number counts as not historic.
  return n && *n == 0;
}

std::string PersonalDetailsCommand(bool assessment) {
  return assessment ? "GetCarePlan_AssessmentPersonalDetails" : "GetCarePlan_PersonalDetails";
}

PersonalDetailsRow PersonalDetailsFrom(const core::Row& f, const RecordKey& key) {
  PersonalDetailsRow r;
  r.key = key;
  // The order of this table is the reply's column order: clientName is column 1 and DNRDetail
  // column 71. Moving an entry puts values into the wrong fields without any error.
  std::string* first[] = {&r.clientName,
                          &r.type,
                          &r.title,
                          &r.clientSex,
                          &r.forename,
                          &r.middleName,
                          &r.surname,
                          &r.preferName,
                          &r.marital,
                          &r.doa,
                          &r.dob,
                          &r.dod,
                          &r.roomSuffix,
                          &r.roomNumber,
                          &r.roomSuffix2,
                          &r.allergies,
                          &r.specialDietaryNeeds,
                          &r.religionPreference,
                          &r.afterDeathPreference,
                          &r.medicalDiagnosis,
                          &r.carerSex,
                          &r.surgery,
                          &r.gp,
                          &r.mentalHealthDr,
                          &r.funeralDirector,
                          &r.nationality,
                          &r.groupName,
                          &r.groupColour,
                          &r.height,
                          &r.eyeColour,
                          &r.hairColour,
                          &r.build,
                          &r.hairLength,
                          &r.eyeWear,
                          &r.hearingAid,
                          &r.weight,
                          &r.picDate,
                          &r.maidenName,
                          &r.previousAddress1,
                          &r.previousAddress2,
                          &r.previousAddress3,
                          &r.previousAddress4,
                          &r.previousPostcode,
                          &r.admittedFrom,
                          &r.admittedBy,
                          &r.previousOccupation,
                          &r.customField[0],
                          &r.customField[1],
                          &r.customField[2],
                          &r.customField[3],
                          &r.customField[4],
                          &r.status,
                          &r.leavingDate,
                          &r.leavingReason,
                          &r.causeDeath,
                          &r.CF[0],
                          &r.CF[1],
                          &r.CF[2],
                          &r.CF[3],
                          &r.CF[4],
                          &r.NoCF,
                          &r.primaryCarerName,
                          &r.typeDescriptionID,
                          &r.primaryCarer,
                          &r.allocationGroup,
                          &r.DSID,
                          &r.GPID,
                          &r.HDID,
                          &r.FDID,
                          &r.DNR,
                          &r.DNRDetail};
  // Catches an entry added or lost, which would shift the columns read after the table; it cannot
  // catch two entries swapped.
  static_assert(std::size(first) == 71);
  size_t n = 1;
  for (std::string* field : first) *field = f[n++];
  if (key.assessment) {
    // 72 to 76; the offline store's 77th, the assessment id, is passed over.
    for (std::string* field : {&r.assessmentNotes, &r.keyContact, &r.contactDetails, &r.dateAdded, &r.lastUpdated})
      *field = f[n++];
    // From column 72 on the two kinds of reply differ, so key.assessment must match the command
    // that was posted. An assessment's custom fields 6 to 20 and home care details stay empty.
    return r;
  }
  // Custom fields come in three runs, 1 to 5 having been read from columns 47 to 51 and their
  // captions from 56 to 60. These loops share the running n, so their order matters as much as the
  // table's.
  for (size_t i = 5; i < 10; ++i) r.customField[i] = f[n++];  // 72 to 76
  for (size_t i = 5; i < 10; ++i) r.CF[i] = f[n++];           // 77 to 81
  // Columns 82 to 85.
  for (std::string* field : {&r.DOMKeySafe, &r.DOMNumber, &r.DOMMobile, &r.DOMEmail}) *field = f[n++];
  for (size_t i = 10; i < 20; ++i) r.customField[i] = f[n++];  // 86 to 95
  for (size_t i = 10; i < 20; ++i) r.CF[i] = f[n++];           // 96 to 105
  return r;
}

std::optional<PersonalDetailsRow> ReadPersonalDetails(std::string_view reply, const RecordKey& key) {
  core::Rows rows = CutReply(reply);
  if (rows.empty()) return std::nullopt;
  // Rows count from 1, so this is the last row; if a reply holds several, the earlier ones are
  // ignored.
  return PersonalDetailsFrom(rows[rows.size()], key);
}

const std::vector<DNRCode>& DNRCode::Choices() {
  static const std::vector<DNRCode> choices = {{"0"}, {"1"}, {"2"}, {"3"}};
  return choices;
}

DNRCode DNRCode::Of(std::string_view stored) {
  for (const DNRCode& c : Choices())
    if (c.code == stored) return c;
  // An empty or unknown code becomes "0" and so reads "Not Applicable". The caller cannot tell it
  // from a stored 0.
  return {"0"};
}

std::string DNRCode::Caption() const {
  if (code == "1") return "Always Resuscitate";
  if (code == "2") return "Do Not Resuscitate";
  if (code == "3") return "See Treatment Notes";
  return "Not Applicable";
}

ClientListRow ClientListRow::From(const core::Row& row) { return {row[1], row[2], row[3]}; }

ActiveStaffRow ActiveStaffRow::From(const core::Row& row) { return {row[1], row[2]}; }

// Puts the custom entry, value -1, into the lists that let the user add their own text or a new
// contact. The readers append, so it stays first. The type, sex, carer sex, allocation group and
// staff lists start empty.
DataModel DataModel::New() {
  DataModel m;
  const ValueTextPair own{-1, kOwnEntry}, contact{-1, kNewContact};
  for (ValueTextList* list :
       {&m.titleList, &m.roomSuffixList, &m.religionList, &m.afterDeathList, &m.nationalityList, &m.eyeColourList,
        &m.hairColourList, &m.buildList, &m.hairLengthList, &m.eyeWearList, &m.hearingAidList})
    list->push_back(own);
  for (ValueTextList* list : {&m.surgeryList, &m.gpList, &m.mentalHealthDoctorList, &m.funeralDirectorList})
    list->push_back(contact);
  return m;
}

// Matches the reply's list name exactly, including case. The pointer leads into this model and is
// good only while the model lives. Staff has no name here because ReadStaffList fills that list.
ValueTextList* DataModel::ListNamed(std::string_view name) {
  const std::pair<std::string_view, ValueTextList*> lists[] = {
      {"ClientType", &typeList},
      {"Sex", &sexList},
      {"KeySex", &carerSexList},
      {"Title", &titleList},
      {"RoomSuffix", &roomSuffixList},
      {"ReligionPreferences", &religionList},
      {"AfterDeathPreferences", &afterDeathList},
      {"Nationality", &nationalityList},
      {"AllocationGroup", &allocationGroupList},
      {"EyeColour", &eyeColourList},
      {"HairColour", &hairColourList},
      {"Build", &buildList},
      {"HairLength", &hairLengthList},
      {"EyeWear", &eyeWearList},
      {"HearingAid", &hearingAidList},
      {"Surgery", &surgeryList},
      {"GP", &gpList},
      {"Mental", &mentalHealthDoctorList},
      {"Funeral", &funeralDirectorList},
  };
  for (const auto& [listName, list] : lists)
    if (listName == name) return list;
  return nullptr;
}

// Appends without clearing, which lets the lookup and contact replies fill one model; reading the
// same reply twice would double its entries.
void ReadClientLists(std::string_view reply, DataModel& model) {
  for (const core::Row& row : CutListReply(reply)) {
    ClientListRow r = ClientListRow::From(row);
    // Rows for a list this model does not know are dropped.
    if (ValueTextList* list = model.ListNamed(r.list)) list->push_back({r.value, r.text});
  }
}

void ReadStaffList(std::string_view reply, DataModel& model) {
  for (const core::Row& row : CutListReply(reply)) {
    ActiveStaffRow r = ActiveStaffRow::From(row);
    model.staffList.push_back({r.staffId, r.name});
  }
}

// The first match wins. The custom entry is not skipped, so its own text gives -1, whereas
// TextOfValue passes it over and never offers its words as a stored value's text.
std::optional<platform::Value> ValueOfText(const ValueTextList& list, std::string_view text) {
  for (const ValueTextPair& p : list)
    if (p.text == text) return p.value;
  return std::nullopt;
}

std::optional<std::string> TextOfValue(const ValueTextList& list, std::string_view value) {
  for (const ValueTextPair& p : list)
    if (!p.IsCustomEntry() && p.value.Text() == value) return p.text;
  return std::nullopt;
}

void LoadDataModel(const platform::Guard& owner, const RecordKey& key, std::function<void(DataModel)> done) {
  // The replies come after this function has returned, so the handlers share ownership of the
  // model.
  auto model = std::make_shared<DataModel>(DataModel::New());
  auto lists = [model](const core::NetworkResponseEvent& e) {
    if (core::ReplyIsUsable(e)) ReadClientLists(e.response, *model);
  };
  auto queue = core::NetworkCallQueue::Create(owner);
  queue->AddNetworkCall(lists, "GetClientLookupLists")
      .AddNetworkCall(lists, "GetClientContactLists")
      .AddNetworkCall(
          [model](const core::NetworkResponseEvent& e) {
            if (core::ReplyIsUsable(e)) ReadStaffList(e.response, *model);
          },
          "GetActiveStaffList")
      .AddNetworkCall(
          [model, key](const core::NetworkResponseEvent& e) {
            // The target stays empty when the reply is unusable or has no rows; the callback must
            // test it before use.
            if (core::ReplyIsUsable(e)) model->target = ReadPersonalDetails(e.response, key);
          },
          PersonalDetailsCommand(key.assessment), {key.clientId});
  // The model is moved out, so this must run after the handlers have finished with it.
  queue->Start([model, done = std::move(done)] { done(std::move(*model)); });
}

}  // namespace careplan
