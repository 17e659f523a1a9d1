// The barrel distortion effect: the selection is pinched (positive strength: the middles of the
// box sides move inwards, the corners stay) or bulged (negative: the corners move inwards, the
// middles stay) inside its common bounding box. The results are collected in a new group
// "<barreldistort>" that replaces the inputs.
#pragma once

#include <cstdint>

#include "effects/internal/fx/CDV_VrimFx.h"
#include "effects/internal/fx/CDV_VrimTranslateCurve.h"
#include "geometry/CDV_Point.h"

class CDV_VrimFxBarrelDistortion;

// Strength in whole percent, −100 to 100.
class CDV_VrimFxBarrelDistortionSettings : public CDV_VrimFxSettings
{
public:
    ~CDV_VrimFxBarrelDistortionSettings() override = default;
    bool SetStrength(int64_t n);

    int64_t m_nStrength = 10;
};

// The mapping itself: bounds in inches, (cx, cy) the box centre in path units, s the document
// scale. A box side of zero length leaves the point where it is.
bool BarrelDistortPoint(double& outX, double& outY, double x, double y, const CDV_Box2d& boundsInches,
                        double cx, double cy, int64_t strength, double scale);

class CDV_VrimTranslateCurve_BarrelDistortion : public CDV_VrimTranslateCurve
{
public:
    explicit CDV_VrimTranslateCurve_BarrelDistortion(CDV_VrimFxBarrelDistortion* owner) : m_pOwner(owner) {}
    ~CDV_VrimTranslateCurve_BarrelDistortion() override = default;
    bool MapPoint(double& outX, double& outY, double x, double y) override;

    CDV_VrimFxBarrelDistortion* m_pOwner = nullptr;  // not owned
};

class CDV_VrimFxBarrelDistortion : public CDV_VrimFx
{
public:
    CDV_VrimFxBarrelDistortion() : m_mapper(this) {}
    ~CDV_VrimFxBarrelDistortion() override;
    bool Calculate() override;
    CDV_VrimObjectGroup* BuildPreview(int copyFlags) override;
    bool Apply() override;

    CDV_VrimFxBarrelDistortionSettings m_settings;
    CDV_VrimTranslateCurve_BarrelDistortion m_mapper;
};
