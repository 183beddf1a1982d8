-- Absences as the office records them: who, why, from which day to which,
-- what was said and whether a doctor's note came. Every absent shift of the
-- rota (Absence) belongs to the record that made it. The cover of an absent
-- shift may work a shift of its own and stand in another rota group.
CREATE TABLE AbsenceRecord (
  RecordID INTEGER PRIMARY KEY,
  StaffID INTEGER NOT NULL,
  ReasonCode TEXT NOT NULL REFERENCES AbsenceReason (ReasonCode),
  StartDate TEXT NOT NULL,
  EndDate TEXT NOT NULL,
  Description TEXT NOT NULL DEFAULT '',
  DoctorsNote INTEGER NOT NULL DEFAULT 0,
  RecordedAt TEXT NOT NULL
);
ALTER TABLE Absence ADD COLUMN RecordID INTEGER REFERENCES AbsenceRecord (RecordID);
ALTER TABLE Absence ADD COLUMN CoverShift TEXT;
ALTER TABLE Absence ADD COLUMN CoverGroupID INTEGER REFERENCES RotaGroup (GroupID);

-- The absences already on the rota were recorded one shift each, save a
-- sickness that ran into a second day, which is one record; each was
-- recorded the evening before its shift, or now where that lies ahead.
INSERT INTO AbsenceRecord (RecordID, StaffID, ReasonCode, StartDate, EndDate, Description, DoctorsNote, RecordedAt)
SELECT a.AbsenceID, s.StaffID, a.ReasonCode, s.OnDate, s.OnDate, a.Description, a.DoctorsNote,
       min(datetime(s.OnDate, '-1 days', '+18 hours'), datetime('now', 'localtime'))
FROM Absence a JOIN LiveShift s ON s.ShiftID = a.ShiftID;
UPDATE Absence SET RecordID = AbsenceID;

UPDATE AbsenceRecord SET EndDate = (SELECT s.OnDate FROM Absence a JOIN LiveShift s ON s.ShiftID = a.ShiftID
                                    WHERE a.AbsenceID = 7002)
WHERE RecordID = 7001
  AND StaffID = (SELECT s.StaffID FROM Absence a JOIN LiveShift s ON s.ShiftID = a.ShiftID WHERE a.AbsenceID = 7002);
UPDATE Absence SET RecordID = 7001
WHERE AbsenceID = 7002 AND (SELECT EndDate FROM AbsenceRecord WHERE RecordID = 7001) <>
                           (SELECT StartDate FROM AbsenceRecord WHERE RecordID = 7001);
DELETE FROM AbsenceRecord WHERE RecordID = 7002 AND NOT EXISTS (SELECT 1 FROM Absence WHERE RecordID = 7002);
