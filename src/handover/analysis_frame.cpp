/*
 * Builds the two controls that the analysis views share: a drop-down that leads to another
 * handover screen, and a label that opens a window for narrowing the view to one care service
 * group. For the chooser, Make has to come before Load, because the label is drawn into a group
 * that Make creates. From then on taps drive it: the label opens the window, a switch moves the
 * mark, and the continue button closes the window, relabels and hands the id to the owner. The
 * mark lives in the `selected` flags of centres_, which the label, the rows and the button share.
 */
#include "handover/analysis_frame.h"

#include <utility>

#include "core/navigation/section_maps.h"
#include "core/state/session.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "platform/loop.h"

namespace theme = core::theme;

namespace handover {
namespace {

using platform::DisplayObject;

// The notes screen registers its own views drop-down under this same key, so an entry has to be
// cleared before the field is built anew.
constexpr const char* kViewsField = "txtHandover";
// The chooser's window: the small overlay, centred on the canvas.
constexpr double kWindowLeft = 222, kWindowWidth = 580, kListTop = 150, kListHeight = 470, kRowHeight = 50;

}  // namespace

DisplayObject ViewsDropDown(int ownOption, double left, double y) {
  core::ClearListValue(kViewsField);
  core::ChoiceList rows;
  for (const auto& o : kHandoverOptions) rows.push_back({o.value, o.text});
  DisplayObject field = core::SuperDropDown({.width = 230,
                                             .left = left,
                                             .y = y,
                                             .list = rows,
                                             .name = kViewsField,
                                             .selectFunction =
                                                 [](const std::string&, double, double) {
                                                   // The choice is read back from the registry by name,
                                                   // and an entry that holds no number opens nothing.
                                                   auto value = core::GetListValue(kViewsField).Number();
                                                   if (value) core::LoadHandoverScreen(static_cast<int>(*value));
                                                 },
                                             .boxHeight = 30});
  // With ownOption 4 the field starts out reading "Fluid Intake"; a number outside 1 to 6 would
  // start it blank.
  field.Insert(core::SetListValue(
      {.name = kViewsField, .value = ownOption, .text = HandoverOptionText(ownOption), .x = left, .y = y}));
  return field;
}

void CloseViewsDropDown() {
  core::SuperDDRemoveListBox();
  core::ClearListValue(kViewsField);
}

// The label's group is inserted once and later has its children replaced, so it keeps its place in
// the parent's drawing order. The owner's guard is passed along with the work put off by
// platform::Soon.
void CentreChooser::Make(DisplayObject parent, platform::Guard owner, CentreChooserOptions options) {
  parent_ = std::move(parent);
  owner_ = std::move(owner);
  options_ = std::move(options);
  label_ = platform::NewGroup();
  parent_.Insert(label_);
}

void CentreChooser::Load(std::vector<Centre> centres) {
  centres_ = std::move(centres);
  auto marked = MarkedCentre(centres_);
  // Without a marked entry the text is empty, and ShowLabel then draws neither a label nor a touch
  // target.
  ShowLabel(marked ? centres_[*marked].name : "");
}

void CentreChooser::ShowLabel(const std::string& text) {
  label_.RemoveChildren();
  if (text.empty()) return;
  // The entry for all counts too: a size of 1 means there is no group to choose, a size of 2 means
  // one group beside it.
  bool tappable = centres_.size() > 1;
  DisplayObject label = core::PlacedText(text, {.x = options_.labelX,
                                                .y = options_.labelY,
                                                .size = 15,
                                                .font = "Arial-Bold",
                                                .color = tappable ? theme::kAccent : theme::kInk,
                                                .anchorY = 0.5});
  // The label is fitted to 200 before its width is read, since the underline and the touch target
  // are both measured from it.
  core::ResizeLabelForMaxWidth(label, 200);
  label_.Insert(label);
  if (!tappable) return;
  // Placed by its centre: with labelX 240 and a label 180 wide, the centre is 330 and the line
  // runs from 240 to 420.
  DisplayObject line = platform::NewRect(options_.labelX + label.Width() / 2, options_.labelY + 10, label.Width(), 1);
  line.SetFill(theme::kAccent);
  label_.Insert(line);
  // The whole height of the band is the touch target.
  DisplayObject target = platform::NewRect(options_.labelX + label.Width() / 2, options_.labelY, label.Width() + 12,
                                           core::theme::kTouchTarget);
  // The fill is invisible, so the rectangle is made hit-testable to go on receiving touches.
  target.SetFill(platform::Color::Clear()).SetHitTestable(true);
  target.OnTouch(core::OnRelease([this] {
    if (!core::State().GuardUp()) platform::Soon(owner_, [this] { Open(); });
  }));
  label_.Insert(target);
}

void CentreChooser::Open() {
  // Closing first keeps a second window from being stacked on one that is still open.
  Close();
  window_ = platform::NewGroup();
  window_.Insert(core::FadeScreen());
  window_.Insert(
      core::StandardOverlay2({.title = "Filter by Care Service Group...",
                              .onClose = core::OnRelease([this] { platform::Soon(owner_, [this] { Close(); }); })}));
  list_ = platform::TableView({.left = kWindowLeft,
                               .top = kListTop,
                               .width = kWindowWidth,
                               .height = kListHeight,
                               .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); }});
  // The heading takes row 1, which puts entry i on row i + 2; DrawRow depends on that offset.
  list_.InsertRow({.height = kRowHeight, .isCategory = true, .rowColor = theme::kBand});
  for (size_t i = 0; i < centres_.size(); ++i) list_.InsertRow({.height = kRowHeight});
  window_.Insert(list_.View());
  window_.Insert(core::WideButton4({.text = "Continue...",
                                    .listener = core::OnRelease([this] { Continue(); }),
                                    .id = "continue",
                                    .x = 512,
                                    .y = 660}));
  parent_.Insert(window_);
}

// Works from the row number alone: row 2 is centres_[0], the entry for all, and row 5 is
// centres_[3].
void CentreChooser::DrawRow(const platform::TableRow& row) {
  DisplayObject g(row.group);
  if (row.index == 1) {
    g.Insert(core::PlacedText("Available Care Service Groups",
                              {.x = 16, .y = row.height / 2, .font = "Arial-Bold", .anchorY = 0.5}));
    return;
  }
  size_t i = static_cast<size_t>(row.index - 2);
  if (i >= centres_.size()) return;
  g.Insert(core::PlacedText(centres_[i].name, {.x = 16, .y = row.height / 2, .anchorY = 0.5}));
  platform::Switch box = core::CreateYesNoButton({.left = row.width - 60,
                                                  .top = row.height / 2 - 21,
                                                  .id = "centre" + std::to_string(i),
                                                  .initState = centres_[i].selected ? 1 : 0,
                                                  .onSwitch = [this, i](const core::SwitchEvent&) {
                                                    // The switches act as a radio group. With three
                                                    // entries, pressing the last leaves false, false,
                                                    // true; pressing the one already on leaves it on.
                                                    for (size_t k = 0; k < centres_.size(); ++k)
                                                      centres_[k].selected = k == i;
                                                    // The reload makes the previously marked row show
                                                    // off. It is put off because it redraws the very row
                                                    // whose switch handler is still running.
                                                    platform::Soon(owner_, [this] { list_.ReloadData(); });
                                                  }});
  g.Insert(box.View());
}

void CentreChooser::Continue() {
  auto marked = MarkedCentre(centres_);
  if (!marked || core::State().GuardUp()) return;
  // The position is copied here so that the deferred call works with the entry marked at the time
  // of the press.
  size_t chosen = *marked;
  platform::Soon(owner_, [this, chosen] {
    Close();
    ShowLabel(ChosenCentreLabel(centres_, chosen));
    // The owner is told last, when the window is gone and the label is up to date, so it may start
    // loading at once.
    if (options_.onChosen) options_.onChosen(CentreId(centres_, chosen));
  });
}

void CentreChooser::Close() { window_.Remove(); }

}  // namespace handover
