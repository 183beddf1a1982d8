// Edits one free text of a care review: a section's present situation or
// its actions, or the review's conclusion; the whole text is posted as it
// stands, an empty one too.
#include <string>

#include "carereview/edit_overlay.h"
#include "carereview/review_look.h"
#include "core/state/session.h"
#include "core/toolkit/native_text_fields.h"
#include "platform/scene.h"
#include "platform/widget_text.h"

namespace carereview {
namespace {

class EditField final : public EditOverlay {
 public:
  EditField() : EditOverlay({.title = "Edit the Care Review", .command = ReviewCommand::SaveText}) {}

 private:
  void BuildFields(const platform::Params& params) override {
    reviewId_ = platform::Field(params, "cReviewID").Text();
    index_ = platform::Field(params, "cReviewIndex").Text();
    saveType_ = platform::Field(params, "saveType").Text();
    Window().Insert(Caption(platform::Field(params, "label").Text(), 512 - 300, Top() + 44, 17, 560));
    text_ = core::StandardTextBox({.x = 512,
                                   .y = Top() + 76 + 65,
                                   .width = 600,
                                   .height = 130,
                                   .text = platform::Field(params, "editText").Text()});
    Window().Insert(text_.View());
    // The overlay fades in: the box takes the keyboard once it shows.
    core::FocusOnceShown(text_);
  }

  std::string PostBody() const override {
    return "c1=" + Escaped(reviewId_) + "&c2=" + Escaped(index_) + "&c3=" + Escaped(saveType_) +
           "&c4=" + Escaped(core::State().StaffIndex.Text()) + "&c5=" + Escaped(text_.Text());
  }

  void TakeDown() override { text_.Remove(); }

  std::string reviewId_, index_, saveType_;
  platform::TextBox text_;
};

platform::SceneRegistrar<EditField> registrar("editField");

}  // namespace
}  // namespace carereview
