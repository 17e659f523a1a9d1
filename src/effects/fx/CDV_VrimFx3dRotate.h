// The 3-D rotate effect: turns the selection in space about its centre and draws it back onto the
// page, with an optional perspective; and the perspective effect, the same turn dropped flat.
#pragma once

#include "effects/internal/fx/CDV_VrimFx.h"
#include "effects/fx/CDV_VrimFxDialog.h"
#include "effects/internal/fx/CDV_VrimTranslateCurve.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlSlider.h"

// An angle folded into -360 to 360 the way repeated turns of 360 would fold it (450 gives 90,
// -725 gives -5, 720 gives 360); false for a value that is not finite.
bool FoldAngle360(double& angle);

class CDV_VrimFx3dRotateSettings : public CDV_VrimFxSettings
{
public:
    // Any finite angle, folded; a value that is not finite is refused.
    bool SetAngleX(double degrees);
    bool SetAngleY(double degrees);
    bool SetAngleZ(double degrees);
    // 0 to 100 inclusive; anything else is refused and leaves the value.
    bool SetPerspective(double perspective);

    double m_dAngleX = 0.0;
    double m_dAngleY = 0.0;
    double m_dAngleZ = 0.0;
    double m_dPerspective = 0.0;
};

class CDV_VrimTranslateCurve_3dRotate : public CDV_VrimTranslateCurve
{
public:
    ~CDV_VrimTranslateCurve_3dRotate() override;
    // Turns about the centre; with perspective the turned point is seen from the eye distance
    // D = S / 2 + (100 - perspective) / 100 · S (S the larger side of the bounds). A point at or
    // behind the eye (rz + D at most a thousandth of D) has no image.
    bool MapPoint(double& outX, double& outY, double x, double y) override;

    double m_dAngleX = 0.0;
    double m_dAngleY = 0.0;
    double m_dAngleZ = 0.0;
    double m_dPerspective = 0.0;
};

class CDV_VrimFx3dRotate : public CDV_VrimFx
{
public:
    ~CDV_VrimFx3dRotate() override;
    bool Calculate() override;

    CDV_VrimFx3dRotateSettings m_settings;
    CDV_VrimTranslateCurve_3dRotate m_mapper;
};

class CDV_VrimFxPerspectiveSettings : public CDV_VrimFxSettings
{
public:
    // Any finite value is stored; a value that is not finite is refused.
    bool SetAngleX(double degrees);
    bool SetAngleY(double degrees);
    bool SetAngleZ(double degrees);

    double m_dAngleX = 0.0;
    double m_dAngleY = 0.0;
    double m_dAngleZ = 0.0;
};

class CDV_VrimTranslateCurve_Perspective : public CDV_VrimTranslateCurve
{
public:
    ~CDV_VrimTranslateCurve_Perspective() override;
    // The turned point with its depth dropped.
    bool MapPoint(double& outX, double& outY, double x, double y) override;

    double m_dAngleX = 0.0;
    double m_dAngleY = 0.0;
    double m_dAngleZ = 0.0;
};

class CDV_VrimFxPerspective : public CDV_VrimFx
{
public:
    ~CDV_VrimFxPerspective() override;
    bool Calculate() override;

    CDV_VrimFxPerspectiveSettings m_settings;
    CDV_VrimTranslateCurve_Perspective m_mapper;
};

class CDV_VrimFxDialog_3dRotate : public CDV_VrimFxDialog
{
public:
    CDV_VrimFxDialog_3dRotate(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection);

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool ControlsToData() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnEditEnd(int64_t id) override;

    CDV_VrimFx3dRotate* GetRotate() const { return static_cast<CDV_VrimFx3dRotate*>(m_pFx); }

    CDV_ControlEditBox m_editX;
    CDV_ControlEditBox m_editY;
    CDV_ControlEditBox m_editZ;
    CDV_ControlEditBox m_editPerspective;
    CDV_ControlSlider m_sliderX;
    CDV_ControlSlider m_sliderY;
    CDV_ControlSlider m_sliderZ;
    CDV_ControlSlider m_sliderPerspective;

private:
    // The field and slider of an id ("eOfx" … "ePer" or "sOfx" … "sPer"); false for another id.
    bool FindPair(int64_t id, int& index) const;
    bool Store(int index, double value);
    double Value(int index) const;
    CDV_ControlEditBox* Field(int index);
    CDV_ControlSlider* Slider(int index);
};

class CDV_VrimFxDialog_Perspective : public CDV_VrimFxDialog
{
public:
    CDV_VrimFxDialog_Perspective(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection);

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool ControlsToData() override;
    int64_t OnEditEnd(int64_t id) override;

    CDV_VrimFxPerspective* GetPerspective() const { return static_cast<CDV_VrimFxPerspective*>(m_pFx); }

    CDV_ControlEditBox m_editX;
    CDV_ControlEditBox m_editY;
    CDV_ControlEditBox m_editZ;

private:
    bool StoreField(CDV_ControlEditBox& field);
};
