// Recording a death or a leaver and reactivating a former resident, from
// the picker that opens the form to the resident's row at the demo home.
#include "core/toolkit/dates.h"
#include "tests/recordmenus/menus_fixture.h"
#include "tests/support/minutes.h"

namespace caremanagers {
using namespace core;
namespace {

using platform::MakeParams;

// The leading fields of the three posts tested here, ending without an "&", so each expected body
// adds its own.
constexpr const char* kResidentEndPostStart = "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau";

// Writes a date or time as the form sends it, with lower-case hex digits: 09/03/2026 becomes
// 09%2f03%2f2026 and 14:05 becomes 14%3a05. Other characters pass through unchanged, so a text
// with "&" or "%" would come out wrong for a comparison.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '/') {
      out += "%2f";
    } else if (c == ':') {
      out += "%3a";
    } else if (c == ' ') {
      out += "%20";
    } else if (c == '.') {
      out += "%2e";
    } else {
      out += c;
    }
  }
  return out;
}

class ResidentEnd : public recordmenus::MenusTest {
 protected:
  // The list picker stands in: the form is opened from it and goes back to it.
  void OpenFromPicker(const std::string& code, const std::string& scene, int clientId, const std::string& name) {
    // The picker is opened first so that it lies beneath the form; leaving the form, by saving or
    // by going back, needs a scene to return to.
    Drive().Open("residentSelect", MakeParams({{"MonType", code}, {"MonDescription", "Resident"}}));
    Drive().Open(scene, MakeParams({{"ClientID", clientId}, {"ClientName", name}}));
    ASSERT_EQ(Drive().Scene(), scene);
  }

  // Typing adds to what the editor already holds: "Moved" followed by "." is sent as "Moved.".
  void Reason(const std::string& text) {
    ASSERT_TRUE(Drive().Tap("EditButtonSmall.png"));
    Drive().Type(text);
    ASSERT_TRUE(Drive().Tap("OK"));
  }

  // The question differs between leaver, death and reactivation, so the caller gives the wording.
  // The form must already be complete, or the alert is a different one.
  void ProcessAndConfirm(const std::string& question) {
    ASSERT_TRUE(Drive().Tap("Process..."));
    ASSERT_TRUE(SeesAlert("Continue?", question));
    Drive().Tap("Yes");
  }

  // Takes the first text on the screen that reads as a time, or an empty text when there is none.
  static std::string TimeShown() {
    for (const auto& seen : Drive().Texts())
      if (IsTime(seen.text)) return seen.text;
    return "";
  }

  // Lives as long as the test, so it is there for the first opening and for the return, and
  // afterwards holds the parameters of the latest one.
  launcher::StandIn picker_{"residentSelect"};
};

TEST_F(ResidentEnd, ALeaverIsRecordedAndThenReactivated) {
  OpenFromPicker("RLE", "residentLeaving", 12, "Walter Fenn");
  EXPECT_EQ(Count("BathDates"), 1u);
  for (const char* text :
       {"Record Resident Leaving: Walter Fenn", "Event Date:", "Event Time:", "Enter reason for resident leaving:"})
    EXPECT_TRUE(Drive().Sees(text)) << text;
  std::string today = TodayText();
  EXPECT_TRUE(Drive().Sees("Today " + today)) << "the first date is the default";
  std::string time = TimeShown();
  // The minute may turn between opening the form and this check, so the one before is accepted
  // too.
  EXPECT_TRUE(driver::AtThisMinuteOrTheLast([&](const std::string& t) { return time == t; }))
      << time << ": the current minute, not a step of the picker";

  // Five characters are too few; a sixth will do.
  Reason("Moved");
  Drive().Tap("Process...");
  EXPECT_TRUE(SeesAlert("Missing Information", "Please enter a reason why the resident is leaving."));
  Drive().Tap("OK");
  Reason(".");
  ProcessAndConfirm("Are you sure the information entered is correct and that you want to process this leaver?");
  // The date and time go out as they were shown, though neither was touched.
  EXPECT_EQ(PostBody("ProcessLeaver"), std::string(kResidentEndPostStart) + "&ClientID=12&EndDate=" + Escaped(today) +
                                           "&EndTime=" + Escaped(time) + "&EndReason=Moved%2e&CurrentStaffID=102");
  EXPECT_TRUE(SeesAlert("Process Complete", "The leaver process has completed."));
  // The picker is already open behind the alert, before OK is tapped, and it gets its code back so
  // that it lists the same kind of residents.
  EXPECT_EQ(Drive().Scene(), "residentSelect") << "the picker lists its residents afresh";
  EXPECT_EQ(picker_.Param("MonType").Text(), "RLE");
  Drive().Tap("OK");
  // Turns day/month/year into the stored form: 09/03/2026 becomes 2026-03-09.
  std::string iso = today.substr(6, 4) + "-" + today.substr(3, 2) + "-" + today.substr(0, 2);
  EXPECT_EQ(Db("SELECT Status || ' ' || LeftOn || ' ' || EndReason FROM Resident WHERE ClientID = 12"),
            "0 " + iso + " Moved.");

  OpenFromPicker("REA", "reactivateResident", 12, "Walter Fenn");
  // The one request is still the leaver form's.
  EXPECT_EQ(Count("BathDates"), 1u) << "reactivation has no date";
  EXPECT_TRUE(Drive().Sees("Reactivate a Resident: Walter Fenn"));
  EXPECT_FALSE(Drive().Sees("Event Date:"));
  Reason("Back from hospital");
  ProcessAndConfirm("Are you sure the information entered is correct and that you want to reactivate this resident?");
  // Neither EndDate nor EndTime is part of this post.
  EXPECT_EQ(PostBody("ReactivateResident"),
            std::string(kResidentEndPostStart) + "&ClientID=12&EndReason=Back%20from%20hospital&CurrentStaffID=102");
  EXPECT_TRUE(SeesAlert("Process Complete", "The resident has been reactivated."));
  Drive().Tap("OK");
  // Reactivating clears LeftOn. In SQL, joining a NULL with || gives NULL, so COALESCE puts a word
  // in its place to keep the status readable.
  EXPECT_EQ(Db("SELECT Status || ' ' || COALESCE(LeftOn, 'none') FROM Resident WHERE ClientID = 12"), "1 none");
  // The resident's row goes back to normal, but both events stay in the history with their
  // reasons.
  EXPECT_EQ(Db("SELECT group_concat(Kind || ':' || Reason, ', ') FROM ResidentStayEvent WHERE ClientID = 12"),
            "Leaver:Moved., Reactivated:Back from hospital");
}

TEST_F(ResidentEnd, ADeathSendsTheChosenDatesValueAndThePickersTime) {
  OpenFromPicker("RLD", "residentDeath", 7, "Edith Carr");
  EXPECT_TRUE(Drive().Sees("Record Resident Death: Edith Carr"));
  EXPECT_TRUE(Drive().Sees("Enter the official cause of death:"));
  // The date row's value is sent, not its text.
  std::string today = TodayText();
  ASSERT_TRUE(Drive().Tap("Today " + today));
  std::string yesterday;
  // The list is open now, so yesterday's date is taken from its row; the ten characters cut off
  // are "Yesterday" and its blank.
  for (const auto& seen : Drive().Texts())
    if (seen.text.starts_with("Yesterday ")) yesterday = seen.text.substr(10);
  ASSERT_TRUE(Drive().Tap("Yesterday " + yesterday));
  // The time picker opens on the step at or below the minute.
  std::string now = TimeShown();
  ASSERT_TRUE(driver::TapField(Drive(), "Death Time:"));
  ASSERT_TRUE(Drive().Tap("OK"));
  // Keeps the hour and colon and rounds the minute down to a multiple of five: 14:38 gives 14:35,
  // and 14:07 gives 14:05, where the zero has to be added.
  std::string step = now.substr(0, 3);
  int minute = std::stoi(now.substr(3));
  step += (minute / 5 * 5 < 10 ? "0" : "") + std::to_string(minute / 5 * 5);
  // OK without moving the picker replaces the exact minute by the step, and the post below must
  // carry that step.
  EXPECT_EQ(TimeShown(), step);
  Drive().Tap("Process...");
  EXPECT_TRUE(SeesAlert("Missing Information", "Please enter the cause of death: -"));
  Drive().Tap("OK");
  Reason("Heart failure");
  ProcessAndConfirm("Are you sure the information entered is correct and that you want to process this record?");
  EXPECT_EQ(PostBody("ProcessDeath"), std::string(kResidentEndPostStart) + "&ClientID=7&EndDate=" + Escaped(yesterday) +
                                          "&EndTime=" + Escaped(step) +
                                          "&EndReason=Heart%20failure&CurrentStaffID=102");
  EXPECT_TRUE(SeesAlert("Process Complete", "The record has been updated."));
  Drive().Tap("OK");
  // The stored date is formatted as day/month/year so that it can be compared with the text from
  // the list.
  EXPECT_EQ(Db("SELECT Status || ' ' || strftime('%d/%m/%Y', LeftOn) FROM Resident WHERE ClientID = 7"),
            "0 " + yesterday);
}

TEST_F(ResidentEnd, ARefusedOrFailedSaveKeepsTheReasonForAnotherTry) {
  OpenFromPicker("RLD", "residentDeath", 16, "Margaret Ashworth");
  Reason("Pneumonia");
  // The first try gets this reply and the second the next one; the third is handled by the demo
  // home.
  Home().Script("ProcessDeath", {.text = "ERROR: not processed", .times = 1});
  Home().Script("ProcessDeath", {.text = "User Not Active", .times = 1});
  ProcessAndConfirm("Are you sure the information entered is correct and that you want to process this record?");
  EXPECT_TRUE(SeesAlert("unknown Error", "There was an unknown error saving your record.  Please contact support."));
  Drive().Tap("OK");
  std::string first = PostBody("ProcessDeath");
  ProcessAndConfirm("Are you sure the information entered is correct and that you want to process this record?");
  EXPECT_TRUE(SeesAlert("Account Not Active"));
  Drive().Tap("OK");
  EXPECT_EQ(Drive().Scene(), "residentDeath");
  ProcessAndConfirm("Are you sure the information entered is correct and that you want to process this record?");
  // The body includes the event's time, so the form must keep the time it first showed and not
  // take the current minute at each try.
  EXPECT_EQ(PostBody("ProcessDeath"), first);
  EXPECT_TRUE(SeesAlert("Process Complete"));
  Drive().Tap("OK");
  EXPECT_EQ(Db("SELECT Status FROM Resident WHERE ClientID = 16"), "0");
}

TEST_F(ResidentEnd, WithoutItsDatesTheFormCannotBeSentAndCanBeLeft) {
  // Scripted before the form opens, because opening is what asks for the dates.
  Home().Script("BathDates", {.text = "User Not Active", .times = 1});
  OpenFromPicker("RLE", "residentLeaving", 17, "Harold Pennington");
  EXPECT_TRUE(SeesAlert("Account Not Active"));
  Drive().Tap("OK");
  // HaltNav must be off again although the dates never came; the step back further down is
  // expected to succeed.
  EXPECT_FALSE(State().HaltNav.Truthy());
  EXPECT_FALSE(Drive().Sees("Event Date:"));
  Drive().Tap("Process...");
  EXPECT_TRUE(SeesAlert("Missing Information", "Please enter a reason why the resident is leaving."));
  Drive().Tap("OK");
  EXPECT_TRUE(GoBack());
  Drive().Settle();
  EXPECT_EQ(Drive().Scene(), "residentSelect");
  EXPECT_EQ(Count("ProcessLeaver"), 0u);
}

}  // namespace
}  // namespace caremanagers
