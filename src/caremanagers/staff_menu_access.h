#pragma once
// Who may open the staff menu: the home's own staff whose site grants them
// the menu (StaffMenu_Access 1, read by the home screen). Agency workers
// never may. Every way into the staff menu applies the same tests.
namespace caremanagers {

// Opens "staff2", or tells the person why not.
void OpenStaffMenu();

}  // namespace caremanagers
