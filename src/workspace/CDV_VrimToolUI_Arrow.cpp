/*
 * Returns false from each mouse, key and nudge handler without reading the arguments or touching
 * any state, so for this tool a caller gets the same answer whatever the order of the calls.
 */
#include "workspace/CDV_VrimToolUI_Arrow.h"

#include "workspace/CDV_VrimControlMatUI.h"

bool CDV_VrimToolUI_Arrow::OnMouseDown(int64_t, int64_t, uint64_t, double, double) { return false; }
bool CDV_VrimToolUI_Arrow::OnMouseUp(int64_t, int64_t, uint64_t, double, double) { return false; }
bool CDV_VrimToolUI_Arrow::OnMouseMove(int64_t, int64_t, uint64_t, double, double) { return false; }
bool CDV_VrimToolUI_Arrow::OnDoubleClick(int64_t, int64_t, uint64_t, double, double) { return false; }
bool CDV_VrimToolUI_Arrow::OnEscapeKey() { return false; }
bool CDV_VrimToolUI_Arrow::OnTabKey(uint64_t) { return false; }
bool CDV_VrimToolUI_Arrow::Nudge(int, int) { return false; }
