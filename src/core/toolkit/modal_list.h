#pragma once
// The kit's list picker: a list view under a header, with an optional
// search line and an optional Continue button, over a dimmed screen. The
// toolkit's drop-downs open their lists here (FunctionsShowModalListView).
#include <functional>
#include <string>

#include "core/toolkit/choice.h"
#include "platform/display.h"
#include "platform/lifetime.h"

namespace core {

struct ModalListOptions {
  // Whose the listeners are (a screen's guard(), a control's view): once it
  // has gone, a tap on the list only closes it.
  platform::Guard owner;
  // Outer size of the dialog, backing included.
  double width = 700, height = 600;
  ChoiceList list;
  // The value whose row starts chosen.
  platform::Value startValue;
  // The chosen row, after the dialog has closed.
  std::function<void(const ListRowParams&)> selectionListener;
  // Whenever the dialog closes (before the selection listener on a choice).
  std::function<void()> closeListener;
  ItemRenderer itemRenderer;
  bool showSearch = false;
  // A row tap then only chooses; Continue confirms.
  bool showContinue = false;
  std::string title, subtitle;
  double subtitleFontSize = 18;
  std::string subtitleFontWeight = "semibold";
  std::string icon;
  double maxIconSize = 0;
  std::function<platform::DisplayObject()> iconRenderer;
};

void ShowModalListView(const ModalListOptions& options = {});
// Makes the list picker the one that the toolkit's drop-downs open; done
// by the client's entry, and again by whoever replaced it.
void InstallModalListOpener();

}  // namespace core
