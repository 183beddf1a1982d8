-- Training, induction and supervisions of the home's staff.

-- The home's training courses; Status 0 is an active course.
CREATE TABLE TrainingCourse (
  TrainingID INTEGER PRIMARY KEY,
  Title TEXT NOT NULL,
  Type TEXT NOT NULL,
  CourseLocation TEXT NOT NULL,
  Status INTEGER NOT NULL DEFAULT 0
);
INSERT INTO TrainingCourse (TrainingID, Title, Type, CourseLocation, Status) VALUES
  (1, 'Fire Safety Awareness', 'Trainer Led', 'In House', 0),
  (2, 'Moving & Handling', 'Trainer Led', 'In House', 0),
  (3, 'Safeguarding Adults Level 2', 'E-Learning', 'Online', 0),
  (4, 'Infection Prevention and Control', 'E-Learning', 'Online', 0),
  (5, 'Food Hygiene Level 2', 'DVD', 'Kitchen', 0),
  (6, 'Medication Administration', 'Trainer Led', 'Hollybrook Training Centre', 0),
  (7, 'Basic Life Support', 'Trainer Led', 'In House', 0),
  (8, 'Dementia Care Foundations', 'Workbook', 'In House', 1);

-- When each member of staff last completed a course (ISO dates).
CREATE TABLE TrainingCompleted (
  StaffID INTEGER NOT NULL REFERENCES Staff (StaffID),
  TrainingID INTEGER NOT NULL REFERENCES TrainingCourse (TrainingID),
  CompletedOn TEXT NOT NULL
);
INSERT INTO TrainingCompleted (StaffID, TrainingID, CompletedOn) VALUES
  (101, 1, date('now', 'localtime', '-100 days')),
  (101, 2, date('now', 'localtime', '-700 days')),
  (101, 3, date('now', 'localtime', '-1120 days')),
  (101, 4, date('now', 'localtime', '-40 days')),
  (102, 1, date('now', 'localtime', '-340 days')),
  (102, 2, date('now', 'localtime', '-200 days')),
  (102, 6, date('now', 'localtime', '-720 days')),
  (102, 7, date('now', 'localtime', '-60 days')),
  (103, 1, date('now', 'localtime', '-30 days')),
  (103, 5, date('now', 'localtime', '-1080 days')),
  (104, 1, date('now', 'localtime', '-380 days')),
  (104, 3, date('now', 'localtime', '-300 days')),
  (104, 6, date('now', 'localtime', '-90 days')),
  (105, 1, date('now', 'localtime', '-10 days'));

-- A course that one area of staff must complete and renew after NumberMonths.
-- AssociatedIndex is the key GetMandatoryIndexes gives the category, role or
-- member; AssociatedValue its text.
CREATE TABLE MandatoryTraining (
  pkIndex INTEGER PRIMARY KEY,
  TrainingID INTEGER NOT NULL REFERENCES TrainingCourse (TrainingID),
  StaffArea TEXT NOT NULL,
  AssociatedIndex TEXT NOT NULL,
  AssociatedValue TEXT NOT NULL,
  NumberMonths INTEGER NOT NULL
);
INSERT INTO MandatoryTraining (pkIndex, TrainingID, StaffArea, AssociatedIndex, AssociatedValue, NumberMonths) VALUES
  (1, 1, 'Staff Category', '2', 'Care Staff', 12),
  (2, 2, 'Staff Category', '2', 'Care Staff', 24),
  (3, 3, 'Staff Category', '2', 'Care Staff', 36),
  (4, 4, 'Staff Role', '2', 'Care Assistant', 12),
  (5, 1, 'Staff Category', '4', 'Management', 12),
  (6, 3, 'Staff Category', '4', 'Management', 36),
  (7, 6, 'Staff Role', '5', 'Senior Carer', 24),
  (8, 7, 'Staff Role', '5', 'Senior Carer', 12),
  (9, 5, 'Staff Category', '3', 'Kitchen Staff', 36),
  (10, 1, 'Staff Category', '3', 'Kitchen Staff', 12),
  (11, 6, 'Staff Member', '104', 'Helen Marsh', 12),
  (12, 1, 'Staff Category', '1', 'Agency Staff', 12);

-- The induction tasks of new members of staff, in the home's order.
CREATE TABLE InductionTask (
  pkIndex INTEGER PRIMARY KEY,
  StaffID INTEGER NOT NULL REFERENCES Staff (StaffID),
  Position INTEGER NOT NULL,
  Category TEXT NOT NULL,
  Title TEXT NOT NULL,
  Description TEXT NOT NULL,
  SignOffDesc TEXT NOT NULL,
  TargetOn TEXT NOT NULL,
  Status TEXT NOT NULL DEFAULT 'Incomplete',
  SignOffStep TEXT NOT NULL,
  SignedBy INTEGER
);
INSERT INTO InductionTask (pkIndex, StaffID, Position, Category, Title, Description, SignOffDesc, TargetOn, Status,
                           SignOffStep) VALUES
  (1, 105, 1, 'Your First Day', 'Tour of the home and fire exits',
   'Walk every floor with your mentor: the fire exits, the assembly point by the car park gate, the call bell panel'
   || ' and where the first aid boxes are kept.', 'Confirm once the tour is done.',
   date('now', 'localtime', '-10 days'), 'Complete', 'Confirm'),
  (2, 105, 2, 'Your First Day', 'Read the fire safety and evacuation procedure',
   'Read the procedure in the staff documents and ask your mentor about anything that is not clear.',
   'Confirm that you have read it.', date('now', 'localtime', '-8 days'), 'Incomplete', 'Confirm'),
  (3, 105, 3, 'Care Practice', 'Observed personal care with a senior carer',
   'Support two residents with personal care while a senior carer observes, following each care plan and the'
   || ' dignity and privacy guidance.', 'A senior carer signs off with their PIN.',
   date('now', 'localtime', '+5 days'), 'Incomplete', 'PinSignOff'),
  (4, 105, 4, 'Care Practice', 'Moving and handling: hoist and stand aid competency check',
   'Show safe use of the hoist and the stand aid, including the checks before use, under supervision.',
   'A senior carer signs off with their PIN.', date('now', 'localtime', '+12 days'), 'Incomplete', 'PinSignOff'),
  (5, 105, 5, 'Policies', 'Safeguarding adults policy',
   'Read the safeguarding policy and know how to raise a concern the same day.', 'Confirm that you have read it.',
   date('now', 'localtime', '+20 days'), 'Incomplete', 'Confirm'),
  (6, 105, 6, 'Care Practice', 'Recording care on the tablet',
   'Record fluids, food and personal care for one shift on the tablet with your mentor beside you.',
   'A senior carer signs off with their PIN.', date('now', 'localtime', '+25 days'), 'Incomplete', 'PinSignOff'),
  (7, 101, 1, 'Your First Day', 'Tour of the home and fire exits', 'Walk every floor with your mentor.',
   'Confirm once the tour is done.', date('now', 'localtime', '-620 days'), 'Complete', 'Confirm');

-- Each supervisor's own password for supervisions.
CREATE TABLE SupervisionPassword (
  StaffID INTEGER PRIMARY KEY REFERENCES Staff (StaffID),
  Password TEXT NOT NULL
);
INSERT INTO SupervisionPassword (StaffID, Password) VALUES (104, 'Willow*2026');

-- Supervisions: a supervisor meets an employee by the target date. Historic
-- ones are last year's, kept for reading.
CREATE TABLE Supervision (
  SupervisionID INTEGER PRIMARY KEY,
  SupervisorID INTEGER NOT NULL REFERENCES Staff (StaffID),
  EmployeeID INTEGER NOT NULL REFERENCES Staff (StaffID),
  Heading TEXT NOT NULL,
  StartOn TEXT NOT NULL,
  TargetOn TEXT NOT NULL,
  Status TEXT NOT NULL,
  EmployeeComment TEXT NOT NULL DEFAULT '',
  SupervisorComment TEXT NOT NULL DEFAULT '',
  QuestionsLocked INTEGER NOT NULL DEFAULT 0,
  NewActivity INTEGER NOT NULL DEFAULT 0,
  Historic INTEGER NOT NULL DEFAULT 0
);
INSERT INTO Supervision (SupervisionID, SupervisorID, EmployeeID, Heading, StartOn, TargetOn, Status, EmployeeComment,
                         SupervisorComment, QuestionsLocked, NewActivity, Historic) VALUES
  (301, 104, 101, 'Quarterly Supervision - Amy Holt', date('now', 'localtime', '-14 days'),
   date('now', 'localtime', '+30 days'), 'In Progress', 'I would like more shifts on Willow unit.',
   'Amy is settling in well; moving and handling refresher is due.', 0, 2, 0),
  (302, 104, 102, 'Senior Carer Supervision - Daniel Okafor', date('now', 'localtime', '-3 days'),
   date('now', 'localtime', '+45 days'), 'Not Started', '', '', 0, 0, 0),
  (303, 104, 103, 'Kitchen Supervision - Marta Kowalczyk', date('now', 'localtime', '-40 days'),
   date('now', 'localtime', '+5 days'), 'Propose Complete', 'Happy with the new menu rota.',
   'Food hygiene renewal booked.', 1, 0, 0),
  (304, 104, 101, 'Probation Review - Amy Holt', date('now', 'localtime', '-400 days'),
   date('now', 'localtime', '-370 days'), 'Complete', 'Thank you for the support.', 'Probation passed.', 1, 0, 1),
  (305, 104, 102, 'Annual Supervision - Daniel Okafor', date('now', 'localtime', '-420 days'),
   date('now', 'localtime', '-380 days'), 'Complete', 'Would like the medication course.', 'Agreed.', 1, 0, 1),
  (306, 102, 101, 'Buddy Supervision - Amy Holt', date('now', 'localtime', '-7 days'),
   date('now', 'localtime', '+21 days'), 'In Progress', '', '', 0, 1, 0),
  (307, 102, 105, 'Agency Induction Check - Priya Nair', date('now', 'localtime', '-2 days'),
   date('now', 'localtime', '+14 days'), 'Not Started', '', '', 0, 0, 0),
  (308, 104, 101, 'Spot Check - Amy Holt', date('now', 'localtime', '-60 days'),
   date('now', 'localtime', '-20 days'), 'Complete', 'All fine.', 'No concerns.', 1, 0, 0);

-- The answer types a question may have.
CREATE TABLE SupervisionQuestionType (
  TypeCode INTEGER PRIMARY KEY,
  Name TEXT NOT NULL
);
INSERT INTO SupervisionQuestionType (TypeCode, Name) VALUES
  (1, 'Free Text'), (2, 'Score 1 to 5'), (3, 'Score 1 to 10'), (4, 'Custom List'), (5, 'Yes / No'),
  (6, 'Yes / No / N/A'), (7, 'Memo');

CREATE TABLE SupervisionQuestion (
  QuestionID INTEGER PRIMARY KEY,
  SupervisionID INTEGER NOT NULL REFERENCES Supervision (SupervisionID),
  Number INTEGER NOT NULL,
  Text TEXT NOT NULL,
  Answer TEXT NOT NULL DEFAULT '',
  Mandatory INTEGER NOT NULL DEFAULT 0,
  AnswerType INTEGER NOT NULL,
  Options TEXT NOT NULL DEFAULT '',
  QuestionFor TEXT NOT NULL DEFAULT 'Staff'
);
INSERT INTO SupervisionQuestion (QuestionID, SupervisionID, Number, Text, Answer, Mandatory, AnswerType, Options) VALUES
  (401, 301, 1, 'How have your shifts gone since we last met?', 'Mostly well, busy weekends.', 1, 1, ''),
  (402, 301, 2, 'How confident do you feel with moving and handling?', '', 1, 2, ''),
  (403, 301, 3, 'Rate your workload over the last month.', '', 0, 3, ''),
  (404, 301, 4, 'Which unit would you like to work on most?', '', 0, 4, 'Willow,Rowan,Hawthorn'),
  (405, 301, 5, 'Have you completed your mandatory training?', 'No', 1, 5, ''),
  (406, 301, 6, 'Have you used the new hoist sling?', '', 0, 6, ''),
  (407, 301, 7, 'Anything else you would like to raise?', '', 0, 7, ''),
  (411, 302, 1, 'What went well in your shifts as team leader?', '', 1, 7, ''),
  (412, 302, 2, 'Are medication rounds finished on time?', '', 1, 5, ''),
  (421, 303, 1, 'Is the kitchen cleaning schedule kept?', 'Yes', 1, 5, ''),
  (431, 304, 1, 'Has probation been completed?', 'Yes', 1, 5, ''),
  (441, 305, 1, 'Any training needs?', 'Medication administration', 0, 1, ''),
  (451, 306, 1, 'How are you finding the night shifts?', '', 0, 1, ''),
  (461, 307, 1, 'Has the induction checklist been started?', '', 1, 5, ''),
  (481, 308, 1, 'Was the care plan followed?', 'Yes', 1, 5, '');

-- The statuses an action may have, in the order the home offers them.
CREATE TABLE SupervisionActionStatus (
  Position INTEGER PRIMARY KEY,
  Name TEXT NOT NULL
);
INSERT INTO SupervisionActionStatus (Position, Name) VALUES
  (1, 'Not Started'), (2, 'In Progress'), (3, 'Completed'), (4, 'Propose Carry Over'), (5, 'Propose Cancel');

-- Actions of a supervision; CarryOver marks those brought from an earlier one.
CREATE TABLE SupervisionAction (
  ActionID INTEGER PRIMARY KEY,
  SupervisionID INTEGER NOT NULL REFERENCES Supervision (SupervisionID),
  Category TEXT NOT NULL,
  Detail TEXT NOT NULL,
  Guidance TEXT NOT NULL DEFAULT '',
  Progress TEXT NOT NULL DEFAULT '',
  Attachment TEXT NOT NULL DEFAULT '',
  ActionFor TEXT NOT NULL,
  TargetOn TEXT NOT NULL,
  Status TEXT NOT NULL,
  DocPath TEXT NOT NULL DEFAULT '',
  DocPassword TEXT NOT NULL DEFAULT '',
  AttachmentCaption TEXT NOT NULL DEFAULT '',
  CarryOver INTEGER NOT NULL DEFAULT 0
);
INSERT INTO SupervisionAction (ActionID, SupervisionID, Category, Detail, Guidance, Progress, Attachment, ActionFor,
                               TargetOn, Status, DocPath, DocPassword, AttachmentCaption, CarryOver) VALUES
  (501, 301, 'Training', 'Book the moving and handling refresher before the end of the month.',
   'The training centre runs the course every second Tuesday; ask the office to book it.', 'Asked the office.',
   'https://training.hollybrook.example/moving-handling', 'Employee', date('now', 'localtime', '+20 days'),
   'In Progress', '', '', 'Course booking page', 0),
  (502, 301, 'Care Practice', 'Shadow a senior carer on two medication rounds.', 'Observe only; do not administer.',
   'Done on Willow and Rowan.', '', 'Employee', date('now', 'localtime', '+10 days'), 'Completed', '', '', '', 0),
  (503, 301, 'Wellbeing', 'Agree a regular day off each fortnight.', '', '', '', 'Supervisor',
   date('now', 'localtime', '+25 days'), 'Propose Carry Over', '', '', '', 0),
  (504, 301, 'Policy', 'Re-read the lone working policy from last supervision.', 'The policy is password protected.',
   '', '', 'Employee', date('now', 'localtime', '+15 days'), 'Not Started', '/Tendwick/Documents/staff-handbook.html',
   'Handbook26', 'Lone working policy', 1),
  (511, 302, 'Leadership', 'Plan the Willow unit handover notes.', '', '', '', 'Employee',
   date('now', 'localtime', '+30 days'), 'Not Started', '', '', '', 0),
  (521, 303, 'Training', 'Renew food hygiene level 2.', '', 'Booked', '', 'Employee',
   date('now', 'localtime', '+3 days'), 'Completed', '', '', '', 0),
  (531, 304, 'Probation', 'Complete the care certificate workbook.', '', 'Complete.', '', 'Employee',
   date('now', 'localtime', '-380 days'), 'Completed', '', '', '', 0);

-- The running log of each supervision; Access marks the access log's lines.
-- Each line at the time of day it was written, in office hours.
CREATE TABLE SupervisionLog (
  LogID INTEGER PRIMARY KEY,
  SupervisionID INTEGER NOT NULL REFERENCES Supervision (SupervisionID),
  LoggedAt TEXT NOT NULL,
  Text TEXT NOT NULL,
  Access INTEGER NOT NULL DEFAULT 0
);
INSERT INTO SupervisionLog (SupervisionID, LoggedAt, Text, Access) VALUES
  (301, datetime(date('now', 'localtime', '-14 days') || ' 10:05'), 'Supervision created by Helen Marsh.', 0),
  (301, datetime(date('now', 'localtime', '-13 days') || ' 09:20'), 'Opened by Helen Marsh.', 1),
  (301, datetime(date('now', 'localtime', '-10 days') || ' 11:40'), 'Action raised: Book the moving and handling refresher.', 0),
  (301, datetime(date('now', 'localtime', '-2 days') || ' 15:02'), 'Opened by Amy Holt.', 1),
  (301, datetime(date('now', 'localtime', '-2 days') || ' 15:09'), 'Amy Holt: I have asked the office to book the course.', 0),
  (302, datetime(date('now', 'localtime', '-3 days') || ' 13:30'), 'Supervision created by Helen Marsh.', 0),
  (304, datetime(date('now', 'localtime', '-370 days') || ' 14:45'), 'Supervision completed by Helen Marsh.', 0);
