#include "core/screen.h"

#include "core/navigation/navigation.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/replies.h"

namespace core {

void Screen::Ready() {
  State().HaltNav = platform::Value();
  State().NetworkCallOn = LinkRequestsInFlight() > 0;
}

void Screen::RemovePrevious() {
  for (const auto& name : platform::KeptScenes())
    if (name != Name()) platform::RemoveScene(name);
}

void Screen::Fetch(const std::string& command, std::vector<std::string> parameters,
                   std::function<void(const Rows&)> onRows, FetchOptions options) {
  const bool save = options.save;
  (save ? MakeSaveCall : MakeNetworkCall)(
      guard(),
      [onRows = std::move(onRows), options = std::move(options)](const NetworkResponseEvent& e) {
        if (options.ready) Ready();
        Rows rows;
        // A refused reply ends the loading: the screen can be left.
        if (!LoadDataSet(e, rows, options.shape)) return Ready();
        onRows(rows);
      },
      command, std::move(parameters));
}

void Screen::FetchText(const std::string& command, std::vector<std::string> parameters,
                       std::function<void(const std::string&)> onReply, FetchOptions options) {
  const bool save = options.save;
  (save ? MakeSaveCall : MakeNetworkCall)(
      guard(),
      [onReply = std::move(onReply), options = std::move(options)](const NetworkResponseEvent& e) {
        if (options.ready) Ready();
        // A save's page goes on to its own judgement, which refuses it.
        if (!(options.save ? ReplyArrived(e) : ReplyIsUsable(e))) return Ready();
        onReply(e.response);
      },
      command, std::move(parameters));
}

void Screen::ConfirmAndSave(SaveOptions options) {
  if (options.questionTitle.empty()) {
    Post(std::move(options));
    return;
  }
  std::string title = options.questionTitle, text = options.questionText;
  platform::Guard g = guard();
  ShowSimpleQuestion(g, title, text, [this, options = std::move(options)](const DialogAnswer& a) mutable {
    if (a.button == 1) Post(std::move(options));
  });
}

void Screen::Post(SaveOptions o) {
  std::string command = o.command, data = o.postData;
  MultiRecordData multi = o.multiRecord;
  PostNetworkData(
      guard(),
      [o = std::move(o)](const NetworkResponseEvent& e) {
        State().NetworkCallOn = LinkRequestsInFlight() > 0;
        if (!ReplyArrived(e)) {
          if (o.onFailed) o.onFailed();
          return;
        }
        if (o.accepted ? !o.accepted(e.response) : !SaysSuccess(e.response, o.successWords)) {
          ShowSimpleAlert(o.failedTitle, o.failedTextFor ? o.failedTextFor(QuotedReply(e.response)) : o.failedText);
          if (o.onFailed) o.onFailed();
          return;
        }
        if (!o.savedTitle.empty()) ShowToast2(o.savedTitle, o.savedText);
        if (o.onSaved) o.onSaved(e.response);
        if (o.goBack) GoBack();
      },
      data, command, multi);
}

void Screen::Picture(const PictureRequest& request, std::function<void(const std::string&)> done) {
  CachedPicture(guard(), request, std::move(done));
}

}  // namespace core
