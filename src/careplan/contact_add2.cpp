// The key contact editor: a form laid over the dimmed screen that adds a key
// contact to a resident's record, or changes or deletes one. It shares the
// contact record and its saves with the directory's contact editor; it
// steps back to the key contacts, which are then built afresh from the home.
#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/field_dropdowns.h"
#include "core/toolkit/images.h"
#include "core/toolkit/keep.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/layout.h"
#include "core/toolkit/modal_input.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/rounded_buttons.h"
#include "core/toolkit/text_box.h"
#include "core/toolkit/text_helpers.h"
#include "core/toolkit/theme.h"
#include "messages/contact_record.h"
#include "messages/look.h"

namespace careplan {
namespace {

using namespace core;
using messages::ContactRecordRow;
using platform::DisplayObject;
using platform::Value;

// The form's box, centred on the canvas, and its columns.
constexpr double kBoxWidth = 800, kBoxHeight = 650;
// With the centre at (512, 384) the box runs from 112 to 912 across and from 59 to 709 down.
constexpr double kBoxLeft = 512 - kBoxWidth / 2, kBoxTop = 384 - kBoxHeight / 2;
constexpr double kBandHeight = 82, kFootHeight = 60;
// The band lies along the frame's visible top edge.
constexpr double kBandTop = kBoxTop - 11;
// The left column is 440 wide and the right one gets what remains after a gap of 20, which is 340.
// The right column therefore starts at 572 and ends at 912, the box's right edge. The fields of
// both start at 159.
constexpr double kLeftWidth = kBoxWidth * 0.55, kRightWidth = kBoxWidth - kLeftWidth - 20;
constexpr double kRightLeft = kBoxLeft + kLeftWidth + 20, kBodyTop = kBoxTop + kBandHeight + 18;
constexpr double kFieldHeight = theme::kTouchTarget, kNotesHeight = 158, kButtonWidth = 155;

// Strips white space from both ends, so " Mr " gives "Mr" and blank text gives "". The cast is
// needed because std::isspace is undefined for a negative char, which a byte of an accented letter
// can be.
std::string Trimmed(const std::string& text) {
  std::string t = ltrim(text);
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.pop_back();
  return t;
}

// The first entry's value, -1, is the mark ChoseTitle looks for to ask for a custom title. The
// other entries use the same text as value and label, so a stored title can serve directly as the
// start value.
const ChoiceList& Titles() {
  static const ChoiceList titles = {{Value(-1), Value("Your entry...")}, {Value("Mr"), Value("Mr")},
                                    {Value("Mrs"), Value("Mrs")},        {Value("Ms"), Value("Ms")},
                                    {Value("Doctor"), Value("Doctor")},  {Value("Sir"), Value("Sir")}};
  return titles;
}

// Anchored at its top left, unlike the boxes, so a caption's position is its corner.
DisplayObject Caption(const std::string& text, platform::Color color = theme::kKitInk) {
  DisplayObject t = platform::NewText({.text = text, .font = "Poppins-Medium", .size = 15, .color = color});
  t.SetAnchor(0, 0);
  return t;
}

// A box's top left at (left, top): the kit places its boxes by their centre.
DisplayObject At(DisplayObject view, double left, double top, double width) {
  // Uses kFieldHeight for the vertical centre, so it suits only boxes of that height; the taller
  // notes box is placed by hand. A box 171 wide at left 93 gets its centre at 178.5.
  view.SetPosition(left + width / 2, top + kFieldHeight / 2);
  return view;
}

// Create reads the ids and decides between adding and editing; Show then builds the form, at once
// for a new contact or after the stored record has arrived for an existing one. The boxes hold the
// typed text until Save collects it, while the title and the primary flag are kept in members that
// their controls update. Save and Delete both end in Post, which asks before anything is sent.
class KeyContactEditor final : public Screen {
  void Create(const Params& params) override {
    RemovePrevious();
    contactId_ = platform::Field(params, "ContactID").Text();
    if (contactId_.empty()) contactId_ = "-1";
    // Only a number above -1 means an existing contact: "0" and "57" edit, while "-1" and text
    // that is no number add a new one.
    editing_ = platform::ParseNumber(contactId_).value_or(-1) > -1;
    clientId_ = platform::Field(params, "ClientID").Text();
    View().Insert(FadeScreen());
    form_ = platform::NewGroup();
    View().Insert(form_);
  }

  void Show(platform::Phase phase) override {
    // The other phases are ignored, so neither the form nor the request is started before the
    // screen has finished appearing.
    if (phase != platform::Phase::Did) return;
    if (!editing_) return Build(ContactRecordRow::New());
    MakeNetworkCall(guard(),
                    [this](const NetworkResponseEvent& e) {
                      // Without the contact there is nothing to change: a form built
                      // empty would blank it on saving.
                      if (!ReplyArrived(e)) return Leave();
                      // A web page in place of data is treated as no rows, so it ends in the same
                      // alert as a contact that was not found.
                      core::Rows rows = IsWebPage(e.response) ? core::Rows{} : messages::look::DataSetRows(e.response);
                      if (rows.empty()) {
                        ShowSimpleAlert(
                            "Contact Not Found",
                            "This contact could not be loaded.  It may have been deleted; please try again.");
                        return Leave();
                      }
                      Build(ContactRecordRow::From(rows[1]));
                    },
                    "GetContactRecord", {contactId_});
  }

  // For giving up before the form exists. Build, which otherwise calls Ready, has not run on these
  // paths, so it is called here before stepping back. The cancel button needs only GoBack, as the
  // form is built by then.
  void Leave() {
    Ready();
    GoBack();
  }

  void Build(const ContactRecordRow& record) {
    // The record, the flag and the title must be set before the parts are built, since the
    // heading, the boxes and the tick read them. The record is also needed later, when Save sends
    // its company name back.
    record_ = record;
    primary_ = record.PrimaryFlag == "1";
    // Trimming lets a stored "Mr " match the list's "Mr". A new contact skips this and keeps
    // title_ without a value, which is different from an empty title.
    if (editing_) title_ = Trimmed(record.Title);
    BuildFrame();
    BuildLeftColumn();
    BuildRightColumn();
    BuildFooter();
    Ready();
  }

  void BuildFrame() {
    // The card is drawn as one rounded shape: a frame cut from a small
    // picture would draw that picture stretched many times over for a card
    // of this size, at every opening.
    DisplayObject frame = platform::NewRoundedRect(512, 384, kBoxWidth + 16, kBoxHeight + 16, 18);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kContactCardLine, 1);
    form_.Insert(frame);
    DisplayObject band = platform::NewRect(512, kBandTop + kBandHeight / 2, kBoxWidth + 62, kBandHeight);
    band.SetFill(theme::kContactBand);
    form_.Insert(band);
    // The band covers 48 to 130, so this strip of height 4, centred at 132, sits directly under
    // it.
    DisplayObject line = platform::NewRect(512, kBandTop + kBandHeight + 2, kBoxWidth + 62, 4);
    line.SetFill(theme::kKitTeal);
    form_.Insert(line);
    form_.Insert(
        StandardImage({.name = "newImages/contactBadge.png", .x = kBoxLeft + 24, .y = kBandTop + kBandHeight / 2}));
    std::string heading = editing_
                              ? "Edit Contact - " + title_.value_or("") + " " + record_.Forename + " " + record_.Surname
                              : "Add New Contact";
    DisplayObject text =
        platform::NewText({.text = heading, .font = "Poppins-SemiBold", .size = 22, .color = theme::kInkOnDark});
    // The heading starts at 188 and may be 700 wide, so a long name still ends by 888, inside the
    // box's right edge at 912.
    ResizeLabelForMaxWidth(text, kBoxWidth - 100);
    text.SetAnchor(0, 0.5).SetPosition(kBoxLeft + 76, kBandTop + kBandHeight / 2);
    form_.Insert(text);
  }

  // Makes a single-line box and ties its lifetime to its view. The chars argument names the set of
  // characters allowed, such as "phone" or "email"; the names, address lines and postcode pass "".
  std::shared_ptr<TextBoxObject> Box(const std::string& text, double width, const std::string& chars) {
    auto box = NewTextBox({.field = {.width = width, .height = kFieldHeight, .text = text}, .restrictChars = chars});
    box->SetText(text);
    KeepAliveWith(box->View(), box);
    return box;
  }

  void BuildLeftColumn() {
    auto column = NewVerticalLayoutGroup(5);
    column->View().SetPosition(kBoxLeft, kBodyTop);
    form_.Insert(column->View());
    column->append(Caption("Name:"));
    DisplayObject nameRow = platform::NewGroup();
    // The title takes a fifth of 440, which is 88, and the two names share the rest after two gaps
    // of 5: (440 - 88 - 10) / 2 = 171. They start at 93 and 269, and the second ends at 440.
    double titleWidth = kLeftWidth * 0.2, nameWidth = (kLeftWidth - titleWidth - 10) / 2;
    title_box_ = NewDropDown({.field = {.width = titleWidth, .height = kFieldHeight},
                              .list = Titles(),
                              .selectListener = [this](const ListRowParams& row) { ChoseTitle(row); },
                              .startValue = title_ ? Value(*title_) : Value(),
                              .listTitle = "Title:"});
    // A stored title outside the list, such as "Professor", selects no item. It is set as an
    // override so that the drop-down shows it instead of looking unanswered.
    if (title_ && !title_box_->item) title_box_->SetOverrideValueAndText(*title_, *title_);
    KeepAliveWith(title_box_->View(), title_box_);
    nameRow.Insert(At(title_box_->View(), 0, 0, titleWidth));
    forename_ = Box(record_.Forename, nameWidth, "");
    surname_ = Box(record_.Surname, nameWidth, "");
    nameRow.Insert(At(forename_->View(), titleWidth + 5, 0, nameWidth));
    nameRow.Insert(At(surname_->View(), titleWidth + 10 + nameWidth, 0, nameWidth));
    column->append(nameRow, kFieldHeight);

    column->addSize(10);
    column->append(Caption("Contact Number", theme::kTealInk));
    // Three boxes of about 136.7 with gaps of 15 fill the column exactly: 3 * 136.7 + 2 * 15 =
    // 440.
    double numberWidth = kLeftWidth / 3 - 10;
    DisplayObject numberCaptions = platform::NewGroup(), numbers = platform::NewGroup();
    mobile_ = Box(record_.MobileNumber, numberWidth, "phone");
    home_ = Box(record_.HomeNumber, numberWidth, "phone");
    work_ = Box(record_.WorkNumber, numberWidth, "phone");
    // Captions and boxes are paired by index, so both arrays must keep the same order.
    const char* captions[] = {"Mobile:", "Home:", "Work:"};
    std::shared_ptr<TextBoxObject> boxes[] = {mobile_, home_, work_};
    for (int i = 0; i < 3; ++i) {
      double left = i * (numberWidth + 15);
      numberCaptions.Insert(Caption(captions[i]).SetPosition(left, 0));
      numbers.Insert(At(boxes[i]->View(), left, 0, numberWidth));
    }
    column->append(numberCaptions, 20);
    column->append(numbers, kFieldHeight);

    column->append(Caption("Address:"));
    // The order matters: Save reads address_[0] to address_[3] back into Address1 to Address4, so
    // this loop must add four boxes in that sequence.
    for (std::string* line : {&record_.Address1, &record_.Address2, &record_.Address3, &record_.Address4}) {
      address_.push_back(Box(*line, kLeftWidth, ""));
      column->append(At(address_.back()->View(), 0, 0, kLeftWidth), kFieldHeight);
    }
    column->append(Caption("Postcode:"));
    postcode_ = Box(record_.PostCode, kLeftWidth, "");
    column->append(At(postcode_->View(), 0, 0, kLeftWidth), kFieldHeight);
  }

  void BuildRightColumn() {
    auto column = NewVerticalLayoutGroup(5);
    column->View().SetPosition(kRightLeft, kBodyTop);
    form_.Insert(column->View());
    column->append(Caption("Email:"));
    email_ = Box(record_.Email, kRightWidth, "email");
    column->append(At(email_->View(), 0, 0, kRightWidth), kFieldHeight);
    column->append(Caption("Weblink:"));
    web_ = Box(record_.WebAddress, kRightWidth, "web");
    column->append(At(web_->View(), 0, 0, kRightWidth), kFieldHeight);
    column->append(Caption("Notes:"));
    notes_ = NewMultilineTextBox(
        {.width = kRightWidth, .height = kNotesHeight, .text = record_.Notes, .modal = {.title = "Notes:"}});
    KeepAliveWith(notes_->View(), notes_);
    // Centred by its own height, since At would place it as if it were an ordinary field.
    notes_->View().SetPosition(kRightWidth / 2, kNotesHeight / 2);
    DisplayObject notesRow = platform::NewGroup();
    notesRow.Insert(notes_->View());
    column->append(notesRow, kNotesHeight);

    column->addSize(6);
    DisplayObject primaryRow = platform::NewGroup();
    DisplayObject label = Caption("Primary?");
    label.SetAnchor(0, 0.5).SetPosition(0, kFieldHeight / 2);
    primaryRow.Insert(label);
    tick_ = platform::NewGroup();
    primaryRow.Insert(tick_);
    // Depends on the caption's measured width, so it has to be set before DrawTick and the touch
    // area, which both use it.
    tickX_ = label.Width() + 32;
    DrawTick();
    // The finger's area round the small tick box.
    DisplayObject hit = platform::NewRect(tickX_, kFieldHeight / 2, kFieldHeight, kFieldHeight);
    // The rectangle is invisible but must still receive touches, hence the explicit hit testing
    // with a clear fill. It is kFieldHeight square, while the picture is 32.
    hit.SetFill(platform::Color::Clear()).SetHitTestable(true);
    hit.OnTouch(OnRelease([this] {
      // Changes only the form's state; nothing is sent until Save.
      primary_ = !primary_;
      DrawTick();
    }));
    primaryRow.Insert(hit);
    column->append(primaryRow, kFieldHeight);
  }

  // Replaces the picture inside its own group, so the old one does not remain underneath and the
  // touch area, a sibling of that group, is left alone.
  void DrawTick() {
    tick_.RemoveChildren();
    tick_.Insert(StandardImage({.name = primary_ ? "newImages/checkboxChecked.png" : "newImages/checkbox.png",
                                .x = tickX_,
                                .y = kFieldHeight / 2,
                                .width = 32,
                                .height = 32}));
  }

  void BuildFooter() {
    // The footer's centre line is 709 - 30 = 679, which puts the thin separating line at 649.
    double footY = kBoxTop + kBoxHeight - kFootHeight / 2;
    DisplayObject shadow = platform::NewRect(512, footY - kFootHeight / 2, kBoxWidth, 1);
    shadow.SetFill(theme::kKitOutline);
    form_.Insert(shadow);
    double right = kBoxLeft + kBoxWidth;
    auto save = NewStandardButton({.x = right - kButtonWidth / 2,
                                   .y = footY,
                                   .width = kButtonWidth,
                                   .height = theme::kTouchTarget,
                                   .onClickListener = [this](const platform::TouchEvent&) { Save(); },
                                   .label = editing_ ? "Save Changes" : "Add Contact"});
    // Save spans 757 to 912. This centre, 912 - 232.5 - 16 = 663.5, makes cancel end at 741 and
    // leaves a gap of 16 between them.
    auto cancel = NewGreyCancelButton({.x = right - kButtonWidth * 1.5 - 16,
                                       .y = footY,
                                       .width = kButtonWidth,
                                       .height = theme::kTouchTarget,
                                       .onClickListener = [](const platform::TouchEvent&) { GoBack(); }});
    for (const auto& b : {save, cancel}) {
      form_.Insert(b->View());
      KeepAliveWith(b->View(), b);
    }
    // A contact being added has no stored record to delete, so the delete button is made only when
    // editing.
    if (!editing_) return;
    auto remove = NewStandardButton({.x = kBoxLeft + 100,
                                     .y = footY,
                                     .width = 200,
                                     .height = theme::kTouchTarget,
                                     .onClickListener = [this](const platform::TouchEvent&) { Delete(); },
                                     .label = "Delete Record",
                                     .color = theme::kContactDelete,
                                     .icon = "Images/newImages/delete.png"});
    form_.Insert(remove->View());
    KeepAliveWith(remove->View(), remove);
  }

  // "Your entry..." asks for the person's own title; cancelling it leaves
  // the title empty (and still sent).
  void ChoseTitle(const ListRowParams& row) {
    // The ordinary titles are words, for which NumberOr gives its fallback 0, so only the "Your
    // entry..." row gets past this test.
    if (row.value.NumberOr(0) != -1) {
      title_ = row.text.Text();
      return;
    }
    title_box_->ClearSelection();
    title_ = "";
    // The prompt's listener may run after this form has gone. The weak pointer avoids keeping the
    // drop-down alive through the listener, and both it and the guard are checked before any
    // member is touched.
    std::weak_ptr<DropDownObject> box = title_box_;
    platform::Guard g = guard();
    ShowModalInputBox({.owner = g,
                       .confirmListener =
                           [this, box, g](const ModalInputConfirmation& c) {
                             auto b = box.lock();
                             if (!platform::Alive(g) || !b) return;
                             // Both the drop-down and title_ are updated: the first is what the
                             // user sees, the second is what Save sends.
                             b->SetOverrideValueAndText(c.text, c.text);
                             title_ = c.text;
                           },
                       .title = "Enter a custom title:"});
  }

  // Gathers the form into a fresh ContactSave. Title, company and the primary flag go in the outer
  // fields and not in the nested record, which takes just the text of the boxes. A field added to
  // the form must be copied here too, or its text will not be sent.
  void Save() {
    messages::ContactSave save{.contactId = contactId_,
                               .title = title_,
                               .category = clientId_ == "-1" ? "-1" : "1",
                               // Sent back as it came: the form does not show it.
                               .company = record_.CompanyName,
                               .primary = primary_,
                               .staffId = State().StaffIndex.Text(),
                               .clientId = clientId_};
    ContactRecordRow& r = save.record;
    r.Forename = forename_->GetText();
    r.Surname = surname_->GetText();
    r.Address1 = address_[0]->GetText();
    r.Address2 = address_[1]->GetText();
    r.Address3 = address_[2]->GetText();
    r.Address4 = address_[3]->GetText();
    r.PostCode = postcode_->GetText();
    r.HomeNumber = home_->GetText();
    r.WorkNumber = work_->GetText();
    r.MobileNumber = mobile_->GetText();
    r.Email = email_->GetText();
    r.WebAddress = web_->GetText();
    r.Notes = notes_->GetText();
    // The body is made before the question is shown, so what is sent is the text as it stood when
    // the button was pressed.
    Post("Are you sure the information entered is correct?", "ContactUpdate", messages::ContactUpdateBody(save),
         "Records Saved", "Your contact record has been updated.");
  }

  // Needs only the ids, so unsaved changes in the boxes play no part.
  void Delete() {
    Post("Are you sure you want to delete this contact?", "ContactDelete",
         messages::ContactDeleteBody(contactId_, State().StaffIndex.Text(), clientId_), "Contact Deleted",
         "Your contact record has been deleted.");
  }

  void Post(const std::string& question, const std::string& command, const std::string& body,
            const std::string& savedTitle, const std::string& savedText) {
    // A press while another network call is running is dropped without a question, so a second
    // save or delete is not started on top of it.
    if (State().NetworkCallOn.Truthy()) return;
    ConfirmAndSave({.questionTitle = "Continue?",
                    .questionText = question,
                    .command = command,
                    .postData = body,
                    .savedTitle = savedTitle,
                    .savedText = savedText,
                    .failedTitle = "Unknown Error",
                    .failedText = "There was an unknown error saving your record.  Please contact support."});
  }

  // Both are set in Create. contactId_ is not empty after that, as a missing id becomes "-1";
  // clientId_ is kept as received and may be empty.
  std::string contactId_, clientId_;
  bool editing_ = false, primary_ = false;
  // The record as loaded, or a blank one for a new contact. Typing does not change it.
  ContactRecordRow record_;
  // None while a new contact's title was never chosen: it is then not sent.
  std::optional<std::string> title_;
  DisplayObject form_, tick_;
  // The tick's horizontal centre, kept because DrawTick needs it again at each toggle.
  double tickX_ = 0;
  std::shared_ptr<DropDownObject> title_box_;
  // Empty until Build has run, so Save, which reads each of them unchecked, may be reached only
  // from the built form.
  std::shared_ptr<TextBoxObject> forename_, surname_, mobile_, home_, work_, postcode_, email_, web_, notes_;
  std::vector<std::shared_ptr<TextBoxObject>> address_;
};

// Being at namespace scope, this registers the screen under its name during static initialisation.
platform::SceneRegistrar<KeyContactEditor> registrar("contact_add2");

}  // namespace
}  // namespace careplan
