// The administrator's note filtering groups: the groups that the handover
// offers, each an including or excluding list of note filters, and the
// filters themselves, switched on or off in each group. The system's own
// filters are only switched; the site's own are also renamed and deleted.
#include <optional>

#include "admin/admin_menu_host.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/framed_boxes.h"
#include "core/toolkit/header.h"
#include "core/toolkit/images.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "handover/filter_list.h"
#include "handover/note_filter_rules.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/transition.h"

namespace theme = core::theme;

namespace handover {
namespace {

using core::OnRelease;
using core::State;
using platform::DisplayObject;

// The toolkit keeps fields and chosen values under these names, so creating, reading and dropping
// one must use the same name.
constexpr const char* kGroupField = "noteGroups";
constexpr const char* kNameField = "txtFilterName";
constexpr const char* kCodeField = "txtFilterCode";
// The list ends at 176 + 356 = 532, which leaves 14 above the panel at 546. A change to one of
// these heights has to keep that gap.
constexpr double kTitleY = 100, kGroupY = 146, kListTop = 176, kListHeight = 356, kPanelTop = 546;
constexpr double kLeft = 92, kWidth = 840;

// Which filter the panel edits: none, a new one, or a row of the list.
struct Editing {
  // While this is false the panel shows the help text and row has no meaning.
  bool open = false;
  // A position in filters_, not a FilterIndex, so it holds only until the list is fetched again.
  std::optional<size_t> row;  // none: a new filter
};

// Create lays out empty groups and Show starts Load, which asks for the groups and then, through
// FetchFilters, for the filters of group_. That second reply draws the rest. Edit and EditNew open
// a form through DrawPanel; Save, DeleteFilter and Cancel lead back to ShowHelp or to a new fetch.
// The callbacks share group_, filters_ and editing_, so these must be set before anything is
// redrawn from them.
class NoteFiltering final : public core::Screen {
  void Create(const core::Params& params) override {
    RemovePrevious();
    auto& s = State();
    // Only an Origin of 1 brings the administrator's buttons and menu tab; otherwise the header
    // has no button set.
    admin_ = platform::Field(params, "Origin").Number() == 1;
    View().Insert(core::CreateStandardHeader({.buttonSet = admin_ ? std::optional<int>(11) : std::nullopt,
                                              .staffName = s.StaffName.Text(),
                                              .helpContext = "Note Filtering"}));
    if (admin_) View().Insert(admin::AdminMenuTab([] { return !State().GuardUp(); }));
    // Stays empty until the first filters arrive, when BuildTop fills it.
    top_ = platform::NewGroup();
    View().Insert(top_);
    // The highlight is worked out from editing_ whenever the list asks, so a change of editing_
    // needs a Redraw to show. For a new filter the row is empty and equals no position, so no row
    // is highlighted.
    list_.Make(View(), guard(),
               {.left = kLeft,
                .top = kListTop,
                .width = kWidth,
                .height = kListHeight,
                .highlighted = [this](size_t i) { return editing_.open && editing_.row == i; },
                .onRow = [this](size_t i) { Edit(i); }});
    panel_ = platform::NewGroup();
    View().Insert(panel_);
  }

  void Show(platform::Phase phase) override {
    // Other phases are passed over, so that one showing does not load twice.
    if (phase == platform::Phase::Did) Load();
  }

  void Destroy() override {
    // The edit fields, the drop-down's list box and its value are reached by name and not through
    // members, so they are dropped here explicitly.
    DropFields();
    core::SuperDDRemoveListBox();
    core::ClearListValue(kGroupField);
  }

  // Loading: the groups, then the filters of the default group.

  void Load() {
    // The loading display stays up across both requests, and both outcomes of FetchFilters take it
    // away.
    loading_ = core::DisplayLoading();
    View().Insert(loading_);
    core::DisplayLoadingStatus("Getting Note Filters...");
    core::MakeNetworkCall(guard(), core::Holding([this](const core::NetworkResponseEvent& e) {
                            core::Rows rows;
                            // Refused, the groups stay as they were; the
                            // filters are asked for all the same.
                            if (core::LoadDataSet(e, rows)) groups_ = NoteFilterGroups(rows);
                            // Goes back to the default group on every load, since the group chosen
                            // before may just have been deleted.
                            group_ = "1";
                            FetchFilters();
                          }),
                          "GetNoteFilteringGroups", {});
  }

  // Asks for the filters of whatever group_ holds, so callers set group_ first. Load reaches it
  // after the groups; choosing a group, adding a filter and deleting one call it directly and
  // leave groups_ alone.
  void FetchFilters() {
    core::MakeNetworkCall(guard(), core::Holding([this](const core::NetworkResponseEvent& e) {
                            core::Rows rows;
                            if (!core::LoadDataSet(e, rows)) {
                              // The screen can still be left through its
                              // header, drawn from the start.
                              core::ClearLoading();
                              loading_.Remove();
                              return Ready();
                            }
                            filters_ = NoteFilterRows(rows);
                            // Cleared before the list is shown: a position kept from the old rows
                            // could highlight, or save over, a different filter.
                            editing_ = {};
                            core::ClearLoading();
                            loading_.Remove();
                            // The title and buttons are built once, but the group choice is
                            // rebuilt after every successful fetch because its rows and its
                            // caption may have changed.
                            if (!built_) BuildTop();
                            ShowGroupChoice();
                            list_.Show(filters_);
                            ShowHelp();
                            Ready();
                          }),
                          "GetNoteFilters", {group_});
  }

  void BuildTop() {
    // Set once and never cleared, so later fetches do not insert a second title row.
    built_ = true;
    top_.Insert(core::PlacedText("Filter Note Types...",
                                 {.x = kLeft, .y = kTitleY, .size = 20, .font = "Arial-Bold", .anchorY = 0.5}));
    top_.Insert(core::PlacedText("Filter Group", {.x = kLeft, .y = kGroupY, .font = "Arial-Bold", .anchorY = 0.5}));
    // The drop-down has a group of its own so that ShowGroupChoice can empty it without touching
    // the title and the buttons.
    groupChoice_ = platform::NewGroup();
    top_.Insert(groupChoice_);
    top_.Insert(core::WideButton4({.text = "Add Filter Group",
                                   .listener = OnRelease([this] { AddGroup(); }),
                                   .id = "addGroup",
                                   .x = 720,
                                   .y = kGroupY}));
    top_.Insert(core::StandardImage(
        {.name = "crossiconsmall.jpg", .x = 880, .y = kGroupY, .listener = OnRelease([this] { DeleteGroup(); })}));
    // Made transparent only after its children are in, so that the whole row fades in together.
    top_.SetAlpha(0);
    platform::TransitionTo(top_, {.alpha = 1, .time = 1000});
  }

  void ShowGroupChoice() {
    groupChoice_.RemoveChildren();
    // The old value goes before the new field is made; SetListValue below then records group_
    // under the same name.
    core::ClearListValue(kGroupField);
    core::ChoiceList rows;
    // The caption when no listed group has the id in group_, as when the groups were refused on
    // the first load. Otherwise the matching group's shown text replaces it.
    std::string shown = "Default (Exclude)";
    for (const auto& g : groups_) {
      rows.push_back({g.id, g.shown});
      if (g.id == group_) shown = g.shown;
    }
    DisplayObject field = core::SuperDropDown({.width = 320,
                                               .left = 210,
                                               .y = kGroupY,
                                               .list = rows,
                                               .name = kGroupField,
                                               .selectFunction =
                                                   [this](const std::string&, double, double) {
                                                     // The callback's own arguments are ignored. A later
                                                     // step reads the choice back by the field's name,
                                                     // with the default group "1" if there is none, and
                                                     // then fetches.
                                                     platform::Soon(guard(), [this] {
                                                       group_ = core::GetListValue(kGroupField, "1").Text();
                                                       FetchFilters();
                                                     });
                                                   },
                                               .boxHeight = 30,
                                               .modalTitle = "Filter Group"});
    field.Insert(core::SetListValue({.name = kGroupField, .value = group_, .text = shown, .x = 210, .y = kGroupY}));
    groupChoice_.Insert(field);
  }

  // The panel below the list.

  void DropFields() {
    // The fields exist only while an editable form is drawn, not beside the help text or for a
    // system default, so each is looked up before it is destroyed.
    for (const char* id : {kNameField, kCodeField})
      if (core::CoolEdit_GetHandle(id)) core::CoolEdit_Destroy(id);
  }

  // The panel's resting state, which also serves as Cancel. Whatever was typed or switched in the
  // form is discarded, since nothing is posted before Save.
  void ShowHelp() {
    DropFields();
    // Comes before the Redraw below, which would otherwise highlight the old row again.
    editing_ = {};
    panel_.RemoveChildren();
    list_.Redraw();
    panel_.Insert(
        core::PlacedText("Here you can set which notes to exclude when excluding handover notes.\n\n"
                         "Click on a filtering type to edit it.\n\n"
                         "Please note red filters are system defaults and therefore can only be toggled on/off",
                         {.x = kLeft, .y = kPanelTop + 80, .size = 15, .width = 560, .anchorY = 0.5}));
    panel_.Insert(core::WideButton4({.text = "Add New Filter",
                                     .listener = OnRelease([this] { EditNew(); }),
                                     .id = "addFilter",
                                     .x = 820,
                                     .y = kPanelTop + 80}));
  }

  void EditNew() {
    if (State().GuardUp()) return;
    // Open with no row means a new filter: DrawPanel then offers "Add Filter" and no Delete.
    editing_ = {.open = true};
    // The blank row has no state, so the form starts switched off.
    DrawPanel({.FilterIndex = "0"});
  }

  void Edit(size_t i) {
    // The position comes from the list's callback and is checked before filters_ is read with it.
    if (State().GuardUp() || i >= filters_.size()) return;
    // DrawPanel reads editing_ for the highlight, the captions and the Delete button, so it is set
    // first.
    editing_ = {.open = true, .row = i};
    DrawPanel(filters_[i]);
  }

  // Draws the form for the filter given, with editing_ already telling whether it is a row or new.
  // The old fields are destroyed by name before the group that holds them is emptied.
  void DrawPanel(const NoteFilterRow& f) {
    DropFields();
    panel_.RemoveChildren();
    list_.Redraw();
    // The row is tested first because a new filter carries index "0", which SystemDefault would
    // count among those up to 15.
    bool fixed = editing_.row && f.SystemDefault();
    panel_.Insert(core::PlacedText(
        "Filter Name", {.x = kLeft, .y = kPanelTop + 16, .size = 15, .font = "Arial-Bold", .anchorY = 0.5}));
    panel_.Insert(core::PlacedText(
        "Filter Code", {.x = kLeft + 330, .y = kPanelTop + 16, .size = 15, .font = "Arial-Bold", .anchorY = 0.5}));
    // A system default gets labels in place of edit fields, which is why Save must not read the
    // fields for it.
    if (fixed) {
      for (auto [text, x] : {std::pair{f.FilterName, kLeft}, {f.FilterCode, kLeft + 330}})
        panel_.Insert(core::CreateBoxedLabelNew(
            {.text = text, .x = x, .y = kPanelTop + 56, .width = 300, .colourMode = 1, .height = 36}));
      panel_.Insert(core::PlacedText("This is a system default and can only be toggled on/off",
                                     {.x = kLeft, .y = kPanelTop + 100, .size = 14, .anchorY = 0.5}));
    } else {
      core::CoolEdit({.startText = f.FilterName,
                      .x = kLeft,
                      .y = kPanelTop + 40,
                      .width = 300,
                      .id = kNameField,
                      .group = panel_});
      core::CoolEdit({.startText = f.FilterCode,
                      .x = kLeft + 330,
                      .y = kPanelTop + 40,
                      .width = 300,
                      .id = kCodeField,
                      .group = panel_});
    }
    DisplayObject box = platform::NewRoundedRect(kLeft + 740, kPanelTop + 52, 120, 78, 8);
    box.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    panel_.Insert(box);
    panel_.Insert(core::PlacedText(
        "Filter", {.x = kLeft + 715, .y = kPanelTop + 28, .size = 15, .font = "Arial-Bold", .anchorY = 0.5}));
    // Holds the switch's state until Save. The switch changes only this, not the row in filters_,
    // so Cancel has nothing to undo.
    on_ = editing_.row && f.IsOn();
    platform::Switch toggle =
        core::CreateOnOffButton({.left = kLeft + 705,
                                 .top = kPanelTop + 48,
                                 .id = "filterOn",
                                 .initState = on_,
                                 .onSwitch = [this](const core::SwitchEvent& e) { on_ = e.isOn; }});
    panel_.Insert(toggle.View());
    double y = kPanelTop + 150;
    panel_.Insert(core::WideButton4({.text = editing_.row ? "Update" : "Add Filter",
                                     .listener = OnRelease([this] { Save(); }),
                                     .id = "saveFilter",
                                     .x = kLeft + 110,
                                     .y = y}));
    panel_.Insert(core::WideButton4(
        {.text = "Cancel", .listener = OnRelease([this] { ShowHelp(); }), .id = "cancel", .x = kLeft + 360, .y = y}));
    // Neither a new filter nor a system default can be deleted.
    if (editing_.row && !fixed)
      panel_.Insert(core::WideButton4({.text = "Delete",
                                       .listener = OnRelease([this] { DeleteFilter(); }),
                                       .id = "deleteFilter",
                                       .x = kLeft + 610,
                                       .y = y}));
  }

  // Saving a filter, and deleting one of the site's own.

  void Save() {
    if (State().GuardUp() || !editing_.open) return;
    // Row, name, code and state are copied here and captured by value, so the reply applies what
    // was sent even if the form has changed since.
    std::optional<size_t> row = editing_.row;
    bool fixed = row && filters_[*row].SystemDefault();
    // For a system default no edit fields exist, so its stored name and code are sent back
    // unchanged and only the state can differ.
    std::string name = fixed ? filters_[*row].FilterName : core::CoolEdit_GetText(kNameField);
    std::string code = fixed ? filters_[*row].FilterCode : core::CoolEdit_GetText(kCodeField);
    // More than a courtesy to the user: an empty name in this same command means deletion, so it
    // must never get past here.
    if (name.empty()) return core::ShowSimpleAlert("No Filter Name", "Please enter a Filter Name");
    if (code.empty()) return core::ShowSimpleAlert("No Filter Code", "Please enter a Filter Code");
    bool on = on_;
    // A row sends its own index and a new filter sends "0". Switching on the row with index "21"
    // posts "21" with FilterDefault "1".
    ConfirmAndSave({.command = "UpdateNoteFilter",
                    .postData = UpdateNoteFilterBody(group_, row ? filters_[*row].FilterIndex : "0", name, code, on),
                    .successWords = {"Completed"},
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved =
                        [this, row, fixed, name, code, on](const std::string&) {
                          // The number of a new filter is not known here, so the list is fetched
                          // again; a changed row is simply updated in place.
                          if (!row) return FetchFilters();
                          // The list may have been replaced by a shorter one while the reply was
                          // awaited.
                          if (*row >= filters_.size()) return;
                          NoteFilterRow& f = filters_[*row];
                          if (!fixed) f.FilterName = name, f.FilterCode = code;
                          // Kept in the reply's own form, because IsOn compares with "1".
                          f.On = on ? "1" : "0";
                          list_.Show(filters_);
                          ShowHelp();
                        },
                    .failedTitle = "unknown Error",
                    .failedText = "There was an unknown error saving your record.  Please contact support."});
  }

  void DeleteFilter() {
    // Without a row there is nothing to delete, as for a new filter.
    if (State().GuardUp() || !editing_.row) return;
    const NoteFilterRow& f = filters_[*editing_.row];
    // The same command as Save, turned into a deletion by its empty name. The body is built at
    // once, so the reference f is not needed when the reply comes; the list is then fetched again,
    // as the later positions have moved.
    ConfirmAndSave(
        {.questionTitle = "Remove Note Filter?",
         .questionText = "Are you sure you want to delete this note filter? This will remove this filter "
                         "from all filter groups.",
         .command = "UpdateNoteFilter",
         .postData = UpdateNoteFilterBody(group_, f.FilterIndex, "", core::CoolEdit_GetText(kCodeField), false),
         .successWords = {"Completed"},
         .savedTitle = "",
         .goBack = false,
         .onSaved = [this](const std::string&) { FetchFilters(); },
         .failedTitle = "unknown Error",
         .failedText = "There was an unknown error saving your record.  Please contact support."});
  }

  // The groups.

  void DeleteGroup() {
    if (State().GuardUp()) return;
    auto id = core::ReadNumber<long long>(group_);
    // An id that does not read as a number is refused just like the default group.
    if (!id || *id == 1) return core::ShowSimpleAlert("Error", "You cannot delete the default filtering group!");
    // The id is copied for the request, since group_ changes once the deletion has succeeded.
    std::string group = group_;
    ConfirmAndSave({.questionTitle = "Delete Filter Group?",
                    .questionText = "Are you sure you want to delete this Filter Group?",
                    .command = "DeleteNoteFilterGroup",
                    .parameters = std::vector<std::string>{group},
                    .holds = true,
                    .pageIsNoReply = true,
                    .successWords = {"Completed"},
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved =
                        [this](const std::string&) {
                          core::ShowSimpleAlert("Group Deleted", "Group has been successfully deleted.");
                          // The deleted group can no longer be asked for. Load then fetches the
                          // groups too, so that it also leaves the drop-down.
                          group_ = "1";
                          Load();
                        },
                    .failedTitle = core::kUnknownErrorTitle,
                    .failedText = core::kUnknownErrorText});
  }

  void AddGroup() {
    // A second press while an overlay is up must not open another.
    if (State().GuardUp() || State().OverlayShow.Truthy()) return;
    DropFields();
    cover_.Remove();
    cover_ = core::FadeScreen();
    View().Insert(cover_);
    // Cleared so that a 1 left by something earlier is not taken for a new group when the overlay
    // ends.
    State().RecordsChanged = 0;
    core::OverlayShow("noteFiltering_AddGroup", "fromLeft", platform::MakeParams({}));
    // If the overlay did not come up, the cover is removed here and does not wait for
    // OverlayEnded.
    if (!State().OverlayShow.Truthy()) cover_.Remove();
  }

  // Serves both the administrator's menu, whose choice is passed on before any of the state below
  // is touched, and the overlay that adds a group.
  void OverlayEnded(const std::string& name) override {
    cover_.Remove();
    auto& s = State();
    if (name == "adminOverlay") return admin::DispatchAdminMenuChoice({.jump = admin::JumpVariant::Load});
    // AddGroup refuses to open while this is truthy.
    s.OverlayShow = false;
    // A 1 says that a group was made: the flag is used up and everything is loaded again from the
    // default group. Otherwise the lists stay as they are.
    if (s.RecordsChanged.Number() == 1) {
      s.RecordsChanged = 0;
      group_ = "1";
      return Load();
    }
    // The panel's fields went with the overlay's opening.
    if (editing_.open) ShowHelp();
  }

  bool admin_ = false, built_ = false, on_ = false;
  // The id is kept as text, as the replies give it and the requests send it.
  std::string group_ = "1";
  std::vector<NoteFilterGroup> groups_;
  std::vector<NoteFilterRow> filters_;
  Editing editing_;
  FilterList list_;
  DisplayObject top_, groupChoice_, panel_, loading_, cover_;
};

platform::SceneRegistrar<NoteFiltering> registrar("noteFiltering");

}  // namespace
}  // namespace handover
