#pragma once
// The comment builder: a panel over the screen in which the carer chooses
// the resident's response and switches on the actions that were done. Its
// one result is the block of text it hands back (see comments.h), which the
// screen adds to its comment field. Every opening starts afresh: no
// response chosen, every action at No.
//
// A builder without a response choice is a checklist: at least one item
// must be on, and the block is the heading and the items (ChecklistComment).
#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/lifetime.h"
#include "platform/widget_scroll.h"
#include "recording/comments.h"
#include "recording/wording.h"

namespace recording {

struct CommentBuilderOptions {
  std::string title = "Build your comment:";
  // "Select residents response:" on most screens; may name wording fields.
  // "" for a checklist.
  std::string responseCaption = "Select residents response:";
  std::string actionsCaption = "Select the actions that were completed / observed / attempted:";
  std::vector<std::string> responses;
  std::vector<std::string> actions;
  CommentWording wording;
  Alert noResponse = {"No Response Selected", "Please select a <ResidentNounL> response."};
  // A checklist's heading, and its alert when nothing is on.
  std::string checklistHeading;
  Alert nothingOn;
  // A tap on an action's row turns it, as its switch does.
  bool rowToggles = false;
  // Called with the block once "Continue..." has built it; the panel then
  // closes.
  std::function<void(const std::string& block)> onBuilt;
};

class CommentBuilder {
 public:
  CommentBuilder() = default;
  CommentBuilder(const CommentBuilder&) = delete;
  CommentBuilder& operator=(const CommentBuilder&) = delete;
  ~CommentBuilder() { Close(); }

  // Lays the panel over everything in `parent` (the screen's view).
  void Open(platform::DisplayObject parent, CommentBuilderOptions options);
  // Takes the panel down and forgets the response chosen.
  void Close();
  bool IsOpen() const { return panel_.Exists(); }

  // The drop-down registry name of the response choice.
  static constexpr const char* kResponseField = "ResApproach";

 private:
  void Continue();
  void DrawAction(const platform::TableRow& row);

  CommentBuilderOptions options_;
  std::vector<CommentAction> actions_;
  platform::DisplayObject panel_;
  platform::TableView table_;
};

}  // namespace recording
