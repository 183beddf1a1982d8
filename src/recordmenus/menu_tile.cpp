/*
 * Builds the display groups of menu buttons and finds the pictures they show. PictureTile passes
 * the server's name through MenuPicture and turns to IconTile when that gives "". IconTile draws
 * the icon it is given without testing it, so its callers choose the stock icon themselves.
 * CustomButtonPicture draws nothing; its callback receives a path and makes the tile.
 */
#include "recordmenus/menu_tile.h"

#include "core/link/pictures.h"
#include "core/toolkit/labels.h"
#include "platform/picture_file.h"
#include "platform/pictures.h"

namespace recordmenus {
using namespace core;
namespace {

using platform::DisplayObject;

constexpr double kIconSize = 40;
constexpr double kIconOffset = -125;  // from the tile's centre
constexpr double kPlateOffset = 20;
constexpr double kCaptionRoom = 214;  // the plate's width less its rounded ends

}  // namespace

std::string MenuPicture(const std::string& serverName) {
  // "weight.png" becomes "Images/weight.png" if that picture exists. The ".." test looks at the
  // whole name, so "a..b.png" gives "" too, as does a name with a colon.
  if (serverName.empty() || serverName.front() == '/' || serverName.front() == '\\') return "";
  if (serverName.find("..") != std::string::npos || serverName.find(':') != std::string::npos) return "";
  std::string name = "Images/" + serverName;
  return platform::PictureExists(name) ? name : "";
}

DisplayObject IconTile(const std::string& icon, const std::string& caption, double x, double y, bool iconFile) {
  DisplayObject tile = platform::NewGroup();
  DisplayObject picture =
      iconFile ? platform::NewImageFile(icon, kIconSize, kIconSize) : platform::NewImage(icon, kIconSize, kIconSize);
  // The group itself is not moved; its children are placed one by one, so x and y are coordinates
  // in whatever holds the tile.
  picture.SetPosition(x + kIconOffset, y);
  tile.Insert(picture);
  DisplayObject plate = platform::NewImage("Images/blankButton.png");
  plate.SetPosition(x + kPlateOffset, y);
  tile.Insert(plate);
  DisplayObject label = platform::NewText({.text = caption,
                                           .font = "Poppins-Medium",
                                           .size = 18,
                                           .align = platform::Align::Center,
                                           .color = platform::colors::kWhite});
  label.SetPosition(x + kPlateOffset, y);
  ResizeLabelForMaxWidth(label, kCaptionRoom);
  tile.Insert(label);
  return tile;
}

DisplayObject PictureTile(const std::string& serverImage, const std::string& caption, double x, double y) {
  std::string picture = MenuPicture(serverImage);
  if (picture.empty()) return IconTile(kStockCustomIcon, caption, x, y);
  DisplayObject tile = platform::NewGroup();
  DisplayObject image = platform::NewImage(picture);
  image.SetPosition(x, y);
  tile.Insert(image);
  return tile;
}

void CustomButtonPicture(const platform::Guard& owner, const std::string& buttonId, const std::string& fileName,
                         std::function<void(const std::string& path)> done) {
  PictureRequest request{.type = "CustButton", .id = buttonId, .fileName = fileName, .siteCode = true, .fresh = true};
  DownloadPicture(owner, request, [done = std::move(done)](bool completed, const std::string& path) {
    // The path is passed on only if the download completed, gave a path and left a file whose
    // picture size can be read; otherwise `done` gets "".
    done(completed && !path.empty() && platform::PictureFileSize(path) ? path : "");
  });
}

}  // namespace recordmenus
