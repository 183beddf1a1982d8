/*
 * Checks that addresses in console messages are cut at their query or fragment, first through the
 * function alone, then through a Qt warning captured from stderr.
 */
#include <gtest/gtest.h>

#include <QtGlobal>
#include <string>

#include "platform/app_internal.h"

namespace platform::internal {
namespace {

TEST(ConsoleMessages, AddressesLoseTheirQueries) {
  struct Case {
    std::string in, out;
  };
  // A cut ends at the closing quote or space, so the words after it survive; #frag also becomes
  // ?..., while a # outside an address stays.
  for (const Case& c : std::initializer_list<Case>{
           {"Unable to launch 'https://127.0.0.1:4/Hub/Cloud_MyHub?token=b3ab3f' now",
            "Unable to launch 'https://127.0.0.1:4/Hub/Cloud_MyHub?...' now"},
           {"see http://h/p#frag and ftp://x/y?a=1", "see http://h/p?... and ftp://x/y?..."},
           {"no address? here#", "no address? here#"},
           {"https://h/plain", "https://h/plain"},
       }) {
    EXPECT_EQ(WithoutAddressQueries(c.in), c.out) << c.in;
  }
}

// The handler is installed by the application's start, which the tests share.
TEST(ConsoleMessages, QtWarningsAreWrittenWithoutTokens) {
  testing::internal::CaptureStderr();
  qWarning("Unable to detect a web browser to launch 'https://h/Hub?token=secret42'");
  std::string written = testing::internal::GetCapturedStderr();
  EXPECT_EQ(written.find("secret42"), std::string::npos) << written;
  // Needed beside the check above, which an empty capture would pass too.
  EXPECT_NE(written.find("https://h/Hub?..."), std::string::npos) << written;
}

}  // namespace
}  // namespace platform::internal
