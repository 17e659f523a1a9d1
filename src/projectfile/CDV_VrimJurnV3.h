// Version 3 of the project file (".jurn3" and every project extension no other version claims).
// The class works with two element sets: mode 1 (what the front ends make) reads and writes the
// "vrim3_data" set, mode 0 the version-2 style set inside a "vrim2_data" body, which is also how
// single objects are stored for publishing. In mode 1 the operations of the shared slots hand
// their work to the "3" operations; the rest are CDV_VrimJurnOld's, in the version-3 form.
#pragma once

#include "projectfile/CDV_VrimJurnOld.h"

class CDV_VrimJurnV3 : public CDV_VrimJurnOld
{
public:
    explicit CDV_VrimJurnV3(int64_t mode = -1);
    ~CDV_VrimJurnV3() override;

    bool ReadOwnPathList(CDV_VrimObject* object, const CDV_XmlNode& node) override;

    // ---- The operations that, in mode 1, hand their work to the vrim3 set ----
    void WriteBody(CDV_VrimDocument* document, CDV_XmlWriter& writer) override;
    void WritePage(CDV_VrimPage* page, CDV_XmlWriter& writer) override;
    bool ReadPage(CDV_VrimPage* page, const CDV_XmlNode& node) override;
    // Mode 0 reads no object list.
    bool ReadObjects(CDV_VrimObject* parent, const CDV_XmlNode& node) override;
    void WriteObject(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadObject(CDV_VrimObject* object, const CDV_XmlNode& node) override;
    void WriteObjectGroup(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadObjectGroup(CDV_VrimObject* object, const CDV_XmlNode& node) override;
    void WriteGroup(CDV_VrimObject* group, CDV_XmlWriter& writer) override;
    bool ReadGroup(CDV_VrimObject* group, const CDV_XmlNode& node) override;
    void WritePlainShape(CDV_VrimObject* shape, CDV_XmlWriter& writer) override;
    bool ReadPlainShape(CDV_VrimObject* shape, const CDV_XmlNode& node) override;
    // Mode 0 takes the glyph, text and image elements in the version-2 form and accepts path
    // groups without reading them.
    void WriteGlyph(CDV_VrimObject* glyph, CDV_XmlWriter& writer) override;
    bool ReadGlyph(CDV_VrimObject* glyph, const CDV_XmlNode& node) override;
    bool ReadHiliteBox(CDV_VrimObjectHiliteBox* box, const CDV_XmlNode& node) override;
    void WriteTextGroup(CDV_VrimObject* text, CDV_XmlWriter& writer) override;
    bool ReadTextGroup(CDV_VrimObject* text, const CDV_XmlNode& node) override;
    void WritePathGroup(CDV_VrimObject* group, CDV_XmlWriter& writer) override;
    bool ReadPathGroup(CDV_VrimObject* group, const CDV_XmlNode& node) override;
    void WriteImage(CDV_VrimObject* image, CDV_XmlWriter& writer) override;
    bool ReadImage(CDV_VrimObject* image, const CDV_XmlNode& node) override;
    void WritePathList(CDV_VrimObject* object, CDV_XmlWriter& writer) override;

    // ---- The vrim3 element set ----
    virtual void WriteBody3(CDV_VrimDocument* document, CDV_XmlWriter& writer);
    virtual bool ReadBody3(CDV_VrimDocument* document, const CDV_XmlNode& node);
    virtual bool ReadPages3(CDV_VrimDocument* document, const CDV_XmlNode& node);
    virtual void WritePage3(CDV_VrimPage* page, CDV_XmlWriter& writer);
    virtual bool ReadPage3(CDV_VrimPage* page, const CDV_XmlNode& node);
    virtual bool ReadObjects3(CDV_VrimObject* parent, const CDV_XmlNode& node);
    virtual void WriteObject3(CDV_VrimObject* object, CDV_XmlWriter& writer);
    virtual bool ReadObject3(CDV_VrimObject* object, const CDV_XmlNode& node);
    virtual void WriteObjectGroup3(CDV_VrimObject* object, CDV_XmlWriter& writer);
    virtual bool ReadObjectGroup3(CDV_VrimObject* object, const CDV_XmlNode& node);
    virtual void WriteGroup3(CDV_VrimObject* group, CDV_XmlWriter& writer);
    virtual bool ReadGroup3(CDV_VrimObject* group, const CDV_XmlNode& node);
    virtual void WritePlainShape3(CDV_VrimObject* shape, CDV_XmlWriter& writer);
    virtual bool ReadPlainShape3(CDV_VrimObject* shape, const CDV_XmlNode& node);
    virtual void WriteGlyph3(CDV_VrimObject* glyph, CDV_XmlWriter& writer);
    virtual bool ReadGlyph3(CDV_VrimObject* glyph, const CDV_XmlNode& node);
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
};

CDV_VrimJurn* MakeJurnV3();
