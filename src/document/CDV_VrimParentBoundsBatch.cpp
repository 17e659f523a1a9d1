#include "document/CDV_VrimParentBoundsBatch.h"

#include <algorithm>

#include "document/CDV_VrimObject.h"

namespace {

// Each thread batches its own changes (importers build their objects on worker threads).
thread_local int s_nDepth = 0;
thread_local std::vector<std::pair<CDV_VrimObject*, bool>> s_vDeferred;  // not owned, each once

}  // namespace

CDV_VrimParentBoundsBatch::CDV_VrimParentBoundsBatch() : m_bOutermost(s_nDepth == 0)
{
  ++s_nDepth;
}

CDV_VrimParentBoundsBatch::~CDV_VrimParentBoundsBatch()
{
  --s_nDepth;
  if (!m_bOutermost)
    return;
  std::vector<std::pair<CDV_VrimObject*, bool>> parents;
  parents.swap(s_vDeferred);
  // A child's refresh unions its container's children and climbs to the root, as it would
  // have done for each change.
  for (const auto& [parent, internal] : parents) {
    if (parent->m_vecChildren.empty())
      continue;
    if (internal)
      parent->m_vecChildren.front()->UpdateParentBounds();
    else
      parent->m_vecChildren.front()->RefreshParentBounds();
  }
}

bool CDV_VrimParentBoundsBatch::Defer(CDV_VrimObject* parent, bool internal)
{
  if (s_nDepth == 0 || !parent)
    return false;
  const std::pair<CDV_VrimObject*, bool> entry{parent, internal};
  if (std::find(s_vDeferred.begin(), s_vDeferred.end(), entry) == s_vDeferred.end())
    s_vDeferred.push_back(entry);
  return true;
}
