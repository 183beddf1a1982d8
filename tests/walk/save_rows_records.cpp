// The saves of the record screens, one resident at a time.
#include "tests/walk/save_rows.h"

namespace driver::saves {

// Builds the table of saves made on the record screens. Each row pairs a scene with a fill that
// puts something on the screen worth saving, a save that presses the button and answers any
// question after it, and the command that save should send. Building the table drives nothing: the
// steps are held as functions of a Driver and act when a caller runs them, fill before save. Most
// rows leave the notice and the place of filing to the defaults in SaveRow and name their own only
// where they differ.
std::vector<SaveRow> RecordingRows() {
  // The fields of a row are named, and C++ wants them in the order SaveRow declares them, so a new
  // field goes in its place and not at the end by habit. A failed ASSERT in a step returns from
  // that step alone: the rest of its taps are skipped, but the caller is not stopped by it.
  return {
      {.scene = "bowel",
       .fill =
           [](Driver& d) {
             // The choice is a picture, so it is found by its image name instead of by a text.
             ASSERT_TRUE(d.Tap("Bowel4.png")) << Shown(d);
             Comment(d, "Smooth, no pain");
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "SaveBowel2"},
      {.scene = "ABCBehaviour",
       .fill =
           [](Driver& d) {
             // The number tells the three comments of this screen apart. They are given in the
             // order 1, 3, 2, so match a text to its box by the number and not by its place here.
             Comment(d, "Tea was late", 1);
             Comment(d, "Walked to the garden", 3);
             Comment(d, "Shouted at a visitor", 2);
           },
       .save = Taps({"Save"}),
       .command = "SaveABCChart"},
      {.scene = "fluid2",
       // The beaker's bands show no text: the band touched is the amount.
       .fill = [](Driver& d) { d.TapAt(200, 670 - 28 * 4 + 14); },
       .save = Taps({"Save Intake", "Yes"}),
       .command = "SaveFluid"},
      {.scene = "weight",
       .fill = [](Driver& d) { ASSERT_EQ(d.TurnWheel(1, "4 Stone"), ""); },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "SaveWeight"},
      {.scene = "fluid",
       // The beaker's bands show no text: the band touched is the amount.
       .fill = [](Driver& d) { d.TapAt(200, 640 - 30 * 4 + 15); },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "SaveFluid"},
      {.scene = "fluid3",
       .fill =
           [](Driver& d) {
             // This fluid screen is dragged where the other two are tapped: x stays at 330 while y
             // goes from 600 to 470, a move of 130.
             d.Drag(330, 600, 330, 470);
             Choose(d, "Select Drink Type:", "Squash (orange & lemon)");
             Choose(d, "Select Delivery Method:", "Beaker with spout");
           },
       .save = Taps({"Save Intake", "Yes"}),
       .command = "SaveFluid2"},
      {.scene = "intensive",
       .fill = [](Driver& d) { ASSERT_TRUE(TapTickBefore(d, "Mouth Care")); },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "SaveIntensiveCare2"},
      {.scene = "behaviour",
       .fill =
           [](Driver& d) {
             // The six scales are set one after another, each opened and answered before the next.
             for (const char* scale : {"General Mood", "Energy Levels", "Temperament", "Communication",
                                       "Social Interaction", "Contentness"}) {
               // The label is looked for together with its value, as in "General Mood 0", so the
               // tap also proves that the scale has not been set yet.
               ASSERT_TRUE(d.Tap(std::string(scale) + " 0")) << Shown(d);
               // The sum gives 264 + 100 = 364. With bands 40 high from 264, the third runs from
               // 344 to 384, and 364 is its middle.
               d.TapAt(451, 264 + 40 * 2.5);  // the scale's third band, which shows no text
             }
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "SaveBehaviour2"},
      {.scene = "observations",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(TapField(d, "Temp:"));
             // TurnWheel answers with a text, compared here and not tested as true, so a failure
             // prints what it answered.
             ASSERT_EQ(d.TurnWheel(2, "2"), "");
             ASSERT_TRUE(d.Tap("OK"));
           },
       .save = Taps({"Save Observations", "Yes"}),
       .command = "SaveObservations3"},
      {.scene = "airMattress2",
       .fill =
           [](Driver& d) {
             // The type is picked from a list, while the two numbers below are entered as text.
             Choose(d, "Air Mattress Type:", "Low Air Loss");
             Enter(d, "Residents Weight:", "72.5");
             Enter(d, "Mattress Setting:", "4");
           },
       .save = Taps({"Save Entry", "Yes"}),
       .command = "SaveAirMattress2"},
      {.scene = "wellbeing",
       .fill =
           [](Driver& d) {
             // From this row to the movement one, the resident is picked by name before anything
             // is recorded, and the save is a single tap with no "Yes" to follow.
             ASSERT_TRUE(d.Tap("Walter Fenn"));
             Comment(d, "Cheerful and chatty");
           },
       .save = Taps({"Save Changes"}),
       .command = "SaveWellbeing"},
      {.scene = "personal",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Edith Carr")) << Shown(d);
             Comment(d, "Accepted a full wash");
           },
       .save = Taps({"Save Changes"}),
       .command = "SavePersonalCareJson"},
      {.scene = "bath",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Edith Carr")) << Shown(d);
             Comment(d, "Shower");
           },
       .save = Taps({"Save Changes"}),
       .command = "SaveBathJson"},
      {.scene = "activities",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Margaret Ashworth")) << Shown(d);
             Comment(d, "Garden walk");
           },
       .save = Taps({"Save Activity"}),
       .command = "SaveActivityJson"},
      {.scene = "movement",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Edith Carr")) << Shown(d);
             // The position before the move and the move itself are separate choices, and this row
             // gives both.
             Choose(d, "Starting Position:", "Lying on left side");
             Choose(d, "Movement:", "Turned onto back");
           },
       .save = Taps({"Save Changes"}),
       .command = "SaveMovementJson"},
      {.scene = "cream",
       .fill =
           [](Driver& d) {
             Choose(d, "Cream Application Date:", "Yesterday - Day");
             Choose(d, "Cream Application Comment:", "Applied, redness noted");
             // The -1 takes the last thing on the cream's line, which is its tick, and not the
             // name that finds the line.
             ASSERT_TRUE(TapOnRow(d, "Hydrocortisone 1% cream", -1));
           },
       .save = Taps({"Save Changes"}),
       .command = "SaveCreams"},
      {.scene = "painRecording",
       .fill =
           [](Driver& d) {
             // All six questions get the same answer, so the row tests that the whole form is sent
             // and not how answers are told apart.
             for (const char* item : {"Q1. Vocalisation", "Q2. Facial Expression", "Q3. Change in body language",
                                      "Q4. Behavioural Change", "Q5. Physiological change", "Q6. Physical changes"}) {
               ASSERT_TRUE(TapField(d, item));
               // From the second question on, "Mild" can also stand on the form as an earlier
               // answer, so the tap is aimed at the list in front.
               TapFront(d, "Mild");
             }
             ASSERT_TRUE(TapOnRow(d, "Acute:"));
           },
       .save = Taps({"Save Assessment", "Yes"}),
       .command = "PainRecording"},
      {.scene = "output",
       .fill = [](Driver&) {},
       .save =
           [](Driver& d) {
             // Nothing is filled in first: the screen is saved as it opens. This is one of the two
             // rows in the table that name a notice.
             ASSERT_TRUE(d.Tap("Save Output"));
             ASSERT_TRUE(d.Tap("Yes"));
           },
       .command = "SaveFluidOutput",
       .notice = "Record Saved"},
      {.scene = "medicalVisit",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(TapField(d, "Visit Type:"));
             TapFront(d, "GP Visit");
             ASSERT_TRUE(TapField(d, "Visit Locations:"));
             TapFront(d, "In the Home");
             ASSERT_TRUE(TapField(d, "Visitor Name / Location:"));
             ASSERT_TRUE(d.Type("Dr Patel"));
             // The name is typed in an editor, which has to be closed before the comments behind
             // it can be reached.
             ASSERT_TRUE(d.Tap("OK"));
             Comment(d, "Routine review", 1);
             Comment(d, "None needed", 2);
           },
       .save =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Save Professional Visit"));
             TapFront(d, "Yes");
           },
       .command = "SaveMedicalVisit3"},
      {.scene = "injury",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(TapField(d, "Short Description:"));
             ASSERT_TRUE(d.Type("Bruise"));
             ASSERT_TRUE(d.Tap("OK"));
             Comment(d, "Bruise on the left shin", 1);
             Comment(d, "Cold compress, check daily", 2);
             // A short stroke, 30 across and 40 down, so 50 long. It comes last, once the editors
             // for the texts are closed.
             d.Drag(760, 260, 790, 300);
           },
       .save =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Save Changes"));
             ASSERT_TRUE(d.Tap("Yes"));
             // The wait belongs to the save, so that whoever checks the row next does not look
             // before the save has had time to finish.
             d.Wait(600);
           },
       .command = "SaveHealth2"},
      {.scene = "reviewHealthIssue",
       .fill = [](Driver&) {},
       .save =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Finish Review"));
             ASSERT_TRUE(d.Tap("Yes"));
             d.Wait(600);
           },
       .command = "ReviewHealthIssue"},
      {.scene = "mustRecording",
       .fill = Taps({"<<Please Select>>", "Dementia Dietary Decline"}),
       .save = Taps({"Save MUST", "Yes"}),
       .command = "SaveMust",
       .filedIn = "MustAssessment"},
      {.scene = "waterlowRecording",
       .fill =
           [](Driver& d) {
             // Two lines are ticked, so the save carries more than a single answer. This row, like
             // the ones before and after it, names the table it files in.
             ASSERT_TRUE(TapOnRow(d, "Dry"));
             ASSERT_TRUE(TapOnRow(d, "Chairbound"));
           },
       .save = Taps({"Save Waterlow", "Yes"}),
       .command = "SaveWaterlow",
       .filedIn = "WaterlowAssessment"},
      {.scene = "news2",
       .fill = [](Driver&) {},
       .save = Taps({"Save", "Yes"}),
       .command = "SaveNews2",
       .filedIn = "News2Record"},
      // Walter Fenn's drink, thickened as his plan asks.
      {.scene = "multiRecord_fluid",
       .fill =
           [](Driver& d) {
             // The note lies over the form when the scene opens, so it is closed before any other
             // tap.
             ASSERT_TRUE(d.Tap("OK")) << "no monitoring note to close";
             ASSERT_TRUE(d.Tap("150ml"));
             for (const char* choice : {"Level 2 - Mildly Thick", "Tea", "Cup"}) {
               // The same position is tapped on each turn. A choice made takes the place of its
               // prompt, so the next open box moves up to it, and the choices must therefore be
               // listed in the order of the boxes: thickness, drink, cup.
               ASSERT_TRUE(d.Tap("<< Please Select >>", 1));
               ASSERT_TRUE(d.Tap(choice)) << "no \"" << choice << "\" in" << Shown(d);
             }
           },
       .save = Taps({"Save Intake"}),
       .command = "SaveFluid4"},
      // Edith Carr's drink gathered on the multi-record screen, then the
      // batch submitted.
      {.scene = "multiRecordScreen",
       .fill =
           [](Driver& d) {
             // The prompt appears twice because each tap on it opens the next unanswered box,
             // first the drink and then the cup. "Add Record" puts the drink in the batch but does
             // not send it.
             for (const char* tap : {"Fluid Intake", "150ml", "<< Please Select >>", "Squash (orange & lemon)",
                                     "<< Please Select >>", "Cup", "Add Record"})
               ASSERT_TRUE(d.Tap(tap)) << "no \"" << tap << "\" in" << Shown(d);
             d.Wait(3000);
             // The count in the label proves that exactly one record was gathered. The save relies
             // on it too, since its button reads "Submit (1)".
             ASSERT_TRUE(d.Tap("Record Items (1)")) << Shown(d);
           },
       .save = Taps({"Submit (1)"}),
       .command = "MultiRecordSave",
       .notice = "Complete!",
       .resent = false},
  };
}

}  // namespace driver::saves
