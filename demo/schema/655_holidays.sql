-- How each member's holidays are worked out, and the requests that wait
-- for a manager. The care staff book what their rota plans, the senior
-- types his own hours, the kitchen books by contract, the agency worker
-- by what she worked before and the manager's hours are set by the owner.
CREATE TABLE HolidayMethod (
  StaffID INTEGER PRIMARY KEY,
  BookingMethod TEXT NOT NULL,
  ContractHours REAL NOT NULL  -- a week
);
INSERT INTO HolidayMethod (StaffID, BookingMethod, ContractHours) VALUES
  (101, 'PlannedWork', 37.5), (102, 'UserDefined', 40), (103, 'PerContractedHours', 30),
  (104, 'ManagerDefined', 37.5), (105, 'HistoricWork', 22.5);

-- A holiday asked for that goes past the company's rules: booked only once
-- a manager agrees.
CREATE TABLE HolidayRequest (
  RequestID INTEGER PRIMARY KEY,
  StaffID INTEGER NOT NULL,
  StartDate TEXT NOT NULL,
  EndDate TEXT NOT NULL,
  Hours REAL NOT NULL,
  BookingStaff INTEGER NOT NULL,
  RequestedAt TEXT NOT NULL
);
