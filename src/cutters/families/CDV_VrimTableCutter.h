// A cutter family described by one row of constants: its code, names and key, the device class
// of a cut run, the mat logo, the origin corner and the speed and force ranges. A family class
// built on it holds its records as members, registers them and names its fallback record; the
// operations the row cannot say are overridden in code as usual.
#pragma once

#include <cstdint>

#include "cutters/CDV_VrimCutter.h"

struct TDV_VrimFamilyRow
{
    int32_t code;
    const char* displayName;  // the display name member (names the preferences file)
    const char* shownName;    // what GetDisplayName answers; null: the display name
    const char* key;
    const char* deviceClass;
    int matLogo;
    int originCorner;
    int64_t speedMin, speedMax;
    int64_t forceMin, forceMax;
};

class CDV_VrimTableCutter : public CDV_VrimCutter
{
public:
    const TDV_VrimFamilyRow& GetRow() const { return *m_pRow; }

    int GetOriginCorner() override { return m_pRow->originCorner; }
    int GetMatLogoKind() override { return m_pRow->matLogo; }
    void GetDisplayName(CDV_String& out) override;
    void GetSpeedRange(int64_t& min, int64_t& max) override;
    void GetForceRange(int64_t& min, int64_t& max) override;
    CDV_VrimDevice* CreateDevice() override;
    // The record registered at the current index; the fallback record outside them.
    CDV_VrimCutterSettings* GetCurrentSettings() override;

protected:
    CDV_VrimTableCutter() = default;
    // Takes the row's code, display name and key (after the member records are built).
    void SetRow(const TDV_VrimFamilyRow& row);

    const TDV_VrimFamilyRow* m_pRow = nullptr;
    CDV_VrimCutterSettings* m_pFallback = nullptr;
};
