#pragma once
// The tiles of the server-laid record menus, drawn alike wherever a button
// appears: an icon tile (a 40 by 40 icon beside the plain button picture
// that carries the caption), a picture tile (one whole picture that
// carries its own caption), and the custom tile, an icon tile whose icon is
// the custom button's own picture from the server.
#include <functional>
#include <string>

#include "platform/display.h"
#include "platform/lifetime.h"

namespace recordmenus {

// The stock icon of a custom button without a picture of its own, and of
// one whose picture could not be had.
inline constexpr const char* kStockCustomIcon = "Images/customIcon.png";

// A picture of the picture folder that the server names: "Images/" and the
// name, or "" for a name that would leave the folder (an absolute path or
// one holding "..") and for one that this client does not have.
std::string MenuPicture(const std::string& serverName);

// The icon tile centred on (x, y). `icon` is a picture name, or, with
// `iconFile`, a file of the temporary folder.
platform::DisplayObject IconTile(const std::string& icon, const std::string& caption, double x, double y,
                                 bool iconFile = false);

// A picture tile centred on (x, y); a picture that the client lacks is
// shown as an icon tile with the stock icon and the caption instead.
platform::DisplayObject PictureTile(const std::string& serverImage, const std::string& caption, double x, double y);

// A custom button's own picture, downloaded afresh into the temporary
// folder under `fileName`. Calls back with the file's path, or with "" when
// no picture came (a failed download, or a reply that is not a picture), so
// that the tile falls back to the stock icon.
void CustomButtonPicture(const platform::Guard& owner, const std::string& buttonId, const std::string& fileName,
                         std::function<void(const std::string& path)> done);

}  // namespace recordmenus
