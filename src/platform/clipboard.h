#pragma once
// The system clipboard, for plain text only: screens copy a number or an
// address for the user to paste into another application.
#include <functional>
#include <string>

namespace platform {

// Puts the text on the clipboard in place of whatever was there.
void CopyToClipboard(const std::string& text);

// A stand-in that takes what is copied instead of the system clipboard (the
// driver's, so that tests need no desktop); none puts it back.
void SetClipboardStandIn(std::function<void(const std::string& text)> standIn);

}  // namespace platform
