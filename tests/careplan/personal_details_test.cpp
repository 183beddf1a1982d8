// A resident's and an assessment's personal details through the demo home:
// what the reads give, the exact request of every save in both modes, a
// save read back, and the picture's cache and upload.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "careplan/personal_details_pictures.h"
#include "careplan/personal_details_record.h"
#include "careplan/personal_details_saves.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "tests/support/suite.h"

namespace careplan {
namespace {

using core::State;
using driver::DemoHomeTest;

// Stands in for an editor: loads a record and sends what it is handed, as
// an editor's save does.
class Editor final : public core::Screen {
 public:
  // The tests reach the open screen through this pointer. Create sets it and Destroy clears it, so
  // it is null whenever no editor is open.
  static Editor* shown;
  void Create(const platform::Params&) override { shown = this; }
  void Show(platform::Phase) override { Ready(); }
  void Destroy() override { shown = nullptr; }
  // ConfirmAndSave is inherited from the screen; this public door lets a test hand it any options,
  // so what is tested is the real path of a save.
  void Send(core::SaveOptions options) { ConfirmAndSave(std::move(options)); }
  // Loads started from a test need an owner, and the screen's own guard serves as one.
  platform::Guard Owner() { return guard(); }
};
Editor* Editor::shown = nullptr;

// Words shown on the screen, in a dialog or in a notice (which stands on
// the stage above every scene).
bool Shows(const driver::Driver& d, const std::string& words) {
  // The scene and its dialogs are tried first; only if the words are not there are the notices
  // searched.
  if (d.Sees(words)) return true;
  platform::DisplayObject root = platform::StageRoot();
  for (int i = 0; i < root.NumChildren(); ++i) {
    platform::DisplayObject notice = root.Child(i);
    // Only a child of the stage named "toast" counts as a notice, and only its direct children are
    // read. Part of a text is enough for a match.
    if (notice.Name() != "toast") continue;
    for (int j = 0; j < notice.NumChildren(); ++j)
      if (notice.Child(j).Text().find(words) != std::string::npos) return true;
  }
  return false;
}

// Takes away dialogs and notices before the next case.
void Clear() {
  core::ClearDialogs();
  platform::DisplayObject root = platform::StageRoot();
  // Counted down from the last child, so that removing one does not shift those still to be
  // visited. Going up, two notices side by side would leave the second standing.
  for (int i = root.NumChildren() - 1; i >= 0; --i)
    if (root.Child(i).Name() == "toast") root.Child(i).Remove();
}

// What the body of every save begins with. It ends in "&" so that a test can append its own keys
// directly; the bodies are compared as whole strings, so order and escaping count as well as
// values.
constexpr const char* kLeading = "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau&";

class PersonalDetails : public DemoHomeTest {
 protected:
  // The base goes first because it makes ready the driver used below. The staff index is set
  // before the scene opens and comes back in the expected bodies as txtStaffID=102 or
  // StaffIndex=102. If no editor appears, the fatal check here keeps the test body from running.
  void SetUp() override {
    DemoHomeTest::SetUp();
    platform::RegisterScene("test.personalEditor", [] { return std::make_unique<Editor>(); });
    State().StaffIndex = 102;
    drive_->Open("test.personalEditor");
    ASSERT_NE(Editor::shown, nullptr);
  }
  void TearDown() override { platform::UnregisterScene("test.personalEditor"); }

  // Reads a record and waits for it. The callback writes to a local, so the wait must come before
  // the return. The optional tells "never called back" from "called back with no record"; the
  // latter is a model whose target is empty.
  DataModel Load(const RecordKey& key) {
    std::optional<DataModel> model;
    LoadDataModel(Editor::shown->Owner(), key, [&](DataModel m) { model = std::move(m); });
    drive_->Settle();
    // A check that goes on rather than stops, since a fatal one cannot be used in a function that
    // returns a value. The caller then gets a new model instead of a missing one.
    EXPECT_TRUE(model) << "the reads never ended";
    return model ? std::move(*model) : DataModel::New();
  }
  // Sends a save and gives the body the home received.
  std::string Send(const PersonalSave& save, FailureTitle title = FailureTitle::Capital) {
    // Earlier requests are dropped so that the count below is of this save alone.
    home().ClearRequests();
    Editor::shown->Send(SaveOptionsFor(save, title));
    drive_->Settle();
    auto sent = home().RequestsFor(save.command);
    // Anything but exactly one request gives a sentence such as "sent 0 times" in place of the
    // body. It can match no expected body, so the comparison fails and prints the count.
    return sent.size() == 1 ? sent[0].body : "sent " + std::to_string(sent.size()) + " times";
  }
  demo::Home& home() { return *drive_->Home(); }
};

// Lists and record come from separate reads but land in one model; the ids in the row are checked
// against the lists to show that the two belong together.
TEST_F(PersonalDetails, AResidentsRecordAndListsAreReadIntoTheirNames) {
  DataModel m = Load({"7", false});
  ASSERT_TRUE(m.target);
  const PersonalDetailsRow& r = *m.target;
  EXPECT_EQ(r.clientName, "Edith Carr");
  EXPECT_EQ(r.type, "Residential");
  EXPECT_EQ(r.surname, "Carr");
  EXPECT_EQ(r.roomSuffix, "Rowan Wing");
  EXPECT_EQ(r.roomNumber, "4");
  // The row keeps the code as text; DNRCode turns it into the words shown.
  EXPECT_EQ(r.DNR, "2");
  EXPECT_EQ(DNRCode::Of(r.DNR).Caption(), "Do Not Resuscitate");
  // Custom fields are numbered from 1 here, while CustomFields::values, used for saves, counts
  // from 0: values[2] is CustomField(3).
  EXPECT_EQ(r.CustomFieldCount(), 3);
  EXPECT_EQ(r.Caption(2), "Favourite Music");
  EXPECT_EQ(r.CustomField(2), "Vera Lynn and brass bands");
  EXPECT_EQ(r.primaryCarerName, "Daniel Okafor");
  EXPECT_EQ(r.key.clientId, "7");

  // The own-entry pairs come first, and are the number -1.
  ASSERT_FALSE(m.titleList.empty());
  EXPECT_EQ(m.titleList[0], (ValueTextPair{-1, "Your entry..."}));
  EXPECT_TRUE(m.titleList[0].IsCustomEntry());
  EXPECT_EQ(m.surgeryList[0], (ValueTextPair{-1, "New entry..."}));
  // The list of types holds just its four entries, with no own-entry pair in front.
  EXPECT_TRUE(m.typeList.size() == 4 && !m.typeList[0].IsCustomEntry());
  // The row holds both the id and the name of the surgery; looking the id up in the list must give
  // the same name.
  EXPECT_EQ(TextOfValue(m.surgeryList, r.DSID), r.surgery);
  EXPECT_EQ(TextOfValue(m.staffList, r.primaryCarer), "Daniel Okafor");
  // Every resident the home keeps has details.
  for (const char* id : {"10", "12", "36", "37"}) {
    SCOPED_TRACE(id);
    // The row is taken out of the temporary model, which is gone by the next line.
    auto row = Load({id, false}).target;
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->forename.empty());
    // Ten characters, as in 17/04/1938.
    EXPECT_EQ(row->dob.size(), 10u);
  }
}

// An assessment's row and a resident's row put different fields at the same place, so the key's
// mode has to choose the layout; the field count cannot, since it varies.
TEST_F(PersonalDetails, TheLayoutFollowsTheModeNotTheNumberOfFields) {
  // The offline store's copy adds the id as a 77th field.
  std::string row;
  // Each field holds its own number, so a value read from the wrong place names the place it came
  // from. "ç" ends a field and "Æ" ends the row.
  for (int i = 1; i <= 77; ++i) row += "f" + std::to_string(i) + "ç";
  auto a = ReadPersonalDetails(row + "Æ", {"3", true});
  ASSERT_TRUE(a);
  // Fields 72 and 76 of an assessment. Field 77 is filled with "f77", yet the next lines show that
  // it does not surface as a custom field.
  EXPECT_EQ(a->assessmentNotes, "f72");
  EXPECT_EQ(a->lastUpdated, "f76");
  EXPECT_EQ(a->CustomField(6), "");
  // Two fields and no end marks: the reader still gives a row, with the second field as the type
  // and the rest empty.
  auto r = ReadPersonalDetails("f1çf2", {"7", false});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->type, "f2");
  EXPECT_EQ(r->title, "");  // cut short: empty, never another field
  EXPECT_EQ(r->CustomFieldCount(), 0);
  // An empty reply is no row at all, unlike one that is cut short.
  EXPECT_FALSE(ReadPersonalDetails("", {"7", false}));

  DataModel m = Load({"3", true});
  ASSERT_TRUE(m.target);
  EXPECT_EQ(m.target->clientName, "Margaret O'Neill");
  EXPECT_EQ(m.target->keyContact, "Siobhan O'Neill (daughter)");
  EXPECT_EQ(m.target->assessmentNotes, "Walks with a frame; prefers tea without sugar.");
  EXPECT_EQ(m.target->CustomField(6), "");
  EXPECT_EQ(m.target->dob, "17/04/1938");
}

// The two refused or odd replies are scripted for one use each; the contacts are left to the
// home's own answer.
TEST_F(PersonalDetails, RepliesThatAreRefusedOrUnknownLeaveTheModelAsItWas) {
  // Each entry is list name, value and text. The first names a list the model does not know; the
  // second is a title whose value happens to be -1.
  home().Script("GetClientLookupLists", {.text = "NewListç1çOneÆTitleç-1çServer minus oneÆ", .times = 1});
  home().Script("GetCarePlan_PersonalDetails", {.text = "User Not Active", .times = 1});
  DataModel m = Load({"7", false});
  EXPECT_FALSE(m.target);
  EXPECT_TRUE(Shows(*drive_, "Account Not Active"));
  // Two titles: the own-entry pair put in front, and the one the server sent. The unknown list
  // added nothing here.
  ASSERT_EQ(m.titleList.size(), 2u);
  // A server's "-1" is text, not the own-entry pair.
  EXPECT_FALSE(m.titleList[1].IsCustomEntry());
  EXPECT_FALSE(m.surgeryList.size() == 1);  // the contacts still came
}

// One kind of save: how to build it, the command for a resident and for an assessment, and the
// keys expected in the body.
struct SaveCase {
  const char* name;
  // Builds from a loaded model, and gives nothing when there is no record to save.
  std::function<std::optional<PersonalSave>(const DataModel&)> build;
  const char* command;
  // The command sent in place of the first when the record is an assessment.
  const char* twin;
  // Names such as "@S" stand for the record's own values and are filled in by Expected, so one
  // text serves both records.
  std::string keys;  // after ClientID=<id>&
};

std::vector<SaveCase> SaveCases() {
  return {
      {"core",
       [](const DataModel& m) {
         const auto& r = *m.target;
         // The type goes out as its id, not as the name the row shows. An empty carer is expected
         // as txtPrimaryCare=0, and the slashes of the dates as %2f.
         return CoreUpdate(m.target, {.type = r.typeDescriptionID,
                                      .sex = r.clientSex,
                                      .title = "Dr",
                                      .forename = "Edith May",
                                      .middleName = "",
                                      .surname = r.surname,
                                      .preferName = "Edie & Mae",
                                      .marital = r.marital,
                                      .doa = "01/02/2021",
                                      .dob = "03/04/1938",
                                      .roomSuffix = "",
                                      .room = RoomToSend("14", false),
                                      .roomSuffix2 = "b",
                                      .carerSex = "Female",
                                      .primaryCarer = PrimaryCarerToSend(""),
                                      .religion = "Quaker",
                                      .afterDeath = "Burial",
                                      .nationality = "British",
                                      .allocation = "2"});
       },
       "PersonalDetails_CoreUpdate", "Assessment_PersonalDetails_CoreUpdate",
       "txtType=1&txtSex=@X&txtTitle=Dr&txtForename=Edith%20May&txtForename2=&txtSurname=@S&txtPrefer=Edie%20%26%"
       "20Mae&txtMarried=@M&txtDOA=01%2f02%2f2021&txtDOB=03%2f04%2f1938&RoomSuffix=&txtRoom=14&txtRoomSuffix2=b&"
       "txtCareSex=Female&txtPrimaryCare=0&txtReligionPreferences=Quaker&txtAfterDeathPreferences=Burial&"
       "txtNationality=British&txtAllocation=2&txtStaffID=102"},
      {"contacts",
       [](const DataModel& m) {
         // Starts from the record's own contacts, so the surgery and mental health choices go back
         // unchanged. The emptied funeral contact becomes -1, escaped as %2d1.
         ContactChoices c = ContactsOf(*m.target);
         c.gp = "612";
         c.funeral = ContactToSend("");
         return ContactsUpdate(m.target, c);
       },
       "PersonalDetails_ContactsUpdate", "Assessment_PersonalDetails_ContactsUpdate",
       "Surgery=@DS&GP=612&Mental=@HD&Funeral=%2d1&txtStaffID=102"},
      {"medical",
       [](const DataModel& m) {
         // Allergies and diet are left as loaded. The line break in the detail must survive as
         // %0a.
         MedicalDetails v = MedicalOf(*m.target);
         v.dnr = "3";
         v.dnrDetail = "See the plan\nin her file";
         return MedicalUpdate(m.target, v);
       },
       "PersonalDetails_MedicalUpdate", "Assessment_PersonalDetails_MedicalUpdate",
       "Allergies=@AL&Dietary=@DI&Medical=&txtStaffID=102&DNR=3&DNRDetail=See%20the%20plan%0ain%20her%20file"},
      {"appearance and history",
       [](const DataModel& m) {
         // Filled from the whole model, lists included, as the tabbed editor does; the fields not
         // set below must go back as they were loaded.
         AppearanceAndHistory v = AppearanceAndHistoryOf(m);
         v.height = "158";
         v.eyeColour = "Violet";  // the user's own word
         v.previousAddress3 = "Flat 2";
         return PersonalUpdate(m.target, v);
       },
       "PersonalDetails_PersonalUpdate2", "Assessment_PersonalDetails_PersonalUpdate",
       "txtHeight=158&txtEyeColour=Violet&txtHairColour=@HC&txtBuild=@BU&txtHairLength=@HL&txtEyeWear=@EW&"
       "txtHearingAid=@HA&txtWeight=@WE&txtMaidenName=@MA&txtPreviousAddress1=@A1&txtPreviousAddress2=@A2&"
       "txtPreviousAddress3=Flat%202&txtPreviousAddress4=@A4&txtPreviousPostCode=@PC&txtAdmittedFrom=@AF&"
       "txtAdmittedBy=@AB&txtPreviousOccupation=@PO&txtDOMKeySafe=@K&txtDOMNumber=&txtDOMMobile=&txtDOMEmail=&"
       "txtStaffID=102"},
      {"custom fields",
       [](const DataModel& m) {
         // values[0] is sent as CustomField1. All ten keys go out, those past the record's three
         // with nothing after the equals sign.
         CustomFields v = CustomFieldsOf(*m.target);
         v.values[0] = "The Guardian";
         return CustomUpdate(m.target, v);
       },
       "PersonalDetails_Custom2", "Assessment_PersonalDetails_Custom",
       "CustomField1=The%20Guardian&CustomField2=@C2&CustomField3=@C3&CustomField4=&CustomField5=&CustomField6=&"
       "CustomField7=&CustomField8=&CustomField9=&CustomField10=&txtStaffID=102"},
      {"picture flag", [](const DataModel& m) { return UpdateResPicture(m.target); }, "UpdateResPicture",
       "Assessment_UpdateResPicture", ""},
  };
}

// The expected keys with the record's own values put in (escaped as sent).
std::string Expected(const SaveCase& c, const PersonalDetailsRow& r, const DataModel& m) {
  // Hair colour, build, hair length, eyewear and hearing aid are expected as this helper gives
  // them, since the save is built from it; the other values are read from the row.
  const AppearanceAndHistory loaded = AppearanceAndHistoryOf(m);
  const std::pair<const char*, std::string> values[] = {
      {"@S", r.surname},
      {"@M", r.marital},
      {"@X", r.clientSex},
      {"@DS", ContactToSend(r.DSID)},
      {"@HD", ContactToSend(r.HDID)},
      {"@AL", r.allergies},
      {"@DI", r.specialDietaryNeeds},
      {"@HC", loaded.hairColour},
      {"@BU", loaded.build},
      {"@HL", loaded.hairLength},
      {"@EW", loaded.eyeWear},
      {"@HA", loaded.hearingAid},
      {"@WE", r.weight},
      {"@MA", r.maidenName},
      {"@A1", r.previousAddress1},
      {"@A2", r.previousAddress2},
      {"@A4", r.previousAddress4},
      {"@PC", r.previousPostcode},
      {"@AF", r.admittedFrom},
      {"@AB", r.admittedBy},
      {"@PO", r.previousOccupation},
      {"@K", r.DOMKeySafe},
      {"@C2", r.CustomField(2)},
      {"@C3", r.CustomField(3)},
  };
  // A copy, as the case itself is shared by the caller.
  std::string keys = c.keys;
  // Longest markers first, so that "@A1" is not read as "@A" and "1".
  for (const auto& [marker, value] : values)
    for (size_t at = keys.find(marker); at != std::string::npos; at = keys.find(marker, at + 1)) {
      size_t end = at + std::string(marker).size();
      // A letter or digit after the match means a longer marker: "@M" is also found at the start
      // of "@MA", and is passed over there so that the maiden name's marker stays whole.
      if (end < keys.size() && std::isalnum(static_cast<unsigned char>(keys[end]))) continue;
      keys.replace(at, end - at, platform::EscapeForServer(value));
    }
  // The picture flag has a body of its own: the staff index comes first, under another name, and
  // there are no further keys.
  if (std::string(c.command) == "UpdateResPicture") return "StaffIndex=102&ClientID=" + r.key.clientId;
  return "ClientID=" + r.key.clientId + "&" + keys;
}

TEST_F(PersonalDetails, EverySaveSendsItsKeysInTheHomesOrderInBothModes) {
  // The picture flag needs a picture uploaded first.
  for (const char* id : {"7", "5"})
    home().Query(std::string("INSERT INTO Picture (ImageType, ImageID, StaffIndex, FormGuid, CompressionRate, ") +
                 "SiteCode, DeviceName, ContentType, Bytes, SavedAt) VALUES ('ResPic', '" + id +
                 "', '102', '', '1', '', '', 'image/jpeg', x'FFD8FFD9', datetime('now'))");
  for (const RecordKey& key : {RecordKey{"7", false}, RecordKey{"5", true}}) {
    for (const SaveCase& c : SaveCases()) {
      SCOPED_TRACE(std::string(c.name) + (key.assessment ? " (assessment)" : ""));
      // Loaded afresh for each case, because the save before it has changed the record and the
      // expected values are taken from this model.
      DataModel m = Load(key);
      ASSERT_TRUE(m.target);
      auto save = c.build(m);
      ASSERT_TRUE(save);
      EXPECT_EQ(save->command, key.assessment ? c.twin : c.command);
      EXPECT_EQ(Send(*save), kLeading + Expected(c, *m.target, m));
      EXPECT_TRUE(Shows(*drive_, "Your care plan record has been updated.")) << "no notice after " << c.name;
      // Without this, the notice of one save would satisfy the check after the next.
      Clear();
    }
  }
}

TEST_F(PersonalDetails, TheAssessmentsOwnSaveGoesByPlaceAndOnlyForAnAssessment) {
  DataModel resident = Load({"7", false});
  // The resident did load, so it is the mode alone that makes the builder give nothing.
  EXPECT_FALSE(AssessmentUpdate(resident.target, {"a", "b", "c"}));
  DataModel m = Load({"5", true});
  // The key contact and contact details stay as loaded and must appear in the body below.
  AssessmentDetails v = AssessmentDetailsOf(*m.target);
  v.assessmentNotes = "Needs two carers & a hoist.";
  auto save = AssessmentUpdate(m.target, v);
  ASSERT_TRUE(save);
  EXPECT_EQ(Send(*save), std::string(kLeading) +
                             "ClientID=5&KeyContact=Joan%20Baines%20%28wife%29&ContactDetails=01632%20960274&"
                             "AssessmentNotes=Needs%20two%20carers%20%26%20a%20hoist%2e&txtStaffID=102");
  EXPECT_EQ(Load({"5", true}).target->assessmentNotes, "Needs two carers & a hoist.");
  // The reload names the person who saved: the body carried staff id 102.
  EXPECT_EQ(Load({"5", true}).target->lastUpdated, "Daniel Okafor");
}

TEST_F(PersonalDetails, NothingIsSentForARecordThatNeverLoaded) {
  // One empty reply to the record's read leaves the model without a target, and each builder must
  // then give nothing to send.
  home().Script("GetCarePlan_PersonalDetails", {.text = "", .times = 1});
  DataModel m = Load({"7", false});
  ASSERT_FALSE(m.target);
  EXPECT_FALSE(CoreUpdate(m.target, {}));
  EXPECT_FALSE(ContactsUpdate(m.target, {}));
  EXPECT_FALSE(MedicalUpdate(m.target, {}));
  // Taking the appearance from a model with no target must work too; it is the builder that
  // declines.
  EXPECT_FALSE(PersonalUpdate(m.target, AppearanceAndHistoryOf(m)));
  EXPECT_FALSE(CustomUpdate(m.target, {}));
  EXPECT_FALSE(UpdateResPicture(m.target));
}

// Five saves are built from one loaded model and sent in turn, then a single reload checks them
// together. A later save that undid an earlier one would show there.
TEST_F(PersonalDetails, ASavedChangeIsReadBackForResidentsAndAssessments) {
  for (const RecordKey& key : {RecordKey{"12", false}, RecordKey{"3", true}}) {
    SCOPED_TRACE(key.clientId);
    DataModel m = Load(key);
    CoreDetails core{.type = "4",
                     .sex = m.target->clientSex,
                     .title = "Rev",
                     .forename = "Wilfred",
                     .surname = m.target->surname,
                     .doa = m.target->doa,
                     .dob = m.target->dob,
                     .roomSuffix = "Garden Suite",
                     .room = RoomToSend("", true),
                     .primaryCarer = PrimaryCarerToSend(104),
                     .allocation = "2"};
    // The type is "4", read back below as Home Care, and for home care an empty room goes as an
    // empty value rather than -99.
    ASSERT_TRUE(Send(*CoreUpdate(m.target, core)).find("txtRoom=&") != std::string::npos);
    ContactChoices contacts = ContactsOf(*m.target);
    contacts.mental = "622";
    Send(*ContactsUpdate(m.target, contacts));
    Send(*MedicalUpdate(m.target, {.allergies = "Wasp stings", .dietary = "Low salt", .dnr = "1"}));
    AppearanceAndHistory looks = AppearanceAndHistoryOf(m);
    looks.eyeColour = "Green";
    looks.maidenName = "Ashdown";
    Send(*PersonalUpdate(m.target, looks));
    CustomFields custom = CustomFieldsOf(*m.target);
    custom.values[2] = "Father Brennan";
    Send(*CustomUpdate(m.target, custom));

    // Ids sent come back as names: type 4 as Home Care, carer 104 as Helen Marsh, allocation 2 as
    // Willow Team, contact 622 as Dr Tomasz Wrona.
    const PersonalDetailsRow r = *Load(key).target;
    EXPECT_EQ(r.type, "Home Care");
    EXPECT_EQ(r.clientName, "Wilfred " + m.target->surname);
    EXPECT_EQ(r.title, "Rev");
    EXPECT_EQ(r.roomSuffix, "Garden Suite");
    EXPECT_EQ(r.primaryCarerName, "Helen Marsh");
    EXPECT_EQ(r.groupName, "Willow Team");
    EXPECT_EQ(r.mentalHealthDr, "Dr Tomasz Wrona");
    // Surgery here, and hair colour below, were not edited and must equal what was loaded before
    // the saves.
    EXPECT_EQ(r.surgery, m.target->surgery);
    EXPECT_EQ(r.allergies, "Wasp stings");
    EXPECT_EQ(r.DNR, "1");
    EXPECT_EQ(r.eyeColour, "Green");
    EXPECT_EQ(r.maidenName, "Ashdown");
    EXPECT_EQ(r.hairColour, m.target->hairColour);
    EXPECT_EQ(r.CustomField(3), "Father Brennan");
  }
}

// Mends of the record's rules: a room number filled in goes whatever the
// location, and a save of appearance or history keeps what it did not edit.
TEST_F(PersonalDetails, FilledInValuesAreNeverReplacedByPlaceholders) {
  EXPECT_EQ(RoomToSend("12", false), "12");
  EXPECT_EQ(RoomToSend("12", true), "12");
  // Only an empty room depends on the flag: -99 without it, empty with it.
  EXPECT_EQ(RoomToSend("", false), "-99");
  EXPECT_EQ(RoomToSend("", true), "");
  // Text that is not a number cannot be a staff id and goes as 0.
  EXPECT_EQ(PrimaryCarerToSend("Amy"), "0");
  EXPECT_EQ(PrimaryCarerToSend(101), "101");
  EXPECT_EQ(ContactToSend(platform::Value()), "-1");

  // A home-care resident's own words and domiciliary details, saved by the
  // older editor, survive a save from the tabbed editor's history tab.
  home().Query("UPDATE Resident SET ResidentType = '4' WHERE ClientID = 15");
  DataModel m = Load({"15", false});
  // Filled from the row alone, without the lists, as the older editor does.
  AppearanceAndHistory older = AppearanceAndHistoryOf(*m.target);
  older.eyeColour = "Violet";
  older.domNumber = "01632 960555";
  older.domEmail = "ivy@example.org";
  Send(*PersonalUpdate(m.target, older), FailureTitle::Small);

  // Read again so that the second save starts from what the first one stored.
  m = Load({"15", false});
  AppearanceAndHistory history = AppearanceAndHistoryOf(m);
  EXPECT_EQ(history.eyeColour, "Violet");  // no pair shows it: the word itself, not -1
  EXPECT_EQ(history.hairColour, m.target->hairColour);
  history.maidenName = "Rossi";
  std::string body = Send(*PersonalUpdate(m.target, history));
  // The "&" on both sides makes this a check of the whole value, not of its beginning.
  EXPECT_NE(body.find("&txtEyeColour=Violet&"), std::string::npos) << body;
  EXPECT_NE(body.find("&txtDOMNumber=01632%20960555&"), std::string::npos) << body;
  const PersonalDetailsRow r = *Load({"15", false}).target;
  EXPECT_EQ(r.eyeColour, "Violet");
  EXPECT_EQ(r.DOMEmail, "ivy@example.org");
  EXPECT_EQ(r.maidenName, "Rossi");
}

TEST_F(PersonalDetails, ASaveThatTheHomeRefusesSaysSoInItsOwnWords) {
  DataModel m = Load({"7", false});
  struct Case {
    std::string reply;
    FailureTitle title;
    std::string alert;
  };
  // An inactive account has an alert of its own; for other replies the title passed in decides
  // between "Unknown" and "unknown".
  for (const Case& c : {Case{"User Not Active", FailureTitle::Capital, "Account Not Active"},
                        Case{"FAILED", FailureTitle::Capital, "Unknown Error"},
                        Case{"<html>Server Error</html>", FailureTitle::Small, "unknown Error"}}) {
    SCOPED_TRACE(c.reply);
    home().Script("PersonalDetails_MedicalUpdate", {.text = c.reply, .times = 1});
    // The values are sent unchanged, since only the scripted reply matters here.
    Send(*MedicalUpdate(m.target, MedicalOf(*m.target)), c.title);
    EXPECT_TRUE(Shows(*drive_, c.alert));
    EXPECT_FALSE(Shows(*drive_, "Records Saved"));
    Clear();
  }
}

TEST_F(PersonalDetails, ResidentsAssessmentsNotesAndMemoriesArePicturedApart) {
  std::vector<std::string> names = {ResidentPictureFile({"7", false}), ResidentPictureFile({"7", true}),
                                    core::PictureCacheName({.type = "Note", .id = "1"}),
                                    core::PictureCacheName(MemoryPictureRequest("7", 1))};
  EXPECT_EQ(names[0], "resimage7.jpg");
  // Compares each pair once, six in all for four names. Two equal names would let one picture be
  // shown for another.
  for (size_t i = 0; i < names.size(); ++i)
    for (size_t j = i + 1; j < names.size(); ++j) EXPECT_NE(names[i], names[j]);

  // A cached picture is used as it is; a missing one is fetched.
  std::optional<std::string> path;
  LoadResidentImage(Editor::shown->Owner(), {"7", false}, [&](const std::string& p) { path = p; });
  drive_->Settle();
  ASSERT_TRUE(path);
  EXPECT_TRUE(platform::FileExists("resimage7.jpg", platform::Folder::Temporary));
  // The first load finds no file and asks the home once. The count is not cleared, so still
  // finding one after the second load shows that the cached file was used.
  EXPECT_EQ(home().RequestsFor("ShowImage.ashx").size(), 1u);
  LoadResidentImage(Editor::shown->Owner(), {"7", false}, [&](const std::string& p) { path = p; });
  drive_->Settle();
  EXPECT_EQ(home().RequestsFor("ShowImage.ashx").size(), 1u);
  ForgetResidentPicture({"7", false}, "5e0b7c1a-93d2-4f6e-8a15-c2d4e6f80a17");
  EXPECT_FALSE(platform::FileExists("resimage7.jpg", platform::Folder::Temporary));

  // An assessment offline is not fetched.
  State().WorkingOffline = 1;
  // Emptied so that the check below can tell a callback with an empty path from no callback at
  // all.
  path.reset();
  LoadResidentImage(Editor::shown->Owner(), {"3", true}, [&](const std::string& p) { path = p; });
  drive_->Settle();
  EXPECT_EQ(path, "");
  State().WorkingOffline = 0;
}

TEST_F(PersonalDetails, AnUploadIsTakenOnlyWhenTheHomeAnswersWithAPictureId) {
  ASSERT_TRUE(platform::WriteFile("newface.jpg", platform::Folder::Temporary, std::string("\xFF\xD8\xFF\xD9")));
  struct Case {
    // No value means that nothing is scripted and the demo home gives its own answer.
    std::optional<std::string> reply;
    bool taken;
    std::string alert;
  };
  for (const Case& c : {Case{std::nullopt, true, ""}, Case{"User Not Active", false, "Account Not Active"},
                        Case{"Error: disk full", false, "unknown Error"}}) {
    SCOPED_TRACE(c.reply.value_or("the home's own"));
    home().ClearRequests();
    if (c.reply) home().Script("twSaveImage.aspx", {.text = *c.reply, .times = 1});
    // Left unset until the callback runs, so an upload that never reports fails differently from
    // one that is refused.
    std::optional<bool> taken;
    UploadResidentPicture(Editor::shown->Owner(), {"5", true}, "newface.jpg", [&](bool ok) { taken = ok; });
    drive_->Settle();
    ASSERT_TRUE(taken);
    EXPECT_EQ(*taken, c.taken);
    auto sent = home().RequestsFor("twSaveImage.aspx");
    // The request goes out once in every case, with the same query; only the reply decides whether
    // the picture is taken.
    ASSERT_EQ(sent.size(), 1u);
    // The upload is for an assessment, yet it carries the same image type as a resident's picture
    // would, with the client's id.
    EXPECT_EQ(sent[0].Query("ImageType"), "ResPic");
    EXPECT_EQ(sent[0].Query("ImageID"), "5");
    EXPECT_EQ(sent[0].Query("StaffIndex"), "102");
    EXPECT_EQ(sent[0].Query("CompressionRate"), "1");
    // With no alert expected, no dialog may be standing; otherwise the words must be on show.
    EXPECT_EQ(c.alert.empty() ? !core::ShownDialog() : Shows(*drive_, c.alert), true);
    Clear();
  }
}

}  // namespace
}  // namespace careplan
