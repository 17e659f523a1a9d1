/*
 * Keeps sets of gradient presets in one registry, keyed by an owner pointer, and ties user presets
 * to files in a folder. A set owns its gradients through raw pointers, and the registry owns the
 * sets, so deleting a set also deletes its presets. Start-up creates the set with the null owner,
 * adds the built-in pair and then loads the folder. Adding a preset puts it in the set before
 * writing its file; removing one deletes the file before the record. Pointers handed out for sets
 * and presets last only until that deletion.
 */
#include "document/fills/CDV_VrimGradientPresets.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include "foundation/CDV_VrimAppFolders.h"

namespace {

// The sets, released with the registry at exit.
std::vector<std::unique_ptr<CDV_VrimGradientPresetSet>>& GradientPresetRegistry()
{
  // Holding each set through a unique_ptr keeps its address fixed when the vector grows, so
  // pointers from Create and Find stay valid while other sets are added.
  static std::vector<std::unique_ptr<CDV_VrimGradientPresetSet>> s_sets;
  return s_sets;
}

// m_pCurrent points at one of the gradients deleted here, so it is cleared with them. The set and
// its owner key remain.
void DeletePresets(CDV_VrimGradientPresetSet* set)
{
  set->m_pCurrent = nullptr;
  for (CDV_VrimGradient* g : set->m_vPresets)
    delete g;
  set->m_vPresets.clear();
}

}  // namespace

CDV_VrimGradientPresetSet::~CDV_VrimGradientPresetSet()
{
  DeletePresets(this);
}

// Refusing a second set per owner keeps Find and Delete unambiguous. Null is an ordinary key, used
// for the program-wide set.
CDV_VrimGradientPresetSet* CreateGradientPresetSet(const void* owner)
{
  if (FindGradientPresetSet(owner))
    return nullptr;
  auto& set = GradientPresetRegistry().emplace_back(std::make_unique<CDV_VrimGradientPresetSet>());
  set->m_pOwner = owner;
  return set.get();
}

CDV_VrimGradientPresetSet* FindGradientPresetSet(const void* owner)
{
  for (const auto& set : GradientPresetRegistry())
    if (set->m_pOwner == owner)
      return set.get();
  return nullptr;
}

bool DeleteGradientPresetSet(const void* owner)
{
  auto& sets = GradientPresetRegistry();
  auto it = std::find_if(sets.begin(), sets.end(), [&](const auto& s) { return s->m_pOwner == owner; });
  if (it == sets.end())
    return false;
  // Erasing the entry runs the set's destructor, which deletes its presets, so pointers to the set
  // or to its gradients must not be used afterwards.
  sets.erase(it);
  return true;
}

void DeleteAllGradientPresetSets()
{
  GradientPresetRegistry().clear();
}

// The emptied set stays registered under its owner, unlike with DeleteGradientPresetSet.
void ClearGradientPresetSet(CDV_VrimGradientPresetSet* set)
{
  if (set)
    DeletePresets(set);
}

// Does not look for an existing pair, so a second call appends two more; ResetGradientPresets
// empties the set first.
void AddBuiltInGradientPresets(CDV_VrimGradientPresetSet* set)
{
  if (!set)
    return;
  CDV_VrimGradient* linear = CDV_VrimGradient::Create(true);
  linear->SetName("BW Linear");
  CDV_VrimGradient* radial = CDV_VrimGradient::Create(true);
  radial->SetName("BW Radial");
  radial->SetKind(1);
  set->m_vPresets.push_back(linear);
  set->m_vPresets.push_back(radial);
  set->m_pCurrent = linear;
}

// User presets go from the set as well, but their files stay on disk and can be loaded again.
void ResetGradientPresets(CDV_VrimGradientPresetSet* set)
{
  if (!set)
    return;
  DeletePresets(set);
  AddBuiltInGradientPresets(set);
}

// On true the set owns the gradient and will delete it, so the same pointer must not be appended
// twice. On false it still belongs to the caller.
bool AppendGradientPreset(CDV_VrimGradientPresetSet* set, CDV_VrimGradient* gradient)
{
  if (!set || !gradient)
    return false;
  set->m_vPresets.push_back(gradient);
  return true;
}

// Writes the index only on a match; otherwise the caller's value is left alone.
CDV_VrimGradient* FindGradientPresetById(const std::vector<CDV_VrimGradient*>& presets, int64_t id, size_t* index)
{
  for (size_t i = 0; i < presets.size(); ++i)
    if (presets[i]->m_nId == id)
    {
      if (index)
        *index = i;
      return presets[i];
    }
  return nullptr;
}

bool RemoveGradientPresetById(CDV_VrimGradientPresetSet* set, int64_t id)
{
  size_t index = 0;
  CDV_VrimGradient* preset = set ? FindGradientPresetById(set->m_vPresets, id, &index) : nullptr;
  if (!preset)
    return false;
  // Cleared before the deletion, so m_pCurrent never refers to a deleted gradient.
  if (set->m_pCurrent == preset)
    set->m_pCurrent = nullptr;
  set->m_vPresets.erase(set->m_vPresets.begin() + static_cast<std::ptrdiff_t>(index));
  delete preset;
  return true;
}

// Built-in presets are skipped, so a user preset may also be called "BW Linear". Without a set
// every name is free.
bool IsGradientPresetNameFree(const CDV_VrimGradientPresetSet* set, const CDV_String& name)
{
  if (!set)
    return true;
  for (const CDV_VrimGradient* g : set->m_vPresets)
    if (!g->m_bBuiltIn && AsciiEqualNoCase(g->m_strName.GetBuffer(), name.GetBuffer()))
      return false;
  return true;
}

// Names are not compared while loading, so two files with the same name inside give two presets. A
// file that LoadFile refuses is skipped and the rest still load.
bool LoadGradientPresetFolder(CDV_VrimGradientPresetSet* set, const CDV_Path& folder)
{
  std::vector<CDV_Path*> children;
  folder.GetChildPaths(children);
  for (CDV_Path* child : children)
  {
    // The set is tested inside the loop because the listed paths are deleted here even when there
    // is no set to fill.
    if (set && AsciiEqualNoCase(child->GetExtension(), "grad"))
    {
      CDV_VrimGradient* g = CDV_VrimGradient::Create(false);
      if (g->LoadFile(*child))
        AppendGradientPreset(set, g);
      else
        delete g;
    }
    delete child;
  }
  return true;
}

int CheckGradientPresetName(const CDV_VrimGradientPresetSet* set, const CDV_String& name)
{
  if (name.GetBuffer()[0] == '\0')
    return 3156;
  return IsGradientPresetNameFree(set, name) ? 0 : 3157;
}

// Separators are replaced before the leading dots and spaces are cut: "../Sky" becomes ".._Sky",
// then "_Sky.grad". "Sky.v2" gives "Sky.v2.grad", and a name of dots and spaces alone gives
// "Gradient.grad".
std::string GradientPresetFileName(const std::string& name)
{
  std::string base;
  // Unsigned, so that bytes of 0x80 and above, as in UTF-8 names, are not negative and dropped as
  // control characters.
  for (unsigned char c : name)
  {
    if (c < 0x20 || c == 0x7F)
      continue;
    base += (c == '/' || c == '\\' || c == ':') ? '_' : static_cast<char>(c);
  }
  const size_t first = base.find_first_not_of(". ");
  base = first == std::string::npos ? std::string() : base.substr(first);
  if (base.empty())
    base = "Gradient";
  return base + ".grad";
}

// Does not test the name itself; CheckGradientPresetName does that. The current preset is not
// changed.
CDV_VrimGradient* AddGradientPreset(CDV_VrimGradientPresetSet* set, const CDV_VrimGradient& source,
                                    const CDV_String& name, const CDV_Path& folder)
{
  if (!set)
    return nullptr;
  CDV_VrimGradient* preset = CDV_VrimGradient::Create(false);
  // CopyFrom takes over the source's id, so the fresh one is kept and put back; with two equal ids
  // a search by id would find just the first preset.
  const int64_t id = preset->m_nId;
  preset->CopyFrom(source);
  preset->m_nId = id;
  preset->m_bBuiltIn = 0;
  preset->SetName(name);
  AppendGradientPreset(set, preset);

  const std::string file = GradientPresetFileName(name.GetBuffer());
  // Cuts the five characters of ".grad", so a taken "Sky.grad" leads to "Sky 2.grad" and then "Sky
  // 3.grad".
  const std::string stem = file.substr(0, file.size() - 5);
  CDV_Path path;
  path.SetChildPath(file.c_str(), folder);
  for (int n = 2; path.FileExists() && n < 10000; ++n)
    path.SetChildPath((stem + " " + std::to_string(n) + ".grad").c_str(), folder);
  // Also replaces the file path copied from the source, so the new preset no longer refers to the
  // source's file.
  preset->SaveFile(&path);
  return preset;
}

bool RemoveGradientPreset(CDV_VrimGradientPresetSet* set, CDV_VrimGradient* preset, const CDV_Path& folder)
{
  if (!set || !preset || preset->m_bBuiltIn || !preset->m_pathFile.FileExists())
    return false;
  std::error_code error;
  // Both folders are brought to canonical form, so different spellings of one folder, with dot
  // segments or symbolic links, compare equal.
  const auto parent =
      std::filesystem::weakly_canonical(std::filesystem::path(preset->m_pathFile.GetPathString()).parent_path(), error);
  const auto home = std::filesystem::weakly_canonical(folder.GetPathString(), error);
  if (error || parent != home)
    return false;
  // The file goes first: if it cannot be deleted, the preset stays in the set and matches what the
  // next start would load.
  if (!preset->m_pathFile.DeleteFile())
    return false;
  return RemoveGradientPresetById(set, preset->m_nId);
}

void InstallGradientPresets()
{
  if (FindGradientPresetSet(nullptr))
    return;
  CDV_VrimGradientPresetSet* set = CreateGradientPresetSet(nullptr);
  // Must come before the folder is loaded, because a reset deletes every preset in the set.
  ResetGradientPresets(set);
  if (CDV_VrimAppFolders* folders = FindFolderPathsRecord(nullptr))
    LoadGradientPresetFolder(set, folders->GetFolder(kDV_AppFolderGradients));
}
