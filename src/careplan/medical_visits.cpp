// The care plan's professional visits: a card for each visit that an
// outside professional paid the resident (when, what kind, where, who came,
// the health issue it was about, why they came, what follows and who wrote
// it down), and on staff devices the way to record another.
//
// The relatives' own copy (carePlan_MedicalVisitsFF) stands in the family's
// frame: the same cards without who wrote a visit down or when, and no way
// to record one.
#include <iterator>
#include <vector>

#include "careplan/boxed_text.h"
#include "careplan/section_frame.h"
#include "core/navigation/navigation.h"
#include "core/toolkit/framed_boxes.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/theme.h"
#include "platform/widget_scroll.h"

namespace careplan {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;

// One visit, by the reply's field positions; every text shown as sent.
struct MedicalVisitRow {
  std::string DateTime, VisitType, VisitLocation, Description, Headline, VisitReason, Action, EnteredBy, EnteredDate;

  static MedicalVisitRow From(const core::Row& r) { return {r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9]}; }
};

// Two cards fill the list at rest, so that none shows cut in half.
constexpr double kRowHeight = 312;
constexpr double kListLeft = 50, kListTop = 138, kListWidth = 924, kListHeight = 2 * kRowHeight;
// The left column's captions and their values; the right column's two
// boxes of text.
constexpr double kCaptionX = 16, kValueX = 210, kValueWidth = 260, kDateWidth = 180, kLineGap = 40, kFirstLine = 32;
constexpr double kTextX = 500, kTextWidth = kListWidth - kTextX - 16, kTextHeight = 112;
// The add icon stands on the resident line's row, left of the section
// button; the line stops short of it.
constexpr double kAddX = 646, kAddY = 110, kLineRoom = 124 + 26;

template <bool Family>
class MedicalVisits final : public SectionScreen {
 public:
  MedicalVisits()
      : SectionScreen(Family ? FrameShape{.look = FrameShape::Look::Family, .bandPicture = "CPButton7.png"}
                             : FrameShape{.caption = "Professional Visits", .lineRoom = kLineRoom}) {}

 private:
  void LoadSection() override {
    list_ = platform::TableView({.left = kListLeft,
                                 .top = kListTop,
                                 .width = kListWidth,
                                 .height = kListHeight,
                                 .backgroundColor = theme::kPage,
                                 .isBounceEnabled = false,
                                 .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); }});
    Content().Insert(list_.View());
    if (!Family && !RelativesMode()) DrawAdd();
    FetchCut("GetCarePlan_MedicalVisits", {ResidentId()}, [this](const core::Rows& rows) {
      visits_.clear();
      for (const core::Row& row : rows) visits_.push_back(MedicalVisitRow::From(row));
      for (size_t i = 0; i < visits_.size(); ++i)
        list_.InsertRow({.height = kRowHeight, .rowColor = theme::kPage, .rowOverColor = theme::kPage});
      Loaded();
    });
  }

  void DrawAdd() {
    Content().Insert(core::StandardImage(
        {.name = "addRecord.png", .x = kAddX, .y = kAddY, .listener = [this](const platform::TouchEvent& e) {
           if (e.phase != platform::TouchPhase::Ended || State().OverlayShow.Truthy()) return true;
           core::LoadScreen("medicalVisit", {.effect = "slideLeft",
                                             .params = platform::MakeParams({{"ClientID", ResidentId()},
                                                                             {"ClientName", Resident().name},
                                                                             {"ClientSex", Resident().sex},
                                                                             {"Source", "CarePlan"}})});
           return true;
         }}));
  }

  void DrawRow(const platform::TableRow& row) {
    size_t k = static_cast<size_t>(row.index - 1);
    if (k >= visits_.size()) return;
    const MedicalVisitRow& v = visits_[k];
    DisplayObject group(row.group);
    DisplayObject card =
        platform::NewRoundedRect(kListWidth / 2, kRowHeight / 2, kListWidth - 8, kRowHeight - 12, theme::kRadius);
    card.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    group.Insert(card);
    struct Line {
      const char* caption;
      const std::string& value;
      double width;
    };
    const Line lines[] = {
        {"Visit Date:", v.DateTime, kDateWidth},           {"Visit Type:", v.VisitType, kValueWidth},
        {"Visit Location:", v.VisitLocation, kValueWidth}, {"Visitor Name/Location:", v.Description, kValueWidth},
        {"Health Issue:", v.Headline, kValueWidth},        {"Entered By:", v.EnteredBy, kValueWidth},
        {"Entered Date:", v.EnteredDate, kDateWidth},
    };
    double y = kFirstLine;
    // The family's card does not say who wrote the visit down, or when.
    size_t shown = Family ? 5 : std::size(lines);
    for (size_t i = 0; i < shown; ++i) {
      const Line& line = lines[i];
      group.Insert(Caption(line.caption, kCaptionX, y));
      DisplayObject value = core::CreateBoxedLabelNew(
          {.text = line.value, .x = kValueX, .y = y, .width = line.width, .colourMode = 1, .height = 34});
      core::ResizeLabelForMaxWidth(value.Child(1), line.width - 10);
      group.Insert(value);
      y += kLineGap;
    }
    group.Insert(Caption("Reason for Visit:", kTextX, 22));
    group.Insert(TextBox(v.VisitReason, 40));
    group.Insert(Caption("Follow Up Action:", kTextX, 170));
    group.Insert(TextBox(v.Action, 188));
  }

  static DisplayObject Caption(const char* text, double x, double y) {
    DisplayObject t = platform::NewText({.text = text, .font = "Arial-Bold", .size = 15, .color = theme::kInk});
    t.SetAnchor(0, 0.5).SetPosition(x, y);
    return t;
  }

  // A white box whose dark red text scrolls when it is longer than the box.
  static DisplayObject TextBox(const std::string& text, double top) {
    DisplayObject group = platform::NewGroup();
    DisplayObject box = platform::NewRect(kTextX + kTextWidth / 2, top + kTextHeight / 2, kTextWidth, kTextHeight);
    box.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 1);
    group.Insert(box);
    group.Insert(BoxedText({.text = text,
                            .left = kTextX + 8,
                            .top = top + 5,
                            .width = kTextWidth - 16,
                            .height = kTextHeight - 10,
                            .color = theme::kValueInk}));
    return group;
  }

  void LeaveSection() override { list_.DeleteAllRows(); }

  platform::TableView list_;
  std::vector<MedicalVisitRow> visits_;
};

platform::SceneRegistrar<MedicalVisits<false>> registrar("carePlan_MedicalVisits");
platform::SceneRegistrar<MedicalVisits<true>> family("carePlan_MedicalVisitsFF");

}  // namespace
}  // namespace careplan
