// The documents linked to a resident, offered for linking to the care
// review section that the section page shows; any of them can be opened
// first to check it. A document linked tells the page beneath with
// RecordsChanged 1; nothing else is handed back.
#include <string>
#include <vector>

#include "caremanagers/opened_document.h"
#include "carereview/section_ids.h"
#include "core/navigation/navigation.h"
#include "core/overlay_screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/framed_boxes.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/rows_in_view.h"
#include "core/toolkit/scrolling_lines.h"
#include "core/toolkit/theme.h"
#include "messages/look.h"
#include "platform/widget_scroll.h"

namespace carereview {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

constexpr int kLinked = 1;
// The standard window spans x 92 to 932 and y 59 to 709; its inside begins at 135.
constexpr double kResidentY = 156;
constexpr double kListLeft = 112, kListTop = 180, kListWidth = 800, kListHeight = 690 - kListTop;
constexpr double kRowHeight = 120, kLabelLeft = 10, kBoxLeft = 128, kBoxWidth = 222, kBoxHeight = 30;
constexpr double kDescriptionLeft = 364, kDescriptionWidth = 226, kViewX = 636, kLinkX = 738;

DisplayObject Boxed(const std::string& text, double y) {
  DisplayObject group = platform::NewGroup();
  group.Insert(core::CreateBox({.x = kBoxLeft + kBoxWidth / 2, .y = y, .width = kBoxWidth, .height = kBoxHeight}));
  DisplayObject t = platform::NewText({.text = text, .size = 14, .color = theme::kInk});
  core::ResizeLabelForMaxWidth(t, kBoxWidth - 12);
  t.SetAnchor(0, 0.5).SetPosition(kBoxLeft + 6, y);
  group.Insert(t);
  return group;
}

class DocumentLink final : public core::OverlayScreen {
 public:
  DocumentLink() : OverlayScreen({.title = "Find a document to link to this Care Review..."}) {}

 private:
  void Opening(const platform::Params& params) override {
    clientID_ = core::ReadNumber<long long>(platform::Field(params, "clientID").Text()).value_or(0);
    sectionID_ = core::ReadNumber<int>(platform::Field(params, "sectionID").Text()).value_or(0);
    residentName_ = platform::Field(params, "sName").Text();
  }

  void DrawStill() override {
    DisplayObject noun = platform::NewText(
        {.text = State().ResidentNoun.Text() + ": ", .font = "Arial-Bold", .size = 17, .color = theme::kInk});
    noun.SetAnchor(0, 0.5).SetPosition(kListLeft + kLabelLeft, kResidentY);
    Body().Insert(noun);
    DisplayObject name = platform::NewText({.text = residentName_, .size = 17, .color = theme::kInk});
    core::ResizeLabelForMaxWidth(name, kListWidth - noun.Width() - 20);
    name.SetAnchor(0, 0.5).SetPosition(kListLeft + kLabelLeft + noun.Width(), kResidentY);
    Body().Insert(name);
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    State().HaltNav = 1;
    list_ = platform::ScrollView({.left = kListLeft,
                                  .top = kListTop,
                                  .width = kListWidth,
                                  .height = kListHeight,
                                  .horizontalScrollDisabled = true,
                                  .backgroundColor = theme::kMist,
                                  .bottomPadding = 10});
    Body().Insert(list_.View());
    FetchText("GetDocumentList", {"-1", "", std::to_string(clientID_)},
              [this](const std::string& reply) {
                documents_.clear();
                if (!core::IsWebPage(reply))
                  for (const core::Row& r : messages::look::DataSetRows(reply))
                    documents_.push_back(caremanagers::DocumentRow::From(r));
                Build();
                Ready();
              },
              {.ready = false});
  }

  void Build() {
    list_.Content().RemoveChildren();
    rows_ = core::RowsInView(list_, {.count = documents_.size(),
                                     .rowHeight = kRowHeight,
                                     .viewHeight = kListHeight,
                                     .make = [this](size_t i) { return Row(i); }});
  }

  // A row with its top at 0; the list places it.
  DisplayObject Row(size_t i) {
    const caremanagers::DocumentRow& doc = documents_[i];
    DisplayObject row = platform::NewGroup();
    DisplayObject back = platform::NewRect(kListWidth / 2, kRowHeight / 2, kListWidth, kRowHeight - 8);
    back.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    row.Insert(back);
    row.Insert(core::PlacedText("Document Name: ", {.x = kLabelLeft,
                                                    .y = 30,
                                                    .size = 14,
                                                    .font = "Arial-Bold",
                                                    .maxWidth = kBoxLeft - kLabelLeft - 4,
                                                    .anchorY = 0.5}));
    row.Insert(Boxed(doc.DocumentName, 30));
    row.Insert(core::PlacedText("Category: ", {.x = kLabelLeft,
                                               .y = 78,
                                               .size = 14,
                                               .font = "Arial-Bold",
                                               .maxWidth = kBoxLeft - kLabelLeft - 4,
                                               .anchorY = 0.5}));
    row.Insert(Boxed(doc.Category, 78));
    row.Insert(core::PlacedText("Further Description: ", {.x = kDescriptionLeft,
                                                          .y = 16,
                                                          .size = 14,
                                                          .font = "Arial-Bold",
                                                          .maxWidth = kDescriptionWidth,
                                                          .anchorY = 0.5}));
    row.Insert(core::ScrollingLines(doc.Description, {.left = kDescriptionLeft,
                                                      .top = 30,
                                                      .width = kDescriptionWidth,
                                                      .height = 76,
                                                      .size = 14,
                                                      .fill = platform::colors::kWhite}));
    row.Insert(core::StandardImage(
        {.name = "viewDoc.png", .x = kViewX, .y = kRowHeight / 2 - 4, .listener = [this, i](const TouchEvent& e) {
           if (e.phase == TouchPhase::Ended && !State().NetworkCallOn.Truthy()) OpenDocument(i);
           return true;
         }}));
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
    if (State().NetworkCallOn.Truthy() || i >= documents_.size()) return;
    core::MakeSaveCall(guard(),
                       [](const core::NetworkResponseEvent& e) {
                         if (e.isError) return (void)core::ReplyIsUsable(e);
                         if (e.response.empty()) {
                           State().RecordsChanged = kLinked;
                           State().OverlayShow = false;
                           platform::HideOverlay(platform::Effect::Fade, 250);
                           return;
                         }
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
    caremanagers::OpenDocumentOfList(guard(), doc, [doc] {
      // The prompt takes this overlay's place.
      core::OverlayShow("documentPassword", "fromLeft",
                        platform::MakeParams({{"clientID", State().ClientID}, {"data", doc.AsParams()}}));
    });
  }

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
