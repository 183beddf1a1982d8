// Tour rows of the care review: a senior carer on Walter Fenn's review
// under way (its list, begin, a section and end, its sections panel and
// every edit overlay), and Edith Carr's finished review on the older
// section page.
#include "core/state/session.h"
#include "tests/support/driver.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

void SeniorCarer(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 102;
  s.StaffName = "Daniel Okafor";
  s.SeniorFlag = 1;
  s.ClientID = 12;
  s.ClientName = "Walter Fenn";
}

platform::Params WaltersReview(const char* section = "-1") {
  return platform::MakeParams(
      {{"clientName", "Walter Fenn"}, {"careReviewID", 9112}, {"careReviewIndex", section}, {"readOnly", 0}});
}

TourRegistrar rows({
    // Walter's reviews: the one under way first, then his finished one.
    {.scene = "careReviewStart",
     .prepare = SeniorCarer,
     .params =
         [] {
           return platform::MakeParams({{"ClientID", 7012}, {"ClientName", "Walter Fenn"}});
         }},
    {.scene = "careReviewBegin", .prepare = SeniorCarer, .params = [] { return WaltersReview(); }},
    // His skin, with the tissue viability plan linked to it.
    {.scene = "careReview2", .prepare = SeniorCarer, .params = [] { return WaltersReview("15"); }},
    {.scene = "careReviewEnd", .prepare = SeniorCarer, .params = [] { return WaltersReview(); }},
    // Edith's finished review on the older page, opened from her care plan.
    {.scene = "careReview",
     .prepare = SeniorCarer,
     .params =
         [] {
           return platform::MakeParams({{"clientName", "Edith Carr"},
                                        {"careReviewID", 9007},
                                        {"careReviewIndex", 2},
                                        {"readOnly", 1},
                                        {"source", 1}});
         }},
    {.scene = "careReviewOverlay",
     .prepare = SeniorCarer,
     .overlayOver = "careReviewBegin",
     .overParams = [] { return WaltersReview(); },
     .reach = [](Driver& d) { d.Tap("showCRReview.png"); }},
    {.scene = "crEditStart1",
     .prepare = SeniorCarer,
     .overlayOver = "careReviewBegin",
     .overParams = [] { return WaltersReview(); },
     .reach = [](Driver& d) { d.Tap("EditButton.png", 1); }},
    {.scene = "crEditStart2",
     .prepare = SeniorCarer,
     .overlayOver = "careReviewBegin",
     .overParams = [] { return WaltersReview(); },
     .reach = [](Driver& d) { d.Tap("EditButton.png", 2); }},
    {.scene = "editField",
     .prepare = SeniorCarer,
     .overlayOver = "careReview2",
     .overParams = [] { return WaltersReview("15"); },
     .reach = [](Driver& d) { d.Tap("EditButton.png", 1); }},
    {.scene = "radioBoxEdit",
     .prepare = SeniorCarer,
     .overlayOver = "careReview2",
     .overParams = [] { return WaltersReview("15"); },
     .reach = [](Driver& d) { d.Tap("Change..."); }},
});

}  // namespace
}  // namespace driver
