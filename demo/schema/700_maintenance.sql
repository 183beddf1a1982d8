-- Maintenance issues of the building: where, what, how urgent, who logged
-- it, the maintenance team's response and whether it is closed. An issue
-- that is open and has no response yet is new. Photos are kept as
-- pictures of type 'Maintenance' under the issue's id.
CREATE TABLE MaintenanceIssue (
  IssueID INTEGER PRIMARY KEY,
  Location TEXT NOT NULL,
  Description TEXT NOT NULL,
  Priority TEXT NOT NULL,       -- 'Low', 'Medium', 'High' or 'Urgent'
  AddedBy INTEGER NOT NULL REFERENCES Staff (StaffID),
  UpdatedAt TEXT NOT NULL,
  Response TEXT NOT NULL DEFAULT '',
  Status TEXT NOT NULL DEFAULT 'Open',
  ClosedBy INTEGER REFERENCES Staff (StaffID)
);

INSERT INTO MaintenanceIssue (IssueID, Location, Description, Priority, AddedBy, UpdatedAt, Response, Status, ClosedBy)
VALUES
  (7, 'Rowan Wing, Room 4', 'The hot tap in the en-suite drips all night and keeps Edith awake.', 'High', 101,
   datetime('now', 'localtime', '-2 days'), '', 'Open', NULL),
  (12, 'Main Lounge', 'Two bulbs out in the ceiling light by the window seats.', 'Low', 102,
   datetime('now', 'localtime', '-5 days'), 'Bulbs ordered, fitting on Friday.', 'Open', NULL),
  (15, 'Willow Wing corridor', 'Fire door to the stairs does not close by itself.', 'Urgent', 104,
   datetime('now', 'localtime', '-3 hours'), '', 'Open', NULL),
  (18, 'Kitchen', 'Dishwasher leaves a puddle under the door after each cycle.', 'Medium', 103,
   datetime('now', 'localtime', '-1 days'), 'Seal replaced; watching it this week.', 'Open', NULL),
  (21, 'Garden room', 'Blind cord caught in the runner.', 'Low', 101,
   datetime('now', 'localtime', '-20 days'), 'Cord freed and tidied.', 'Closed', 104),
  (24, 'Rowan Wing, Room 9', 'Call bell pull cord too short to reach from the chair.', 'Medium', 102,
   datetime('now', 'localtime', '-6 hours'), '', 'Open', NULL);

INSERT INTO Picture (ImageType, ImageID, StaffIndex, FormGuid, CompressionRate, SiteCode, DeviceName, ContentType,
                     Bytes, SavedAt) VALUES
  ('Maintenance', '7', '101', '', '1', 'SIT-DEMO', 'Lounge Tablet', 'image/svg+xml',
   CAST('<svg xmlns="http://www.w3.org/2000/svg" width="300" height="380" viewBox="0 0 300 380"><rect width="300" height="380" fill="#E2E8F0"/><rect y="250" width="300" height="130" fill="#F8FAFC"/><ellipse cx="150" cy="300" rx="110" ry="40" fill="#FFFFFF" stroke="#94A3B8" stroke-width="4"/><path d="M90 120 H170 Q190 120 190 140 V170" fill="none" stroke="#64748B" stroke-width="18" stroke-linecap="round"/><rect x="70" y="104" width="40" height="34" rx="6" fill="#94A3B8"/><rect x="176" y="80" width="28" height="26" rx="4" fill="#DC2626"/><path d="M190 200 Q182 216 190 224 Q198 216 190 200 Z" fill="#38BDF8"/><path d="M190 250 Q182 266 190 274 Q198 266 190 250 Z" fill="#38BDF8"/></svg>' AS BLOB),
   datetime('now', 'localtime', '-2 days')),
  ('Maintenance', '15', '104', '', '1', 'SIT-DEMO', 'Office PC', 'image/svg+xml',
   CAST('<svg xmlns="http://www.w3.org/2000/svg" width="300" height="380" viewBox="0 0 300 380"><rect width="300" height="380" fill="#FEF3C7"/><rect x="60" y="40" width="180" height="320" fill="#B45309"/><rect x="80" y="60" width="140" height="100" fill="#BAE6FD" stroke="#78350F" stroke-width="6"/><rect x="190" y="200" width="30" height="12" rx="4" fill="#E5E7EB"/><rect x="96" y="250" width="108" height="40" rx="4" fill="#16A34A"/><text x="150" y="277" font-family="Arial" font-size="18" font-weight="bold" fill="#FFFFFF" text-anchor="middle">FIRE DOOR</text><path d="M240 40 L262 48 L262 368 L240 360 Z" fill="#78350F"/></svg>' AS BLOB),
   datetime('now', 'localtime', '-3 hours'));
