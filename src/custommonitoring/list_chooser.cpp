// A look at the home's lookup lists from the form designer: any list's
// values, read-only, and "Edit List..." to maintain the one shown.
// ReturnVariable is that list's name and RecordsChanged 1 after "Edit
// List..."; closed, they stay "" and 0.
#include <string>
#include <vector>

#include "core/overlay_screen.h"
#include "core/toolkit/picture_buttons.h"
#include "custommonitoring/lookup_lists.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/transition.h"

namespace custommonitoring {
namespace {

using namespace core;

// The screen runs in stages: Opening notes the list to preselect, Show fetches the structures
// once, Build makes the view, and each choice in it fetches that list's values. Rows get no touch
// handler here because onRow is left unset.
class ListChooser final : public OverlayScreen {
 public:
  ListChooser() : OverlayScreen({.title = "View Custom List..."}) {}

 private:
  void Opening(const platform::Params& params) override {
    listName_ = platform::Field(params, "ListName").Text();
    auto& s = State();
    s.ReturnVariable = "";
    s.RecordsChanged = 0;
  }

  // Show can be called for several phases and more than once; asked_ lets the first Did phase
  // alone fetch and build, so a second set of content is never laid over the first.
  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || asked_) return;
    asked_ = true;
    Fetch("GetListStructures", {}, [this](const Rows& rows) {
      structures_ = ReadListStructures(rows);
      // Navigation waits until the content has faded in.
      platform::After(guard(), 10, core::Holding([this] { Build(); }));
    });
  }

  void Build() {
    OverlayWindow in = Inside();
    content_ = platform::NewGroup();
    Body().Insert(content_);
    // The table starts 60 below the view's top, so it ends 80 above the window's inner bottom and
    // leaves room for the button centred 40 above it.
    view_.Make(content_, structures_,
               {.left = in.left + 24,
                .top = in.top + 10,
                .width = in.width - 48,
                .tableHeight = in.height - 150,
                .onChoose = [this](const std::string& name) { FetchValues(name); }});
    content_.Insert(WideButton({.text = "Edit List...",
                                .listener = OnRelease([this] { EditList(); }),
                                .x = in.CentreX(),
                                .y = in.Bottom() - 40}));
    content_.SetAlpha(0);
    platform::TransitionTo(content_, {.alpha = 1, .time = 1000, .onComplete = core::Holding([this] {
                                                                  if (!listName_.empty()) {
                                                                    view_.ShowChosen(listName_);
                                                                    FetchValues(listName_);
                                                                  }
                                                                })});
  }

  // The parsed values are copied into the delayed call, since the local vector is gone by the time
  // it runs.
  void FetchValues(const std::string& name) {
    Fetch("GetListValues", {name}, [this](const Rows& rows) {
      std::vector<ListValue> values = ReadListValues(rows);
      platform::After(guard(), 10, [this, values] { view_.Fill(values); });
    });
  }

  void EditList() {
    if (State().NetworkCallOn.Truthy()) return;
    // Set before Close, so that both results are in place when the overlay ends; with no list
    // chosen the name is "".
    State().ReturnVariable = view_.Chosen();
    State().RecordsChanged = 1;
    Close();
  }

  std::string listName_;
  bool asked_ = false;
  std::vector<ListStructure> structures_;
  platform::DisplayObject content_;
  LookupListView view_;
};

platform::SceneRegistrar<ListChooser> registrar("listView");

}  // namespace
}  // namespace custommonitoring
