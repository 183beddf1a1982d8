// The saves of the care plan, the incidents and the assessments.
#include "tests/walk/save_rows.h"

namespace driver::saves {

std::vector<SaveRow> CarePlanRows() {
  return {
      // The older personal details editors: Edith Carr's weight on
      // admission and her favourite music, the same for Margaret O'Neill's
      // pre-admission assessment, and a new number for her daughter.
      {.scene = "carePlan_personalDetails_personal",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("63")) << Shown(d);
             platform::FocusedTextField().SetText("");
             ASSERT_TRUE(d.Type("62.5"));
             ASSERT_TRUE(d.Tap("OK"));
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "PersonalDetails_PersonalUpdate2",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM ResidentDetails WHERE ClientID = 7 AND Weight = '62.5'"},
      {.scene = "carePlan_personalDetails_personal",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("58")) << Shown(d);
             platform::FocusedTextField().SetText("");
             ASSERT_TRUE(d.Type("58.5"));
             ASSERT_TRUE(d.Tap("OK"));
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "Assessment_PersonalDetails_PersonalUpdate",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM PreAssessment WHERE AssessmentID = '3' AND Weight = '58.5'",
       .prepare = OneAssessment},
      {.scene = "carePlan_personalDetails_custom",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(driver::TapEditOfBox(d, "Vera Lynn and brass bands")) << Shown(d);
             platform::FocusedTextField().SetText("");
             ASSERT_TRUE(d.Type("Glenn Miller"));
             ASSERT_TRUE(d.Tap("OK"));
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "PersonalDetails_Custom2",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM ResidentDetails WHERE ClientID = 7 AND CustomField2 = 'Glenn Miller'"},
      {.scene = "carePlan_personalDetails_custom",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(driver::TapEditOfBox(d, "Irish folk songs")) << Shown(d);
             platform::FocusedTextField().SetText("");
             ASSERT_TRUE(d.Type("Ceili music"));
             ASSERT_TRUE(d.Tap("OK"));
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "Assessment_PersonalDetails_Custom",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM PreAssessment WHERE AssessmentID = '3' AND CustomField2 = 'Ceili music'",
       .prepare = OneAssessment},
      {.scene = "carePlan_personalDetails_assessment",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("07700 900418")) << Shown(d);
             platform::FocusedTextField().SetText("");
             ASSERT_TRUE(d.Type("07700 900999"));
             ASSERT_TRUE(d.Tap("OK"));
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "Assessment_PersonalDetails_AssessmentUpdate",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM PreAssessment WHERE AssessmentID = '3' AND ContactNumber = '07700 900999'"},
      {.scene = "carePlan_AboutMeEdit",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("What Matters To Me"));
             ASSERT_TRUE(d.Tap("What worries or upsets you?"));
             Comment(d, " Thunder too");
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "SaveAboutMe",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM QuestionnaireAnswer WHERE Response LIKE '% Thunder too'",
       .looksSaved = [](const Driver& d) { return d.Sees("Please select a Section and then select a Question."); }},
      {.scene = "carePlan_LifeHistoryEdit",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Working Life"));
             ASSERT_TRUE(d.Tap("What was your first job?"));
             Comment(d, " Saturdays only");
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "SaveLifeHistory",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM QuestionnaireAnswer WHERE Response LIKE '% Saturdays only'",
       .looksSaved = [](const Driver& d) { return d.Sees("Please select a Section and then select a Question."); }},
      // A relative answering her mother's life history.
      {.scene = "carePlan_LifeHistoryEditFF",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Working Life"));
             ASSERT_TRUE(d.Tap("What was your first job?"));
             Comment(d, " Then the mill");
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "SaveLifeHistory",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM QuestionnaireAnswer WHERE ClientID = 7 AND Response LIKE '% Then the mill'",
       .looksSaved = [](const Driver& d) { return d.Sees("Please select a Section and then select a Question."); }},
      {.scene = "CarePlan_ViewMCAs_Expire_Overlay",
       .fill =
           [](Driver& d) {
             TapStarting(d, "Flu vaccination this winter");
             Comment(d, "Declined this year");
           },
       .save = Taps({"Expire Consents", "Expire Item"}),
       .command = "ExpireMCAorConsent",
       .notice = "Item has been expired successfully!",
       .filedQuery = "SELECT COUNT(*) FROM CarePlanConsent WHERE ExpiredOn IS NOT NULL",
       // Closed over the screen it was opened over.
       .looksSaved = LeavesOn("carePlan_ViewMCAs")},
      // Last of all: its saved row closes an issue that rows above show.
      {.scene = "reviewHealthIssue_close",
       .fill = [](Driver& d) { Comment(d, "Faded and gone, healed well", 1); },
       .save = Taps({"Close Health Issue"}),
       .command = "CloseHealthIssue",
       .notice = ""},
      // The older personal details editors, on Edith Carr's record and on
      // Margaret O'Neill's assessment: the name she goes by, her GP and her
      // treatment guide.
      {.scene = "carePlan_personalDetails_core",
       .fill = [](Driver& d) { OwnText(d, "Edie", "Eddie"); },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "PersonalDetails_CoreUpdate",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM ResidentDetails WHERE ClientID = 7 AND PreferKnownAs = 'Eddie'"},
      {.scene = "carePlan_personalDetails_contact",
       .fill = Taps({"Dr Colin Marsden", "Dr Leila Farah"}),
       .save = Taps({"Save Changes", "Yes"}),
       .command = "PersonalDetails_ContactsUpdate",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM ResidentDetails WHERE ClientID = 7 AND CAST(GPContactID AS INTEGER) = 613"},
      {.scene = "carePlan_personalDetails_medical",
       .fill = Taps({"DO NOT RESUSCITATE", "SEE TREATMENT NOTES"}),
       .save = Taps({"Save Changes", "Yes"}),
       .command = "PersonalDetails_MedicalUpdate",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM ResidentDetails WHERE ClientID = 7 AND CPDNR = '3'"},
      {.scene = "carePlan_personalDetails_core",
       .fill = [](Driver& d) { OwnText(d, "Peggy", "Maggie"); },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "Assessment_PersonalDetails_CoreUpdate",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM PreAssessment WHERE AssessmentID = '3' AND PreferKnownAs = 'Maggie'",
       .prepare = OneAssessment},
      {.scene = "carePlan_personalDetails_contact",
       .fill = Taps({"Dr Leila Farah", "Dr Colin Marsden"}),
       .save = Taps({"Save Changes", "Yes"}),
       .command = "Assessment_PersonalDetails_ContactsUpdate",
       .notice = "Your care plan record has been updated.",
       .filedQuery =
           "SELECT COUNT(*) FROM PreAssessment WHERE AssessmentID = '3' AND CAST(GPContactID AS INTEGER) = 612",
       .prepare = OneAssessment},
      {.scene = "carePlan_personalDetails_medical",
       .fill = Taps({"NOT APPLICABLE", "ALWAYS RESUSCITATE"}),
       .save = Taps({"Save Changes", "Yes"}),
       .command = "Assessment_PersonalDetails_MedicalUpdate",
       .notice = "Your care plan record has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM PreAssessment WHERE AssessmentID = '3' AND CPDNR = '1'",
       .prepare = OneAssessment},
      // Edith's reaction to her wedding photos, and a new liking of hers.
      {.scene = "MemoryShow",
       .fill = [](Driver& d) { ASSERT_TRUE(d.Tap("Laughing")) << Shown(d); },
       .save = Taps({"Record Reaction"}),
       .command = "SaveMemoryReaction",
       .notice = "The reaction to this memory has been saved.",
       .filedIn = "MemoryReaction"},
      {.scene = "carePlan_FDN_Edit",
       .fill = [](Driver& d) { Comment(d, " Toast and jam.", 1); },
       .save = Taps({"Save"}),
       .command = "SaveClientNutrition",
       .notice = "Food, Drink & Nutrition saved!",
       .filedQuery = "SELECT COUNT(*) FROM ResidentNutrition WHERE ClientID = 7 AND FoodLikes LIKE '% Toast and jam.'"},
      // The home manager cancels the ending of Edith's lactulose: a command
      // rather than a post, and the home files who cancelled it.
      {.scene = "prescriptionView",
       .fill =
           [](Driver& d) {
             core::State().StaffIndex = 104;
             core::State().AdminFlag = 1;
             platform::HideOverlay(platform::Effect::None, 0);
             d.Settle();
             d.Overlay("prescriptionView",
                       platform::MakeParams({{"PrescriptionID", "4104"}, {"ClientName", "Edith Carr"}}));
           },
       .save = Taps({"Cancel", "Yes"}),
       .command = "CancelEnding",
       .notice = "The ending of the prescription has been cancelled.",
       .filedQuery = "SELECT COUNT(*) FROM PrescriptionEndingCancelled",
       .restore = "UPDATE Prescription SET Status = 'Ending', EndDate = date('now', 'localtime', '+4 days') "
                  "WHERE PrescriptionID = 4104"},
      // A note for the first resident of the list, saved with the others'.
      {.scene = "handoverNote",
       .fill = [](Driver& d) { Comment(d, "Settled after lunch", 1); },
       .save = Taps({"Add Handover Note", "Yes"}),
       .command = "CreateHandoverNote",
       .notice = "Your handover note record has been saved."},
      // Edith found on her bedroom floor, "Myself" recording it; the first
      // check scrolls the form to the people, the second to the description.
      {.scene = "recordIncident",
       .fill =
           [](Driver& d) {
             Choose(d, "Summary of Incident:", "Resident found on the floor");
             Choose(d, "Location of Incident:", "Bedroom");
             ASSERT_TRUE(d.Tap("Save Incident"));
             ASSERT_TRUE(d.Tap("OK"));
             d.Wait(1100);
             // The resident list, under the question's choices.
             std::optional<Seen> residents = StackedField(d, "Who are you recording this incident for:", 2);
             ASSERT_TRUE(residents) << Shown(d);
             d.TapAt(residents->x + residents->w / 2, residents->y + residents->h / 2);
             ASSERT_TRUE(d.Tap("Edith Carr")) << Shown(d);
             ASSERT_TRUE(d.Tap("Save Incident"));
             ASSERT_TRUE(d.Tap("OK"));
             d.Wait(1100);
             Comment(d, "Found sitting on the floor by her bed.", 1);
           },
       .save = Taps({"Save Incident", "Yes"}),
       .command = "RecordIncident2",
       .notice = "Your incident has been saved.",
       .filedIn = "IncidentRecord"},
      // The settling round for every resident on it, the comment built
      // from the home's lists.
      // Priya links her web-edition account: her address, then her
      // password, which maps the two accounts; the form then opens.
      {.scene = "cloud_Email_Password",
       .fill =
           [](Driver& d) {
             core::CoolEdit_SetText("txtEmailAddress", "priya.nair@brightside.example");
             ASSERT_TRUE(d.Tap("Continue..."));
             d.Settle();
             ASSERT_TRUE(d.Sees("Enter your cloud password:")) << Shown(d);
             core::CoolEdit_SetText("txtPassword", "Brightside&Cloud9");
           },
       .save = Taps({"Continue..."}),
       .command = "TW2_CredentialsCheck",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM HubAccount WHERE StaffID = 105 AND Active = 1",
       .looksSaved = [](const Driver&) { return !platform::OpenWebViews().empty(); },
       .restore = "DELETE FROM HubAccount WHERE StaffID = 105"},
      {.scene = "customMonitoringMulti",
       .fill = Taps({"Select All", "Build...", "Continue..."}),
       .save = Taps({"Save Changes"}),
       .command = "MonitoringSaveCustomMulti",
       .filedIn = "CustomMultiEntry"},
      // The home's own form: a save shows the note it wrote.
      {.scene = "customMonitoringSingle2",
       .fill = Taps({"Dentures"}),
       .save = Taps({"Save Details", "Yes"}),
       .command = "SaveCustomSingleForm2",
       .notice = "",
       .filedIn = "CustomEntry",
       .looksSaved = [](const Driver& d) { return d.Sees("Note Detail..."); }},
      {.scene = "memoryBox",
       .fill = [](Driver& d) { Comment(d, "Tea on the pier at Whitby.", 1); },
       .save = Taps({"Save Memory"}),
       .command = "SaveMemory",
       .notice = "Your memory has been saved.",
       .filedIn = "MemoryBox"},
      // Ivy Marchetti's granddaughter in the key contact editor: her
      // forename as she spells it, then her record deleted.
      {.scene = "contact_add2",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Sofia")) << Shown(d);
             ASSERT_TRUE(platform::FocusedTextField().Exists()) << Shown(d);
             platform::FocusedTextField().SetText("");
             ASSERT_TRUE(d.Type("Sophia"));
             ASSERT_TRUE(d.Tap("Continue"));
           },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "ContactUpdate",
       .filedQuery = "SELECT COUNT(*) FROM Contact WHERE ContactID = 1522 AND Forename = 'Sophia'"},
      {.scene = "contact_add2",
       .fill = [](Driver& d) { ASSERT_TRUE(d.Sees("Edit Contact - Ms Sofia Marchetti")) << Shown(d); },
       .save = Taps({"Delete Record", "Yes"}),
       .command = "ContactDelete",
       .notice = "Contact Deleted",
       .filedQuery = "SELECT -COUNT(*) FROM Contact"},
      // Edith Carr's diagnoses with a line added, and her history entry of
      // spring 2019 given its month, then removed.
      {.scene = "carePlan_medicalHistoryEditTop",
       .fill = [](Driver& d) { Comment(d, "Wears glasses for reading."); },
       .save = Taps({"Save Changes", "Yes"}),
       .command = "SaveMedicalDiagnoses",
       .notice = "",
       .filedQuery =
           "SELECT COUNT(*) FROM MedicalDiagnoses WHERE ClientID = 7 AND Diagnoses LIKE '%glasses for reading%'",
       .looksSaved = LeavesOn("carePlan_medicalHistory")},
      {.scene = "carePlan_medicalHistoryEditBottom",
       .fill = [](Driver& d) { Enter(d, "Date Description:", "April 2019"); },
       .save = Taps({"Update"}),
       .command = "SaveMedicalHistory",
       .notice = "",
       .filedQuery =
           "SELECT COUNT(*) FROM MedicalHistory WHERE MedicalHistoryID = 801 AND DateDescription = 'April 2019'",
       .looksSaved = LeavesOn("carePlan_medicalHistory")},
      {.scene = "carePlan_medicalHistoryEditBottom",
       .fill = [](Driver& d) { ASSERT_TRUE(d.Sees("01/04/2019")) << Shown(d); },
       .save = Taps({"Remove Entry", "Yes"}),
       .command = "RemoveMedicalHistory",
       .notice = "",
       .filedQuery = "SELECT -COUNT(*) FROM MedicalHistory",
       .looksSaved = LeavesOn("carePlan_medicalHistory")},
      // The default group's COVID-19 checks switched on; the panel goes
      // back to its help once saved.
      {.scene = "noteFiltering",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("COVID-19 Checks")) << Shown(d);
             ASSERT_TRUE(TapField(d, "Filter", 2));  // the panel's switch, under its caption
           },
       .save = Taps({"Update"}),
       .command = "UpdateNoteFilter",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM NoteFilterState WHERE GroupID = 1 AND FilterIndex = 5 AND IsOn = 1",
       .looksSaved = [](const Driver& d) { return d.Sees("Add New Filter"); },
       .restore = "UPDATE NoteFilterState SET IsOn = 0 WHERE GroupID = 1 AND FilterIndex = 5"},
      // A group of the day shift that leaves bed changes out.
      {.scene = "noteFiltering_AddGroup",
       .fill =
           [](Driver& d) {
             Key(d, "Group Name:", "Day Shift");
             ASSERT_TRUE(d.Tap("Bed Changes", 2)) << Shown(d);
           },
       .save = Taps({"Create Filter"}),
       .command = "CreateNoteFilterGroup",
       .notice = "Filter Group created successfully",
       .filedIn = "NoteFilterGroup",
       .restore = "DELETE FROM NoteFilterGroup WHERE Name = 'Day Shift'"},
      // The home's manager leaves Edith's fall out of the statistics; the
      // record, fetched again, offers to count it again.
      {.scene = "IncidentRecord",
       .fill = [](Driver& d) { ASSERT_TRUE(d.Sees("Resident found on the floor")) << Shown(d); },
       .save = Taps({"Exclude", "Yes"}),
       .command = "ExcludeIncident",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM IncidentRecord WHERE Excluded = 1",
       .looksSaved = [](const Driver& d) { return d.Sees("Include"); },
       .restore = "UPDATE IncidentRecord SET Excluded = 0, ExcludedBy = NULL, ExcludedAt = NULL"},
      // And counts it again, once it has been left out.
      {.scene = "IncidentRecord",
       .fill = [](Driver& d) { ASSERT_TRUE(d.Sees("Resident found on the floor")) << Shown(d); },
       .save = Taps({"Include", "Yes"}),
       .command = "IncludeIncident",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM IncidentRecord WHERE Excluded = 0",
       .looksSaved = [](const Driver& d) { return d.Sees("Exclude"); },
       .prepare =
           [](Driver& d) {
             d.Home()->Query(
                 "UPDATE IncidentRecord SET Excluded = 1, ExcludedBy = 104, "
                 "ExcludedAt = datetime('now', 'localtime') WHERE IncidentID = 3301");
           },
       .restore = "UPDATE IncidentRecord SET Excluded = 0, ExcludedBy = NULL, ExcludedAt = NULL"},
      // A line in the post-incident log of Edith's fall; the panel closes
      // once it is kept.
      {.scene = "IncidentRecord",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("View Log"));
             Comment(d, "GP rang back: no change to her medication.", 1);
           },
       .save = Taps({"Add to Log"}),
       .command = "SaveIncidentLog",
       .notice = "",
       .filedIn = "IncidentLogEntry",
       .looksSaved = [](const Driver& d) { return !d.Sees("Add Entry:") && d.OverlayName() == "IncidentRecord"; }},
      // A new entry of Edith Carr's simple medication profile: a medicine of
      // the home's list, a morning dose and a reason.
      {.scene = "amendMedication",
       .fill =
           [](Driver& d) {
             auto front = [&d](const std::string& text) {
               std::optional<Seen> last;
               for (const auto& t : d.Texts())
                 if (t.text == text) last = t;
               return last;
             };
             // The drop-down of the last caption that reads so (the form
             // over the profile shows the same words).
             auto choose = [&](const std::string& caption, const std::string& choice) {
               int count = 0;
               for (const auto& t : d.Texts()) count += Trimmed(t.text) == caption;
               ASSERT_GT(count, 0) << "no " << caption << " in" << Shown(d);
               ASSERT_TRUE(TapField(d, caption, count));
               // The home's medicines are more than the drop-down shows.
               for (int i = 0; i < 12 && !front(choice); ++i) {
                 d.Drag(400, 600, 400, 480);
                 d.Wait(1500);
               }
               TapFront(d, choice);
             };
             choose("Medicine Name:", "Donepezil 10mg tablets");
             d.Drag(512, 600, 512, 150);
             d.Wait(1500);
             choose("Morning:", "1");
             Comment(d, "Memory, as the clinic advised");
           },
       .save = Taps({"Add Medication", "Yes"}),
       .command = "AddMedication",
       .notice = "Your medication has been updated.",
       .filedIn = "MedicationProfileEntry"},
      // Her amlodipine's entry saved as it stands, then her metformin's ended.
      {.scene = "amendMedication",
       .fill =
           [](Driver& d) {
             platform::HideOverlay(platform::Effect::None, 0);
             d.Settle();
             d.Overlay("amendMedication", platform::MakeParams({{"MedicationID", "6101"}}));
           },
       .save = Taps({"Update Medication", "Yes"}),
       .command = "UpdateMedication",
       .notice = "Your medication has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM MedicationProfileEntry WHERE UpdatedAt IS NOT NULL"},
      {.scene = "amendMedication",
       .fill =
           [](Driver& d) {
             platform::HideOverlay(platform::Effect::None, 0);
             d.Settle();
             d.Overlay("amendMedication", platform::MakeParams({{"MedicationID", "6102"}}));
           },
       .save = Taps({"End Medication", "Yes"}),
       .command = "EndMedicationRecord",
       .notice = "Your medication has been updated.",
       .filedQuery = "SELECT COUNT(*) FROM MedicationProfileEntry WHERE Active = 0"},
      // New risk assessments for Edith Carr, each a whole assessment filed
      // anew. The question's Yes stands over forms that have Yes buttons of
      // their own, so it is the last Yes drawn.
      {.scene = "carePlan_riskAssessments_GeneralEdit",
       .fill = Taps({"btn_3_0.png"}),
       .save = RiskSave,
       .command = "General_Risk_Assessment",
       .filedIn = "RiskAssessment"},
      {.scene = "carePlan_riskAssessments_MedicationEdit",
       .fill = Taps({"No"}),
       .save = RiskSave,
       .command = "Medication_Risk_Assessment",
       .filedIn = "RiskAssessment"},
      {.scene = "carePlan_riskAssessments_FallsEdit",
       .fill = [](Driver&) {},
       .save = RiskSave,
       .command = "Falls_Risk_Assessment",
       .filedIn = "RiskAssessment"},
      {.scene = "carePlan_riskAssessments_BedRailEdit",
       .fill = Taps({"No"}),
       .save = RiskSave,
       .command = "Bed_Rail_Risk_Assessment",
       .filedIn = "RiskAssessment"},
      {.scene = "carePlan_riskAssessments_BurnsEdit",
       .fill = [](Driver&) {},
       .save = RiskSave,
       .command = "Burns_Risk_Assessment",
       .filedIn = "RiskAssessment"},
      {.scene = "carePlan_riskAssessments_MHEdit",
       .fill = [](Driver&) {},
       .save = RiskSave,
       .command = "MH_Risk_Assessment",
       .filedIn = "RiskAssessment"},
      // A change proposed to the overview of Edith Carr's review, from her
      // summary: it waits for the next review, and the overlay goes back to
      // what the review says.
      {.scene = "careReviewInfo",
       .fill = Taps({"Propose a Change"}),
       .save = Taps({"Save", "Yes"}),
       .command = "SaveCRQuiddleChanges",
       .notice = "Your proposed changes will be reviewed.",
       .filedIn = "CareReviewProposal",
       .looksSaved = [](const Driver& d) { return d.Sees("Propose a Change"); },
       .prepare = [](Driver&) { core::State().ShowCRProposeChanges = "1"; }},
      // Edith's power of attorney linked to her eating and drinking domain:
      // the overlay closes and tells the section page beneath.
      {.scene = "documentLibraryOverlay",
       .fill = [](Driver&) { core::State().RecordsChanged = 0; },
       .save = Taps({"Link Document"}),
       .command = "SaveCareReviewReference_Document",
       .notice = "",
       .filedIn = "CareReviewDocRef",
       .looksSaved =
           [](const Driver& d) { return d.OverlayName().empty() && core::State().RecordsChanged.Text() == "1"; }},
      // Edith's evacuation plan as it stands, and her smoking assessment with
      // its first question rated anew.
      {.scene = "carePlan_riskAssessments_PEEPSEdit",
       .fill = [](Driver&) {},
       .save = RiskSave,
       .command = "PEEPS_Risk_Assessment",
       .filedIn = "RiskAssessment"},
      {.scene = "carePlan_riskAssessments_GenericEdit",
       .fill = Taps({"High"}),
       .save = RiskSave,
       .command = "Generic_Risk_Assessment",
       .filedIn = "RiskAssessment"},
      // A capacity assessment with its decision area and decision.
      {.scene = "MentalCapacityAssessment",
       .fill =
           [](Driver& d) {
             Choose(d, "Select broad decision area:", "Medication");
             Comment(d, "Whether Edie can manage her own tablets");
           },
       .save =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Save Assessment"));
             TapFront(d, "Yes");
           },
       .command = "AddMentalCapacityAssessment2",
       .notice = "Mental Capacity Assessment Saved",
       .filedIn = "MentalCapacityAssessment"},
      // The newer form: its decision area and decision, saved at once.
      {.scene = "AddNewMCA",
       .fill =
           [](Driver& d) {
             Choose(d, "Select broad decision area:", "Medication");
             core::SetMultiLineTextById("DecisionUnderReview", "Whether Edie can manage her own tablets");
           },
       .save = Taps({"Save"}),
       .command = "AddNewMCA",
       .notice = "Mental Capacity Assessment added successfully!",
       .filedIn = "MentalCapacityAssessment"},
      // Walter's expired assessment renewed for the home's period.
      {.scene = "MentalCapacity",
       .fill = [](Driver&) {},
       .save = Taps({"Continue..."}),
       .command = "acknowledgeMentalCapacity",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM MentalCapacityAssessment WHERE Decided IS NOT NULL",
       // Closed with the result that has the task list read again.
       .looksSaved =
           [](const Driver& d) {
             return d.OverlayName() != "MentalCapacity" && core::State().RecordsChanged.Text() == "1";
           },
       .restore = "UPDATE MentalCapacityAssessment SET Decided = NULL, DecidedBy = NULL, DecidedOn = NULL "
                  "WHERE AssessmentID = 8812"},
      // Edith's consent to night checks, shown by a nod and witnessed by staff.
      {.scene = "consent1",
       .fill =
           [](Driver& d) {
             Choose(d, "Select Consent Type:", "Room checks at night");
             // Has the capacity: "Yes"; able to sign: "No", the second radio of its line.
             ASSERT_TRUE(TapOnRow(d, "Yes:"));
             ASSERT_TRUE(TapOnRow(d, "Yes:", 2, 2));
             Choose(d, "Method to Indicate Consent:", "Nodded or gestured agreement");
             Choose(d, "Witnessed By:", "Member of Staff");
           },
       .save =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Save Consent"));
             TapFront(d, "Yes");
           },
       .command = "SaveConsent",
       .filedIn = "ConsentRecord"},
      // A pre-admission assessment for Paul Whitaker's father, from his
      // enquiry; Edna Pryce's assessment removed; Harold Baines admitted.
      {.scene = "PreAssessment_Home",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Add New"));
             Choose(d, "Use an Enquiry:", "Paul Whitaker");
             Choose(d, "Type:", "Respite Resident");
             Choose(d, "Title:", "Mr");
             Choose(d, "Gender:", "Male");
             ASSERT_TRUE(TapField(d, "DOB:"));
             ASSERT_TRUE(d.Tap("14"));
             Choose(d, "CSG:", "Nursing");
           },
       .save = Taps({"Continue..."}),
       .command = "AddNewPreAssessmentClient",
       .filedIn = "PreAssessment"},
      {.scene = "PreAssessment_Home",
       .fill = Taps({"Edna Pryce"}),
       .save = Taps({"Remove", "Yes"}),
       .command = "RemovePreAssessment",
       .filedQuery = "SELECT -COUNT(*) FROM PreAssessment WHERE Active = '1'",
       .restore = "UPDATE PreAssessment SET Active = '1' WHERE AssessmentID = '8'"},
      {.scene = "PreAssessment_Home",
       .fill = Taps({"Harold Baines"}),
       .save = Taps({"Process", "Yes"}),
       .command = "ProcessAssessment",
       .filedIn = "Resident",
       .restore = "UPDATE PreAssessment SET Active = '1', AdmittedAs = NULL WHERE AssessmentID = '5'"},
      // Saves sent as plain commands. Edith Carr's new care review, which
      // opens once the home gives its number.
      {.scene = "careReviewStart",
       .fill = [](Driver&) {},
       .save = Taps({"Start New Review"}),
       .command = "StartCareReview",
       .notice = "",
       .filedIn = "CareReview",
       .looksSaved = [](const Driver& d) { return d.Scene() == "careReviewBegin"; },
       .params =
           [] {
             return platform::MakeParams({{"ClientID", 7007}, {"ClientName", "Edith Carr"}});
           }},
      // Her newest note linked to her skin care section: the search closes.
      {.scene = "noteSearch",
       .fill = [](Driver&) {},
       .save = Taps({"Select Note >>"}),
       .command = "SaveCareReviewReference",
       .notice = "",
       .filedIn = "CareReviewNoteRef",
       .looksSaved = LeavesOn("handover")},
      // The clinical filter group deleted: the default group shows again.
      {.scene = "noteFiltering",
       .fill = [](Driver& d) { Choose(d, "Filter Group", "Clinical (Include)"); },
       .save = Taps({"crossiconsmall.jpg", "Yes"}),
       .command = "DeleteNoteFilterGroup",
       .notice = "Group has been successfully deleted.",
       .filedQuery = "SELECT 1 - COUNT(*) FROM NoteFilterGroup WHERE GroupID = 4"},
      // Marta Kowalczyk signs in to work at the face terminal: her PIN, her
      // face, no message to read.
      {.scene = "loginFace",
       .fill = [](Driver&) {},
       .save =
           [](Driver& d) {
             for (const char* key : {"4", "8", "2", "6"}) ASSERT_TRUE(d.Tap(key)) << Shown(d);
             QueuePhoto(d);
             ASSERT_TRUE(d.Tap("faceScan.png")) << Shown(d);
           },
       .command = "SignIn",
       .notice = "Sign In Successful",
       .filedQuery = "SELECT COUNT(*) FROM Shift WHERE StaffID = 103 AND SignedOutAt IS NULL"},
      // Amy Holt's first unread message taken as read: the next one shows.
      {.scene = "staffMessages2",
       .fill = [](Driver&) {},
       .save = Taps({"Next Message"}),
       .command = "AcknowledgeMessage",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM StaffMessage WHERE StaffID = 101 AND ReadOn IS NOT NULL",
       .looksSaved = [](const Driver& d) { return d.Sees("This message includes an attachment"); },
       // The reader keeps no message on show once its reading is lost.
       .keepsEntries = false},
  };
}

}  // namespace driver::saves
