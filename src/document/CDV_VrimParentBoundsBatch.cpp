#include "document/CDV_VrimParentBoundsBatch.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_set>
#include <utility>

#include "document/CDV_VrimObject.h"

namespace {

using Entry = std::pair<CDV_VrimObject*, bool>;

struct EntryHash
{
  size_t operator()(const Entry& e) const
  {
    return std::hash<const void*>()(e.first) ^ (e.second ? 0x9e3779b97f4a7c15ULL : 0);
  }
};

// Each thread batches its own changes (importers build their objects on worker threads).
thread_local int s_nDepth = 0;
thread_local std::vector<Entry> s_vDeferred;  // not owned, each once, in the order deferred
thread_local std::unordered_set<Entry, EntryHash> s_setDeferred;
// The container whose refresh is running when the batch ends; its climb waits for the next round.
thread_local CDV_VrimObject* s_pRefreshing = nullptr;

}  // namespace

CDV_VrimParentBoundsBatch::CDV_VrimParentBoundsBatch() : m_bOutermost(s_nDepth == 0)
{
  ++s_nDepth;
}

CDV_VrimParentBoundsBatch::~CDV_VrimParentBoundsBatch()
{
  if (!m_bOutermost)
  {
    --s_nDepth;
    return;
  }
  // A child's refresh unions its container's children and climbs to the root, as it would have
  // done for each change. The climb is itself deferred, one level per round, so that a container
  // shared by many refreshed children (a page or folder of many groups) is unioned once per
  // round rather than once per child.
  while (!s_vDeferred.empty())
  {
    std::vector<Entry> parents;
    parents.swap(s_vDeferred);
    s_setDeferred.clear();
    for (const auto& [parent, internal] : parents) {
      if (parent->m_vecChildren.empty())
        continue;
      s_pRefreshing = parent;
      if (internal)
        parent->m_vecChildren.front()->UpdateParentBounds();
      else
        parent->m_vecChildren.front()->RefreshParentBounds();
    }
    s_pRefreshing = nullptr;
  }
  --s_nDepth;
}

bool CDV_VrimParentBoundsBatch::Defer(CDV_VrimObject* parent, bool internal)
{
  if (s_nDepth == 0 || !parent || parent == s_pRefreshing)
    return false;
  const Entry entry{parent, internal};
  if (s_setDeferred.insert(entry).second)
    s_vDeferred.push_back(entry);
  return true;
}

void CDV_VrimParentBoundsBatch::Forget(CDV_VrimObject* object)
{
  if (s_nDepth == 0 || s_setDeferred.empty())
    return;
  bool listed = false;
  for (bool internal : {false, true})
    listed = s_setDeferred.erase(Entry{object, internal}) > 0 || listed;
  if (listed)
    s_vDeferred.erase(std::remove_if(s_vDeferred.begin(), s_vDeferred.end(),
                                     [object](const Entry& e) { return e.first == object; }),
                      s_vDeferred.end());
  if (s_pRefreshing == object)
    s_pRefreshing = nullptr;
}
