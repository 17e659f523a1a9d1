/*
 * Presents a library folder's monogram files as sources, each wrapping one file entry that
 * supplies the name, design and thumbnail. A source without an entry answers with kind 0, an empty
 * name, no design and nothing drawn.
 */
#include "app/internal/CDV_VrimMonogramLibraryGlue.h"

#include "document/objects/CDV_VrimObject.h"
#include "library/entries/CDV_VrimFileEntryVrimMonogram.h"

int CDV_VrimMonogramLibrarySource::GetEntryKind() const
{
  return m_pEntry ? m_pEntry->m_nKind : 0;
}

CDV_String CDV_VrimMonogramLibrarySource::GetEntryName() const
{
  if (!m_pEntry)
    return CDV_String("");
  // The file name stands in for an empty title.
  return m_pEntry->m_strTitle.IsEmpty() ? m_pEntry->m_strFileName : m_pEntry->m_strTitle;
}

CDV_VrimObject* CDV_VrimMonogramLibrarySource::GetDesign(void* loadContext)
{
  (void)loadContext;
  return m_pEntry ? static_cast<CDV_VrimObject*>(m_pEntry->GetPreviewObject(true)) : nullptr;
}

int64_t CDV_VrimMonogramLibrarySource::GetLetterSlotCount(void* loadContext)
{
  return CountMonogramLetterSlots(GetDesign(loadContext));
}

bool CDV_VrimMonogramLibrarySource::DrawThumbnail(CDV_DrawContext& context, const DV_RECT& rect)
{
  return m_pEntry && m_pEntry->DrawThumbnail(context, rect, 0);
}

CDV_VrimMonogramLibraryFolder::CDV_VrimMonogramLibraryFolder(CDV_VrimFileEntry* folder) : m_pFolder(folder)
{
  if (!folder)
    return;
  // Other kinds of file are skipped, so an index counts monograms and not files: with an SVG first
  // and a monogram second, index 0 is the second file. The list is made once here, so files added
  // to the folder later do not appear in it.
  for (CDV_VrimFileEntry* file : folder->m_Files)
    if (auto* entry = dynamic_cast<CDV_VrimFileEntryVrimMonogram*>(file))
      m_vSources.push_back(std::make_unique<CDV_VrimMonogramLibrarySource>(entry));
}

CDV_String CDV_VrimMonogramLibraryFolder::GetFolderName() const
{
  if (!m_pFolder)
    return CDV_String("");
  return m_pFolder->m_strTitle.IsEmpty() ? m_pFolder->m_strFileName : m_pFolder->m_strTitle;
}

CDV_VrimMonogramSource* CDV_VrimMonogramLibraryFolder::GetEntry(int64_t index)
{
  if (index < 0 || index >= GetEntryCount())
    return nullptr;
  return m_vSources[static_cast<size_t>(index)].get();
}
