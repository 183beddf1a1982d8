/*
 * Builds display objects from picture files, lines and resuscitation codes, and hands them back
 * for the caller to insert. fitImage is the sizing step shared by StandardImage and the badge's
 * heart, while NewRoundProfilePicture takes its file through LoadPictureFile and scales it by a
 * rule of its own. Sizing comes before frames and centring, because those are worked out from the
 * scaled size.
 */
#include "core/toolkit/images.h"

#include <algorithm>
#include <cstdio>

#include "core/toolkit/theme.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/stage.h"

namespace core {
namespace {

struct Resuscitation {
  platform::Color left, right;
  const char* text;
};

Resuscitation ResuscitationOf(const platform::Value& dnr) {
  // Compared as text, so that a code held as a number reads as it does on
  // the server ("2" and 2 are both "do not resuscitate").
  std::string code = dnr.Text();
  if (code == "1") return {theme::kResuscitateBadgeLeft, theme::kResuscitateBadgeRight, "Always Resuscitate"};
  if (code == "2") return {theme::kDoNotResuscitateBadgeLeft, theme::kDoNotResuscitateBadgeRight, "Do Not Resuscitate"};
  if (code == "3") return {theme::kOtherPlanBadgeLeft, theme::kOtherPlanBadgeRight, "See Notes"};
  return {theme::kOtherPlanBadgeLeft, theme::kOtherPlanBadgeRight, "Not Applicable"};
}

}  // namespace

platform::DisplayObject fitImage(platform::DisplayObject object, double w, double h) {
  double ow = object.Width(), oh = object.Height();
  if (ow <= 0 || oh <= 0) return object;
  // Tries the height first and falls back to the width when that would be too wide. A 200 by 100
  // picture at scale 1 for a 50 by 50 box: 0.5 makes it 100 wide, so 0.25 is taken, giving 50 by
  // 25.
  double factor = h / oh;
  if (w < ow * factor) factor = w / ow;
  object.SetScale(object.XScale() * factor, object.YScale() * factor);
  return object;
}

platform::DisplayObject StandardImage(const ImageOptions& o) {
  platform::DisplayObject group = platform::NewGroup();
  platform::DisplayObject picture;
  if (o.location == "Documents" || o.location == "Temporary") {
    auto folder = o.location == "Documents" ? platform::Folder::Documents : platform::Folder::Temporary;
    picture = platform::NewImageFile(platform::PathOf(o.name, folder));
  } else {
    picture = platform::NewImage("Images/" + o.name);
  }
  picture.SetPosition(o.x, o.y);
  double w = o.width > 0 ? o.width : picture.Width(), h = o.height > 0 ? o.height : picture.Height();
  if (o.maintainAspect) {
    // Both target sizes must be above 0 here, since a zero makes the factor, and so the scale, 0.
    fitImage(picture, o.targetWidth, o.targetHeight);
  } else {
    // Each side falls back on its own: the target size, then the given width or height, then the
    // picture's own.
    picture.SetSize(o.targetWidth > 0 ? o.targetWidth : w, o.targetHeight > 0 ? o.targetHeight : h);
  }
  picture.SetTouchSize(theme::kTouchTarget);
  if (o.listener) picture.OnTouch(o.listener);
  if (!o.id.empty()) {
    platform::ConsoleLine(o.id);
    picture.SetName(o.id);
  }
  if (o.scale) picture.SetScale(*o.scale);
  if (o.withFrame) {
    // With frameWidth 1 the frame has the picture's size; with 3 it is 2 units larger in width and
    // height.
    double grow = o.frameWidth - 1;
    // Made once the scale is final, so that the frame follows the drawn size, and inserted before
    // the picture so that it lies behind it.
    platform::DisplayObject frame = platform::NewRect(o.x, o.y, picture.Width() * picture.XScale() + grow,
                                                      picture.Height() * picture.YScale() + grow);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kBoxLine, o.frameWidth);
    group.Insert(frame);
  }
  group.Insert(picture);
  return group;
}

platform::DisplayObject LoadPictureFile(const std::string& name, platform::Folder folder) {
  if (!platform::FileExists(name, folder)) return {};
  platform::DisplayObject image = platform::NewImageFile(platform::PathOf(name, folder));
  if (image.Width() <= 0 || image.Height() <= 0) {
    image.Remove();
    return {};
  }
  image.SetPosition(platform::kCanvasWidth / 2, platform::kCanvasHeight / 2);
  return image;
}

platform::DisplayObject NewRoundProfilePicture(const std::string& filename, double imageSize,
                                               std::optional<bool> hideBack) {
  platform::DisplayObject group = platform::NewGroup();
  // Only presence counts, so a given false leaves out the ring too.
  if (!hideBack) {
    platform::DisplayObject ring = platform::NewImage("Images/white_circle.png", imageSize + 4, imageSize + 4);
    ring.SetFill(theme::kKitRing);
    group.Insert(ring);
  }
  platform::DisplayObject picture = LoadPictureFile(filename, platform::Folder::Temporary);
  if (!picture) {
    std::fprintf(stderr, "Failed to load profile picture for %s\n", filename.c_str());
    return group;
  }
  // The larger factor makes the picture cover the disc: 400 by 200 for a size of 100 takes 0.5,
  // not 0.25, and becomes 200 by 100, losing 50 on the left and on the right.
  double scale = std::max(imageSize / picture.Width(), imageSize / picture.Height());
  picture.SetScale(scale).SetPosition(0, 0);
  // The disc is cut from the middle of the fitted picture; the overflow of
  // its longer side is cut away.
  platform::DisplayObject disc = platform::NewContainer(imageSize, imageSize);
  disc.Insert(picture);
  disc.SetMask("Images/circle_mask_small.png");
  group.Insert(disc);
  return group;
}

std::string MakeResidentImageFilename(const std::string& residentId) { return residentId + ".jpg"; }

platform::DisplayObject DrawLine(const LineOptions& o) {
  return platform::NewLine({{o.leftX, o.leftY}, {o.rightX, o.rightY}}, o.color, o.width);
}

platform::DisplayObject CreateDNRBadge(const platform::Value& dnr) {
  Resuscitation look = ResuscitationOf(dnr);
  platform::DisplayObject badge = platform::NewGroup();
  platform::DisplayObject back = platform::NewRoundedRect(0, 0, 280, 52, 20);
  back.SetFill(platform::Gradient{.from = look.left, .to = look.right, .direction = "right"});
  badge.Insert(back);

  platform::DisplayObject content = platform::NewGroup();
  platform::DisplayObject heart = platform::NewImage("Images/newImages/dnrHeart.png");
  fitImage(heart, 32, 32);
  // Puts the heart's left edge at 0; Width() leaves the scale out, hence the product.
  heart.SetPosition(heart.Width() * heart.XScale() / 2, 0);
  content.Insert(heart);
  platform::DisplayObject text =
      platform::NewText({.text = look.text, .font = "Mulish-SemiBold", .size = 20, .color = platform::colors::kWhite});
  text.SetAnchor(0, 0.5).SetPosition(heart.X() + heart.Width() / 2, 0);
  content.Insert(text);
  // Heart and text run rightwards from 0, so moving them back by half their joint width centres
  // them; both must be inserted before this is measured.
  content.SetX(-content.ContentBounds().Width() / 2);
  badge.Insert(content);
  return badge;
}

}  // namespace core
