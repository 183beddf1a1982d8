-- Notes written by hand, and what the handover reader reads beside the
-- notes that every record files (170_recording.sql): the videos that notes
-- carry, the note filtering groups, and a day of notes with pictures and a
-- video so that the reader has something to show.

-- A note is filed as a record of its own kind; its base keeps its
-- monitoring ids well clear of the others.
INSERT INTO RecordingKind (Code, Area, Base) VALUES ('GN', 'Note', 90000);

-- A note's video, uploaded by the picture overlay before the note.
CREATE TABLE NoteVideo (
  NoteID INTEGER PRIMARY KEY REFERENCES HandoverNote (NoteID),
  VideoID INTEGER NOT NULL
);

-- Server-side sets of note filters: an including group (Mode 0) shows only
-- the areas it names, an excluding one (Mode 1) all but those. Group 1 is
-- the home's default.
CREATE TABLE NoteFilterGroup (
  GroupID INTEGER PRIMARY KEY,
  Name TEXT NOT NULL,
  Mode TEXT NOT NULL
);
CREATE TABLE NoteFilterArea (
  GroupID INTEGER NOT NULL REFERENCES NoteFilterGroup (GroupID),
  Area TEXT NOT NULL,
  PRIMARY KEY (GroupID, Area)
);

INSERT INTO NoteFilterGroup (GroupID, Name, Mode) VALUES
  (1, 'Default', '1'),
  (4, 'Clinical', '0'),
  (6, 'Daily Living', '0');

INSERT INTO NoteFilterArea (GroupID, Area) VALUES
  (1, 'Bed Change'),
  (4, 'Bowel Movement'), (4, 'Fluid Intake'), (4, 'Food Intake'), (4, 'COVID-19 Check'), (4, 'Air Mattress'),
  (4, 'Behaviour'), (4, 'ABC Behaviour Chart'),
  (6, 'Personal Care'), (6, 'Bath or Shower'), (6, 'Activities'), (6, 'Sleep'), (6, 'Movement'), (6, 'Wellbeing');

-- Today's notes so far. Two carry the photos of the notes in
-- 250_imaging.sql, one the video registered there.
INSERT INTO HandoverNote (ClientID, StaffID, EventDate, EventTime, EnteredAt, Area, NoteText, RedFlagDays, PictureID)
VALUES
  (7, 102, date('now', 'localtime', '-5 hours'), strftime('%H:%M', 'now', 'localtime', '-5 hours'),
   datetime('now', 'localtime', '-5 hours'), 'Note',
   'Dressing on the left forearm changed; the skin tear is healing well with no sign of infection.', 0,
   (SELECT MAX(PictureID) FROM Picture WHERE ImageType = 'Note' AND ImageID = '5003')),
  (15, 104, date('now', 'localtime', '-4 hours'), strftime('%H:%M', 'now', 'localtime', '-4 hours'),
   datetime('now', 'localtime', '-4 hours'), 'Note',
   'Ivy planted bulbs in the raised bed with the activities team and talked about her old allotment.', 0,
   (SELECT MAX(PictureID) FROM Picture WHERE ImageType = 'Note' AND ImageID = '5001')),
  (12, 101, date('now', 'localtime', '-150 minutes'), strftime('%H:%M', 'now', 'localtime', '-150 minutes'),
   datetime('now', 'localtime', '-150 minutes'), 'Note',
   'Walter walked the length of the corridor twice with his frame, steadier than last week.', 0, NULL),
  (16, 102, date('now', 'localtime', '-1 hours'), strftime('%H:%M', 'now', 'localtime', '-1 hours'),
   datetime('now', 'localtime', '-1 hours'), 'Note',
   'Margaret seemed confused and asked for her late husband several times. GP to be told if it continues.',
   3, NULL);

INSERT INTO NoteVideo (NoteID, VideoID)
SELECT NoteID, 56 FROM HandoverNote WHERE ClientID = 12 AND Area = 'Note';
