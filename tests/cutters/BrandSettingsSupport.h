// A mark set registry that records what the settings records ask for: every set it makes notes
// its class name and how often its defaults were applied.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "ui/CDV_ControlDropList.h"

namespace brandtest {

class RecordingMarks : public CDV_VrimRegMarksBase
{
public:
    RecordingMarks(CDV_VrimCutter* cutter, std::string className)
        : CDV_VrimRegMarksBase(cutter), m_strClass(std::move(className))
    {
    }
    void SetDefaults() override
    {
        ++m_nDefaults;
        CDV_VrimRegMarksBase::SetDefaults();
    }

    std::string m_strClass;
    int m_nDefaults = 0;
};

// Registers a recording factory for every mark set class the records name; `Made()` lists the
// sets made since, in order (they belong to the records that asked).
void RegisterRecordingMarks();
std::vector<RecordingMarks*>& Made();

// A drop list whose selection a test sets and reads.
class SelectableList : public CDV_ControlDropListDummy
{
public:
    bool SetCurSel(int64_t index) override
    {
        m_nSelected = index;
        return true;
    }
    int64_t GetCurSel(CDV_String* title = nullptr) override
    {
        if (title && m_nSelected >= 0 && m_nSelected < static_cast<int64_t>(GetItems().size()))
            title->Assign(GetItems()[static_cast<size_t>(m_nSelected)].c_str());
        return m_nSelected;
    }
    int64_t m_nSelected = -1;
};

// A record of class T as a family registers it: constructed, then its SetDefaults with every bit.
template <typename T>
std::unique_ptr<CDV_VrimCutterSettings> Registered(const char* model)
{
    std::unique_ptr<CDV_VrimCutterSettings> record = std::make_unique<T>(nullptr, model);
    record->SetDefaults(0xfffff);
    return record;
}

}  // namespace brandtest
