// Notes for many residents at once: a row for every resident of the
// device's care service group with their picture, a note, a red flag and a
// shortcut note, saved together in one post. The list can be narrowed by
// group and name while the notes are written; what was typed survives it.
#include <algorithm>
#include <memory>

#include "core/link/builders.h"
#include "core/link/pictures.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/foot_bar.h"
#include "core/toolkit/header.h"
#include "core/toolkit/images.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/red_flags.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/text_helpers.h"
#include "core/toolkit/theme.h"
#include "core/toolkit/time_field.h"
#include "handover/many_notes_rules.h"
#include "platform/files.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"

namespace theme = core::theme;

namespace handover {
namespace {

using core::OnRelease;
using core::State;
using platform::Color;
using platform::DisplayObject;

// Each name is the key of one drop-down's choice: the control is made with it, its value is read
// back by it, and Destroy and ShowControls clear it.
constexpr const char* kDateField = "txtDate";
constexpr const char* kGroupField = "txtCSG";
constexpr const char* kAllShortcutField = "txtMess";
constexpr const char* kSearchField = "txtSearch";
// The list runs from 176 to 176 + 535 = 711, which ends it above the foot controls centred on 740.
constexpr double kBandY = 100, kFilterY = 148, kListTop = 176, kListWidth = 1000, kListHeight = 535;
constexpr double kRowHeight = 140, kFootY = 740;

// Row numbers count from 1 in the drawn list, so row 3 gives "txtRedFlag3". The same name serves
// another resident once the list is narrowed, which is why ClearRows must empty these values
// before rows are drawn again.
std::string RowField(const char* prefix, size_t n) { return prefix + std::to_string(n); }

// The title doubles as the key: choices are looked up by it, and text is what then goes into the
// note.
struct Shortcut {
  std::string title, text;
};

// store_ holds the entries and listed_ the positions in it that are on screen. Rows are throwaway
// drawings of store_: their controls write straight into it, and BuildList can redraw them at any
// time without losing input.
class HandoverNote final : public core::Screen {
  // Only the fixed parts are drawn here. The three groups stay empty until replies arrive, and
  // their order matters: progress_ goes in after list_, and list_ after controls_, so that each is
  // drawn over the one before.
  void Create(const core::Params&) override {
    RemovePrevious();
    auto& s = State();
    DisplayObject band = platform::NewRect(512, kBandY, 1024, 42);
    band.SetFill(theme::kBand);
    View().Insert(band);
    View().Insert(core::PlacedText("Build Handover Note",
                                   {.x = 20, .y = kBandY, .size = 20, .font = "Arial-Bold", .anchorY = 0.5}));
    View().Insert(core::PlacedText("Set Shotcut Note:", {.x = 520, .y = kBandY, .font = "Arial-Bold", .anchorY = 0.5}));
    View().Insert(core::FootBar({.y = kFootY, .height = 56}));
    controls_ = platform::NewGroup();
    View().Insert(controls_);
    list_ = platform::NewGroup();
    View().Insert(list_);
    progress_ = platform::NewGroup();
    View().Insert(progress_);
    // Drawn first, so that a refused load still leaves a way out.
    View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = s.StaffName.Text()}));
  }

  // Starts a chain in which each reply sends the next request: groups, dates, residents, shortcut
  // notes. The first three pass ready = false because more is to come; the last leaves it at its
  // default.
  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    // Must be reset before the residents arrive, since ReadResidents picks the first list with
    // this filter.
    filter_ = {};
    FetchText("GetAvailableCareServicesGroups", {State().StaffIndex.Text()},
              [this](const std::string& r) { ReadGroups(r); }, {.ready = false});
  }

  // The search field is made in ShowControls, so a screen left while still loading has none; hence
  // the check on its handle. The named values are kept outside this object and would outlive it if
  // they were not cleared here.
  void Destroy() override {
    time_.ClosePicker();
    if (core::CoolEdit_GetHandle(kSearchField)) core::CoolEdit_Destroy(kSearchField);
    core::SuperDDRemoveListBox();
    for (const char* name : {kDateField, kGroupField, kAllShortcutField}) core::ClearListValue(name);
    ClearRows();
  }

  // Loading: the groups, the dates, the residents and the shortcut notes.

  void ReadGroups(const std::string& reply) {
    // The value "0" stands for no group filter. It is also what ShowControls preselects and what
    // is read back when nothing is chosen.
    groups_ = {{"0", "All CSG's"}};
    for (const auto& row : core::GetListDatasetFromResponse(core::DecodeReply(reply), true, "Æ", "ç"))
      groups_.push_back({row[1], row[2]});
    FetchText("BathDates", {}, [this](const std::string& r) { ReadDates(r); }, {.ready = false});
  }

  // Order counts here: the first date received becomes the preselected one in ShowControls.
  void ReadDates(const std::string& reply) {
    dates_.clear();
    for (const auto& row : core::GetListDatasetFromResponse(core::DecodeReply(reply), true, "|", "¬"))
      dates_.push_back({row[1], row[2]});
    FetchText("AllResidents3", {State().StaffIndex.Text(), State().CSGID.Text()},
              [this](const std::string& r) { ReadResidents(r); }, {.ready = false});
  }

  // listed_ holds positions in store_, so it has to be worked out again as soon as store_ is
  // replaced. Nothing is drawn yet; that waits for the pictures.
  void ReadResidents(const std::string& reply) {
    store_ = ManyNoteResidents(reply);
    Listed();
    FetchText("GetShortcutNotes", {}, [this](const std::string& r) { ReadShortcuts(r); });
  }

  // Shortcuts without a title are dropped, as the title is the only key to them. The controls are
  // drawn after the list is filled because the drop-down takes its choices then. With nobody
  // listed LoadPictures is not called: its progress bar is removed by the last picture's callback,
  // which would never come.
  void ReadShortcuts(const std::string& reply) {
    shortcuts_.clear();
    for (const auto& row : core::GetListDatasetFromResponse(core::DecodeReply(reply), true, "|", "¬"))
      if (!row[1].empty()) shortcuts_.push_back({row[1], row[2]});
    ShowControls();
    if (!listed_.empty()) LoadPictures();
  }

  // The controls above and below the list.

  core::ChoiceList ShortcutChoices() const {
    // Value and text are both the title, so it makes no difference which of the two a callback
    // reads back.
    core::ChoiceList rows;
    for (const auto& c : shortcuts_) rows.push_back({c.title, c.title});
    return rows;
  }

  // Runs after loading and again from Save. Old named values, the search field and the time picker
  // have to go before controls_ is emptied and filled, or the new controls would meet leftovers
  // under the same names.
  void ShowControls() {
    auto& s = State();
    // Drawn again when a save lifts the filter: the fields start anew.
    if (core::CoolEdit_GetHandle(kSearchField)) core::CoolEdit_Destroy(kSearchField);
    for (const char* name : {kDateField, kGroupField, kAllShortcutField}) core::ClearListValue(name);
    time_.ClosePicker();
    controls_.RemoveChildren();
    controls_.Insert(core::SuperDropDown(
        {.width = 300,
         .left = 660,
         .y = kBandY,
         .list = ShortcutChoices(),
         .name = kAllShortcutField,
         .selectFunction = [this](const std::string&, double,
                                  double) { platform::Soon(guard(), [this] { ShortcutForAll(); }); },
         .boxHeight = 30,
         .modalTitle = "Set Shotcut Note:"}));
    controls_.Insert(
        core::PlacedText("Filter By CSG:", {.x = 20, .y = kFilterY, .size = 15, .font = "Arial-Bold", .anchorY = 0.5}));
    // Choosing a group only changes filter_; the rows stay as they are until Apply Filter runs
    // Listed. The search field works the same way.
    DisplayObject group = core::SuperDropDown(
        {.width = 220,
         .left = 140,
         .y = kFilterY,
         .list = groups_,
         .name = kGroupField,
         .selectFunction = [this](const std::string&, double,
                                  double) { filter_.careGroup = core::GetListValue(kGroupField, "0").Text(); },
         .boxHeight = 30,
         .modalTitle = "Filter By CSG:"});
    group.Insert(core::SetListValue({.name = kGroupField, .value = "0", .text = "All CSG's", .x = 140, .y = kFilterY}));
    controls_.Insert(group);
    DisplayObject search =
        core::PlacedText("Search By " + s.ResidentNoun.Text() + ":",
                         {.x = 390, .y = kFilterY, .size = 15, .font = "Arial-Bold", .anchorY = 0.5});
    controls_.Insert(search);
    // The field starts at 400 plus the width of the label, whose length depends on the noun for
    // residents: a label 120 wide puts it at 520.
    core::CoolEdit({.startText = "",
                    .x = 400 + search.Width(),
                    .y = kFilterY - 2,
                    .width = 200,
                    .id = kSearchField,
                    .group = controls_,
                    .type = "restrict",
                    .onchange = [this](const platform::TouchEvent&) {
                      // Stored in lower case, so a search typed as "Smith" is held, and quoted in
                      // the alert of ApplyFilter, as "smith".
                      filter_.search = core::LowerCase(core::CoolEdit_GetText(kSearchField));
                    }});
    controls_.Insert(core::WideButton4({.text = "Apply Filter",
                                        .listener = OnRelease([this] { ApplyFilter(); }),
                                        .id = "filter",
                                        .x = 900,
                                        .y = kFilterY}));

    controls_.Insert(core::PlacedText("Date:", {.x = 20, .y = kFootY, .font = "Arial-Bold", .anchorY = 0.5}));
    DisplayObject date = core::SuperDropDown(
        {.width = 260,
         .left = 80,
         .y = kFootY,
         .list = dates_,
         .name = kDateField,
         .selectFunction =
             [this](const std::string&, double, double) {
               date_ = {core::GetListValue(kDateField, "").Text(), core::GetListText(kDateField, "").Text()};
             },
         .boxHeight = 30,
         .modalTitle = "Date:"});
    // The first date is taken only while none is chosen. When Save draws the controls again, date_
    // is already set and the user's choice is shown once more.
    if (date_.first.empty() && !dates_.empty()) date_ = {dates_.front()[0].Text(), dates_.front()[1].Text()};
    if (!date_.first.empty())
      date.Insert(
          core::SetListValue({.name = kDateField, .value = date_.first, .text = date_.second, .x = 80, .y = kFootY}));
    controls_.Insert(date);
    // The picker may not open while a network call is running.
    time_.Make(controls_, {.left = 440, .y = kFootY, .mayOpen = [] { return !State().NetworkCallOn.Truthy(); }});
    controls_.Insert(core::WideButton4(
        {.text = "Add Handover Note", .listener = OnRelease([this] { Save(); }), .id = "save", .x = 900, .y = kFootY}));
  }

  // The pictures, all fetched before the list is drawn.

  void LoadPictures() {
    // The list is built by whichever callback comes last, when steps_ reaches the size of listed_.
    // The order in which pictures arrive does not matter, but listed_ must keep its size until
    // then.
    progress_.RemoveChildren();
    progress_.Insert(
        core::PlacedText("Loading Images...", {.x = 437, .y = 360, .size = 18, .font = "Arial-Bold", .anchorY = 0.5}));
    DisplayObject track = platform::NewRect(512, 395, 250, 14);
    track.SetFill(theme::kBand).SetStroke(theme::kLine, 1);
    progress_.Insert(track);
    // The left end is 512 - 250 / 2 = 387, the left edge of the track. Anchored there, the bar
    // grows to the right as its width is set.
    bar_ = platform::NewRect(387, 395, 0, 14);
    bar_.SetAnchor(0, 0.5).SetFill(theme::kAccent);
    progress_.Insert(bar_);
    // Reset before the first request, so that a callback that comes at once is counted too.
    steps_ = 0;
    // The callback ignores its argument and counts every answer, whatever it says. A resident
    // whose picture did not arrive therefore does not hold up the list; BuildRow then shows an
    // empty frame.
    for (size_t i : listed_)
      Picture({.type = "Resident", .id = store_[i].clientId, .siteCode = true}, [this](const std::string&) {
        ++steps_;
        // The fourth of 10 pictures gives 250 * 4 / 10 = 100. The casts keep the division from
        // being cut to whole numbers.
        bar_.SetSize(250.0 * static_cast<double>(steps_) / static_cast<double>(listed_.size()), 14);
        if (steps_ == listed_.size()) {
          progress_.RemoveChildren();
          BuildList();
        }
      });
  }

  // The list.

  void Listed() {
    // Collects positions in ascending order, so the rows keep the order of store_. It draws
    // nothing: until BuildList has run, the rows on screen no longer match listed_.
    listed_.clear();
    for (size_t i = 0; i < store_.size(); ++i)
      if (Passes(store_[i], filter_)) listed_.push_back(i);
  }

  // Uses the number of rows last drawn, not the size of listed_, which may have changed by now.
  // When 12 rows are narrowed to 3, the values of rows 4 to 12 are cleared as well. A second call
  // finds rowFields_ at 0 and clears no values.
  void ClearRows() {
    core::DestroyMultiLineEdits();
    for (size_t n = 1; n <= rowFields_; ++n) {
      core::ClearListValue(RowField("txtRedFlag", n));
      core::ClearListValue(RowField("txtShortCut", n));
    }
    rowFields_ = 0;
  }

  // Draws every row anew from store_. ClearRows has to come first, while rowFields_ still counts
  // the old rows. Ten residents give a scroll height of 1400 in a window of 535.
  void BuildList() {
    ClearRows();
    list_.RemoveChildren();
    platform::ScrollView view({.left = 12,
                               .top = kListTop,
                               .width = kListWidth,
                               .height = kListHeight,
                               .scrollHeight = kRowHeight * static_cast<double>(listed_.size()),
                               .horizontalScrollDisabled = true});
    list_.Insert(view.View());
    // Rows count from 1 but positions from 0, so row 3 starts at 2 * 140 = 280.
    for (size_t n = 1; n <= listed_.size(); ++n) BuildRow(view.Content(), n, static_cast<double>(n - 1) * kRowHeight);
    rowFields_ = listed_.size();
  }

  // The callbacks keep the row number and look the resident up through listed_ when they run. This
  // holds as long as each change of listed_ is followed by BuildList before the user can touch a
  // row.
  void BuildRow(DisplayObject content, size_t n, double top) {
    ManyNoteEntry& entry = store_[listed_[n - 1]];
    DisplayObject row = platform::NewGroup();
    content.Insert(row);
    // 132 high in a row of 140, which leaves a gap of 4 above and below.
    DisplayObject band = platform::NewRect(kListWidth / 2, top + 70, kListWidth, 132);
    band.SetFill(theme::kMist);
    row.Insert(band);
    // Type, id and siteCode must be the same as in LoadPictures, or the name would not lead to the
    // fetched file.
    std::string file = core::PictureCacheName({.type = "Resident", .id = entry.clientId, .siteCode = true});
    if (!file.empty() && platform::FileExists(file, platform::Folder::Temporary)) {
      DisplayObject photo = platform::NewImageFile(platform::PathOf(file, platform::Folder::Temporary));
      // A file that exists may still fail to load as an image; then only the frame is shown.
      if (photo.Exists()) {
        core::fitImage(photo, 100, 120);
        photo.SetPosition(66, top + 70);
        row.Insert(photo);
      }
    }
    // Inserted after the photo, so that its outline lies over the photo's edges.
    DisplayObject frame = platform::NewRoundedRect(66, top + 70, 102, 122, 10);
    frame.SetFill(Color::Clear()).SetStroke(theme::kLine, 4);
    row.Insert(frame);
    row.Insert(
        core::PlacedText(entry.name, {.x = 130, .y = top + 22, .size = 18, .font = "Arial-Black", .anchorY = 0.5}));

    row.Insert(core::PlacedText("Red Flag Note:",
                                {.x = 130, .y = top + 62, .size = 14, .font = "Arial-Bold", .anchorY = 0.5}));
    // A stored value that matches no period is shown as "No"; the value itself is left as it is.
    std::string flagText = "No";
    for (const auto& f : core::kRedFlagPeriods)
      if (entry.redFlag == f.value) flagText = f.text;
    std::string flagField = RowField("txtRedFlag", n);
    DisplayObject flag = core::SuperDropDown({.width = 190,
                                              .left = 240,
                                              .y = top + 62,
                                              .list = core::RedFlagChoices(),
                                              .name = flagField,
                                              .direction = "up",
                                              .selectFunction =
                                                  [this, n, flagField](const std::string&, double, double) {
                                                    store_[listed_[n - 1]].redFlag =
                                                        core::GetListValue(flagField, "0").Text();
                                                  },
                                              .boxHeight = 30,
                                              .modalTitle = "Red Flag Note:"});
    flag.Insert(
        core::SetListValue({.name = flagField, .value = entry.redFlag, .text = flagText, .x = 240, .y = top + 62}));
    row.Insert(flag);

    row.Insert(core::PlacedText("Shortcut Note:",
                                {.x = 130, .y = top + 106, .size = 14, .font = "Arial-Bold", .anchorY = 0.5}));
    std::string shortcutField = RowField("txtShortCut", n);
    // Choosing a shortcut replaces the whole note of this row, including anything typed. If two
    // shortcuts share a title, the later one wins, since the loop does not stop at the first
    // match.
    DisplayObject shortcut = core::SuperDropDown({.width = 190,
                                                  .left = 240,
                                                  .y = top + 106,
                                                  .list = ShortcutChoices(),
                                                  .name = shortcutField,
                                                  .direction = "up",
                                                  .selectFunction =
                                                      [this, n, shortcutField](const std::string&, double, double) {
                                                        ManyNoteEntry& e = store_[listed_[n - 1]];
                                                        e.shortcut = core::GetListText(shortcutField, "").Text();
                                                        for (const auto& c : shortcuts_)
                                                          if (c.title == e.shortcut) e.text = c.text;
                                                        // BuildList removes the very drop-down whose
                                                        // callback is running, so the redraw is put off
                                                        // until the callback has returned. It is needed to
                                                        // show the new text in the edit box.
                                                        platform::Soon(guard(), [this] { BuildList(); });
                                                      },
                                                  .boxHeight = 30,
                                                  .modalTitle = "Shortcut Note:"});
    if (!entry.shortcut.empty())
      shortcut.Insert(core::SetListValue(
          {.name = shortcutField, .value = entry.shortcut, .text = entry.shortcut, .x = 240, .y = top + 106}));
    row.Insert(shortcut);

    // The listener receives the number of the edit, which is used as the row number. This relies
    // on BuildList destroying the old edits first and then making exactly one per row, from the
    // top down.
    row.Insert(core::MultilineLabelEdit({.text = entry.text,
                                         .x = 470,
                                         .y = top + 70,
                                         .width = 370,
                                         .height = 60,
                                         .fontSize = 13,
                                         .saveListener =
                                             [this](int number, const std::string&) {
                                               size_t k = static_cast<size_t>(number);
                                               // Rejects a number without a row. A negative one
                                               // becomes a huge size_t in the cast and fails the
                                               // upper bound; 0 fails the lower.
                                               if (k >= 1 && k <= listed_.size())
                                                 store_[listed_[k - 1]].text = core::GetMultiLineText(number);
                                             },
                                         .title = "Handover Note for " + entry.name})
                   .group);
    // The first row has nothing above it, and n - 2 would wrap round there. "Above" means the row
    // on screen: with residents 2 and 7 listed, the button on the second row copies from 2 to 7.
    // Only the text is copied, not the red flag or the shortcut.
    if (n > 1) {
      DisplayObject copy = platform::NewImage("Images/copyIcon.png", 56, 56);
      copy.SetPosition(950, top + 70);
      copy.OnTouch(OnRelease([this, n] {
        store_[listed_[n - 1]].text = store_[listed_[n - 2]].text;
        platform::Soon(guard(), [this] { BuildList(); });
      }));
      row.Insert(copy);
    }
    DisplayObject line = platform::NewRect(kListWidth / 2, top + kRowHeight - 1, kListWidth, 1);
    line.SetFill(theme::kLine);
    row.Insert(line);
  }

  // Changes only the residents now listed; those filtered out keep their notes. It overwrites
  // typed text, but leaves each entry's own shortcut title, and so the row's drop-down, as it was.
  void ShortcutForAll() {
    std::string title = core::GetListText(kAllShortcutField, "").Text();
    for (const auto& c : shortcuts_)
      if (c.title == title)
        for (size_t i : listed_) store_[i].text = c.text;
    BuildList();
  }

  // The alert is tied to the search text: a group without residents, with no search, just gives an
  // empty list.
  void ApplyFilter() {
    if (State().GuardUp()) return;
    Listed();
    if (listed_.empty() && !filter_.search.empty()) {
      auto& s = State();
      core::ShowSimpleAlert(
          "No Matching " + s.ResidentPlural.Text(),
          "Your search for '" + filter_.search + "' has not matched with any " + s.ResidentPluralL.Text() + ".");
    }
    BuildList();
  }

  // Saving: the whole list, never a narrowed one.

  void Save() {
    // Post sends only what is in listed_, so a shorter list is widened first and the user has to
    // press again. The sizes are compared rather than filter_, so a filter that lets everyone
    // through, or one not yet applied, goes straight to the question.
    auto& s = State();
    if (s.HaltNav.Truthy()) return;
    if (!store_.empty() && listed_.size() < store_.size()) {
      filter_ = {};
      // Read before ShowControls, which makes the time field anew, and put back afterwards. The
      // date needs no such step because date_ keeps it.
      std::string time = time_.Text();
      ShowControls();
      time_.SetText(time);
      Listed();
      BuildList();
      core::ShowSimpleAlert("Check Data",
                            "You were filtering your results.  Please check the data and touch Add Handover Note "
                            "again to save your data.");
      return Ready();
    }
    core::ShowSimpleQuestion(guard(), "Everything Correct?",
                             "Have you checked all the notes and is everything OK to save?",
                             // Nothing leaves the screen while the question stands.
                             core::Holding([this](const core::DialogAnswer& a) {
                               if (a.button == 1) return Post();
                               Ready();
                             }));
  }

  // The pointers lead into store_, which must not change until the save string has been made from
  // them. An empty string means there is nothing to store, and no request is sent.
  void Post() {
    std::vector<const ManyNoteEntry*> listed;
    for (size_t i : listed_) listed.push_back(&store_[i]);
    std::string records = ManyNoteSaveString(listed);
    if (records.empty()) {
      core::ShowSimpleAlert("No Note Entries", "No note entries have been added.  Nothing to save.");
      return Ready();
    }
    core::NetworkParamsBuilder body(true);
    // Seconds are added to the chosen time: 14:30 makes the date value end in "14:30:00".
    body.Append("SavedBy", State().StaffIndex.Text())
        .Append("NoteDate", date_.first + " " + time_.Text() + ":00")
        .Append("NoteTitle", "")
        .Append("SaveString", records);
    // goBack is off because onSaved loads the home page itself. After a failure the screen and
    // store_ stay as they were, so the user can try again.
    ConfirmAndSave({.command = "CreateHandoverNote",
                    .postData = body.postString(),
                    .holds = true,
                    .successWords = {"COMPLETED"},
                    .savedTitle = "Records Saved",
                    .savedText = "Your handover note record has been saved.",
                    .goBack = false,
                    .onSaved =
                        [](const std::string&) {
                          Ready();
                          core::LoadScreen(State().HomePage.Text(), {.effect = "slideLeft"});
                        },
                    .failedTitle = "unknown Error",
                    .failedText = "There was an unknown error saving your record.  Please contact support.",
                    .onFailed = [] { Ready(); }});
  }

  std::vector<ManyNoteEntry> store_;
  // Positions in store_, ascending and without duplicates. Any change to the size or order of
  // store_ makes them invalid.
  std::vector<size_t> listed_;
  ManyNoteFilter filter_;
  core::ChoiceList groups_, dates_;
  std::vector<Shortcut> shortcuts_;
  std::pair<std::string, std::string> date_;  // value and text
  // rowFields_ is the number of rows whose named values may be set; steps_ counts the pictures
  // answered so far.
  size_t rowFields_ = 0, steps_ = 0;
  core::TimeField time_;
  DisplayObject controls_, list_, progress_, bar_;
};

platform::SceneRegistrar<HandoverNote> registrar("handoverNote");

}  // namespace
}  // namespace handover
