// A member of staff's own record (staffView), read-only, with their
// picture and permissions, the PIN change, the induction and the editor of
// their contact details (staffEdit). Before the record shows, the screen
// asks whether the face-matching consent still waits for the answer of the
// one signed in, and lays the consent over the record if it does.
//
// The record shown is StaffIDParam's, which the PIN screens may set to
// another member; the consent is always asked of the member signed in.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "core/editor_screen.h"
#include "core/link/body_values.h"
#include "core/link/builders.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/header.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/scroll_cue.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/text_helpers.h"
#include "core/toolkit/theme.h"
#include "platform/files.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"
#include "staff/staff_record.h"
#include "staff/staff_record_form.h"

namespace theme = core::theme;

namespace staff {
using namespace core;
namespace {

using platform::DisplayObject;

// Two screens are built here, and both are filled from the GetStaffRecord reply for the id in
// their StaffIDParam. The first loads the consent status and then the record; the record's arrival
// draws the whole page, starts the picture download and, last, decides from the status kept
// earlier whether to lay the consent overlay on top. The second hands its buttons, load, checks
// and save request to EditorScreen through overrides, and keeps the email switch as a number
// beside the text boxes. The two lead to each other by scene name: the edit button passes the id
// on, and a finished save opens the record again. Most ways out are barred while
// State().NetworkCallOn is set.
constexpr const char* kConsent = "FaceMatch_NeedConsent";
// kBandY is the middle of the band: at 50 high it covers 75 to 125. The area's top and height add
// up to 768, so a change to one needs the opposite change to the other to keep the foot in place.
constexpr double kBandY = 100, kAreaTop = 164, kAreaHeight = 604;
// The middle of the picture, measured inside the scrolling content and not on the screen, so the
// picture moves with the details.
constexpr double kPhotoX = 860, kPhotoY = 150, kPhotoSide = 180;

DisplayObject Banner() {
  DisplayObject band = platform::NewImage("Images/staffView.png", 1024, 50);
  band.SetPosition(512, kBandY);
  return band;
}

// The own record lists the permissions in its own order and words.
constexpr size_t kOwnPermissions[] = {field::kBasicEditing, field::kAdvancedEditing, field::kAdministrator,
                                      field::kMedication, field::kKitchen};

// Create only sets up the header, the band and an empty title group; everything that depends on
// the record waits for Draw, which the second load step calls.
class OwnStaffRecord final : public Screen {
  void Create(const Params& params) override {
    RemovePrevious();
    id_ = platform::Field(params, "StaffIDParam").Text();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    View().Insert(Banner());
    title_ = platform::NewGroup();
    View().Insert(title_);
  }

  // The consent status must be read before the record: Draw ends in AskConsent, which looks at
  // consent_. In the other order it would find nothing there and never ask.
  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    LoadInOrder({.steps = {{.command = "StaffConsentStatus",
                            .parameters =
                                [] {
                                  return std::vector<std::string>{kConsent, State().StaffIndex.Text()};
                                },
                            .read =
                                [this](const std::string& reply) {
                                  // Parsing without exceptions turns an unreadable reply into a
                                  // discarded value, which is not an object. AskConsent then finds
                                  // no flags, and the record still loads without the question.
                                  consent_ = nlohmann::json::parse(reply, nullptr, false);
                                  return true;
                                }},
                           {.command = "GetStaffRecord",
                            .parameters = [this] { return std::vector<std::string>{id_}; },
                            .read =
                                [this](const std::string& record) {
                                  Draw(StaffDetails::FromReply(record));
                                  return true;
                                }}}});
  }

  // Runs once the record's reply is in. The running y is the middle of the current row, and each
  // block moves it on for the next, so a new row must add its own height to y.
  void Draw(const StaffDetails& d) {
    title_.Insert(PlacedText("Staff Record for: " + d.Name(), {.x = 80,
                                                               .y = kBandY,
                                                               .size = 20,
                                                               .font = "Arial-Bold",
                                                               .color = theme::kInkOnDark,
                                                               .maxWidth = 600,
                                                               .anchorY = 0.5}));
    DisplayObject edit = platform::NewImage("Images/EditButton.png");
    edit.SetPosition(940, kBandY);
    edit.SetTouchSize(platform::kLeastTouchTarget);
    edit.OnTouch([this](const platform::TouchEvent& e) {
      // Opens on touch-down, and passes the id shown here, so the editor loads the same member as
      // this record. The handler returns true for every phase, even when a running network call
      // keeps the editor shut.
      if (e.phase == platform::TouchPhase::Began && !State().NetworkCallOn.Truthy())
        LoadScreen("staffEdit",
                   {.effect = "slideLeft", .params = platform::MakeParams({{"StaffIDParam", id_}}), .skipPush = true});
      return true;
    });
    title_.Insert(edit);

    // Starting 30 higher and being 30 taller leaves the foot where it was: 134 + 634 = 768, the
    // same as 164 + 604. The top at 134 still clears the band, which ends at 125.
    area_ = platform::ScrollView({.left = 30,
                                  .top = kAreaTop - 30,
                                  .width = 964,
                                  .height = kAreaHeight + 30,
                                  .horizontalScrollDisabled = true,
                                  .backgroundColor = std::nullopt,
                                  .bottomPadding = 30});
    View().Insert(area_.View());
    DisplayObject c = area_.Content();
    // DrawCoreDetails returns the y at which the rows below it go on, so the email row and all
    // after it follow however far the core details reach.
    double y = DrawCoreDetails(c, d, {.top = 40});
    c.Insert(WideButton({.text = "Change Pin",
                         .listener =
                             [this](const platform::TouchEvent& e) {
                               if (e.phase == platform::TouchPhase::Began) ChangePin();
                               return true;
                             },
                         .id = "pin",
                         .x = 420,
                         .y = 40,
                         .fontSize = 15,
                         .width = 140,
                         .height = 44}));
    c.Insert(PlacedText(StaffField(field::kEmailCopy)->caption,
                        {.x = 20, .y = y, .size = 15, .font = "Arial-Bold", .anchorY = 0.5}));
    // Captions are anchored at their middle while the switch is given its top edge, hence the 22
    // taken off y. The permission rows below do the same.
    c.Insert(ReadOnlySwitch(560, y - 22, "copy", d.Flag(field::kEmailCopy)).View());
    y += 60;
    DisplayObject heading =
        PlacedText("Your Security Permissions:", {.x = 20, .y = y, .size = 18, .font = "Arial-Bold", .anchorY = 0.5});
    c.Insert(heading);
    c.Insert(platform::NewLine({{20, y + 14}, {280, y + 14}}, theme::kInk, 2));
    y += 50;
    // The outer loop sets the order and the inner one finds the matching row for its wording. y
    // moves on by 54 for each listed field, matched or not, so the five entries always take 270
    // and the induction button keeps its distance.
    for (size_t f : kOwnPermissions) {
      for (const PermissionRow& p : Permissions()) {
        if (p.field != f) continue;
        c.Insert(ReadOnlySwitch(20, y - 22, "perm" + std::to_string(f), d.Flag(f)).View());
        c.Insert(PlacedText(Description(p, Wording::Own), {.x = 90, .y = y, .size = 16, .anchorY = 0.5}));
      }
      y += 54;
    }
    c.Insert(WideButton({.text = "View Induction",
                         .listener = OnRelease([] {
                           if (!State().NetworkCallOn.Truthy()) LoadScreen("MyInduction", {.effect = "slideLeft"});
                         }),
                         .id = "induction",
                         .x = 120,
                         .y = y + 20,
                         .fontSize = 15,
                         .width = 200,
                         .height = 48}));
    ShowPhoto();
    ShowScrollCue(area_, theme::kPage);
    Ready();
    // Comes last so that the dimming is inserted after the scroll area and covers it.
    AskConsent();
  }

  // Downloaded at every opening, so that every screen that shows this
  // member's picture from the cache sees the latest.
  void ShowPhoto() {
    // The frame is 184 square around a picture of 180, which leaves a border of 2 on each side. It
    // goes in before the download starts, so the picture lands on top of it, and if none comes the
    // white square stays.
    DisplayObject frame = platform::NewRect(kPhotoX, kPhotoY, kPhotoSide + 4, kPhotoSide + 4);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    area_.Content().Insert(frame);
    DownloadPicture(guard(), {.type = "Staff", .id = id_, .siteCode = true, .fresh = true},
                    [this](bool completed, const std::string& path) {
                      // A completed download is not enough: the file must also be readable, or no
                      // image is made from it.
                      if (!completed || !platform::ReadPath(path)) return;
                      DisplayObject picture = platform::NewImageFile(path, kPhotoSide, kPhotoSide);
                      picture.SetPosition(kPhotoX, kPhotoY);
                      area_.Content().Insert(picture);
                    });
  }

  void AskConsent() {
    // Gives a value only for a key that is present and holds a JSON boolean. A number or a text
    // such as "true" counts as no answer.
    auto flag = [this](const char* key) -> std::optional<bool> {
      if (!consent_.is_object() || !consent_.contains(key) || !consent_[key].is_boolean()) return std::nullopt;
      return consent_[key].get<bool>();
    };
    // An empty optional differs from both true and false, so a missing flag on either side ends
    // here. Only consentRequired true together with staffMemberProcessed false goes on to ask;
    // true with true means no overlay.
    if (flag("consentRequired") != true || flag("staffMemberProcessed") != false) return;
    fade_ = FadeScreen();
    View().Insert(fade_);
    // No PinStaffID is passed, so the consent screen falls back on StaffIndex, the same member
    // whose status was loaded.
    OverlayShow("staffConsents", "fade", platform::MakeParams({{"ConsentName", kConsent}}));
  }

  // Runs the same way whatever the overlay's outcome, and does not look at its argument: the
  // shared overlay flag is cleared and the record is uncovered.
  void OverlayEnded(const std::string&) override {
    State().OverlayShow = false;
    fade_.Remove();
  }

  void ChangePin() {
    if (State().NetworkCallOn.Truthy()) return;
    // A PinLength that gives no number counts as 4 and opens changePin; 6 opens changePin6. With
    // any other length, such as 5, screen stays null and the button does nothing.
    double length = State().PinLength.NumberOr(4);
    const char* screen = length == 6 ? "changePin6" : length == 4 ? "changePin" : nullptr;
    if (screen)
      LoadScreen(screen, {.effect = "slideLeft",
                          .params = platform::MakeParams({{"StaffIDParam", id_}, {"Source", "staffView"}})});
  }

  void Destroy() override { area_.View().Remove(); }

  std::string id_;
  nlohmann::json consent_;
  DisplayObject title_, fade_;
  platform::ScrollView area_;
};

// ---------------------------------------------------------------------------

class OwnContactEditor final : public EditorScreen {
 public:
  // The base class gets its layout, buttons and follow-up screen as data. Cancel leaves without
  // touching the record, and Save is only named as a step; its content comes from Check and
  // SaveRequest.
  OwnContactEditor()
      : EditorScreen(
            {.band = {.title = "Edit Staff Record for: "},
             .form = EditorForm{.left = 40, .top = 142, .width = 944, .height = 548},
             // Both act as soon as the finger is down.
             .foot = {{.caption = "Cancel Changes",
                       .act =
                           [] {
                             if (!State().NetworkCallOn.Truthy()) LoadScreen("home2", {.effect = "slideLeft"});
                           },
                       .actsOn = platform::TouchPhase::Began},
                      {.caption = "Save Changes", .step = EditorStep::Save, .actsOn = platform::TouchPhase::Began}},
             .afterSaveOpen = [] {
               LoadScreen("staffView", {.effect = "slideLeft",
                                        .params = platform::MakeParams({{"StaffIDParam", State().StaffIndex}}),
                                        .skipPush = true});
             }}) {}

 private:
  void Opening(const platform::Params& params) override {
    id_ = platform::Field(params, "StaffIDParam").Text();
    // The load is added here because it needs the id from the parameters. DrawForm reads record_,
    // so this reply has to be in before the form is drawn.
    Options().loads.push_back({.command = "GetStaffRecord",
                               .parameters = [this] { return std::vector<std::string>{id_}; },
                               .read =
                                   [this](const std::string& reply) {
                                     record_ = StaffDetails::FromReply(reply);
                                     return true;
                                   }});
  }

  void DrawForm() override {
    SetTitle("Edit Staff Record for: " + record_.Name());
    emailFlag_ = record_.Flag(field::kEmailCopy) ? 1 : 0;
    DisplayObject form = Form();
    double y = 30;
    for (const EditField& f : ContactFields()) {
      // The first address line carries the caption for the whole address, and the next four get a
      // blank one. This relies on the address fields being numbered in a row: kAddress1 + 4 is
      // blank, kAddress1 + 5 shows its own caption. A field numbered below kAddress1 would be
      // blank too.
      const char* caption = f.field == field::kAddress1 ? "Address:" : StaffField(f.field)->caption;
      if (f.field <= field::kAddress1 + 4 && f.field != field::kAddress1) caption = "";
      form.Insert(PlacedText(caption, {.x = 10, .y = y, .size = 15, .font = "Arial-Bold", .anchorY = 0.5}));
      CoolEdit({.startText = record_[f.field],
                .x = 200,
                .y = y,
                .width = 400,
                .fontSize = 15,
                .id = f.id,
                .group = form,
                .type = f.type});
      // Set as soon as one box exists, so LeaveForm knows there is something to destroy.
      built_ = true;
      y += 46;
    }
    form.Insert(PlacedText(StaffField(field::kEmailCopy)->caption,
                           {.x = 10, .y = y, .size = 15, .font = "Arial-Bold", .anchorY = 0.5}));
    // The switch writes each change to emailFlag_, which Check and SaveRequest read; neither asks
    // the switch itself.
    form.Insert(CreateYesNoButton({.left = 560,
                                   .top = y - 22,
                                   .id = "copy",
                                   .initState = emailFlag_ == 1,
                                   .onSwitch = [this](const SwitchEvent& e) { emailFlag_ = e.isOn ? 1 : 0; }})
                    .View());
  }

  // Returns false so that Check can show the alert and refuse the save in one statement.
  static bool Missing(const std::string& text) {
    ShowSimpleAlert("Missing Information", text);
    return false;
  }

  bool Check() override {
    auto length = [](const char* id) { return Utf8Characters(CoolEdit_GetText(id)).size(); };
    if (length("AddressLine1") < 5) return Missing("Please enter address line 1.");
    if (length("PostCode") < 4) return Missing("Please enter a post code.");
    if (length("PrimaryContactNo") < 5) return Missing("Please enter a primary telephone number.");
    // The email address matters only while copies are switched on: "a@b", with 3 characters, is
    // refused then but saved with the switch off.
    if (emailFlag_ == 1 && length("EmailAddress") < 5)
      return Missing("Please enter an email address or deselect the copy message to email option.");
    return true;
  }

  std::optional<SaveOptions> SaveRequest() override {
    // Paired with ContactFields by position, not by name: the first key takes the text of the
    // first box. A field added, removed or moved there needs the same change here, and there must
    // never be more fields than these ten keys.
    const char* keys[] = {"txtAdd1",     "txtAdd2",   "txtAdd3",  "txtAdd4",  "txtAdd5",
                          "txtPostCode", "txtPrimNo", "txtSecNo", "txtThiNo", "EmailAddress"};
    NetworkParamsBuilder b;
    b.AppendRaw("txtStaffID", EscapeBodyDelimiters(id_));
    for (size_t i = 0; i < ContactFields().size(); ++i) b.Append(keys[i], CoolEdit_GetText(ContactFields()[i].id));
    // Only ever 0 or 1, so the raw text holds nothing that would need escaping.
    b.AppendRaw("EmailFlag", std::to_string(emailFlag_));
    return SaveOptions{.command = "StaffRecordSimple",
                       .postData = b.postString(),
                       .savedText = "Your staff record has been updated.",
                       .failedTitle = "unknown Error",
                       .failedText = "There was an unknown error saving your record.  Please contact support."};
  }

  // Destroys the boxes by id, then clears built_, so a second call, or one before the form was
  // drawn, does nothing.
  void LeaveForm() override {
    if (!built_) return;
    for (const EditField& f : ContactFields()) CoolEdit_Destroy(f.id);
    built_ = false;
  }

  std::string id_;
  StaffDetails record_;
  // Held as 1 or 0 because it is sent to the server in that form.
  int emailFlag_ = 0;
  bool built_ = false;
};

// These names are the strings that LoadScreen is given, here and in other screens, so a rename has
// to reach every caller.
platform::SceneRegistrar<OwnStaffRecord> view("staffView");
platform::SceneRegistrar<OwnContactEditor> edit("staffEdit");

}  // namespace
}  // namespace staff
