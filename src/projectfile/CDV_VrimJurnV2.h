// Version 2 of the project file (".jurn2"): a "vrim2_data" or "vrim_data" body whose pages hold
// layers, layer folders and groups that name their members by id. Version 2 writes the
// "vrim2_data" body with the objects of each page in the forms its reader takes. The operations
// it shares with versions 3 and 4 are CDV_VrimJurnOld's, in the version-2 form.
#pragma once

#include "projectfile/CDV_VrimJurnOld.h"

class CDV_VrimJurnV2 : public CDV_VrimJurnOld
{
public:
    explicit CDV_VrimJurnV2(int64_t mode = -1);
    ~CDV_VrimJurnV2() override;

    // The objects as layers of the forms the version-2 reader takes.
    void WriteObject(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    void WriteObjectGroup(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    void WriteGroup(CDV_VrimObject* group, CDV_XmlWriter& writer) override;
    void WritePlainShape(CDV_VrimObject* shape, CDV_XmlWriter& writer) override;

    // ---- Version 2's own element forms ----
    // The "vrim2_data" body: mat sizes in inches and the page list of the oldest set.
    virtual bool ReadBody2(CDV_VrimDocument* document, const CDV_XmlNode& node);
    virtual bool ReadPages2(CDV_VrimDocument* document, const CDV_XmlNode& node);
    virtual bool ReadPage2(CDV_VrimPage* page, const CDV_XmlNode& node);
    // "groups" of a page: groups that gather objects of its layers by id.
    virtual bool ReadPageGroups(CDV_VrimPage* page, const CDV_XmlNode& node);
    // The "objects" of a layer folder: a new folder holding its groups.
    virtual CDV_VrimObject* ReadFolderObjects(std::vector<int64_t>& ids, const CDV_XmlNode& node);

protected:
    bool ReadBodyElement(CDV_VrimDocument* document, const std::string& name, const CDV_XmlNode& node,
                         bool* isBody) override;
};

CDV_VrimJurn* MakeJurnV2();
