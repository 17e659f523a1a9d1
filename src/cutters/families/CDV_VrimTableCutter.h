// A cutter family described by rows of constants.
//
// `TDV_VrimFamilyRow` holds what every family answers: its code, names and key, the device class
// of a cut run, the mat logo, the origin corner and the speed and force ranges. A family class
// can hold its records as members, register them and name its fallback record itself (the
// protected constructor and `SetRow`), or give the whole family as a `TDV_VrimFamilyTable`: the
// row, the text a speed is shown with, its own USB ids and its sub-models. The table's records
// are built in the table's order, registered in the order of the model list, and for an index
// that names no registered sub-model the table's fallback record answers (or a record the table
// maps to that index). The operations the rows cannot say are overridden in code as usual.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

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

struct TDV_VrimFamilyTable
{
    TDV_VrimFamilyRow m_Row;
    const char* m_pszSpeedUnit = nullptr;  // written after a speed's number; null: the base's text
    std::vector<std::pair<uint16_t, uint16_t>> m_vecUsbIds;  // its own id list; empty: none
    std::vector<TDV_VrimSubModelRow> m_vecRecords;  // in the order they are built
    std::vector<size_t> m_vecRegistration;          // positions in m_vecRecords, model-list order
    size_t m_nFallback = 0;                         // position of the fallback record
    // Indexes outside the model list that a record answers (index, position in m_vecRecords).
    std::vector<std::pair<int64_t, size_t>> m_vecOtherIndexes;
};

class CDV_VrimTableCutter : public CDV_VrimCutter
{
public:
    // Builds, registers and owns the table's records.
    explicit CDV_VrimTableCutter(const TDV_VrimFamilyTable& table);
    ~CDV_VrimTableCutter() override;

    const TDV_VrimFamilyRow& GetRow() const { return *m_pRow; }

    int GetOriginCorner() override { return m_pRow->originCorner; }
    int GetMatLogoKind() override { return m_pRow->matLogo; }
    void GetDisplayName(CDV_String& out) override;
    void GetSpeedRange(int64_t& min, int64_t& max) override;
    void GetForceRange(int64_t& min, int64_t& max) override;
    void FormatSpeed(int64_t value, CDV_String& out) override;
    CDV_VrimUsbIdList* CreateUsbIdList() override;
    CDV_VrimDevice* CreateDevice() override;
    // The record registered at the current index; the fallback record outside them.
    CDV_VrimCutterSettings* GetCurrentSettings() override;

    // The table's records in the order they were built, the unregistered ones included.
    size_t GetRecordCount() const { return m_vecRecords.size(); }
    CDV_VrimCutterSettings* GetRecord(size_t position) const;

protected:
    CDV_VrimTableCutter() = default;
    // Takes the row's code, display name and key (after the member records are built).
    void SetRow(const TDV_VrimFamilyRow& row);

    const TDV_VrimFamilyRow* m_pRow = nullptr;
    CDV_VrimCutterSettings* m_pFallback = nullptr;

private:
    const TDV_VrimFamilyTable* m_pTable = nullptr;
    std::vector<std::unique_ptr<CDV_VrimCutterSettings>> m_vecRecords;
};
