-- What the picture overlays read and keep: the site's video settings, the
-- notes that carry a photo, and the videos registered before their upload.

INSERT INTO SiteSetting (Name, Value) VALUES
  ('VideosOn', '1'),
  ('MaxVidSize', '52428800'),
  ('HideExplicitImages', '0'),
  ('VideoStoreBytes', '2147483648');

-- A note of a resident's record with the photo taken for it; the photo is
-- a Picture of type 'Note' under the note's id.
CREATE TABLE PhotoNote (
  NoteID INTEGER PRIMARY KEY,
  ClientID INTEGER NOT NULL,
  ClientName TEXT NOT NULL,
  NoteDetail TEXT NOT NULL,
  EnteredBy INTEGER NOT NULL REFERENCES Staff (StaffID),
  EnteredWhen TEXT NOT NULL
);

INSERT INTO PhotoNote (NoteID, ClientID, ClientName, NoteDetail, EnteredBy, EnteredWhen) VALUES
  (5001, 7, 'Edith Carr', 'Edith enjoyed the garden party and helped to plant the new rose bed by the patio.', 101,
   datetime('now', 'localtime', '-2 days', 'start of day', '+14 hours', '+25 minutes')),
  (5002, 7, 'Edith Carr', 'Small skin tear on the left forearm after catching it on the chair arm. Cleaned and dressed.',
   102, datetime('now', 'localtime', '-1 days', 'start of day', '+9 hours', '+40 minutes')),
  (5003, 7, 'Edith Carr', 'Dressing changed; the tear is healing well with no sign of infection.', 102,
   datetime('now', 'localtime', 'start of day', '+10 hours', '+5 minutes'));

-- A video is registered first (its id and storage key come from here) and
-- uploaded afterwards into Video under that id.
CREATE TABLE VideoRegistration (
  VideoID INTEGER PRIMARY KEY,
  StaffIndex TEXT NOT NULL,
  FileType TEXT NOT NULL,
  SizeBytes INTEGER NOT NULL,
  GuidStore TEXT NOT NULL,
  RegisteredAt TEXT NOT NULL
);

INSERT INTO VideoRegistration (VideoID, StaffIndex, FileType, SizeBytes, GuidStore, RegisteredAt) VALUES
  (56, '102', 'mp4', 18874368, '3b1f6c2e9a7d4e58b0c1d2e3f4a5b6c7', datetime('now', 'localtime', '-9 days'));
