-- Extra shifts added to the live rota: who owns each and who covers it.
CREATE TABLE ExtraShift (
  ShiftID INTEGER PRIMARY KEY REFERENCES LiveShift (ShiftID),
  OwnerID INTEGER NOT NULL,
  CoverID INTEGER,
  AddedAt TEXT NOT NULL
);
