// The side panel of a care review's steps: the begin page, the sections in
// the home's order and the end page, each marked done or not, and a touch
// takes the page beneath there. Where the site allows it ("CRModify") an
// editable review's sections can be removed, others added from those on
// offer, and the new list saved.
#include <string>
#include <vector>

#include "careplan/replies.h"
#include "carereview/review_commands.h"
#include "carereview/review_look.h"
#include "carereview/review_page.h"
#include "carereview/review_page_params.h"
#include "core/link/server_link.h"
#include "core/overlay_screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/table_lists.h"
#include "platform/http.h"
#include "platform/scene.h"
#include "platform/transition.h"
#include "platform/widget_scroll.h"

namespace carereview {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;

constexpr double kPanelX = 224, kPanelWidth = 400, kPanelTop = 64, kPanelHeight = 640;
constexpr double kAvailableX = kPanelX + kPanelWidth / 2 + 12;
constexpr double kButtonsY = kPanelTop + kPanelHeight - 44;
constexpr double kListTop = 184, kListWidth = 360, kRowHeight = 42;
// A list shows whole rows only, so that no section's name is cut across at
// its foot before the list is scrolled: above the buttons, or down to the
// panel's foot where there are none.
constexpr double WholeRows(double height) { return static_cast<int>(height / kRowHeight) * kRowHeight; }
constexpr double kListHeight = WholeRows(kButtonsY - 36 - kListTop);
constexpr double kFullListHeight = WholeRows(kPanelTop + kPanelHeight - 16 - kListTop);
constexpr double kFade = 350;

// One step of the review as the section list gives it.
struct CareReviewSectionListRow {
  std::string index, section, status;
  bool removed = false, added = false;
};

struct AvailableSection {
  std::string id, name;
};

class CareReviewOverlay final : public core::OverlayScreen {
 public:
  CareReviewOverlay()
      : OverlayScreen({.window = {.left = kPanelX - kPanelWidth / 2,
                                  .top = kPanelTop,
                                  .width = kPanelWidth,
                                  .height = kPanelHeight},
                       .titleSize = 18,
                       .closeEffect = platform::Effect::SlideLeft,
                       .closeMs = 400}) {}

 private:
  void Opening(const platform::Params& params) override {
    reviewId_ = platform::Field(params, "cReviewID").Text();
    std::optional<double> readOnly = platform::Field(params, "readOnly").Number();
    readOnly_ = !(readOnly && *readOnly == 0);
    SetTitle(State().CareNoun.Text() + " Review Sections:");
  }

  void DrawStill() override {
    buttons_ = platform::NewGroup();
    Body().Insert(buttons_);
    area_ = platform::NewGroup();
    area_.SetAlpha(0);
    Body().Insert(area_);
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    modify_ = false;
    // The panel is held from here until its list has faded in.
    core::MakeNetworkCall(guard(), core::Holding([this](const core::NetworkResponseEvent& e) {
                            // Exactly "1", and only for a review that may be changed.
                            mayModify_ = e.response == "1" && !readOnly_;
                            ModifyButton();
                            AskSections();
                          }),
                          "GetSystemSetting", {"CRModify"});
  }

  // A fade cut short by the closing ends with the panel, and so does its
  // hold on the page beneath.
  void Left() override {
    platform::CancelTransitions(area_);
    platform::CancelTransitions(available_);
    available_.Remove();
  }

  // --- The lists ------------------------------------------------------------

  void AskSections() {
    core::MakeNetworkCall(
        guard(), core::Holding([this](const core::NetworkResponseEvent& e) {
          if (!core::ReplyIsUsable(e)) return Ready();
          rows_.clear();
          for (const core::Row& r : careplan::CutReply(
                   e.response, {.dropCarriageReturns = false, .rowSeparator = "|", .columnSeparator = "¬"}))
            rows_.push_back({r[1], r[2], r[3]});
          if (rows_.empty()) return Ready();
          LoadList();
        }),
        CommandFor(ReviewCommand::Sections), {reviewId_, readOnly_ ? "1" : "0"});
  }

  // The rows the list shows now: every step while browsing an editable
  // review; the sections alone (no begin, no end) when read-only or when
  // modifying, and then not those removed.
  std::vector<size_t> Shown() const {
    std::vector<size_t> shown;
    bool inner = readOnly_ || modify_;
    for (size_t i = 0; i < rows_.size(); ++i) {
      if (rows_[i].removed) continue;
      bool end = i == 0 || LastOriginal(i);
      if (inner && end) continue;
      shown.push_back(i);
    }
    return shown;
  }

  // The end step is the last of the rows as they came, before any added.
  bool LastOriginal(size_t i) const {
    size_t last = rows_.size();
    while (last > 0 && rows_[last - 1].added) --last;
    return last > 0 && i == last - 1;
  }

  void LoadList() {
    list_ = {};
    area_.RemoveChildren();
    area_.SetAlpha(0);
    shown_ = Shown();
    DisplayObject heading = platform::NewRect(kPanelX, kListTop - 22, kListWidth, 40);
    heading.SetFill(theme::kListHeading);
    area_.Insert(heading);
    area_.Insert(HeadingText("Section", kPanelX - kListWidth / 2 + 12, platform::Align::Left));
    if (!modify_) area_.Insert(HeadingText("Status", kPanelX + kListWidth / 2 - 12, platform::Align::Right));
    // Without the buttons the list reaches the panel's foot.
    double height = mayModify_ ? kListHeight : kFullListHeight;
    list_ =
        core::CreateListView({.left = kPanelX - kListWidth / 2,
                              .top = kListTop,
                              .width = kListWidth,
                              .height = height,
                              .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); },
                              .onRowTouch =
                                  [this](const platform::RowTouchEvent& e) {
                                    if (e.phase != platform::RowTouchPhase::Release || State().NetworkCallOn.Truthy())
                                      return;
                                    RowTouched(e.row.index, e.row.group);
                                  }});
    area_.Insert(list_.View());
    for (size_t i = 0; i < shown_.size(); ++i) list_.InsertRow({.height = kRowHeight});
    platform::TransitionTo(area_, {.alpha = 1, .time = kFade, .onComplete = core::Holding([this] { ListShown(); })});
  }

  static DisplayObject HeadingText(const std::string& text, double x, platform::Align align) {
    DisplayObject t = platform::NewText({.text = text, .font = "Arial-Bold", .size = 16, .color = theme::kInkOnDark});
    t.SetAnchor(align == platform::Align::Left ? 0 : 1, 0.5).SetPosition(x, kListTop - 22);
    return t;
  }

  void DrawRow(const platform::TableRow& row) {
    if (row.index < 1 || row.index > static_cast<int>(shown_.size())) return;
    const CareReviewSectionListRow& r = rows_[shown_[row.index - 1]];
    DisplayObject name = platform::NewText(
        {.text = r.section, .font = modify_ ? "Arial" : "Arial-Bold", .size = 16, .color = theme::kInk});
    core::ResizeLabelForMaxWidth(name, kListWidth - 70);
    name.SetAnchor(0, 0.5).SetPosition(12, kRowHeight / 2);
    DisplayObject(row.group).Insert(name);
    if (modify_) return;
    DisplayObject icon = platform::NewImage(r.status == "0" ? "Images/overdueIcon.png" : "Images/doneIcon.png", 28, 28);
    icon.SetPosition(kListWidth - 28, kRowHeight / 2);
    DisplayObject(row.group).Insert(icon);
  }

  void ListShown() {
    CloseButton().SetVisible(!modify_);
    if (modify_)
      core::ShowSimpleAlert("Modifying Sections",
                            "Select the Care Review Sections you want to remove.  Once completed, make sure you touch "
                            "the Save button.");
    Ready();
  }

  void RowTouched(int index, const DisplayObject& row) {
    if (index < 1 || index > static_cast<int>(shown_.size())) return;
    size_t at = shown_[index - 1];
    if (!modify_) {
      auto& s = State();
      s.RecordsChanged = 2;
      s.newIndex = rows_[at].index;
      return Close();
    }
    Remove(at, row);
  }

  // --- Modify mode ----------------------------------------------------------

  void ModifyButton() {
    buttons_.RemoveChildren();
    if (!mayModify_) return;
    buttons_.Insert(PageButton(
        "Modify Sections", kPanelX, kButtonsY, [this] { StartModifying(); }, 220));
  }

  void StartModifying() {
    if (State().GuardUp() || modify_) return;
    platform::TransitionTo(
        area_, {.alpha = 0, .time = kFade, .onComplete = core::Holding([this] {
                                             buttons_.RemoveChildren();
                                             double w = (kPanelWidth - 60) / 3;
                                             double x0 = kPanelX - kPanelWidth / 2 + 20 + w / 2;
                                             buttons_.Insert(PageButton(
                                                 "Cancel", x0, kButtonsY, [this] { Cancel(); }, w - 8));
                                             buttons_.Insert(PageButton(
                                                 "Save", x0 + w + 10, kButtonsY, [this] { AskSave(); }, w - 8));
                                             buttons_.Insert(PageButton(
                                                 "Add +", x0 + 2 * (w + 10), kButtonsY, [this] { Add(); }, w - 8));
                                             changed_ = false;
                                             modify_ = true;
                                             LoadList();
                                           })});
  }

  // The section slides out of the list, which then closes up.
  void Remove(size_t at, const DisplayObject& row) {
    if (rows_[at].removed) return;
    rows_[at].removed = true;
    if (available_) {
      offered_.push_back({rows_[at].index, rows_[at].section});
      FillAvailable();
    }
    changed_ = true;
    platform::TransitionTo(row, {.deltaX = -kListWidth, .time = 300, .onComplete = [this] { Relist(); }});
  }

  void Relist() {
    shown_ = Shown();
    list_.DeleteAllRows();
    for (size_t i = 0; i < shown_.size(); ++i) list_.InsertRow({.height = kRowHeight});
  }

  void Add() {
    if (State().GuardUp()) return;
    if (changed_)
      return core::ShowSimpleAlert("Save Changes", "Please save your changes before you add further sections.");
    if (available_) return;
    core::MakeNetworkCall(guard(), core::Holding([this](const core::NetworkResponseEvent& e) {
                            core::Rows rows;
                            // A refused load has its alert, and the panel is free again.
                            if (!core::LoadDataSet(e, rows)) return Ready();
                            offered_.clear();
                            for (const core::Row& r : rows) offered_.push_back({r[1], r[2]});
                            OpenAvailable();
                          }),
                          CommandFor(ReviewCommand::AddableSections), {reviewId_});
  }

  void OpenAvailable() {
    available_ = platform::NewGroup();
    available_.SetAlpha(0);
    Body().Insert(available_);
    available_.Insert(
        core::DialogPanel(kAvailableX + kPanelWidth / 2, kPanelTop + kPanelHeight / 2, kPanelWidth, kPanelHeight));
    available_.Insert(Caption("Available Sections:", kAvailableX + 22, kPanelTop + 34, 18));
    double x = kAvailableX + kPanelWidth / 2;
    DisplayObject heading = platform::NewRect(x, kListTop - 22, kListWidth, 40);
    heading.SetFill(theme::kListHeading);
    available_.Insert(heading);
    available_.Insert(HeadingText("Section", x - kListWidth / 2 + 12, platform::Align::Left));
    offeredList_ = core::CreateListView(
        {.left = x - kListWidth / 2,
         .top = kListTop,
         .width = kListWidth,
         .height = kListHeight,
         .onRowRender =
             [this](const platform::TableRow& row) {
               if (row.index < 1 || row.index > static_cast<int>(offered_.size())) return;
               DisplayObject t = platform::NewText(
                   {.text = offered_[row.index - 1].name, .font = "Arial", .size = 16, .color = theme::kInk});
               core::ResizeLabelForMaxWidth(t, kListWidth - 24);
               t.SetAnchor(0, 0.5).SetPosition(12, kRowHeight / 2);
               DisplayObject(row.group).Insert(t);
             },
         .onRowTouch =
             [this](const platform::RowTouchEvent& e) {
               if (e.phase != platform::RowTouchPhase::Release || State().NetworkCallOn.Truthy()) return;
               Added(e.row.index);
             }});
    available_.Insert(offeredList_.View());
    FillAvailable();
    platform::TransitionTo(available_,
                           {.alpha = 1, .time = kFade, .onComplete = core::Holding([] {
                                                         core::ShowSimpleAlert(
                                                             "Adding Sections",
                                                             "Touch the section you want to add.  Make sure you "
                                                             "select Save to save any changes");
                                                         Ready();
                                                       })});
  }

  void FillAvailable() {
    offeredList_.DeleteAllRows();
    for (size_t i = 0; i < offered_.size(); ++i) offeredList_.InsertRow({.height = kRowHeight});
  }

  void Added(int index) {
    if (index < 1 || index > static_cast<int>(offered_.size())) return;
    AvailableSection section = offered_[index - 1];
    offered_.erase(offered_.begin() + (index - 1));
    FillAvailable();
    rows_.push_back({section.id, section.name, "1", false, true});
    Relist();
  }

  // Every row not removed, in the order of the list, each followed by ";".
  std::string IdList() const {
    std::string list;
    for (const auto& r : rows_)
      if (!r.removed) list += r.index + ";";
    return list;
  }

  void AskSave() {
    if (State().GuardUp()) return;
    core::NativeReplaceQuestion(guard(), "Save Changes?",
                                "Are you sure you want to make the adjustment to the review sections?  Any sections "
                                "that have information on will be removed.",
                                [this](const core::DialogAnswer& a) {
                                  if (a.index == 1) PostSave();
                                });
  }

  void PostSave() {
    ConfirmAndSave({.command = CommandFor(ReviewCommand::SaveSections),
                    .postData = "StaffIndex=" + platform::EscapeForServer(State().StaffIndex.Text()) +
                                "&RSaveSections=" + platform::EscapeForServer(IdList()) +
                                "&CareReviewID=" + platform::EscapeForServer(reviewId_),
                    .holds = true,
                    .pageIsNoReply = true,
                    .successWords = {"COMPLETED"},
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved =
                        [this](const std::string&) {
                          State().RecordsChanged = 1;
                          BackToBrowsing();
                        },
                    .failedTitle = core::kUnknownErrorTitle,
                    .failedText = core::kUnknownErrorText,
                    .onFailed = [] { Ready(); }});
  }

  void Cancel() {
    if (State().GuardUp()) return;
    BackToBrowsing();
  }

  // Both panels fade, the single button comes back and the home's list is
  // read again.
  void BackToBrowsing() {
    platform::TransitionTo(
        area_, {.alpha = 0, .time = kFade, .onComplete = core::Holding([this] {
                                             ModifyButton();
                                             modify_ = false;
                                             changed_ = false;
                                             if (!available_) return AskSections();
                                             platform::TransitionTo(
                                                 available_,
                                                 {.alpha = 0, .time = kFade, .onComplete = core::Holding([this] {
                                                                               available_.Remove();
                                                                               AskSections();
                                                                             })});
                                           })});
  }

  std::string reviewId_;
  bool readOnly_ = true, mayModify_ = false, modify_ = false, changed_ = false;
  std::vector<CareReviewSectionListRow> rows_;
  std::vector<size_t> shown_;
  std::vector<AvailableSection> offered_;
  DisplayObject buttons_, area_, available_;
  platform::TableView list_, offeredList_;
};

platform::SceneRegistrar<CareReviewOverlay> registrar("careReviewOverlay");

}  // namespace
}  // namespace carereview
