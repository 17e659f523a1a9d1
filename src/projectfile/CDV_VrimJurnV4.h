// Version 4 of the project file (".jurn4", ".qv4", ".wvo4", ".kbf4"): a "vrim4_data" body whose
// pages hold their top-level objects in one "objects" list, with registration marks and tiles.
#pragma once

#include "projectfile/CDV_VrimJurnOld.h"

class CDV_VrimJurnV4 : public CDV_VrimJurnOld
{
public:
    explicit CDV_VrimJurnV4(int64_t mode = -1);
    ~CDV_VrimJurnV4() override;

    int GetFileVersion() const override { return 4; }

    bool Read(const CDV_Path& path, CDV_VrimDocument* document, uint64_t readFlags) override;
    bool Write(const CDV_Path& path, CDV_VrimDocument* document, uint64_t writeFlags) override;

    // Document level.
    void WriteFont(CDV_VrimObject* glyph, CDV_XmlWriter& writer) override;
    bool ReadFont(CDV_VrimObject* glyph, const CDV_XmlNode& node) override;
    void WriteProjectNotes(const CDV_VrimProjectNotes& notes, CDV_XmlWriter& writer) override;
    bool ReadProjectNotes(CDV_VrimProjectNotes& notes, const CDV_XmlNode& node) override;
    void WriteProjectHelpElement(CDV_VrimDocument* document, CDV_XmlWriter& writer) override;
    bool ReadProjectHelpElement(CDV_VrimDocument* document, const CDV_XmlNode& node) override;
    void WriteBody(CDV_VrimDocument* document, CDV_XmlWriter& writer) override;
    bool ReadBody(CDV_VrimDocument* document, const CDV_XmlNode& node) override;

    // Pages and selection.
    bool ReadPages(CDV_VrimDocument* document, const CDV_XmlNode& node) override;
    void WritePage(CDV_VrimPage* page, CDV_XmlWriter& writer) override;
    void WriteSelection(CDV_VrimPage* page, CDV_XmlWriter& writer) override;
    bool ReadPage(CDV_VrimPage* page, const CDV_XmlNode& node) override;
    bool ReadSelection(CDV_VrimPage* page, const CDV_XmlNode& node) override;
    bool ReadLayers(CDV_VrimPage* page, const CDV_XmlNode& node) override;

    // Objects and groups.
    bool ReadObjects(CDV_VrimObject* parent, const CDV_XmlNode& node) override;
    CDV_VrimObject* ReadObjectElement(const CDV_String& name, const CDV_XmlNode& node) override;
    void WriteObject(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadObject(CDV_VrimObject* object, const CDV_XmlNode& node) override;
    void WriteObjectGroup(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadObjectGroup(CDV_VrimObject* object, const CDV_XmlNode& node) override;
    void WriteGroup(CDV_VrimObject* group, CDV_XmlWriter& writer) override;
    bool ReadGroup(CDV_VrimObject* group, const CDV_XmlNode& node) override;
    bool ReadGroupMemberRef(CDV_VrimObject* group, const CDV_XmlNode& node) override;
    void WritePlainShape(CDV_VrimObject* shape, CDV_XmlWriter& writer) override;
    bool ReadPlainShape(CDV_VrimObject* shape, const CDV_XmlNode& node) override;

    // Glyphs, text groups, path groups and images (CDV_VrimJurnOldText*.cpp, ...Image*.cpp).
    void WriteGlyph(CDV_VrimObject* glyph, CDV_XmlWriter& writer) override;
    bool ReadGlyph(CDV_VrimObject* glyph, const CDV_XmlNode& node) override;
    bool ReadGlyphBaseTransform(CDV_VrimObject* glyph, const CDV_XmlNode& node) override;
    bool ReadHiliteBox(CDV_VrimObjectHiliteBox* box, const CDV_XmlNode& node) override;
    void WriteTextGroup(CDV_VrimObject* text, CDV_XmlWriter& writer) override;
    bool ReadTextGroup(CDV_VrimObject* text, const CDV_XmlNode& node) override;
    void WritePathGroup(CDV_VrimObject* group, CDV_XmlWriter& writer) override;
    bool ReadPathGroup(CDV_VrimObject* group, const CDV_XmlNode& node) override;
    void WriteImage(CDV_VrimObject* image, CDV_XmlWriter& writer) override;
    bool ReadImage(CDV_VrimObject* image, const CDV_XmlNode& node) override;
    bool ReadRawImage(CDV_VrimObject* image, const CDV_XmlNode& node) override;

    // Attributes and transforms.
    void WriteObjectAttributes(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadObjectAttributes(CDV_VrimObject* object, const CDV_XmlNode& element,
                              const CDV_XmlAttributeList& attributes) override;
    void WriteGroupAttributes(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadGroupAttributes(CDV_VrimObject* object, const CDV_XmlNode& element,
                             const CDV_XmlAttributeList& attributes) override;
    void WriteTransform(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadTransform(CDV_VrimObject* object, const CDV_XmlNode& node) override;

    // Path lists ("path_list" form) and the records of the object (CDV_VrimJurnOldPath*.cpp).
    void WritePathList(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadPathList(CDV_VrimObject* object, const CDV_XmlNode& node) override;
    bool ReadPath(CDV_VrimObject* object, const CDV_XmlNode& node, uint32_t emx) override;
    void SkipSpaces() override;
    bool ReadNodeKind(int* kind) override;
    bool ReadPointPair(double* x, double* y) override;
    void WriteObjectRhinestone(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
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

    // ---- Version 4's own operations ----
    bool ReadTiles(CDV_VrimPage* page, const CDV_XmlNode& node) override;
    void WriteTiles(CDV_VrimPage* page, CDV_XmlWriter& writer) override;
    bool ReadTile(CDV_VrimPage* page, const CDV_XmlNode& node) override;
    CDV_VrimObject* ReadPathGroupRefs(std::vector<int64_t>& ids, const CDV_XmlNode& node) override;
    void WriteRoot(CDV_VrimObject* root, CDV_XmlWriter& writer) override;
    void WriteGroupFolder(CDV_VrimObject* folder, CDV_XmlWriter& writer) override;
    bool ReadGroupFolder(CDV_VrimObject* folder, const CDV_XmlNode& node) override;
    bool ReadGlyphTransform(CDV_VrimObject* glyph, const CDV_XmlNode& node) override;
    bool ReadMatrix(double matrix[9], const CDV_XmlNode& node) override;
    CDV_VrimSubpath* ParsePathPoints(CDV_VrimObject* object, const char* text, uint32_t emx, uint32_t s) override;

protected:
    bool ReadBodyElement(CDV_VrimDocument* document, const std::string& name, const CDV_XmlNode& node,
                         bool* isBody) override;

    // State of the "pts" path-string reader.
    const char* m_pPathText = nullptr;
    size_t m_nPathTextLeft = 0;
    char m_szPathNumber[144] = {};
    double m_dPathBaseX = 0.0;
    double m_dPathBaseY = 0.0;
};

CDV_VrimJurn* MakeJurnV4();
