#include "document/objects/CDV_VrimParentBoundsBatch.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_set>
#include <utility>

#include "document/objects/CDV_VrimObject.h"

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
// Containers whose own rectangles wait for the union of their children, each once.
thread_local std::vector<CDV_VrimObject*> s_vOwnBounds;
thread_local std::unordered_set<CDV_VrimObject*> s_setOwnBounds;
// The container whose refresh is running when the batch ends; its climb waits for the next round.
thread_local CDV_VrimObject* s_pRefreshing = nullptr;

}  // namespace

// The waiting unions, the deepest containers first: a container's union reads its children's
// rectangles, which are then final, as they were when each removal computed its union at once.
void CDV_VrimParentBoundsBatch::SettleWaitingOwnBounds()
{
  if (s_vOwnBounds.empty())
    return;
  std::vector<std::pair<int, CDV_VrimObject*>> order;
  order.reserve(s_vOwnBounds.size());
  for (CDV_VrimObject* container : s_vOwnBounds)
    order.emplace_back(DepthOf(container), container);
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  s_vOwnBounds.clear();
  s_setOwnBounds.clear();
  for (const auto& [depth, container] : order)
    container->BoundsAfterRemovalNow();
}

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
  SettleWaitingOwnBounds();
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

int CDV_VrimParentBoundsBatch::DepthOf(const CDV_VrimObject* object)
{
  int depth = 0;
  for (const CDV_VrimObject* p = object->GetParent(); p; p = p->GetParent())
    ++depth;
  return depth;
}

bool CDV_VrimParentBoundsBatch::IsOpen()
{
  return s_nDepth > 0;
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

bool CDV_VrimParentBoundsBatch::DeferOwnBounds(CDV_VrimObject* container)
{
  if (s_nDepth == 0 || !container)
    return false;
  if (s_setOwnBounds.insert(container).second)
    s_vOwnBounds.push_back(container);
  return true;
}

bool CDV_VrimParentBoundsBatch::SettleOwnBounds(CDV_VrimObject* container)
{
  if (s_setOwnBounds.empty() || s_setOwnBounds.erase(container) == 0)
    return false;
  s_vOwnBounds.erase(std::find(s_vOwnBounds.begin(), s_vOwnBounds.end(), container));
  return true;
}

void CDV_VrimParentBoundsBatch::Forget(CDV_VrimObject* object)
{
  if (s_nDepth == 0)
    return;
  SettleOwnBounds(object);
  if (s_setDeferred.empty())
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
