-- Every resident's memory box: memories that family and staff recorded,
-- each a text with up to two pictures or videos and a web link, and the
-- reactions the resident showed each time a memory was shown. Edith Carr's
-- box is written out; every other resident of the home gets three memories
-- of the same shape. The pictures are copies of the note photos of
-- 350_care_notes.sql and 250_imaging.sql, kept under ids of their own
-- ("memory-" + memory + "-" + item), which the picture page serves as
-- pictures of the type "Note". A memory's video is a note video
-- (260_handover.sql) whose note id is 9000000 + the memory's id, clear of the
-- home's notes.

CREATE TABLE MemoryBox (
  MemoryID INTEGER PRIMARY KEY,
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  Detail TEXT NOT NULL,
  StaffID INTEGER NOT NULL REFERENCES Staff (StaffID),
  EnteredAt TEXT NOT NULL,
  Status INTEGER NOT NULL DEFAULT 1,   -- 1 to be shown in time; 2 to be shown soon
  Visible INTEGER NOT NULL DEFAULT 1   -- 0 hidden
);

-- A memory's items in order: "Image" (ItemPath the picture's id), "Video"
-- (the note id of its video) or "Internet" (the address after
-- "http://www."), with the client's picture for a video's or a link's tile.
CREATE TABLE MemoryBoxPart (
  MemoryID INTEGER NOT NULL REFERENCES MemoryBox (MemoryID),
  Position INTEGER NOT NULL,
  ItemType TEXT NOT NULL,
  ItemPath TEXT NOT NULL,
  ItemImage TEXT NOT NULL,
  PRIMARY KEY (MemoryID, Position)
);

-- Each time a memory was shown: the reaction (1 to 8, 0 when it was only
-- hidden or shown again), the comment and who showed it.
CREATE TABLE MemoryReaction (
  ReactionID INTEGER PRIMARY KEY,
  MemoryID INTEGER NOT NULL REFERENCES MemoryBox (MemoryID),
  StaffID INTEGER NOT NULL,
  Emotion INTEGER NOT NULL,
  Comment TEXT NOT NULL,
  ShownAt TEXT NOT NULL
);

INSERT INTO MemoryBox (MemoryID, ClientID, Detail, StaffID, EnteredAt, Status, Visible) VALUES
  (1, 7, 'Edith''s wedding to George at St Mary''s, June 1961. She made her own dress and still remembers the ' ||
         'lily of the valley in her bouquet.', 104, datetime('now', 'localtime', 'start of day', '-8 days', '+10 hours'), 1, 1),
  (2, 7, 'Baking with her grandchildren, Lily and Sam: Edith''s Victoria sponge was the family''s birthday cake ' ||
         'for thirty years. Susan filmed the last one they made together.', 101,
   datetime('now', 'localtime', 'start of day', '-42 days', '+14 hours'), 1, 1),
  (3, 7, 'Summers at Whitby: fish and chips on the harbour wall and the 199 steps up to the abbey.', 102,
   datetime('now', 'localtime', 'start of day', '-30 days', '+11 hours'), 2, 1),
  (4, 7, 'Her garden at Elm Street: the sunflowers she grew taller than the fence, and the tomatoes she gave to ' ||
         'every neighbour.', 101, datetime('now', 'localtime', 'start of day', '-12 days', '+16 hours'), 1, 1),
  (5, 7, 'Her brother Tom, who was lost at sea in 1975. Edith became upset when this was shown: the family ' ||
         'asked for it to be kept back for now.', 104, datetime('now', 'localtime', 'start of day', '-90 days', '+9 hours'), 1, 0),
  (6, 7, 'The Sound of Music: Edith saw it three times at the Regal in 1965 and knows every song.', 102,
   datetime('now', 'localtime', 'start of day', '-3 days', '+15 hours'), 2, 1);

INSERT INTO MemoryBoxPart (MemoryID, Position, ItemType, ItemPath, ItemImage) VALUES
  (1, 1, 'Image', 'memory-1-1', ''),
  (1, 2, 'Image', 'memory-1-2', ''),
  (1, 3, 'Internet', 'stmarys-church.org.uk/history', 'memoryLink.png'),
  (2, 1, 'Video', '9000002', 'memoryVideo.png'),
  (2, 2, 'Image', 'memory-2-2', ''),
  (3, 1, 'Internet', 'whitby.co.uk', 'memoryLink.png'),
  (4, 1, 'Image', 'memory-4-1', ''),
  (4, 2, 'Image', 'memory-4-2', ''),
  (5, 1, 'Image', 'memory-5-1', ''),
  (6, 1, 'Video', '9000006', 'memoryVideo.png'),
  (6, 2, 'Internet', 'soundofmusic.com', 'memoryLink.png');

INSERT INTO MemoryReaction (MemoryID, StaffID, Emotion, Comment, ShownAt) VALUES
  (1, 101, 6, 'Smiled and told us about the dress.', datetime('now', 'localtime', 'start of day', '-50 days', '+15 hours')),
  (1, 102, 8, 'Cried happy tears at the bouquet and asked for the picture to go by her bed.',
   datetime('now', 'localtime', 'start of day', '-20 days', '+15 hours')),
  (1, 104, 6, '', datetime('now', 'localtime', 'start of day', '-6 days', '+11 hours')),
  (2, 101, 7, 'Laughed at Sam covered in flour.', datetime('now', 'localtime', 'start of day', '-35 days', '+14 hours')),
  (2, 102, 6, 'Sang "Happy Birthday" with the video.', datetime('now', 'localtime', 'start of day', '-9 days', '+14 hours')),
  (4, 101, 4, 'Not sure it was her garden at first; warmed to it when we talked about the tomatoes.',
   datetime('now', 'localtime', 'start of day', '-5 days', '+16 hours')),
  (5, 104, 2, 'Became tearful and asked where Tom was. Reassured; family told.',
   datetime('now', 'localtime', 'start of day', '-80 days', '+10 hours')),
  (5, 104, 0, 'Hidden at the family''s wish.', datetime('now', 'localtime', 'start of day', '-80 days', '+11 hours'));

-- Three memories for every other resident of the home: a family photo with
-- a web link, a video with a photo, and a favourite place.
INSERT INTO MemoryBox (MemoryID, ClientID, Detail, StaffID, EnteredAt, Status, Visible)
SELECT 100 + 3 * r.ClientID, r.ClientID,
       'A family picnic: ' || r.KnownAs || ' with the children at the park, the summer they bought the first car.',
       101, datetime('now', 'localtime', 'start of day', '-' || (20 + r.ClientID % 9) || ' days', '+10 hours'), 1, 1
FROM Resident r WHERE r.ClientID <> 7;
INSERT INTO MemoryBox (MemoryID, ClientID, Detail, StaffID, EnteredAt, Status, Visible)
SELECT 101 + 3 * r.ClientID, r.ClientID,
       'Dancing at the Palais on a Saturday night: the family sent a film of ' || r.KnownAs ||
       '''s favourite band and a photo from the dance hall.',
       102, datetime('now', 'localtime', 'start of day', '-' || (10 + r.ClientID % 7) || ' days', '+15 hours'), 2, 1
FROM Resident r WHERE r.ClientID <> 7;
INSERT INTO MemoryBox (MemoryID, ClientID, Detail, StaffID, EnteredAt, Status, Visible)
SELECT 102 + 3 * r.ClientID, r.ClientID,
       'Holidays by the sea at Scarborough: donkey rides on the beach and ice cream on the front.',
       104, datetime('now', 'localtime', 'start of day', '-' || (2 + r.ClientID % 5) || ' days', '+11 hours'), 1, 1
FROM Resident r WHERE r.ClientID <> 7;

INSERT INTO MemoryBoxPart (MemoryID, Position, ItemType, ItemPath, ItemImage)
SELECT MemoryID, 1, 'Image', 'memory-' || MemoryID || '-1', '' FROM MemoryBox WHERE MemoryID >= 100 AND MemoryID % 3 = 1
UNION ALL
SELECT MemoryID, 2, 'Internet', 'nationaltrust.org.uk/visit/parks', 'memoryLink.png' FROM MemoryBox
WHERE MemoryID >= 100 AND MemoryID % 3 = 1
UNION ALL
SELECT MemoryID, 1, 'Video', CAST(9000000 + MemoryID AS TEXT), 'memoryVideo.png' FROM MemoryBox
WHERE MemoryID >= 100 AND MemoryID % 3 = 2
UNION ALL
SELECT MemoryID, 2, 'Image', 'memory-' || MemoryID || '-2', '' FROM MemoryBox WHERE MemoryID >= 100 AND MemoryID % 3 = 2
UNION ALL
SELECT MemoryID, 1, 'Internet', 'discoveryorkshire.com/scarborough', 'memoryLink.png' FROM MemoryBox
WHERE MemoryID >= 100 AND MemoryID % 3 = 0;

INSERT INTO MemoryReaction (MemoryID, StaffID, Emotion, Comment, ShownAt)
SELECT MemoryID, 101, 6, 'Pointed at the children and smiled.', datetime('now', 'localtime', 'start of day', '-4 days', '+14 hours')
FROM MemoryBox WHERE MemoryID >= 100 AND MemoryID % 3 = 1
UNION ALL
SELECT MemoryID, 102, 7, 'Tapped along to the music and laughed.', datetime('now', 'localtime', 'start of day', '-2 days', '+15 hours')
FROM MemoryBox WHERE MemoryID >= 100 AND MemoryID % 3 = 2;

-- The memories' videos are the home's one uploaded note video.
INSERT INTO NoteVideo (NoteID, VideoID)
SELECT 9000000 + MemoryID, 56 FROM MemoryBox WHERE MemoryID IN (2, 6) OR (MemoryID >= 100 AND MemoryID % 3 = 2);

-- The memories' pictures, copied from the note photos in turn.
WITH Source AS (
  SELECT ContentType, Bytes, row_number() OVER (ORDER BY PictureID) - 1 AS Turn FROM Picture
  WHERE ImageType = 'Note' AND ImageID IN ('seed-baking', 'seed-painting', 'seed-planting', '5001', '5002'))
INSERT INTO Picture (ImageType, ImageID, StaffIndex, FormGuid, CompressionRate, SiteCode, DeviceName, ContentType,
                     Bytes, SavedAt)
SELECT 'Note', p.ItemPath, '104', '', '80', 'SIT-DEMO', 'Office PC', s.ContentType, s.Bytes,
       datetime('now', 'localtime', 'start of day', '-60 days')
FROM MemoryBoxPart p JOIN Source s ON s.Turn = (p.MemoryID + p.Position) % (SELECT COUNT(*) FROM Source)
WHERE p.ItemType = 'Image';
