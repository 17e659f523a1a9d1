#include "document/internal/objects/CDV_VrimChildRemovalRun.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimParentBoundsBatch.h"

namespace {

thread_local CDV_VrimChildRemovalRun* t_pRun = nullptr;

}  // namespace

// One touched container: where each child stood in its list when the run first touched it, which
// of those places were emptied, and a Fenwick tree of the emptied places, so that a child's index
// now is its first place less the emptied places before it.
struct CDV_VrimChildRemovalRun::Container
{
  CDV_VrimObject* container = nullptr;
  std::unordered_map<const void*, size_t> places;
  std::vector<uint8_t> removed;
  std::vector<int64_t> tree;  // 1-based
  int64_t removedCount = 0;

  int64_t RemovedBefore(size_t place) const
  {
    int64_t sum = 0;
    for (size_t i = place; i > 0; i -= i & (~i + 1))
      sum += tree[i];
    return sum;
  }
  void MarkRemoved(size_t place)
  {
    removed[place] = 1;
    ++removedCount;
    for (size_t i = place + 1; i < tree.size(); i += i & (~i + 1))
      ++tree[i];
  }
  int64_t IndexOf(const void* child) const
  {
    const auto it = places.find(child);
    if (it == places.end() || removed[it->second])
      return -1;
    return static_cast<int64_t>(it->second) - RemovedBefore(it->second);
  }
};

CDV_VrimChildRemovalRun::CDV_VrimChildRemovalRun()
{
  if (!t_pRun)
    t_pRun = this;
}

CDV_VrimChildRemovalRun::~CDV_VrimChildRemovalRun()
{
  if (t_pRun != this)
    return;
  SettleAll();
  t_pRun = nullptr;
}

bool CDV_VrimChildRemovalRun::IsOpen()
{
  return t_pRun != nullptr;
}

CDV_VrimChildRemovalRun::Container& CDV_VrimChildRemovalRun::Touch(CDV_VrimObject* container)
{
  std::unique_ptr<Container>& slot = m_mapContainers[container];
  if (!slot)
  {
    slot = std::make_unique<Container>();
    slot->container = container;
    const std::vector<CDV_VrimObject*>& children = container->m_vecChildren;
    slot->places.reserve(children.size());
    for (size_t i = 0; i < children.size(); ++i)
      slot->places.try_emplace(children[i], i);
    slot->removed.assign(children.size(), 0);
    slot->tree.assign(children.size() + 1, 0);
    m_vecTouched.push_back(slot.get());
  }
  return *slot;
}

bool CDV_VrimChildRemovalRun::IndexOf(const CDV_VrimObject* container, const void* child, int64_t& index)
{
  if (!t_pRun)
    return false;
  const auto it = t_pRun->m_mapContainers.find(container);
  if (it == t_pRun->m_mapContainers.end())
    return false;
  index = it->second->IndexOf(child);
  return true;
}

bool CDV_VrimChildRemovalRun::Remove(CDV_VrimObject* container, const CDV_VrimObject* child, int64_t& index)
{
  if (!t_pRun || !container)
    return false;
  Container& state = t_pRun->Touch(container);
  index = state.IndexOf(child);
  if (index >= 0)
    state.MarkRemoved(state.places.find(child)->second);
  return true;
}

int64_t CDV_VrimChildRemovalRun::RemainingChildCount(const CDV_VrimObject* container)
{
  if (!container)
    return 0;
  const int64_t listed = static_cast<int64_t>(container->m_vecChildren.size());
  if (!t_pRun)
    return listed;
  const auto it = t_pRun->m_mapContainers.find(container);
  return it == t_pRun->m_mapContainers.end() ? listed : listed - it->second->removedCount;
}

// The kept children in their order; answers whether any child went.
bool CDV_VrimChildRemovalRun::Compact(Container& state)
{
  std::vector<CDV_VrimObject*>& children = state.container->m_vecChildren;
  if (state.removedCount == 0)
    return false;
  size_t kept = 0;
  if (children.size() == state.removed.size())
  {
    for (size_t i = 0; i < children.size(); ++i)
      if (!state.removed[i])
        children[kept++] = children[i];
  }
  else
  {
    // The list changed behind the run's back: the removed children go by their pointers.
    std::unordered_set<const void*> gone;
    for (const auto& [child, place] : state.places)
      if (state.removed[place])
        gone.insert(child);
    for (CDV_VrimObject* child : children)
      if (!gone.count(child))
        children[kept++] = child;
  }
  children.resize(kept);
  return true;
}

// The container's own rectangles, its change mark and its ancestors' bounds follow as after a
// removal (the ancestors' lists must stand as they are, or a bounds batch be open).
void CDV_VrimChildRemovalRun::FollowUp(CDV_VrimObject* container)
{
  container->BoundsAfterRemoval();
  container->Invalidate();
  container->RefreshParentBounds();
}

void CDV_VrimChildRemovalRun::Settle(CDV_VrimObject* container)
{
  if (!t_pRun || !container)
    return;
  const auto it = t_pRun->m_mapContainers.find(container);
  if (it == t_pRun->m_mapContainers.end())
    return;
  // Without a bounds batch the ancestors' refresh reads their lists at once: they are all
  // brought up to date.
  if (!CDV_VrimParentBoundsBatch::IsOpen())
  {
    SettleAll();
    return;
  }
  std::unique_ptr<Container> state = std::move(it->second);
  t_pRun->m_mapContainers.erase(it);
  t_pRun->m_vecTouched.erase(std::find(t_pRun->m_vecTouched.begin(), t_pRun->m_vecTouched.end(), state.get()));
  if (Compact(*state))
    FollowUp(container);
}

void CDV_VrimChildRemovalRun::SettleAll()
{
  CDV_VrimChildRemovalRun* run = t_pRun;
  if (!run)
    return;
  // Every list first, then the rectangles, the deepest containers first, as their removals would
  // have left them for their ancestors.
  std::vector<std::pair<int, Container*>> order;
  order.reserve(run->m_vecTouched.size());
  for (Container* state : run->m_vecTouched)
    order.emplace_back(CDV_VrimParentBoundsBatch::DepthOf(state->container), state);
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::unordered_map<const CDV_VrimObject*, std::unique_ptr<Container>> states;
  states.swap(run->m_mapContainers);
  run->m_vecTouched.clear();
  std::vector<CDV_VrimObject*> changed;
  for (const auto& entry : order)
    if (Compact(*entry.second))
      changed.push_back(entry.second->container);
  for (CDV_VrimObject* container : changed)
    FollowUp(container);
}
