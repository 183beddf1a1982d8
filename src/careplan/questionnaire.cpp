// The About Me and the Life History sections: every question of the
// questionnaire under its section's heading with the resident's answer
// beneath it, how much of it is complete, and Edit for those who may change
// the answers. The two sections are one screen; Questionnaire tells them
// apart.
#include <optional>
#include <vector>

#include "careplan/boxed_text.h"
#include "careplan/questionnaire_rules.h"
#include "careplan/section_frame.h"
#include "core/navigation/navigation.h"
#include "core/toolkit/framed_boxes.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/rows_in_view.h"
#include "core/toolkit/theme.h"
#include "platform/widget_scroll.h"

namespace careplan {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;

// The page scrolls below the band; every question takes the same height.
constexpr double kPageLeft = 50, kPageTop = 136, kPageWidth = 924, kPageHeight = 768 - kPageTop - 8;
constexpr double kInset = 16, kInner = kPageWidth - 2 * kInset;
constexpr double kHeadingHeight = 40, kQuestionHeight = 42, kResponseHeight = 96, kBlockGap = 14;
constexpr double kBlockHeight = kQuestionHeight + kResponseHeight + kBlockGap;
// The relatives' copies read as the staff's do: red is kept for what is
// wrong or overdue, and an answer is neither.
constexpr platform::Color kHeadingInk = core::theme::kNavy, kAnswerInk = core::theme::kInk;
// Edit stands on the resident line's row, left of the section button; the
// line stops short of it.
constexpr double kEditX = 660, kBandY = 110, kEditWidth = 96, kLineRoom = kEditWidth + 12;

FrameShape ViewShape(const Questionnaire& q) {
  if (q.family)
    return {.look = FrameShape::Look::Family,
            .lineRoom = kLineRoom,
            .bandPicture = "CPButton2.png",
            .sidePicture = q.sidePicture,
            .lateTitleLine = !q.lineWithCard};
  return {.caption = q.caption, .lineRoom = kLineRoom, .lateTitleLine = !q.lineWithCard, .portalCaption = q.caption};
}

class QuestionnaireView : public SectionScreen {
 public:
  explicit QuestionnaireView(const Questionnaire& q) : SectionScreen(ViewShape(q)), q_(q) {}

 private:
  void LoadSection() override {
    if (q_.lineWithCard) DrawEdit();
    FetchCut(q_.answers, {ResidentId()}, [this](const core::Rows& rows) {
      if (!q_.lineWithCard) {
        DrawTitleLine();
        DrawEdit();
      }
      rows_.clear();
      for (const core::Row& row : rows) rows_.push_back(QuestionnaireRow::From(row));
      if (!rows_.empty()) DrawPage();
      Loaded();
    });
  }

  // Relatives edit where their configuration lets them, whatever the
  // resident's status; staff by their flags, an active resident only.
  void DrawEdit() {
    bool offered = q_.family ? FamilyMayAnswer() : RelativesMode() ? PortalAllowsEditing() : StaffMayAnswer(Resident());
    if (!offered) return;
    Content().Insert(core::StandardImage(
        {.name = "EditButtonMedium.png", .x = kEditX, .y = kBandY, .listener = [this](const platform::TouchEvent& e) {
           if (e.phase == platform::TouchPhase::Ended && !State().OverlayShow.Truthy())
             core::LoadScreen(q_.editor, {.effect = "slideLeft"});
           return true;
         }}));
  }

  // At rest the page ends on a whole block, so that nothing shows cut in
  // half below the last one; the rest is reached by scrolling. Only the
  // blocks on show, or near it, are drawn.
  void DrawPage() {
    std::optional<platform::Color> percentInk;
    if (q_.family) percentInk = theme::kDarkRed;
    DisplayObject percent =
        core::CreateBoxedLabelBold({.text = PercentComplete(rows_), .fontSize = 18, .color = percentInk});
    percent.SetPosition(kPageWidth - kInset - percent.Width() / 2, kInset + percent.Height() / 2);
    double top = kInset + percent.Height() + kInset, y = top, shown = y;
    lines_ = QuestionnaireLines(rows_);
    std::vector<double> heights;
    heights.reserve(lines_.size());
    for (const QuestionnaireLine& line : lines_) {
      heights.push_back(line.heading ? kHeadingHeight + kBlockGap : kBlockHeight);
      y += heights.back();
      if (y - kBlockGap <= kPageHeight) shown = y - kBlockGap;
    }
    double height = y - kBlockGap <= kPageHeight ? kPageHeight : shown;
    platform::ScrollView page({.left = kPageLeft,
                               .top = kPageTop,
                               .width = kPageWidth,
                               .height = height,
                               .scrollHeight = y,
                               .horizontalScrollDisabled = true,
                               .backgroundColor = theme::kPage,
                               .keepScrollBar = true});
    Content().Insert(page.View());
    page.Content().Insert(percent);
    blocks_ = core::RowsInView(page, {.count = lines_.size(),
                                      .heights = std::move(heights),
                                      .viewHeight = height,
                                      .top = top,
                                      .make = [this](size_t i) {
                                        const QuestionnaireLine& line = lines_[i];
                                        return line.heading ? Heading(line.text, 0, kHeadingInk)
                                                            : Question(line, 0, kAnswerInk);
                                      }});
  }

  static DisplayObject Heading(const std::string& caption, double top, platform::Color ink) {
    DisplayObject group = platform::NewGroup();
    DisplayObject box =
        platform::NewRoundedRect(kInset + kInner / 2, top + kHeadingHeight / 2, kInner, kHeadingHeight, theme::kRadius);
    box.SetFill(theme::kTitleBand).SetStroke(theme::kLine, 1);
    group.Insert(box);
    DisplayObject text = platform::NewText({.text = caption, .font = "Arial-Bold", .size = 18, .color = ink});
    core::ResizeLabelForMaxWidth(text, kInner - 2 * theme::kGap);
    text.SetAnchor(0, 0.5).SetPosition(kInset + theme::kGap, top + kHeadingHeight / 2);
    group.Insert(text);
    return group;
  }

  // The question, wrapped and cut to its place, on its answer in a framed
  // box that scrolls when the answer is longer than the box.
  static DisplayObject Question(const QuestionnaireLine& line, double top, platform::Color ink) {
    DisplayObject group = platform::NewGroup();
    // Two lines at most, standing on the box.
    platform::TextOptions text{
        .text = line.text, .width = kInner, .font = "Arial-Bold", .size = 16, .color = theme::kInk};
    DisplayObject question = platform::NewText(text);
    if (question.Height() > kQuestionHeight - 4) {
      question.Remove();
      text.height = kQuestionHeight - 4;
      question = platform::NewText(text);
    }
    question.SetAnchor(0, 1).SetPosition(kInset, top + kQuestionHeight - 4);
    group.Insert(question);
    double boxTop = top + kQuestionHeight;
    DisplayObject box =
        platform::NewRoundedRect(kInset + kInner / 2, boxTop + kResponseHeight / 2, kInner, kResponseHeight, 6);
    box.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 1);
    group.Insert(box);
    group.Insert(BoxedText({.text = line.response,
                            .left = kInset + 10,
                            .top = boxTop + 6,
                            .width = kInner - 20,
                            .height = kResponseHeight - 12,
                            .color = ink}));
    return group;
  }

  const Questionnaire& q_;
  std::vector<QuestionnaireRow> rows_;
  std::vector<QuestionnaireLine> lines_;
  core::RowsInView blocks_;
};

struct AboutMeView final : QuestionnaireView {
  AboutMeView() : QuestionnaireView(kAboutMe) {}
};
struct LifeHistoryView final : QuestionnaireView {
  LifeHistoryView() : QuestionnaireView(kLifeHistory) {}
};

struct LifeHistoryFamilyView final : QuestionnaireView {
  LifeHistoryFamilyView() : QuestionnaireView(kLifeHistoryFF) {}
};
struct AboutMeFamilyView final : QuestionnaireView {
  AboutMeFamilyView() : QuestionnaireView(kAboutMeFF) {}
};

platform::SceneRegistrar<AboutMeView> aboutMe(kAboutMe.view);
platform::SceneRegistrar<LifeHistoryView> lifeHistory(kLifeHistory.view);
platform::SceneRegistrar<LifeHistoryFamilyView> lifeHistoryFamily(kLifeHistoryFF.view);
platform::SceneRegistrar<AboutMeFamilyView> aboutMeFamily(kAboutMeFF.view);

}  // namespace
}  // namespace careplan
