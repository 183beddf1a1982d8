#pragma once
// Pictures computed from their names, for numbered animation frames and
// families of pictures that differ only by a number: a generator gives the
// SVG document of a name it makes, or nothing.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// `name` as screens write it without "Images/" and the extension
// ("Rocket/Rocket_00012"). Drawn pictures and the icon table come first.
using PictureGenerator = std::function<std::optional<std::string>(const std::string& name)>;
void RegisterPictureGenerator(PictureGenerator generator);

// Whether a picture name resolves (asking does not count it as missing).
bool PictureExists(const std::string& name);
// Names that were asked for and resolve to nothing, since the last call.
std::vector<std::string> TakeMissingPictureNames();

// Registers a generator at start-up: static PictureGeneratorRegistrar r(fn);
struct PictureGeneratorRegistrar {
  explicit PictureGeneratorRegistrar(PictureGenerator generator) { RegisterPictureGenerator(std::move(generator)); }
};

}  // namespace platform
