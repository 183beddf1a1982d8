/*
 * Turns a raw HTTP request into the Request that handlers read, then finds the handler and runs it
 * inside a database savepoint. Dispatch tries the pages that serve many commands first, looking
 * the handler up by a name in the request, and other pages by their path. The relatives' gate runs
 * before the handler and can refuse the request or narrow its reply. An exception from either
 * becomes a 500 reply with the database work undone.
 */
#include "demo/engine.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "demo/registry.h"
#include "demo/relative_gate.h"

namespace demo::internal {

namespace {

// The pages that serve many commands, and where each finds the name of the
// one asked for.
struct CommandPage {
  std::string_view path;
  Kind kind;
  std::string_view nameKey;
};

constexpr std::array kCommandPages{
    CommandPage{"/Tendwick/TWResponse.aspx", Kind::kCommand, "Command"},
    CommandPage{"/Tendwick/twSave2.aspx", Kind::kSave, "Command"},
    CommandPage{"/Tendwick/PortalResponse.aspx", Kind::kPortal, "Command"},
    CommandPage{"/Tendwick/twCloud.aspx", Kind::kJson, "Command"},
    CommandPage{"/Tendwick/TWAPI.aspx", Kind::kApi, "Command"},
    CommandPage{"/Tendwick/TWReports.aspx", Kind::kReport, "ReportID"},
};

// Compares a prefix only, since a content type may carry more, as in
// "application/x-www-form-urlencoded; charset=UTF-8".
bool StartsWithLetters(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

std::string FileName(std::string_view path) {
  size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// A key present with an empty value counts, so "?Command=" in the query still keeps the form's
// Command from being used.
bool HasKey(const Fields& fields, std::string_view key) {
  return std::any_of(fields.begin(), fields.end(), [&](const auto& field) { return field.first == key; });
}

// How a name that nothing answers is listed: a command or a post by its
// name, anything else with its page.
std::string UnknownLabel(const CommandPage& page, std::string_view name) {
  if (page.kind == Kind::kCommand || page.kind == Kind::kSave) return std::string(name);
  return FileName(page.path) + " " + std::string(name);
}

Outcome Run(const Handler& handler, const std::string& label, Request& request, Db& db) {
  Outcome outcome;
  SQLite::Database& database = db.raw();
  database.exec("SAVEPOINT request");
  try {
    RelativeGate gate = GateRelativeRequest(request, db);
    outcome.reply = gate.refusal ? *gate.refusal : handler.run(request, db);
    if (gate.residentColumn > 0) outcome.reply.body = KeepResidentRows(outcome.reply.body, gate);
    // The handler has already run by now: what it wrote stays, and so do the reply's status and
    // content type.
    if (gate.noRows && !gate.refusal) outcome.reply.body.clear();
    database.exec("RELEASE request");
  } catch (const std::exception& error) {
    database.exec("ROLLBACK TO request");
    // ROLLBACK TO undoes the work but leaves the savepoint open; without this RELEASE the
    // transaction would stay open into the next request.
    database.exec("RELEASE request");
    outcome.error = label + ": " + error.what();
    outcome.reply = {.body = "Server Error: " + std::string(error.what()), .status = 500};
  }
  return outcome;
}

}  // namespace

Request ReadRequest(const httplib::Request& raw, const httplib::ContentReader* reader, bool https) {
  Request request;
  request.method = raw.method;
  request.https = https;
  std::string_view target = raw.target;
  size_t question = target.find('?');
  // Split before unescaping, so that only a literal question mark ends the page. Without one, the
  // count is npos and the whole target is taken.
  request.page = Unescape(target.substr(0, question));
  if (question != std::string_view::npos) request.query = ParsePairs(target.substr(question + 1));
  for (const auto& [name, value] : raw.headers) request.headers.emplace_back(name, value);

  std::string contentType = raw.get_header_value("Content-Type");
  if (reader && raw.is_multipart_form_data()) {
    // Fields of the form join `form`; the first file is the upload.
    struct Part {
      httplib::MultipartFormData header;
      std::string content;
    };
    std::vector<Part> parts;
    (*reader)(
        [&](const httplib::MultipartFormData& header) {
          parts.push_back({header, ""});
          return true;
        },
        [&](const char* data, size_t length) {
          // A part's content can come in several pieces, each belonging to the header announced
          // last.
          parts.back().content.append(data, length);
          return true;
        });
    // A flag rather than a test for an empty upload, since the first file may itself be empty;
    // later files are left out.
    bool haveUpload = false;
    for (Part& part : parts) {
      if (part.header.filename.empty()) {
        request.form.emplace_back(part.header.name, std::move(part.content));
      } else if (!haveUpload) {
        request.upload = std::move(part.content);
        haveUpload = true;
      }
    }
  } else if (reader) {
    (*reader)([&](const char* data, size_t length) {
      request.body.append(data, length);
      return true;
    });
    if (StartsWithLetters(contentType, "application/x-www-form-urlencoded")) {
      request.form = ParsePairs(request.body);
    } else {
      request.upload = request.body;
    }
  }

  if (HasKey(request.query, "Command")) {
    request.command = request.Query("Command");
  } else if (HasKey(request.form, "Command")) {
    request.command = request.Field("Command");
  } else {
    // Dispatch does not read this field. A report asked for by ReportID alone is therefore
    // recorded and scripted as "TWReports.aspx", though its handler is found by the ReportID.
    request.command = FileName(request.page);
  }
  return request;
}

Outcome Dispatch(Request& request, Db& db) {
  for (const CommandPage& page : kCommandPages) {
    if (request.page != page.path) continue;
    std::string name = request.Value(page.nameKey);
    std::string label = UnknownLabel(page, name);
    const Handler* handler = Find(page.kind, name);
    // An unknown name on a known page gets a default reply and is reported through `unknown`; only
    // an unknown page is answered with 404.
    if (!handler) return {.reply = {}, .unknown = label};
    return Run(*handler, label, request, db);
  }
  const Handler* handler = FindPage(request.page);
  if (!handler) return {.reply = {.status = 404}, .unknown = request.page};
  return Run(*handler, request.page, request, db);
}

}  // namespace demo::internal
