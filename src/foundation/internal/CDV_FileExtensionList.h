// A list of file-name extensions (without the dot), the keys of the file-type registry's maps.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CDV_Path;

class CDV_FileExtensionList
{
public:
  // An empty list.
  CDV_FileExtensionList();
  // A copy of another list's extensions, in order.
  CDV_FileExtensionList(const CDV_FileExtensionList& other);
  CDV_FileExtensionList& operator=(const CDV_FileExtensionList& other) { return CopyFrom(other); }
  ~CDV_FileExtensionList();

  // Empties the list and appends a copy of each extension of the other list, in order.
  CDV_FileExtensionList& CopyFrom(const CDV_FileExtensionList& other);
  // Empties the list.
  void Clear();
  // Appends a copy of the text; an empty or null text is ignored. Answers 0 in both cases.
  int AddExtension(const char* extension);
  // Empties the list and adds the location's extension (without the dot); a name without an
  // extension leaves the list empty. Answers true.
  bool SetFromPath(const CDV_Path& path);
  // True when one of the extensions equals the text, the letters A to Z compared as a to z;
  // false for an empty list or a null text.
  bool Contains(const char* extension) const;
  // True when an extension of the other list is in this list; false when the other list is
  // empty.
  bool ContainsAny(const CDV_FileExtensionList& other) const;

  size_t GetCount() const { return m_extensions.size(); }
  // The extension at an index; null outside the list.
  const char* GetExtension(size_t index) const;

private:
  std::vector<std::string> m_extensions;
};
