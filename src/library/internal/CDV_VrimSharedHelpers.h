// Small routines kept with the design library that other parts of the program call: the part
// names of monogram and canvas entries, lists of owned strings and the setting and product of
// 3 x 3 matrices.
//
// A string list is an ordered vector of owned CDV_String pointers (as an entry's keywords); a
// string removed from it is deleted. Comparisons are exact and case-sensitive.
//
// Matrices are nine doubles in row order, points row vectors (x, y, 1) multiplied from the left
// (geometry/CDV_Matrix3x3.h): m6 and m7 are the translation, m2, m5, m8 the projective column.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/CDV_CString.h"
#include "foundation/CDV_String.h"
#include "geometry/CDV_Matrix3x3.h"
#include "library/entries/CDV_VrimFileEntryVrimCanvas.h"
#include "library/entries/CDV_VrimFileEntryVrimMonogram.h"

// Fills the entry's list of part names from its content file (its item list: one item, index 0,
// when the file has no item groups, else every present item of every group with its index in
// the group); true, at once when the entry has no content file. False only without an entry.
inline bool CollectPartNames(CDV_VrimFileEntryVrimMonogram* entry)
{
  return entry != nullptr && entry->BuildItemList();
}
inline bool CollectPartNames(CDV_VrimFileEntryVrimCanvas* entry)
{
  return entry != nullptr && entry->BuildItemList();
}

using CDV_VrimStringList = std::vector<CDV_String*>;

// Removes and deletes the first entry equal to `text`; false when there is none.
bool RemoveStringFromList(CDV_VrimStringList& list, const CDV_String& text);
// Removes and deletes the entry at `index`; false for a negative index or one past the end.
bool RemoveStringAt(CDV_VrimStringList& list, int64_t index);
// The index of the first entry equal to `text`, or -1.
int64_t FindStringInList(const CDV_VrimStringList& list, const CDV_String& text);
// When `text` is in the list, changes it to the first of "<text>_1", "<text>_2", ... that is not.
void MakeUniqueStringInList(const CDV_VrimStringList& list, CDV_String& text);
// Empties `target`, then appends every entry in order, with no separator.
void JoinStringList(const CDV_VrimStringList& list, CDV_String& target);

// Stores the nine values in order m0..m8.
void SetMatrix3x3(double matrix[9], double m0, double m1, double m2, double m3, double m4,
                  double m5, double m6, double m7, double m8);
// C = A x B (the perspective control's and the distort tool's name for MultiplyMatrix3x3).
inline void MultiplyMatrix3x3Unrolled(const double a[9], const double b[9], double c[9])
{
  MultiplyMatrix3x3(a, b, c);
}
