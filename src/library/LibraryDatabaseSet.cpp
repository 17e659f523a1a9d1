/*
 * Holds the registry of database sets and routes questions about kinds of content to the right
 * database in a set. The free functions walk kKindOrder, pick each requested bit, and ask the
 * database that ForKind names for it. Projects are not in that walk and have functions of their
 * own.
 */
#include "library/LibraryDatabaseSet.h"

#include <cstring>

namespace {

// The position is the database index, so the order must match the Database enum: kFonts is 3 and
// kNames[3] is "Fonts".
const char* const kNames[LibraryDatabaseSet::kDatabaseCount] = {
    "Designs", "Projects", "Pressleaf", "Fonts", "Patterns", "Mats", "MonogramFrames",
    "MonogramText", "BoxMaker"};

// The kind bits in the order the set asks them.
const unsigned kKindOrder[] = {kDV_LibraryKindVrim2, kDV_LibraryKindVrim, kDV_LibraryKindFont,
                               kDV_LibraryKindPattern, kDV_LibraryKindMat};

std::vector<std::unique_ptr<LibraryDatabaseSet>>& Sets()
{
  static std::vector<std::unique_ptr<LibraryDatabaseSet>> sets;
  return sets;
}

}  // namespace

LibraryDatabaseSet::LibraryDatabaseSet(const void* key) : m_pKey(key)
{
  for (int i = 0; i < kDatabaseCount; ++i)
    m_Databases[i] = std::make_unique<CDV_VrimLibraryIndex>(kNames[i]);
}

CDV_VrimLibraryIndex* LibraryDatabaseSet::Get(int database) const
{
  if (database < 0 || database >= kDatabaseCount)
    return nullptr;
  return m_Databases[database].get();
}

CDV_VrimLibraryIndex* LibraryDatabaseSet::Find(const char* name) const
{
  if (name == nullptr)
    return nullptr;
  for (int i = 0; i < kDatabaseCount; ++i)
    if (std::strcmp(kNames[i], name) == 0)
      return m_Databases[i].get();
  return nullptr;
}

// Expects a single bit; a combination such as 0x03 matches no case and gives null. Both vrim kinds
// share "Designs", so kinds 0x11 asks that database twice, once for each bit.
CDV_VrimLibraryIndex* LibraryDatabaseSet::ForKind(unsigned bit) const
{
  switch (bit)
  {
    case kDV_LibraryKindVrim:
    case kDV_LibraryKindVrim2: return Get(kDesigns);
    case kDV_LibraryKindFont: return Get(kFonts);
    case kDV_LibraryKindPattern: return Get(kPatterns);
    case kDV_LibraryKindMat: return Get(kMats);
    case kDV_LibraryKindJurn: return Get(kProjects);
    default: return nullptr;
  }
}

LibraryDatabaseSet* CreateDatabaseSet(const void* key)
{
  if (FindDatabaseSet(key) != nullptr)
    return nullptr;
  Sets().push_back(std::make_unique<LibraryDatabaseSet>(key));
  return Sets().back().get();
}

LibraryDatabaseSet* FindDatabaseSet(const void* key)
{
  for (const auto& set : Sets())
    if (set->GetKey() == key)
      return set.get();
  return nullptr;
}

// Deletes the sets and their databases, so pointers from CreateDatabaseSet, FindDatabaseSet or Get
// must not be used afterwards.
void DestroyDatabaseSets()
{
  Sets().clear();
}

bool OpenAll(LibraryDatabaseSet* set)
{
  if (set == nullptr)
    return false;
  bool all = true;
  // Open stands left of the && so that it runs even when all is already false. "Pressleaf" and
  // "BoxMaker" are not opened here.
  for (int database : {LibraryDatabaseSet::kDesigns, LibraryDatabaseSet::kProjects,
                       LibraryDatabaseSet::kFonts, LibraryDatabaseSet::kPatterns,
                       LibraryDatabaseSet::kMats, LibraryDatabaseSet::kMonogramFrames,
                       LibraryDatabaseSet::kMonogramText})
    all = set->Get(database)->Open() && all;
  return all;
}

bool PurgeMissing(LibraryDatabaseSet* set, unsigned kinds)
{
  if (set == nullptr)
    return false;
  for (unsigned bit : kKindOrder)
    if ((kinds & bit) != 0 && !set->ForKind(bit)->PurgeMissing(bit))
      return false;
  return true;
}

bool PurgeMissingProjects(LibraryDatabaseSet* set)
{
  return set != nullptr && set->Get(LibraryDatabaseSet::kProjects)->PurgeMissing(kDV_LibraryKindJurn);
}

// The ids are added to what the caller's vector already holds, and those collected before a
// failure stay in it.
bool CollectContentIds(LibraryDatabaseSet* set, std::vector<int64_t>& ids, unsigned kinds)
{
  if (set == nullptr)
    return false;
  for (unsigned bit : kKindOrder)
    if ((kinds & bit) != 0 && !set->ForKind(bit)->ListFileIds(ids, bit))
      return false;
  return true;
}

bool CollectProjectContentIds(LibraryDatabaseSet* set, std::vector<int64_t>& ids, unsigned kinds)
{
  if (set == nullptr)
    return false;
  // The query runs with 0x20 in either case: kinds 0x21 is masked to 0x20, and kinds 0x01 is
  // masked to 0 and falls back to it.
  const unsigned bits = kinds & kDV_LibraryKindJurn;
  return set->Get(LibraryDatabaseSet::kProjects)->ListFileIds(ids, bits != 0 ? bits : kDV_LibraryKindJurn);
}

// Each query shortens the same vector, so later kinds see only the ids still left. If ids is {5,
// 7} and "Designs" holds 5 while "Fonts" holds 7, kinds 0x03 empties it and the answer is true.
// False can mean a failed query or ids left over.
bool RemoveOwnedIds(LibraryDatabaseSet* set, std::vector<int64_t>& ids, unsigned kinds)
{
  if (ids.empty())
    return true;
  if (set == nullptr)
    return false;
  for (unsigned bit : kKindOrder)
    if ((kinds & bit) != 0 && !set->ForKind(bit)->FilterUnindexedIds(ids, bit))
      return false;
  return ids.empty();
}
