// The note template builder, over the custom monitoring designer: the
// template of the note that a comment builder's answers make, with buttons
// that add placeholders for facts about the resident and the member of
// staff, a list's output or an IF clause at its end; a test that has the
// home fill the template in for a resident; and "Save Changes", which hands
// the template back (ReturnVariable, RecordsChanged 1). Closed, it hands
// nothing back (RecordsChanged stays 0).
#include <memory>
#include <string>
#include <vector>

#include "core/link/builders.h"
#include "core/link/server_link.h"
#include "core/overlay_screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/field_dropdowns.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/popup_panel.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "custommonitoring/note_template_rules.h"
#include "platform/loop.h"
#include "platform/scene.h"

namespace custommonitoring {
namespace {

using namespace core;
using platform::DisplayObject;

// Edits one template text, mostly by adding tokens at its end, and tries it out on a resident.
// Show asks for the residents once, and Build draws the window only when they have come, so that
// the drop-down has its list. The shortcut buttons and both dialogs end in Append. The text field
// itself is the authority: Append, Test and SaveChanges read it afresh instead of relying on
// text_. Fields are made under ids or numbers, and CloseDialog and Left must destroy them again.
constexpr const char* kTemplateField = "txtBuilderTemplate";
// Making, reading and destroying a field all go by its id, so each of them must use the same
// constant.
constexpr const char* kIfValueField = "txtIfValue";
constexpr const char* kIfOutputField = "txtIfOutput";
// With a gap of 8, six buttons in a row take 6 * 132 - 8 = 784.
constexpr double kButtonWidth = 124, kButtonHeight = 44;

// Both dialogs share dialog_, so at most one can be open. The members for the IF dialog's fields
// are filled only while it is up, and CloseDialog relies on that.
class NoteTemplateBuilder final : public OverlayScreen {
 public:
  NoteTemplateBuilder() : OverlayScreen({.title = "Template Builder...", .window = kStandardOverlayWindow}) {}

 private:
  void Opening(const platform::Params& params) override {
    text_ = platform::Field(params, "TemplateText").Text();
    // SaveChanges is the one place here that sets it to something else, so leaving by another way
    // needs no code of its own.
    State().RecordsChanged = 0;
  }

  void Show(platform::Phase phase) override {
    // Work starts once the window has fully come in. Without asked_, a second Did would fetch
    // again and build a second set of fields under the same ids.
    if (phase != platform::Phase::Did || asked_) return;
    asked_ = true;
    Fetch("GetMonResidents2", {"AllResActi", State().StaffIndex.Text(), "0"},
          [this](const Rows& rows) {
            residents_.clear();
            // Column 1 becomes the choice's value and column 2 the text shown. Rows without a
            // value are left out, as Test could not use them.
            for (const Row& row : rows)
              if (!row[1].empty()) residents_.push_back(platform::List{row[1], row[2]});
            // Build is put off through the loop instead of running inside the reply's handler.
            platform::After(guard(), 10, core::Holding([this] { Build(); }));
          },
          {.shape = {.rowSeparator = "|", .columnSeparator = "¬"}});
  }

  void Build() {
    OverlayWindow in = Inside();
    DisplayObject body = Body();
    // A margin of 24 on either side.
    const double left = in.left + 24, width = in.width - 48;
    double y = in.top + 4;

    body.Insert(Caption("Create Your Template:", left, y + 10));
    // The listener copies hand-typed changes into text_ when the field saves.
    MultilineEdit edit = MultilineLabelEdit(
        {.text = text_,
         .x = left,
         .y = y + 72,
         .width = width,
         .height = 90,
         .fontSize = 15,
         .saveListener = [this](int, const std::string&) { text_ = GetMultiLineTextById(kTemplateField); },
         .id = kTemplateField,
         .title = "Create Your Template"});
    body.Insert(edit.group);
    // Left needs this number to destroy the field; 0 means there is none.
    templateEdit_ = edit.number;

    y += 132;
    body.Insert(Caption("Available Shortcuts:", left, y));
    body.Insert(Heading("Regarding " + State().ResidentPlural.Text(), left, y + 26));
    const auto& resident = ResidentPlaceholders();
    // Six to a row. The eighth, i = 7, gets row 1 and column 1, so its centre is at left + 62 +
    // 132 = left + 194 and y + 114.
    for (size_t i = 0; i < resident.size(); ++i) {
      size_t row = i / 6, column = i % 6;
      double x = left + kButtonWidth / 2 + static_cast<double>(column) * (kButtonWidth + 8);
      body.Insert(
          TokenButton(resident[i].caption, x, y + 62 + static_cast<double>(row) * 52, PlaceholderToken(resident[i])));
    }
    // Leaves room for two rows of buttons, whose lower edge is at y + 114 + 22. More than twelve
    // placeholders would run into the next headings.
    y += 162;
    body.Insert(Heading("Regarding the Current User", left, y));
    body.Insert(Heading("Other Shortcuts", left + 4 * (kButtonWidth + 8), y));
    const auto& staff = StaffPlaceholders();
    // Staff buttons fill the columns from 0, while the list and IF buttons stand in columns 4 and
    // 5. So four staff placeholders fit on this row.
    for (size_t i = 0; i < staff.size(); ++i)
      body.Insert(TokenButton(staff[i].caption, left + kButtonWidth / 2 + static_cast<double>(i) * (kButtonWidth + 8),
                              y + 36, PlaceholderToken(staff[i])));
    body.Insert(
        ActButton("[LIST]", left + 4 * (kButtonWidth + 8) + kButtonWidth / 2, y + 36, [this] { ListDialog(); }));
    body.Insert(ActButton("[IF...]", left + 5 * (kButtonWidth + 8) + kButtonWidth / 2, y + 36, [this] { IfDialog(); }));

    y += 76;
    body.Insert(Caption("Test Your Template:", left, y));
    body.Insert(PlacedText("Select Resident:", {.x = left, .y = y + 38, .size = 15, .anchorY = 0.5}));
    resident_ = NewDropDown({.field = {.width = 340, .height = 40},
                             .list = residents_,
                             .listTitle = "Select " + State().ResidentNoun.Text()});
    // Placed by its centre: 170 is half its width, which puts its left edge at left + 140, just
    // after the caption. The test button follows 24 to the right of it.
    resident_->View().SetPosition(left + 140 + 170, y + 38);
    body.Insert(resident_->View());
    body.Insert(ActButton("Test...", left + 140 + 340 + 24 + kButtonWidth / 2, y + 38, [this] { Test(); }));

    y += 62;
    // ShowResult runs later and needs this height to place the reply inside the frame.
    testTop_ = y;
    DisplayObject frame = platform::NewRect(left + width / 2, y + 35, width, 70);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kBoxLine, 1);
    body.Insert(frame);
    // Kept apart from the frame, so that ShowResult can empty it for each reply without losing the
    // border.
    testBox_ = platform::NewGroup();
    body.Insert(testBox_);

    body.Insert(WideButton({.text = "Save Changes",
                            .listener = OnRelease([this] { SaveChanges(); }),
                            .x = in.CentreX(),
                            .y = in.Bottom() - 30}));
    Ready();
  }

  static DisplayObject Caption(const std::string& text, double x, double y) {
    return PlacedText(text, {.x = x, .y = y, .size = 17, .font = "Arial-Bold", .color = theme::kNavy, .anchorY = 0.5});
  }
  static DisplayObject Heading(const std::string& text, double x, double y) {
    return PlacedText(text, {.x = x, .y = y, .size = 15, .font = "Arial-Bold", .anchorY = 0.5});
  }

  // The check for a running call is made at the press, not when the button is made. It covers the
  // shortcuts and the test button; the dialogs' own buttons do not pass through here.
  DisplayObject ActButton(const std::string& text, double x, double y, std::function<void()> act) {
    return WideButton2({.text = text,
                        .listener = OnRelease([act = std::move(act)] {
                          if (!State().NetworkCallOn.Truthy()) act();
                        }),
                        .x = x,
                        .y = y,
                        .fontSize = 14,
                        .width = kButtonWidth,
                        .height = kButtonHeight});
  }

  DisplayObject TokenButton(const std::string& caption, double x, double y, const std::string& token) {
    return ActButton(caption, x, y, [this, token] { Append(token); });
  }

  // Tokens always go at the end of the template.
  void Append(const std::string& token) {
    // Starts from the field's present text, so that words typed since the last token are not lost.
    text_ = AppendToken(GetMultiLineTextById(kTemplateField), token);
    SetMultiLineTextById(kTemplateField, text_);
  }

  // The list dialog: one of the four lists' outputs.

  void ListDialog() {
    // A second press while a dialog is up does nothing; opening another would overwrite the only
    // handle to the first.
    if (dialog_.group.Exists()) return;
    dialog_ = NewPopupPanel({.title = "Which list do you want to add:",
                             .left = 262,
                             .top = 170,
                             .width = 500,
                             .height = 400,
                             .onClose = [this] { CloseDialog(); }});
    View().Insert(dialog_.group);
    // CloseDialog leaves the last choice standing, so it is cleared here. Otherwise Continue
    // without a choice would add the earlier list again.
    chosenList_ = 0;
    radios_.clear();
    const char* captions[] = {"Output from Select List 1:", "Output from Multi Select List 2:",
                              "Output from Multi Select List 3:", "Output from Select List 4:"};
    DisplayObject radios = platform::NewGroup();
    dialog_.body.Insert(radios);
    // n is the list's own number as ListToken takes it, hence from 1. List 3 stands at top + 30 +
    // 2 * 58 = top + 146.
    for (int n = 1; n <= 4; ++n) {
      double y = dialog_.top + 30 + (n - 1) * 58.0;
      dialog_.body.Insert(PlacedText(captions[n - 1], {.x = dialog_.left + 40, .y = y, .size = 16, .anchorY = 0.5}));
      platform::Switch radio = CreateRadioButton({.left = dialog_.left + dialog_.width - 90,
                                                  .top = y - 16,
                                                  .id = "radList" + std::to_string(n),
                                                  .initState = 0,
                                                  .onSwitch = [this, n](const SwitchEvent& e) {
                                                    // A radio going off reports its own n too, so only
                                                    // the one going on may set the choice.
                                                    if (e.isOn) chosenList_ = n;
                                                  }});
      radios.Insert(radio.View());
      radios_.push_back(radio);
    }
    dialog_.body.Insert(WideButton({.text = "Continue",
                                    .listener = OnRelease([this] {
                                      // With nothing chosen, Continue only closes the dialog.
                                      if (chosenList_ > 0) Append(ListToken(chosenList_));
                                      CloseDialog();
                                    }),
                                    .x = dialog_.left + dialog_.width / 2,
                                    .y = dialog_.top + dialog_.height - 40}));
  }

  // The IF dialog: a list, the answer it must have, and the text it adds.

  void IfDialog() {
    if (dialog_.group.Exists()) return;
    dialog_ = NewPopupPanel(
        {.title = "Build your IF Statement:", .left = 162, .top = 140, .width = 700, .height = 460, .onClose = [this] {
           CloseDialog();
         }});
    View().Insert(dialog_.group);
    double left = dialog_.left + 30, y = dialog_.top + 36;
    DisplayObject body = dialog_.body;
    body.Insert(PlacedText("IF", {.x = left, .y = y, .size = 17, .font = "Arial-Bold", .anchorY = 0.5}));
    // The first text of each pair is the value and the second is shown: choosing "List 1" hands
    // "List1" to IfClause.
    ifList_ = NewDropDown({.field = {.width = 170, .height = 40},
                           .list = {platform::List{"List1", "List 1"}, platform::List{"List2", "List 2"},
                                    platform::List{"List3", "List 3"}, platform::List{"List4", "List 4"}},
                           .listTitle = "Which List"});
    ifList_->View().SetPosition(left + 40 + 85, y);
    body.Insert(ifList_->View());
    body.Insert(PlacedText("=", {.x = left + 232, .y = y, .size = 18, .font = "Arial-Bold", .anchorY = 0.5}));
    CoolEdit({.x = left + 260, .y = y - 5, .width = 250, .id = kIfValueField, .group = body, .type = "restrict"});
    body.Insert(PlacedText("THEN", {.x = left + 530, .y = y, .size = 17, .font = "Arial-Bold", .anchorY = 0.5}));
    y += 56;
    body.Insert(PlacedText("Display the below text:", {.x = left, .y = y, .size = 16, .anchorY = 0.5}));
    body.Insert(PlacedText("(Note: you can use placeholders in this text as well!)",
                           {.x = left, .y = y + 24, .size = 14, .color = theme::kSoftInk, .anchorY = 0.5}));
    // This field is known by number as well as by id: the id serves to read it, the number to
    // destroy it.
    MultilineEdit output = MultilineLabelEdit({.x = left,
                                               .y = y + 110,
                                               .width = dialog_.width - 60,
                                               .height = 120,
                                               .fontSize = 15,
                                               .id = kIfOutputField,
                                               .title = "Display the below text"});
    body.Insert(output.group);
    ifOutput_ = output.number;
    body.Insert(WideButton({.text = "Continue",
                            .listener = OnRelease([this] {
                              // All three parts are read before CloseDialog, which destroys the
                              // fields they come from.
                              std::string clause =
                                  IfClause(ifList_ ? ifList_->value.Text() : "", CoolEdit_GetText(kIfValueField),
                                           GetMultiLineTextById(kIfOutputField));
                              // An empty clause adds nothing, yet the dialog closes all the same.
                              if (!clause.empty()) Append(clause);
                              CloseDialog();
                            }),
                            .x = dialog_.left + dialog_.width / 2,
                            .y = dialog_.top + dialog_.height - 40}));
  }

  // Every dialog starts afresh: what it held goes with it.
  void CloseDialog() {
    // Any editing under way is ended before the fields it works on are destroyed.
    CancelCoolEdit();
    CloseMultiLineEditor();
    // ifList_ is set only by the IF dialog and so tells whether the value field exists. It must
    // not be reset before this line. After a list dialog, or with none open, both destroy steps
    // are skipped.
    if (ifList_) CoolEdit_Destroy(kIfValueField);
    if (ifOutput_ > 0 && ifOutput_ <= GetMultiLineMax()) DestroyAMultiLineEdits(ifOutput_);
    ifOutput_ = 0;
    ifList_.reset();
    radios_.clear();
    dialog_.group.Remove();
    // Leaves no group behind, which is what lets either dialog open again.
    dialog_ = {};
  }

  // The test: the home fills the template in for the chosen resident.

  void Test() {
    // Tests what the field holds now, saved or not; the template handed back by SaveChanges is not
    // touched.
    std::string text = GetMultiLineTextById(kTemplateField);
    if (text.empty()) {
      ShowSimpleAlert("No Template Text", "You have not entered any template text.");
      return;
    }
    std::string client = resident_ ? resident_->value.Text() : "";
    // No choice gives an empty text, which counts as 0, so only a value that is a number above 0
    // goes on to the post.
    if (platform::Value(client).NumberOr(0) <= 0) {
      auto& s = State();
      ShowSimpleAlert("No " + s.ResidentNoun.Text() + " Selected",
                      "Please select a " + s.ResidentNounL.Text() + " to test against.");
      return;
    }
    NetworkParamsBuilder b(true);
    b.Append("TemplateText", text).Append("ClientID", client).Append("StaffID", State().StaffIndex);
    // A refused account or a server's error page is no filled template.
    ConfirmAndSave(
        ReadingPost("TestNoteTemplate", b.postString(), [this](const std::string& reply) { ShowResult(reply); }));
  }

  // The earlier result is cleared first, or the texts would lie over each other. The text is 58
  // high, 6 below the top of the 70 high frame, and starts 8 inside its left edge; a longer one
  // scrolls.
  void ShowResult(const std::string& text) {
    testBox_.RemoveChildren();
    OverlayWindow in = Inside();
    testBox_.Insert(MultilineLabel({.text = text,
                                    .x = in.left + 32,
                                    .y = testTop_ + 6,
                                    .width = in.width - 64,
                                    .height = 58,
                                    .size = 15,
                                    .color = theme::kInk,
                                    .withScroll = true,
                                    .centreHeight = true}));
  }

  void SaveChanges() {
    if (State().NetworkCallOn.Truthy()) return;
    auto& s = State();
    // Both values are set before Close, so that they are in place when the window ends. Unlike
    // Test, this takes an empty template too.
    s.RecordsChanged = 1;
    s.ReturnVariable = GetMultiLineTextById(kTemplateField);
    Close();
  }

  // A dialog may still be open when the window goes, so its fields are cleared away first. Setting
  // the number to 0 keeps a second call from destroying a field that has since been given the same
  // number.
  void Left() override {
    CloseDialog();
    CloseMultiLineEditor();
    if (templateEdit_ > 0 && templateEdit_ <= GetMultiLineMax()) DestroyAMultiLineEdits(templateEdit_);
    templateEdit_ = 0;
  }

  // Holds the text for Build, then the last saved or appended state; it can lag behind the field
  // while someone types.
  std::string text_;
  bool asked_ = false;
  ChoiceList residents_;
  // resident_ is empty until Build has run, and ifList_ whenever the IF dialog is not up, so both
  // are tested before use.
  std::shared_ptr<DropDownObject> resident_, ifList_;
  PopupPanel dialog_;
  std::vector<platform::Switch> radios_;
  // For all three, 0 means none: no list chosen, or no field to destroy.
  int chosenList_ = 0, templateEdit_ = 0, ifOutput_ = 0;
  double testTop_ = 0;
  DisplayObject testBox_;
};

platform::SceneRegistrar<NoteTemplateBuilder> registrar("templateBuilder");

}  // namespace
}  // namespace custommonitoring
