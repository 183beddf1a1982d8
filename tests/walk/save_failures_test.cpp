// Every save of the client against a connection that drops and a home that
// refuses: one row per save, each row met by every failure. Whatever the
// failure, the client never says the record was saved, sends the save no
// more than twice (the link's one resend after a transport failure; a reply
// with an error status is never resent), files nothing on the home, and
// leaves a screen that can be left; a save whose two attempts are both lost,
// or that the home failed, keeps its screen under an alert.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/config.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/multiline_edits.h"
#include "demo/home.h"
#include "demo/registry.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "platform/web_view.h"
#include "platform/widget_text.h"
#include "tests/support/driver.h"
#include "tests/support/first_team.h"
#include "tests/support/suite.h"
#include "tests/support/tour.h"

#include "tests/walk/save_rows.h"

namespace driver {
namespace {

using namespace saves;

const std::vector<SaveRow>& Rows() {
  static const std::vector<SaveRow> rows = [] {
    std::vector<SaveRow> all;
    for (auto part :
         {RecordingRows, ResidentRows, MealRows, DayRows, PeopleRows, CarePlanRows, MonitoringRows, CareReviewRows,
          StaffTrainingRows, StaffRecordRows, AdminSettingsRows, ConsoleRows, VisitorBookRows})
      for (SaveRow& row : part()) all.push_back(std::move(row));
    return all;
  }();
  return rows;
}

const std::vector<Failure>& Failures() {
  static const std::vector<Failure> failures = {
      {"DroppedTwice", {.drop = true, .times = 2}},
      {"Refused", {.text = "FAILED"}},
      {"NotActive", {.text = "User Not Active"}},
      // Refusals that hold a word of success.
      {"Unsuccessful", {.text = "UNSUCCESSFUL"}},
      {"NotSuccessful", {.text = "Save NOT SUCCESSFUL: database timeout"}},
      // The home failed the save, or sent the client elsewhere, whatever
      // the reply's text says.
      {"ServerError", {.text = "SUCCESS", .status = 500}},
      {"Redirected", {.text = "SUCCESS", .status = 302}},
      {"ErrorPage",
       {.text = "<!DOCTYPE html>\r\n<html><head><title>Runtime Error</title></head><body><h1>Server Error in "
                "'/Tendwick' Application.</h1><p>at SaveRecord(): SUCCESS COMPLETED Completed Success SaveOK 4711 "
                "Device Registered</p></body></html>"}},
      // Last, since it files the record: a later failure finds the form as
      // the home had it before.
      {"DroppedOnce", {.drop = true, .times = 1}, true},
  };
  return failures;
}

int Filed(Driver& d, const SaveRow& row) {
  const std::string query = row.filedQuery.empty() ? "SELECT COUNT(*) FROM " + row.filedIn : row.filedQuery;
  return std::stoi(d.Home()->Query(query).at(0).at(0));
}

// The screen a record was opened from, so that a saved record has
// somewhere quiet to step back to.
struct Opener : platform::Scene {
  void Show(platform::Phase) override { core::State().HaltNav = platform::Value(); }
};

class SaveFailures : public DemoHomeTest, public ::testing::WithParamInterface<std::tuple<size_t, size_t>> {
 protected:
  void SetUp() override {
    DemoHomeTest::SetUp();
    // The reset stops the timer that fades a notice: one left from the row
    // before would read as this row's.
    platform::DisplayObject root = platform::StageRoot();
    for (int i = root.NumChildren() - 1; i >= 0; --i)
      if (root.Child(i).Name() == "toast") root.Child(i).Remove();
    platform::RegisterScene("test.saveOpener", [] { return std::make_unique<Opener>(); });
    // The site directory is the demo home's, as for a device being set up.
    config_ = core::GetConfig();
    core::Config c = config_;
    c.directoryUrl = "https://127.0.0.1:" + std::to_string(drive_->Home()->HttpsPort()) + "/Director/";
    core::SetConfig(c);
  }
  void TearDown() override {
    drive_->Home()->ClearScripts();
    core::State().multiRecordContext.reset();
    drive_->Wait(2500);
    platform::UnregisterScene("test.saveOpener");
    core::SetConfig(config_);
  }
  // Opens the scene as its tour row does, from the opener.
  void OpenRow(const TourRow& row, const SaveRow& save) {
    if (!row.overlayOver.empty()) {
      // An overlay's row may prepare the home's data; the tour starts the
      // client afresh, which keeps it.
      if (save.prepare) save.prepare(*drive_);
      if (!save.params) return OpenTourRow(*drive_, row);
      // The overlay with the save's own parameters, over the same screen.
      TourRow own = row;
      own.params = save.params;
      return OpenTourRow(*drive_, own);
    }
    drive_->Reset();
    core::PushBackEntry("test.saveOpener", nullptr);
    if (row.prepare) row.prepare(*drive_);
    if (save.prepare) save.prepare(*drive_);
    const auto& opening = save.params ? save.params : row.params;
    drive_->Open(row.scene, opening ? opening() : nullptr);
  }

  core::Config config_;
};

TEST_P(SaveFailures, NeverReportsSuccessNorSendsAThirdTime) {
  const SaveRow& row = Rows()[std::get<0>(GetParam())];
  const Failure& failure = Failures()[std::get<1>(GetParam())];
  const TourRow* tour = FindTourRow(row.scene);
  ASSERT_NE(tour, nullptr) << row.scene << " has no tour row";
  OpenRow(*tour, row);
  ASSERT_EQ(tour->overlayOver.empty() ? drive_->Scene() : drive_->OverlayName(), row.scene);
  drive_->Home()->ClearRequests();
  row.fill(*drive_);
  // Where the save is made: the fill may open it from the row's scene.
  const std::string savedOn = tour->overlayOver.empty() ? drive_->Scene() : drive_->OverlayName();
  const int filedBefore = Filed(*drive_, row);
  drive_->Home()->Script(row.command, failure.answer);
  row.save(*drive_);

  const auto sent = drive_->Home()->RequestsFor(row.command);
  // The save reached nobody, or the home failed it: either way the link
  // hands the screen a failed request.
  const bool lost =
      !failure.saves && (failure.answer.drop || failure.answer.status < 200 || failure.answer.status > 299);
  const std::string& notice = row.notice;
  if (failure.saves && row.resent) {
    EXPECT_EQ(sent.size(), 2u) << "the dropped save is sent once more";
    EXPECT_TRUE(notice.empty() || ShowsWords(*drive_, notice))
        << "no \"" << notice << "\" after the resend got through";
    EXPECT_TRUE(!row.looksSaved || row.looksSaved(*drive_))
        << "the screen does not show the save done after the resend got through:" << Shown(*drive_);
    EXPECT_EQ(Filed(*drive_, row), filedBefore + 1) << "the resent save files one record";
    if (!row.restore.empty()) drive_->Home()->Query(row.restore);
  } else {
    EXPECT_GE(sent.size(), 1u) << "the save was never sent; shows" << Shown(*drive_);
    EXPECT_LE(sent.size(), failure.answer.drop && row.resent ? 2u : 1u)
        << "sent again after a reply, or more than once again";
    if (row.judged) {
      for (const std::string& words : {std::string("Records Saved"), notice})
        EXPECT_FALSE(!words.empty() && ShowsWords(*drive_, words)) << "\"" << words << "\" shows after a failed save";
      if (row.looksSaved) {
        EXPECT_FALSE(row.looksSaved(*drive_)) << "the screen acts as if saved after a failed save:" << Shown(*drive_);
      }
    }
    EXPECT_EQ(Filed(*drive_, row), filedBefore) << "a record was filed for a failed save";
    if (lost && row.resent && row.judged) {
      // Both attempts lost, or the one that the home failed: the screen
      // stays, with what was entered, under an alert that it can be saved
      // again.
      EXPECT_NE(drive_->Scene(), "problem") << "the entries are lost to the error screen";
      EXPECT_EQ(tour->overlayOver.empty() ? drive_->Scene() : drive_->OverlayName(), savedOn)
          << "the screen was left after a save that was not made";
      EXPECT_TRUE(core::ShownDialog()) << "nothing says that the save was not made:" << Shown(*drive_);
    }
  }

  // The screen can be left: every alert closes and no guard is left set.
  drive_->Home()->ClearScripts();
  for (int i = 0; i < 4 && core::ShownDialog(); ++i) {
    bool tapped = false;
    for (const char* button : {"OK", "Ok", "No", "Cancel", "Close"})
      if ((tapped = drive_->Tap(button))) break;
    if (!tapped) break;
  }
  EXPECT_FALSE(core::ShownDialog()) << "an alert cannot be closed:" << Shown(*drive_);
  EXPECT_FALSE(core::State().HaltNav.Truthy()) << "the navigation guard is left set";
  EXPECT_FALSE(core::State().NetworkCallOn.Truthy()) << "a request is left running";

  if (lost && row.resent && row.judged && row.keepsEntries && !::testing::Test::HasFailure()) {
    // What was kept saves when tried again, once the home can be reached.
    row.save(*drive_);
    EXPECT_EQ(Filed(*drive_, row), filedBefore + 1) << "tried again, the kept entries file nothing:" << Shown(*drive_);
    if (!row.restore.empty()) drive_->Home()->Query(row.restore);
  }
}

// The table cannot miss a save: every command that the client's sources
// post has a row. A post is found where its name stands in the code: a
// string that the demo home answers as a post (of the save page, the JSON
// service or the API page), "Command=" and a name inside a string, and a
// string given as the command of PostNetworkData, as a `.saveCommand` or as
// a `.command` that the demo home does not answer as a plain command; and
// with each, its assessment twin when the demo home answers that as a post
// (the twin's name is built: "Assessment_" before it, a final "2" dropped).

// A string literal of a source, and where it stands in the source's code
// (the text with comments taken out and each literal written as "").
struct Literal {
  std::string text;
  size_t at = 0;
  int line = 1;
};

// Cuts the comments and literals out of a C++ source; `code` keeps every
// line break, so that places keep their lines.
std::vector<Literal> ReadLiterals(const std::string& s, std::string& code) {
  std::vector<Literal> literals;
  int line = 1;
  auto keepBreaks = [&](size_t from, size_t to) {
    for (size_t k = from; k < to && k < s.size(); ++k)
      if (s[k] == '\n') code += '\n', ++line;
  };
  auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (size_t i = 0; i < s.size();) {
    if (s.compare(i, 2, "//") == 0) {
      i = std::min(s.find('\n', i), s.size());
    } else if (s.compare(i, 2, "/*") == 0) {
      size_t end = std::min(s.find("*/", i + 2), s.size());
      keepBreaks(i, end);
      i = end + 2;
    } else if (s.compare(i, 2, "R\"") == 0 && (i == 0 || !word(s[i - 1]))) {
      size_t open = s.find('(', i + 2);
      std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
      size_t end = s.find(close, open);
      literals.push_back({s.substr(open + 1, end - open - 1), code.size(), line});
      code += "\"\"";
      keepBreaks(open, end);
      i = end + close.size();
    } else if (s[i] == '"') {
      std::string text;
      size_t j = i + 1;
      for (; j < s.size() && s[j] != '"'; ++j) {
        if (s[j] == '\\') text += s[j++];
        text += s[j];
      }
      literals.push_back({text, code.size(), line});
      code += "\"\"";
      i = j + 1;
    } else if (s[i] == '\'' && !(i > 0 && std::isdigit(static_cast<unsigned char>(s[i - 1])))) {
      size_t j = i + 1;
      while (j < s.size() && s[j] != '\'') j += s[j] == '\\' ? 2 : 1;
      code += "' '";
      i = j + 1;
    } else {
      if (s[i] == '\n') ++line;
      code += s[i++];
    }
  }
  return literals;
}

bool DemoAnswers(demo::internal::Kind kind, const std::string& name) {
  return demo::internal::Find(kind, name) != nullptr;
}

bool DemoPost(const std::string& name) {
  using demo::internal::Kind;
  return DemoAnswers(Kind::kSave, name) || DemoAnswers(Kind::kJson, name) || DemoAnswers(Kind::kApi, name) ||
         DemoAnswers(Kind::kPortal, name);
}

// The literals given as the command, the fourth argument, of each call of
// PostNetworkData or PostNetworkDataDirect in the code.
std::set<size_t> PostedLiterals(const std::string& code) {
  std::set<size_t> places;
  constexpr std::string_view kCall = "PostNetworkData";
  for (size_t at = code.find(kCall); at != std::string::npos; at = code.find(kCall, at + 1)) {
    if (at > 0 && (std::isalnum(static_cast<unsigned char>(code[at - 1])) || code[at - 1] == '_')) continue;
    size_t i = at + kCall.size();
    if (code.compare(i, 6, "Direct") == 0) i += 6;
    i = code.find_first_not_of(" \t\n", i);
    if (i == std::string::npos || code[i] != '(') continue;
    size_t start = ++i;
    int depth = 1, argument = 0;
    for (; i < code.size() && depth > 0; ++i) {
      char c = code[i];
      if (c == '(' || c == '[' || c == '{') ++depth;
      if (c == ')' || c == ']' || c == '}') --depth;
      if ((c == ',' && depth == 1) || depth == 0) {
        size_t first = code.find_first_not_of(" \t\n", start), last = code.find_last_not_of(" \t\n", i - 1);
        if (argument == 3 && first < i && last == first + 1 && code.compare(first, 2, "\"\"") == 0)
          places.insert(first);
        ++argument;
        start = i + 1;
      }
    }
  }
  return places;
}

// Whether the code before a place ends in ".command =" or ".saveCommand =".
bool GivenAsCommand(const std::string& code, size_t at) {
  if (at == 0) return false;
  size_t end = code.find_last_not_of(" \t\n", at - 1);
  if (end == std::string::npos || end == 0 || code[end] != '=') return false;
  end = code.find_last_not_of(" \t\n", end - 1);
  if (end == std::string::npos) return false;
  std::string_view before(code.data(), end + 1);
  return before.ends_with(".command") || before.ends_with(".saveCommand");
}

// Every command that the client posts, with the first place that names it.
std::map<std::string, std::string> PostsOfTheSources() {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> posts;
  const fs::path root = TW_SOURCE_DIR;
  static const std::regex named(R"(Command=([A-Za-z0-9_]+))");
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const fs::path& path = entry.path();
    // The platform knows nothing of commands.
    if (*fs::relative(path, root).begin() == "platform") continue;
    if (path.extension() != ".cpp" && path.extension() != ".h") continue;
    std::ifstream in(path);
    std::stringstream source;
    source << in.rdbuf();
    std::string code;
    std::vector<Literal> literals = ReadLiterals(source.str(), code);
    std::set<size_t> posted = PostedLiterals(code);
    const std::string file = fs::relative(path, root).string();
    for (const Literal& l : literals) {
      const std::string where = file + ":" + std::to_string(l.line);
      auto add = [&](const std::string& name) { posts.emplace(name, where); };
      if (DemoPost(l.text) || posted.count(l.at)) add(l.text);
      if (GivenAsCommand(code, l.at) && !DemoAnswers(demo::internal::Kind::kCommand, l.text)) add(l.text);
      std::smatch m;
      if (l.text.find("Command=") != std::string::npos && std::regex_search(l.text, m, named)) add(m[1]);
    }
  }
  std::map<std::string, std::string> twins;
  for (const auto& [name, where] : posts) {
    for (std::string twin : {"Assessment_" + name, "Assessment_" + name.substr(0, name.size() - 1)})
      if (!name.starts_with("Assessment_") && DemoPost(twin)) twins.emplace(twin, where + ", its assessment twin");
  }
  posts.merge(twins);
  return posts;
}

// The demo home's commands that change its data, of every kind (a plain
// command sent as GET among them): those whose handler holds SQL that
// writes, directly or through a function of its own file that does (at any
// depth). A file is cut into pieces, each from one registration or one
// function's head to the next; a registration inside a loop over its names
// begins at the loop and stands for every name of the loop's head.
std::set<std::string> CommandsThatWrite() {
  namespace fs = std::filesystem;
  static const std::regex writes(
      R"(\b(INSERT\s+(OR\s+[A-Z]+\s+)?INTO|UPDATE\s+[A-Za-z_0-9]+(\s+AS\s+[A-Za-z_0-9]+)?\s+SET|UPDATE\s*$|DELETE\s+FROM|REPLACE\s+INTO)\b)",
      std::regex::icase);
  // A function's head at the start of a line: "Rows Escaped(Rows rows) {".
  static const std::regex function(
      R"((^|\n)[A-Za-z_][A-Za-z0-9_:<>,&* \t]*?\b([A-Za-z_][A-Za-z0-9_]*)\s*\([^;{}]*\)\s*(const\s*)?\{[ \t]*(?=\n))");
  static const std::regex registration(R"(\b(Command|Save|Portal|Json|Api|Report|Page)\s*\()");
  std::set<std::string> found;
  for (const auto& entry : fs::directory_iterator(fs::path(TW_SOURCE_DIR) / ".." / "demo" / "commands")) {
    std::ifstream in(entry.path());
    std::stringstream source;
    source << in.rdbuf();
    std::string code;
    std::vector<Literal> literals = ReadLiterals(source.str(), code);
    struct Piece {
      std::vector<std::string> names;  // the commands; for a function, its name
      bool command = false;
      size_t from = 0;
      bool writes = false;
    };
    std::vector<Piece> pieces;
    auto literalsIn = [&](size_t from, size_t to) {
      std::vector<std::string> texts;
      for (const Literal& l : literals)
        if (l.at >= from && l.at < to) texts.push_back(l.text);
      return texts;
    };
    for (auto it = std::sregex_iterator(code.begin(), code.end(), registration); it != std::sregex_iterator(); ++it) {
      const size_t at = it->position(0), open = at + it->length(0);
      const size_t first = code.find_first_not_of(" \t\n", open);
      Piece piece{.command = true, .from = at};
      if (code.compare(first, 2, "\"\"") == 0) {
        piece.names = literalsIn(first, first + 1);
      } else {
        // Save(command, ...) in "for (auto [command, ...] : {...})": the
        // names are the loop head's strings.
        const size_t loop = code.rfind("for (", at);
        if (loop == std::string::npos || code.find(';', loop) < at) {
          ADD_FAILURE() << entry.path() << ": a registration named by a variable outside a loop over its names";
          continue;
        }
        piece.from = loop;
        piece.names = literalsIn(loop, at);
        // A loop over a table of the file: the kind and the variable stand
        // for the lot ("Report(id)").
        if (piece.names.empty())
          piece.names = {std::string((*it)[1]) + "(" + code.substr(first, code.find_first_of(",)", first) - first) +
                         ")"};
      }
      // A page is named by its path.
      if (std::string((*it)[1]) == "Page" && !piece.names.empty()) piece.names = {"Page " + piece.names[0]};
      pieces.push_back(piece);
    }
    for (auto it = std::sregex_iterator(code.begin(), code.end(), function); it != std::sregex_iterator(); ++it) {
      const std::string name = (*it)[2];
      if (name == "if" || name == "for" || name == "while" || name == "switch") continue;
      pieces.push_back({.names = {name}, .from = static_cast<size_t>(it->position(0))});
    }
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.from < b.from; });
    auto end = [&](size_t i) { return i + 1 < pieces.size() ? pieces[i + 1].from : code.size(); };
    auto calls = [&](size_t i, const std::string& helper) {
      std::string body = code.substr(pieces[i].from, end(i) - pieces[i].from);
      return std::regex_search(body, std::regex("\\b" + helper + "\\s*\\("));
    };
    for (size_t i = 0; i < pieces.size(); ++i)
      for (const Literal& l : literals)
        if (l.at >= pieces[i].from && l.at < end(i) && std::regex_search(l.text, writes)) pieces[i].writes = true;
    // A piece that calls a writing function of the file writes too, until
    // nothing more is learnt.
    for (bool learnt = true; learnt;) {
      learnt = false;
      for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].writes) continue;
        for (const Piece& helper : pieces)
          if (!helper.command && helper.writes && calls(i, helper.names[0])) {
            pieces[i].writes = learnt = true;
            break;
          }
      }
    }
    for (const Piece& piece : pieces)
      if (piece.command && piece.writes) found.insert(piece.names.begin(), piece.names.end());
  }
  return found;
}

// Posts that file no record, and why.
const std::map<std::string, std::string>& PostsThatFileNothing() {
  static const std::map<std::string, std::string> kinds = {
      {"AdminLogin", "checks an administrator's PIN and password"},
      {"VerifyUser", "checks the site code of a device being set up"},
      {"GetNoteVideoURL", "asks for the address of a handover video"},
      {"ClientNotes", "reads every resident's notes of the hours chosen"},
      {"GetResidentSelectList", "reads the residents to record for"},
      {"GetMultiRecordClientData", "reads a resident's areas of care"},
      {"TestNoteTemplate", "fills a note template in for one resident, to be read"},
      {"BuildCustomMonitoringTemplate", "makes a comment of the lists' choices"},
      // The manager portal's reads are posts too.
      {"GetAbsences", "reads the historic absences"},
      {"GetHolidays", "reads the historic holidays"},
      {"RotaViewAdmin", "reads a day of the live rota"},
      {"GetActiveStaffListWithRole", "reads the staff a holiday, an extra shift, an absence or a cover may be for"},
      {"GetAbsenceReasons", "reads the reasons an absence may have"},
      {"GetAbsenceDetail", "reads an absent shift and its cover"},
      {"GetRotaGroups", "reads the rota groups an extra shift may go in"},
      {"GetRotaModelList", "reads the rota models"},
      {"GetLiveRotaList", "reads the live rotas a model can be made from"},
      {"GetRotaOnlyStaffListWithRole", "reads the staff a rota row can be given"},
      {"GetPortalShifts", "reads the home's shifts"},
      {"GetPortalShiftIndicators", "reads the codes of a shift of one's own"},
      {"BuildProcessRotaDates", "reads the days a model can start on"},
      {"GetRotaModelGroups", "reads the rota groups"},
      {"GetRotaWeekDays", "reads the headings of a model week's days"},
      {"GetRotaModel", "reads a week of a rota model"},
      {"GetStaffRotaDetails", "reads a member's rota details"},
      {"GetRotaModelDayAnalysis", "asks for the analysis of a model's day, which is not shown"},
      {"GetSiteList", "reads the organisation's homes for the multi-site board"},
      {"GetHomeSummary", "reads one home's summary for the multi-site board"},
  };
  return kinds;
}

TEST(SaveTable, EveryCommandThatTheClientPostsHasARow) {
  const std::map<std::string, std::string> posts = PostsOfTheSources();
  std::set<std::string> rows;
  for (const SaveRow& row : Rows()) rows.insert(row.command);
  for (const auto& [name, where] : posts) {
    if (PostsThatFileNothing().count(name)) continue;
    EXPECT_TRUE(rows.count(name)) << where << " posts " << name << ", which has no row in the table of saves";
  }
  // The scan finds every post that the table has, and every post said to
  // file nothing.
  for (const std::string& command : rows)
    EXPECT_TRUE(!DemoPost(command) || posts.count(command)) << "the scan of the sources misses " << command;
  for (const auto& [name, why] : PostsThatFileNothing())
    EXPECT_TRUE(posts.count(name)) << name << " " << why << ", yet the sources no longer post it";
}

// Commands that change the home's data yet file nothing that a carer
// entered, and why: the home's own trail of who opened what, and the
// bookkeeping of links, sessions, uploads and report runs.
const std::map<std::string, std::string>& WritesThatFileNoRecord() {
  static const std::map<std::string, std::string> writes = {
      {"LogCarePlanAccess", "notes who opened a resident's care plan"},
      {"LogCareReviewAccess_CareReviewID", "notes who opened a care review"},
      {"LogCareReviewAccess_ClientID", "notes who opened a resident's care reviews"},
      {"OpenedAttachment", "notes who opened a message's attachment"},
      {"OpenedDocument", "notes who opened a document"},
      {"BuildMagicLinkLauncher", "makes a one-time link into the hub"},
      {"Page /Hub/", "spends the one-time link that opens the hub"},
      {"KeepTW2SessionGoing", "keeps the hub's session alive"},
      {"TW2_BuildMagicLink", "makes a one-time link into a web-edition form"},
      {"TW2_Account_Check", "starts the web edition's registration of an address it does not know"},
      {"TW2_Cancel_Task", "gives up the photo that a web-edition form asked the tablet for"},
      {"Page /Cloud/", "the web edition's own form page, which files its record itself; the tablet only shows it"},
      {"InitVideo", "reserves the place of a video before it is sent"},
      {"Page /Tendwick/twSaveVideo.aspx", "stores the video sent to a reserved place"},
      {"Report(id)", "queues a report's run, whose file is fetched once made"},
      {"GetCurrentSupervisionDetail", "notes who opened a supervision"},
      {"FFLogin", "signs in the identity that the account's details handed the device, and counts wrong PINs"},
      {"GetFFAccountDetails", "begins a device's sign-in to a relative's account, handing it a new identity"},
      {"ResendEmail", "counts the e-mails sent to verify an organisation's address"},
  };
  return writes;
}

TEST(SaveTable, EveryCommandThatChangesTheHomesDataHasARow) {
  std::set<std::string> rows;
  for (const SaveRow& row : Rows()) rows.insert(row.command);
  const std::set<std::string> writing = CommandsThatWrite();
  // The scan finds saves of every kind: posted, sent as a plain command,
  // written through a helper of the file, and registered in a loop.
  for (const char* save : {"SaveIncidentLog", "StartCareReview", "SignIn", "ExcludeIncident", "IncludeIncident"})
    EXPECT_TRUE(writing.count(save)) << "the scan misses " << save;
  for (const char* read : {"GetIncidentRecord", "RunReport", "GetCareReviewList"})
    EXPECT_FALSE(writing.count(read)) << "the scan takes " << read << " for a write";
  for (const std::string& name : writing) {
    if (rows.count(name) || PostsThatFileNothing().count(name) || WritesThatFileNoRecord().count(name)) continue;
    ADD_FAILURE() << name << " changes the home's data and has no row in the table of saves";
  }
  for (const auto& [name, why] : WritesThatFileNoRecord())
    EXPECT_TRUE(writing.count(name)) << name << " " << why << ", yet the home no longer changes anything for it";
}

INSTANTIATE_TEST_SUITE_P(EverySave, SaveFailures,
                         ::testing::Combine(::testing::Range<size_t>(0, Rows().size()),
                                            ::testing::Range<size_t>(0, Failures().size())),
                         [](const ::testing::TestParamInfo<std::tuple<size_t, size_t>>& info) {
                           // A test's name holds letters, digits and "_" only
                           // ("launcher.screen2_cloud" has a dot).
                           // A scene that makes more than one save adds
                           // the command.
                           const SaveRow& row = Rows()[std::get<0>(info.param)];
                           size_t sameScene = std::count_if(Rows().begin(), Rows().end(),
                                                            [&](const SaveRow& r) { return r.scene == row.scene; });
                           std::string name = row.scene + (sameScene > 1 ? "_" + row.command : "") + "_" +
                                              Failures()[std::get<1>(info.param)].name;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
}  // namespace driver
