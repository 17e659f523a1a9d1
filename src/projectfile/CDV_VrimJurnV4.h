// Version 4 of the project file (".jurn4", ".qv4", ".wvo4", ".kbf4"): a "vrim4_data" body whose
// pages hold their top-level objects in one "objects" list, with registration marks and tiles.
// The operations it shares with versions 2 and 3 are CDV_VrimJurnOld's, in the version-4 form.
#pragma once

#include "projectfile/CDV_VrimJurnOld.h"

class CDV_VrimJurnV4 : public CDV_VrimJurnOld
{
public:
    explicit CDV_VrimJurnV4(int64_t mode = -1);
    ~CDV_VrimJurnV4() override;

    // ---- Version 4's own elements ----
    bool ReadMatrix(double matrix[9], const CDV_XmlNode& node) override;
    void WriteLineFill(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadLineFill(CDV_VrimLineFillSettings* settings, const CDV_XmlNode& node) override;
    void WritePierce(CDV_VrimObject* object, CDV_XmlWriter& writer) override;
    bool ReadPierce(CDV_VrimPierceSettings* settings, const CDV_XmlNode& node) override;

protected:
    bool ReadBodyElement(CDV_VrimDocument* document, const std::string& name, const CDV_XmlNode& node,
                         bool* isBody) override;
};

CDV_VrimJurn* MakeJurnV4();
