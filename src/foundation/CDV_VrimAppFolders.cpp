/*
 * Keeps the folder sets of all owners in one registry, creates a set's folders and reads its
 * configuration. GetAppFolders makes a set with only the two temporary locations filled;
 * CreateFolders adds Logs, so the other locations have to be filled in before Prepare runs. The
 * registry's mutex is held while a set is looked up or added, but not while callers use the set
 * they were given.
 */
#include "foundation/CDV_VrimAppFolders.h"

#include "foundation/CDV_LogFile.h"

#include <memory>
#include <mutex>
#include <vector>

namespace {

struct Registry
{
  std::mutex mutex;
  // Held by pointer, so addresses handed out stay valid when the vector grows.
  std::vector<std::unique_ptr<CDV_VrimAppFolders>> sets;
  CDV_VrimAppFolders* current = nullptr;
};

// The registry is allocated once and not destroyed at exit, so code that runs during shutdown can
// still use it.
Registry& TheRegistry()
{
  // Sets live until the program ends.
  static Registry* registry = new Registry;
  return *registry;
}

// The caller must hold the registry's mutex. With several sets for one owner the earliest
// registered wins.
CDV_VrimAppFolders* FindLocked(Registry& registry, const void* owner)
{
  for (const auto& set : registry.sets)
  {
    if (set->m_pOwner == owner)
      return set.get();
  }
  return nullptr;
}

} // namespace

CDV_VrimAppFolders::CDV_VrimAppFolders() : m_pOwner(nullptr) {}

CDV_VrimAppFolders::~CDV_VrimAppFolders() = default;

CDV_Path& CDV_VrimAppFolders::GetFolder(int index)
{
  // One per thread, so threads passing a bad index do not write to the same object.
  static thread_local CDV_Path outside;
  if (index < 0 || index >= kDV_AppFolderCount)
  {
    outside = CDV_Path();
    return outside;
  }
  return m_Folders[index];
}

const CDV_Path& CDV_VrimAppFolders::GetFolder(int index) const
{
  return const_cast<CDV_VrimAppFolders*>(this)->GetFolder(index);
}

bool CDV_VrimAppFolders::LoadConfig()
{
  CDV_Path file;
  if (m_Folders[kDV_AppFolderEditionData].IsEmpty() ||
      !file.SetChildPath(kDV_ConfigFileName, m_Folders[kDV_AppFolderEditionData]))
    return false;
  if (ReadConfigFile(file, m_Config))
    return true;
  // A file that does not exist fails without a log entry.
  if (file.FileExists())
    WriteProgramLog(GetProgramLog(), "The configuration file %s cannot be read; its settings are not used",
                    file.GetPathString().c_str());
  return false;
}

namespace {

// Makes the folder when nothing is there; true when a folder is there afterwards. An empty
// location has nothing to make.
bool MakeFolder(CDV_Path& folder)
{
  if (folder.IsEmpty())
    return true;
  if (folder.FolderExists())
    return true;
  return folder.CreateFolderIfMissing() && folder.FolderExists();
}

} // namespace

bool CDV_VrimAppFolders::CreateFolders()
{
  bool all = true;
  CDV_Path assetsParent;
  m_Folders[kDV_AppFolderAssets].GetFolder(assetsParent);
  // The parent comes before the assets folder it holds. MakeFolder stands left of the && so that
  // it still runs after an earlier failure.
  for (CDV_Path* folder : {&assetsParent, &m_Folders[kDV_AppFolderAssets], &m_Folders[kDV_AppFolderDTest]})
    all = MakeFolder(*folder) && all;

  CDV_Path& root = m_Folders[kDV_AppFolderUserRoot];
  // MakeFolder accepts an empty location as success, so an empty root has to be refused
  // separately.
  if (root.IsEmpty() || !MakeFolder(root))
    return false;
  CDV_Path& logs = m_Folders[kDV_AppFolderLogs];
  if (!logs.SetChildPath("Logs", root) || !MakeFolder(logs))
    all = false;

  // Parents stand before their children: Data before Favorites and the edition's folder, and that
  // one before Prefs, Recovery, Pens and Spool.
  static constexpr int kWorkingFolders[] = {
      kDV_AppFolderMyProjects,       kDV_AppFolderMyDesigns,        kDV_AppFolderMyFonts,
      kDV_AppFolderMyPatterns,       kDV_AppFolderMyMats,           kDV_AppFolderDesignDownloads,
      kDV_AppFolderPatternDownloads, kDV_AppFolderFontDownloads,    kDV_AppFolderProjectDownloads,
      kDV_AppFolderShop1Downloads,   kDV_AppFolderShop2Downloads,   kDV_AppFolderData,
      kDV_AppFolderFavorites,        kDV_AppFolderEditionData,      kDV_AppFolderPrefs,
      kDV_AppFolderRecovery,         kDV_AppFolderPens,             kDV_AppFolderGradients,
      kDV_AppFolderLineStyles,       kDV_AppFolderPresets,          kDV_AppFolderCutPlugins,
      kDV_AppFolderSpool};
  for (int index : kWorkingFolders)
    all = MakeFolder(m_Folders[index]) && all;
  return all;
}

// Both results are dropped, so a folder that cannot be made or a missing configuration does not
// stop the caller.
bool CDV_VrimAppFolders::Prepare()
{
  CreateFolders();
  LoadConfig();
  return true;
}

CDV_VrimAppFolders* GetAppFolders(const void* owner)
{
  Registry& registry = TheRegistry();
  // Held over both search and insertion, so two threads asking for the same new owner get the same
  // set.
  std::lock_guard<std::mutex> lock(registry.mutex);
  CDV_VrimAppFolders* set = FindLocked(registry, owner);
  if (set == nullptr)
  {
    auto made = std::make_unique<CDV_VrimAppFolders>();
    made->m_pOwner = owner;
    made->m_Folders[kDV_AppFolderAssets].SetInTempFolder("Assets", 1);
    made->m_Folders[kDV_AppFolderDTest].SetInTempFolder("dtest", 1);
    set = made.get();
    registry.sets.push_back(std::move(made));
  }
  registry.current = set;
  return set;
}

CDV_VrimAppFolders* FindFolderPathsRecord(const void* owner)
{
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  CDV_VrimAppFolders* set = FindLocked(registry, owner);
  // A set registered with a null owner is preferred; the first set is only the fallback.
  if (set == nullptr && owner == nullptr && !registry.sets.empty())
    set = registry.sets.front().get();
  return set;
}

CDV_VrimAppFolders* GetCurrentAppFolders()
{
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  return registry.current;
}

CDV_VrimAppFolders* RegisterAppFolders(CDV_VrimAppFolders* folders, const void* owner)
{
  if (folders == nullptr)
    return nullptr;
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  folders->m_pOwner = owner;
  // The registry's unique_ptr owns the set from here on, so the caller must not delete it.
  registry.sets.emplace_back(folders);
  registry.current = folders;
  return folders;
}

void ResetAppFoldersForTesting()
{
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  registry.current = nullptr;
  registry.sets.clear();
}
