// The deep-link loader: another program leaves "loader.txt" in the documents
// folder to have one screen opened for one staff member. The loader reads
// the file once, deletes it, signs the staff member in by id without the
// sign-in screen, and opens the screen the file names. It shows nothing of
// its own; whatever stops it says so and starts again at the splash screen.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/files/local_files.h"
#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/replies.h"
#include "platform/files.h"
#include "platform/loop.h"
#include "platform/scene.h"

namespace core {
namespace {

constexpr const char* kLoaderFile = "loader.txt";

// One line of the file: location;staff id;param1;param2;param3.
struct LoaderLine {
  std::string location, staffId, param1, param2, param3;

  static LoaderLine From(const std::string& line) {
    std::vector<std::string> f;
    size_t start = 0;
    for (int i = 0; i < 5; ++i) {
      size_t end = line.find(';', start);
      f.push_back(start == std::string::npos ? "" : line.substr(start, end == std::string::npos ? end : end - start));
      start = end == std::string::npos ? end : end + 1;
    }
    return {f[0], f[1], f[2], f[3], f[4]};
  }
};

// A whole number above 0, as staff and resident ids are.
bool IsId(const std::string& text) {
  auto n = platform::ParseNumber(trim(text));
  return n && *n >= 1 && *n == static_cast<double>(static_cast<long long>(*n));
}

std::vector<std::string> Fields(const std::string& reply) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    size_t end = reply.find(';', start);
    fields.push_back(reply.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) return fields;
    start = end + 1;
  }
}

struct Destination {
  std::string scene;
  std::function<Params(const LoaderLine&)> params;
};

const std::map<std::string, Destination>& Destinations() {
  auto customForm = [](int tryItFirst, int noBack) {
    return [tryItFirst, noBack](const LoaderLine& l) {
      return platform::MakeParams({{"CustMonitoringID", l.param1},
                                   {"ClientID", l.param2},
                                   {"MCID", l.param3},
                                   {"TryItFirst", tryItFirst},
                                   {"NoBack", noBack}});
    };
  };
  static const std::map<std::string, Destination> destinations = {
      {"customMonitoringMulti",
       {"customMonitoringMulti",
        [](const LoaderLine& l) {
          return platform::MakeParams({{"CustMonitoringID", l.param1}, {"TryItFirst", 1}, {"NoBack", 1}});
        }}},
      {"PreAssessment_Home",
       {"PreAssessment_Home",
        [](const LoaderLine&) {
          return platform::MakeParams({{"NoBack", 1}});
        }}},
      {"recordCarePlanCommon2",
       {"recordCarePlanCommon2",
        [](const LoaderLine&) {
          return platform::MakeParams({{"testMode", 1}, {"NoBack", 1}});
        }}},
      {"customMonitoringSingle", {"customMonitoringSingle", customForm(1, 1)}},
      {"customMonitoringSimpleSingle", {"cloud_SingleCustom_Template", customForm(1, 1)}},
      {"customMonitoringSimpleSingle_Live", {"cloud_SingleCustom_Template", customForm(0, 0)}},
      {"SurveyTest",
       {"residentSelectImages2",
        [](const LoaderLine& l) {
          return platform::MakeParams(
              {{"MonType", "SV"}, {"MonDescription", "TW Survey"}, {"LoadedSurveyID", l.param1}});
        }}},
  };
  return destinations;
}

class Loader final : public Screen {
  void Create(const Params&) override { RemovePrevious(); }

  // Every entry reads the file anew: a kept loader may be entered again.
  void Show(platform::Phase phase) override {
    if (phase == platform::Phase::Will) entering_.emplace();
    if (phase != platform::Phase::Did) return;
    auto text = platform::ReadFile(kLoaderFile, platform::Folder::Documents);
    if (!text) {
      Ready();
      LoadScreen(State().HomePage.Text(), {.effect = "fade"});
      return;
    }
    // The file is consumed whatever follows.
    platform::RemoveFile(kLoaderFile, platform::Folder::Documents);
    line_ = LoaderLine::From(LastLine(*text));
    State().StaffIndex = line_.staffId;
    MakeNetworkCall(guard(), [this](const NetworkResponseEvent& e) { SignedIn(e.response); }, "LoginViaIDSkipMessages",
                    {line_.staffId});
  }

  void SignedIn(const std::string& reply) {
    auto& s = State();
    std::vector<std::string> f = Fields(reply);
    auto field = [&](size_t n) { return n <= f.size() ? f[n - 1] : std::string(); };
    if (field(2) == "Account Not Active") {
      s.StaffIndex = 0;
      return Stop("Account Not Active", "Your account is no longer active.");
    }
    // Only a reply that names the staff member signs anyone in; an empty or
    // garbled one (the offline store's, an error page) does not.
    if (!IsId(field(2))) {
      s.StaffIndex = 0;
      return Stop("Sign In Failed", "The staff member named in the link could not be signed in.");
    }
    s.StaffIndex = field(2);
    s.StaffName = field(3);
    s.StaffStatus = field(4);
    s.AdminFlag = field(5);
    s.SeniorFlag = field(6);
    s.CompanyName = field(7);
    s.KitchenFlag = field(8);
    s.BasicCareFlag = platform::ParseNumber(field(9)).value_or(1);
    if (line_.location == "Survey") {
      LookUpSurveyResident();
      return;
    }
    auto it = Destinations().find(line_.location);
    if (it == Destinations().end()) {
      return Stop("Link Not Recognised", "The link asked for a screen that this device does not know.");
    }
    Open(it->second.scene, it->second.params(line_));
  }

  void LookUpSurveyResident() {
    MakeNetworkCall(guard(),
                    [this](const NetworkResponseEvent& e) {
                      if (core::IsAccountRefused(e.response)) {
                        Ready();
                        return ShowAccountNotActive(guard(), [](const DialogAnswer&) { Restart(); });
                      }
                      Rows rows = GetListDatasetFromResponse(e.response, true);
                      const Row& last = rows[rows.size()];
                      // A survey is filed against this resident: only a real id will do.
                      if (!IsId(last[4])) {
                        return Stop("Resident Not Found", "The resident named in the link could not be found.");
                      }
                      std::string id = trim(last[4]);
                      Open("surveyHome2", platform::MakeParams({{"ClientID", id},
                                                                {"RealClientID", id},
                                                                {"Type", id},
                                                                {"ClientName", last[2]},
                                                                {"ClientSex", last[3]},
                                                                {"Source", "Normal"}}));
                    },
                    "NavigatorLookup", {line_.param1, line_.param2});
  }

  void Open(const std::string& scene, Params params) {
    Ready();
    LoadScreen(scene, {.effect = "slideLeft", .params = std::move(params)});
    // A screen this device does not have: LoadScreen said so; once its
    // alert is closed, start again.
    if (!platform::IsSceneRegistered(scene)) AfterAlert();
  }

  // Says why nothing opens, then starts again at the splash screen.
  void Stop(const std::string& title, const std::string& text) {
    Ready();
    ShowSimpleAlert(guard(), title, text, [](const DialogAnswer&) { Restart(); });
  }

  void AfterAlert() {
    platform::After(guard(), 250, [this] {
      if (ShownDialog()) return AfterAlert();
      Restart();
    });
  }

  static void Restart() {
    Ready();
    LoadScreen("splash", {.effect = "fade"});
  }

  LoaderLine line_;
  std::optional<Hold> entering_;  // from the entry until a screen is opened
};

platform::SceneRegistrar<Loader> loaderRegistrar("loader");

}  // namespace
}  // namespace core
