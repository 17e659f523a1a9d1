// A cutter family given by one row of a family table.
//
// Most families differ only in values: family code, display name and key, the maker of the device a
// cut run uses, the origin corner, the mat logo, the speed and force ranges with the text a
// speed is shown with, their own USB ids, and their sub-models. `TDV_VrimFamilyRow` holds these;
// `CDV_VrimTableCutter` builds the records in the row's order, registers them in the order of
// the model list, answers the row's values, and for an index that names no registered sub-model
// answers the row's fallback record (or a record the row maps to that index). A family whose
// behaviour a row cannot say overrides the operation as usual.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "cutters/CDV_VrimCutter.h"

// How one record of a family is made: with the family and the model name.
using CDV_VrimSettingsMaker = CDV_VrimCutterSettings* (*)(CDV_VrimCutter* cutter, const char* modelName);

template <class T>
CDV_VrimCutterSettings* VrimMakeSettings(CDV_VrimCutter* cutter, const char* modelName)
{
    return new T(cutter, modelName);
}

struct TDV_VrimSubModelRow
{
    const char* m_pszName;
    CDV_VrimSettingsMaker m_pMake;
};

struct TDV_VrimValueRange
{
    int64_t m_nMin;
    int64_t m_nMax;
};

struct TDV_VrimFamilyRow
{
    int32_t m_nCode = 0;
    const char* m_pszDisplayName = "";     // the display name member: names the preferences file
    const char* m_pszShownName = nullptr;  // what GetDisplayName answers; null: the member
    const char* m_pszKey = "";
    FDV_VrimDeviceMaker m_MakeDevice = nullptr;  // makes the device of a cut run (null: none)
    int m_nOriginCorner = 3;
    int m_nMatLogo = 0;
    std::optional<TDV_VrimValueRange> m_SpeedRange;  // none: the base's
    std::optional<TDV_VrimValueRange> m_ForceRange;
    const char* m_pszSpeedUnit = nullptr;  // written after a speed's number; null: the base's text
    std::vector<std::pair<uint16_t, uint16_t>> m_vecUsbIds;  // its own id list; empty: none
    std::vector<TDV_VrimSubModelRow> m_vecRecords;  // in the order they are built
    std::vector<size_t> m_vecRegistration;          // positions in m_vecRecords, model-list order
    size_t m_nFallback = 0;                         // position of the fallback record
    // Indexes outside the model list that a record answers (index, position in m_vecRecords).
    std::vector<std::pair<int64_t, size_t>> m_vecOtherIndexes;
    // An unregistered fallback record keeps its constructor's values (no SetDefaults).
    bool m_bFallbackKeepsConstructorValues = false;
};

// A row with a family's identity, device and mat logo, the far corner (3) and everything else as
// the base answers it.
inline TDV_VrimFamilyRow VrimIdentityRow(int32_t code, const char* name, const char* key, FDV_VrimDeviceMaker device,
                                         int matLogo)
{
    TDV_VrimFamilyRow row;
    row.m_nCode = code;
    row.m_pszDisplayName = name;
    row.m_pszKey = key;
    row.m_MakeDevice = device;
    row.m_nOriginCorner = 3;
    row.m_nMatLogo = matLogo;
    return row;
}

class CDV_VrimTableCutter : public CDV_VrimCutter
{
public:
    explicit CDV_VrimTableCutter(const TDV_VrimFamilyRow& row);
    ~CDV_VrimTableCutter() override;

    int GetOriginCorner() override { return m_Row.m_nOriginCorner; }
    int GetMatLogoKind() override { return m_Row.m_nMatLogo; }
    void GetDisplayName(CDV_String& out) override;
    void GetSpeedRange(int64_t& min, int64_t& max) override;
    void GetForceRange(int64_t& min, int64_t& max) override;
    void FormatSpeed(int64_t value, CDV_String& out) override;
    CDV_VrimUsbIdList* CreateUsbIdList() override;
    CDV_VrimDevice* CreateDevice() override;
    CDV_VrimCutterSettings* GetCurrentSettings() override;

    const TDV_VrimFamilyRow& GetFamilyRow() const { return m_Row; }
    // The records in the order they were built, the unregistered ones included.
    size_t GetRecordCount() const { return m_vecRecords.size(); }
    CDV_VrimCutterSettings* GetRecord(size_t position) const;

private:
    const TDV_VrimFamilyRow& m_Row;
    std::vector<std::unique_ptr<CDV_VrimCutterSettings>> m_vecRecords;
};
