// The workspace's recent-projects submenu: its own copy of the list, shown as one item per entry
// with the command ids first + i.
#pragma once

#include <cstdint>

#include "settings/CDV_VrimRecentProjects.h"
#include "ui/CDV_Menu.h"

class CDV_VrimRecentProjectsMenu
{
public:
  CDV_VrimRecentProjectsMenu();
  ~CDV_VrimRecentProjectsMenu();

  // Stores the first command id and installs the submenu at the item of the parent menu.
  bool Attach(CDV_Menu& parent, int64_t itemIndex, int64_t firstCommand);
  // One item per entry below GetCount, titled with its path.
  void Rebuild();
  // The entry of a command id of the menu, or null.
  CDV_Path* GetPathForCommand(int64_t id) const;
  bool AddPath(const CDV_Path& path, bool rebuild);
  // Drops the entry of the command, rebuilds and writes the file at once.
  void RemoveCommand(int64_t id);
  void SetMaxCount(uint64_t count, bool rebuild);
  void CopyListFrom(const CDV_VrimRecentProjects& list) { m_List.CopyFrom(list); }
  void CopyListTo(CDV_VrimRecentProjects& list) const { list.CopyFrom(m_List); }

  int64_t GetFirstCommand() const { return m_nFirstCommand; }
  // Items shown (the menu's item count when it has a native menu, else the list's count).
  int64_t GetItemCount();
  CDV_VrimRecentProjects& GetList() { return m_List; }
  CDV_Menu& GetMenu() { return m_Menu; }

private:
  int64_t m_nFirstCommand;
  CDV_VrimRecentProjects m_List;
  CDV_Menu m_Menu;
};
