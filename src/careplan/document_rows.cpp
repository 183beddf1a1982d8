#include "careplan/document_rows.h"

#include <string>

#include "core/state/session.h"
#include "core/toolkit/framed_boxes.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/scrolling_lines.h"
#include "core/toolkit/theme.h"

namespace careplan {
namespace {

namespace theme = core::theme;
using platform::DisplayObject;

constexpr double kLabelLeft = 12, kBoxLeft = 176, kBoxWidth = 330, kBoxHeight = 30;
constexpr double kDescriptionLeft = 530, kDescriptionWidth = 280, kViewX = 866;

DisplayObject Boxed(const std::string& text, double y) {
  DisplayObject group = platform::NewGroup();
  group.Insert(core::CreateBox({.x = kBoxLeft + kBoxWidth / 2, .y = y, .width = kBoxWidth, .height = kBoxHeight}));
  DisplayObject t = platform::NewText({.text = text, .font = "Arial", .size = 15, .color = theme::kInk});
  core::ResizeLabelForMaxWidth(t, kBoxWidth - 12);
  t.SetAnchor(0, 0.5).SetPosition(kBoxLeft + 6, y);
  group.Insert(t);
  return group;
}

}  // namespace

DisplayObject DocumentListRow(const caremanagers::DocumentRow& doc, double top, std::function<void()> open) {
  DisplayObject row = platform::NewGroup();
  DisplayObject back =
      platform::NewRect(kDocumentRowWidth / 2, top + kDocumentRowHeight / 2, kDocumentRowWidth, kDocumentRowHeight - 8);
  back.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
  row.Insert(back);
  row.Insert(core::PlacedText("Document Name:", {.x = kLabelLeft,
                                                 .y = top + 26,
                                                 .size = 15,
                                                 .font = "Arial-Bold",
                                                 .maxWidth = kBoxLeft - kLabelLeft - 8,
                                                 .anchorY = 0.5}));
  row.Insert(Boxed(doc.DocumentName, top + 26));
  row.Insert(core::PlacedText("Category:", {.x = kLabelLeft,
                                            .y = top + 60,
                                            .size = 15,
                                            .font = "Arial-Bold",
                                            .maxWidth = kBoxLeft - kLabelLeft - 8,
                                            .anchorY = 0.5}));
  row.Insert(Boxed(doc.Category, top + 60));
  row.Insert(
      core::PlacedText("Linked to " + core::State().ResidentNoun.Text() + ":", {.x = kLabelLeft,
                                                                                .y = top + 94,
                                                                                .size = 15,
                                                                                .font = "Arial-Bold",
                                                                                .maxWidth = kBoxLeft - kLabelLeft - 8,
                                                                                .anchorY = 0.5}));
  row.Insert(Boxed(doc.LinkedClient, top + 94));
  row.Insert(core::PlacedText("Further Description:", {.x = kDescriptionLeft,
                                                       .y = top + 20,
                                                       .size = 15,
                                                       .font = "Arial-Bold",
                                                       .maxWidth = kBoxLeft - kLabelLeft - 8,
                                                       .anchorY = 0.5}));
  row.Insert(core::ScrollingLines(doc.Description, {.left = kDescriptionLeft,
                                                    .top = top + 34,
                                                    .width = kDescriptionWidth,
                                                    .height = 76,
                                                    .size = 14,
                                                    .fill = platform::colors::kWhite}));
  row.Insert(core::StandardImage({.name = "viewDoc.png",
                                  .x = kViewX,
                                  .y = top + kDocumentRowHeight / 2,
                                  .listener = [open = std::move(open)](const platform::TouchEvent& e) {
                                    if (e.phase == platform::TouchPhase::Began && !core::State().NetworkCallOn.Truthy())
                                      open();
                                    return true;
                                  }}));
  return row;
}

}  // namespace careplan
