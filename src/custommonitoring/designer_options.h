#pragma once
// The designer's second step: how the multi-resident form of a custom kind
// behaves (a date and time, the care review section it is linked to, how
// many pictures, residents chosen by QR code) and how its comment is made:
// none, free text, one lookup list, or the comment builder's four prompted
// lists with the template that turns the answers into a note.
//
// The step writes each choice into the kind's working record at once,
// apart from the comment's lists, prompts and template, which the save
// reads (Lists(), TemplateText()) after its checks. A choice of the comment
// type redraws the comment block; the step's new foot is told to the
// designer, which draws its schedule step beneath.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/toolkit/field_dropdowns.h"
#include "core/toolkit/multiline_edits.h"
#include "custommonitoring/custom_type_design.h"
#include "platform/display.h"
#include "platform/lifetime.h"

namespace custommonitoring {

struct DesignerOptionsStepOptions {
  double top = 0, width = 924;
  DesignerLists lists;
  // Whether a tap may act now (no request out).
  std::function<bool()> mayAct;
  // The record changed.
  std::function<void()> onChange;
  // The step's foot moved (the comment block was redrawn).
  std::function<void(double bottom)> onResize;
  // The view icon beside a list the home lets be edited.
  std::function<void(const std::string& listName)> viewList;
  // ">>> Create New List >>>" chosen (`fromView` false) or viewed (true).
  std::function<void(bool fromView)> createList;
  std::function<void()> buildTemplate;
};

class DesignerOptionsStep {
 public:
  DesignerOptionsStep() = default;
  DesignerOptionsStep(const DesignerOptionsStep&) = delete;
  DesignerOptionsStep& operator=(const DesignerOptionsStep&) = delete;

  // Draws the step into `parent` from the record; `loaded` is the kind as
  // the home sent it, whose comment type alone brings its lists back.
  void Make(platform::DisplayObject parent, platform::Guard owner, CustomTypeDesign& record,
            const CustomTypeDesign& loaded, DesignerOptionsStepOptions options);
  // Removes the text fields and the template edit from their registries;
  // the designer calls it as it leaves, while the registries are still its own.
  void Leave();

  std::string CommentType() const { return commentType_; }
  CommentLists Lists() const;
  std::string TemplateText() const;
  void SetTemplate(const std::string& text);
  double Bottom() const { return bottom_; }
  // Where a block of the comment stands (0 the comment type, 1 to 4 a list,
  // 5 the template), for a check that scrolls to it.
  double BlockTop(int block) const;

 private:
  void DrawCommentBlock();
  void ListBlock(double y, size_t n, const std::string& caption, bool optional);
  std::shared_ptr<core::DropDownObject> ListDropDown(double left, double y, size_t n, const std::string& start);
  void ViewList(size_t n);
  void Changed() const;
  bool MayAct() const { return !options_.mayAct || options_.mayAct(); }

  DesignerOptionsStepOptions options_;
  platform::Guard owner_;
  CustomTypeDesign* record_ = nullptr;
  CustomTypeDesign loaded_;
  std::string commentType_;
  platform::DisplayObject root_, block_;
  std::vector<std::shared_ptr<core::DropDownObject>> drops_;
  std::shared_ptr<core::DropDownObject> lists_[4];
  std::vector<std::string> prompts_;  // the registry ids of the prompt fields
  int templateEdit_ = 0;              // its number in the multi-line registry, 0 for none
  double blockTop_ = 0, bottom_ = 0;
  double blockTops_[6] = {};
};

}  // namespace custommonitoring
