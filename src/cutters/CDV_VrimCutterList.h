// The process-wide cutter lists: list 100 holds every supported family (built once at start-up,
// narrowed for editions made for one brand), list 0 the user's cutters (the same family objects)
// with the current cutter that the workspace cuts with. The lists are kept sorted by display
// name without regard to case. The registry stores the user's cutters in the preferences,
// imports the installation's cutter file, and runs the per-cutter preference and preset
// operations over a whole list.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/CDV_Path.h"

class CDV_PrefsManager;
class CDV_VrimAppFolders;
class CDV_VrimCutter;

// Ids of the two lists in use.
constexpr int64_t kVrimUserCutterList = 0;
constexpr int64_t kVrimSupportedCutterList = 100;

class CDV_VrimCutterList
{
public:
    explicit CDV_VrimCutterList(int64_t id) : m_nId(id) {}

    CDV_VrimCutter* m_pCurrent = nullptr;
    std::vector<CDV_VrimCutter*> m_vecCutters;
    int64_t m_nId = 0;
};

// ---- the lists
// A new empty list appended to the global lists, which are released at exit together with the
// families of the supported list; null when a list with the id exists.
CDV_VrimCutterList* NewCutterList(int64_t id);
CDV_VrimCutterList* GetCutterSelection(int64_t id);
// Clears the current cutter; with `del` deletes every cutter; empties the list. True.
bool ClearCutterList(CDV_VrimCutterList* list, bool del);
// Null clears the current cutter; a cutter of the list becomes current; another: false.
bool SelectCutter(CDV_VrimCutterList* list, CDV_VrimCutter* cutter);
bool SelectCutterByIndex(CDV_VrimCutterList* list, int64_t index);
// Inserts before the first cutter whose display name compares greater ignoring case.
void InsertCutterSorted(CDV_VrimCutterList* list, CDV_VrimCutter* cutter);
// False for null or a cutter already in the list.
bool AddCutter(CDV_VrimCutterList* list, CDV_VrimCutter* cutter);
// Takes the cutter out (deleting it with `del`) and makes the first remaining one current.
bool RemoveCutter(CDV_VrimCutterList* list, CDV_VrimCutter* cutter, bool del);
// The first cutter whose key equals `key` exactly.
CDV_VrimCutter* FindCutterByKey(CDV_VrimCutterList* list, const char* key);
// The first cutter of the family code whose current sub-model is `subModel` (negative: any).
CDV_VrimCutter* FindCutterByCompany(CDV_VrimCutterList* list, int32_t code, int64_t subModel);
// Takes out every cutter that `reference` does not hold.
void RemoveMissingCutters(CDV_VrimCutterList* list, CDV_VrimCutterList* reference);
// Deletes the families an edition made for one brand does not keep; true when one went.
bool ApplyEditionFilter(CDV_VrimCutterList* list);
// Constructs the supported families (the registered family factories) that the brand number's
// edition builds, each inserted by its display name.
void BuildCutterList(CDV_VrimCutterList* list);
bool LoadAllPresets(CDV_VrimCutterList* list, const CDV_Path& folder);
bool SaveAllPresets(CDV_VrimCutterList* list, const CDV_Path& folder);
// Writes every cutter's own settings file; a cutter not read in this run is read from its file
// first, so that its earlier values are kept.
bool SaveAllPrefs(CDV_VrimCutterList* list);
// "total_cutters", "cutter%d_company", "cutter%d_model", "cutter_current".
bool SaveUserCutters(CDV_VrimCutterList* list, CDV_PrefsManager& prefs);
bool LoadUserCutters(CDV_VrimCutterList* list, CDV_PrefsManager& prefs);
// Adds the families that the installation's cutter file names (the last one handled becomes
// current). The file is only read; a content is imported once per user: its SHA-256 is kept in
// the preferences and the same content is passed over afterwards. False when there is no file,
// the content was imported before, or it cannot be parsed.
bool ImportInstallCutterFile(CDV_VrimCutterList* list, const CDV_Path& path, CDV_PrefsManager& prefs);

// The preference key of the imported cutter file's SHA-256.
constexpr const char* kVrimInstallCutterFileKey = "install_cutters_sha256";

// ---- the edition
// The install descriptor's bundle brand number (0 when it names none); set by the shell.
void SetBundleBrandNumber(int64_t brand);
int64_t GetBundleBrandNumber();
// Whether the edition of the brand number (CDV_VrimEditions.h) keeps a family code (every code
// for numbers without an edition or an edition without a filter).
bool EditionKeepsFamily(int64_t brand, int32_t code);
// Whether the supported list of the edition of the brand number builds the family of the key:
// those its edition names, every family for numbers without an edition or an edition that names
// none.
bool EditionBuildsFamily(int64_t brand, const char* key);

// ---- the supported families
// Registers the constructor of one supported family; `BuildCutterList` calls them in order.
void RegisterCutterFamily(std::function<CDV_VrimCutter*()> factory);
void ClearCutterFamilies();

// ---- start-up and the settings writer
// Where the catalogue's files are.
struct CDV_VrimCutterFolders
{
    CDV_Path m_Prefs;          // the per-cutter preferences files
    CDV_Path m_CutPlugins;     // "VRIMCutPlugins" in the user's documents folder
    CDV_Path m_InstallCutters; // the installation's cutter file
};

// The folders of a folder set: its preferences folder, the cut plug-in folder (its member, or
// "VRIMCutPlugins" in the documents folder of user-dirs.dirs) and "Setup/Init_Cutter.xml" in the
// resources folder.
CDV_VrimCutterFolders GetCutterFolders(const CDV_VrimAppFolders* folders);

// Builds the cutter lists at start-up, in this order: lists 0 and 100 with every supported
// family; the brand-5 edition's user list; the cut plug-in folder for the default edition; the
// installation's cutter file; the presets of every model of list 100 (built-in ones, then the
// user's preset files in the preferences folder); the user's cutters from the preferences and
// the current cutter's preferences file; the edition filter. Also fills the document's cutter hooks. When no family
// constructor is registered yet, the supported families are installed first. Answers list 0.
CDV_VrimCutterList* StartCutterCatalogue(const CDV_VrimCutterFolders& folders, CDV_PrefsManager& prefs);
// Writes every per-cutter file of the user's cutters, then the user's cutter list.
bool SaveCutterCatalogue(CDV_PrefsManager& prefs);
// Deletes every list and its families (tests).
void DeleteAllCutterListsForTesting();
