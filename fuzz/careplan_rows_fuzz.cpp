// The care plan's readers: its replies cut by hand with each set of
// cleaning options, the consents and capacity assessments' JSON, the
// memory box with a memory's items and reactions, the residents a memory
// may be for, the summary with its fast facts, monitoring and tasks, and
// the personal details with their lists. A field escaped by the home reads
// back exactly; a link opens only the web and a picture's name is a plain
// file name.
#include "careplan/consents_rules.h"
#include "careplan/fdn_rules.h"
#include "careplan/key_contacts_rules.h"
#include "careplan/memories_rules.h"
#include "careplan/memory_record_rules.h"
#include "careplan/note_photo_wall_rules.h"
#include "careplan/note_pictures.h"
#include "careplan/notes_rules.h"
#include "careplan/personal_details_record.h"
#include "careplan/questionnaire_rules.h"
#include "careplan/replies.h"
#include "careplan/summary_rules.h"
#include "core/link/pictures.h"
#include "fuzz.h"
#include "platform/files.h"
#include "platform/http.h"

namespace {

void CheckCacheName(const core::PictureRequest& request) {
  std::string name = core::PictureCacheName(request);
  fuzz::Check(name.empty() || platform::IsSafeFileName(name), "a picture's cache name is a plain file name");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto [reply, second] = fuzz::TwoTexts(fuzz::Text(data, size));
  if (reply.find("User Not Active") != std::string::npos) return 0;

  for (bool flag : {false, true}) {
    careplan::CutOptions options{
        .dropCarriageReturns = flag, .ampersands = !flag, .greaterThan = flag, .strayAmps = flag};
    core::Rows rows = careplan::CutReply(reply, options);
    fuzz::Check(rows[0].empty() && rows[rows.size() + 1].empty(), "rows out of range read as empty");
    (void)careplan::CleanReply(reply, options);
  }
  // A field without separators that the home escaped reads back as it was.
  if (second.find("Æ") == std::string::npos && second.find("ç") == std::string::npos) {
    std::string escaped = platform::EscapeForServer(second);
    fuzz::Check(careplan::CutReply("1ç" + escaped + "Æ")[1][2] == second, "an escaped field reads back exactly");
    // The summary turns entities back after unescaping, on purpose.
    if (second.find('&') == std::string::npos && second.find("amp;") == std::string::npos)
      fuzz::Check(careplan::CutSummaryReply("7ç" + escaped)[1][2] == second, "an escaped summary field reads back");
  }

  if (auto consents = careplan::ReadConsentsAndCapacity(reply))
    for (auto kind : {careplan::ConsentKind::Consents, careplan::ConsentKind::Assessments}) {
      fuzz::Check(careplan::ActiveCount(*consents, kind) <= careplan::RecordsOf(*consents, kind).size(),
                  "no more records are active than there are");
      for (const auto& record : careplan::RecordsOf(*consents, kind)) (void)record.Value("Status");
    }

  core::Rows rows = careplan::CutReply(reply);
  for (const auto& memory : careplan::MemoryBoxRows(rows)) {
    (void)memory.ItemIcons();
    (void)memory.NotShownPicture();
    fuzz::Check(careplan::EmotionCode(memory.LastEmotion) >= 0 &&
                    careplan::EmotionCode(memory.LastEmotion) <= careplan::kEmotionCount,
                "a reaction is on the scale");
    (void)careplan::EmotionCaption(memory.LastEmotionCode());
    (void)careplan::EmotionPicture(memory.LastEmotionCode());
  }
  (void)careplan::MemoryReactionRows(rows);
  careplan::MemoryDetails details = careplan::ReadMemoryDetails(reply);
  (void)details.StartsHidden();
  fuzz::Check(details.items.size() <= careplan::kMostMemoryItems, "a memory keeps at most three items");
  for (const auto& item : details.items) {
    std::string link = item.LinkAddress();
    fuzz::Check(link.empty() || core::IsWebAddress(link), "a memory's link is a web address");
    std::string tile = item.TilePicture();
    fuzz::Check(tile.empty() || (tile.starts_with("Images/") && platform::IsSafeFileName(tile.substr(7))),
                "a tile's picture is the client's own");
    CheckCacheName(careplan::MemoryPictureRequest(item.ItemPath));
  }
  auto residents = careplan::MemoryResidents(reply, second);
  for (const auto& resident : residents) CheckCacheName({.type = "Resident", .id = resident.id});
  fuzz::Check(careplan::ChosenIds(residents).size() <= residents.size(), "no more are chosen than listed");

  core::Rows summary = careplan::CutSummaryReply(reply);
  for (const core::Row& row : summary) {
    careplan::ResidentSummaryRow resident = careplan::ResidentSummaryRow::From(row);
    (void)careplan::DirectionsAddress(resident);
    (void)careplan::KeyContactsLine(resident.KeyContacts);
    CheckCacheName(careplan::NotePictureRequest(row[1]));
    CheckCacheName(careplan::FlaggedNotePictureRequest(row[1], row[2]));
  }
  (void)careplan::ResidentFacts(summary);
  (void)careplan::MonitoringAreas(summary);
  for (const auto& task : careplan::ResidentTasks(summary)) (void)careplan::TaskStatusIcon(task);
  (void)careplan::HideIncidentsSetting(reply);

  // The newer sections' rows: the photo wall and its viewer, the notes,
  // key contacts, nutrition and meal choices, and the questionnaires.
  auto wall = careplan::WallPictures(rows);
  for (const auto& row : careplan::WallRows(wall))
    fuzz::Check(row.count > 0 && row.first + row.count <= wall.size(),
                "a row of the wall holds pictures that are there");
  for (const auto& row : careplan::GalleryRows(wall))
    fuzz::Check(row.pictures.first + row.pictures.count <= wall.size(), "a gallery row holds pictures that are there");
  for (size_t touched : {size_t{0}, wall.size() / 2, wall.size()})
    fuzz::Check(careplan::ViewerNoteIds(wall, touched).size() <= careplan::kViewerNotes, "the viewer takes at most 29");
  for (const auto& picture : wall) CheckCacheName(careplan::NotePictureRequest(picture.NoteID));
  for (const auto& note : careplan::CarePlanNotes(rows)) CheckCacheName(careplan::NotePictureRequest(note.NoteID));
  for (const auto& contact : careplan::KeyContacts(rows)) (void)careplan::CardNumberOf(contact);
  for (const core::Row& row : rows) {
    (void)careplan::NutritionRow::From(row);
    (void)careplan::QuestionnaireSectionRow::From(row);
    (void)careplan::QuestionnaireQuestionRow::From(row);
  }
  (void)careplan::MealChoiceRows(rows);
  std::vector<careplan::QuestionnaireRow> questionnaire;
  for (const core::Row& row : rows) questionnaire.push_back(careplan::QuestionnaireRow::From(row));
  (void)careplan::QuestionnaireLines(questionnaire);
  (void)careplan::PercentComplete(questionnaire);

  careplan::RecordKey key{.clientId = second};
  (void)careplan::ReadPersonalDetails(reply, key);
  careplan::DataModel model = careplan::DataModel::New();
  careplan::ReadClientLists(reply, model);
  careplan::ReadStaffList(reply, model);
  return 0;
}
