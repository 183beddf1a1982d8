#pragma once
// The frame of a screen that changes one person's picture: the current
// picture in a frame under a title band, a touch on it taking a new one with
// the camera or from the library, the new one shown at once, drawn into a PNG
// and uploaded before anything is confirmed, and "Save This Picture" making
// the upload the person's picture. The resident's picture (residentPicture)
// and the staff member's (staffPicture) stand on it. What tells them apart is
// data (PictureChangeShape) and the save:
//
//   |                     | residentPicture                    | staffPicture                             |
//   |---------------------|------------------------------------|------------------------------------------|
//   | parameters          | ClientID, ClientName               | StaffID, StaffName                       |
//   | picture types       | "Resident" down, "ResPic" up       | "Staff" down, "StaPic" up                |
//   | header              | set 1; "Get Help" only while an    | set 1                                    |
//   |                     | assessment is worked on            |                                          |
//   | the screen is freed | once the current picture's         | at once; the download keeps a flag of    |
//   |                     | download has ended                 | its own                                  |
//   | busy (controls      | a request on the link              | a request, the current picture's         |
//   | refused)            |                                    | download, or the wait before an upload   |
//   | an upload that fails| "Network Connection Error"         | nothing shown                            |
//   | an upload's reply   | the reply reader's whole judgement | the account marker only                  |
//   |                     | (account, web page)                |                                          |
//   | counter and flag    | set when the screen is made        | set again on every entry                 |
//   | foot buttons        | "Save This Picture" alone          | "Cancel" (to adminMenu, no back entry),  |
//   |                     |                                    | "Save This Picture"                      |
//   | nothing new to save | "No Picture To Save"               | "Photo not Changed"                      |
//   | the save            | UpdateResPicture (the assessment's | UpdateStaffPicture; the cached           |
//   |                     | in assessment mode); the cached    | "staffimage" file dropped, the notice,   |
//   |                     | "resimage" fetched again, then the | and back                                 |
//   |                     | notice and back                    |                                          |
//
// The contract:
//   - Create calls Opening() (the parameters; it may change the shape), then
//     draws the header, the band with "Change Picture of " and the name, the
//     hint, the frame with the placeholder and the foot bar.
//   - Show (entry) downloads the current picture into "image" + id + ".jpg"
//     in the temporary folder (an earlier copy deleted first) and shows it
//     when it comes.
//   - Each new photo is "imageNew" + id + "_" + counter + ".jpg" (the first of
//     a visit is 2); 350 ms after it is shown it is captured into "image" +
//     id + "_C.png" and uploaded. An id that is not a plain server id
//     (IsSafeServerId) gets no picture, no file and nothing uploaded.
//   - "Save This Picture" with an upload taken calls SaveRequest() and saves
//     through ConfirmAndSave; without one it shows the shape's alert.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/screen.h"
#include "platform/display.h"
#include "platform/scene.h"

namespace core {

// A button of the foot bar: the save, or a way to another scene.
struct PictureFootButton {
  std::string text, id;
  double x = 512;
  // The scene it opens (sliding left, with no back-stack entry); empty for
  // "Save This Picture".
  std::string opens;
};

struct PictureChangeShape {
  std::string idParam, nameParam;
  std::string downloadType, uploadType;
  std::optional<int> headerButtons = 1;
  double frameY = 400, hintY = 182;
  // Navigation is held until the current picture's download has ended;
  // otherwise the screen is ready at once.
  bool readyAfterDownload = false;
  // The current picture's download and the wait before an upload refuse
  // the controls too, as a request does.
  bool ownWorkIsBusy = false;
  // A failed upload is told with the network alert, and its reply goes
  // through the reply reader; otherwise only the account marker is judged.
  bool uploadJudgedWhole = false;
  // The counter and the changed flag start again at every entry.
  bool resetOnEntry = false;
  std::vector<PictureFootButton> foot;
  std::string notChangedTitle, notChangedText;
  // The name of the picture shown, for those that look for it.
  std::string pictureName;
};

class PictureChangeScreen : public Screen {
 public:
  explicit PictureChangeScreen(PictureChangeShape shape) : shape_(std::move(shape)) {}

 protected:
  // Reads what the parameters say beyond the id and the name.
  virtual void Opening(const platform::Params&) {}
  // The save of the uploaded picture as the person's.
  virtual SaveOptions SaveRequest() = 0;

  PictureChangeShape& Shape() { return shape_; }
  const std::string& Id() const { return id_; }
  bool Changed() const { return changed_; }
  // Whether the controls are refused now.
  bool Busy() const;

  void Create(const platform::Params& params) final;
  void Show(platform::Phase phase) final;

 private:
  // A named picture or a file, stretched into the frame; a touch on it asks
  // for a new one.
  void ShowPicture(const std::string& picture, bool file);
  void AskForPicture();
  void Taken(const std::string& file);
  void Upload(const std::string& capture);
  void Save();

  PictureChangeShape shape_;
  std::string id_;
  bool safe_ = false, changed_ = false, capturing_ = false, downloading_ = false;
  int counter_ = 1;
  platform::DisplayObject picture_;
};

}  // namespace core
