// The application folder set: the locations of the program's working folders and the settings of
// the installation's configuration file.
//
// Each owner (usually a workspace) has one set, made by `GetAppFolders` and kept until the
// program ends. The registry lists the sets in the order they were made and remembers the current
// one, the set most recently returned by `GetAppFolders`. Parts of the program that need a folder
// find a set with `FindFolderPathsRecord` (a null owner gives the first set) or take the current
// one.
#pragma once

#include "foundation/CDV_ConfigFile.h"
#include "foundation/CDV_Path.h"

// The members of the set (index into m_Folders).
enum EDV_AppFolder : int
{
  kDV_AppFolderAssets = 0,            // temporary assets of this run
  kDV_AppFolderResources = 1,         // the program's resources
  kDV_AppFolderUserRoot = 2,          // the user data root
  kDV_AppFolderMaker = 3,             // "Vandrel" in the shared users folder
  kDV_AppFolderLogs = 4,              // "Logs" in the user data root
  kDV_AppFolderMyProjects = 5,
  kDV_AppFolderMyDesigns = 6,
  kDV_AppFolderMyFonts = 7,
  kDV_AppFolderMyPatterns = 8,
  kDV_AppFolderMyMats = 9,
  kDV_AppFolderFavorites = 10,        // "Favorites" in Data
  kDV_AppFolderEditionData = 11,      // the edition's folder in Data; holds the configuration file
  kDV_AppFolderPrefs = 12,            // "Prefs" in the edition's folder
  kDV_AppFolderRecovery = 13,         // "Recovery" in the edition's folder
  kDV_AppFolderDesignDownloads = 14,
  kDV_AppFolderPatternDownloads = 15,
  kDV_AppFolderFontDownloads = 16,
  kDV_AppFolderProjectDownloads = 17,
  kDV_AppFolderShop1Downloads = 18,
  kDV_AppFolderShop2Downloads = 19,
  kDV_AppFolderSourceShapes = 20,
  kDV_AppFolderSourceProjects = 21,
  kDV_AppFolderData = 22,             // "Data" in the user data root
  kDV_AppFolderDTest = 23,            // "dtest" in the program's temporary folder
  kDV_AppFolderPens = 24,
  kDV_AppFolderPalettes = 25,
  kDV_AppFolderMats = 26,
  kDV_AppFolderGradients = 27,
  kDV_AppFolderLineStyles = 28,
  kDV_AppFolderPresets = 29,
  kDV_AppFolderCutPlugins = 32,
  kDV_AppFolderSpool = 36,            // "Spool" in the edition's folder
};

constexpr int kDV_AppFolderCount = 37;

// Name of the configuration file in the edition's data folder.
constexpr const char* kDV_ConfigFileName = "VrimConfig.dat";

class CDV_VrimAppFolders
{
public:
  // Every location empty, the configuration record cleared, no owner.
  CDV_VrimAppFolders();
  ~CDV_VrimAppFolders();
  CDV_VrimAppFolders(const CDV_VrimAppFolders&) = delete;
  CDV_VrimAppFolders& operator=(const CDV_VrimAppFolders&) = delete;

  // The location of member `index` (0 to 36); an index outside gives a shared empty location
  // (writes to it are thrown away on the next call).
  CDV_Path& GetFolder(int index);
  const CDV_Path& GetFolder(int index) const;

  // Reads "VrimConfig.dat" in the edition's data folder into the configuration record; false
  // (the record as it was) when it cannot be read. A file that is there but cannot be read or
  // parsed is noted in the program log.
  bool LoadConfig();

  // Creates the working folders that are missing: the folder holding member 0, member 0 and
  // member 23 (failures count but the work goes on); then the user data root (when it cannot be
  // had nothing further is made and the answer is false); member 4 becomes "Logs" in the root;
  // then the members 5 to 9, 14 to 19, 22, 10 to 13, 24, 27 to 29, 32 and 36 in that order.
  // True when every one of them exists afterwards. Empty locations are passed over.
  bool CreateFolders();
  // CreateFolders, then LoadConfig; always true.
  bool Prepare();

  const void* GetOwner() const { return m_pOwner; }

  CDV_Path m_Folders[kDV_AppFolderCount];
  CDV_VrimConfig m_Config;
  const void* m_pOwner;
};

// The owner's set; a new one is made and registered when the owner has none (member 0 "Assets"
// and member 23 "dtest" in the program's own temporary folder). The answer becomes the current
// set.
CDV_VrimAppFolders* GetAppFolders(const void* owner);

// The first set of `owner` in registry order; for a null owner without a set the first set of
// the registry. Null when there is none. Changes nothing.
CDV_VrimAppFolders* FindFolderPathsRecord(const void* owner);

// The set most recently returned by GetAppFolders (null before the first).
CDV_VrimAppFolders* GetCurrentAppFolders();

// Registers a set that the caller filled by hand for `owner` (taken over) and makes it current.
// Tests and tools without a workspace use it. Answers the set.
CDV_VrimAppFolders* RegisterAppFolders(CDV_VrimAppFolders* folders, const void* owner);

// Deletes every set of the registry (tests only: pointers handed out before dangle).
void ResetAppFoldersForTesting();
