-- The home's menu for residents' meal choices: the kitchen's meal types,
-- the meals offered for each (the same every day), the picture of each
-- meal, and what residents chose.
CREATE TABLE MenuMealType (
  MealTypeID INTEGER PRIMARY KEY,
  Name TEXT NOT NULL,
  Position INTEGER NOT NULL
);

INSERT INTO MenuMealType (MealTypeID, Name, Position) VALUES
  (1, 'Breakfast', 1),
  (2, 'Lunch', 2),
  (3, 'Afternoon Tea', 3),
  (4, 'Lunch Dessert', 4),
  (5, 'Dinner', 5),
  (7, 'Dinner Dessert', 6);

CREATE TABLE MenuMeal (
  MealID INTEGER PRIMARY KEY,
  MealTypeID INTEGER NOT NULL REFERENCES MenuMealType (MealTypeID),
  Name TEXT NOT NULL,
  Description TEXT NOT NULL
);

INSERT INTO MenuMeal (MealID, MealTypeID, Name, Description) VALUES
  (101, 1, 'Porridge', 'With honey or brown sugar'),
  (102, 1, 'Full English', 'Egg, bacon, beans and toast'),
  (103, 1, 'Boiled Egg & Soldiers', 'Soft boiled, buttered toast'),
  (201, 2, 'Roast Chicken', 'Roast potatoes, carrots & gravy'),
  (202, 2, 'Cottage Pie', 'Minced beef under mash, peas'),
  (203, 2, 'Cheese Omelette', 'Side salad'),
  (204, 2, 'Fish in Parsley Sauce', 'Mashed potato, green beans'),
  (301, 3, 'Tea & Cake', 'Victoria sponge or scones'),
  (401, 4, 'Apple Crumble', 'With custard'),
  (402, 4, 'Rice Pudding', 'With a spoon of jam'),
  (403, 4, 'Fruit Salad', 'Fresh fruit with cream'),
  (501, 5, 'Tomato Soup', 'With a bread roll'),
  (502, 5, 'Ham Sandwiches', 'White or brown bread'),
  (503, 5, 'Jacket Potato', 'Cheese or beans'),
  (701, 7, 'Trifle', 'Sponge, custard & cream'),
  (702, 7, 'Yoghurt', 'Strawberry or plain');

-- Each meal's picture, drawn as a plate of its colours.
INSERT INTO Picture (ImageType, ImageID, StaffIndex, FormGuid, CompressionRate, SiteCode, DeviceName, ContentType,
                     Bytes, SavedAt) VALUES
  ('Meal', '101', '0', '', '1', 'SIT-DEMO', 'Kitchen PC', 'image/svg+xml', CAST('<svg xmlns="http://www.w3.org/2000/svg" width="150" height="100" viewBox="0 0 150 100"><rect width="150" height="100" fill="#E9F1F7"/><ellipse cx="75" cy="54" rx="58" ry="38" fill="#FFFFFF" stroke="#C7CED6" stroke-width="3"/><ellipse cx="75" cy="54" rx="42" ry="26" fill="#F4F6F8"/><ellipse cx="62" cy="48" rx="20" ry="13" fill="#E8D8B0"/><ellipse cx="90" cy="52" rx="16" ry="11" fill="#C8A060"/></svg>' AS BLOB),
   datetime('now', 'localtime', '-60 days')),
  ('Meal', '102', '0', '', '1', 'SIT-DEMO', 'Kitchen PC', 'image/svg+xml', CAST('<svg xmlns="http://www.w3.org/2000/svg" width="150" height="100" viewBox="0 0 150 100"><rect width="150" height="100" fill="#E9F1F7"/><ellipse cx="75" cy="54" rx="58" ry="38" fill="#FFFFFF" stroke="#C7CED6" stroke-width="3"/><ellipse cx="75" cy="54" rx="42" ry="26" fill="#F4F6F8"/><ellipse cx="62" cy="48" rx="20" ry="13" fill="#F4D03F"/><ellipse cx="90" cy="52" rx="16" ry="11" fill="#C0392B"/><ellipse cx="72" cy="64" rx="14" ry="9" fill="#8E5B3A"/></svg>' AS BLOB),
   datetime('now', 'localtime', '-60 days')),
  ('Meal', '103', '0', '', '1', 'SIT-DEMO', 'Kitchen PC', 'image/svg+xml', CAST('<svg xmlns="http://www.w3.org/2000/svg" width="150" height="100" viewBox="0 0 150 100"><rect width="150" height="100" fill="#E9F1F7"/><ellipse cx="75" cy="54" rx="58" ry="38" fill="#FFFFFF" stroke="#C7CED6" stroke-width="3"/><ellipse cx="75" cy="54" rx="42" ry="26" fill="#F4F6F8"/><ellipse cx="62" cy="48" rx="20" ry="13" fill="#F7DC6F"/><ellipse cx="90" cy="52" rx="16" ry="11" fill="#D4A373"/></svg>' AS BLOB),
   datetime('now', 'localtime', '-60 days')),
  ('Meal', '201', '0', '', '1', 'SIT-DEMO', 'Kitchen PC', 'image/svg+xml', CAST('<svg xmlns="http://www.w3.org/2000/svg" width="150" height="100" viewBox="0 0 150 100"><rect width="150" height="100" fill="#E9F1F7"/><ellipse cx="75" cy="54" rx="58" ry="38" fill="#FFFFFF" stroke="#C7CED6" stroke-width="3"/><ellipse cx="75" cy="54" rx="42" ry="26" fill="#F4F6F8"/><ellipse cx="62" cy="48" rx="20" ry="13" fill="#D4A373"/><ellipse cx="90" cy="52" rx="16" ry="11" fill="#E67E22"/><ellipse cx="72" cy="64" rx="14" ry="9" fill="#F0E0C0"/></svg>' AS BLOB),
   datetime('now', 'localtime', '-60 days')),
  ('Meal', '202', '0', '', '1', 'SIT-DEMO', 'Kitchen PC', 'image/svg+xml', CAST('<svg xmlns="http://www.w3.org/2000/svg" width="150" height="100" viewBox="0 0 150 100"><rect width="150" height="100" fill="#E9F1F7"/><ellipse cx="75" cy="54" rx="58" ry="38" fill="#FFFFFF" stroke="#C7CED6" stroke-width="3"/><ellipse cx="75" cy="54" rx="42" ry="26" fill="#F4F6F8"/><ellipse cx="62" cy="48" rx="20" ry="13" fill="#F3E5AB"/><ellipse cx="90" cy="52" rx="16" ry="11" fill="#6B8E23"/><ellipse cx="72" cy="64" rx="14" ry="9" fill="#8B4513"/></svg>' AS BLOB),
   datetime('now', 'localtime', '-60 days')),
  ('Meal', '203', '0', '', '1', 'SIT-DEMO', 'Kitchen PC', 'image/svg+xml', CAST('<svg xmlns="http://www.w3.org/2000/svg" width="150" height="100" viewBox="0 0 150 100"><rect width="150" height="100" fill="#E9F1F7"/><ellipse cx="75" cy="54" rx="58" ry="38" fill="#FFFFFF" stroke="#C7CED6" stroke-width="3"/><ellipse cx="75" cy="54" rx="42" ry="26" fill="#F4F6F8"/><ellipse cx="62" cy="48" rx="20" ry="13" fill="#F9E79F"/><ellipse cx="90" cy="52" rx="16" ry="11" fill="#58D68D"/></svg>' AS BLOB),
   datetime('now', 'localtime', '-60 days')),
  ('Meal', '204', '0', '', '1', 'SIT-DEMO', 'Kitchen PC', 'image/svg+xml', CAST('<svg xmlns="http://www.w3.org/2000/svg" width="150" height="100" viewBox="0 0 150 100"><rect width="150" height="100" fill="#E9F1F7"/><ellipse cx="75" cy="54" rx="58" ry="38" fill="#FFFFFF" stroke="#C7CED6" stroke-width="3"/><ellipse cx="75" cy="54" rx="42" ry="26" fill="#F4F6F8"/><ellipse cx="62" cy="48" rx="20" ry="13" fill="#FDFEFE"/><ellipse cx="90" cy="52" rx="16" ry="11" fill="#27AE60"/><ellipse cx="72" cy="64" rx="14" ry="9" fill="#F5CBA7"/></svg>' AS BLOB),
   datetime('now', 'localtime', '-60 days')),
  ('Meal', '401', '0', '', '1', 'SIT-DEMO', 'Kitchen PC', 'image/svg+xml', CAST('<svg xmlns="http://www.w3.org/2000/svg" width="150" height="100" viewBox="0 0 150 100"><rect width="150" height="100" fill="#E9F1F7"/><ellipse cx="75" cy="54" rx="58" ry="38" fill="#FFFFFF" stroke="#C7CED6" stroke-width="3"/><ellipse cx="75" cy="54" rx="42" ry="26" fill="#F4F6F8"/><ellipse cx="62" cy="48" rx="20" ry="13" fill="#E59866"/><ellipse cx="90" cy="52" rx="16" ry="11" fill="#F7DC6F"/></svg>' AS BLOB),
   datetime('now', 'localtime', '-60 days')),
  ('Meal', '402', '0', '', '1', 'SIT-DEMO', 'Kitchen PC', 'image/svg+xml', CAST('<svg xmlns="http://www.w3.org/2000/svg" width="150" height="100" viewBox="0 0 150 100"><rect width="150" height="100" fill="#E9F1F7"/><ellipse cx="75" cy="54" rx="58" ry="38" fill="#FFFFFF" stroke="#C7CED6" stroke-width="3"/><ellipse cx="75" cy="54" rx="42" ry="26" fill="#F4F6F8"/><ellipse cx="62" cy="48" rx="20" ry="13" fill="#FBFCFC"/><ellipse cx="90" cy="52" rx="16" ry="11" fill="#C0392B"/></svg>' AS BLOB),
   datetime('now', 'localtime', '-60 days')),
  ('Meal', '403', '0', '', '1', 'SIT-DEMO', 'Kitchen PC', 'image/svg+xml', CAST('<svg xmlns="http://www.w3.org/2000/svg" width="150" height="100" viewBox="0 0 150 100"><rect width="150" height="100" fill="#E9F1F7"/><ellipse cx="75" cy="54" rx="58" ry="38" fill="#FFFFFF" stroke="#C7CED6" stroke-width="3"/><ellipse cx="75" cy="54" rx="42" ry="26" fill="#F4F6F8"/><ellipse cx="62" cy="48" rx="20" ry="13" fill="#F5B041"/><ellipse cx="90" cy="52" rx="16" ry="11" fill="#E74C3C"/><ellipse cx="72" cy="64" rx="14" ry="9" fill="#58D68D"/></svg>' AS BLOB),
   datetime('now', 'localtime', '-60 days')),
  ('Meal', '501', '0', '', '1', 'SIT-DEMO', 'Kitchen PC', 'image/svg+xml', CAST('<svg xmlns="http://www.w3.org/2000/svg" width="150" height="100" viewBox="0 0 150 100"><rect width="150" height="100" fill="#E9F1F7"/><ellipse cx="75" cy="54" rx="58" ry="38" fill="#FFFFFF" stroke="#C7CED6" stroke-width="3"/><ellipse cx="75" cy="54" rx="42" ry="26" fill="#F4F6F8"/><ellipse cx="62" cy="48" rx="20" ry="13" fill="#CB4335"/><ellipse cx="90" cy="52" rx="16" ry="11" fill="#E5C07B"/></svg>' AS BLOB),
   datetime('now', 'localtime', '-60 days')),
  ('Meal', '502', '0', '', '1', 'SIT-DEMO', 'Kitchen PC', 'image/svg+xml', CAST('<svg xmlns="http://www.w3.org/2000/svg" width="150" height="100" viewBox="0 0 150 100"><rect width="150" height="100" fill="#E9F1F7"/><ellipse cx="75" cy="54" rx="58" ry="38" fill="#FFFFFF" stroke="#C7CED6" stroke-width="3"/><ellipse cx="75" cy="54" rx="42" ry="26" fill="#F4F6F8"/><ellipse cx="62" cy="48" rx="20" ry="13" fill="#F5CBA7"/><ellipse cx="90" cy="52" rx="16" ry="11" fill="#F1948A"/></svg>' AS BLOB),
   datetime('now', 'localtime', '-60 days')),
  ('Meal', '503', '0', '', '1', 'SIT-DEMO', 'Kitchen PC', 'image/svg+xml', CAST('<svg xmlns="http://www.w3.org/2000/svg" width="150" height="100" viewBox="0 0 150 100"><rect width="150" height="100" fill="#E9F1F7"/><ellipse cx="75" cy="54" rx="58" ry="38" fill="#FFFFFF" stroke="#C7CED6" stroke-width="3"/><ellipse cx="75" cy="54" rx="42" ry="26" fill="#F4F6F8"/><ellipse cx="62" cy="48" rx="20" ry="13" fill="#A0522D"/><ellipse cx="90" cy="52" rx="16" ry="11" fill="#F4D03F"/></svg>' AS BLOB),
   datetime('now', 'localtime', '-60 days')),
  ('Meal', '701', '0', '', '1', 'SIT-DEMO', 'Kitchen PC', 'image/svg+xml', CAST('<svg xmlns="http://www.w3.org/2000/svg" width="150" height="100" viewBox="0 0 150 100"><rect width="150" height="100" fill="#E9F1F7"/><ellipse cx="75" cy="54" rx="58" ry="38" fill="#FFFFFF" stroke="#C7CED6" stroke-width="3"/><ellipse cx="75" cy="54" rx="42" ry="26" fill="#F4F6F8"/><ellipse cx="62" cy="48" rx="20" ry="13" fill="#F9E79F"/><ellipse cx="90" cy="52" rx="16" ry="11" fill="#E74C3C"/><ellipse cx="72" cy="64" rx="14" ry="9" fill="#FDFEFE"/></svg>' AS BLOB),
   datetime('now', 'localtime', '-60 days')),
  ('Meal', '702', '0', '', '1', 'SIT-DEMO', 'Kitchen PC', 'image/svg+xml', CAST('<svg xmlns="http://www.w3.org/2000/svg" width="150" height="100" viewBox="0 0 150 100"><rect width="150" height="100" fill="#E9F1F7"/><ellipse cx="75" cy="54" rx="58" ry="38" fill="#FFFFFF" stroke="#C7CED6" stroke-width="3"/><ellipse cx="75" cy="54" rx="42" ry="26" fill="#F4F6F8"/><ellipse cx="62" cy="48" rx="20" ry="13" fill="#F5B7B1"/><ellipse cx="90" cy="52" rx="16" ry="11" fill="#FDFEFE"/></svg>' AS BLOB),
   datetime('now', 'localtime', '-60 days'));

-- What a resident chose for a meal of a day, and who took the choice.
CREATE TABLE ResidentMenuChoice (
  ChoiceID INTEGER PRIMARY KEY,
  ClientID INTEGER NOT NULL REFERENCES Resident (ClientID),
  MealDate TEXT NOT NULL,  -- ISO date
  MealTypeID INTEGER NOT NULL REFERENCES MenuMealType (MealTypeID),
  MealID INTEGER NOT NULL REFERENCES MenuMeal (MealID),
  ExtraInfo TEXT NOT NULL,
  StaffID INTEGER NOT NULL,
  EnteredAt TEXT NOT NULL
);

