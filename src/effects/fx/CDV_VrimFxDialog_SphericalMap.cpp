/*
 * Lets the user set a sphere's radius, three whole-number rotations and a clip switch, and keeps
 * them in the settings of the effect that InitControls installs. DataToControls derives a starting
 * radius from the selection's bounds and fills the fields. From then on, OnEditEnd and OnCommand
 * store single changes and update the preview, while ControlsToData reads everything at once. Only
 * the radius is converted between inches and the shown unit.
 */
#include "effects/fx/CDV_VrimFxDialog_SphericalMap.h"

#include <algorithm>

#include "effects/internal/fx/CDV_VrimFxFieldText.h"
#include "effects/fx/CDV_VrimFxSphericalMap.h"

CDV_VrimFxDialog_SphericalMap::CDV_VrimFxDialog_SphericalMap(CDV_VrimFxWorkspace* workspace,
                                                             CDV_VrimSelection* selection)
    : CDV_VrimFxDialog(workspace, selection)
{
    m_nFxKind = kVrimFxKindSphericalMap;
}

CDV_VrimFxDialog_SphericalMap::~CDV_VrimFxDialog_SphericalMap() = default;

// The cast is unchecked, so it is valid only once InitControls has put a spherical map effect in
// m_pFx.
CDV_VrimFxSphericalMap* CDV_VrimFxDialog_SphericalMap::GetSphere() const
{
    return static_cast<CDV_VrimFxSphericalMap*>(m_pFx);
}

bool CDV_VrimFxDialog_SphericalMap::AttachControls()
{
    CDV_VrimFxDialog::AttachControls();
    AttachControl(kVrimFxTagSphereRadius, &m_editRadius);
    AttachControl(kVrimFxTagSphereRotateX, &m_editRotateX);
    AttachControl(kVrimFxTagSphereRotateY, &m_editRotateY);
    AttachControl(kVrimFxTagSphereRotateZ, &m_editRotateZ);
    AttachControl(kVrimFxTagSphereClip, &m_checkClip);
    return true;
}

bool CDV_VrimFxDialog_SphericalMap::InitControls()
{
    CDV_VrimFxDialog::InitControls();
    AdoptEffect(new CDV_VrimFxSphericalMap());
    SetUpField(m_editRadius, kVrimFxFieldDecimalSigned, 0.01, 100.0, 1.0);
    for (CDV_ControlEditBoxMeasure* field : {&m_editRotateX, &m_editRotateY, &m_editRotateZ})
        SetUpField(*field, kVrimFxFieldWholeSigned, -360.0, 360.0, 5.0);
    return true;
}

void CDV_VrimFxDialog_SphericalMap::ShowRadius()
{
    m_editRadius.SetDouble(0, 3, GetSphere()->m_settings.m_dRadius * m_dUnitFactor);
}

void CDV_VrimFxDialog_SphericalMap::DataToControls()
{
    // The units come first because ShowRadius multiplies by m_dUnitFactor.
    SetUnits(GetDocumentUnitIndex());
    CDV_VrimFxSphericalMapSettings& s = GetSphere()->m_settings;
    const CDV_Box2d& box = GetSphere()->GetBoundsInches();
    // Bounds of 4 by 2 inches give a radius of 2, shown as 50.8 in millimetres. Each call replaces
    // the earlier radius this way, but keeps the rotations.
    s.SetRadius(std::max(box.maxX - box.minX, box.maxY - box.minY) / 2.0);
    ShowRadius();
    ShowFxWholeNumber(m_editRotateX, s.m_nRotateX);
    ShowFxWholeNumber(m_editRotateY, s.m_nRotateY);
    ShowFxWholeNumber(m_editRotateZ, s.m_nRotateZ);
    m_checkClip.SetCheck(s.m_bClipBack);
    UpdatePreviewIfAuto();
}

void CDV_VrimFxDialog_SphericalMap::StoreRotations()
{
    CDV_VrimFxSphericalMapSettings& s = GetSphere()->m_settings;
    ReadFxWholeNumber(m_editRotateX, s.m_nRotateX);
    ReadFxWholeNumber(m_editRotateY, s.m_nRotateY);
    ReadFxWholeNumber(m_editRotateZ, s.m_nRotateZ);
}

bool CDV_VrimFxDialog_SphericalMap::ControlsToData()
{
    CDV_VrimFxSphericalMapSettings& s = GetSphere()->m_settings;
    double radius = 0.0;
    // An empty radius field is not an error and keeps the stored radius. A refused radius returns
    // before the rotations and the clip state are touched.
    if (m_editRadius.GetDouble(radius) && !s.SetRadius(radius / m_dUnitFactor))
        return false;
    StoreRotations();
    // A box without its window has no state to give.
    if (m_checkClip.IsAttached())
        s.m_bClipBack = m_checkClip.GetCheck() != 0;
    return true;
}

int64_t CDV_VrimFxDialog_SphericalMap::OnCommand(int64_t id, int64_t* result)
{
    if (const int64_t handled = CDV_VrimFxDialog::OnCommand(id, result))
        return handled;
    if (id != kVrimFxTagSphereClip)
        return 0;
    GetSphere()->m_settings.m_bClipBack = m_checkClip.GetCheck() != 0;
    UpdatePreviewIfAuto();
    return 1;
}

int64_t CDV_VrimFxDialog_SphericalMap::OnEditEnd(int64_t id)
{
    if (id == kVrimFxTagSphereRadius) {
        double radius = 0.0;
        // On a refusal the field is redrawn from the settings and the preview is left alone.
        if (m_editRadius.GetDouble(radius) && !GetSphere()->m_settings.SetRadius(radius / m_dUnitFactor)) {
            ShowRadius();
            return 0;
        }
    } else if (id == kVrimFxTagSphereRotateX || id == kVrimFxTagSphereRotateY || id == kVrimFxTagSphereRotateZ) {
        // All three rotations are read again, whichever of them was edited.
        StoreRotations();
    } else {
        return 0;
    }
    UpdatePreviewIfAuto();
    return 1;
}

// The rotation fields hold no lengths, so their unit stays as it is.
void CDV_VrimFxDialog_SphericalMap::OnUnitsChanged(int64_t unit)
{
    m_editRadius.SetUnit(unit, true);
}
