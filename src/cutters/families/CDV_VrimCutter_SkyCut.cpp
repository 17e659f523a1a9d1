#include "cutters/families/CDV_VrimCutter_SkyCut.h"

#include <initializer_list>

#include "cutters/CDV_VrimDevicePort.h"

const TDV_VrimFamilyRow kVrimSkyCutFamilyRow = {123, "SkyCut", nullptr, "skycut", "CDV_VrimDeviceSkyCut", 33, 3,
                                                1, 12, 1, 160};
const TDV_VrimFamilyRow kVrimZephmarkFamilyRow = {125, "Zephmark", "Zephmark SOLO", "zephmark",
                                                  "CDV_VrimDeviceSkyCut", 0, 3, 1, 12, 1, 160};

namespace {

// The SkyCut machines' USB ids, in search order.
constexpr int64_t kSkyCutUsbIds[][2] = {{0x0483, 0x5750}, {0x0403, 0x6001}};

}  // namespace

CDV_VrimCutter_SkyCut::CDV_VrimCutter_SkyCut()
    : m_SkyCut(this, "SkyCut"), m_C(this, "C"), m_CX(this, "CX"), m_D(this, "D"), m_EV(this, "EV"), m_F(this, "F"),
      m_JD(this, "JD"), m_V(this, "V"), m_VH(this, "VH"), m_A3(this, "A3"), m_A3Max5(this, "A3 Max 5")
{
    SetRow(kVrimSkyCutFamilyRow);
    for (CDV_VrimCutterSettings* record : std::initializer_list<CDV_VrimCutterSettings*>{
             &m_A3, &m_A3Max5, &m_C, &m_CX, &m_D, &m_EV, &m_F, &m_JD, &m_V, &m_VH})
        AddSettings(record);
    // The record outside the list gets its defaults too, so that every value it answers is set.
    m_SkyCut.SetDefaults(kVrimAllDefaults);
    m_pFallback = &m_SkyCut;
}

CDV_VrimCutter_SkyCut::~CDV_VrimCutter_SkyCut() = default;

CDV_VrimUsbIdList* CDV_VrimCutter_SkyCut::CreateUsbIdList()
{
    auto* list = new CDV_VrimUsbIdList();
    AddUsbIds(list);
    return list;
}

bool CDV_VrimCutter_SkyCut::AddUsbIds(CDV_VrimUsbIdList* list)
{
    for (const auto& id : kSkyCutUsbIds)
        AddUsbIdRecord(list, id[0], id[1]);
    return true;
}

CDV_VrimCutter_Zephmark::CDV_VrimCutter_Zephmark() : m_Solo(this, "SOLO")
{
    SetRow(kVrimZephmarkFamilyRow);
    AddSettings(&m_Solo);
    m_pFallback = &m_Solo;
}

CDV_VrimCutter_Zephmark::~CDV_VrimCutter_Zephmark() = default;
