#pragma once
// What a screen loads before it can draw: requests sent one after another,
// each read before the next goes, so that a request may follow from the
// reply before it (Screen::LoadInOrder runs them).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/toolkit/replies.h"

namespace core {

// One request of an ordered load. Its parameters are asked for when it is
// sent, so that they may follow from the reply before.
struct LoadStep {
  std::string command;
  std::function<std::vector<std::string>()> parameters;
  // Reads the reply's text; false stops the loading (after its own alert).
  // None (and no readRows): the reply need only come.
  std::function<bool(const std::string& reply)> read;
  // Reads the reply's rows, cut as `shape` says, in place of `read`.
  std::function<bool(const Rows& rows)> readRows;
  DataSetOptions shape;
  // Runs just before the request goes: a screen that says what it is
  // loading changes its status line here.
  std::function<void()> announce;
  // A refused reply (its alert is up) passes this step over, and the next
  // one follows, instead of stopping the loading.
  bool passOver = false;
};

struct OrderedLoad {
  std::vector<LoadStep> steps;
  // Asked once `steps` have all come, and again after each reply, for a
  // request that follows from what came; none: the loading is done.
  std::function<std::optional<LoadStep>()> next;
  // Everything has come.
  std::function<void()> done;
  // A reply was refused (its alert is up) and the loading stopped.
  std::function<void()> refused;
  // Navigation stays held after `done`, for a page that frees it itself
  // once it has faded in.
  bool holdAfterDone = false;
};

}  // namespace core
