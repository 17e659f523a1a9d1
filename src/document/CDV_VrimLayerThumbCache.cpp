/*
 * Keeps objects that hold preview bitmaps and, at the end of a pass (BeginPass, MarkUsed for what
 * is needed, EndPass), drops the surplus that went unmarked.
 */
#include "document/internal/CDV_VrimLayerThumbCache.h"

#include <vector>

#include "document/objects/CDV_VrimObject.h"

CDV_VrimLayerThumbCache::~CDV_VrimLayerThumbCache() = default;

void CDV_VrimLayerThumbCache::Init()
{
  m_Entries.clear();
  m_nLimit = 10;
}

void CDV_VrimLayerThumbCache::Add(CDV_VrimObject* object)
{
  if (object)
    m_Entries.emplace(object, 0);
}

void CDV_VrimLayerThumbCache::BeginPass()
{
  for (auto& entry : m_Entries)
    entry.second = 0;
}

void CDV_VrimLayerThumbCache::MarkUsed(CDV_VrimObject* object)
{
  if (!object)
    return;
  auto found = m_Entries.find(object);
  if (found != m_Entries.end())
    found->second = 1;
}

void CDV_VrimLayerThumbCache::EndPass()
{
  std::vector<CDV_VrimObject*> unmarked;
  for (const auto& entry : m_Entries)
    if (entry.second == 0)
      unmarked.push_back(entry.first);
  // Marked entries do not count towards the limit: 13 unmarked entries with a limit of 10 lose
  // three, and with 7 the negative excess skips the loop.
  const int64_t excess = int64_t(unmarked.size()) - m_nLimit;
  for (int64_t i = 0; i < excess; ++i)
  {
    unmarked[size_t(i)]->ReleasePreviewBitmap();
    m_Entries.erase(unmarked[size_t(i)]);
  }
}
