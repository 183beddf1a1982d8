/*
 * Builds the form for a new pre-assessment, checks what was entered and hands the result to a
 * callback as the body of a post. Open lays out the fields, and Continue later reads them back by
 * name: text fields, notes and drop-down choices live in the toolkit under their ids, while the
 * date of birth is kept in dob_. Choosing an enquiry fills some of those fields from the form's
 * own copy of the lists. Posting leaves the form open, so its owner decides when to call Close,
 * which also clears the named values.
 */
#include "preadmission/pre_assessment_add_form.h"

#include <cstdio>
#include <optional>

#include "caremanagers/form_look.h"
#include "core/link/builders.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/calendar.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"

namespace preadmission {
using namespace core;
namespace {

namespace form = caremanagers::form;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

constexpr const char* kEnquiry = "txtPAEnquiry";
// Open and Close clear the choices by walking this list, so a drop-down added to the form must be
// named here too, or its old choice would turn up in the next form.
constexpr const char* kDropDowns[] = {kEnquiry, "txtPAType", "txtPATitle", "txtPASex", "txtPACSG"};
// Close destroys the text fields by these ids. The notes are not among them, because they are a
// multiline edit and are taken down separately.
constexpr const char* kTextFields[] = {"txtPAForename", "txtPASurname", "txtPAKeyContact", "txtPAContact"};
constexpr const char* kNotes = "txtPANotes";
// Where the calendar opens when no date of birth has been chosen yet.
constexpr const char* kFirstDob = "10/07/1950";

// The form's panel, and its two columns: captions end at `caption`, fields
// start 12 units after.
constexpr double kPanelY = 404, kPanelWidth = 900, kPanelHeight = 620;
// The panel runs from y = 94 to 714, and the positions below are counted from its top: the enquiry
// stands at 180, the divider at 218, the first row at 258 and the button at 658.
constexpr double kPanelTop = kPanelY - kPanelHeight / 2;
constexpr double kCaptionRight[] = {236, 690};
constexpr double kFieldWidth[] = {250, 230};
constexpr double kEnquiryY = kPanelTop + 86, kDividerY = kPanelTop + 124, kFirstRowY = kPanelTop + 164;
constexpr double kRowGap = 56;
constexpr double kNotesHeight = 150;
constexpr double kContinueY = kPanelTop + kPanelHeight - 56;

// Rows count from 0, so row 5, the date of birth, stands at 258 + 5 * 56 = 538.
double RowY(int row) { return kFirstRowY + kRowGap * row; }
double FieldLeft(int column) { return kCaptionRight[column] + 12; }

std::string Noun() { return State().ResidentNoun.Text(); }

// A field that doesn't exist reads as empty, so the checks in Continue treat it like one left
// blank.
std::string Text(const char* id) { return CoolEdit_GetHandle(id) ? CoolEdit_GetText(id) : ""; }
std::string Chosen(const char* name) { return GetListValue(name).Text(); }

struct Missing {
  std::string title, text;
};

}  // namespace

void AddAssessmentForm::Open(DisplayObject parent, const Lists& lists, std::function<void(const std::string&)> post) {
  // A second call leaves the open form as it is, with its entries, its lists and its callback.
  if (IsOpen()) return;
  // Copied, because the choice of an enquiry is looked up here later, when the caller may have
  // reloaded its own lists.
  lists_ = lists;
  post_ = std::move(post);
  dob_.clear();
  for (const char* name : kDropDowns) ClearListValue(name);
  // A touch on the layer outside the form drops the form and its entries.
  layer_ = FadeScreen({.listener = [this](const TouchEvent& e) {
    // A touch during a network call doesn't close the form, so the entries stay while a save is
    // under way. The listener returns true in either case, which keeps the touch from reaching the
    // screen beneath.
    if (e.phase == TouchPhase::Ended && !State().NetworkCallOn.Truthy()) Close();
    return true;
  }});
  parent.Insert(layer_);
  form_ = platform::NewGroup();
  layer_.Insert(form_);
  form_.Insert(DialogPanel(512, kPanelY, kPanelWidth, kPanelHeight));
  // The fields stand on a pale ground, so that their white boxes show.
  double groundTop = kEnquiryY - 34, groundBottom = kContinueY - 40;
  // The ground reaches from 146 to 618, which takes in the enquiry row and the field rows but
  // leaves the title and the button on the bare panel.
  DisplayObject ground = platform::NewRoundedRect(512, (groundTop + groundBottom) / 2, kPanelWidth - 40,
                                                  groundBottom - groundTop, theme::kRadius);
  ground.SetFill(theme::kMist);
  form_.Insert(ground);
  DisplayObject title =
      platform::NewText({.text = "New Pre-Assessment", .font = "Poppins-SemiBold", .size = 22, .color = theme::kInk});
  title.SetPosition(512, kPanelTop + 36);
  form_.Insert(title);

  std::vector<platform::List> enquiries;
  // The first part of an entry is the id that Chosen later returns, and the second is the text the
  // user sees. Enquiries are listed by contact but found and posted by id.
  for (const PreAssessmentEnquiryRow& e : lists_.enquiries) enquiries.push_back({e.enquiryId, e.contactName});
  // The enquiry has a fixed place above the divider, so DropDown ignores the row given here.
  DropDown(-1, 0, "Use an Enquiry:", kEnquiry, std::move(enquiries));
  DisplayObject divider = platform::NewRect(512, kDividerY, kPanelWidth - 60, 1);
  divider.SetFill(theme::kLine);
  form_.Insert(divider);

  DropDown(0, 0, "Type:", "txtPAType",
           {{"1", "Full Time " + Noun()}, {"2", "Respite " + Noun()}, {"3", "Day Care"}, {"4", "Home Care"}});
  std::vector<platform::List> titles;
  // Text and id are the same, so the title is posted as the word shown. Type and gender post their
  // short ids instead.
  for (const char* t : {"Miss", "Mrs", "Mr", "Dr", "Lady", "Sir", "Ms"}) titles.push_back({t, t});
  DropDown(1, 0, "Title:", "txtPATitle", std::move(titles));
  TextField(2, 0, "Forename:", "txtPAForename");
  TextField(3, 0, "Surname:", "txtPASurname");
  DropDown(4, 0, "Gender:", "txtPASex", {{"F", "Female"}, {"M", "Male"}});
  DateBox(5, 0);

  std::vector<platform::List> groups;
  for (const CareServiceGroupRow& g : lists_.groups) groups.push_back({g.groupId, g.description});
  DropDown(0, 1, "CSG:", "txtPACSG", std::move(groups));
  TextField(1, 1, "Key Contact:", "txtPAKeyContact");
  TextField(2, 1, "Contact Details:", "txtPAContact");
  form_.Insert(form::Caption("Further Details:", kCaptionRight[1], RowY(3)));
  // The box is placed by its centre. Row 3 is at y = 426, so the centre is 426 - 15 + 75 = 486,
  // and the box reaches from 411 to 561, level with the caption at its top.
  MultilineEdit notes = MultilineLabelEdit({.text = "",
                                            .x = FieldLeft(1),
                                            .y = RowY(3) - 15 + kNotesHeight / 2,
                                            .width = kFieldWidth[1] - 10,
                                            .height = kNotesHeight,
                                            .fontSize = 15,
                                            .id = kNotes,
                                            .title = "Further Details"});
  form_.Insert(notes.group);

  form_.Insert(WideButton4({.text = "Continue...",
                            .listener = OnRelease([this] { Continue(); }),
                            .id = "Continue...",
                            .x = 512,
                            .y = kContinueY}));
}

// Draws caption, frame and drop-down at one height. The enquiry differs in place, in its width of
// 420 and in that choosing it acts at once; the other choices are just kept under their names
// until Continue reads them.
void AddAssessmentForm::DropDown(int row, int column, const std::string& caption, const std::string& name,
                                 std::vector<platform::List> list) {
  bool enquiry = name == kEnquiry;
  double y = enquiry ? kEnquiryY : RowY(row);
  double left = FieldLeft(column), width = enquiry ? 420 : kFieldWidth[column];
  form_.Insert(form::Caption(caption, kCaptionRight[column], y));
  form_.Insert(form::FieldFrame(left, y, width, form::kFieldHeight));
  form_.Insert(SuperDropDown({.width = width,
                              .left = left,
                              .y = y,
                              .list = std::move(list),
                              .name = name,
                              .selectFunction =
                                  [this, enquiry](const std::string&, double, double) {
                                    if (enquiry) EnquiryChosen();
                                  },
                              .fontSize = 16,
                              .boxHeight = form::kFieldHeight,
                              .modalTitle = caption}));
}

void AddAssessmentForm::TextField(int row, int column, const std::string& caption, const std::string& id) {
  double y = RowY(row);
  form_.Insert(form::Caption(caption, kCaptionRight[column], y));
  // The field joins the form through its group, and no handle is kept: the id is the way back to
  // its text.
  CoolEdit({.x = FieldLeft(column), .y = y, .width = kFieldWidth[column], .id = id, .group = form_});
}

void AddAssessmentForm::DateBox(int row, int column) {
  double y = RowY(row);
  form_.Insert(form::Caption("DOB:", kCaptionRight[column], y));
  form::ValueBox box = form::NewValueBox(FieldLeft(column), y, kFieldWidth[column], [this](const TouchEvent& e) {
    if (e.phase == TouchPhase::Ended) OpenCalendar();
    return true;
  });
  form_.Insert(box.group);
  // Kept so that the calendar can write the chosen date into the box, which is a plain text and
  // not an edit field.
  dobText_ = box.text;
}

void AddAssessmentForm::OpenCalendar() {
  // Takes down an earlier calendar first, so that two can't lie over each other. The new layer
  // goes into the form last and so covers the fields; a touch on it closes the calendar and leaves
  // the form open.
  calendarLayer_.Remove();
  calendarLayer_ = FadeScreen({.listener = [this](const TouchEvent& e) {
    if (e.phase == TouchPhase::Ended) calendarLayer_.Remove();
    return true;
  }});
  form_.Insert(calendarLayer_);
  calendarLayer_.Insert(NewCalendar({.x = 512,
                                     .y = 384,
                                     .name = "DOB",
                                     .date = dob_.empty() ? kFirstDob : dob_,
                                     .selectListener = [this](const CalendarChoice& c) {
                                       // The date is kept as day, month and year with leading
                                       // zeros, so 3 September 1942 becomes "03/09/1942". These
                                       // ten characters and the end mark fit the buffer, and the
                                       // same text is posted and given back to the calendar when
                                       // it opens again.
                                       char text[16];
                                       std::snprintf(text, sizeof text, "%02d/%02d/%04d", c.day, c.month, c.year);
                                       dob_ = text;
                                       dobText_.SetText(dob_);
                                       calendarLayer_.Remove();
                                     }}));
}

// The enquiry's contact and names replace what was typed; the rest is left
// to the user.
void AddAssessmentForm::EnquiryChosen() {
  std::string id = Chosen(kEnquiry);
  for (const PreAssessmentEnquiryRow& e : lists_.enquiries) {
    // The first enquiry with the chosen id fills the fields and ends the search. If none matches,
    // what was typed stays.
    if (e.enquiryId != id) continue;
    CoolEdit_SetText("txtPAKeyContact", e.contactName);
    CoolEdit_SetText("txtPAContact", e.contactNumber);
    SetMultiLineTextById(kNotes, e.notes);
    CoolEdit_SetText("txtPAForename", e.forename);
    CoolEdit_SetText("txtPASurname", e.surname);
    return;
  }
}

void AddAssessmentForm::Continue() {
  // A press while a request is running is ignored, so that a second press doesn't post the same
  // person twice.
  if (State().NetworkCallOn.Truthy()) return;
  // The checks run in the order below and stop at the first gap, so one alert is shown at a time:
  // with neither forename nor surname the user hears of the forename first. Enquiry and notes are
  // not checked and may stay empty.
  auto missing = [&]() -> std::optional<Missing> {
    if (Chosen("txtPAType").empty()) return Missing{"Select a Type", "No Type Selected."};
    if (Chosen("txtPATitle").empty()) return Missing{"Select a Title", "No Title Selected."};
    if (Text("txtPAForename").empty()) return Missing{"No Forename", "No Forename Entered."};
    if (Text("txtPASurname").empty()) return Missing{"No Surname", "No Surname Entered."};
    if (Chosen("txtPASex").empty()) return Missing{"Select Gender", "No Gender Selected."};
    if (dob_.empty())
      return Missing{"No Date of Birth",
                     "You need to enter a Date of Birth.  If you don't know this, select a rough date for now."};
    if (Chosen("txtPACSG").empty()) return Missing{"No CSG", "No Care Service Group Selected."};
    if (Text("txtPAKeyContact").empty())
      return Missing{"No Contact Name", "Please enter your contact for this client."};
    if (Text("txtPAContact").empty())
      return Missing{"No Contact Details", "Please enter a contact number of email address."};
    return std::nullopt;
  }();
  if (missing) {
    ShowSimpleAlert(missing->title, missing->text);
    return;
  }
  std::string enquiry = Chosen(kEnquiry);
  NetworkParamsBuilder body;
  body.Append("Type", Chosen("txtPAType"))
      .Append("Title", Chosen("txtPATitle"))
      .Append("Forename", Text("txtPAForename"))
      .Append("Surname", Text("txtPASurname"))
      .Append("Sex", Chosen("txtPASex"))
      .Append("Dob", dob_)
      .Append("StaffIndex", State().StaffIndex.Text())
      .Append("CSG", Chosen("txtPACSG"))
      .Append("KeyContact", Text("txtPAKeyContact"))
      .Append("ContactNum", Text("txtPAContact"))
      .Append("Notes", GetMultiLineTextById(kNotes))
      .Append("EnquiryID", enquiry.empty() ? "0" : enquiry);
  // The form stays open with its entries after this, so they are still there if the save fails.
  // The receiver closes it on success.
  if (post_) post_(body.postString());
}

void AddAssessmentForm::Close() {
  // Makes the call harmless when no form is open, so the owner can close after a save of another
  // kind or when its screen goes.
  if (!IsOpen()) return;
  // An open list, the notes editor and a text edit in progress are ended before the fields they
  // belong to are taken away.
  SuperDDRemoveListBox();
  CloseMultiLineEditor();
  CancelCoolEdit();
  for (const char* name : kDropDowns) ClearListValue(name);
  for (const char* id : kTextFields)
    if (CoolEdit_GetHandle(id)) CoolEdit_Destroy(id);
  DestroyMultiLineEdits();
  calendarLayer_.Remove();
  form_.Remove();
  // IsOpen asks whether this layer exists, so from here on Open can build a new form.
  layer_.Remove();
  dob_.clear();
}

}  // namespace preadmission
