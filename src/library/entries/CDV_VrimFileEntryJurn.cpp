/*
 * Reads a project file for the library: its notes through the XML reader, its preview into a
 * cached surface, and its help into a folder. The flags of SetFromFile choose between notes and
 * preview, and ReadHelp depends on the help flag found in the notes. Thumbnails are scaled from
 * the cached surface, which is loaded on demand and released by UnloadPreview. Help packages are
 * unpacked by an installable function and then written out file by file.
 */
#include "library/entries/CDV_VrimFileEntryJurn.h"

#include <cstdlib>
#include <cstring>

#include "foundation/CDV_FileReplacement.h"
#include "foundation/CDV_XmlReaderSAX.h"
#include "projectfile/CDV_VrimJurn.h"
#include "library/entries/internal/CDV_VrimThumbnailFit.h"
#include "image/CDV_ImagePng.h"

namespace
{
FDV_HelpPackageReader& HelpPackageReader()
{
  static FDV_HelpPackageReader reader;
  return reader;
}

// The last component of a stored name, either separator counted; empty for "." and "..".
std::string SafeBaseName(const std::string& name)
{
  // For example "docs/a\b.png" gives "b.png", and "docs/" gives an empty name.
  const size_t slash = name.find_last_of("/\\");
  std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
  // A name with a zero byte is dropped because the later c_str() call would cut it short there.
  if (base == "." || base == ".." || base.find('\0') != std::string::npos)
    base.clear();
  return base;
}
}  // namespace

void SetHelpPackageReader(FDV_HelpPackageReader reader) { HelpPackageReader() = std::move(reader); }

bool WriteHelpFiles(const CDV_Path& folder, const std::vector<CDV_VrimHelpFile>& files,
                    std::vector<std::string>* written)
{
  if (files.size() > kDV_HelpMaxFiles)
    return false;
  // The sizes are summed in a pass of their own so that an oversized package fails before the
  // first write. Files skipped later for their names count too; a total of exactly the limit
  // passes.
  size_t total = 0;
  for (const CDV_VrimHelpFile& file : files)
  {
    total += file.second.size();
    if (total > kDV_HelpMaxBytes)
      return false;
  }
  bool ok = true;
  for (const CDV_VrimHelpFile& file : files)
  {
    const std::string base = SafeBaseName(file.first);
    if (base.empty())
      continue;
    CDV_Path target;
    if (!target.SetChildPath(base.c_str(), folder))
    {
      // One failed file makes the answer false, but the remaining files are still tried.
      ok = false;
      continue;
    }
    CDV_FileReplacement out;
    // The steps stop at the first failure, so Commit is reached only once all the bytes have been
    // written.
    if (out.Begin(target.GetPathString()) &&
        out.Write(file.second.data(), file.second.size()) && out.Commit(true))
    {
      if (written)
        written->push_back(base);
    }
    else
    {
      ok = false;
    }
  }
  return ok;
}

CDV_VrimFileEntryJurn::CDV_VrimFileEntryJurn() { m_nKind = kDV_EntryJurn; }

CDV_VrimFileEntryJurn::~CDV_VrimFileEntryJurn() = default;

bool CDV_VrimFileEntryJurn::SetFromFile(const CDV_Path& path, unsigned flags)
{
  // Cleared first, so that an early return cannot leave the help flag of a previously read file.
  m_bHasHelp = 0;
  CDV_VrimFileEntry::SetFromFile(path, flags);
  if (!path.FileExists())
    return false;
  CDV_XmlReaderSAX reader;
  if (!reader.OpenFile(path))
    return false;
  if (!(flags & kDV_EntryReadTexts))
  {
    MakePreview();
    return true;
  }
  const CDV_XmlSAXElement* notes = reader.FindElement("project_notes");
  if (!notes)
    return false;
  const char* title = notes->GetAttribute("title");
  if (title && *title)
    m_strTitle.Assign(title);
  // A missing attribute or "none" means no help; any other value, even an empty one, sets the
  // flag.
  const char* help = notes->GetAttribute("help");
  if (help && strcmp(help, "none") != 0)
    m_bHasHelp = 1;
  // Base 0 lets the prefix choose the number system: "31" and "0x1F" both give 31. Text that is no
  // number gives 0.
  if (const char* id = notes->GetAttribute("id"))
    m_nProjectId = strtoull(id, nullptr, 0);
  return true;
}

bool CDV_VrimFileEntryJurn::MakePreview(const DV_RECT* rect)
{
  CDV_VrimJurn reader;
  CDV_ImagePng picture;
  m_Preview.ReleaseSurface();
  if (!reader.ReadPreview(m_Path, picture) || picture.GetWidth() <= 0 ||
      picture.GetHeight() <= 0)
  {
    // The blank surface gives DrawThumbnail something to draw when the project has no readable
    // picture.
    m_Preview.Create(32, 32, 1);
    return true;
  }
  if (rect)
  {
    const int64_t width = rect->right - rect->left;
    const int64_t height = rect->bottom - rect->top;
    // Pictures are only ever shrunk, and a rect without area leaves the size alone.
    if ((picture.GetWidth() > width || picture.GetHeight() > height) && width > 0 && height > 0)
      picture.Resize(width, height, true);
  }
  if (m_Preview.Create(picture.GetWidth(), picture.GetHeight(), 1))
    m_Preview.DrawImage(picture, 0, 0, false);
  return true;
}

bool CDV_VrimFileEntryJurn::CopyFrom(CDV_VrimFileEntry* other)
{
  if (!CDV_VrimFileEntry::CopyFrom(other))
    return false;
  // The preview is read again from m_Path, not copied from the other entry.
  MakePreview();
  return true;
}

bool CDV_VrimFileEntryJurn::UnloadPreview()
{
  m_Preview.ReleaseSurface();
  return true;
}

int64_t CDV_VrimFileEntryJurn::GetFileId() { return static_cast<int64_t>(m_nProjectId); }

bool CDV_VrimFileEntryJurn::DrawThumbnail(CDV_DrawContext& context, const DV_RECT& rect,
                                          unsigned)
{
  // The rect of the first draw limits the size of the cached surface; later draws scale that same
  // surface until UnloadPreview releases it.
  if (!m_Preview.IsValid())
    MakePreview(&rect);
  const double w = static_cast<double>(m_Preview.GetWidth());
  const double h = static_cast<double>(m_Preview.GetHeight());
  const CDV_VrimThumbnailFit fit = FitThumbnail(w, h, static_cast<double>(rect.right - rect.left),
                                                static_cast<double>(rect.bottom - rect.top));
  if (fit.scaleX <= 0)
    return true;
  context.Save();
  // Translating before scaling keeps the offset in the caller's units: with left = 10 and a scale
  // of 0.5 the picture starts at 10, not 5. Using scaleX for both directions preserves its
  // proportions.
  context.Translate(static_cast<double>(rect.left), static_cast<double>(rect.top));
  context.Scale(fit.scaleX, fit.scaleX);
  m_Preview.DrawInto(context, 0, 0);
  context.Restore();
  return true;
}

bool CDV_VrimFileEntryJurn::DrawPreview(CDV_DrawContext& context, const DV_RECT& rect)
{
  return DrawThumbnail(context, rect, 0);
}

bool CDV_VrimFileEntryJurn::HasHelp() { return m_bHasHelp != 0; }

bool CDV_VrimFileEntryJurn::ReadHelp(const CDV_Path& target)
{
  // The flag comes from SetFromFile with the texts bit, so that call has to come first.
  if (m_bHasHelp != 1)
    return false;
  CDV_VrimProjectNotes notes;
  notes.title = m_strTitle.GetBuffer();
  CDV_VrimJurn reader;
  if (!reader.ReadProjectHelp(m_Path, target, notes))
    return false;
  // Without a package, or with no reader installed, the outcome of ReadProjectHelp alone counts as
  // success.
  if (notes.helpPackage.empty() || !HelpPackageReader())
    return true;
  std::vector<CDV_VrimHelpFile> files;
  if (!HelpPackageReader()(notes.helpPackage, files))
    return false;
  return WriteHelpFiles(target, files);
}
