// One section of a care review: its level of need now and at the last
// review, the present situation, the actions to take, and the notes and
// documents linked to it. Staff change the texts and the level through the
// edit overlays, link and unlink notes and documents, open them, and step
// from section to section in the home's order. The same page serves the
// review of a pre-admission assessment, without references or access log.
//
// Nothing of a section is shown before the home has logged the access and
// answered "COMPLETED".
#include <string>
#include <vector>

#include "caremanagers/opened_document.h"
#include "careplan/note_pictures.h"
#include "careplan/resident_picture.h"
#include "carereview/review_commands.h"
#include "carereview/review_look.h"
#include "carereview/review_note_panel.h"
#include "carereview/review_reference_list.h"
#include "carereview/review_section_page.h"
#include "core/navigation/navigation.h"
#include "core/navigation/section_maps.h"
#include "core/relatives.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/replies.h"
#include "platform/http.h"
#include "platform/loop.h"
#include "platform/scene.h"

namespace carereview {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;

constexpr double kLeft = kPageLeft + 12;
constexpr double kColumnWidth = 340, kColumnGap = 20, kRightColumn = kLeft + kColumnWidth + kColumnGap;
// Centre and side: the picture covers 782 to 962 across and 172 to 352 down. The area label and
// the level panel take their right limits from these values.
constexpr double kPictureX = 872, kPictureY = 262, kPictureSide = 180;
constexpr double kLevelTop = 184, kLevelHeight = 88;
constexpr double kRefHeadingY = 300, kRefTop = 324, kRefHeight = 116, kViewY = 466;
constexpr double kTextHeadingY = 512, kTextTop = 534;
constexpr double kTextWidth = (kPageWidth - 24 - kColumnGap) / 2;

// A whole number, the only kind of id that goes into a file name here.
bool WholeNumber(const std::string& id) {
  // Writing the number back and comparing refuses each spelling but the plain one: "12" passes,
  // while "007" gives "7" and fails, as do "-3" and a text with anything before or after the
  // digits. So no separator or dot can reach a file name.
  std::optional<long long> n = core::ReadNumber<long long>(id);
  return n && *n >= 0 && std::to_string(*n) == id;
}

class CareReview2 final : public SectionPage {
 public:
  CareReview2() : SectionPage(false) {}

 private:
  void BuildFrame() override {
    if (Page().source != 1) return;
    std::string caption = InAssessmentMode() ? "Home" : State().CareNoun.Text() + " Plan";
    // Goes into View() and not into PageView(), so Build neither makes nor replaces it. It can
    // therefore be there while no section is drawn, which is why ToCarePlan asks built_.
    View().Insert(PageButton(caption, kPageLeft + 100, kButtonY, [this] { ToCarePlan(); }));
  }

  void ClearView() override {
    // The two lists are dropped along with the page they were drawn on. FillNotes and
    // FillDocuments test for that, so a reply that comes while there is no list fills nothing.
    built_ = false;
    notes_.reset();
    documents_.reset();
    NewView();
  }

  // The note panel hangs in View(), outside the section's own page view, so it has to be taken off
  // separately.
  void LeavePage() override { notePanel_.Remove(); }

  void SectionArrived(bool hasRow) override {
    if (!hasRow) return;
    // The navigation is held a moment longer, so that a quick second tap
    // on Next does not skip the section just loaded.
    platform::After(guard(), 400, core::Holding([] {}));
    // An assessment has no references to ask for and no access to log, so it is drawn at once.
    if (InAssessmentMode()) return Build();
    // The order matters: the note rows are fetched while there is still no list, Build then makes
    // the lists, and only after that can FillNotes put the rows in. The documents are asked for
    // last, when their list is already there to take the reply.
    AskNotes([this] {
      // The section is drawn only once the home has let the user in.
      LogAccess(Section(), [this] {
        Build();
        FillNotes();
        AskDocuments();
      });
    });
  }

  void PastTheEnd() override {
    if (!InAssessmentMode()) return SectionPage::PastTheEnd();
    // An assessment goes on to the personal details after its last section, taking the page's
    // parameters along with the next index of the current row; other reviews do what the base
    // class does.
    core::LoadScreen("carePlan_personalDetails", {.effect = "slideLeft", .params = Page().With(Row().nextIndex)});
  }

  // --- Requests -------------------------------------------------------------

  std::vector<std::string> ReferenceQuery() const { return {Page().careReviewID, "0", Section()}; }

  void AskNotes(std::function<void()> then) {
    // The continuation is moved into the callback because it runs only when the reply has arrived,
    // after AskNotes has returned.
    FetchRows("GetCRReferences", ReferenceQuery(), [this, then = std::move(then)](const core::Rows& rows) {
      // The rows are replaced and not added to, so asking again after a removal leaves no old or
      // double entries.
      noteRows_.clear();
      for (const core::Row& r : rows) noteRows_.push_back(CareReviewNoteReference::From(r));
      then();
    });
  }

  void AskDocuments() {
    FetchRows("GetCRDocReferences", ReferenceQuery(), [this](const core::Rows& rows) {
      documentRows_.clear();
      for (const core::Row& r : rows) documentRows_.push_back(CareReviewDocumentReference::From(r));
      FillDocuments();
    });
  }

  void FillNotes() {
    // The lines are made in the order of noteRows_, without leaving any out. SelectedNote depends
    // on this, as it uses the list's position to find the row.
    if (!notes_) return;
    std::vector<ReferenceLine> lines;
    for (const auto& n : noteRows_) lines.push_back({n.ShortText, n.EventDate});
    notes_->Fill(std::move(lines));
  }

  void FillDocuments() {
    if (!documents_) return;
    std::vector<ReferenceLine> lines;
    for (const auto& d : documentRows_) lines.push_back({d.ProcName, d.UploadDate});
    documents_->Fill(std::move(lines));
  }

  // --- The page -------------------------------------------------------------

  void Build() {
    // Also drops the old lists and sets built_ to false; it stays false until the whole page
    // stands.
    ClearView();
    DisplayObject v = PageView();
    const CareReviewSectionRow& row = Row();
    bool editable = Editable(), references = !InAssessmentMode();

    DisplayObject area = platform::NewText({.text = row.area, .font = "Arial-Bold", .size = 17, .color = theme::kInk});
    // Keeps the label, with its band, to the left of the picture, which starts at 872 - 90 = 782.
    core::ResizeLabelForMaxWidth(area, kPictureX - kPictureSide / 2 - kLeft - 40);
    DisplayObject band = platform::NewRoundedRect(kLeft + (area.Width() + 24) / 2, 160, area.Width() + 24, 30, 4);
    band.SetFill(kSectionChip);
    v.Insert(band);
    area.SetAnchor(0, 0.5).SetPosition(kLeft + 12, 160);
    v.Insert(area);

    // The level of need.
    double levelRight = kPictureX - kPictureSide / 2 - 20;
    DisplayObject panel = platform::NewRoundedRect((kLeft + levelRight) / 2, kLevelTop + kLevelHeight / 2,
                                                   levelRight - kLeft, kLevelHeight, 8);
    panel.SetFill(theme::kMist).SetStroke(theme::kLine, 1);
    v.Insert(panel);
    v.Insert(Caption("Level of Need", kLeft + 14, kLevelTop + 20, 17));
    double levelY = kLevelTop + 58;
    DisplayObject levelCaption = Caption("Level of Need for this Domain:", kLeft + 14, levelY, 15);
    v.Insert(levelCaption);
    // The box begins 10 after the caption's end, so it moves with the caption's measured width.
    // The information picture is set from the box in turn: the box is 160 wide, and the picture's
    // centre lies 48 beyond its right edge.
    double boxX = kLeft + 24 + levelCaption.Width();
    v.Insert(LevelBox(LevelPageCaption(row.levelNeed), boxX, levelY));
    v.Insert(core::StandardImage({.name = "info.png",
                                  .x = boxX + 160 + 48,
                                  .y = kLevelTop + kLevelHeight / 2,
                                  .listener = core::OnRelease([this] {
                                    if (!State().OverlayShow.Truthy()) ShowGuidance();
                                  }),
                                  .maintainAspect = true,
                                  .targetWidth = 70,
                                  .targetHeight = 60}));
    if (editable)
      v.Insert(PageButton(
          "Change...", levelRight - 70, levelY, [this] { EditLevel(); }, 116));

    // The references.
    v.Insert(Caption("Associated References:", kLeft, kRefHeadingY, 15));
    v.Insert(Caption("Document References:", kRightColumn, kRefHeadingY, 15));
    // The lists are made for an assessment too, so the layout is the same, but there they stay
    // empty and get no buttons.
    notes_ = std::make_unique<ReferenceList>(v, kLeft, kRefTop, kColumnWidth, kRefHeight);
    documents_ = std::make_unique<ReferenceList>(v, kRightColumn, kRefTop, kColumnWidth, kRefHeight);
    if (references) {
      v.Insert(PageButton(
          "View Note", kLeft + kColumnWidth / 2, kViewY, [this] { ViewNote(); }, 150));
      v.Insert(PageButton(
          "View Document", kRightColumn + kColumnWidth / 2, kViewY, [this] { ViewDocument(); }, 170));
      // Changing the links needs both an editable review and references; the two view buttons
      // above need only the references.
      if (editable) {
        double notesRight = kLeft + kColumnWidth, docsRight = kRightColumn + kColumnWidth;
        v.Insert(SmallIcon("removeBut.png", notesRight - 22, kRefHeadingY - 2, [this] { RemoveNote(); }));
        v.Insert(SmallIcon("addBut.png", notesRight - 70, kRefHeadingY - 2, [this] { AddNote(); }));
        v.Insert(SmallIcon("removeBut.png", docsRight - 22, kRefHeadingY - 2, [this] { RemoveDocument(); }));
        v.Insert(SmallIcon("addBut.png", docsRight - 70, kRefHeadingY - 2, [this] { AddDocument(); }));
      }
    }

    // The two texts.
    double right = kLeft + kTextWidth + kColumnGap;
    double textHeight = kButtonY - kButtonHeight / 2 - 12 - kTextTop;
    v.Insert(Caption("Describe present situation:", kLeft, kTextHeadingY, 15));
    v.Insert(LongText(row.carePlanComments, kLeft, kTextTop, kTextWidth, textHeight));
    v.Insert(Caption("What actions are you going to take?:", right, kTextHeadingY, 15));
    v.Insert(LongText(row.careReviewComments, right, kTextTop, kTextWidth, textHeight, kActionsTint));
    if (editable) {
      v.Insert(EditIcon(kLeft + kTextWidth - 44, kTextHeadingY - 2, [this] { EditText(1); }));
      v.Insert(EditIcon(right + kTextWidth - 44, kTextHeadingY - 2, [this] { EditText(2); }));
    }

    // When the page has its button to the care plan, that one stands at kPageLeft + 100, so Back
    // moves 190 to the right to make room.
    double backX = Page().source == 1 ? kPageLeft + 290 : kPageLeft + 100;
    v.Insert(PageButton("<< Back", backX, kButtonY, [this] { Back(); }));
    v.Insert(PageButton("Next >>", kPageRight - 100, kButtonY, [this] { Next(); }));

    DrawPicture();
    // Set last: from here on ToCarePlan may leave the page.
    built_ = true;
  }

  static DisplayObject LevelBox(const std::string& caption, double x, double y) {
    DisplayObject group = platform::NewGroup();
    // x is the left edge of the box and y its middle, so the centre is x + 80 for a width of 160;
    // the caption is centred on the same point.
    DisplayObject box = platform::NewRoundedRect(x + 80, y, 160, 34, 4);
    box.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 1);
    group.Insert(box);
    DisplayObject t = platform::NewText({.text = caption, .font = "Arial-Bold", .size = 16, .color = theme::kInk});
    t.SetPosition(x + 80, y);
    group.Insert(t);
    return group;
  }

  static DisplayObject SmallIcon(const std::string& picture, double x, double y, std::function<void()> act) {
    return core::StandardImage({.name = picture, .x = x, .y = y, .listener = core::OnRelease([act = std::move(act)] {
                                                                   // Asked at the tap and not when the icon is made,
                                                                   // since an overlay may open at any time after the
                                                                   // page is drawn.
                                                                   if (!State().OverlayShow.Truthy()) act();
                                                                 })});
  }

  // The resident's picture, cached as the care plan caches it: a resident's
  // under the client id of the row, an assessment's under its own name and
  // the assessment's id.
  void DrawPicture() {
    // Drawn before the picture is asked for, so that an empty frame remains when there is no
    // usable id, no file or no readable image.
    DisplayObject frame = platform::NewRect(kPictureX, kPictureY, kPictureSide, kPictureSide);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 1);
    PageView().Insert(frame);
    careplan::RecordKey key = InAssessmentMode() ? careplan::RecordKey{State().ClientID.Text(), true}
                                                 : careplan::RecordKey{Row().clientID, false};
    if (!WholeNumber(key.clientId)) return;
    DisplayObject view = PageView();
    // The callback keeps the view it was started for and is bound to that view's guard. Asking
    // PageView() again inside it could put one resident's picture on a page built later for
    // another section.
    careplan::LoadResidentImage(view.guard(), key, [view](const std::string& path) mutable {
      if (path.empty()) return;
      DisplayObject picture = platform::NewImageFile(path);
      if (!picture) return;
      // Fitted to 174 of the 180, which leaves at least 3 free to the frame on each side.
      core::fitImage(picture, kPictureSide - 6, kPictureSide - 6);
      picture.SetPosition(kPictureX, kPictureY);
      view.Insert(picture);
    });
  }

  void ShowGuidance() {
    // An earlier panel is removed first, so repeated taps do not pile panels on each other and
    // leave some that guidance_ no longer names.
    guidance_.Remove();
    guidance_ = GuidancePanel(Row().templateText, LevelPageCaption(Row().levelNeed), [this] { guidance_.Remove(); });
    PageView().Insert(guidance_);
  }

  // --- Notes ----------------------------------------------------------------

  void AddNote() {
    ShowEditOverlay(
        "noteSearch",
        platform::MakeParams({{"clientID", Row().clientID}, {"sName", Page().clientName}, {"sectionID", Section()}}));
  }

  const CareReviewNoteReference* SelectedNote() const {
    int n = notes_ ? notes_->Selected() : 0;
    // The list counts from 1 and the vector from 0: selection 1 is noteRows_[0]. With no list or
    // no selection n is 0 and the result is null, which callers must test. The pointer holds only
    // until AskNotes refills the vector.
    return n >= 1 && n <= static_cast<int>(noteRows_.size()) ? &noteRows_[n - 1] : nullptr;
  }

  const CareReviewDocumentReference* SelectedDocument() const {
    int n = documents_ ? documents_->Selected() : 0;
    return n >= 1 && n <= static_cast<int>(documentRows_.size()) ? &documentRows_[n - 1] : nullptr;
  }

  void ViewNote() {
    const CareReviewNoteReference* note = SelectedNote();
    if (!note) return core::ShowSimpleAlert("No Reference Selected", "Please select a reference to view.");
    // Copied out because the reply comes later, when the rows behind the pointer may have been
    // replaced.
    std::string noteId = note->NoteIndex;
    core::MakeNetworkCall(guard(),
                          [this, noteId](const core::NetworkResponseEvent& e) {
                            if (!core::ReplyIsUsable(e)) return;
                            core::Rows rows = NoteDetailRows(e.response);
                            if (rows.empty()) return;
                            notePanel_.Remove();
                            notePanel_ = NotePanel(guard(), NoteDetailRow::From(rows[1]),
                                                   WholeNumber(noteId) ? noteId : "", [this] { notePanel_.Remove(); });
                            View().Insert(notePanel_);
                          },
                          "GetNoteDetails", {noteId});
  }

  void RemoveNote() {
    const CareReviewNoteReference* note = SelectedNote();
    if (!note) return core::ShowSimpleAlert("No Reference Selected", "Please select a reference to remove.");
    // The field is finished here, name and escaped value together, because PostRemoval joins it to
    // the others as it stands. Its name is what tells a note's link from a document's.
    AskToRemove("Remove Note Reference", "note", "selectedRefID=" + platform::EscapeForServer(note->ReferenceID));
  }

  // --- Documents ------------------------------------------------------------

  void AddDocument() {
    ShowEditOverlay(
        "documentLibraryOverlay",
        platform::MakeParams({{"clientID", Row().clientID}, {"sName", Page().clientName}, {"sectionID", Section()}}));
  }

  void ViewDocument() {
    if (State().NetworkCallOn.Truthy()) return;
    const CareReviewDocumentReference* doc = SelectedDocument();
    if (!doc) return core::ShowSimpleAlert("Documents", "Please select a document from the list.");
    // Opened as every document list opens one.
    caremanagers::DocumentRow row{.DocID = doc->ProcID,
                                  .DocumentName = doc->ProcName,
                                  .WebPath = doc->DocumentPath,
                                  .PasswordToOpen = doc->PasswordToOpen};
    caremanagers::OpenDocumentOfList(guard(), row, [this, row] {
      ShowEditOverlay("documentPassword",
                      platform::MakeParams({{"clientID", State().ClientID}, {"data", row.AsParams()}}), "fromLeft");
    });
  }

  void RemoveDocument() {
    const CareReviewDocumentReference* doc = SelectedDocument();
    if (!doc) return core::ShowSimpleAlert("No Reference Selected", "Please select a reference to remove.");
    AskToRemove("Remove Document Reference", "document",
                "selectedDocRefID=" + platform::EscapeForServer(doc->ReferenceID));
  }

  // --- Removing a link ------------------------------------------------------

  void AskToRemove(const std::string& title, const std::string& what, const std::string& field) {
    const std::string care = State().CareNoun.Text();
    core::ShowSimpleQuestion(guard(), title,
                             "Are you sure you want to remove this reference?  This does not remove the " + what +
                                 ", but it will remove the " + what + " from this " + care + " Review?",
                             [this, field](const core::DialogAnswer& a) {
                               // Only button 1 removes the link; any other answer leaves
                               // everything as it was.
                               if (a.button == 1) PostRemoval(field);
                             });
  }

  void PostRemoval(const std::string& field) {
    ConfirmAndSave({.command = "RemoveCareReviewReference",
                    .postData = "CareReviewID=" + platform::EscapeForServer(Page().careReviewID) + "&" + field +
                                "&StaffIndex=" + platform::EscapeForServer(State().StaffIndex.Text()),
                    .pageIsNoReply = true,
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved =
                        [this](const std::string&) {
                          // The page stays and only its lists are read again: the notes are filled
                          // once their new rows are in, then the documents are asked for. Both are
                          // renewed whichever kind was removed.
                          AskNotes([this] {
                            FillNotes();
                            AskDocuments();
                          });
                        },
                    .failedTitle = core::kUnknownErrorTitle,
                    .failedText = core::kUnknownErrorText});
  }

  // --- Leaving --------------------------------------------------------------

  void ToCarePlan() {
    auto& s = State();
    if (!built_ || s.OverlayShow.Truthy() || s.HaltNav.Truthy()) return;
    // Sets built_ to false, so a second tap on the button is refused by the test above.
    ClearView();
    Ready();
    // Asked before the relatives' mode, so an assessment goes to the care plan screen even when
    // both hold.
    if (InAssessmentMode()) return core::LoadCarePlanScreen(1);
    if (core::RelativesMode()) return core::LoadScreen("ffNavigator", {.effect = "slideRight"});
    core::LoadCarePlanScreen(10);
  }

  // Held in the order shown in the lists; the selected position is the only tie between a line and
  // its row.
  std::vector<CareReviewNoteReference> noteRows_;
  std::vector<CareReviewDocumentReference> documentRows_;
  std::unique_ptr<ReferenceList> notes_, documents_;
  // The guidance is inserted into PageView() and the note panel into View(), so only the latter
  // needs LeavePage to remove it.
  DisplayObject guidance_, notePanel_;
  bool built_ = false;
};

platform::SceneRegistrar<CareReview2> registrar(kSectionPage);

}  // namespace
}  // namespace carereview
