// Version 5 of the project file: the version-6 layout with fewer elements and attributes. Nothing
// in a file tells version 5 from version 6; the extension chooses it (".jurn5" and its aliases).
// Version 5 has no "shape_rhinestone" element (rhinestone objects are written as generic
// objects), no template data sources, no cut action "none", a rhinestone element of five
// attributes and a line-fill element of five; it looks up a stroke pen whatever the stroke type.
#pragma once

#include "projectfile/CDV_VrimJurnV6.h"

class CDV_VrimJurnV5 : public CDV_VrimJurnV6
{
public:
    CDV_VrimJurnV5();
    ~CDV_VrimJurnV5() override;

    // No "shape_arrow" tool name, no registration-mark segments, no PNG check.
    bool HasVersion6Additions() const override { return false; }

    void WriteObjectAttributes(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadObjectAttributes(CDV_VrimObject* object, const CDV_XmlNode& element,
                              const CDV_XmlAttributeList& attributes) override;
    void WriteRhinestoneObject(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadRhinestoneObject(CDV_VrimObject* object, const CDV_XmlNode& node) override;
    void WriteRhinestone(const CDV_VrimRhinestoneSettings* settings, CDV_XmlWriter& writer) override;
    bool ReadRhinestone(CDV_VrimRhinestoneSettings* settings, const CDV_XmlNode& node) override;
    void WriteLineFill(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadLineFill(CDV_VrimLineFillSettings* settings, const CDV_XmlNode& node) override;
    void WriteTemplateDataSourceList(CDV_VrimDocument* document, CDV_XmlWriter& writer) override;
    bool ReadTemplateDataSourceList(CDV_VrimDocument* document, const CDV_XmlNode& node) override;
    void WriteTemplateBinding(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    CDV_VrimTemplateDataSource* ReadTemplateBinding(CDV_VrimObject* object, const CDV_XmlNode& node) override;
};

// Makers for the front ends' version table (RegisterJurnVersion).
CDV_VrimJurn* MakeJurnV5();
