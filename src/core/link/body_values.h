#pragma once
// Values put into a post body as the home reads them: a body is "key=value"
// pairs joined by "&", so a value that holds "&", "=", "%" or "+" would
// break it apart or change as the home unescapes it. Only those four are
// escaped; every other byte stays as it is, so that an ordinary body (ids,
// dates, "~" lists) goes out exactly as the home expects it.
#include <string>
#include <string_view>

namespace core {

std::string EscapeBodyDelimiters(std::string_view value);

}  // namespace core
