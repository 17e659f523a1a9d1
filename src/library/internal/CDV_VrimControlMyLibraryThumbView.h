// The item view of a library pane: what the thumbnail grid and the item list share. It holds the
// pane that shows it, the folder whose items it shows, the content entry shown expanded, the
// item whose context menu is open and the selection of the view that owns the pane (the owner
// view's, handed in by it; none: selecting does nothing).
#pragma once

#include <cstdint>

#include "ui/CDV_UiTypes.h"

class CDV_VrimFileEntry;
class CDV_VrimFileEntrySelection;
class CDV_VrimMyLibraryThumbView;
class CDV_VrimObject;

class CDV_VrimControlMyLibraryThumbView
{
public:
  explicit CDV_VrimControlMyLibraryThumbView(CDV_VrimMyLibraryThumbView* ownerPane = nullptr);
  virtual ~CDV_VrimControlMyLibraryThumbView();
  CDV_VrimControlMyLibraryThumbView(const CDV_VrimControlMyLibraryThumbView&) = delete;
  CDV_VrimControlMyLibraryThumbView& operator=(const CDV_VrimControlMyLibraryThumbView&) = delete;

  // True.
  virtual bool InitThumbView();
  virtual CDV_NativeView GetNativeView() = 0;
  // Stores the folder (not owned; null for none); true.
  virtual bool SetFolder(CDV_VrimFileEntry* folder);
  // True.
  virtual bool RefreshItems();
  // The current folder's item (its files, not its sub-folders) at the index; null for a
  // negative index, one past the end or without a folder.
  virtual CDV_VrimFileEntry* GetItem(int64_t index);
  // The design `index` of the expanded content entry at `expandedIndex` (owned by the caller);
  // null here: only the designs grid reads the designs of a content bundle.
  virtual CDV_VrimObject* GetBundleDesign(int64_t expandedIndex, int64_t index);
  // The number of items of the current folder (0 without one).
  virtual int64_t GetItemCount();

  CDV_VrimMyLibraryThumbView* GetOwnerPane() const { return m_pOwnerPane; }
  void SetOwnerPane(CDV_VrimMyLibraryThumbView* pane) { m_pOwnerPane = pane; }
  CDV_VrimFileEntry* GetCurrentFolder() const { return m_pCurrentFolder; }
  CDV_VrimFileEntrySelection* GetSelection() const { return m_pSelection; }
  void SetSelection(CDV_VrimFileEntrySelection* selection) { m_pSelection = selection; }
  CDV_VrimFileEntry* GetContextItem() const { return m_pContextItem; }

protected:
  CDV_VrimMyLibraryThumbView* m_pOwnerPane;     // not owned
  CDV_VrimFileEntry* m_pCurrentFolder = nullptr;  // not owned
  CDV_VrimFileEntry* m_pExpandedEntry = nullptr;  // not owned
  int64_t m_nExpandedIndex = -1;
  CDV_VrimFileEntry* m_pContextItem = nullptr;    // not owned
  CDV_VrimFileEntrySelection* m_pSelection = nullptr;  // the owner view's
};
