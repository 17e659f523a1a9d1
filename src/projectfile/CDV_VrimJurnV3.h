// Version 3 of the project file (".jurn3" and every project extension no other version claims).
// The class works with two element sets: mode 1 (what the front ends make) reads and writes the
// "vrim3_data" set, mode 0 the version-2 style set inside a "vrim2_data" body, which is also how
// single objects are stored for publishing. In mode 1 the operations of the shared slots hand
// their work to the "3" operations.
#pragma once

#include "projectfile/CDV_VrimJurnOld.h"

class CDV_VrimJurnV3 : public CDV_VrimJurnOld
{
public:
    explicit CDV_VrimJurnV3(int64_t mode = -1);
    ~CDV_VrimJurnV3() override;

    int GetFileVersion() const override { return 3; }

    bool Read(const CDV_Path& path, CDV_VrimDocument* document, uint64_t readFlags) override;
    bool Write(const CDV_Path& path, CDV_VrimDocument* document, uint64_t writeFlags) override;
    bool ReadOwnPathList(CDV_VrimObject* object, const CDV_XmlNode& node) override;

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

    // Path lists ("outlines" in mode 0) and the records of the object (CDV_VrimJurnOldPath*.cpp).
    void WritePathList(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadPathList(CDV_VrimObject* object, const CDV_XmlNode& node) override;
    bool ReadPath(CDV_VrimObject* object, const CDV_XmlNode& node, uint32_t emx) override;
    CDV_VrimPathPoint* ReadPoint(CDV_VrimObject* object, const CDV_XmlNode& node, uint32_t emx, uint32_t s,
                                 uint32_t pathIndex, double baseX, double baseY) override;
    void SkipSpaces() override;
    bool ReadNodeKind(int* kind) override;
    bool ReadPointPair(double* x, double* y) override;
    void WriteObjectRhinestone(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadRhinestone(CDV_VrimRhinestoneSettings* settings, const CDV_XmlNode& node) override;
    void WriteLattice(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadLattice(CDV_VrimLatticeSettings* settings, const CDV_XmlNode& node) override;
    void WritePatternFill(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadPatternFill(CDV_VrimPatternFill* fill, const CDV_XmlNode& node) override;
    bool ReadPatternFillRaw(CDV_VrimPatternFill* fill, const CDV_XmlNode& node) override;
    void WriteGradientFill(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadGradientFill(CDV_VrimGradient* gradient, const CDV_XmlNode& node) override;

    // ---- The vrim3 element set ----
    virtual void WriteBody3(CDV_VrimDocument* document, CDV_XmlWriter& writer);
    virtual bool ReadBody3(CDV_VrimDocument* document, const CDV_XmlNode& node);
    virtual bool ReadPages3(CDV_VrimDocument* document, const CDV_XmlNode& node);
    virtual void WritePage3(CDV_VrimPage* page, CDV_XmlWriter& writer);
    virtual bool ReadPage3(CDV_VrimPage* page, const CDV_XmlNode& node);
    bool ReadTiles(CDV_VrimPage* page, const CDV_XmlNode& node) override;
    void WriteTiles(CDV_VrimPage* page, CDV_XmlWriter& writer) override;
    bool ReadTile(CDV_VrimPage* page, const CDV_XmlNode& node) override;
    virtual bool ReadObjects3(CDV_VrimObject* parent, const CDV_XmlNode& node);
    CDV_VrimObject* ReadPathGroupRefs(std::vector<int64_t>& ids, const CDV_XmlNode& node) override;
    virtual void WriteObject3(CDV_VrimObject* object, CDV_XmlWriter& writer);
    virtual bool ReadObject3(CDV_VrimObject* object, const CDV_XmlNode& node);
    virtual void WriteObjectGroup3(CDV_VrimObject* object, CDV_XmlWriter& writer);
    virtual bool ReadObjectGroup3(CDV_VrimObject* object, const CDV_XmlNode& node);
    // "root": the page's root object with its children.
    void WriteRoot(CDV_VrimObject* root, CDV_XmlWriter& writer) override;
    virtual void WriteGroup3(CDV_VrimObject* group, CDV_XmlWriter& writer);
    virtual bool ReadGroup3(CDV_VrimObject* group, const CDV_XmlNode& node);
    void WriteGroupFolder(CDV_VrimObject* folder, CDV_XmlWriter& writer) override;
    bool ReadGroupFolder(CDV_VrimObject* folder, const CDV_XmlNode& node) override;
    virtual void WritePlainShape3(CDV_VrimObject* shape, CDV_XmlWriter& writer);
    virtual bool ReadPlainShape3(CDV_VrimObject* shape, const CDV_XmlNode& node);
    virtual void WriteGlyph3(CDV_VrimObject* glyph, CDV_XmlWriter& writer);
    virtual bool ReadGlyph3(CDV_VrimObject* glyph, const CDV_XmlNode& node);
    bool ReadGlyphTransform(CDV_VrimObject* glyph, const CDV_XmlNode& node) override;
    virtual bool ReadHiliteBox3(CDV_VrimObjectHiliteBox* box, const CDV_XmlNode& node);
    virtual void WriteTextGroup3(CDV_VrimObject* text, CDV_XmlWriter& writer);
    virtual bool ReadTextGroup3(CDV_VrimObject* text, const CDV_XmlNode& node);
    virtual void WritePathGroup3(CDV_VrimObject* group, CDV_XmlWriter& writer);
    virtual bool ReadPathGroup3(CDV_VrimObject* group, const CDV_XmlNode& node);
    virtual void WriteImage3(CDV_VrimObject* image, CDV_XmlWriter& writer);
    virtual bool ReadImage3(CDV_VrimObject* image, const CDV_XmlNode& node);
    virtual void WritePathListV3(CDV_VrimObject* object, CDV_XmlWriter& writer);
    virtual bool ReadPathListV3(CDV_VrimObject* object, const CDV_XmlNode& node);
    virtual bool ReadPathV3(CDV_VrimObject* object, const CDV_XmlNode& node, uint32_t emx);
    virtual CDV_VrimSubpath* ParsePathPointsV3(CDV_VrimObject* object, const char* text, uint32_t emx, uint32_t s);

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

CDV_VrimJurn* MakeJurnV3();
