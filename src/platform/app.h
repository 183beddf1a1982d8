#pragma once
// Starting and running the platform.
#include <functional>
#include <string>

namespace platform {

struct AppOptions {
  std::string title = "Tendwick Mobile";
  // No window: for tests and the driver (Qt's offscreen platform).
  bool headless = false;
  int windowWidth = 1024, windowHeight = 768;
};

// Prepares the platform; call once, before anything else of it.
void InitApp(int& argc, char** argv, const AppOptions& options);
// Runs the event loop until the window is closed or Quit is called.
int RunApp();
void QuitApp(int code = 0);
// Handles the events that are waiting (network, window), without waiting
// longer than maxWaitMs for one to arrive.
void ProcessEvents(int maxWaitMs = 0);
bool IsHeadless();

// Writes one line to the console, which is standard error: standard output
// belongs to the programs' own results (the benchmark's table, the driver's
// answers). Addresses lose their query and fragment, as in Qt's messages.
void ConsoleLine(const std::string& line);

// Fonts and pictures are resolved from these places; the picture pipeline
// sets them up at start.
std::string ResourceRoot();

}  // namespace platform
