// The nine collection index databases of the program, one record per key (the program uses one
// record, key null). The workspace creates and opens it at start-up and answers through it which
// content the user already owns, by kind bits.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "library/CDV_VrimLibraryIndex.h"

// Kind bits of the set's questions and the database that answers each.
enum : unsigned
{
  kDV_LibraryKindVrim = 0x01,     // "vrim" in "Designs"
  kDV_LibraryKindFont = 0x02,     // "vrimfont" in "Fonts"
  kDV_LibraryKindPattern = 0x04,  // "vrimpat" in "Patterns"
  kDV_LibraryKindMat = 0x08,      // "vrimmat" in "Mats"
  kDV_LibraryKindVrim2 = 0x10,    // "vrim2" in "Designs"
  kDV_LibraryKindJurn = 0x20,     // "jurn" in "Projects"
};

class LibraryDatabaseSet
{
public:
  // The databases in the order of their index.
  enum Database : int
  {
    kDesigns = 0,
    kProjects,
    kPressleaf,
    kFonts,
    kPatterns,
    kMats,
    kMonogramFrames,
    kMonogramText,
    kBoxMaker,
    kDatabaseCount
  };

  // The nine databases, constructed, not opened.
  explicit LibraryDatabaseSet(const void* key);

  const void* GetKey() const { return m_pKey; }
  CDV_VrimLibraryIndex* Get(int database) const;
  // The database of that name ("Designs", ...), or null.
  CDV_VrimLibraryIndex* Find(const char* name) const;
  // The database that answers a kind bit, or null for an unknown bit.
  CDV_VrimLibraryIndex* ForKind(unsigned bit) const;

private:
  const void* m_pKey;
  std::array<std::unique_ptr<CDV_VrimLibraryIndex>, kDatabaseCount> m_Databases;
};

using CDV_VrimLibraryDbList = LibraryDatabaseSet;

// A new record for the key, appended to the global list; null when the key has one already.
LibraryDatabaseSet* CreateDatabaseSet(const void* key);
LibraryDatabaseSet* FindDatabaseSet(const void* key);
// Forgets every record (tests, and the end of the program).
void DestroyDatabaseSets();

// Opens "Designs", "Projects", "Fonts", "Patterns", "Mats", "MonogramFrames" and "MonogramText",
// each even when an earlier one failed; true only when all seven opened.
bool OpenAll(LibraryDatabaseSet* set);
// For each kind bit, in the order 0x10, 0x01, 0x02, 0x04, 0x08: removes the rows whose file is
// gone; false at the first failing query.
bool PurgeMissing(LibraryDatabaseSet* set, unsigned kinds);
bool PurgeMissingProjects(LibraryDatabaseSet* set);
// Appends the content ids of the kinds (same order); false at the first failure.
bool CollectContentIds(LibraryDatabaseSet* set, std::vector<int64_t>& ids, unsigned kinds);
bool CollectProjectContentIds(LibraryDatabaseSet* set, std::vector<int64_t>& ids, unsigned kinds);
// Removes from the list every id the set holds under the kinds; true when every query ran and
// the list is then empty. An empty list is true without a query.
bool RemoveOwnedIds(LibraryDatabaseSet* set, std::vector<int64_t>& ids, unsigned kinds);
