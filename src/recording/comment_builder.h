#pragma once
// The comment builder: a panel over the screen in which the carer chooses
// the resident's response and switches on the actions that were done. Its
// one result is the block of text it hands back (see comments.h), which the
// screen adds to its comment field. Every opening starts afresh: no
// response chosen, every action at No.
#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/lifetime.h"
#include "recording/comments.h"

namespace recording {

struct CommentBuilderOptions {
  // "Select residents response:" on most screens; may name wording fields.
  std::string responseCaption = "Select residents response:";
  std::vector<std::string> responses;
  std::vector<std::string> actions;
  CommentWording wording;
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

  CommentBuilderOptions options_;
  std::vector<CommentAction> actions_;
  platform::DisplayObject panel_;
};

}  // namespace recording
