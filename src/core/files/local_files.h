#pragma once
// What must survive a restart lives in a few small text files of the
// documents folder: the device's settings, the console choice, the display
// choice, the care service group and location, the failed sign-in count and
// the local log. Each writer replaces its file with one line; readers keep
// the values of the last line.
#include <optional>
#include <string>

#include "platform/files.h"
#include "platform/value.h"

namespace core {

// The value of each ";"-separated field of a name:value line: the text
// after the first ":" to the field's end; an empty value is no value.
std::vector<platform::Value> NameValueFields(const std::string& line);
// The last line of a file's text ("" for none).
std::string LastLine(const std::string& text);

// settings.txt. `mustSignIn` reading as 0 stores the signed-in staff index
// for automatic sign-in; `face` 1 signs in by face.
void CreateSettingsFile(const platform::Value& mustSignIn = platform::Value(),
                        const platform::Value& face = platform::Value());
void LoadSettingsFile();
bool SettingsFileExists();
void DeleteSettingsFile();

void CreateConsoleFile(const std::string& modeId, const std::string& siteCode = "", const std::string& siteName = "");
bool ConsoleFileExists();
void CreateConfigFile(const platform::Value& zoomChoice = platform::Value());
void LoadCSGLocationID();
void CreateCSGLocationFile();
void ClearCSGLocationFile();

// The failed sign-in attempts in a row on this device.
void LogAttempts(int count);
int GetAttempts();
void ClearAttempts();

// Appends one entry to the local log; a log that cannot be written is
// passed over in silence.
void LogSomething(const std::string& screen, const std::string& operation, const std::string& text);

bool fileExists(const std::string& name, platform::Folder folder = platform::Folder::Resources);
// Copies a whole file from a full path to a name in a folder, replacing the
// destination: 2 done, 1 the source cannot be opened, 0 a failure to write.
int copyFile(const std::string& sourcePath, const std::string& name, platform::Folder folder);

}  // namespace core
