/*
 * Keeps lists of named mat sizes in one process-wide registry keyed by an owner pointer, and moves
 * a list to and from numbered preference keys. The registry owns the lists and each list owns its
 * entries, so the raw pointers handed out are borrowed and end with the removal or clearing of
 * what they point to. Sizes stay in integer thousandths of an inch; an entry's unit affects only
 * the stored unit text, and conversion happens on request.
 */
#include "settings/CDV_VrimMatSizeList.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "foundation/CDV_PrefsManager.h"

namespace {

std::vector<std::unique_ptr<MatSizeList>>& Registry()
{
  // Built on first call. Holding the lists through unique_ptr keeps their addresses stable when
  // the vector grows.
  static std::vector<std::unique_ptr<MatSizeList>> s_lists;
  return s_lists;
}

// A key with the position formatted in, as a 64-byte buffer takes it.
std::string PositionKey(const char* format, int64_t position)
{
  // The longest key used here, "custom_mat_name_" with a 19-digit position, takes 35 characters,
  // so nothing is cut off.
  char key[64];
  std::snprintf(key, sizeof key, format, static_cast<long long>(position));
  return key;
}

const char* UnitText(int32_t unit)
{
  switch (static_cast<EDV_MatSizeUnit>(unit))
  {
    case EDV_MatSizeUnit::Inches: return "in";
    case EDV_MatSizeUnit::Centimetres: return "cm";
    case EDV_MatSizeUnit::Millimetres: return "mm";
  }
  return nullptr;
}

// Thousandths of an inch in inches: whole inches plus the remainder.
double ThousandthsToInches(int64_t thousandths)
{
  // Quotient and remainder share their sign, so negatives work too: 8500 gives 8 + 0.5 = 8.5, and
  // -1500 gives -1 - 0.5 = -1.5.
  return static_cast<double>(thousandths / 1000) + static_cast<double>(thousandths % 1000) / 1000.0;
}

}  // namespace

bool CustomMatSize::GetSize(int32_t inUnit, double& outWidth, double& outHeight) const
{
  double factor = 0.0;
  switch (static_cast<EDV_MatSizeUnit>(inUnit))
  {
    case EDV_MatSizeUnit::Inches: factor = 1.0; break;
    case EDV_MatSizeUnit::Centimetres: factor = 2.54; break;
    case EDV_MatSizeUnit::Millimetres: factor = 25.4; break;
    default: return false;
  }
  // Reached only with a known unit, so a failed call leaves both outputs untouched. A width of
  // 12000 in centimetres gives 12.0 * 2.54 = 30.48.
  outWidth = ThousandthsToInches(width) * factor;
  outHeight = ThousandthsToInches(height) * factor;
  return true;
}

bool MatSizeList::Clear()
{
  m_Entries.clear();
  return true;
}

void MatSizeList::Append(CustomMatSize* entry)
{
  // The list deletes the entry later, so it must come from new and belong to no other owner.
  // Appending the same pointer twice would delete it twice; equal names are accepted.
  if (entry != nullptr)
    m_Entries.emplace_back(entry);
}

CustomMatSize* MatSizeList::FindByName(const CDV_String& name) const
{
  if (name.GetBuffer() == nullptr || name.GetBuffer()[0] == '\0')
    return nullptr;
  for (const auto& entry : m_Entries)
    if (entry->name.IsEqual(name, 0))
      return entry.get();
  return nullptr;
}

CustomMatSize* MatSizeList::Find(const CDV_String& name, int64_t width, int64_t height,
                                 int64_t* index) const
{
  for (size_t i = 0; i < m_Entries.size(); ++i)
  {
    CustomMatSize* entry = m_Entries[i].get();
    // The unit is not compared, and unlike FindByName an empty name is not turned away.
    if (entry->width == width && entry->height == height && entry->name.IsEqual(name, 0))
    {
      if (index != nullptr)
        *index = static_cast<int64_t>(i);
      return entry;
    }
  }
  return nullptr;
}

bool MatSizeList::Remove(CustomMatSize* entry)
{
  auto at = std::find_if(m_Entries.begin(), m_Entries.end(),
                         [entry](const auto& held) { return held.get() == entry; });
  if (at == m_Entries.end())
    return false;
  // Later entries move down one position, so indexes obtained earlier from Find may no longer
  // match.
  m_Entries.erase(at);
  return true;
}

CustomMatSize* MatSizeList::GetAt(int64_t index) const
{
  if (index < 0 || index >= GetCount())
    return nullptr;
  return m_Entries[static_cast<size_t>(index)].get();
}

void MatSizeList::Save(CDV_PrefsManager& prefs) const
{
  prefs.SetLong("custom_mat_sz", GetCount());
  for (int64_t i = 0; i < GetCount(); ++i)
  {
    const CustomMatSize& entry = *m_Entries[static_cast<size_t>(i)];
    prefs.SetString(PositionKey("custom_mat_name_%lld", i).c_str(),
                    entry.name.GetBuffer() != nullptr ? entry.name.GetBuffer() : "");
    // An unknown unit writes no key, so a unit text left at this position by an earlier save stays
    // there.
    if (const char* unit = UnitText(entry.unit))
      prefs.SetString(PositionKey("custom_mat_u_%lld", i).c_str(), unit);
    prefs.SetLong(PositionKey("custom_mat_w_%lld", i).c_str(), entry.width);
    prefs.SetLong(PositionKey("custom_mat_h_%lld", i).c_str(), entry.height);
  }
}

void MatSizeList::Load(CDV_PrefsManager& prefs)
{
  int64_t count = 0;
  if (!prefs.GetLong("custom_mat_sz", count) || count <= 0)
    return;
  // The count comes from a file the user can edit: it bounds the loop only up to a limit.
  count = std::min(count, kMaxLoadedEntries);
  int64_t missingRun = 0;
  // Any name found restarts the run. With a count of 1000 and no names at all, the loop ends after
  // positions 0 to 63.
  for (int64_t i = 0; i < count && missingRun < kMaxMissingRun; ++i)
  {
    std::string name;
    // The name key decides whether a position exists. Gaps close up in memory: stored positions 0
    // and 2 load into an empty list as 0 and 1, and the next Save numbers them so.
    if (!prefs.GetString(PositionKey("custom_mat_name_%lld", i).c_str(), name))
    {
      ++missingRun;
      continue;
    }
    missingRun = 0;
    auto entry = std::make_unique<CustomMatSize>();
    entry->name.Assign(name.c_str());
    std::string unit;
    prefs.GetString(PositionKey("custom_mat_u_%lld", i).c_str(), unit);
    entry->unit = static_cast<int32_t>(unit == "cm"   ? EDV_MatSizeUnit::Centimetres
                                       : unit == "mm" ? EDV_MatSizeUnit::Millimetres
                                                      : EDV_MatSizeUnit::Inches);
    prefs.GetLong(PositionKey("custom_mat_w_%lld", i).c_str(), entry->width);
    prefs.GetLong(PositionKey("custom_mat_h_%lld", i).c_str(), entry->height);
    m_Entries.push_back(std::move(entry));
  }
}

MatSizeList* CreateMatSizeList(const void* owner)
{
  // Keeps one list per key. Null here means the key is taken, so a caller wanting the existing
  // list has to look it up.
  if (FindMatSizeList(owner) != nullptr)
    return nullptr;
  Registry().push_back(std::make_unique<MatSizeList>(owner));
  return Registry().back().get();
}

MatSizeList* FindMatSizeList(const void* owner)
{
  // Owner pointers are only compared, never dereferenced, which is why null works as a key.
  for (const auto& list : Registry())
    if (list->GetOwner() == owner)
      return list.get();
  return nullptr;
}

bool DeleteMatSizeList(const void* owner)
{
  auto& lists = Registry();
  auto at = std::find_if(lists.begin(), lists.end(),
                         [owner](const auto& list) { return list->GetOwner() == owner; });
  if (at == lists.end())
    return false;
  lists.erase(at);
  return true;
}

void DeleteAllMatSizeLists()
{
  Registry().clear();
}
