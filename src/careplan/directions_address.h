#pragma once
// The way to a resident's home: the directions page of the configured map
// service, with the post code as the destination. The post code comes from
// the home's server, so it goes into the query escaped, whatever it holds.
#include <string>

namespace careplan {

std::string DirectionsAddress(const std::string& postCode);

}  // namespace careplan
