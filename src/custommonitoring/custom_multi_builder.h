#pragma once
// The comment builder of a multi-resident custom type: a panel over the
// darkened screen with up to four parts, each a caption over a list of the
// type's: the first and the fourth a drop-down, the second and the third
// items with a yes/no switch each. "Continue..." hands the four choices on
// as texts; the home makes the comment of them. Every opening starts
// afresh: nothing chosen, every switch at no.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "custommonitoring/custom_multi_rules.h"
#include "platform/display.h"
#include "platform/widget_scroll.h"

namespace custommonitoring {

struct BuilderPart {
  std::string caption;  // "" leaves the part out (never the first)
  std::vector<ListItem> items;
};

struct BuilderChoices {
  std::string list1, list2, list3, list4;
};

struct MultiCommentBuilderOptions {
  std::array<BuilderPart, 4> parts;
  // Whether a touch may act now (no request running).
  std::function<bool()> mayAct;
  std::function<void(const BuilderChoices&)> onContinue;
};

class MultiCommentBuilder {
 public:
  MultiCommentBuilder() = default;
  MultiCommentBuilder(const MultiCommentBuilder&) = delete;
  MultiCommentBuilder& operator=(const MultiCommentBuilder&) = delete;
  ~MultiCommentBuilder() { Close(); }

  void Open(platform::DisplayObject parent, MultiCommentBuilderOptions options);
  // Takes the panel down and its drop-downs out of the registry.
  void Close();
  bool IsOpen() const { return panel_.Exists(); }

  // The drop-downs' registry names.
  static constexpr const char* kFirstList = "List1";
  static constexpr const char* kFourthList = "List4";

 private:
  void DrawSwitchList(int part, double top, double height);
  BuilderChoices Choices() const;

  MultiCommentBuilderOptions options_;
  std::vector<bool> on_[2];  // the switches of parts 2 and 3
  platform::DisplayObject panel_, body_;
  std::vector<platform::TableView> lists_;
};

}  // namespace custommonitoring
