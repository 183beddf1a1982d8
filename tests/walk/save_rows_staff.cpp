// The saves of the care reviews, the staff records, the administration's
// settings, the organisation console and the visitor book.
#include "tests/walk/save_rows.h"

namespace driver::saves {

// Builds twelve rows: five for each of the two reviews in the loop, then two for review 9112
// alone. Every row with an empty notice has a looksSaved test to judge the screen by; the
// finishing row has a notice to look for instead. The rows are returned by value and their lambdas
// run after this function has ended, so whatever a lambda needs from here has to be captured by
// value.
std::vector<SaveRow> CareReviewRows() {
  std::vector<SaveRow> rows;
  for (int review : {9112, 9503}) {
    // Review 9503 takes the Assessment command names and its own preparation, while both reviews
    // are checked in the same CareReview and CareReviewSection tables. A command renamed for one
    // kind of review therefore has to be changed on one side of each conditional, and the queries
    // stay as they are.
    bool twin = review == 9503;
    // For 9112 this is a lambda that does nothing, not an empty std::function, because the
    // sections row below calls prepare(d) without testing it, and calling an empty std::function
    // throws. Naming std::function on one side gives both arms of the conditional that type.
    auto prepare = twin ? std::function<void(Driver&)>(AssessmentReview) : [](Driver&) {};
    // Both are kept as text because they are joined into the SQL. Review 9112 works on section 5
    // and review 9503 on section 2, so its text query ends up asking for ReviewID = 9503 AND
    // SectionID = 2. The careReview2 rows turn the section back into a number with std::stoi for
    // ReviewPage.
    const std::string id = std::to_string(review), section = twin ? "2" : "5";
    // The pattern '% Checked.' matches an Explanation that ends in " Checked." whatever stands
    // before it, so the query does not depend on the wording that the review held earlier. Rows
    // that open careReviewBegin pass -1 to ReviewPage, where the careReview2 rows pass a section
    // number.
    rows.push_back(
        {.scene = "careReviewBegin",
         .fill = EditReviewText("EditButton.png", 1, 483),
         .save = Taps({"Save Changes"}),
         .command = twin ? "UpdateAssessmentReviewStartA" : "UpdateCareReviewStartA",
         .notice = "",
         .filedQuery = "SELECT COUNT(*) FROM CareReview WHERE ReviewID = " + id + " AND Explanation LIKE '% Checked.'",
         .looksSaved = ReviewOverlayClosed,
         .params = [review] { return ReviewPage(review, -1); },
         .prepare = prepare});
    // The same scene and the same Save Changes button as the row before, but with other arguments
    // to EditReviewText and another command. The query reads Overview and not Explanation, so text
    // that landed in the other box would not count here.
    rows.push_back(
        {.scene = "careReviewBegin",
         .fill = EditReviewText("EditButton.png", 2, 363),
         .save = Taps({"Save Changes"}),
         .command = twin ? "UpdateAssessmentReviewStartB" : "UpdateCareReviewStartB",
         .notice = "",
         .filedQuery = "SELECT COUNT(*) FROM CareReview WHERE ReviewID = " + id + " AND Overview LIKE '% Checked.'",
         .looksSaved = ReviewOverlayClosed,
         .params = [review] { return ReviewPage(review, -1); },
         .prepare = prepare});
    // This query names the section as well as the review, since comments are held for each
    // section. The number in the query and the number given to ReviewPage both come from the one
    // section string, so the page opened and the record checked cannot drift apart.
    rows.push_back({.scene = "careReview2",
                    .fill = EditReviewText("EditButton.png", 1, 388),
                    .save = Taps({"Save Changes"}),
                    .command = twin ? "UpdateAssessmentReviewText" : "UpdateCareReviewText",
                    .notice = "",
                    .filedQuery = "SELECT COUNT(*) FROM CareReviewSection WHERE ReviewID = " + id +
                                  " AND SectionID = " + section + " AND CarePlanComments LIKE '% Checked.'",
                    .looksSaved = ReviewOverlayClosed,
                    .params = [review, section] { return ReviewPage(review, std::stoi(section)); },
                    .prepare = prepare});
    rows.push_back({.scene = "careReview2",
                    .fill =
                        [](Driver& d) {
                          // A failed ASSERT_TRUE returns from the lambda it stands in, so the
                          // level is not touched unless Change... could be tapped first. It does
                          // not end the function that called the lambda. The query for this row
                          // then looks for LVN = 5 in the chosen section.
                          ASSERT_TRUE(d.Tap("Change...")) << Shown(d);
                          ASSERT_TRUE(TapField(d, "VERY HIGH:"));  // the level now
                        },
                    .save = Taps({"Save Changes"}),
                    .command = twin ? "UpdateAssessmentReviewLVN" : "UpdateCareReviewLVN",
                    .notice = "",
                    .filedQuery = "SELECT COUNT(*) FROM CareReviewSection WHERE ReviewID = " + id +
                                  " AND SectionID = " + section + " AND LVN = 5",
                    .looksSaved = ReviewOverlayClosed,
                    .params = [review, section] { return ReviewPage(review, std::stoi(section)); },
                    .prepare = prepare});
    // Here the save takes a record away, so the query compares the count with zero. While section
    // 4 has its row the count is 1 and 1 = 0 gives 0; once the row has gone, 0 = 0 gives 1.
    rows.push_back(
        {.scene = "careReviewBegin",
         .fill =
             [](Driver& d) {
               // The four taps depend on each other: the review is shown, Modify Sections is
               // opened from it, its message is answered with OK, and then Continence is tapped.
               // That last tap is the change that the query looks for as the absence of section 4.
               ASSERT_TRUE(d.Tap("showCRReview.png")) << Shown(d);
               ASSERT_TRUE(d.Tap("Modify Sections")) << Shown(d);
               ASSERT_TRUE(d.Tap("OK"));
               ASSERT_TRUE(d.Tap("Continence")) << Shown(d);
             },
         .save =
             [](Driver& d) {
               // The save is two steps, Save and then a Yes. The Yes goes through TapLastYes and
               // not through a plain tap on the caption, so this row cannot use the Taps list that
               // the other rows of the loop use.
               ASSERT_TRUE(d.Tap("Save")) << Shown(d);
               TapLastYes(d);
             },
         .command = twin ? "SaveAssessmentCRSections" : "SaveCRSections",
         .notice = "",
         .filedQuery = "SELECT COUNT(*) = 0 FROM CareReviewSection WHERE ReviewID = " + id + " AND SectionID = 4",
         .looksSaved = [](const Driver& d) { return d.Sees("Modify Sections") && d.Scene() == "careReviewBegin"; },
         .params = [review] { return ReviewPage(review, -1); },
         .prepare =
             [prepare](Driver& d) {
               // This row needs a preparation of its own, and a row holds one prepare, so the
               // shared one is wrapped and called first. Without this call review 9503 would lose
               // its AssessmentReview step while still expecting SaveAssessmentCRSections.
               prepare(d);
               d.Home()->Script("GetSystemSetting", {.text = "1"});
             }});
  }
  // Walter's review made complete, then finished.
  rows.push_back({.scene = "careReviewEnd",
                  .fill = [](Driver&) {},
                  .save =
                      [](Driver& d) {
                        // Counts the texts that read exactly "Finish", each match adding 1, and
                        // hands the count to Tap so that the last of them is the one tapped. With
                        // a heading and a button both reading "Finish", the count is 2 and the
                        // second is tapped.
                        int finish = 0;
                        for (const Seen& t : d.Texts()) finish += t.text == "Finish";
                        ASSERT_TRUE(d.Tap("Finish", finish)) << Shown(d);
                        ASSERT_TRUE(d.Tap("Yes")) << Shown(d);
                      },
                  .command = "AttemptFinishCareReview",
                  .notice = "Complete a Consent?",
                  .filedQuery = "SELECT COUNT(*) FROM CareReview WHERE ReviewID = 9112 AND Status = 2",
                  .params = [] { return ReviewPage(9112, -1); },
                  .prepare =
                      [](Driver& d) {
                        // There is no SectionID in the condition, so one statement gives every
                        // section of review 9112 a level and both comments. The conclusion is kept
                        // in CareReview and not with the sections, so it needs the second
                        // statement. Both run in prepare, ahead of the taps on Finish and Yes.
                        d.Home()->Query(
                            "UPDATE CareReviewSection SET LVN = 2, CarePlanComments = 'Settled.', "
                            "CareReviewComments = 'Continue.' WHERE ReviewID = 9112");
                        d.Home()->Query(
                            "UPDATE CareReview SET Conclusion = 'Agreed with Patricia.' "
                            "WHERE ReviewID = 9112");
                      }});
  // The movement note taken off Walter's mobility.
  rows.push_back({.scene = "careReview2",
                  .fill = Taps({"Lying on left side. Turned onto back."}),
                  .save = Taps({"removeBut.png", "Yes"}),
                  .command = "RemoveCareReviewReference",
                  .notice = "",
                  .filedQuery = "SELECT -COUNT(*) FROM CareReviewNoteRef",
                  .looksSaved =
                      [](const Driver& d) {
                        // The scene is tested along with the missing text, because the note would
                        // also be out of sight if the app had moved to another page. The query for
                        // this row negates its count so that a removal makes the value rise: three
                        // references give -3, and two give -2.
                        return d.Scene() == "careReview2" && !d.Sees("Lying on left side. Turned onto back.");
                      },
                  .params = [] { return ReviewPage(9112, 2); }});
  return rows;
}

// Helen Marsh's training administration and supervisions, and Priya Nair's
// induction signed off by a senior carer's PIN.
std::vector<SaveRow> StaffRecordRows() {
  // Seven rows. The leaver is chosen by setting ViewStaffIndex in the shared state, and the
  // returning member through a page parameter. The two consent rows write for the same person,
  // StaffID 105, and differ in the Consented value they look for, so each has a restore that
  // deletes that person's consent. The address rows look for exact text in Address2, which is why
  // they fill the second field stacked under "Address:".
  return {
      // Daniel's address gains the name of his block.
      {.scene = "staffRecordAdminEdit",
       .fill = [](Driver& d) { EnterIn(d, StackedField(d, "Address:", 2), "Mill Quarter"); },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "StaffRecordExtra",
       .notice = "Your staff record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM StaffRecord WHERE StaffID = 102 AND Address2 = 'Mill Quarter'"},
      // Lily, who has no shifts on the rota, leaves.
      {.scene = "staffRecordAdminView",
       .fill = [](Driver&) {},
       .save = Taps({"Images/removeStaffMember.png", "Yes"}),
       .command = "ProcessStaffLeaver",
       .notice = "Your staff record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM Staff WHERE StaffID = 128 AND Active = 0",
       .prepare = [](Driver&) { core::State().ViewStaffIndex = 128; },
       .restore = "UPDATE Staff SET Active = 1 WHERE StaffID = 128"},
      // Ryan comes back after his course.
      {.scene = "staffRecordAdminEdit",
       .fill = [](Driver&) {},
       .save = Taps({"Images/reactivateStaffMember.png"}),
       .command = "ReactiveStaffMember",
       .notice = "Your staff record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM Staff WHERE StaffID = 139 AND Active = 1",
       .params =
           [] {
             // The number has to agree with the StaffID in this row's query and in its restore. If
             // one is changed alone, the page would act on one person while the check or the
             // restore dealt with another.
             return platform::MakeParams({{"StaffIDParam", 139}});
           },
       .restore = "UPDATE Staff SET Active = 0 WHERE StaffID = 139"},
      // Helen's address gains the name of her row of cottages.
      {.scene = "staffEdit",
       .fill = [](Driver& d) { EnterIn(d, StackedField(d, "Address:", 2), "Forge Cottages"); },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "StaffRecordSimple",
       .notice = "Your staff record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM StaffRecord WHERE StaffID = 104 AND Address2 = 'Forge Cottages'"},
      // Daniel's new staff picture, up before it is saved as his.
      {.scene = "staffPicture",
       .fill =
           [](Driver& d) {
             // The photo is queued before the picture is touched, so that it is already waiting
             // when Load is tapped. The pause after Load gives the picture time to appear before
             // Save This Picture is looked for. The query counts all pictures of type Staff and
             // does not name a person.
             QueuePhoto(d);
             ASSERT_TRUE(TapField(d, "Touch Image to Change:"));
             ASSERT_TRUE(d.Tap("Load"));
             d.Wait(400);
           },
       .save = Taps({"Save This Picture"}),
       .command = "UpdateStaffPicture",
       .notice = "Your staff picture has been saved.",
       .filedQuery = "SELECT COUNT(*) FROM Picture WHERE ImageType = 'Staff'"},
      // Priya, at the face terminal, answers the face-matching consent.
      {.scene = "staffConsents",
       .fill = [](Driver&) {},
       .save = Taps({"Agree"}),
       .command = "ConfirmStaffConsent",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM StaffConsent WHERE StaffID = 105 AND Consented = 1",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .restore = "DELETE FROM StaffConsent WHERE StaffID = 105"},
      {.scene = "staffConsents",
       .fill = [](Driver&) {},
       .save = Taps({"Disagree"}),
       .command = "DisagreeStaffConsent",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM StaffConsent WHERE StaffID = 105 AND Consented = 0",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .restore = "DELETE FROM StaffConsent WHERE StaffID = 105"},
  };
}

// Thirteen rows over training, induction and supervision. Where a save changes a known record,
// filedQuery names it by its key; where a save adds a record, as in adding training, a question or
// an action, filedIn gives just the table. The log entry is the exception: it is found by the end
// of its text.
std::vector<SaveRow> StaffTrainingRows() {
  // A long text through the Edit of the box that a label heads, in place
  // of what it held.
  auto edit = [](Driver& d, const std::string& label, const std::string& text) {
    // Pages can hold several buttons that read "Edit", so the one nearest to the label is tapped.
    // The label passed in is therefore part of the choice: a wrong label can open another box, and
    // the text would be filed in another column.
    ASSERT_TRUE(TapNearestTo(d, "Edit", label));
    // Proves that the tap opened the editor before anything is written to it. A tap can succeed on
    // a button that opens nothing, and the message then names the label, which a later failure in
    // typing would not do.
    ASSERT_TRUE(core::MultiLineEditorBox().Exists()) << "no Edit by " << label;
    core::MultiLineEditorBox().SetText("");
    ASSERT_TRUE(d.Type(text));
    ASSERT_TRUE(d.Tap("OK")) << Shown(d);
  };
  // The rows hold edit as a copy, since they outlive this function and a reference to it would
  // dangle. The two rows for mandatory training share pkIndex 1: the first looks for 18 months on
  // it, the second for its removal through 1 - COUNT(*), which is 0 while the record is there and
  // 1 once it has gone.
  return {
      // Amy Holt's moving and handling, done today.
      {.scene = "addTraining",
       .fill = [](Driver&) {},
       .save = Taps({"Add Training", "Yes"}),
       .command = "AddTrainingCourse",
       .notice = "Your training record has been added.",
       .filedIn = "TrainingCompleted"},
      // The dementia workbook is given in the day room.
      {.scene = "amendTrainingCourse",
       .fill = [](Driver& d) { EnterIn(d, FieldOf(d, "Location:"), "Day Room"); },
       .save = Taps({"Update Course", "Yes"}),
       .command = "AmendTrainingCourse",
       .notice = "Your training course has been amended.",
       .filedQuery = "SELECT COUNT(*) FROM TrainingCourse WHERE TrainingID = 8 AND CourseLocation = 'Day Room'"},
      // Care staff renew fire safety every 18 months, then not at all.
      {.scene = "amendMandatoryTraining",
       .fill = [](Driver& d) { EnterIn(d, FieldOf(d, "Renew Period:"), "18"); },
       .save = Taps({"Update Record", "Yes"}),
       .command = "AmendMandatoryCourse",
       .notice = "Matrix configuration updated.",
       .filedQuery = "SELECT COUNT(*) FROM MandatoryTraining WHERE pkIndex = 1 AND NumberMonths = 18"},
      {.scene = "amendMandatoryTraining",
       .fill = [](Driver&) {},
       .save = Taps({"Remove Record", "Yes"}),
       .command = "RemoveMandatoryCourse",
       .notice = "Matrix configuration updated.",
       .filedQuery = "SELECT 1 - COUNT(*) FROM MandatoryTraining WHERE pkIndex = 1"},
      // Daniel Okafor signs off Priya's observed personal care with his PIN;
      // the keypad stays up after a failure, empty.
      {.scene = "MyInduction",
       .fill = Taps({"PIN"}),
       .save = Taps({"1", "3", "5", "7"}),
       .command = "UpdateInductionData",
       .notice = "Task signed off successfully.",
       .filedQuery = "SELECT COUNT(*) FROM InductionTask WHERE pkIndex = 3 AND Status = 'Complete'"},
      // Helen changes her supervisions password.
      {.scene = "supervisionsHome",
       .fill =
           [](Driver& d) {
             // The password box is looked for after Change Password has been tapped, and Next,
             // which sends it, is left to the save step. The text typed here must match the query
             // letter for letter, as the query compares with = and not with LIKE.
             ASSERT_TRUE(d.Tap("Change Password")) << Shown(d);
             EnterIn(d, FieldOf(d, "Please enter your new password:"), "Rowan*2027");
           },
       .save = Taps({"Next"}),
       .command = "SupervisionsUpdatePassword",
       .notice = "Password Updated Successfully!",
       .filedQuery = "SELECT COUNT(*) FROM SupervisionPassword WHERE StaffID = 104 AND Password = 'Rowan*2027'"},
      // Amy's quarterly supervision: her comment saved as the work goes on.
      {.scene = "supervisionsMain",
       .fill = [edit](Driver& d) { edit(d, "Employee Comment:", "Could I shadow the night senior?"); },
       .save = Taps({"Save Progress"}),
       .command = "SaveSupervisionMobile",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM Supervision WHERE SupervisionID = 301 "
                     "AND EmployeeComment = 'Could I shadow the night senior?'"},
      // Marta's kitchen supervision, with nothing outstanding, completed.
      {.scene = "supervisionsMain",
       .fill = [](Driver&) {},
       .save = Taps({"Mark Completed"}),
       .command = "SaveSupervision",
       .notice = "Supervision Updated.",
       .filedQuery = "SELECT COUNT(*) FROM Supervision WHERE SupervisionID = 303 AND Status = 'Complete'",
       .looksSaved = LeavesOn("test.saveOpener"),
       .params =
           [] {
             // The supervision is named here because the row before opens the same scene without
             // parameters and is checked against 301. This one has to open 303, the number that
             // its own query reads.
             return platform::MakeParams({{"SupervisionID", 303}});
           }},
      // Amy would most like to work on Rowan; the next question follows.
      {.scene = "supervisionsQuestion",
       .fill = Taps({"Please select an option", "Rowan"}),
       .save = Taps({"Answer Question"}),
       .command = "SaveSupervisionQuestion",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM SupervisionQuestion WHERE QuestionID = 404 AND Answer = 'Rowan'",
       .looksSaved = [](const Driver& d) { return d.Sees("Question 5 out of 7"); }},
      {.scene = "supervisionsAddQuestion",
       .fill = [edit](Driver& d) { edit(d, "Question Text:", "Any worries about the new rota?"); },
       .save = [](Driver& d) { TapFront(d, "Add Question"); },
       .command = "RaiseSupervisionQuestion",
       .notice = "Question has been added successfully!",
       .filedIn = "SupervisionQuestion"},
      // The moving and handling refresher is booked and done.
      {.scene = "supervisionsAction",
       .fill = Taps({"In Progress", "Completed"}),
       .save = Taps({"Update Action"}),
       .command = "SaveSupervisionAction",
       .notice = "Action has been updated successfully.",
       .filedQuery = "SELECT COUNT(*) FROM SupervisionAction WHERE ActionID = 501 AND Status = 'Completed'"},
      {.scene = "supervisionsRaiseAction",
       .fill =
           [edit](Driver& d) {
             // The category is a plain field, while the detail goes through the multi-line editor,
             // hence the two ways of filling them. No day is picked after Choose a date: OK
             // accepts the date that the picker offers, so the row does not depend on the day it
             // is run.
             EnterIn(d, FieldOf(d, "Category:"), "Rota");
             edit(d, "Detail:", "Swap one weekend a month with Daniel.");
             ASSERT_TRUE(d.Tap("Choose a date")) << Shown(d);
             ASSERT_TRUE(d.Tap("OK")) << Shown(d);
           },
       .save = Taps({"Raise Action"}),
       .command = "RaiseSupervisionAction",
       .notice = "Action has been raised successfully!",
       .filedIn = "SupervisionAction"},
      {.scene = "supervisionsViewLog",
       .fill = [edit](Driver& d) { edit(d, "Add Comment:", "Booked for next Tuesday."); },
       .save = Taps({"Save"}),
       .command = "AddSupervisionLogEntry",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM SupervisionLog WHERE Text LIKE '%: Booked for next Tuesday.'",
       .looksSaved = [](const Driver& d) { return ShowsWords(d, "Helen Marsh: Booked for next Tuesday."); }},
  };
}

// The administration's settings: the site's values, and the care service
// groups' record and assignment panels.
// The organisation console: a shared device attached to Hollybrook House
// (the registration lands in Hollybrook's own data), and a home's contact
// details corrected from the dashboard's site view.
std::vector<SaveRow> ConsoleRows() {
  // Two rows. The first has nothing to fill in, but sets TabletName in the shared state
  // beforehand, taps the first "Load Site >>" and is taken as saved when the splash scene follows.
  // The second looks for the new name among the sites, and its restore finds the site by SiteID,
  // because the name is what the save has changed.
  return {
      {.scene = "siteSelector",
       .fill = [](Driver&) {},
       .save = [](Driver& d) { ASSERT_TRUE(d.Tap("Load Site >>", 1)) << Shown(d); },
       .command = "RegisterDevice2",
       .notice = "",
       .filedIn = "DeviceRegistration",
       .looksSaved = LeavesOn("splash"),
       .prepare = [](Driver&) { core::State().TabletName = "RECEPTION CONSOLE"; }},
      {.scene = "consoleSiteView",
       .fill =
           [](Driver& d) {
             // The site's name is on the page more than once, and the second place is the one that
             // can be edited. The tap must come first: the next line clears whichever field has
             // the focus, and typing without clearing would not leave exactly "Fernhill Court
             // East", which the query asks for.
             ASSERT_TRUE(d.Tap("Fernhill Court", 2)) << Shown(d);
             platform::FocusedTextField().SetText("");
             ASSERT_TRUE(d.Type("Fernhill Court East"));
             ASSERT_TRUE(d.Tap("Continue"));
           },
       .save = Taps({"Update Site", "Yes"}),
       .command = "UpdateSite",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM OrganisationSite WHERE Name = 'Fernhill Court East'",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .restore = "UPDATE OrganisationSite SET Name = 'Fernhill Court' WHERE SiteID = 12"},
  };
}

// Eleven rows, built from small helpers that are defined first. Some helpers act at once when
// called with a driver (reach, retype, groupName), while others (lastOf, open, scrollTap) return
// an action for a row to keep and run later. Every row carries a restore for the table that its
// query reads, since these values belong to the whole site or device and not to one record made
// for the test.
std::vector<SaveRow> AdminSettingsRows() {
  // Types into the text box that shows `shown`, or beside a caption.
  auto reach = [](Driver& d, const std::string& shown) {
    // Stops as soon as the text is seen, and after twelve drags at the latest. Each drag covers
    // 300 units upwards, from 640 to 340, so at most 3600 in all. Running out of drags is not
    // reported here: the callers assert their own tap straight afterwards, and that is where a
    // missing text fails.
    for (int i = 0; i < 12 && !d.Sees(shown); ++i) {  // scrolled down to, as a person would
      d.Drag(500, 640, 500, 340);
      d.Wait(1500);
    }
  };
  // The text already in the box serves as the handle to find it, such as "********" or the present
  // name of the home. If the value that a box starts with changes, the row that retypes it must
  // change too. The tap gives the box the focus, which the clearing and the typing both rely on.
  auto retype = [reach](Driver& d, const std::string& shown, const std::string& text) {
    reach(d, shown);
    ASSERT_TRUE(d.Tap(shown)) << "no \"" << shown << "\" in" << Shown(d);
    platform::FocusedTextField().SetText("");
    ASSERT_TRUE(d.Type(text));
    ASSERT_TRUE(d.Tap("Continue"));
  };
  auto groupName = [](Driver& d, const std::string& text) {
    // Looks for the caption first, so that a panel that did not open is reported as such and not
    // as a failed tap. The return after the first match ends the search before the loop goes on
    // over texts read before the page changed, and keeps the failure at the end for the case where
    // no caption was found.
    for (const auto& t : d.Texts())
      if (t.text == "Service Group Name:") {
        ASSERT_TRUE(TapField(d, "Service Group Name:"));
        platform::FocusedTextField().SetText("");
        ASSERT_TRUE(d.Type(text));
        ASSERT_TRUE(d.Tap("Continue"));
        return;
      }
    // ADD_FAILURE records the failure without returning, unlike ASSERT_TRUE. Nothing follows it
    // here, so the caller simply carries on, with the test already marked as failed.
    ADD_FAILURE() << "no record panel in" << Shown(d);
  };
  auto lastOf = [](const std::string& text) {
    // The text is captured by value, because the parameter is a reference, often to a temporary,
    // that is gone by the time the row runs. The counting happens inside the returned lambda for
    // the same reason: the number of matches must be that of the page then showing. With two "Set
    // as Default" buttons n ends at 2.
    return [text](Driver& d) {
      int n = 0;
      for (const auto& t : d.Texts()) n += t.text == text;
      ASSERT_TRUE(d.Tap(text, n)) << "no \"" << text << "\" in" << Shown(d);
    };
  };
  // The title of the record panel is the sign that it is still open, so its absence is taken as
  // the panel having closed after the save.
  auto groupSaved = [](const Driver& d) { return !d.Sees("Care Service Group Record"); };
  // Taps what opens a panel, and waits while the page scrolls it into view.
  auto open = [](std::vector<std::string> taps) {
    // The list is copied into the returned action, which may run long after this call. The pause
    // comes after every tap, the last included, so the save step does not start while the page is
    // still moving.
    return [taps](Driver& d) {
      for (const auto& t : taps) {
        ASSERT_TRUE(d.Tap(t)) << "no \"" << t << "\" to tap in" << Shown(d);
        d.Wait(900);
      }
    };
  };
  // The medication settings say so once the home has taken a change.
  auto medicationSaved = [](const Driver& d) { return d.Sees("Your System Settings have been updated."); };
  auto scrollTap = [reach](const std::string& caption) {
    // For buttons that may lie below the visible part of the page, such as Save Changes and
    // Update. It scrolls until the caption shows and then taps it. Both the outer and the inner
    // lambda take reach by value, as the inner one is what the row keeps.
    return [reach, caption](Driver& d) {
      reach(d, caption);
      ASSERT_TRUE(d.Tap(caption)) << "no \"" << caption << "\" in" << Shown(d);
    };
  };
  auto medicationPassword = [reach](Driver& d) {
    // Found by its caption through TapField, where retype finds a box by the text inside it. "Blue
    // Door 42" appears again in this row's query, so the two have to be changed together.
    reach(d, "Medication password");
    ASSERT_TRUE(TapField(d, "Medication password")) << Shown(d);
    ASSERT_TRUE(d.Type("Blue Door 42"));
    ASSERT_TRUE(d.Tap("Continue"));
  };
  // The Nursing panel shows "Set as Default" more than once. The plain tap is checked against
  // ResidentDefault and the last one against StaffDefault, so their order on the panel decides
  // which command is sent. Their restores set the flag to the result of CSGID = 1, which is 1 for
  // group 1 and 0 for the others.
  return {
      {.scene = "settingsThisDevice",
       .fill = [](Driver&) {},
       .save = Taps({"Reset"}),
       .command = "ResetMedicationUsers",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM MedicationSetting WHERE SortOrder = 1 AND DisplayValue = '0'",
       .looksSaved = medicationSaved,
       .restore = "UPDATE MedicationSetting SET DisplayText = '11 staff may administer medication', "
                  "DisplayValue = '11' WHERE SortOrder = 1"},
      {.scene = "settingsThisDevice",
       .fill = [](Driver& d) { Choose(d, "Administration window", "90 minutes"); },
       .save = scrollTap("Save Changes"),
       .command = "SaveMedicationSettings",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM MedicationSetting WHERE SortOrder = 4 AND DisplayValue = '90'",
       .looksSaved = medicationSaved,
       .restore = "UPDATE MedicationSetting SET DisplayText = '60 minutes', DisplayValue = '60' WHERE SortOrder = 4"},
      {.scene = "settingsThisDevice",
       .fill = medicationPassword,
       .save = scrollTap("Update"),
       .command = "UpdateMedicationPassword",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM MedicationSetting WHERE SortOrder = 8 AND DisplayValue = 'Blue Door 42'",
       .looksSaved = medicationSaved,
       .restore = "UPDATE MedicationSetting SET DisplayValue = '' WHERE SortOrder = 8"},
      {.scene = "tabletSettings",
       .fill = [retype](Driver& d) { retype(d, "********", "Willow Lane 7"); },
       .save = Taps({"Save", "Yes"}),
       .command = "SaveGlobalSettings",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM GlobalSecurity WHERE PasswordDetail = 'Willow Lane 7'",
       .looksSaved = [](const Driver& d) { return d.Scene() != "tabletSettings"; },
       .restore =
           "UPDATE GlobalSecurity SET PasswordDetail = 'Beckside 4512' WHERE PasswordName = 'Password for Tablet'"},
      {.scene = "systemSettings",
       .fill = [retype](Driver& d) { retype(d, "Hollybrook House", "Hollybrook Hall"); },
       .save = Taps({"Save", "Yes"}),
       .command = "SaveMobileSystemSettings",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM MobileSystemSetting WHERE Value = 'Hollybrook Hall'",
       .looksSaved = [](const Driver& d) { return d.Scene() == "adminMenu"; },
       .restore = "UPDATE MobileSystemSetting SET Value = 'Hollybrook House' WHERE SortOrder = 1"},
      {.scene = "careServices",
       .fill =
           [groupName](Driver& d) {
             // The pause lets the new record panel open before groupName looks for its caption, as
             // groupName searches once and does not wait. The name typed is also the one that the
             // restore deletes by.
             ASSERT_TRUE(d.Tap("Create New..."));
             d.Wait(900);
             groupName(d, "Garden Suite");
           },
       .save = Taps({"Save Changes"}),
       .command = "SaveCareServicesGroup2",
       .notice = "Save Successful",
       .filedIn = "CareServiceGroup",
       .restore = "DELETE FROM CareServiceGroup WHERE Name = 'Garden Suite'"},
      {.scene = "careServices",
       .fill = open({"Willow Day Centre"}),
       .save = Taps({"Deactivate"}),
       .command = "DeactivateCareServicesGroup",
       .notice = "Save Successful",
       .filedQuery = "SELECT COUNT(*) FROM CareServiceGroup WHERE Active = 0",
       .looksSaved = groupSaved,
       .prepare = [](Driver& d) { d.Home()->Query("DELETE FROM StaffCareGroup WHERE CSGID = 4"); },
       .restore = "UPDATE CareServiceGroup SET Active = 1 WHERE CSGID = 4"},
      {.scene = "careServices",
       .fill =
           [](Driver& d) {
             // The caption is matched with its trailing space, and the box is tapped if the
             // caption is on the page. The result of that tap is not tested here; the tap on
             // Respite Suite after it fails if the inactive groups did not come into the list.
             for (const auto& t : d.Texts())
               if (t.text == "Deactive Only: ") TapField(d, t.text);
             ASSERT_TRUE(d.Tap("Respite Suite"));
             d.Wait(900);
           },
       .save = Taps({"Reactivate"}),
       .command = "ReactivateCareServicesGroup",
       .notice = "Save Successful",
       .filedQuery = "SELECT COUNT(*) FROM CareServiceGroup WHERE Active = 1",
       .looksSaved = groupSaved,
       .restore = "UPDATE CareServiceGroup SET Active = 0 WHERE CSGID = 5"},
      {.scene = "careServices",
       .fill = open({"Nursing"}),
       .save = Taps({"Set as Default"}),
       .command = "SetServiceDefaultCareServicesGroup",
       .notice = "Save Successful",
       .filedQuery = "SELECT COUNT(*) FROM CareServiceGroup WHERE CSGID = 2 AND ResidentDefault = 1",
       .looksSaved = groupSaved,
       .restore = "UPDATE CareServiceGroup SET ResidentDefault = (CSGID = 1)"},
      {.scene = "careServices",
       .fill = open({"Nursing"}),
       .save = lastOf("Set as Default"),
       .command = "SetStaffDefaultCareServicesGroup",
       .notice = "Save Successful",
       .filedQuery = "SELECT COUNT(*) FROM CareServiceGroup WHERE StaffDefault = 1",
       .looksSaved = groupSaved,
       .restore = "UPDATE CareServiceGroup SET StaffDefault = (CSGID = 1)"},
      {.scene = "careServices",
       .fill =
           [](Driver& d) {
             // Opens the group, then the second "Change", which leads to the panel for assigning
             // staff, then moves everybody across with "All >>". The check is that the group now
             // holds more than 2: a count of 2 gives 0 and a count of 3 gives 1. The restore keeps
             // staff 102 and 104 and removes the rest.
             ASSERT_TRUE(d.Tap("Nursing"));
             d.Wait(900);
             ASSERT_TRUE(d.Tap("Change", 2));
             d.Wait(900);
             ASSERT_TRUE(d.Tap("All >>"));
           },
       .save = lastOf("Save Changes"),
       .command = "SaveCSGAssignment",
       .notice = "",
       // More than the two members that the group held.
       .filedQuery = "SELECT (SELECT COUNT(*) FROM StaffCareGroup WHERE CSGID = 2) > 2",
       .looksSaved = [](const Driver& d) { return !d.Sees("Assign Staff for Service Group: Nursing"); },
       .restore = "DELETE FROM StaffCareGroup WHERE CSGID = 2 AND StaffID NOT IN (102, 104)"},
  };
}

// The visitor book's sign-ins and sign-out (a visit is filed or closed)
// and a survey's answer.
std::vector<SaveRow> VisitorBookRows() {
  // A name typed into the empty field under its caption.
  auto field = [](Driver& d, const std::string& caption, const std::string& text) {
    // The caption is tapped through TapField, and the next line makes sure that a text box really
    // took the focus, so that a name is not typed into nothing. Nothing is cleared first, so this
    // helper suits empty fields; used on a filled one, it could add to what is there.
    ASSERT_TRUE(TapField(d, caption));
    ASSERT_TRUE(platform::FocusedTextField().Exists()) << "no text box under " << caption;
    ASSERT_TRUE(d.Type(text));
    ASSERT_TRUE(d.Tap("OK")) << Shown(d);
  };
  const std::string thanks = "Please can you remember to sign out, thank you.";
  // Seven rows. The two sign-ins use the same scene, button and notice, and the way taken through
  // the menu decides whether Register3 or Register4 is expected. The rows for sign-out, response
  // and reopening count matching records over the whole table, so they tell a save by a change in
  // the number and not by a particular record.
  return {
      {.scene = "vBookLogActivity",
       .fill =
           [field](Driver& d) {
             // Taps returns an action, which is called here at once with d, so that the names can
             // be typed in the same fill step. The fields belong to the form that these taps open
             // and cannot be reached before them.
             Taps({"vbook_SignIn2.png", "vbookOther.png"})(d);
             field(d, "* First Name:", "Amal");
             field(d, "* Surname:", "Haddad");
           },
       .save = Taps({"Complete Registration"}),
       .command = "vBook_SignIn_Register3",
       .notice = thanks,
       .filedIn = "Visit"},
      {.scene = "vBookLogActivity",
       .fill =
           [field](Driver& d) {
             // The family way needs one more tap than the other sign-in: Register Here comes
             // between the choice of visitor and the form with the name fields.
             Taps({"vbook_SignIn2.png", "vbookFamily.png", "Register Here"})(d);
             field(d, "* First Name:", "Jo");
             field(d, "* Surname:", "Carr");
           },
       .save = Taps({"Complete Registration"}),
       .command = "vBook_SignIn_Register4",
       .notice = thanks,
       .filedIn = "Visit"},
      {.scene = "vBookLogActivity",
       .fill = Taps({"vbook_SignOut2.png", "vbookContractor.png"}),
       .save = Taps({"Dean Whitaker"}),
       .command = "vBook_SignOutVisitor",
       .notice = "You have been signed out.",
       .filedQuery = "SELECT COUNT(*) FROM Visit WHERE SignedOutAt IS NOT NULL"},
      // A resident's survey of one question, past its name stage.
      {.scene = "surveyRun",
       // A point of the drawn scale of faces: its place is the answer.
       .fill = [](Driver& d) { d.TapAt(512, 400); },
       .save = Taps({"Submit"}),
       .command = "Survey_SaveQuestion",
       .notice = "Your survey has been saved and stored.",
       .filedIn = "SurveyAnswer",
       .params =
           [] {
             // With NumberQuestions at 1, the single Submit is enough to bring the notice that the
             // whole survey is stored. A larger number would ask for more answers than this row
             // gives.
             return platform::MakeParams({{"SurveyID", 2},
                                          {"Source", "Resident"},
                                          {"LookupIndex", 7},
                                          {"NumberQuestions", 1},
                                          {"StageNumber", 2},
                                          {"ClientName", "Edith Carr"},
                                          {"anonymouslyOn", 1},
                                          {"marketingOn", 1}});
           }},
      // A new maintenance issue, without a photo.
      {.scene = "maintenanceLogIssue",
       .fill =
           [](Driver& d) {
             // The location is set directly by the name of its edit box, without a tap or typing,
             // while the description goes through the editor as a person would enter it. The
             // editor exists once Edit has been tapped, so the clearing has to come after that.
             core::CoolEdit_SetText("txtLocation", "Rowan Wing lift");
             ASSERT_TRUE(d.Tap("Edit"));
             core::MultiLineEditorBox().SetText("");
             ASSERT_TRUE(d.Type("Stops an inch below the floor"));
             ASSERT_TRUE(d.Tap("OK"));
           },
       .save = Taps({"Log Issue", "Yes"}),
       .command = "UpdateMaintenanceIssue",
       .notice = "Your maintenance issue has been saved.",
       .filedIn = "MaintenanceIssue"},
      // The fire door answered by the maintenance team.
      {.scene = "maintenanceViewIssue",
       .fill =
           [](Driver& d) {
             // The second Edit on the page is the one for the response, which is the column that
             // the query reads. The query counts issues whose Response is not empty, and the
             // restore empties it again for issue 15.
             ASSERT_TRUE(d.Tap("Edit", 2));
             core::MultiLineEditorBox().SetText("");
             ASSERT_TRUE(d.Type("Closer ordered"));
             ASSERT_TRUE(d.Tap("OK"));
           },
       .save = Taps({"Update Issue"}),
       .command = "UpdateMaintenanceIssue2",
       .notice = "Your maintenance issue has been saved.",
       .filedQuery = "SELECT COUNT(*) FROM MaintenanceIssue WHERE Response <> ''",
       .restore = "UPDATE MaintenanceIssue SET Response = '' WHERE IssueID = 15"},
      // The garden room's closed issue open again.
      {.scene = "maintenanceViewIssue",
       .fill = Taps({"OK"}),
       .save = Taps({"Re-Open"}),
       .command = "ReopenMaintenanceIssue",
       .notice = "Your maintenance issue has been saved.",
       .filedQuery = "SELECT COUNT(*) FROM MaintenanceIssue WHERE Status = 'Open'",
       .params =
           [] {
             // The issue is passed as the text "21", where the staff and supervision rows pass
             // their numbers as integers. The restore names the same issue and sets ClosedBy along
             // with Status.
             return platform::MakeParams({{"ItemSelectedID", "21"}, {"IssueList", ""}});
           },
       .restore = "UPDATE MaintenanceIssue SET Status = 'Closed', ClosedBy = 104 WHERE IssueID = 21"},
  };
}

}  // namespace driver::saves
