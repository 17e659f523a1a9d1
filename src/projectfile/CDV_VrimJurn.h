// The base class of every project-file version: the reading context, the partial readers
// (preview, project help, spool data), the header probe, the old-header repair, the spool-data
// writer, and one virtual writer and reader per element. An element operation that a version
// does not override writes nothing and reads nothing (the reader answers false).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/CDV_String.h"
#include "projectfile/CDV_VrimJurnContext.h"
#include "projectfile/CDV_VrimProjectNotes.h"

class CDV_ImagePng;
class CDV_Path;
class CDV_XmlAttributeList;
class CDV_XmlNode;
class CDV_XmlNodeList;
class CDV_XmlReader;
class CDV_XmlWriter;
class CDV_VrimCutMaterialPreset;
class CDV_VrimDocument;
class CDV_VrimGradient;
class CDV_VrimTemplateDataSource;
class CDV_VrimGuideline;
class CDV_VrimObject;
class CDV_VrimObjectHiliteBox;
class CDV_VrimPage;
class CDV_VrimPathPoint;
class CDV_VrimPathPointBlocks;
class CDV_VrimPatternFill;
class CDV_VrimSubpath;
class CDV_VrimTileSet;
struct CDV_VrimLatticeSettings;
struct CDV_VrimLineFillSettings;
struct CDV_VrimPierceSettings;
struct CDV_VrimRhinestoneSettings;

// Result codes of Read and Write (GetLastError).
constexpr int64_t kVrimJurnErrorNone = 0;
constexpr int64_t kVrimJurnErrorParse = 1;
constexpr int64_t kVrimJurnErrorOpenForWriting = 7;
constexpr int64_t kVrimJurnErrorNoVersion = 8;
// The newest project-format version (the "version_major" of the root element) this program
// reads in full; a file that gives a higher one was saved by a newer program, and is read as far
// as this one knows its elements.
constexpr int64_t kVrimJurnNewestVersion = 7;

// What ReadSpoolData takes from a "spool_data" element.
struct CDV_VrimSpoolRecord
{
    std::string name, app, cutter, model;
    bool regMark = false;
    bool selection = false;
    bool directCut = false;
    float markedArea[4] = {0, 0, 0, 0};  // left, top, right, bottom
    bool markedAreaValid = false;
    bool segX = false, segY = false;
    float segXStep = 0, segYStep = 0;
    bool barcode = false;
    uint64_t barcodeNumber = 0;
    std::string barcodeText;
};

class CDV_VrimJurn
{
public:
    CDV_VrimJurn();
    virtual ~CDV_VrimJurn();
    CDV_VrimJurn(const CDV_VrimJurn&) = delete;
    CDV_VrimJurn& operator=(const CDV_VrimJurn&) = delete;

    virtual bool ProbeHeader(const CDV_Path& path);
    virtual bool Read(const CDV_Path& path, CDV_VrimDocument* document, uint64_t readFlags);
    virtual bool ReadPreview(const CDV_Path& path, CDV_ImagePng& image);
    virtual bool ReadProjectHelp(const CDV_Path& path, const CDV_Path& folder, CDV_VrimProjectNotes& notes);
    virtual bool ReadSpoolData(const CDV_Path& path, CDV_VrimSpoolRecord& spool);
    virtual bool Write(const CDV_Path& path, CDV_VrimDocument* document, uint64_t writeFlags);
    virtual void OnRootStart(const char* name, const char** attributes);
    virtual void OnRootEnd(const char* name);
    virtual bool RepairOldHeader(const CDV_Path& path);
    virtual void WriteSpoolData(CDV_VrimDocument* document, CDV_XmlWriter& writer);

    // ---- Element pairs, in slot order ----
    // Document level.
    virtual void WriteFont(CDV_VrimObject* glyph, CDV_XmlWriter& writer);
    virtual bool ReadFont(CDV_VrimObject* glyph, const CDV_XmlNode& node);
    virtual void WriteProjectNotes(const CDV_VrimProjectNotes& notes, CDV_XmlWriter& writer);
    virtual bool ReadProjectNotes(CDV_VrimProjectNotes& notes, const CDV_XmlNode& node);
    virtual void WriteProjectHelpElement(CDV_VrimDocument* document, CDV_XmlWriter& writer);
    virtual bool ReadProjectHelpElement(CDV_VrimDocument* document, const CDV_XmlNode& node);
    virtual void WriteBody(CDV_VrimDocument* document, CDV_XmlWriter& writer);
    virtual bool ReadBody(CDV_VrimDocument* document, const CDV_XmlNode& node);
    virtual bool ReadPages(CDV_VrimDocument* document, const CDV_XmlNode& node);
    virtual void WritePage(CDV_VrimPage* page, CDV_XmlWriter& writer);
    virtual void WriteSelection(CDV_VrimPage* page, CDV_XmlWriter& writer);
    virtual bool ReadPage(CDV_VrimPage* page, const CDV_XmlNode& node);
    virtual bool ReadSelection(CDV_VrimPage* page, const CDV_XmlNode& node);

    // Object tree elements.
    virtual void WriteObject(CDV_VrimObject* object, CDV_XmlWriter& writer);
    virtual bool ReadObjects(CDV_VrimObject* parent, const CDV_XmlNode& node);
    virtual CDV_VrimObject* ReadObjectElement(const CDV_String& name, const CDV_XmlNode& node);
    virtual bool ReadObject(CDV_VrimObject* object, const CDV_XmlNode& node);
    virtual void WriteLayerAttributes(CDV_VrimObject* object, CDV_XmlWriter& writer);
    virtual bool ReadLayerAttributes(CDV_VrimObject* object, const CDV_XmlNode& node,
                                     const CDV_XmlAttributeList& attributes);
    virtual void WriteGenericObject(CDV_VrimObject* object, CDV_XmlWriter& writer);
    virtual bool ReadGenericObject(CDV_VrimObject* object, const CDV_XmlNode& node);
    virtual void WriteGroup(CDV_VrimObject* group, CDV_XmlWriter& writer);
    virtual bool ReadGroup(CDV_VrimObject* group, const CDV_XmlNode& node);
    virtual void WritePlainShape(CDV_VrimObject* shape, CDV_XmlWriter& writer);
    virtual bool ReadPlainShape(CDV_VrimObject* shape, const CDV_XmlNode& node);
    virtual void WriteFolder(CDV_VrimObject* folder, CDV_XmlWriter& writer);
    virtual bool ReadFolder(CDV_VrimObject* folder, const CDV_XmlNode& node);
    virtual void WriteCanvasGroup(CDV_VrimObject* canvas, CDV_XmlWriter& writer);
    virtual bool ReadCanvasGroup(CDV_VrimObject* canvas, const CDV_XmlNode& node);
    virtual void WriteRhinestoneObject(CDV_VrimObject* object, CDV_XmlWriter& writer);
    virtual bool ReadRhinestoneObject(CDV_VrimObject* object, const CDV_XmlNode& node);

    // Texts and glyphs.
    virtual void WriteGlyph(CDV_VrimObject* glyph, CDV_XmlWriter& writer);
    virtual bool ReadGlyph(CDV_VrimObject* glyph, const CDV_XmlNode& node);
    virtual bool ReadGlyphTransform(CDV_VrimObject* glyph, const CDV_XmlNode& node);
    virtual bool ReadArcTransform(CDV_VrimObject* glyph, const CDV_XmlNode& node);
    virtual bool ReadHiliteBox(CDV_VrimObjectHiliteBox* box, const CDV_XmlNode& node);
    virtual void WriteText(CDV_VrimObject* text, CDV_XmlWriter& writer);
    virtual bool ReadText(CDV_VrimObject* text, const CDV_XmlNode& node);
    virtual void WriteTextOnPath(CDV_VrimObject* group, CDV_XmlWriter& writer);
    virtual bool ReadTextOnPath(CDV_VrimObject* group, const CDV_XmlNode& node);

    // Images.
    virtual void WriteImage(CDV_VrimObject* image, CDV_XmlWriter& writer);
    virtual bool ReadImage(CDV_VrimObject* image, const CDV_XmlNode& node);
    virtual bool ReadRawImage(CDV_VrimObject* image, const CDV_XmlNode& node);

    // Transforms and path lists.
    virtual void WriteTransform(CDV_VrimObject* object, CDV_XmlWriter& writer);
    virtual bool ReadTransform(CDV_VrimObject* object, const CDV_XmlNode& node);
    virtual bool ReadMatrix(double matrix[9], const CDV_XmlNode& node);
    virtual void WritePathList(CDV_VrimObject* object, CDV_XmlWriter& writer);
    virtual bool ReadPathList(CDV_VrimObject* object, const CDV_XmlNode& node);
    virtual bool ReadPath(CDV_VrimObject* object, const CDV_XmlNode& node, uint32_t emx);
    virtual CDV_VrimSubpath* ParsePathPoints(CDV_VrimObject* object, const char* text, uint32_t emx, uint32_t s);
    virtual void SkipSpaces();
    virtual bool ReadNodeKind(int* kind);
    virtual bool ReadPointPair(double* x, double* y);

    // Object attributes.
    virtual void WriteObjectAttributes(CDV_VrimObject* object, CDV_XmlWriter& writer);
    virtual bool ReadObjectAttributes(CDV_VrimObject* object, const CDV_XmlNode& element,
                                      const CDV_XmlAttributeList& attributes);

    // Rhinestone, lattice, line fill, pierce, fills, material preset.
    virtual void WriteObjectRhinestone(CDV_VrimObject* object, CDV_XmlWriter& writer);
    virtual void WriteRhinestone(const CDV_VrimRhinestoneSettings* settings, CDV_XmlWriter& writer);
    virtual bool ReadRhinestone(CDV_VrimRhinestoneSettings* settings, const CDV_XmlNode& node);
    virtual void WriteLattice(CDV_VrimObject* object, CDV_XmlWriter& writer);
    virtual bool ReadLattice(CDV_VrimLatticeSettings* settings, const CDV_XmlNode& node);
    virtual void WriteLineFill(CDV_VrimObject* object, CDV_XmlWriter& writer);
    virtual bool ReadLineFill(CDV_VrimLineFillSettings* settings, const CDV_XmlNode& node);
    virtual void WritePierce(CDV_VrimObject* object, CDV_XmlWriter& writer);
    virtual bool ReadPierce(CDV_VrimPierceSettings* settings, const CDV_XmlNode& node);
    virtual void WritePatternFill(CDV_VrimObject* object, CDV_XmlWriter& writer);
    virtual bool ReadPatternFill(CDV_VrimPatternFill* fill, const CDV_XmlNode& node);
    virtual bool ReadPatternFillRaw(CDV_VrimPatternFill* fill, const CDV_XmlNode& node);
    virtual void WriteGradientFill(CDV_VrimObject* object, CDV_XmlWriter& writer);
    virtual bool ReadGradientFill(CDV_VrimGradient* gradient, const CDV_XmlNode& node);
    virtual void WriteCutMaterialPreset(CDV_VrimObject* object, CDV_XmlWriter& writer);
    virtual bool ReadCutMaterialPreset(CDV_VrimCutMaterialPreset* preset, const CDV_XmlNode& node);

    // Page parts.
    virtual void WriteLayerPresets(CDV_VrimDocument* document, CDV_XmlWriter& writer);
    virtual bool ReadLayerPresets(CDV_VrimDocument* document, const CDV_XmlNode& node);
    virtual bool ReadTiles(CDV_VrimPage* page, const CDV_XmlNode& node);
    virtual void WriteTiles(CDV_VrimPage* page, CDV_XmlWriter& writer);
    virtual bool ReadTile(CDV_VrimPage* page, const CDV_XmlNode& node);
    virtual bool ReadCanvas(CDV_VrimPage* page, const CDV_XmlNode& node);
    virtual void WriteCanvas(CDV_VrimPage* page, CDV_XmlWriter& writer);
    virtual bool ReadGuides(CDV_VrimPage* page, const CDV_XmlNode& node);
    virtual bool ReadGuide(CDV_VrimGuideline* guide, const CDV_XmlNode& node);
    virtual void WriteGuides(CDV_VrimPage* page, CDV_XmlWriter& writer);

    // Template data sources.
    virtual void WriteTemplateDataSourceList(CDV_VrimDocument* document, CDV_XmlWriter& writer);
    virtual bool ReadTemplateDataSourceList(CDV_VrimDocument* document, const CDV_XmlNode& node);
    virtual void WriteTemplateBinding(CDV_VrimObject* object, CDV_XmlWriter& writer);
    // The data source the object is bound to after reading its "template_dsrc" child, or null.
    virtual CDV_VrimTemplateDataSource* ReadTemplateBinding(CDV_VrimObject* object, const CDV_XmlNode& node);

    virtual void WriteGleamrunFile(CDV_VrimObject* object, CDV_XmlWriter& writer);
    virtual bool ReadGleamrunFile(CDV_VrimObject* object, const CDV_XmlNode& node);

    // The caller made the document for this read and drops it when the read fails: the file is
    // then parsed as it is read, without holding it or its whole tree (a damaged file still fails
    // the read, but after the document has taken what came before the damage).
    void SetReadsIntoNewDocument(bool fresh) { m_bNewDocument = fresh; }
    int64_t GetLastError() const { return m_nLastError; }
    void SetLastError(int64_t error) { m_nLastError = error; }
    CDV_VrimJurnContext& GetContext() { return m_context; }

protected:
    // Opens a project file and lists its root's children; an unreadable file sets the parse
    // error. False too (with no error) when the root has no children. The file is parsed whole
    // before anything is read from it, or, when `streamed`, parsed as the children are walked
    // (see CDV_XmlReader::OpenFileStreaming; a fault then shows as the file is read).
    bool OpenRootChildren(const CDV_Path& path, CDV_XmlReader& reader, CDV_XmlNodeList& children,
                          bool streamed = false);
    // A point read from a path text, as `new CDV_VrimPathPoint(x, y, type, nodeKind)` makes it,
    // taken from m_pPointBlocks when a read has set it.
    CDV_VrimPathPoint* MakeReadPoint(double x, double y, int64_t type, uint32_t nodeKind);

    CDV_VrimJurnContext m_context;
    bool m_bRootSeen = false;
    bool m_bNewDocument = false;
    int64_t m_nLastError = 0;

    // "pts" scanning state.
    const char* m_pCursor = nullptr;
    size_t m_nCharsLeft = 0;
    char m_szNumber[144] = {};
    // Where the points read are made during a whole read (null: each on the heap by itself).
    CDV_VrimPathPointBlocks* m_pPointBlocks = nullptr;
    int64_t m_nSubpathOffsetX = 0;
    int64_t m_nSubpathOffsetY = 0;
};

// Extracted pattern-fill image files with use counts, keyed by file name (one per process).
class CDV_VrimPatternImageRegistry
{
public:
    static CDV_VrimPatternImageRegistry& Get();
    // Nothing when the image file does not exist; else count 1 or one more.
    void Register(const CDV_Path& image, const CDV_Path& companion);
    // One less; at 1 or less both files are deleted and the entry removed.
    void Release(const CDV_Path& image);
    int64_t GetUseCount(const CDV_Path& image) const;

private:
    struct Entry
    {
        std::string image, companion;
        int64_t count = 0;
    };
    std::map<std::string, Entry> m_map;
};
