// Version 2 of the project file (".jurn2"): a "vrim2_data" or "vrim_data" body whose pages hold
// layers, layer folders and groups that name their members by id. Version 2 writes the
// "vrim2_data" body with the objects of each page in the forms its reader takes.
#pragma once

#include "projectfile/CDV_VrimJurnOld.h"

class CDV_VrimJurnV2 : public CDV_VrimJurnOld
{
public:
    explicit CDV_VrimJurnV2(int64_t mode = -1);
    ~CDV_VrimJurnV2() override;

    int GetFileVersion() const override { return 2; }

    bool Read(const CDV_Path& path, CDV_VrimDocument* document, uint64_t readFlags) override;
    bool Write(const CDV_Path& path, CDV_VrimDocument* document, uint64_t writeFlags) override;

    // Document level.
    void WriteFont(CDV_VrimObject* glyph, CDV_XmlWriter& writer) override;
    bool ReadFont(CDV_VrimObject* glyph, const CDV_XmlNode& node) override;
    void WriteProjectNotes(const CDV_VrimProjectNotes& notes, CDV_XmlWriter& writer) override;
    bool ReadProjectNotes(CDV_VrimProjectNotes& notes, const CDV_XmlNode& node) override;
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
    void WriteObject(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadObject(CDV_VrimObject* object, const CDV_XmlNode& node) override;
    void WriteObjectGroup(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadObjectGroup(CDV_VrimObject* object, const CDV_XmlNode& node) override;
    void WriteGroup(CDV_VrimObject* group, CDV_XmlWriter& writer) override;
    bool ReadGroup(CDV_VrimObject* group, const CDV_XmlNode& node) override;
    bool ReadGroupMemberRef(CDV_VrimObject* group, const CDV_XmlNode& node) override;
    void WritePlainShape(CDV_VrimObject* shape, CDV_XmlWriter& writer) override;
    bool ReadPlainShape(CDV_VrimObject* shape, const CDV_XmlNode& node) override;

    // Glyphs, text groups and images (CDV_VrimJurnOldText*.cpp, CDV_VrimJurnOldImage*.cpp).
    void WriteGlyph(CDV_VrimObject* glyph, CDV_XmlWriter& writer) override;
    bool ReadGlyph(CDV_VrimObject* glyph, const CDV_XmlNode& node) override;
    bool ReadGlyphBaseTransform(CDV_VrimObject* glyph, const CDV_XmlNode& node) override;
    bool ReadHiliteBox(CDV_VrimObjectHiliteBox* box, const CDV_XmlNode& node) override;
    void WriteTextGroup(CDV_VrimObject* text, CDV_XmlWriter& writer) override;
    bool ReadTextGroup(CDV_VrimObject* text, const CDV_XmlNode& node) override;
    void WriteImage(CDV_VrimObject* image, CDV_XmlWriter& writer) override;
    bool ReadImage(CDV_VrimObject* image, const CDV_XmlNode& node) override;
    bool ReadRawImage(CDV_VrimObject* image, const CDV_XmlNode& node) override;

    // Attributes and transforms.
    void WriteObjectAttributes(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadObjectAttributes(CDV_VrimObject* object, const CDV_XmlNode& element,
                              const CDV_XmlAttributeList& attributes) override;
    void WriteTransform(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadTransform(CDV_VrimObject* object, const CDV_XmlNode& node) override;

    // Path lists ("outlines" form) and the records of the object (CDV_VrimJurnOldPath*.cpp).
    void WritePathList(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadPathList(CDV_VrimObject* object, const CDV_XmlNode& node) override;
    bool ReadPath(CDV_VrimObject* object, const CDV_XmlNode& node, uint32_t emx) override;
    CDV_VrimPathPoint* ReadPoint(CDV_VrimObject* object, const CDV_XmlNode& node, uint32_t emx, uint32_t s,
                                 uint32_t pathIndex, double baseX, double baseY) override;
    void WriteObjectRhinestone(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadRhinestone(CDV_VrimRhinestoneSettings* settings, const CDV_XmlNode& node) override;
    void WriteLattice(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadLattice(CDV_VrimLatticeSettings* settings, const CDV_XmlNode& node) override;
    void WritePatternFill(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadPatternFill(CDV_VrimPatternFill* fill, const CDV_XmlNode& node) override;
    bool ReadPatternFillRaw(CDV_VrimPatternFill* fill, const CDV_XmlNode& node) override;

    // ---- Version 2's own element forms ----
    // The "vrim2_data" body: mat sizes in inches and the page list of the oldest set.
    virtual bool ReadBody2(CDV_VrimDocument* document, const CDV_XmlNode& node);
    virtual bool ReadPages2(CDV_VrimDocument* document, const CDV_XmlNode& node);
    virtual bool ReadPage2(CDV_VrimPage* page, const CDV_XmlNode& node);
    // "groups" of a page: groups that gather objects of its layers by id.
    virtual bool ReadPageGroups(CDV_VrimPage* page, const CDV_XmlNode& node);
    // The "objects" of a layer folder: a new folder holding its groups.
    virtual CDV_VrimObject* ReadFolderObjects(std::vector<int64_t>& ids, const CDV_XmlNode& node);
    CDV_VrimObject* ReadPathGroupRefs(std::vector<int64_t>& ids, const CDV_XmlNode& node) override;

protected:
    bool ReadBodyElement(CDV_VrimDocument* document, const std::string& name, const CDV_XmlNode& node,
                         bool* isBody) override;
};

CDV_VrimJurn* MakeJurnV2();
