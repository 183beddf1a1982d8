/*
 * Opens the time picker and the general multi-column picker, turns or leaves their wheels, and
 * checks the values handed to the listener by Continue. Reports collect in one vector that grows
 * across openings within a test, so its size shows whether a dialog reported at all. Dialog widths
 * are read from the stage and compared with the content.
 */
#include "core/toolkit/modal_wheel.h"

#include <ctime>

#include "tests/core/kit_fixture.h"

namespace core {
namespace {

class Wheels : public KitTest {
 protected:
  std::vector<WheelValues> heard_;
  std::function<void(const WheelValues&)> Record() {
    return [this](const WheelValues& v) { heard_.push_back(v); };
  }
  // The hour and minute a time picker starts on, as Continue reports them.
  std::string StartOf(std::optional<std::string> time) {
    ShowModalTimePicker({.owner = Owner(), .time = time, .selectionListener = Record()});
    EXPECT_TRUE(Sees("SELECT TIME"));
    EXPECT_TRUE(Drive().Tap("Continue"));
    // Returning an empty string makes the caller's comparison fail instead of indexing past the
    // columns.
    if (heard_.empty() || heard_.back().size() != 3) return "";
    return heard_.back()[0].value + heard_.back()[1].value + heard_.back()[2].value;
  }
  static platform::Bounds Backing() {
    // Relies on the dialog being the newest stage child; an object added above it would be
    // measured instead.
    platform::DisplayObject root = platform::StageRoot();
    return root.Child(root.NumChildren() - 1).Child(1).Child(0).ContentBounds();
  }
};

TEST_F(Wheels, TheTimePickerStartsOnTheHourAndTheFiveMinutesBelow) {
  EXPECT_EQ(StartOf("07:58"), "07:55");
  EXPECT_EQ(StartOf("23:59"), "23:55");
  EXPECT_EQ(StartOf("14:00"), "14:00");
  // An unreadable hour falls back to 00 while the minutes are kept.
  EXPECT_EQ(StartOf("9:05"), "00:05") << "\"9:\" is no hour";
  EXPECT_EQ(StartOf(""), "00:00");
  ASSERT_EQ(heard_.size(), 5u);
  // Positions count from 1: hour 07 is the eighth row from 00, and 55 is the twelfth step of five
  // (55 / 5 + 1).
  EXPECT_EQ(heard_[0][0].index, 8);
  EXPECT_EQ(heard_[0][2].index, 12);
}

TEST_F(Wheels, WithoutATimeItStartsNow) {
  driver::Driver::SetCalendar(2027, 3, 28, 9, 43, 20);
  EXPECT_EQ(StartOf(std::nullopt), "09:40");
  // Without this, a second picker that reported nothing would be judged by the first one's answer.
  heard_.clear();
  driver::Driver::SetCalendar(2027, 1, 1, 0, 4);
  EXPECT_EQ(StartOf(std::nullopt), "00:00");
}

TEST_F(Wheels, ContinueHandsBackTheTurnedWheelAndCancelNothing) {
  // A start label that is not in the list must not stop the picker from opening. The second wheel
  // is never touched and reports its first row.
  ShowMultiListPicker({.owner = Owner(),
                       .lists = {{.labels = {"0", "50", "100"}, .startLabel = "missing"}, {.labels = {"ml", "cups"}}},
                       .selectionListener = Record()});
  EXPECT_TRUE(Sees("ml"));
  EXPECT_NEAR(Backing().Width(), 300 + 80, 0.5) << "a narrow wheel still gets 300 units";
  ASSERT_TRUE(Drive().Tap("100"));
  Drive().Wait(400);  // the column turns to the row tapped
  ASSERT_TRUE(Drive().Tap("Continue"));
  ASSERT_EQ(heard_.size(), 1u);
  EXPECT_EQ(heard_[0][0].value, "100");
  EXPECT_EQ(heard_[0][0].index, 3);
  EXPECT_EQ(heard_[0][1].value, "ml");
  EXPECT_FALSE(Sees("ml"));
  ShowModalTimePicker({.owner = Owner(), .time = "10:10", .selectionListener = Record()});
  ASSERT_TRUE(Drive().Tap("Cancel"));
  EXPECT_EQ(heard_.size(), 1u);
  EXPECT_FALSE(Sees("SELECT TIME"));
}

TEST_F(Wheels, AWideTitleWidensTheDialog) {
  std::string title = "HOW MUCH OF THE THICKENED DRINK WAS TAKEN AT THE MORNING ROUND";
  // Measuring the text here lets the expected width follow the font: the title exceeds the 300
  // minimum, and 80 is added around it.
  double titleWidth = platform::MeasureText({.text = title, .font = "Poppins-Light", .size = 15}).x;
  ShowMultiListPicker({.title = title, .lists = {{.labels = {"1", "2"}}}});
  EXPECT_NEAR(Backing().Width(), titleWidth + 80, 0.5);
  double cancelWidth = 0;
  for (const auto& t : Drive().Texts())
    if (t.text == "Cancel") cancelWidth = t.object.Parent().Child(0).ContentBounds().Width();
  // Two buttons share the title's width with a gap of 10, so a title of 510 would give 250 each.
  EXPECT_NEAR(cancelWidth, (titleWidth - 10) / 2, 0.5);
}

TEST(WheelMaths, FloorToMultiple) {
  EXPECT_EQ(FloorToMultiple(58, 5), 55);
  EXPECT_EQ(FloorToMultiple(55, 5), 55);
  EXPECT_EQ(FloorToMultiple(4, 5), 0);
  // Rounds down, not towards zero: plain integer division would turn -1 into 0.
  EXPECT_EQ(FloorToMultiple(-1, 5), -5);
}

}  // namespace
}  // namespace core
