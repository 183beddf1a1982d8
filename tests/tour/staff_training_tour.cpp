// Tour rows of training, induction and supervisions.
#include "core/state/session.h"
#include "platform/value.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

using platform::MakeParams;

// The home manager, who runs supervisions and keeps the training matrix.
void Manager(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 104;
  s.StaffName = "Helen Marsh";
  // Both rights are set here and reach the supervision rows through Supervisor; NewStarter writes
  // neither of them.
  s.AdminFlag = 1;
  s.SeniorFlag = 1;
}

// The manager with her supervisions password accepted earlier in this run.
void Supervisor(Driver& d) {
  // Reuses Manager so that the supervision rows share its identity and flags; the password is the
  // only state added. Rows that name Manager directly do not set it.
  Manager(d);
  core::State().SupervisionPassword = "Willow*2026";
}

// The agency worker in her second week, part way through her induction.
void NewStarter(Driver&) {
  // Replaces the identity only and leaves the rights flags as they stand.
  auto& s = core::State();
  s.StaffIndex = 105;
  s.StaffName = "Priya Nair";
}

// Serves in two places: as params when supervisionsMain is the scene itself, and as overParams
// when it lies under one of the five overlays below. Overlays that pass a SupervisionID repeat 301
// as a literal, so a change here has to be made in those rows too.
platform::Params Record() { return MakeParams({{"SupervisionID", 301}}); }

TourRegistrar rows({
    {.scene = "MyInduction", .prepare = NewStarter},
    {.scene = "staffTraining", .prepare = Manager},
    {.scene = "staffTrainingPersonal", .prepare = Manager},
    {.scene = "trainingCourses", .prepare = Manager},
    {.scene = "trainingMandatory", .prepare = Manager},
    {.scene = "addTraining",
     .prepare = Manager,
     .params =
         [] {
           // The training belongs to 101, not to the signed-in manager, 104.
           return MakeParams({{"StaffIndex", 101},
                              {"StaffName", "Amy Holt"},
                              {"TrainingID", 2},
                              {"TrainingCourse", "Moving & Handling"}});
         },
     .overlayOver = "staffTraining"},
    {.scene = "amendTrainingCourse",
     .prepare = Manager,
     .params =
         [] {
           return MakeParams({{"TrainingID", 8},
                              {"Title", "Dementia Care Foundations"},
                              {"Type", "Workbook"},
                              {"CourseLocation", "In House"},
                              {"Status", 1}});
         },
     .overlayOver = "trainingCourses"},
    {.scene = "amendMandatoryTraining",
     .prepare = Manager,
     .params =
         [] {
           // pkIndex and TrainingID are separate keys that happen to share the value 1 here.
           // AssociatedIndex is passed as text, the other numbers as integers.
           return MakeParams({{"pkIndex", 1},
                              {"TrainingID", 1},
                              {"TrainingCourse", "Fire Safety Awareness"},
                              {"StaffArea", "Staff Category"},
                              {"AssociatedIndex", "2"},
                              {"AssociatedValue", "Care Staff"},
                              {"NumberMonths", 12}});
         },
     .overlayOver = "trainingMandatory"},
    {.scene = "supervisionsHome", .prepare = Supervisor},
    {.scene = "supervisionsMain", .prepare = Supervisor, .params = Record},
    {.scene = "supervisionsQuestion",
     .prepare = Supervisor,
     .params =
         [] {
           // The same supervision as Record opens underneath, so the question and the screen
           // behind it agree.
           return MakeParams({{"SupervisionID", 301}, {"QuestionID", 404}, {"MaxQuestions", 7}});
         },
     .overlayOver = "supervisionsMain",
     .overParams = Record},
    {.scene = "supervisionsAddQuestion",
     .prepare = Supervisor,
     .params =
         [] {
           // MaxQuestionID is a different key from the MaxQuestions of the row above, and takes 8
           // where that one takes 7.
           return MakeParams({{"SupervisionID", 301}, {"MaxQuestionID", 8}});
         },
     .overlayOver = "supervisionsMain",
     .overParams = Record},
    {.scene = "supervisionsAction",
     .prepare = Supervisor,
     .params =
         [] {
           // Carries no SupervisionID: in this row, 301 is given only to supervisionsMain, through
           // Record.
           return MakeParams({{"title", "Training"}, {"ActionID", 501}});
         },
     .overlayOver = "supervisionsMain",
     .overParams = Record},
    {.scene = "supervisionsRaiseAction",
     .prepare = Supervisor,
     .params =
         [] {
           return MakeParams({{"SupervisionID", 301}});
         },
     .overlayOver = "supervisionsMain",
     .overParams = Record},
    {.scene = "supervisionsViewLog",
     .prepare = Supervisor,
     .params =
         [] {
           return MakeParams({{"SupervisionID", 301}});
         },
     .overlayOver = "supervisionsMain",
     .overParams = Record},
});

}  // namespace
}  // namespace driver
