#include "foundation/internal/CDV_FileExtensionList.h"

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

CDV_FileExtensionList::CDV_FileExtensionList() = default;

CDV_FileExtensionList::CDV_FileExtensionList(const CDV_FileExtensionList& other)
{
  CopyFrom(other);
}

CDV_FileExtensionList::~CDV_FileExtensionList() = default;

CDV_FileExtensionList& CDV_FileExtensionList::CopyFrom(const CDV_FileExtensionList& other)
{
  if (this != &other)
    m_extensions = other.m_extensions;
  return *this;
}

void CDV_FileExtensionList::Clear()
{
  m_extensions.clear();
}

int CDV_FileExtensionList::AddExtension(const char* extension)
{
  if (extension && extension[0])
    m_extensions.emplace_back(extension);
  return 0;
}

bool CDV_FileExtensionList::SetFromPath(const CDV_Path& path)
{
  Clear();
  AddExtension(path.GetExtension(0).c_str());
  return true;
}

bool CDV_FileExtensionList::Contains(const char* extension) const
{
  if (!extension)
    return false;
  for (const std::string& own : m_extensions)
  {
    if (AsciiEqualNoCase(own, extension))
      return true;
  }
  return false;
}

bool CDV_FileExtensionList::ContainsAny(const CDV_FileExtensionList& other) const
{
  for (const std::string& extension : other.m_extensions)
  {
    if (Contains(extension.c_str()))
      return true;
  }
  return false;
}

const char* CDV_FileExtensionList::GetExtension(size_t index) const
{
  return index < m_extensions.size() ? m_extensions[index].c_str() : nullptr;
}
