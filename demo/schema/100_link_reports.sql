-- Report files take the home a moment: the first request for a report
-- starts it, a later one finds the file made.
CREATE TABLE ReportJob (
  JobID INTEGER PRIMARY KEY,
  ReportID TEXT NOT NULL,
  Format TEXT NOT NULL,
  Params TEXT NOT NULL,
  FileName TEXT NOT NULL DEFAULT '',
  StartedAt TEXT NOT NULL,
  UNIQUE (ReportID, Format, Params)
);
