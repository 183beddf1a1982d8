// The older editor of a resident's four professional contacts (or a
// pre-admission assessment's): the doctors' surgery, the GP, the mental
// health doctor and the funeral director, each picked from the home's
// contacts of that kind. A contact not yet on file is added in the contact
// editor, which comes back here to a fresh load of the lists.
#include <string>

#include "careplan/personal_details_editor_frame.h"
#include "core/navigation/navigation.h"
#include "platform/scene.h"

namespace careplan {
namespace {

constexpr double kHeadingY = 22, kFirstRowY = 86, kRowPitch = 60;
constexpr RowPlace kRow{.x = 120, .captionWidth = 210, .fieldWidth = 360};

RowPlace At(int row) {
  RowPlace place = kRow;
  place.y = kFirstRowY + kRowPitch * row;
  return place;
}

class ContactsEditor final : public DetailsEditor {
 public:
  ContactsEditor() : DetailsEditor({.lists = {EditorList::Contacts}, .scrolls = false}) {}

 private:
  void BuildForm() override {
    const PersonalDetailsRow& r = Record();
    const DataModel& m = Lists();
    BoxedHeading("Professional Contacts", 0, kHeadingY, kFormWidth);
    surgery_ = Contact(0, "Doctors Surgery:", "txtSurgery", m.surgeryList, r.DSID, r.surgery);
    gp_ = Contact(1, "GP:", "txtGP", m.gpList, r.GPID, r.gp);
    mental_ = Contact(2, "Mental Health Doctor:", "txtMental", m.mentalHealthDoctorList, r.HDID, r.mentalHealthDr);
    funeral_ = Contact(3, "Funeral Director:", "txtFuneral", m.funeralDirectorList, r.FDID, r.funeralDirector);
  }

  // A contact's drop-down, on the stored contact id and name, and its clear
  // button. "New entry..." leaves for the contact editor with the kind of
  // contact to add.
  FieldRow Contact(int row, const std::string& caption, const std::string& category, const ValueTextList& list,
                   const std::string& id, const std::string& name) {
    RowPlace at = At(row);
    std::string clientId = Record().key.clientId;
    FieldRow field = DropDownRow(caption, list, id, name, at, [category, clientId] {
      core::LoadScreen("contacts_add", {.effect = "slideLeft",
                                        .params = platform::MakeParams({{"ContactID", -1},
                                                                        {"Category", category},
                                                                        {"Source", "CPConEdit"},
                                                                        {"SourceID", clientId},
                                                                        {"ClientID", -1},
                                                                        {"ClientName", ""}})});
    });
    ClearButton(field, at);
    return field;
  }

  std::optional<PersonalSave> MakeSave() override {
    // Untouched, the stored id; chosen, the row's; cleared, 0; empty, -1.
    return ContactsUpdate(Loaded(), {ContactToSend(surgery_.Value()), ContactToSend(gp_.Value()),
                                     ContactToSend(mental_.Value()), ContactToSend(funeral_.Value())});
  }

  FieldRow surgery_, gp_, mental_, funeral_;
};

platform::SceneRegistrar<ContactsEditor> registrar("carePlan_personalDetails_contact");

}  // namespace
}  // namespace careplan
