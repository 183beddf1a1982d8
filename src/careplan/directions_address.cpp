/*
 * Appends a fixed query, with an empty origin and the escaped post code, to the configured
 * address.
 */
#include "careplan/directions_address.h"

#include "core/config.h"
#include "platform/http.h"

namespace careplan {

std::string DirectionsAddress(const std::string& postCode) {
  return core::GetConfig().directionsUrl + "?api=1&origin=&destination=" + platform::EscapeForServer(postCode);
}

}  // namespace careplan
