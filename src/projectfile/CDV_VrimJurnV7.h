// Version 7 of the project file, read only: version 6 with the "rotate_origin" child of shapes,
// groups, generic objects, texts and images, and the arc direction "c" (2) of arched texts.
#pragma once

#include "projectfile/CDV_VrimJurnV6.h"

class CDV_VrimJurnV7 : public CDV_VrimJurnV6
{
public:
    CDV_VrimJurnV7();
    ~CDV_VrimJurnV7() override;

    // Version 7 is never written: Write answers false with error 8.
    bool Write(const CDV_Path& path, CDV_VrimDocument* document, uint64_t writeFlags) override;

    // "t" (one of "c", "tl", "tm", "tr", "lm", "m", "rm", "bl", "bm", "br" for modes 0 to 9,
    // exact) into the object's rotate-origin mode, "x" and "y" (inches) into its rotate origin;
    // each only when present. Always true.
    virtual bool ReadRotateOrigin(CDV_VrimObject* object, const CDV_XmlNode& node);
};

CDV_VrimJurn* MakeJurnV7();
// Registers the makers of versions 5 and 7 with the front ends.
void InstallJurnVersions5And7();
