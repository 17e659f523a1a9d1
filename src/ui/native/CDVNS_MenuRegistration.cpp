/*
 * Calls the registration functions of the menu, cursor, tree, list view and split bar parts in
 * turn, menus first.
 */
#include "ui/native/internal/CDVNS_MenuRegistration.h"

#include "ui/native/CDVNS_Cursor.h"
#include "ui/native/CDVNS_ListView.h"
#include "ui/native/CDVNS_Menu.h"
#include "ui/native/CDVNS_SplitBar.h"
#include "ui/native/CDVNS_Tree.h"

void RegisterMenuCursorTreeAndSplitBarPeers()
{
  RegisterMenuPeers();
  RegisterCursorServices();
  RegisterTreePeers();
  RegisterListViewPeers();
  RegisterSplitBarPeers();
}
