#include "cutters/regmarks/CDV_VrimRegMarksBase.h"

#include <map>

namespace {

std::map<std::string, CDV_VrimRegMarksFactory>& Factories()
{
    static std::map<std::string, CDV_VrimRegMarksFactory> factories;
    return factories;
}

}  // namespace

CDV_VrimRegMarksBase::CDV_VrimRegMarksBase(CDV_VrimCutter* cutter) : m_pCutter(cutter) {}

CDV_VrimRegMarksBase::~CDV_VrimRegMarksBase() = default;

void CDV_VrimRegMarksBase::SetDefaults()
{
    m_nMarkType = 1;
    m_nOffsetType = 0;
    m_dThickness = 0.25;
    m_dSize = 20.0;
    m_dMargin = 0.0;
    m_nSensitivity = 0;
    m_bUsesSegmentsX = m_bUsesSegmentsY = false;
    m_dSegmentX = m_dSegmentY = 0.0;
    m_bSegmentScan = false;
    m_bUsesBarcode = false;
    m_nBarcodeNumber = 0;
    m_strBarcodeText.Empty();
}

void RegisterRegMarksClass(const char* className, CDV_VrimRegMarksFactory factory)
{
    if (!className)
        return;
    if (factory)
        Factories()[className] = std::move(factory);
    else
        Factories().erase(className);
}

CDV_VrimRegMarksBase* CreateRegMarks(const char* className, CDV_VrimCutter* cutter)
{
    if (!className)
        return nullptr;
    auto it = Factories().find(className);
    return it == Factories().end() ? nullptr : it->second(cutter);
}

void ClearRegMarksClasses() { Factories().clear(); }
