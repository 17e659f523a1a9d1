/*
 * Helpers for string lists that own their entries through raw pointers, and a fill function for a
 * 3x3 matrix. Removal and unique naming both build on FindStringInList, so they agree on what
 * counts as the same text.
 */
#include "library/internal/CDV_VrimSharedHelpers.h"

#include <string>

namespace {

// Null entries are allowed in a list and match no text.
bool SameText(const CDV_String* entry, const CDV_String& text)
{
  return entry != nullptr && entry->IsEqual(text, 1);
}

}  // namespace

// Removes the first match only; later duplicates stay.
bool RemoveStringFromList(CDV_VrimStringList& list, const CDV_String& text)
{
  const int64_t index = FindStringInList(list, text);
  return index >= 0 && RemoveStringAt(list, index);
}

bool RemoveStringAt(CDV_VrimStringList& list, int64_t index)
{
  if (index < 0 || static_cast<uint64_t>(index) >= list.size())
    return false;
  // The list owns the string, so it is deleted before its slot is erased.
  delete list[static_cast<size_t>(index)];
  list.erase(list.begin() + index);
  return true;
}

int64_t FindStringInList(const CDV_VrimStringList& list, const CDV_String& text)
{
  for (size_t i = 0; i < list.size(); ++i)
    if (SameText(list[i], text))
      return static_cast<int64_t>(i);
  return -1;
}

// A text not in the list is left alone. With "Star" and "Star_1" listed, "Star" becomes "Star_2".
void MakeUniqueStringInList(const CDV_VrimStringList& list, CDV_String& text)
{
  if (FindStringInList(list, text) < 0)
    return;
  const std::string base = text.GetBuffer() != nullptr ? text.GetBuffer() : "";
  CDV_String candidate;
  // Each list entry can block at most one suffix, so a free one comes within size() + 1 tries.
  for (size_t n = 1; n <= list.size() + 1; ++n)
  {
    candidate.Format("%s_%zu", base.c_str(), n);
    if (FindStringInList(list, candidate) < 0)
    {
      text.Assign(candidate);
      return;
    }
  }
}

// Entries are joined without a separator. The target is emptied first, so it must not be one of
// the entries.
void JoinStringList(const CDV_VrimStringList& list, CDV_String& target)
{
  target.Empty();
  for (const CDV_String* entry : list)
    if (entry != nullptr)
      target.AppendString(*entry);
}

void SetMatrix3x3(double matrix[9], double m0, double m1, double m2, double m3, double m4,
                  double m5, double m6, double m7, double m8)
{
  const double values[9] = {m0, m1, m2, m3, m4, m5, m6, m7, m8};
  for (int i = 0; i < 9; ++i)
    matrix[i] = values[i];
}
