// The spherical map effect: the selection is wrapped onto the front of a sphere centred on it,
// the sphere is turned about three axes and drawn flat onto the page. Optionally the parts that
// turn to the back are hidden and the result is cut at the sphere's outline.
#pragma once

#include <cstdint>

#include "effects/internal/fx/CDV_VrimFx.h"
#include "effects/internal/fx/CDV_VrimTranslateCurve.h"

class CDV_VrimFxSphericalMap;
class CDV_VrimPathList;

class CDV_VrimFxSphericalMapSettings : public CDV_VrimFxSettings
{
public:
    ~CDV_VrimFxSphericalMapSettings() override = default;
    // Above 0.
    bool SetRadius(double radius);

    double m_dRadius = 1.0;  // inches
    int64_t m_nRotateX = 0;  // whole degrees
    int64_t m_nRotateY = 0;
    int64_t m_nRotateZ = 0;
    bool m_bClipBack = true;
};

class CDV_VrimTranslateCurve_SphericalMap : public CDV_VrimTranslateCurve
{
public:
    explicit CDV_VrimTranslateCurve_SphericalMap(CDV_VrimFxSphericalMap* owner) : m_pOwner(owner) {}
    ~CDV_VrimTranslateCurve_SphericalMap() override = default;
    bool MapPoint(double& outX, double& outY, double x, double y) override;
    // Forgets the side of the previous point and both counts.
    virtual void ResetCounters();

    int64_t m_nFrontCount = 0;
    int64_t m_nBackCount = 0;
    CDV_VrimFxSphericalMap* m_pOwner = nullptr;  // not owned
    int m_nSide = 0;  // of the previous point: -1 back, 0 none yet, 1 front
};

class CDV_VrimFxSphericalMap : public CDV_VrimFx
{
public:
    CDV_VrimFxSphericalMap() : m_mapper(this) {}
    ~CDV_VrimFxSphericalMap() override;
    bool Calculate() override;
    // The frame's preview plus the sphere's outline, unfilled and dashed.
    CDV_VrimObjectGroup* BuildPreview(int copyFlags) override;

    CDV_VrimFxSphericalMapSettings m_settings;
    CDV_VrimTranslateCurve_SphericalMap m_mapper;
    CDV_VrimPathList* m_pOutline = nullptr;  // owned; one closed circle

private:
    // The part of the result inside the outline; false when the cut yields nothing.
    bool ClipToOutline(CDV_VrimPathList* result);
};
