// The common ground of versions 2 to 4: the frame of a file (Read and Write), the body, the
// project notes, project help and fonts, the checksum helpers and the registration of the three
// version classes.

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "foundation/CDV_Zip.h"
#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "projectfile/CDV_VrimJurnOld.h"
#include "projectfile/internal/CDV_VrimJurnOldForms.h"
#include "projectfile/internal/CDV_VrimJurnOldInternal.h"
#include "projectfile/CDV_VrimJurnV2.h"
#include "projectfile/CDV_VrimJurnV3.h"
#include "projectfile/CDV_VrimJurnV4.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "projectfile/internal/CDV_VrimJurnV6Objects.h"
#include "projectfile/internal/CDV_VrimJurnV6ObjectsInternal.h"

using namespace VrimJurnObj;

namespace
{
// The position in the table is the tool kind itself: the body writer looks a name up by kind, and
// the body reader passes the found index to SetToolKind. Reordering or inserting an entry would
// therefore change what the names in existing files mean.
const char* const kOldToolNames[10] = {"arrow", "arrow_node", "text", "text_vert", "text_path",
                                       "text_circle", "zoom", "zoom_out", "hand", "draw_bezier"};
// Version 4: kinds 0 to 30; 5, 12 and 24 have no name.
const char* const kV4ToolNames[31] = {
    "arrow", "arrow_node", "text", "text_vert", "text_path", nullptr, "zoom", "zoom_out",
    "hand", "draw_bezier", "distort", "cut", nullptr, "dropper", "freehand", "lasso",
    "brush", "erase", "gradient", "ruler", "crop", "shape_rect", "shape_circle", "shape_star",
    nullptr, "shape_triangle", "shape_roundrect", "shape_polygon", "stencil", "text_arch", "shape_spiral"};
// Indexed by the document's unit number, so "in" is 0, "mm" is 1 and "cm" is 2. The order is part
// of the file format, as it is for the orientation and cut-type words below.
const char* const kUnitNames[3] = {"in", "mm", "cm"};
const char* const kOrientationNames[2] = {"horizontal", "vertical"};
const char* const kCutTypeNames[5] = {"cut", "print2cut", "pattern", "font", "draw"};

// The one source of cutter names for the whole process, handed out by reference so that the setter
// and the body writer share it. It is empty until SetJurnCutterNames is called.
std::function<bool(std::string& maker, std::string& model)>& CutterNamesSource()
{
    // A local static is constructed on first use, so the setter can be called even while other
    // files' static objects are still being initialised.
    static std::function<bool(std::string&, std::string&)> source;
    return source;
}

}  // namespace

// Takes the integer prefix first and turns to floating point only when that prefix stops at a
// point or an exponent. "0x1F" gives 31 and "010" gives 8; "1.23457e+06" stops after the 1, is
// read again as a double and gives 1234570. Text without a leading number gives 0.
int64_t VrimJurnOldIntValue(const CDV_XmlNode& node)
{
    const std::string text = node.GetStdStringValue();
    const char* start = text.c_str();
    char* end = nullptr;
    errno = 0;
    // Base 0 lets the prefix choose between decimal, hexadecimal and octal. A whole number too
    // large for the type comes back as its largest or smallest value.
    const long long whole = std::strtoll(start, &end, 0);
    if (end && (*end == '.' || *end == 'e' || *end == 'E')) {
        const double value = CStringToDouble(start);
        // NaN is the one value that differs from itself. It is caught here because converting it
        // to an integer is undefined.
        if (!(value == value))  // NaN
            return 0;
        // The bound lies a little under 2^63 (about 9.223e18), so whatever reaches the cast below
        // fits in 64 bits. Larger values saturate, as strtoll does for whole numbers.
        if (value >= 9.2e18)
            return INT64_MAX;
        if (value <= -9.2e18)
            return INT64_MIN;
        // The cast cuts toward zero: "2.9" gives 2 and "-2.9" gives -2.
        return static_cast<int64_t>(value);
    }
    return static_cast<int64_t>(whole);
}

// Leaves the output untouched when the attribute is absent, so callers put their default in it
// first. An attribute that is present but holds no number still counts as found and gives 0.
bool VrimJurnOldGetInt(const CDV_XmlAttributeList& list, const char* name, int64_t& out)
{
    CDV_XmlNode node;
    if (!list.GetAttribute(name, node))
        return false;
    out = VrimJurnOldIntValue(node);
    return true;
}

// Replaces any earlier source. Passing an empty function takes the source away, and the body
// writer then leaves the cutter attributes out.
void SetJurnCutterNames(std::function<bool(std::string& maker, std::string& model)> source)
{
    CutterNamesSource() = std::move(source);
}

void InitLayerAttributes(CDV_VrimLayerAttributes& attributes)
{
    attributes.name.Assign("");
    attributes.color.SetFromRgbValue(0);
    attributes.selected = false;
    attributes.visible = true;
    attributes.locked = false;
    attributes.expanded = false;
}

// The pointers are tested before the length, so a null block is refused even when its length is 0.
bool CRC32OfBlock(const void* bytes, size_t length, uint32_t* value)
{
    if (!bytes || !value)
        return false;
    if (length == 0) {
        *value = 0;
        return true;
    }
    return ComputeCrc32(bytes, length, value);
}

// The closing NUL is not part of the sum. A null result pointer is refused by CRC32OfBlock.
bool CRC32OfString(const char* text, uint32_t* value)
{
    if (!text)
        return false;
    return CRC32OfBlock(text, std::strlen(text), value);
}

void InstallJurnVersions2To4()
{
    RegisterJurnVersion(2, &MakeJurnV2);
    RegisterJurnVersion(3, &MakeJurnV3);
    RegisterJurnVersion(4, &MakeJurnV4);
}

// The form is kept by reference, not copied, so the record a version class passes must outlive
// this object; a temporary would leave the reference dangling. The mode is adjusted here only:
// SetMode stores what it is given.
CDV_VrimJurnOld::CDV_VrimJurnOld(int64_t mode, const SDV_VrimJurnOldForm& form)
    : m_nMode(mode < 0 ? 1 : mode), m_form(form)
{
}
CDV_VrimJurnOld::~CDV_VrimJurnOld() = default;

// The mode is only compared with 0, so every other value picks the second set of versions 2 and 3.
// Version 4 has a single set and ignores the mode.
EDV_VrimJurnElementSet CDV_VrimJurnOld::GetElementSet() const
{
    switch (GetFileVersion()) {
    case 2: return m_nMode == 0 ? kVrimJurnSet2 : kVrimJurnSet2o;
    case 3: return m_nMode == 0 ? kVrimJurnSet3a : kVrimJurnSet3b;
    default: return kVrimJurnSet4;
    }
}

// Bundles this object, the chosen form, the reading context and the failure code for the element
// readers and writers. Passing a form lets a version handle elements in a form other than its own,
// which the overload without arguments uses.
VrimJurnOldIO CDV_VrimJurnOld::Io(int form)
{
    return VrimJurnOldIO{*this, form, m_context, m_nReadFailure};
}

VrimJurnOldIO CDV_VrimJurnOld::Io()
{
    return Io(m_form.elementForm);
}

// ---- The frame and the document level ----

bool CDV_VrimJurnOld::Read(const CDV_Path& path, CDV_VrimDocument* document, uint64_t readFlags)
{
    return ReadProject(path, document, readFlags);
}

bool CDV_VrimJurnOld::Write(const CDV_Path& path, CDV_VrimDocument* document, uint64_t writeFlags)
{
    // Done here and not in WriteProject, ahead of all output, so that it happens once for each
    // file written through this entry.
    VrimJurnScramble::RestartValues();
    return WriteProject(path, document, writeFlags);
}

void CDV_VrimJurnOld::WriteFont(CDV_VrimObject* glyph, CDV_XmlWriter& writer)
{
    VrimJurnWriteFontElement(glyph, writer);
}

// Like most slots below, this one only forwards. A version class can override the slot and still
// reach the shared work through the protected method whose name ends in Common.
bool CDV_VrimJurnOld::ReadFont(CDV_VrimObject* glyph, const CDV_XmlNode& node)
{
    return ReadFontCommon(glyph, node);
}

void CDV_VrimJurnOld::WriteProjectNotes(const CDV_VrimProjectNotes& notes, CDV_XmlWriter& writer)
{
    WriteProjectNotesCommon(notes, writer);
}

bool CDV_VrimJurnOld::ReadProjectNotes(CDV_VrimProjectNotes& notes, const CDV_XmlNode& node)
{
    return ReadProjectNotesCommon(notes, node);
}

// The help is taken from the document's notes, and WriteProjectHelp writes nothing when their help
// kind is 0. Version 2 stops at the form test.
void CDV_VrimJurnOld::WriteProjectHelpElement(CDV_VrimDocument* document, CDV_XmlWriter& writer)
{
    if (!m_form.laterElements)
        return;
    CDV_VrimProjectNotes notes;
    VrimJurnNotesFromDocument(document, notes);
    WriteProjectHelp(notes, writer);
}

// The document parameter is unused: what is read goes to m_readHelp, where GetReadHelp hands it
// out. Storing it in the document is left to the caller.
bool CDV_VrimJurnOld::ReadProjectHelpElement(CDV_VrimDocument*, const CDV_XmlNode& node)
{
    return m_form.laterElements && ReadProjectHelpCommon(node);
}

void CDV_VrimJurnOld::WriteBody(CDV_VrimDocument* document, CDV_XmlWriter& writer)
{
    // The last argument keeps the pages on the virtual WritePage. Passing true is reserved for
    // version 3, because the shared writer then casts this object to that class.
    WriteBodyElement(document, writer, m_form.bodyElement, false);
}

bool CDV_VrimJurnOld::ReadBody(CDV_VrimDocument* document, const CDV_XmlNode& node)
{
    return ReadBodyCommon(document, node, false, m_form.bodyHoldsPage);
}

// ---- Pages ----

bool CDV_VrimJurnOld::ReadPages(CDV_VrimDocument* document, const CDV_XmlNode& node)
{
    return ReadPagesCommon(document, node, false);
}

void CDV_VrimJurnOld::WritePage(CDV_VrimPage* page, CDV_XmlWriter& writer)
{
    WritePageCommon(page, writer);
}

void CDV_VrimJurnOld::WriteSelection(CDV_VrimPage* page, CDV_XmlWriter& writer)
{
    WriteSelectionCommon(page, writer);
}

bool CDV_VrimJurnOld::ReadPage(CDV_VrimPage* page, const CDV_XmlNode& node)
{
    return ReadPageCommon(page, node);
}

bool CDV_VrimJurnOld::ReadSelection(CDV_VrimPage* page, const CDV_XmlNode& node)
{
    return ReadSelectionCommon(page, node);
}

bool CDV_VrimJurnOld::ReadLayers(CDV_VrimPage* page, const CDV_XmlNode& node)
{
    return ReadLayersCommon(page, node);
}

// A form without the later elements writes no root at all, so its page writer must put the objects
// into the file by another way.
void CDV_VrimJurnOld::WriteRoot(CDV_VrimObject* root, CDV_XmlWriter& writer)
{
    if (m_form.laterElements)
        WriteRootCommon(root, writer);
}

// ---- Objects ----

bool CDV_VrimJurnOld::ReadObjects(CDV_VrimObject* parent, const CDV_XmlNode& node)
{
    // The form is tested first, so for a version without these elements the parent is not touched
    // and the answer is false.
    return m_form.laterElements && ReadObjectsCommon(parent, node);
}

CDV_VrimObject* CDV_VrimJurnOld::ReadObjectElement(const CDV_String& name, const CDV_XmlNode& node)
{
    if (!m_form.laterElements)
        return nullptr;
    // The name becomes a std::string here, and building one from a null pointer is undefined; a
    // string without a buffer is therefore passed on as an empty name.
    return CreateObjectCommon(name.GetBuffer() ? name.GetBuffer() : "", node);
}

void CDV_VrimJurnOld::WriteObject(CDV_VrimObject* object, CDV_XmlWriter& writer)
{
    WriteObjectCommon(object, writer);
}

bool CDV_VrimJurnOld::ReadObject(CDV_VrimObject* object, const CDV_XmlNode& node)
{
    return ReadObjectCommon(object, node);
}

void CDV_VrimJurnOld::WriteObjectGroup(CDV_VrimObject* object, CDV_XmlWriter& writer)
{
    WriteObjectGroupCommon(object, writer);
}

bool CDV_VrimJurnOld::ReadObjectGroup(CDV_VrimObject* object, const CDV_XmlNode& node)
{
    return ReadObjectGroupCommon(object, node);
}

void CDV_VrimJurnOld::WriteGroup(CDV_VrimObject* group, CDV_XmlWriter& writer)
{
    WriteGroupCommon(group, writer);
}

bool CDV_VrimJurnOld::ReadGroup(CDV_VrimObject* group, const CDV_XmlNode& node)
{
    return ReadGroupCommon(group, node);
}

bool CDV_VrimJurnOld::ReadGroupMemberRef(CDV_VrimObject* group, const CDV_XmlNode& node)
{
    return ReadGroupMemberRefCommon(group, node);
}

void CDV_VrimJurnOld::WriteGroupFolder(CDV_VrimObject* folder, CDV_XmlWriter& writer)
{
    if (m_form.laterElements)
        WriteGroupFolderCommon(folder, writer);
}

bool CDV_VrimJurnOld::ReadGroupFolder(CDV_VrimObject* folder, const CDV_XmlNode& node)
{
    return m_form.laterElements && ReadGroupFolderCommon(folder, node);
}

void CDV_VrimJurnOld::WritePlainShape(CDV_VrimObject* shape, CDV_XmlWriter& writer)
{
    WritePlainShapeCommon(shape, writer);
}

bool CDV_VrimJurnOld::ReadPlainShape(CDV_VrimObject* shape, const CDV_XmlNode& node)
{
    return ReadPlainShapeCommon(shape, node);
}

// ---- Attributes and transforms ----

void CDV_VrimJurnOld::WriteObjectAttributes(CDV_VrimObject* object, CDV_XmlWriter& writer)
{
    WriteObjectAttributesCommon(object, writer);
}

bool CDV_VrimJurnOld::ReadObjectAttributes(CDV_VrimObject* object, const CDV_XmlNode& element,
                                           const CDV_XmlAttributeList& attributes)
{
    return ReadObjectAttributesCommon(object, element, attributes);
}

void CDV_VrimJurnOld::WriteGroupAttributes(CDV_VrimObject* object, CDV_XmlWriter& writer)
{
    if (m_form.laterElements)
        WriteGroupAttributesCommon(object, writer);
}

bool CDV_VrimJurnOld::ReadGroupAttributes(CDV_VrimObject* object, const CDV_XmlNode&,
                                          const CDV_XmlAttributeList& attributes)
{
    // The element itself is not needed, as the group attributes are all taken from the list.
    // Without the later elements the object stays unchanged.
    return m_form.laterElements && ReadGroupAttributesCommon(object, attributes);
}

void CDV_VrimJurnOld::WriteTransform(CDV_VrimObject* object, CDV_XmlWriter& writer)
{
    WriteTransformCommon(object, writer);
}

bool CDV_VrimJurnOld::ReadTransform(CDV_VrimObject* object, const CDV_XmlNode& node)
{
    return ReadTransformCommon(object, node);
}

bool CDV_VrimJurnOld::ReadOwnPathList(CDV_VrimObject* object, const CDV_XmlNode& node)
{
    // Goes through the virtual ReadPathList, so a version that overrides it gets its own reader
    // here too.
    return ReadPathList(object, node);
}

// ---- Read ----

bool CDV_VrimJurnOld::ReadProject(const CDV_Path& path, CDV_VrimDocument* document, uint64_t readFlags)
{
    // The context and the error fields are set before the null test on the document, so a refused
    // call does not leave the previous file's path, document or failure code behind.
    m_context.m_file = path;
    m_context.m_pDocument = document;
    m_nLastError = kVrimJurnErrorNone;
    m_nReadFailure = 0;
    // Nothing of an earlier read (waiting groups, queued selections) reaches this one.
    for (auto& entry : m_context.m_mapPendingActions)
        delete entry.second;
    // The map owned the actions deleted in the loop above; clearing it at once keeps the freed
    // pointers from being found by the readers of this file.
    m_context.m_mapPendingActions.clear();
    m_context.m_vecPendingSelection.clear();
    m_context.m_mapPendingIds.clear();
    // Translates the caller's flags into the bits the element readers test. The single-merge flag
    // counts only together with the merge flag; given alone it sets nothing.
    uint64_t& word = m_context.m_nReadFlags;
    if (readFlags & kVrimJurnReadFlagMerge) {
        word |= kVrimJurnReadMerge;
        if (readFlags & kVrimJurnReadFlagMergeSingle)
            word |= kVrimJurnReadMerge | kVrimJurnReadMergeSingle;
    }
    if (readFlags & kVrimJurnReadFlagAppend)
        word |= kVrimJurnReadAppend;
    if (readFlags & kVrimJurnReadFlagReplace)
        word |= kVrimJurnReadReplace;
    if (!document)
        return false;

    // The whole file is parsed before the document changes: a malformed or cut-off file leaves
    // the open document as it was.
    CDV_XmlReader reader;
    CDV_XmlNodeList children;
    if (!OpenRootChildren(path, reader, children))
        return false;
    // Set before any element is read, so that the readers can use it while they name imported
    // content. A file whose base name is "rose" gives the suffix " (rose)".
    if (readFlags & kVrimJurnReadFlagMerge)
        m_strImportSuffix = " (" + path.GetFileName(kDV_FileNameNoExtension) + ")";

    bool result = false;
    bool clearOnData = false;
    int64_t pageIndex = 0;
    CDV_XmlNode child;
    // The top level takes two shapes: a "quorvane" frame that holds notes and body, or a
    // "vrim_undo" element followed by a "vrim2_data" sibling. In the second shape pageIndex and
    // clearOnData carry what the first element said over to the next, so their order matters.
    for (int n = 0; children.GetItem(n, child); ++n) {
        const std::string name = NameOf(child);
        if (name == "quorvane") {
            CDV_XmlAttributeList list;
            // Zeroed first because VrimJurnOldGetInt leaves its output alone when an attribute is
            // missing; otherwise the version of an earlier file would remain.
            m_context.m_nVersionMajor = 0;
            m_context.m_nVersionMinor = 0;
            if (child.GetAttributes(list)) {
                VrimJurnOldGetInt(list, "version_major", m_context.m_nVersionMajor);
                VrimJurnOldGetInt(list, "version_minor", m_context.m_nVersionMinor);
            }
            // Finding the frame is enough for success: a file with notes but no body element reads
            // as true. Once a body is met, its own result replaces this one.
            result = true;
            CDV_XmlNodeList inner;
            if (!child.GetChildren(inner))
                continue;
            CDV_XmlNode element;
            for (int j = 0; inner.GetItem(j, element); ++j) {
                const std::string what = NameOf(element);
                if (what == "project_notes") {
                    CDV_VrimProjectNotes notes;
                    ReadProjectNotes(notes, element);
                    VrimJurnNotesToDocument(notes, document);
                    m_nProjectId = notes.projectId;
                    continue;
                }
                // The version class decides which names are bodies and reports it through this
                // flag. The first body ends the whole read, and any element after it is left
                // unread.
                bool isBody = false;
                const bool ok = ReadBodyElement(document, what, element, &isBody);
                if (isBody)
                    return ok;
            }
        } else if (name == "vrim_undo") {
            CDV_XmlAttributeList list;
            const bool has = child.GetAttributes(list);
            if (has)
                VrimJurnOldGetInt(list, "page_index", pageIndex);
            CDV_XmlNode value;
            // Content is cleared later only when the element has attributes and none of them is
            // "page". The clearing waits for "vrim2_data", so an undo element with no data after
            // it leaves the document alone.
            clearOnData = has && !list.GetAttribute("page", value);
        } else if (name == "vrim2_data") {
            if (clearOnData)
                document->ClearContent();
            if (readFlags & kVrimJurnReadFlagReplace) {
                // Index 0 is also the value when no "page_index" was given, so in both cases the
                // current page stays as it is.
                if (pageIndex > 0)
                    document->SetCurrentPageIndex(pageIndex);
                return true;
            }
            result = true;
        }
    }
    // Still false when the root held none of the known elements, which tells the caller that this
    // is not a file of these versions.
    return result;
}

// ---- Write ----

bool CDV_VrimJurnOld::WriteProject(const CDV_Path& path, CDV_VrimDocument* document, uint64_t writeFlags)
{
    m_context.m_pDocument = document;
    if (!document) {
        m_nLastError = kVrimJurnErrorOpenForWriting;
        return false;
    }
    CDV_Path preview;
    // Made before the output is opened, so the failure path below has to delete the preview file
    // again.
    const bool havePreview = VrimJurnMakePreviewFile(document, writeFlags, preview);
    CDV_FileTypeInfo options;
    InitFileTypeInfo(options);
    CDV_XmlWriter writer;
    if (!writer.Open(path, options, true)) {
        if (havePreview)
            preview.DeleteFile();
        m_nLastError = kVrimJurnErrorOpenForWriting;
        return false;
    }
    // The frame carries the same version numbers for versions 2 to 4. What tells them apart is the
    // name of the body element, so these numbers do not follow GetFileVersion.
    writer.WriteString("<quorvane version_major=\"6\" version_minor=\"1\" product=\"tarvelmax6\">\n");
    CDV_VrimProjectNotes notes;
    VrimJurnNotesFromDocument(document, notes);
    if (!(writeFlags & kVrimJurnWriteNoNotes))
        WriteProjectNotes(notes, writer);
    if (havePreview)
        VrimJurnWritePreviewElement(writer, preview);
    if (!(writeFlags & kVrimJurnWriteNoNotes) && GetFileVersion() >= 3)
        WriteProjectHelpElement(document, writer);
    // The caller's write flags govern only the preview, notes and help. The body writers test the
    // context's word, which must not carry bits such as kVrimJurnWriteGroupMembers over from
    // earlier use.
    m_context.m_nWriteFlags = 0;
    WriteBody(document, writer);
    writer.WriteString("</quorvane>\n");
    // The file takes its name only when every byte reached the disk.
    if (!writer.Close()) {
        m_nLastError = kVrimJurnErrorOpenForWriting;
        return false;
    }
    m_nLastError = kVrimJurnErrorNone;
    return true;
}

// ---- Body ----

void CDV_VrimJurnOld::WriteBodyElement(CDV_VrimDocument* d, CDV_XmlWriter& w, const char* element, bool threeForm)
{
    // Each attribute value is left open, and the following Next call ends it and starts the next
    // name; the string after the tool name closes the last one. A new attribute has to keep to
    // this pattern or the quotes no longer match.
    w.WriteString("<").WriteString(element).WriteString(" ");
    w.WriteString("mat_wu=\"").WriteInt64(d->m_nMatWidth);
    Next(w, "mat_hu");
    w.WriteInt64(d->m_nMatHeight);
    Next(w, "material_wu");
    w.WriteInt64(d->m_nMaterialWidth);
    Next(w, "material_hu");
    w.WriteInt64(d->m_nMaterialHeight);
    Next(w, "mat_orientation");
    w.WriteString(WordIn(kOrientationNames, 2, d->m_nOrientation));
    Next(w, "mat_units");
    w.WriteString(WordIn(kUnitNames, 3, d->m_nMatUnits));
    Next(w, "mat_zoom");
    w.WriteDouble(d->m_dZoom);
    std::string maker, model;
    // The first test asks whether a source is set, since calling an empty std::function throws.
    // The names are used only when the source answers true.
    if (CutterNamesSource() && CutterNamesSource()(maker, model)) {
        Next(w, "cut_machine");
        w.WriteEscapedText(maker.c_str(), true);
        Next(w, "cut_model");
        w.WriteEscapedText(model.c_str(), true);
    }
    Next(w, "tool_type");
    // The table is chosen by version exactly as in ReadBodyCommon. Kinds 0 to 9 agree in both
    // tables except 5, which is "text_circle" in the older one and has no name in version 4.
    const int64_t tool = d->m_toolData.GetKind();
    w.WriteString(GetFileVersion() == 4 ? WordIn(kV4ToolNames, 31, tool) : WordIn(kOldToolNames, 10, tool));
    w.WriteString("\" >\n");
    w.WriteString("<pages ");
    // Without a current page the element is written as a bare "pages" with no "current" attribute.
    if (d->m_pCurrentPage) {
        int64_t index = 0, count = 0;
        d->GetCurrentPageIndex(&index, &count);
        w.WriteString("current=\"").WriteInt64(index).WriteString("\"");
    }
    w.WriteString(">\n");
    // The cast is unchecked, so threeForm may be true only when this object really is a
    // CDV_VrimJurnV3.
    for (CDV_VrimPage* page : d->m_vecPages) {
        if (threeForm)
            static_cast<CDV_VrimJurnV3*>(this)->WritePage3(page, w);
        else
            WritePage(page, w);
    }
    w.WriteString("</pages>\n");
    w.WriteString("</").WriteString(element).WriteString(">\n");
}

// A mat side read from a file is kept only inside the document's mat-size limits.
static bool MatWidthInLimits(int64_t side)
{
    return side >= g_nMinMatWidth && side <= g_nMaxMatWidth;
}
static bool MatHeightInLimits(int64_t side)
{
    return side >= g_nMinMatHeight && side <= g_nMaxMatHeight;
}

bool CDV_VrimJurnOld::ReadBodyCommon(CDV_VrimDocument* d, const CDV_XmlNode& node, bool threeForm, bool emptyPage)
{
    // Three ways of reading meet here. A plain open resets the document and takes every attribute;
    // a merge keeps the document and ignores the attributes; a replace keeps the document and
    // takes only the tool from them.
    const uint64_t word = m_context.m_nReadFlags;
    const bool importing = (word & kVrimJurnReadMerge) != 0;
    const bool snapshot = (word & kVrimJurnReadReplace) != 0;
    if (!importing && !snapshot)
        d->ResetToDefaults();
    // Both marks start at 0 for this body and are used after the pages are read, when the id
    // counters are moved past the highest ids met.
    m_context.m_nHighestPageId = 0;
    m_context.m_nHighestObjectId = 0;
    CDV_XmlAttributeList a;
    if (node.GetAttributes(a) && !importing) {
        if (!snapshot) {
            // Seeded with the present size, so a side the file does not mention keeps its value
            // and still passes through the pair test below.
            int64_t w = d->m_nMatWidth, h = d->m_nMatHeight;
            double inches = 0;
            // The whole-number attribute wins; "mat_w" is consulted only when "mat_wu" is missing
            // and is scaled by 1000, so 12.5 becomes 12500.
            if (!VrimJurnOldGetInt(a, "mat_wu", w) && GetDouble(a, "mat_w", inches))
                w = static_cast<int64_t>(inches * 1000.0);
            if (!VrimJurnOldGetInt(a, "mat_hu", h) && GetDouble(a, "mat_h", inches))
                h = static_cast<int64_t>(inches * 1000.0);
            // Out-of-range values are not stored: a mat of 0 or less would later divide by zero.
            int64_t value = 0;
            if (VrimJurnOldGetInt(a, "material_xu", value))
                d->m_nMaterialX = value;
            if (VrimJurnOldGetInt(a, "material_yu", value))
                d->m_nMaterialY = value;
            // The two material sides are judged one by one, so a bad width does not stop a good
            // height from being stored.
            if (VrimJurnOldGetInt(a, "material_wu", value) && MatWidthInLimits(value))
                d->m_nMaterialWidth = value;
            if (VrimJurnOldGetInt(a, "material_hu", value) && MatHeightInLimits(value))
                d->m_nMaterialHeight = value;
            // The mat sides are stored only as a pair: if either is out of range, both are dropped
            // and the earlier size stays.
            if (MatWidthInLimits(w) && MatHeightInLimits(h))
                d->SetMatSizeRaw(w, h);
            std::string text;
            if (GetText(a, "mat_orientation", text)) {
                // A word outside the table gives a negative index, and the document keeps the
                // orientation it had after the reset. The units below are handled the same way.
                const int o = FindWordIn(kOrientationNames, 2, text);
                if (o >= 0)
                    d->SetOrientation(o, false);
            }
            if (GetText(a, "mat_units", text)) {
                const int u = FindWordIn(kUnitNames, 3, text);
                if (u >= 0)
                    d->SetMatUnits(u);
            }
        }
        // Outside the snapshot test on purpose of the modes: a replace brings the tool back too,
        // while the mat and material stay as they are.
        std::string tool;
        if (GetText(a, "tool_type", tool)) {
            const int t = GetFileVersion() == 4 ? FindWordIn(kV4ToolNames, 31, tool) : FindWordIn(kOldToolNames, 10, tool);
            if (t >= 0)
                d->SetToolKind(t);
        }
    }
    ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
        if (name != "pages")
            return;
        if (threeForm)
            static_cast<CDV_VrimJurnV3*>(this)->ReadPages3(d, child);
        else
            ReadPages(d, child);
    });
    // Counts the pages of the document, not of the file, so a merge into a document that has pages
    // adds no empty one. Index 0 is valid afterwards because the new page is the only one.
    if (emptyPage && d->GetPageCount() == 0) {
        auto* page = new CDV_VrimPage(d);
        d->AddPage(page);
        d->SetCurrentPageIndex(0);
    }
    // Comes after the mat size and the pages are settled.
    d->UpdateCutArea();
    // Pages already in the document keep their ids on a merge or replace, so the counter may only
    // rise: with a next id of 12 and a highest read id of 7 it stays 12. A plain open starts over
    // and gives 8.
    if (importing || snapshot)
        d->m_nNextPageId = std::max(d->m_nNextPageId, m_context.m_nHighestPageId + 1);
    else
        d->m_nNextPageId = m_context.m_nHighestPageId + 1;
    // Object ids are counted for the whole process: the counter only ever grows.
    g_nNextObjectId = std::max(g_nNextObjectId, m_context.m_nHighestObjectId + 1);
    return true;
}

// ---- Project notes, help and fonts ----

void CDV_VrimJurnOld::WriteProjectNotesCommon(const CDV_VrimProjectNotes& notes, CDV_XmlWriter& w)
{
    w.WriteString("<project_notes");
    AttrText(w, "title", notes.title.c_str());
    AttrText(w, "author", notes.author.c_str());
    AttrText(w, "email", notes.email.c_str());
    AttrText(w, "website", notes.website.c_str());
    AttrText(w, "notes", notes.notes.c_str());
    // Version 2 ends its notes with the five texts above. ReadProjectNotesCommon uses the same
    // version test, and the two must change together.
    if (GetFileVersion() >= 3) {
        AttrText(w, "category", notes.category.c_str());
        for (int i = 0; i < 4; ++i) {
            // Names count from 1 while the array counts from 0: keywords[0] is "keyword1" and
            // keywords[3] is "keyword4".
            const std::string name = "keyword" + std::to_string(i + 1);
            AttrText(w, name.c_str(), notes.keywords[i].c_str());
        }
        AttrText(w, "description", notes.description.c_str());
        AttrWord(w, "cut_type", WordIn(kCutTypeNames, 5, notes.cutType));
        // Only the kind of help is noted here; its content goes into the separate "project_help"
        // element.
        AttrWord(w, "help", notes.helpKind == 1 ? "text" : notes.helpKind == 2 ? "html" : "none");
    }
    w.WriteString(" />\n");
}

bool CDV_VrimJurnOld::ReadProjectNotesCommon(CDV_VrimProjectNotes& notes, const CDV_XmlNode& node)
{
    // For version 2 the notes are not cleared, so fields that this version does not store keep
    // what the caller had in them.
    const bool full = GetFileVersion() >= 3;
    if (full)
        notes.Clear();
    // Reset for every version, so that an element without an "id" gives 0 and not the id of
    // another project.
    notes.projectId = 0;
    CDV_XmlAttributeList a;
    if (!node.GetAttributes(a))
        return true;
    GetText(a, "title", notes.title);
    GetText(a, "author", notes.author);
    GetText(a, "email", notes.email);
    GetText(a, "website", notes.website);
    GetText(a, "notes", notes.notes);
    GetUInt(a, "id", notes.projectId);
    if (!full)
        return true;
    GetText(a, "category", notes.category);
    for (int i = 0; i < 4; ++i) {
        const std::string name = "keyword" + std::to_string(i + 1);
        GetText(a, name.c_str(), notes.keywords[i]);
    }
    GetText(a, "description", notes.description);
    std::string word;
    if (GetText(a, "cut_type", word)) {
        // An unknown word leaves the cut type that Clear set.
        const int kind = FindWordIn(kCutTypeNames, 5, word);
        if (kind >= 0)
            notes.cutType = kind;
    }
    // A missing or unknown word means no help, the same as "none".
    notes.helpKind = 0;
    if (GetText(a, "help", word))
        notes.helpKind = word == "text" ? 1 : word == "html" ? 2 : 0;
    return true;
}

void CDV_VrimJurnOld::WriteProjectHelp(const CDV_VrimProjectNotes& notes, CDV_XmlWriter& w)
{
    if (notes.helpKind == 0)
        return;
    // The type value is left open here and each branch continues it, ending inside its own content
    // attribute; the shared string at the end closes both quote and element.
    w.WriteString("<project_help type=\"");
    if (notes.helpKind == 2) {
        // The help files packed: a 16-bit count, then per file its name and bytes; the package
        // of no files is the count 0 and a length 0.
        std::vector<uint8_t> package = notes.helpPackage;
        // Six zero bytes are the 16-bit count (2 bytes) and the length (4 bytes), so a reader of
        // the package still finds a complete header.
        if (package.empty())
            package.assign(6, 0);
        w.WriteString("html\" data=\"");
        w.WriteBase64(package.data(), package.size());
    } else if (notes.helpKind == 1) {
        w.WriteString("text\" txt=\"");
        w.WriteEscapedText(notes.helpText.c_str(), true);
    }
    w.WriteString("\" />\n");
}

bool CDV_VrimJurnOld::ReadProjectHelpCommon(const CDV_XmlNode& node)
{
    // Emptied before anything can fail, so GetReadHelp does not return the help of an earlier
    // file.
    m_readHelp = CDV_VrimProjectNotes();
    CDV_XmlAttributeList a;
    if (!node.GetAttributes(a))
        return false;
    std::string word;
    if (GetText(a, "type", word))
        m_readHelp.helpKind = word == "text" ? 1 : word == "html" ? 2 : 0;
    if (m_readHelp.helpKind == 1)
        GetText(a, "txt", m_readHelp.helpText);
    else if (m_readHelp.helpKind == 2)
        GetBytes(a, "data", m_readHelp.helpPackage);
    // Tells whether the type was a known one. A known type whose content attribute is missing
    // still answers true, with empty content.
    return m_readHelp.helpKind != 0;
}

bool CDV_VrimJurnOld::ReadFontCommon(CDV_VrimObject* glyph, const CDV_XmlNode& node)
{
    CDV_XmlAttributeList list;
    if (!node.GetAttributes(list))
        return true;
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    CDV_VrimJurnFontValues v;
    // Starting from the glyph's present font means that attributes the element lacks keep their
    // values when everything is set again at the end.
    if (hooks.getFont)
        hooks.getFont(glyph, v);
    VrimJurnReadFontSource(list, v.source);
    std::string name;
    const bool hasName = GetText(list, "name", name);
    if (hasName) {
        // In version 3 an empty name stands for the font the glyph already has.
        if (GetFileVersion() == 3 && name.empty())
            name = v.name;
        // Without the isFontInstalled hook no font counts as installed: versions 2 and 3 then keep
        // the glyph's font, and version 4 ends at its default.
        auto installed = [&](const std::string& candidate) {
            return !candidate.empty() && hooks.isFontInstalled && hooks.isFontInstalled(candidate);
        };
        if (installed(name)) {
            // A name that is not installed changes nothing in versions 2 and 3; only version 4
            // looks for a substitute.
            v.name = name;
        } else if (GetFileVersion() == 4) {
            // The font chain: "Arial", "Helvetica", then the default sans-serif font.
            if (installed("Arial"))
                v.name = "Arial";
            else if (installed("Helvetica"))
                v.name = "Helvetica";
            else {
                // The last resort is taken without asking whether it is installed, so the name
                // does not end up empty even when the hook is missing or returns nothing.
                std::string fallback = hooks.defaultFontName ? hooks.defaultFontName() : std::string();
                v.name = fallback.empty() ? std::string("DejaVu Sans") : fallback;
            }
        }
    }
    GetBool(list, "bold", v.bold);
    GetBool(list, "italic", v.italic);
    // The values are handed over once, after name and style are final, so the glyph does not see a
    // half-read font.
    if (hooks.setFont)
        hooks.setFont(glyph, v);
    return !hasName;
}
