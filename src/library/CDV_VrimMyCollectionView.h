// A pane of the pattern or canvas library window: the collection's folder tree, the split bar
// and the thumbnail pane of the chosen folder. The pane reads a chosen folder's items through the
// collection (favourites and recent downloads their own way), shows search results, keeps the
// favourites and hands a chosen item to the window.
//
// The pattern window's image pane shows the pictures opened as patterns in this run instead of a
// collection: its left pane only opens pictures.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "library/CDV_VrimMyCollectionThumbView.h"
#include "library/CDV_VrimMyCollectionTreeView.h"
#include "library/CDV_VrimMyCollectionViewUI.h"

class CDV_VrimFileEntryFolder;
class CDV_VrimMyLibraryViewManager;

class CDV_VrimMyCollectionView : public CDV_VrimMyCollectionViewUI, public CDV_VrimMyCollectionTreeOwner
{
public:
  // `manager` answers for the collection (not owned; null for the image pane).
  CDV_VrimMyCollectionView(const CDV_VrimMyCollectionTraits& traits, CDV_VrimMyLibraryViewManager* manager,
                           bool imageVariant = false);
  ~CDV_VrimMyCollectionView() override;

  // Makes the tree pane, the split bar and the thumbnail pane and fills the tree; true.
  bool OnInitDialog() override;
  CDV_Dialog* GetTreePaneDialog() override { return &m_TreePane; }
  CDV_Dialog* GetThumbPaneDialog() override { return &m_ThumbPane; }

  // ---- what the tree pane asks
  void ShowFolder(CDV_VrimFileEntry* folder) override;
  void ReloadCollection() override;
  // Offers the library's files and copies the chosen ones into the folder (never over a file of
  // the same name); whether any was copied.
  bool AddFilesToFolder(CDV_VrimFileEntry* folder) override;
  void AddImageEntry(CDV_VrimFileEntry* entry) override;

  // Copies the file into the folder and registers it with the collection; false when it could
  // not be copied.
  bool CopyFileToFolder(const CDV_Path& file, CDV_VrimFileEntry* folder);
  bool AddToFavorites(CDV_VrimFileEntry* entry);
  bool RemoveFromFavorites(CDV_VrimFileEntry* entry);
  // The thumbnail pane shows the items matching the text; false for an empty text.
  bool ShowSearchResult(const std::string& text);
  // Empties the tree and the thumbnail pane (the entries stay the collection's).
  void Clear();
  // The collection's top folders in the tree (favourites, the user's folder, any further one).
  void FillTree();

  // The window's receiver of chosen items.
  std::function<void(CDV_VrimFileEntry* entry)>& ChosenHandler() { return m_Chosen; }
  CDV_VrimMyCollectionTreeView& GetTreePane() { return m_TreePane; }
  CDV_VrimMyCollectionThumbView& GetThumbPane() { return m_ThumbPane; }
  CDV_VrimFileEntry* GetImageFolder() const;
  const char* GetLayoutName() const;
  bool IsImageVariant() const { return m_bImage; }

private:
  void AddFolderRows(CDV_VrimFileEntry* folder, DV_HTREEITEM row);

  bool m_bImage;
  CDV_VrimMyLibraryViewManager* m_pManager;
  CDV_VrimMyCollectionTreeView m_TreePane;
  CDV_VrimMyCollectionThumbView m_ThumbPane;
  std::unique_ptr<CDV_VrimFileEntryFolder> m_pImageFolder;
  std::function<void(CDV_VrimFileEntry* entry)> m_Chosen;
};

// The panes of the windows.
class CDV_VrimMyPatternsView_MyLibrary : public CDV_VrimMyCollectionView
{
public:
  explicit CDV_VrimMyPatternsView_MyLibrary(CDV_VrimMyLibraryViewManager* manager)
      : CDV_VrimMyCollectionView(kVrimPatternsTraits, manager)
  {
  }
};

class CDV_VrimMyPatternsView_Image : public CDV_VrimMyCollectionView
{
public:
  CDV_VrimMyPatternsView_Image() : CDV_VrimMyCollectionView(kVrimPatternsTraits, nullptr, true) {}
};

class CDV_VrimMyCanvasView_MyLibrary : public CDV_VrimMyCollectionView
{
public:
  explicit CDV_VrimMyCanvasView_MyLibrary(CDV_VrimMyLibraryViewManager* manager)
      : CDV_VrimMyCollectionView(kVrimCanvasTraits, manager)
  {
  }
};

// Declares the layouts of the panes and of their tree and thumbnail panes.
bool DeclareMyCollectionViewLayouts();
