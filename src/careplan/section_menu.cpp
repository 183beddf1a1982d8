// The care plan's section menu: the sections a member of staff may open, in
// groups under their headings, or the sections a relative's portal
// configuration allows. A choice is logged on the home's server before it
// is handed back; the home may refuse it. The older look is the same menu on
// a framed picture panel with button pictures, and a pre-admission
// assessment's menu is that panel with the assessment's four parts, handed
// back without a log (nobody's care plan is opened).
#include <string>
#include <vector>

#include "careplan/replies.h"
#include "careplan/section_menu.h"
#include "core/link/server_link.h"
#include "core/navigation/section_maps.h"
#include "core/relatives.h"
#include "core/screen.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"

namespace careplan {
namespace {

using core::State;
using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;

// The demonstration site logs nothing.
constexpr const char* kDemonstrationSite = "SITQRVMPLK47";

constexpr double kPanelWidth = 400, kListLeft = 20, kListWidth = 360;
constexpr double kRowHeight = 70;
// The list shows whole rows: ten on the white panel, eight under the older
// panel's label.
struct ListPlace {
  double top, height;
};
constexpr ListPlace kOnPanel{34, 10 * kRowHeight}, kUnderLabel{130, 600};

// How the two looks differ.
struct MenuLook {
  bool older;            // the rows of the older menu
  bool headingPictures;  // a picture beside each heading, else underlined
  double headingHeight;
  bool pressedHighlight;
  bool framedPanel;  // the picture panel with its close picture, else the white panel with a tab
  bool assessment = false;
  bool family = false;  // the older relatives' sections, chosen without a log
};

constexpr MenuLook kCurrent{false, true, kRowHeight, true, false};
constexpr MenuLook kOlder{true, false, 40, false, true};
constexpr MenuLook kAssessment{true, false, 40, false, true, true};
constexpr MenuLook kFamily{true, false, 40, false, true, false, true};

std::string Caption(int section, bool older) {
  auto& s = State();
  switch (section) {
    case 10:
      return "Summary";
    case 53:
      return "About Me";
    case 1:
      return "Personal Details";
    case 3:
      return "Key Contacts";
    case 9:
      return s.CareNoun.Text() + " Notes";
    case 5:
      return s.CareNoun.Text() + " Review";
    case 52:
      return "Consents & Capacity";
    case 6:
      return "Risk Assessments";
    case 11:
      return "Memory Box Items";
    case 12:
      return "Food, Drink & Nutrition";
    case 26:
      return "Checklists";
    case 13:
      return "Monitoring Analysis";
    case 14:
      return "Incident Analysis";
    case 25:
      return "History / Diagnoses";
    case 7:
    case 20:
      return "Medication Profile";
    case 21:
      return "Electronic MAR";
    case 22:
      return "Health Issues";
    case 8:
      return older ? "Medical Visits" : "Professional Visits";
    case 4:
      return "Linked Documents";
    case 2:
      return "Life History";
  }
  return "";
}

// The staff menu, in its order: the medication sections follow UsingMed (0
// the simple profile; any other value, or none, the full one) and the
// incident analysis HideIncidents.
}  // namespace

std::vector<CarePlanMenuRow> StaffMenuRows(bool older) {
  auto& s = State();
  std::vector<CarePlanMenuRow> rows;
  auto heading = [&](const char* caption, const char* picture) { rows.push_back({0, caption, picture}); };
  auto sections = [&](std::initializer_list<int> numbers) {
    for (int n : numbers) rows.push_back({n, Caption(n, older), ""});
  };
  if (older) sections({10});
  heading("Essentials", "essential.png");
  if (older)
    sections({53, 1, 3, 9, 5, 52, 6, 11, 12, 26});
  else
    sections({10, 53, 1, 3, 9, 5, 52, 6, 11, 12, 26});
  heading("Analysis", "analysis.png");
  sections({13});
  if (!core::Is(s.HideIncidents, 1)) sections({14});
  heading("Medical", "medical.png");
  sections({25});
  if (s.UsingMed.Number() == 0.0)
    sections({7});
  else
    sections({20, 21});
  sections({22, 8});
  heading("Other Areas", "other.png");
  sections({4, 2});
  return rows;
}

std::vector<CarePlanMenuRow> AssessmentMenuRows() {
  return {{50, "Assessment Home", ""}, {1, "Personal Details", ""}, {5, "Care Review", ""}, {51, "Cost of Care", ""}};
}

// The relatives' menu: the configuration's "View Care Plan" rows that are
// enabled and name a section, in the configuration's order.
std::vector<CarePlanMenuRow> FamilyMenuRows(const platform::List& levels) {
  struct Section {
    const char* caption;
    int picture;
  };
  // The picture number is the section's up to 3 and one more after it.
  static constexpr Section kSections[] = {
      {"Personal Details", 1}, {"Life History", 2},   {"Key Contacts", 3},       {"Care Review", 5},
      {"Risk Assessments", 6}, {"Medical Visits", 7}, {"Medication Profile", 8}, {"Notes", 9}};
  std::vector<CarePlanMenuRow> rows;
  for (size_t n = 0; n < std::size(kSections); ++n) {
    if (n >= levels.size() || levels[n].NumberOr(0) <= 0) continue;
    rows.push_back(
        {static_cast<int>(n + 1), kSections[n].caption, "CPButton" + std::to_string(kSections[n].picture) + ".png"});
  }
  return rows;
}

std::vector<CarePlanMenuRow> RelativesMenuRows(const core::PortalConfig& config) {
  std::vector<CarePlanMenuRow> rows;
  for (const core::PortalConfigRow& r : config.Entries())
    if (r.area == "View Care Plan" && r.on && r.section > 0)
      rows.push_back({static_cast<int>(r.section), r.caption, ""});
  return rows;
}

namespace {

template <const MenuLook& Look>
class SectionMenu final : public core::Screen {
  void Create(const platform::Params&) override {
    DisplayObject block = platform::NewRect(512, 384, 1024, 768);
    block.SetFill(core::theme::kScrim.WithAlpha(0.3f));
    block.OnTouch([](const TouchEvent&) { return true; });
    View().Insert(block);
    if (Look.framedPanel) {
      View().Insert(core::StandardImage(
          {.name = "crReviewOverlay.png", .x = kPanelWidth / 2, .y = 384, .width = kPanelWidth, .height = 768}));
      View().Insert(core::StandardImage(
          {.name = "closeWindow.png", .x = kPanelWidth - 34, .y = 60, .listener = [](const TouchEvent& e) {
             return CloseWithoutChoice(e);
           }}));
      DisplayObject label = platform::NewText({.text = Look.assessment ? std::string("Assessment Sections:")
                                                       : Look.family   ? std::string("Care Plan Sections:")
                                                                       : State().CareNoun.Text() + " Plan Sections:",
                                               .font = "Arial-Bold",
                                               .size = 20,
                                               .color = core::theme::kInk});
      label.SetAnchor(0, 0.5).SetPosition(kListLeft, 100);
      View().Insert(label);
    } else {
      DisplayObject panel = platform::NewRect(kPanelWidth / 2, 384, kPanelWidth, 768);
      panel.SetFill(platform::colors::kWhite);
      panel.OnTouch([](const TouchEvent&) { return true; });
      View().Insert(panel);
      View().Insert(
          core::CarePlanSectionsTab(kPanelWidth + 20, [](const TouchEvent& e) { return CloseWithoutChoice(e); }));
    }
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    // Built afresh at every showing; nothing is kept between them.
    if (Look.assessment) return Fill(AssessmentMenuRows());
    if (Look.family) return Fill(FamilyMenuRows(State().FF.AsList()));
    if (!core::RelativesMode()) return Fill(StaffMenuRows(Look.older));
    core::FetchPortalConfig(guard(),
                            {.read = [this](const core::PortalConfig& config) { Fill(RelativesMenuRows(config)); },
                             .failed = [this] { Fill({}); }});
  }

  static bool CloseWithoutChoice(const TouchEvent& e) {
    if (e.phase == platform::TouchPhase::Ended && !State().NetworkCallOn.Truthy()) Close();
    return true;
  }
  static void Close() { platform::HideOverlay(platform::Effect::SlideLeft, 400); }

  void Fill(std::vector<CarePlanMenuRow> rows) {
    rows_ = std::move(rows);
    list_.View().Remove();
    ListPlace place = Look.framedPanel ? kUnderLabel : kOnPanel;
    list_ = platform::TableView({.left = kListLeft,
                                 .top = place.top,
                                 .width = kListWidth,
                                 .height = place.height,
                                 .backgroundColor = std::nullopt,
                                 .noLines = true,
                                 .onRowRender = [this](const platform::TableRow& row) { Render(row, false); },
                                 .onRowTouch = [this](const platform::RowTouchEvent& e) { Touched(e); }});
    View().Insert(list_.View());
    for (const CarePlanMenuRow& row : rows_) {
      bool heading = row.templateID <= 0;
      // A press shows in the row's caption and arrow, not in its ground.
      Color ground =
          !heading && Shown(row) && !Look.framedPanel ? core::theme::kSectionShown : platform::colors::kWhite;
      list_.InsertRow(
          {.height = heading ? Look.headingHeight : kRowHeight, .rowColor = ground, .rowOverColor = ground});
    }
    Ready();
  }

  static bool Shown(const CarePlanMenuRow& row) { return State().cplanIndex.Number() == row.templateID; }

  // Draws a row's content; `again` replaces what it drew before (a press
  // changes the colours), otherwise the row has just been built.
  void Render(const platform::TableRow& row, bool pressed, bool again = false) {
    const CarePlanMenuRow& r = rows_[static_cast<size_t>(row.index - 1)];
    // The list's own row background comes first; what the row shows goes in
    // a group of its own after it.
    DisplayObject built = row.group;
    if (again) built.Child(built.NumChildren() - 1).Remove();
    DisplayObject group = platform::NewGroup();
    built.Insert(group);
    double middle = row.height / 2;
    if (r.templateID <= 0) {
      double left = 10;
      if (Look.headingPictures) {
        group.Insert(core::StandardImage({.name = r.Image, .x = 30, .y = middle, .width = 40, .height = 40}));
        left = 60;
      }
      DisplayObject label =
          platform::NewText({.text = r.DisplayName,
                             .font = "Arial-Bold",
                             .size = 19,
                             .color = Look.headingPictures ? core::theme::kKitTeal : core::theme::kInk});
      label.SetAnchor(0, 0.5).SetPosition(left, middle);
      group.Insert(label);
      if (!Look.headingPictures) {
        DisplayObject line = platform::NewRect(left + label.Width() / 2, middle + 12, label.Width(), 1.5);
        line.SetFill(core::theme::kInk);
        group.Insert(line);
      }
      return;
    }
    bool lit = Shown(r) || (pressed && Look.pressedHighlight);
    if (Look.family) {
      // The section's own picture carries its caption; the one on screen is
      // not marked.
      group.Insert(core::StandardImage(
          {.name = r.Image, .x = row.width / 2, .y = middle, .width = row.width - 10, .height = kRowHeight - 14}));
      return;
    }
    if (Look.framedPanel) {
      group.Insert(core::StandardImage({.name = Shown(r) ? "cplan_button_select.png" : "cplan_button.png",
                                        .x = row.width / 2,
                                        .y = middle,
                                        .width = row.width - 10,
                                        .height = kRowHeight - 14}));
      DisplayObject label = platform::NewText({.text = r.DisplayName,
                                               .font = "Arial-Bold",
                                               .size = 17,
                                               .align = platform::Align::Center,
                                               .color = Shown(r) ? core::theme::kInkOnDark : core::theme::kKitInk});
      core::ResizeLabelForMaxWidth(label, row.width - 40);
      label.SetPosition(row.width / 2, middle);
      group.Insert(label);
      return;
    }
    DisplayObject label = platform::NewText({.text = r.DisplayName,
                                             .font = "Arial",
                                             .size = 18,
                                             .color = lit ? core::theme::kTealInk : core::theme::kKitInk});
    core::ResizeLabelForMaxWidth(label, row.width - 70);
    label.SetAnchor(0, 0.5).SetPosition(16, middle);
    group.Insert(label);
    group.Insert(core::StandardImage({.name = lit ? "arrow_green.png" : "arrow_black.png",
                                      .x = row.width - 26,
                                      .y = middle,
                                      .width = 20,
                                      .height = 20}));
    DisplayObject line = platform::NewRect(row.width / 2, row.height - 0.5, row.width - 16, 1);
    line.SetFill(core::theme::kLine);
    group.Insert(line);
  }

  void Touched(const platform::RowTouchEvent& e) {
    const CarePlanMenuRow& r = rows_[static_cast<size_t>(e.row.index - 1)];
    if (r.templateID <= 0 || State().NetworkCallOn.Truthy()) return;
    switch (e.phase) {
      case platform::RowTouchPhase::Press:
        return Render(e.row, true, true);
      case platform::RowTouchPhase::Cancelled:
      case platform::RowTouchPhase::Swipe:
        return Render(e.row, false, true);
      case platform::RowTouchPhase::Release:
        return Choose(r);
      case platform::RowTouchPhase::Tap:
        return;
    }
  }

  void Choose(const CarePlanMenuRow& row) {
    auto& s = State();
    auto allow = [](int section) {
      auto& st = State();
      st.RecordsChanged = 2;
      st.newIndex = section;
      // The family's numbers are not the staff menu's.
      if (!Look.family) st.cplanIndex = section;
    };
    if (Look.assessment || Look.family || s.SiteCode.Text() == kDemonstrationSite) {
      allow(row.templateID);
      return Close();
    }
    int section = row.templateID;
    core::MakeNetworkCall(guard(),
                          [allow, section](const core::NetworkResponseEvent& e) {
                            // Any reply without the word refuses the opening, the
                            // account's too: the user stays where they are.
                            if (core::SaysSuccess(e.response, "COMPLETED"))
                              allow(section);
                            else
                              State().RecordsChanged = 0;
                            Close();
                          },
                          "LogCarePlanAccess", {s.StaffIndex.Text(), s.ClientID.Text(), row.DisplayName});
  }

  std::vector<CarePlanMenuRow> rows_;
  platform::TableView list_;
};

platform::SceneRegistrar<SectionMenu<kCurrent>> current("carePlanOverlay");
platform::SceneRegistrar<SectionMenu<kOlder>> older("carePlanOverlay_old");
platform::SceneRegistrar<SectionMenu<kAssessment>> assessment("assessmentOverlay");
platform::SceneRegistrar<SectionMenu<kFamily>> family("carePlanOverlayFF");

}  // namespace
}  // namespace careplan
