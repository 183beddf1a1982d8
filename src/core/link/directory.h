#pragma once
// The site directory turns a site code (or a one-time code) into the
// address of the home's server.
#include <string>

#include "core/link/server_link.h"

namespace core {

// Looks up `overrideCode` when given, else the device's site code. The reply
// is ";"-separated: field 1 "FAILED" for an unknown code, field 3 the site
// code it stands for, fields 6 and 7 the server's host and port. Not sent
// again on failure: the callback then gets isError.
void ConfigIPAddress(const platform::Guard& owner, NetworkCallback callback, const std::string& overrideCode = "");
// A reply's field, counted from 1; "" when missing.
std::string DirectoryField(const std::string& reply, size_t position);

}  // namespace core
