// Pictures and videos: uploads are kept in the database and shown again by
// the download pages. The face check lives here too, since it judges an
// uploaded picture.
#include "demo/commands.h"

namespace demo {

namespace {

// Keeps an uploaded picture; the reply is its new id.
Reply SavePicture(Request& r, Db& db) {
  if (r.upload.empty()) return {.body = "No picture received", .status = 400};
  std::string type = r.Header("Content-Type");
  if (!type.starts_with("image/")) type = "image/jpeg";
  db.Exec(R"(
    INSERT INTO Picture (ImageType, ImageID, StaffIndex, FormGuid, CompressionRate, SiteCode, DeviceName, ContentType,
                         Bytes, SavedAt)
    VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, datetime('now', 'localtime')))",
          {r.Query("ImageType"), r.Query("ImageID"), r.Query("StaffIndex"), r.Query("tw2Guid"),
           r.Query("CompressionRate"), r.Site(), r.Device(), type, Arg::Blob(r.upload)});
  return {.body = std::to_string(db.LastId())};
}

// The latest picture of a type and id. A note's picture is asked for by the
// handover note's id; the note names the picture it carries.
Reply ShowPicture(Request& r, Db& db) {
  // Two lookups that each use an index: the picture a note carries, then
  // the pictures of the id.
  Rows rows = db.Query(R"(
    SELECT ContentType, Bytes FROM (
      SELECT 1 AS Carried, p.PictureID, p.ContentType, p.Bytes FROM HandoverNote n JOIN Picture p
        ON p.PictureID = n.PictureID
      WHERE ?1 = 'Note' AND n.NoteID = CAST(?2 AS INTEGER) AND ?2 NOT GLOB '*[^0-9]*'
      UNION ALL
      SELECT 0, PictureID, ContentType, Bytes FROM Picture
      WHERE ImageID = ?2 AND ?2 <> ''
        AND (ImageType = ?1 OR ImageType IN (SELECT UploadType FROM PictureType WHERE DownloadType = ?1)))
    ORDER BY Carried DESC, PictureID DESC LIMIT 1)",
                       {r.Query("ImageType"), r.Query("ImageID")});
  if (rows.empty()) return {.body = "", .status = 404};
  return {.body = rows[0][1], .contentType = rows[0][0]};
}

}  // namespace

DEMO_AREA(media) {
  Page("/Tendwick/twSaveImage.aspx", SavePicture);
  Page("/Tendwick/twSaveImageTW2.aspx", SavePicture);
  Page("/Tendwick/ShowImage.ashx", ShowPicture);
  Page("/Tendwick/ShowImageGuid.ashx", ShowPicture);

  // The media service's video upload, served by the home itself.
  Page("/Tendwick/twSaveVideo.aspx", [](Request& r, Db& db) -> Reply {
    if (r.upload.empty()) return {.body = "No video received", .status = 400};
    db.Exec(R"(
      INSERT INTO Video (VideoID, FileType, GuidStore, Bytes, SavedAt)
      VALUES (?1, ?2, ?3, ?4, datetime('now', 'localtime')))",
            {r.Query("VideoID"), r.Query("FileType"), r.Query("GuidStore"), Arg::Blob(r.upload)});
    return {.body = "Completed"};
  });

  // The demo cannot compare faces: a sign-in photo uploaded for this person
  // counts as a match, scored 95 out of 100; any other picture scores 0. A
  // person without a staff picture has nothing to be compared with.
  Page("/Tendwick/twFaceCheck.aspx", [](Request& r, Db& db) -> Reply {
    return {.body = db.Value(R"(
      SELECT CASE
        WHEN NOT EXISTS (SELECT 1 FROM Picture WHERE ImageType = 'StaPic' AND ImageID = ?1) THEN 'No Staff File Image'
        WHEN EXISTS (SELECT 1 FROM Picture WHERE PictureID = ?2 AND ImageType = 'LoginBio' AND StaffIndex = ?1)
          THEN '95'
        ELSE '0' END)",
                             {r.Query("StaffID"), r.Query("ImageID")})};
  });
}

}  // namespace demo
