#pragma once
// The survey runner's rules, apart from any drawing: the ten faces' places
// on the scale and the score a touch gives, a question's row and what its
// score opens, the name reply, and the body of one answer's post.
#include <string>
#include <vector>

#include "core/toolkit/replies.h"

namespace surveys {

// The faces' centres on the canvas, face 1 ("Not Good!") first. They are
// not evenly spaced; a score is the face nearest the touch.
inline constexpr double kFaceX[10] = {180, 260, 345, 430, 512, 600, 680, 770, 850, 930};
// The score of a touch at x: the nearest face, the lower one at a tie.
int ScoreAt(double x);

// One question (Survey_GetQuestions).
struct Question {
  std::string id, text;
  double low = 0, high = 0;
  std::vector<std::string> quotes;
  static Question From(const core::Row& row);
};

enum class Opens { Nothing, Comment, Quotes };
// What a score opens under the scale; the comment wins where the two meet.
Opens WhatScoreOpens(const Question& question, int score);

// The first 110 bytes of a quote for its row in the list, cut at the last
// whole character, then "...".
std::string QuoteRowText(const std::string& quote);

// Survey_GetName: first name, surname, position and the kind of visitor.
struct NameReply {
  std::string firstName, surname, position;
  long long visitorType = 0;
  static NameReply From(const std::string& reply);
};

struct Answer {
  std::string questionId;
  int score = 0;  // 0 when not applicable
  std::string firstName, surname, position, comment;
  std::string anonymous, marketing, lookupIndex;
  bool last = false, skipped = false;
  std::string staffId;
};
// The answer post's own fields, in the order the home reads them.
std::string AnswerBody(const Answer& answer);

}  // namespace surveys
