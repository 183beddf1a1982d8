-- Pictures, videos and report files that the client uploads or fetches.

-- Pictures keep the type and id they were uploaded with.
CREATE TABLE Picture (
  PictureID INTEGER PRIMARY KEY,
  ImageType TEXT NOT NULL,
  ImageID TEXT NOT NULL,
  StaffIndex TEXT NOT NULL,
  FormGuid TEXT NOT NULL,
  CompressionRate TEXT NOT NULL,
  SiteCode TEXT NOT NULL,
  DeviceName TEXT NOT NULL,
  ContentType TEXT NOT NULL,
  Bytes BLOB NOT NULL,
  SavedAt TEXT NOT NULL
);

CREATE INDEX PictureOfId ON Picture (ImageID, ImageType);

-- A download type that shows pictures uploaded under another type's name.
CREATE TABLE PictureType (
  DownloadType TEXT NOT NULL,
  UploadType TEXT NOT NULL,
  PRIMARY KEY (DownloadType, UploadType)
);

INSERT INTO PictureType (DownloadType, UploadType) VALUES
  ('Resident', 'ResPic'),
  ('Staff', 'StaPic');

CREATE TABLE Video (
  RowID INTEGER PRIMARY KEY,
  VideoID TEXT NOT NULL,
  FileType TEXT NOT NULL,
  GuidStore TEXT NOT NULL,
  Bytes BLOB NOT NULL,
  SavedAt TEXT NOT NULL
);

-- Files that reports made, served under "/Tendwick/Reports/".
CREATE TABLE ReportFile (
  Name TEXT PRIMARY KEY,
  ContentType TEXT NOT NULL,
  Bytes BLOB NOT NULL,
  MadeAt TEXT NOT NULL
);
