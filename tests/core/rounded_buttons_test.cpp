/*
 * Checks the size, parts and touch behaviour of the standard, cancel and grey cancel buttons. A
 * button is made from a set of options and read back through its parts: body, outline, label and
 * icon. Parts that were not asked for are empty handles that test as false. Touches are sent
 * through the platform's dispatcher, so they meet the button and whatever lies beneath it in stage
 * order.
 */
#include "core/toolkit/rounded_buttons.h"

#include "core/toolkit/kit_style.h"
#include "platform/picture_file.h"
#include "tests/core/kit_fixture.h"

namespace core {
namespace {

class Button : public KitTest {};

platform::Bounds BoundsOf(const SlicedImage& frame) { return frame.View().ContentBounds(); }

TEST_F(Button, MadeWithNoOptions) {
  auto b = NewStandardButton({});
  platform::Bounds body = BoundsOf(b->body);
  EXPECT_DOUBLE_EQ(body.Width(), 120);
  EXPECT_DOUBLE_EQ(body.Height(), 40);
  // The body is centred on the button's own origin, so a width of 120 runs from -60 to 60.
  EXPECT_DOUBLE_EQ(body.xMin, -60);
  EXPECT_EQ(b->label.Text(), "");
  EXPECT_FALSE(b->outline.View());
  EXPECT_FALSE(b->icon);
  EXPECT_TRUE(b->enabled);
  // The picture is reached by position, so a change in the order in which the sliced frame inserts
  // its pieces breaks this line.
  EXPECT_EQ(b->body.View().Child(4).Child(0).Picture(), "Images/layout/roundedButton.png");
}

TEST_F(Button, CancelButtonsAreOutlinedWithASmallIcon) {
  auto b = NewCancelButton({.x = 300, .y = 200});
  EXPECT_DOUBLE_EQ(BoundsOf(b->body).Width(), 90);
  EXPECT_DOUBLE_EQ(BoundsOf(b->body).Height(), 38);
  // The outline is 2 units larger each way than the body of 90 by 38, which leaves 1 unit showing
  // on every side.
  EXPECT_DOUBLE_EQ(BoundsOf(b->outline).Width(), 92);
  EXPECT_DOUBLE_EQ(BoundsOf(b->outline).Height(), 40);
  EXPECT_EQ(b->label.Text(), "Cancel");
  ASSERT_TRUE(b->icon);
  EXPECT_LE(b->icon.ContentBounds().Width(), 16.001);
  EXPECT_LE(b->icon.ContentBounds().Height(), 16.001);
  // The icon stands left of the label, 5 units apart.
  EXPECT_NEAR(b->label.ContentBounds().xMin - b->icon.ContentBounds().xMax, 5, 0.01);
  EXPECT_EQ(b->label.Text(), "Cancel");
  auto grey = NewGreyCancelButton({.label = "Back"});
  EXPECT_EQ(grey->label.Text(), "Back");
  EXPECT_FALSE(grey->icon);
  EXPECT_FALSE(grey->outline.View());
  // With no outline the grey body is itself 92 wide, so both kinds of cancel button take the same
  // width.
  EXPECT_DOUBLE_EQ(BoundsOf(grey->body).Width(), 92);
}

TEST_F(Button, ChangingTheLabelLaterLeavesTheIcon) {
  auto b = NewStandardButton({.label = "Go", .icon = "Images/newImages/search.png"});
  double iconX = b->icon.X();
  b->label.SetText("A much longer label");
  // The icon is placed from the label's width when the button is made and is not placed again, so
  // a longer text can grow towards it.
  EXPECT_EQ(b->icon.X(), iconX);
}

TEST_F(Button, PressedColoursShowWhileTheFingerIsDown) {
  // The process id keeps test processes that run at the same time from writing to one file.
  std::string path = testing::TempDir() + "/pressed_" + std::to_string(::getpid()) + ".png";
  auto colourWhilePressed = [&](const StandardButtonOptions& o) {
    auto b = NewStandardButton(o);
    platform::DispatchTouch(platform::TouchPhase::Began, 1, o.x, o.y);
    b->View().Capture(path);
    // The capture has to come before this release, and the release before the button is removed,
    // so that no finger is left down for the next one.
    platform::DispatchTouch(platform::TouchPhase::Ended, 1, o.x, o.y);
    b->View().Remove();
    return platform::PixelAt(path, 10, 20).value_or(platform::Color{});
  };
  platform::Color plain = colourWhilePressed({.x = 200, .y = 200, .color = style().twBlue});
  // Comparing the blue part is enough, as black has none.
  EXPECT_NEAR(plain.b, style().twBlue.b, 0.02) << "no over colour: no change";
  platform::Color over =
      colourWhilePressed({.x = 200, .y = 200, .color = style().twBlue, .overColor = platform::colors::kBlack});
  EXPECT_NEAR(over.b, 0, 0.02);
}

TEST_F(Button, AReleaseAnywhereClicksAndDisabledButtonsLetTouchesThrough) {
  int clicks = 0, beneath = 0;
  // Made before the button, so it lies beneath and gets just the touches that the button lets
  // through.
  platform::DisplayObject under = platform::NewRect(200, 200, 300, 300);
  under.OnTouch([&](const platform::TouchEvent& e) {
    if (e.phase == platform::TouchPhase::Ended) ++beneath;
    return true;
  });
  auto b = NewStandardButton({.x = 200, .y = 200, .onClickListener = [&](const platform::TouchEvent&) { ++clicks; }});
  Touch({{200, 200}, {600, 600}});
  EXPECT_EQ(clicks, 1) << "lifted outside the button";
  b->Disable();
  EXPECT_DOUBLE_EQ(b->View().Alpha(), 0.5);
  TapAt(200, 200);
  EXPECT_EQ(clicks, 1);
  // Only the tap on the disabled button came through; the earlier release outside it stayed with
  // the button.
  EXPECT_EQ(beneath, 1);
  b->Enable();
  TapAt(200, 200);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(beneath, 1);
}

}  // namespace
}  // namespace core
