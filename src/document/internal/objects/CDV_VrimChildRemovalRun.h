// A run of children taken out of their containers one after the other (a deletion of many
// selected objects, the redo of one, the undo of a large addition): while it lasts each removed
// child leaves its container at once as far as the container's answers go (the child's index,
// the count of children left, the child's own parent), but the container's list is compacted
// once, when the run ends or the container is settled, in one pass that keeps the order of the
// children that stay, instead of a shift of the list for every child. Meanwhile nothing but
// removals, IndexOfChild and RemainingChildCount may read a touched container's list, and
// nothing may be added to it; Settle() brings one container's list up to date at once. Each
// thread has its own run (importers build objects on worker threads); runs do not nest.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class CDV_VrimObject;

class CDV_VrimChildRemovalRun
{
public:
  CDV_VrimChildRemovalRun();
  // Compacts every touched container's list, then brings its bounds up to date.
  ~CDV_VrimChildRemovalRun();
  CDV_VrimChildRemovalRun(const CDV_VrimChildRemovalRun&) = delete;
  CDV_VrimChildRemovalRun& operator=(const CDV_VrimChildRemovalRun&) = delete;

  // Whether a run is open on this thread.
  static bool IsOpen();
  // The number of children the container keeps once the removals waiting in the run are done.
  static int64_t RemainingChildCount(const CDV_VrimObject* container);
  // Compacts the container's list now (its bounds follow as after a removal); without a bounds
  // batch open, every touched list.
  static void Settle(CDV_VrimObject* container);
  // Compacts every touched container's list now.
  static void SettleAll();

  // Within a run: the child's index in the container as the removals so far leave it (-1 when
  // it is not or no longer listed), answered true; false when the run has not touched the
  // container (its list is then as it stands).
  static bool IndexOf(const CDV_VrimObject* container, const void* child, int64_t& index);
  // Within a run: the child's index as IndexOf answers it, the child then recorded as removed
  // from the container (unless it was not listed: -1), answered true; false without a run (the
  // caller removes the child itself).
  static bool Remove(CDV_VrimObject* container, const CDV_VrimObject* child, int64_t& index);

private:
  struct Container;
  Container& Touch(CDV_VrimObject* container);
  static bool Compact(Container& state);
  static void FollowUp(CDV_VrimObject* container);

  std::unordered_map<const CDV_VrimObject*, std::unique_ptr<Container>> m_mapContainers;
  std::vector<Container*> m_vecTouched;  // in the order touched
};
