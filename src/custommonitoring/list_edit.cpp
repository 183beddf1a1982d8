// The home's lookup lists kept by an administrator: a list chosen, its
// values added, changed, renumbered or removed (a value whose text is
// emptied), and a new list made with its first value. Reached from the
// administration's jump page (Origin 1, with the administration menu at the
// edge) or from the form designer.
#include <memory>
#include <string>
#include <vector>

#include "admin/admin_menu_host.h"
#include "core/editor_screen.h"
#include "core/link/builders.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/rounded_buttons.h"
#include "core/toolkit/text_box.h"
#include "core/toolkit/theme.h"
#include "custommonitoring/lookup_lists.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/transition.h"

namespace custommonitoring {
namespace {

using namespace core;
using platform::DisplayObject;

constexpr double kTop = 150, kPanelTop = 535;
// The panel's buttons, and the box of the value edited beside them.
constexpr double kButtonWidth = 150, kValueWidth = 440;

DisplayObject Caption(const std::string& text, double x, double y) {
  DisplayObject t = platform::NewText({.text = text, .font = "Arial-Bold", .size = 15, .color = theme::kInk});
  t.SetAnchor(0, 0.5).SetPosition(x, y);
  return t;
}

// One panel under the table serves four modes, and Open is the single place that switches between
// them. values_ holds the rows as last fetched or edited, and editing_ is an index into it, so the
// table must be filled from values_ in the same order.
class ListEdit final : public EditorScreen {
 public:
  ListEdit() : EditorScreen({.band = {.title = "Manage Lookup Lists..."}}) {}

 private:
  // Rest shows just "Add Record"; Add and Edit show the value and order boxes; NewList adds a name
  // box above them.
  enum class Mode { Rest, Add, Edit, NewList };

  void Opening(const platform::Params& params) override {
    admin_ = platform::Field(params, "Origin").NumberOr(0) == 1;
    listName_ = platform::Field(params, "ListName").Text();
    // Set in Opening because the administration route alone gets header buttons; from the form
    // designer there are none.
    Options().headerButtons = admin_ ? std::optional<int>(11) : std::nullopt;
  }

  void DrawStill() override {
    if (admin_) View().Insert(admin::AdminMenuTab());
  }

  void DrawForm() override {
    loading_ = DisplayLoading();
    View().Insert(loading_);
    DisplayLoadingStatus("Getting List Structures...");
    Fetch("GetListStructures", {}, [this](const Rows& rows) {
      structures_ = ReadListStructures(rows);
      platform::After(guard(), 10, [this] { Build(); });
    });
  }

  void Build() {
    ClearLoading();
    loading_.Remove();
    content_ = platform::NewGroup();
    Page().Insert(content_);
    // The table begins at 210, 60 below the view's top, and is 535 - 150 - 75 = 310 high, so it
    // ends at 520, 15 above the panel.
    view_.Make(content_, structures_,
               {.left = 50,
                .top = kTop,
                .width = 924,
                .tableHeight = kPanelTop - kTop - 75,
                .valueHeading = "List Value - Touch to Edit Value",
                .onRow = [this](size_t index) { Open(Mode::Edit, index); },
                .onChoose = [this](const std::string&) { FetchValues(); }});
    // Belongs to content_, not to panel_, so it stays when Open replaces the panel.
    Button(content_, "New List", 880, kTop + 20, [this] { Open(Mode::NewList); });
    panel_ = platform::NewGroup();
    content_.Insert(panel_);
    Open(Mode::Rest);
    content_.SetAlpha(0);
    // A list named on opening is chosen once the fade has ended. ShowChosen comes first because
    // FetchValues asks for whatever list the view holds as chosen.
    platform::TransitionTo(content_, {.alpha = 1, .time = 1000, .onComplete = [this] {
                                        if (listName_.empty()) return;
                                        view_.ShowChosen(listName_);
                                        FetchValues();
                                      }});
  }

  // Loads the chosen list into values_ and then the table. The panel goes back to Rest as soon as
  // the values are replaced, because editing_ would otherwise point into the former list.
  void FetchValues() {
    Fetch("GetListValues", {view_.Chosen()}, [this](const Rows& rows) {
      values_ = ReadListValues(rows);
      Open(Mode::Rest);
      platform::After(guard(), 10, [this] { view_.Fill(values_); });
    });
  }

  // Makes a button whose action is skipped while a network call is running, which covers saving,
  // cancelling and opening a new list alike. The shared pointer is kept in buttons_ so the button
  // object outlives this call.
  void Button(DisplayObject parent, const std::string& caption, double x, double y, std::function<void()> act) {
    auto button = NewStandardButton({.x = x,
                                     .y = y,
                                     .width = kButtonWidth,
                                     .height = 40,
                                     .onClickListener =
                                         [act = std::move(act)](const platform::TouchEvent&) {
                                           if (!State().NetworkCallOn.Truthy()) act();
                                         },
                                     .label = caption,
                                     .fontSize = 15});
    buttons_.push_back(button);
    parent.Insert(button->View());
  }

  // The edit panel under the table.
  void Open(Mode mode, size_t index = 0) {
    mode_ = mode;
    editing_ = index;
    panel_.Remove();
    panel_ = platform::NewGroup();
    content_.Insert(panel_);
    value_.reset(), order_.reset(), name_.reset();
    if (mode == Mode::Rest) {
      Button(panel_, "Add Record", 880, kPanelTop + 20, [this] { AddRecord(); });
      return;
    }
    double x = 50, y = kPanelTop;
    if (mode == Mode::NewList) {
      panel_.Insert(Caption("List Name:", x, y + 10));
      name_ = NewTextBox({.field = {.width = 300, .height = 34},
                          .restrictChars = "restrict",
                          .modal = {.title = "Maximum of 30 characters - tap screen to finish text input."}});
      name_->View().SetPosition(x + 130 + 150, y + 10);
      panel_.Insert(name_->View());
      // Moves the remaining rows down by 44, from 535 to 579, to make room for the list name.
      y += 44;
    }
    // Null in Add and NewList, and for an index past the end; the boxes then start with an empty
    // text and order "0". The pointer is used within this call only, as values_ may be replaced
    // later.
    const ListValue* edited = mode == Mode::Edit && index < values_.size() ? &values_[index] : nullptr;
    panel_.Insert(Caption("List Item Value:", x, y + 10));
    // Any text at all: "&", "+", "%" and line breaks too.
    value_ = NewMultilineTextBox({.width = kValueWidth,
                                  .height = 64,
                                  .text = edited ? edited->value : "",
                                  .restrictChars = "freeText",
                                  .modal = {.title = "List Item Value:"}});
    // Positions are centres: 50 + 130 + 220 = 400, so a box 440 wide spans 180 to 620 and starts
    // level with the list name's box.
    value_->View().SetPosition(x + 130 + kValueWidth / 2, y + 40);
    panel_.Insert(value_->View());
    panel_.Insert(Caption("Order No:", 720, y + 10));
    order_ =
        NewTextBox({.field = {.width = 90, .height = 34}, .restrictChars = "number", .modal = {.title = "Order No:"}});
    order_->SetText(edited ? edited->orderNo : "0");
    order_->View().SetPosition(720 + 80 + 45, y + 10);
    panel_.Insert(order_->View());
    const char* save = mode == Mode::Add ? "Add Record" : mode == Mode::Edit ? "Update" : "Add New List";
    // Side by side under the order number, clear of the value's box.
    Button(panel_, save, 880 - kButtonWidth - 10, y + 62, [this] { SaveValue(); });
    Button(panel_, "Cancel", 880, y + 62, [this] { Open(Mode::Rest); });
    std::string note = mode == Mode::NewList              ? "To create a new list you must enter at least 1 list item."
                       : edited && !edited->value.empty() ? "To remove a record, delete the text and select Update."
                                                          : "";
    if (!note.empty()) {
      DisplayObject n = platform::NewText({.text = note, .size = 13, .color = theme::kInk});
      n.SetAnchor(0, 0.5).SetPosition(x, y + 90);
      panel_.Insert(n);
    }
  }

  // A new value needs a list to go into, so the panel opens only once one is chosen.
  void AddRecord() {
    if (view_.Chosen().empty()) {
      ShowSimpleAlert("No List Selected", "Please select a list from the list before you can add a new list record.");
      return;
    }
    Open(Mode::Add);
  }

  // Checks the boxes, then sends one command for adding, changing, removing and creating a list.
  // What differs is the id ("0" unless a row is edited) and the structure, which is the typed name
  // for a new list and the chosen one otherwise.
  void SaveValue() {
    std::string text = value_->GetText(), order = order_->GetText();
    std::string structure = mode_ == Mode::NewList ? name_->GetText() : view_.Chosen();
    if (mode_ == Mode::NewList && structure.empty()) {
      ShowSimpleAlert("No List Name Entered", "Please enter a valid list name.");
      return;
    }
    // An empty text is let through in Edit because that is how a value is removed.
    if (mode_ != Mode::Edit && text.empty()) {
      ShowSimpleAlert("No Text Entered", "Please enter some text to add.");
      return;
    }
    // Keeps the digits alone, so "1a2" is sent as "12" and an empty box as "0".
    std::string digits;
    for (char c : order)
      if (c >= '0' && c <= '9') digits += c;
    if (digits.empty()) digits = "0";
    std::string id = mode_ == Mode::Edit && editing_ < values_.size() ? values_[editing_].id : "0";
    NetworkParamsBuilder b(true);
    b.AppendRaw("PKIndex", id).Append("Value", text).AppendRaw("OrderNo", digits).Append("Structure", structure);
    // The sent texts are captured by value, so Saved works with what was posted and not with what
    // the boxes hold when the reply comes. The screen stays open after a save.
    ConfirmAndSave({.command = "UpdateListValue",
                    .postData = b.postString(),
                    .successWords = {"Completed"},
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved = [this, text, digits, structure](const std::string&) { Saved(text, digits, structure); },
                    .failedTitle = "unknown Error",
                    .failedText = "There was an unknown error saving your record.  Please contact support."});
  }

  // A changed value is written into values_ and redrawn without a fetch, so its row keeps its
  // place even when its order number changed. Additions, removals and new lists are fetched again,
  // since the home decides their ids and rows.
  void Saved(const std::string& text, const std::string& order, const std::string& structure) {
    if (mode_ == Mode::Edit && !text.empty() && editing_ < values_.size()) {
      values_[editing_].value = text;
      values_[editing_].orderNo = order;
      view_.Fill(values_);
      Open(Mode::Rest);
      return;
    }
    // Must precede both calls below: Open resets mode_, and FetchValues asks for the list the view
    // has as chosen.
    if (mode_ == Mode::NewList) view_.ShowChosen(structure);
    Open(Mode::Rest);
    FetchValues();
  }

  // Other overlays ending here merely clear the flag; the administration menu's choice is also
  // carried out.
  void OverlayEnded(const std::string& name) override {
    State().OverlayShow = false;
    if (name == "adminOverlay") admin::DispatchAdminMenuChoice({.jump = admin::JumpVariant::Direct});
  }

  void LeaveForm() override {
    value_.reset(), order_.reset(), name_.reset();
    ClearLoading();
  }

  bool admin_ = false;
  std::string listName_;
  std::vector<ListStructure> structures_;
  std::vector<ListValue> values_;
  LookupListView view_;
  Mode mode_ = Mode::Rest;
  // Index into values_, meaningful in Edit mode only.
  size_t editing_ = 0;
  DisplayObject loading_, content_, panel_;
  std::shared_ptr<TextBoxObject> value_, order_, name_;
  std::vector<std::shared_ptr<StandardButtonObject>> buttons_;
};

platform::SceneRegistrar<ListEdit> registrar("listEdit");

}  // namespace
}  // namespace custommonitoring
