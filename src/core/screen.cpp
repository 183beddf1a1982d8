#include "core/screen.h"

#include "core/link/portal.h"
#include "core/navigation/navigation.h"
#include "core/state/hold.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/replies.h"

namespace core {
namespace {

// A fetch whose reply frees the screen holds it until then.
std::optional<Hold> HoldFor(const FetchOptions& options) {
  if (!options.ready) return std::nullopt;
  return Hold();
}

}  // namespace

void Screen::Ready() {
  ReleaseAllHolds();
  RecountNetworkCall();
}

void Screen::EndLoad() {
  loading_.reset();
  Ready();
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
      [hold = HoldFor(options), onRows = std::move(onRows),
       options = std::move(options)](const NetworkResponseEvent& e) {
        if (hold) hold->Release();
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
      [hold = HoldFor(options), onReply = std::move(onReply),
       options = std::move(options)](const NetworkResponseEvent& e) {
        if (hold) hold->Release();
        if (options.ready) Ready();
        // A save's page goes on to its own judgement, which refuses it.
        if (!(options.save ? ReplyArrived(e) : ReplyIsUsable(e))) return Ready();
        onReply(e.response);
      },
      command, std::move(parameters));
}

void Screen::LoadInOrder(OrderedLoad load) {
  loading_ = Hold();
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
    // Let go once `done` has run: what it begins takes its own hold.
    std::optional<Hold> ended = std::move(loading_);
    loading_.reset();
    if (run->done) run->done();
    // A `done` that began another load leaves the screen held for it.
    if (!run->holdAfterDone && platform::Alive(current)) Ready();
    return;
  }
  if (step->announce) step->announce();
  if (step->together) return SendTogether(run, index, *step);
  std::vector<std::string> parameters = step->parameters ? step->parameters() : std::vector<std::string>{};
  std::string command = step->command;
  MakeNetworkCall(
      loads_.guard(),
      [this, scene = guard(), run, index, step = std::move(*step)](const NetworkResponseEvent& e) {
        if (!platform::Alive(scene)) return;
        Rows rows;
        bool usable = step.readRows     ? LoadDataSet(e, rows, step.shape)
                      : step.pageToRead ? ReplyArrived(e)
                                        : ReplyIsUsable(e);
        if (!usable) {
          if (step.passOver) return SendStep(run, index + 1);
          EndLoad();
          if (run->refused) run->refused();
          return;
        }
        bool goOn = step.readRows ? step.readRows(rows) : !step.read || step.read(e.response);
        if (!goOn) return EndLoad();
        SendStep(run, index + 1);
      },
      command, std::move(parameters));
}

void Screen::SendTogether(const std::shared_ptr<const OrderedLoad>& run, size_t index, const LoadStep& step) {
  auto join = std::make_shared<LoadParts::Join>();
  join->load = loads_.guard();
  join->joined = [this, run, index] {
    loading_ = Hold();
    SendStep(run, index + 1);
  };
  join->stop = [this, run](bool refused) {
    // What is still out of a stopped load is never read.
    loads_.Renew();
    EndLoad();
    if (refused && run->refused) run->refused();
  };
  LoadParts parts(join);
  // The screen is free while the parts are out; the load holds it again
  // when they have all ended. The step's own part keeps the parts from
  // joining before every one of them has begun.
  EndLoad();
  std::function<void()> begun = parts.Begin();
  step.together(parts);
  begun();
}

// The parts of a step that load side by side.

std::function<void()> LoadParts::Begin() const {
  ++join_->out;
  return [join = join_, ended = std::make_shared<bool>(false)] {
    if (*ended) return;
    *ended = true;
    if (join->stopped || !platform::Alive(join->load)) return;
    if (--join->out == 0) join->joined();
  };
}

platform::Guard LoadParts::guard() const { return join_->load; }

void LoadParts::Stop(const std::shared_ptr<Join>& join, bool refused) {
  join->stopped = true;
  join->stop(refused);
}

void LoadParts::Send(LoadStep part) const {
  std::function<void()> end = Begin();
  std::vector<std::string> parameters = part.parameters ? part.parameters() : std::vector<std::string>{};
  std::string command = part.command;
  MakeNetworkCall(
      join_->load,
      [join = join_, end, part = std::move(part)](const NetworkResponseEvent& e) {
        if (join->stopped) return;
        RecountNetworkCall();
        Rows rows;
        bool usable = part.readRows     ? LoadDataSet(e, rows, part.shape)
                      : part.pageToRead ? ReplyArrived(e)
                                        : ReplyIsUsable(e);
        if (!usable) {
          if (part.passOver) return end();
          return Stop(join, true);
        }
        bool goOn = part.readRows ? part.readRows(rows) : !part.read || part.read(e.response);
        if (!goOn) return Stop(join, false);
        // Ended only now: the parts that its read began are counted first.
        end();
      },
      command, std::move(parameters));
}

void Screen::Picture(const PictureRequest& request, std::function<void(const std::string&)> done) {
  CachedPicture(guard(), request, std::move(done));
}

// The one path of a save (core/save.h).
namespace {

bool SaveAccepted(const SaveOptions& o, const std::string& reply) {
  return o.accepted ? o.accepted(reply) : SaysSuccess(reply, o.successWords);
}

// Whether the reply came and is one for the screen to judge; otherwise
// the screen's own words or the reply reader's alert have been given.
bool SaveArrived(const SaveOptions& o, const NetworkResponseEvent& e) {
  if (e.isError && o.onNoReply) {
    o.onNoReply();
    return false;
  }
  if (e.isError || (!o.accountIsReply && IsAccountRefused(e.response))) return ReplyArrived(e);
  if (o.pageIsNoReply && IsWebPage(e.response)) {
    ShowNetworkAlert();
    return false;
  }
  return true;
}

void SaveAnswered(const SaveOptions& o, const NetworkResponseEvent& e) {
  if (!SaveArrived(o, e)) {
    if (o.onFailed) o.onFailed();
    return;
  }
  if (!SaveAccepted(o, e.response)) {
    if (o.onRefused) {
      o.onRefused(e.response);
    } else {
      ShowSimpleAlert(o.failedTitle, o.failedTextFor ? o.failedTextFor(QuotedReply(e.response)) : o.failedText);
    }
    if (o.onFailed) o.onFailed();
    return;
  }
  if (o.savedStays) {
    ShowSimpleAlert(o.savedTitle, o.savedText);
  } else if (!o.savedTitle.empty()) {
    ShowToast2(o.savedTitle, o.savedText);
  }
  if (o.onSaved) o.onSaved(e.response);
  if (o.goBack) GoBack();
}

void SendSave(const platform::Guard& owner, SaveOptions o) {
  std::string command = o.command, data = o.postData;
  MultiRecordData multi = o.multiRecord;
  const bool direct = o.direct, onPortal = o.portal;
  std::optional<std::vector<std::string>> parameters = o.parameters;
  std::optional<Hold> hold;
  if (o.holds) hold.emplace();
  auto told = [hold = std::move(hold), o = std::move(o)](const NetworkResponseEvent& e) {
    if (hold) hold->Release();
    SaveAnswered(o, e);
  };
  if (parameters) return MakeSaveCall(owner, std::move(told), command, std::move(*parameters));
  if (onPortal) return portal::PostNetworkData(owner, std::move(told), data, command);
  if (direct) return PostNetworkDataDirect(owner, std::move(told), data, command);
  PostNetworkData(owner, std::move(told), data, command, multi);
}

}  // namespace

SaveOptions ReadingPost(std::string command, std::string postData, std::function<void(const std::string&)> read) {
  return {.command = std::move(command),
          .postData = std::move(postData),
          .pageIsNoReply = true,
          .accepted = [](const std::string&) { return true; },
          .savedTitle = "",
          .goBack = false,
          .onSaved = std::move(read)};
}

void ConfirmAndSave(const platform::Guard& owner, SaveOptions options) {
  if (options.questionTitle.empty()) return SendSave(owner, std::move(options));
  std::string title = options.questionTitle, text = options.questionText;
  std::vector<std::string> answers = options.questionAnswers;
  ShowSimpleQuestion(
      owner, title, text,
      [owner, options = std::move(options)](const DialogAnswer& a) mutable {
        if (a.button == 1) SendSave(owner, std::move(options));
      },
      std::move(answers));
}

}  // namespace core
