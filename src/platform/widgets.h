#pragma once
// The platform's widgets, built on the display list: buttons and switches,
// scroll views and table views, picker wheels, native text inputs. Each is
// a small handle made from an options struct; its View() is a group that
// the caller inserts into its own. A widget's callbacks end with its view,
// and calls on a handle whose view has gone do nothing.
#include "platform/widget_button.h"
#include "platform/widget_picker.h"
#include "platform/widget_scroll.h"
#include "platform/widget_text.h"
