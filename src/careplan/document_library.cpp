// The care plan's linked documents: the documents of the home's library
// that are linked to the resident, each opened in the system browser once
// the home has logged who opened it. A document with a password opens only
// through the library's password prompt; only a web address is ever
// opened.
#include <string>
#include <vector>

#include "caremanagers/opened_document.h"
#include "careplan/document_rows.h"
#include "careplan/section_frame.h"
#include "core/link/server_link.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/framed_boxes.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/rows_in_view.h"
#include "core/toolkit/theme.h"
#include "messages/look.h"
#include "platform/widget_scroll.h"

namespace careplan {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;

// The list between the side tabs, under the band.
constexpr double kListLeft = 52, kListTop = 142, kListWidth = kDocumentRowWidth, kListHeight = 768 - kListTop - 8;

using caremanagers::DocumentRow;

class DocumentLibrary final : public SectionScreen {
 public:
  DocumentLibrary() : SectionScreen({.caption = "Linked Documents"}) {}

 private:
  // This reply gets "&amp;" and the percent decoding only.
  void LoadSection() override {
    core::MakeNetworkCall(guard(),
                          [this](const core::NetworkResponseEvent& e) {
                            if (!core::ReplyIsUsable(e)) {
                              return Loaded();
                            }
                            documents_.clear();
                            if (!core::IsWebPage(e.response))
                              for (const core::Row& r : messages::look::DataSetRows(e.response))
                                documents_.push_back(DocumentRow::From(r));
                            Build();
                            Loaded();
                          },
                          "GetDocumentList", {"-1", "", ResidentId()});
  }

  void Build() {
    list_ = platform::ScrollView({.left = kListLeft,
                                  .top = kListTop,
                                  .width = kListWidth,
                                  .height = kListHeight,
                                  .horizontalScrollDisabled = true,
                                  .backgroundColor = std::nullopt,
                                  .bottomPadding = 10});
    Content().Insert(list_.View());
    rows_ = core::RowsInView(
        list_, {.count = documents_.size(),
                .rowHeight = kDocumentRowHeight,
                .viewHeight = kListHeight,
                .make = [this](size_t i) { return DocumentListRow(documents_[i], 0, [this, i] { Open(i); }); }});
  }

  void Open(size_t i) {
    if (State().OverlayShow.Truthy()) return;
    const DocumentRow& doc = documents_[i];
    caremanagers::OpenDocumentOfList(guard(), doc, [this, doc] {
      ShowOwnOverlay("documentPassword", "fromLeft",
                     platform::MakeParams({{"clientID", State().ClientID}, {"data", doc.AsParams()}}));
    });
  }

  void LeaveSection() override { documents_.clear(); }

  std::vector<DocumentRow> documents_;
  platform::ScrollView list_;
  core::RowsInView rows_;
};

platform::SceneRegistrar<DocumentLibrary> registrar("carePlan_documentLibrary");

}  // namespace
}  // namespace careplan
