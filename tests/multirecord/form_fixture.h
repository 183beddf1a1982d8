#pragma once
// What the recording form tests share: a carer of the demo home at work,
// the form opened alone as a screen of its own or chosen as an area of
// Edith Carr's in the multi-record screen, and the few things a carer does
// on every form.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "core/state/session.h"
#include "multirecord/context.h"
#include "tests/recording/fixture.h"
#include "tests/support/first_team.h"

namespace multirecord {

inline constexpr const char* kEdithsGuid = "5e0b7c1a-93d2-4f6e-8a15-c2d4e6f80a17";

class FormTest : public recording::RecordingTest {
 protected:
  // The carers' lists of the forms show the first team.
  void SetUp() override {
    RecordingTest::SetUp();
    driver::SetAsideTheRestOfTheTeam(*drive_->Home());
  }
  void TearDown() override {
    core::State().multiRecordContext.reset();
    RecordingTest::TearDown();
  }
  // Alone, as the pickers open it, for Edith Carr (client 7).
  void OpenAlone(const std::string& scene, int mcid) {
    Open(scene, platform::MakeParams({{"ClientID", mcid}, {"ClientName", "Edith Carr"}, {"RealClientID", 7}}));
    ASSERT_EQ(drive_->Scene(), scene);
  }
  // Edith Carr's multi-record screen with the area's form open.
  void OpenInside(const std::string& area) {
    core::State().ClientGuid = kEdithsGuid;
    Open("multiRecordScreen");
    // The areas below the tasks may need the list rolled up first.
    for (int i = 0; i < 6 && !drive_->Sees(area); ++i) {
      drive_->Drag(378, 700, 378, 350);
      drive_->Wait(1500);
    }
    ASSERT_TRUE(drive_->Tap(area, Listed(area))) << area;
    ASSERT_NE(CurrentContext(), nullptr);
  }
  // The notice of a save that a form alone made.
  bool SeesSaved(const std::string& text) const { return drive_->Sees("Records Saved\n" + text); }
  // An area that is also an outstanding task is listed twice: the second
  // is the recording area.
  int Listed(const std::string& area) const {
    int n = 0;
    for (const auto& t : drive_->Texts()) n += t.text == area;
    return n > 1 ? 2 : 1;
  }
  // Types into the comment box (found by its placeholder or its text).
  void TypeInto(const std::string& shown, const std::string& text) {
    for (const auto& t : drive_->Texts())
      if (t.text.starts_with(shown)) {
        drive_->TapAt(t.x + 20, t.y + t.h / 2);
        ASSERT_TRUE(drive_->Type(text));
        ASSERT_TRUE(drive_->Tap("Continue"));
        return;
      }
    ADD_FAILURE() << "nothing shows " << shown;
  }
  void TypeComment(const std::string& text) { TypeInto("Please enter your comment here", text); }
  // The records gathered so far.
  std::vector<std::shared_ptr<PendingRecord>> Gathered() const {
    return CurrentContext() ? CurrentContext()->records : std::vector<std::shared_ptr<PendingRecord>>{};
  }
  // Presses "Add Record" and lets the success box fly to the record list.
  void AddRecord() {
    ASSERT_TRUE(drive_->Tap("Add Record"));
    drive_->Wait(3000);
  }
  // The time the form's time field shows, HH:MM.
  std::string FormTime() const {
    for (const auto& t : drive_->Texts())
      if (t.text.size() == 5 && t.text[2] == ':' && std::isdigit(static_cast<unsigned char>(t.text[0]))) return t.text;
    return "";
  }
  // A form's JSON record as the server link sends it.
  std::string JsonBody(const std::string& json) const { return SiteFields() + platform::EscapeForServer(json); }
  // A comment with all that must arrive unchanged.
  static constexpr const char* kAwkward = "Sang & laughed = good day +1\nÓ'Brien visited";
};

}  // namespace multirecord
