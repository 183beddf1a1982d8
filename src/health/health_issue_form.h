#pragma once
// The form that a new health issue and the review of one share: the start
// date, headline, review frequency, description and treatment plan, the
// body map with its mark, and three pictures, which go up to the home
// before the issue is posted. A screen of either kind derives from it,
// loads what it needs and says what its post holds.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/link/upload_then_post.h"
#include "core/screen.h"
#include "core/toolkit/picture_slot.h"
#include "health/body_map.h"

namespace health {

// How often an issue is reviewed: the days, as posted, and the words shown.
struct ReviewPeriod {
  const char* days;
  const char* text;
};
extern const std::array<ReviewPeriod, 12> ReviewList;

struct IssueFormContent {
  // The left edge and width of the column of fields.
  double columnX = 40, columnWidth = 620;
  std::string startDateCaption;
  std::string headlineCaption, headline;
  // The review frequency shown, and the value held when it names no row.
  std::string review;
  std::string description, treatment;
  MapPlace map;
  std::string mapPath;  // a file of the temporary folder, or a picture name
  bool mapIsFile = false;
  // A new issue is marked by touches on the map; a review shows its mark.
  bool marksByTouch = false;
  std::optional<Point> mark;
  std::string mapCaption;
  std::array<std::string, 3> slotCaptions;
  bool advancedPictures = false;
};

class HealthIssueScreen : public core::Screen {
 protected:
  ~HealthIssueScreen() override;
  // The header, the title band and the footer; the title may come later.
  void DrawFrame(const std::string& title);
  void SetTitle(const std::string& title);
  platform::DisplayObject Footer() const { return footer_; }
  // Builds the fields; the start date row is the screen's own (BuildStart).
  void BuildForm(const IssueFormContent& content);
  virtual void BuildStart(const IssueFormContent& content, double y) = 0;
  // A slot's "Advanced" was chosen (only where the content offers it).
  virtual void OpenAdvanced(int) {}

  std::string Headline() const;
  std::string Review() const;
  std::string Description() const;
  std::string Treatment() const;
  std::optional<Point> Mark() const { return mark_; }
  const MapPlace& Map() const { return content_.map; }
  core::PictureSlot& Slot(int n) { return slots_[static_cast<size_t>(n) - 1]; }
  bool Built() const { return built_; }

  // Swaps the save button for "Please Wait...", uploads the pictures and
  // hands their ids ("0" for an empty slot) to `post`; a failed upload
  // gives the button back through `failed`.
  void UploadThenPost(std::function<void(const std::array<std::string, 3>& ids)> post, std::function<void()> failed);
  // Shows or hides the footer's "Please Wait..." at (x, y).
  void ShowWaiting(bool waiting, double x, double y);
  void Destroy() override;

 private:
  void PlaceMark(Point at);

  IssueFormContent content_;
  platform::DisplayObject form_, footer_, title_, marker_, waiting_;
  std::array<core::PictureSlot, 3> slots_;
  std::optional<Point> mark_;
  core::UploadThenPost uploads_;
  bool built_ = false;
};

// The temporary files a new issue or a review starts without.
void RemoveIssueTemporaryFiles();

}  // namespace health
