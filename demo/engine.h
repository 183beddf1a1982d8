#pragma once
// The engine: reads a request off the wire and hands it to the command,
// post or page that answers it.
#include <httplib.h>

#include <string>

#include "demo/db.h"
#include "demo/reply.h"
#include "demo/request.h"

namespace demo::internal {

// Reads the request; a post's body comes through the reader.
Request ReadRequest(const httplib::Request& raw, const httplib::ContentReader* reader, bool https);

struct Outcome {
  demo::Reply reply;
  std::string unknown;  // what no handler answers, when that is the case
  std::string error;    // what went wrong inside a handler, when something did
};

// Answers a request. A handler's work is one transaction: undone whole when
// the handler fails.
Outcome Dispatch(Request& request, Db& db);

}  // namespace demo::internal
