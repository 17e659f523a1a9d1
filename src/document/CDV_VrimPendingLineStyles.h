// Line styles made by imports that run on worker threads. The global line-style registry belongs
// to the main thread, so an import only creates records here (each call a new record, safe from
// any thread) and attaches them to its objects; once the result reaches the main thread,
// RegisterPendingLineStyles moves them into the registry. Records that never get registered stay
// alive for the life of the process, so objects that point at them never dangle.
#pragma once

class CDV_VrimLineStyle;
class CDV_VrimObject;

// A new record holding a copy of `style`, owned by the pending store. Safe from any thread.
CDV_VrimLineStyle* CreatePendingLineStyle(const CDV_VrimLineStyle& style);
// Whether the record is one of the pending store's. Safe from any thread.
bool IsPendingLineStyle(const CDV_VrimLineStyle* style);
// Main thread: for every object of the tree (the root included) whose custom stroke is pending,
// an equal style already in the global registry replaces it, else the record itself is added to
// the registry. Without a global registry nothing changes. Answers the number of records added.
int RegisterPendingLineStyles(CDV_VrimObject* root);
