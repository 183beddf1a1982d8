// The flag note for the next care review: the user ticks the sections to
// which the record being written should be brought at the resident's next
// review. The ticked sections show as chips above the list; "Confirm"
// leaves their ids in RefList for the form beneath to post, and a confirmed
// close leaves RefList as it was. Nothing else is handed back.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "careplan/replies.h"
#include "carereview/flag_note_rules.h"
#include "core/overlay_screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/choice_lists.h"
#include "core/toolkit/keep.h"
#include "core/toolkit/kit_style.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/rounded_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/widget_scroll.h"

namespace carereview {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// The window, centred on the canvas, and what stands in it under its title.
constexpr double kBoxSize = 620, kBoxLeft = 512 - kBoxSize / 2, kBoxTop = 384 - kBoxSize / 2;
// Resolves to left 202, top 74 and 620 each way, so the window spans x 202 to 822 and y 74 to 694.
constexpr core::OverlayWindow kWindow{.left = kBoxLeft, .top = kBoxTop, .width = kBoxSize, .height = kBoxSize};
constexpr double kInset = 24, kInnerWidth = kBoxSize - 2 * kInset;
// Everything below the title is stacked from these values: the chip frame, a 12 pixel gap, then
// the list. A taller title row pushes both down and shortens the list, because the Confirm button
// is placed from the bottom edge.
constexpr double kOverviewTop = kBoxTop + core::kOverlayTitleRow + 8, kOverviewHeight = 96, kChipAreaHeight = 80;
constexpr double kChipHeight = 40, kChipGap = 10, kChipPadding = 14, kRemoveSize = 40;
constexpr double kListTop = kOverviewTop + kOverviewHeight + 12, kRowHeight = 56;
// The button is positioned by its centre: 74 + 620 - 24 - 24 = 646, so it covers y 622 to 670.
constexpr double kConfirmHeight = 48, kConfirmY = kBoxTop + kBoxSize - kInset - kConfirmHeight / 2;
constexpr double kFadeMs = 400;

// One section of the list reply. The id is what RefList carries; the name appears on the list row
// and on the chip.
struct SectionRow {
  std::string id, name;
};

// Its close asks first, as the ticks would be lost.
class FlagNote final : public core::OverlayScreen {
 public:
  FlagNote()
      : OverlayScreen({.title = "Flag Note for Next Care Review",
                       .window = kWindow,
                       .closeMs = kFadeMs,
                       .askBeforeClose = core::CloseQuestion{"Are you sure you want to close?",
                                                             "Any changes you've made will not be saved."}}) {}

 private:
  // Only keeps the opener's ids; whether they are used is settled in Listed, once RefList has been
  // read and the sections have come.
  void Opening(const platform::Params& params) override {
    preIDs_ = RefListIds(platform::Field(params, "preIDs").Text());
  }

  // Waits for the Did phase, then reads RefList afresh and asks for the sections. Nothing is drawn
  // until Listed has the reply, so list_ stays null until then.
  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    selection_.clear();
    fromRefList_ = RefListIds(State().RefList.Text());
    core::MakeNetworkCall(guard(), core::Holding([this](const core::NetworkResponseEvent& e) { Listed(e); }),
                          "GetCareReviewSectionList");
  }

  // A refused list leaves nothing to choose from: once its alert is read
  // the overlay goes, so that its cover takes no more touches.
  void Listed(const core::NetworkResponseEvent& e) {
    // Comes before each outcome, so that the wait is over whether an alert or the list follows.
    Ready();
    auto refused = [this](const std::string& title, const std::string& text) {
      core::ShowSimpleAlert(guard(), title, text, [this](const core::DialogAnswer&) { Leave(); });
    };
    // Tested ahead of the general failure, so that a refused account gets its own alert and not
    // the one about the connection.
    if (core::IsAccountRefused(e.response))
      return core::ShowAccountNotActive(guard(), [this](const core::DialogAnswer&) { Leave(); });
    if (e.isError || core::IsWebPage(e.response))
      return refused("Network Connection Error",
                     "There seems to be a problem connecting to Tendwick.  Please try again.");
    // Cell 1 holds the id and cell 2 the name. A row with a blank id is passed over, as RefListIds
    // would drop such an id when reading RefList back.
    for (const core::Row& r : careplan::CutReply(e.response, {.dropCarriageReturns = false}))
      if (!core::trim(r[1]).empty()) sections_.push_back({core::trim(r[1]), r[2]});
    // The ids to tick: those of RefList, or with none there the opener's.
    const std::vector<std::string>& wanted = fromRefList_.empty() ? preIDs_ : fromRefList_;
    // Walks the sections and not the wanted ids, so the selection takes the order of the list:
    // with sections 3, 5, 8 and a RefList of "8,3," it becomes 3, 8, and an unchanged Confirm
    // writes "3,8,". A wanted id that no listed section has is not ticked and so is not written
    // back either.
    for (const SectionRow& s : sections_)
      if (std::find(wanted.begin(), wanted.end(), s.id) != wanted.end()) selection_.push_back(s);
    Draw();
  }

  // Builds the window's contents once the sections are known: the frame with the chip area in it,
  // the list with its starting ticks, and the button. The chips come last, as DrawChips fills the
  // scroll view made here.
  void Draw() {
    DisplayObject frame =
        platform::NewRoundedRect(512, kOverviewTop + kOverviewHeight / 2, kInnerWidth, kOverviewHeight, 8);
    frame.SetFill(theme::kKitBoxFill).SetStroke(theme::kKitOutline, 2);
    Body().Insert(frame);
    // Sits 8 pixels inside the frame on each side: 572 - 16 = 556 wide, and (96 - 80) / 2 = 8
    // down. It scrolls only vertically, since DrawChips wraps chips at this width.
    chips_ = platform::ScrollView({.left = kBoxLeft + kInset + 8,
                                   .top = kOverviewTop + (kOverviewHeight - kChipAreaHeight) / 2,
                                   .width = kInnerWidth - 16,
                                   .height = kChipAreaHeight,
                                   .horizontalScrollDisabled = true,
                                   .backgroundColor = std::nullopt});
    Body().Insert(chips_.View());

    core::ChoiceList rows;
    platform::List ticked;
    for (const SectionRow& s : sections_)
      rows.push_back(core::ChoiceRow{platform::Value(s.id), platform::Value(s.name)});
    for (const SectionRow& s : selection_) ticked.push_back(platform::Value(s.id));
    // Ends the list 12 pixels above the button's top edge, at y 610.
    const double listHeight = kConfirmY - kConfirmHeight / 2 - 12 - kListTop;
    core::ListInContainer list = core::NewListViewInContainerGroup(
        {.width = kInnerWidth,
         .height = listHeight,
         .list = rows,
         .startValue = platform::Value(ticked),
         .isMultiselect = true,
         .selectionListener = [this](const std::vector<core::ListRowParams>& chosen) { Ticked(chosen); },
         .rowHeight = kRowHeight});
    list.group.SetPosition(512, kListTop + listHeight / 2);
    Body().Insert(list.group);
    // Kept so that Unchoose can take a tick off the list when a chip is removed.
    list_ = list.list;

    auto confirm = core::NewStandardButton({.x = 512,
                                            .y = kConfirmY,
                                            .width = kInnerWidth,
                                            .height = kConfirmHeight,
                                            .onClickListener = [this](const TouchEvent&) { Confirm(); },
                                            .label = std::string("Confirm"),
                                            .fontSize = 18});
    // The local pointer ends with this method; tying the button object to its view keeps it there
    // for as long as the view needs it.
    core::KeepAliveWith(confirm->View(), confirm);
    Body().Insert(confirm->View());
    DrawChips();
  }

  // The list hands over all rows now chosen, so the selection is rebuilt and not patched.
  void Ticked(const std::vector<core::ListRowParams>& chosen) {
    selection_.clear();
    for (const core::ListRowParams& p : chosen) selection_.push_back({p.value.Text(), p.text.Text()});
    DrawChips();
  }

  // The chosen sections left to right, a new line where one would pass the
  // right edge.
  void DrawChips() {
    // Every change redraws all chips, because removing one can move each chip after it to another
    // place or line.
    chips_.Content().RemoveChildren();
    const double width = kInnerWidth - 16;
    double x = 0, y = 0;
    for (const SectionRow& s : selection_) {
      DisplayObject name =
          platform::NewText({.text = s.name, .font = "Poppins-Bold", .size = 15, .color = core::style().textColorDark});
      // Leaves room for the padding and the remove picture: at most 556 - 28 - 40 = 488, which
      // makes the widest chip 14 + 488 + 40 = 542, so one chip always fits on a line.
      core::ResizeLabelForMaxWidth(name, width - 2 * kChipPadding - kRemoveSize);
      const double chipWidth = kChipPadding + name.Width() + kRemoveSize;
      // Names 200 and 250 wide give chips of 254 and 304; the second would start at 264 and end at
      // 568, past 556, so it goes to x 0, y 50. The test for x > 0 keeps a first chip from leaving
      // an empty line above it.
      if (x > 0 && x + chipWidth > width) {
        x = 0;
        y += kChipHeight + kChipGap;
      }
      DisplayObject chip = platform::NewGroup();
      DisplayObject back = platform::NewRoundedRect(x + chipWidth / 2, y + kChipHeight / 2, chipWidth, kChipHeight, 20);
      back.SetFill(theme::kChosen).SetStroke(theme::kChosenLine, 1);
      chip.Insert(back);
      name.SetAnchor(0, 0.5).SetPosition(x + kChipPadding, y + kChipHeight / 2);
      chip.Insert(name);
      DisplayObject remove = platform::NewImage("Images/newImages/chipRemove.png");
      remove.SetPosition(x + chipWidth - kRemoveSize / 2, y + kChipHeight / 2);
      chip.Insert(remove);
      // A touch area of 40 by 40 over the picture, almost transparent, so that the finger need not
      // hit the picture itself.
      DisplayObject removeArea =
          platform::NewRect(x + chipWidth - kRemoveSize / 2, y + kChipHeight / 2, kRemoveSize, kChipHeight);
      removeArea.SetFill(theme::kChosen).SetAlpha(0.01);
      // The id is copied into the handler, as s refers to an element of selection_, which later
      // choices rewrite.
      removeArea.OnTouch([this, id = s.id](const TouchEvent& e) {
        if (e.phase == TouchPhase::Ended) Unchoose(id);
        return true;
      });
      chip.Insert(removeArea);
      chips_.Content().Insert(chip);
      x += chipWidth + kChipGap;
    }
  }

  // Drops the section, then gives the list the ids that remain, so that its ticks agree with the
  // chips.
  void Unchoose(const std::string& id) {
    std::erase_if(selection_, [&](const SectionRow& s) { return s.id == id; });
    platform::List ticked;
    for (const SectionRow& s : selection_) ticked.push_back(platform::Value(s.id));
    if (list_) list_->SetSelection(platform::Value(ticked));
    DrawChips();
  }

  // Does nothing while a network call is on. RefList is written before leaving; with nothing
  // ticked it becomes "".
  void Confirm() {
    if (State().NetworkCallOn.Truthy()) return;
    std::vector<std::string> ids;
    for (const SectionRow& s : selection_) ids.push_back(s.id);
    State().RefList = RefListText(ids);
    Leave();
  }

  // The single way out for Confirm and for the alerts. The flag lets a second tap pass without
  // closing twice, and it is set only once MayClose agrees, so a refused attempt can be repeated.
  void Leave() {
    if (leaving_ || !MayClose()) return;
    leaving_ = true;
    Close();
  }

  std::vector<std::string> preIDs_, fromRefList_;
  // selection_ holds copies of the chosen rows; it is what the chips show and what Confirm writes.
  std::vector<SectionRow> sections_, selection_;
  std::shared_ptr<core::ListViewObject> list_;
  platform::ScrollView chips_;
  bool leaving_ = false;
};

platform::SceneRegistrar<FlagNote> registrar("crRef");

}  // namespace
}  // namespace carereview
