// The photo card of the forms: a choice view (a file, the camera or the
// picture overlay) and a preview of the chosen picture with a clear icon.
#include <memory>

#include "core/toolkit/theme.h"
#include "imaging/controls.h"
#include "imaging/photo.h"

namespace theme = core::theme;

namespace imaging {
namespace {

// State shared by one card's touch handlers. `group` is the root that the caller places, and
// `choice` and `preview` take turns being shown inside it. The handlers hold the card weakly and
// do nothing once it has gone.
struct Card {
  DisplayObject group, choice, preview;
  double width = 0, height = 0;
  std::function<void(const std::optional<ImageData>&)> listener;
};

// Makes a button 48 high, centred on x 0 at height `y`. The touch handler sits on the rounded
// face; the caption and icon drawn over it carry none.
DisplayObject CardButton(const std::string& caption, double width, double y, Color fill, Color ink,
                         const std::string& icon, std::function<void()> action) {
  DisplayObject b = platform::NewGroup();
  DisplayObject face = platform::NewRoundedRect(0, y, width, 48, 12);
  face.SetFill(fill);
  face.OnTouch(OnRelease(std::move(action)));
  b.Insert(face);
  DisplayObject text = platform::NewText(
      {.text = caption, .font = "Poppins-SemiBold", .size = 15, .align = platform::Align::Center, .color = ink});
  // With an icon the caption moves 14 to the right, which keeps the pair roughly centred.
  double textX = icon.empty() ? 0 : 14;
  text.SetPosition(textX, y);
  b.Insert(text);
  // Placed from the measured caption, so it follows the text's length. A caption 200 wide starts
  // at 14 - 100 = -86; the icon's centre is at -106 and its right edge at -94, leaving a gap of 8.
  if (!icon.empty()) b.Insert(platform::NewImage(icon, 24, 24).SetPosition(textX - text.Width() / 2 - 20, y));
  return b;
}

// Replaces whatever preview was there and hides the choice view. `filename` has to be in the
// temporary folder; each route into here keeps to that, since the photo calls use their default
// folder and the start picture is checked there.
void ShowPreview(const std::shared_ptr<Card>& card, const std::string& filename) {
  card->preview.Remove();
  card->preview = platform::NewGroup();
  DisplayObject photo = platform::NewRoundedRect(0, 0, card->width, card->height, 30);
  // Painting the picture as a fill gives it the same rounded corners as the card's outline.
  photo.SetFill(platform::PictureFill{platform::PathOf(filename, platform::Folder::Temporary)});
  card->preview.Insert(photo);
  std::weak_ptr<Card> weak = card;
  DisplayObject clear = platform::NewImage("Images/newImages/clearPhoto.png", 36, 36);
  // The 18 is half the icon, so its right edge lies 8 inside the card. On a card of 400 by 300 the
  // centre is at 174, -118.
  clear.SetPosition(card->width / 2 - 8 - 18, -card->height / 2 + 32);
  clear.OnTouch(OnRelease([weak] {
    auto c = weak.lock();
    if (!c) return;
    // Clearing only changes the view and tells the listener; the picture's file stays in the
    // temporary folder.
    c->preview.Remove();
    c->choice.SetVisible(true);
    if (c->listener) c->listener(std::nullopt);
  }));
  card->preview.Insert(clear);
  // Hidden rather than removed, so that clearing the photo can bring it back without building it
  // again.
  card->choice.SetVisible(false);
  card->group.Insert(card->preview);
}

}  // namespace

DisplayObject CreateSelectPhotoComponent(DisplayObject sceneGroup, double width, double height,
                                         std::function<void(const std::optional<ImageData>&)> listener,
                                         const std::string& imageToLoad) {
  auto card = std::make_shared<Card>();
  card->width = width;
  card->height = height;
  card->listener = std::move(listener);
  card->group = platform::NewGroup();
  card->choice = platform::NewGroup();
  card->group.Insert(card->choice);
  std::weak_ptr<Card> weak = card;
  // The card's own state lives as long as its group.
  auto keep = std::make_shared<std::shared_ptr<Card>>(card);
  // The handler's real work is to hold `keep`, the one strong reference left after this function
  // returns. Without it the card would be destroyed at the return, and every weak lock in the
  // other handlers would come back empty.
  card->group.OnTap([keep](const TouchEvent&) { return false; });

  // Shared by all three ways of getting a picture. A cancelled or failed attempt leaves the card
  // as it was and the listener is not told.
  auto chosen = [weak](const PhotoResult& r) {
    auto c = weak.lock();
    if (!c || !r.success) return;
    DisplayObject image = r.image;
    // The preview paints the file by itself, so the loaded picture is hidden and merely passed on
    // to the listener.
    image.SetVisible(false);
    ShowPreview(c, r.filename);
    if (c->listener) c->listener(ImageData{r.filename, image});
  };

  DisplayObject outline = platform::NewRoundedRect(0, 0, width, height, 30);
  outline.SetFill(platform::colors::kWhite).SetStroke(theme::kKitTeal, 2);
  card->choice.Insert(outline);
  // Leaves a margin of 16 on either side.
  double content = width - 32;
  // The stack is centred 8 units above the middle: the file choice (96),
  // the separator (24) and two buttons (48 each), 10 apart.
  double top = -8 - (96 + 24 + 48 + 48 + 30) / 2.0;
  platform::Guard owner = card->group.guard();
  // `top` is -8 - 246 / 2 = -131, so the file choice covers -131 to -35. This touch area is
  // centred at -83 and 116 high, reaching 10 beyond it above and below.
  DisplayObject fileArea = platform::NewRect(0, top + 48, width, 96 + 20);
  // Almost transparent, so the area is a real shape that can carry the touch without being
  // noticed.
  fileArea.SetFill(platform::colors::kWhite.WithAlpha(0.01f));
  fileArea.OnTouch(OnRelease([owner, chosen] { LoadPhoto(owner, chosen); }));
  card->choice.Insert(fileArea);
  card->choice.Insert(platform::NewImage("Images/newImages/selectImageFile.png", 60, 60).SetPosition(0, top + 30));
  DisplayObject select = platform::NewText({.text = "Select file",
                                            .font = "Poppins-Regular",
                                            .size = 20,
                                            .align = platform::Align::Center,
                                            .color = theme::kSoftInk});
  // Below the 60 high picture come a gap of 16 and half the caption's height of 20.
  select.SetPosition(0, top + 60 + 16 + 10);
  card->choice.Insert(select);
  // The middle of the 24 high separator, 10 below the file choice: -131 + 118 = -13. The two lines
  // stop 20 short of the centre to leave room for the word between them.
  double sepY = top + 96 + 10 + 12;
  card->choice.Insert(platform::NewLine({{-content / 2, sepY}, {-20, sepY}}, theme::kKitSeparator, 1));
  card->choice.Insert(platform::NewLine({{20, sepY}, {content / 2, sepY}}, theme::kKitSeparator, 1));
  DisplayObject orText = platform::NewText(
      {.text = "or", .font = "Poppins-Regular", .size = 20, .align = platform::Align::Center, .color = theme::kKitInk});
  orText.SetPosition(0, sepY);
  card->choice.Insert(orText);
  // Half the separator, a gap of 10 and half a button put the centre at -13 + 46 = 33. The second
  // button follows 58 lower, at 91, and ends at 115, the bottom of the stack.
  card->choice.Insert(CardButton("Open Camera & Take Photo", content, sepY + 12 + 10 + 24, theme::kCameraButton,
                                 theme::kTealInk, "Images/newImages/takePhotoSmall.png",
                                 [owner, chosen] { CapturePhoto(owner, chosen); }));
  // This route takes the screen's group, not the card's, because the overlay's dimmed layer is
  // inserted there.
  card->choice.Insert(CardButton("More Options", content, sepY + 12 + 10 + 48 + 10 + 24, theme::kTealInk,
                                 platform::colors::kWhite, "",
                                 [sceneGroup, chosen] { ShowAdvancedPhotoOverlay(sceneGroup, chosen); }));

  if (!imageToLoad.empty() && platform::FileExists(imageToLoad, platform::Folder::Temporary)) {
    DisplayObject image = platform::NewImageFile(platform::PathOf(imageToLoad, platform::Folder::Temporary));
    // A file that gives no width is treated as unreadable, and the card then starts with the
    // choice view.
    if (image.Width() > 0) {
      // The start picture lives hidden in the screen's group.
      image.SetVisible(false);
      sceneGroup.Insert(image);
      ShowPreview(card, imageToLoad);
    } else {
      image.Remove();
    }
  }
  return card->group;
}

}  // namespace imaging
