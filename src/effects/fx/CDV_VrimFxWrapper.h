// The wrap effect: a flat design bent onto the unrolled side of a tapered vessel (a truncated
// cone), an annular sector, or a rectangle for a cylinder, with the side's outline as an optional
// template. The result is a new group "<wrapper>" in place of the inputs.
#pragma once

#include <cstdint>

#include "effects/internal/fx/CDV_VrimFx.h"
#include "effects/internal/fx/CDV_VrimTranslateCurve.h"

class CDV_VrimFxWrapper;
class CDV_VrimPathList;

// Sizes in inches. Setters refuse (and change nothing) what gives no vessel.
class CDV_VrimFxWrapperSettings : public CDV_VrimFxSettings
{
public:
    ~CDV_VrimFxWrapperSettings() override = default;

    bool SetTopDiameter(double x);
    bool SetBottomDiameter(double x);
    bool SetTopRadius(double x);
    bool SetBottomRadius(double x);
    bool SetTopCircumference(double x);
    bool SetBottomCircumference(double x);
    double GetTopDiameter() const { return m_dTopDiameter; }
    double GetTopRadius() const { return m_dTopDiameter * 0.5; }
    double GetTopCircumference() const;
    double GetBottomDiameter() const { return m_dBottomDiameter; }
    double GetBottomRadius() const { return m_dBottomDiameter * 0.5; }
    double GetBottomCircumference() const;
    bool SetSlantHeight(double x);
    bool SetVerticalHeight(double h);
    double GetSlantHeight() const { return m_dSlantHeight; }
    double GetVerticalHeight() const;
    bool SetOffsetX(double x);
    bool SetOffsetY(double y);
    bool SetStretchX(double v);
    bool SetStretchY(double v);

    double m_dTopDiameter = 2.25;
    double m_dBottomDiameter = 1.5;
    double m_dSlantHeight = 2.25;
    int64_t m_bAddTemplate = 1;
    double m_dOffsetX = 0.0;
    double m_dOffsetY = 0.0;
    double m_dStretchX = 1.0;
    double m_dStretchY = 1.0;
    int64_t m_bKeepProportions = 1;
    double m_dHeight = 1.0;
    double m_dApexHeight = 1.0;
    double m_dSectorAngle = 0.0;
    double m_dOuterRadius = 1.0;
    double m_dInnerRadius = 1.0;

private:
    // A slant must reach across half the difference of the diameters.
    static bool IsVessel(double top, double bottom, double slant);
};

class CDV_VrimTranslateCurve_Wrapper : public CDV_VrimTranslateCurve
{
public:
    explicit CDV_VrimTranslateCurve_Wrapper(CDV_VrimFxWrapper* owner) : m_pOwner(owner) {}
    ~CDV_VrimTranslateCurve_Wrapper() override = default;
    bool MapPoint(double& outX, double& outY, double x, double y) override;

    CDV_VrimFxWrapper* m_pOwner = nullptr;  // not owned
};

class CDV_VrimFxWrapper : public CDV_VrimFx
{
public:
    CDV_VrimFxWrapper() : m_mapper(this) {}
    ~CDV_VrimFxWrapper() override;
    bool Calculate() override;
    // The frame's preview plus the template outline, placed so that the template's centre lies
    // on the selection's centre.
    CDV_VrimObjectGroup* BuildPreview(int copyFlags) override;
    // The group "<wrapper>" of wrapped shapes (and the template when asked for) in place of the
    // inputs, centred on the selection.
    bool Apply() override;
    void OnResultCreated(CDV_VrimObjectShape* shape) override;
    void OnApplied(CDV_VrimPage* page) override;

    // The derived fields: height, apex height, sector angle and radii.
    void ComputeCone();
    // The unrolled side (path units, relative to the apex) into m_pTemplate.
    void BuildTemplate();

    CDV_VrimFxWrapperSettings m_settings;
    CDV_VrimTranslateCurve_Wrapper m_mapper;
    CDV_VrimPathList* m_pTemplate = nullptr;  // owned
};
