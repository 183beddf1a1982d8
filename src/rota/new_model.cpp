// Makes a rota model under a name of one's own (newRotaModel): blank, or a
// copy of a live rota or of another model. The home copies and tells
// whether the name is free; every refusal reads as a name in use.
#include <string>
#include <vector>

#include "core/portal_form.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/native_text_fields.h"
#include "core/toolkit/radio_row.h"

namespace rota {
using namespace core;
namespace {

constexpr OverlayWindow kWindow{.left = 112, .top = 130, .width = 800, .height = 470};

// The three templates: what each sends as BO, its caption and the list it
// picks from.
enum Template : size_t { kBlank = 0, kLiveRota = 1, kModel = 2 };
// Indexed by Template, so the order here has to follow the enum. The radio captions in BuildForm
// keep the same order, because a press is cast straight to Template: i = 1 becomes kLiveRota and
// sends "Live".
const char* const kTemplateKinds[] = {"", "Live", "Model"};

// One entry of a drop list: value goes to the home as P, shown is what the list and its box
// display.
struct Pick {
  std::string value, shown;
};

class NewModel final : public PortalForm {
 public:
  NewModel()
      : PortalForm({.picture = "Images/newRotaModel.png",
                    .window = kWindow,
                    .buttons = {{.caption = "Continue", .act = [this] { Continue(); }}}}) {}

 private:
  // The readers in Loads append, so entries left from an earlier opening would be listed twice.
  void Opening(const platform::Params&) override {
    models_.clear();
    liveRotas_.clear();
    chosen_ = {};
  }

  std::vector<PortalLoad> Loads() override {
    return {{.command = "GetRotaModelList",
             .entities = portal::Entities::Amp,
             .read =
                 [this](const Rows& rows) {
                   // A model is sent by the same text it is listed under; a live rota below sends
                   // r[1] but shows r[2].
                   for (const Row& r : rows) models_.push_back({r[1], r[1]});
                 }},
            {.command = "GetLiveRotaList", .entities = portal::Entities::Amp, .read = [this](const Rows& rows) {
               for (const Row& r : rows) liveRotas_.push_back({r[1], r[2]});
             }}};
  }

  void BuildForm() override {
    Caption(0, "Your Model Name:");
    name_ = StandardTextField({.x = FieldX() + 180, .y = RowY(0), .width = 360, .height = 44});
    Body().Insert(name_.View());
    radios_.Make(Body(), {.captions = {"Blank Model", "Based on a Live Rota", "Based on a Model"},
                          .left = Options().window.left + 40,
                          .centreY = RowY(1),
                          .fontSize = 16,
                          .chosen = kBlank,
                          .onPress = [this](size_t i) { ChooseTemplate(static_cast<Template>(i)); }});
  }

  // Any press, on the choice already on too, forgets what was picked.
  void ChooseTemplate(Template t) {
    radios_.Light(t);
    caption_.Remove();
    RemoveDropField(box_);
    // The pointer must not outlive the field just removed. It stays null while the blank template
    // is on.
    box_ = nullptr;
    // Without this, a rota picked under "Live" could be sent as a model: Continue only tests that
    // value is filled, not which list it came from.
    chosen_ = {};
    if (t == kBlank) return;
    const std::vector<Pick>& picks = t == kLiveRota ? liveRotas_ : models_;
    caption_ = Caption(2, t == kLiveRota ? "Live Rota's:" : "Model List:");
    std::vector<std::string> names;
    names.reserve(picks.size());

    for (const Pick& p : picks) names.push_back(p.shown);
    // The handler keeps a reference to liveRotas_ or models_ themselves, not to a copy, so neither
    // may change while the list stands. Index i fits because names was filled in the same order.
    box_ = &DropField(2, names, [this, &picks](size_t i) {
      chosen_ = picks[i];
      box_->Show(chosen_.shown);
    });
  }

  void Continue() {
    // The name field and the radio row are set up in BuildForm, so there is nothing to read before
    // it has run.
    if (!Built()) return;
    std::string name = name_.Text();
    if (name.empty()) {
      ShowSimpleAlert("No Model Name", "You must enter a rota model name.");
      return;
    }
    size_t kind = radios_.Chosen();
    if (kind == kLiveRota && chosen_.value.empty()) {
      ShowSimpleAlert("No Rota Selected", "You need to select a rota to use as your template.");
      return;
    }
    if (kind == kModel && chosen_.value.empty()) {
      ShowSimpleAlert("No Rota Selected", "You need to select a rota model to use as your template.");
      return;
    }
    Change({.command = "CreateNewRotaModel",
            .pairs = {{"Mn", name}, {"BO", kTemplateKinds[kind]}, {"P", kind == kBlank ? "" : chosen_.value}},
            .refusedTitle = "Error Saving",
            .refusedText = "Check Model Name is unique."});
  }

  // The box is only pointed to, not owned, so the pointer is dropped before the base class ends
  // the form.
  void Left() override {
    box_ = nullptr;
    PortalForm::Left();
  }

  std::vector<Pick> models_, liveRotas_;
  Pick chosen_;
  platform::TextField name_;
  RadioRow radios_;
  platform::DisplayObject caption_;
  ComboDropList* box_ = nullptr;
};

platform::SceneRegistrar<NewModel> registrar("newRotaModel");

}  // namespace
}  // namespace rota
