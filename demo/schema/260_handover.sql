-- Notes written by hand, and what the handover reader reads beside the
-- notes that every record files (170_recording.sql): the videos that notes
-- carry, the note filtering groups, and a day of notes with pictures and a
-- video so that the reader has something to show.

-- A note is filed as a record of its own kind; its base keeps its
-- monitoring ids well clear of the others.
INSERT INTO RecordingKind (Code, Area, Base) VALUES ('GN', 'Note', 90000);

-- The handover lists the notes newest first, those of the last hours or all
-- of them: walked along this index backwards (the note's id is its last
-- column), they need no sorting, and the last hours are a range of it.
CREATE INDEX HandoverNoteByEntry ON HandoverNote (EnteredAt);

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

-- The latest notes, written an hour or a few before now. Two carry the
-- photos of the notes in 250_imaging.sql, one the video registered there.
-- What residents do by day (Ivy's planting, Walter's walk) is kept in the
-- daytime: when its hour falls before 09:00 the note is of the afternoon
-- before, and after 19:00 of that day's afternoon.
WITH Latest (Sort, ClientID, StaffID, Ago, ByDay, NoteText, RedFlagDays, PictureID) AS (VALUES
  (1, 7, 102, '-5 hours', 0, 'Dressing on the left forearm changed; the skin tear is healing well with no sign of infection.',
   0, (SELECT MAX(PictureID) FROM Picture WHERE ImageType = 'Note' AND ImageID = '5003')),
  (2, 15, 104, '-4 hours', 1,
   'Ivy planted bulbs in the raised bed with the activities team and talked about her old allotment.', 0,
   (SELECT MAX(PictureID) FROM Picture WHERE ImageType = 'Note' AND ImageID = '5001')),
  (3, 12, 101, '-150 minutes', 1, 'Walter walked the length of the corridor twice with his frame, steadier than last week.',
   0, NULL),
  (4, 16, 102, '-1 hours', 0,
   'Margaret seemed confused and asked for her late husband several times. GP to be told if it continues.', 3, NULL)),
Written AS (
  SELECT l.*, CASE WHEN l.ByDay = 1 AND time(a.At) < '09:00' THEN datetime(date(a.At), '-1 days', '+15 hours')
                   WHEN l.ByDay = 1 AND time(a.At) > '19:00' THEN datetime(date(a.At), '+15 hours')
                   ELSE a.At END AS At
  FROM Latest l JOIN (SELECT Sort, datetime('now', 'localtime', Ago) AS At FROM Latest) a ON a.Sort = l.Sort)
INSERT INTO HandoverNote (ClientID, StaffID, EventDate, EventTime, EnteredAt, Area, NoteText, RedFlagDays, PictureID)
SELECT ClientID, StaffID, date(At), strftime('%H:%M', At), At, 'Note', NoteText, RedFlagDays, PictureID
FROM Written ORDER BY Sort;

INSERT INTO NoteVideo (NoteID, VideoID)
SELECT NoteID, 56 FROM HandoverNote WHERE ClientID = 12 AND Area = 'Note';
