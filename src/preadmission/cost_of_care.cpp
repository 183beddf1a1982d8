// The scene "costOfCare": what care for a prospective resident would cost a
// week. The assessment's review gives each section a level of need, the
// dependency matrix that the user picks prices it, and the home's non-care
// costs and the premium of the person's room are added. The screen shows
// the three weekly totals and their breakdown.
#include <string>
#include <vector>

#include "careplan/section_frame.h"
#include "core/toolkit/framed_boxes.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/theme.h"
#include "platform/widget_scroll.h"
#include "preadmission/cost_of_care_rules.h"

namespace preadmission {
using namespace core;
namespace {

using platform::DisplayObject;

constexpr const char* kMatrixField = "txtType";
// Everything on this screen lies between these edges, 860 units apart. Lines inside the scroll
// view count x from 0, so there the same width appears as kRight - kLeft and not as screen
// positions.
constexpr double kLeft = 90, kRight = 950;
constexpr double kAnalysisY = 168, kMatrixY = 214, kMatrixLeft = 300, kMatrixWidth = 420, kFieldHeight = 32;
constexpr double kBreakdownTop = 248, kBreakdownBottom = 760;
constexpr double kLineHeight = 34;

// The breakdown's lines, one below the other, in the scrolling area.
class Lines {
 public:
  // The handle names the scroll view's content group, so what is inserted here scrolls with it,
  // and y_ counts from the top of that content.
  explicit Lines(DisplayObject into) : into_(std::move(into)) {}

  // A heading takes 52 units: 10 of space above it, then 42 for the label, whose centre sits 12
  // below that space.
  void Heading(const std::string& text) {
    y_ += 10;
    into_.Insert(CreateBoxedLabelBold({.text = text, .x = (kRight - kLeft) / 2, .y = y_ + 12, .fontSize = 18}));
    y_ += 24 + 18;
  }
  void Columns(const std::string& left, const std::string& right) {
    Line(left, right, "Arial-Bold", 16, theme::kSoftInk);
  }
  // The size also picks the font: anything above 17 turns bold, which here sets the total, drawn
  // at 21, apart from the other amounts.
  void Amount(const std::string& caption, double amount, double size = 17) {
    Line(caption, Pounds(amount), size > 17 ? "Arial-Bold" : "Arial", size, theme::kInk);
  }
  void Gap() { y_ += kLineHeight; }
  double Height() const { return y_; }

 private:
  // Draws one row and moves y_ past it, so the order of calls is the order on the screen. The
  // caption is held to 560 units from x = 10 and the value ends at x = 840, which leaves about 270
  // units between them for the amount.
  void Line(const std::string& caption, const std::string& value, const char* font, double size,
            platform::Color color) {
    double middle = y_ + kLineHeight / 2;
    DisplayObject left = platform::NewText({.text = caption, .font = font, .size = size, .color = color});
    ResizeLabelForMaxWidth(left, 560);
    left.SetAnchor(0, 0.5).SetPosition(10, middle);
    into_.Insert(left);
    DisplayObject right = platform::NewText({.text = value, .font = font, .size = size, .color = color});
    right.SetAnchor(1, 0.5).SetPosition(kRight - kLeft - 20, middle);
    into_.Insert(right);
    into_.Insert(platform::NewLine({{0, y_ + kLineHeight}, {kRight - kLeft, y_ + kLineHeight}}, theme::kLine, 1));
    y_ += kLineHeight;
  }

  DisplayObject into_;
  double y_ = 0;
};

// Control runs from LoadSection through ReadCosts to ShowMatrices, and from there to Price
// whenever a matrix is picked. The replies stay in inputs_, so another matrix is priced without
// asking the home again.
class CostOfCareScreen final : public careplan::SectionScreen {
 public:
  CostOfCareScreen()
      : SectionScreen({.caption = "Cost of Care",
                       .statusWord = "Pre-Assessment",
                       .card = careplan::FrameShape::Card::FromOwn,
                       .lateTitleLine = true,
                       .staffHeaderInAssessment = true,
                       .menuSection = 51}) {}

 private:
  void LoadSection() override {
    // Emptied before the request goes out, so that no figures of an earlier load can mix with the
    // new ones if a reply brings nothing.
    inputs_ = {};
    FetchCut("GetAssessment_Client", {ResidentId()}, [this](const Rows& rows) {
      if (rows.empty()) return Loaded();
      inputs_.person = AssessmentClientRow::From(rows[1]);
      DrawTitleLine({.name = inputs_.person.clientName, .dateOfBirth = inputs_.person.dob});
      // Without a review there are no levels of need to price, so the section ends with its title
      // line alone and no drop-down is drawn.
      if (inputs_.person.careReviewId <= 0) return Loaded();
      ReadCosts();
    });
  }

  // The four lists, each asked for once the one before has come.
  void ReadCosts() {
    // These requests are sent with ready off, and the last reply calls Loaded() itself. The screen
    // therefore counts as loaded once the four lists are in inputs_ and the drop-down stands.
    const FetchOptions waiting{.ready = false};
    Fetch(
        "GetAssessmentReviewDetails", {std::to_string(inputs_.person.careReviewId)},
        [this, waiting](const Rows& review) {
          inputs_.review = Typed<AssessmentReviewRow>(review);
          Fetch(
              "GetNonCareCosts", {ResidentId()},
              [this, waiting](const Rows& nonCare) {
                inputs_.nonCare = Typed<NonCareCostRow>(nonCare);
                Fetch(
                    "GetRoomPremiums", {},
                    [this, waiting](const Rows& premiums) {
                      inputs_.premiums = Typed<RoomPremiumRow>(premiums);
                      Fetch(
                          "GetDependencyMatrix", {},
                          [this](const Rows& matrix) {
                            inputs_.matrix = Typed<DependencyMatrixRow>(matrix);
                            // This has to come after the last list is stored: with a single matrix
                            // ShowMatrices prices at once, and that reads the review, the costs,
                            // the premiums and the matrix together.
                            ShowMatrices();
                            Loaded();
                          },
                          waiting);
                    },
                    waiting);
              },
              waiting);
        },
        waiting);
  }

  void ShowMatrices() {
    DisplayObject c = Content();
    c.Insert(CreateBoxedLabelBold({.text = "Cost of Care Analysis", .x = 512, .y = kAnalysisY, .fontSize = 18}));
    DisplayObject label =
        platform::NewText({.text = "Select Cost Matrix:", .font = "Arial-Bold", .size = 17, .color = theme::kInk});
    label.SetAnchor(1, 0.5).SetPosition(kMatrixLeft - 14, kMatrixY);
    c.Insert(label);
    std::vector<MatrixChoice> choices = MatrixChoices(inputs_.matrix);
    ChoiceList list;
    for (const MatrixChoice& m : choices) list.push_back({std::to_string(m.id), m.name});
    // The choice is kept under the field's name and not in this object, so one left from before
    // would be read by Price as if the user had just made it.
    ClearListValue(kMatrixField);
    // The frame is 2 units wider and higher than the drop-down and is inserted before it, so it
    // lies beneath and shows as a border 1 unit wide.
    DisplayObject frame =
        platform::NewRoundedRect(kMatrixLeft + kMatrixWidth / 2, kMatrixY, kMatrixWidth + 2, kFieldHeight + 2, 6);
    frame.SetFill(theme::kBoxLine);
    c.Insert(frame);
    c.Insert(SuperDropDown({.width = kMatrixWidth,
                            .left = kMatrixLeft,
                            .y = kMatrixY,
                            .list = std::move(list),
                            .name = kMatrixField,
                            .direction = "down",
                            .selectFunction = [this](const std::string&, double, double) { Price(); },
                            .fontSize = 16,
                            .boxHeight = kFieldHeight,
                            .modalTitle = "Select Cost Matrix:"}));
    // Until a matrix is chosen the space of the breakdown says what to do.
    hint_ = platform::NewText(
        {.text = choices.empty() ? "The home has no cost matrix yet, and the costs are worked out through one."
                                 : "Choose a cost matrix above to work out the weekly cost of care.",
         .width = kRight - kLeft - 40,
         .font = "Arial",
         .size = 17,
         .align = platform::Align::Center,
         .color = theme::kSoftInk});
    hint_.SetAnchor(0.5, 0).SetPosition((kLeft + kRight) / 2, kBreakdownTop + 30);
    c.Insert(hint_);
    // With one matrix there is nothing to choose: its value is set under the same name that the
    // drop-down uses, and Price is called directly to show the costs at once. With none, the hint
    // stays and explains why.
    if (choices.size() == 1) {
      c.Insert(SetListValue({.name = kMatrixField,
                             .value = std::to_string(choices[0].id),
                             .text = choices[0].name,
                             .x = kMatrixLeft,
                             .y = kMatrixY,
                             .fontSize = 16}));
      Price();
    }
  }

  // The breakdown for the matrix chosen now, in place of the one before.
  void Price() {
    // The former breakdown goes first, since the new one is a separate scroll view in the same
    // place and would otherwise lie on top of it.
    breakdown_.View().Remove();
    // The value read is the id given to the list, as text. If it is empty or no number, no costs
    // are worked out and no breakdown is drawn.
    std::optional<long long> matrix = ReadNumber<long long>(GetListValue(kMatrixField).Text());
    if (!matrix) return;
    hint_.Remove();
    CostOfCare cost = WorkOutCostOfCare(inputs_, *matrix);
    breakdown_ = platform::ScrollView({.left = kLeft,
                                       .top = kBreakdownTop,
                                       .width = kRight - kLeft,
                                       .height = kBreakdownBottom - kBreakdownTop,
                                       .horizontalScrollDisabled = true,
                                       .backgroundColor = std::nullopt,
                                       .bottomPadding = 20});
    Content().Insert(breakdown_.View());
    Lines lines(breakdown_.Content());
    lines.Heading("Summary of Costs");
    lines.Amount("Care Cost Per Week £:", cost.careTotal);
    lines.Amount("Non Care Cost Per Week £:", cost.nonCareTotal);
    lines.Amount("Total Cost Per Week £:", cost.total, 21);
    lines.Heading("Detailed Breakdown");
    lines.Columns("Care Domain Area", "Cost Per Week £");
    // Walks by index because sectionCosts runs parallel to the review. The overview section is
    // passed over here and not taken out of the list, which would shift the costs against the
    // names.
    for (size_t i = 0; i < inputs_.review.size(); ++i) {
      const AssessmentReviewRow& section = inputs_.review[i];
      // The section left out still counts in the care total. If it costs 20 and the listed
      // sections 500, the summary says 520 while the lines add up to 500.
      if (SameValue(section.sectionId, std::to_string(kOverviewSection))) continue;
      lines.Amount(section.name, cost.sectionCosts[i]);
    }
    lines.Gap();
    lines.Gap();
    lines.Columns("Non-Care Area", "Cost Per Week £");
    for (const NonCareCostRow& row : inputs_.nonCare) lines.Amount(row.name, row.weeklyCost);
    // The premium is already part of the non-care total, so this line makes the listed amounts add
    // up to it. A premium of 0 gets no line.
    if (cost.premium > 0) lines.Amount(cost.premiumLabel, cost.premium);
    // The height is known only after the last line. The fixed parts take 342 units and each listed
    // amount 34, so eight sections and four non-care costs without a premium give 750, more than
    // the 512 units in view, and the content scrolls.
    breakdown_.SetScrollSize(kRight - kLeft, lines.Height());
  }

  // Clears what is held outside the section's own content: the list box of the drop-down, which
  // may still be open, and the chosen value under its name.
  void LeaveSection() override {
    SuperDDRemoveListBox();
    ClearListValue(kMatrixField);
    breakdown_.View().Remove();
  }

  CostOfCareInputs inputs_;
  platform::ScrollView breakdown_;
  DisplayObject hint_;
};

platform::SceneRegistrar<CostOfCareScreen> registrar("costOfCare");

}  // namespace
}  // namespace preadmission
