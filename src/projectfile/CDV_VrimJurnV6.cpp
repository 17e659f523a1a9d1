/*
 * Writes a document as project XML and reads it back, and supplies element helpers that other
 * versions call too. Writing runs from the root element through notes and preview to the body,
 * then down through pages, objects and path lists. Reading follows the same way down and gathers
 * the highest page and object ids, so that the id counters can be set past them at the end. Point
 * coordinates carry offsets computed from numbers stored beside them, so both directions must use
 * identical arithmetic. The state shared along the way is m_context, the path parser's text cursor
 * and a random state per thread.
 */
#include "projectfile/CDV_VrimJurnV6.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <strings.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

#include "document/CDV_VrimDocument.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "document/CDV_VrimGuideline.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectCanvas.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/CDV_VrimTileSet.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "foundation/CDV_TempFolder.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimPathPointBlocks.h"
#include "geometry/CDV_VrimSubpath.h"
#include "projectfile/internal/CDV_VrimJurnV6ObjectsInternal.h"

using namespace VrimJurnObj;

namespace {
// The position in the table is the tool kind, so entries must not move: "shape_arrow" sits at 24,
// the number WriteBody and ReadBody test for. The null entries hold the places of kinds 5 and 12,
// which have no name in the file.
const char* const kV6ToolNames[31] = {"arrow",         "arrow_node",     "text",
                                      "text_vert",     "text_path",      nullptr,
                                      "zoom",          "zoom_out",       "hand",
                                      "draw_bezier",   "distort",        "cut",
                                      nullptr,         "dropper",        "freehand",
                                      "lasso",         "brush",          "erase",
                                      "gradient",      "ruler",          "crop",
                                      "shape_rect",    "shape_circle",   "shape_star",
                                      "shape_arrow",   "shape_triangle", "shape_roundrect",
                                      "shape_polygon", "stencil",        "text_arch",
                                      "shape_spiral"};
// Indexed by m_nNodeType. The order must stay the same as the letter string in
// VrimJurnScanNodeKind, which turns a letter back into its position.
const char* const kV6NodeLetters[4] = {"p", "c", "s", "y"};
// Indexed by a subpath's m_nContainment; ReadPath looks the tag up in this same table and takes
// position 0 for an unknown one.
const char* const kV6SubpathTags[3] = {"u", "e", "i"};
const char* const kV6Units[3] = {"in", "mm", "cm"};
const char* const kV6Orientations[2] = {"horizontal", "vertical"};
// Columns and rows share these words; the position is the number stored in m_nColType and
// m_nRowType.
const char* const kV6TileTypes[3] = {"even", "fixed", "custom"};

// Attribute lookups on one element.
struct V6Attrs
{
  CDV_XmlAttributeList list;
  // False when the element's attributes could not be fetched. Every lookup below tests it first
  // and then reports false without touching its output, so readers can fill a variable with its
  // default and ignore the result.
  bool ok = false;
  explicit V6Attrs(const CDV_XmlNode& node) { ok = node.GetAttributes(list); }
  bool Has(const char* name, CDV_XmlNode& value) const { return ok && list.GetAttribute(name, value); }
  bool Text(const char* name, std::string& out) const { return ok && GetText(list, name, out); }
  bool Int(const char* name, int64_t& out) const { return ok && GetInt(list, name, out); }
  bool UInt(const char* name, uint64_t& out) const { return ok && GetUInt(list, name, out); }
  bool Double(const char* name, double& out) const { return ok && GetDouble(list, name, out); }
  bool Bool(const char* name, bool& out) const { return ok && GetBool(list, name, out); }
};

// One pointer for the whole process. While it is null, projects are written without a preview.
FDV_VrimJurnPreviewMaker g_v6PreviewMaker = nullptr;

// A new, empty file of a name no other writer uses, in the program's private temporary folder.
bool V6MakeUniqueTempFile(CDV_Path& out)
{
  // Atomic because writes on several threads draw from the same counter; the process id in the
  // name keeps running programs apart. Process 4711 with the counter at 3 gives
  // "/jurnpreview-4711-3.png".
  static std::atomic<unsigned> counter{0};
  std::string folder;
  if (!GetProgramTempFolder(folder))
    return false;
  for (int attempt = 0; attempt < 100; ++attempt)
  {
    char name[96];
    std::snprintf(name, sizeof name, "/jurnpreview-%ld-%u.png", static_cast<long>(getpid()), counter++);
    const std::string path = folder + name;
    // O_EXCL makes the open fail when the name exists, so a success means this call created the
    // file. Mode 0600 leaves it readable by its owner alone.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
    {
      ::close(fd);
      out.SetPath(path);
      return true;
    }
    // Only a name already taken is worth another number. Any other error, such as a missing folder
    // or a full disk, would just repeat, so the loop ends there.
    if (errno != EEXIST)
      return false;
  }
  return false;
}

const char* V6Str(const CDV_String& s)
{
  // A string without a buffer counts as empty. The result is never null, which the std::string
  // assignments made from it depend on.
  return s.GetBuffer() ? s.GetBuffer() : "";
}
}  // namespace

// ---- Coordinate offsets of "pts" ----

namespace {
// The offsets are drawn from the C library's additive generator with a state of this writer's
// own, seeded anew by every project write: the same document always gives the same file, and
// the program's other random numbers are left alone.
constexpr unsigned kScrambleSeed = 12345u;
struct ScrambleState
{
  ScrambleState() { Restart(); }
  void Restart()
  {
    // initstate_r expects the state pointer inside this record to be null on the first call, so
    // the record is cleared before every seeding.
    data = random_data{};
    initstate_r(kScrambleSeed, table, sizeof table, &data);
  }
  // The size of the table selects the generator inside the C library, so another size would yield
  // other numbers. The data record keeps pointers into this array, hence a copied ScrambleState
  // would still work on the table of the one it was copied from.
  char table[128];
  random_data data;
};
// A state per thread, so that two projects written at once do not take numbers from each other's
// sequence.
thread_local ScrambleState t_scramble;
}  // namespace

uint32_t VrimJurnScramble::NextValue()
{
  int32_t value = 0;
  random_r(&t_scramble.data, &value);
  // random_r yields 0 to 2^31 - 1, so the conversion to unsigned never meets a negative value.
  return static_cast<uint32_t>(value);
}

void VrimJurnScramble::RestartValues()
{
  t_scramble.Restart();
}

void VrimJurnScramble::SubpathOffsets(uint32_t emx, uint32_t s, uint32_t i, int64_t* dx, int64_t* dy)
{
  // The offsets depend on nothing but emx, s and i, which are all stored in the file, so the
  // reader can compute them again. The shift stays within 0 to 4: subpath 7 shifts by 2, subpath 5
  // by 0.
  const uint32_t shift = i % 5;
  *dx = static_cast<int64_t>(((emx << shift) + s * kMultiplier) & kMaskX);
  *dy = static_cast<int64_t>(((s << shift) + emx * kMultiplier) & kMaskY);
}

void VrimJurnScramble::PointOffsets(uint32_t emx, uint32_t s, int64_t k, int64_t* dx, int64_t* dy)
{
  // The counter k makes the offsets change from point to point. For k = 5 and an emx whose low two
  // bits are 2, dx is 5 shifted left by 2, that is 20, and dy is s + emx shifted right by 1, both
  // then masked. The sum s + emx is formed in 32 bits before it is widened, on both sides alike.
  const uint64_t uk = static_cast<uint64_t>(k);
  *dx = static_cast<int64_t>((uk << (emx & 3u)) & kPointMask);
  *dy = static_cast<int64_t>((static_cast<uint64_t>(s + emx) >> (uk & 3u)) & kPointMask);
}

void SetJurnPreviewMaker(FDV_VrimJurnPreviewMaker maker)
{
  // Passing null turns previews off again.
  g_v6PreviewMaker = maker;
}

bool VrimJurnMakePreviewFile(CDV_VrimDocument* document, uint64_t writeFlags, CDV_Path& file)
{
  // The temporary file is created by the last test, so that nothing is left on disk when previews
  // are not wanted or cannot be made.
  if ((writeFlags & kVrimJurnWriteNoPreview) || !g_v6PreviewMaker || !document || !V6MakeUniqueTempFile(file))
    return false;
  // On true the file belongs to the caller, who must delete it or hand it to
  // VrimJurnWritePreviewElement; on false none remains.
  if (g_v6PreviewMaker(document, (writeFlags & kVrimJurnWritePreviewFromPage) != 0, file))
    return true;
  file.DeleteFile();
  return false;
}

void VrimJurnWritePreviewElement(CDV_XmlWriter& writer, CDV_Path& file)
{
  // Consumes the file: it is deleted at the end whether or not its bytes could be used. An empty
  // or unreadable file gives no element, so the project simply has no preview.
  size_t size = 0;
  std::unique_ptr<unsigned char[]> bytes(file.ReadFile(&size));
  if (bytes && size > 0)
  {
    writer.WriteString("<preview data=\"");
    writer.WriteBase64(bytes.get(), size);
    writer.WriteString("\" />\n");
  }
  file.DeleteFile();
}

void VrimJurnNotesFromDocument(const CDV_VrimDocument* document, CDV_VrimProjectNotes& notes)
{
  notes.title = V6Str(document->m_publishInfo.m_strTitle);
  notes.author = V6Str(document->m_publishInfo.m_strAuthor);
  notes.notes = V6Str(document->m_publishInfo.m_strNotes);
  // The document holds one keyword text, which travels in the first of the four keyword places;
  // the other three, like the e-mail and website, are not filled from the document.
  notes.keywords[0] = V6Str(document->m_publishInfo.m_strKeywords);
  notes.description = V6Str(document->m_publishInfo.m_strOther);
}

void VrimJurnNotesToDocument(const CDV_VrimProjectNotes& notes, CDV_VrimDocument* document)
{
  // Every one of these fields is assigned, also from an empty text, so notes the file does not
  // have clear what the document held before.
  document->m_publishInfo.m_strTitle.Assign(notes.title.c_str());
  document->m_publishInfo.m_strAuthor.Assign(notes.author.c_str());
  document->m_publishInfo.m_strNotes.Assign(notes.notes.c_str());
  document->m_publishInfo.m_strKeywords.Assign(notes.keywords[0].c_str());
  document->m_publishInfo.m_strOther.Assign(notes.description.c_str());
}

// ---- Construction ----

CDV_VrimJurnV6::CDV_VrimJurnV6() = default;

CDV_VrimJurnV6::~CDV_VrimJurnV6() = default;

// ---- Write ----

bool CDV_VrimJurnV6::Write(const CDV_Path& path, CDV_VrimDocument* document, uint64_t writeFlags)
{
  // Must come before the first path list: WritePathList takes its numbers from this sequence in
  // document order, so a restart later on would change the file.
  VrimJurnScramble::RestartValues();
  m_context.m_pDocument = document;
  if (!document)
  {
    m_nLastError = kVrimJurnErrorOpenForWriting;
    return false;
  }
  // The preview goes through a file of its own unique name, so two running programs never
  // share it; a failure here does not stop the write.
  CDV_Path preview;
  const bool havePreview = VrimJurnMakePreviewFile(document, writeFlags, preview);
  CDV_FileTypeInfo options;
  InitFileTypeInfo(options);
  CDV_XmlWriter writer;
  if (!writer.Open(path, options, true))
  {
    // VrimJurnWritePreviewElement normally deletes the preview file, but this exit never reaches
    // it, so the file is removed here.
    if (havePreview)
      preview.DeleteFile();
    m_nLastError = kVrimJurnErrorOpenForWriting;
    return false;
  }
  writer.WriteString("<quorvane version_major=\"6\" version_minor=\"1\" product=\"tarvelmax6\">\n");
  if (writeFlags & kVrimJurnWriteSpool)
    WriteSpoolData(document, writer);
  CDV_VrimProjectNotes notes;
  VrimJurnNotesFromDocument(document, notes);
  // This flag leaves out more than the notes: layer presets, template data sources and, further
  // down, the project help go with them.
  if (!(writeFlags & kVrimJurnWriteNoNotes))
  {
    WriteProjectNotes(notes, writer);
    WriteLayerPresets(document, writer);
    WriteTemplateDataSourceList(document, writer);
  }
  if (havePreview)
    VrimJurnWritePreviewElement(writer, preview);
  if (!(writeFlags & kVrimJurnWriteNoNotes))
    WriteProjectHelpElement(document, writer);
  // Just the choice of relative images goes on into the context; the remaining write flags have
  // been dealt with in this method. It is set before WriteBody so that the whole body sees it.
  m_context.m_nWriteFlags = (writeFlags & kVrimJurnWriteRelative) ? kVrimJurnWriteRelativeImages : 0;
  WriteBody(document, writer);
  writer.WriteString("</quorvane>\n");
  // The file takes its final name only when every byte reached the disk.
  if (!writer.Close())
  {
    m_nLastError = kVrimJurnErrorOpenForWriting;
    return false;
  }
  m_nLastError = kVrimJurnErrorNone;
  return true;
}

void CDV_VrimJurnV6::WriteProjectNotes(const CDV_VrimProjectNotes& notes, CDV_XmlWriter& w)
{
  static const char* const kCutTypes[5] = {"cut", "print2cut", "pattern", "font", "draw"};
  w.WriteString("<project_notes");
  AttrText(w, "title", notes.title.c_str());
  AttrText(w, "author", notes.author.c_str());
  AttrText(w, "email", notes.email.c_str());
  AttrText(w, "website", notes.website.c_str());
  AttrText(w, "notes", notes.notes.c_str());
  // An id of 0 means the project has none, so the attribute is left out.
  if (notes.projectId > 0)
    AttrUInt(w, "id", notes.projectId);
  AttrText(w, "category", notes.category.c_str());
  for (int i = 0; i < 4; ++i)
  {
    char name[16];
    // Attribute names count from 1 and the array from 0: keywords[0] is stored as "keyword1".
    // ReadProjectNotes builds the names in the same way.
    std::snprintf(name, sizeof name, "keyword%d", i + 1);
    AttrText(w, name, notes.keywords[i].c_str());
  }
  AttrText(w, "description", notes.description.c_str());
  AttrText(w, "cut_type", WordIn(kCutTypes, 5, notes.cutType));
  AttrText(w, "help", notes.helpKind == 1 ? "text" : notes.helpKind == 2 ? "html" : "none");
  w.WriteString(" />\n");
}

bool CDV_VrimJurnV6::ReadProjectNotes(CDV_VrimProjectNotes& notes, const CDV_XmlNode& node)
{
  static const char* const kCutTypes[5] = {"cut", "print2cut", "pattern", "font", "draw"};
  // Cleared first so that attributes missing from the element do not leave values of an earlier
  // project in the record.
  notes.Clear();
  V6Attrs a(node);
  a.Text("title", notes.title);
  a.Text("author", notes.author);
  a.Text("email", notes.email);
  a.Text("website", notes.website);
  a.Text("notes", notes.notes);
  a.UInt("id", notes.projectId);
  a.Text("category", notes.category);
  for (int i = 0; i < 4; ++i)
  {
    char name[16];
    std::snprintf(name, sizeof name, "keyword%d", i + 1);
    a.Text(name, notes.keywords[i]);
  }
  a.Text("description", notes.description);
  std::string word;
  if (a.Text("cut_type", word))
  {
    // A word not in the list gives a negative index, and the cut type then keeps the value Clear
    // gave it.
    const int kind = FindWordIn(kCutTypes, 5, word);
    if (kind >= 0)
      notes.cutType = kind;
  }
  notes.helpKind = 0;
  if (a.Text("help", word))
    notes.helpKind = word == "text" ? 1 : word == "html" ? 2 : 0;
  return true;
}

void CDV_VrimJurnV6::WriteProjectHelpElement(CDV_VrimDocument* /*document*/, CDV_XmlWriter& /*writer*/)
{
  // The document holds no project help yet (help kind 0): nothing is written.
}

void CDV_VrimJurnV6::WriteBody(CDV_VrimDocument* d, CDV_XmlWriter& w)
{
  // The body is called "vrim5_data" here as well; Read looks for exactly this name, so the two
  // must change together.
  w.WriteString("<vrim5_data");
  AttrInt(w, "mat_wu", d->m_nMatWidth);
  AttrInt(w, "mat_hu", d->m_nMatHeight);
  AttrInt(w, "material_wu", d->m_nMaterialWidth);
  AttrInt(w, "material_hu", d->m_nMaterialHeight);
  AttrText(w, "mat_orientation", WordIn(kV6Orientations, 2, d->m_nOrientation));
  AttrText(w, "mat_units", WordIn(kV6Units, 3, d->m_nMatUnits));
  AttrDouble(w, "mat_zoom", d->m_dZoom);
  // The field has three states. A negative value means that nothing was chosen and is expressed by
  // leaving the attribute out; 0 and 1 are written as false and true.
  if (d->m_nShowRegMarks >= 0)
    AttrBool(w, "show_reg_marks", d->m_nShowRegMarks != 0);
  const int64_t tool = d->m_toolData.GetKind();
  // A class without the version 6 additions writes an empty tool type for kind 24, since its files
  // have no word for it.
  const bool toolNamed = tool != 24 || HasVersion6Additions();  // "shape_arrow"
  AttrText(w, "tool_type", toolNamed ? WordIn(kV6ToolNames, 31, tool) : "");
  w.WriteString(" >\n");
  const CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
  if (hooks.hasRegMarkSet && hooks.writeRegMarkAttributes && hooks.hasRegMarkSet())
  {
    w.WriteString("<regmark ");
    hooks.writeRegMarkAttributes(w);
    w.WriteString("\" ></regmark>");
  }
  w.WriteString("<pages ");
  if (d->m_pCurrentPage)
  {
    // The index refers to the order of m_vecPages, which is the order in which the pages are
    // written below. Without a current page the attribute is missing and ReadPages starts from 0.
    int64_t index = 0, count = 0;
    d->GetCurrentPageIndex(&index, &count);
    w.WriteString("current=\"").WriteInt64(index).WriteString("\"");
  }
  w.WriteString(">\n");
  for (CDV_VrimPage* page : d->m_vecPages)
    WritePage(page, w);
  w.WriteString("</pages>\n");
  w.WriteString("</vrim5_data>\n");
}

void CDV_VrimJurnV6::WritePage(CDV_VrimPage* page, CDV_XmlWriter& w)
{
  CDV_Color colour = page->m_clrPage;
  w.WriteString("<page");
  AttrInt(w, "id", page->GetId());
  AttrText(w, "name", V6Str(page->m_strName));
  w.WriteString(" color=\"").WriteUInt32(colour.ToARGB()).WriteString("\"");
  static const char* const kStyles[3] = {"n", "r", "a"};
  AttrText(w, "regmark", WordIn(kStyles, 3, page->m_nRegMarkType));
  if (page->m_nRegMarkType == 1)
  {
    // The four values of m_rcReg are ordered left, right, top, bottom, not in the usual left, top,
    // right, bottom. ReadPage fills them in the same order.
    AttrDouble(w, "rreg_l", page->m_rcReg[0]);
    AttrDouble(w, "rreg_r", page->m_rcReg[1]);
    AttrDouble(w, "rreg_t", page->m_rcReg[2]);
    AttrDouble(w, "rreg_b", page->m_rcReg[3]);
    if (HasVersion6Additions())
    {
      AttrBool(w, "reg_usesegx", page->m_bRegUseSegX);
      AttrBool(w, "reg_usesegy", page->m_bRegUseSegY);
      AttrDouble(w, "reg_segx", page->m_dRegSegX);
      AttrDouble(w, "reg_segy", page->m_dRegSegY);
    }
  }
  else if (page->m_nRegMarkType == 2)
  {
    AttrDouble(w, "areg_tlx", page->m_ptRegTL.x);
    AttrDouble(w, "areg_tly", page->m_ptRegTL.y);
    AttrDouble(w, "areg_trx", page->m_ptRegTR.x);
    AttrDouble(w, "areg_try", page->m_ptRegTR.y);
    AttrDouble(w, "areg_blx", page->m_ptRegBL.x);
    AttrDouble(w, "areg_bly", page->m_ptRegBL.y);
    AttrDouble(w, "areg_brx", page->m_ptRegBR.x);
    AttrDouble(w, "areg_bry", page->m_ptRegBR.y);
  }
  AttrBool(w, "guides", page->m_bShowGuides);
  AttrBool(w, "canvas", page->m_bShowCanvas);
  w.WriteString(" >\n");
  WriteGuides(page, w);
  WriteCanvas(page, w);
  WriteTiles(page, w);
  // The selection stands ahead of the objects it names, so a reader must hold the ids back until
  // the objects exist; ReadPage does this with the pending selection.
  WriteSelection(page, w);
  w.WriteString("<objects>");
  if (CDV_VrimObjectRoot* root = page->GetRoot())
  {
    // Children are written from index 0 upwards, so the order of the elements carries the order of
    // the objects on the page.
    for (int64_t i = 0; i < root->GetChildCount(); ++i)
      WriteObject(root->GetChild(i), w);
  }
  w.WriteString("</objects>");
  w.WriteString("</page>\n");
}

void CDV_VrimJurnV6::WriteSelection(CDV_VrimPage* page, CDV_XmlWriter& w)
{
  w.WriteString("<selection>");
  if (CDV_VrimSelection* selection = page->GetSelection())
  {
    for (int64_t i = 0; i < selection->GetCount(); ++i)
    {
      // Empty places in the selection are skipped. Objects are named by id alone, which works
      // because the ids are stored with the objects.
      if (CDV_VrimObject* object = selection->GetObject(i))
        w.WriteString("<select id=\"").WriteInt64(object->m_nId).WriteString("\" />\n");
    }
  }
  w.WriteString("</selection>");
}

void CDV_VrimJurnV6::WriteGuides(CDV_VrimPage* page, CDV_XmlWriter& w)
{
  w.WriteString("<guides>\n");
  if (CDV_VrimGuideSettings* settings = page->GetGuidelines())
  {
    CDV_VrimGuidelineSet& set = settings->GetGuidelineSet();
    // Both lists go into one flat run of elements, so a guide's direction can be recovered only
    // from its "d" attribute.
    for (const auto* list : {&set.m_vecHorizontal, &set.m_vecVertical})
    {
      for (CDV_VrimGuideline* g : *list)
      {
        // Any orientation other than horizontal is written as "v", and ReadGuide in turn takes any
        // text other than "h" as vertical.
        w.WriteString("<guide d=\"").WriteString(g->m_nOrientation == kVrimGuideHorizontal ? "h" : "v");
        w.WriteString("\" n=\"").WriteEscapedString(g->m_strName);
        w.WriteString("\" c=\"").WriteColor(g->m_clrColor);
        w.WriteString("\" x=\"").WriteDouble(g->m_dX);
        w.WriteString("\" y=\"").WriteDouble(g->m_dY);
        w.WriteString("\" a=\"").WriteDouble(g->m_dAngle);
        w.WriteString("\" l=\"").WriteBool(g->m_bLocked != 0);
        w.WriteString("\" v=\"").WriteBool(g->m_bVisible != 0);
        w.WriteString("\"/>\n");
      }
    }
  }
  w.WriteString("</guides>\n");
}

void CDV_VrimJurnV6::WriteCanvas(CDV_VrimPage* page, CDV_XmlWriter& w)
{
  CDV_VrimObject* object = page->m_pCanvas;
  // The kind is tested before the cast below, which would be invalid for another type of object. A
  // page without a canvas gets no element.
  if (!object || object->m_nKind != kVrimKindCanvas)
    return;
  auto* canvas = static_cast<CDV_VrimObjectCanvas*>(object);
  const CDV_VrimCanvasSettings& t = canvas->m_settings;
  // The id is written unsigned: a negative one would not read back.
  w.WriteString("<canvas id=\"").WriteUInt64(t.m_nId > 0 ? static_cast<uint64_t>(t.m_nId) : 0).WriteString("\"");
  // A source that is neither of the two is written as an empty text. ReadCanvas recognises no
  // source in that and leaves its settings at their initial one.
  AttrText(w, "st", t.m_nSource == kDV_CanvasSourceLibrary ? "l" : t.m_nSource == kDV_CanvasSourceFile ? "f" : "");
  AttrDouble(w, "x", t.m_dX);
  AttrDouble(w, "y", t.m_dY);
  AttrDouble(w, "w", t.m_dWidth);
  AttrDouble(w, "h", t.m_dHeight);
  AttrBool(w, "kr", t.m_bKeepRatio);
  AttrDouble(w, "a", t.m_dAngle);
  AttrBool(w, "fh", t.m_bFlipHorizontal);
  AttrBool(w, "fv", t.m_bFlipVertical);
  AttrBool(w, "ufc", t.m_bUseFillColor);
  w.WriteString(" fc=\"").WriteColor(t.m_FillColor).WriteString("\"");
  AttrText(w, "vn", t.m_strViewName.GetBuffer() ? t.m_strViewName.GetBuffer() : "");
  AttrText(w, "sn", t.m_strSizeName.GetBuffer() ? t.m_strSizeName.GetBuffer() : "");
  w.WriteString(">\n<objects>");
  // The canvas is written as an ordinary object, alone in an "objects" list of its own. ReadCanvas
  // counts on it being the first entry there.
  WriteObject(canvas, w);
  w.WriteString("</objects></canvas>");
}

void CDV_VrimJurnV6::WriteTiles(CDV_VrimPage* page, CDV_XmlWriter& w)
{
  // The work is in a free function because it needs nothing from this object, so it can be used
  // without one.
  VrimJurnWriteTilesElement(page, w);
}

void VrimJurnWriteTilesElement(CDV_VrimPage* page, CDV_XmlWriter& w)
{
  const CDV_VrimTileSet& set = page->m_tiles;
  w.WriteString("<tiles");
  AttrWord(w, "col_type", WordIn(kV6TileTypes, 3, set.m_nColType));
  AttrWord(w, "row_type", WordIn(kV6TileTypes, 3, set.m_nRowType));
  AttrInt(w, "col_even", set.m_nColEven);
  AttrInt(w, "row_even", set.m_nRowEven);
  AttrDouble(w, "col_fixed", set.m_dColFixed);
  AttrDouble(w, "row_fixed", set.m_dRowFixed);
  AttrBool(w, "col_overlap", set.m_bColOverlap != 0);
  AttrDouble(w, "col_overlap_inch", set.m_dColOverlapInch);
  AttrBool(w, "row_overlap", set.m_bRowOverlap != 0);
  AttrDouble(w, "row_overlap_inch", set.m_dRowOverlapInch);
  w.WriteString(" >\n");
  // The tiles are listed although the settings above could lay them out again, since each one
  // carries its own active switch, which a new layout would not know.
  for (const CDV_VrimTile* t : set.m_vTiles)
  {
    w.WriteString("<tile");
    AttrInt(w, "l", t->m_nLeft);
    AttrInt(w, "t", t->m_nTop);
    AttrInt(w, "r", t->m_nRight);
    AttrInt(w, "b", t->m_nBottom);
    AttrBool(w, "active", t->m_bActive != 0);
    w.WriteString(" />\n");
  }
  w.WriteString("</tiles>");
}

// ---- Transforms and path lists ----

void CDV_VrimJurnV6::WriteTransform(CDV_VrimObject* object, CDV_XmlWriter& w)
{
  static const char* const kNames[9] = {"a", "b", "c", "d", "e", "f", "g", "h", "i"};
  // Nine entries in storage order under the letters a to i; VrimJurnReadMatrixElement uses the
  // same letters.
  const double* m = object->GetMatrix();
  w.WriteString("<transform");
  for (int i = 0; i < 9; ++i)
    AttrDouble(w, kNames[i], m[i]);
  w.WriteString(" />\n");
}

bool CDV_VrimJurnV6::ReadMatrix(double matrix[9], const CDV_XmlNode& node)
{
  return VrimJurnReadMatrixElement(matrix, node);
}

bool VrimJurnReadMatrixElement(double matrix[9], const CDV_XmlNode& node)
{
  static const char* const kNames[9] = {"a", "b", "c", "d", "e", "f", "g", "h", "i"};
  // The matrix comes in filled with the values to keep: entries without an attribute are left as
  // the caller set them.
  V6Attrs a(node);
  for (int i = 0; i < 9; ++i)
    a.Double(kNames[i], matrix[i]);
  // Nine entries of exactly -1 do not describe a transform but stand for "none" and become the
  // identity. One different entry is enough for the matrix to be taken as it is.
  bool allMinusOne = true;
  for (int i = 0; i < 9; ++i)
    allMinusOne = allMinusOne && matrix[i] == -1.0;
  if (allMinusOne)
  {
    // In a row of nine, i % 4 == 0 picks the places 0, 4 and 8, which are the diagonal.
    for (int i = 0; i < 9; ++i)
      matrix[i] = (i % 4 == 0) ? 1.0 : 0.0;
  }
  return true;
}

bool CDV_VrimJurnV6::ReadTransform(CDV_VrimObject* object, const CDV_XmlNode& node)
{
  double m[9];
  // Works on a copy that starts from the present matrix, so an incomplete element changes just the
  // entries it names. Reading goes through the virtual ReadMatrix, and the result is stored in one
  // step.
  std::memcpy(m, object->GetMatrix(), sizeof m);
  ReadMatrix(m, node);
  object->m_mtxTransform.Set(m);
  return true;
}

namespace {
// Writes one point as "x,y" with its offsets.
void V6WritePoint(CDV_XmlWriter& w, const CDV_VrimPathPoint* p, int64_t sx, int64_t sy, uint32_t emx, uint32_t s,
                  int64_t k)
{
  // The subpath offset and the point offset are added as integers before the conversion, and the
  // parser subtracts the same integer sum. With a base of 3.5, a subpath offset of 100 and a point
  // offset of 20 the file says 123.5.
  int64_t px = 0, py = 0;
  VrimJurnScramble::PointOffsets(emx, s, k, &px, &py);
  w.WriteDouble(p->m_dBaseX + static_cast<double>(sx + px));
  w.WriteString(",");
  w.WriteDouble(p->m_dBaseY + static_cast<double>(sy + py));
}
}  // namespace

// Packs the points of a subpath into one attribute, such as "Mp:0,0 Lc:5,0 Cs:6,1,7,1,8,0 Z;". The
// letter behind M, L or C is the node type, and a curve holds two control points and its end. The
// coordinates are left to the callback, which is called once a point in list order; callers that
// number the points rely on this.
void VrimJurnWritePackedPoints(CDV_XmlWriter& w, const CDV_VrimSubpath* sub,
                               const std::function<void(const CDV_VrimPathPoint*)>& point)
{
  const auto& pts = sub->m_vecPoints;
  // No points, no attribute: ReadPath then finds no "pts" and adds no subpath.
  if (pts.empty())
    return;
  w.WriteString(" pts=\"M").WriteString(WordIn(kV6NodeLetters, 4, pts[0]->m_nNodeType)).WriteString(":");
  point(pts[0]);
  size_t at = 1;
  while (at < pts.size())
  {
    const CDV_VrimPathPoint* p = pts[at];
    if (p->IsControlPoint())
    {
      // A curve takes three entries. A control point too near the end of the list has no complete
      // curve, so the rest is dropped and the end mark follows; going on would read past the list
      // at at + 2.
      if (pts.size() - at < 3)
        break;
      // The node type comes from the end anchor, two places on, because control points have none
      // of their own in the file.
      w.WriteString(" C").WriteString(WordIn(kV6NodeLetters, 4, pts[at + 2]->m_nNodeType)).WriteString(":");
      point(pts[at]);
      w.WriteString(",");
      point(pts[at + 1]);
      w.WriteString(",");
      point(pts[at + 2]);
      at += 3;
    }
    else
    {
      w.WriteString(" L").WriteString(WordIn(kV6NodeLetters, 4, p->m_nNodeType)).WriteString(":");
      point(p);
      ++at;
    }
  }
  // "Z" marks a closed subpath, a bare ";" an open one. The reader stops at whichever comes first,
  // so the ";" behind a "Z" is never looked at.
  w.WriteString(sub->m_bClosed ? " Z;\"" : " ;\"");
}

void CDV_VrimJurnV6::WritePathList(CDV_VrimObject* object, CDV_XmlWriter& w)
{
  using namespace VrimJurnScramble;
  CDV_VrimPathList& list = object->GetOwnPathList();
  // One draw for the whole list, cut to 16 bits and raised by a constant. It is stored in the
  // element and enters the offsets of every point in it.
  const uint32_t emx = (NextValue() & 0xFFFFu) + kEmxAddend;
  w.WriteString("<path_list");
  AttrDouble(w, "emw", object->Rare().m_dEmWidth);
  AttrDouble(w, "emh", object->Rare().m_dEmHeight);
  w.WriteString(" emx=\"").WriteUInt32(emx).WriteString("\"");
  w.WriteString(" >\n");
  for (int64_t n = 0; n < list.GetSubpathCount(); ++n)
  {
    CDV_VrimSubpath* sub = list.GetSubpath(n);
    if (!sub)
      continue;
    // The number follows the position in the list and also counts missing subpaths, so gaps may
    // appear. That does no harm, since the reader takes i from the element and does not count for
    // itself.
    const uint32_t i = static_cast<uint32_t>(n + 1);
    // Drawn after the test for a missing subpath, so such an entry uses up no random number.
    const uint32_t s = (NextValue() & 0xFFFu) + kSubpathAddend;
    w.WriteString("<pth i=\"").WriteUInt32(i).WriteString("\"");
    w.WriteString(" t=\"").WriteString(WordIn(kV6SubpathTags, 3, sub->m_nContainment)).WriteString("\"");
    w.WriteString(" s=\"").WriteUInt32(s).WriteString("\"");
    if (!sub->m_vecPoints.empty())
    {
      int64_t sx = 0, sy = 0;
      SubpathOffsets(emx, s, i, &sx, &sy);
      int64_t k = kCounterStart;
      // k rises with every point written, control points included. The parser keeps the same
      // count, by one for M and L and by three for C; if the two ever differ, every later point of
      // the subpath is displaced.
      VrimJurnWritePackedPoints(w, sub, [&](const CDV_VrimPathPoint* p) {
        V6WritePoint(w, p, sx, sy, emx, s, k);
        ++k;
      });
    }
    w.WriteString("/>\n");
  }
  w.WriteString("</path_list>\n");
}

bool CDV_VrimJurnV6::ReadPathList(CDV_VrimObject* object, const CDV_XmlNode& node)
{
  CDV_VrimPathList& list = object->GetOwnPathList();
  // The element replaces the object's path and does not add to it.
  list.Clear();
  V6Attrs a(node);
  // The present em sizes serve as defaults for an element without them.
  double emWidth = object->Rare().m_dEmWidth, emHeight = object->Rare().m_dEmHeight;
  a.Double("emw", emWidth);
  a.Double("emh", emHeight);
  object->SetRare(&CDV_VrimObjectRareFields::m_dEmWidth, emWidth);
  object->SetRare(&CDV_VrimObjectRareFields::m_dEmHeight, emHeight);
  uint64_t emx = 0;
  // Needed before the children are visited, because the offsets of every subpath are computed from
  // it.
  a.UInt("emx", emx);
  // A subpath a child ("pth"): the list of subpaths is made at its size once.
  CDV_XmlNodeList children;
  node.GetChildren(children);
  list.m_vecSubpaths.reserve(static_cast<size_t>(children.GetCount()));
  CDV_XmlNode child;
  // ReadPath's result is not used: a subpath that cannot be read does not stop the ones behind it.
  // A point text the scanner rejects is still noted in m_nBodyError.
  for (int i = 0; children.GetItem(i, child); ++i)
    if (NameOf(child) == "pth")
      ReadPath(object, child, static_cast<uint32_t>(emx));
  // A subpath left open by a text without ";" is kept.
  list.EndSubpath(0);
  return true;
}

bool CDV_VrimJurnV6::ReadPath(CDV_VrimObject* object, const CDV_XmlNode& node, uint32_t emx)
{
  V6Attrs a(node);
  uint64_t i = 0, s = 0;
  a.UInt("i", i);
  a.UInt("s", s);
  int tag = 0;
  std::string word;
  if (a.Text("t", word))
  {
    // An unknown tag counts as the first one, "u".
    const int t = FindWordIn(kV6SubpathTags, 3, word);
    tag = t < 0 ? 0 : t;
  }
  // The offsets are left in members, where ParsePathPoints picks them up, so this must run before
  // it and again for every subpath.
  VrimJurnScramble::SubpathOffsets(emx, static_cast<uint32_t>(s), static_cast<uint32_t>(i), &m_nSubpathOffsetX,
                                   &m_nSubpathOffsetY);
  // The point text is read where the parsed file keeps it.
  CDV_XmlNode pts;
  if (!a.Has("pts", pts))
    return false;
  CDV_VrimSubpath* sub = ParsePathPoints(object, pts.GetValueChars(), emx, static_cast<uint32_t>(s));
  if (!sub)
    return false;
  // The tag can be set only now, as the parser creates the subpath. The path list holds the
  // subpath; the pointer here is merely borrowed.
  sub->m_nContainment = tag;
  return true;
}

namespace {
// The points the subpath text ahead holds up to its end or the next subpath ("L" one, "C" three),
// so that the subpath's list is made at its size once. The text ends with its terminating zero
// (`left` reaches it), so the library's span search finds the end of the subpath.
size_t V6PointsAhead(const char* text, size_t left)
{
  // Letters are counted without parsing, so the result serves to reserve room and not to check the
  // text. Node types are lower-case letters and cannot be mistaken for commands: "Lc:1,2
  // Cs:3,4,5,6,7,8 Z;" gives 1 + 3 = 4.
  const size_t span = std::min(left, std::strcspn(text, ";ZM"));
  // Counted in a byte a block at a time, which the compiler does many characters at once: a
  // block of 85 letters counts at most 255.
  const size_t kBlock = 85;
  size_t points = 0;
  for (size_t at = 0; at < span;)
  {
    const size_t block = std::min(span - at, kBlock);
    uint8_t counted = 0;
    for (size_t i = 0; i < block; ++i)
    {
      const char c = text[at + i];
      counted = static_cast<uint8_t>(counted + (c == 'L') + 3 * (c == 'C'));
    }
    points += counted;
    at += block;
  }
  return points;
}
}  // namespace

// Reads one subpath from its packed text into the object's own path list and returns it, or null
// when a point cannot be read. It stops at the first ";" or "Z". Node types and coordinates are
// taken by the scan methods, which work on the cursor members set here, so the text must stay
// alive for the duration of the call.
CDV_VrimSubpath* CDV_VrimJurnV6::ParsePathPoints(CDV_VrimObject* object, const char* text, uint32_t emx, uint32_t s)
{
  using namespace VrimJurnScramble;
  if (!text || !*text)
    return nullptr;
  m_pCursor = text;
  m_nCharsLeft = std::strlen(text);
  CDV_VrimPathList& list = object->GetOwnPathList();
  // Has to begin where WritePathList begins, as the counter is part of each point's offset.
  int64_t k = kCounterStart;
  CDV_VrimSubpath* subpath = nullptr;
  auto unscramble = [&](double& x, double& y, int64_t counter) {
    int64_t px = 0, py = 0;
    PointOffsets(emx, s, counter, &px, &py);
    // Takes off the same integer sum that V6WritePoint added, so 123.5 with offsets of 100 and 20
    // becomes 3.5 again.
    x -= static_cast<double>(m_nSubpathOffsetX + px);
    y -= static_cast<double>(m_nSubpathOffsetY + py);
  };
  while (m_nCharsLeft > 0)
  {
    SkipSpaces();
    if (m_nCharsLeft == 0)
      break;
    // Takes one command letter. A character that is none of the known commands falls through the
    // tests below and is passed over.
    const char c = *m_pCursor++;
    --m_nCharsLeft;
    if (c == ';')
    {
      // The argument is the closed state: 0 leaves the subpath open, 1, as used for "Z", closes
      // it.
      list.EndSubpath(0);
      return subpath;
    }
    if (c == 'Z')
    {
      list.EndSubpath(1);
      return subpath;
    }
    if (c == 'M' || c == 'L')
    {
      int kind = 0;
      double x = 0, y = 0;
      // The order is fixed by the text: the node letter up to its colon, then the pair. The ||
      // stops at the first failure, before the cursor moves any further.
      if (!ReadNodeKind(&kind) || !ReadPointPair(&x, &y))
        return nullptr;
      unscramble(x, y, k);
      CDV_VrimPathPoint* point = MakeReadPoint(x, y, CDV_VrimPathPoint::kAnchor, static_cast<uint32_t>(kind));
      if (c == 'M')
      {
        // The first point and those ahead: a closed subpath's text ends on its first
        // point, so closing it adds none (a text that does not grows the list once).
        subpath = list.BeginSubpathAt(point, 2, 1 + V6PointsAhead(m_pCursor, m_nCharsLeft));
      }
      else
        list.AddPoint(point);
      ++k;
    }
    else if (c == 'C')
    {
      int kind = 0;
      double xy[6];
      if (!ReadNodeKind(&kind) || !ReadPointPair(&xy[0], &xy[1]) || !ReadPointPair(&xy[2], &xy[3]) ||
          !ReadPointPair(&xy[4], &xy[5]))
        return nullptr;
      // The three points of a curve use the counters k, k + 1 and k + 2 in file order: first
      // control, second control, end.
      for (int n = 0; n < 3; ++n)
        unscramble(xy[2 * n], xy[2 * n + 1], k + n);
      CDV_VrimPathPoint* c1 = MakeReadPoint(xy[0], xy[1], CDV_VrimPathPoint::kControl, 0);
      CDV_VrimPathPoint* c2 = MakeReadPoint(xy[2], xy[3], CDV_VrimPathPoint::kControl, 0);
      CDV_VrimPathPoint* end = MakeReadPoint(xy[4], xy[5], CDV_VrimPathPoint::kAnchor, static_cast<uint32_t>(kind));
      // A refused curve leaves its points with this method, so they are deleted here, and the body
      // error is set because the file is at fault.
      if (!list.AddCurvePoints(c1, c2, end))
      {
        delete c1;
        delete c2;
        delete end;
        m_context.m_nBodyError = 1;
        return nullptr;
      }
      k += 3;
    }
  }
  // The text ended without an end mark. The subpath is returned unfinished, and ReadPathList ends
  // it as an open one.
  return subpath;
}

void CDV_VrimJurnV6::SkipSpaces()
{
  VrimJurnScanSpaces(Scanner());
}

bool CDV_VrimJurnV6::ReadNodeKind(int* kind)
{
  return VrimJurnScanNodeKind(Scanner(), kind);
}

bool CDV_VrimJurnV6::ReadPointPair(double* x, double* y)
{
  return VrimJurnScanPointPair(Scanner(), x, y);
}

CDV_VrimJurnPathScanner CDV_VrimJurnV6::Scanner()
{
  // The scanner refers to the cursor, the remaining count and the error of this object, so what it
  // consumes or reports shows up in the members at once. That is why a temporary one is enough for
  // each call.
  return CDV_VrimJurnPathScanner{m_pCursor, m_nCharsLeft, m_szNumber, sizeof m_szNumber, m_context.m_nBodyError};
}

namespace {
// std::isspace without a call for the characters of a point text: the six white-space
// characters are space in every locale and the printing ASCII characters in none.
bool V6IsSpace(char c)
{
  // Converted first because std::isspace is undefined for negative values, which a plain char
  // above 127 may have.
  const unsigned char u = static_cast<unsigned char>(c);
  if (u == ' ' || (u >= '\t' && u <= '\r'))
    return true;
  if (u > ' ' && u < 0x7F)
    return false;
  return std::isspace(u) != 0;
}
}  // namespace

void VrimJurnScanSpaces(const CDV_VrimJurnPathScanner& scan)
{
  // The count is tested ahead of the character, so the cursor is never read once the text is used
  // up.
  while (scan.left > 0 && V6IsSpace(*scan.cursor))
  {
    ++scan.cursor;
    --scan.left;
  }
}

bool VrimJurnScanNodeKind(const CDV_VrimJurnPathScanner& scan, int* kind)
{
  if (scan.left == 0)
  {
    scan.failure = 1;
    return false;
  }
  const char c = *scan.cursor++;
  --scan.left;
  // A letter's position here is the node type, so "s" gives 2. The order has to match
  // kV6NodeLetters.
  const char* letters = "pcsy";
  // strchr also finds the terminating zero of its text, so a zero character must be ruled out
  // first; it would otherwise pass as kind 4.
  const char* found = c ? std::strchr(letters, c) : nullptr;
  if (!found)
  {
    scan.failure = 1;
    return false;
  }
  *kind = static_cast<int>(found - letters);
  // Whatever stands between the letter and the colon is skipped, so "p12:" reads like "p:". A text
  // that ends before a colon is an error.
  while (scan.left > 0)
  {
    const char d = *scan.cursor++;
    --scan.left;
    if (d == ':')
      return true;
  }
  scan.failure = 1;
  return false;
}

namespace {
bool V6IsNumberChar(char c)
{
  // Says only which characters may belong to a number, not whether they form one; the conversion
  // decides that.
  return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// The letters of "nan", "inf" and "infinity" in either case: such a number is read as what it
// says, so that the object holding it is left out for it rather than kept without its path.
bool V6IsNonFiniteLetter(char c)
{
  // Setting bit 0x20 turns an ASCII capital into its small letter, so one comparison serves both:
  // 'N' (0x4E) becomes 'n' (0x6E).
  const char lower = static_cast<char>(c | 0x20);
  return lower == 'n' || lower == 'a' || lower == 'i' || lower == 'f' || lower == 't' || lower == 'y';
}

bool V6IsPlainDigit(char c)
{
  return c >= '0' && c <= '9';
}

// The value of a number text [text, end) (only characters V6IsNumberChar takes) read where it
// lies, as CStringToDouble reads the text copied out: a plain decimal ("-" at most, then a digit
// or "." and a digit) is converted by the exact short conversion or std::from_chars; false for
// every other form.
bool V6ReadPlainNumberInPlace(const char* text, const char* end, double& value)
{
  const char* p = text;
  if (p < end && *p == '-')
    ++p;
  const bool digit = p < end && V6IsPlainDigit(*p);
  // p + 1 is compared with the end before p[1] is read. ".5" and "-.5" pass, while a lone "." or a
  // leading "+" is left to the general conversion.
  const bool dotDigit = p + 1 < end && *p == '.' && V6IsPlainDigit(p[1]);
  if (!digit && !dotDigit)
    return false;
  // The short forms the writer gives ("1589", "-4875.37") take the exact short conversion.
  if (ReadShortDecimal(text, end, value))
    return true;
  const auto result = std::from_chars(text, end, value);
  // A value outside the range of a double, such as 1e999, gives an error code here. The result is
  // then false and the general conversion decides what it becomes.
  return result.ec == std::errc() && result.ptr != text;
}
// The short decimal form at the cursor followed by its separator ("," or white space), read in
// one pass as from_chars and strtod round it (ReadShortDecimalPrefix). The cursor then stands
// behind the separator. False, with nothing taken, for every other text (signs other than a
// leading "-", letters, a second point, the text ending, a number the buffer of the general
// reading could not hold): the general reading decides then.
bool V6ScanShortNumber(const CDV_VrimJurnPathScanner& scan, double& value)
{
  const char* const end = scan.cursor + scan.left;
  const char* p = nullptr;
  double read = 0;
  // p is compared with the end before it is read. The length limit matches the one in
  // VrimJurnScanPointPair, so a number too long for the general reading is not accepted by this
  // shorter way.
  if (!ReadShortDecimalPrefix(scan.cursor, end, read, p) || p == end ||
      static_cast<size_t>(p - scan.cursor) + 1 >= scan.numberSize || (*p != ',' && !V6IsSpace(*p)))
    return false;
  // Value and cursor change only after every test has passed, so the general reading can start
  // again at the same character.
  value = read;
  ++p;
  scan.left -= static_cast<size_t>(p - scan.cursor);
  scan.cursor = p;
  return true;
}
}  // namespace

// Reads two numbers and the one separator behind each. The separator after y is consumed too: a
// comma within a curve, a space before the next command. Text that breaks off right after y is
// therefore an error, and the writer's " Z;" or " ;" always provides that space.
bool VrimJurnScanPointPair(const CDV_VrimJurnPathScanner& scan, double* x, double* y)
{
  VrimJurnScanSpaces(scan);
  double* out[2] = {x, y};
  for (double* target : out)
  {
    if (V6ScanShortNumber(scan, *target))
      continue;
    // Any decimal form is taken, exponents and signs included, so that no value is lost.
    const char* const start = scan.cursor;
    size_t n = 0;
    bool letters = false;
    while (n < scan.left && (V6IsNumberChar(start[n]) || V6IsNonFiniteLetter(start[n])))
    {
      letters = letters || !V6IsNumberChar(start[n]);
      // One place of the buffer is kept for the terminating zero. A longer number is refused as a
      // whole, since a shortened one would silently be another value.
      if (n + 1 >= scan.numberSize)
      {
        scan.cursor += n;
        scan.left -= n;
        scan.failure = 1;
        return false;
      }
      ++n;
    }
    scan.cursor += n;
    scan.left -= n;
    // The number ran to the end of the text, so it may have been cut off and is not trusted to be
    // complete.
    if (scan.left == 0)
    {
      scan.failure = 1;
      return false;
    }
    const char sep = *scan.cursor++;
    --scan.left;
    if (sep != ',' && !V6IsSpace(sep))
    {
      scan.failure = 1;
      return false;
    }
    // C-locale conversion whatever the process locale: plain decimals where they lie, any
    // other form from a copy.
    if (!V6ReadPlainNumberInPlace(start, start + n, *target))
    {
      std::memcpy(scan.number, start, n);
      scan.number[n] = '\0';
      const char* end = nullptr;
      *target = CStringToDouble(scan.number, &end);
      // Letters that spell no number ("na", "1nan") make the text unreadable.
      if (letters && end != scan.number + n)
      {
        scan.failure = 1;
        return false;
      }
    }
  }
  return true;
}

// ---- Read ----

bool CDV_VrimJurnV6::Read(const CDV_Path& path, CDV_VrimDocument* document, uint64_t readFlags)
{
  // Kept for later steps: ReadPages names the folder of a merged page after this file.
  m_context.m_file = path;
  m_nLastError = kVrimJurnErrorNone;
  // Two sets of flags are in use. This method tests readFlags with the kVrimJurnReadFlag names,
  // while ReadBody and the methods under it test the converted word in the context; the bits must
  // not be mixed.
  m_context.m_nReadFlags = VrimJurnReadContextFlags(readFlags);
  m_context.m_pDocument = document;
  if (!document)
    return false;

  // The whole file is parsed before anything in the document changes, so a malformed or cut
  // off file leaves the open document as it was (in blocks from the file, as a streamed parse
  // reads it, which holds no copy of the file). A document made for this read is filled as the
  // file is parsed instead, which never holds the whole file or its tree. Either way each
  // object's elements are freed once read.
  CDV_XmlReader reader;
  CDV_XmlNodeList children;
  const bool listed = OpenRootChildren(path, reader, children, true);
  if (!m_bNewDocument && !reader.FinishStream())
  {
    m_nLastError = kVrimJurnErrorParse;
    return false;
  }
  if (!listed)
    return false;
  // The read's point records are made in blocks; they stay with the objects that hold them.
  CDV_VrimPathPointBlocks pointBlocks;
  // Sets the member back to null on every way out of this method. The blocks are a local object,
  // so the pointer would otherwise outlive them.
  struct PointBlocksInUse
  {
    CDV_VrimPathPointBlocks*& slot;
    ~PointBlocksInUse() { slot = nullptr; }
  } pointBlocksInUse{m_pPointBlocks};
  m_pPointBlocks = &pointBlocks;
  // A fault met while reading a streamed file fails the read, also one behind the part that
  // was read.
  const auto finish = [&](bool ok) {
    if (ok && !reader.FinishStream())
    {
      m_nLastError = kVrimJurnErrorParse;
      return false;
    }
    return ok;
  };
  // A file named roses gives the suffix " (roses)", which ReadPages puts behind the name of each
  // merged page.
  if (readFlags & kVrimJurnReadFlagMerge)
    m_strMergeSuffix = " (" + path.GetFileName(kDV_FileNameNoExtension) + ")";

  bool result = false;
  bool clearOnData = false;
  int64_t pageIndex = 0;
  CDV_XmlNode child;
  for (int n = 0; children.GetItem(n, child); ++n)
  {
    const std::string name = NameOf(child);
    if (name == "quorvane")
    {
      V6Attrs a(child);
      // Reset first so that a root element without version attributes reports 0.0 and not the
      // version of the last file.
      m_context.m_nVersionMajor = 0;
      m_context.m_nVersionMinor = 0;
      a.Int("version_major", m_context.m_nVersionMajor);
      a.Int("version_minor", m_context.m_nVersionMinor);
      // A newer program's file is read as far as this one knows it; the version read is
      // kept, so that the caller can say what may be missing.
      result = true;
      CDV_XmlNodeList inner;
      if (!child.GetChildren(inner))
        continue;
      CDV_XmlNode element;
      for (int j = 0; inner.GetItem(j, element); ++j)
      {
        const std::string what = NameOf(element);
        if (what == "project_notes")
        {
          CDV_VrimProjectNotes notes;
          ReadProjectNotes(notes, element);
          VrimJurnNotesToDocument(notes, document);
        }
        else if (what == "layer_presets")
          ReadLayerPresets(document, element);
        else if (what == "template_dsrc_list")
          ReadTemplateDataSourceList(document, element);
        else if (what == "vrim5_data")
        {
          // The parsed file is this call's own: its object elements may go once read.
          m_bFreeReadObjects = true;
          const bool ok = ReadBody(document, element);
          m_bFreeReadObjects = false;
          // The error recorded anywhere inside the body becomes the result of the read. The loop
          // ends with this body, so elements behind it are not taken up, though finish still
          // checks the remaining stream for faults.
          if (!ok)
            m_nLastError = m_context.m_nBodyError;
          return finish(ok);
        }
      }
    }
    else if (name == "vrim_undo")
    {
      // What is found here is used by a later "vrim2_data" element on the same level, so the order
      // of the two in the file matters.
      V6Attrs a(child);
      a.Int("page_index", pageIndex);
      CDV_XmlNode v;
      clearOnData = !a.Has("page", v);
    }
    else if (name == "vrim2_data")
    {
      if (clearOnData)
        document->ClearContent();
      if (readFlags & kVrimJurnReadFlagReplace)
      {
        if (pageIndex > 0)
          document->SetCurrentPageIndex(pageIndex);
        return finish(true);
      }
      result = true;
    }
  }
  // Still false when no root element known to this reader was met.
  return finish(result);
}

bool CDV_VrimJurnV6::ReadLayerPresets(CDV_VrimDocument* /*document*/, const CDV_XmlNode& /*node*/)
{
  return true;
}

// Works in three ways. A plain open resets the document and takes mat, units and tool from the
// file; a replace takes the tool and the pages; a merge takes pages alone and leaves the settings
// of the open document. All of them then read the pages and move the id counters on.
bool CDV_VrimJurnV6::ReadBody(CDV_VrimDocument* d, const CDV_XmlNode& node)
{
  const uint64_t word = m_context.m_nReadFlags;
  const bool merging = (word & kVrimJurnReadMerge) != 0;
  const bool replacing = (word & kVrimJurnReadReplace) != 0;
  if (!merging && !replacing)
    d->ResetToDefaults();
  // Counted anew for each body. The readers below raise these marks as they meet ids, and the end
  // of this method uses them.
  m_context.m_nHighestPageId = 0;
  m_context.m_nHighestObjectId = 0;
  V6Attrs a(node);
  if (!merging)
  {
    if (!replacing)
    {
      int64_t w = d->m_nMatWidth, h = d->m_nMatHeight;
      // The whole-unit attribute is preferred. Files without it give inches, converted at 1000
      // units to the inch: 12.5 becomes 12500, and a fraction of a unit is cut off.
      if (!a.Int("mat_wu", w))
      {
        double inches = 0;
        if (a.Double("mat_w", inches))
          w = static_cast<int64_t>(inches * 1000.0);
      }
      if (!a.Int("mat_hu", h))
      {
        double inches = 0;
        if (a.Double("mat_h", inches))
          h = static_cast<int64_t>(inches * 1000.0);
      }
      a.Int("material_wu", d->m_nMaterialWidth);
      a.Int("material_hu", d->m_nMaterialHeight);
      a.Int("material_xu", d->m_nMaterialX);
      a.Int("material_yu", d->m_nMaterialY);
      std::string text;
      if (a.Text("mat_orientation", text))
      {
        const int o = FindWordIn(kV6Orientations, 2, text);
        if (o >= 0)
          d->SetOrientation(o, false);
      }
      if (a.Text("mat_units", text))
      {
        const int u = FindWordIn(kV6Units, 3, text);
        if (u >= 0)
          d->SetMatUnits(u);
      }
      double zoom = 0;
      a.Double("mat_zoom", zoom);
      // w and h were worked out before the setters for orientation and units ran. Storing them
      // last makes the file's size stand, whatever those setters do to it.
      d->SetMatSizeRaw(w, h);
      bool marks = false;
      if (a.Bool("show_reg_marks", marks))
        d->m_nShowRegMarks = marks ? 1 : 0;
    }
    std::string tool;
    if (a.Text("tool_type", tool))
    {
      const int t = FindWordIn(kV6ToolNames, 31, tool);
      // Kind 24 is accepted only by a class that also writes it; otherwise, and for an unknown
      // word, the document keeps its tool.
      if (t >= 0 && (t != 24 || HasVersion6Additions()))
        d->SetToolKind(t);
    }
  }
  ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
    if (name == "pages")
      ReadPages(d, child);
    else if (name == "regmark" && GetJurnObjectHooks().readRegMarkElement)
      GetJurnObjectHooks().readRegMarkElement(child);
  });
  // A document is never left without a page, also when the file has none or none of them could be
  // read.
  if (d->GetPageCount() == 0)
    d->AddPage(new CDV_VrimPage(d));
  d->UpdateCutArea();
  // After a merge the document keeps pages of its own: its next page id never goes back.
  // Object ids are counted for the whole process, so the counter only ever grows.
  if (merging || replacing)
    d->m_nNextPageId = std::max(d->m_nNextPageId, m_context.m_nHighestPageId + 1);
  else
    d->m_nNextPageId = m_context.m_nHighestPageId + 1;
  // With a highest id of 40 read, a counter at 12 moves to 41 and one at 90 stays, so new objects
  // cannot receive an id the file has used.
  g_nNextObjectId = std::max(g_nNextObjectId, m_context.m_nHighestObjectId + 1);
  return true;
}

// Builds each page apart from the document and then gives it to the document, puts it in place of
// another, or moves its layers and throws the rest away. The context word decides which. Every
// branch must either pass the page on or delete it.
bool CDV_VrimJurnV6::ReadPages(CDV_VrimDocument* d, const CDV_XmlNode& node)
{
  const uint64_t word = m_context.m_nReadFlags;
  const bool merging = (word & kVrimJurnReadMerge) != 0;
  V6Attrs a(node);
  int64_t current = 0;
  a.Int("current", current);
  int64_t count = 0;
  ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
    if (name != "page")
      return;
    // Counts the page elements, including those that fail to read, so index 0 is the first one in
    // the file.
    const int64_t index = count++;
    auto* page = new CDV_VrimPage(d);
    // The document does not know the page yet, so deleting it here is the whole clean-up.
    if (!ReadPage(page, child))
    {
      delete page;
      return;
    }
    if (merging)
    {
      std::string newName = V6Str(page->m_strName) + m_strMergeSuffix;
      page->SetName(newName.c_str());
      // A merged page whose id the open document already uses takes a new one, so that
      // page ids stay unique in the document.
      if (d->FindPageById(page->GetId()))
      {
        int64_t highest = 0;
        for (CDV_VrimPage* other : d->m_vecPages)
          highest = std::max(highest, other->GetId());
        // The highest id read so far is counted in as well as those in the document. With pages 1,
        // 2 and 5, a next id of 3 and 7 as the highest read, the counter becomes 8.
        d->m_nNextPageId = std::max(d->m_nNextPageId, std::max(highest, m_context.m_nHighestPageId) + 1);
        page->SetId(d->TakeNextPageId(true));
      }
    }
    // ReadPage has brought every object's outline up to its transform already.
    if (word == 0 || (word & kVrimJurnReadAppend))
    {
      d->AddPage(page);
    }
    else if (!merging)
    {
      // When replacing, the page goes in place of the one with its id. Without such a page, or if
      // the exchange is refused, it is dropped; after a success the document owns it.
      if (!d->FindPageById(page->GetId()) || !d->ReplacePageById(page, page->GetId()))
        delete page;
    }
    else if (word & kVrimJurnReadMergeSingle)
    {
      // A document whose sole page is empty loses that page first, so the merged page does not end
      // up behind a blank one.
      if (d->GetPageCount() == 1 && d->m_vecPages[0]->IsEmpty())
        d->DeletePageAt(0);
      d->AddPage(page);
      current = d->GetPageCount() - 1;
    }
    else if (index > 0)
    {
      // Later pages of a merged file become pages of their own and the last one added becomes
      // current; the first page goes into the current page, as below.
      d->AddPage(page);
      current = d->GetPageCount() - 1;
    }
    else
    {
      CDV_VrimPage* target = d->GetCurrentPage();
      int64_t currentIndex = 0, pages = 0;
      d->GetCurrentPageIndex(&currentIndex, &pages);
      current = currentIndex;
      CDV_VrimObjectRoot* root = page->GetRoot();
      // An empty page leaves no folder behind, and without a current page nothing is moved.
      if (target && root && root->GetChildCount() > 0)
      {
        auto* folder = new CDV_VrimObjectGroupFolder();
        std::string folderName = m_context.m_file.GetFileName(kDV_FileNameNoExtension);
        folder->SetName(folderName.c_str());
        while (root->GetChildCount() > 0)
        {
          // Child 0 is taken every time because the others move up when it leaves; this also keeps
          // the layers in order. The layer is detached before it is added, so that it never has
          // two parents.
          CDV_VrimObject* layer = root->GetChild(0);
          root->RemoveChild(layer, false, nullptr);
          folder->AddChild(layer);
        }
        target->GetRoot()->AddChild(folder);
        target->UpdateRoot();
      }
      // The layers have been moved out by now, so only the shell of the page is deleted.
      delete page;
    }
  });
  // An index from the file may lie outside the pages really present; the current page is then left
  // as it is.
  if (current >= 0 && current < d->GetPageCount())
    d->SetCurrentPageIndex(current);
  return true;
}

bool CDV_VrimJurnV6::ReadPage(CDV_VrimPage* page, const CDV_XmlNode& node)
{
  V6Attrs a(node);
  int64_t id = 0;
  if (a.Int("id", id))
  {
    page->SetId(id);
    // Recorded for ReadBody, which sets the document's next page id behind the highest one found.
    if (id > m_context.m_nHighestPageId)
      m_context.m_nHighestPageId = id;
  }
  std::string text;
  if (a.Text("name", text))
    page->SetName(text.c_str());
  uint64_t packed = 0;
  if (a.UInt("color", packed))
  {
    CDV_Color colour = page->m_clrPage;
    colour.SetRGB(static_cast<uint32_t>(packed));
    page->SetColor(colour);
  }
  if (a.Text("regmark", text))
  {
    static const char* const kStyles[3] = {"n", "r", "a"};
    const int style = FindWordIn(kStyles, 3, text);
    // The style must be set before the coordinates: the blocks below read m_nRegMarkType to know
    // which attributes apply.
    if (style >= 0)
      page->SetRegMarkType(style);
  }
  if (page->m_nRegMarkType == 1)
  {
    // Sides missing from the element become 0 and do not keep the page's earlier values, unlike
    // the corners of the other style below.
    double r[4] = {0, 0, 0, 0};
    a.Double("rreg_l", r[0]);
    a.Double("rreg_r", r[1]);
    a.Double("rreg_t", r[2]);
    a.Double("rreg_b", r[3]);
    for (int i = 0; i < 4; ++i)
      page->m_rcReg[i] = r[i];
  }
  if (page->m_nRegMarkType == 1 && HasVersion6Additions())
  {
    bool use = false;
    if (a.Bool("reg_usesegx", use))
      page->SetRegUseSegX(use);
    if (a.Bool("reg_usesegy", use))
      page->SetRegUseSegY(use);
    // The segment lengths count only while their switch is on, so with the switch off the page
    // keeps its own length.
    if (page->m_bRegUseSegX)
      a.Double("reg_segx", page->m_dRegSegX);
    if (page->m_bRegUseSegY)
      a.Double("reg_segy", page->m_dRegSegY);
  }
  else if (page->m_nRegMarkType == 2)
  {
    a.Double("areg_tlx", page->m_ptRegTL.x);
    a.Double("areg_tly", page->m_ptRegTL.y);
    a.Double("areg_trx", page->m_ptRegTR.x);
    a.Double("areg_try", page->m_ptRegTR.y);
    a.Double("areg_blx", page->m_ptRegBL.x);
    a.Double("areg_bly", page->m_ptRegBL.y);
    a.Double("areg_brx", page->m_ptRegBR.x);
    a.Double("areg_bry", page->m_ptRegBR.y);
  }
  bool flag = false;
  if (a.Bool("canvas", flag))
    page->SetShowCanvas(flag);
  if (a.Bool("guides", flag))
    page->SetShowGuides(flag);
  // Children are chosen by name, so their order in the file does not matter here. The steps that
  // need all of them come after the loop.
  ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
    if (name == "selection")
      ReadSelection(page, child);
    else if (name == "objects")
      ReadObjects(page->GetRoot(), child);
    else if (name == "tiles")
      ReadTiles(page, child);
    else if (name == "canvas")
      ReadCanvas(page, child);
    else if (name == "guides")
      ReadGuides(page, child);
  });
  if (CDV_VrimObjectRoot* root = page->GetRoot())
  {
    // The bounds come first, as the fills laid at the end go over the finished outlines.
    root->RefreshBounds();
    page->UpdateRoot();
    // The generated fills (stones, lattices, line fills, pierce points) are laid again over
    // the outlines as they now stand: the file keeps their settings, not their results.
    root->RebuildFills();
  }
  // Comes last because the ids can be matched to objects only when the objects have been read.
  m_context.ApplyPendingSelection(page->GetSelection());
  return true;
}

bool CDV_VrimJurnV6::ReadSelection(CDV_VrimPage* /*page*/, const CDV_XmlNode& node)
{
  // In a merge the file's selection is ignored, so the selection of the open document is not
  // disturbed.
  if (m_context.m_nReadFlags & kVrimJurnReadMerge)
    return true;
  ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
    if (name != "select")
      return;
    int64_t id = 0;
    if (V6Attrs(child).Int("id", id))
      m_context.AddPendingSelection(id);
  });
  return true;
}

bool CDV_VrimJurnV6::ReadGuides(CDV_VrimPage* page, const CDV_XmlNode& node)
{
  CDV_VrimGuideSettings* settings = page->GetGuidelines();
  ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
    if (name != "guide" || !settings)
      return;
    auto* guide = new CDV_VrimGuideline();
    ReadGuide(guide, child);
    // A guide the set refuses still belongs to this method and is deleted; an accepted one belongs
    // to the set.
    if (!settings->GetGuidelineSet().Add(guide))
      delete guide;
  });
  return true;
}

bool CDV_VrimJurnV6::ReadGuide(CDV_VrimGuideline* g, const CDV_XmlNode& node)
{
  V6Attrs a(node);
  std::string text;
  if (a.Text("d", text))
    g->m_nOrientation = text == "h" ? kVrimGuideHorizontal : kVrimGuideVertical;
  if (a.Text("n", text))
    g->m_strName.Assign(text.c_str());
  CDV_XmlNode v;
  if (a.Has("c", v))
    v.GetColorValue(g->m_clrColor);
  a.Double("x", g->m_dX);
  a.Double("y", g->m_dY);
  a.Double("a", g->m_dAngle);
  bool flag = false;
  if (a.Bool("l", flag))
    g->m_bLocked = flag ? 1 : 0;
  if (a.Bool("v", flag))
    g->m_bVisible = flag ? 1 : 0;
  return true;
}

bool CDV_VrimJurnV6::ReadCanvas(CDV_VrimPage* page, const CDV_XmlNode& node)
{
  V6Attrs a(node);
  // The settings are gathered in a local record first, because the canvas object they belong to is
  // read only afterwards, from the children.
  CDV_VrimCanvasSettings t;
  uint64_t id = 0;
  // Read as unsigned, as it was written. A number above INT64_MAX has no signed counterpart and is
  // ignored.
  if (a.UInt("id", id) && id <= static_cast<uint64_t>(INT64_MAX))
    t.m_nId = static_cast<int64_t>(id);
  std::string text;
  if (a.Text("st", text))
  {
    if (text == "l")
      t.SetSource(kDV_CanvasSourceLibrary);
    else if (text == "f")
      t.SetSource(kDV_CanvasSourceFile);
  }
  // The setters refuse what is not finite, sizes below 0.1 and bring the angle into [0, 360).
  double number = 0;
  if (a.Double("x", number))
    t.SetX(number);
  if (a.Double("y", number))
    t.SetY(number);
  // Width and height are taken as written: the ratio is kept only after them.
  t.m_bKeepRatio = false;
  if (a.Double("w", number))
    t.SetWidth(number);
  if (a.Double("h", number))
    t.SetHeight(number);
  bool flag = false;
  if (a.Bool("kr", flag))
    t.SetKeepRatio(flag);
  if (a.Double("a", number))
    t.SetAngle(number);
  if (a.Bool("fh", flag))
    t.SetFlipHorizontal(flag);
  if (a.Bool("fv", flag))
    t.SetFlipVertical(flag);
  if (a.Bool("ufc", flag))
    t.SetUseFillColor(flag);
  CDV_XmlNode v;
  if (a.Has("fc", v))
  {
    CDV_Color color;
    v.GetColorValue(color);
    t.SetFillColor(color);
  }
  if (a.Text("vn", text))
    t.m_strViewName.Assign(text.c_str());
  if (a.Text("sn", text))
    t.m_strSizeName.Assign(text.c_str());
  ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
    if (name != "objects")
      return;
    // ReadObjects needs a parent to add to, so a temporary group serves as one. The canvas has to
    // be taken out before the group goes out of scope.
    CDV_VrimObjectGroup holder;
    ReadObjects(&holder, child);
    CDV_VrimObject* first = holder.GetChildCount() > 0 ? holder.GetChild(0) : nullptr;
    // The kind is tested before the cast. If the first object is no canvas, the settings read
    // above are dropped and the page's canvas stays as it is.
    if (first && first->m_nKind == kVrimKindCanvas)
    {
      holder.RemoveChild(first, false, nullptr);
      auto* canvas = static_cast<CDV_VrimObjectCanvas*>(first);
      // The settings are applied before the page receives the canvas, so it arrives complete.
      canvas->ApplyCanvasSettings(t);
      page->SetCanvas(canvas);
    }
  });
  return true;
}

bool CDV_VrimJurnV6::ReadTiles(CDV_VrimPage* page, const CDV_XmlNode& node)
{
  return VrimJurnReadTilesElement(*this, page, node);
}

bool VrimJurnReadTilesElement(CDV_VrimJurn& jurn, CDV_VrimPage* page, const CDV_XmlNode& node)
{
  // The settings go through the setters, which re-lay out the tiles as the dialog would. A file
  // is outside input: a fixed size under one unit, a layout or a list of more tiles than a set
  // may hold, leaves the page with the default tiles, and the rest of the file reads on.
  CDV_VrimTileSet& set = page->m_tiles;
  const V6Attrs a(node);
  bool sound = true;
  std::string word;
  int64_t count = 0;
  double value = 0.0;
  bool flag = false;
  // The setter stands on the left of && so that it runs even after an earlier one has failed; the
  // other way round, the first failure would skip the remaining setters.
  if (a.Text("col_type", word) && FindWordIn(kV6TileTypes, 3, word) >= 0)
    sound = set.SetColType(FindWordIn(kV6TileTypes, 3, word)) && sound;
  if (a.Text("row_type", word) && FindWordIn(kV6TileTypes, 3, word) >= 0)
    sound = set.SetRowType(FindWordIn(kV6TileTypes, 3, word)) && sound;
  if (a.Int("col_even", count))
    sound = set.SetColEven(count) && sound;
  if (a.Int("row_even", count))
    sound = set.SetRowEven(count) && sound;
  if (a.Double("col_fixed", value))
    sound = set.SetColFixed(value) && sound;
  if (a.Double("row_fixed", value))
    sound = set.SetRowFixed(value) && sound;
  if (a.Bool("col_overlap", flag))
    set.SetColOverlap(flag);
  if (a.Double("col_overlap_inch", value))
    set.SetColOverlapInch(value);
  if (a.Bool("row_overlap", flag))
    set.SetRowOverlap(flag);
  if (a.Double("row_overlap_inch", value))
    set.SetRowOverlapInch(value);
  // The setters above have laid out tiles of their own. They are removed so that the listed tiles,
  // with their active switches, take their place.
  set.ClearTiles();
  if (sound)
  {
    ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
      // After the first refused tile the others are passed over, as the whole set is going to be
      // replaced. The tile is read through the virtual method, so a class may bring its own form.
      if (sound && name == "tile")
        sound = jurn.ReadTile(page, child);
    });
  }
  if (!sound)
    set.InitDefaults();
  return true;
}

bool CDV_VrimJurnV6::ReadTile(CDV_VrimPage* page, const CDV_XmlNode& node)
{
  return VrimJurnReadTileElement(page, node);
}

bool VrimJurnReadTileElement(CDV_VrimPage* page, const CDV_XmlNode& node)
{
  const V6Attrs a(node);
  int64_t l = 0, t = 0, r = 0, b = 0;
  // A tile without the attribute counts as active.
  bool active = true;
  a.Int("l", l);
  a.Int("t", t);
  a.Int("r", r);
  a.Int("b", b);
  a.Bool("active", active);
  // False means the set refused the tile; VrimJurnReadTilesElement then falls back to the default
  // tiles for the page.
  return page->m_tiles.AppendTile(l, t, r, b, active);
}
