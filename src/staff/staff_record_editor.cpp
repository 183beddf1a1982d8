// The administrator's form of one staff record (staffRecordAdminEdit): a
// new member (StaffIDParam not above 0) or an existing one, every field of
// the record, the permissions, and for a member who exists the PIN line,
// the picture, the leaver and the reactivation. "Save Changes" sends the
// whole record back with StaffRecordExtra; the rota's fields, which this
// form does not show, travel back as they came.
//
// The category and role drop-downs begin with a row that asks for a name of
// one's own. That row is never a choice: left chosen after a cancelled
// entry, it counts as no category or role, so it cannot be saved as one.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/editor_screen.h"
#include "core/link/body_values.h"
#include "core/link/builders.h"
#include "core/navigation/navigation.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/native_text_fields.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/text_helpers.h"
#include "core/toolkit/theme.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/scene.h"
#include "platform/widget_text.h"
#include "staff/staff_record.h"
#include "staff/staff_record_form.h"

namespace theme = core::theme;

namespace staff {
using namespace core;
namespace {

using platform::DisplayObject;

constexpr const char* kCategories = "txtCatList";
constexpr const char* kRoles = "txtRoleList";
constexpr const char* kCategoryPrompt = "Enter a Category...";
constexpr const char* kRolePrompt = "Enter a Role...";
constexpr double kCaptionX = 10, kFieldX = 180, kLine = 46;
// The right-hand column ends 24 units short of the page's edge, clear of its scroll bar.
constexpr double kRightCaptionX = 520, kRightFieldX = 670, kRightFieldWidth = 250;
// The picture stands right of the category and role, its button beside it.
constexpr double kPhotoX = 860, kPhotoSide = 120, kPhotoButtonX = 640;

// The name and date fields beside the contact lines that both editors share.
struct NameField {
  const char* id;
  size_t field;
  double x, width;
};
constexpr NameField kNames[] = {{"txtTitle", field::kTitle, kFieldX, 80},
                                {"txtForeName", field::kForename, kFieldX + 90, 200},
                                {"txtSurname", field::kSurname, kFieldX + 300, 220}};
constexpr EditField kDates[] = {{"txtDOB", field::kBirth, "date"},
                                {"txtStartDate", field::kStart, "date"},
                                {"txtNINumber", field::kNiNumber, "lettersAndNumbers"}};

// The flags the form changes, in the order of the body.
constexpr size_t kFlags[] = {field::kEmailCopy,  field::kPinChange, field::kBasicEditing, field::kAdvancedEditing,
                             field::kMedication, field::kKitchen,   field::kAdministrator};

class StaffRecordEditor final : public EditorScreen {
 public:
  StaffRecordEditor()
      : EditorScreen({.form = EditorForm{.left = 40, .top = 142, .width = 944, .height = 548},
                      .foot = {{"Cancel Changes", EditorStep::Cancel}, {"Save Changes", EditorStep::Save}},
                      .dropDowns = {kCategories, kRoles}}) {}

 private:
  void Opening(const platform::Params& params) override {
    platform::Value given = platform::Field(params, "StaffIDParam");
    id_ = given.Text();
    existing_ = given.NumberOr(-1) > 0;
    Options().band.title = existing_ ? "Edit Staff Record for: " : "Add New Staff Record";
    Options().loads.push_back({.command = "GetStaffRolesCats", .read = [this](const std::string& reply) {
                                 ReadLists(reply);
                                 return true;
                               }});
    if (!existing_) return;
    Options().loads.push_back({.command = "GetSystemSetting",
                               .parameters = [] { return std::vector<std::string>{"MobileHideStaffPINS"}; },
                               .read =
                                   [this](const std::string& reply) {
                                     std::optional<double> hide = ReadNumber<double>(reply);
                                     pinLine_ = hide && *hide == 0;
                                     return true;
                                   }});
    Options().loads.push_back({.command = "GetStaffRecord",
                               .parameters = [this] { return std::vector<std::string>{id_}; },
                               .read =
                                   [this](const std::string& reply) {
                                     record_ = StaffDetails::FromReply(reply);
                                     return true;
                                   }});
  }

  void ReadLists(std::string reply) {
    categories_ = {{-1, kCategoryPrompt}};
    roles_ = {{-1, kRolePrompt}};
    for (size_t at = reply.find("&amp;"); at != std::string::npos; at = reply.find("&amp;", at + 1))
      reply.replace(at, 5, "&");
    for (const std::string& line : split(platform::Unescape(reply), kRowSeparator)) {
      Row row(split(line, kColumnSeparator));
      ChoiceList& list = row[1] == "Category" ? categories_ : roles_;
      list.push_back({static_cast<double>(list.size() + 1), row[2]});
    }
  }

  void DrawForm() override {
    if (!existing_) record_ = StaffDetails::New();
    for (size_t f : kFlags) flags_[f] = record_.Flag(f) ? 1 : 0;
    if (existing_) {
      std::string title = "Edit Staff Record for: " + record_.Name();
      if (record_.HasLeft()) title += ": Left - " + record_[field::kLeftOn];
      SetTitle(title);
      const bool active = record_[field::kStatus] == "1";
      DisplayObject change =
          platform::NewImage(active ? "Images/removeStaffMember.png" : "Images/reactivateStaffMember.png");
      change.SetPosition(910, 110);
      change.SetTouchSize(platform::kLeastTouchTarget);
      change.OnTouch(OnRelease([this, active] { active ? Leave() : Reactivate(); }));
      Band().Insert(change);
    }
    DisplayObject form = Form();
    double y = 30;
    if (existing_ && pinLine_) {
      Caption("PIN:", y);
      form.Insert(ValueBox(kMaskedPin, kFieldX, y, 120));
      form.Insert(WideButton({.text = "Change Pin",
                              .listener = OnRelease([this] { ChangePin(); }),
                              .id = "pin",
                              .x = kFieldX + 210,
                              .y = y,
                              .fontSize = 15,
                              .width = 140,
                              .height = 44}));
      form.Insert(
          PlacedText(StaffField(field::kPinChange)->caption, {.x = kFieldX + 300, .y = y, .size = 14, .anchorY = 0.5}));
      Switch(field::kPinChange, kFieldX + 600, y);
      y += kLine;
    }
    // The name across the top, the picture at the right of the rows under
    // it; then the address down the left and the numbers and dates down
    // the right, so that the whole record shows without scrolling.
    Caption("Name:", y);
    for (const NameField& n : kNames) Text(n.id, n.field, "letters", n.x, y, n.width);
    if (existing_) Photo(y + kLine);
    y += kLine;
    category_ = DropDown(kCategories, categories_, record_[field::kCategory], y, "Category");
    Caption("Category:", y);
    y += kLine;
    role_ = DropDown(kRoles, roles_, record_[field::kRole], y, "Role");
    Caption("Role:", y);
    y += kLine;
    double left = y, right = y;
    Caption("Address:", left);
    for (const EditField& f : ContactFields()) {
      if (f.field < field::kPrimaryTel) {
        if (f.field == field::kPostCode) Caption("Post Code:", left);
        Text(f.id, f.field, f.type, kFieldX, left, f.field == field::kPostCode ? 160 : 300);
        left += kLine;
      } else {
        Caption(StaffField(f.field)->caption, right, kRightCaptionX);
        Text(f.id, f.field, f.type, kRightFieldX, right, kRightFieldWidth);
        right += kLine;
      }
    }
    for (const EditField& f : kDates) {
      Caption(StaffField(f.field)->caption, right, kRightCaptionX);
      Text(f.id, f.field, f.type, kRightFieldX, right, f.field == field::kNiNumber ? 160 : 140);
      right += kLine;
    }
    y = std::max(left, right);
    Caption(StaffField(field::kEmailCopy)->caption, y);
    Switch(field::kEmailCopy, 560, y);
    y += kLine + 20;
    form.Insert(PlacedText(
        "Security", {.x = kCaptionX, .y = y, .size = 20, .font = "Arial-Bold", .color = theme::kNavy, .anchorY = 0.5}));
    y += 50;
    for (const PermissionRow& p : Permissions()) {
      Switch(p.field, kCaptionX, y);
      form.Insert(
          PlacedText(p.caption, {.x = kCaptionX + 70, .y = y, .size = 16, .font = "Arial-Bold", .anchorY = 0.5}));
      form.Insert(PlacedText(Description(p, Wording::Edit),
                             {.x = 280, .y = y - 20, .size = 14, .color = theme::kSoftInk, .width = 640}));
      y += 76;
    }
    FormArea().SetScrollSize(944, y + 20);
  }

  void Caption(const std::string& text, double y, double x = kCaptionX) {
    Form().Insert(
        PlacedText(text, {.x = x, .y = y, .size = 15, .font = "Arial-Bold", .maxWidth = 540, .anchorY = 0.5}));
  }

  void Text(const char* id, size_t f, const char* type, double x, double y, double width) {
    CoolEdit({.startText = record_[f],
              .x = x,
              .y = y,
              .width = width,
              .fontSize = 15,
              .id = id,
              .group = Form(),
              .type = type});
    fields_.push_back(id);
  }

  DisplayObject DropDown(const char* name, const ChoiceList& list, const std::string& text, double y,
                         const std::string& title) {
    DisplayObject field = SuperDropDown({.parent = Form(),
                                         .width = 320,
                                         .left = kFieldX,
                                         .y = y,
                                         .list = list,
                                         .name = name,
                                         .selectFunction = [this](const std::string& n, double, double) { Chosen(n); },
                                         .fontSize = 15,
                                         .boxHeight = 34,
                                         .modalTitle = title});
    Form().Insert(field);
    platform::Value value = "";
    for (const ChoiceRow& row : list)
      if (row.size() > 1 && row[1].Text() == text && !text.empty()) value = row[0];
    field.Insert(SetListValue({.name = name, .value = value, .text = text, .x = kFieldX, .y = y, .fontSize = 15}));
    return field;
  }

  // The prompt row asks for a name of one's own, which joins the list.
  void Chosen(const std::string& name) {
    std::optional<double> value = platform::ParseNumber(GetListValue(name, "").Text());
    if (!value || *value >= 0) return;
    entry_.Remove();
    entry_ = ShowSimpleEdit([this, name](const platform::TouchEvent& e, const std::string& button,
                                         const SimpleEditPopup& popup) {
               if (e.phase != platform::TouchPhase::Ended || State().NetworkCallOn.Truthy()) return true;
               std::string typed = popup.field.Text();
               DisplayObject(popup.group).Remove();
               platform::ClearKeyboardFocus();
               if (button == "2") AddOwn(name, typed);
               return true;
             }).group;
  }

  void AddOwn(const std::string& name, const std::string& typed) {
    const bool category = name == kCategories;
    ChoiceList& list = category ? categories_ : roles_;
    list.push_back({static_cast<double>(list.size() + 1), typed});
    DisplayObject& field = category ? category_ : role_;
    double y = field.Child(0).Y();
    ClearListValue(name);
    field.Remove();
    field = DropDown(category ? kCategories : kRoles, list, typed, y, category ? "Category" : "Role");
  }

  // The drop-down's text, or nothing while its prompt row is the choice.
  static std::string Chosen(const char* name, const char* prompt) {
    std::string text = GetListText(name, "").Text();
    std::optional<double> value = platform::ParseNumber(GetListValue(name, "").Text());
    if ((value && *value < 0) || text == prompt) return "";
    return text;
  }

  void Switch(size_t f, double left, double y) {
    switches_[f] = CreateYesNoButton({.left = left,
                                      .top = y - 22,
                                      .id = "flag" + std::to_string(f),
                                      .initState = flags_[f] == 1,
                                      .onSwitch = [this, f](const SwitchEvent& e) { Switched(f, e.isOn); }});
    Form().Insert(switches_[f].View());
  }

  // Advanced editing brings basic editing with it; switching either off
  // changes that one alone.
  void Switched(size_t f, bool on) {
    flags_[f] = on ? 1 : 0;
    if (f == field::kAdvancedEditing && on) {
      flags_[field::kBasicEditing] = 1;
      switches_[field::kBasicEditing].SetState(true);
    }
  }

  void Photo(double photoY) {
    DisplayObject frame = platform::NewRect(kPhotoX, photoY, kPhotoSide + 4, kPhotoSide + 4);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    Form().Insert(frame);
    Picture({.type = "Staff", .id = id_, .siteCode = true}, [this, photoY](const std::string& path) {
      if (path.empty()) return;
      DisplayObject picture = platform::NewImageFile(path, kPhotoSide, kPhotoSide);
      picture.SetPosition(kPhotoX, photoY);
      Form().Insert(picture);
    });
    std::string name = record_.Name();
    Form().Insert(WideButton({.text = "Change...",
                              .listener = OnRelease([this, name] {
                                if (State().NetworkCallOn.Truthy()) return;
                                LoadScreen("staffPicture",
                                           {.effect = "slideLeft",
                                            .params = platform::MakeParams({{"StaffID", id_}, {"StaffName", name}})});
                              }),
                              .id = "photo",
                              .x = kPhotoButtonX,
                              .y = photoY + kLine / 2,
                              .fontSize = 15,
                              .width = 140,
                              .height = 44}));
  }

  void ChangePin() {
    if (State().NetworkCallOn.Truthy()) return;
    double length = State().PinLength.NumberOr(4);
    const char* screen = length == 6 ? "changePin6" : length == 4 ? "changePin" : nullptr;
    if (!screen) return;
    LoadScreen(screen, {.effect = "slideLeft",
                        .params = platform::MakeParams({{"StaffIDParam", id_}, {"Source", "adminEdit"}})});
  }

  static bool Missing(const std::string& text) {
    ShowSimpleAlert("Missing Information", text);
    return false;
  }

  bool Check() override {
    auto text = [](const char* id) { return CoolEdit_GetText(id); };
    auto length = [](const std::string& s) { return Utf8Characters(s).size(); };
    if (length(text("txtTitle")) < 2) return Missing("Please enter a title.");
    if (length(text("txtForeName")) < 3) return Missing("Please enter a first name.");
    if (text("txtSurname").empty()) return Missing("Please enter a surname.");
    if (Chosen(kCategories, kCategoryPrompt).empty()) return Missing("Please select or enter a staff category.");
    if (Chosen(kRoles, kRolePrompt).empty()) return Missing("Please select or enter a staff role.");
    if (length(text("AddressLine1")) < 5) return Missing("Please enter address line 1.");
    if (length(text("PostCode")) < 4) return Missing("Please enter a post code.");
    size_t ni = length(text("txtNINumber"));
    if (ni != 0 && ni != 9)
      return Missing("Please enter a valid NI Number.  If you do not know it then please leave it blank.");
    if (length(text("PrimaryContactNo")) < 5) return Missing("Please enter a primary telephone number.");
    if (!is_valid_date(text("txtDOB"))) {
      ShowSimpleAlert("Missing or Invalid Date of Birth",
                      "Please enter a valid date of birth in the format 17/08/1973.");
      return false;
    }
    if (!is_valid_date(text("txtStartDate"))) {
      ShowSimpleAlert("Missing or Invalid Start Date", "Please enter a valid start date in the format 17/08/1973.");
      return false;
    }
    if (flags_[field::kEmailCopy] == 1 && length(text("EmailAddress")) < 5)
      return Missing("Please enter an email address or deselect the copy message to email option.");
    return true;
  }

  std::optional<SaveOptions> SaveRequest() override {
    auto flag = [this](size_t f) { return std::to_string(flags_[f]); };
    // What the home sent and this form does not show goes back as it came,
    // with only the marks that would break the body escaped.
    auto asLoaded = [this](size_t f) { return EscapeBodyDelimiters(record_[f]); };
    NetworkParamsBuilder b;
    b.AppendRaw("txtStaffID", existing_ ? EscapeBodyDelimiters(id_) : "-1")
        .Append("txtTitle", CoolEdit_GetText("txtTitle"))
        .Append("txtForename", CoolEdit_GetText("txtForeName"))
        .Append("txtSurname", CoolEdit_GetText("txtSurname"))
        .Append("txtCategory", Chosen(kCategories, kCategoryPrompt))
        .Append("txtRole", Chosen(kRoles, kRolePrompt));
    const char* keys[] = {"txtAdd1",     "txtAdd2",   "txtAdd3",  "txtAdd4",  "txtAdd5",
                          "txtPostCode", "txtPrimNo", "txtSecNo", "txtThiNo", "EmailAddress"};
    for (size_t i = 0; i < ContactFields().size(); ++i) b.Append(keys[i], CoolEdit_GetText(ContactFields()[i].id));
    b.AppendRaw("EmailFlag", flag(field::kEmailCopy))
        .Append("txtDOB", CoolEdit_GetText("txtDOB"))
        .Append("txtStartDate", CoolEdit_GetText("txtStartDate"))
        .Append("txtNINumber", CoolEdit_GetText("txtNINumber"))
        .AppendRaw("txtRotaDisplay", asLoaded(field::kRotaOrder))
        .AppendRaw("txtConHours", asLoaded(field::kHours))
        .Append("txtRotaNotes", record_[field::kRotaNotes])
        .AppendRaw("RotaFlag", asLoaded(field::kOnRota))
        .AppendRaw("PinChange", flag(field::kPinChange))
        .AppendRaw("BasicEditFlag", flag(field::kBasicEditing))
        .AppendRaw("AdvanceEditFlag", flag(field::kAdvancedEditing))
        .AppendRaw("AdminMedFlag", flag(field::kMedication))
        .AppendRaw("KitchenFlag", flag(field::kKitchen))
        .AppendRaw("AdminFlag", flag(field::kAdministrator));
    return SaveOptions{
        .command = "StaffRecordExtra", .postData = b.postString(), .savedText = "Your staff record has been updated."};
  }

  void Leave() {
    if (State().NetworkCallOn.Truthy()) return;
    AskLeaver(guard(), [this] { Membership("ProcessStaffLeaver"); });
  }

  void Reactivate() {
    if (!State().NetworkCallOn.Truthy()) Membership("ReactiveStaffMember");
  }

  void Membership(const std::string& command) {
    PostMembershipChange(guard(), {.command = command,
                                   .staffId = id_,
                                   .unknownTitle = "Unkown Error",
                                   .unknownText = "There was an unkown error saving your record.  Please contact "
                                                  "support.",
                                   .onDone = [] { GoBack(); }});
  }

  void LeaveForm() override {
    entry_.Remove();
    for (const std::string& id : fields_) CoolEdit_Destroy(id);
    fields_.clear();
  }

  std::string id_;
  bool existing_ = false, pinLine_ = false;
  StaffDetails record_;
  ChoiceList categories_, roles_;
  std::map<size_t, int> flags_;
  std::map<size_t, platform::Switch> switches_;
  std::vector<std::string> fields_;
  DisplayObject category_, role_, entry_;
};

platform::SceneRegistrar<StaffRecordEditor> registrar("staffRecordAdminEdit");

}  // namespace
}  // namespace staff
