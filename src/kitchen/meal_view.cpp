// The meal editor: a meal's name, description and suggested meal type, its
// picture taken with the camera, and for a meal that exists its
// deactivation (it leaves every menu) or reactivation. A picture goes up
// as soon as it is taken, and only a picture that the camera has just
// delivered: the file is emptied before the camera opens, so a photo left
// from another meal or an earlier visit never goes up under this meal.
#include <memory>
#include <string>
#include <vector>

#include "core/link/uploads.h"
#include "core/overlay_screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/combo_drop_list.h"
#include "core/toolkit/native_text_fields.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "kitchen/meal_rows.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/scene.h"
#include "platform/widget_text.h"

namespace kitchen {
namespace {

using namespace core;
using platform::DisplayObject;

// The caption shown while typeId_ is "0". Save tests the id, not this text.
constexpr const char* kNoType = "<< Please Select >>";
constexpr double kCaptionX = 60, kFieldX = 250, kPictureX = 810, kPictureY = 300;
constexpr OverlayWindow kWindow{.left = 32, .top = 59, .width = 960, .height = 650};

// id_ decides the path: "0" is a new meal, which goes straight to the types' request, has no
// status button and draws no cached picture; another id loads the meal first. The buttons exist
// before the replies come, the fields only after BuildForm, so code that reads the fields must
// test built_.
class MealView final : public OverlayScreen {
 public:
  MealView() : OverlayScreen({.title = "Meal Details", .window = kWindow, .closeMs = 400}) {}

 private:
  void Opening(const platform::Params& params) override {
    std::string id = platform::Field(params, "mealID").Text();
    // Only a plain number with at least one digit other than zero counts as an existing meal: "42"
    // passes, while "", "0", "000" and "4a" become "0". Because of this id_ can go into a file
    // name and the save body without escaping.
    bool existing = IsSafeServerId(id) && id.find_first_not_of("0123456789") == std::string::npos &&
                    id.find_first_not_of('0') != std::string::npos;
    id_ = existing ? id : "0";
    active_ = !existing || platform::Field(params, "status").Text() == "1";
  }

  // The close acts at the first touch, whatever else is going on.
  bool MayClose() const override { return true; }

  void DrawStill() override {
    OverlayWindow in = Inside();
    picture_ = platform::NewGroup();
    Body().Insert(picture_);
    Body().Insert(SmallButton({.text = "Change Picture",
                               .listener = OnRelease([this] { ChangePicture(); }),
                               .x = kPictureX,
                               .y = kPictureY + 134,
                               .fitCaption = true}));
    Body().Insert(WideButton({.text = "Save Changes",
                              .listener = OnRelease([this] { Save(); }),
                              .x = in.Right() - 130,
                              .y = in.Bottom() - 44}));
    if (id_ != "0")
      Body().Insert(WideButton({.text = active_ ? "Deactivate Meal" : "Reactivate Meal",
                                .listener = OnRelease([this] { ChangeStatus(); }),
                                .x = in.left + 130,
                                .y = in.Bottom() - 44}));
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    if (id_ == "0") return LoadTypes();
    // Held from the meal's request until the types' reply has come.
    FetchText("LoadMeal", {id_}, Holding([this](const std::string& reply) {
                Rows rows = KitchenRows(reply);
                // Rows and their columns are counted from 1 here. The name and description come
                // from the first row, the type from the last: with three rows, rows[1] and
                // rows[3]. An empty reply leaves the members untouched, and the types are still
                // requested.
                if (!rows.empty()) {
                  name_ = rows[1][2];
                  description_ = rows[1][3];
                  typeId_ = rows[rows.size()][4];
                  typeName_ = rows[rows.size()][5];
                }
                // Last, once the members are set: BuildForm copies them into the fields when it
                // makes them, so a later change to name_ or description_ would not show.
                LoadTypes();
              }),
              {.ready = false});
  }

  void Left() override {
    // types_ is null until BuildForm has run, and the screen can be left before that.
    if (types_) types_->Close();
  }

  void LoadTypes() {
    FetchText("GetMealTypes", {}, [this](const std::string& reply) {
      typeRows_ = KitchenRows(reply);
      BuildForm();
    });
  }

  void BuildForm() {
    OverlayWindow in = Inside();
    double y = in.top + 40;
    Body().Insert(PlacedText("Meal Name:", {.x = kCaptionX, .y = y, .size = 16, .font = "Arial-Bold", .anchorY = 0.5}));
    // x is 250 + 190 = 440, half the field's width of 380 in from kFieldX, so its left edge lines
    // up with the drop-down below.
    nameField_ = StandardTextField({.x = kFieldX + 190, .y = y, .width = 380, .height = 44, .text = name_});
    Body().Insert(nameField_.View());
    y += 70;
    Body().Insert(
        PlacedText("Meal Description:", {.x = kCaptionX, .y = y, .size = 16, .font = "Arial-Bold", .anchorY = 0.5}));
    descriptionBox_ =
        StandardTextBox({.x = kFieldX + 190, .y = y + 26, .width = 380, .height = 80, .text = description_});
    Body().Insert(descriptionBox_.View());
    y += 130;
    Body().Insert(
        PlacedText("Suggested Meal Type:", {.x = kCaptionX, .y = y, .size = 16, .font = "Arial-Bold", .anchorY = 0.5}));
    std::vector<std::string> names;
    for (const Row& r : typeRows_) names.push_back(r[2]);
    types_ = std::make_unique<ComboDropList>(
        guard(),
        ComboDropListOptions{.parent = Body(), .left = kFieldX, .y = y, .width = 260, .chosen = [this](size_t i) {
                               // i counts from 0 and typeRows_ from 1: a pick of the first name
                               // gives i = 0 and reads typeRows_[1], with the id in column 1 and
                               // the name in column 2. Only the members change here; the server
                               // hears of it in Save.
                               typeId_ = typeRows_[i + 1][1];
                               typeName_ = typeRows_[i + 1][2];
                               types_->Show(typeName_);
                             }});
    types_->SetNames(names);
    // A missing type is brought to the one value "0", because Save tests for that alone; an empty
    // id left as it is would pass the test and be sent.
    if (typeId_.empty() || typeId_ == "0") {
      typeId_ = "0";
      typeName_ = kNoType;
    }
    types_->Show(typeName_);
    y += 70;
    Body().Insert(
        PlacedText("Current Status:", {.x = kCaptionX, .y = y, .size = 16, .font = "Arial-Bold", .anchorY = 0.5}));
    Body().Insert(PlacedText(active_ ? "Active" : "Not Active", {.x = kFieldX, .y = y, .size = 16, .anchorY = 0.5}));
    ShowCachedPicture();
    // Set once the fields exist, which lets Save through. Ready follows as the counterpart of the
    // .ready = false given to the meal's request.
    built_ = true;
    Ready();
  }

  // The name carries the id, so a new meal uses "mealtmp0.jpg" and meal 42 "mealtmp42.jpg".
  // ChangePicture, Uploaded and Saved find the same file because id_ does not change after
  // Opening.
  std::string TakenFile() const { return "mealtmp" + id_ + ".jpg"; }

  void ShowCachedPicture() {
    picture_.RemoveChildren();
    // The frame is 304 by 204 around a picture of 300 by 200 placed at the same point, which
    // leaves a rim of 2 on each side. It goes in first, to lie behind the picture.
    DisplayObject frame = platform::NewRect(kPictureX, kPictureY, 304, 204);
    frame.SetFill(theme::kMist).SetStroke(theme::kLine, 2);
    picture_.Insert(frame);
    if (id_ != "0") PlaceMealPicture(guard(), picture_, id_, {.x = kPictureX, .y = kPictureY, .w = 300, .h = 200});
  }

  void ChangePicture() {
    if (State().NetworkCallOn.Truthy()) return;
    std::string file = TakenFile();
    platform::RemoveFile(file, platform::Folder::Temporary);
    platform::TakePhoto(guard(), platform::CameraSide::Back, file, [this, file](bool ok) {
      if (!ok || !platform::FileExists(file, platform::Folder::Temporary)) return;
      picture_.RemoveChildren();
      PostNetworkImage2(guard(), [this](const NetworkResponseEvent& e) { Uploaded(e); },
                        {.imageType = "Meal",
                         .imageId = id_,
                         .staffIndex = State().StaffIndex.Text(),
                         .fileName = file,
                         .compressionRate = "0.4"});
    });
  }

  void Uploaded(const NetworkResponseEvent& e) {
    // The listener can be called several times for one upload. The phases "began" and "progress"
    // are passed over unless they carry an error, so the drawing below waits for the end.
    if (!e.isError && (e.phase == "began" || e.phase == "progress")) return;
    // Any reply but a failure or a refused account shows the photo just
    // taken, which is the meal's picture whatever the upload's words say; so
    // a page of markup is not judged here.
    if (!ReplyArrived(e)) return;
    DisplayObject frame = platform::NewRect(kPictureX, kPictureY, 304, 204);
    frame.SetFill(theme::kMist).SetStroke(theme::kLine, 2);
    picture_.Insert(frame);
    DisplayObject taken = platform::NewImageFile(platform::PathOf(TakenFile(), platform::Folder::Temporary), 300, 200);
    // An image that could not be loaded has no width; it is dropped and the empty frame stays.
    if (taken.Width() <= 0) return taken.Remove();
    taken.SetPosition(kPictureX, kPictureY);
    picture_.Insert(taken);
  }

  void Save() {
    if (!built_ || State().NetworkCallOn.Truthy()) return;
    std::string name = nameField_.Text(), description = descriptionBox_.Text();
    if (name.empty()) return ShowSimpleAlert("No Meal Name Entered", "Please enter a name for this meal.");
    if (description.empty())
      return ShowSimpleAlert("No Meal Description Entered", "Please enter a description for this meal.");
    if (typeId_ == "0")
      return ShowSimpleAlert("No Meal Type Selected", "Please enter a suggested meal type for this meal.");
    // id_ is digits alone and goes in as it is, while the typed text is escaped, since a bare "&"
    // would start a new field of the body. goBack is off because Saved closes the screen itself.
    ConfirmAndSave(
        {.command = "SaveMealDetails",
         .postData = "MealID=" + id_ + "&MealName=" + platform::EscapeForServer(name) +
                     "&md=" + platform::EscapeForServer(description) + "&mt=" + platform::EscapeForServer(typeId_) +
                     "&tb=" + platform::EscapeForServer(State().TabletName.Text()),
         .successWords = {"SaveOK"},
         .savedTitle = "",
         .goBack = false,
         .onSaved = [this](const std::string&) { Saved(); },
         .failedTitle = "Save Meal Error",
         .failedTextFor =
             [](const std::string& reply) { return "There seems to be a problem saving your record: " + reply; }});
  }

  // The picture taken here becomes the meal's cached one, so that the
  // lists show it; a new meal has no id of its own yet.
  void Saved() {
    // Set before Close, because the daily menu reads it in OverlayEnded and reloads its day only
    // when it is set.
    State().ForceRefresh = true;
    std::string taken = TakenFile();
    if (platform::FileExists(taken, platform::Folder::Temporary)) {
      if (id_ != "0") {
        std::string cached = PictureCacheName({.type = "Meal", .id = id_, .siteCode = true});
        // If the photo cannot be read, the cached picture is left as it was; the temporary file is
        // removed either way.
        if (auto bytes = platform::ReadFile(taken, platform::Folder::Temporary))
          platform::WriteFile(cached, platform::Folder::Temporary, *bytes);
        platform::RemoveFile(taken, platform::Folder::Temporary);
      } else {
        platform::RemoveFile(taken, platform::Folder::Temporary);
      }
    }
    Close();
  }

  void ChangeStatus() {
    if (State().NetworkCallOn.Truthy()) return;
    if (active_)
      ShowSimpleQuestion(guard(), "Deactivate Meal?",
                         "If you select to deactivate this meal it will be removed from all menus and will not be "
                         "available to be added or updated.  Are you sure you want to continue?",
                         [this](const DialogAnswer& a) {
                           if (a.button == 1) SendStatus("DeleteMeal");
                         });
    else
      ShowSimpleQuestion(guard(), "Reactivate Meal?", "Are you sure you want to reactivate this meal",
                         [this](const DialogAnswer& a) {
                           if (a.button == 1) SendStatus("ReactiveMeal");
                         });
  }

  // Any reply that is not refused counts as done.
  void SendStatus(const std::string& command) {
    // The server gets the id alone; the command says which way the status goes. active_ is not
    // updated, as the screen closes on the reply.
    FetchText(command, {id_},
              [this](const std::string&) {
                State().ForceRefresh = true;
                Close();
              },
              {.save = true});
  }

  std::string id_ = "0", name_, description_, typeId_ = "0", typeName_;
  bool active_ = true, built_ = false;
  Rows typeRows_;
  std::unique_ptr<ComboDropList> types_;
  platform::TextField nameField_;
  platform::TextBox descriptionBox_;
  DisplayObject picture_;
};

// The daily menu opens this screen by this name in its call of OverlayShow, so the two must change
// together.
platform::SceneRegistrar<MealView> registrar("mealView");

}  // namespace
}  // namespace kitchen
