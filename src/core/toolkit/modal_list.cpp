/*
 * Shows a list picker as a modal dialog and reports the chosen row after the dialog has gone. One
 * shared Picker ties the pieces together: the list's callback stores the chosen row, then either
 * confirms at once or enables Continue, and a new search clears the choice again. Each way out
 * runs through Close(), which takes the dialog down before it calls the close listener. The pieces
 * are laid out from the top, and the list gets the height that the header, the search line and the
 * button leave.
 */
#include "core/toolkit/modal_list.h"

#include <memory>

#include "core/toolkit/choice_lists.h"
#include "core/toolkit/layout.h"
#include "core/toolkit/modal_frame.h"
#include "core/toolkit/rounded_buttons.h"
#include "core/toolkit/text_box.h"
#include "platform/app.h"
#include "platform/stage.h"

namespace core {
namespace {

// What one open picker holds on to.
struct Picker {
  // The listeners in this copy are already wrapped with the owner, so Close() and Confirm() call
  // them without an owner check of their own.
  ModalListOptions options;
  platform::DisplayObject modal;
  std::shared_ptr<ListViewObject> list;
  std::shared_ptr<StandardButtonObject> continueButton;
  std::shared_ptr<TextBoxObject> search;
  // Empty until the list reports a selection; the start value is handed to the list and is not
  // written here.
  std::optional<ListRowParams> chosen;

  // The close listener comes last, so it runs when the dialog is already off the screen and may
  // open another one.
  void Close() {
    if (list) list->table.DeleteAllRows();
    list.reset();
    modal.Remove();
    if (options.closeListener) options.closeListener();
  }
  void Confirm() {
    // Row and listener are copied out first, so that the call after Close() needs nothing from the
    // picker, which may go with the dialog.
    std::optional<ListRowParams> row = chosen;
    auto listener = options.selectionListener;
    Close();
    if (row && listener) listener(*row);
  }
  // A new search shows rows that nobody has chosen yet.
  void Unchoose() {
    // The choice and the button change together; otherwise Continue could confirm a row that the
    // new filter has hidden.
    chosen.reset();
    if (continueButton) continueButton->Disable();
  }
};

}  // namespace

void ShowModalListView(const ModalListOptions& o) {
  auto p = std::make_shared<Picker>();
  p->options = o;
  p->options.selectionListener = OwnedListener(o.owner, o.selectionListener);
  p->options.closeListener = OwnedListener(o.owner, o.closeListener);
  p->modal = NewModalGroup();
  // The box is the outer size less the backing's margin; the content is the box less one content
  // margin on either side.
  double boxW = o.width - kModalBackingMargin, boxH = o.height - kModalBackingMargin;
  double contentW = boxW - 2 * kModalContentMargin, contentH = boxH - 2 * kModalContentMargin;
  platform::DisplayObject dialog = platform::NewGroup();
  p->modal.Insert(dialog);
  auto column = NewVerticalLayoutGroup(10);
  dialog.Insert(column->View());
  column->View().SetPosition(platform::kCanvasWidth / 2 - contentW / 2, platform::kCanvasHeight / 2 - contentH / 2);
  // The dialog's pieces hold the picker; it goes when the dialog goes.
  std::weak_ptr<Picker> weak = p;

  // The close callback holds the picker strongly, which keeps it alive after this function
  // returns. The other callbacks take the weak pointer: the picker owns the search box, the list
  // and Continue, so a strong capture in those would form a cycle.
  column->append(CreateHeader({.title = o.title,
                               .subtitle = o.subtitle,
                               .subtitleFontSize = o.subtitleFontSize,
                               .subtitleFontWeight = o.subtitleFontWeight,
                               .icon = o.icon,
                               .maxIconSize = o.maxIconSize,
                               .iconRenderer = o.iconRenderer},
                              contentW, [p] { p->Close(); }));

  if (o.showSearch) {
    platform::DisplayObject line = platform::NewGroup();
    // With a content width of 600 the search box is 488 wide, and Clear is centred at 554,
    // covering 508 to 600 after a gap of 20.
    double clearW = 92, searchW = contentW - clearW - 20;
    p->search = NewSearchTextBox({.field = {.width = searchW}, .changeListener = [weak](const TextChangeEvent& e) {
                                    auto self = weak.lock();
                                    // There is no list when the height was too small for one, or
                                    // once the dialog has closed.
                                    if (!self || !self->list) return;
                                    self->list->UpdateSearchFilter(e.text);
                                    self->Unchoose();
                                  }});
    p->search->View().SetPosition(searchW / 2, 18);
    line.Insert(p->search->View());
    auto clear = NewCancelButton({.x = contentW - clearW / 2,
                                  .y = 18,
                                  .width = clearW,
                                  .onClickListener =
                                      [weak](const platform::TouchEvent&) {
                                        auto self = weak.lock();
                                        if (!self) return;
                                        if (self->search) self->search->ClearText();
                                        // The filter is reset directly, so this does not depend on
                                        // ClearText() reporting a change.
                                        if (self->list) self->list->UpdateSearchFilter("");
                                        self->Unchoose();
                                      },
                                  .label = "Clear"});
    line.Insert(clear->View());
    column->append(line);
  }
  column->addSize(20);

  double buttonH = o.showContinue ? 40 : 0;
  // Content 500 high with 100 already used leaves the list 350 with a Continue button, 390
  // without.
  double listH = contentH - buttonH - column->getContentPosition() - 10;
  // Below 100 the dialog still opens with its header, but the list stays null, so nothing can be
  // chosen.
  if (listH < 100) {
    platform::ConsoleLine("Not enough height to render list view. The modal list picker will not display correctly.");
  } else {
    p->list = NewListView({.width = boxW,
                           .height = listH,
                           .list = o.list,
                           .contentWidth = contentW,
                           .startValue = o.startValue,
                           .selectionListener =
                               [weak](const std::vector<ListRowParams>& selection) {
                                 auto self = weak.lock();
                                 if (!self || selection.empty()) return;
                                 self->chosen = selection.front();
                                 // Whether the button exists decides the mode: with it a later tap
                                 // can replace the choice, without it the tap ends the dialog.
                                 if (self->continueButton) {
                                   self->continueButton->Enable();
                                 } else {
                                   self->Confirm();
                                 }
                               },
                           .fontSize = 18,
                           .itemRenderer = o.itemRenderer});
    // The list spans the box, its rows' content the content width.
    platform::DisplayObject view = p->list->View();
    column->append(view, listH);
    // The column begins one content margin inside the box, so this shift brings the list back to
    // the box's left edge.
    view.SetX(-kModalContentMargin);
  }

  if (o.showContinue) {
    p->continueButton = NewStandardButton({.x = contentW / 2,
                                           .width = contentW,
                                           .onClickListener =
                                               [weak](const platform::TouchEvent&) {
                                                 if (auto self = weak.lock(); self && self->chosen) self->Confirm();
                                               },
                                           .label = "Continue"});
    p->continueButton->Disable();
    platform::DisplayObject button = p->continueButton->View();
    // Inserted rather than appended, because its place is fixed at the bottom of the content, in
    // the 40 units kept free by buttonH.
    column->View().Insert(button);
    button.SetY(contentH - 20);
  }
  platform::DisplayObject backing = ApplyBackingToModal(dialog, boxW, boxH);
  backing.SetPosition(platform::kCanvasWidth / 2, platform::kCanvasHeight / 2);
}

void InstallModalListOpener() {
  // A drop-down passes on only these five options. The rest keep their defaults, so its picker has
  // no search line and a single tap confirms.
  SetModalListOpener([](const ModalListRequest& r) {
    ShowModalListView({.owner = r.owner,
                       .list = r.list,
                       .startValue = r.startValue,
                       .selectionListener = r.selectionListener,
                       .title = r.title});
  });
}

}  // namespace core
