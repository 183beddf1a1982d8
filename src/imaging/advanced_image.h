#pragma once
// The picture and video overlay: the user makes one picture (a collage of
// frames with drawing over it) or supplies one video, and the result goes
// back to the screen beneath in ReturnVariable: the name of a JPEG of the
// temporary folder, or minus (VideoID + 100) for an uploaded video. Its
// three modes live in their own files: the collage, the drawing and the
// video; this class holds what they share.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/overlay_screen.h"
#include "core/state/hold.h"
#include "imaging/collage_layout.h"
#include "imaging/controls.h"
#include "imaging/image_label.h"
#include "imaging/library.h"
#include "platform/device.h"
#include "platform/widgets.h"

namespace imaging {

// The overlay's parameter table cannot carry an operation, so the listener
// called when the overlay is destroyed is handed over beside it, just before
// the overlay is shown.
void SetAdvancedImageCloseListener(std::function<void()> listener);

// Where the overlay's controls stand.
inline constexpr double kToolsX = 970, kToolsTop = 190, kFootY = 737;

class AdvancedImage final : public core::OverlayScreen {
 public:
  AdvancedImage();
  void Show(platform::Phase phase) override;

  // The overlay is busy while navigation is held: its own work holds it
  // (SetBusy), and so does whatever else the screen waits for.
  static bool Busy();
  void SetBusy(bool busy);

 private:
  // Frame (advanced_image.cpp).
  void Opening(const platform::Params& params) override;
  void DrawStill() override;
  bool MayClose() const override;
  void Closing() override;
  void Left() override;
  void ProcessSettings(const std::string& reply);
  void Continue();
  void BuildModeBar();
  void ChooseMode(int mode);
  void CheckSave();
  // The footer's Save button of either mode, which asks before saving.
  platform::DisplayObject NewSaveButton();
  void SavePicture();
  void CloseOverlay();
  void ShowColours(int swatch);

  // Picture mode (collage.cpp).
  void InitPictures();
  void LoadPictureMode();
  void RemovePictureMode();
  void SetPictureAmount(int count);
  void SelectOrientation(const std::string& orientation);
  void AskRelayout(std::function<void()> change);
  void InitNumPics();
  void LoadPictures();
  void ImageTouch(int frame);
  void LoadPictureEditMode();
  void PicToolClick(int tool);
  void FillSelectedFromDevice(bool camera);
  void SetBackgroundColour(platform::Color colour);
  void DrawBackgroundSwatch();

  // Draw mode (drawing.cpp).
  void DrawModeSwitch(bool on);
  void LoadDrawMode();
  void HideDrawMode();
  void DisplayDrawLayers();
  void DiscardDrawing();
  void DrawEvent(const platform::TouchEvent& e);
  void ToolClick(int tool);
  void UndoDrawing();
  void ShowWidths();
  void DrawWidthButton();
  void DrawColourSwatch();
  void SetDrawColour(platform::Color colour);
  void LabelEvent(const platform::TouchEvent& e, platform::Point p);
  bool EditLabel(int id, const platform::TouchEvent& e);
  void ProcessLabelEdit(int id);
  void CancelLabelEdit(int id);
  void ShowSettledLabel(const ImageLabel& label);

  // Video mode (video.cpp).
  void LoadVideoMode();
  void RemoveVideoMode();
  void LoadVideo();
  void OnVideoComplete(const platform::VideoInfo& info);
  void ClearVideoInfo();
  void AddInfoLine(const std::string& text);
  void ShowPlaceholder();
  void RemoveVideo();
  void InitVideo();
  void PostVideo(const std::string& videoId, const std::string& guidStore);

  // Parameters and settings.
  int noVideo_ = 1;
  std::string clientId_;
  std::function<void()> closeListener_;
  std::optional<double> maxVideoSize_;
  std::string hideExplicit_;
  bool closing_ = false;
  std::optional<core::Hold> busy_;  // taken while the overlay's own work runs

  // Frame.
  int mode_ = 1;
  DisplayObject modeBar_, work_;
  std::vector<LibraryEntry> library_;
  LibraryPanel libraryPanel_;

  // Collage.
  std::vector<Frame> frames_;
  int count_ = 1;
  std::string orientation_ = "Landscape";
  bool keepProportions_ = true, frameSwitch_ = true, mergeMade_ = false, pictureLoaded_ = false;
  int selectedCount_ = 0;
  platform::Color background_ = platform::colors::kBlack;
  int captureCounter_ = 99;
  DisplayObject optionsBar_, collage_, highlights_, picTools_, saveButton_, backSwatch_;
  std::unique_ptr<DropDown> pictureList_, orientationList_;
  platform::Switch ratioSwitch_, frameSwitchView_, drawSwitch_;

  // Drawing.
  bool drawMode_ = false;
  int tool_ = 1;
  platform::Color drawColour_ = platform::colors::kBlack;
  int drawWidth_ = 2;
  std::vector<DisplayObject> layers_;
  DisplayObject activeLayer_, drawTools_, shade_, toolHighlight_, widthButton_, colourSwatch_;
  std::vector<DisplayObject> history_;
  std::vector<ImageLabel> labels_;
  int editLabelId_ = 0;
  DisplayObject mark_, line_, labelGroup_;
  std::optional<platform::Point> previous_, start_;
  int eventCount_ = 0;

  // Video.
  DisplayObject videoArea_, videoPicture_, videoSave_, progressText_;
  std::vector<DisplayObject> infoLines_;
  std::string videoType_, localVideo_;
  double videoSize_ = 0;
  std::string videoId_ = "0";
};

}  // namespace imaging
