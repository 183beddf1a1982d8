/*
 * Shows a dialog for entering text in one of two layouts: a tall box under a full header with the
 * buttons stacked at its right, or a single line with field, cancel and continue side by side.
 * Title and row are stacked in a column, whose final height then sizes the backing, and focus is
 * asked for last. Both buttons close the dialog through the same function, but only continue hands
 * the text on, and only while the owner lives.
 */
#include "core/toolkit/modal_input.h"

#include "core/toolkit/kit_style.h"
#include "core/toolkit/layout.h"
#include "core/toolkit/modal_frame.h"
#include "core/toolkit/native_text_fields.h"
#include "core/toolkit/rounded_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/stage.h"

namespace core {
namespace {

// The box is wider than the content by 25 on each side, the same margin that is added above and
// below when the backing is made.
constexpr double kBoxWidth = 750, kContentWidth = 700, kButtonWidth = 148, kTop = 60;

}  // namespace

// The restriction "freeText" wins over any allowed set. With no restriction named, the single
// decimal point rule applies only if the set is exactly "0123456789."; adding a minus sign to the
// set turns it off. A named restriction other than "decimal" leaves it off whatever the set holds.
CharacterFilter ValidateAllowedChars(const std::string& allowed, const std::string& restrictChars) {
  if (restrictChars == "freeText") return {.any = true};
  bool onePoint = restrictChars.empty() ? allowed == "0123456789." : restrictChars == "decimal";
  return {.allowed = allowed, .onePoint = onePoint};
}

void ShowModalInputBox(const ModalInputOptions& o) {
  platform::DisplayObject modal = NewModalGroup();
  auto column = NewVerticalLayoutGroup(10);
  modal.Insert(column->View());
  column->View().SetPosition(platform::kCanvasWidth / 2 - kContentWidth / 2, kTop);

  // The dialog and its field go together; the keyboard goes with them.
  auto close = [modal]() mutable {
    modal.Remove();
    platform::ClearKeyboardFocus();
  };
  // Created empty and filled further down, once the filter is known. The continue handler shares
  // the pointer, so it reads the field that was put there later.
  auto field = std::make_shared<platform::TextInput>();
  auto confirmed = OwnedListener(o.owner, o.confirmListener);
  // Captures a copy of the options, since `o` is the caller's reference and the tap comes after
  // this function has returned.
  auto cont = [o, close, field, confirmed](const platform::TouchEvent& e) mutable {
    ModalInputConfirmation confirmation{.event = e, .text = field->Text(), .isSecure = o.isSecure};
    // Closing comes after the text is read and before the listener runs; a field the listener
    // opens and focuses would otherwise lose the keyboard to this close.
    close();
    if (confirmed) confirmed(confirmation);
  };

  platform::DisplayObject row = platform::NewGroup();
  double fieldWidth, fieldHeight, continueY, cancelX, cancelY;
  if (o.multiline) {
    column->append(CreateHeader({.title = o.title.value_or(""),
                                 .subtitle = o.subtitle,
                                 .subtitleFontSize = o.subtitleFontSize,
                                 .subtitleFontWeight = o.subtitleFontWeight,
                                 .icon = o.icon,
                                 .maxIconSize = o.maxIconSize,
                                 .iconRenderer = o.iconRenderer},
                                kContentWidth, close));
    fieldWidth = kContentWidth - kButtonWidth - 10;
    fieldHeight = 185;
    continueY = fieldHeight - 20;
    cancelX = kContentWidth - kButtonWidth / 2;
    cancelY = continueY - 40 - 14;
  } else {
    // An empty title takes no line: the field stands at the top.
    if (o.title && !o.title->empty()) column->append(ModalText(*o.title, 18, "semibold", style().textColorDark));
    // This gives 700 - 296 - 24 = 380. Cancel is centred at 464 and spans 390 to 538, continue
    // spans 552 to 700, so the 24 is a gap of 10 after the field and 14 between the buttons.
    fieldWidth = kContentWidth - 2 * kButtonWidth - 24;
    fieldHeight = 40;
    continueY = 20;
    cancelX = kContentWidth - kButtonWidth - 14 - kButtonWidth / 2;
    cancelY = 20;
  }
  // A set given by the caller replaces the one derived from the restriction, even when it is
  // empty.
  std::string allowed = o.allowedChars.value_or(GetAllowedCharactersString(o.restrictChars));
  CharacterFilter filter = ValidateAllowedChars(allowed, o.restrictChars);
  platform::TextInputOptions input{.width = fieldWidth,
                                   .height = fieldHeight,
                                   .text = o.startText,
                                   .font = "Arial",
                                   .fontSize = o.multiline ? 15.0 : 17.0,
                                   .textColor = theme::kFieldText,
                                   .isSecure = o.isSecure && !o.multiline,
                                   .owner = modal.guard()};
  if (o.multiline) {
    *field = NewFilteredBox(input, filter);
  } else {
    *field = NewFilteredField(input, filter);
  }
  row.Insert(field->View());
  auto cancel = NewGreyCancelButton({.x = cancelX,
                                     .y = cancelY,
                                     .width = kButtonWidth,
                                     .onClickListener = [close](const platform::TouchEvent&) mutable { close(); }});
  row.Insert(cancel->View());
  auto next = NewStandardButton({.x = kContentWidth - kButtonWidth / 2,
                                 .y = continueY,
                                 .width = kButtonWidth,
                                 .onClickListener = cont,
                                 .label = o.confirmCaption});
  row.Insert(next->View());
  // Appended only now that its children are in, because the column measures the row's drawn box to
  // place it and to advance.
  column->append(row);

  // The column adds its spacing after the last element too, so that is taken off again. A lone row
  // drawn 40 high leaves the position at 50, giving a height of 40 and a box of 90.
  double height = column->getContentPosition() - column->spacing;
  ApplyBackingToModal(column->View(), kBoxWidth, height + 2 * kModalContentMargin);
  FocusOnceShown(*field);
}

}  // namespace core
