/*
 * Supplies what recording forms share: headings for their pop-ups, view measurements, the footer
 * and the resident's picture. The headings and the picture look up the current context at each
 * call, so the same form serves both alone and inside the multi-record screen.
 */
#include "multirecord/form_shell.h"

#include "core/link/pictures.h"
#include "core/toolkit/images.h"
#include "multirecord/context.h"

namespace multirecord {

// Overwrites title, subtitle and icon, even if the caller set them; the other options pass
// through.
core::ModalListOptions ModalHeader::ForList(core::ModalListOptions options) const {
  options.title = title;
  options.subtitle = subtitle;
  options.iconRenderer = iconRenderer;
  return options;
}

core::ModalInputOptions ModalHeader::ForInput(core::ModalInputOptions options) const {
  options.title = title;
  options.subtitle = subtitle;
  options.iconRenderer = iconRenderer;
  return options;
}

bool RecordingForm::InMultiRecord() { return CurrentContext() != nullptr; }

// Alone the heading is the scene title with no icon; with a context, a resident "R" and the title
// "Note" give "R - Note".
ModalHeader RecordingForm::CreateModalHeaderOptions(const std::string& subtitle) const {
  MultiRecordContext* context = CurrentContext();
  if (!context) return {.title = sceneTitle_, .subtitle = subtitle};
  return {.title = context->source.name + " - " + sceneTitle_, .subtitle = subtitle, .iconRenderer = [] {
            return ResidentPicture(70);
          }};
}

ViewParameters RecordingForm::MakeViewParameters() const { return hosted_.value_or(ViewParameters{}); }

// The footer is built before it is returned, so the caller receives it with its button in place.
std::shared_ptr<MultiRecordFooter> RecordingForm::CreateMultiRecordFooter(FooterOptions options) {
  auto footer = std::make_shared<MultiRecordFooter>(guard(), std::move(options));
  footer->Build();
  return footer;
}

platform::DisplayObject ResidentPicture(double size) {
  MultiRecordContext* context = CurrentContext();
  // The picker cached the picture under the resident's GUID; an id that is
  // no plain name names no file.
  std::string file = context && core::IsSafeServerId(context->source.id)
                         ? core::PictureCacheName({.type = "Resident2", .id = context->source.id})
                         : std::string();
  return core::NewRoundProfilePicture(file, size);
}

}  // namespace multirecord
