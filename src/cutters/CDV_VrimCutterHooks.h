// The document model's cutter entries, filled from the user's cutter list.
#pragma once

// Fills the document hooks' cutter entries: the current cutter of list 0, its margins (inches),
// its origin corner, its registration-mark set (and the set's changed flag) and its maker and
// model names.
void InstallCutterDocumentHooks();
