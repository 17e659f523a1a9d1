/*
 * Probes and repairs project file headers, fetches single elements without a document, and
 * supplies do-nothing bodies for the element pairs. The probe runs expat, whose callbacks land in
 * OnRootStart and report back through m_bRootSeen, while ReadPreview, ReadProjectHelp and
 * ReadSpoolData each open the file anew and look up one element by name. Files are written through
 * CDV_FileReplacement, where Begin, Write and Commit must follow in that order. The pattern image
 * registry at the end stands apart: it counts uses of images and deletes temporary ones on their
 * last release.
 */
#include "projectfile/CDV_VrimJurn.h"

#include <expat.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <strings.h>

#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_FileReplacement.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_TempFolder.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlReaderSAX.h"
#include "foundation/CDV_XmlWriter.h"
#include "geometry/CDV_VrimPathPointBlocks.h"
#include "image/CDV_ImagePng.h"

namespace
{
// The header probe reads this many bytes per chunk.
constexpr size_t kProbeChunk = 256;

// Expat calls plain functions, so the object travels as the user pointer; the cast is right
// because ProbeHeader registers `this`.
void XMLCALL FrameProbeStart(void* user, const XML_Char* name, const XML_Char** attributes)
{
    static_cast<CDV_VrimJurn*>(user)->OnRootStart(name, attributes);
}

void XMLCALL FrameProbeEnd(void* user, const XML_Char* name)
{
    static_cast<CDV_VrimJurn*>(user)->OnRootEnd(name);
}

// One pass over the input, so the ampersand of an inserted entity is not escaped again. Going byte
// by byte suits UTF-8, whose multi-byte characters never contain these ASCII values. Apostrophes
// pass unchanged, so the result fits element text and double-quoted attributes, not single-quoted
// ones.
std::string FrameEscapeHtml(const std::string& text)
{
    std::string out;
    for (char c : text)
    {
        switch (c)
        {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c; break;
        }
    }
    return out;
}
}  // namespace

CDV_VrimJurn::CDV_VrimJurn() = default;

CDV_VrimJurn::~CDV_VrimJurn() = default;

// Takes the point from the block store when one is set, else allocates it singly with new and
// hands the raw pointer to the caller.
CDV_VrimPathPoint* CDV_VrimJurn::MakeReadPoint(double x, double y, int64_t type, uint32_t nodeKind)
{
    if (m_pPointBlocks)
        return m_pPointBlocks->Make(x, y, type, nodeKind);
    return new CDV_VrimPathPoint(x, y, type, nodeKind);
}

// Opens the file whole or streaming and fills `children` with the child elements of the root. A
// root without a first child also gives false, but m_nLastError is set here only when opening the
// file, finding the root or listing its children fails.
bool CDV_VrimJurn::OpenRootChildren(const CDV_Path& path, CDV_XmlReader& reader, CDV_XmlNodeList& children,
                                    bool streamed)
{
    CDV_XmlNode top;
    const bool opened = streamed ? reader.OpenFileStreaming(path, false) : reader.OpenFile(path);
    if (!opened || !reader.GetRootElement(top) || !top.GetChildren(children))
    {
        m_nLastError = kVrimJurnErrorParse;
        return false;
    }
    CDV_XmlNode first;
    return children.GetItem(0, first);
}

// Feeds the file to expat in chunks until a `quorvane` element starts. Reading stops after the
// chunk that shows it, so a large project costs little and faults further on go unnoticed. A file
// without that element is parsed to its end or first fault and gives false.
bool CDV_VrimJurn::ProbeHeader(const CDV_Path& path)
{
    // OnRootStart only sets the flag, so without this reset the success of an earlier probe would
    // carry over.
    m_bRootSeen = false;
    FILE* file = std::fopen(path.GetPathString().c_str(), "rb");
    if (!file)
        return false;
    XML_Parser parser = XML_ParserCreate(nullptr);
    if (!parser)
    {
        std::fclose(file);
        return false;
    }
    XML_SetUserData(parser, this);
    XML_SetElementHandler(parser, FrameProbeStart, FrameProbeEnd);
    char buffer[kProbeChunk];
    bool result = false;
    for (;;)
    {
        const size_t got = std::fread(buffer, 1, sizeof buffer, file);
        // A short read marks the end: 600 bytes arrive as 256, 256 and 88, the last one final.
        // With 512 bytes the third read returns 0, and that empty chunk still tells expat that the
        // input is over.
        const bool final = got < sizeof buffer;
        // Checked before m_bRootSeen, so a chunk that holds both the start tag and a later fault
        // is refused.
        if (XML_Parse(parser, buffer, static_cast<int>(got), final ? 1 : 0) == XML_STATUS_ERROR)
        {
            // A fault in what was read so far: not a project file.
            result = false;
            break;
        }
        if (final || m_bRootSeen)
        {
            result = m_bRootSeen;
            break;
        }
    }
    XML_ParserFree(parser);
    std::fclose(file);
    return result;
}

// Depth is not checked: a `quorvane` element nested inside another one counts as well.
void CDV_VrimJurn::OnRootStart(const char* name, const char** /*attributes*/)
{
    if (name && std::strcmp(name, "quorvane") == 0)
        m_bRootSeen = true;
}

void CDV_VrimJurn::OnRootEnd(const char* /*name*/) {}

// Answers false without opening the file, whereas Write below answers true without creating one; a
// true from that body is no sign that a file exists.
bool CDV_VrimJurn::Read(const CDV_Path& /*path*/, CDV_VrimDocument* /*document*/, uint64_t /*readFlags*/)
{
    return false;
}

bool CDV_VrimJurn::Write(const CDV_Path& /*path*/, CDV_VrimDocument* /*document*/, uint64_t /*writeFlags*/)
{
    return true;
}

// Decodes the base64 `data` attribute of the `preview` element and passes the bytes to the PNG
// loader. A missing file, element or attribute gives false before `image` is touched.
bool CDV_VrimJurn::ReadPreview(const CDV_Path& path, CDV_ImagePng& image)
{
    CDV_XmlReaderSAX reader;
    if (!reader.Open(path))
        return false;
    const CDV_XmlSAXElement* element = reader.FindElement("preview");
    if (!element)
        return false;
    size_t length = 0;
    std::unique_ptr<uint8_t[]> bytes(CDV_XmlReaderSAX::GetBase64Attribute(element, "data", &length));
    if (!bytes)
        return false;
    return image.LoadFromMemory(bytes.get(), length);
}

// True means that the element was found, not that help was obtained: a missing or unknown `type`
// also gives true and leaves helpKind as it was. Text help becomes a page in `folder`, html help a
// decoded package in `notes`. The caller must have filled notes.title, which the page uses as
// title and heading.
bool CDV_VrimJurn::ReadProjectHelp(const CDV_Path& path, const CDV_Path& folder, CDV_VrimProjectNotes& notes)
{
    CDV_XmlReaderSAX reader;
    if (!reader.Open(path))
        return false;
    const CDV_XmlSAXElement* element = reader.FindElement("project_help");
    if (!element)
        return false;
    const char* type = CDV_XmlReaderSAX::GetAttribute(element, "type");
    if (!type)
        return true;
    if (std::strcmp(type, "text") == 0)
    {
        // Set before the text is looked for, so text help without a `txt` attribute still has kind
        // 1, but no page is written.
        notes.helpKind = 1;
        if (const char* text = CDV_XmlReaderSAX::GetAttribute(element, "txt"))
        {
            notes.helpText = text;
            CDV_Path page;
            page.SetChildPath("index.html", folder);
            std::string html = "<html><head><meta charset=\"utf-8\"><title>" + FrameEscapeHtml(notes.title) +
                               "</title></head><body><h1>" + FrameEscapeHtml(notes.title) + "</h1><p>" +
                               FrameEscapeHtml(notes.helpText) + "</p></body></html>\n";
            // Written to a temporary name and renamed, so a failure leaves no half page.
            CDV_FileReplacement out;
            // A failure here is not reported: helpText is already stored, and the method still
            // answers true.
            if (out.Begin(page.GetPathString()) && out.Write(html.data(), html.size()))
                out.Commit(true);
        }
    }
    else if (std::strcmp(type, "html") == 0)
    {
        notes.helpKind = 2;
        size_t length = 0;
        std::unique_ptr<uint8_t[]> bytes(CDV_XmlReaderSAX::GetBase64Attribute(element, "data", &length));
        if (bytes)
            notes.helpPackage.assign(bytes.get(), bytes.get() + length);
    }
    return true;
}

// Name, cutter, model and app are required and checked in that order, so a false answer can leave
// `spool` partly filled: without `model`, regMark, name and cutter are already set. Use the record
// only on true.
bool CDV_VrimJurn::ReadSpoolData(const CDV_Path& path, CDV_VrimSpoolRecord& spool)
{
    CDV_XmlReaderSAX reader;
    if (!reader.Open(path))
        return false;
    const CDV_XmlSAXElement* element = reader.FindElement("spool_data");
    if (!element)
        return false;
    auto get = [element](const char* name) { return CDV_XmlReaderSAX::GetAttribute(element, name); };
    // A missing attribute counts as false. Case is ignored, so "TRUE" passes, while "1" does not.
    auto isTrue = [](const char* text) { return text && strcasecmp(text, "true") == 0; };
    const char* regmark = get("regmark");
    spool.regMark = regmark && std::strcmp(regmark, "true") == 0;
    const char* name = get("name");
    if (!name)
        return false;
    spool.name = name;
    const char* cutter = get("cutter");
    if (!cutter)
        return false;
    spool.cutter = cutter;
    const char* model = get("model");
    if (!model)
        return false;
    spool.model = model;
    const char* app = get("app");
    if (!app)
        return false;
    spool.app = app;
    spool.selection = isTrue(get("selection"));
    spool.directCut = isTrue(get("directcut"));
    const char* area[4] = {get("directcut_regmark_l"), get("directcut_regmark_t"), get("directcut_regmark_r"),
                           get("directcut_regmark_b")};
    bool all = true;
    for (int i = 0; i < 4; ++i)
    {
        if (area[i])
            spool.markedArea[i] = std::strtof(area[i], nullptr);
        else
            all = false;
    }
    // A missing edge keeps its old value and has cleared `all`. With l, t and r present but no b,
    // three values are stored and the area is still not valid; nor is it with all four when
    // directcut is false.
    spool.markedAreaValid = all && spool.directCut;
    spool.segX = isTrue(get("directcut_regmark_segx"));
    spool.segY = isTrue(get("directcut_regmark_segy"));
    if (const char* v = get("directcut_regmark_segx_step"))
        spool.segXStep = std::strtof(v, nullptr);
    if (const char* v = get("directcut_regmark_segy_step"))
        spool.segYStep = std::strtof(v, nullptr);
    spool.barcode = isTrue(get("directcut_regmark_barcode"));
    // Base 10 is fixed so that leading zeros are plain digits: "0012" gives 12, where base 0 would
    // read it as octal and give 10.
    if (const char* v = get("directcut_regmark_barcode_num"))
        spool.barcodeNumber = std::strtoull(v, nullptr, 10);
    if (const char* v = get("directcut_regmark_barcode_str"))
        spool.barcodeText = v;
    return true;
}

// Swaps the first two lines of a file with the old header for new ones and keeps the rest byte for
// byte. A file with fewer than two lines, or without the marks tested below, is refused before
// anything is written.
bool CDV_VrimJurn::RepairOldHeader(const CDV_Path& path)
{
    std::ifstream in(path.GetPathString(), std::ios::binary);
    if (!in)
        return false;
    std::string lines[2];
    for (auto& line : lines)
    {
        if (!std::getline(in, line))
            return false;
        // Only the first 511 characters take part in the test. The cut shortens this copy alone;
        // the stream already stands at the next line.
        if (line.size() > 511)
            line.resize(511);
    }
    const std::string& second = lines[1];
    // The second line must hold `qvam` and an empty pair of quotes. The new second line has no
    // such pair, so a repaired file is not matched again.
    if (second.find('"') == std::string::npos || second.find("qvam") == std::string::npos ||
        second.find("\"\"") == std::string::npos)
        return false;
    std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::string text = "<xml version=\"1.0\">\n"
                       "<quorvane version_major=\"1\" version_minor=\"0\" product=\"qvam\">\n" +
                       rest;
    // The file is replaced only once the new text is complete on disk.
    CDV_FileReplacement out;
    if (!out.Begin(path.GetPathString()) || !out.Write(text.data(), text.size()))
        return false;
    return out.Commit(true);
}

// Writes one self-closing element in pieces, so the calls must keep their order for the quotes to
// pair up. The four attributes ReadSpoolData requires are written even when their values are
// empty. The directcut_regmark edges are not written, so reading this element back gives
// markedAreaValid false.
void CDV_VrimJurn::WriteSpoolData(CDV_VrimDocument* document, CDV_XmlWriter& writer)
{
    if (!document)
        return;
    writer.WriteString("<spool_data name=\"");
    if (!document->m_vecPages.empty())
        writer.WriteEscapedString(document->m_vecPages.front()->m_strName);
    writer.WriteString("\" app=\"").WriteEscapedString(document->m_strApp);
    writer.WriteString("\" selection=\"").WriteBool(document->m_bSpoolSelection);
    writer.WriteString("\" directcut=\"").WriteBool(document->m_bSpoolDirectCut);
    bool marks = false;
    CDV_String maker, model;
    auto& hooks = GetDocumentHooks();
    // Hooks may be unset, so each is tested before its call. Without a cutter, `marks` stays false
    // and both names stay empty.
    CDV_VrimCutter* cutter = hooks.getCurrentCutter ? hooks.getCurrentCutter() : nullptr;
    if (cutter && hooks.getRegMarkSettings)
        marks = hooks.getRegMarkSettings(cutter) != nullptr;
    if (cutter && hooks.getMakerAndModelNames)
        hooks.getMakerAndModelNames(cutter, maker, model);
    writer.WriteString("\" regmark=\"").WriteBool(marks);
    // The maker goes out as `cutter`, so that is what spool.cutter holds after reading.
    writer.WriteString("\" cutter=\"").WriteEscapedString(maker);
    writer.WriteString("\" model=\"").WriteEscapedString(model);
    writer.WriteString("\" />\n");
}

// ---- Element pairs: the base writes nothing and reads nothing ----

void CDV_VrimJurn::WriteFont(CDV_VrimObject*, CDV_XmlWriter&) {}
// From here to ReadTemplateBinding, false or null means that nothing was read and the target is as
// it came in.
bool CDV_VrimJurn::ReadFont(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurn::WriteProjectNotes(const CDV_VrimProjectNotes&, CDV_XmlWriter&) {}
bool CDV_VrimJurn::ReadProjectNotes(CDV_VrimProjectNotes&, const CDV_XmlNode&) { return false; }
void CDV_VrimJurn::WriteProjectHelpElement(CDV_VrimDocument*, CDV_XmlWriter&) {}
bool CDV_VrimJurn::ReadProjectHelpElement(CDV_VrimDocument*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurn::WriteBody(CDV_VrimDocument*, CDV_XmlWriter&) {}
bool CDV_VrimJurn::ReadBody(CDV_VrimDocument*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurn::ReadPages(CDV_VrimDocument*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurn::WritePage(CDV_VrimPage*, CDV_XmlWriter&) {}
void CDV_VrimJurn::WriteSelection(CDV_VrimPage*, CDV_XmlWriter&) {}
bool CDV_VrimJurn::ReadPage(CDV_VrimPage*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurn::ReadSelection(CDV_VrimPage*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurn::WriteObject(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurn::ReadObjects(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
CDV_VrimObject* CDV_VrimJurn::ReadObjectElement(const CDV_String&, const CDV_XmlNode&) { return nullptr; }
bool CDV_VrimJurn::ReadObject(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurn::WriteLayerAttributes(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurn::ReadLayerAttributes(CDV_VrimObject*, const CDV_XmlNode&, const CDV_XmlAttributeList&) { return false; }
void CDV_VrimJurn::WriteGenericObject(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurn::ReadGenericObject(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurn::WriteGroup(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurn::ReadGroup(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurn::WritePlainShape(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurn::ReadPlainShape(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurn::WriteFolder(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurn::ReadFolder(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurn::WriteCanvasGroup(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurn::ReadCanvasGroup(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurn::WriteRhinestoneObject(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurn::ReadRhinestoneObject(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurn::WriteGlyph(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurn::ReadGlyph(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurn::ReadGlyphTransform(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurn::ReadArcTransform(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurn::ReadHiliteBox(CDV_VrimObjectHiliteBox*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurn::WriteText(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurn::ReadText(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurn::WriteTextOnPath(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurn::ReadTextOnPath(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurn::WriteImage(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurn::ReadImage(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurn::ReadRawImage(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurn::WriteTransform(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurn::ReadTransform(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurn::ReadMatrix(double[9], const CDV_XmlNode&) { return false; }
void CDV_VrimJurn::WritePathList(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurn::ReadPathList(CDV_VrimObject*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurn::ReadPath(CDV_VrimObject*, const CDV_XmlNode&, uint32_t) { return false; }
CDV_VrimSubpath* CDV_VrimJurn::ParsePathPoints(CDV_VrimObject*, const char*, uint32_t, uint32_t) { return nullptr; }
void CDV_VrimJurn::SkipSpaces() {}
bool CDV_VrimJurn::ReadNodeKind(int*) { return false; }
// Neither output is set, and SkipSpaces above moves nothing either, so a loop over points has to
// end on false.
bool CDV_VrimJurn::ReadPointPair(double*, double*) { return false; }
void CDV_VrimJurn::WriteObjectAttributes(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurn::ReadObjectAttributes(CDV_VrimObject*, const CDV_XmlNode&, const CDV_XmlAttributeList&) { return false; }
void CDV_VrimJurn::WriteObjectRhinestone(CDV_VrimObject*, CDV_XmlWriter&) {}
void CDV_VrimJurn::WriteRhinestone(const CDV_VrimRhinestoneSettings*, CDV_XmlWriter&) {}
bool CDV_VrimJurn::ReadRhinestone(CDV_VrimRhinestoneSettings*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurn::WriteLattice(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurn::ReadLattice(CDV_VrimLatticeSettings*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurn::WriteLineFill(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurn::ReadLineFill(CDV_VrimLineFillSettings*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurn::WritePierce(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurn::ReadPierce(CDV_VrimPierceSettings*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurn::WritePatternFill(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurn::ReadPatternFill(CDV_VrimPatternFill*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurn::ReadPatternFillRaw(CDV_VrimPatternFill*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurn::WriteGradientFill(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurn::ReadGradientFill(CDV_VrimGradient*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurn::WriteCutMaterialPreset(CDV_VrimObject*, CDV_XmlWriter&) {}
bool CDV_VrimJurn::ReadCutMaterialPreset(CDV_VrimCutMaterialPreset*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurn::WriteLayerPresets(CDV_VrimDocument*, CDV_XmlWriter&) {}
bool CDV_VrimJurn::ReadLayerPresets(CDV_VrimDocument*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurn::ReadTiles(CDV_VrimPage*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurn::WriteTiles(CDV_VrimPage*, CDV_XmlWriter&) {}
bool CDV_VrimJurn::ReadTile(CDV_VrimPage*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurn::ReadCanvas(CDV_VrimPage*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurn::WriteCanvas(CDV_VrimPage*, CDV_XmlWriter&) {}
bool CDV_VrimJurn::ReadGuides(CDV_VrimPage*, const CDV_XmlNode&) { return false; }
bool CDV_VrimJurn::ReadGuide(CDV_VrimGuideline*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurn::WriteGuides(CDV_VrimPage*, CDV_XmlWriter&) {}
void CDV_VrimJurn::WriteTemplateDataSourceList(CDV_VrimDocument*, CDV_XmlWriter&) {}
bool CDV_VrimJurn::ReadTemplateDataSourceList(CDV_VrimDocument*, const CDV_XmlNode&) { return false; }
void CDV_VrimJurn::WriteTemplateBinding(CDV_VrimObject*, CDV_XmlWriter&) {}
CDV_VrimTemplateDataSource* CDV_VrimJurn::ReadTemplateBinding(CDV_VrimObject*, const CDV_XmlNode&) { return nullptr; }
void CDV_VrimJurn::WriteGleamrunFile(CDV_VrimObject*, CDV_XmlWriter&) {}
// Unlike the other reads of this group it answers true, so an element that ends here is passed
// over without counting as a failure.
bool CDV_VrimJurn::ReadGleamrunFile(CDV_VrimObject*, const CDV_XmlNode&) { return true; }

// ---- Pattern image registry ----

CDV_VrimPatternImageRegistry& CDV_VrimPatternImageRegistry::Get()
{
    static CDV_VrimPatternImageRegistry registry;
    return registry;
}

// Counts one more use under the file name alone, without its folder. A later image of the same
// name raises the count of the first entry, and its own paths are not stored. An image that does
// not exist is not counted.
void CDV_VrimPatternImageRegistry::Register(const CDV_Path& image, const CDV_Path& companion)
{
    if (!image.FileExists())
        return;
    const std::string key = image.GetFileName();
    auto it = m_map.find(key);
    if (it != m_map.end())
    {
        ++it->second.count;
        return;
    }
    m_map[key] = Entry{image.GetPathString(), companion.GetPathString(), 1};
}

// Takes one use back; an unknown name is ignored. After three Register calls the first two
// releases lower the count to 2 and 1, and the third deletes the files and drops the entry.
void CDV_VrimPatternImageRegistry::Release(const CDV_Path& image)
{
    auto it = m_map.find(image.GetFileName());
    if (it == m_map.end())
        return;
    if (it->second.count > 1)
    {
        --it->second.count;
        return;
    }
    // The paths come from the entry, not from `image`, so the files deleted are those given at the
    // first Register call.
    for (const std::string& file : {it->second.image, it->second.companion})
    {
        // Only files of the program's own temporary folder are ever deleted here.
        if (file.empty() || !IsInsidePrivateTempRoot(file))
            continue;
        CDV_Path path;
        path.SetPath(file);
        path.DeleteFile();
    }
    // Reached even when a file was skipped above: such a file stays on the disk but is no longer
    // counted.
    m_map.erase(it);
}

// 0 means that the name is not registered; a stored count does not fall below 1, since Release
// erases the entry instead.
int64_t CDV_VrimPatternImageRegistry::GetUseCount(const CDV_Path& image) const
{
    auto it = m_map.find(image.GetFileName());
    return it == m_map.end() ? 0 : it->second.count;
}
