/*
 * Serves monogram text templates and frames as library entries, and turns bundle files into
 * folders of such entries. The shared base class takes a content file, loads the template object
 * on demand and draws the stored thumbnail; the two kinds supply their tag and a new file object
 * through GetMonogramTag and NewContentFile. GetLayout and GetTextBox load the template, measure
 * its named children and keep the result. For a bundle, FillBundleFolder must give each part its
 * offset and length before the part reads objects or thumbnails from the shared path.
 */
#include "library/entries/CDV_VrimFileEntryVrimMonogram.h"

#include <cstring>
#include <string>

#include "document/objects/CDV_VrimObject.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContents.h"
#include "projectfile/digi/CDV_VrimDigiKinds.h"
#include "library/entries/internal/CDV_VrimFileEntryContentFile.h"
#include "library/entries/CDV_VrimFileEntryVrim.h"
#include "image/CDV_Image.h"
#include "ui/CDV_DrawContext.h"

namespace {

// The layout codes: the letter count each sets and the box it fills (-1 the group box, else the
// letter box index); `bigMiddle` 1 or 0 for the three-letter group codes, -1 for the others.
struct LayoutCode
{
  const char* code;
  int64_t letters;
  // Indexes m_LetterBox, which has four places, so a new code may use -1 or 0 to 3 here.
  int box;
  int bigMiddle;
};

// Several codes share a target, such as "L1" and "L1L" for letter box 0; if a template has both,
// the later child overwrites the earlier box.
const LayoutCode kLayoutCodes[] = {
    {"L0", 0, -1, -1},  {"L1", 1, 0, -1},   {"L1L", 1, 0, -1},  {"L2", 2, 1, -1},   {"L2R", 2, 1, -1},
    {"LG2V", 2, 1, -1}, {"L3", 3, 2, -1},   {"L4", 4, 3, -1},   {"LG2", 2, -1, -1}, {"LG3", 3, -1, 0},
    {"LG3M", 3, -1, 1}, {"LG3V", 3, -1, 0}, {"V2H1", 3, -1, 0}, {"LG4", 4, -1, -1},
};

// An unnamed child gives an empty text, which keeps strcmp away from null and matches no layout
// code.
const char* NameOf(CDV_VrimObject& object) { return object.m_strName.GetBuffer() ? object.m_strName.GetBuffer() : ""; }

// The child's bounds relative to the template's top-left corner.
CDV_VrimMonogramBox RelativeBox(CDV_VrimObject& child, const CDV_Box2d& outer)
{
  const CDV_Box2d& b = child.GetBounds();
  return CDV_VrimMonogramBox{b.minX - outer.minX, b.minY - outer.minY, b.maxX - outer.minX, b.maxY - outer.minY};
}

// Loads the members of a bundle into parts of the folder (the part class P).
template <class P, class B>
bool FillBundleFolder(CDV_VrimFileEntryFolder& folder, B& bundle, const CDV_Path& path, unsigned flags)
{
  // The qualified call runs the base entry's version directly, without virtual dispatch to the
  // folder's class.
  folder.CDV_VrimFileEntry::SetFromFile(path, flags);
  if (!path.FileExists())
    return false;
  // Bit 1 wins over bit 0: flags 2 and 3 both give option 4, flags 1 gives 3, and flags without
  // either bit give 0.
  const uint32_t options = (flags & 2) ? 4 : (flags & 1) ? 3 : 0;
  if (!bundle.Load(path, options))
    return false;
  // Worked out once from the bundle file, since the members have no file of their own; each
  // accepted part gets the same date text.
  const std::string date = CDV_VrimFileEntry::FileDateText(path);
  for (int64_t i = 0; i < bundle.GetMemberCount(); ++i) {
    CDV_VrimDigiBundleMember* member = bundle.GetMember(i);
    auto* part = new P();
    // The place in the bundle must be known to the part before anything is read through it,
    // because m_Path names the whole bundle.
    part->SetMemberOffset(static_cast<int64_t>(member->m_nOffset));
    part->SetMemberLength(static_cast<int64_t>(member->m_nLength));
    // The file leaves the bundle member here, so each path below has to hand it to the part or
    // delete it.
    CDV_VrimDigiFile* file = member->TakeFile();
    if (part->SetFromContentFile(file, path)) {
      part->m_strDate.Assign(date.c_str());
      folder.AddChild(part, 0);
      continue;
    }
    // A part can hold a file and still refuse it. Its header title then goes to the folder, and
    // with several such members the last one stays. This has to happen before the part is deleted.
    if (part->m_pContentFile && part->m_pContentFile->GetHeader())
      folder.m_strTitle = part->m_pContentFile->GetHeader()->m_strTitle;
    // A file the part holds is freed by the part's destructor; deleting it here too would free it
    // twice.
    if (part->m_pContentFile != file)
      delete file;  // refused without being taken
    delete part;
  }
  // Refused members do not fail the load, so a folder without any parts still returns true.
  return true;
}

}  // namespace

void ComputeMonogramLayout(CDV_VrimObject& templateObject, CDV_VrimMonogramLayout& layout)
{
  // Starts from an empty layout, so boxes whose codes are absent stay all zero and nothing is left
  // from an earlier template.
  layout = CDV_VrimMonogramLayout();
  const CDV_Box2d outer = templateObject.GetBounds();
  for (int64_t i = 0; i < templateObject.GetChildCount(); ++i) {
    CDV_VrimObject* child = templateObject.GetChild(i);
    if (!child)
      continue;
    const char* name = NameOf(*child);
    for (const LayoutCode& code : kLayoutCodes) {
      // The comparison is exact and case-sensitive, so a child named "l3" is ignored.
      if (std::strcmp(name, code.code) != 0)
        continue;
      // The last matching child decides the count: "LG3" followed by "L1" leaves 1, while both
      // boxes stay filled.
      layout.m_nLetterCount = code.letters;
      CDV_VrimMonogramBox& box = code.box < 0 ? layout.m_GroupBox : layout.m_LetterBox[code.box];
      // With a template from (10, 20) to (110, 70) and a child "L3" from (30, 25) to (50, 45),
      // m_LetterBox[2] becomes left 20, top 5, right 40, bottom 25.
      box = RelativeBox(*child, outer);
      // Codes with -1 leave the value alone: "LG3M" then "L3" keeps 1, but "LG3M" then "LG3" goes
      // back to 0.
      if (code.bigMiddle >= 0)
        layout.m_nBigMiddle = code.bigMiddle;
      break;
    }
  }
}

void ComputeMonogramTextBox(CDV_VrimObject& frame, CDV_VrimMonogramTextBox& box)
{
  const CDV_Box2d outer = frame.GetBounds();
  // The whole frame, moved to the origin, is the fallback when no child is named "TEXT".
  box.left = 0.0;
  box.top = 0.0;
  box.right = outer.maxX - outer.minX;
  box.bottom = outer.maxY - outer.minY;
  for (int64_t i = 0; i < frame.GetChildCount(); ++i) {
    CDV_VrimObject* child = frame.GetChild(i);
    if (child && std::strcmp(NameOf(*child), "TEXT") == 0) {
      // Assigns the four sides through the base type, which is complete because the text box adds
      // no fields of its own. Returning at once makes the first match win, unlike the layout
      // codes.
      static_cast<CDV_VrimMonogramBox&>(box) = RelativeBox(*child, outer);
      return;
    }
  }
}

// ---------------------------------------------------------------------------------------------

CDV_VrimFileEntryVrimMonogram::CDV_VrimFileEntryVrimMonogram(int32_t kind, int contentKind, const char* extension)
    : m_Selection(nullptr), m_nContentKind(contentKind), m_pszExtension(extension)
{
  // Set in the body because m_nKind belongs to the base class and cannot be named in this
  // initializer list.
  m_nKind = kind;
}

CDV_VrimFileEntryVrimMonogram::~CDV_VrimFileEntryVrimMonogram()
{
  // The template object goes with the entry.
  delete m_pPreviewObject;
  delete m_pContentFile;
}

bool CDV_VrimFileEntryVrimMonogram::SetFromContentPath(const CDV_Path& path, unsigned flags)
{
  CDV_VrimFileEntry::SetFromFile(path, flags);
  if (!path.FileExists())
    return false;
  // The derived class chooses the file class, so this cannot be called from the base constructor,
  // where NewContentFile is still pure.
  CDV_VrimDigiFile* file = NewContentFile();
  if (file->LoadFile(path, kDV_EntryContentLoadOptions))
  {
    // A file of another kind is not taken: it stays ours to free.
    const bool taken = TakeContentFile(file);
    // The result alone does not tell who owns the file: a file of the right kind without an object
    // or header is refused but held.
    if (m_pContentFile != file)
      delete file;
    return taken;
  }
  m_nLoadError = file->GetLastError();
  delete file;
  return false;
}

bool CDV_VrimFileEntryVrimMonogram::SetFromContentFile(CDV_VrimDigiFile* file, const CDV_Path& path)
{
  const bool taken = TakeContentFile(file);
  if (taken) {
    // Path and extension change after success alone, and the path must be that of the file holding
    // the content, since later reads go there.
    m_strExtension.Assign(m_pszExtension);
    m_Path = path;
  }
  return taken;
}

bool CDV_VrimFileEntryVrimMonogram::TakeContentFile(CDV_VrimDigiFile* file)
{
  // Null and other kinds are turned away before anything changes, so the previous file remains in
  // use.
  if (!file || file->GetKind() != m_nContentKind)
    return false;
  if (file != m_pContentFile)
    delete m_pContentFile;
  // Ownership passes here, ahead of the tag checks; the old file is already gone if they fail.
  m_pContentFile = file;
  CDV_VrimDigiFile_TagContents* tag = GetMonogramTag(*file);
  if (!tag || tag->m_nObjectLength == 0 || !file->GetHeader())
    return false;
  TakeContentFileTexts(*this, *file);
  m_bReadOnly = IsContentFileMarked(*file) ? 1 : 0;
  return true;
}

bool CDV_VrimFileEntryVrimMonogram::BuildItemList()
{
  // Each list's own items, numbered within their list.
  if (m_pContentFile)
    AppendContentItems(m_Items, *m_pContentFile, GetMonogramTag(*m_pContentFile));
  return true;
}

bool CDV_VrimFileEntryVrimMonogram::AddItem(CDV_VrimFileEntryCanvasItem* item)
{
  if (!item)
    return false;
  // The entry frees the item from now on, so it must come from new and be added once.
  m_Items.emplace_back(item);
  return true;
}

CDV_VrimFileEntryCanvasItem* CDV_VrimFileEntryVrimMonogram::GetItem(int64_t index) const
{
  if (index < 0 || index >= static_cast<int64_t>(m_Items.size()))
    return nullptr;
  return m_Items[static_cast<size_t>(index)].get();
}

CDV_VrimFileEntryCanvasItem* CDV_VrimFileEntryVrimMonogram::FindItem(const CDV_String& name) const
{
  return FindContentItem(m_Items, name);
}

bool CDV_VrimFileEntryVrimMonogram::IsPreviewLoaded() { return m_pPreviewObject != nullptr; }

bool CDV_VrimFileEntryVrimMonogram::LoadPreview()
{
  if (m_pPreviewObject)
    return true;
  if (!m_pContentFile)
    return false;
  CDV_VrimDigiFile_TagContents* tag = GetMonogramTag(*m_pContentFile);
  if (!tag)
    return false;
  // A plain file is read from its start. A bundle member without extra items is read by offset and
  // length, and one with extra items shows item 0.
  if (!m_bBundlePart)
    m_pPreviewObject = tag->LoadObject(m_Path);
  else if (m_pContentFile->GetExtraCount() == 0)
    m_pPreviewObject = tag->LoadObjectAt(m_Path, ContentStart(), ContentLength());
  else
    m_pPreviewObject = ReadItemObject(0);
  return m_pPreviewObject != nullptr;
}

CDV_VrimObject* CDV_VrimFileEntryVrimMonogram::LoadedTemplate()
{
  // The result is not needed, because a failed load leaves the pointer null for the caller to
  // test.
  LoadPreview();
  return m_pPreviewObject;
}

bool CDV_VrimFileEntryVrimMonogram::UnloadPreview()
{
  delete m_pPreviewObject;
  // Cleared so the next request loads the template again; geometry already worked out in the
  // derived entries is kept.
  m_pPreviewObject = nullptr;
  return true;
}

int64_t CDV_VrimFileEntryVrimMonogram::GetFileId() { return ContentFileId(m_pContentFile); }

bool CDV_VrimFileEntryVrimMonogram::DrawThumbnail(CDV_DrawContext& context, const DV_RECT& rect, unsigned flags)
{
  context.Save();
  // A bundle member's thumbnail lies at the member's place in the bundle.
  DrawStoredThumbnail(context, rect, flags, m_pContentFile ? GetMonogramTag(*m_pContentFile) : nullptr, m_Path,
                      ContentStart());
  context.Restore();
  return true;
}

bool CDV_VrimFileEntryVrimMonogram::DrawPreview(CDV_DrawContext& context, const DV_RECT& rect)
{
  return DrawStoredPreview(context, rect, m_pContentFile ? GetMonogramTag(*m_pContentFile) : nullptr, m_Path,
                           ContentStart());
}

CDV_Icon* CDV_VrimFileEntryVrimMonogram::CreateIcon(int64_t size)
{
  return CreateEntryIcon(size, false,
                         [this](CDV_DrawContext& context, const DV_RECT& rect) { DrawThumbnail(context, rect, 0); });
}

void* CDV_VrimFileEntryVrimMonogram::GetPreviewObject(bool load)
{
  if (load)
    LoadPreview();
  // The entry keeps ownership, so the pointer is good until UnloadPreview or the end of the entry.
  return m_pPreviewObject;
}

CDV_VrimObject* CDV_VrimFileEntryVrimMonogram::LoadItemObject(int64_t item, unsigned)
{
  if (!m_pContentFile || m_pContentFile->GetExtraCount() == 0 || item < 0)
    return nullptr;
  CDV_VrimDigiFile_TagContentsExtra* extra = m_pContentFile->GetExtra(0);
  // Numbers are checked against the first extra tag: with three items there, 0 to 2 pass and 3
  // gives null.
  if (!extra || item >= extra->GetItemCount())
    return nullptr;
  // Item n itself, for a file of its own as for a bundle member.
  return ReadItemObject(item);
}

CDV_VrimObject* CDV_VrimFileEntryVrimMonogram::ReadItemObject(int64_t item)
{
  // A fresh file object does the reading, which leaves m_pContentFile untouched; it is freed on
  // return while the object passes to the caller.
  std::unique_ptr<CDV_VrimDigiFile> reader(NewContentFile());
  return reader->ReadExtraItem(item, m_Path, ContentStart(), false);
}

// ---------------------------------------------------------------------------------------------

CDV_VrimFileEntryVrimMonogramText::CDV_VrimFileEntryVrimMonogramText()
    : CDV_VrimFileEntryVrimMonogram(kDV_EntryVrimMonogramText, kDigiKindMonogramText, "vrimmgt")
{
}

CDV_VrimFileEntryVrimMonogramText::~CDV_VrimFileEntryVrimMonogramText() = default;

CDV_VrimDigiFile_TagContents* CDV_VrimFileEntryVrimMonogramText::GetMonogramTag(CDV_VrimDigiFile& file)
{
  return file.GetMonogramText();
}

CDV_VrimDigiFile* CDV_VrimFileEntryVrimMonogramText::NewContentFile() { return new CDV_VrimDigiMonogramText(); }

const CDV_VrimMonogramLayout& CDV_VrimFileEntryVrimMonogramText::GetLayout()
{
  if (m_pGeometry)
    return *m_pGeometry;
  static const CDV_VrimMonogramLayout s_empty;
  CDV_VrimObject* object = LoadedTemplate();
  if (!object)
    return s_empty;  // not kept: a later request with a template fills it
  // Created after the template is known to exist, so a failed load does not store an empty layout
  // that later calls would return.
  m_pGeometry = std::make_unique<CDV_VrimMonogramLayout>();
  ComputeMonogramLayout(*object, *m_pGeometry);
  return *m_pGeometry;
}

CDV_VrimFileEntryVrimMonogramFrame::CDV_VrimFileEntryVrimMonogramFrame()
    : CDV_VrimFileEntryVrimMonogram(kDV_EntryVrimMonogramFrame, kDigiKindMonogramFrame, "vrimmgf")
{
}

CDV_VrimFileEntryVrimMonogramFrame::~CDV_VrimFileEntryVrimMonogramFrame() = default;

CDV_VrimDigiFile_TagContents* CDV_VrimFileEntryVrimMonogramFrame::GetMonogramTag(CDV_VrimDigiFile& file)
{
  return file.GetMonogramFrame();
}

CDV_VrimDigiFile* CDV_VrimFileEntryVrimMonogramFrame::NewContentFile() { return new CDV_VrimDigiMonogramFrame(); }

const CDV_VrimMonogramTextBox& CDV_VrimFileEntryVrimMonogramFrame::GetTextBox()
{
  if (m_pGeometry)
    return *m_pGeometry;
  static const CDV_VrimMonogramTextBox s_empty;
  CDV_VrimObject* object = LoadedTemplate();
  // The shared empty box is returned without being kept, so the next call tries to load the frame
  // again.
  if (!object)
    return s_empty;
  m_pGeometry = std::make_unique<CDV_VrimMonogramTextBox>();
  ComputeMonogramTextBox(*object, *m_pGeometry);
  return *m_pGeometry;
}

CDV_VrimFileEntryVrimBundleMonogramTextPart::CDV_VrimFileEntryVrimBundleMonogramTextPart()
{
  // Makes LoadPreview read at the member's offset and not at the start of the bundle.
  m_bBundlePart = 1;
  m_bReadOnly = 1;
}

CDV_VrimFileEntryVrimBundleMonogramFramePart::CDV_VrimFileEntryVrimBundleMonogramFramePart()
{
  m_bBundlePart = 1;
  m_bReadOnly = 1;
}

// ---------------------------------------------------------------------------------------------

CDV_VrimFileEntryFolderVrimBundleMonogramText::CDV_VrimFileEntryFolderVrimBundleMonogramText()
    : CDV_VrimFileEntryFolder(kDV_FolderVrimBundleMonogramText, nullptr), m_Bundle(2)
{
}

bool CDV_VrimFileEntryFolderVrimBundleMonogramText::SetFromBundle(const CDV_Path& path, unsigned flags)
{
  // The part type chosen here must fit the bundle's member kind, since a part refuses files of
  // another kind.
  return FillBundleFolder<CDV_VrimFileEntryVrimBundleMonogramTextPart>(*this, m_Bundle, path, flags);
}

CDV_VrimFileEntryFolderVrimBundleMonogramFrame::CDV_VrimFileEntryFolderVrimBundleMonogramFrame()
    : CDV_VrimFileEntryFolder(kDV_FolderVrimBundleMonogramFrame, nullptr), m_Bundle(2)
{
}

bool CDV_VrimFileEntryFolderVrimBundleMonogramFrame::SetFromBundle(const CDV_Path& path, unsigned flags)
{
  return FillBundleFolder<CDV_VrimFileEntryVrimBundleMonogramFramePart>(*this, m_Bundle, path, flags);
}
