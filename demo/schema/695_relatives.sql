-- The relatives' portal: the accounts that a family code signs in to, each
-- linked to one resident; what the home shows each code on its dashboard;
-- the money statements of the residents; and the messages between the
-- home and the relatives.

-- A relative's account. The eight levels are those of the relatives' care
-- plan sections, in order, joined by ",". Wrong PINs in a row are counted
-- against the code; the fifth shuts its sign-in until LockedUntil.
CREATE TABLE RelativeAccount (
  AccountID INTEGER PRIMARY KEY,
  FamilyCode TEXT NOT NULL UNIQUE COLLATE NOCASE,
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  Forename TEXT NOT NULL,
  Surname TEXT NOT NULL,
  Levels TEXT NOT NULL,
  Active INTEGER NOT NULL DEFAULT 1,
  Pin TEXT NOT NULL,
  MustChangePin INTEGER NOT NULL DEFAULT 0,
  AccountGUID TEXT NOT NULL,
  WrongPins INTEGER NOT NULL DEFAULT 0,
  LockedUntil TEXT
);

-- A device's sign-in to a relative's account. Asking for the account's
-- details begins one: the device is handed a new identity of its own,
-- which every later request of it carries as its site identity. The right PIN signs
-- it in (State 'SignedIn'), or lets it change its PIN alone ('PinChange');
-- until then ('Pending') the home answers it nothing of the account. The
-- device's name is kept too: the identity is answered only from the device
-- it was handed to, and the right PIN on a device of that name ends the
-- account's earlier sign-ins there. The table starts empty with the home, so
-- a restart of the home signs every device out.
CREATE TABLE RelativeSignIn (
  Identity TEXT PRIMARY KEY,
  AccountID INTEGER NOT NULL REFERENCES RelativeAccount (AccountID),
  DeviceName TEXT NOT NULL COLLATE NOCASE,
  State TEXT NOT NULL DEFAULT 'Pending',
  StartedAt TEXT NOT NULL
);

-- Account ids stand apart from the staff's, so that a relative's id never
-- names a member of staff.
INSERT INTO RelativeAccount (AccountID, FamilyCode, ClientID, Forename, Surname, Levels, Active, Pin, MustChangePin,
                             AccountGUID) VALUES
  (9001, 'FFHOLLY00007', 7, 'Susan', 'Carr', '1,2,1,1,1,1,1,2', 1, '2580', 0, 'c0a8f1e2-7d44-4b1a-9e63-5a2b8c9d0e71'),
  (9002, 'FFHOLLY00012', 12, 'Martin', 'Fenn', '1,1,1,0,0,1,1,3', 1, '1357', 0, 'd1b9e2f3-8e55-4c2b-af74-6b3c9d0e1f82'),
  (9003, 'FFHOLLY00010', 10, 'Ruth', 'Whitlow', '1,1,1,1,1,1,1,1', 0, '4826', 0, 'e2c0f3a4-9f66-4d3c-b085-7c4d0e1f2a93');

-- Susan Carr reads her mother's balances, notes, calendar, messages and
-- medicines and may add to the life history; Martin Fenn sees the fees account, activity
-- notes and the calendar, and may only read the care plan.
INSERT INTO PortalConfig (FamilyCode, Area, Detail, Enabled, NeedsData, Section) VALUES
  ('FFHOLLY00007', 'Dashboard Element', 'Personal Allowance Balance', 1, 1, 0),
  ('FFHOLLY00007', 'Dashboard Element', 'Personal Allowance Detail', 1, 0, 0),
  ('FFHOLLY00007', 'Dashboard Element', 'Fees Account Balance', 1, 1, 0),
  ('FFHOLLY00007', 'Dashboard Element', 'Fees Account Detail', 1, 0, 0),
  ('FFHOLLY00007', 'Dashboard Element', 'Record Memory Box', 1, 0, 0),
  ('FFHOLLY00007', 'Dashboard Element', 'Take A Survey', 1, 0, 0),
  ('FFHOLLY00007', 'Dashboard Element', '  View Care Plan', 1, 0, 0),
  ('FFHOLLY00007', 'Dashboard Element', '14 Days of Notes', 1, 1, 0),
  ('FFHOLLY00007', 'Dashboard Element', 'Add Care Note', 1, 0, 0),
  ('FFHOLLY00007', 'Dashboard Element', 'Display Calendar Events', 1, 1, 0),
  ('FFHOLLY00007', 'Dashboard Element', 'Display Messages', 1, 1, 0),
  ('FFHOLLY00007', 'View Care Plan', '  View Care Plan', 1, 0, 0),
  ('FFHOLLY00007', 'View Care Plan', 'Life History', 1, 0, 2),
  ('FFHOLLY00007', 'View Care Plan', 'Personal Details', 1, 0, 1),
  ('FFHOLLY00007', 'View Care Plan', 'Key Contacts', 1, 0, 3),
  ('FFHOLLY00007', 'View Care Plan', 'Care Notes', 1, 0, 9),
  ('FFHOLLY00007', 'View Care Plan', 'Memory Box Items', 1, 0, 11),
  ('FFHOLLY00007', 'View Care Plan', 'Medical Visits', 1, 0, 8),
  ('FFHOLLY00007', 'View Care Plan', 'Medication Profile', 1, 0, 20),
  ('FFHOLLY00007', 'Edit Care Plan', 'Life History', 1, 0, 0),
  ('FFHOLLY00007', 'Edit Care Plan', 'Personal Details', 0, 0, 0),
  ('FFHOLLY00007', 'Edit Care Plan', 'Key Contacts', 0, 0, 0),
  ('FFHOLLY00012', 'Dashboard Element', 'Fees Account Balance', 1, 1, 0),
  ('FFHOLLY00012', 'Dashboard Element', 'Fees Account Detail', 1, 0, 0),
  ('FFHOLLY00012', 'Dashboard Element', 'Personal Allowance Balance', 1, 1, 0),
  ('FFHOLLY00012', 'Dashboard Element', 'Personal Allowance Detail', 0, 0, 0),
  ('FFHOLLY00012', 'Dashboard Element', '  View Care Plan', 1, 0, 0),
  ('FFHOLLY00012', 'Dashboard Element', 'Display 14 Days Activity Notes', 1, 1, 0),
  ('FFHOLLY00012', 'Dashboard Element', 'Display Calendar Events', 1, 1, 0),
  ('FFHOLLY00012', 'Dashboard Element', 'Display Messages', 1, 1, 0),
  ('FFHOLLY00012', 'View Care Plan', 'Life History', 1, 0, 2),
  ('FFHOLLY00012', 'View Care Plan', 'Key Contacts', 1, 0, 3),
  ('FFHOLLY00012', 'View Care Plan', 'Medical Visits', 1, 0, 8),
  ('FFHOLLY00012', 'Edit Care Plan', 'Life History', 0, 0, 0),
  ('FFHOLLY00010', 'Dashboard Element', '14 Days of Notes', 1, 1, 0);

-- A resident's fees account and personal allowance, one row an entry.
-- Amounts are in pounds; a charge is negative, a payment positive. Fees
-- entries stay unreconciled until the office matches them to the bank.
CREATE TABLE ResidentStatementEntry (
  EntryID INTEGER PRIMARY KEY,
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  Account TEXT NOT NULL,  -- 'Fees' or 'Allowance'
  EntryOn TEXT NOT NULL,
  Category TEXT NOT NULL,
  Description TEXT NOT NULL,
  Amount REAL NOT NULL,
  Reconciled INTEGER NOT NULL DEFAULT 0
);

INSERT INTO ResidentStatementEntry (ClientID, Account, EntryOn, Category, Description, Amount, Reconciled) VALUES
  (7, 'Fees', date('now', 'localtime', 'start of month', '-1 months'), 'Fees', 'Residential care, last month',
   -4120.00, 1),
  (7, 'Fees', date('now', 'localtime', 'start of month', '-1 months', '+3 days'), 'Payment', 'Standing order, thank you',
   4120.00, 1),
  (7, 'Fees', date('now', 'localtime', 'start of month'), 'Fees', 'Residential care, this month', -4120.00, 0),
  -- The standing order goes out on the third, or has not come yet: then it
  -- is shown as paid today, so that nothing lies ahead of the clock.
  (7, 'Fees', min(date('now', 'localtime', 'start of month', '+2 days'), date('now', 'localtime')), 'Payment',
   'Standing order, thank you', 4120.00, 0),
  (7, 'Fees', date('now', 'localtime', '-6 days'), 'Extras',
   'Chiropody visit and a new pair of slippers bought on her behalf from the high street', -38.50, 0),
  (7, 'Allowance', date('now', 'localtime', '-20 days'), 'Deposit', 'Cash handed in by Susan', 60.00, 0),
  (7, 'Allowance', date('now', 'localtime', '-12 days'), 'Hairdresser', 'Wash and set', -14.00, 0),
  (7, 'Allowance', date('now', 'localtime', '-4 days'), 'Shop', 'Newspapers and sweets', -6.75, 0),
  (12, 'Fees', date('now', 'localtime', 'start of month'), 'Fees', 'Residential care, this month', -3980.00, 0),
  (12, 'Allowance', date('now', 'localtime', '-9 days'), 'Deposit', 'Cash handed in by Martin', 40.00, 0),
  (12, 'Allowance', date('now', 'localtime', '-2 days'), 'Barber', 'Haircut', -9.00, 0);

-- Messages between the home and a relative live with the staff's
-- (StaffMessage): a relative's copy is kept under the account id, and a
-- relative's message to staff names the account as its sender. The home
-- writes in its working hours.
INSERT INTO StaffMessage (StaffID, Text, Type, FromName, FromID, SentOn, ReadOn) VALUES
  (9001, 'Your mother enjoyed the music afternoon and asked whether you could bring in her photo albums.',
   'For Information', 'Helen Marsh', 104, datetime(date('now', 'localtime', '-1 days') || ' 15:47'), NULL),
  (9001, 'The chiropodist will call again next month; there is nothing you need to do.', 'For Information',
   'Helen Marsh', 104, datetime(date('now', 'localtime', '-6 days') || ' 10:15'), NULL),
  (9001, 'Thank you for the flowers.', 'For Information', 'Helen Marsh', 104,
   datetime(date('now', 'localtime', '-20 days') || ' 14:30'), datetime(date('now', 'localtime', '-19 days') || ' 19:10')),
  (9002, 'Walter''s new glasses have arrived and fit well.', 'For Information', 'Helen Marsh', 104,
   datetime(date('now', 'localtime', '-2 days') || ' 11:50'), NULL);

-- Who wrote a note, a memory or a message: a member of staff, or a
-- relative through the portal (whose account id stands in the staff id).
CREATE VIEW Writer AS
  SELECT StaffID AS WriterID, Name, Role FROM Staff
  UNION ALL
  SELECT AccountID, Forename || ' ' || Surname || ' (relative)', 'Relative' FROM RelativeAccount;
