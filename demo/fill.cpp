/*
 * Tops a home up to a wanted number of residents and handover notes, inside one transaction. Every
 * invented value is worked out from a running index or a client id, not from chance, while dates
 * count back from the present. Residents are inserted first, then the care rows derived from them
 * in bulk, and last the notes, which are shared out over everyone living in the home, old and new.
 */
#include "demo/fill.h"

#include <array>
#include <cstdio>
#include <string>

#include "demo/db.h"

namespace demo {
namespace {

// 24 forenames of each sex and 40 surnames: every resident added (up to
// 960) has a name of their own.
constexpr std::array kWomen = {"Agnes",  "Barbara", "Constance", "Dorothy", "Eileen",   "Florence",
                               "Gladys", "Hilda",   "Irene",     "Jean",    "Kathleen", "Lilian",
                               "Mabel",  "Nora",    "Olive",     "Phyllis", "Rosemary", "Sylvia",
                               "Teresa", "Vera",    "Winifred",  "Audrey",  "Brenda",   "Marjorie"};
constexpr std::array kMen = {"Albert",  "Bernard", "Cyril",    "Dennis", "Ernest",  "Frederick", "George",  "Herbert",
                             "Kenneth", "Leonard", "Maurice",  "Norman", "Percy",   "Ronald",    "Sidney",  "Trevor",
                             "Victor",  "Wilfred", "Clifford", "Gordon", "Raymond", "Alfred",    "Douglas", "Harold"};
// With at most 850 residents each surname comes round up to 22 times, so each forename list needs
// at least 22 names, and the two lists must share none, for full names to stay unique.
constexpr std::array kSurnames = {
    "Abbott",    "Barlow",   "Cartwright", "Dunmore",   "Ellison",   "Fairbairn",  "Gallagher", "Hartley",
    "Iqbal",     "Jennings", "Kowalski",   "Lockwood",  "Mbeki",     "Nolan",      "Oyelaran",  "Prentice",
    "Quigley",   "Rahman",   "Sutcliffe",  "Tremayne",  "Underwood", "Varga",      "Whitaker",  "Yates",
    "Zielinski", "Ormerod",  "Pickering",  "Shah",      "Thornton",  "Wainwright", "Boateng",   "Crowther",
    "Devlin",    "Earnshaw", "Fitzgerald", "Greenwood", "Halloran",  "Ingram",     "Kaur",      "Lindsay"};
// AddCareOf matches the first two by their exact text, so a wing renamed only here would lose its
// staff allocations.
constexpr std::array kWings = {"Rowan Wing", "Willow Wing", "Hawthorn Wing", "Birch Wing"};

// What a care note of each kind says, as carers write them.
struct NoteKind {
  const char* area;
  std::array<const char*, 3> texts;
};
constexpr std::array kNotes = {
    NoteKind{"Personal Care",
             {"Assisted with a full wash and dressed in clothes of their choosing.",
              "Supported with oral care and a shave. Skin intact, no concerns.",
              "Declined a wash at first; offered again later and accepted."}},
    NoteKind{"Fluid Intake",
             {"Drank 200 ml of tea with lunch.", "Encouraged with fluids; took 150 ml of squash.",
              "Refused a drink at 15:00, accepted water half an hour later."}},
    NoteKind{"Food Intake",
             {"Ate all of the shepherd's pie and most of the rice pudding.",
              "Ate half of the meal, said they were not hungry.", "Enjoyed soup and a sandwich in the lounge."}},
    NoteKind{"Movement",
             {"Repositioned onto the right side. Pressure areas checked.", "Walked to the dining room with a frame.",
              "Transferred to the armchair with the stand aid and two staff."}},
    NoteKind{"Sleep",
             {"Settled and asleep at the two-hourly check.", "Awake at 03:00, reassured and given a warm drink.",
              "Slept well through the night."}},
    NoteKind{"Wellbeing",
             {"Cheerful, chatted about their grandchildren over coffee.",
              "A little low; spent time one to one in the quiet lounge.",
              "Joined the singing group and joined in with every song."}},
    NoteKind{"Bowel Movement",
             {"Type 4 - smooth and soft, like a sausage or snake.", "No bowel movement.",
              "Type 5 - soft blobs with clear-cut edges."}},
};
constexpr std::array kCarers = {101, 102, 104, 105};

// A GUID made from a number, so that a filled home is the same each time.
std::string GuidOf(int n, int salt) {
  char guid[40];
  unsigned a = static_cast<unsigned>(n) * 2654435761u ^ static_cast<unsigned>(salt) * 40503u;
  // The text is 36 characters and a terminator, within the buffer. The fixed 4 and 8 stand where a
  // random GUID has its version and variant. For n = 100 and salt = 1 the second group is 0064,
  // the fourth 8001 and the last 0000000c155d.
  std::snprintf(guid, sizeof guid, "%08x-%04x-4%03x-8%03x-%012x", a, n & 0xffff, (a >> 8) & 0xfff, salt & 0xfff,
                n * 7919 + salt);
  return guid;
}

void AddResident(Db& db, int clientId, size_t i) {
  // Surname by i's remainder, forename by its quotient: no two alike.
  const size_t surnameAt = i % kSurnames.size(), round = i / kSurnames.size();
  // Adding the round shifts the pattern, so that one surname has both women and men. For i = 1 the
  // mix is 1, giving Frederick Barlow; for i = 41 it is 2, giving Eileen Barlow.
  const size_t mix = (round + surnameAt) % 5;
  const bool woman = mix != 1 && mix != 3;  // three women in five, as in most homes
  const char* surname = kSurnames[surnameAt];
  const char* forename =
      woman ? kWomen[(round + 3 * surnameAt) % kWomen.size()] : kMen[(round + 5 * surnameAt) % kMen.size()];
  char nhs[16];
  const int n = static_cast<int>(i);
  std::snprintf(nhs, sizeof nhs, "%03d %03d %04d", 400 + (n * 37) % 500, (n * 91) % 1000, (n * 4813) % 10000);
  // This row comes first, because the portrait and picture inserts below join on it. Status 1
  // makes the resident count as living in FillHome, and CSGID runs from 1 to 3, which decides the
  // monitoring that AddCareOf gives. Ages run from 76 to just under 98 years of 365 days, and
  // stays from 30 to 2029 days.
  db.Exec(
      R"(
    INSERT INTO Resident (ClientID, ClientGUID, SiteID, Forename, Surname, KnownAs, Sex, BornOn, AdmittedOn, Status,
                          ResidentType, CSGID, RoomNumber, RoomSuffix, RoomSuffix2, NHSNumber, DNR, LeftOn, EndReason)
    VALUES (?1, ?2, 1, ?3, ?4, ?3, ?5, date('now', 'localtime', '-' || ?6 || ' days'),
            date('now', 'localtime', '-' || ?7 || ' days'), 1, '1', ?8, ?9, ?10, '', ?11, ?12, NULL, ''))",
      {clientId, GuidOf(clientId, 1), forename, surname, woman ? "Female" : "Male", 365 * 76 + (n * 397) % (365 * 22),
       30 + (n * 131) % 2000, 1 + n % 3, std::to_string(100 + i), kWings[i % kWings.size()], nhs, i % 6 == 0 ? 1 : 0});
  // A portrait of one of the seeded residents of the same sex.
  db.Exec(R"(
    INSERT INTO Portrait (ClientID, Bytes)
    SELECT ?1, p.Bytes FROM Portrait p JOIN Resident r ON r.ClientID = p.ClientID WHERE r.Sex = ?2
    ORDER BY p.ClientID LIMIT 1 OFFSET ?3 % (SELECT COUNT(*) FROM Portrait p2 JOIN Resident r2
                                             ON r2.ClientID = p2.ClientID WHERE r2.Sex = ?2))",
          {clientId, woman ? "Female" : "Male", i});
  // Served as the resident's picture by client id and by GUID, as the
  // seeded portraits are.
  db.Exec(R"(
    INSERT INTO Picture (ImageType, ImageID, StaffIndex, FormGuid, CompressionRate, SiteCode, DeviceName, ContentType,
                         Bytes, SavedAt)
    SELECT t.ImageType, CASE t.ImageType WHEN 'Resident' THEN CAST(r.ClientID AS TEXT) ELSE r.ClientGUID END, '0', '',
           '1', 'SIT-DEMO', 'Tendwick', 'image/jpeg', p.Bytes, datetime('now', 'localtime', '-30 days')
    FROM Portrait p JOIN Resident r ON r.ClientID = p.ClientID
    CROSS JOIN (SELECT 'Resident' AS ImageType UNION ALL SELECT 'Resident2') t
    WHERE p.ClientID = ?1)",
          {clientId});
}

// The monitoring, task counts and allocations that the seed gives each
// resident, for the residents added.
void AddCareOf(Db& db, int firstId) {
  // The monitoring id is the kind's base plus the client id, so client ids must stay below 1000 to
  // keep the kinds apart. For client 100 and a base of 1000 the id is 1100; 301 % 7 is 0, so
  // LastBy is NULL, and LastAt is 1260 + 15 = 1275 minutes ago. The largest age is 1394 minutes,
  // always within a day.
  db.Exec(R"(
    INSERT INTO MonitoringInstance (MCID, ClientID, Code, LastBy, LastAt)
    SELECT m.Base + r.ClientID, r.ClientID, m.Code,
           CASE WHEN (r.ClientID * 3 + m.Base / 1000) % 7 = 0 THEN NULL
                ELSE CASE (r.ClientID + m.Base / 1000) % 4 WHEN 0 THEN 101 WHEN 1 THEN 102 WHEN 2 THEN 104
                     ELSE 105 END END,
           datetime('now', 'localtime', '-' || ((r.ClientID * 53 + m.Base / 10) % 1380 + 15) || ' minutes')
    FROM MonitoringBase m JOIN Resident r ON r.ClientID >= ?1
    WHERE m.Who = 'all' OR (m.Who = 'nursing' AND r.CSGID = 2) OR (m.Who = 'memory' AND r.CSGID = 3))",
          {firstId});
  // Client 103 gets 515 % 4 = 3 outstanding and, as 103 % 6 is 1, 1 + 103 % 3 = 2 urgent; client
  // 104 gets none of either.
  db.Exec(R"(
    INSERT INTO ResidentTaskCount (ClientID, Outstanding, Urgent)
    SELECT ClientID, (ClientID * 5) % 4, CASE WHEN ClientID % 6 = 1 THEN 1 + ClientID % 3 ELSE 0 END
    FROM Resident WHERE ClientID >= ?1)",
          {firstId});
  // Residents of the other two wings get no allocation.
  db.Exec(R"(
    INSERT INTO StaffAllocation (StaffID, ClientID)
    SELECT CASE WHEN RoomSuffix = 'Willow Wing' THEN 102 WHEN ClientID % 2 = 1 THEN 101 ELSE 105 END, ClientID
    FROM Resident WHERE ClientID >= ?1 AND RoomSuffix IN ('Rowan Wing', 'Willow Wing'))",
          {firstId});
}

void AddNote(Db& db, int i, const std::string& clientId) {
  // Steps of three through seven kinds visit them all, in the order 0, 3, 6, 2, 5, 1, 4, before
  // the text moves on to its next variant. A number of kinds divisible by three would leave some
  // never used, and the divisor 7 in the text's index matches the present number.
  const NoteKind& kind = kNotes[static_cast<size_t>(i) * 3 % kNotes.size()];
  // Within the last seven and a half hours, so that the handover's first
  // view (the last eight) holds every note: a busy shift of a large home.
  int minutesAgo = 5 + (i * 173) % 445;
  // Date and time come from the same shifted moment, so a note from before midnight carries
  // yesterday's date. Each is entered five minutes after its event: note 3 happened 5 + 519 % 445
  // = 79 minutes ago and was entered 74 minutes ago.
  db.Exec(R"(
    INSERT INTO HandoverNote (ClientID, StaffID, EventDate, EventTime, EnteredAt, Area, NoteText, RedFlagDays)
    VALUES (?1, ?2, date('now', 'localtime', '-' || ?3 || ' minutes'),
            strftime('%H:%M', 'now', 'localtime', '-' || ?3 || ' minutes'),
            datetime('now', 'localtime', '-' || (?3 - 5) || ' minutes'), ?4, ?5, ?6))",
          {clientId, kCarers[i % kCarers.size()], minutesAgo, kind.area, kind.texts[(i / 7) % kind.texts.size()],
           i % 23 == 0 ? 3 : 0});
}

}  // namespace

void FillHome(Db& db, const FillOptions& options) {
  // SQLite does not nest BEGIN, so the caller must have no transaction open on this database.
  db.Exec("BEGIN");
  try {
    int living = std::stoi(db.Value("SELECT COUNT(*) FROM Resident WHERE Status IN (1, 2)"));
    // Zero or less adds nobody, so asking again for the same size changes nothing.
    int toAdd = options.residents - living;
    if (toAdd > 0) {
      // The outer MAX takes the larger of two values, so new ids start at 100 or above. The inner
      // one covers residents of any status, so that no id is used twice.
      int firstId = std::stoi(db.Value("SELECT MAX(100, MAX(ClientID) + 1) FROM Resident"));
      // Checked before the first insert. The last id given is firstId + toAdd - 1, so a sum of
      // exactly 1000 still fits, with 999 as the highest.
      if (firstId + toAdd > 1000 || options.residents > kMaxFilledResidents)
        throw std::invalid_argument("a filled demo home holds at most " + std::to_string(kMaxFilledResidents) +
                                    " residents");
      for (int i = 0; i < toAdd; ++i) AddResident(db, firstId + i, static_cast<size_t>(i));
      AddCareOf(db, firstId);
    }
    int notes = std::stoi(db.Value("SELECT COUNT(*) FROM HandoverNote"));
    if (options.notes > notes) {
      Rows residents = db.Query("SELECT ClientID FROM Resident WHERE Status IN (1, 2) ORDER BY ClientID");
      // Starting from the present count carries the sequence on rather than repeating it. Steps of
      // seven spread neighbouring notes: among 20 residents, notes 0 to 3 go to places 0, 7, 14
      // and 1.
      for (int i = notes; i < options.notes; ++i)
        AddNote(db, i, residents[static_cast<size_t>(i) * 7 % residents.size()][0]);
    }
    db.Exec("COMMIT");
  } catch (...) {
    // Undoes the residents too if a later step fails, then hands the caller the same exception.
    db.Exec("ROLLBACK");
    throw;
  }
}

}  // namespace demo
