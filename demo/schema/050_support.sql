-- Error reports sent from the client's error screen.

CREATE TABLE SupportIssue (
  IssueID INTEGER PRIMARY KEY,
  Reference TEXT GENERATED ALWAYS AS ('TW-' || IssueID) VIRTUAL,
  Title TEXT NOT NULL,
  Comments TEXT NOT NULL,
  StaffID TEXT NOT NULL,
  Version TEXT NOT NULL,
  PreviousScreen TEXT NOT NULL,
  SiteCode TEXT NOT NULL,
  DeviceName TEXT NOT NULL,
  SystemCode TEXT NOT NULL,
  LoggedAt TEXT NOT NULL
);

INSERT INTO SupportIssue (IssueID, Title, Comments, StaffID, Version, PreviousScreen, SiteCode, DeviceName,
                          SystemCode, LoggedAt) VALUES
  (2039, 'Runtime Error - Tendwick Mobile', 'The tablet lost its connection during the evening round.', '102',
   '1.08', 'httpwork', 'SIT-DEMO', 'Nurses Station', '', datetime('now', 'localtime', '-41 days')),
  (2040, 'Runtime Error - Tendwick Mobile', 'The lounge Wi-Fi dropped while a fluid record was saved.', '101',
   '1.09', 'httpwork', 'SIT-DEMO', 'Lounge Tablet', '', datetime('now', 'localtime', '-9 days'));
