// The home's example statements for one text of the mental capacity form,
// for the decision area chosen there: the user picks one and the form puts
// it into that text (RecordsChanged = the text's number, NoteTemplate = the
// statement). Closing without a choice hands nothing back.
#include <vector>

#include "careplan/replies.h"
#include "core/navigation/navigation.h"
#include "core/overlay_screen.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"

namespace assessments {
namespace {

using core::State;
using platform::DisplayObject;
namespace theme = core::theme;

// Fetches example statements for one text of a form and lists them with a button each. Opening
// keeps the four values that choose the examples, Show sends them once the screen is up, and the
// reply fills examples_ before Draw makes the list. The list calls DrawRow for its rows, which
// finds the example from the row number. Choose passes the statement back through the shared state
// and closes the overlay, so the caller reads the result there and not from a return value.
constexpr double kLeft = 112, kTop = 140, kWidth = 800, kHeight = 540;
constexpr double kTitleWidth = 190, kTextLeft = 215, kTextWidth = 430, kButtonX = 720;
constexpr double kHeadingHeight = 44, kMinRow = 64, kMaxRow = 150, kTextSize = 15;

struct MentalCapacityNoteExample {
  std::string NoteTitle, NoteText;
};

class ExampleNotes final : public core::OverlayScreen {
 public:
  ExampleNotes() : OverlayScreen({.title = "Example Statements Associated with this Field:"}) {}

 private:
  void Opening(const platform::Params& params) override {
    headline_ = platform::Field(params, "HeadlineID").Text();
    // Kept as a Value, unlike its neighbours, because Choose hands it back in RecordsChanged just
    // as it came; only the request turns it into text.
    noteType_ = platform::Field(params, "NoteTypeID");
    clientId_ = platform::Field(params, "ClientID").Text();
    staffId_ = platform::Field(params, "StaffID").Text();
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    FetchText("GetMentalCapacityNoteExamples", {headline_, noteType_.Text(), clientId_, staffId_},
              [this](const std::string& reply) {
                // Column 0 of a reply row is not used; columns 1 and 2 become the title and the
                // statement. The list is drawn only after this loop, since its row count and row
                // heights come from examples_.
                for (const core::Row& row : careplan::CutReply(reply)) examples_.push_back({row[1], row[2]});
                Draw();
              });
  }

  void Draw() {
    list_ = core::CreateListView({.left = kLeft,
                                  .top = kTop,
                                  .width = kWidth,
                                  .height = kHeight,
                                  .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); }});
    Body().Insert(list_.View());
    // The heading is an ordinary first row, which shifts the examples down by one. If the reply
    // gives no rows, it stands alone.
    list_.InsertRow({.height = kHeadingHeight, .rowColor = theme::kBand});
    for (const MentalCapacityNoteExample& example : examples_) list_.InsertRow({.height = RowHeight(example.NoteText)});
  }

  static double RowHeight(const std::string& text) {
    // Measured with the same width and font size as the label in DrawRow; if one changes without
    // the other, rows no longer fit their text.
    platform::Point size = platform::MeasureText({.text = text, .width = kTextWidth, .size = kTextSize});
    // Text 20 high would need 44 and gets the minimum of 64, text 100 high gets 124, and anything
    // from 126 up is held at 150 and scrolls inside its row.
    return std::clamp(size.y + 24, kMinRow, kMaxRow);
  }

  void DrawRow(const platform::TableRow& row) {
    DisplayObject group = row.group;
    if (row.index == 1) {
      group.Insert(Text("Note Title", 12, row.height / 2, kTitleWidth, true));
      group.Insert(Text("Note Details", kTextLeft, row.height / 2, kTextWidth, true));
      return;
    }
    // List rows count from 1 and row 1 is the heading, so row 2 shows example 0 and row 5 shows
    // example 3.
    size_t k = static_cast<size_t>(row.index - 2);
    if (k >= examples_.size()) return;
    const MentalCapacityNoteExample& example = examples_[k];
    group.Insert(Text(example.NoteTitle, 12, row.height / 2, kTitleWidth, true));
    // A statement longer than the row scrolls within it.
    group.Insert(core::MultilineLabel({.text = example.NoteText,
                                       .x = kTextLeft,
                                       .y = row.height / 2,
                                       .width = kTextWidth,
                                       .height = row.height - 12,
                                       .size = kTextSize,
                                       .color = theme::kInk,
                                       .withScroll = RowHeight(example.NoteText) >= kMaxRow}));
    // The listener keeps the index and not the text, so examples_ must keep its order while the
    // list is up.
    group.Insert(core::WideButton2({.text = "Select Note",
                                    .listener = core::OnRelease([this, k] { Choose(k); }),
                                    .id = "select" + std::to_string(k + 1),
                                    .x = kButtonX,
                                    .y = row.height / 2,
                                    .fontSize = 15,
                                    .width = 140,
                                    .height = theme::kTouchTarget}));
  }

  static DisplayObject Text(const std::string& text, double x, double y, double width, bool bold) {
    DisplayObject label = platform::NewText({.text = text,
                                             .width = width,
                                             .font = bold ? "Arial-Bold" : "Arial",
                                             .size = kTextSize,
                                             .color = bold ? theme::kNavy : theme::kInk});
    label.SetAnchor(0, 0.5).SetPosition(x, y);
    return label;
  }

  void Choose(size_t k) {
    auto& s = State();
    // A tap during a network call is dropped, and the overlay stays open for another try.
    if (s.NetworkCallOn.Truthy()) return;
    // Both values are set before the overlay is hidden, so they are in place by the time the
    // caller takes over again. RecordsChanged says which text the statement belongs to.
    s.NoteTemplate = examples_[k].NoteText;
    s.RecordsChanged = noteType_;
    platform::HideOverlay(platform::Effect::Fade, 250);
    s.OverlayShow = false;
  }

  void Left() override { list_.View().Remove(); }

  std::string headline_, clientId_, staffId_;
  platform::Value noteType_;
  std::vector<MentalCapacityNoteExample> examples_;
  platform::TableView list_;
};

platform::SceneRegistrar<ExampleNotes> registrar("MentalCapacityAssessment_note");

}  // namespace
}  // namespace assessments
