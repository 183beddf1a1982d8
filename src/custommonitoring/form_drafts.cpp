// The signed-in member of staff's unfinished forms of the web edition
// (monitoring, risk and incident forms), narrowed by type and a search
// text, each opened with its edit icon where it was left.
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/editor_screen.h"
#include "core/navigation/navigation.h"
#include "core/toolkit/field_dropdowns.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/native_text_fields.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "custommonitoring/form_draft_rows.h"
#include "platform/scene.h"
#include "platform/widget_text.h"

namespace custommonitoring {
namespace {

using namespace core;
using platform::DisplayObject;

constexpr double kWidth = 924, kRowHeight = 44, kTableTop = 0;
// Left edges of the five columns. Row also uses the next entry as the limit of a cell, so the
// entries must keep step with the cells passed to it.
const double kColumns[] = {16, 236, 376, 486, 766};

DisplayObject Text(const std::string& text, double x, double y, bool bold = false, double width = 0,
                   platform::Color color = theme::kInk) {
  DisplayObject t = platform::NewText(
      {.text = text, .width = width, .font = bold ? "Arial-Bold" : "Arial", .size = 14, .color = color});
  t.SetAnchor(0, 0.5).SetPosition(x, y);
  return t;
}

// The reply is fetched when the form is drawn and kept whole in `drafts_`; searching, changing the
// type and clearing work on that copy without asking the server again. Apply is the one place
// where the table is built.
class FormDrafts final : public EditorScreen {
 public:
  FormDrafts() : EditorScreen({.band = {.title = "Your Form Drafts"}, .form = EditorForm{.top = 290, .height = 460}}) {}

 private:
  void DrawForm() override {
    // The filters are made in the reply's callback, so until it arrives there is no drop-down and
    // no search field. DrawFilters has to come before Apply, which reads both.
    Fetch("Monitoring_GetCustomMonitoringDrafts", {State().StaffIndex.Text()}, [this](const Rows& rows) {
      drafts_ = ReadFormDrafts(rows);
      DrawFilters();
      Apply();
    });
  }

  void DrawFilters() {
    DisplayObject page = Page();
    DisplayObject box = platform::NewRect(512, 176, kWidth, 58);
    box.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    page.Insert(box);
    DisplayObject intro = platform::NewText(
        {.text = "Here are your draft forms, which are forms you've initiated but haven't finished yet. By clicking on "
                 "a draft, you can access the partially completed form and continue where you left off. You also "
                 "have the option to remove drafts here.",
         .width = kWidth - 30,
         .size = 14,
         .color = theme::kInk});
    intro.SetAnchor(0, 0.5).SetPosition(65, 176);
    page.Insert(intro);
    page.Insert(Text("Form Type:", 60, 236, true));
    type_ = NewDropDown({.field = {.width = 200, .height = 36}, .list = DraftTypeFilter(), .useFirstItem = true});
    type_->View().SetPosition(260, 236);
    page.Insert(type_->View());
    page.Insert(Text("Search:", 400, 236, true));
    search_ = StandardTextField({.x = 600, .y = 236, .width = 240});
    page.Insert(search_.View());
    page.Insert(Icon("Images/clearButton2.png", 765, 236, [this] { Clear(); }));
    page.Insert(Icon("Images/update.png", 817, 236, [this] { Apply(); }));
  }

  DisplayObject Icon(const std::string& picture, double x, double y, std::function<void()> act) {
    DisplayObject icon = platform::NewImage(picture, 36, 36);
    // Drawn 36 wide, taken by a finger as a whole target.
    icon.SetPosition(x, y).SetTouchSize(theme::kTouchTarget);
    // HaltNav is looked at when the finger lifts, not when the icon is made, so a halt that began
    // meanwhile still stops the action. The filter icons and the edit icons of the rows both come
    // through here.
    icon.OnTouch(OnRelease([act = std::move(act)] {
      if (!State().HaltNav.Truthy()) act();
    }));
    return icon;
  }

  // Both filters are put back before Apply reads them, so the full list returns.
  void Clear() {
    search_.SetText("");
    type_->SetOverrideValueAndText(platform::Value("0"), "(Show All)");
    Apply();
  }

  void Apply() {
    // The drop-down holds a number while a draft holds the word: "2" becomes "Risk". "0" and an
    // empty value become "", which FilterDrafts takes as no limit on the type.
    std::string type = type_->value.Text() == "0" || type_->value.Text().empty() ? "" : TypeText(type_->value.Text());
    std::vector<FormDraft> shown = FilterDrafts(drafts_, type, search_.Text());
    // The old table is taken off before its handle is replaced; otherwise its rows would stay in
    // the form beneath the new ones.
    table_.Remove();
    table_ = platform::NewGroup();
    Form().Insert(table_);
    Row({"Form Name", "Type", "Assignee Type", "Assigned To", "Last Updated"}, 0, true, nullptr);
    // The heading has index 0, so the drafts start at 1.
    for (size_t i = 0; i < shown.size(); ++i) Row(shown[i], i + 1);
    // The heading counts as a row: three drafts give 44 * 4 + 20 = 196 units to scroll.
    FormArea().SetScrollSize(kWidth, kRowHeight * static_cast<double>(shown.size() + 1) + 20);
  }

  // Draws a line of the table, heading or draft, by its index: index 2 starts at 88 and has its
  // middle at 110. `draft` is null for the heading and need only live as long as the call.
  void Row(const std::vector<std::string>& cells, size_t index, bool heading, const FormDraft* draft) {
    double top = kTableTop + kRowHeight * static_cast<double>(index), y = top + kRowHeight / 2;
    DisplayObject ground = platform::NewRect(kWidth / 2, y, kWidth - 10, kRowHeight);
    ground.SetFill(heading ? theme::kNavy : platform::colors::kWhite).SetStroke(theme::kLine, 1);
    table_.Insert(ground);
    for (size_t c = 0; c < cells.size(); ++c) {
      // A type with a picture has its text moved from 236 to 270 to clear the 28 units of the
      // picture. The fitting below counts from the moved place, which leaves 376 - 270 - 8 = 98
      // units.
      double x = kColumns[c] + (!heading && c == 1 && draft && !TypeIcon(draft->type).empty() ? 34 : 0);
      // The first column is given a width of 215, within its 220, where the middle columns are
      // shrunk to fit instead.
      DisplayObject cell = Text(cells[c], x, y, heading, c == 0 ? 215 : 0, heading ? theme::kInkOnDark : theme::kInk);
      // A long name is made smaller to stay in its column.
      if (c > 0 && c + 1 < std::size(kColumns)) ResizeLabelForMaxWidth(cell, kColumns[c + 1] - x - 8);
      table_.Insert(cell);
    }
    // The heading ends here, with neither a picture nor an edit icon.
    if (!draft) return;
    if (std::string icon = TypeIcon(draft->type); !icon.empty()) {
      DisplayObject picture = platform::NewImage(icon, 28, 28);
      picture.SetAnchor(0, 0.5).SetPosition(kColumns[1], y);
      table_.Insert(picture);
    }
    // Copied because `draft` points into the list that is local to Apply, which is gone by the
    // time the icon is touched.
    FormDraft chosen = *draft;
    table_.Insert(Icon("Images/editIcon.png", kWidth - 28, y, [chosen] { Open(chosen); }));
  }
  // Puts the cells in the order of the heading; the assignee's name alone is cut by ShortName.
  void Row(const FormDraft& draft, size_t index) {
    Row({draft.name, draft.type, draft.assigneeType, ShortName(draft.assignedTo), draft.updated}, index, false, &draft);
  }

  // Hands the draft to the screen that fills in forms. The assignee's id goes under both ClientID
  // and AssigneeID. Being static, it works from the copied draft and needs nothing of this screen.
  static void Open(const FormDraft& d) {
    LoadScreen("cloud_SingleCustom_Template", {.effect = "slideLeft",
                                               .params = platform::MakeParams({{"Source", "Normal"},
                                                                               {"ClientID", d.assigneeId},
                                                                               {"TryItFirst", 0},
                                                                               {"CustMonitoringID", d.formId},
                                                                               {"FormInstanceGuid", d.guid},
                                                                               {"AssigneeType", d.assigneeType},
                                                                               {"AssigneeID", d.assigneeId},
                                                                               {"FormName", d.name}})});
  }

  // The screen can be left before the reply has come, when no search field has been made yet.
  void LeaveForm() override {
    if (search_.Exists()) search_.Remove();
  }

  // The whole reply, unfiltered; Apply picks from it and leaves it as it is.
  std::vector<FormDraft> drafts_;
  std::shared_ptr<DropDownObject> type_;
  platform::TextField search_;
  DisplayObject table_;
};

platform::SceneRegistrar<FormDrafts> registrar("customMonitoring_drafts");

}  // namespace
}  // namespace custommonitoring
