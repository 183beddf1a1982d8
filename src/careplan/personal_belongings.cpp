// The care plan's personal belongings: a read-only table of what the
// resident has with them, each with its type and description. A row can be
// chosen, but belongings are neither added, changed nor removed here: "New",
// "Edit" and "Delete" only say when nothing is chosen.
#include <optional>
#include <string>
#include <vector>

#include "careplan/replies.h"
#include "careplan/section_frame.h"
#include "core/link/server_link.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/groups.h"
#include "core/toolkit/keep.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/rounded_buttons.h"
#include "core/toolkit/rows_in_view.h"
#include "core/toolkit/scrolling_lines.h"
#include "core/toolkit/theme.h"
#include "platform/widget_scroll.h"

namespace careplan {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;

// The table, centred on the canvas, and the band of buttons below it.
constexpr double kTableWidth = 1024 - 200, kTableHeight = 768 - 350, kTableLeft = 100, kTableTop = 175;
// A description spans 200 to 800 of the table's 824, and a row's 50 leaves room for a description
// box of 40 placed 6 below its top.
constexpr double kHeadingHeight = 30, kRowHeight = 50, kDescriptionLeft = 200, kDescriptionWidth = 600;
// The band reaches 36 either side of 650, so from 614 to 686. The table ends at 175 + 418 = 593,
// which leaves 21 between them.
constexpr double kDescriptionHeight = 40, kBandY = 650, kBandHeight = 72;
// A description longer than this scrolls in its row.
constexpr size_t kScrollsAfter = 150;

// LoadSection fills this by position from the reply's fields 1 to 3, so the order of the members
// matters.
struct Belonging {
  std::string id, type, description;
};

// One reply drives the whole drawing: LoadSection stores the belongings, then draws the title
// line, the table and the buttons. MakeRow and Choose both work from chosen_, one to paint a row
// as it is made, the other to repaint rows already standing.
class PersonalBelongings final : public SectionScreen {
 public:
  PersonalBelongings()
      : SectionScreen(
            {.caption = "Personal Belongings", .lateTitleLine = true, .portalCaption = "Personal Belongings"}) {}

 private:
  // A relative sees the buttons only where the portal lets them edit here.
  void BuildButtons() {
    if (!PortalAllowsEditing()) return;
    DisplayObject band = platform::NewRect(512, kBandY, 1024 - 120, kBandHeight);
    band.SetFill(theme::kBand).SetStroke(theme::kSoftInk, 1);
    Content().Insert(band);
    Button("New", 200, [] {});
    Button("Edit", 512, [this] {
      // Tests whether an index is held, not its value, so the first row, index 0, counts as a
      // choice.
      if (!chosen_) core::ShowSimpleAlert("Nothing Selected", "Please select the item you wish to edit first.");
    });
    Button("Delete", 824, [this] {
      if (!chosen_) core::ShowSimpleAlert("Nothing Selected", "Please select the item you wish to delete first.");
    });
  }

  void Button(const std::string& label, double x, std::function<void()> act) {
    auto button = core::NewStandardButton({.x = x,
                                           .y = kBandY,
                                           .width = 160,
                                           .height = theme::kTouchTarget,
                                           .onClickListener =
                                               [act = std::move(act)](const platform::TouchEvent&) {
                                                 // A tap while the guard is up is dropped, not kept
                                                 // for later.
                                                 if (!State().GuardUp()) act();
                                               },
                                           .label = label});
    Content().Insert(button->View());
    // The local pointer ends with this call, so the button is tied to its view to last as long as
    // that does.
    core::KeepAliveWith(button->View(), button);
  }

  // A refused reply shows the table without rows.
  void LoadSection() override {
    core::MakeNetworkCall(guard(),
                          [this](const core::NetworkResponseEvent& e) {
                            // Stays empty when the reply can't be used, so a failure takes the
                            // same path through to Loaded().
                            core::Rows rows;
                            if (core::ReplyIsUsable(e)) rows = CutReply(e.response);
                            // Loading can run again for another resident, whose table must not
                            // keep the earlier one's belongings. The list has to be complete
                            // before Build, which takes the row count from it.
                            belongings_.clear();
                            for (const core::Row& r : rows) belongings_.push_back({r[1], r[2], r[3]});
                            DrawTitleLine();
                            Build();
                            BuildButtons();
                            Loaded();
                          },
                          "GetPersonalBelongings", {ResidentId(), "1"});
  }

  void Build() {
    // An index left from an earlier list would paint a row of the new one as chosen, so it goes
    // before any row is made.
    chosen_.reset();
    DisplayObject c = Content();
    DisplayObject frame = platform::NewRect(512, kTableTop + kTableHeight / 2, kTableWidth, kTableHeight);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 1);
    c.Insert(frame);
    DisplayObject heading = platform::NewRect(512, kTableTop + kHeadingHeight / 2, kTableWidth, kHeadingHeight);
    heading.SetFill(theme::kNavy);
    c.Insert(heading);
    for (auto [text, x] : {std::pair<const char*, double>{"Type", 10}, {"Description", kDescriptionLeft}}) {
      DisplayObject t = platform::NewText({.text = text, .font = "Arial-Bold", .size = 16, .color = theme::kInkOnDark});
      t.SetAnchor(0, 0.5).SetPosition(kTableLeft + x, kTableTop + kHeadingHeight / 2);
      c.Insert(t);
    }
    // Set in by 1 at the sides and the bottom so that the frame's outline stays visible. The
    // height is 418 - 30 - 1 = 387, which shows seven whole rows of 50 and part of an eighth.
    list_ = platform::ScrollView({.left = kTableLeft + 1,
                                  .top = kTableTop + kHeadingHeight,
                                  .width = kTableWidth - 2,
                                  .height = kTableHeight - kHeadingHeight - 1,
                                  .horizontalScrollDisabled = true,
                                  .backgroundColor = std::nullopt,
                                  .isBounceEnabled = false});
    c.Insert(list_.View());
    // The view height must match the scroll view's above. Rows are made by index into belongings_,
    // so a change to that list needs a new Build.
    rows_ = core::RowsInView(list_, {.count = belongings_.size(),
                                     .rowHeight = kRowHeight,
                                     .viewHeight = kTableHeight - kHeadingHeight - 1,
                                     .make = [this](size_t i) { return MakeRow(i); }});
  }

  // Row `i`, its top at 0; its ground (the first child) shows the choice.
  DisplayObject MakeRow(size_t i) {
    const Belonging& b = belongings_[i];
    double top = 0, mid = top + kRowHeight / 2;
    DisplayObject row = platform::NewGroup();
    DisplayObject back = platform::NewRect(kTableWidth / 2, mid, kTableWidth - 2, kRowHeight);
    // Taking the colour from chosen_ lets a row made after the choice still show it. With nothing
    // chosen the comparison is false for every row.
    back.SetFill(chosen_ == i ? theme::kBelongingChosen : platform::colors::kWhite);
    // Goes in before the other parts, both to lie behind them and because Choose repaints child 0.
    row.Insert(back);
    row.Insert(platform::NewLine({{0, top + kRowHeight}, {kTableWidth, top + kRowHeight}}, theme::kListLine, 1));
    DisplayObject type = platform::NewText({.text = b.type, .font = "Arial", .size = 16, .color = theme::kInk});
    // The type may be 180 wide from 10, so it ends by 190, 10 short of the description.
    core::ResizeLabelForMaxWidth(type, kDescriptionLeft - 20);
    type.SetAnchor(0, 0.5).SetPosition(10, top + 16);
    row.Insert(type);
    // A long description scrolls in whole lines; a short one is cut off
    // where it does not fit.
    if (b.description.size() > kScrollsAfter) {
      // Its lines stand where a short description's would.
      row.Insert(core::ScrollingLines(b.description, {.left = kDescriptionLeft - 10,
                                                      .top = top + 1,
                                                      .width = kDescriptionWidth + 10,
                                                      .height = kDescriptionHeight + 8,
                                                      .size = 15,
                                                      .framed = false}));
    } else {
      // Descriptions of up to 150 come here; size() counts bytes, so letters stored in several
      // bytes reach that limit sooner.
      row.Insert(core::MultilineLabel({.text = b.description,
                                       .x = kDescriptionLeft,
                                       .y = top + 6,
                                       .width = kDescriptionWidth,
                                       .height = kDescriptionHeight,
                                       .size = 15,
                                       .color = theme::kInk,
                                       .centreHeight = true}));
    }
    // The row takes a finger outside a scrolling description.
    core::AddTouchTapHandler(back, [this, i](const platform::TouchEvent&) { Choose(i); },
                             {.scrollTarget = list_, .verticalScroll = true});
    return row;
  }

  void Choose(size_t i) {
    if (State().GuardUp()) return;
    // The old row may not exist at the moment, and then needs no repainting, since MakeRow colours
    // it by the new choice. Clearing comes before painting, so pressing the chosen row again
    // leaves it chosen.
    if (chosen_ && rows_.Row(*chosen_).Exists()) rows_.Row(*chosen_).Child(0).SetFill(platform::colors::kWhite);
    chosen_ = i;
    if (rows_.Row(i).Exists()) rows_.Row(i).Child(0).SetFill(theme::kBelongingChosen);
  }

  std::vector<Belonging> belongings_;
  // An index into belongings_, empty while nothing is chosen.
  std::optional<size_t> chosen_;
  platform::ScrollView list_;
  // Declared after list_, which it is built on, and so destroyed before it.
  core::RowsInView rows_;
};

platform::SceneRegistrar<PersonalBelongings> registrar("carePlan_PersonalBelongings");

}  // namespace
}  // namespace careplan
