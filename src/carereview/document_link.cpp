// The documents linked to a resident, offered for linking to the care
// review section that the section page shows; any of them can be opened
// first to check it. A document linked tells the page beneath with
// RecordsChanged 1; nothing else is handed back.
#include <string>
#include <vector>

#include "caremanagers/opened_document.h"
#include "careplan/document_rows.h"
#include "carereview/section_ids.h"
#include "core/navigation/navigation.h"
#include "core/overlay_screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/rows_in_view.h"
#include "core/toolkit/theme.h"
#include "messages/look.h"
#include "platform/widget_scroll.h"

namespace carereview {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;

constexpr int kLinked = 1;
// The standard window spans x 92 to 932 and y 59 to 709; its inside begins at 135.
constexpr double kResidentY = 156;
// 690 - 180 gives a list 510 high, ending 19 units above the window's lower edge.
constexpr double kListLeft = 112, kListTop = 180, kListWidth = 800, kListHeight = 690 - kListTop;
constexpr double kRowHeight = careplan::kDocumentRowHeight, kLinkX = 738;

// Opening reads the parameters, DrawStill writes the resident's name, and Show fetches the
// documents, which Build turns into rows. Rows and their buttons know a document only by its index
// in documents_, so that list and the rows must be replaced together.
class DocumentLink final : public core::OverlayScreen {
 public:
  DocumentLink() : OverlayScreen({.title = "Find a document to link to this Care Review..."}) {}

 private:
  void Opening(const platform::Params& params) override {
    // An id that is missing or no number becomes 0 and is sent to the home as "0".
    clientID_ = core::ReadNumber<long long>(platform::Field(params, "clientID").Text()).value_or(0);
    sectionID_ = core::ReadNumber<int>(platform::Field(params, "sectionID").Text()).value_or(0);
    residentName_ = platform::Field(params, "sName").Text();
  }

  void DrawStill() override {
    DisplayObject noun = platform::NewText(
        {.text = State().ResidentNoun.Text() + ": ", .font = "Arial-Bold", .size = 17, .color = theme::kInk});
    // Uses the rows' own label offset, so the noun lines up with the labels in the list below.
    noun.SetAnchor(0, 0.5).SetPosition(kListLeft + careplan::kLinkingDocumentRow.labelLeft, kResidentY);
    Body().Insert(noun);
    DisplayObject name = platform::NewText({.text = residentName_, .size = 17, .color = theme::kInk});
    // The name follows the noun on the same line and gets what is left: with a noun 90 wide, 800 -
    // 90 - 20 = 690 units.
    core::ResizeLabelForMaxWidth(name, kListWidth - noun.Width() - 20);
    name.SetAnchor(0, 0.5).SetPosition(kListLeft + careplan::kLinkingDocumentRow.labelLeft + noun.Width(), kResidentY);
    Body().Insert(name);
  }

  void Show(platform::Phase phase) override {
    // The list view is made and the documents fetched only once the overlay is fully shown; the
    // other phases pass without effect.
    if (phase != platform::Phase::Did) return;
    list_ = platform::ScrollView({.left = kListLeft,
                                  .top = kListTop,
                                  .width = kListWidth,
                                  .height = kListHeight,
                                  .horizontalScrollDisabled = true,
                                  .backgroundColor = theme::kMist,
                                  .bottomPadding = 10});
    Body().Insert(list_.View());
    // ready = false goes with the Ready call in the handler, which comes after Build, once the
    // rows are in place.
    FetchText("GetDocumentList", {"-1", "", std::to_string(clientID_)}, core::Holding([this](const std::string& reply) {
                documents_.clear();
                // A web page in place of data is not cut into rows; the list then stays empty, and
                // Build and Ready still run.
                if (!core::IsWebPage(reply))
                  for (const core::Row& r : messages::look::DataSetRows(reply))
                    documents_.push_back(caremanagers::DocumentRow::From(r));
                Build();
                Ready();
              }),
              {.ready = false});
  }

  void Build() {
    // The old rows are taken out before RowsInView is made anew, otherwise a rebuild would draw
    // over them.
    list_.Content().RemoveChildren();
    rows_ = core::RowsInView(list_, {.count = documents_.size(),
                                     .rowHeight = kRowHeight,
                                     .viewHeight = kListHeight,
                                     .make = [this](size_t i) { return Row(i); }});
  }

  // A row with its top at 0; the list places it.
  DisplayObject Row(size_t i) {
    // The handlers hold the index and not the document, so it is looked up at the touch. That is
    // why OpenDocument and Link check it against the current size.
    DisplayObject row = careplan::DocumentListRow(
        documents_[i], 0, [this, i] { OpenDocument(i); }, careplan::kLinkingDocumentRow);
    row.Insert(core::StandardButton({.text = "Link Document",
                                     .listener = core::OnRelease([this, i] { Link(i); }),
                                     .id = "linkDocument",
                                     .x = kLinkX,
                                     .y = kRowHeight / 2 - 4,
                                     .fontSize = 14,
                                     .bold = true,
                                     .width = 112,
                                     .height = 48}));
    return row;
  }

  // The link is placed by document and section: the command carries no
  // review.
  void Link(size_t i) {
    // A touch while another call is running is dropped, so a double tap does not post the link
    // twice.
    if (State().NetworkCallOn.Truthy() || i >= documents_.size()) return;
    core::MakeSaveCall(guard(),
                       [](const core::NetworkResponseEvent& e) {
                         // The result is dropped on purpose, as the call has failed either way;
                         // the tests below see only replies that came through.
                         if (e.isError) return (void)core::ReplyIsUsable(e);
                         // An empty reply means the link was made, and any text is a refusal.
                         // RecordsChanged is set before the overlay hides, so the page beneath
                         // finds it when it is uncovered.
                         if (e.response.empty()) {
                           State().RecordsChanged = kLinked;
                           State().OverlayShow = false;
                           platform::HideOverlay(platform::Effect::Fade, 250);
                           return;
                         }
                         // Matched to the letter; any other wording falls through to the general
                         // message, which quotes it as the reason.
                         if (e.response == "Already Linked")
                           return core::ShowSimpleAlert("Document Reference Failed",
                                                        "Document is already linked to this Care Review.");
                         // A server's error page is no reason a carer can read.
                         std::string reason =
                             core::IsWebPage(e.response) ? "the home's server reported an error." : e.response;
                         core::ShowSimpleAlert("Document Reference Failed", "Document Reference failed: " + reason);
                       },
                       "SaveCareReviewReference_Document", {documents_[i].DocID, std::to_string(sectionID_)});
  }

  void OpenDocument(size_t i) {
    if (i >= documents_.size()) return;
    const caremanagers::DocumentRow& doc = documents_[i];
    // Capturing doc copies the whole record, though doc itself is a reference into documents_. The
    // password prompt replaces this overlay and Left empties that list, so a reference kept until
    // then would dangle.
    caremanagers::OpenDocumentOfList(guard(), doc, [doc] {
      // The prompt takes this overlay's place.
      core::OverlayShow("documentPassword", "fromLeft",
                        platform::MakeParams({{"clientID", State().ClientID}, {"data", doc.AsParams()}}));
    });
  }

  // From here on every index is out of range, so a late touch on a row does nothing.
  void Left() override { documents_.clear(); }

  long long clientID_ = 0;
  int sectionID_ = 0;
  std::string residentName_;
  std::vector<caremanagers::DocumentRow> documents_;
  platform::ScrollView list_;
  core::RowsInView rows_;
};

platform::SceneRegistrar<DocumentLink> registrar("documentLibraryOverlay");

}  // namespace
}  // namespace carereview
