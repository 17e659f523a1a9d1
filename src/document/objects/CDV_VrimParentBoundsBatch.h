// A batch of object changes whose containers' bounds are brought up to date once at the end
// instead of after every object: moving many objects of a large page then unions the page's
// top-level bounds once per step, not once per moved object. A container that loses children
// inside a batch gathers its own rectangles from the remaining children once, when the batch
// closes, rather than after every removal. A batch belongs to the thread that opened it; batches
// nest and the outermost one refreshes. Containers must outlive the batch.
#pragma once

#include <vector>

class CDV_VrimObject;

class CDV_VrimParentBoundsBatch
{
public:
  CDV_VrimParentBoundsBatch();
  // Refreshes every container that a change inside the batch touched, then their ancestors.
  ~CDV_VrimParentBoundsBatch();
  CDV_VrimParentBoundsBatch(const CDV_VrimParentBoundsBatch&) = delete;
  CDV_VrimParentBoundsBatch& operator=(const CDV_VrimParentBoundsBatch&) = delete;

  // While a batch is open: remembers the container and answers true (its refresh waits).
  // `internal` tells which refresh waits: the one over the children's own bounds (UpdateBounds)
  // or the one over their answered bounds (RefreshParentBounds).
  static bool Defer(CDV_VrimObject* parent, bool internal = false);
  // While a batch is open: remembers that the container's own rectangles wait for the union of
  // its remaining children (what a removal would compute at once) and answers true.
  static bool DeferOwnBounds(CDV_VrimObject* container);
  // The container's own rectangles were just set by another rule: the waiting union is dropped.
  // Answers whether one was waiting.
  static bool SettleOwnBounds(CDV_VrimObject* container);
  // A container deleted while a batch is open is refreshed no more (objects call this as they go).
  static void Forget(CDV_VrimObject* object);
  // Whether a batch is open on this thread.
  static bool IsOpen();
  // The number of the object's ancestors: containers are settled deepest first.
  static int DepthOf(const CDV_VrimObject* object);

private:
  static void SettleWaitingOwnBounds();

  bool m_bOutermost;
};
