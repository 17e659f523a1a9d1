#include "cutters/families/CDV_VrimCutter_Silhouette.h"

#include <cstring>

#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "ui/CDV_ControlDropList.h"

// code, display name, shown name, key, device, mat logo, origin corner, speeds, forces
const TDV_VrimFamilyRow kVrimSilhouetteFamilyRows[10] = {
    {107, "Silhouette SD", nullptr, "silhouette", "CDV_VrimDeviceSilhouette", 88, 0, 1, 10, 1, 33},
    {107, "Silhouette CAMEO (1/2)", nullptr, "silhouette_cameo", "CDV_VrimDeviceSilhouetteCameo", 88, 0, 1, 10, 1, 33},
    {107, "Silhouette Portrait", nullptr, "silhouette_portrait", "CDV_VrimDeviceSilhouettePortrait", 88, 0, 1, 10, 1, 33},
    {108, "Silhouette CAMEO 3", nullptr, "silhouette_cameo3", "CDV_VrimDeviceSilhouetteCameo3", 90, 0, 1, 10, 1, 33},
    {109, "Silhouette CAMEO 4", nullptr, "silhouette_cameo4", "CDV_VrimDeviceSilhouetteCameo4", 91, 0, 1, 30, 1, 33},
    {110, "Silhouette CAMEO 5", nullptr, "silhouette_cameo5", "CDV_VrimDeviceSilhouetteCameo5", 92, 0, 1, 30, 1, 33},
    {111, "Silhouette Curio", nullptr, "silhouette_curio", "CDV_VrimDeviceSilhouetteCurio", 89, 0, 1, 10, 1, 33},
    {113, "Silhouette Portrait 2", nullptr, "silhouette_portrait2", "CDV_VrimDeviceSilhouettePortrait2", 88, 0, 1, 10, 1, 33},
    {114, "Silhouette Portrait 3", nullptr, "silhouette_portrait3", "CDV_VrimDeviceSilhouettePortrait3", 88, 0, 1, 10, 1, 33},
    {115, "Silhouette Portrait 4", nullptr, "silhouette_portrait4", "CDV_VrimDeviceSilhouettePortrait4", 88, 0, 1, 10, 1, 33},
};

namespace {

enum RowIndex
{
    kRowSd,
    kRowCameo,
    kRowPortrait,
    kRowCameo3,
    kRowCameo4,
    kRowCameo5,
    kRowCurio,
    kRowPortrait2,
    kRowPortrait3,
    kRowPortrait4,
};

// The names the SD, CAMEO (1/2) and Portrait families answer for the indexes 0, 1 and 2.
constexpr const char* kSharedModelNames[] = {"SD", "CAMEO", "Portrait"};

}  // namespace

void CDV_VrimSilhouetteFamily::FlipOrigin(double& x, double& y)
{
    const CDV_VrimPageRotation& page = GetPageRotation();
    if (page.m_nRotation != 0)
        return;
    CDV_VrimCutterSettings* settings = GetCurrentSettings();
    const double uy = settings ? static_cast<double>(settings->m_nUnitsPerInchY) : 1016.0;
    const double oldX = x;
    x = uy * page.m_dHeight - y;
    y = oldX;
}

// ---------------------------------------------------------------- SD, CAMEO (1/2), Portrait

CDV_VrimCutter_Silhouette::CDV_VrimCutter_Silhouette()
    : CDV_VrimCutter_Silhouette(kVrimSilhouetteFamilyRows[kRowSd], 0)
{
}

CDV_VrimCutter_Silhouette::CDV_VrimCutter_Silhouette(const TDV_VrimFamilyRow& row, int64_t startIndex)
    : m_Settings(this, "Silhouette"), m_nStartIndex(startIndex)
{
    SetRow(row);
    AddSettings(&m_Settings);
    m_pFallback = &m_Settings;
    m_nSubModelIndex = startIndex;
}

CDV_VrimCutter_Silhouette::~CDV_VrimCutter_Silhouette() = default;

void CDV_VrimCutter_Silhouette::GetModelName(CDV_String& out)
{
    if (m_nSubModelIndex >= 0 && m_nSubModelIndex < 3)
        out.Assign(kSharedModelNames[m_nSubModelIndex]);
}

void CDV_VrimCutter_Silhouette::FillModelDropList(CDV_ControlDropList* list)
{
    if (!list)
        return;
    list->ResetContent();
    list->AddString(kSharedModelNames[m_nStartIndex]);
}

void CDV_VrimCutter_Silhouette::SetSubModelIndex(int64_t index)
{
    m_nSubModelIndex = index == 0 ? m_nStartIndex : index;
}

bool CDV_VrimCutter_Silhouette::SelectSubModelByName(const char* name)
{
    if (!name)
        return false;
    for (int64_t i = 0; i < 3; ++i) {
        if (std::strcmp(name, kSharedModelNames[i]) == 0) {
            m_nSubModelIndex = i;
            return true;
        }
    }
    return false;
}

CDV_VrimCutter_SilhouetteCameo::CDV_VrimCutter_SilhouetteCameo()
    : CDV_VrimCutter_Silhouette(kVrimSilhouetteFamilyRows[kRowCameo], 1)
{
}

CDV_VrimCutter_SilhouettePortrait::CDV_VrimCutter_SilhouettePortrait()
    : CDV_VrimCutter_Silhouette(kVrimSilhouetteFamilyRows[kRowPortrait], 2)
{
}

// ---------------------------------------------------------------- one fixed machine

CDV_VrimCutter_SilhouetteCameo3::CDV_VrimCutter_SilhouetteCameo3()
    : TDV_VrimSilhouetteSingleFamily(kVrimSilhouetteFamilyRows[kRowCameo3], "Silhouette CAMEO 3", "CAMEO 3")
{
}

CDV_VrimCutter_SilhouetteCurio::CDV_VrimCutter_SilhouetteCurio()
    : TDV_VrimSilhouetteSingleFamily(kVrimSilhouetteFamilyRows[kRowCurio], "Silhouette Curio", "Curio")
{
}

CDV_VrimCutter_SilhouettePortrait2::CDV_VrimCutter_SilhouettePortrait2()
    : TDV_VrimSilhouetteSingleFamily(kVrimSilhouetteFamilyRows[kRowPortrait2], "Silhouette Portrait 2", "Portrait 2")
{
}

CDV_VrimCutter_SilhouettePortrait3::CDV_VrimCutter_SilhouettePortrait3()
    : TDV_VrimSilhouetteSingleFamily(kVrimSilhouetteFamilyRows[kRowPortrait3], "Silhouette Portrait 3", "Portrait 3")
{
}

CDV_VrimCutter_SilhouettePortrait4::CDV_VrimCutter_SilhouettePortrait4()
    : TDV_VrimSilhouetteSingleFamily(kVrimSilhouetteFamilyRows[kRowPortrait4], "Silhouette Portrait 4", "Portrait 4")
{
}

// ---------------------------------------------------------------- CAMEO 4 and CAMEO 5

CDV_VrimCutter_SilhouetteCameo4::CDV_VrimCutter_SilhouetteCameo4()
    : m_Cameo4(this, "CAMEO 4"), m_Plus(this, "CAMEO 4 Plus"), m_Pro(this, "CAMEO 4 Pro")
{
    SetRow(kVrimSilhouetteFamilyRows[kRowCameo4]);
    AddSettings(&m_Cameo4);
    AddSettings(&m_Plus);
    AddSettings(&m_Pro);
    m_pFallback = &m_Cameo4;
}

CDV_VrimCutter_SilhouetteCameo4::~CDV_VrimCutter_SilhouetteCameo4() = default;

CDV_VrimCutter_SilhouetteCameo5::CDV_VrimCutter_SilhouetteCameo5()
    : m_Cameo5(this, "CAMEO 5"), m_Plus(this, "CAMEO 5 Plus"), m_Pro(this, "CAMEO 5 Pro"),
      m_Alpha(this, "CAMEO 5 Alpha")
{
    SetRow(kVrimSilhouetteFamilyRows[kRowCameo5]);
    AddSettings(&m_Cameo5);
    AddSettings(&m_Alpha);
    AddSettings(&m_Plus);
    AddSettings(&m_Pro);
    m_pFallback = &m_Cameo5;
}

CDV_VrimCutter_SilhouetteCameo5::~CDV_VrimCutter_SilhouetteCameo5() = default;
