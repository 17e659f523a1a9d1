#include "cutters/CDV_VrimCutterList.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterHooks.h"
#include "cutters/CDV_VrimEditions.h"
#include "cutters/CDV_VrimXmlRead.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"
#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_PrefsManager.h"
#include "foundation/CDV_Resources.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "foundation/CDV_XmlReader.h"

namespace {

// Deletes every list and the families, which belong to the list of every supported family (the
// other lists only point at them).
void DeleteLists(std::vector<CDV_VrimCutterList*>& lists)
{
  for (CDV_VrimCutterList* list : lists)
    ClearCutterList(list, list->m_nId == kVrimSupportedCutterList);
  for (CDV_VrimCutterList* list : lists)
    delete list;
  lists.clear();
}

// The global lists, released at exit.
struct TDV_CutterLists
{
  TDV_CutterLists() = default;
  TDV_CutterLists(const TDV_CutterLists&) = delete;
  TDV_CutterLists& operator=(const TDV_CutterLists&) = delete;
  ~TDV_CutterLists() { DeleteLists(lists); }

  std::vector<CDV_VrimCutterList*> lists;
};

std::vector<CDV_VrimCutterList*>& CutterListsGlobal()
{
  static TDV_CutterLists lists;
  return lists.lists;
}

std::vector<std::function<CDV_VrimCutter*()>>& FamilyFactories()
{
  static std::vector<std::function<CDV_VrimCutter*()>> factories;
  return factories;
}

int64_t g_nBundleBrandNumber = 0;

// Byte-wise comparison of UTF-8 texts ignoring the case of ASCII letters.
int CompareNoCase(const char* a, const char* b)
{
  const auto* p = reinterpret_cast<const unsigned char*>(a ? a : "");
  const auto* q = reinterpret_cast<const unsigned char*>(b ? b : "");
  auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; };
  for (;; ++p, ++q)
  {
    const int d = lower(*p) - lower(*q);
    if (d != 0 || *p == 0)
      return d;
  }
}

bool Contains(const CDV_VrimCutterList* list, const CDV_VrimCutter* cutter)
{
  return std::find(list->m_vecCutters.begin(), list->m_vecCutters.end(), cutter) != list->m_vecCutters.end();
}

// "cutter<index><suffix>": the keys "cutter%d_company" and "cutter%d_model".
std::string IndexedKey(size_t index, const char* suffix)
{
  return "cutter" + std::to_string(index) + suffix;
}

// Takes out every cutter that `remove` answers true for, clearing the current cutter when it is
// one of them; with `del` the cutters are deleted. Answers how many went.
template <class Predicate>
size_t RemoveCuttersIf(CDV_VrimCutterList* list, Predicate remove, bool del)
{
  size_t removed = 0;
  auto& cutters = list->m_vecCutters;
  for (auto it = cutters.begin(); it != cutters.end();)
  {
    if (!remove(*it))
    {
      ++it;
      continue;
    }
    if (list->m_pCurrent == *it)
      list->m_pCurrent = nullptr;
    if (del)
      delete *it;
    it = cutters.erase(it);
    ++removed;
  }
  return removed;
}

}  // namespace

// ---------------------------------------------------------------- the lists

CDV_VrimCutterList* NewCutterList(int64_t id)
{
  if (GetCutterSelection(id))
    return nullptr;
  auto* list = new CDV_VrimCutterList(id);
  CutterListsGlobal().push_back(list);
  return list;
}

CDV_VrimCutterList* GetCutterSelection(int64_t id)
{
  for (CDV_VrimCutterList* list : CutterListsGlobal())
    if (list->m_nId == id)
      return list;
  return nullptr;
}

bool ClearCutterList(CDV_VrimCutterList* list, bool del)
{
  if (!list)
    return true;
  list->m_pCurrent = nullptr;
  if (del)
    for (CDV_VrimCutter* cutter : list->m_vecCutters)
      delete cutter;
  list->m_vecCutters.clear();
  return true;
}

bool SelectCutter(CDV_VrimCutterList* list, CDV_VrimCutter* cutter)
{
  if (!list)
    return false;
  if (!cutter)
  {
    list->m_pCurrent = nullptr;
    return true;
  }
  if (!Contains(list, cutter))
    return false;
  list->m_pCurrent = cutter;
  return true;
}

bool SelectCutterByIndex(CDV_VrimCutterList* list, int64_t index)
{
  if (!list || index < 0 || index >= static_cast<int64_t>(list->m_vecCutters.size()))
    return false;
  CDV_VrimCutter* cutter = list->m_vecCutters[static_cast<size_t>(index)];
  if (!cutter)
    return false;
  list->m_pCurrent = cutter;
  return true;
}

void InsertCutterSorted(CDV_VrimCutterList* list, CDV_VrimCutter* cutter)
{
  if (!list || !cutter)
    return;
  CDV_String name;
  cutter->GetDisplayName(name);
  auto& cutters = list->m_vecCutters;
  auto it = cutters.begin();
  for (; it != cutters.end(); ++it)
  {
    CDV_String other;
    (*it)->GetDisplayName(other);
    if (CompareNoCase(other.GetBuffer(), name.GetBuffer()) > 0)
      break;
  }
  cutters.insert(it, cutter);
}

bool AddCutter(CDV_VrimCutterList* list, CDV_VrimCutter* cutter)
{
  if (!list || !cutter || Contains(list, cutter))
    return false;
  InsertCutterSorted(list, cutter);
  return true;
}

bool RemoveCutter(CDV_VrimCutterList* list, CDV_VrimCutter* cutter, bool del)
{
  if (!list)
    return false;
  if (list->m_pCurrent == cutter)
    list->m_pCurrent = nullptr;
  auto& cutters = list->m_vecCutters;
  auto it = std::find(cutters.begin(), cutters.end(), cutter);
  if (it == cutters.end())
    return false;
  cutters.erase(it);
  if (del && cutter)
    delete cutter;
  list->m_pCurrent = cutters.empty() ? nullptr : cutters.front();
  return true;
}

CDV_VrimCutter* FindCutterByKey(CDV_VrimCutterList* list, const char* key)
{
  if (!list || !key)
    return nullptr;
  for (CDV_VrimCutter* cutter : list->m_vecCutters)
    if (cutter && std::strcmp(cutter->GetKey().GetBuffer(), key) == 0)
      return cutter;
  return nullptr;
}

CDV_VrimCutter* FindCutterByCompany(CDV_VrimCutterList* list, int32_t code, int64_t subModel)
{
  if (!list)
    return nullptr;
  for (CDV_VrimCutter* cutter : list->m_vecCutters)
    if (cutter && cutter->GetCompanyId() == code && (subModel < 0 || cutter->m_nSubModelIndex == subModel))
      return cutter;
  return nullptr;
}

void RemoveMissingCutters(CDV_VrimCutterList* list, CDV_VrimCutterList* reference)
{
  if (!list || !reference)
    return;
  RemoveCuttersIf(
      list, [reference](CDV_VrimCutter* cutter) { return !Contains(reference, cutter); }, false);
}

// ---------------------------------------------------------------- the edition

void SetBundleBrandNumber(int64_t brand)
{
  g_nBundleBrandNumber = brand;
}
int64_t GetBundleBrandNumber()
{
  return g_nBundleBrandNumber;
}

bool EditionKeepsFamily(int64_t brand, int32_t code)
{
  const std::optional<SDV_VrimEdition> edition = FindEditionOfBrand(brand);
  if (!edition || !edition->m_KeptCodes)
    return true;
  const std::vector<int32_t>& codes = *edition->m_KeptCodes;
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool ApplyEditionFilter(CDV_VrimCutterList* list)
{
  const int64_t brand = g_nBundleBrandNumber;
  const std::optional<SDV_VrimEdition> edition = FindEditionOfBrand(brand);
  if (!list || !edition || !edition->m_KeptCodes)
    return false;
  return RemoveCuttersIf(
             list,
             [brand](CDV_VrimCutter* cutter) { return cutter && !EditionKeepsFamily(brand, cutter->GetCompanyId()); },
             true) > 0;
}

void RegisterCutterFamily(std::function<CDV_VrimCutter*()> factory)
{
  if (factory)
    FamilyFactories().push_back(std::move(factory));
}

void ClearCutterFamilies()
{
  FamilyFactories().clear();
}

bool EditionBuildsFamily(int64_t brand, const char* key)
{
  // The families an edition made for one brand offers, by key; every family for the others.
  const std::optional<SDV_VrimEdition> edition = FindEditionOfBrand(brand);
  if (!edition || !edition->m_BuiltKeys)
    return true;
  const std::vector<std::string>& keys = *edition->m_BuiltKeys;
  return key && std::find(keys.begin(), keys.end(), key) != keys.end();
}

void BuildCutterList(CDV_VrimCutterList* list)
{
  if (!list)
    return;
  const int64_t brand = g_nBundleBrandNumber;
  for (const auto& factory : FamilyFactories())
  {
    CDV_VrimCutter* cutter = factory();
    if (!cutter)
      continue;
    // An edition made for one brand builds only that brand's families, which its filter
    // keeps too.
    if (!EditionBuildsFamily(brand, cutter->GetKey().GetBuffer()) || !EditionKeepsFamily(brand, cutter->GetCompanyId()))
    {
      delete cutter;
      continue;
    }
    InsertCutterSorted(list, cutter);
  }
}

// ---------------------------------------------------------------- whole-list operations

bool LoadAllPresets(CDV_VrimCutterList* list, const CDV_Path& folder)
{
  if (list)
    for (CDV_VrimCutter* cutter : list->m_vecCutters)
      cutter->LoadPresets(folder, true);
  return true;
}

bool SaveAllPresets(CDV_VrimCutterList* list, const CDV_Path& folder)
{
  if (list)
    for (CDV_VrimCutter* cutter : list->m_vecCutters)
      cutter->SavePresets(folder, true);
  return true;
}

bool SaveAllPrefs(CDV_VrimCutterList* list)
{
  if (list)
    for (CDV_VrimCutter* cutter : list->m_vecCutters)
    {
      // A cutter this run never read holds its defaults: its file is read first, so that
      // writing it keeps what the user chose in an earlier run.
      if (!cutter->IsPrefsLoaded())
        cutter->LoadPrefs(false);
      cutter->SavePrefs();
    }
  return true;
}

bool SaveUserCutters(CDV_VrimCutterList* list, CDV_PrefsManager& prefs)
{
  if (!list)
    return true;
  prefs.SetLong("total_cutters", static_cast<int64_t>(list->m_vecCutters.size()));
  for (size_t i = 0; i < list->m_vecCutters.size(); ++i)
  {
    CDV_VrimCutter* cutter = list->m_vecCutters[i];
    CDV_String maker, model;
    cutter->GetMakerAndModelNames(maker, model);
    prefs.SetString(IndexedKey(i, "_company").c_str(), cutter->GetKey().GetBuffer());
    prefs.SetString(IndexedKey(i, "_model").c_str(), model.GetBuffer());
  }
  if (list->m_pCurrent)
    prefs.SetString("cutter_current", list->m_pCurrent->GetKey().GetBuffer());
  return true;
}

bool LoadUserCutters(CDV_VrimCutterList* list, CDV_PrefsManager& prefs)
{
  if (!list)
    return true;
  CDV_VrimCutterList* supported = GetCutterSelection(kVrimSupportedCutterList);
  const int64_t total = prefs.GetLongOr("total_cutters", 0);
  for (int64_t i = 0; i < total; ++i)
  {
    std::string key, model;
    if (!prefs.GetString(IndexedKey(static_cast<size_t>(i), "_company").c_str(), key))
      continue;
    prefs.GetString(IndexedKey(static_cast<size_t>(i), "_model").c_str(), model);
    if (CDV_VrimCutter* family = FindCutterByKey(supported, key.c_str()))
      AddCutter(list, family);
  }
  std::string current;
  if (prefs.GetString("cutter_current", current))
    if (CDV_VrimCutter* cutter = FindCutterByKey(list, current.c_str()))
      list->m_pCurrent = cutter;
  return true;
}

bool ImportInstallCutterFile(CDV_VrimCutterList* list, const CDV_Path& path, CDV_PrefsManager& prefs)
{
  if (!list || !path.FileExists())
    return false;
  size_t size = 0;
  std::unique_ptr<unsigned char[]> bytes(path.ReadFile(&size));
  const std::string digest = Sha256Hex(bytes.get(), bytes ? size : 0, EDV_HexCase::Lower);
  std::string imported;
  if (prefs.GetString(kVrimInstallCutterFileKey, imported) && imported == digest)
    return false;
  // This content counts as handled from now on, whatever it holds.
  prefs.SetString(kVrimInstallCutterFileKey, digest.c_str());

  CDV_XmlReader reader;
  CDV_XmlNode root;
  CDV_XmlNodeList children;
  if (!reader.OpenFile(path) || !reader.GetRootElement(root) || !root.GetChildren(children))
    return false;
  CDV_VrimCutterList* supported = GetCutterSelection(kVrimSupportedCutterList);
  CDV_XmlNode child;
  for (int i = 0; i < children.GetCount(); ++i)
  {
    if (!children.GetItem(i, child) || !XmlNameIs(child, "cutters"))
      continue;
    CDV_XmlNodeList cutters;
    child.GetChildren(cutters);
    CDV_XmlNode entry;
    for (int j = 0; j < cutters.GetCount(); ++j)
    {
      std::string company;
      if (!cutters.GetItem(j, entry) || !XmlNameIs(entry, "cutter") || !XmlAttributeText(entry, "company", company))
        continue;
      if (CDV_VrimCutter* family = FindCutterByKey(supported, company.c_str()))
      {
        AddCutter(list, family);
        list->m_pCurrent = family;
      }
    }
    break;
  }
  return true;
}

// ---------------------------------------------------------------- start-up

CDV_VrimCutterFolders GetCutterFolders(const CDV_VrimAppFolders* folders)
{
  CDV_VrimCutterFolders out;
  if (folders)
  {
    out.m_Prefs = folders->GetFolder(kDV_AppFolderPrefs);
    out.m_CutPlugins = folders->GetFolder(kDV_AppFolderCutPlugins);
  }
  if (out.m_CutPlugins.IsEmpty())
    out.m_CutPlugins.SetInSpecialFolder("VRIMCutPlugins", kDV_FolderDocuments, kDV_UserDomain);
  const std::string resources = GetResourceFolderPath();
  if (!resources.empty())
    out.m_InstallCutters.SetPath(resources + "/Setup/Init_Cutter.xml");
  return out;
}

CDV_VrimCutterList* StartCutterCatalogue(const CDV_VrimCutterFolders& folders, CDV_PrefsManager& prefs)
{
  SetCutterPrefsFolder(folders.m_Prefs);
  CDV_VrimCutterList* user = GetCutterSelection(kVrimUserCutterList);
  if (!user)
    user = NewCutterList(kVrimUserCutterList);
  CDV_VrimCutterList* supported = GetCutterSelection(kVrimSupportedCutterList);
  if (!supported)
  {
    if (FamilyFactories().empty())
      InstallCutterFamilies();
    supported = NewCutterList(kVrimSupportedCutterList);
    BuildCutterList(supported);
  }
  InstallCutterDocumentHooks();

  if (g_nBundleBrandNumber == 5)
  {
    AddCutter(user, FindCutterByCompany(supported, 76, -1));
    SelectCutter(user, user->m_vecCutters.empty() ? nullptr : user->m_vecCutters.front());
  }
  if (g_nBundleBrandNumber == 0 && !folders.m_CutPlugins.IsEmpty())
  {
    CDV_Path plugins(folders.m_CutPlugins);
    plugins.CreateFolderIfMissing();
  }
  ImportInstallCutterFile(user, folders.m_InstallCutters, prefs);

  // Every model's built-in presets and the user's preset files (kept beside the per-cutter
  // files, where the cut settings windows save them), before the preferences name a preset.
  LoadAllPresets(supported, folders.m_Prefs);
  LoadUserCutters(user, prefs);
  if (user->m_pCurrent)
    user->m_pCurrent->LoadPrefs(true);

  if (ApplyEditionFilter(supported))
    RemoveMissingCutters(user, supported);
  return user;
}

bool SaveCutterCatalogue(CDV_PrefsManager& prefs)
{
  CDV_VrimCutterList* user = GetCutterSelection(kVrimUserCutterList);
  SaveAllPrefs(user);
  SaveUserCutters(user, prefs);
  return true;
}

void DeleteAllCutterListsForTesting()
{
  DeleteLists(CutterListsGlobal());
}
