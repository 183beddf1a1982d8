#pragma once
// The frame of the care review's pages: the begin page, the section pages
// (both generations) and the end page. Each page stands on it with its own
// view; the frame holds what they share: the header, the title band, the
// sections tab, the detail request of a page, the access log that must
// grant access before anything of the review is shown, the dim cover under
// an edit overlay and the results that overlays hand back:
//
//   RecordsChanged 1  something was saved: the page asks for its data again
//   RecordsChanged 2  the sections overlay chose a step, whose id is in
//                     newIndex: 19 the begin page, 20 the end page, any other
//                     id a section
//
// A page opens the next one with the same CareReviewPageParams, changing
// only the section it names.
#include <functional>
#include <string>

#include "carereview/review_page_params.h"
#include "core/screen.h"
#include "core/toolkit/replies.h"
#include "platform/display.h"

namespace carereview {

// How a page's frame differs.
struct PageShape {
  // The title on the band, whole.
  std::string title;
  // Whether the header offers "Home" and "Finish" besides "Get Help".
  bool fullHeader = true;
};

class ReviewPage : public core::Screen {
 protected:
  // The page's shape, asked once the params are read.
  virtual PageShape Shape() const = 0;
  // Draws what the page shows besides the frame, once (the care plan
  // button, say).
  virtual void BuildFrame() {}
  // Asks for the page's data and builds its view; again after a save.
  virtual void Load() = 0;
  // The sections overlay chose a step other than this page's own way of
  // handling it; by default the begin page, the end page or a section page
  // opens.
  virtual void StepChosen(const std::string& step);
  // Takes down the page's view and everything that goes with it.
  virtual void ClearView() { NewView(); }
  virtual void LeavePage() {}

  const CareReviewPageParams& Page() const { return page_; }
  bool Editable() const { return !page_.readOnly; }
  // The layer the page builds its view in; NewView throws it away.
  platform::DisplayObject PageView() const { return view_; }
  void NewView();

  // GET the page's data (the detail command of the mode) for `index`, its
  // rows cut as the review cuts them; navigation is held until the reply,
  // as it is by the other requests of the page. A reply of an inactive account gets
  // its alert and stops the loading.
  void AskDetail(const std::string& index, std::function<void(const core::Rows& rows)> onRows);
  // Records that the signed-in person opened `step` of the review; only
  // when the home answers "COMPLETED" does `granted` run. Any other answer
  // takes the user one screen back, without a word.
  void LogAccess(const std::string& step, std::function<void()> granted);
  // Requests that the review's pages send, cut the same way; the account
  // check as for AskDetail.
  void FetchRows(const std::string& command, std::vector<std::string> parameters,
                 std::function<void(const core::Rows& rows)> onRows, const std::string& rowSeparator = "Æ",
                 const std::string& columnSeparator = "ç");

  // Opens another page of the review for `index`.
  void OpenPage(const std::string& scene, const std::string& index, const std::string& effect = "slideLeft");
  // An edit overlay, faded in over a dim cover that goes when it ends.
  void ShowEditOverlay(const std::string& name, platform::Params params, const std::string& effect = "fade");
  // The review's steps, sliding in from the left without a cover.
  void ShowSectionsOverlay();

  // The page's controls act on a finished touch while no overlay is up.
  static bool MayAct(const platform::TouchEvent& e);

 private:
  void Create(const platform::Params& params) final;
  void Show(platform::Phase phase) final;
  void OverlayEnded(const std::string& overlay) final;
  void Destroy() final;

  CareReviewPageParams page_;
  platform::DisplayObject view_, cover_;
};

// The scene of each page.
inline constexpr const char* kBeginPage = "careReviewBegin";
inline constexpr const char* kSectionPage = "careReview2";
inline constexpr const char* kEndPage = "careReviewEnd";

// The standard alerts of the review's replies.
void ShowUnknownSaveError();

}  // namespace carereview
