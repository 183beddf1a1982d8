// The care plan's consents and capacity: the resident's consents or their
// mental capacity assessments, one list at a time, each record with its
// status; senior staff and administrators are led from here to expire an
// active one. The records themselves come from the assessment forms.
#include <optional>
#include <vector>

#include "careplan/consents_rules.h"
#include "careplan/mca_expiry.h"
#include "careplan/section_frame.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/radio_row.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "platform/widget_scroll.h"

namespace careplan {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;

// The list reaches from 190 to 8 above the bottom of a screen 768 high, which makes it 570 high.
constexpr double kSwitchY = 162, kListLeft = 50, kListTop = 190, kListWidth = 924, kListHeight = 768 - 190 - 8;
constexpr double kConsentRow = 300, kAssessmentRow = 400;
// Within a row: two columns of one-line fields; a long text or a long
// label takes the whole line.
constexpr double kPad = 12, kColumnWidth = 444, kLineHeight = 38, kLongHeight = 92, kWideLabel = 250;

// Takes the left top corner, while NewRect wants the centre: a box at 120, 12 of 336 by 30 is
// centred at 288, 27.
DisplayObject Box(double left, double top, double width, double height) {
  DisplayObject box = platform::NewRect(left + width / 2, top + height / 2, width, height);
  box.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
  return box;
}

// Draws a record's fields into its row.
void DrawRecord(DisplayObject row, const ConsentRecord& record, const std::vector<ConsentField>& fields) {
  // The place of the next field: y is the top of the current line, and column is 0 for its left
  // half or 1 for its right half.
  double y = kPad, column = 0;
  for (const ConsentField& f : fields) {
    DisplayObject label = platform::NewText({.text = f.label, .font = "Arial-Bold", .size = 15, .color = theme::kInk});
    bool wholeLine = f.look == ConsentField::Long || label.Width() > kWideLabel;
    // A field needing the whole line cannot share one whose left half is taken, so it moves down
    // first. Without this it would be drawn over the field before it.
    if (wholeLine && column > 0) y += kLineHeight, column = 0;
    // The columns start at 12 and 468. Two of 444 with three gaps of 12 fill the row's 924
    // exactly.
    double left = kPad + column * (kColumnWidth + kPad);
    double width = wholeLine ? kListWidth - 2 * kPad : kColumnWidth;
    label.SetAnchor(0, 0.5).SetPosition(left, y + 15);
    row.Insert(label);
    // The box takes what the label leaves of the field's width. A label 100 wide in the left
    // column puts the box at 120 and makes it 336 wide.
    double boxLeft = left + label.Width() + 8, boxWidth = left + width - boxLeft;
    std::string value = record.Value(f.key);
    if (f.look == ConsentField::Long) {
      row.Insert(Box(boxLeft, y, boxWidth, kLongHeight));
      // The view lies 3 inside the box on each side, so the box's outline stays visible around the
      // scrolling text.
      platform::ScrollView view({.left = boxLeft + 3,
                                 .top = y + 3,
                                 .width = boxWidth - 6,
                                 .height = kLongHeight - 6,
                                 .horizontalScrollDisabled = true,
                                 .backgroundColor = std::nullopt,
                                 .hideScrollBar = false});
      // The text starts 4 inside the view and is 16 narrower than it, which leaves 12 free at the
      // right edge.
      DisplayObject body = platform::NewText({.text = value, .width = boxWidth - 22, .size = 15, .color = theme::kInk});
      body.SetAnchor(0, 0).SetPosition(4, 2);
      view.Content().Insert(body);
      row.Insert(view.View());
      // The column is already 0 here, since a long text takes the whole line, so the next field
      // starts at the left.
      y += kLongHeight + 8;
      continue;
    }
    row.Insert(Box(boxLeft, y, boxWidth, 30));
    row.Insert(core::PlacedText(value, {.x = boxLeft + 6,
                                        .y = y + 15,
                                        .size = 15,
                                        .font = f.look == ConsentField::Bold ? "Arial-Bold" : "Arial",
                                        .maxWidth = boxWidth - 12,
                                        .anchorY = 0.5}));
    if (wholeLine || column == 1) {
      y += kLineHeight;
      column = 0;
    } else {
      // The line stays open for a field in its right half, so y does not move yet.
      column = 1;
    }
  }
}

class Consents final : public SectionScreen {
 public:
  Consents() : SectionScreen({.caption = "Consents & Capacity", .keepsRecordsChanged = true}) {}

 private:
  // Also after an expiry or a resident switch: the list chosen before stays.
  void LoadSection() override {
    // Switch and Expire do nothing while there is no reply, so emptying it first keeps them from
    // working on the former records during the load.
    reply_.reset();
    core::MakeNetworkCall(guard(),
                          [this](const core::NetworkResponseEvent& e) {
                            // Each way out of this callback calls Loaded(), also the failed ones,
                            // so that the loading is always brought to an end.
                            if (!core::ReplyArrived(e)) return Loaded();
                            if (e.response.empty()) {
                              core::ShowSimpleAlert("Error", "An unknown error has occurred.");
                              return Loaded();
                            }
                            reply_ = ReadConsentsAndCapacity(e.response);
                            // A reply that is no JSON object draws nothing either.
                            if (!reply_) {
                              core::ShowSimpleAlert("Error", "An unknown error has occurred.");
                              return Loaded();
                            }
                            Draw();
                            Loaded();
                          },
                          "CarePlan_GetCapacityAndConsents", {ResidentId()});
  }

  // Builds the switch, the expiry button and the table from the reply, which must be there by now.
  // The switch is lit from kind_, so a reload shows the list that was chosen before.
  void Draw() {
    DisplayObject c = Content();
    switch_.Make(c,
                 {.captions = {State().ResidentNoun.Text() + " Consents:", "Mental Capacity Assessments: "},
                  .left = 60,
                  .centreY = kSwitchY,
                  .chosen = kind_ == ConsentKind::Consents ? 0u : 1u,
                  .onPress = [this](size_t i) { Switch(i == 0 ? ConsentKind::Consents : ConsentKind::Assessments); }});
    // Expiring is for senior staff and administrators, and for a resident
    // who is still active.
    if (StaffMayEdit())
      c.Insert(core::WideButton4({.text = "Expire Active",
                                  .listener = core::OnRelease([this] { Expire(); }),
                                  .id = "expire",
                                  .x = 850,
                                  .y = kSwitchY}));
    // The rows get their contents through onRowRender, so the table asks DrawRow for a row when it
    // renders it; FillList merely says how many there are and how high.
    table_ = platform::TableView({.left = kListLeft,
                                  .top = kListTop,
                                  .width = kListWidth,
                                  .height = kListHeight,
                                  .isBounceEnabled = false,
                                  .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); }});
    c.Insert(table_.View());
    FillList();
  }

  // Replaces the rows with one for each record of the chosen kind, in alternating colours
  // beginning with white. An empty list leaves an empty table.
  void FillList() {
    table_.DeleteAllRows();
    double height = kind_ == ConsentKind::Consents ? kConsentRow : kAssessmentRow;
    for (size_t i = 0; i < RecordsOf(*reply_, kind_).size(); ++i)
      table_.InsertRow({.height = height, .rowColor = i % 2 ? theme::kBand : platform::colors::kWhite});
  }

  void DrawRow(const platform::TableRow& row) {
    const auto& records = RecordsOf(*reply_, kind_);
    // The table counts rows from 1 and the records from 0. An index of 0 would wrap round to a
    // huge number and be turned away by the next test, as is a row beyond the last record.
    size_t k = static_cast<size_t>(row.index - 1);
    if (k >= records.size()) return;
    DrawRecord(DisplayObject(row.group), records[k], FieldsOf(kind_, State().ResidentNoun.Text()));
  }

  void Switch(ConsentKind kind) {
    if (!reply_ || State().NetworkCallOn.Truthy()) return;
    // Must be set before FillList, which takes the number and height of the rows from it, as
    // DrawRow takes the records and fields.
    kind_ = kind;
    // 0 and 1 follow the order of the captions in Draw.
    switch_.Light(kind == ConsentKind::Consents ? 0 : 1);
    FillList();
    std::string name = KindName(kind);
    if (RecordsOf(*reply_, kind).empty()) core::ShowSimpleAlert(name, "This user does not have any records of " + name);
  }

  void Expire() {
    if (!reply_ || State().OverlayShow.Truthy()) return;
    std::string name = KindName(kind_);
    // The expiry overlay is opened only if the list on show has an active record; otherwise an
    // alert says there is none.
    if (ActiveCount(*reply_, kind_) == 0) return core::ShowSimpleAlert(name, "There are no active " + name + ".");
    ShowOwnOverlay(kExpiryOverlay, "fromRight", ExpiryParams(name));
  }

  // Empty until a reply has been read, and again from the start of each load.
  std::optional<ConsentsAndCapacity> reply_;
  // Outlives a reload, unlike the reply, which is how the chosen list is kept.
  ConsentKind kind_ = ConsentKind::Consents;
  core::RadioRow switch_;
  platform::TableView table_;
};

platform::SceneRegistrar<Consents> registrar("carePlan_ViewMCAs");

}  // namespace
}  // namespace careplan
