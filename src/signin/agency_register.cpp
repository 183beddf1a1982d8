// The scene "agencyRegister": an agency worker who has not registered yet
// gives their title, forename, surname and telephone number once. When the
// server has stored them the worker is signed in as the agency pad signs
// them in. What was typed stays after any refusal, for another try.
#include <vector>

#include "core/link/builders.h"
#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/foot_bar.h"
#include "core/toolkit/header.h"
#include "core/toolkit/pad_parts.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "platform/app.h"
#include "signin/agency_sign_in.h"
#include "signin/staff_record.h"

namespace theme = core::theme;

namespace signin {
namespace {

using platform::Color;
using platform::DisplayObject;

struct FieldRow {
  const char* id;
  const char* label;
  size_t shortest;  // bytes
  const char* message;
};

constexpr FieldRow kFields[] = {
    {"txtTitle", "Title:", 1, "Please enter a valid title."},
    {"txtForename", "Forename:", 2, "Please enter a valid forename."},
    {"txtSurname", "Surname:", 3, "Please enter a valid surname."},
    {"txtTelephone", "Telephone:", 3, "Please enter a valid contact number."},
};

class AgencyRegister final : public core::Screen {
  void Create(const core::Params& params) override {
    RemovePrevious();
    recordId_ = platform::Field(params, "AgencyRecordID").Text();
    platform::ConsoleLine("Agency registration for record " + recordId_);
    View().Insert(core::CreateStandardHeader({.buttonSet = 0, .heading = "Agency Registration"}));
    DisplayObject band = platform::NewRect(512, 92, 1024, 56);
    band.SetFill(theme::kTealInk);
    View().Insert(band);
    View().Insert(core::Heading("Please register your details below:", 512, 92, 22, platform::colors::kWhite));
    View().Insert(core::Card(512, 400, 560, 460));
    DisplayObject caption = platform::NewRoundedRect(512, 208, 200, 40, 10);
    caption.SetFill(theme::kInfoPanel).SetStroke(theme::kAccent, 1);
    View().Insert(caption);
    View().Insert(core::Heading("Your Details", 512, 208, 18, theme::kAccent));
    for (size_t i = 0; i < std::size(kFields); ++i) {
      double y = 280 + 85 * static_cast<double>(i);
      DisplayObject label =
          platform::NewText({.text = kFields[i].label, .font = "Poppins-Medium", .size = 18, .color = theme::kNavy});
      label.SetAnchor(1, 0.5).SetPosition(372, y);
      View().Insert(label);
      core::CoolEdit({.x = 392, .y = y, .width = 280, .fontSize = 17, .id = kFields[i].id, .group = View()});
    }
    View().Insert(core::FootBar({.color = theme::kMist, .line = theme::kLine}));
    View().Insert(core::TextButton("Continue", 512, 728, 220, [this] { Continue(); }));
    Ready();
  }

  void Destroy() override {
    for (const auto& f : kFields) core::CoolEdit_Destroy(f.id);
  }

  void Continue() {
    if (core::State().NetworkCallOn.Truthy()) return;
    for (size_t i = 0; i < std::size(kFields); ++i) {
      if (core::CoolEdit_GetText(kFields[i].id).size() < kFields[i].shortest) {
        core::ShowSimpleAlert("Missing Information", kFields[i].message);
        return;
      }
    }
    core::NetworkParamsBuilder body;
    body.Append("AgencyRecordID", recordId_);
    for (const auto& f : kFields) body.Append(f.id, core::CoolEdit_GetText(f.id));
    ConfirmAndSave({.questionTitle = "Continue?",
                    .questionText = "Are you sure the information entered is correct?",
                    .command = "AgencyRegister",
                    .postData = body.postString(),
                    .successWords = {"Completed"},
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved = [this](const std::string&) { AgencySignIn(guard(), recordId_); },
                    .onRefused =
                        [](const std::string& reply) {
                          if (reply.find("Already Registered") == std::string::npos)
                            return core::ShowSimpleAlert(core::kUnknownErrorTitle, core::kUnknownErrorText);
                          core::ShowSimpleAlert("Already Registered", "This agency record is already registered.");
                        }});
  }

  std::string recordId_;
};

platform::SceneRegistrar<AgencyRegister> registrar("agencyRegister");

}  // namespace
}  // namespace signin
