-- Messages between the staff, the groups they are sent to, and the home's
-- directory of contacts.

-- One row is one person's copy of a message: a message sent to several
-- people is one sending, whose copies share SendingID. The sign-in and the
-- administration add their own messages (290_signin.sql, 310_admin.sql).
CREATE TABLE StaffMessage (
  MessageID INTEGER PRIMARY KEY,
  StaffID INTEGER NOT NULL,  -- whose copy this is: a member of staff, or a relative's account
  Text TEXT NOT NULL,
  Type TEXT NOT NULL,  -- 'For Information', 'Critical' or 'Reminder'
  FromName TEXT NOT NULL,
  -- The sender's staff id; 0 for a message whose sender is known by name alone.
  FromID INTEGER NOT NULL DEFAULT 0,
  SendingID INTEGER,  -- NULL: a sending of its own
  Attachment TEXT NOT NULL DEFAULT '',  -- a page of the home, '' for none
  ProcID INTEGER NOT NULL DEFAULT 0,
  PKIndex INTEGER NOT NULL DEFAULT 0,  -- 0: the message's own id
  SentOn TEXT NOT NULL,
  ReadOn TEXT
);

-- Sent in the working day: this morning's are yesterday's until the day
-- comes to them.
INSERT INTO StaffMessage (MessageID, StaffID, Text, Type, FromName, FromID, SendingID, Attachment, SentOn, ReadOn)
VALUES
  (3201, 104, 'Walter Fenn''s daughter rang: she is visiting on Sunday afternoon and would like a word about his ' ||
              'new chair.', 'For Information', 'Daniel Okafor', 102, NULL, '', datetime(date('now', 'localtime', CASE WHEN time('now', 'localtime') < '09:05' THEN '-1 days' ELSE '+0 days' END) || ' 09:05'),
   NULL),
  (3202, 104, 'The hoist in Rowan Wing is making a grinding noise. I have labelled it out of use until it is looked ' ||
              'at.', 'Critical', 'Amy Holt', 101, NULL, '', datetime(date('now', 'localtime', CASE WHEN time('now', 'localtime') < '13:25' THEN '-1 days' ELSE '+0 days' END) || ' 13:25'), NULL),
  (3203, 104, 'Here is the updated falls risk policy for your sign-off.', 'Reminder', 'Daniel Okafor', 102, NULL,
   'falls-policy.html', datetime(date('now', 'localtime', '-1 days') || ' 12:05'), NULL),
  (3204, 104, 'Thank you for approving the menu. The new soups start on Monday.', 'For Information',
   'Marta Kowalczyk', 103, NULL, '', datetime(date('now', 'localtime', '-4 days') || ' 14:05'),
   datetime(date('now', 'localtime', '-4 days') || ' 15:05')),
  (3205, 101, 'Your Saturday swap is fine: you are on the Sunday early instead.', 'For Information', 'Helen Marsh',
   104, NULL, '', datetime(date('now', 'localtime', '-2 days') || ' 16:05'),
   datetime(date('now', 'localtime', '-2 days') || ' 18:05')),
  (3210, 101, 'Infection control: aprons and gloves for all personal care in Willow Wing until further notice.',
   'Critical', 'Helen Marsh', 104, 3210, '', datetime(date('now', 'localtime', '-6 days') || ' 10:30'),
   datetime(date('now', 'localtime', '-6 days') || ' 12:30')),
  (3211, 102, 'Infection control: aprons and gloves for all personal care in Willow Wing until further notice.',
   'Critical', 'Helen Marsh', 104, 3210, '', datetime(date('now', 'localtime', '-6 days') || ' 10:30'),
   datetime(date('now', 'localtime', '-6 days') || ' 11:30')),
  (3212, 105, 'Infection control: aprons and gloves for all personal care in Willow Wing until further notice.',
   'Critical', 'Helen Marsh', 104, 3210, '', datetime(date('now', 'localtime', '-6 days') || ' 10:30'),
   datetime(date('now', 'localtime', '-5 days') || ' 08:10')),
  (3213, 102, 'Edith ate all of her lunch and had two cups of tea in the afternoon.', 'For Information',
   'Amy Holt', 101, NULL, '', datetime(date('now', 'localtime', '-1 days') || ' 15:40'),
   datetime(date('now', 'localtime', '-1 days') || ' 16:40')),
  (3214, 103, 'The dietitian''s notes for Ivy Marchetti are in the kitchen folder: soft diet, no nuts.',
   'For Information', 'Helen Marsh', 104, NULL, '', datetime(date('now', 'localtime', '-3 days') || ' 11:15'),
   datetime(date('now', 'localtime', '-3 days') || ' 12:15'));

-- The groups a message can be sent to. Group 0 stands for all staff and has
-- no row of its own.
CREATE TABLE MessageGroup (
  GroupID INTEGER PRIMARY KEY,
  Name TEXT NOT NULL
);

INSERT INTO MessageGroup (GroupID, Name) VALUES
  (1, 'Care Team'), (2, 'Senior Staff'), (3, 'Kitchen'), (4, 'Night Staff');

CREATE TABLE MessageGroupMember (
  GroupID INTEGER NOT NULL REFERENCES MessageGroup (GroupID),
  StaffID INTEGER NOT NULL REFERENCES Staff (StaffID),
  PRIMARY KEY (GroupID, StaffID)
);

INSERT INTO MessageGroupMember (GroupID, StaffID) VALUES
  (1, 101), (1, 102), (1, 105), (2, 102), (2, 104), (3, 103), (3, 104), (4, 102), (4, 105);

-- The directory: kinds of contact, and the contacts themselves.
CREATE TABLE ContactCategory (
  CategoryID INTEGER PRIMARY KEY,
  Name TEXT NOT NULL,
  SortOrder INTEGER NOT NULL
);

-- Category 1 is the relatives and friends of residents; 4 is a business,
-- which needs its company's name.
INSERT INTO ContactCategory (CategoryID, Name, SortOrder) VALUES
  (1, 'Relative / Friend', 9), (2, 'GP Surgery', 1), (3, 'Pharmacy', 2), (4, 'Supplier / Business', 3),
  (5, 'Health Professional', 4), (6, 'Social Services', 5), (7, 'Emergency & Out of Hours', 6);

-- ContactType: 1 the home's own entries and 2 the relatives kept in the
-- residents' care plans, both kept elsewhere; 3 and above the contacts that
-- the home's administrators keep here.
CREATE TABLE Contact (
  ContactID INTEGER PRIMARY KEY,
  ClientID INTEGER NOT NULL DEFAULT -1,  -- -1 a contact of the home, else the resident's relative or friend
  Title TEXT NOT NULL DEFAULT '',
  Forename TEXT NOT NULL DEFAULT '',
  Surname TEXT NOT NULL DEFAULT '',
  CategoryID INTEGER NOT NULL REFERENCES ContactCategory (CategoryID),
  CompanyName TEXT NOT NULL DEFAULT '',
  Address1 TEXT NOT NULL DEFAULT '',
  Address2 TEXT NOT NULL DEFAULT '',
  Address3 TEXT NOT NULL DEFAULT '',
  Address4 TEXT NOT NULL DEFAULT '',
  Postcode TEXT NOT NULL DEFAULT '',
  HomeNumber TEXT NOT NULL DEFAULT '',
  WorkNumber TEXT NOT NULL DEFAULT '',
  MobileNumber TEXT NOT NULL DEFAULT '',
  Email TEXT NOT NULL DEFAULT '',
  WebAddress TEXT NOT NULL DEFAULT '',
  Notes TEXT NOT NULL DEFAULT '',
  IsPrimary INTEGER NOT NULL DEFAULT 0,
  ContactType INTEGER NOT NULL DEFAULT 3,
  ChangedBy INTEGER,  -- the staff id of the last change
  ChangedOn TEXT
);

INSERT INTO Contact (ContactID, ClientID, Title, Forename, Surname, CategoryID, CompanyName, Address1, Address2,
                     Address3, Address4, Postcode, HomeNumber, WorkNumber, MobileNumber, Email, WebAddress, Notes,
                     IsPrimary, ContactType) VALUES
  (501, -1, 'Doctor', 'Anita', 'Patel', 2, 'Brook Lane Surgery', '14 Brook Lane', 'Hollybrook', '', 'Ashford',
   'AS4 7QT', '', '01632960411', '', 'reception@brooklane.example', 'www.brooklane.example',
   'Visits on Tuesday mornings. Ring before 10am for a same-day visit.', 1, 3),
  (502, -1, 'Doctor', 'Colin', 'Marsden', 2, 'Brook Lane Surgery', '14 Brook Lane', 'Hollybrook', '', 'Ashford',
   'AS4 7QT', '', '01632960412', '', 'reception@brooklane.example', 'www.brooklane.example',
   'Covers when Dr Patel is away.', 0, 3),
  (503, -1, 'Mr', 'Samir', 'Haddad', 3, 'Greenway Pharmacy', 'Unit 3 Market Parade', 'High Street', 'Hollybrook',
   'Ashford', 'AS4 2LP', '', '01632960477', '07700900311', 'orders@greenwaypharmacy.example',
   'www.greenwaypharmacy.example', 'Monthly medication cycle arrives on the 25th. Urgent scripts by 3pm.', 1, 3),
  (504, -1, '', '', '', 4, 'Lifton Hoists & Lifting', 'Riverside Works', 'Mill Road', '', 'Ashford', 'AS2 9HB', '',
   '01632960520', '', 'service@liftonhoists.example', 'www.liftonhoists.example',
   'Six-monthly hoist inspections. Contract number LH-2291.', 0, 3),
  (505, -1, 'Ms', 'Rachel', 'Owusu', 5, 'Community Nursing Team', 'Ashford Health Centre', 'Station Road', '',
   'Ashford', 'AS1 3DD', '', '01632960133', '07700900542', 'rachel.owusu@nhs.example', '',
   'Tissue viability nurse for Walter Fenn and Margaret Ashworth.', 0, 3),
  (506, -1, 'Mr', 'David', 'Kerr', 6, 'Ashford Adult Social Care', 'County Hall', 'Queens Road', '', 'Ashford',
   'AS1 1AA', '', '01632960200', '', 'adultcare@ashford.example', 'www.ashford.example/adultcare',
   'Duty desk for reviews and safeguarding referrals.', 0, 3),
  (507, -1, '', '', '', 7, 'Out of Hours GP Service', '', '', '', '', '', '', '111', '', '', '',
   'Evenings, nights and weekends when the surgery is closed.', 0, 1),
  (508, -1, '', '', '', 4, 'Hollybrook House', '2 Orchard Rise', 'Hollybrook', '', 'Ashford', 'AS4 7RE', '',
   '01632960000', '', 'office@hollybrookhouse.example', 'www.hollybrookhouse.example',
   'The home''s own office line and address.', 0, 1),
  (511, 7, 'Mrs', 'Susan', 'Carr', 1, '', '27 Willow Close', 'Kenley', '', 'Ashford', 'AS3 5JP', '01632960781', '',
   '07700900623', 'susan.carr@mail.example', '', 'Daughter. Next of kin; holds power of attorney with her brother James. Visits most Sundays.', 1, 2),
  (512, 12, 'Ms', 'Linda', 'Fenn', 1, '', '8 Harbour View', '', 'Seaford', 'Sussex', 'BN25 1QR', '', '',
   '07700900714', 'linda.fenn@mail.example', '', 'Daughter, holds power of attorney for health and welfare.', 1, 2),
  (513, 15, 'Mr', 'Paolo', 'Marchetti', 1, '', '3 Cedar Court', 'Hollybrook', '', 'Ashford', 'AS4 7PX',
   '01632960845', '', '', '', '', 'Son. Prefers a call after 6pm.', 1, 2),
  (514, 16, 'Mrs', 'Janet', 'Ashworth-Hill', 1, '', '41 Beacon Road', 'Westfield', '', 'Ashford', 'AS6 2EE', '',
   '01632960903', '07700900880', 'janet.hill@mail.example', '', 'Niece.', 0, 2);
