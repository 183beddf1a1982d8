// A fixed page of guidance on assessing mental capacity under the Mental
// Capacity Act, for the assessor to read beside the form.
#include <utility>
#include <vector>

#include "core/overlay_screen.h"
#include "core/toolkit/scroll_cue.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"

namespace assessments {
namespace {

using platform::DisplayObject;
namespace theme = core::theme;

// Lays out a fixed text as a scrolling page in an overlay. When the Did phase arrives, Show walks
// the list from Sections and hands each heading and paragraph to Add, which places it as a wrapped
// label and returns its height. Show adds those heights up to find where the next label starts,
// and the final sum becomes the scroll height, so wording can change without any position being
// edited. Nothing is fetched or stored, and Left takes the page down.
constexpr double kLeft = 112, kTop = 140, kWidth = 800, kHeight = 545, kTextWidth = 750;

// Each section: its heading and its paragraphs (numbered and bulleted items
// are paragraphs of their own).
// Long paragraphs are written over several lines, which reads to clang-tidy as
// a missing comma.
// NOLINTBEGIN(bugprone-suspicious-missing-comma)
const std::vector<std::pair<std::string, std::vector<std::string>>>& Sections() {
  // Built on the first call and kept until the program ends, so the reference handed out, and
  // those the loop in Show takes into it, stay valid. The order here is the order on the page.
  // Each paragraph must end with a comma after its last quoted piece: neighbouring string literals
  // are joined by the compiler, so without the comma two paragraphs would run together as one.
  static const std::vector<std::pair<std::string, std::vector<std::string>>> sections = {
      {"Five key principles of the Mental Capacity Act",
       {"Every decision made for, or with, a person who may lack capacity rests on these five principles:",
        "1. Presume capacity. Every adult has the right to make their own decisions and is assumed to be able to, "
        "unless it is shown that they cannot.",
        "2. Support decisions. A person must be given all practicable help to make a decision before anyone "
        "concludes that they cannot make it.",
        "3. Unwise decisions. A person who makes a choice that others think unwise is not, for that reason alone, "
        "lacking capacity.",
        "4. Best interests. Anything done, or any decision made, for a person who lacks capacity must be in their "
        "best interests.",
        "5. Least restrictive option. Before acting, consider whether the same purpose can be achieved in a way "
        "that restricts the person's rights and freedom less."}},
      {"Assessing Capacity Based on the Five Core Principles",
       {"When you assess capacity you must apply principles 1 to 3.",
        "Principle 1: start from the presumption that the person can make the decision. Never decide that someone "
        "lacks capacity because of their age, appearance, disability, diagnosis or behaviour.",
        "Principle 2: before deciding that a person cannot make a decision, give them every practicable help. "
        "Give the information in a form they can follow: plain words, pictures, objects of reference, an "
        "interpreter or a familiar person; choose the time of day and the place when they are at their best. Any "
        "clear way of communicating a decision counts: speech, writing, signs, gestures, nods or blinks.",
        "Principle 3: a choice that you would not make is not a sign of incapacity. For example, a resident who "
        "understands that spending on credit cards will leave them in debt, and weighs that, may still choose to "
        "spend; that is an unwise decision, not a lack of capacity. A pattern of choices out of character may be a "
        "reason to assess, but is not proof."}},
      {"The test to assess capacity",
       {"Capacity is decided for a particular decision at a particular time. It is not decided by the person's "
        "age, behaviour, condition or past decisions. A person may lack capacity for a while (during a delirium, "
        "say) or for some kinds of decision only, and be able to make others.",
        "First ask whether there is an impairment of, or a disturbance in, the functioning of the mind or brain. "
        "If there is, ask whether, because of it, the person is unable to:",
        "1. Understand the information relevant to the decision, including what is likely to happen if they "
        "decide one way or the other, or make no decision at all.",
        "2. Retain that information long enough to make the decision.",
        "3. Use or weigh that information as part of making the decision.",
        "4. Communicate their decision by any means.",
        "If the person cannot do any one of these four things, they lack capacity for that decision at that time.",
        "Record how you reached your conclusion. If you reasonably believe, after taking these steps, that the "
        "person lacks capacity, the law protects you when you act in their best interests."}},
      {"Helping people who lack capacity to make decisions",
       {"Principle 4: a decision made for a person who lacks capacity must be in their best interests. Follow the "
        "checklist of the Act (its Code of Practice explains each point):",
        "- Do not make assumptions from the person's appearance, age, behaviour or condition.",
        "- Consider all the relevant circumstances and every option available.",
        "- Consider whether the decision can wait until the person is likely to regain capacity.",
        "- Involve the person as fully as possible in the decision and help them take part.",
        "- In decisions about life-sustaining treatment, do not be motivated by a wish to bring about the person's "
        "death.",
        "- Consider the person's past and present wishes and feelings, and any beliefs and values (religious, "
        "cultural or moral) that would be likely to influence them.",
        "- Consult, where practicable, family, friends, carers, anyone named by the person, and any attorney or "
        "court-appointed deputy, about what the person would want.",
        "The checklist is not the whole of it: take account of any other factor that is relevant to this person "
        "and this decision."}},
      {"Principle 5 – The less restrictive option",
       {"Where more than one option would meet the need, choose the one that interferes least with the person's "
        "rights and freedom of action, for as short a time as possible.",
        "The decision is made on what is best for the person, not on what is easiest for the home or what "
        "relatives or carers would prefer."}},
  };
  return sections;
}
// NOLINTEND(bugprone-suspicious-missing-comma)

class Guidance final : public core::OverlayScreen {
 public:
  Guidance() : OverlayScreen({.title = "Mental Capacity Guidance..."}) {}

 private:
  void Show(platform::Phase phase) override {
    // page_ also serves as the mark that the page is built: a second Did finds it and returns, so
    // the text is not laid down twice.
    if (phase != platform::Phase::Did || page_.Exists()) return;
    // Sideways scrolling is off because the labels wrap inside the window: they start at 20 and
    // are at most 750 wide, so they end at 770 of the 800.
    page_ = platform::ScrollView({.left = kLeft,
                                  .top = kTop,
                                  .width = kWidth,
                                  .height = kHeight,
                                  .horizontalScrollDisabled = true,
                                  .topPadding = 8,
                                  .bottomPadding = 24,
                                  .keepScrollBar = true});
    Body().Insert(page_.View());
    DisplayObject content = page_.Content();
    // y is the top of the next label, measured inside the scrolled content and not on the screen.
    double y = 0;
    for (const auto& [heading, paragraphs] : Sections()) {
      // Each step adds the label's real height and a gap of 8: a heading that comes out 22 high at
      // y = 0 puts the first paragraph at 30.
      y += Add(content, heading, y, 18, true) + 8;
      for (const std::string& paragraph : paragraphs) {
        // List items are known by their text alone: a leading "- ", or a full stop as the second
        // character, as in "1. Presume capacity". The length is tested before the second character
        // is read. An item numbered 10 or more would not match and would lose its indent.
        bool item = paragraph.starts_with("- ") || (paragraph.size() > 2 && paragraph[1] == '.');
        y += Add(content, paragraph, y, 15, false, item ? 20 : 0) + 8;
      }
      // Comes on top of the 8 after the last paragraph, so sections stand 22 apart.
      y += 14;
    }
    // Has to follow the loop, since the full height is known only when the last label has been
    // placed.
    page_.SetScrollSize(kWidth, y);
    core::ShowScrollCue(page_, platform::colors::kWhite);
    Ready();
  }

  // Adds a wrapped text at the top y; gives its height.
  static double Add(DisplayObject content, const std::string& text, double y, double size, bool bold,
                    double indent = 0) {
    // The indent is taken off the width as well as added to the left, so items and plain
    // paragraphs share one right edge: 20 + 750 and 40 + 730 both end at 770.
    DisplayObject label = platform::NewText({.text = text,
                                             .width = kTextWidth - indent,
                                             .font = bold ? "Arial-Bold" : "Arial",
                                             .size = size,
                                             .color = bold ? theme::kNavy : theme::kInk});
    // Anchored by its top left corner, so that y is the top edge. The running sum in Show depends
    // on this: labels placed by their centres would overlap as soon as their heights differed.
    label.SetAnchor(0, 0).SetPosition(20 + indent, y);
    content.Insert(label);
    // The height depends on how the text wrapped, so it is read from the finished label rather
    // than worked out from the font size.
    return label.Height();
  }

  void Left() override { page_.View().Remove(); }

  platform::ScrollView page_;
};

// The scene is registered under this string, so it must match the name used by whatever opens the
// page.
platform::SceneRegistrar<Guidance> registrar("MentalCapacityAssessment_guidance");

}  // namespace
}  // namespace assessments
