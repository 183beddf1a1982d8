/*
 * Builds one wizard step out of display objects whose listeners all reach back into the step. Make
 * draws the fixed rows once and then calls DrawCommentBlock, which runs again each time the
 * comment type is changed and rebuilds only what stands in block_. The rows above the block write
 * straight into the record through record_, while the block's lists, prompts and template stay in
 * their widgets until Lists() and TemplateText() read them. Leave must run before the block is
 * rebuilt, because the text fields are registered under fixed ids outside the display tree.
 */
#include "custommonitoring/designer_options.h"

#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "custommonitoring/designer_parts.h"

namespace custommonitoring {

namespace theme = core::theme;
using platform::DisplayObject;

namespace {

constexpr double kFieldLeft = 360, kDropWidth = 420;
constexpr double kRowGap = 56;
// Must stay larger than the offsets used inside one builder block: the list row is centred 106
// below the block's top, which leaves 44 before the next block starts at 150.
constexpr double kListBlockHeight = 150;
constexpr const char* kTemplateEdit = "txtTemplate";

}  // namespace

// The step keeps a pointer to `record` but copies `loaded`, so the record has to outlive the step
// while `loaded` need not. Calling Make again is allowed: it first drops whatever the previous
// call drew. onResize, if set, is already called before Make returns.
void DesignerOptionsStep::Make(DisplayObject parent, platform::Guard owner, CustomTypeDesign& record,
                               const CustomTypeDesign& loaded, DesignerOptionsStepOptions options) {
  // Uses the ids and the edit number of the previous drawing, so it comes before anything is
  // replaced. On a first call there are none and it does nothing.
  Leave();
  root_.Remove();
  drops_.clear();
  options_ = std::move(options);
  owner_ = std::move(owner);
  record_ = &record;
  loaded_ = loaded;
  commentType_ = record.commentType;
  root_ = platform::NewGroup();
  // Everything below is laid out relative to root_, so a y inside the step becomes a position in
  // the parent by adding options_.top, as blockTops_ and bottom_ do.
  root_.SetPosition(0, options_.top);
  parent.Insert(root_);
  root_.Insert(StepBar("Step 2 - Multi Select Form - Options", options_.width));

  double y = StepBarHeight() + 36;
  root_.Insert(FieldCaption("Include Date & Time Selection:", y));
  platform::Switch dateTime = core::CreateYesNoButton({.left = kFieldLeft,
                                                       .top = y - 22,
                                                       .id = "ynIncDT",
                                                       .initState = record.includeDateTime == "1" ? 1 : 0,
                                                       .onSwitch = [this](const core::SwitchEvent& e) {
                                                         record_->includeDateTime = e.isOn ? "1" : "0";
                                                         Changed();
                                                       }});
  root_.Insert(dateTime.View());

  // Draws a captioned row whose choice goes into one string field of the record. The pointer to
  // member lets the same listener serve different fields. The outer lambda captures by reference
  // but is only called within Make; the listener outlives Make and therefore copies `field`.
  auto dropDown = [&](const std::string& caption, double rowY, const core::ChoiceList& list, const std::string& value,
                      std::string CustomTypeDesign::*field, bool valueAsText) {
    root_.Insert(FieldCaption(caption, rowY));
    auto drop = core::NewDropDown({.field = {.width = kDropWidth, .height = 40},
                                   .list = list,
                                   .selectListener =
                                       [this, field](const core::ListRowParams& row) {
                                         record_->*field = row.value.Text();
                                         Changed();
                                       },
                                   .listTitle = caption});
    PresetDropDown(*drop, list, value, valueAsText);
    // The view is placed by its centre: 360 + 420 / 2 = 570 puts its left edge at kFieldLeft.
    drop->View().SetPosition(kFieldLeft + kDropWidth / 2, rowY);
    root_.Insert(drop->View());
    drops_.push_back(drop);
    return drop;
  };
  y += kRowGap;
  dropDown("Care Review Link:", y, options_.lists.careReview, record.careReviewId, &CustomTypeDesign::careReviewId,
           false);
  y += kRowGap;
  dropDown("Support Pictures?:", y, PictureChoiceList(), record.noPictures, &CustomTypeDesign::noPictures, false);
  y += kRowGap;
  root_.Insert(FieldCaption("Must Use QR Codes:", y));
  platform::Switch qr = core::CreateYesNoButton({.left = kFieldLeft,
                                                 .top = y - 22,
                                                 .id = "ynQRCode",
                                                 .initState = record.mustUseQRCodes == "1" ? 1 : 0,
                                                 .onSwitch = [this](const core::SwitchEvent& e) {
                                                   record_->mustUseQRCodes = e.isOn ? "1" : "0";
                                                   Changed();
                                                 }});
  root_.Insert(qr.View());
  y += kRowGap;
  blockTops_[0] = options_.top + y - 30;
  root_.Insert(FieldCaption("Comment Type:", y));
  auto type = core::NewDropDown({.field = {.width = kDropWidth, .height = 40},
                                 .list = CommentOptions(),
                                 .selectListener =
                                     [this](const core::ListRowParams& row) {
                                       // DrawCommentBlock decides what to draw from commentType_,
                                       // so it has to be set before the redraw.
                                       commentType_ = row.value.Text();
                                       record_->commentType = commentType_;
                                       Changed();
                                       DrawCommentBlock();
                                     },
                                 .listTitle = "Comment Type:"});
  type->SetOverrideValueAndText(commentType_, commentType_);
  type->View().SetPosition(kFieldLeft + kDropWidth / 2, y);
  root_.Insert(type->View());
  // This drop-down belongs to root_ and drops_, not to block_, so the redraw started by its own
  // listener does not remove it.
  drops_.push_back(type);
  blockTop_ = y + 40;
  block_ = platform::NewGroup();
  root_.Insert(block_);
  DrawCommentBlock();
}

// Safe to repeat, since the ids, the edit number and the lists are cleared as they are released.
// The display objects are left standing; Make and DrawCommentBlock remove those themselves.
void DesignerOptionsStep::Leave() {
  for (const std::string& id : prompts_) core::CoolEdit_Destroy(id);
  prompts_.clear();
  // The number is checked against the registry's present maximum, so one that lies beyond its end
  // is forgotten without a destroy call.
  if (templateEdit_ > 0 && templateEdit_ <= core::GetMultiLineMax()) core::DestroyAMultiLineEdits(templateEdit_);
  templateEdit_ = 0;
  for (auto& list : lists_) list.reset();
}

void DesignerOptionsStep::DrawCommentBlock() {
  // The text the template edit holds goes with it; it comes back from the
  // kind as loaded, as the lists do.
  Leave();
  block_.RemoveChildren();
  // Every slot first gets the top of the block, so BlockTop still gives a usable position for a
  // list or template that the current type does not draw.
  for (double& top : blockTops_) top = options_.top + blockTop_;
  // Taking 70 off undoes the 40 that Make added below the comment type row and goes 30 above that
  // row, the same place Make worked out.
  blockTops_[0] = options_.top + blockTop_ - 70;

  // The stored list text is parsed according to the comment type, so it is used only while the
  // chosen type is the loaded one. Choosing another type and then going back brings the stored
  // lists and prompts back, because this step never overwrites commentList.
  bool fromRecord = !record_->commentList.empty() && commentType_ == loaded_.commentType;
  CommentLists start = fromRecord ? ReadCommentLists(commentType_, record_->commentList) : CommentLists{};
  if (!fromRecord && commentType_ == "Simple List") start.lists[0] = "";

  double y = blockTop_;
  if (commentType_ == "Simple List") {
    y += 24;
    block_.Insert(FieldCaption("Simple Selection List:", y));
    lists_[0] = ListDropDown(kFieldLeft, y, 0, start.lists[0]);
    y += 40;
  } else if (commentType_ == "Comment Builder") {
    std::string guidance =
        "You can use the Comment Builder to present to your staff a series of lists.  Each list can be used in the "
        "templated response to build a personalised comment for the " +
        core::State().ResidentNounL.Text() + ". You must choose the first select list and create a templated response.";
    block_.Insert(GuidanceBox(guidance, 20, y + 6, options_.width - 40));
    y += 110;
    const char* captions[] = {
        "Single Select List 1:", "Multi Select List 2:", "Multi Select List 3:", "Single Select List 4:"};
    for (size_t n = 0; n < 4; ++n) {
      // With the block's top at T, the four lists start at T + 110, 260, 410 and 560, and the
      // template at T + 710.
      blockTops_[n + 1] = options_.top + y;
      ListBlock(y, n, captions[n], n > 0);
      std::string id = "txtCaption" + std::to_string(n + 1);
      core::CoolEdit({.startText = start.prompts[n],
                      .x = kFieldLeft,
                      .y = y + 44,
                      .width = kDropWidth,
                      .id = id,
                      .group = block_,
                      .type = "restrictPrompt",
                      .onchange = [this](const platform::TouchEvent&) { Changed(); }});
      // Pushed in list order, so prompts_[n] and lists_[n] describe the same list; Lists() relies
      // on that.
      prompts_.push_back(id);
      lists_[n] = ListDropDown(kFieldLeft, y + 106, n, start.lists[n]);
      y += kListBlockHeight;
    }
    blockTops_[5] = options_.top + y;
    block_.Insert(FieldCaption("Templated Note Response:", y + 20));
    // Unlike the lists and prompts, the template text comes from the record whichever type was
    // loaded. Edits to it only report a change and are not written back here.
    core::MultilineEdit edit = core::MultilineLabelEdit({.text = record_->commentTemplate,
                                                         .x = kFieldLeft,
                                                         .y = y + 80,
                                                         .width = options_.width - kFieldLeft - 30,
                                                         .height = 130,
                                                         .fontSize = 15,
                                                         .saveListener = [this](int, const std::string&) { Changed(); },
                                                         .id = kTemplateEdit,
                                                         .title = "Templated Note Response"});
    block_.Insert(edit.group);
    templateEdit_ = edit.number;
    y += 168;
    block_.Insert(core::WideButton({.text = "Build Template",
                                    .listener = core::OnRelease([this] {
                                      if (MayAct() && options_.buildTemplate) options_.buildTemplate();
                                    }),
                                    .x = kFieldLeft + 110,
                                    .y = y,
                                    .fitCaption = true}));
    block_.Insert(core::PlacedText("It is recommended that you use the Build Template option to create your template.",
                                   {.x = kFieldLeft, .y = y + 34, .size = 14, .color = theme::kSoftInk}));
    y += 56;
  }
  // bottom_ is set before the callback, so a listener that asks Bottom() gets the new foot. A type
  // with no block of its own ends 20 below blockTop_, a simple list 84 below.
  bottom_ = options_.top + y + 20;
  if (options_.onResize) options_.onResize(bottom_);
}

// Draws only the captions. Their offsets of 58 and 106 pair with the prompt field and drop-down
// that DrawCommentBlock places, so both must be moved together.
void DesignerOptionsStep::ListBlock(double y, size_t n, const std::string& caption, bool optional) {
  block_.Insert(core::PlacedText(caption, {.x = 20, .y = y + 12, .size = 16, .font = "Arial-Bold", .anchorY = 0.5}));
  if (optional)
    block_.Insert(
        core::PlacedText("(Optional)", {.x = 20, .y = y + 34, .size = 14, .color = theme::kSoftInk, .anchorY = 0.5}));
  block_.Insert(FieldCaption("List Prompt:", y + 58, 190));
  block_.Insert(FieldCaption("List Name:", y + 106, 190));
  (void)n;
}

// Returns the drop-down for the caller to store in lists_[n]. A choice is not written to the
// record; it stays in the widget's value for Lists() to read.
std::shared_ptr<core::DropDownObject> DesignerOptionsStep::ListDropDown(double left, double y, size_t n,
                                                                        const std::string& start) {
  auto drop = core::NewDropDown({.field = {.width = kDropWidth, .height = 40},
                                 .list = options_.lists.selectLists,
                                 .selectListener =
                                     [this](const core::ListRowParams& row) {
                                       // A new list is made in the list editor, not chosen here.
                                       if (row.value.Text() == kNewListValue) {
                                         if (options_.createList) options_.createList(false);
                                         return;
                                       }
                                       Changed();
                                     },
                                 .listTitle = "Select a List"});
  PresetDropDown(*drop, options_.lists.selectLists, start, false);
  drop->View().SetPosition(left + kDropWidth / 2, y);
  block_.Insert(drop->View());
  // Captures the index rather than the drop-down, so the tap looks up whatever lists_[n] holds at
  // that moment.
  block_.Insert(ViewIcon(left + kDropWidth + 36, y, [this, n] {
    if (MayAct()) ViewList(n);
  }));
  return drop;
}

// Matches the selected value against the first column of the list rows and acts on the row found;
// a value with no row does nothing.
void DesignerOptionsStep::ViewList(size_t n) {
  if (!lists_[n]) return;
  std::string value = lists_[n]->value.Text();
  const core::ChoiceRow* found = nullptr;
  for (const core::ChoiceRow& row : options_.lists.selectLists)
    if (!row.empty() && row[0].Text() == value) found = &row;
  if (!found) return;
  // The third column marks an editable list with "1". The size test comes first because a row may
  // be shorter.
  bool editable = found->size() > 2 && (*found)[2].Text() == "1";
  if (editable) {
    if (options_.viewList) options_.viewList(value);
  } else if (value == kNewListValue) {
    if (options_.createList) options_.createList(true);
  } else if (!NamesNoList(value)) {
    core::ShowSimpleAlert("Cannot Edit List", "This is a special list and it cannot be amended.");
  }
}

// Lists that are not drawn keep the defaults of CommentLists, whereas a drawn list without a value
// is reported as kNoListValue. Prompts exist only for the comment builder.
CommentLists DesignerOptionsStep::Lists() const {
  CommentLists lists;
  for (size_t n = 0; n < 4; ++n) {
    if (lists_[n]) {
      std::string value = lists_[n]->value.Text();
      lists.lists[n] = value.empty() ? kNoListValue : value;
    }
    if (n < prompts_.size()) lists.prompts[n] = core::CoolEdit_GetText(prompts_[n]);
  }
  return lists;
}

// Gives an empty text both when there is no template edit and when the edit is empty, so
// CommentType() is needed to tell the two apart.
std::string DesignerOptionsStep::TemplateText() const {
  return templateEdit_ > 0 ? core::GetMultiLineTextById(kTemplateEdit) : "";
}

void DesignerOptionsStep::SetTemplate(const std::string& text) {
  if (templateEdit_ > 0) core::SetMultiLineTextById(kTemplateEdit, text);
}

// The result is in the parent's coordinates, and an index outside 0 to 5 gives the top of the
// step.
double DesignerOptionsStep::BlockTop(int block) const {
  if (block < 0 || block > 5) return options_.top;
  return blockTops_[block];
}

void DesignerOptionsStep::Changed() const {
  if (options_.onChange) options_.onChange();
}

}  // namespace custommonitoring
