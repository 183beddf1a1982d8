#pragma once
// What a screen loads before it can draw: requests sent one after another,
// each read before the next goes, so that a request may follow from the
// reply before it (Screen::LoadInOrder runs them). A step may also be a set
// of parts that load side by side (requests, downloads, the person's answer
// in a window), and the step after it waits until every part has ended.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/toolkit/replies.h"
#include "platform/lifetime.h"

namespace core {

class LoadParts;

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
  // A web page is handed to `read` instead of refused, for a reader that
  // refuses it with an alert of its own (ReplyArrived in place of
  // ReplyIsUsable).
  bool pageToRead = false;
  // In place of a command: begins the parts of this step, which load side
  // by side; the next step follows once every part begun has ended. While
  // they are out the screen is free (navigation is not held), so that the
  // person can answer a window that is one of them, or leave.
  std::function<void(const LoadParts& parts)> together;
};

// The parts of a step that load side by side. A part is a request, judged
// and read as a step is, or anything else the screen waits for (a picture's
// download, the person's choice in a window). A part's read may begin
// further parts (the pictures that a reply names); the step ends only when
// they have ended too. A handle: copies name the same parts.
class LoadParts {
 public:
  // Sends a request as a part. A refused reply stops the loading with its
  // alert (with passOver it only ends the part), and so does a read that
  // gives false; the other parts are then dropped unread.
  void Send(LoadStep part) const;
  // Begins a part of the screen's own: calling what it gives ends it (once;
  // a second call, or one after a new load began, does nothing).
  std::function<void()> Begin() const;
  // The loading's guard, for the screen's own parts (a download): what is
  // registered under it is dropped when a new load begins.
  platform::Guard guard() const;

 private:
  friend class Screen;
  struct Join {
    platform::Guard load;
    int out = 0;  // parts begun and not yet ended
    bool stopped = false;
    std::function<void()> joined;            // every part has ended
    std::function<void(bool refused)> stop;  // a part was refused, or read false
  };
  explicit LoadParts(std::shared_ptr<Join> join) : join_(std::move(join)) {}
  static void Stop(const std::shared_ptr<Join>& join, bool refused);
  std::shared_ptr<Join> join_;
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
