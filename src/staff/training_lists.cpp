// The training lists: one screen and a table of what tells its four scenes
// apart. The first three are the tabs of the training administration, under
// one heading and three radio tabs; the fourth is a member's own matrix.
//
//   scene                  reads                       columns                              opens
//   staffTraining          the staff list, the         staff, course, alert, last done      addTraining, for a
//                          courses, then the matrix                                         Warning or Urgent row
//                          under four filters
//   staffTrainingPersonal  the signed-in member's      course, alert, last done             addTraining, likewise
//                          matrix, in training order
//   trainingCourses        every course                course, type, location, status       amendTrainingCourse
//                                                                                           ("Add Course" too)
//   trainingMandatory      every mandatory rule        course, area, index, renew period    amendMandatoryTraining
//                                                                                           ("Add Record" too)
//
// An editor that saved hands back RecordsChanged 1, and the list is read
// again (the matrix with the filters as they stand); closed without a save
// it sends nothing.
//
// They stand on the analysis frame with the records' light band, their
// heading centred on it, and no options panel: the matrix's filters stand
// in the frame's row over the list, sent by its refresh picture. Their loads
// run in order on the screen base.
#include <string>
#include <vector>

#include "core/analysis_frame.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/foot_bar.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/radio_row.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "staff/staff_list.h"
#include "staff/staff_table.h"
#include "staff/training_rows.h"

namespace theme = core::theme;

namespace staff {
using namespace core;
namespace {

using platform::DisplayObject;

enum class Kind { Matrix, Personal, Courses, Mandatory };

struct ListShape {
  Kind kind;
  std::string heading;
  bool tabs;
  std::vector<TableColumn> columns;
  std::string addCaption;  // "" when there is no add button
  std::string caption;     // under the list
};

const ListShape& ShapeOf(Kind kind) {
  static const ListShape kMatrix{
      Kind::Matrix, "Manage Staff Training",
      true,         {{"Staff Name", 300}, {"Training Course", 380}, {"Status", 110, true}, {"Last Completed", 154}},
      "",           "Touch a record to update staff training"};
  static const ListShape kPersonal{Kind::Personal,
                                   "Your Training Matrix: Touch a record to update your training",
                                   false,
                                   {{"Training Course", 560}, {"Status", 160, true}, {"Last Completed", 224}},
                                   "",
                                   "Touch a record to update your training matrix"};
  static const ListShape kCourses{
      Kind::Courses, "Manage Staff Training",
      true,          {{"Training Course", 370}, {"Type", 190}, {"Course Location", 254}, {"Status", 130}},
      "Add Course",  "Touch a record to edit the course"};
  static const ListShape kMandatory{
      Kind::Mandatory,
      "Manage Staff Training",
      true,
      {{"Training Course", 330}, {"Staff Area", 190}, {"Associated Index", 254}, {"Renew Period", 170}},
      "Add Record",
      "Touch a record to edit the record"};
  switch (kind) {
    case Kind::Matrix:
      return kMatrix;
    case Kind::Personal:
      return kPersonal;
    case Kind::Courses:
      return kCourses;
    case Kind::Mandatory:
      return kMandatory;
  }
  return kMatrix;
}

// The drop-downs of the matrix's filters, by name, in their order.
constexpr const char* kFilters[] = {"trainingStaffFilter", "trainingCourseFilter", "trainingAlertFilter",
                                    "trainingOrderFilter"};
constexpr double kFilterY = 206, kFilterWidths[] = {230, 250, 170, 200};
constexpr double kTabsY = 158, kListLeft = 40, kListWidth = 944, kListBottom = 652;

class TrainingList : public AnalysisScreen {
 public:
  explicit TrainingList(Kind kind) : shape_(ShapeOf(kind)) {}

 private:
  AnalysisShape Shape() const override {
    return {.headerButtons = 1,
            .band = AnalysisBand::Light,
            .heading = shape_.heading,
            .left = kListLeft,
            .width = kListWidth,
            .furtherOptions = false};
  }

  void BuildBody() override {
    if (shape_.tabs) DrawTabs();
    if (!shape_.addCaption.empty())
      View().Insert(FootBar({.buttons = {{.caption = shape_.addCaption, .act = [this] { OpenEditor(-1); }}}}));
  }

  // No options panel: the matrix's filters stand in a row over the list.
  DisplayObject OptionsContent() const override { return {}; }
  void FillOptions(DisplayObject, double, double) override {}
  void Reload() override { Load(); }

  void DrawTabs() {
    size_t own = shape_.kind == Kind::Courses ? 1 : shape_.kind == Kind::Mandatory ? 2 : 0;
    tabs_.Make(View(), {.captions = {"View Matrix: ", "Training Courses: ", "Matrix Config: "},
                        .left = 200,
                        .centreY = kTabsY,
                        .fontSize = 17,
                        .chosen = own,
                        .onPress = [this, own](size_t index) {
                          if (index == own) return;
                          tabs_.Light(own);
                          static const char* kScenes[] = {"staffTraining", "trainingCourses", "trainingMandatory"};
                          LoadScreen(kScenes[index], {.effect = index < own ? "slideRight" : "slideLeft"});
                        }});
  }

  // The matrix reads the staff and the courses for its filters first, then
  // the list under them; the other lists read the list alone.
  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || asked_) return;
    asked_ = true;
    if (shape_.kind != Kind::Matrix) return Load();
    LoadInOrder(
        {.steps = {{.command = "GetStaffList",
                    .parameters = [] { return std::vector<std::string>{StaffListParam(StaffListUse::TrainingMatrix)}; },
                    .read =
                        [this](const std::string& reply) {
                          staffRows_ = ReadStaffList(reply, StaffListUse::TrainingMatrix);
                          return true;
                        }},
                   {.command = "GetTrainingList",
                    .readRows =
                        [this](const Rows& rows) {
                          courses_ = ReadRows<TrainingCourseRow>(rows);
                          DrawFilters();
                          return true;
                        }},
                   ListLoad()}});
  }

  void DrawFilters() {
    ChoiceList staff{{-1, "All Staff"}};
    for (const StaffListRow& s : staffRows_) staff.push_back({s.StaffID, s.StaffName});
    DrawFilterRow(
        {.y = kFilterY,
         .filters = {
             {kFilters[0], "Staff", kFilterWidths[0], staff},
             {kFilters[1], "Training Course", kFilterWidths[1], ActiveCourseChoices(courses_, {-1, "All Courses"})},
             {kFilters[2], "Alert", kFilterWidths[2], {{-1, "All Alerts"}, {1, "Good"}, {2, "Warning"}, {3, "Urgent"}}},
             {kFilters[3],
              "Order",
              kFilterWidths[3],
              {{1, "Order by Staff"}, {2, "Order by Training"}, {3, "Order by Alert"}}}}});
  }

  // The screen's list, with its parameters as they stand when it is sent.
  LoadStep ListLoad() {
    std::string command = shape_.kind == Kind::Courses     ? "GetTrainingList"
                          : shape_.kind == Kind::Mandatory ? "GetTrainingMandatory"
                                                           : "ViewTrainingMatrix";
    return {.command = command,
            .parameters =
                [this] {
                  std::vector<std::string> params;
                  if (shape_.kind == Kind::Matrix)
                    for (const char* f : kFilters) params.push_back(GetListValue(f, -1).Text());
                  if (shape_.kind == Kind::Personal) params = {State().StaffIndex.Text(), "-1", "-1", "2"};
                  return params;
                },
            .readRows =
                [this](const Rows& rows) {
                  Draw(rows);
                  return true;
                }};
  }

  void Load() { LoadInOrder({.steps = {ListLoad()}}); }

  void Draw(const Rows& rows) {
    std::vector<TableRow> cells;
    matrix_.clear();
    courses_.clear();
    rules_.clear();
    switch (shape_.kind) {
      case Kind::Matrix:
      case Kind::Personal:
        matrix_ = ReadRows<TrainingMatrixRow>(rows);
        for (const TrainingMatrixRow& r : matrix_) {
          std::string icon = TrainingAlertPicture(r.Status);
          if (shape_.kind == Kind::Matrix)
            cells.push_back({r.StaffName, r.TrainingCourse, icon, r.LastCompleted});
          else
            cells.push_back({r.TrainingCourse, icon, r.LastCompleted});
        }
        break;
      case Kind::Courses:
        courses_ = ReadRows<TrainingCourseRow>(rows);
        for (const TrainingCourseRow& c : courses_)
          cells.push_back({c.Title, c.Type, c.CourseLocation, c.Status == "0" ? "Active" : "Deactive"});
        break;
      case Kind::Mandatory:
        rules_ = ReadRows<MandatoryTrainingRow>(rows);
        for (const MandatoryTrainingRow& r : rules_)
          cells.push_back({r.CourseName, r.StaffArea, r.StaffAreaID, r.NumberMonths + " months"});
        break;
    }
    const double top = shape_.kind == Kind::Matrix ? 240 : shape_.tabs ? 186 : 148;
    table_.Show(View(),
                {.left = kListLeft,
                 .top = top,
                 .width = kListWidth,
                 .height = kListBottom - top,
                 .columns = shape_.columns,
                 .onTap = [this](size_t row) { OpenEditor(static_cast<long long>(row)); }},
                cells);
    if (!caption_) {
      caption_ = PlacedText(shape_.caption,
                            {.x = 512, .y = 672, .size = 16, .color = theme::kSoftInk, .anchorX = 0.5, .anchorY = 0.5});
      View().Insert(caption_);
    }
  }

  // A row from 0, or -1 for the add button.
  void OpenEditor(long long row) {
    auto& s = State();
    if (s.OverlayShow.Truthy() || s.NetworkCallOn.Truthy() || s.HaltNav.Truthy()) return;
    std::string overlay;
    platform::Params params;
    auto at = static_cast<size_t>(row);
    switch (shape_.kind) {
      case Kind::Matrix:
      case Kind::Personal: {
        if (row < 0 || at >= matrix_.size() || !matrix_[at].NeedsTraining()) return;
        const TrainingMatrixRow& r = matrix_[at];
        overlay = "addTraining";
        params = platform::MakeParams({{"StaffIndex", r.StaffID},
                                       {"StaffName", r.StaffName},
                                       {"TrainingID", r.TrainingID},
                                       {"TrainingCourse", r.TrainingCourse}});
        break;
      }
      case Kind::Courses:
        overlay = "amendTrainingCourse";
        if (row < 0) {
          params = platform::MakeParams({{"TrainingID", -1},
                                         {"Title", "Your new course"},
                                         {"Type", "Trainer Led"},
                                         {"CourseLocation", "In House"},
                                         {"Status", 0}});
        } else if (at < courses_.size()) {
          const TrainingCourseRow& c = courses_[at];
          params = platform::MakeParams({{"TrainingID", c.TrainingID},
                                         {"Title", c.Title},
                                         {"Type", c.Type},
                                         {"CourseLocation", c.CourseLocation},
                                         {"Status", c.Status}});
        } else {
          return;
        }
        break;
      case Kind::Mandatory:
        overlay = "amendMandatoryTraining";
        if (row < 0) {
          params = platform::MakeParams({{"pkIndex", -1}, {"NumberMonths", 36}});
        } else if (at < rules_.size()) {
          const MandatoryTrainingRow& r = rules_[at];
          params = platform::MakeParams({{"pkIndex", r.PKIndex},
                                         {"TrainingID", r.TrainingID},
                                         {"TrainingCourse", r.CourseName},
                                         {"StaffArea", r.StaffArea},
                                         {"AssociatedIndex", r.StaffAreaIndex},
                                         {"AssociatedValue", r.StaffAreaID},
                                         {"NumberMonths", r.NumberMonths}});
        } else {
          return;
        }
        break;
    }
    s.RecordsChanged = 0;
    s.OverlayShow = true;
    OverlayShow(overlay, "fade", params);
  }

  void OverlayEnded(const std::string&) override {
    auto& s = State();
    s.OverlayShow = false;
    if (s.RecordsChanged.NumberOr(0) != 1) return;
    s.RecordsChanged = 0;
    Load();
  }

  void Destroy() override {
    AnalysisScreen::Destroy();
    table_.Remove();
  }

  const ListShape& shape_;
  bool asked_ = false;
  RadioRow tabs_;
  std::vector<StaffListRow> staffRows_;
  std::vector<TrainingCourseRow> courses_;
  std::vector<TrainingMatrixRow> matrix_;
  std::vector<MandatoryTrainingRow> rules_;
  StaffTable table_;
  DisplayObject caption_;
};

template <Kind K>
struct TrainingListOf final : TrainingList {
  TrainingListOf() : TrainingList(K) {}
};

platform::SceneRegistrar<TrainingListOf<Kind::Matrix>> matrix("staffTraining");
platform::SceneRegistrar<TrainingListOf<Kind::Personal>> personal("staffTrainingPersonal");
platform::SceneRegistrar<TrainingListOf<Kind::Courses>> courses("trainingCourses");
platform::SceneRegistrar<TrainingListOf<Kind::Mandatory>> mandatory("trainingMandatory");

}  // namespace
}  // namespace staff
