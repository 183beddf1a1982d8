// The care plan's linked documents: the documents of the home's library
// that are linked to the resident, each opened in the system browser once
// the home has logged who opened it. A document with a password opens only
// through the library's password prompt; only a web address is ever
// opened.
#include <string>
#include <vector>

#include "careplan/document_row.h"
#include "careplan/scrolling_lines.h"
#include "careplan/section_frame.h"
#include "core/link/server_link.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/framed_boxes.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/theme.h"
#include "platform/widget_scroll.h"

namespace careplan {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;

// The list between the side tabs, under the band.
constexpr double kListLeft = 52, kListTop = 142, kListWidth = 920, kListHeight = 768 - kListTop - 8;
constexpr double kRowHeight = 120, kLabelLeft = 12, kBoxLeft = 176, kBoxWidth = 330, kBoxHeight = 30;
constexpr double kDescriptionLeft = 530, kDescriptionWidth = 280, kViewX = 866;

DisplayObject Caption(const std::string& text, double x, double y) {
  DisplayObject t = platform::NewText({.text = text, .font = "Arial-Bold", .size = 15, .color = theme::kInk});
  core::ResizeLabelForMaxWidth(t, kBoxLeft - kLabelLeft - 8);
  t.SetAnchor(0, 0.5).SetPosition(x, y);
  return t;
}

DisplayObject Boxed(const std::string& text, double y) {
  DisplayObject group = platform::NewGroup();
  group.Insert(core::CreateBox({.x = kBoxLeft + kBoxWidth / 2, .y = y, .width = kBoxWidth, .height = kBoxHeight}));
  DisplayObject t = platform::NewText({.text = text, .font = "Arial", .size = 15, .color = theme::kInk});
  core::ResizeLabelForMaxWidth(t, kBoxWidth - 12);
  t.SetAnchor(0, 0.5).SetPosition(kBoxLeft + 6, y);
  group.Insert(t);
  return group;
}

class DocumentLibrary final : public SectionScreen {
 public:
  DocumentLibrary() : SectionScreen({.caption = "Linked Documents"}) {}

 private:
  // This reply gets "&amp;" and the percent decoding only.
  void LoadSection() override {
    core::MakeNetworkCall(guard(),
                          [this](const core::NetworkResponseEvent& e) {
                            State().NetworkCallOn = false;
                            if (e.response.find("User Not Active") != std::string::npos) {
                              core::ShowSimpleAlert(
                                  "Account Not Active",
                                  "Your account is not active.  Please check with your administrator with regards "
                                  "access through the Tendwick Portal.");
                              return Loaded();
                            }
                            documents_ = DocumentRows(e.response);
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
    std::string linkedTo = "Linked to " + State().ResidentNoun.Text() + ":";
    for (size_t i = 0; i < documents_.size(); ++i) {
      const DocumentRow& doc = documents_[i];
      double top = i * kRowHeight;
      DisplayObject row = platform::NewGroup();
      DisplayObject back = platform::NewRect(kListWidth / 2, top + kRowHeight / 2, kListWidth, kRowHeight - 8);
      back.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
      row.Insert(back);
      row.Insert(Caption("Document Name:", kLabelLeft, top + 26));
      row.Insert(Boxed(doc.DocumentName, top + 26));
      row.Insert(Caption("Category:", kLabelLeft, top + 60));
      row.Insert(Boxed(doc.Category, top + 60));
      row.Insert(Caption(linkedTo, kLabelLeft, top + 94));
      row.Insert(Boxed(doc.LinkedClient, top + 94));
      DisplayObject further = Caption("Further Description:", kDescriptionLeft, top + 20);
      row.Insert(further);
      row.Insert(ScrollingLines(doc.Description, {.left = kDescriptionLeft,
                                                  .top = top + 34,
                                                  .width = kDescriptionWidth,
                                                  .height = 76,
                                                  .size = 14,
                                                  .fill = platform::colors::kWhite}));
      row.Insert(core::StandardImage({.name = "viewDoc.png",
                                      .x = kViewX,
                                      .y = top + kRowHeight / 2,
                                      .listener = [this, i](const platform::TouchEvent& e) {
                                        if (e.phase == platform::TouchPhase::Began && !State().NetworkCallOn.Truthy())
                                          Open(i);
                                        return true;
                                      }}));
      list_.Content().Insert(row);
    }
  }

  void Open(size_t i) {
    if (State().OverlayShow.Truthy()) return;
    OpenDocumentRow(guard(), documents_[i], [this](platform::Params params) {
      ShowOwnOverlay("documentPassword", "fromLeft", std::move(params));
    });
  }

  void LeaveSection() override { documents_.clear(); }

  std::vector<DocumentRow> documents_;
  platform::ScrollView list_;
};

platform::SceneRegistrar<DocumentLibrary> registrar("carePlan_documentLibrary");

}  // namespace
}  // namespace careplan
