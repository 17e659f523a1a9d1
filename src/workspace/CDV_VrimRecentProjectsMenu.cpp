/*
 * Keeps a submenu of recent paths in step with a stored list. A command id is the first command
 * plus the entry's position, so ids change meaning whenever the list does, and Rebuild must follow
 * such a change before the menu is used again.
 */
#include "workspace/internal/CDV_VrimRecentProjectsMenu.h"

CDV_VrimRecentProjectsMenu::CDV_VrimRecentProjectsMenu() : m_nFirstCommand(5000) {}

CDV_VrimRecentProjectsMenu::~CDV_VrimRecentProjectsMenu() = default;

bool CDV_VrimRecentProjectsMenu::Attach(CDV_Menu& parent, int64_t itemIndex, int64_t firstCommand)
{
  m_nFirstCommand = firstCommand;
  return parent.GetSubMenu(itemIndex, m_Menu);
}

void CDV_VrimRecentProjectsMenu::Rebuild()
{
  m_Menu.RemoveAllItems();
  const int64_t count = m_List.GetCount();
  for (int64_t i = 0; i < count; ++i)
    m_Menu.AppendItem(m_nFirstCommand + i, m_List.GetAt(i)->GetPathString().c_str());
}

// The menu's own count is used once it has a native peer; before that, the list's count stands in.
int64_t CDV_VrimRecentProjectsMenu::GetItemCount()
{
  return m_Menu.GetNativePeer() ? m_Menu.GetItemCount() : m_List.GetCount();
}

CDV_Path* CDV_VrimRecentProjectsMenu::GetPathForCommand(int64_t id) const
{
  auto* self = const_cast<CDV_VrimRecentProjectsMenu*>(this);
  // With a first command of 5000 and three items, ids 5000 to 5002 are accepted, and 5001 yields
  // entry 1.
  if (id < m_nFirstCommand || id >= m_nFirstCommand + self->GetItemCount())
    return nullptr;
  return m_List.GetAt(id - m_nFirstCommand);
}

bool CDV_VrimRecentProjectsMenu::AddPath(const CDV_Path& path, bool rebuild)
{
  m_List.Add(path);
  if (rebuild)
    Rebuild();
  return true;
}

void CDV_VrimRecentProjectsMenu::RemoveCommand(int64_t id)
{
  if (id < m_nFirstCommand || id >= m_nFirstCommand + GetItemCount())
    return;
  // The list goes first: if it refuses, the menu and the saved list stay untouched. The rebuild
  // then renumbers the entries behind the removed one.
  if (!m_List.RemoveAt(id - m_nFirstCommand))
    return;
  m_Menu.RemoveItem(id - m_nFirstCommand, true);
  Rebuild();
  m_List.Save();
}

void CDV_VrimRecentProjectsMenu::SetMaxCount(uint64_t count, bool rebuild)
{
  m_List.SetMaxCount(count);
  if (rebuild)
    Rebuild();
}
