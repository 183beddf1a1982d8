/*
 * Turns touches, rows and replies into plain values and an answer into post text, keeping no state
 * between calls.
 */
#include "surveys/survey_rules.h"

#include <cmath>

#include "core/link/builders.h"
#include "core/toolkit/text_helpers.h"

namespace surveys {

int ScoreAt(double x) {
  int best = 1;
  double distance = std::abs(x - kFaceX[0]);
  for (int n = 2; n <= 10; ++n) {
    double d = std::abs(x - kFaceX[n - 1]);
    // Only a strictly nearer face replaces the best so far: x 220 is 40 from both 180 and 260, so
    // the score stays 1.
    if (d < distance) {
      distance = d;
      best = n;
    }
  }
  return best;
}

Question Question::From(const core::Row& row) {
  Question q{.id = row[1], .text = row[3], .low = row.Number(5), .high = row.Number(6)};
  if (!row[7].empty()) q.quotes = core::split(row[7], "«");
  return q;
}

Opens WhatScoreOpens(const Question& q, int score) {
  // With low 6 and high 9, a 6 opens the comment, 7 and 8 open nothing, and 9 opens the quotes.
  if (score <= q.low) return Opens::Comment;
  if (score >= q.high) return Opens::Quotes;
  return Opens::Nothing;
}

std::string QuoteRowText(const std::string& quote) {
  std::string cut;
  for (const std::string& character : core::Utf8Characters(quote)) {
    // Sizes are in bytes: after 109 bytes a two-byte character would make 111, so the cut stays at
    // 109.
    if (cut.size() + character.size() > 110) break;
    cut += character;
  }
  return cut + "...";
}

NameReply NameReply::From(const std::string& reply) {
  std::vector<std::string> f = core::split(reply, ";");
  // Pads a short reply with empty fields, so the four reads below stay in range.
  f.resize(4);
  return {f[0], f[1], f[2], core::ReadNumber<long long>(f[3]).value_or(0)};
}

std::string AnswerBody(const Answer& a) {
  core::NetworkParamsBuilder body(true);
  // A skipped answer posts score 0 even when a face was touched before.
  body.Append("QuestionID", a.questionId)
      .Append("Score", std::to_string(a.skipped ? 0 : a.score))
      .Append("FirstName", a.firstName)
      .Append("Surname", a.surname)
      .Append("Position", a.position)
      .Append("Comment", a.comment)
      .Append("anonymouslyOn", a.anonymous)
      .Append("marketingOn", a.marketing)
      .Append("LookupIndex", a.lookupIndex)
      .Append("LastQuestion", a.last ? "1" : "0")
      .Append("Skipped", a.skipped ? "1" : "0")
      .Append("StaffID", a.staffId);
  return body.postString();
}

}  // namespace surveys
