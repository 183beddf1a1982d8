/*
 * Sends a tab's single save and reports its outcome to the parent through SaveComplete, with false
 * at once when there is nothing to save.
 */
#include "careplan/personal_tabs.h"

namespace careplan {

void SaveInOneStep(TabParent* parent, const std::optional<PersonalSave>& save, FailureTitle title) {
  if (!save) return parent->SaveComplete(false);
  core::SaveOptions options = SaveOptionsFor(*save, title);
  options.onSaved = [parent](const std::string&) { parent->SaveComplete(true); };
  options.onFailed = [parent] { parent->SaveComplete(false); };
  parent->SendSave(std::move(options));
}

}  // namespace careplan
