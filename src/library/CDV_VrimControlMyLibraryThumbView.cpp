// The item view shared by the library's grid and list.

#include "library/internal/CDV_VrimControlMyLibraryThumbView.h"

#include "library/entries/CDV_VrimFileEntry.h"

// Holds the pane and the current folder for the views built on it, and answers item queries
// straight from the folder's file list, with null or 0 while no folder is set.
CDV_VrimControlMyLibraryThumbView::CDV_VrimControlMyLibraryThumbView(CDV_VrimMyLibraryThumbView* ownerPane)
    : m_pOwnerPane(ownerPane)
{
}

CDV_VrimControlMyLibraryThumbView::~CDV_VrimControlMyLibraryThumbView() = default;

bool CDV_VrimControlMyLibraryThumbView::InitThumbView() { return true; }

bool CDV_VrimControlMyLibraryThumbView::SetFolder(CDV_VrimFileEntry* folder)
{
  // Only the pointer is kept; null is accepted and leaves the view empty.
  m_pCurrentFolder = folder;
  return true;
}

bool CDV_VrimControlMyLibraryThumbView::RefreshItems() { return true; }

CDV_VrimFileEntry* CDV_VrimControlMyLibraryThumbView::GetItem(int64_t index)
{
  // With three files, indices 0 to 2 pass while -1 and 3 give null.
  if (!m_pCurrentFolder || index < 0 || index >= static_cast<int64_t>(m_pCurrentFolder->m_Files.size()))
    return nullptr;
  return m_pCurrentFolder->m_Files[static_cast<size_t>(index)];
}

CDV_VrimObject* CDV_VrimControlMyLibraryThumbView::GetBundleDesign(int64_t, int64_t) { return nullptr; }

int64_t CDV_VrimControlMyLibraryThumbView::GetItemCount()
{
  return m_pCurrentFolder ? static_cast<int64_t>(m_pCurrentFolder->m_Files.size()) : 0;
}
