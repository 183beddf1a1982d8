#include "core/toolkit/images.h"

#include <algorithm>

#include "platform/files.h"

namespace core {

void fitImage(platform::DisplayObject object, double w, double h) {
  double ow = object.Width(), oh = object.Height();
  if (ow <= 0 || oh <= 0) return;
  double s = std::min(w / ow, h / oh);
  object.SetScale(s);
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
    fitImage(picture, o.targetWidth, o.targetHeight);
  } else {
    picture.SetSize(o.targetWidth > 0 ? o.targetWidth : w, o.targetHeight > 0 ? o.targetHeight : h);
  }
  if (o.scale != 1) picture.SetScale(picture.XScale() * o.scale, picture.YScale() * o.scale);
  if (o.withFrame) {
    auto b = picture.ContentBounds();
    platform::DisplayObject frame =
        platform::NewRect(o.x, o.y, b.Width() + 2 * o.frameWidth, b.Height() + 2 * o.frameWidth);
    frame.SetFill(platform::colors::kWhite).SetStroke(platform::Color::Rgb(166, 166, 166), o.frameWidth);
    group.Insert(frame);
  }
  if (o.listener) picture.OnTouch(o.listener);
  if (!o.id.empty()) picture.SetName(o.id);
  group.Insert(picture);
  return group;
}

}  // namespace core
