/*
 * Turns a bundle file into a folder of part entries. Both folder classes share one template, which
 * loads the bundle into the folder's own m_Bundle, takes the file out of each member and offers it
 * to a new part.
 */
#include "library/entries/CDV_VrimFileEntryFolderBundle.h"

#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"
#include "projectfile/digi/CDV_VrimDigiKinds.h"
#include "library/entries/CDV_VrimFileEntryVrim.h"
#include "library/entries/CDV_VrimFileEntryVrimCanvas.h"

namespace
{
// The picture flag wins: with both flags set the result is 4, not 3.
uint32_t BundleLoadOptions(unsigned flags)
{
  if (flags & kDV_EntryLoadPicture)
    return 4;
  if (flags & kDV_EntryReadTexts)
    return 3;
  return 0;
}

// Makes one part entry of type TPart per member of the loaded bundle and adds those that take
// their member; a member that is refused but has a header names the folder.
template <class TPart>
bool OpenBundle(CDV_VrimFileEntryFolder& folder, CDV_VrimDigiBundle& bundle,
                const CDV_Path& path, unsigned flags)
{
  folder.CDV_VrimFileEntry::SetFromFile(path, flags);
  if (!path.FileExists())
    return false;
  if (!bundle.Load(path, BundleLoadOptions(flags)))
    return false;
  // The members share the date of the bundle file, so it is read once.
  const std::string date = CDV_VrimFileEntry::FileDateText(path);
  for (int64_t i = 0; i < bundle.GetMemberCount(); ++i)
  {
    CDV_VrimDigiBundleMember* member = bundle.GetMember(i);
    if (!member)
      continue;
    auto* part = new TPart;
    // Offset and length are set first, so the part already knows its place in the bundle when it
    // is given the file.
    part->SetMemberOffset(static_cast<int64_t>(member->m_nOffset));
    part->SetMemberLength(static_cast<int64_t>(member->m_nLength));
    CDV_VrimDigiFile* file = member->TakeFile();
    if (part->SetFromContentFile(file, path))
    {
      part->m_strDate.Assign(date.c_str());
      folder.AddChild(part, 0);
      continue;
    }
    // A part may refuse a file and still hold it. Such a file must not be deleted here as well,
    // since the part is deleted just below.
    const bool held = file && static_cast<CDV_VrimDigiFile*>(part->m_pContentFile) == file;
    // The title is copied while the file still exists; if several members are refused, the last
    // one with a header names the folder.
    if (file && file->GetHeader())
      folder.m_strTitle = file->GetHeader()->m_strTitle;
    if (!held)
      delete file;
    delete part;
  }
  return true;
}
}  // namespace

CDV_VrimFileEntryFolderVrimBundle::CDV_VrimFileEntryFolderVrimBundle()
    : CDV_VrimFileEntryFolder(kDV_FolderVrimBundle, nullptr), m_Bundle(kDV_EntryBundleKindCode)
{
}

bool CDV_VrimFileEntryFolderVrimBundle::SetFromBundle(const CDV_Path& path, unsigned flags)
{
  return OpenBundle<CDV_VrimFileEntryVrimBundlePart>(*this, m_Bundle, path, flags);
}

CDV_VrimFileEntryFolderVrimBundleCanvas::CDV_VrimFileEntryFolderVrimBundleCanvas()
    : CDV_VrimFileEntryFolder(kDV_FolderVrimBundleCanvas, nullptr),
      m_Bundle(kDV_EntryBundleKindCode)
{
}

bool CDV_VrimFileEntryFolderVrimBundleCanvas::SetFromBundle(const CDV_Path& path, unsigned flags)
{
  return OpenBundle<CDV_VrimFileEntryVrimBundleCanvasPart>(*this, m_Bundle, path, flags);
}
