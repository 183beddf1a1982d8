#pragma once
// The comment of a recording form may be built from choices instead of
// typed: the resident's response (or an emotion, or a shortcut note) and
// the actions ticked. "Add to Comment" turns the choices into one entry,
// appends it to the comment box and clears the choices. The words follow
// the care screens' (recording/comments.h); what differs is the order of
// the ticked rows, which here is the order in which they were ticked.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/toolkit/choice_lists.h"
#include "core/toolkit/field_dropdowns.h"
#include "core/toolkit/text_box.h"
#include "recording/wording.h"

namespace multirecord {

// How a form's entry is made from its choices.
enum class EntryRule {
  Care,        // personal care, bath or shower
  Sleep,       // as care, but one lead-in whatever the response
  Activities,  // the activities' lead-ins and "user response"
  Wellbeing,   // the emotion's text and the ticked comments
  Shortcut,    // a shortcut note's detail text
};

// The choices not yet added. Each field is set once its list was used.
struct PendingComment {
  std::optional<std::string> response;
  // Actions, activities or wellbeing comments, in tick order.
  std::optional<std::vector<std::string>> ticked;
  // The emotion's row number and the text it adds.
  std::optional<int> emotion;
  std::string emotionText;
  std::optional<std::string> shortcut;
};

// The entry for the choices, or the alert when the rule's requirement is
// not met. `residentNoun` and `residentNounL` are the home's words.
std::variant<std::string, recording::Alert> BuildEntry(EntryRule rule, const PendingComment& choices,
                                                       const std::string& residentNoun,
                                                       const std::string& residentNounL);

// What a form keeps between its lists and its "Add to Comment" button.
class CommentChoices {
 public:
  explicit CommentChoices(EntryRule rule) : rule_(rule) {}

  // The lists' selection listeners.
  void Respond(const std::string& response) { Pending().response = response; }
  void Tick(std::vector<std::string> ticked) { Pending().ticked = std::move(ticked); }
  void Feel(int row, const std::string& text);
  void Shortcut(const std::string& detail) { Pending().shortcut = detail; }

  // The lists and drop-downs that a successful add empties.
  void Clears(std::shared_ptr<core::ListViewObject> list) { lists_.push_back(std::move(list)); }
  void Clears(std::shared_ptr<core::DropDownObject> drop) { drops_.push_back(std::move(drop)); }

  // "Add to Comment": the entry goes after what the box holds, and the
  // choices are cleared; an unmet requirement gives its alert and changes
  // nothing.
  void AddTo(core::TextBoxObject& comment);

  const std::optional<PendingComment>& pending() const { return pending_; }

 private:
  PendingComment& Pending();

  EntryRule rule_;
  std::optional<PendingComment> pending_;
  std::vector<std::shared_ptr<core::ListViewObject>> lists_;
  std::vector<std::shared_ptr<core::DropDownObject>> drops_;
};

}  // namespace multirecord
