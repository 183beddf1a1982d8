/*
 * Draws a panel of task rows and fetches it again on request. Rows enter through Build, which
 * replaces the panel; a released row goes to opener_, whose reload callback leads back to Reload.
 * Reload sends the request named by Command and splits the answer with the separators from Shape,
 * so both must be given the same PaneForm. rows_ holds the last rows built, for a reload that is
 * refused.
 */
#include "home/task_pane.h"

#include "core/state/session.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/theme.h"
#include "platform/widget_scroll.h"

namespace theme = core::theme;

namespace home {
using namespace core;
namespace {

using platform::DisplayObject;
using namespace look;

constexpr double kRowHeight = 58;
constexpr const char* kNotCompleted = "allocation for this shift has not yet been completed";

}  // namespace

// Searches the raw reply for the sentence anywhere in it, so text around it does not matter, but
// its wording and case must match exactly.
bool AllocationNotCompleted(const std::string& reply) { return reply.find(kNotCompleted) != std::string::npos; }

std::string TaskPane::Command(PaneForm form) {
  return form == PaneForm::Allocated ? "TaskList" : "GetAllResidentTaskLists2";
}

DataSetOptions TaskPane::Shape(PaneForm form) {
  if (form == PaneForm::Allocated) return {.rowSeparator = "|", .columnSeparator = "¬"};
  return {};
}

std::string TaskPane::Title(PaneForm form, const std::string& time) {
  if (form == PaneForm::Allocated) return "Your Allocated Tasks at " + time;
  return State().ResidentNoun.Text() + " Tasks at " + time;
}

TaskPane::TaskPane(DisplayObject screenView, DisplayObject area, TaskPaneOptions options)
    : area_(std::move(area)),
      options_(std::move(options)),
      opener_(std::move(screenView), {.codes = &PaneTaskCodes(), .reload = [this] { Reload(); }}) {}

TaskPane::~TaskPane() { pane_.Remove(); }

void TaskPane::Build(const Rows& rows) {
  rows_ = rows;
  pane_.Remove();
  const PanelFrame& f = options_.frame;
  pane_ = TitledPanel(f, Title(options_.form, NowTimeText()));
  area_.Insert(pane_);
  double width = f.width - 16;
  // Both row callbacks share this copy, so they stay in step with the rows inserted below even
  // after rows_ is replaced.
  auto shown = std::make_shared<Rows>(rows);
  platform::TableView list({
      .left = f.left + 8,
      .top = f.ContentTop(),
      .width = width,
      .height = f.height - kTitleBand - 10,
      .hideScrollBar = false,
      .onRowRender =
          [shown, width](const platform::TableRow& row) {
            DisplayObject group(row.group);
            if (shown->empty()) {
              DisplayObject good = platform::NewImage("Images/goodsmall.jpg", 36, 36);
              good.SetPosition(30, kRowHeight / 2);
              group.Insert(good);
              group.Insert(RowText("You have no outstanding tasks!",
                                   {.x = 60, .size = 16, .font = "Poppins-Medium", .color = theme::kTealInk},
                                   kRowHeight));
              return;
            }
            TaskRow task = TaskRow::From((*shown)[row.index]);
            DisplayObject icon = platform::NewImage(TaskStatusPicture(task, ProgressRule::Pane), 36, 36);
            icon.SetPosition(30, kRowHeight / 2);
            group.Insert(icon);
            // With a frame 656 wide the list is 640 and the text 568: it starts at 60 and ends 12
            // short of the right edge.
            group.Insert(
                RowText(task.title + " - " + task.detail, {.x = 60, .width = width - 72, .size = 14.5}, kRowHeight));
          },
      .onRowTouch =
          [this, shown](const platform::RowTouchEvent& e) {
            // An empty list still has one row, the good-news one, so this test must come before
            // shown is indexed.
            if (e.phase != platform::RowTouchPhase::Release || shown->empty()) return;
            if (State().NetworkCallOn.Truthy() || (options_.canTap && !options_.canTap())) return;
            opener_.Open(TaskRow::From((*shown)[e.row.index]));
          },
  });
  // One row is inserted for an empty list, because the good-news text is drawn by the row
  // renderer.
  size_t count = rows.empty() ? 1 : rows.size();
  for (size_t i = 0; i < count; ++i) list.InsertRow({.height = kRowHeight, .rowOverColor = theme::kChosen});
  pane_.Insert(list.View());
}

void TaskPane::Reload() {
  pane_.Remove();
  PaneForm form = options_.form;
  MakeNetworkCall(life_.guard(),
                  [this, form](const NetworkResponseEvent& e) {
                    if (form == PaneForm::Allocated && !e.isError && AllocationNotCompleted(e.response)) {
                      // The home screen's handler destroys this pane, so nothing of the pane may
                      // be used after the call.
                      if (options_.onNoAllocation) options_.onNoAllocation();
                      return;
                    }
                    // Parsing into a local leaves rows_ untouched when the reply is refused.
                    Rows rows;
                    // A refused reload is told in its alert; the pane keeps the rows it had.
                    if (!LoadDataSet(e, rows, Shape(form))) return Build(rows_);
                    Build(rows);
                  },
                  Command(form), {State().StaffIndex.Text()});
}

}  // namespace home
