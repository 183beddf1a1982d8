// The saves of a resident's coming, leaving and personal details.
#include "tests/walk/save_rows.h"

namespace driver::saves {

// Builds the table of saves that change who lives in the home and what is held about them:
// arrival, death, leaving, return, personal details, pictures, and two last rows for the menu
// layout and a mattress. The rows share one home and the session state, so their order matters,
// and a row that would upset later ones carries a restore statement. The death row, for instance,
// puts resident 7 back, because the detail rows after it look for ClientID 7. The personal details
// screen serves residents and pre-admission assessments alike, and the session state decides which
// of the two a save goes to.
std::vector<SaveRow> ResidentRows() {
  // Most detail rows look for the exact new value in the database, so the text typed in a fill and
  // the text in its query must be changed together. The same holds between rows: a field is found
  // by the text it shows now, so a row that changes a value also changes what a later row could
  // tap.
  return {
      // Zoe Zeller comes to live here; she sorts last in every list, and
      // leaves again so that the rows below meet the home they know.
      {.scene = "newResident",
       .fill =
           [](Driver& d) {
             Choose(d, "Type:", "Full Time Resident");
             Choose(d, "Title:", "Mrs");
             // The restore statement finds this resident by these two names, as the number given
             // on arrival is not known beforehand. Change them in both places, or the newcomer
             // stays in the lists that later rows use.
             Key(d, "Forename:", "Zoe");
             Key(d, "Surname:", "Zeller");
             Choose(d, "Gender:", "Female");
             // Both dates are picked the same way, by opening the field and tapping a day.
             for (const char* date : {"DOB:", "Date of Arrival:"}) {
               ASSERT_TRUE(TapField(d, date));
               // Every month has a 15th, so the row does not depend on the month in which the
               // tests are run.
               ASSERT_TRUE(d.Tap("15")) << Shown(d);
             }
             Key(d, "Room / Reference:", "24");
             Choose(d, "Care Service Group:", "Nursing");
           },
       .save =
           [](Driver& d) {
             // These taps are checked, but the question after them is only answered if it is
             // there. A save that was not accepted does not ask it, and the step must still end
             // without a failure of its own.
             ASSERT_TRUE(d.Tap("Process..."));
             ASSERT_TRUE(d.Tap("Yes"));
             // Saved, the form asks what next: the home screen.
             if (d.Sees("What do you want to do now?")) {
               // This tap is what leads to "home2", the scene that looksSaved asks for. Without it
               // a good save would be taken for a failed one.
               ASSERT_TRUE(d.Tap("Home Screen"));
             }
           },
       .command = "NewResident3",
       .notice = "",
       .filedIn = "Resident",
       .looksSaved = [](const Driver& d) { return d.Scene() == "home2"; },
       .restore = "UPDATE Resident SET Status = 0 WHERE Forename = 'Zoe' AND Surname = 'Zeller'"},
      {.scene = "residentDeath",
       .fill = [](Driver& d) { Comment(d, "Passed away peacefully in her sleep"); },
       .save = Taps({"Process...", "Yes"}),
       .command = "ProcessDeath",
       .notice = "The record has been updated.",
       .filedIn = "ResidentStayEvent",
       .restore = Living(7)},
      {.scene = "residentLeaving",
       .fill = [](Driver& d) { Comment(d, "Moved to a home near his daughter"); },
       .save = Taps({"Process...", "Yes"}),
       .command = "ProcessLeaver",
       .notice = "The leaver process has completed.",
       .filedIn = "ResidentStayEvent",
       .restore = Living(12)},
      {.scene = "reactivateResident",
       .fill = [](Driver& d) { Comment(d, "Back with us after his family moved away"); },
       .save = Taps({"Process...", "Yes"}),
       .command = "ReactivateResident",
       .notice = "The resident has been reactivated.",
       .filedIn = "ResidentStayEvent",
       .restore = "UPDATE Resident SET Status = 0, LeftOn = date('now', 'localtime', '-60 days'), "
                  "EndReason = 'Moved closer to family' WHERE ClientID = 10"},
      // Edith Carr's new picture, up before it is saved as hers.
      {.scene = "residentPicture",
       .fill =
           [](Driver& d) {
             // The photo is queued before the tap that asks for one, so it is ready when the
             // screen wants it.
             QueuePhoto(d);
             ASSERT_TRUE(TapField(d, "Touch Image to Change:"));
             ASSERT_TRUE(d.Tap("Load"));
             // Time for the picture to go up, since the save that follows refers to a picture
             // already sent.
             d.Wait(400);
           },
       .save = Taps({"Save This Picture"}),
       .command = "UpdateResPicture",
       .notice = "Your picture has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM Picture WHERE ImageType = 'Resident'"},
      // Edith Carr's personal details: the name she goes by (the core
      // details, then the contacts as they were), and then her GP.
      {.scene = "carePlan_personalDetails2",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Edit Details")) << Shown(d);
             // The field is found by the name it holds now, so this row needs the record to be
             // still unchanged.
             ASSERT_TRUE(d.Tap("Edie"));
             // The tap above has to come first, as it gives the field its focus. The query wants
             // the typed name and nothing else, so no part of the old one may remain.
             platform::FocusedTextField().SetText("");
             ASSERT_TRUE(d.Type("Eddie"));
             ASSERT_TRUE(d.Tap("Continue"));
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "PersonalDetails_CoreUpdate",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM ResidentDetails WHERE ClientID = 7 AND PreferKnownAs = 'Eddie'"},
      {.scene = "carePlan_personalDetails2",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Edit Details")) << Shown(d);
             // The first tap is on the present GP and opens the choice, and the next takes the new
             // one. The query expects contact 613 and casts the stored value to an integer, so it
             // matches whether the number was kept as text or not.
             ASSERT_TRUE(d.Tap("Dr Colin Marsden"));
             ASSERT_TRUE(d.Tap("Dr Leila Farah")) << Shown(d);
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "PersonalDetails_ContactsUpdate",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM ResidentDetails WHERE ClientID = 7 AND CAST(GPContactID AS INTEGER) = 613"},
      // Her treatment guide, to see the notes.
      {.scene = "carePlan_personalDetails2",
       .fill =
           [](Driver& d) {
             // The tab is chosen before editing begins, here and in the other rows that leave the
             // first tab.
             ASSERT_TRUE(d.Tap("Medical")) << Shown(d);
             ASSERT_TRUE(d.Tap("Edit Details"));
             // The query expects this choice to be filed as '3', the same code that the assessment
             // row further down looks for.
             ASSERT_TRUE(d.Tap("See Treatment Notes"));
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "PersonalDetails_MedicalUpdate",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM ResidentDetails WHERE ClientID = 7 AND CPDNR = '3'"},
      // Her weight on admission, and then a new picture of her.
      {.scene = "carePlan_personalDetails2",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Appearance")) << Shown(d);
             ASSERT_TRUE(d.Tap("Edit Details"));
             // The weight is found by its present figure, so a change to the resident's starting
             // weight breaks this tap before anything is saved.
             ASSERT_TRUE(d.Tap("63"));
             platform::FocusedTextField().SetText("");
             // A half is typed on purpose to be checked: the query compares with the text '62.5',
             // so a weight rounded to 62 or 63 would not count as filed.
             ASSERT_TRUE(d.Type("62.5"));
             ASSERT_TRUE(d.Tap("Continue"));
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "PersonalDetails_PersonalUpdate2",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM ResidentDetails WHERE ClientID = 7 AND Weight = '62.5'"},
      {.scene = "carePlan_personalDetails2",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Appearance")) << Shown(d);
             ASSERT_TRUE(d.Tap("Edit Details"));
             // The file button shows only while there is no picture. If one is there it is cleared
             // first, and if none is there the clearing is skipped, because a tap on a missing
             // button would fail the row. So it works whether or not an earlier row has left a
             // picture.
             if (!d.Sees("Select file")) {
               ASSERT_TRUE(d.Tap("clearPhoto.png"));
             }
             QueuePhoto(d);
             ASSERT_TRUE(d.Tap("Select file"));
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "UpdateResPicture",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM Picture WHERE ImageType = 'Resident'"},
      // Her favourite music, among the home's own fields.
      {.scene = "carePlan_personalDetails2",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Further Information")) << Shown(d);
             ASSERT_TRUE(d.Tap("Edit Details"));
             // The field is reached through its present text, not its label, because the home
             // names these fields itself. The query shows which one it is: CustomField2.
             ASSERT_TRUE(d.Tap("Vera Lynn and brass bands"));
             platform::FocusedTextField().SetText("");
             ASSERT_TRUE(d.Type("Glenn Miller"));
             ASSERT_TRUE(d.Tap("Continue"));
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "PersonalDetails_Custom2",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM ResidentDetails WHERE ClientID = 7 AND CustomField2 = 'Glenn Miller'"},
      // Margaret O'Neill's pre-admission assessment, through the same tabs:
      // the name she goes by, her GP, her treatment guide, her weight and a
      // field of the home's own.
      {.scene = "carePlan_personalDetails2",
       .fill =
           [](Driver& d) {
             // The taps are those of the resident's row above. What differs is the prepare step,
             // OneAssessment, with which the same screen sends the "Assessment_" command and files
             // in PreAssessment under number 3, leaving ResidentDetails alone.
             ASSERT_TRUE(d.Tap("Edit Details")) << Shown(d);
             ASSERT_TRUE(d.Tap("Peggy"));
             platform::FocusedTextField().SetText("");
             ASSERT_TRUE(d.Type("Maggie"));
             ASSERT_TRUE(d.Tap("Continue"));
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "Assessment_PersonalDetails_CoreUpdate",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM PreAssessment WHERE AssessmentID = '3' AND PreferKnownAs = 'Maggie'",
       .prepare = OneAssessment},
      {.scene = "carePlan_personalDetails2",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Edit Details")) << Shown(d);
             // The swap runs the other way from the resident's row: from the GP filed as 613 to
             // the one filed as 612. A save sent to the wrong record would therefore not pass for
             // this one.
             ASSERT_TRUE(d.Tap("Dr Leila Farah"));
             ASSERT_TRUE(d.Tap("Dr Colin Marsden")) << Shown(d);
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "Assessment_PersonalDetails_ContactsUpdate",
       .notice = "Your care plan record has been updated.",
       .filedQuery =
           "SELECT COUNT(*) FROM PreAssessment WHERE AssessmentID = '3' AND CAST(GPContactID AS INTEGER) = 612",
       .prepare = OneAssessment},
      {.scene = "carePlan_personalDetails2",
       .fill =
           [](Driver& d) {
             // The same choice as in the resident's medical row, filed as '3' on the assessment.
             ASSERT_TRUE(d.Tap("Medical")) << Shown(d);
             ASSERT_TRUE(d.Tap("Edit Details"));
             ASSERT_TRUE(d.Tap("See Treatment Notes")) << Shown(d);
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "Assessment_PersonalDetails_MedicalUpdate",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM PreAssessment WHERE AssessmentID = '3' AND CPDNR = '3'",
       .prepare = OneAssessment},
      {.scene = "carePlan_personalDetails2",
       .fill =
           [](Driver& d) {
             // The command here ends in "PersonalUpdate", where the resident's row has
             // "PersonalUpdate2". The two sets of names do not match one for one, so do not build
             // one from the other.
             ASSERT_TRUE(d.Tap("Appearance")) << Shown(d);
             ASSERT_TRUE(d.Tap("Edit Details"));
             ASSERT_TRUE(d.Tap("58")) << Shown(d);
             platform::FocusedTextField().SetText("");
             ASSERT_TRUE(d.Type("58.5"));
             ASSERT_TRUE(d.Tap("Continue"));
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "Assessment_PersonalDetails_PersonalUpdate",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM PreAssessment WHERE AssessmentID = '3' AND Weight = '58.5'",
       .prepare = OneAssessment},
      {.scene = "carePlan_personalDetails2",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Further Information")) << Shown(d);
             ASSERT_TRUE(d.Tap("Edit Details"));
             // The starting text belongs to the assessment and differs from the resident's, so
             // this tap also fails if the wrong record is open.
             ASSERT_TRUE(d.Tap("Irish folk songs")) << Shown(d);
             platform::FocusedTextField().SetText("");
             ASSERT_TRUE(d.Type("Ceili music"));
             ASSERT_TRUE(d.Tap("Continue"));
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "Assessment_PersonalDetails_Custom",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM PreAssessment WHERE AssessmentID = '3' AND CustomField2 = 'Ceili music'",
       .prepare = OneAssessment},
      // Harold Baines's assessment: a new number for his wife.
      {.scene = "carePlan_personalDetails2",
       .fill =
           [](Driver& d) {
             // This row has no prepare step and sets the session itself. Both values must be in
             // place before Open, so that the screen is opened on this assessment.
             core::State().AssessmentMode = 1;
             // In assessment mode this field carries the number of the assessment: 5 here, and
             // AssessmentID '5' in the query.
             core::State().ClientID = 5;
             // The details screen is opened through "emptyScene", which is told by name which
             // screen to show.
             d.Open("emptyScene", platform::MakeParams({{"screenName", "carePlan_personalDetails2"}}));
             ASSERT_TRUE(d.Tap("Assessment")) << Shown(d);
             ASSERT_TRUE(d.Tap("Edit Details"));
             // The number is found by its present text, and the new one has to match the query
             // digit for digit, the space included.
             ASSERT_TRUE(d.Tap("01632 960274"));
             platform::FocusedTextField().SetText("");
             ASSERT_TRUE(d.Type("01632 960999"));
             ASSERT_TRUE(d.Tap("Continue"));
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "Assessment_PersonalDetails_AssessmentUpdate",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM PreAssessment WHERE AssessmentID = '5' AND ContactNumber = '01632 960999'"},
      // The same while a pre-admission assessment is open.
      {.scene = "residentPicture",
       .fill =
           [](Driver& d) {
             // The steps are the same as in the resident's picture row. Only the mode set by
             // prepare differs, and with it the command and the image type, 'AssessmentResident'
             // in place of 'Resident'.
             QueuePhoto(d);
             ASSERT_TRUE(TapField(d, "Touch Image to Change:"));
             ASSERT_TRUE(d.Tap("Load"));
             d.Wait(400);
           },
       .save = Taps({"Save This Picture"}),
       .command = "Assessment_UpdateResPicture",
       .notice = "Your picture has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM Picture WHERE ImageType = 'AssessmentResident'",
       .prepare = [](Driver&) { core::State().AssessmentMode = 1; }},
      // One picture of a morning's baking, for Edith Carr.
      {.scene = "bulkPictureLoad",
       .fill =
           [](Driver& d) {
             QueuePhoto(d);
             // The empty place is a picture without text, so it is tapped by its image name. That
             // opens the choice from which the photo is taken.
             ASSERT_TRUE(d.Tap("blankImage2.png"));
             ASSERT_TRUE(d.Tap("Take Photo"));
             Comment(d, "Baking with the grandchildren");
             // The picture is tied to a resident by a tap on the line with her name, so this has
             // to be done before the save.
             ASSERT_TRUE(TapOnRow(d, "Edith Carr"));
           },
       .save =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Save Pictures"));
             // The save ends with a wait, which is why it is written out and not given as a list
             // of taps. It is longer than the 400 allowed for loading a single picture above.
             d.Wait(2000);
           },
       .command = "SavePictures",
       .notice = "Your picture details have been saved.",
       .filedIn = "PictureNote"},
      // The record menu's layout, saved as it stands from the editor.
      {.scene = "recordCarePlanCommon2",
       .fill = Taps({"OK, I've Got it!"}),
       .save = Taps({"Save Changes"}),
       .command = "SaveScreenConfig",
       .notice = "Your screen changes have been saved.",
       .filedIn = "ScreenConfigChange",
       .params =
           [] {
             // The parameters come from a function, so they are made when the row is run and not
             // when the table is built.
             return platform::MakeParams({{"testMode", 1}});
           }},
      {.scene = "airMattress",
       .fill =
           [](Driver& d) {
             Choose(d, "Air Mattress Type:", "Low Air Loss");
             // A native field: typed into, with no editor to close.
             ASSERT_TRUE(TapField(d, "Mattress Setting:"));
             // Checked before typing, so that a tap which gave no field the focus is reported here
             // and not as text that went nowhere.
             ASSERT_TRUE(platform::FocusedTextField().Exists());
             ASSERT_TRUE(d.Type("3"));
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "SaveAirMattress"},
  };
}

}  // namespace driver::saves
