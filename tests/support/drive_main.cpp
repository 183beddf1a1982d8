// tendwick-drive: the client, headless on a virtual clock, driven by one
// JSON array a line on standard input, each answered by one line of JSON.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "platform/app.h"
#include "tests/support/driver.h"

namespace {
// Runs the client as a process that a script can steer: it reads the options, sets standard output
// aside for answers, starts the platform without a window, builds one Driver and hands it standard
// input line by line. The order matters, because output must be diverted before the platform
// starts and the platform must be up before the Driver is built. The same Driver serves every
// command, so the open scene, the session and the clock carry over from one line to the next until
// the input ends.
constexpr const char* kUsage =
    "tendwick-drive [--server HOST:PORT] [--data DIR] [--config FILE]\n"
    "  --server  talk plain HTTP to that server instead of a fresh demo home\n"
    "  --data    keep DIR/documents and DIR/temporary instead of throw-away folders\n"
    "  --config  read the client's configuration file (the chart service's host, the\n"
    "            site directory's address, the CA file and the rest) as the client does;\n"
    "            without it, the built-in defaults\n"
    "It starts as a paired staff device with nobody signed in and no scene open.\n"
    "\n"
    "One JSON array a line on standard input, each answered by one line of JSON:\n"
    "  [\"scenes\"]                          adds \"value\": every registered scene name\n"
    "  [\"set\", {\"StaffIndex\": 17}]         shared-state fields;  [\"get\", \"StaffIndex\"] adds \"value\"\n"
    "  [\"open\", \"bowel\", {\"ClientID\": 7}]  opens a screen;  [\"overlay\", name, {...}] shows an overlay\n"
    "  [\"tour\", \"bowel\"]                   opens the scene as the tour does (always settled)\n"
    "  [\"tap\", \"Save Changes\", n]          by trimmed text or picture file name: the nth match on\n"
    "                                      show, top to bottom, covered ones counted (a covered\n"
    "                                      one is refused); without n, the first one not covered\n"
    "  [\"tapAt\", x, y]   [\"drag\", x1, y1, x2, y2]   [\"type\", \"text\"]\n"
    "  [\"clear\"]                           empties the field that has the focus\n"
    "  [\"key\", \"Backspace\"]                presses one key: Backspace, Enter, Back or Tab\n"
    "  [\"wheel\", 1, \"30\"]                  turns the open wheel picker's column (from 1, or\n"
    "                                      the caption over it) to the row that shows that value\n"
    "  [\"calendar\", \"2026-06-05 10:00\"]    pins the calendar to a local instant (seconds\n"
    "                                      optional);  [\"get\", \"calendar\"] gives the instant\n"
    "  [\"settle\", false]                   from then on a command answers on the next painted\n"
    "                                      frame, running no later timer and waiting for no\n"
    "                                      request; [\"settle\", true] (the default) waits again\n"
    "  [\"wait\", ms]                        settled: the clock moves on, the timers and requests\n"
    "                                      on the way run; not: the clock moves exactly ms,\n"
    "                                      in at most about as much real time\n"
    "  [\"scan\", \"text\"]  [\"scanCancel\"]  [\"photo\", \"file.jpg\"]  [\"video\", \"file.mp4\", s]\n"
    "                                      what the scanner, camera or library yields next\n"
    "  [\"web\", \"address\"]                  the open web view's page asks for an address\n"
    "  [\"shot\", \"out.png\"]\n"
    "\n"
    "  {\"ok\": true, \"error\": \"\", \"scene\": \"bowel\", \"overlay\": \"\", \"ms\": 12.5, \"opened\": [...],\n"
    "   \"texts\": [{\"text\": \"...\", \"x\": 0, \"y\": 0, \"w\": 0, \"h\": 0, \"covered\": false}],\n"
    "   \"pictures\": [{\"name\": \"...\", \"x\": 0, ..., \"covered\": false}]}\n"
    "A text or picture is listed by what shows of it (one out of its scroll view is not\n"
    "listed); \"covered\" when a dialog's, an alert's or an overlay's cover lies over it.\n"
    "A command that fails answers \"ok\": false and an \"error\" that says why.\n";
}

int main(int argc, char** argv) {
  driver::DriverOptions options;
  for (int i = 1; i < argc; ++i) {
    // An option counts only when a value follows it: "--data" as the last word falls through to
    // the usage text. Given twice, the later value wins.
    if (!std::strcmp(argv[i], "--server") && i + 1 < argc) {
      options.server = argv[++i];
    } else if (!std::strcmp(argv[i], "--data") && i + 1 < argc) {
      options.data = argv[++i];
    } else if (!std::strcmp(argv[i], "--config") && i + 1 < argc) {
      options.config = argv[++i];
    } else {
      std::cerr << kUsage;
      // strcmp gives 0 for "--help" alone, so asking for help ends with 0 and an unknown or
      // incomplete option with 2.
      return std::strcmp(argv[i], "--help") ? 2 : 0;
    }
  }
  // Answers alone go to standard output; whatever the client prints goes to
  // standard error, so that it never breaks a line of JSON.
  FILE* answers = fdopen(dup(1), "w");
  // Must come after the dup above: the copy still leads to the real standard output, while
  // descriptor 1 now leads to standard error. The other way round, the answers would go to
  // standard error too.
  dup2(2, 1);
  platform::InitApp(argc, argv, {.headless = true});
  // Declared outside the try so that it outlives it. It is destroyed as main returns, and its
  // destructor stops the demo home and removes the throw-away folder.
  std::unique_ptr<driver::Driver> drive;
  try {
    // The constructor throws when the file given with --config cannot be read or is not a JSON
    // object. That ends the program with 2 before any command is read, and with no line of JSON.
    drive = std::make_unique<driver::Driver>(options);
  } catch (const std::exception& e) {
    std::cerr << "tendwick-drive: " << e.what() << "\n";
    return 2;
  }
  // Returns at the end of the input. Blank lines get no answer, so a caller that pairs answers
  // with commands must not count them; a line that is not JSON does get one, with "ok" false.
  driver::Serve(*drive, std::cin, [answers](const std::string& answer) {
    std::fwrite(answer.data(), 1, answer.size(), answers);
    std::fputc('\n', answers);
    // Output to a pipe is held back in a buffer. Without the flush, a caller that waits for each
    // answer before it sends the next command would wait forever.
    std::fflush(answers);
  });
  // Also 0 when commands have failed: their failures are told in the answers alone.
  return 0;
}
