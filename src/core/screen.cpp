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

void Screen::LoadInOrder(OrderedLoad load) {
  State().HaltNav = 1;
  loads_.Renew();
  SendStep(std::make_shared<const OrderedLoad>(std::move(load)), 0);
}

void Screen::SendStep(const std::shared_ptr<const OrderedLoad>& run, size_t index) {
  std::optional<LoadStep> step;
  if (index < run->steps.size()) {
    step = run->steps[index];
  } else if (run->next) {
    step = run->next();
  }
  if (!step) {
    platform::Guard current = loads_.guard();
    if (run->done) run->done();
    // A `done` that began another load leaves the screen held for it.
    if (!run->holdAfterDone && platform::Alive(current)) Ready();
    return;
  }
  if (step->announce) step->announce();
  std::vector<std::string> parameters = step->parameters ? step->parameters() : std::vector<std::string>{};
  std::string command = step->command;
  MakeNetworkCall(
      loads_.guard(),
      [this, scene = guard(), run, index, step = std::move(*step)](const NetworkResponseEvent& e) {
        if (!platform::Alive(scene)) return;
        State().NetworkCallOn = false;
        Rows rows;
        bool usable = step.readRows ? LoadDataSet(e, rows, step.shape) : ReplyIsUsable(e);
        if (!usable) {
          if (step.passOver) return SendStep(run, index + 1);
          Ready();
          if (run->refused) run->refused();
          return;
        }
        bool goOn = step.readRows ? step.readRows(rows) : !step.read || step.read(e.response);
        if (!goOn) return Ready();
        SendStep(run, index + 1);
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
