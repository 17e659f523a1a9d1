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
#include <vector>

#include "library/CDV_VrimLibraryIndex.h"
#include "library/internal/CDV_VrimMyCollectionThumbView.h"
#include "library/internal/CDV_VrimMyCollectionTreeView.h"
#include "library/internal/CDV_VrimMyCollectionViewUI.h"
#include "library/CDV_VrimMyLibraryTagsDialog.h"

class CDV_VrimFileEntryFolder;
class CDV_VrimMyLibraryCollection;
class CDV_VrimMyLibraryViewManager;
class CDV_VrimPatternFill;

class CDV_VrimMyCollectionView : public CDV_VrimMyCollectionViewUI,
                                 public CDV_VrimMyCollectionTreeOwner,
                                 public CDV_VrimMyLibraryTagsOwner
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
  // Offers pictures (patterns) or vector files (canvases) and adds them to the folder
  // (AddFilesFromSources); whether any was added.
  bool AddFilesToFolder(CDV_VrimFileEntry* folder) override;
  // Makes a library file of each source file (a pattern of a picture, a canvas of a vector file
  // with its shapes as the part group "Pieces"; category "Miscellaneous", free) in a temporary
  // folder and copies it into the folder, never over a file of the same name, registering it
  // with the collection. The sources themselves are not copied. The number of files added.
  int64_t AddFilesFromSources(const std::vector<std::string>& sources, CDV_VrimFileEntry* folder);
  void AddImageEntry(CDV_VrimFileEntry* entry) override;
  void ForgetFolders(const std::vector<CDV_VrimFileEntry*>& gone) override;

  // Copies the file into the folder and registers it with the collection; false when it could
  // not be copied.
  bool CopyFileToFolder(const CDV_Path& file, CDV_VrimFileEntry* folder);
  // Marks the entry as a favourite (false when it is one already) or takes the mark away (false
  // when it is none); the favourites are read again and their row counts them.
  bool AddToFavorites(CDV_VrimFileEntry* entry);
  bool RemoveFromFavorites(CDV_VrimFileEntry* entry);
  // Whether the favourites hold the entry or one of the same file.
  bool IsFavorite(CDV_VrimFileEntry* entry);
  // The thumbnail pane shows the items matching the text; false for an empty text.
  bool ShowSearchResult(const std::string& text);
  // Empties the thumbnail pane and the tree, and has the collection forget its folder tree.
  void Clear();
  // Clear, then the collection builds its folders again and the tree shows them (nothing is
  // chosen afterwards); true.
  bool Reload();
  // The collection's top folders in the tree (favourites, the built-in library, the user's
  // folder, any further one) with their sub-folders.
  void FillTree();
  // Writes the entry's title, category and keywords into the index row; false without an index.
  bool UpdateEntryTags(CDV_VrimFileEntry* entry);
  // The tags window saved the entry's tags: the index row follows.
  void OnEntryTagsSaved(CDV_VrimFileEntry* entry, const std::string& title, const std::string& category,
                        const std::string& keywords) override;

  // ---- what the window asks
  // A file dropped on the window: a library file of the collection ("vrimpat", "vrimmat") is
  // copied into the folder chosen in the tree (the user's folder when the chosen one is not a
  // plain folder of files), a file of a kind the add-files panel offers becomes a library file
  // there (AddFilesFromSources), and the folder is shown again. Whether a file was added (never
  // for the image pane or another kind of file).
  bool OnFileDropped(const CDV_Path& file);
  // Pattern collection: the test folder is read again and chosen (the one before is deleted);
  // whether there is one. Other panes: false.
  bool ReloadTestFolder();
  // Appends the content ids the index holds for the collection's files; the index's answer.
  bool ListFileIds(std::vector<int64_t>& ids);
  bool ListLibraryFileIds(std::vector<int64_t>& ids) { return ListFileIds(ids); }
  // The entry of a file. Collections: through the index (made when it is still in the tree);
  // the image pane: the picture of that file among its own. Null when none is found.
  CDV_VrimFileEntry* FindEntry(const CDV_Path& file);
  // Image pane: the picture of the fill's image file among the pane's pictures (null: none).
  CDV_VrimFileEntry* FindEntry(const CDV_VrimPatternFill& fill);
  // Canvases: the entry of the index row of that title and file location (or file name).
  CDV_VrimFileEntry* FindEntry(const char* title, const CDV_Path& file);
  CDV_VrimFileEntry* FindEntryByTitle(const char* title, const char* fileName);
  // Chooses the folder's row and shows the folder; nothing for null.
  void SelectFolder(CDV_VrimFileEntry* folder);
  // SelectFolder with the collection's built-in library folder.
  void SelectVrimLibraryFolder();
  // Image pane: a picture entry for the image file of the fill, added to the pane's pictures
  // (sorted by caption) and indexed; null when the file cannot be read or on another pane.
  CDV_VrimFileEntry* AddFillImage(const CDV_VrimPatternFill& fill);

  // The window's receiver of chosen items.
  std::function<void(CDV_VrimFileEntry* entry)>& ChosenHandler() { return m_Chosen; }
  CDV_VrimMyCollectionTreeView& GetTreePane() { return m_TreePane; }
  CDV_VrimMyCollectionThumbView& GetThumbPane() { return m_ThumbPane; }
  CDV_VrimFileEntry* GetImageFolder() const;
  const char* GetLayoutName() const;
  bool IsImageVariant() const { return m_bImage; }
  // The collection behind the pane's manager (null for the image pane or another manager).
  CDV_VrimMyLibraryCollection* GetCollection() const;
  // The index of the collection (the image pane's own index).
  CDV_VrimLibraryIndex* GetIndex();
  // The rows of the top folders: favourites, built-in library, the user's folder, the test
  // folder (null when missing).
  DV_HTREEITEM GetTopRow(int64_t which) const { return which >= 0 && which < 4 ? m_TopRows[which] : nullptr; }
  CDV_VrimFileEntry* GetTestFolder() const { return m_pTestFolder; }

private:
  void AddFolderRows(CDV_VrimFileEntry* folder, DV_HTREEITEM row);
  // Deletes the test folder the pane added.
  void DropTestFolder();
  void RereadFavorites();
  // Canvases: the files of the folder the pane leaves are deleted (favourites, recent downloads
  // and search results let go of them first), unless the folder keeps its files.
  void UnloadLeftFolder(CDV_VrimFileEntry* next);

  bool m_bImage;
  CDV_VrimMyLibraryViewManager* m_pManager;
  CDV_VrimMyCollectionTreeView m_TreePane;
  CDV_VrimMyCollectionThumbView m_ThumbPane;
  // The image pane's pictures: the run's, or its own.
  CDV_VrimFileEntry* m_pImages = nullptr;
  std::unique_ptr<CDV_VrimFileEntryFolder> m_pOwnImages;
  // The image pane's own connection to the pattern index.
  CDV_VrimLibraryIndex m_ImageIndex{"Patterns"};
  DV_HTREEITEM m_TopRows[4] = {nullptr, nullptr, nullptr, nullptr};
  // The test folder shown in the tree (the pane deletes it).
  CDV_VrimFileEntry* m_pTestFolder = nullptr;
  // Canvases: the folder last shown.
  CDV_VrimFileEntry* m_pShownEntry = nullptr;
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

// The collection and image logic under the libraries' own names.
using CDV_VrimMyPatternsViewUI_MyLibrary = CDV_VrimMyCollectionView;
using CDV_VrimMyPatternsViewUI_Image = CDV_VrimMyCollectionView;
using CDV_VrimMyCanvasViewUI_MyLibrary = CDV_VrimMyCollectionView;

// The pictures opened as patterns in this run, shared by every image pane (not owned; the
// program keeps it while it runs). Null: each image pane keeps its own while it lives.
void SetRunImagePatternFolder(CDV_VrimFileEntry* folder);
CDV_VrimFileEntry* GetRunImagePatternFolder();

// Declares the layouts of the panes and of their tree and thumbnail panes.
bool DeclareMyCollectionViewLayouts();
