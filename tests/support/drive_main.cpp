// tendwick-drive: the client, headless on a virtual clock, driven by one
// JSON array a line on standard input, each answered by one line of JSON.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "platform/app.h"
#include "tests/support/driver.h"

namespace {
constexpr const char* kUsage =
    "tendwick-drive [--server HOST:PORT] [--data DIR]\n"
    "  --server  talk plain HTTP to that server instead of a fresh demo home\n"
    "  --data    keep DIR/documents and DIR/temporary instead of throw-away folders\n"
    "It starts as a paired staff device with nobody signed in and no scene open.\n";
}

int main(int argc, char** argv) {
  driver::DriverOptions options;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--server") && i + 1 < argc) {
      options.server = argv[++i];
    } else if (!std::strcmp(argv[i], "--data") && i + 1 < argc) {
      options.data = argv[++i];
    } else {
      std::cerr << kUsage;
      return std::strcmp(argv[i], "--help") ? 2 : 0;
    }
  }
  // Answers alone go to standard output; whatever the client prints goes to
  // standard error, so that it never breaks a line of JSON.
  FILE* answers = fdopen(dup(1), "w");
  dup2(2, 1);
  platform::InitApp(argc, argv, {.headless = true});
  driver::Driver drive(options);
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    driver::Json answer;
    try {
      answer = drive.Run(driver::Json::parse(line));
    } catch (const std::exception& e) {
      answer = drive.Run(driver::Json::array({"not json"}));
      answer["ok"] = false;
      answer["error"] = std::string("the line is not JSON: ") + e.what();
    }
    std::string text = answer.dump(-1, ' ', false, driver::Json::error_handler_t::replace) + "\n";
    std::fwrite(text.data(), 1, text.size(), answers);
    std::fflush(answers);
  }
  return 0;
}
