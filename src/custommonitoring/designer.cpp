// The designer of a custom kind of monitoring whose staff form records one
// thing for several residents at once. One scrolling form in three steps:
// the basic details (a unique name, the icon, the description and where it
// shows, the form type), the form's options and comment, and the default
// schedule; under it "<< Exit", "Try It", "Save Progress" and "Activate".
//
// The kind is a draft until it is activated. A save uploads a changed icon
// first and posts the whole design once the picture has its id; a new kind
// (or a copy of a template) takes the id the home gives it. "Try It" and
// "Activate" wait until everything is saved. The list editor and the
// recording in try-it mode lead back here through ReturnVariable
// ("TRYIT;" and the kind's id), and the designer reloads that kind.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/editor_screen.h"
#include "core/link/builders.h"
#include "core/link/pictures.h"
#include "core/link/upload_then_post.h"
#include "core/navigation/navigation.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/foot_bar.h"
#include "core/toolkit/loading_cover.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/radio_row.h"
#include "core/toolkit/schedule_editor.h"
#include "core/toolkit/text_helpers.h"
#include "core/toolkit/theme.h"
#include "custommonitoring/custom_type_design.h"
#include "custommonitoring/designer_options.h"
#include "custommonitoring/designer_parts.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/scene.h"

namespace custommonitoring {
namespace {

using namespace core;
using platform::DisplayObject;

constexpr const char* kNameField = "txtMonName";
constexpr const char* kDescriptionEdit = "txtDescription";
constexpr const char* kStockIcon = "Images/customIcon.png";
// The camera or the photo library writes kCaptured; kIconUpload is a second file, the icon box
// captured at save time and then uploaded. Both are in the temporary folder.
constexpr const char* kCaptured = "imagetmp1.jpg";
constexpr const char* kIconUpload = "imagetmp1_C.png";
constexpr double kFormWidth = 924, kFieldLeft = 240;
constexpr double kIconY = 196, kIconSide = 110;
constexpr double kScrollMs = 1000;
// A button that does nothing until the design is saved.
constexpr double kDimmed = 0.33;

// Rows of the reply, cut as the toolkit cuts a data set.
Rows Cut(const std::string& reply) {
  return GetListDatasetFromResponse(DecodeReply(reply), true, kRowSeparator, kColumnSeparator);
}

// Opening settles id_, the two loads fill lists_ and the design, and DrawForm builds the steps
// from record_, the working copy that a save posts. Edits report to Changed, which unlocks "Save
// Progress" for a multi-resident form and locks "Try It" and "Activate". changed_ is false only
// when id_ is not "-1". While saving_ is set MayAct refuses touches, and SaveEnded is the one way
// out of that state.
class Designer final : public EditorScreen {
 public:
  // Members are not constructed yet while the base class is being built, so these lambdas only
  // keep `this` and touch id_ and lists_ when a load runs. Both loads are needed before DrawForm,
  // which hands lists_ on to the options step.
  Designer()
      : EditorScreen({.headerButtons = 3,
                      .hideBack = true,
                      .band = {.title = "Create a Custom Monitoring Area..."},
                      .form = EditorForm{.left = 50, .width = kFormWidth},
                      .loads = {{.command = "GetCustomMonitoringLists",
                                 .read =
                                     [this](const std::string& reply) {
                                       lists_ = ReadDesignerLists(Cut(reply));
                                       return true;
                                     }},
                                {.command = "GetCustomMonitoringData",
                                 .parameters =
                                     [this] {
                                       // Read when the request is made, not here: Opening has set
                                       // id_ by then, and for a copy of a template it still holds
                                       // the template's id, which ReadDesign replaces afterwards.
                                       return std::vector<std::string>{id_, State().StaffIndex.Text()};
                                     },
                                 .read = [this](const std::string& reply) { return ReadDesign(reply); }}},
                      .fadeInMs = 1500,
                      .multiLineTexts = true}) {}

 private:
  // Opening and loading.

  void Opening(const platform::Params& params) override {
    id_ = platform::Field(params, "CustMonitoringID").Text();
    fromTemplate_ = !platform::Field(params, "TemplateID").IsEmpty();
    auto& s = State();
    // Back from the list editor or the try-out: that kind, whatever the
    // parameters the designer was first opened with.
    std::string back = s.ReturnVariable.Text();
    if (back.find("TRYIT") != std::string::npos) {
      size_t at = back.find(';');
      // "TRYIT;57" gives 57. With nothing after the ";", or no ";" at all, id_ is empty and
      // becomes "-1" below.
      id_ = at == std::string::npos ? "" : back.substr(at + 1);
      // The kind reloaded here was saved before the designer was left, so it is no longer a copy,
      // even if the first parameters still say so.
      fromTemplate_ = false;
      // Cleared so that a later opening is not taken for a return.
      s.ReturnVariable = "";
    }
    if (id_.empty()) id_ = "-1";
    // A new kind or a copy has nothing saved under an id of its own, so it counts as changed from
    // the start: it can be saved without a further edit once its name is checked, but not tried
    // out or activated.
    changed_ = id_ == "-1" || fromTemplate_;
  }

  // The bar is drawn before the design is known; multi_ is still false then, so "Save Progress" is
  // dimmed until DrawForm draws the bar again. bar_ has to exist first, as DrawBar only refills
  // it.
  void DrawStill() override {
    bar_ = platform::NewGroup();
    Foot().Insert(bar_);
    DrawBar();
    cover_ = LoadingCover(0, 80, 1024, 608);
    View().Insert(cover_);
  }

  void LoadRefused() override { cover_.Remove(); }

  // Fills both copies of the design from the first row. On a bad reply it takes the cover down
  // itself, shows the alert and returns false, leaving loaded_ and record_ as they were.
  bool ReadDesign(const std::string& reply) {
    Rows rows = Cut(reply);
    // A row cut short is no design: nothing can be saved from it.
    if (rows.empty() || rows[1].size() < 23) {
      cover_.Remove();
      ShowSimpleAlert("Monitoring Not Loaded",
                      "This monitoring area could not be read from the server.  Please try again later.");
      return false;
    }
    // loaded_ keeps what the home sent, with the id its icon is stored under, while record_ takes
    // the edits.
    loaded_ = CustomTypeDesign::From(rows[1]);
    record_ = loaded_;
    existing_ = id_ != "-1" && !fromTemplate_;
    if (fromTemplate_) id_ = "-1";
    // A saved kind's own name passes as checked; a new kind or a copy must go through CheckName
    // before it can be saved.
    checked_ = existing_ ? 1 : -1;
    return true;
  }

  // The order matters: each part starts at the basicBottom_ the part before it left. With the
  // basic details ending at 464, the type boxes move it to 584 and the options begin at 604. Any
  // form type other than "Multi Form" gets the basic details alone and can't be saved, since
  // multi_ stays false.
  void DrawForm() override {
    cover_.Remove();
    DrawBasicDetails();
    if (record_.custType == "Multi Form") {
      multi_ = true;
      DrawTypeBoxes();
      DrawOptions();
    } else {
      NotOnTablet();
      FormArea().SetScrollSize(kFormWidth, basicBottom_);
    }
    // Drawn again because multi_ may have just unlocked "Save Progress".
    DrawBar();
    // The picture is fetched under loaded_.id and not id_, which is "-1" for a copy whose template
    // has an icon.
    if (loaded_.hasImage && IsSafeServerId(loaded_.id)) {
      // The picture can arrive after the user has chosen another icon, and iconChanged_ keeps it
      // from replacing that one. An empty path leaves the stock icon.
      Picture({.type = "CustMon", .id = loaded_.id, .siteCode = true, .fresh = true}, [this](const std::string& path) {
        if (!path.empty() && !iconChanged_) ShowIcon(path, true);
      });
    }
  }

  void LeaveForm() override {
    upload_.Stop();
    options_.Leave();
    CoolEdit_Destroy(kNameField);
  }

  static void NotOnTablet() {
    ShowSimpleAlert("Feature Available on TW Windows", "This feature is only available within TW Windows.");
  }

  // The gate for touches: closed during a request, a save or an overlay. saving_ is tested apart
  // from NetworkCallOn because a save also has stretches outside its requests, such as capturing
  // the icon.
  bool MayAct() const { return !State().NetworkCallOn.Truthy() && !saving_ && !State().OverlayShow.Truthy(); }

  // Step 1: the basic details.

  void DrawBasicDetails() {
    DisplayObject form = Form();
    form.Insert(StepBar("Step 1 - Basic Details", kFormWidth));
    double y = 84;
    form.Insert(FieldCaption("Unique Name:", y));
    CoolEdit({.startText = record_.monName,
              .x = kFieldLeft,
              .y = y - 5,
              .width = 400,
              .id = kNameField,
              .group = form,
              .type = "restrict",
              .onchange = [this](const platform::TouchEvent&) { NameConfirmed(); }});
    form.Insert(SmallButton(
        {.text = "Check", .listener = OnRelease([this] { CheckName(); }), .x = kFieldLeft + 400 + 80, .y = y}));
    markY_ = y;
    DrawMark();

    form.Insert(FieldCaption("Icon:", kIconY));
    icons_ = platform::NewGroup();
    form.Insert(icons_);
    ShowIcon(kStockIcon, false);

    y = 310;
    form.Insert(FieldCaption("Description:", y - 10));
    form.Insert(
        PlacedText("(Optional):", {.x = 20, .y = y + 12, .size = 14, .color = theme::kSoftInk, .anchorY = 0.5}));
    form.Insert(MultilineLabelEdit({.text = record_.description,
                                    .x = kFieldLeft,
                                    .y = y + 20,
                                    .width = 640,
                                    .height = 100,
                                    .fontSize = 15,
                                    .saveListener =
                                        [this](int, const std::string&) {
                                          record_.description = GetMultiLineTextById(kDescriptionEdit);
                                          Changed();
                                        },
                                    .id = kDescriptionEdit,
                                    .title = "Description"})
                    .group);

    y = 424;
    form.Insert(FieldCaption("When to display a description:", y - 10));
    form.Insert(
        PlacedText("(Optional):", {.x = 20, .y = y + 12, .size = 14, .color = theme::kSoftInk, .anchorY = 0.5}));
    // Any value but "0" and "1" gives 2, which is the place of neither caption, so a design
    // without a setting is not shown as one of them.
    size_t shown = record_.messageBox == "1" ? 1 : record_.messageBox == "0" ? 0 : 2;
    whereShown_.Make(form, {.captions = {"At the top of the Screen: ", "As a Message Box on Start Up: "},
                            .left = 300,
                            .centreY = y,
                            .chosen = shown,
                            .onPress = [this](size_t i) {
                              record_.messageBox = std::to_string(i);
                              Changed();
                            }});
    basicBottom_ = y + 40;
  }

  void NameConfirmed() {
    // A changed name loses its mark, so the next save is refused until CheckName has run again.
    // The sample button is redrawn because it carries the name.
    record_.monName = CoolEdit_GetText(kNameField);
    Changed();
    checked_ = -1;
    DrawMark();
    DrawSample();
  }

  void CheckName() {
    if (!MayAct()) return;
    std::string name = CoolEdit_GetText(kNameField);
    MakeNetworkCall(guard(),
                    [this](const NetworkResponseEvent& e) {
                      // A refusal has its alert; the name is not known to be free either way.
                      checked_ = ReplyIsUsable(e) && SaysSuccess(e.response, "SUCCESS") ? 1 : 0;
                      DrawMark();
                    },
                    "CheckCustomMonitoringName", {NameForCheck(name), id_});
  }

  void DrawMark() {
    mark_.Remove();
    mark_ = DisplayObject();
    if (checked_ < 0) return;
    mark_ = platform::NewImage(checked_ == 1 ? "Images/GoodSmaller.png" : "Images/overdueIcon.png", 36, 36);
    mark_.SetPosition(kFieldLeft + 400 + 170, markY_);
    Form().Insert(mark_);
  }

  // The icon: the picture in its box, a small copy, and a sample button.

  void ShowIcon(const std::string& path, bool own) {
    DisplayObject big =
        own ? platform::NewImageFile(path, kIconSide, kIconSide) : platform::NewImage(path, kIconSide, kIconSide);
    // A picture that could not be read has no width. Returning before anything is changed keeps
    // the old icon and ownIcon_, which is how IconTouched can tell that the new picture failed.
    if (big.Width() <= 0) {
      big.Remove();
      return;
    }
    ownIcon_ = own;
    iconPath_ = path;
    // This also takes the old sample button down, so sample_ is made anew below before DrawSample
    // fills it.
    icons_.RemoveChildren();
    DisplayObject frame = platform::NewRect(kFieldLeft + kIconSide / 2, kIconY, kIconSide + 8, kIconSide + 8);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kBoxLine, 1);
    icons_.Insert(frame);
    big.SetPosition(kFieldLeft + kIconSide / 2, kIconY);
    big.OnTouch(OnRelease([this] { IconTouched(); }));
    icons_.Insert(big);
    // Kept for SaveProgress, which captures this very object as the upload.
    iconBig_ = big;
    DisplayObject small = own ? platform::NewImageFile(path, 40, 40) : platform::NewImage(path, 40, 40);
    small.SetPosition(kFieldLeft + kIconSide + 60, kIconY);
    small.SetTouchSize(theme::kTouchTarget);
    small.OnTouch(OnRelease([this] { IconTouched(); }));
    icons_.Insert(small);
    sample_ = platform::NewGroup();
    icons_.Insert(sample_);
    DrawSample();
  }

  void DrawSample() {
    sample_.RemoveChildren();
    double x = kFieldLeft + kIconSide + 230;
    DisplayObject button = platform::NewImage("Images/blankButton.png", 240, 60);
    button.SetPosition(x, kIconY);
    sample_.Insert(button);
    sample_.Insert(PlacedText(NameForCheck(record_.monName), {.x = x,
                                                              .y = kIconY,
                                                              .size = 17,
                                                              .font = "Arial-Bold",
                                                              .color = theme::kInkOnDark,
                                                              .maxWidth = 220,
                                                              .anchorX = 0.5,
                                                              .anchorY = 0.5}));
  }

  void IconTouched() {
    // CameraLoaded is set while a photo is being taken or chosen, so a second touch cannot start
    // another.
    if (!MayAct() || State().CameraLoaded.Truthy()) return;
    if (ownIcon_) {
      NativeReplaceQuestion(guard(), "Remove Icon?", "Are you sure you want to remove this icon?",
                            [this](const DialogAnswer& a) {
                              if (a.index != 1) return;
                              ShowIcon(kStockIcon, false);
                              // The stock icon counts as a changed icon too, so the next save
                              // uploads it in place of the removed one.
                              iconChanged_ = true;
                              Changed();
                            });
      return;
    }
    ShowSimpleQuestion(guard(), "Take or Load Icon",
                       "Would you like to take a photo or load one from your photo library?",
                       [this](const DialogAnswer& a) {
                         if (a.button > 2) return;
                         auto done = [this](bool ok) {
                           // Cleared first, before any return: a cancelled photo would otherwise
                           // leave the icon dead to touches.
                           State().CameraLoaded = platform::Value();
                           if (!ok || !platform::FileExists(kCaptured, platform::Folder::Temporary)) return;
                           ShowIcon(platform::PathOf(kCaptured, platform::Folder::Temporary), true);
                           // ownIcon_ was false when the question was asked, so it is true here
                           // only if ShowIcon could read the picture. Otherwise nothing counts as
                           // changed.
                           if (!ownIcon_) return;
                           iconChanged_ = true;
                           Changed();
                         };
                         State().CameraLoaded = 1;
                         if (a.button == 1)
                           platform::TakePhoto(guard(), platform::CameraSide::Back, kCaptured, done);
                         else
                           platform::ChoosePhoto(guard(), kCaptured, done);
                       },
                       {"Take Photo", "Load", "Cancel"});
  }

  // The form type: this designer keeps multi-resident forms alone.

  void DrawTypeBoxes() {
    DisplayObject form = Form();
    double y = basicBottom_ + 10;
    form.Insert(FieldCaption("Type of Monitoring:", y + 50));
    // Draws one box 300 wide from left, so its centre is at left + 150: the two boxes span 240 to
    // 540 and 570 to 870. The box not chosen is faded but still has its touch action, which is how
    // the single form can explain itself.
    auto box = [&](double left, const std::string& title, const std::string& line, bool chosen,
                   std::function<void()> act) {
      DisplayObject group = platform::NewGroup();
      DisplayObject ground = platform::NewRoundedRect(left + 150, y + 50, 300, 90, theme::kRadius);
      ground.SetFill(chosen ? theme::kChosen : platform::colors::kWhite)
          .SetStroke(chosen ? theme::kNavy : theme::kFrame, chosen ? 4 : 1);
      group.Insert(ground);
      group.Insert(PlacedText(title, {.x = left + 150,
                                      .y = y + 34,
                                      .size = 18,
                                      .font = "Arial-Bold",
                                      .color = theme::kNavy,
                                      .anchorX = 0.5,
                                      .anchorY = 0.5}));
      group.Insert(PlacedText(line, {.x = left + 150, .y = y + 66, .size = 15, .anchorX = 0.5, .anchorY = 0.5}));
      group.SetAlpha(chosen ? 1 : 0.3);
      ground.OnTouch(OnRelease(std::move(act)));
      form.Insert(group);
    };
    auto& s = State();
    box(kFieldLeft, "Multi Select Form", "Can Select Multiple " + s.ResidentPlural.Text(), true, [] {});
    box(kFieldLeft + 330, "Single " + s.ResidentNoun.Text() + " Form",
        "Record One " + s.ResidentNoun.Text() + " at a Time", false, [this] {
          if (MayAct()) NotOnTablet();
        });
    basicBottom_ = y + 110;
  }

  // Steps 2 and 3.

  void DrawOptions() {
    // The options step holds the comment block and reports back through these hooks. onResize is
    // the only caller of DrawSchedule, so step 3 and schedule_ exist only once that hook has run.
    options_.Make(Form(), guard(), record_, loaded_,
                  {.top = basicBottom_ + 20,
                   .width = kFormWidth,
                   .lists = lists_,
                   .mayAct = [this] { return MayAct(); },
                   .onChange = [this] { Changed(); },
                   .onResize = [this](double bottom) { DrawSchedule(bottom); },
                   .viewList = [this](const std::string& name) { ViewList(name); },
                   .createList = [this](bool fromView) { CreateList(fromView); },
                   .buildTemplate = [this] { BuildTemplate(); }});
  }

  // The schedule is drawn anew under the comment block each time that
  // changes, from what its controls held: a choice not yet saved stays.
  void DrawSchedule(double top) {
    ScheduleStart start;
    if (schedule_) {
      // Has to be read before the old editor is destroyed below. The first time there is no editor
      // and the values come from record_.
      start = StartFrom(schedule_->Choice());
    } else {
      start = {.days = record_.defaultFreqDays,
               .hours = record_.defaultSubFreqHours,
               .postpone = record_.postponeDays,
               .threshold = record_.hoursThreshold,
               .shift = record_.targetShift,
               .windows = ReadWindowPairs(record_.customTimes)};
    }
    step3_.Remove();
    step3_ = platform::NewGroup();
    step3_.SetPosition(0, top);
    Form().Insert(step3_);
    step3_.Insert(StepBar("Step 3 - Default Frequency", kFormWidth));
    // Set before Make, since onResize adds it when it works out the scroll height. With step3Top_
    // at 900, a step bar of 40 and an editor 300 high, the form scrolls over 900 + 40 + 16 + 300 +
    // 20 = 1276.
    step3Top_ = top;
    schedule_ = std::make_unique<ScheduleEditor>();
    ScheduleEditorOptions options = DefaultScheduleOptions();
    options.left = 20;
    options.top = StepBarHeight() + 16;
    options.width = kFormWidth - 40;
    options.mayAct = [this] { return MayAct(); };
    options.onResize = [this](double height) {
      FormArea().SetScrollSize(kFormWidth, step3Top_ + StepBarHeight() + 16 + height + 20);
    };
    options.onChange = [this] { Changed(); };
    options.pickerParent = step3_;
    schedule_->Make(step3_, start, options);
  }

  // Change tracking and the button bar.

  void Changed() {
    if (changed_) return;
    changed_ = true;
    DrawBar();
  }

  // The bar shows the state of saving_, changed_ and multi_, so whoever changes one of them has to
  // call this. During a save the buttons are gone altogether, not just dimmed.
  void DrawBar() {
    bar_.RemoveChildren();
    if (saving_) {
      bar_.Insert(PlacedText("Please Wait...", {.x = 512,
                                                .y = 728,
                                                .size = 20,
                                                .font = "Arial-Bold",
                                                .color = theme::kNavy,
                                                .anchorX = 0.5,
                                                .anchorY = 0.5}));
      return;
    }
    FootBarOptions look;
    bool saved = !changed_;
    struct Slot {
      std::string caption;
      double x;
      bool enabled;
      void (Designer::*act)();
    } slots[] = {{"<< Exit", 150, true, &Designer::Exit},
                 {"Try It", 420, saved, &Designer::TryIt},
                 {"Save Progress", 650, !saved && multi_, &Designer::SaveProgress},
                 {"Activate", 880, saved, &Designer::Activate}};
    for (const Slot& slot : slots) {
      // Copied out because slots is gone by the time the button is touched; the lambda must not
      // refer to it.
      auto act = slot.act;
      bool enabled = slot.enabled;
      DisplayObject button = FootBarButton({.caption = slot.caption,
                                            .act =
                                                [this, act, enabled] {
                                                  if (enabled) (this->*act)();
                                                },
                                            .width = 200},
                                           slot.x, look);
      if (!enabled) button.SetAlpha(kDimmed);
      bar_.Insert(button);
    }
  }

  // The buttons.

  void Exit() {
    if (State().NetworkCallOn.Truthy() || saving_) return;
    if (!changed_) {
      GoBack();
      return;
    }
    ShowSimpleQuestion(guard(), "Exit without Saving?", "Are you sure you want to exit without saving your work?",
                       [](const DialogAnswer& a) {
                         if (a.button == 1) GoBack();
                       });
  }

  void TryIt() {
    if (!MayAct() || changed_) return;
    // Left for the way back: with id 57 Opening finds "TRYIT;57" and reloads that kind. id_ is a
    // real id by now, since changed_ is true as long as it is "-1".
    State().ReturnVariable = "TRYIT;" + id_;
    LoadScreen("customMonitoringMulti",
               {.effect = "slideLeft", .params = platform::MakeParams({{"CustMonitoringID", id_}, {"TryItFirst", 1}})});
  }

  void Activate() {
    if (!MayAct() || changed_) return;
    NetworkParamsBuilder body(true);
    body.AppendRaw("MonitoringID", id_).Append("StaffID", State().StaffIndex);
    ConfirmAndSave({.questionTitle = "Are you sure?",
                    .questionText = "Once you have activated your monitoring you cannot change it.  Are you sure you "
                                    "want to activate this custom monitoring?",
                    .command = "ActivateCustomMonitoring",
                    .postData = body.postString(),
                    .successWords = {"COMPLETED"},
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved = [](const std::string&) { LoadScreen("monitoringManager", {.effect = "slideRight"}); },
                    .failedTitle = "Error",
                    .failedText = "Your records have not been saved. Please contact support."});
  }

  // Saving: the checks, the icon's upload, then the post once the picture
  // has its id (at once without one).

  void SaveProgress() {
    // multi_ also stands in for a test of schedule_, which is made only for a multi-resident form
    // and is used below directly.
    if (!MayAct() || !changed_ || !multi_) return;
    if (checked_ != 1) {
      ScrollTo(0);
      ShowSimpleAlert("Name Not Unique",
                      "Please check your monitoring name. Ensure that you Check that it is unique before trying to "
                      "save your progress.");
      return;
    }
    std::string type = options_.CommentType();
    CommentLists lists = options_.Lists();
    std::string templateText = options_.TemplateText();
    // This method writes to record_ only after every check has passed, so a refused save leaves it
    // alone. The first problem decides where the form scrolls: block 2 goes to the second list,
    // block 5 to the template.
    if (std::optional<CommentProblem> problem = CheckComment(type, lists, templateText)) {
      ScrollTo(options_.BlockTop(problem->block));
      ShowSimpleAlert(problem->title, problem->text);
      return;
    }
    // A schedule by times needs at least one window, so without any the save stops at step 3 and
    // CheckWindows takes over.
    if (schedule_->Kind() == ScheduleKind::Times && schedule_->Choice().windows.empty()) {
      ScrollTo(step3Top_);
      schedule_->CheckWindows();
      return;
    }
    CommentFields comment = CommentToPost(type, lists, templateText);
    record_.commentType = type;
    record_.commentList = comment.commentList;
    record_.commentTemplate = comment.commentTemplate;
    ScheduleChoice choice = schedule_->Choice();
    TypeScheduleFields fields = TypeSchedule(choice);
    record_.defaultFreqDays = fields.defaultFreqDays;
    record_.defaultSubFreqHours = fields.defaultSubFreqHours;
    record_.customTimes = fields.customTimes;
    record_.postponeDays = fields.postponeDays;
    record_.hoursThreshold = fields.hoursThreshold;
    // A schedule without a shift keeps the one the design already had instead of blanking it.
    if (!choice.shift.Text().empty()) record_.targetShift = choice.shift.Text();
    record_.monName = CoolEdit_GetText(kNameField);
    record_.description = GetMultiLineTextById(kDescriptionEdit);

    // From here MayAct refuses touches, so each way out of the save, a failed capture, upload or
    // post as well as success, must end in SaveEnded.
    saving_ = true;
    DrawBar();
    std::vector<ImageUpload> pictures;
    if (iconChanged_) {
      // The icon goes up as it is shown in its box.
      if (!iconBig_.Capture(platform::PathOf(kIconUpload, platform::Folder::Temporary))) {
        ShowSimpleAlert("Upload Failed", "Your picture could not be saved.  Please try again.");
        return SaveEnded();
      }
      pictures.push_back({.imageType = "CustomMonitoring",
                          .imageId = "1",
                          .staffIndex = State().StaffIndex.Text(),
                          .fileName = kIconUpload,
                          .compressionRate = "1",
                          .progress = true});
    }
    // Post runs with the ids of the uploaded pictures. Without a changed icon there is nothing to
    // upload, and the design is posted with ImageID "0".
    upload_.Start({.pictures = pictures,
                   .post = [this](const std::vector<std::string>& ids) { Post(ids.empty() ? "0" : ids[0]); },
                   .failed = [this] { SaveEnded(); },
                   .progress = [this](size_t, const NetworkResponseEvent& e) { ShowProgress(e); }});
  }

  void ShowProgress(const NetworkResponseEvent& e) {
    progress_.Remove();
    // Without an estimate there is no share to work out and the division would be by zero; the old
    // text is already gone. 50,000 of 200,000 bytes give 25.
    if (e.bytesEstimated <= 0) return;
    double share = 100.0 * static_cast<double>(e.bytesTransferred) / static_cast<double>(e.bytesEstimated);
    progress_ = PlacedText("Loading... " + format_num(share) + "%",
                           {.x = 512, .y = 752, .size = 14, .color = theme::kInk, .anchorX = 0.5, .anchorY = 0.5});
    Foot().Insert(progress_);
  }

  void Post(const std::string& pictureId) {
    progress_.Remove();
    NetworkParamsBuilder b(true);
    const CustomTypeDesign& r = record_;
    // Numbers go as they stand, anything else escaped.
    auto number = [&b](const std::string& key, const std::string& value) {
      // The test looks at the characters only: "-1" and "7.5" go raw, while an empty text and
      // "8,20" go through Append.
      if (!value.empty() && value.find_first_not_of("-.0123456789") == std::string::npos)
        b.AppendRaw(key, value);
      else
        b.Append(key, value);
    };
    number("custMonID", id_);
    b.Append("MonName", r.monName).Append("Description", r.description);
    number("ShowMessageBox", r.messageBox);
    b.Append("CustType", "Multi Form");
    number("IncludeDateTime", r.includeDateTime);
    number("MustUseQRCodes", r.mustUseQRCodes);
    number("CareReviewID", r.careReviewId);
    number("LoadPreviousData", r.loadPreviousData);
    b.Append("CommentType", r.commentType)
        .Append("CommentList", r.commentList)
        .Append("CommentTemplate", r.commentTemplate);
    number("NoPictures", r.noPictures);
    number("IncludeHealthIssue", r.includeHealthIssue);
    number("IncludeRedFlag", r.includeRedFlag);
    number("DefaultFreqDays", r.defaultFreqDays);
    number("DefaultSubFreqHours", r.defaultSubFreqHours);
    b.Append("CustomTimes", r.customTimes);
    number("PostponeDays", r.postponeDays);
    number("HoursThreshold", r.hoursThreshold);
    number("TargetShift", r.targetShift);
    number("PromptToSave", r.promptToSave);
    number("LoadedBy", State().StaffIndex.Text());
    number("ImageID", pictureId);
    for (const char* key : {"DisplayScore", "DisplayServiceUser", "AddCRRef", "NumberSavedToShow", "GuidanceShow",
                            "IsRiskAssessment", "DisplayNote", "FullSave", "TemplateID"})
      b.AppendRaw(key, "0");
    bool created = id_ == "-1";
    ConfirmAndSave({.command = "SaveCustomMonitoring",
                    .postData = b.postString(),
                    // A new kind is saved only with the id it was given.
                    .accepted =
                        [created](const std::string& reply) {
                          return SaysSuccess(reply, "COMPLETED") && (!created || NewTypeId(reply));
                        },
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved = [this](const std::string& reply) { Saved(reply); },
                    .failedTitle = "Error",
                    .failedText = "Your records have not been saved. Please contact support.",
                    .onFailed = [this] { SaveEnded(); }});
  }

  void Saved(const std::string& reply) {
    // Taking the new id makes the next save post under it rather than as another new kind. The
    // reply has one for sure, since accepted refuses a new kind's reply without it.
    if (id_ == "-1")
      if (std::optional<std::string> id = NewTypeId(reply)) id_ = *id;
    // The comment now comes back from what was saved.
    loaded_.commentType = record_.commentType;
    // Must come before SaveEnded, which redraws the bar from it. After a failed save changed_
    // stays true and "Save Progress" is offered again.
    changed_ = false;
    SaveEnded();
  }

  // A save that ended, done or not: the bar comes back, saved or not.
  void SaveEnded() {
    upload_.Stop();
    progress_.Remove();
    saving_ = false;
    DrawBar();
  }

  // The form moves up as it scrolls, hence the minus. 10 is left above the target: 500 scrolls to
  // -490, and 0 stays at 0.
  void ScrollTo(double y) { FormArea().ScrollToPosition({.y = -std::max(0.0, y - 10), .time = kScrollMs}); }

  // The lists and the template builder.

  void ViewList(const std::string& name) {
    State().RecordsChanged = 0;
    OpenOverlay(Opened::ListView, "listView", platform::MakeParams({{"ListName", name}}));
  }

  void BuildTemplate() {
    State().RecordsChanged = 0;
    OpenOverlay(Opened::TemplateBuilder, "templateBuilder",
                platform::MakeParams({{"TemplateText", options_.TemplateText()}}));
  }

  void CreateList(bool fromView) {
    // The list editor is another screen and the designer reloads the kind afterwards, so unsaved
    // work would be lost.
    if (changed_) {
      ShowSimpleAlert("Save Progress First", fromView
                                                 ? "You must save your progress before you can edit a list."
                                                 : "You must save your progress before you can create a new list.");
      return;
    }
    OpenListEditor("");
  }

  void OpenListEditor(const std::string& name) {
    State().ReturnVariable = "TRYIT;" + id_;
    LoadScreen("listEdit",
               {.effect = "slideLeft", .params = platform::MakeParams({{"ListName", name}, {"Origin", 2}})});
  }

  enum class Opened { None, ListView, TemplateBuilder };

  void OpenOverlay(Opened which, const std::string& name, platform::Params params) {
    if (State().OverlayShow.Truthy()) return;
    // Set before the overlay opens, as OverlayEnded goes by it to know which one closed.
    opened_ = which;
    fade_ = FadeScreen();
    View().Insert(fade_);
    OverlayShow(name, "fade", std::move(params));
    // The flag still being off means the overlay did not open. The dimming and opened_ are then
    // undone here, or the form would stay covered.
    if (State().OverlayShow.Truthy()) return;
    fade_.Remove();
    opened_ = Opened::None;
  }

  void OverlayEnded(const std::string&) override {
    auto& s = State();
    s.OverlayShow = false;
    fade_.Remove();
    Opened which = opened_;
    opened_ = Opened::None;
    // Anything but 1 means the overlay left nothing to take over, so the form stays as it is.
    if (!Is(s.RecordsChanged, 1)) return;
    if (which == Opened::TemplateBuilder) {
      options_.SetTemplate(s.ReturnVariable.Text());
      s.ReturnVariable = "";
      s.RecordsChanged = 0;
      Changed();
    } else if (which == Opened::ListView) {
      // Here a 1 asks for the list to be edited, and its name comes in ReturnVariable. Editing
      // means leaving the screen, so it is refused while there is unsaved work.
      if (changed_) {
        ShowSimpleAlert("Save Progress First", "You must save your progress before you can create a new list.");
        return;
      }
      s.RecordsChanged = 0;
      OpenListEditor(s.ReturnVariable.Text());
    }
  }

  // From ReadDesign on, "-1" until a new kind or a copy has been saved; before that, a copy has
  // its template's id here.
  std::string id_;
  bool fromTemplate_ = false, existing_ = false, multi_ = false;
  // changed_: the form holds something not yet saved. ownIcon_: the icon shown is a picture file,
  // not the stock one. iconChanged_: the user picked or removed an icon, so a save uploads what is
  // shown.
  bool changed_ = false, saving_ = false, iconChanged_ = false, ownIcon_ = false;
  int checked_ = -1;  // the name: -1 not checked since changed, 0 in use, 1 free
  DesignerLists lists_;
  CustomTypeDesign loaded_, record_;
  DisplayObject cover_, bar_, mark_, icons_, iconBig_, sample_, step3_, progress_, fade_;
  std::string iconPath_;
  double markY_ = 0, basicBottom_ = 0, step3Top_ = 0;
  RadioRow whereShown_;
  DesignerOptionsStep options_;
  // A pointer because each DrawSchedule replaces the editor; null until the first.
  std::unique_ptr<ScheduleEditor> schedule_;
  UploadThenPost upload_;
  Opened opened_ = Opened::None;
};

platform::SceneRegistrar<Designer> registrar("customMonitoring");

}  // namespace
}  // namespace custommonitoring
