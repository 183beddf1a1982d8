/*
 * Turns the choices a form has collected into one comment entry, or into an alert when the rule's
 * requirement is unmet. The lists' listeners fill a pending comment that is created at the first
 * choice; AddTo passes it to BuildEntry with the rule and the home's words. An entry is joined to
 * the box's text and the choices are dropped, while an alert leaves both as they were.
 */
#include "multirecord/comment_entry.h"

#include "core/state/session.h"
#include "core/toolkit/choice_lists.h"
#include "core/toolkit/field_dropdowns.h"
#include "core/toolkit/text_box.h"
#include "recording/comments.h"

namespace multirecord {
namespace {

// Only ticked texts are passed on, each marked as done; actions left unticked do not appear in the
// entry.
std::vector<recording::CommentAction> Done(const std::optional<std::vector<std::string>>& ticked) {
  std::vector<recording::CommentAction> actions;
  if (ticked)
    for (const std::string& text : *ticked) actions.push_back({text, true});
  return actions;
}

// A list never used and a list whose ticks were all removed count the same.
bool Empty(const std::optional<std::vector<std::string>>& ticked) { return !ticked || ticked->empty(); }

}  // namespace

std::variant<std::string, recording::Alert> BuildEntry(EntryRule rule, const PendingComment& c,
                                                       const std::string& residentNoun,
                                                       const std::string& residentNounL) {
  const recording::Alert noResponse{"No Response Selected", "Please select a " + residentNounL + " response."};
  switch (rule) {
    case EntryRule::Care:
    case EntryRule::Sleep: {
      if (!c.response) return noResponse;
      recording::CommentWording wording = rule == EntryRule::Care
                                              ? recording::SingleCareWording(residentNounL)
                                              : recording::CommentWording{.otherwise =
                                                                              "The following activities were "
                                                                              "completed: "};
      return recording::BuildComment(residentNoun, *c.response, Done(c.ticked), wording);
    }
    case EntryRule::Activities:
      if (!c.response) return noResponse;
      return recording::BuildComment(residentNoun, *c.response, Done(c.ticked),
                                     recording::ActivityWording(residentNounL));
    case EntryRule::Wellbeing: {
      // Either an emotion or a ticked comment is enough. The emotion's row is tested and not its
      // text, so an emotion with an empty text passes too.
      if (!c.emotion && Empty(c.ticked))
        return recording::Alert{"No Response Selected", "Please select a emotion or comment."};
      std::string entry = c.emotion ? c.emotionText : "";
      if (!Empty(c.ticked)) {
        std::string joined;
        for (const std::string& text : *c.ticked) joined += (joined.empty() ? "" : ", ") + text;
        // Ticks "Calm" and "Chatty" give the heading line and then "Calm, Chatty.". Nothing is put
        // between the emotion's text and the heading, so any space there has to be part of that
        // text.
        entry += "Comment on service user: \r\n" + joined + ".";
      }
      return entry;
    }
    case EntryRule::Shortcut:
      // A shortcut without a detail text adds nothing, so it counts as none.
      if (!c.shortcut || c.shortcut->empty())
        return recording::Alert{"No Shortcut Selected", "Please select a shortcut to add to the comment."};
      return *c.shortcut;
  }
  // Reached only by a value outside the enumeration.
  return std::string();
}

// Row and text are set together, since BuildEntry tests the first and writes the second.
void CommentChoices::Feel(int row, const std::string& text) {
  Pending().emotion = row;
  Pending().emotionText = text;
}

PendingComment& CommentChoices::Pending() {
  if (!pending_) pending_.emplace();
  return *pending_;
}

void CommentChoices::AddTo(core::TextBoxObject& comment) {
  auto& s = core::State();
  // With no choice made yet an empty PendingComment is judged, which ends in the rule's alert.
  auto entry = BuildEntry(rule_, pending_.value_or(PendingComment{}), s.ResidentNoun.Text(), s.ResidentNounL.Text());
  if (auto* alert = std::get_if<recording::Alert>(&entry)) return recording::ShowAlert(*alert);
  comment.SetText(recording::AddToComment(comment.GetText(), std::get<std::string>(entry)));
  for (auto& list : lists_) list->ClearSelection();
  for (auto& drop : drops_) drop->ClearSelection();
  // Reset comes after the lists are cleared, so anything a listener might store during clearing is
  // dropped as well.
  pending_.reset();
}

}  // namespace multirecord
