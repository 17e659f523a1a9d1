/*
 * Builds lists of category names as heap strings, finds a name's position and frees the strings
 * again. Both builders append, so filling a list a second time without FreeCategoryList in between
 * doubles its names.
 */
#include "library/CDV_VrimMyLibraryCategories.h"

#include <cstring>
#include <string>
#include <vector>

#include "foundation/CDV_String.h"
#include "online/CDV_VrimPublishPanes.h"

namespace {

const char* const kTagsCategories[] = {
    kDV_CategoryPlaceholder, "Alphabets", "Anatomy", "Animals", "Architecture", "Baby", "Birthday",
    "Boxes & Bags", "Borders & Frames", "Cards", "Celebration", "Christmas", "Clothing", "Easter", "Fabric",
    "Fantasy", "Flowers", "Food", "Graduation", "Halloween", "History", "Holidays", "Household", "Kids",
    "Kitchen", "Love", "Miscellaneous", "Music", "Nature", "Objects", "Office", "People", "Phrases", "Places",
    "Religion", "Reptiles & Bugs", "Seasons", "School", "Shapes", "Sports", "Stencils", "Swirls & Flourishes",
    "Tools", "Transportation", "Valentine", "Weather", "Wedding",
};


// The array is taken by reference so that its length N is known; a plain pointer could not drive
// the range loop.
template <size_t N>
void AppendCategoryNames(CDV_VrimCategoryList& list, const char* const (&names)[N])
{
  list.reserve(list.size() + 100);
  for (const char* name : names)
    list.push_back(new CDV_String(name));
}

}  // namespace

void BuildTagsCategoryList(CDV_VrimCategoryList& list)
{
  AppendCategoryNames(list, kTagsCategories);
}

void BuildPublishCategoryList(CDV_VrimCategoryList& list)
{
  // The publishing panes' list is the one list of these names.
  std::vector<std::string> names;
  FillCategoryList(names);
  list.reserve(list.size() + 100);
  for (const std::string& name : names)
    list.push_back(new CDV_String(name.c_str()));
}

void FreeCategoryList(CDV_VrimCategoryList& list)
{
  for (CDV_String* name : list)
    delete name;
  // Emptying the list keeps a second call from deleting the same strings again.
  list.clear();
}

int64_t FindCategoryIndex(const CDV_VrimCategoryList& list, const char* name)
{
  if (name == nullptr)
    return 0;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] != nullptr && std::strcmp(list[i]->GetBuffer(), name) == 0)
      return static_cast<int64_t>(i);
  }
  // Not found and placeholder look the same to the caller: "cards" does not match "Cards" and
  // gives 0.
  return 0;
}
