// The entry operations the collections use, under the library's names.
#pragma once

#include "foundation/CDV_String.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "library/internal/CDV_VrimSharedHelpers.h"
#include "library/LibraryFavoritesDatabase.h"

// The stored folder text of an entry: the built-in placeholder or its directory.
inline void GetIndexFolderText(const CDV_VrimFileEntry* entry, CDV_String& out)
{
  out.Assign(GetFolderKey(entry).c_str());
}
// The entry's keywords joined by single blanks.
inline void GetKeywordText(const CDV_VrimFileEntry* entry, CDV_String& out)
{
  entry->GetKeywordsString(out);
}
// Takes the entry out of its parent's lists and clears its parent.
inline bool DetachFromParent(CDV_VrimFileEntry* entry)
{
  return entry != nullptr && entry->Detach();
}
// Empties the file list (1) and/or the folder list (2), deleting unless 0x100 is given.
inline void ClearChildren(CDV_VrimFileEntry* entry, unsigned flags)
{
  if (entry != nullptr)
    entry->RemoveAllChildren(flags);
}
// The part names of any entry that has them (canvas, monogram frame or text); false for others.
inline bool CollectPartNames(CDV_VrimFileEntry* entry)
{
  if (auto* canvas = dynamic_cast<CDV_VrimFileEntryVrimCanvas*>(entry))
    return CollectPartNames(canvas);
  if (auto* monogram = dynamic_cast<CDV_VrimFileEntryVrimMonogram*>(entry))
    return CollectPartNames(monogram);
  return false;
}
