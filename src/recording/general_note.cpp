// A note for one resident or several: the carer ticks the residents, writes
// the note or takes one of the home's shortcut texts, may add a picture or
// a video, a red flag and a health issue, and files it. The server stores
// the note for every ticked resident on that resident's own site.
#include <algorithm>

#include "core/link/pictures.h"
#include "core/link/upload_then_post.h"
#include "core/navigation/navigation.h"
#include "core/relatives.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/header.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/picture_slot.h"
#include "core/toolkit/red_flags.h"
#include "core/toolkit/text_helpers.h"
#include "core/toolkit/theme.h"
#include "core/toolkit/time_field.h"
#include "platform/http.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "platform/widget_scroll.h"
#include "recording/note_rules.h"
#include "recording/record_lists.h"
#include "recording/resident_board.h"
#include "recording/wording.h"

namespace theme = core::theme;

namespace recording {
namespace {

using core::LowerCase;
using core::OnRelease;
using core::State;
using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// These names are the keys of the fields' values: what a list holds is set, read and cleared by
// name and not through the object drawn. That is why Destroy and ResetNote clear them one by one.
constexpr const char* kSearchField = "txtSearch";
constexpr const char* kDateField = "txtDate";
constexpr const char* kRedFlagField = "txtRedFlag";
constexpr const char* kIssueField = "txtHealthIssues";

// The tiles and the form below them on the left, the shortcut texts and
// the picture frame to their right, the two pictures at the right edge and
// the bottom bar across.
constexpr double kMargin = 30, kTitleY = 82, kSearchY = 122;
// The board ends at 156 + 314 = 470, which leaves 20 above the date row at 490. A taller board
// needs the form moved down with it.
constexpr double kBoardTop = 156, kBoardWidth = 500, kBoardHeight = 314;
constexpr double kDateY = 490, kNoteCaptionY = 518, kNoteY = 570, kNoteHeight = 84;
constexpr double kRightLeft = 550, kShortcutTop = 140, kShortcutWidth = 360, kShortcutHeight = 165;
constexpr double kShortcutRowHeight = 40;
constexpr double kFrameCaptionY = 332, kFrameTop = 348, kFrameWidth = 360, kFrameHeight = 225;
constexpr double kEdgeX = 968, kHandoverY = 190, kMediaY = 290, kEdgeSize = 70;
// The bar runs from 618 to the foot at 768 and carries two rows of controls, centred at 652 and
// 722.
constexpr double kBarTop = 618, kBarRow1 = 652, kBarRow2 = 722, kSaveX = 900;
// The line of chosen residents stands in the bottom bar between its buttons.
constexpr double kSelectedX = 195, kSelectedLineX = 350, kSelectedWidth = 470;
// The waits before a picture goes up, in ms: a photo is captured first, a
// picture of the overlay is written by it first.
constexpr double kPhotoDelayMs = 200, kPictureDelayMs = 1000;
// The shortest note the home takes, in characters.
constexpr size_t kShortestNote = 5;

// Reads the session's flag, not one of this screen's, so a request started elsewhere blocks the
// taps here as well.
bool RequestRunning() { return State().NetworkCallOn.Truthy(); }

// The text passes through Worded, so callers may write tags such as <ResidentNoun> in it. The
// anchor makes x the left edge and y the middle of the line.
DisplayObject Caption(const std::string& text, double x, double y, double size = 16) {
  DisplayObject label =
      platform::NewText({.text = Worded(text), .font = "Arial-Bold", .size = size, .color = theme::kInk});
  label.SetAnchor(0, 0.5).SetPosition(x, y);
  return label;
}

// Counts characters rather than bytes in UTF-8 text: a byte of the form 10xxxxxx continues a
// character and is left out. "café" takes five bytes but counts as four, so it is still too short
// for kShortestNote.
size_t Characters(const std::string& text) {
  return static_cast<size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Create draws the fixed parts, then every entry runs Load, whose replies follow one another:
// dates, residents, shortcut texts, and then the form and the tiles. Three flags steer the rest.
// formBuilt_ tells whether the form's fields exist, firstList_ whether the next list may tick the
// resident the note was opened for, and saving_ locks the ticks, the search and the picture from
// StartSave until the save fails or the note is reset.
class GeneralNote final : public core::Screen {
 public:
  ~GeneralNote() override {
    uploads_.Stop();
    // Destroy leaves the search field in place, so it is taken down here, and only if a field by
    // that name still exists.
    if (core::CoolEdit_GetHandle(kSearchField)) core::CoolEdit_Destroy(kSearchField);
  }

 private:
  void Create(const core::Params& params) override {
    core::StoreExternalSiteUser();
    RemovePrevious();
    auto& s = State();
    // Both modes are read once and ResetNote leaves them alone, so they hold for the life of the
    // screen, whatever the session says later.
    relative_ = core::RelativesMode();
    many_ = core::Is(s.Multiselect, 1);
    ReadParams(params);

    DisplayObject back = platform::NewRect(512, 384, platform::kCanvasWidth, platform::kCanvasHeight);
    back.SetFill(theme::kMist);
    View().Insert(back);
    View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = s.StaffName.Text()}));
    View().Insert(Caption(many_ ? "Add a note for a <ResidentNoun>(s)" : "Add a note for a <ResidentNoun>", kMargin,
                          kTitleY, 22));
    View().Insert(Caption(many_ ? "Select a <ResidentNoun>(s):" : "Select a <ResidentNoun>:", kMargin, kSearchY));
    board_.Make(View(), {.left = kMargin,
                         .top = kBoardTop,
                         .width = kBoardWidth,
                         .height = kBoardHeight,
                         .tiles = {.perRow = 4,
                                   .otherSiteRowHeight = 175,
                                   .homeRowHeight = 150,
                                   .pictureWidth = 80,
                                   .pictureHeight = 100,
                                   .knownStatusOnly = true},
                         .onTileTap = [this](size_t i) { TapTile(i); }});

    View().Insert(Caption("Shortcut Messages:", kRightLeft, kSearchY));
    DisplayObject frame = platform::NewRect(kRightLeft + kShortcutWidth / 2, kShortcutTop + kShortcutHeight / 2,
                                            kShortcutWidth, kShortcutHeight);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    View().Insert(frame);
    // A group of its own above the frame, so that ShowShortcuts and ResetNote can empty the list
    // without removing the frame.
    shortcutArea_ = platform::NewGroup();
    View().Insert(shortcutArea_);

    View().Insert(Caption("Add Image or Video:", kRightLeft, kFrameCaptionY));
    // mayAct is a callback so that the slot gets the answer of the moment: a picture must not
    // change while StartSave is sending it.
    slot_.Make(View(), guard(),
               {.left = kRightLeft,
                .top = kFrameTop,
                .number = 1,
                .width = kFrameWidth,
                .height = kFrameHeight,
                .emptyPicture = "Images/blankImage2.png",
                .moreOptionsButton = false,
                .fitPictures = true,
                .mayAct = [this] { return !RequestRunning() && !saving_; }});
    // A relative may write a note but not open the staff's handover notes.
    if (!relative_)
      View().Insert(core::StandardImage({.name = "handoverNote.png",
                                         .x = kEdgeX,
                                         .y = kHandoverY,
                                         .listener = OnRelease([this] { OpenHandoverNote(); }),
                                         .width = kEdgeSize,
                                         .height = kEdgeSize}));
    View().Insert(core::StandardImage({.name = "moreOptions2.png",
                                       .x = kEdgeX,
                                       .y = kMediaY,
                                       .listener = OnRelease([this] { OpenMedia(); }),
                                       .width = kEdgeSize,
                                       .height = kEdgeSize}));

    // Inserted before the buttons and the form, whose lower rows have to lie on top of it. From
    // 618 to 768 it is 150 high and centred at 693.
    DisplayObject band = platform::NewRect(512, kBarTop + (768 - kBarTop) / 2, platform::kCanvasWidth, 768 - kBarTop);
    band.SetFill(theme::kBand);
    View().Insert(band);
    View().Insert(core::WideButton4({.text = "Flag Note",
                                     .listener = OnRelease([this] { OpenFlags(); }),
                                     .id = "flagNote",
                                     .x = 100,
                                     .y = kBarRow2}));
    // Both controls stand before the first reply arrives. Save does nothing until the form is
    // built, so an early tap on its button is harmless.
    BuildSearch();
    ShowSaveButton();
  }

  // A table that is no table (a number, say) counts as none.
  void ReadParams(const core::Params& params) {
    loaded_ = {.clientId = platform::Field(params, "ClientID").Text(),
               .clientGuid = platform::Field(params, "ClientGUID").Text()};
    // Emptied first, so that a visit without a ClientID keeps nothing of the one before. In that
    // case a health issue or cacheData handed over with the params is ignored too.
    issueToChoose_ = clientName_ = clientSex_ = "";
    cacheData_ = platform::Value();
    if (loaded_.clientId.empty()) return;
    issueToChoose_ = platform::Field(params, "HealthIssueID").Text();
    cacheData_ = platform::Field(params, "cacheData");
    clientName_ = platform::Field(params, "ClientName").Text();
    clientSex_ = platform::Field(params, "ClientSex").Text();
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    // A screen kept from an earlier visit starts afresh with what it was
    // opened with now.
    if (entered_) {
      // Create is handed its params but Show is not, so a return visit takes them from the
      // session.
      ReadParams(State().Params);
      // This also drops saving_, which Hide does not touch when it stops an upload under way.
      ResetNote();
    }
    entered_ = true;
    Load();
  }

  void Load() {
    // The dates come first because BuildForm fills the date list from dates_ and preselects its
    // first row. The residents are asked for only from within this reply.
    FetchText("BathDates", {}, core::Holding([this](const std::string& r) {
                dates_ = DateListRows(r);
                FetchResidents();
              }),
              {.ready = false});
  }

  // Leaving ends the wait for the picture: nothing is posted after.
  void Hide(platform::Phase phase) override {
    if (phase == platform::Phase::Will) uploads_.Stop();
  }

  void Destroy() override {
    // Uploads and picture loads end before the widgets go. The picker, the open list box, the
    // values kept by name and the text fields are not reached through members of this screen's
    // view, so each needs its own call.
    uploads_.Stop();
    loads_.End();
    time_.ClosePicker();
    core::SuperDDRemoveListBox();
    for (const char* name : {kDateField, kIssueField, kRedFlagField}) core::ClearListValue(name);
    core::DestroyMultiLineEdits();
  }

  // The search row.

  void BuildSearch() {
    // ResetNote comes through here again, and the new field takes the same name, so the old one
    // has to go first.
    if (core::CoolEdit_GetHandle(kSearchField)) core::CoolEdit_Destroy(kSearchField);
    core::CoolEdit({.startText = "",
                    .x = 210,
                    .y = kSearchY,
                    .width = 160,
                    .id = kSearchField,
                    .group = View(),
                    .type = "restrict",
                    // A new text waits for "Search...".
                    .onchange = [this](const TouchEvent&) { ShowSearchButton(false); }});
    ShowSearchButton(false);
  }

  // One button does both jobs. The caption and clear_ change together, and the listener reads
  // clear_ when it is released, so what the button does matches what it says.
  void ShowSearchButton(bool clear) {
    searchButton_.Remove();
    clear_ = clear;
    searchButton_ = core::WideButton4({.text = clear ? "Clear Search" : "Search...",
                                       .listener = OnRelease([this] { clear_ ? ClearSearch() : Search(); }),
                                       .id = "search",
                                       .x = 450,
                                       .y = kSearchY});
    View().Insert(searchButton_);
  }

  void Search() {
    // Refused during a save as well, because a new list would replace rows_, from which PostNote
    // takes the ticked residents.
    if (State().HaltNav.Truthy() || saving_) return;
    search_ = LowerCase(core::CoolEdit_GetText(kSearchField));
    // An empty text is still sent, only without offering "Clear Search"; ClearSearch relies on
    // that to fetch the list again.
    if (!search_.empty()) ShowSearchButton(true);
    FetchResidents();
  }

  void ClearSearch() {
    if (State().HaltNav.Truthy() || saving_) return;
    // The field has to be emptied before Search runs, since Search takes its text from there.
    core::CoolEdit_SetText(kSearchField, "");
    ShowSearchButton(false);
    Search();
  }

  // Loading: the dates, the residents, the shortcut texts; then the form,
  // the tiles and, for one ticked resident, the health issues. Each request
  // holds navigation until its reply, and the built form frees it.

  void FetchResidents() {
    auto& s = State();
    FetchText("AllResidents4_Guids", {s.StaffIndex.Text(), s.CSGID.Text(), search_},
              core::Holding([this](const std::string& r) { ReadResidents(r); }), {.ready = false});
  }

  // Takes the reply of the first load, of a search and of a cleared search alike. What differs is
  // whether firstList_ is still set and whether search_ holds a text.
  void ReadResidents(const std::string& reply) {
    std::vector<BulkResidentRow> arrived = NoteResidentRows(reply);
    if (relative_) {
      // A relative writes about their own resident only.
      size_t own = LoadedRow(arrived, loaded_);
      // When their own resident is not in the reply the list becomes empty, so a relative is never
      // shown somebody else.
      arrived = own == std::string::npos ? std::vector<BulkResidentRow>{} : std::vector<BulkResidentRow>{arrived[own]};
    }
    // A search without a match is dropped and the list fetched once more. This cannot go round
    // twice: search_ is empty by then, so a second empty reply falls through to the message below.
    // The alert is built first because it quotes search_.
    if (arrived.empty() && !search_.empty()) {
      core::ShowSimpleAlert(
          Worded("No Matching <ResidentPlural>"),
          "Your search for '" + search_ + "' has not matched with any " + State().ResidentPluralL.Text() + ".");
      search_.clear();
      return FetchResidents();
    }
    if (firstList_) {
      // LoadedRow answers npos when the resident is not listed, and then nobody starts out ticked.
      rows_ = std::move(arrived);
      // Only the first list ticks the resident the note was opened for.
      if (size_t i = LoadedRow(rows_, loaded_); i != std::string::npos) rows_[i].ticked = true;
      firstList_ = false;
    } else {
      // The old rows go in beside the new ones because the ticks are stored in rows_ and nowhere
      // else; plain assignment would lose them at each search.
      rows_ = KeepTicked(rows_, std::move(arrived));
    }
    ShowSelected();
    // The chain ends here when there is nobody to write about. On a first load the form then stays
    // unbuilt, which keeps Save from doing anything.
    if (rows_.empty()) {
      board_.ShowMessage(Worded("There are no <ResidentPluralL> to add a note for."));
      return Ready();
    }
    FetchText("GetShortcutNotes", {}, core::Holding([this](const std::string& r) { ReadShortcuts(r); }),
              {.ready = false});
  }

  void ReadShortcuts(const std::string& reply) {
    shortcuts_ = ShortcutNoteRows(reply);
    // A search leads here again with the form already standing. Building it only once keeps the
    // typed text, the date and the red flag through any number of searches.
    if (!formBuilt_) BuildForm();
    Ready();
    ShowShortcuts();
    LoadPictures();
    // Has to come after BuildForm, which makes the group that the issue list is drawn into.
    if (TickedCount() == 1) FetchIssues();
  }

  // Every picture counts once it is in the cache or its download has
  // ended; the tiles come when all have.
  void LoadPictures() {
    // The callbacks below write by row index, and after a new list the same index may mean another
    // resident. Each run therefore gets its own lifetime.
    loads_.Renew();
    pictures_.assign(rows_.size(), "");
    // Never zero here, since ReadResidents stops at an empty list. It matters because the tiles
    // are shown from done, which runs once for each row.
    size_t total = rows_.size();
    // Shared, as every callback holds its own copy of done but all must count down the same
    // number. With three rows the progress goes 1, 2, 3, and the third call shows the tiles.
    auto pending = std::make_shared<size_t>(total);
    board_.ShowProgress(0, total);
    auto done = [this, pending, total] {
      --*pending;
      board_.ShowProgress(total - *pending, total);
      if (*pending == 0) board_.ShowTiles(&rows_, AllRows(), pictures_);
    };
    for (size_t i = 0; i < rows_.size(); ++i) {
      const BulkResidentRow& r = rows_[i];
      // Both ids go into the picture request and the file name, so a row whose ids do not pass
      // gets no download. It still has to be counted, or the tiles would never appear.
      if (!core::IsSafeServerId(r.ClientGUID) || !core::IsSafeServerId(r.ClientID)) {
        platform::Soon(loads_.guard(), done);
        continue;
      }
      core::PictureRequest request{
          .type = "Resident", .id = r.ClientID, .siteGuid = r.SiteGUID, .fileName = "resimage" + r.ClientGUID + ".jpg"};
      core::CachedPicture(loads_.guard(), request, [this, i, done](const std::string& path) {
        if (i < pictures_.size()) pictures_[i] = path;
        // Done before the row is counted, because the last count shows the tiles at once.
        board_.PreparePicture(i, path);
        done();
      });
    }
  }

  // The board is told which rows to show by index. Here that is each of them in order: three rows
  // give 0, 1, 2.
  std::vector<size_t> AllRows() const {
    std::vector<size_t> all(rows_.size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = i;
    return all;
  }

  void ShowShortcuts() {
    shortcutArea_.RemoveChildren();
    // One smaller than the frame on every side, so that the frame's line stays visible around the
    // list.
    platform::TableView list({.left = kRightLeft + 1,
                              .top = kShortcutTop + 1,
                              .width = kShortcutWidth - 2,
                              .height = kShortcutHeight - 2,
                              .onRowRender =
                                  [this](const platform::TableRow& row) {
                                    // Table rows count from 1 and shortcuts_ from 0, so row 1
                                    // shows shortcuts_[0]. An index of 0 would wrap round to a
                                    // huge number and be caught by the range check.
                                    size_t i = static_cast<size_t>(row.index - 1);
                                    if (i >= shortcuts_.size()) return;
                                    DisplayObject text = platform::NewText(
                                        {.text = shortcuts_[i].Title, .size = 15, .color = theme::kInk});
                                    core::ResizeLabelForMaxWidth(text, row.width - 20);
                                    text.SetAnchor(0, 0.5).SetPosition(10, row.height / 2);
                                    platform::DisplayObject(row.group).Insert(text);
                                  },
                              .onRowTouch =
                                  [this](const platform::RowTouchEvent& e) {
                                    if (e.phase != platform::RowTouchPhase::Release || RequestRunning()) return;
                                    TakeShortcut(static_cast<size_t>(e.row.index - 1));
                                  }});
    shortcutArea_.Insert(list.View());
    // Rows are added empty and filled by onRowRender, which reads shortcuts_; that has to be set
    // before this function is called.
    for (size_t i = 0; i < shortcuts_.size(); ++i) list.InsertRow({.height = kShortcutRowHeight});
  }

  void TakeShortcut(size_t i) {
    // Until the form is built noteField_ is 0 and names no field to write into.
    if (i >= shortcuts_.size() || !formBuilt_) return;
    core::SetMultiLineText(noteField_, shortcuts_[i].Detail);
    core::ShowSimpleAlert("Short Cut Note Selected",
                          "The placeholders on this note will be completed once the note has been saved.");
  }

  // The form, once for each note.

  void BuildForm() {
    // Set before the form is filled, because ShowSelected, called at the end, returns early while
    // it is false.
    formBuilt_ = true;
    form_.Remove();
    form_ = platform::NewGroup();
    View().Insert(form_);
    form_.Insert(Caption("Date:", kMargin, kDateY));
    core::ChoiceList dates = Choices(dates_);
    DisplayObject date = core::SuperDropDown({.width = 190,
                                              .left = 78,
                                              .y = kDateY,
                                              .list = dates,
                                              .name = kDateField,
                                              .boxHeight = 30,
                                              .modalTitle = "Date:"});
    // The first date is preselected. With no dates the value stays empty, and Save refuses the
    // note for want of a date.
    if (!dates_.empty())
      date.Insert(core::SetListValue(
          {.name = kDateField, .value = dates_[0].DateValue, .text = dates_[0].DisplayValue, .x = 78, .y = kDateY}));
    form_.Insert(date);
    time_.Make(form_, {.left = 350, .y = kDateY, .caption = "Time:", .padded = true, .mayOpen = [] {
                         return !RequestRunning();
                       }});

    form_.Insert(Caption(many_ ? "Selected <ResidentPlural>:" : "Selected <ResidentNoun>:", kSelectedX, kBarRow2, 15));
    form_.Insert(Caption("Your Note Text:", kMargin, kNoteCaptionY, 15));
    core::MultilineEdit note = core::MultilineLabelEdit(
        {.x = kMargin, .y = kNoteY, .width = kBoardWidth - 12, .height = kNoteHeight, .title = "Your Note Text"});
    // This number is the only way back to the text: TakeShortcut, Save and PostNote all reach the
    // field through it.
    noteField_ = note.number;
    form_.Insert(note.group);

    form_.Insert(Caption("Red Flag Record:", kMargin, kBarRow1, 15));
    DisplayObject flag = core::SuperDropDown({.width = 190,
                                              .left = 170,
                                              .y = kBarRow1,
                                              .list = core::RedFlagChoices(),
                                              .name = kRedFlagField,
                                              .boxHeight = 30,
                                              .modalTitle = "Red Flag Record:"});
    // The value is set along with the visible "No", so a flag nobody touches is posted as "0", the
    // same as the fallback in PostNote.
    flag.Insert(core::SetListValue({.name = kRedFlagField, .value = "0", .text = "No", .x = 170, .y = kBarRow1}));
    form_.Insert(flag);
    form_.Insert(Caption("Tag with Health Issue:", 390, kBarRow1, 15));
    // The issue list changes with the ticked resident while the rest of the form stays, so it has
    // a group that can be emptied alone.
    issueArea_ = platform::NewGroup();
    form_.Insert(issueArea_);
    ShowIssues({});
    ShowSelected();
  }

  void ShowIssues(const std::vector<HealthIssueChoice>& issues) {
    issues_ = issues;
    // The chosen value is kept by name and outlives the drawn list. Without this, an issue of the
    // resident ticked before would be posted with the next one's note; once cleared, PostNote
    // sends "-1".
    core::ClearListValue(kIssueField);
    issueArea_.RemoveChildren();
    issueArea_.Insert(core::SuperDropDown({.width = 320,
                                           .left = 562,
                                           .y = kBarRow1,
                                           .list = Choices(issues_),
                                           .name = kIssueField,
                                           .boxHeight = 30,
                                           .modalTitle = "Tag with Health Issue:"}));
  }

  void FetchIssues() {
    // Callers come here only with exactly one resident ticked, so the first ticked row is the one
    // meant.
    auto ticked = std::find_if(rows_.begin(), rows_.end(), [](const BulkResidentRow& r) { return r.ticked; });
    if (ticked == rows_.end()) return;
    FetchText("HealthIssues", {ticked->ClientID, "MedVisit"}, [this](const std::string& r) {
      ShowIssues(HealthIssueChoices(r));
      // An issue is preselected only if the note was opened for one and it is in this resident's
      // list. issueToChoose_ is kept, so unticking the resident and ticking them again selects it
      // once more.
      for (const auto& issue : issues_)
        if (!issueToChoose_.empty() && issue.id == issueToChoose_)
          issueArea_.Insert(core::SetListValue(
              {.name = kIssueField, .value = issue.id, .text = issue.text, .x = 562, .y = kBarRow1}));
    });
  }

  // Ticking.

  size_t TickedCount() const {
    return static_cast<size_t>(std::count_if(rows_.begin(), rows_.end(), [](const auto& r) { return r.ticked; }));
  }

  void TapTile(size_t index) {
    if (index >= rows_.size() || saving_ || RequestRunning()) return;
    // In single mode the other ticks go first and the tapped row is then switched over. Tapping
    // another resident moves the tick, while tapping the ticked one leaves nobody ticked.
    if (!many_)
      for (size_t i = 0; i < rows_.size(); ++i)
        if (i != index) rows_[i].ticked = false;
    rows_[index].ticked = !rows_[index].ticked;
    board_.Redraw();
    ShowSelected();
    // An issue belongs to one resident, so the list is filled only for a single tick. Going from
    // one ticked resident to two empties it and drops the choice; going back to one fetches it
    // again.
    if (TickedCount() == 1) return FetchIssues();
    if (formBuilt_) ShowIssues({});
  }

  void ShowSelected() {
    // ReadResidents calls this before the form exists, when there is nothing to insert into.
    // BuildForm calls it again as its last step, so the line is not missed.
    selected_.Remove();
    if (!formBuilt_) return;
    selected_ =
        platform::NewText({.text = SelectedLine(rows_), .font = "Arial-Bold", .size = 13, .color = theme::kAccent});
    core::ResizeLabelForMaxWidth(selected_, kSelectedWidth);
    selected_.SetAnchor(0, 0.5).SetPosition(kSelectedLineX, kBarRow2);
    form_.Insert(selected_);
  }

  // The overlays and the screens beside.

  void OpenMedia() {
    if (State().OverlayShow.Truthy() || saving_) return;
    std::string guid;
    // The overlay is told of a resident only when exactly one is ticked. With none or several the
    // guid stays empty.
    if (TickedCount() == 1)
      for (const auto& r : rows_)
        if (r.ticked) guid = r.ClientGUID;
    // The overlay's ClientID carries the resident's ClientGUID, not the ClientID of the row.
    platform::Params params =
        core::IsSafeServerId(guid) ? platform::MakeParams({{"ClientID", guid}}) : platform::MakeParams();
    // Emptied beforehand, so that OverlayEnded cannot take a value left from earlier for something
    // made on this visit.
    State().ReturnVariable = "";
    ShowOverlay("advancedImage", "fromRight", params);
  }

  void OpenFlags() {
    if (State().OverlayShow.Truthy() || RequestRunning()) return;
    ShowOverlay("crRef", "fade", platform::MakeParams());
  }

  void ShowOverlay(const std::string& name, const std::string& effect, platform::Params params) {
    cover_.Remove();
    cover_ = core::FadeScreen();
    View().Insert(cover_);
    core::OverlayShow(name, effect, std::move(params));
    // If the session shows no overlay after the call, none has opened and OverlayEnded cannot be
    // counted on to lift the cover. It would then stay over the form.
    if (!State().OverlayShow.Truthy()) cover_.Remove();
  }

  void OverlayEnded(const std::string& overlay) override {
    cover_.Remove();
    State().OverlayShow = false;
    // The slot keeps what the overlay made; a later visit that makes
    // nothing leaves it.
    if (overlay == "advancedImage") slot_.Take(State().ReturnVariable.Text());
  }

  void OpenHandoverNote() {
    if (RequestRunning() || saving_) return;
    core::LoadScreen("handoverNote", {.effect = "slideLeft"});
  }

  // Saving.

  void ShowSaveButton() {
    // The status line and the button share one place in the bar, so the status has to go before
    // the button returns.
    status_.Remove();
    saveButton_.Remove();
    saveButton_ = core::WideButton4(
        {.text = "Add This Note", .listener = OnRelease([this] { Save(); }), .id = "save", .x = kSaveX, .y = kBarRow2});
    View().Insert(saveButton_);
  }

  // Removes only the previous status. It relies on StartSave having taken the button away, and may
  // then be called for every step of progress.
  void ShowStatus(const std::string& text) {
    status_.Remove();
    status_ = platform::NewText({.text = text, .font = "Arial-Bold", .size = 17, .color = theme::kInk});
    status_.SetPosition(kSaveX, kBarRow2);
    View().Insert(status_);
  }

  void Save() {
    // The checks below read fields that exist only once the form is built. saving_ keeps a second
    // tap from filing the same note twice.
    if (RequestRunning() || saving_ || !formBuilt_) return;
    size_t ticked = TickedCount();
    if (ticked == 0)
      return ShowAlert({"No <ResidentPlural> Selected", "You must select at least one <ResidentNounL>."});
    // "Fell" has four characters and is refused; "Slept" has five and passes.
    if (Characters(core::GetMultiLineText(noteField_)) < kShortestNote)
      return ShowAlert({"No Note Text Entered", "You must enter some note text to save."});
    if (core::GetListValue(kDateField).Text().empty())
      return ShowAlert({"No Date Selected", "There is no date to record this note against."});
    // Asked only when something in the slot would go to more than one resident. Until the answer
    // nothing has been started: saving_ is still false, and any button but the first leaves the
    // form as it stands.
    if (ticked > 1 && slot_.holds() != core::PictureSlot::Holds::Nothing) {
      platform::Guard g = guard();
      core::ShowSimpleQuestion(
          g, "Are you sure?",
          "The photo you have loaded will be applied to ALL selected residents.  Are you sure this is right?",
          [this](const core::DialogAnswer& a) {
            if (a.button == 1) StartSave();
          });
      return;
    }
    StartSave();
  }

  // The picture goes up first; the note is posted once it has its id. A
  // failure at any step gives the button back with the form as it was.
  void StartSave() {
    // Set before anything is sent, since waits and replies lie between here and the end. A failure
    // clears it through GiveBack, and a further note or a new visit clears it through ResetNote.
    saving_ = true;
    saveButton_.Remove();
    core::PictureSlot::Holds holds = slot_.holds();
    // The id posted when the slot is empty. It is JSON because the kinds differ: no picture goes
    // as the number 0, an uploaded picture as the text of its id, and a video as a number.
    nlohmann::ordered_json imageId = 0;
    core::UploadThenPostOptions options{.post =
                                            [this, imageId](const std::vector<std::string>& ids) {
                                              PostNote(ids.empty() ? imageId : nlohmann::ordered_json(ids[0]));
                                            },
                                        .failed = [this] { GiveBack(); },
                                        .progress =
                                            [this](size_t, const core::NetworkResponseEvent& e) {
                                              // An unknown total would mean dividing by zero, so
                                              // the status keeps its last text. With 50 of 200
                                              // bytes sent the share is 25.
                                              if (e.bytesEstimated <= 0) return;
                                              double share = static_cast<double>(e.bytesTransferred) /
                                                             static_cast<double>(e.bytesEstimated) * 100;
                                              ShowStatus("Loading..." + core::format_num(share) + "%");
                                            },
                                        .uploaded = [this](size_t, const std::string&) { ShowStatus("Completed !"); }};
    // options.pictures stays empty, so no id comes back and post falls through to the 0 above.
    if (holds == core::PictureSlot::Holds::Nothing) {
      ShowStatus("Please Wait...");
      return uploads_.Start(std::move(options));
    }
    ShowStatus("Loading...");
    if (holds == core::PictureSlot::Holds::Video) {
      // A video is already known by its number when it reaches the slot, so nothing is uploaded.
      // Only the post step is replaced; the handling of a failure stays the same.
      auto number = platform::ParseNumber(slot_.Video());
      options.post = [this, id = static_cast<long long>(number ? *number : 0)](const std::vector<std::string>&) {
        PostNote(id);
      };
      return uploads_.Start(std::move(options));
    }
    // The slot may have no upload to give. The button then comes straight back and nothing is
    // posted.
    auto upload = slot_.Upload(State().StaffIndex.Text());
    if (!upload) return GiveBack();
    options.pictures = {*upload};
    // The lambda is mutable because it moves its captured options out when it runs, which is good
    // for one call only.
    platform::After(guard(), holds == core::PictureSlot::Holds::Photo ? kPhotoDelayMs : kPictureDelayMs,
                    [this, options = std::move(options)]() mutable { uploads_.Start(std::move(options)); });
  }

  void PostNote(const nlohmann::ordered_json& imageId) {
    auto& s = State();
    // The fields are read now, after any upload, and not when the button was tapped, so the form
    // has to stand until this point. Date and time go as one text with a space between, and a note
    // without a chosen issue carries "-1".
    NoteRecord note{.staffGuid = s.StaffGuid.Text(),
                    .dateValue = core::GetListValue(kDateField).Text() + " " + time_.Text(),
                    .comment = core::GetMultiLineText(noteField_),
                    .imageId = imageId,
                    .redFlag = core::GetListValue(kRedFlagField, "0").Text(),
                    .healthIssue = core::GetListValue(kIssueField, "-1").Text(),
                    .refList = s.RefList.Text()};
    // All rows are handed over, with the ticks in them marking whom the note is for. goBack is off
    // because Saved decides where to go next.
    ConfirmAndSave({.command = "AddResidentNoteJSON",
                    .postData = platform::EscapeForServer(NoteRecordJson(note, rows_)),
                    .savedTitle = "Records Saved",
                    .savedText = "Your note record has been saved.",
                    .goBack = false,
                    .onSaved = [this](const std::string&) { Saved(); },
                    .failedTitle = "unknown Error",
                    .failedText = "There was an unknown error saving your record.  Please contact support.",
                    .onFailed = [this] { GiveBack(); }});
  }

  // Leaves the ticks, the text and the slot untouched, so another tap on the button sends the same
  // note again.
  void GiveBack() {
    saving_ = false;
    ShowSaveButton();
  }

  void Saved() {
    if (!cacheData_.IsEmpty()) {
      // Opened from a health issue's review: back there with its form.
      Ready();
      // The review gets back the cacheData it handed over. Its ClientID is filled with
      // issueToChoose_, the HealthIssueID this screen was opened with, and not with the resident's
      // id.
      core::LoadScreen("reviewHealthIssue", {.effect = "slideLeft",
                                             .params = platform::MakeParams({{"ClientID", issueToChoose_},
                                                                             {"cacheData", cacheData_},
                                                                             {"ClientSex", clientSex_},
                                                                             {"ClientName", clientName_}}),
                                             .skipPush = true});
      return;
    }
    platform::Guard g = guard();
    // The first button starts another note; any other answer frees navigation and goes back.
    // saving_ is still set while the question stands, so the note just filed cannot be sent again
    // from behind it.
    core::ShowSimpleQuestion(g, "Records Saved", "Would you like to record another note?",
                             [this](const core::DialogAnswer& a) {
                               if (a.button == 1) return AnotherNote();
                               Ready();
                               core::GoBack();
                             });
  }

  // A fresh note on the same screen. The care-review flags of the note just
  // filed are not carried over to the next, which may be about someone else.
  void AnotherNote() {
    // RefList lives in the session and PostNote sends it. ResetNote does not clear it, so it has
    // to be emptied here.
    State().RefList = "";
    ResetNote();
    Load();
  }

  // Puts the screen back to where it stood before its first Load, but loads nothing: both callers
  // run Load afterwards. loaded_ and issueToChoose_ stay, so the next first list ticks the same
  // resident again.
  void ResetNote() {
    saving_ = false;
    uploads_.Stop();
    time_.ClosePicker();
    core::SuperDDRemoveListBox();
    for (const char* name : {kDateField, kIssueField, kRedFlagField}) core::ClearListValue(name);
    core::DestroyMultiLineEdits();
    form_.Remove();
    selected_.Remove();
    shortcutArea_.RemoveChildren();
    // Comes before rows_ is cleared, so that picture callbacks of the old list do not report into
    // the new one.
    loads_.Renew();
    // The board was given the address of rows_ for its tiles. It is switched to an empty message
    // before the rows are taken away.
    board_.ShowMessage("");
    slot_.Empty();
    rows_.clear();
    search_.clear();
    // Without this the next reply would go through KeepTicked, and the resident the note was
    // opened for would not be ticked.
    firstList_ = true;
    formBuilt_ = false;
    noteField_ = 0;
    BuildSearch();
    ShowSaveButton();
  }

  bool relative_ = false, many_ = true, firstList_ = true, formBuilt_ = false, saving_ = false, clear_ = false;
  bool entered_ = false;
  // Whom the note was opened for. It is used to find the row to tick at first and, for a relative,
  // the one row they may see.
  LoadedResident loaded_;
  std::string issueToChoose_, clientName_, clientSex_, search_;
  // When this holds something, a saved note leads back to the health issue's review; when empty,
  // the carer is asked about another note.
  platform::Value cacheData_;
  std::vector<DateListRow> dates_;
  // The one place where ticks are kept. The board holds a pointer to it, so a changed tick needs a
  // Redraw and a changed list needs new tiles.
  std::vector<BulkResidentRow> rows_;
  // Runs parallel to rows_: entry i is the picture path of row i and stays empty while there is
  // none.
  std::vector<std::string> pictures_;
  std::vector<ShortcutNoteRow> shortcuts_;
  std::vector<HealthIssueChoice> issues_;
  // 0 while there is no form.
  int noteField_ = 0;
  ResidentBoard board_;
  core::TimeField time_;
  core::PictureSlot slot_;
  core::UploadThenPost uploads_;
  // Apart from the screen's own guard, so that a new list can end the picture loads without ending
  // everything else that waits.
  platform::Lifetime loads_;
  DisplayObject form_, selected_, shortcutArea_, issueArea_, searchButton_, saveButton_, status_, cover_;
};

// Ties the class to the name "generalNote" when the program starts.
platform::SceneRegistrar<GeneralNote> registrar("generalNote");

}  // namespace
}  // namespace recording
