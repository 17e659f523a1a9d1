// The tuna can effect: the design wrapped round an upright cylinder seen slightly from above or
// below, like a label on a can. The preview also shows the can's rim, bottom and side edges.
#pragma once

#include "effects/internal/fx/CDV_VrimFx.h"
#include "effects/internal/fx/CDV_VrimTranslateCurve.h"

class CDV_VrimFxTunaCan;
class CDV_VrimPathList;

class CDV_VrimFxTunaCanSettings : public CDV_VrimFxSettings
{
public:
    ~CDV_VrimFxTunaCanSettings() override = default;

    // Brings the tilt into (−360, 360), keeping its sign; false (unchanged) when not finite.
    bool SetTilt(double degrees);
    // Inches; refused when 0 or less.
    bool SetDiameter(double inches);

    double m_dTilt = -10.0;  // degrees
    double m_dDiameter = 3.0;  // inches
};

class CDV_VrimTranslateCurve_TunaCan : public CDV_VrimTranslateCurve
{
public:
    explicit CDV_VrimTranslateCurve_TunaCan(CDV_VrimFxTunaCan* owner) : m_pOwner(owner) {}
    ~CDV_VrimTranslateCurve_TunaCan() override = default;
    bool MapPoint(double& outX, double& outY, double x, double y) override;

    CDV_VrimFxTunaCan* m_pOwner = nullptr;  // not owned
};

class CDV_VrimFxTunaCan : public CDV_VrimFx
{
public:
    CDV_VrimFxTunaCan() : m_mapper(this) {}
    ~CDV_VrimFxTunaCan() override;
    bool Calculate() override;
    // The frame's preview with the can's outline appended (which it consumes).
    CDV_VrimObjectGroup* BuildPreview(int copyFlags) override;

    // The rim, bottom and side edges before mapping, into m_pGuides.
    void BuildGuides();

    CDV_VrimFxTunaCanSettings m_settings;
    CDV_VrimTranslateCurve_TunaCan m_mapper;
    CDV_VrimPathList* m_pGuides = nullptr;  // owned
};
