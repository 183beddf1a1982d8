#pragma once
// The client's plug-ins: the libraries that alone link the heavy parts of
// the system (the web engine, multimedia, speech), so that starting the
// client loads none of them. Each is looked for beside the program (and in
// the build folder, for the programs that run from it) and loaded the
// first time it is needed.
namespace platform::internal {

// The plug-in's entry point of that name, or null when the plug-in is not
// found or lacks it. A plug-in is loaded once; later calls find it again.
void* PluginEntry(const char* fileName, const char* symbol);

}  // namespace platform::internal
