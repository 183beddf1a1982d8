#pragma once
// What the developers' screens draw alike: the way back that the screens
// without a header keep in the top left corner, so that none of them is a
// dead end, and the host of an address, which is all of one that they show
// or log (a one-time link is a credential).
#include <string>

#include "platform/display.h"

namespace developer {

// The back arrow of the header, alone: back along the back stack, or to
// the start when nothing lies behind.
platform::DisplayObject WayBack();
// Steps back as the arrow does.
void StepBack();

// "https://host:port" of an address; "" when it is not http or https.
std::string HostOf(const std::string& url);

}  // namespace developer
