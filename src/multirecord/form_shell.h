#pragma once
// The shell of every recording form that runs both alone and inside the
// multi-record screen. Which of the two it is depends on whether a
// multi-record context exists: alone, the form is a screen of its own and
// posts to the server; inside, it is drawn in the space the multi-record
// component leaves, its pick lists and input boxes name the resident, its
// button reads "Add Record", and its post becomes the pending record. The
// form's own code is the same either way:
//
//   class Fluid final : public RecordingForm {
//    public:
//     Fluid() : RecordingForm("Fluid Intake") {}
//    private:
//     void Create(const core::Params& params) override {
//       view_ = MakeViewParameters();
//       footer_ = CreateMultiRecordFooter({.view = view_, .onAddRecord = ..., .saveText = "Save Intake",
//                                          .qrCodeArea = "FL"});
//       View().Insert(footer_->View());
//       ...
//     }
//   };
#include <memory>
#include <optional>
#include <string>

#include "core/screen.h"
#include "core/toolkit/modal_input.h"
#include "core/toolkit/modal_list.h"
#include "multirecord/footer.h"
#include "multirecord/view_parameters.h"

namespace multirecord {

// The header of a form's pick lists and input boxes.
struct ModalHeader {
  std::string title, subtitle;
  // Draws the resident's picture in multi-record mode; empty alone.
  std::function<platform::DisplayObject()> iconRenderer;

  // The same header as the kit's list picker and input box take it.
  core::ModalListOptions ForList(core::ModalListOptions options = {}) const;
  core::ModalInputOptions ForInput(core::ModalInputOptions options = {}) const;
};

class RecordingForm : public core::Screen {
 public:
  explicit RecordingForm(std::string sceneTitle) : sceneTitle_(std::move(sceneTitle)) {}

  // The multi-record screen hands the form its own copy of the space it
  // may use, before the form is created.
  void SetHostedViewParameters(const ViewParameters& view) { hosted_ = view; }

 protected:
  // True while a multi-record context exists.
  static bool InMultiRecord();
  // A new header on every call: alone the form's title; in multi-record
  // mode the resident's name, " - " and the title, with their picture.
  ModalHeader CreateModalHeaderOptions(const std::string& subtitle) const;
  // The space handed over by the multi-record screen, else the canvas.
  ViewParameters MakeViewParameters() const;
  // The footer with the save button and its checks (see footer.h).
  std::shared_ptr<MultiRecordFooter> CreateMultiRecordFooter(FooterOptions options);
  const std::string& SceneTitle() const { return sceneTitle_; }

 private:
  std::string sceneTitle_;
  std::optional<ViewParameters> hosted_;
};

// The resident's round picture, `size` across, from the picture the
// multi-record picker cached; the ring alone when there is none.
platform::DisplayObject ResidentPicture(double size);

}  // namespace multirecord
