/*
 * Keeps the client's settings, console mode, zoom mode, location, attempt count and log as small
 * text files in the documents folder. Apart from the log, each of these is written as one line,
 * and the readers here take a file's last line. Settings and console lines are read by position,
 * not by name, so the order in which they are written must match the order in which
 * LoadSettingsFile reads them. Loaded settings and location ids go into the shared session state,
 * from which their files are written again.
 */
#include "core/files/local_files.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "core/state/session.h"
#include "core/toolkit/dates.h"

namespace core {
namespace {

using platform::Folder;
using platform::Value;

constexpr double kMostAttempts = 1e6;

std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, by)) parts.push_back(part);
  // getline gives no part after a closing separator, so it is added here: "a;b;" makes three
  // parts, the last empty.
  if (!text.empty() && text.back() == by) parts.push_back("");
  return parts;
}

std::optional<std::string> Last(const std::string& name) {
  auto text = platform::ReadFile(name, Folder::Documents);
  if (!text) return std::nullopt;
  return LastLine(*text);
}

// Positions count from 1, so 0 must not be passed; one past the end gives an empty value, as for a
// line with fewer fields.
Value At(const std::vector<Value>& fields, size_t position) {
  return position <= fields.size() ? fields[position - 1] : Value();
}

Value NumberOrEmpty(const Value& v) {
  auto n = v.Number();
  return n ? Value(*n) : Value();
}

}  // namespace

// A closing newline adds no empty line, but a blank last line counts: a text ending in two
// newlines gives an empty result.
std::string LastLine(const std::string& text) {
  std::string last;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    last = line;
  }
  return last;
}

std::vector<Value> NameValueFields(const std::string& line) {
  std::vector<Value> values;
  if (line.empty()) return values;
  for (const auto& field : Split(line, ';')) {
    // The value runs from the first ":" to the field's end, so an address
    // that holds colons is kept whole.
    auto colon = field.find(':');
    // A field without a value still takes its place, so later positions hold: "A:1;B:;C:x:y" gives
    // "1", an empty value and "x:y".
    std::string value = colon == std::string::npos ? "" : field.substr(colon + 1);
    if (!value.empty())
      values.emplace_back(value);
    else
      values.emplace_back();
  }
  return values;
}

void CreateSettingsFile(const Value& mustSignIn, const Value& face) {
  auto& s = State();
  // Only a mustSignIn of 0 stores the staff index; anything else stores "0". LoadSettingsFile
  // reads this eighth field into AdminSignIn.
  std::string autoSignIn = Is(mustSignIn, 0) ? s.StaffIndex.Text() : "0";
  std::string facial = face.IsEmpty() ? "0" : face.Text();
  std::string line = "SiteCode:" + s.SiteCode.Text() + ";DeviceName:" + s.TabletName.Text() +
                     ";LocalIPAddress:" + s.UserLocalIPAddress.Text() + ";IPAddress:" + s.IPAddress.Text() +
                     ";PortNumber:" + s.PortNumber.Text() + ";HomePage:" + s.HomePage.Text() +
                     ";PinchZoom:" + s.PinchMode.Text() + ";AutoSignIn:" + autoSignIn + ";FacialSupport:" + facial;
  platform::WriteFile("settings.txt", Folder::Documents, line + "\n");
}

void LoadSettingsFile() {
  auto& s = State();
  // Without a settings file there are no fields: the values of the first six become empty,
  // PinchMode and AdminSignIn keep what they hold, and FacialSignIn becomes 0.
  auto fields = NameValueFields(Last("settings.txt").value_or(""));
  s.SiteCode = At(fields, 1);
  s.GUID = At(fields, 1);
  s.TabletName = At(fields, 2);
  s.UserLocalIPAddress = At(fields, 3);
  s.IPAddress = At(fields, 4);
  s.PortNumber = At(fields, 5);
  Value home = At(fields, 6);
  s.HomePage = home.Text() == "home" ? Value("home2") : home;
  if (fields.size() > 6) s.PinchMode = At(fields, 7);
  if (fields.size() > 7) s.AdminSignIn = NumberOrEmpty(At(fields, 8));
  s.FacialSignIn = fields.size() > 8 ? NumberOrEmpty(At(fields, 9)) : Value(0);
  // The console file is read last because its site code, when present, replaces the one from the
  // settings in both SiteCode and GUID.
  if (auto console = Last("consoleMode.txt")) {
    auto c = NameValueFields(*console);
    if (!At(c, 2).Text().empty()) {
      s.SiteCode = At(c, 2);
      s.GUID = At(c, 2);
    }
    if (!At(c, 3).Text().empty()) s.CompanyName = At(c, 3);
  }
}

bool SettingsFileExists() { return platform::FileExists("settings.txt", Folder::Documents); }
void DeleteSettingsFile() { platform::RemoveFile("settings.txt", Folder::Documents); }

void CreateConsoleFile(const std::string& modeId, const std::string& siteCode, const std::string& siteName) {
  // LoadSettingsFile takes the second and third of these fields, so their places must stay.
  platform::WriteFile("consoleMode.txt", Folder::Documents,
                      "ConsoleMode:" + modeId + ";SiteCode:" + siteCode + ";SiteName:" + siteName + "\n");
}

bool ConsoleFileExists() { return platform::FileExists("consoleMode.txt", Folder::Documents); }

void CreateConfigFile(const Value& zoomChoice) {
  bool letterbox = zoomChoice.IsEmpty() || Is(zoomChoice, 1);
  platform::WriteFile("config.txt", Folder::Documents,
                      std::string("ZoomMode:") + (letterbox ? "letterbox" : "zoomStretch") + ";\n");
}

void LoadCSGLocationID() {
  auto& s = State();
  if (auto line = Last("csglocation.txt")) {
    auto parts = Split(*line, ';');
    s.CSGID = parts.size() >= 1 && !parts[0].empty() ? Value(parts[0]) : Value();
    s.LocationID = parts.size() >= 2 && !parts[1].empty() ? Value(parts[1]) : Value();
  }
  // Runs with or without a file, so both ids end up readable as numbers: the line "12;" gives 12
  // and -1.
  if (!s.CSGID.Number()) s.CSGID = -1;
  if (!s.LocationID.Number()) s.LocationID = -1;
}

void CreateCSGLocationFile() {
  platform::WriteFile("csglocation.txt", Folder::Documents,
                      State().CSGID.Text() + ";" + State().LocationID.Text() + "\n");
}

void ClearCSGLocationFile() { platform::RemoveFile("csglocation.txt", Folder::Documents); }

void LogAttempts(int count) {
  platform::WriteFile("attempts.txt", Folder::Documents, "Attempts:" + std::to_string(count) + "\n");
}

// Reads "Attempts:3" as 3; a missing file and "Attempts:-2" both give 0, and "Attempts:5000000"
// gives 1000000.
int GetAttempts() {
  auto line = Last("attempts.txt");
  if (!line) return 0;
  auto colon = line->find(':');
  // A count that is not a number was never written by the client: none.
  auto n = platform::ParseNumber(colon == std::string::npos ? "" : line->substr(colon + 1));
  // Nor was a negative one or one past a million; the latter still counts
  // as many, over every limit, with room to count on.
  return n ? static_cast<int>(std::clamp(*n, 0.0, kMostAttempts)) : 0;
}

void ClearAttempts() { platform::RemoveFile("attempts.txt", Folder::Documents); }

void LogSomething(const std::string& screen, const std::string& operation, const std::string& text) {
  platform::AppendFile("twlog.txt", Folder::Documents,
                       "Log Entry Start: " + TodayText() + " " + NowTimeText() + "\nPage Name: " + screen +
                           "\nProcedure Name: " + operation + "\nDetail: " + text + "\nLog Entry End: \n");
}

bool fileExists(const std::string& name, Folder folder) {
  if (name.empty()) throw std::invalid_argument("fileName is missing");
  return platform::FileExists(name, folder);
}

// Gives 2 when copied, 1 when the source cannot be read and 0 when the destination cannot be
// written, so a plain truth test would take 1 for success.
int copyFile(const std::string& sourcePath, const std::string& name, Folder folder) {
  auto content = platform::ReadPath(sourcePath);
  if (!content) return 1;
  if (!platform::WriteFile(name, folder, *content)) {
    std::fprintf(stderr, "File error: the destination %s cannot be written\n", name.c_str());
    return 0;
  }
  return 2;
}

}  // namespace core
