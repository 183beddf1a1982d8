-- What the handover's analysis views, photo wall, note filters and note
-- search read beyond the records themselves (the weights and heights are
-- the scores' of 220_scores.sql): a few days more of drinks and turns,
-- notes with photos,
-- the note filters of each filtering group, and the care review sections
-- that a note can be linked to.

INSERT INTO FluidIntake (ClientID, StaffID, TakenAt, Millilitres) VALUES
  (15, 101, datetime('now', 'localtime', '-40 hours'), 200), (15, 101, datetime('now', 'localtime', '-6 hours'), 150),
  (15, 102, datetime('now', 'localtime', '-2 hours'), 200),
  (10, 102, datetime('now', 'localtime', '-30 hours'), 250), (10, 102, datetime('now', 'localtime', '-5 hours'), 300),
  (17, 101, datetime('now', 'localtime', '-7 hours'), 180), (17, 104, datetime('now', 'localtime', '-26 hours'), 220),
  (18, 101, datetime('now', 'localtime', '-4 hours'), 120), (18, 101, datetime('now', 'localtime', '-45 hours'), 200),
  (19, 102, datetime('now', 'localtime', '-3 hours'), 250), (20, 101, datetime('now', 'localtime', '-9 hours'), 100),
  (21, 102, datetime('now', 'localtime', '-1 hours'), 300), (22, 104, datetime('now', 'localtime', '-20 hours'), 150);

-- Each resident's latest record of a kind, which the movement analysis
-- looks up for every resident.
CREATE INDEX HandoverNoteByKind ON HandoverNote (Area, ClientID, EnteredAt);

-- Turns recorded overnight, as the movement record files them: the
-- position found in, ". ", then the movement.
INSERT INTO HandoverNote (ClientID, StaffID, EventDate, EventTime, EnteredAt, Area, NoteText, RedFlagDays) VALUES
  (20, 101, date('now', 'localtime', '-10 hours'), strftime('%H:%M', 'now', 'localtime', '-10 hours'),
   datetime('now', 'localtime', '-10 hours'), 'Movement', 'Sitting in chair. Assisted to bed, lying on right side.', 0),
  (16, 102, date('now', 'localtime', '-9 hours'), strftime('%H:%M', 'now', 'localtime', '-9 hours'),
   datetime('now', 'localtime', '-9 hours'), 'Movement', 'Lying on back. Turned onto left side.', 0),
  (17, 101, date('now', 'localtime', '-13 hours'), strftime('%H:%M', 'now', 'localtime', '-13 hours'),
   datetime('now', 'localtime', '-13 hours'), 'Movement', 'Lying on right side. Turned onto back.', 0),
  (18, 104, date('now', 'localtime', '-15 hours'), strftime('%H:%M', 'now', 'localtime', '-15 hours'),
   datetime('now', 'localtime', '-15 hours'), 'Movement', 'In bed. Hoisted to wheelchair.', 0),
  (21, 102, date('now', 'localtime', '-12 hours'), strftime('%H:%M', 'now', 'localtime', '-12 hours'),
   datetime('now', 'localtime', '-12 hours'), 'Movement', 'Lying on left side. Turned onto right side.', 0);

-- Notes of the week with the photos taken for them (the drawn photos of
-- the activities, 350_care_notes.sql, and of the skin tear that Arthur's
-- health issue is about, 485_health_pictures.sql), so that the photo wall has
-- a few residents to show.
INSERT INTO HandoverNote (ClientID, StaffID, EventDate, EventTime, EnteredAt, Area, NoteText, RedFlagDays, PictureID)
VALUES
  (15, 104, date('now', 'localtime', '-1 days'), '15:10', datetime('now', 'localtime', 'start of day', '-1 days', '+15 hours', '+30 minutes'),
   'Activities', 'Ivy painted a watercolour of the sunflowers in the garden for the hall.', 0,
   (SELECT MAX(PictureID) FROM Picture WHERE ImageType = 'Note' AND ImageID = 'seed-painting')),
  (15, 101, date('now', 'localtime', '-3 days'), '11:30', datetime('now', 'localtime', 'start of day', '-3 days', '+11 hours', '+45 minutes'),
   'Activities', 'Ivy joined the flower arranging group and made a table piece.', 0, NULL),
  (19, 102, date('now', 'localtime', '-1 days'), '09:40', datetime('now', 'localtime', 'start of day', '-1 days', '+9 hours', '+55 minutes'), 'Note',
   'Skin tear on the left forearm checked; steri-strips holding, cleaned, dressed and photographed for the wound chart.',
   3,
   (SELECT MAX(PictureID) FROM Picture WHERE ImageType = 'Health' AND ImageID = '306-1')),
  (12, 101, date('now', 'localtime', '-2 days'), '14:20', datetime('now', 'localtime', 'start of day', '-2 days', '+14 hours', '+40 minutes'), 'Activities',
   'Walter potted tomato seedlings in the greenhouse with his grandson.', 0,
   (SELECT MAX(PictureID) FROM Picture WHERE ImageType = 'Note' AND ImageID = 'seed-planting')),
  (16, 102, date('now', 'localtime', '-2 days'), '10:05', datetime('now', 'localtime', 'start of day', '-2 days', '+10 hours', '+15 minutes'), 'Note',
   'Eczema on the left forearm checked: less red since the cream was started; she says it itches less.', 0, NULL);

-- The note filters: a piece of text (the kind of record, "*" for any text)
-- that notes are matched against. Filters 1 to 15 are the system's own.
CREATE TABLE NoteFilter (
  FilterIndex INTEGER PRIMARY KEY,
  Name TEXT NOT NULL,
  Code TEXT NOT NULL
);

-- Whether a filter is switched on in a group. The areas that a group's
-- switched-on filters match are kept in NoteFilterArea, which the handover
-- applies.
CREATE TABLE NoteFilterState (
  GroupID INTEGER NOT NULL REFERENCES NoteFilterGroup (GroupID),
  FilterIndex INTEGER NOT NULL REFERENCES NoteFilter (FilterIndex),
  IsOn INTEGER NOT NULL,
  PRIMARY KEY (GroupID, FilterIndex)
);

INSERT INTO NoteFilter (FilterIndex, Name, Code) VALUES
  (1, 'Bed Changes', 'Bed Change'), (2, 'Bowel Movements', 'Bowel Movement'), (3, 'Fluid Intake', 'Fluid Intake'),
  (4, 'Food Intake', 'Food Intake'), (5, 'COVID-19 Checks', 'COVID-19 Check'), (6, 'Air Mattress', 'Air Mattress'),
  (7, 'Behaviour', 'Behaviour'), (8, 'ABC Charts', 'ABC Behaviour Chart'), (9, 'Personal Care', 'Personal Care'),
  (10, 'Baths and Showers', 'Bath or Shower'), (11, 'Activities', 'Activities'), (12, 'Sleep', 'Sleep'),
  (13, 'Movements', 'Movement'), (14, 'Wellbeing', 'Wellbeing'), (15, 'Creams', 'Creams'),
  (16, 'Written Notes', 'Note'), (17, 'Checks of any kind', '*Check*');

INSERT INTO NoteFilterState (GroupID, FilterIndex, IsOn)
SELECT g.GroupID, f.FilterIndex,
       EXISTS (SELECT 1 FROM NoteFilterArea a WHERE a.GroupID = g.GroupID AND a.Area = f.Code)
FROM NoteFilterGroup g, NoteFilter f;

-- A note found by the search is linked to a section of the resident's care
-- review in the review's own references (530_care_review.sql).
