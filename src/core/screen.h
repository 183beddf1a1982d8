#pragma once
// The base of every screen. A screen reads like a description of itself:
// it builds its view, fetches its lists with Fetch, saves with
// ConfirmAndSave, and shows cached pictures with Picture. What it must have
// before it can draw, one request after another, it loads with LoadInOrder.
// Every request and timer it starts ends with it; the save itself never does.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/link/pictures.h"
#include "core/link/server_link.h"
#include "core/ordered_load.h"
#include "core/save.h"
#include "core/state/hold.h"
#include "core/state/session.h"
#include "core/toolkit/replies.h"
#include "platform/lifetime.h"
#include "platform/scene.h"

namespace core {

struct FetchOptions {
  DataSetOptions shape;
  // The request holds navigation and frees the screen (Ready) before its
  // rows are handed over, as screens do once their lists have come. A
  // refused reply (failed, or "User Not Active") frees it either way, since
  // loading stops there.
  bool ready = true;
  // The command changes the home's data (a removal sent as a command, say):
  // when both attempts fail the screen stays, under the "Not Saved" alert.
  bool save = false;
};

class Screen : public platform::Scene {
 protected:
  // Sends a command and hands over its rows once the reply has passed the
  // account check. A refused or malformed reply gives its alert and the
  // screen stays usable.
  void Fetch(const std::string& command, std::vector<std::string> parameters,
             std::function<void(const Rows& rows)> onRows, FetchOptions options = {});
  // The same for replies that are read as plain text.
  void FetchText(const std::string& command, std::vector<std::string> parameters,
                 std::function<void(const std::string& reply)> onReply, FetchOptions options = {});
  // Sends the requests of `load` one after another with navigation held,
  // each reply judged (ReplyIsUsable) before it is read. A refused reply
  // shows its alert and stops the loading, and so does a read that gives
  // false; either way the screen is freed. After the last reply `done`
  // runs and the screen is freed, unless it holds on. A step of parts
  // (LoadStep::together) frees the screen until its parts have ended. A
  // new load drops what is left of the one before, so that no stale reply
  // is read.
  void LoadInOrder(OrderedLoad load);
  // Asks, posts and judges the reply (core/save.h) while the screen lives.
  void ConfirmAndSave(SaveOptions options) { core::ConfirmAndSave(guard(), std::move(options)); }
  // Shows a picture from the cache (downloading it first when needed).
  void Picture(const PictureRequest& request, std::function<void(const std::string& path)> done);

  // The screen has built its view: navigation may go on.
  static void Ready();
  // Removes the screen shown before this one (most screens do when created).
  void RemovePrevious();

 private:
  // The ordered load has ended, however: its hold goes and the screen is free.
  void EndLoad();
  void SendStep(const std::shared_ptr<const OrderedLoad>& run, size_t index);
  void SendTogether(const std::shared_ptr<const OrderedLoad>& run, size_t index, const LoadStep& step);

  platform::Lifetime loads_;     // the requests of the current ordered load
  std::optional<Hold> loading_;  // held while the ordered load is out
};

}  // namespace core
