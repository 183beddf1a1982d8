// Tour rows of the picture overlays: the picture and video overlay, opened
// for a resident whose body map the home keeps, and the note picture viewer
// paging through three notes with pictures.
#include "platform/value.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

using platform::MakeParams;

TourRegistrar rows({
    {.scene = "advancedImage",
     .params =
         [] {
           return MakeParams({{"ClientID", 7}});
         },
     .overlayOver = kTourBackdrop},
    {.scene = "imageViewOverlay",
     .params =
         [] {
           return MakeParams({{"NoteIDs", platform::List{5001, 5002, 5003}}});
         },
     .overlayOver = kTourBackdrop},
});

}  // namespace
}  // namespace driver
