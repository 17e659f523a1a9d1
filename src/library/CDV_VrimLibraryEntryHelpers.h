// The entry operations the collections use, under the library's names.
#pragma once

#include "foundation/CDV_String.h"
#include "projectfile/library/CDV_VrimFileEntry.h"
#include "projectfile/library/CDV_VrimFileEntryVrimCanvas.h"
#include "projectfile/library/CDV_VrimFileEntryVrimMonogram.h"

// The stored folder text of an entry: the built-in placeholder or its directory.
inline void GetIndexFolderText(const CDV_VrimFileEntry* entry, CDV_String& out)
{
  entry->GetLocationString(out);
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
// Fills a canvas, monogram frame or monogram text entry's list of part names from its file;
// false for other entries.
inline bool CollectPartNames(CDV_VrimFileEntry* entry)
{
  if (auto* canvas = dynamic_cast<CDV_VrimFileEntryVrimCanvas*>(entry))
    return canvas->BuildItemList();
  if (auto* monogram = dynamic_cast<CDV_VrimFileEntryVrimMonogram*>(entry))
    return monogram->BuildItemList();
  return false;
}
