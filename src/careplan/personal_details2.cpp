// The care plan's personal details: the resident's record (or a
// pre-admission assessment's) on tabs, read-only until "Edit Details" opens
// the tab on show for editing. The screen loads the record and its lists,
// holds the tab bar and the buttons, asks before a tab saves, covers the
// screen while the tab's saves run and loads everything again after them.
#include <memory>
#include <string>
#include <vector>

#include "careplan/personal_details2_common.h"
#include "careplan/personal_details_pictures.h"
#include "careplan/personal_details_record.h"
#include "careplan/section_frame.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/field_box.h"
#include "core/toolkit/rounded_buttons.h"
#include "core/toolkit/theme.h"

namespace careplan {
namespace {

using core::State;
using platform::DisplayObject;

// The tab bar under the resident header card (which ends at 180), and the
// area the tabs draw in.
constexpr double kBarY = 204, kBarRight = 968, kCaptionGap = 12, kLineY = 226;
// An assessment's section button stands at the left edge, over where the
// side tab of a resident's care plan would be, and wider.
double BarLeft() { return core::State().AssessmentMode.NumberOr(0) != 0 ? 76 : 56; }
ViewBounds TabBounds() {
  return {
      .left = BarLeft(), .right = kBarRight, .top = 234, .bottom = 762, .width = kBarRight - BarLeft(), .height = 528};
}
constexpr double kButtonWidth = 150, kButtonHeight = 44, kCancelWidth = 110;

// The captions a record's tabs go under, and the tab each opens.
struct TabKind {
  std::string caption;
  std::unique_ptr<SubScene> (*make)();
};
std::vector<TabKind> TabsFor(const DataModel& model, bool assessment) {
  const TabKind personal{"Personal", &NewPersonalTab}, medical{"Medical", &NewMedicalTab},
      appearance{"Appearance", &NewAppearanceTab}, further{"Further Information", &NewFurtherInfoTab};
  // A home care client's history tab holds their own address.
  std::vector<TabKind> tabs =
      model.target && model.target->HomeCare()
          ? std::vector<TabKind>{personal, {"Personal 2", &NewHistoricalTab}, medical, appearance, further}
          : std::vector<TabKind>{personal, medical, appearance, {"Historical", &NewHistoricalTab}, further};
  if (assessment) tabs.push_back({"Assessment", &NewAssessmentTab});
  return tabs;
}

class PersonalDetailsEditor final : public SectionScreen, public TabParent {
 public:
  PersonalDetailsEditor()
      : SectionScreen({.look = FrameShape::Look::Card,
                       .pageTitle = AssessmentMode() ? "" : "Personal Details",
                       .pageIcon = AssessmentMode() ? "" : "essential.png",
                       .card = FrameShape::Card::AfterOwn,
                       .portalCaption = "Personal Details"}) {}

 private:
  struct Tab {
    TabKind kind;
    std::unique_ptr<SubScene> scene;
    DisplayObject view;
  };

  // Loading, also after a save and after a resident switch.
  void LoadSection() override {
    if (!afterSave_) {
      // A new opening or another resident: the captions are chosen anew.
      firstBuildDone_ = false;
      editing_ = false;
    }
    afterSave_ = false;
    RecordKey key = RecordKey::Current();
    LoadDataModel(guard(), key, [this, key](DataModel model) {
      DropTabs();
      model_ = std::make_unique<DataModel>(std::move(model));
      LoadResidentImage(guard(), key, [this](const std::string&) {
        // The card asks for itself once the lists are in.
        RequestCard();
        Build();
      });
    });
  }

  void Build() {
    if (!firstBuildDone_) {
      kinds_ = TabsFor(*model_, AssessmentMode());
      current_ = 0;
      firstBuildDone_ = true;
    }
    for (const TabKind& kind : kinds_) tabs_.push_back({kind, nullptr, {}});
    for (size_t i = 0; i < tabs_.size(); ++i) RefreshSubScene(i, true, false);
    UpdateScreenAndTabControl();
    Loaded();
  }

  void RefreshSubScene(size_t index, bool readOnly, bool visible) {
    Tab& tab = tabs_[index];
    if (tab.scene) {
      tab.scene->Exit();
      tab.scene->Destroy();
    }
    tab.view.Remove();
    tab.view = platform::NewGroup();
    tab.view.SetVisible(visible);
    Content().Insert(tab.view);
    tab.scene = tab.kind.make();
    StartParams params{.dataModel = model_.get(),
                       .viewBounds = TabBounds(),
                       .readOnly = readOnly,
                       .parentScene = this,
                       .view = tab.view};
    tab.scene->Create(params);
    tab.scene->Enter(params);
  }

  void DropTabs() {
    for (Tab& tab : tabs_) {
      if (tab.scene) {
        tab.scene->Exit();
        tab.scene->Destroy();
      }
      tab.view.Remove();
    }
    tabs_.clear();
  }

  // Who may edit: a relative as the home's portal settings say; anyone
  // working on a pre-admission assessment; on a staff device a senior or an
  // administrator, for a resident still in care. Nothing is edited without
  // a record.
  bool MayEdit() const {
    if (!model_ || !model_->target) return false;
    if (RelativesMode()) return PortalAllowsEditing();
    if (AssessmentMode()) return true;
    auto& s = State();
    return !model_->target->Historic() && (core::Is(s.SeniorFlag, 1) || core::Is(s.AdminFlag, 1));
  }

  void UpdateScreenAndTabControl() {
    bar_.Remove();
    bar_ = platform::NewGroup();
    Content().Insert(bar_);
    double x = BarLeft();
    for (size_t i = 0; i < tabs_.size(); ++i) {
      if (editing_ && i != current_) continue;
      bool current = i == current_;
      DisplayObject caption = platform::NewText({.text = tabs_[i].kind.caption,
                                                 .font = current ? "Arial-Bold" : "Arial",
                                                 .size = 18,
                                                 .color = current ? core::theme::kInk : core::theme::kSoftInk});
      caption.SetAnchor(0, 0.5).SetPosition(x, kBarY);
      double width = caption.Width();
      // A touch area as tall as a finger around the caption.
      DisplayObject hit = platform::NewRect(x + width / 2, kBarY, width + kCaptionGap, kButtonHeight);
      hit.SetFill(platform::Color::Clear());
      hit.OnTouch([this, i](const platform::TouchEvent& e) {
        if (e.phase == platform::TouchPhase::Ended && !editing_ && i != current_) Choose(i);
        return true;
      });
      bar_.Insert(hit);
      bar_.Insert(caption);
      if (current) {
        DisplayObject underline = platform::NewRect(x + width / 2, kLineY - 2, width, 4);
        underline.SetFill(core::theme::kKitTeal);
        bar_.Insert(underline);
      }
      x += width + kCaptionGap * 2;
    }
    DisplayObject line = platform::NewRect((BarLeft() + kBarRight) / 2, kLineY, kBarRight - BarLeft(), 1);
    line.SetFill(core::theme::kKitOutline);
    bar_.Insert(line);
    line.ToFront();

    double buttonX = kBarRight - kButtonWidth / 2;
    if (editing_) {
      save_ = core::NewStandardButton({.x = buttonX,
                                       .y = kBarY,
                                       .width = kButtonWidth,
                                       .height = kButtonHeight,
                                       .onClickListener = [this](const platform::TouchEvent&) { SaveChanges(); },
                                       .label = "Save Changes"});
      cancel_ = core::NewGreyCancelButton({.x = buttonX - kButtonWidth / 2 - 12 - kCancelWidth / 2,
                                           .y = kBarY,
                                           .width = kCancelWidth,
                                           .height = kButtonHeight,
                                           .onClickListener = [this](const platform::TouchEvent&) { Cancel(); }});
      bar_.Insert(save_->View());
      bar_.Insert(cancel_->View());
    } else if (MayEdit() && current_ < tabs_.size()) {
      save_ = core::NewStandardButton({.x = buttonX,
                                       .y = kBarY,
                                       .width = kButtonWidth,
                                       .height = kButtonHeight,
                                       .onClickListener = [this](const platform::TouchEvent&) { EditDetails(); },
                                       .label = "Edit Details"});
      bar_.Insert(save_->View());
    }
    for (size_t i = 0; i < tabs_.size(); ++i) tabs_[i].view.SetVisible(i == current_);
  }

  void Choose(size_t index) {
    current_ = index;
    UpdateScreenAndTabControl();
  }

  void EditDetails() {
    if (editing_ || !MayEdit()) return;
    editing_ = true;
    RefreshSubScene(current_, false, true);
    UpdateScreenAndTabControl();
  }

  void Cancel() {
    if (!editing_) return;
    editing_ = false;
    RefreshSubScene(current_, true, true);
    UpdateScreenAndTabControl();
  }

  void SaveChanges() {
    if (!editing_ || current_ >= tabs_.size() || !tabs_[current_].scene->ValidateData()) return;
    core::NativeReplaceQuestion(guard(), "Continue?", "Are you sure the information entered is correct?",
                                [this](const core::DialogAnswer& answer) {
                                  if (answer.index != 1 || !editing_) return;
                                  busy_.Remove();
                                  busy_ = core::FadeScreen();
                                  View().Insert(busy_);
                                  tabs_[current_].scene->SaveData();
                                });
  }

  // TabParent.
  void SendSave(core::SaveOptions options) override { ConfirmAndSave(std::move(options)); }
  void SaveComplete(bool success) override {
    busy_.Remove();
    if (!success) return;
    editing_ = false;
    afterSave_ = true;
    Reload();
  }
  void OpenScreen(const std::string& name, platform::Params params) override {
    core::LoadScreen(name, {.effect = "slideLeft", .params = std::move(params)});
  }

  platform::Guard Owner() const override { return guard(); }

  void LeaveSection() override {
    DropTabs();
    busy_.Remove();
  }

  std::unique_ptr<DataModel> model_;
  std::vector<TabKind> kinds_;
  std::vector<Tab> tabs_;
  size_t current_ = 0;
  bool editing_ = false, firstBuildDone_ = false, afterSave_ = false;
  DisplayObject bar_, busy_;
  std::shared_ptr<core::StandardButtonObject> save_, cancel_;
};

platform::SceneRegistrar<PersonalDetailsEditor> registrar("carePlan_personalDetails2");

}  // namespace
}  // namespace careplan
