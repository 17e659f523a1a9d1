/*
 * Keeps three vectors of font names and answers each change with the index it touched. Favourites
 * and fonts in use are found by binary search, so every insertion must go in at the lower bound to
 * keep them sorted. Recent fonts are ordered by age and searched from end to end. Only the fonts
 * in use carry a change flag, which ReadInUseChanged hands over and resets.
 */
#include "workspace/sections/CDV_VrimWorkspaceFontLists.h"

#include <algorithm>

DV_FONTLISTCHANGE CDV_VrimWorkspaceFontLists::AddFavorite(const std::string& name)
{
  DV_FONTLISTCHANGE change;
  auto it = std::lower_bound(m_vFavorites.begin(), m_vFavorites.end(), name);
  if (it != m_vFavorites.end() && *it == name)
    return change;
  // The index is taken before the insertion, which invalidates the iterator.
  change.index = it - m_vFavorites.begin();
  change.added = true;
  m_vFavorites.insert(it, name);
  return change;
}

DV_FONTLISTCHANGE CDV_VrimWorkspaceFontLists::RemoveFavorite(const std::string& name)
{
  DV_FONTLISTCHANGE change;
  auto it = std::lower_bound(m_vFavorites.begin(), m_vFavorites.end(), name);
  if (it == m_vFavorites.end() || *it != name)
    return change;
  change.index = it - m_vFavorites.begin();
  m_vFavorites.erase(it);
  return change;
}

DV_FONTLISTCHANGE CDV_VrimWorkspaceFontLists::AddInUse(const std::string& name)
{
  DV_FONTLISTCHANGE change;
  auto it = std::lower_bound(m_vInUse.begin(), m_vInUse.end(), name,
                             [](const InUse& entry, const std::string& key) { return entry.name < key; });
  change.index = it - m_vInUse.begin();
  change.added = true;
  // Adding one name twice leaves a single entry with count 2, and both calls report the same index
  // if nothing else changed between them.
  if (it != m_vInUse.end() && it->name == name)
    ++it->count;
  else
    m_vInUse.insert(it, InUse{name, 1});
  m_bInUseChanged = true;
  return change;
}

DV_FONTLISTCHANGE CDV_VrimWorkspaceFontLists::ReleaseInUse(const std::string& name)
{
  DV_FONTLISTCHANGE change;
  auto it = std::lower_bound(m_vInUse.begin(), m_vInUse.end(), name,
                             [](const InUse& entry, const std::string& key) { return entry.name < key; });
  if (it == m_vInUse.end() || it->name != name)
    return change;
  change.index = it - m_vInUse.begin();
  // A count of 2 drops to 1 and the entry stays; a count of 1 drops to 0 and the entry is erased.
  if (--it->count > 0)
  {
    change.added = true;  // still in use: the entry stays
  }
  else
  {
    change.added = false;
    m_vInUse.erase(it);
  }
  m_bInUseChanged = true;
  return change;
}

DV_FONTLISTCHANGE CDV_VrimWorkspaceFontLists::AddRecent(const std::string& name)
{
  DV_FONTLISTCHANGE change;
  if (std::find(m_vRecent.begin(), m_vRecent.end(), name) != m_vRecent.end())
    return change;
  // Cutting before the insertion drops the oldest font: 10 entries grow to 11, and 11 are cut to
  // 10 and grow to 11 again.
  if (m_vRecent.size() > kRecentLimit)
    m_vRecent.resize(kRecentLimit);
  m_vRecent.insert(m_vRecent.begin(), name);
  change.index = static_cast<int64_t>(m_vRecent.size()) - 1;
  change.added = true;
  return change;
}

int64_t CDV_VrimWorkspaceFontLists::GetUseCount(const std::string& name) const
{
  for (const InUse& entry : m_vInUse)
    if (entry.name == name)
      return entry.count;
  return 0;
}

bool CDV_VrimWorkspaceFontLists::ReadInUseChanged()
{
  bool changed = m_bInUseChanged;
  m_bInUseChanged = false;
  return changed;
}
