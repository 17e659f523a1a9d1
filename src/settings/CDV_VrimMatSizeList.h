// The user's custom mat sizes: named mat sizes kept in lists by owner key, the shared list (null
// key) being the one the mat-size menu, the custom mat size dialog, the new-project dialog and the
// document section use. A list stores itself in the application's preferences.
//
// Main thread only; the registry and the lists have no locks.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/CDV_String.h"

class CDV_PrefsManager;

// The unit a custom mat size is shown in. Not the document's units (0 in, 1 mm, 2 cm).
enum class EDV_MatSizeUnit : int32_t
{
  Inches = 0,
  Centimetres = 1,
  Millimetres = 2,
};

// One named mat size: its unit, width and height in thousandths of an inch, and its name.
struct CustomMatSize
{
  int32_t unit = static_cast<int32_t>(EDV_MatSizeUnit::Inches);
  int64_t width = 12000;
  int64_t height = 12000;
  CDV_String name;

  // Width and height in `unit` (0 inches, 1 centimetres, 2 millimetres); another unit leaves
  // both as they were (false).
  bool GetSize(int32_t unit, double& outWidth, double& outHeight) const;
};

class MatSizeList
{
public:
  // Positions Load reads at most, and the run of missing names after which it stops.
  static constexpr int64_t kMaxLoadedEntries = 1000;
  static constexpr int64_t kMaxMissingRun = 64;

  explicit MatSizeList(const void* owner) : m_pOwner(owner) {}
  MatSizeList(const MatSizeList&) = delete;
  MatSizeList& operator=(const MatSizeList&) = delete;

  // Deletes every entry; true.
  bool Clear();
  // Takes the entry (null is ignored).
  void Append(CustomMatSize* entry);
  // The first entry named so (letter case ignored); null for an empty name.
  CustomMatSize* FindByName(const CDV_String& name) const;
  // The first entry of exactly that size in thousandths and that name (letter case ignored), and
  // its position through `index` when given; null when there is none.
  CustomMatSize* Find(const CDV_String& name, int64_t width, int64_t height,
                      int64_t* index = nullptr) const;
  // Takes the entry out and deletes it; false (nothing deleted) when it is not in the list.
  bool Remove(CustomMatSize* entry);
  // Writes "custom_mat_sz" and, per position, "custom_mat_name_%d", "custom_mat_u_%d" ("in",
  // "cm", "mm"; none for another unit), "custom_mat_w_%d" and "custom_mat_h_%d". Keys of
  // positions beyond the count stay.
  void Save(CDV_PrefsManager& prefs) const;
  // Appends the stored entries (the list is not cleared first). Positions without a name key are
  // skipped; a unit text other than exactly "in", "cm" or "mm" reads as inches. At most 1,000
  // positions are read, and reading stops after 64 missing names in a row.
  void Load(CDV_PrefsManager& prefs);

  int64_t GetCount() const { return static_cast<int64_t>(m_Entries.size()); }
  CustomMatSize* GetAt(int64_t index) const;
  const void* GetOwner() const { return m_pOwner; }

  std::vector<std::unique_ptr<CustomMatSize>> m_Entries;

private:
  const void* m_pOwner;
};

// Registry. A new empty list for the key, appended; null when the key has a list already.
MatSizeList* CreateMatSizeList(const void* owner);
// The first list of the key (null: the shared list), or null.
MatSizeList* FindMatSizeList(const void* owner);
// Deletes the key's list with its entries; false when there is none.
bool DeleteMatSizeList(const void* owner);
void DeleteAllMatSizeLists();

// The names the neighbouring services use for the same registry and lists.
inline MatSizeList* FindMatTemplateList(const void* owner)
{
  return FindMatSizeList(owner);
}
inline MatSizeList* AddMatTemplateList(const void* owner)
{
  return CreateMatSizeList(owner);
}
inline bool ConvertMatTemplateSize(const CustomMatSize& entry, int32_t unit, double& width,
                                   double& height)
{
  return entry.GetSize(unit, width, height);
}
inline CustomMatSize* FindMatTemplate(const MatSizeList& list, const CDV_String& name,
                                      int64_t width, int64_t height, int64_t* index = nullptr)
{
  return list.Find(name, width, height, index);
}
