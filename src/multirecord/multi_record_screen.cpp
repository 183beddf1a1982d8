// Recording several areas of care for one resident in one go. The screen
// loads the resident from the JSON service, gathers their records in a
// multi-record context, runs the chosen area's form inside itself, turns
// the form's post into a card, and leaves once every record has been saved
// in one batch. Records still pending are lost when the screen is left,
// which it asks about first.
#include <array>
#include <cstdio>

#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/header.h"
#include "multirecord/component.h"
#include "multirecord/context.h"
#include "multirecord/form_shell.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "platform/transition.h"

namespace multirecord {
namespace {

using core::State;
using platform::DisplayObject;

constexpr const char* kExtraAreasFile = "multiRecord_extraRecording.json";

// The kinds of record that have a form here; no other name from the server
// is ever loaded.
constexpr std::array<const char*, 12> kKinds = {"activities", "bath",        "bed",        "fluid",
                                                "food",       "generalNote", "menuChoice", "movement",
                                                "personal",   "sleep",       "wellbeing",  "behaviour"};

bool KnownKind(const std::string& kind) {
  for (const char* k : kKinds)
    if (kind == k) return true;
  return false;
}

class MultiRecordScreen final : public core::Screen {
  void Create(const core::Params&) override {
    core::ResetExternalSiteUser();
    RemovePrevious();
    View().Insert(core::CreateStandardHeader(
        {.buttonSet = 1, .staffName = State().StaffName.Text(), .leaveCheck = [this](std::function<void()> go) {
           if (component_)
             component_->PendingRecordsContinueCheck(std::move(go));
           else
             go();
         }}));
    forms_ = platform::NewGroup();
    View().Insert(forms_);
    platform::AddKeyListener(guard(), [this](const std::string& key, bool down) {
      if (key != "back" || down || State().OverlayShow.Truthy()) return false;
      // The hardware key asks about pending records as the header does.
      if (component_) component_->PendingRecordsContinueCheck([] { core::GoBack(); });
      return true;
    });
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || component_) return;
    component_ = std::make_unique<MultiRecordComponent>(
        ComponentOptions{.taskSelectedListener = [this](const RecordingArea& area) { OpenArea(area); },
                         .submitRecordsListener = [] { core::GoBack(); },
                         .changeResidentListener = [] { core::GoBack(); }});
    View().Insert(component_->View());
    Load();
  }

  void Hide(platform::Phase phase) override {
    if (phase == platform::Phase::Did) Leave();
  }
  void Destroy() override { Leave(); }

  // Whatever the way out, the form goes and the context with it.
  // A screen kept in memory starts afresh when it is shown again.
  void Leave() {
    CloseForm();
    if (context_ && State().multiRecordContext == context_) State().multiRecordContext.reset();
    context_.reset();
    if (component_) component_->View().Remove();
    component_.reset();
    life_.Renew();
  }

  void Load() {
    auto& s = State();
    std::string body =
        "SiteCode=" + s.SiteIdentity() + "&DeviceName=" + platform::EscapeForServer(s.TabletName.Text()) +
        "&SystemCode=" + s.SystemCode.Text() + "&Command=GetMultiRecordClientData&ClientGuid=" + s.ClientGuid.Text();
    core::SendLinkRequest(
        guard(),
        {.callType = "Post",
         .method = "POST",
         .url = core::BuildURLString("twCloud"),
         .headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept-Language", "en-US"}},
         .body = body,
         .timeoutMs = 20000,
         .resend = false,
         .cover = false},
        core::Holding([this](const core::NetworkResponseEvent& e) { Loaded(e); }));
  }

  void Loaded(const core::NetworkResponseEvent& e) {
    Ready();
    std::optional<MultiRecordClientData> data;
    if (!e.isError) data = ReadClientData(e.response);
    if (!data) {
      core::ShowSimpleAlert(
          guard(), "An error has occured",
          "There was an error loading this " + State().ResidentNoun.Text() + ". Please try again or contact support.",
          [](const core::DialogAnswer&) {
            Ready();
            core::GoBack();
          });
      return;
    }
    std::optional<std::string> file = platform::ReadFile(kExtraAreasFile, platform::Folder::Resources);
    std::optional<std::vector<RecordingArea>> extra = file ? ReadAreaList(*file) : std::nullopt;
    if (extra)
      AddExtraAreas(*data, *extra);
    else
      std::fprintf(stderr, "The extra recording areas could not be read from %s.\n", kExtraAreasFile);
    context_ = CreateNewContext(std::move(*data));
    State().multiRecordContext = context_;
    component_->Load(context_);
  }

  // The form of the chosen area, inside the screen under the component.
  void OpenArea(const RecordingArea& area) {
    chosen_ = area;
    CloseForm();
    std::string name = area.uriSegment == "behaviour" ? "behaviour" : "multiRecord_" + area.uriSegment;
    if (!KnownKind(area.uriSegment) || !platform::IsSceneRegistered(name)) {
      std::fprintf(stderr,
                   "Failed to load scene %s. There is either an error in the scene module or you are attempting to "
                   "go to a scene that doesn't exist.\n",
                   name.c_str());
      return;
    }
    std::unique_ptr<platform::Scene> form = platform::MakeScene(name);
    if (!form) return;
    const ViewParameters& space = component_->viewParameters();
    DisplayObject view = platform::NewGroup();
    if (auto* shell = dynamic_cast<RecordingForm*>(form.get())) {
      shell->SetHostedViewParameters(space);
    } else {
      // A screen drawn for the whole canvas is shown scaled into the part
      // of the space that the sidebar tabs leave free.
      double scale =
          std::min(space.safeContentWidth / platform::kCanvasWidth, space.safeContentHeight / platform::kCanvasHeight);
      view.SetScale(scale);
      view.SetPosition(space.contentCenterX - platform::kCanvasWidth * scale / 2,
                       space.contentCenterY - platform::kCanvasHeight * scale / 2);
    }
    forms_.Insert(view);
    auto params = platform::MakeParams({{"ClientID", area.mcid}});
    if (area.uriSegment == "behaviour") (*params)["ClientName"] = platform::Value(context_->source.name);
    form->Attach(name, view, params);
    platform::Scene* s = form.get();
    form_ = std::move(form);
    platform::Guard g = s->guard();
    platform::Invoke([s, params] { s->Create(params); });
    if (platform::Alive(g) && form_.get() == s) platform::Invoke([s] { s->Show(platform::Phase::Will); });
    if (platform::Alive(g) && form_.get() == s) platform::Invoke([s] { s->Show(platform::Phase::Did); });
  }

  // The form ends at once; the object itself goes once the handler that
  // closed it (the form's own save, as a rule) has returned.
  void CloseForm() {
    if (!form_) return;
    std::shared_ptr<platform::Scene> form(std::move(form_));
    platform::Invoke([&form] { form->Hide(platform::Phase::Will); });
    platform::Invoke([&form] { form->Hide(platform::Phase::Did); });
    platform::Invoke([&form] { form->Destroy(); });
    form->EndLife();
    form->View().Remove();
    platform::Soon(life_.guard(), [form] {});
  }

  void Event(const std::string& name, const core::Params&) override {
    if (name == "addRecord") return RecordAdded();
    if (name == "handleNetworkError")
      return Failed(
          "A network error occurred while recording this monitoring area. It could be related to your internet "
          "connection, or a problem with your system. If the error keeps happening, please contact Tendwick.");
    if (name == "handleSoftwareError")
      return Failed(
          "An error occurred while recording this monitoring area that is likely to result in unstable app "
          "behaviour. It could be related to your internet connection, or a problem with your system. If the error "
          "keeps happening, please contact Tendwick. It is highly recommended that you attempt to submit any "
          "pending records and restart the app.");
  }

  void RecordAdded() {
    std::shared_ptr<PendingRecord> record = context_ ? context_->pendingRecord : nullptr;
    if (!record) {
      std::fprintf(stderr, "Error adding record. There is no pending record to be added to the records list.\n");
      return;
    }
    platform::Guard alive = life_.guard();
    core::ShowAnimatedSuccessPopup(
        {.owner = alive,
         .parentGroup = View(),
         .title = "Saved Successfully",
         .description = "Your changes for " + record->description + " have been saved successfully.",
         .onComplete =
             [this, alive, record](DisplayObject card) {
               if (!card) return;
               // The box flies to the record list's tab and the card joins it.
               platform::TransitionTo(card, {.x = platform::kCanvasWidth + 150,
                                             .xScale = 0.1,
                                             .yScale = 0.1,
                                             .deltaY = 80,
                                             .time = 500,
                                             .easing = platform::Easing::InCubic,
                                             .onComplete = [this, alive, record, card]() mutable {
                                               card.Remove();
                                               if (platform::Alive(alive) && component_) component_->AddRecord(record);
                                             }});
             },
         .useDefaultEndAnimation = false});
    CloseForm();
    // A form that loads holds navigation until it is built; the form is
    // gone, so its hold goes with it, whatever it still waits for.
    Ready();
  }

  void Failed(const std::string& text) {
    platform::Guard alive = life_.guard();
    core::ShowSimpleAlert(alive, "An error has occured", text, [this](const core::DialogAnswer&) {
      CloseForm();
      if (component_) component_->ClearCurrentTask();
      Ready();
    });
  }

  void OverlayEnded(const std::string&) override { State().OverlayShow = false; }

  std::unique_ptr<MultiRecordComponent> component_;
  std::shared_ptr<MultiRecordContext> context_;
  std::unique_ptr<platform::Scene> form_;
  std::optional<RecordingArea> chosen_;
  DisplayObject forms_;
  platform::Lifetime life_;
};

platform::SceneRegistrar<MultiRecordScreen> registrar("multiRecordScreen");

}  // namespace
}  // namespace multirecord
