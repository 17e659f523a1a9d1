// Version 1 of the project file (".jurn"), read only: a design for cartridge-based cutters in a
// "duvuvi_data" block. Reading makes one page whose root holds one group per cartridge group,
// scaled into document units.
#pragma once

#include "projectfile/CDV_VrimJurn.h"

// Document units per cartridge display unit.
constexpr double kVrimJurnV1Scale = 1.71526586620926;

class CDV_VrimJurnV1 : public CDV_VrimJurn
{
public:
    // A negative mode (the front ends pass -1) becomes 1.
    explicit CDV_VrimJurnV1(int64_t mode = -1);
    ~CDV_VrimJurnV1() override;

    bool Read(const CDV_Path& path, CDV_VrimDocument* document, uint64_t readFlags) override;
    // This version is never written: false with error 8, no file touched.
    bool Write(const CDV_Path& path, CDV_VrimDocument* document, uint64_t writeFlags) override;
    bool ReadBody(CDV_VrimDocument* document, const CDV_XmlNode& node) override;

    int64_t m_nMode = 1;
};

// Registers the version-1 reader with the front ends (called at start-up).
void InstallJurnVersion1();
