// Version 6 of the project file: the version the program writes. The document, body, page,
// transform and path-list elements are defined in CDV_VrimJurnV6.cpp; the object elements
// (object tree, texts and glyphs, images, attributes, fills, rhinestone and the other
// records, template data sources, the "font" element) in the CDV_VrimJurnV6Objects*.cpp files.
#pragma once

#include <functional>

#include "projectfile/CDV_VrimJurn.h"

class CDV_VrimPathPoint;

// Write flags of Write.
constexpr uint64_t kVrimJurnWritePreviewFromPage = 1;
constexpr uint64_t kVrimJurnWriteNoNotes = 2;
constexpr uint64_t kVrimJurnWriteNoPreview = 4;
constexpr uint64_t kVrimJurnWriteRelative = 8;
constexpr uint64_t kVrimJurnWriteSpool = 64;

// Read flags of Read.
constexpr uint64_t kVrimJurnReadFlagMerge = 1;
constexpr uint64_t kVrimJurnReadFlagAppend = 2;
constexpr uint64_t kVrimJurnReadFlagReplace = 4;
constexpr uint64_t kVrimJurnReadFlagMergeSingle = 8;

// Draws the project's preview picture (at most 240 by 240 pixels) into a PNG file: from the first
// page when fromFirstPage is set, else the mat thumbnail. The drawing code registers it at
// start-up; without one no "preview" element is written.
using FDV_VrimJurnPreviewMaker = bool (*)(CDV_VrimDocument* document, bool fromFirstPage, const CDV_Path& png);
void SetJurnPreviewMaker(FDV_VrimJurnPreviewMaker maker);

// The preview step every project writer shares: the picture goes through a file of its own
// unique name. False (and no file) with write flag 4, without a maker or when drawing fails.
bool VrimJurnMakePreviewFile(CDV_VrimDocument* document, uint64_t writeFlags, CDV_Path& file);
// `<preview data="..." />` with the file's bytes in Base64 (nothing for an empty or unreadable
// file); the file is deleted.
void VrimJurnWritePreviewElement(CDV_XmlWriter& writer, CDV_Path& file);
// The project notes the document keeps, and back.
void VrimJurnNotesFromDocument(const CDV_VrimDocument* document, CDV_VrimProjectNotes& notes);
void VrimJurnNotesToDocument(const CDV_VrimProjectNotes& notes, CDV_VrimDocument* document);
// "a" to "i" of a "transform" element into the matrix (an absent value keeps its element); all
// nine -1 give the identity.
bool VrimJurnReadMatrixElement(double matrix[9], const CDV_XmlNode& node);

// "tiles" with its "tile" children, the page's tile set, as every version from 3 on stores it;
// the reader takes each "tile" through the version's ReadTile.
void VrimJurnWriteTilesElement(CDV_VrimPage* page, CDV_XmlWriter& writer);
bool VrimJurnReadTilesElement(CDV_VrimJurn& jurn, CDV_VrimPage* page, const CDV_XmlNode& node);
bool VrimJurnReadTileElement(CDV_VrimPage* page, const CDV_XmlNode& node);

// ` pts="..."` of a subpath that has points: "M" and its first point, " L" per anchor, " C" per
// cubic (a control point with fewer than three points left ends the text), then " Z;" or " ;".
// point(p) writes one point's "x,y".
void VrimJurnWritePackedPoints(CDV_XmlWriter& writer, const CDV_VrimSubpath* subpath,
                               const std::function<void(const CDV_VrimPathPoint*)>& point);

// The scanner of a "pts" text, over the reading state of a version object: the cursor, the
// characters left, the buffer for the text of one number (numberSize bytes with its end; a longer
// number is malformed) and the failure code a malformed text sets to 1. A node kind is one of
// "p", "c", "s", "y" followed by text up to ":"; a pair is two numbers, each ended by "," or white
// space, taken in any decimal form (signs and exponents too).
struct CDV_VrimJurnPathScanner
{
    const char*& cursor;
    size_t& left;
    char* number;
    size_t numberSize;
    int64_t& failure;
};
void VrimJurnScanSpaces(const CDV_VrimJurnPathScanner& scanner);
bool VrimJurnScanNodeKind(const CDV_VrimJurnPathScanner& scanner, int* kind);
bool VrimJurnScanPointPair(const CDV_VrimJurnPathScanner& scanner, double* x, double* y);

// Offsets that "pts" coordinates carry (writer and reader share them).
namespace VrimJurnScramble
{
constexpr uint32_t kEmxAddend = 0x1000;
constexpr uint32_t kSubpathAddend = 0x40;
constexpr uint32_t kMultiplier = 3;
constexpr uint32_t kMaskX = 0xFFF;
constexpr uint32_t kMaskY = 0x7FF;
constexpr uint32_t kPointMask = 0xFFF;
constexpr int64_t kCounterStart = 5;
// The mask of the random part of a path seed, and of the point-shift count.
constexpr uint32_t kSubpathMask = 0xFFF;
constexpr uint32_t kShiftMask = 3;
// The subpath offsets of subpath i.
void SubpathOffsets(uint32_t emx, uint32_t s, uint32_t i, int64_t* dx, int64_t* dy);
// The point offsets of counter value k.
void PointOffsets(uint32_t emx, uint32_t s, int64_t k, int64_t* dx, int64_t* dy);
// The values the offsets are drawn from: a sequence of 31-bit numbers that every project write
// starts anew, so that a document saved twice gives the same file.
uint32_t NextValue();
void RestartValues();
}  // namespace VrimJurnScramble

class CDV_VrimJurnV6 : public CDV_VrimJurn
{
public:
    CDV_VrimJurnV6();
    ~CDV_VrimJurnV6() override;

    bool Read(const CDV_Path& path, CDV_VrimDocument* document, uint64_t readFlags) override;
    bool Write(const CDV_Path& path, CDV_VrimDocument* document, uint64_t writeFlags) override;

    // True when the layout has what version 6 added to version 5 in the frame and page elements:
    // the "shape_arrow" tool name, the registration-mark segment attributes of a page and the
    // resolution and size check of an inline PNG picture. Version 5 answers false.
    virtual bool HasVersion6Additions() const { return true; }

    // ---- CDV_VrimJurnV6.cpp ----
    void WriteProjectNotes(const CDV_VrimProjectNotes& notes, CDV_XmlWriter& writer) override;
    bool ReadProjectNotes(CDV_VrimProjectNotes& notes, const CDV_XmlNode& node) override;
    void WriteProjectHelpElement(CDV_VrimDocument* document, CDV_XmlWriter& writer) override;
    void WriteBody(CDV_VrimDocument* document, CDV_XmlWriter& writer) override;
    bool ReadBody(CDV_VrimDocument* document, const CDV_XmlNode& node) override;
    bool ReadPages(CDV_VrimDocument* document, const CDV_XmlNode& node) override;
    void WritePage(CDV_VrimPage* page, CDV_XmlWriter& writer) override;
    void WriteSelection(CDV_VrimPage* page, CDV_XmlWriter& writer) override;
    bool ReadPage(CDV_VrimPage* page, const CDV_XmlNode& node) override;
    bool ReadSelection(CDV_VrimPage* page, const CDV_XmlNode& node) override;
    void WriteTransform(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadTransform(CDV_VrimObject* object, const CDV_XmlNode& node) override;
    bool ReadMatrix(double matrix[9], const CDV_XmlNode& node) override;
    void WritePathList(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadPathList(CDV_VrimObject* object, const CDV_XmlNode& node) override;
    bool ReadPath(CDV_VrimObject* object, const CDV_XmlNode& node, uint32_t emx) override;
    CDV_VrimSubpath* ParsePathPoints(CDV_VrimObject* object, const char* text, uint32_t emx, uint32_t s) override;
    void SkipSpaces() override;
    bool ReadNodeKind(int* kind) override;
    bool ReadPointPair(double* x, double* y) override;
    // The scanner over this object's "pts" reading state.
    CDV_VrimJurnPathScanner Scanner();
    bool ReadLayerPresets(CDV_VrimDocument* document, const CDV_XmlNode& node) override;
    bool ReadTiles(CDV_VrimPage* page, const CDV_XmlNode& node) override;
    void WriteTiles(CDV_VrimPage* page, CDV_XmlWriter& writer) override;
    bool ReadTile(CDV_VrimPage* page, const CDV_XmlNode& node) override;
    bool ReadCanvas(CDV_VrimPage* page, const CDV_XmlNode& node) override;
    void WriteCanvas(CDV_VrimPage* page, CDV_XmlWriter& writer) override;
    bool ReadGuides(CDV_VrimPage* page, const CDV_XmlNode& node) override;
    bool ReadGuide(CDV_VrimGuideline* guide, const CDV_XmlNode& node) override;
    void WriteGuides(CDV_VrimPage* page, CDV_XmlWriter& writer) override;

    // ---- CDV_VrimJurnV6Objects*.cpp ----
    void WriteFont(CDV_VrimObject* glyph, CDV_XmlWriter& writer) override;
    bool ReadFont(CDV_VrimObject* glyph, const CDV_XmlNode& node) override;
    void WriteObject(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadObjects(CDV_VrimObject* parent, const CDV_XmlNode& node) override;
    CDV_VrimObject* ReadObjectElement(const CDV_String& name, const CDV_XmlNode& node) override;
    bool ReadObject(CDV_VrimObject* object, const CDV_XmlNode& node) override;
    void WriteLayerAttributes(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadLayerAttributes(CDV_VrimObject* object, const CDV_XmlNode& node,
                             const CDV_XmlAttributeList& attributes) override;
    void WriteGenericObject(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadGenericObject(CDV_VrimObject* object, const CDV_XmlNode& node) override;
    void WriteGroup(CDV_VrimObject* group, CDV_XmlWriter& writer) override;
    bool ReadGroup(CDV_VrimObject* group, const CDV_XmlNode& node) override;
    void WritePlainShape(CDV_VrimObject* shape, CDV_XmlWriter& writer) override;
    bool ReadPlainShape(CDV_VrimObject* shape, const CDV_XmlNode& node) override;
    void WriteFolder(CDV_VrimObject* folder, CDV_XmlWriter& writer) override;
    bool ReadFolder(CDV_VrimObject* folder, const CDV_XmlNode& node) override;
    void WriteCanvasGroup(CDV_VrimObject* canvas, CDV_XmlWriter& writer) override;
    bool ReadCanvasGroup(CDV_VrimObject* canvas, const CDV_XmlNode& node) override;
    void WriteRhinestoneObject(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadRhinestoneObject(CDV_VrimObject* object, const CDV_XmlNode& node) override;
    void WriteGlyph(CDV_VrimObject* glyph, CDV_XmlWriter& writer) override;
    bool ReadGlyph(CDV_VrimObject* glyph, const CDV_XmlNode& node) override;
    bool ReadGlyphTransform(CDV_VrimObject* glyph, const CDV_XmlNode& node) override;
    bool ReadArcTransform(CDV_VrimObject* glyph, const CDV_XmlNode& node) override;
    bool ReadHiliteBox(CDV_VrimObjectHiliteBox* box, const CDV_XmlNode& node) override;
    void WriteText(CDV_VrimObject* text, CDV_XmlWriter& writer) override;
    bool ReadText(CDV_VrimObject* text, const CDV_XmlNode& node) override;
    void WriteTextOnPath(CDV_VrimObject* group, CDV_XmlWriter& writer) override;
    bool ReadTextOnPath(CDV_VrimObject* group, const CDV_XmlNode& node) override;
    void WriteImage(CDV_VrimObject* image, CDV_XmlWriter& writer) override;
    bool ReadImage(CDV_VrimObject* image, const CDV_XmlNode& node) override;
    bool ReadRawImage(CDV_VrimObject* image, const CDV_XmlNode& node) override;
    void WriteObjectAttributes(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadObjectAttributes(CDV_VrimObject* object, const CDV_XmlNode& element,
                              const CDV_XmlAttributeList& attributes) override;
    void WriteObjectRhinestone(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    void WriteRhinestone(const CDV_VrimRhinestoneSettings* settings, CDV_XmlWriter& writer) override;
    bool ReadRhinestone(CDV_VrimRhinestoneSettings* settings, const CDV_XmlNode& node) override;
    void WriteLattice(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadLattice(CDV_VrimLatticeSettings* settings, const CDV_XmlNode& node) override;
    void WriteLineFill(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadLineFill(CDV_VrimLineFillSettings* settings, const CDV_XmlNode& node) override;
    void WritePierce(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadPierce(CDV_VrimPierceSettings* settings, const CDV_XmlNode& node) override;
    void WritePatternFill(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadPatternFill(CDV_VrimPatternFill* fill, const CDV_XmlNode& node) override;
    bool ReadPatternFillRaw(CDV_VrimPatternFill* fill, const CDV_XmlNode& node) override;
    void WriteGradientFill(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadGradientFill(CDV_VrimGradient* gradient, const CDV_XmlNode& node) override;
    void WriteCutMaterialPreset(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadCutMaterialPreset(CDV_VrimCutMaterialPreset* preset, const CDV_XmlNode& node) override;
    void WriteTemplateDataSourceList(CDV_VrimDocument* document, CDV_XmlWriter& writer) override;
    bool ReadTemplateDataSourceList(CDV_VrimDocument* document, const CDV_XmlNode& node) override;
    void WriteTemplateBinding(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    CDV_VrimTemplateDataSource* ReadTemplateBinding(CDV_VrimObject* object, const CDV_XmlNode& node) override;

    // While set, a read frees each object's elements once the object is read (a reader of a
    // parsed file that is its own and walks it once).
    void SetFreeReadObjects(bool free) { m_bFreeReadObjects = free; }

  protected:
    // The text " (name)" that merged pages get appended to their names.
    std::string m_strMergeSuffix;
    // While a file is read: the elements of each object are freed once the object is read.
    bool m_bFreeReadObjects = false;
};
