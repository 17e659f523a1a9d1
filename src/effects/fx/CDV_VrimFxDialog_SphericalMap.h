// The spherical map window: the sphere's radius, its turns about X, Y and Z, and whether the back
// of the sphere is hidden.
#pragma once

#include "effects/fx/CDV_VrimFxDialog.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimFxSphericalMap;

constexpr int64_t kVrimFxTagSphereRadius = DV_FourCC("eRad");
constexpr int64_t kVrimFxTagSphereRotateX = DV_FourCC("eRtx");
constexpr int64_t kVrimFxTagSphereRotateY = DV_FourCC("eRty");
constexpr int64_t kVrimFxTagSphereRotateZ = DV_FourCC("eRtz");
constexpr int64_t kVrimFxTagSphereClip = DV_FourCC("cClp");

class CDV_VrimFxDialog_SphericalMap : public CDV_VrimFxDialog
{
public:
    CDV_VrimFxDialog_SphericalMap(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection);
    ~CDV_VrimFxDialog_SphericalMap() override;

    bool AttachControls() override;
    bool InitControls() override;
    // The radius starts at half the larger side of the selection.
    void DataToControls() override;
    bool ControlsToData() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnEditEnd(int64_t id) override;
    void OnUnitsChanged(int64_t unit) override;

    CDV_VrimFxSphericalMap* GetSphere() const;

    CDV_ControlEditBoxMeasure m_editRadius;
    CDV_ControlEditBoxMeasure m_editRotateX;
    CDV_ControlEditBoxMeasure m_editRotateY;
    CDV_ControlEditBoxMeasure m_editRotateZ;
    CDV_ControlCheckBox m_checkClip;

private:
    void ShowRadius();
    // Stores the rotation fields that hold whole numbers.
    void StoreRotations();
};
