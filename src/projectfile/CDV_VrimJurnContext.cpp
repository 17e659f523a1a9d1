/*
 * Holds what a read can settle only later: selections and actions wait under an object id until
 * that object turns up, and missing files gather their users by name. Matching has to come between
 * adding and applying a selection. Pending actions are owned here and deleted when run, replaced
 * or cleared.
 */
#include "projectfile/CDV_VrimJurnContext.h"

#include <algorithm>

#include "document/objects/CDV_VrimObject.h"
#include "document/selection/CDV_VrimSelection.h"

CDV_VrimJurnContext::CDV_VrimJurnContext() = default;

CDV_VrimJurnContext::~CDV_VrimJurnContext()
{
  Clear();
}

// Flag 8 counts only together with 1: 9 gives 4 | 32 = 36, while 8 alone gives 0.
uint64_t VrimJurnReadContextFlags(uint64_t readFlags)
{
  uint64_t word = 0;
  if (readFlags & 1)
  {
    word |= kVrimJurnReadMerge;
    if (readFlags & 8)
      word |= kVrimJurnReadMergeSingle;
  }
  if (readFlags & 2)
    word |= kVrimJurnReadAppend;
  if (readFlags & 4)
    word |= kVrimJurnReadReplace;
  return word;
}

void CDV_VrimJurnContext::Clear()
{
  for (auto& entry : m_mapPendingActions)
    delete entry.second;
  m_mapPendingActions.clear();
  m_mapFontNames.clear();
  m_mapMissingImages.clear();
  m_mapMissingCsvFiles.clear();
  m_vecPendingSelection.clear();
  m_mapPendingIds.clear();
}

bool CDV_VrimJurnContext::AddFontName(const char* name)
{
  if (!name)
    return false;
  return m_mapFontNames.emplace(name, nullptr).second;
}

void CDV_VrimJurnContext::AddMissingImage(const char* fileName, CDV_VrimObject* image)
{
  if (!fileName)
    return;
  m_mapMissingImages[fileName].objects.push_back(image);
}

void CDV_VrimJurnContext::AddMissingCsvFile(const char* fileName, CDV_VrimTemplateDataSource* source)
{
  if (!fileName)
    return;
  m_mapMissingCsvFiles[fileName].sources.push_back(source);
}

void CDV_VrimJurnContext::AddPendingSelection(int64_t id)
{
  // The size before push_back is the index of the new entry; unlike a pointer, it survives growth
  // of the vector.
  m_mapPendingIds[id].push_back(m_vecPendingSelection.size());
  m_vecPendingSelection.push_back({id, nullptr});
}

void CDV_VrimJurnContext::MatchPendingSelection(CDV_VrimObject* object)
{
  if (!object)
    return;
  // The first entry of the id that has no object yet takes it.
  const auto it = m_mapPendingIds.find(object->m_nId);
  if (it == m_mapPendingIds.end())
    return;
  // Selected ids 5, 9, 5 leave indices 0 and 2 under id 5: the first object takes entry 0, the
  // second entry 2.
  m_vecPendingSelection[it->second.front()].object = object;
  it->second.erase(it->second.begin());
  // An emptied list must go, because front() above needs at least one index.
  if (it->second.empty())
    m_mapPendingIds.erase(it);
}

void CDV_VrimJurnContext::ApplyPendingSelection(CDV_VrimSelection* selection)
{
  if (selection)
  {
    selection->DeselectAll();
    std::vector<CDV_VrimObject*> objects;
    objects.reserve(m_vecPendingSelection.size());
    for (auto& entry : m_vecPendingSelection)
    {
      if (entry.object)
        objects.push_back(entry.object);
    }
    // As one AddObject after the other, in one pass over the selection.
    selection->AddObjects(objects, false);
  }
  m_vecPendingSelection.clear();
  m_mapPendingIds.clear();
}

void CDV_VrimJurnContext::AddPendingAction(int64_t id, CDV_VrimJurnPendingAction* action)
{
  if (!action)
    return;
  auto it = m_mapPendingActions.find(id);
  if (it != m_mapPendingActions.end())
  {
    delete it->second;
    it->second = action;
    return;
  }
  m_mapPendingActions.emplace(id, action);
}

void CDV_VrimJurnContext::RunPendingAction(CDV_VrimObject* object)
{
  if (!object)
    return;
  auto it = m_mapPendingActions.find(object->m_nId);
  CDV_VrimObject* target = object;
  if (it == m_mapPendingActions.end() && object->m_nKind == kVrimKindFolder && object->GetChildCount() > 0)
  {
    // A folder without an action of its own passes the turn to its first child, which the action
    // then runs on.
    target = object->GetChild(0);
    if (target)
      it = m_mapPendingActions.find(target->m_nId);
  }
  if (it == m_mapPendingActions.end())
    return;
  CDV_VrimJurnPendingAction* action = it->second;
  // Taken out before Run, so an action added for the same id meanwhile does not delete the one
  // still running.
  m_mapPendingActions.erase(it);
  action->Run(target);
  delete action;
}
