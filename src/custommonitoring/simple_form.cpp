// The simple single-resident custom form: a questionnaire that the home
// designed, read section by section, answered by free text, drop-downs and
// single or multiple choices, scored as it is answered, and saved whole or
// as a draft to be continued. Live, it records for a resident and steps
// back; tried out, it loads afresh after each save.
//
// It stands on the editor frame, and its loads follow from the form's
// header: the drafts, for a form that keeps them; the window that offers
// them, a load that waits for the person's choice (the screen free
// meanwhile, so that its close leads back); the dates, health issues and
// earlier answers one after another; then every section's questions and
// every picture side by side, and the form is drawn once the last of them
// has come. A section's part ends when questions land in it, matched by the
// section that the reply names, so a reply that names no section of the
// form leaves it waiting. A reply that is refused, empty or cut short stops
// the loading with its alert; the header still leads away. The band and the
// foot wait, hidden, under the loading cover, and the foot's buttons follow
// from the header. A final save is checked and asked as the header says; a
// draft is posted as it stands. Loading again (the try-it mode's Refresh,
// and after a save there) is the frame's Reload, which begins a new load:
// what the load before still awaited is dropped with its lifetime.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/editor_screen.h"
#include "core/link/builders.h"
#include "core/link/pictures.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/foot_bar.h"
#include "core/toolkit/images.h"
#include "core/toolkit/loading_cover.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/red_flags.h"
#include "core/toolkit/scrolling_lines.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/text_helpers.h"
#include "core/toolkit/theme.h"
#include "core/toolkit/time_field.h"
#include "custommonitoring/simple_form_look.h"
#include "custommonitoring/simple_form_popups.h"
#include "custommonitoring/simple_form_rules.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "platform/widget_scroll.h"

namespace custommonitoring {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;

// These names tie each drop-down together: the constructor gives them to the frame, drawing
// creates the field under its name, and SaveRequest reads the chosen value back by it. A name
// changed in one place only would lose the choice.
constexpr const char* kDateField = "txtCustomDate";
constexpr const char* kRedFlagField = "txtCustomRedFlag";
constexpr const char* kIssueField = "txtCustomHealthIssue";

// Where the parts stand on the canvas.
constexpr double kHeaderFoot = 80, kBandY = 110, kInfoTop = 138, kInfoHeight = 86, kFootTop = 688;
constexpr double kFormLeft = 12;
// The score box spans 565 to 735, just right of the foot's drop-downs, which end at 425 + 138 =
// 563.
constexpr double kScoreLeft = 565, kScoreWidth = 170;
// The score in red, as the box shows it.
constexpr platform::Color kScoreInk = theme::kWarning;

// Whether the text reads as a whole number. It decides if the resident's picture is asked for, and
// if the note in a save's reply is an id to look up or the note's own text.
bool Numeric(const std::string& text) { return core::ReadNumber<long long>(text).has_value(); }

// The answers live in sections_: SectionArrived fills it, DrawForm puts in earlier answers or
// defaults, the callbacks of the drawn form change it, and the score and the saved data are both
// worked out from it. What is asked for, drawn and posted is decided by header_.
class SimpleForm final : public core::EditorScreen {
 public:
  // The frame calls Saved with the reply to a save, so what follows a save (a notice, a note,
  // leaving or loading again) is settled there.
  SimpleForm()
      : EditorScreen({.band = {.color = theme::kNavy, .titleColor = platform::colors::kWhite},
                      .afterSaveReply = [this](const std::string& reply) { Saved(reply); },
                      .questionTitle = "Save Record?",
                      .dropDowns = {kDateField, kRedFlagField, kIssueField},
                      .multiLineTexts = true}) {}

 private:
  // Reads what the scene was opened with and queues the header's load alone; the later loads are
  // appended by the replies themselves, as each says what has to come next.
  void Opening(const platform::Params& params) override {
    custId_ = platform::Field(params, "CustMonitoringID").Text();
    clientId_ = platform::Field(params, "ClientID").Text();
    mcid_ = platform::Field(params, "MCID").Text();
    // Without an id the form counts as "0", which is posted with the save and makes Saved label a
    // note with "Test".
    if (mcid_.empty()) mcid_ = "0";
    tryIt_ = platform::Field(params, "TryItFirst").NumberOr(0) != 0;
    Options().headerButtons = tryIt_ ? 5 : 1;
    // Back is hidden only when both hold: the form is being tried out and the opener asked for no
    // Back.
    Options().hideBack = tryIt_ && platform::Field(params, "NoBack").NumberOr(0) != 0;
    Options().loads = {HeaderLoad()};
  }

  // Draws what stands before anything has loaded. The Refresh button belongs to the try-it mode
  // alone.
  void DrawStill() override {
    if (tryIt_)
      View().Insert(core::StandardButton(
          {.text = "Refresh", .listener = core::OnRelease([this] { Refresh(); }), .x = 940, .y = 30}));
    HideFrame();
    ShowCover();
  }

  // Undoes what ShowOverlay put up. The flag has to be lowered as well, because Refresh, the
  // guidance, the review and the references all do nothing while it is set.
  void OverlayEnded(const std::string&) override {
    dim_.Remove();
    State().OverlayShow = false;
  }

  // Loading.

  void Refresh() {
    // A press during a call or under an overlay is ignored. LoadAgain has no such check of its
    // own, so Leave can use it directly after a save.
    if (State().NetworkCallOn.Truthy() || State().OverlayShow.Truthy()) return;
    LoadAgain();
  }

  // DrawForm and a failed load both take the cover away, so each new load needs one put up again.
  void LoadAgain() {
    Reload();
    ShowCover();
  }

  void ShowCover() {
    // cover_ can hold one cover only; without this a second would leave the first on the screen
    // with nothing left to remove it by.
    cover_.Remove();
    // Starts at 80, below the header, so the header's buttons can still be pressed while the form
    // loads.
    cover_ = core::LoadingCover(0, kHeaderFoot, platform::kCanvasWidth, platform::kCanvasHeight - kHeaderFoot);
    View().Insert(cover_);
  }

  // The band and the foot show with the form.
  void HideFrame() {
    Band().SetVisible(false);
    Foot().SetVisible(false);
  }

  static std::string StaffIndex() { return State().StaffIndex.Text(); }

  // Made in one place because it is queued twice: by Opening, and by LeaveForm for the next round.
  core::EditorLoad HeaderLoad() {
    return {.command = "GetCustomSimpleMonitoringData",
            .parameters =
                [this] {
                  return std::vector<std::string>{custId_, StaffIndex(), clientId_};
                },
            .readRows = [this](const core::Rows& rows) { return ReadHeader(rows); }};
  }

  // The header says what is loaded after it.
  bool ReadHeader(const core::Rows& rows) {
    // Rows and their columns count from 1, so rows[1] is the first row. An empty reply, or a first
    // row of fewer than three columns, stops the loading here with the alert.
    if (rows.empty() || rows[1].size() < 3) {
      NotLoaded();
      return false;
    }
    header_ = FormHeader::From(rows[1]);
    // With drafts, nothing beyond this load can be queued yet: whether the earlier answers are
    // needed depends on the person's choice. Without them, the rest of the queue is known at once.
    if (header_.savesAsDraft) {
      Options().loads.push_back(DraftsLoad());
    } else {
      LoadListsNext(false);
    }
    return true;
  }

  // Asks for the drafts of this form, resident and member of staff. The reply leads either to the
  // window or, when it holds none, straight on as for a form that keeps no drafts.
  core::EditorLoad DraftsLoad() {
    return {.command = "GetCustomMonitoringDrafts",
            .parameters =
                [this] {
                  return std::vector<std::string>{custId_, clientId_, StaffIndex()};
                },
            .readRows =
                [this](const core::Rows& rows) {
                  std::vector<DraftRow> drafts;
                  // Rows without an id are skipped, so a reply made up of blank rows counts as no
                  // drafts and no empty window is shown.
                  for (const core::Row& r : rows)
                    if (!r[1].empty()) drafts.push_back({.headerId = r[1], .staff = r[3], .savedOn = r[4]});
                  if (drafts.empty()) {
                    LoadListsNext(false);
                  } else {
                    // The list is copied into the load, since the local one is gone by the time
                    // the window opens.
                    Options().loads.push_back(
                        {.together = [this, drafts](const core::LoadParts& parts) { OfferDrafts(drafts, parts); }});
                  }
                  return true;
                }};
  }

  // The form waits for the person's choice: a draft to continue, a new
  // entry, or the window's close, which leads back.
  void OfferDrafts(const std::vector<DraftRow>& drafts, const core::LoadParts& parts) {
    // Opens a part of the load that ends only when chosen is called, which is what holds the form
    // back while the window is up. Both ways on call LoadListsNext first and chosen last: the next
    // loads must be queued before this part ends, or the queue would seem to be finished.
    std::function<void()> chosen = parts.Begin();
    popup_.Remove();
    popup_ = DraftsWindow({.drafts = drafts,
                           .choose = [this, parts, chosen](const DraftRow& d) { ContinueDraft(d, parts, chosen); },
                           .newEntry =
                               [this, chosen] {
                                 popup_.Remove();
                                 draftHeader_ = "0";
                                 LoadListsNext(false);
                                 chosen();
                               },
                           .close =
                               [this] {
                                 // Ignored while a call runs, such as a draft's answers on their
                                 // way. Otherwise the frame's Cancel leads back, and chosen is
                                 // left uncalled, so the sections are never asked for.
                                 if (State().NetworkCallOn.Truthy()) return;
                                 popup_.Remove();
                                 State().OverlayShow = false;
                                 Cancel();
                               }})
                 .group;
    View().Insert(popup_);
  }

  // A refused draft leaves the window up for another choice.
  void ContinueDraft(const DraftRow& draft, const core::LoadParts& parts, const std::function<void()>& chosen) {
    // One call at a time: a second press on a draft while the first is being fetched does nothing.
    if (State().NetworkCallOn.Truthy()) return;
    // The part opened in OfferDrafts stays open during this call and is ended by a good reply
    // alone, so a refusal that is passed over cannot let the form be drawn.
    parts.Send({.command = "GetCustomSimplePreviousData2",
                .parameters =
                    [this, id = draft.headerId] {
                      return std::vector<std::string>{custId_, clientId_, id};
                    },
                .readRows =
                    [this, id = draft.headerId, window = popup_, chosen](const core::Rows& rows) {
                      // "New Entry" was chosen while the draft's answers were on their way.
                      if (!window.Exists()) return true;
                      // Kept for the save, which posts it as HeaderIndex, so that the record saved
                      // is tied to the draft that was continued.
                      draftHeader_ = id;
                      lastData_ = ReadSavedAnswers(rows);
                      // DrawForm puts answers in only when this is set, so it is set even if the
                      // header did not ask for earlier data. The true passed to LoadListsNext then
                      // keeps the earlier answers from being fetched over the draft's.
                      header_.loadPreviousData = true;
                      popup_.Remove();
                      LoadListsNext(true);
                      chosen();
                      return true;
                    },
                .passOver = true});
  }

  // The lists that the header asks for, one after another, then the
  // sections; a draft's answers stand in for the earlier ones.
  void LoadListsNext(bool draftChosen) {
    // Appends to the frame's own queue in a fixed order, the sections last, so that the lists are
    // there when the form is drawn. A header that asks for the date and nothing else gives two
    // loads: BathDates, then the sections.
    std::vector<core::EditorLoad>& loads = Options().loads;
    // The dates and health issues come in another shape than the other replies:
    // "1¬Today|2¬Yesterday" is two rows of two columns.
    const core::DataSetOptions pipes{.rowSeparator = "|", .columnSeparator = "¬"};
    if (header_.includeDateTime)
      loads.push_back({.command = "BathDates",
                       .readRows =
                           [this](const core::Rows& rows) {
                             // Each entry is a value and its text. A date with an empty second
                             // column is shown by its value, so "Today" alone becomes the pair
                             // "Today", "Today".
                             for (const core::Row& r : rows)
                               if (!r[1].empty()) dates_.push_back({r[1], r[2].empty() ? r[1] : r[2]});
                             return true;
                           },
                       .shape = pipes});
    if (header_.includeHealthIssue)
      loads.push_back({.command = "HealthIssues",
                       .parameters =
                           [this] {
                             return std::vector<std::string>{clientId_, "XX"};
                           },
                       .readRows =
                           [this](const core::Rows& rows) {
                             // Unlike a date, an issue without a text keeps the empty text; only
                             // an issue without a value is left out.
                             for (const core::Row& r : rows)
                               if (!r[1].empty()) issues_.push_back({r[1], r[2]});
                             return true;
                           },
                       .shape = pipes});
    // Refused, the form is drawn without them, with its defaults.
    if (!draftChosen && header_.loadPreviousData)
      loads.push_back({.command = "GetCustomSimplePreviousData",
                       .parameters =
                           [this] {
                             return std::vector<std::string>{custId_, clientId_};
                           },
                       .readRows =
                           [this](const core::Rows& rows) {
                             lastData_ = ReadSavedAnswers(rows);
                             return true;
                           },
                       .passOver = true});
    loads.push_back({.together = [this](const core::LoadParts& parts) { LoadSections(parts); }});
  }

  // Every section's questions and every picture at once, each a part of
  // the load: a section ends when its questions have landed, a picture
  // when its download has ended.
  void LoadSections(const core::LoadParts& parts) {
    bands_ = ReadBands(header_.bands);
    for (size_t b = 0; b < bands_.size(); ++b)
      if (bands_[b].IsPicture()) {
        // Marks the picture as still awaited. Bands that are plain text need no download and keep
        // the state that ReadBands gave them.
        bands_[b].ended = false;
        std::string id = bands_[b].id;
        // The part is begun while the callback is being made, before the download starts, so the
        // load cannot be taken as complete in between.
        core::DownloadPicture(parts.guard(), {.type = "ScoreMappingImage", .id = id},
                              [this, b, id, ended = parts.Begin()](bool completed, const std::string&) {
                                // The band is found again by its index, and the index is checked,
                                // because loading the form again empties bands_.
                                if (b < bands_.size()) {
                                  // Set whether or not the download worked. A failure shows as an
                                  // empty file, for which DrawScore leaves the band's place blank.
                                  bands_[b].ended = true;
                                  bands_[b].file = Kept(completed, BandPictureName(id));
                                }
                                ended();
                              });
      }
    sections_ = ReadSections(header_.sections);
    // Runs parallel to sections_: landed_[s] ends the part of sections_[s]. The two must be filled
    // in the same order and emptied together.
    landed_.clear();
    for (const Section& s : sections_) {
      // Begun for the section and not for the request, since SectionArrived goes by the id in the
      // reply and not by which request it answers.
      landed_.push_back(parts.Begin());
      parts.Send({.command = "GetCustomSimpleMonitoring_QuestionData2",
                  .parameters =
                      [this, id = s.id] {
                        return std::vector<std::string>{id, clientId_, StaffIndex()};
                      },
                  .readRows = [this, parts](const core::Rows& rows) { return SectionArrived(rows, parts); }});
    }
  }

  // A picture that could not be fetched still ends: a placeholder stands in.
  static std::string Kept(bool completed, const std::string& name) {
    // The path of a downloaded picture, or empty text. The file itself is looked for too, so a
    // download reported as complete that left no file also counts as failed.
    return completed && !name.empty() && platform::FileExists(name, platform::Folder::Temporary)
               ? platform::PathOf(name, platform::Folder::Temporary)
               : "";
  }

  // A reply lands in the section that its first row names; one that names
  // no section of the form is passed by, and the form waits on.
  bool SectionArrived(const core::Rows& rows, const core::LoadParts& parts) {
    // The second column of the first row names the section. Without it the reply cannot be placed,
    // so it is treated as a failed load.
    if (rows.empty() || rows[1][2].empty()) {
      NotLoaded();
      return false;
    }
    // Ids are compared as numbers, so "7" and "7.0" are the same section. An id that is not a
    // number matches nothing, even a section whose id has the same text.
    auto id = core::ReadNumber<double>(rows[1][2]);
    for (size_t s = 0; s < sections_.size(); ++s) {
      Section& section = sections_[s];
      if (!id || core::ReadNumber<double>(section.id) != id) continue;
      section.questions = ReadQuestions(rows);
      section.loaded = true;
      for (size_t q = 0; q < section.questions.size(); ++q)
        for (size_t r = 0; r < section.questions[q].responses.size(); ++r) {
          // A response already marked as ended has no picture to wait for, so it opens no part.
          if (section.questions[q].responses[r].ended) continue;
          // The file name is made from the positions counted from 1: the third response to the
          // second question of the first section uses 1, 2, 3. The callback builds the same name
          // again to find the file, so both calls must stay alike.
          core::DownloadPicture(parts.guard(),
                                {.type = "SingleCustomMonitoring",
                                 .id = section.questions[q].responses[r].id,
                                 .fileName = ResponsePictureName(s + 1, q + 1, r + 1)},
                                [this, s, q, r, ended = parts.Begin()](bool completed, const std::string&) {
                                  // All three positions are checked, as the questions may have
                                  // been cleared or replaced while the picture was on its way.
                                  if (s < sections_.size() && q < sections_[s].questions.size() &&
                                      r < sections_[s].questions[q].responses.size()) {
                                    Response& owner = sections_[s].questions[q].responses[r];
                                    owner.ended = true;
                                    owner.file = Kept(completed, ResponsePictureName(s + 1, q + 1, r + 1));
                                  }
                                  ended();
                                });
        }
      // Comes after the loop, so every picture of the section has begun its part before the
      // section ends its own. The other way round, the load could finish and the form be drawn
      // with pictures still awaited.
      if (s < landed_.size()) landed_[s]();
      return true;
    }
    return true;
  }

  // Tells the person and uncovers the page; it does not stop the loading itself, so callers have
  // to return false after it.
  void NotLoaded() {
    core::ShowSimpleAlert("Form Not Loaded", "This form could not be read from the server.  Please try again later.");
    cover_.Remove();
  }

  // The form can never be drawn: the cover goes, and the header leads away.
  void LoadRefused() override { cover_.Remove(); }

  // Drawing.

  bool InfoBand() const {
    // The band is drawn when it has something to hold. Guidance counts when it is printed there
    // (0) or opened from its button (2), but not when it opens by itself over the form (1).
    return header_.includeDateTime || !header_.previousResults.empty() ||
           ((header_.guidanceShow == 0 || header_.guidanceShow == 2) && !header_.description.empty());
  }

  // Runs once the whole load has ended. The answers go into sections_ before anything is drawn, as
  // the drawing, the marked choices and the score are all taken from it.
  void DrawForm() override {
    cover_.Remove();
    // Loaded answers and defaults exclude each other: a question left unanswered in the loaded
    // data is not given its default by this step.
    if (header_.loadPreviousData && !lastData_.empty()) {
      PutAnswers(sections_, lastData_);
    } else {
      ApplyDefaults(sections_);
    }
    // A shorter title leaves room on the right for the resident's picture, which is up to 100 wide
    // around 950 and so reaches from about 900.
    Options().band.titleWidth = header_.displayServiceUser ? 780.0 : 880.0;
    SetTitle(header_.name + (header_.isRiskAssessment ? " Risk Assessment for " : " Monitoring for ") +
             header_.residentName);
    Band().SetVisible(true);
    Foot().SetVisible(true);
    // Everything below the band goes into this one group, so LeaveForm can take the whole form
    // away by removing it.
    page_ = platform::NewGroup();
    Page().Insert(page_);
    // Without the information band the form starts at 138 and is 688 - 138 = 550 high; with it, it
    // starts at 138 + 86 + 4 = 228 and is 460 high.
    double formTop = kInfoTop;
    if (InfoBand()) {
      DrawInfoBand();
      formTop = kInfoTop + kInfoHeight + 4;
    }
    platform::ScrollView form({.left = kFormLeft,
                               .top = formTop,
                               .width = kFormWidth,
                               .height = kFootTop - formTop,
                               .horizontalScrollDisabled = true,
                               .backgroundColor = theme::kPage,
                               .bottomPadding = 20});
    page_.Insert(form.View());
    // The callbacks are given positions and not references, and look the question up again each
    // time, so they do not hold on to questions that a new load replaces.
    drawn_ = DrawSections(form.Content(), sections_,
                          {.choose = [this](size_t s, size_t q, size_t r) { Choose(s, q, r); },
                           .dropDown =
                               [this](size_t s, size_t q, const std::string& id) {
                                 if (s >= sections_.size() || q >= sections_[s].questions.size()) return;
                                 ChooseFromDropDown(sections_[s].questions[q], id);
                                 DrawScore();
                               },
                           .text =
                               [this](size_t s, size_t q, const std::string& text) {
                                 // Typed text is stored as it changes, but the score is not
                                 // redrawn for it, unlike a choice or a drop-down.
                                 if (s < sections_.size() && q < sections_[s].questions.size())
                                   sections_[s].questions[q].freeText = text;
                               }});
    // The sections are drawn first and marked afterwards; this shows the earlier answers or
    // defaults that were put in above.
    ShowChoices(drawn_, sections_);
    // Must come before DrawScore, which draws into the group made here and does nothing while that
    // group is absent.
    DrawFoot();
    DrawScore();
    if (header_.displayServiceUser && Numeric(clientId_)) {
      // Under the page's own guard: a form loaded again drops it.
      core::CachedPicture(page_.guard(), {.type = "Resident", .id = clientId_}, [this](const std::string& path) {
        // Without a picture its place stays empty and the form is otherwise complete.
        if (path.empty()) return;
        DisplayObject picture = platform::NewImageFile(path);
        core::fitImage(picture, 100, 110);
        picture.SetPosition(950, kBandY + 30);
        page_.Insert(picture);
      });
    }
    // Last, so that the guidance lies over the finished form.
    if (header_.guidanceShow == 1) ShowGuidance();
  }

  void DrawInfoBand() {
    // Placed by its centre: y is 138 + 43 = 181 for a band from 138 to 224.
    DisplayObject band = platform::NewRect(512, kInfoTop + kInfoHeight / 2, 1000, kInfoHeight);
    band.SetFill(theme::kInfoPanel).SetStroke(theme::kLine, 1);
    page_.Insert(band);
    // Each part moves this on by its own width, so those that are absent leave no gap. With the
    // date and the results it goes from 24 to 480 to 810, and the guidance is then 1004 - 810 - 16
    // = 178 wide.
    double right = 24;  // the next free place along the band
    const double mid = kInfoTop + kInfoHeight / 2;
    if (header_.includeDateTime) {
      page_.Insert(
          core::PlacedText("Recording Date / Time:", {.x = 30, .y = kInfoTop + 8, .size = 14, .font = "Arial-Bold"}));
      page_.Insert(core::PlacedText("Date:", {.x = 30, .y = mid + 14, .size = 15, .anchorY = 0.5}));
      core::ChoiceList dates;
      for (const auto& d : dates_) dates.push_back({d.first, d.second});
      DisplayObject date = core::SuperDropDown(
          {.width = 200, .left = 76, .y = mid + 14, .list = dates, .name = kDateField, .modalTitle = "Date:"});
      // The first date is chosen from the start, so an untouched field still posts a date. With no
      // dates the field stays without a value.
      if (!dates_.empty())
        date.Insert(core::SetListValue(
            {.name = kDateField, .value = dates_[0].first, .text = dates_[0].second, .x = 76, .y = mid + 14}));
      page_.Insert(date);
      // Held as a member because it outlives the drawing: SaveRequest reads the time from it and
      // LeaveForm closes its picker.
      time_ = std::make_unique<core::TimeField>();
      time_->Make(page_, {.left = 350, .y = mid + 14, .opensOnRelease = true, .pickerParent = View()});
      right = 480;
    }
    // Earlier results are shown only on a form that shows its score.
    if (header_.displayScore > 0 && !header_.previousResults.empty()) {
      DrawPreviousResults(right, kInfoTop + 3);
      right += 330;
    }
    if (header_.description.empty()) return;
    if (header_.guidanceShow == 0) {
      page_.Insert(core::PlacedText("Guidance on this form:",
                                    {.x = right + 6, .y = kInfoTop + 6, .size = 13, .font = "Arial-Bold"}));
      page_.Insert(core::ScrollingLines(header_.description, {.left = right + 6,
                                                              .top = kInfoTop + 24,
                                                              .width = 1004 - right - 16,
                                                              .height = kInfoHeight - 30,
                                                              .size = 13}));
    } else if (header_.guidanceShow == 2) {
      page_.Insert(core::StandardButton(
          {.text = "Show Help", .listener = core::OnRelease([this] { ShowGuidance(); }), .x = 930, .y = mid}));
    }
  }

  // Draws a small table as three texts a line at fixed columns, 4, 88 and 204, with its heading
  // inside the scrolled content, so the heading moves away with the rows.
  void DrawPreviousResults(double left, double top) {
    platform::ScrollView list({.left = left,
                               .top = top,
                               .width = 320,
                               .height = 80,
                               .horizontalScrollDisabled = true,
                               .backgroundColor = platform::colors::kWhite});
    page_.Insert(list.View());
    auto row = [&list](double y, const std::string& date, const std::string& staff, const std::string& result,
                       const std::string& font) {
      list.Content().Insert(core::PlacedText(date, {.x = 4, .y = y, .size = 12, .font = font, .maxWidth = 80}));
      list.Content().Insert(core::PlacedText(staff, {.x = 88, .y = y, .size = 12, .font = font, .maxWidth = 110}));
      list.Content().Insert(core::PlacedText(result, {.x = 204, .y = y, .size = 12, .font = font, .maxWidth = 112}));
    };
    row(3, "Date", "Staff", "Result", "Arial-Bold");
    // Rows stand 20 apart under the heading. The fourth result is at 83, below the box of 80, and
    // is reached by scrolling.
    double y = 23;
    for (const PreviousResult& r : ReadPreviousResults(header_.previousResults)) {
      row(y, r.date, r.staff, r.result + (r.more.empty() ? "" : " " + r.more), "Arial");
      y += 20;
    }
  }

  // What stands on the frame's foot bar follows from the header.
  void DrawFoot() {
    // A group of its own on the frame's foot, so a new load can remove these buttons and fields
    // without touching what the frame put there.
    foot_ = platform::NewGroup();
    Foot().Insert(foot_);
    core::FootBarOptions bar{.y = kFootTop + 40};
    if (header_.careReviewId > 0)
      foot_.Insert(core::FootBarButton({.caption = "View " + State().CareNoun.Text() + " Review",
                                        .act = [this] { OpenReview(); },
                                        .width = 160,
                                        .fontSize = 14},
                                       100, bar));
    if (header_.addCrRef)
      foot_.Insert(core::FootBarButton(
          {.caption = "CR Reference", .act = [this] { OpenReferences(); }, .width = 120, .fontSize = 14}, 250, bar));
    // Two fields share the foot's height and one is centred in it: together the red flag is at 708
    // and the issue at 748, while either alone is at 728.
    double y = header_.includeRedFlag && header_.includeHealthIssue ? kFootTop + 20 : kFootTop + 40;
    if (header_.includeRedFlag) {
      foot_.Insert(core::PlacedText("Red Flag Note:", {.x = 322, .y = y, .size = 13, .anchorY = 0.5}));
      DisplayObject flag = core::SuperDropDown({.width = 138,
                                                .left = 425,
                                                .y = y,
                                                .list = core::RedFlagChoices(),
                                                .name = kRedFlagField,
                                                .direction = "up",
                                                .fontSize = 12,
                                                .modalTitle = "Red Flag Note:"});
      // Starts as "No", posted as "0". The health issue gets no such start, and SaveRequest falls
      // back to "-1" for it.
      flag.Insert(
          core::SetListValue({.name = kRedFlagField, .value = "0", .text = "No", .x = 425, .y = y, .fontSize = 12}));
      foot_.Insert(flag);
      y += 40;
    }
    if (header_.includeHealthIssue) {
      foot_.Insert(core::PlacedText("Link Health Issue:", {.x = 322, .y = y, .size = 13, .anchorY = 0.5}));
      core::ChoiceList issues;
      for (const auto& i : issues_) issues.push_back({i.first, i.second});
      foot_.Insert(core::SuperDropDown({.width = 138,
                                        .left = 425,
                                        .y = y,
                                        .list = issues,
                                        .name = kIssueField,
                                        .direction = "up",
                                        .fontSize = 12,
                                        .modalTitle = "Link Health Issue:"}));
    }
    if (header_.savesAsDraft) {
      // Both buttons save; the flag passed to SaveAs is their whole difference. Forms without
      // drafts get the single button below, which saves as "Finish" does.
      foot_.Insert(core::FootBarButton(
          {.caption = "Update Progress", .act = [this] { SaveAs(true); }, .width = 150, .fontSize = 15}, 820, bar));
      foot_.Insert(core::FootBarButton(
          {.caption = "Finish", .act = [this] { SaveAs(false); }, .width = 100, .fontSize = 15}, 955, bar));
    } else {
      foot_.Insert(core::FootBarButton(
          {.caption = "Save Details", .act = [this] { SaveAs(false); }, .width = 160, .fontSize = 15}, 925, bar));
    }
  }

  // Draws the score box anew from the present answers, so every change to a scored answer has to
  // be followed by a call to it.
  void DrawScore() {
    score_.Remove();
    if (header_.displayScore <= 0 || !foot_.Exists()) return;
    score_ = platform::NewGroup();
    foot_.Insert(score_);
    const double cx = kScoreLeft + kScoreWidth / 2, cy = kFootTop + 40;
    DisplayObject box = platform::NewRect(cx, cy, kScoreWidth, 66);
    box.SetFill(platform::colors::kWhite).SetStroke(kScoreInk, 2);
    score_.Insert(box);
    FormScore s = ScoreOf(sections_, bands_);
    std::string number = ScoreText(s.score);
    // Draws the band that the score falls in, centred at x. A score in no band draws nothing, and
    // neither does a picture band whose file did not arrive; its text is not used instead.
    auto bandFace = [this, &s](double x, double width) {
      if (!s.band) return;
      if (s.band->IsPicture()) {
        if (s.band->file.empty()) return;
        DisplayObject picture = platform::NewImageFile(s.band->file);
        core::fitImage(picture, 60, 50);
        picture.SetPosition(x, kFootTop + 40);
        score_.Insert(picture);
        return;
      }
      DisplayObject band = platform::NewText({.text = s.band->text,
                                              .width = width,
                                              .font = "Arial-Bold",
                                              .size = 13,
                                              .align = platform::Align::Center,
                                              .color = theme::kInk});
      band.SetAnchor(0.5, 0.5).SetPosition(x, kFootTop + 40);
      score_.Insert(band);
    };
    // The header's choice: 1 shows the number, 2 the band, 3 both. Higher values leave the box
    // empty.
    switch (header_.displayScore) {
      case 1:
        score_.Insert(core::PlacedText(
            "Overall Score:",
            {.x = cx, .y = cy - 12, .size = 14, .font = "Arial-Bold", .anchorX = 0.5, .anchorY = 0.5}));
        score_.Insert(core::PlacedText(number, {.x = cx,
                                                .y = cy + 14,
                                                .size = 18,
                                                .font = "Arial-Bold",
                                                .color = kScoreInk,
                                                .anchorX = 0.5,
                                                .anchorY = 0.5}));
        break;
      case 2:
        bandFace(cx, kScoreWidth - 10);
        break;
      case 3:
        score_.Insert(core::PlacedText("Score: " + number, {.x = kScoreLeft + 8,
                                                            .y = cy,
                                                            .size = 13,
                                                            .font = "Arial-Bold",
                                                            .color = kScoreInk,
                                                            .maxWidth = 56,
                                                            .anchorY = 0.5}));
        // Centred at 565 + 170 - 55 = 680 and 100 wide, the band begins at 630, right after the
        // number, which starts at 573 and is at most 56 wide.
        bandFace(kScoreLeft + kScoreWidth - 55, 100);
        break;
      default:
        break;
    }
  }

  void ShowGuidance() {
    if (State().OverlayShow.Truthy()) return;
    // The guidance, the drafts window and the note share popup_, so the one before has to go
    // first.
    popup_.Remove();
    popup_ = GuidancePopup(header_.description, [this] { popup_.Remove(); }).group;
    View().Insert(popup_);
  }

  void OpenReview() {
    if (State().OverlayShow.Truthy()) return;
    ShowOverlay("careReviewInfo", "fromLeft",
                platform::MakeParams({{"clientID", clientId_}, {"sectionID", header_.careReviewId}}));
  }

  void OpenReferences() {
    if (State().OverlayShow.Truthy()) return;
    // References already picked are handed over to be shown again; with none, the form's care
    // review id is sent in their place.
    ShowOverlay("crRef", "fade",
                platform::MakeParams({{"preIDs", State().RefList.Text().empty() ? std::to_string(header_.careReviewId)
                                                                                : State().RefList.Text()}}));
  }

  void ShowOverlay(const std::string& name, const std::string& effect, platform::Params params) {
    dim_.Remove();
    // The dimming layer is inserted before the overlay is asked for, so that it lies beneath it.
    dim_ = core::FadeScreen();
    View().Insert(dim_);
    core::OverlayShow(name, effect, std::move(params));
    // If the overlay did not open, OverlayEnded will not come to lift the dimming, so it is lifted
    // here and the screen stays usable.
    if (!State().OverlayShow.Truthy()) dim_.Remove();
  }

  // Answering.

  void Choose(size_t s, size_t q, size_t r) {
    if (State().NetworkCallOn.Truthy() || s >= sections_.size() || q >= sections_[s].questions.size()) return;
    // Named in full because this method hides the function of the same name. That function changes
    // the answer; the two calls after it bring the screen into line.
    custommonitoring::Choose(sections_[s].questions[q], r);
    // All choices are shown again, not just the one pressed, since one choice can change how
    // others of the question stand.
    ShowChoices(drawn_, sections_);
    DrawScore();
  }

  // Saving: "Finish" and "Save Details" check the answers and ask as the
  // header says; "Update Progress" keeps a draft as it stands.

  void SaveAs(bool draft) {
    // Has to be set before Save, as Check, Asks and SaveRequest all read it to tell a draft from a
    // final save.
    draft_ = draft;
    Save();
  }

  // Stops at the first unanswered question and names it in the alert, so several gaps are reported
  // one save at a time. A draft may have gaps.
  bool Check() override {
    if (draft_) return true;
    if (auto missing = FirstUnanswered(sections_)) {
      core::ShowSimpleAlert("Form Not Completed", UnansweredText(*missing));
      return false;
    }
    return true;
  }

  // A draft is posted without a question, whatever the header says.
  bool Asks() const override { return !draft_ && header_.promptToSave; }

  std::optional<core::SaveOptions> SaveRequest() override {
    // Fields that the header leaves out are still posted, with fixed values: empty text for the
    // date and time, "-1" for the red flag. A red flag that was shown but left alone is "0", so
    // the two cases stay apart.
    std::string date = header_.includeDateTime ? core::GetListValue(kDateField, "").Text() : "";
    std::string time = header_.includeDateTime && time_ ? time_->Text() : "";
    std::string redFlag = header_.includeRedFlag ? core::GetListValue(kRedFlagField, "0").Text() : "-1";
    std::string issue = header_.includeHealthIssue ? core::GetListValue(kIssueField, "-1").Text() : "-1";
    core::NetworkParamsBuilder body;
    // TempSave tells a draft ("1") from a final save ("0"). HeaderIndex is the id of the draft
    // being continued, or "0" for a new entry.
    body.AppendRaw("MC", mcid_)
        .AppendRaw("TestMonID", custId_)
        .AppendRaw("TestClientID", clientId_)
        .AppendRaw("DateVar", platform::EscapeForServer(date))
        .AppendRaw("TimeVar", platform::EscapeForServer(time))
        .AppendRaw("CompletedBy", State().StaffIndex.Text())
        .AppendRaw("RedFlag", redFlag)
        .AppendRaw("HealthIssueID", issue)
        .AppendRaw("CRRefs", State().RefList.Text())
        .AppendRaw("SaveData", SaveData(sections_))
        .AppendRaw("TempSave", draft_ ? "1" : "0")
        .AppendRaw("HeaderIndex", draftHeader_);
    return core::SaveOptions{.command = "SaveCustomSingleForm2",
                             .postData = body.postString(),
                             .savedTitle = "",
                             .failedTitle = "unknown Error",
                             .failedText = "There was an unknown error saving your record.  Please contact support."};
  }

  // The second field of the reply carries the note. "1¿0" or a lone "1" gives the plain notice,
  // "1¿250" fetches note 250, and "1¿Slept well" shows that text itself. Drafts come this way too.
  void Saved(const std::string& reply) {
    std::vector<std::string> fields = core::split(reply, "¿");
    std::string note = fields.size() > 1 ? core::trim(fields[1]) : "";
    if (header_.displayNote <= 0 || note.empty() || note == "0") return SavedNotice();
    // A note made up of digits alone is therefore always taken as an id.
    if (Numeric(note)) {
      core::MakeNetworkCall(
          guard(),
          [this](const core::NetworkResponseEvent& e) {
            if (!core::ReplyIsUsable(e)) return Leave();  // saved all the same
            std::vector<std::string> rows = core::split(NoteText(e.response), core::kRowSeparator);
            // Only the first row is used, and an empty reply becomes an empty row, which the next
            // check turns into the plain notice.
            core::Row row(rows.empty() ? std::vector<std::string>{} : core::split(rows[0], core::kColumnSeparator));
            // No note to show: the record is saved all the same.
            if (row[1].empty() && row[2].empty()) return SavedNotice();
            ShowNote({row[1], row[2], row[3], row[4], row[5]});
          },
          "GetNoteDetails", {note});
      return;
    }
    // Without a form id above zero the note has no real record behind it, so its other fields are
    // filled with "Test"; otherwise the staff member's and resident's names are used.
    if (core::ReadNumber<double>(mcid_).value_or(0) <= 0) return ShowNote({"Test", note, "Test", "Test", "Test"});
    ShowNote({"Temporary Save", note, State().StaffName.Text(), "Temporary Save", header_.residentName});
  }

  // The note reply decoded by hand, as the home writes it.
  static std::string NoteText(std::string text) {
    auto replace = [&text](const std::string& from, const std::string& to) {
      // The search goes on behind the text just put in, so replacing "&amp;" by "&" does not look
      // at its own result again and is sure to end.
      for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    };
    replace("&#x0D;", "");
    // The order matters for text escaped more than once. "&amp;amp;gt;" becomes "&amp;gt;", then
    // "&gt;" once the leftover "amp;" is dropped, and ">" last; with "&gt;" handled first it would
    // be missed.
    replace("&amp;", "&");
    replace("amp;", "");
    replace("&gt;", ">");
    return platform::Unescape(text);
  }

  void SavedNotice() {
    core::ShowToast2("Records Saved", "Your record has been saved.");
    Leave();
  }

  // The screen is left when the note is closed and not before, so the person has time to read it.
  void ShowNote(const NoteShown& note) {
    popup_.Remove();
    popup_ = NotePopup(note, [this] {
               popup_.Remove();
               Leave();
             }).group;
    View().Insert(popup_);
  }

  // The one way out after a save: the try-it mode stays and starts over, the live form goes back.
  void Leave() {
    if (tryIt_) return LoadAgain();
    core::GoBack();
  }

  // Everything drawn and loaded goes, for leaving and for loading again;
  // the loads begin again from the header.
  void LeaveForm() override {
    popup_.Remove();
    dim_.Remove();
    // The picker is opened in the view and not in page_, so removing the page would leave it
    // standing; it is closed before its field is destroyed.
    if (time_) time_->ClosePicker();
    time_.reset();
    // Drop-down values are kept by name outside the form, and a later form uses the same names for
    // its positions. They must be cleared while sections_ still tells how many there are.
    for (size_t s = 0; s < sections_.size(); ++s)
      for (size_t q = 0; q < sections_[s].questions.size(); ++q) core::ClearListValue(DropDownName(s, q));
    drawn_ = {};
    page_.Remove();
    foot_.Remove();
    // The score stands inside foot_ and went with it; only the handle is let go here.
    score_ = DisplayObject();
    SetTitle("");
    HideFrame();
    header_ = {};
    sections_.clear();
    bands_.clear();
    landed_.clear();
    dates_.clear();
    issues_.clear();
    lastData_.clear();
    draftHeader_ = "0";
    draft_ = false;
    // Replaces the whole queue: the loads that this round appended would otherwise run again
    // beside those that the new header asks for.
    Options().loads = {HeaderLoad()};
  }

  std::string custId_, clientId_, mcid_ = "0";
  bool tryIt_ = false;
  FormHeader header_;
  // The questions with their answers. The drawn form, the drop-down names and landed_ all refer to
  // it by position, so its order must not change while a form is up.
  std::vector<Section> sections_;
  // Each section's part of the load, ended when its questions land.
  std::vector<std::function<void()>> landed_;
  // Written with its namespace because the frame's Band() hides the type's name in this class.
  std::vector<custommonitoring::Band> bands_;
  // Pairs of the value to post and the text to show, in the order received.
  std::vector<std::pair<std::string, std::string>> dates_, issues_;
  std::vector<SavedAnswer> lastData_;
  // "0" until a draft is continued, and again after each load.
  std::string draftHeader_ = "0";
  bool draft_ = false;  // the save under way keeps a draft
  // The drawn form in the frame's page, and what it stands on the foot bar.
  DisplayObject page_, foot_, cover_, popup_, dim_, score_;
  // Null while no form is drawn and on forms without a date and time, so each use checks it first.
  std::unique_ptr<core::TimeField> time_;
  DrawnForm drawn_;
};

// Created at program start, it makes the scene known under this name, by which other screens open
// it.
platform::SceneRegistrar<SimpleForm> registrar("customMonitoringSingle2");

}  // namespace
}  // namespace custommonitoring
