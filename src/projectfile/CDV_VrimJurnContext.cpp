#include "projectfile/CDV_VrimJurnContext.h"

#include <algorithm>

#include "document/objects/CDV_VrimObject.h"
#include "document/selection/CDV_VrimSelection.h"

CDV_VrimJurnContext::CDV_VrimJurnContext() = default;

CDV_VrimJurnContext::~CDV_VrimJurnContext()
{
  Clear();
}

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
  m_vecPendingIds.clear();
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
  m_vecPendingSelection.push_back({id, nullptr});
  m_vecPendingIds.push_back(id);
}

void CDV_VrimJurnContext::MatchPendingSelection(CDV_VrimObject* object)
{
  if (!object)
    return;
  auto it = std::find(m_vecPendingIds.begin(), m_vecPendingIds.end(), object->m_nId);
  if (it == m_vecPendingIds.end())
    return;
  m_vecPendingIds.erase(it);
  for (auto& entry : m_vecPendingSelection)
  {
    if (entry.id == object->m_nId && !entry.object)
    {
      entry.object = object;
      break;
    }
  }
}

void CDV_VrimJurnContext::ApplyPendingSelection(CDV_VrimSelection* selection)
{
  if (selection)
  {
    selection->DeselectAll();
    for (auto& entry : m_vecPendingSelection)
    {
      if (entry.object)
        selection->AddObject(entry.object, false, false);
    }
  }
  m_vecPendingSelection.clear();
  m_vecPendingIds.clear();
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
    target = object->GetChild(0);
    if (target)
      it = m_mapPendingActions.find(target->m_nId);
  }
  if (it == m_mapPendingActions.end())
    return;
  CDV_VrimJurnPendingAction* action = it->second;
  m_mapPendingActions.erase(it);
  action->Run(target);
  delete action;
}
