#pragma once
// What this client reports to the home's server about itself.
namespace core {
inline constexpr const char* kSystemCode = "TWLau";
inline constexpr const char* kVersionNumber = "1.09";
inline constexpr const char* kPackageVersion = "1.0.0.9";
}  // namespace core
