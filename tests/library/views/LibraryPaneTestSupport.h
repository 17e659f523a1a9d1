// The fixture of the library pane tests: the library's view classes and layouts registered, the
// split kept in the preferences cleared, and a collection whose folders the tests build.
#pragma once

#include "LibraryViewsTestSupport.h"
#include "foundation/CDV_PrefsManager.h"
#include "ui/CDVNS_VrimMyLibraryThumbNSViewControl_Impl.h"
#include "ui/CDVNS_VrimMyLibraryTreeHooks.h"
#include "library/CDV_VrimMyLibraryViewManager.h"
#include "library/internal/CDV_VrimMyLibraryViewUI.h"

namespace libviews {

// A collection over folders the test makes: favourites, the user's folder, and what the tree
// operations asked of it.
class FakeManager : public CDV_VrimMyLibraryViewManager
{
public:
  FakeManager() : m_Favorites(new CDV_VrimFileEntryFolderFavorites()), m_User(new CDV_VrimFileEntryFolderMyLibrary())
  {
    m_Favorites->m_strFileName.Assign("Favourites");
  }
  // The user's folder at `path`.
  void SetUserFolder(const std::string& path) { m_User->SetFromFile(CDV_Path(path), kDV_EntryReadTexts); }
  ~FakeManager() override
  {
    delete m_Favorites;
    delete m_User;
  }
  CDV_VrimFileEntry* GetFavoritesFolder() override { return m_Favorites; }
  CDV_VrimFileEntry* GetUserFolder() override { return m_User; }
  bool LoadFolderItems(CDV_VrimFileEntry* folder) override
  {
    loaded.push_back(folder);
    return true;
  }
  bool LoadFavorites() override
  {
    ++favoritesLoads;
    return true;
  }
  void ClearTree() override { ++clears; }
  // Reads the user's folder again from disk, two levels.
  bool BuildTree() override
  {
    ++builds;
    m_User->RemoveAllChildren(kDV_EntryFolders);
    ScanSubfolders(m_User);
    for (CDV_VrimFileEntry* child : m_User->m_Folders)
      ScanSubfolders(child);
    return true;
  }
  CDV_VrimFileEntry* CreateEntry(const CDV_Path& path, CDV_VrimFileEntry* folder) override
  {
    (void)folder;
    registered.push_back(path.GetPathString());
    return nullptr;
  }
  CDV_VrimFileEntry* Search(const std::string& text) override
  {
    (void)text;
    return nullptr;
  }
  bool UpdateEntryInfo(CDV_VrimFileEntry*) override { return true; }
  bool StoreFavorite(CDV_VrimFileEntry* entry, bool add) override
  {
    stored.push_back((add ? "+" : "-") + entry->m_Path.GetFileName());
    return true;
  }
  // Reads the folder's subfolders from disk (one level), links as linked folders.
  bool ScanSubfolders(CDV_VrimFileEntry* folder) override
  {
    std::vector<CDV_Path*> children;
    if (!folder->m_Path.GetChildPaths(children))
      return false;
    for (CDV_Path* child : children) {
      if (child->IsShortcut()) {
        auto* link = new CDV_VrimFileEntryFolderShortcut();
        if (link->SetFromFile(*child, kDV_EntryReadTexts))
          folder->AddChild(link, kDV_EntrySorted);
        else
          delete link;
      } else if (child->FolderExists()) {
        auto* sub = new CDV_VrimFileEntryFolder();
        sub->SetFromFile(*child, kDV_EntryReadTexts);
        folder->AddChild(sub, kDV_EntrySorted);
      }
      delete child;
    }
    return true;
  }

  CDV_VrimFileEntry* m_Favorites;
  CDV_VrimFileEntry* m_User;
  std::vector<CDV_VrimFileEntry*> loaded;
  std::vector<std::string> registered;
  std::vector<std::string> stored;
  int favoritesLoads = 0;
  int clears = 0;
  int builds = 0;
};

class LibraryPaneTest : public LibraryViewsTest
{
protected:
  void SetUp() override
  {
    LibraryViewsTest::SetUp();
    RegisterMyLibraryViewClasses();
    RegisterLibraryThumbViews();
    ASSERT_TRUE(DeclareMyLibraryViewLayouts());
    // The preference cache lives as long as the process: every test starts without a split.
    CDV_PrefsManager prefs;
    prefs.DeleteKey(LibrarySplitPreferenceKey(kVrimLibraryViewProjects).c_str());
  }
};

}  // namespace libviews
