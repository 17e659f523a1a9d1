// The category vocabulary of the libraries: the 47 names of the tags dialogs and the pattern
// import, and the 66 names of the publishing panes. Index 0 of both lists is the placeholder
// "<Select a Category>", which never counts as a chosen category. The orders are fixed (not
// sorted).
#pragma once

#include <cstdint>
#include <vector>

class CDV_String;

// The owned strings of a category list; the owner frees them with FreeCategoryList.
using CDV_VrimCategoryList = std::vector<CDV_String*>;

inline constexpr const char* kDV_CategoryPlaceholder = "<Select a Category>";

// Reserves room for 100 entries and appends the 47 names of the tags list.
void BuildTagsCategoryList(CDV_VrimCategoryList& list);
// Reserves room for 100 entries and appends the 66 names of the publish list.
void BuildPublishCategoryList(CDV_VrimCategoryList& list);
// Deletes the strings and empties the list.
void FreeCategoryList(CDV_VrimCategoryList& list);
// The index of the first entry equal to the name (exact, letter case counts); 0 (the
// placeholder) when none is equal or the name is null.
int64_t FindCategoryIndex(const CDV_VrimCategoryList& list, const char* name);
