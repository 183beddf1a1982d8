#pragma once
// The stock picture library: outline pictures of the body and, where the
// site allows them, clinical charts, headed by the resident's own body map
// when the overlay was opened for one.
#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"

namespace imaging {

struct LibraryEntry {
  std::string file;  // "SPACER" for the empty row
  std::string caption;
  std::string location;  // "Temporary" for the resident's body map, "" for Images/
};

// `clientId` empty: no resident. The charts are listed only when
// `hideExplicit` reads as the number 0.
std::vector<LibraryEntry> InitLibraryData(const std::string& clientId, const std::string& hideExplicit);

// The library panel over the overlay: a list of the entries; choosing one
// that is not a spacer closes the panel and hands the entry over.
class LibraryPanel {
 public:
  void Open(platform::DisplayObject parent, const std::vector<LibraryEntry>& entries,
            std::function<void(const LibraryEntry&)> chosen);
  void Close();
  bool IsOpen() const { return panel_.Exists(); }

 private:
  platform::DisplayObject panel_;
};

}  // namespace imaging
