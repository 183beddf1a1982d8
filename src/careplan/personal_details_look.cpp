/*
 * Turns stored values into what the details screens draw: a packed number into a colour, a guide
 * code into words and a ground, a heading into a group of shapes. The functions share no state.
 */
#include "careplan/personal_details_look.h"

#include "core/toolkit/theme.h"
#include "platform/value.h"

namespace careplan {
namespace {}  // namespace

std::optional<platform::Color> GroupColour(const std::string& packed) {
  if (packed.empty()) return std::nullopt;
  auto n = platform::Value(packed).Integer();
  if (!n || *n < 0 || *n > 0xFFFFFF) return std::nullopt;
  // 65280 is 255 * 256, so its bytes come out as 0, 255, 0: pure green.
  auto byte = [&](int shift) { return static_cast<int>((*n >> shift) & 0xFF); };
  return platform::Color::Rgb(byte(0), byte(8), byte(16));
}

TreatmentBox TreatmentBoxFor(const std::string& code) {
  if (code == "0") return {"Not Applicable", core::theme::kTreatmentInNotes};
  if (code == "1") return {"ALWAYS RESUSCITATE", core::theme::kResuscitate};
  if (code == "2") return {"DO NOT RESUSCITATE", core::theme::kDoNotResuscitate};
  if (code == "3") return {"SEE TREATMENT NOTES", core::theme::kTreatmentInNotes};
  // An empty or unlisted code shows no words, so it is not taken for code 0, "Not Applicable".
  return {"", core::theme::kUnknownTreatmentPlan};
}

platform::DisplayObject BoxedHeading(const std::string& text, double x, double y, double width) {
  platform::DisplayObject group = platform::NewGroup();
  platform::DisplayObject box = platform::NewRoundedRect(x + width / 2, y, width, 34, 6);
  box.SetFill(core::theme::kTitleBand);
  box.SetStroke(core::theme::kLine);
  group.Insert(box);
  platform::DisplayObject label =
      platform::NewText({.text = text, .font = "Arial-Bold", .size = 18, .color = core::theme::kInk});
  // Text is anchored by its left edge, whereas the box is placed by its centre.
  label.SetAnchor(0, 0.5).SetPosition(x + 12, y);
  group.Insert(label);
  return group;
}

}  // namespace careplan
