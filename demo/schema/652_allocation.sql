-- The allocations of the handover that the allocation builder works on
-- (handover 3, tonight's): most residents have their day's carer, a few
-- with more care needs have a second, and some are not yet allocated.
CREATE TABLE HandoverAllocation (
  HandoverID INTEGER NOT NULL,
  StaffID INTEGER NOT NULL REFERENCES Staff (StaffID),
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  PRIMARY KEY (HandoverID, StaffID, ClientID)
);
INSERT INTO HandoverAllocation (HandoverID, StaffID, ClientID)
SELECT 3, StaffID, ClientID FROM StaffAllocation WHERE ClientID % 5 <> 0;
INSERT OR IGNORE INTO HandoverAllocation (HandoverID, StaffID, ClientID)
SELECT 3, 104, ClientID FROM Resident WHERE Status IN (1, 2) AND ClientID % 4 = 1;
