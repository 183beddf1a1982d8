// The two edit overlays of a care review's begin page: the invitation
// answers with the involvement of the resident, family and advocates
// (crEditStart1), and the weight with the overview of the needs
// (crEditStart2). Nothing is checked before the post: the home judges.
#include <string>
#include <vector>

#include "carereview/edit_overlay.h"
#include "carereview/review_look.h"
#include "core/state/session.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/images.h"
#include "core/toolkit/native_text_fields.h"
#include "core/toolkit/picture_buttons.h"
#include "platform/scene.h"
#include "platform/widget_text.h"

namespace carereview {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;

// The answers as the home keeps them; the third ends in a blank.
const std::vector<std::string> kAnswers = {"Yes", "No", "N/A "};

// A column 600 wide centred on x 512, so it runs from 212 to 812.
constexpr double kLeft = 512 - 300, kWidth = 600;
constexpr double kAnswerWidth = 180, kAnswerHeight = 44, kChoiceHeight = 44;

// Two questions share one drop-down list. open_ says whose list is showing, and the arrays are
// indexed by question: 0 for the resident, 1 for the family or advocate. The answers are kept in
// answers_, while the free text stays in its box until PostBody reads it.
class CrEditStart1 final : public EditOverlay {
 public:
  CrEditStart1()
      : EditOverlay({.title = "Involvement in This Review", .height = 580, .command = ReviewCommand::SaveStartA}) {}

 private:
  void BuildFields(const platform::Params& params) override {
    reviewId_ = platform::Field(params, "cReviewID").Text();
    // The answers start as the page passed them and are not matched against kAnswers, so an empty
    // or unlisted one is shown and posted as it is unless another is chosen.
    answers_[0] = platform::Field(params, "residentInvite").Text();
    answers_[1] = platform::Field(params, "familyInvite").Text();
    const std::string residentL = State().ResidentNounL.Text();
    DisplayObject w = Window();
    double y = Top() + 50;
    w.Insert(Caption("Have you asked the " + residentL + " to take part in this review?:", kLeft, y, 16, kWidth - 40));
    boxes_[0] = AnswerBox(0, y + 38);
    // The first box is centred 38 under its caption and is 44 high, so it ends at 60; a step of 92
    // leaves 32 units before the next caption.
    y += 92;
    w.Insert(Caption("Have you asked an advocate or family member to take part in this review?:", kLeft, y, 16,
                     kWidth - 40));
    boxes_[1] = AnswerBox(1, y + 38);
    double height = 0;
    w.Insert(WrappedCaption(
        "Enter any further details on " + residentL + " / family member / advocate involvement in this review:", kLeft,
        y + 76, kWidth, &height, 16));
    // The caption holds the resident's noun and may wrap differently, so the box is placed from
    // its measured height. The box is positioned by its centre, hence the 90, half of its 180.
    double boxTop = y + 76 + height + 8;
    text_ = core::StandardTextBox({.x = 512,
                                   .y = boxTop + 90,
                                   .width = kWidth,
                                   .height = 180,
                                   .text = platform::Field(params, "editText").Text()});
    w.Insert(text_.View());
    // The lists open over the text box, so they are drawn last.
    lists_ = platform::NewGroup();
    w.Insert(lists_);
  }

  DisplayObject AnswerBox(int question, double y) {
    DisplayObject group = platform::NewGroup();
    DisplayObject box = platform::NewRoundedRect(kLeft + kAnswerWidth / 2, y, kAnswerWidth, kAnswerHeight, 4);
    box.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 1);
    box.OnTouch([this, question](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::Ended) Toggle(question);
      return true;
    });
    group.Insert(box);
    DisplayObject arrow = core::StandardImage({.name = "dropDownIcon2.png", .x = kLeft + kAnswerWidth - 20, .y = y});
    group.Insert(arrow);
    DisplayObject label =
        platform::NewText({.text = answers_[question], .font = "Arial", .size = 17, .color = theme::kInk});
    label.SetAnchor(0, 0.5).SetPosition(kLeft + 10, y);
    group.Insert(label);
    // Choose needs the label to show a new answer, and Toggle needs the height to hang the list
    // under the right box.
    labels_[question] = label;
    boxY_[question] = y;
    Window().Insert(group);
    return group;
  }

  // A touch on either box closes a list that is open; otherwise it opens
  // that box's list.
  void Toggle(int question) {
    if (open_ >= 0) return CloseList();
    open_ = question;
    // The text box is native and floats above whatever is drawn here, so it would cover the list;
    // CloseList brings it back.
    text_.SetVisible(false);
    for (size_t i = 0; i < kAnswers.size(); ++i) {
      // The choices start at the box's lower edge and follow without gaps: their centres lie 44,
      // 88 and 132 units below the box's centre.
      double y = boxY_[question] + kAnswerHeight / 2 + kChoiceHeight / 2 + static_cast<double>(i) * kChoiceHeight;
      DisplayObject row = platform::NewRect(kLeft + kAnswerWidth / 2, y, kAnswerWidth, kChoiceHeight);
      row.SetFill(theme::kMist).SetStroke(theme::kLine, 1);
      row.OnTouch([this, i](const platform::TouchEvent& e) {
        if (e.phase == platform::TouchPhase::Ended) Choose(kAnswers[i]);
        return true;
      });
      lists_.Insert(row);
      DisplayObject t = platform::NewText({.text = kAnswers[i], .font = "Arial", .size = 17, .color = theme::kInk});
      t.SetAnchor(0, 0.5).SetPosition(kLeft + 10, y);
      lists_.Insert(t);
    }
  }

  // Called only from the rows of an open list, so open_ is 0 or 1 here. CloseList comes last
  // because it sets open_ to -1, which is no valid index. The answer refers to kAnswers and
  // outlives the rows being removed.
  void Choose(const std::string& answer) {
    answers_[open_] = answer;
    labels_[open_].SetText(answer);
    CloseList();
  }

  void CloseList() {
    open_ = -1;
    lists_.RemoveChildren();
    text_.SetVisible(true);
  }

  std::string PostBody() const override {
    // c2 is the resident's answer and c3 the family's. Nothing trims them, so "N/A " is posted
    // with its blank.
    return "c1=" + Escaped(reviewId_) + "&c2=" + Escaped(answers_[0]) + "&c3=" + Escaped(answers_[1]) +
           "&StaffID=" + Escaped(State().StaffIndex.Text()) + "&c4=" + Escaped(text_.Text());
  }

  void TakeDown() override { text_.Remove(); }

  std::string reviewId_;
  std::string answers_[2];
  DisplayObject boxes_[2], labels_[2], lists_;
  double boxY_[2] = {0, 0};
  // -1 while no list is open, otherwise the question whose list it is.
  int open_ = -1;
  platform::TextBox text_;
};

// The weight field is reached by this id alone, so building, posting and taking down must all use
// the same one.
constexpr const char* kWeightField = "txtWeight";

// The weight is not kept in a member: PostBody reads it from the field, which must therefore still
// exist when the post is put together.
class CrEditStart2 final : public EditOverlay {
 public:
  CrEditStart2()
      : EditOverlay({.title = "Weight and Overview",
                     .height = 460,
                     .command = ReviewCommand::SaveStartB,
                     .failedTitle = "Error Saving Record",
                     .failedText = "There was an error saving your record.  Have you entered a valid weight?"}) {}

 private:
  void BuildFields(const platform::Params& params) override {
    reviewId_ = platform::Field(params, "cReviewID").Text();
    DisplayObject w = Window();
    double y = Top() + 56;
    DisplayObject caption = Caption("Weight of " + State().ResidentNoun.Text() + " (Kilos):", kLeft, y, 16);
    w.Insert(caption);
    // Placed after the caption's real width, since the resident's noun makes it longer or shorter.
    double fieldX = kLeft + caption.Width() + 14;
    // A field still registered under this id is destroyed first, so that the id stands for the one
    // made here.
    if (core::CoolEdit_GetHandle(kWeightField)) core::CoolEdit_Destroy(kWeightField);
    core::CoolEdit({.startText = platform::Field(params, "weightKG").Text(),
                    .x = fieldX,
                    .y = y,
                    .width = 110,
                    .id = kWeightField,
                    .group = w,
                    .type = "decimal"});
    w.Insert(Caption("kg", fieldX + 122, y, 16));
    w.Insert(Caption("Enter any comments to introduce this review:", kLeft, y + 52, 16));
    // The centre lies 90 below the top edge, which puts that edge at y + 68, 16 units under the
    // caption's line.
    text_ = core::StandardTextBox({.x = 512,
                                   .y = y + 68 + 90,
                                   .width = kWidth,
                                   .height = 180,
                                   .text = platform::Field(params, "editText").Text()});
    w.Insert(text_.View());
  }

  // The weight goes as typed; the home judges it.
  std::string PostBody() const override {
    // Without a field, c2 is posted empty.
    std::string weight = core::CoolEdit_GetHandle(kWeightField) ? core::CoolEdit_GetText(kWeightField) : "";
    return "c1=" + Escaped(reviewId_) + "&c2=" + Escaped(weight) + "&StaffID=" + Escaped(State().StaffIndex.Text()) +
           "&c4=" + Escaped(text_.Text());
  }

  void TakeDown() override {
    text_.Remove();
    // Both Closing and Left of the base class call TakeDown, so the field may already be gone; the
    // handle is checked before destroying it.
    if (core::CoolEdit_GetHandle(kWeightField)) core::CoolEdit_Destroy(kWeightField);
  }

  std::string reviewId_;
  platform::TextBox text_;
};

platform::SceneRegistrar<CrEditStart1> start1("crEditStart1");
platform::SceneRegistrar<CrEditStart2> start2("crEditStart2");

}  // namespace
}  // namespace carereview
