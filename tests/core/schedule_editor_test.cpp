/*
 * Checks the schedule editor in two layers: first the plain functions that build its lists, word
 * its values and turn a choice into posted fields, then the drawn editor worked by taps. In the
 * drawn tests a ScheduleStart goes in through Draw, taps or ChooseKind change the state, and
 * Choice gives back what would be saved. A test that draws again removes the old group first, so
 * that Sees cannot match text left from the editor before.
 */
#include "core/toolkit/schedule_editor.h"

#include "core/state/session.h"
#include "tests/core/kit_fixture.h"
#include "tests/support/page.h"

namespace core {
namespace {

using platform::Value;

class Schedule : public KitTest {
 protected:
  // Position and resize callback are set after the caller's options come in, so a test's own left,
  // top or onResize would be overwritten. The callback reaches heights_ through this, and the
  // heights add up over all the draws of a test.
  void Draw(ScheduleStart start, ScheduleEditorOptions options = {}) {
    group_ = platform::NewGroup();
    options.left = 40;
    options.top = 60;
    options.onResize = [this](double h) { heights_.push_back(h); };
    editor_.Make(group_, std::move(start), std::move(options));
    Drive().Settle();
  }
  // The time field to the right of its caption.
  static void TapField(const std::string& caption) { driver::TapField(Drive(), caption); }
  // Both time fields set from the picker (the wheels open on the time now).
  void AddTheTimeNow() {
    // Add needs both times, so each picker is accepted in turn. A failed ASSERT leaves just this
    // helper; the calling test runs on.
    for (const char* f : {"Start Time:", "End Time:"}) {
      TapField(f);
      ASSERT_TRUE(Drive().Tap("OK")) << f;
    }
    ASSERT_TRUE(Drive().Tap("Add"));
  }
  platform::DisplayObject group_;
  ScheduleEditor editor_;
  std::vector<double> heights_;
};

TEST(ScheduleLists, TheListsDifferOnlyWhereTheirScreensSay) {
  // Values passed in are taken out of the list: 19 items, 18 without 45, 17 without 31 and 45.
  // Passing false as the second argument also costs one item. Within an item, index 0 is the
  // stored value and index 1 the text on show.
  EXPECT_EQ(ScheduleDayList().size(), 19u);
  EXPECT_EQ(ScheduleDayList({}, false).size(), 18u);
  EXPECT_EQ(ScheduleDayList({45}).size(), 18u);
  ChoiceList typeLevel = ScheduleDayList({31, 45});
  EXPECT_EQ(typeLevel.size(), 17u);
  EXPECT_EQ(typeLevel.back()[1].Text(), "Never");
  EXPECT_EQ(typeLevel.back()[0].Text(), "9999");
  EXPECT_EQ(ScheduleHoursList().size(), 26u);
  EXPECT_EQ(ScheduleHoursList(20).size(), 23u);
  EXPECT_EQ(ScheduleHoursList(20).back()[1].Text(), "20 Hours");
  EXPECT_EQ(PostponeList().size(), 8u);
  EXPECT_EQ(ThresholdList().size(), 10u);
  EXPECT_EQ(ThresholdList()[2][1].Text(), "Miss Twice");
  EXPECT_EQ(ThresholdList()[9][1].Text(), "Miss 9 Times");

  struct Case {
    double value;
    const char *days, *hours;
  };
  // The same number reads differently by unit: 9999 is "Never" in days but a plain count in hours,
  // and 0.5 stays a fraction of a day while as hours it becomes 0.5 x 60 = 30 Minutes.
  for (const Case& c :
       {Case{1, "1 Day", "1 Hour"}, Case{7, "7 Days", "7 Hours"}, Case{9999, "Never", "9999 Hours"},
        Case{450, "450 Day", "450 Hours"}, Case{0.5, "0.5 Day", "30 Minutes"}, Case{0.25, "0.25 Day", "15 Minutes"}}) {
    EXPECT_EQ(DayValueText(c.value), c.days) << c.value;
    EXPECT_EQ(HourValueText(c.value), c.hours) << c.value;
  }
  // The hours field alone decides the kind: zero or empty means days, a positive number hours, and
  // -1 time windows.
  EXPECT_EQ(KindFromHours("0"), ScheduleKind::Days);
  EXPECT_EQ(KindFromHours(""), ScheduleKind::Days);
  EXPECT_EQ(KindFromHours("0.5"), ScheduleKind::Hours);
  EXPECT_EQ(KindFromHours("-1"), ScheduleKind::Times);
}

TEST(ScheduleLists, WindowsArePostedAsPairsOrAsTwoLists) {
  std::vector<TimeWindow> two = {{"08:00", "10:00"}, {"14:00", "16:00"}};
  EXPECT_EQ(JoinWindowPairs(two), "08:00;10:00;14:00;16:00;");
  EXPECT_EQ(ReadWindowPairs("08:00;10:00;14:00;16:00;"), two);
  EXPECT_EQ(ReadWindowPairs("08:00;10:00;14:00"), (std::vector<TimeWindow>{{"08:00", "10:00"}}))
      << "an unpaired last piece is dropped";
  EXPECT_TRUE(ReadWindowPairs("").empty());
  WindowLists lists = JoinWindowLists(two);
  EXPECT_EQ(lists.starts, "08:00;14:00;");
  EXPECT_EQ(lists.ends, "10:00;16:00;");

  // The fields each kind posts, and what an empty drop-down gives.
  ScheduleChoice days{.kind = ScheduleKind::Days, .days = Value("14"), .postpone = Value("2")};
  ScheduleChoice hours{.kind = ScheduleKind::Hours, .hours = Value("0.25")};
  ScheduleChoice times{.kind = ScheduleKind::Times, .windows = two};
  ScheduleChoice blank{.kind = ScheduleKind::Days};
  // Because the hours field carries the kind, days must post 0 there and windows -1, while an
  // hours schedule posts 1 day beside its 0.25. A blank days value takes the second argument, and
  // with nullopt the field stays unset.
  EXPECT_EQ(InstanceFrequency(days, "0").freqDays, "14");
  EXPECT_EQ(InstanceFrequency(days, "0").freqHours, "0");
  EXPECT_EQ(InstanceFrequency(hours, "0").freqDays, "1");
  EXPECT_EQ(InstanceFrequency(hours, "0").freqHours, "0.25");
  EXPECT_EQ(InstanceFrequency(times, "0").freqHours, "-1");
  EXPECT_EQ(InstanceFrequency(blank, "0").freqDays, "0");
  EXPECT_FALSE(InstanceFrequency(blank, std::nullopt).freqDays) << "left out of the post";

  TypeScheduleFields d = TypeSchedule(days), h = TypeSchedule(hours), t = TypeSchedule(times);
  EXPECT_EQ(std::vector<std::string>(
                {d.defaultFreqDays, d.defaultSubFreqHours, d.customTimes, d.postponeDays, d.hoursThreshold}),
            (std::vector<std::string>{"14", "0", "", "2", "0"}));
  // No threshold is set in either choice, yet days post 0 and hours post -1, so the fallback
  // depends on the kind. The unset postpone of the hours choice posts as 0.
  EXPECT_EQ(std::vector<std::string>(
                {h.defaultFreqDays, h.defaultSubFreqHours, h.customTimes, h.postponeDays, h.hoursThreshold}),
            (std::vector<std::string>{"1", "0.25", "", "0", "-1"}));
  EXPECT_EQ(t.customTimes, "08:00;10:00;14:00;16:00;");
  EXPECT_EQ(t.defaultSubFreqHours, "-1");
}

TEST_F(Schedule, ALoadedValueOpensItsKindAndShowsItsText) {
  struct Case {
    ScheduleStart start;
    OffListValue offList;
    const char* shown;
    ScheduleKind kind;
    const char* kept;
  };
  // In the first case hours of 0.5 win over days of 1, so the editor opens on hours. In the third,
  // 45 is missing from the list built below, and MadeText must still word it as "45 Days" and keep
  // the value.
  for (const Case& c :
       {Case{{.days = "1", .hours = "0.5"}, OffListValue::MadeText, "30 Minutes", ScheduleKind::Hours, "0.5"},
        Case{{.days = "9999", .hours = "0"}, OffListValue::MadeText, "Never", ScheduleKind::Days, "9999"},
        Case{{.days = "45", .hours = "0"}, OffListValue::MadeText, "45 Days", ScheduleKind::Days, "45"},
        Case{{.days = "14", .hours = "0"}, OffListValue::MadeText, "14 Days", ScheduleKind::Days, "14"}}) {
    Draw(c.start, {.days = ScheduleDayList({45}), .offList = c.offList});
    EXPECT_EQ(editor_.Kind(), c.kind) << c.shown;
    EXPECT_TRUE(Sees(c.shown)) << c.shown;
    ScheduleChoice choice = editor_.Choice();
    EXPECT_EQ((c.kind == ScheduleKind::Days ? choice.days : choice.hours).Text(), c.kept) << c.shown;
    group_.Remove();
  }
  // The type level shows an off-list value blank and keeps it.
  Draw({.days = "31", .hours = "0"}, {.days = ScheduleDayList({31, 45}), .offList = OffListValue::Blank});
  EXPECT_FALSE(Sees("31 Days"));
  EXPECT_EQ(editor_.Choice().days.Text(), "31");
}

// One record is drawn under the default way of switching, then under KeepChoices, then under
// FromStart. Its hours of -1 open it on Times, and its days of 1 differ from the default of 7,
// which tells the two sources apart.
TEST_F(Schedule, SwitchingKindResetsKeepsOrGoesBackToTheRecord) {
  ScheduleStart start{
      .days = "1", .hours = "-1", .threshold = "3", .windows = {{"08:00", "10:00"}, {"22:00", "06:00"}}};
  // The instance editor: back to the defaults, windows lost.
  Draw(start);
  EXPECT_TRUE(Sees("22:00")) << "a window across midnight is listed as sent";
  editor_.ChooseKind(ScheduleKind::Days);
  EXPECT_TRUE(Sees("7 Days"));
  editor_.ChooseKind(ScheduleKind::Hours);
  EXPECT_TRUE(Sees("2 Hours"));
  editor_.ChooseKind(ScheduleKind::Times);
  // The windows do not survive the trip through the other kinds. With none left, CheckWindows
  // returns false and also raises a dialog, which has to be closed before the test goes on.
  EXPECT_FALSE(Sees("08:00"));
  EXPECT_FALSE(editor_.CheckWindows());
  EXPECT_TRUE(Sees("No Time Periods Selected"));
  ASSERT_TRUE(Drive().Tap("OK"));
  EXPECT_GE(heights_.size(), 4u) << "each swap tells the screen the new height";
  group_.Remove();

  // The kit layout: each kind keeps what it held.
  Draw(start, {.kindSwitch = KindSwitch::KeepChoices});
  editor_.ChooseKind(ScheduleKind::Days);
  ASSERT_TRUE(Drive().Tap("7 Days"));
  ASSERT_TRUE(Drive().Tap("5 Days"));
  editor_.ChooseKind(ScheduleKind::Times);
  editor_.ChooseKind(ScheduleKind::Days);
  EXPECT_TRUE(Sees("5 Days"));
  EXPECT_EQ(editor_.Choice().days.Text(), "5");
  editor_.ChooseKind(ScheduleKind::Times);
  EXPECT_TRUE(Sees("08:00"));
  EXPECT_EQ(editor_.Choice().windows.size(), 2u);
  group_.Remove();

  // The type level: the record's values come back; hours of 0 or less start at 2.
  Draw(start, {.days = ScheduleDayList({31, 45}),
               .hours = ScheduleHoursList(20),
               .postponeAndThreshold = true,
               .kindSwitch = KindSwitch::FromStart,
               .offList = OffListValue::Blank});
  // The record's hours are -1, a mark for windows and not an interval, so there is no usable value
  // to return to and 2 is shown.
  editor_.ChooseKind(ScheduleKind::Hours);
  EXPECT_TRUE(Sees("2 Hours"));
  EXPECT_TRUE(Sees("Red Cross Threshold:"));
  EXPECT_TRUE(Sees("Miss 3 Times"));
  editor_.ChooseKind(ScheduleKind::Times);
  EXPECT_EQ(editor_.Choice().windows.size(), 2u) << "the windows are not touched by a change of kind";
  TypeScheduleFields saved = TypeSchedule(editor_.Choice());
  EXPECT_EQ(saved.customTimes, "08:00;10:00;22:00;06:00;");
}

TEST_F(Schedule, WindowsAreAddedWithBothTimesAndRemovedByATap) {
  Draw({.hours = "-1"});
  TapField("Start Time:");
  ASSERT_TRUE(Drive().Tap("OK"));
  ASSERT_TRUE(Drive().Tap("Add"));
  EXPECT_TRUE(Sees("Time Details Missing"));
  ASSERT_TRUE(Drive().Tap("OK"));
  EXPECT_TRUE(editor_.Choice().windows.empty());

  // Two equal windows, each ending at the time it starts, are both accepted: the editor refuses a
  // missing time, but not a duplicate or a window without length.
  AddTheTimeNow();
  AddTheTimeNow();
  std::string now = DownToFive(TimeNow());
  ASSERT_EQ(editor_.Choice().windows, (std::vector<TimeWindow>{{now, now}, {now, now}}));
  EXPECT_TRUE(editor_.CheckWindows());
  // Both fields are blank again after an add.
  Drive().Tap("Add");
  EXPECT_TRUE(Sees("Time Details Missing"));
  ASSERT_TRUE(Drive().Tap("OK"));
  // Both rows carry the same text, so this also shows that one tap removes one window and not
  // every equal one.
  ASSERT_TRUE(Drive().Tap(now));
  EXPECT_EQ(editor_.Choice().windows.size(), 1u);
}

TEST_F(Schedule, TheShiftPostsAsLoadedOrAsChosen) {
  struct Case {
    const char* loaded;
    ShiftPost post;
    bool aboveThreeIsDay;
    const char* posted;
  };
  // ChosenItem posts the item on show: a loaded 5 counts as day when shiftAboveThreeIsDay is set
  // and posts 1, while 0 has no item and posts empty. LoadedUnlessChosen returns the loaded value
  // unchanged, even 0 or 4, as long as nothing is picked.
  for (const Case& c :
       {Case{"5", ShiftPost::LoadedUnlessChosen, true, "5"}, Case{"5", ShiftPost::ChosenItem, true, "1"},
        Case{"0", ShiftPost::ChosenItem, true, ""}, Case{"0", ShiftPost::LoadedUnlessChosen, true, "0"},
        Case{"4", ShiftPost::LoadedUnlessChosen, false, "4"}}) {
    Draw({.days = "7", .hours = "0", .shift = c.loaded},
         {.shiftAboveThreeIsDay = c.aboveThreeIsDay, .shiftPost = c.post});
    EXPECT_EQ(editor_.Choice().shift.Text(), c.posted) << c.loaded;
    group_.Remove();
  }
  Draw({.days = "7", .hours = "0", .shift = "5"});
  // A pick replaces the loaded 5 with the item's own value.
  ASSERT_TRUE(Drive().Tap("For 24 Hour Period"));
  EXPECT_EQ(editor_.Choice().shift.Text(), "3");
}

TEST_F(Schedule, OnlyASeniorMaySave) {
  State().SeniorFlag = "0";
  EXPECT_FALSE(SeniorMaySave());
  EXPECT_TRUE(Sees("Access Denied"));
  ASSERT_TRUE(Drive().Tap("OK"));
  State().SeniorFlag = "1";
  EXPECT_TRUE(SeniorMaySave());
}

}  // namespace
}  // namespace core
