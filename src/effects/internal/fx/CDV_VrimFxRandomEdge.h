// The random edge effect: outlines are roughened. Every straight run is cut into steps of a fixed
// length and redrawn through the middles of the steps, each pushed sideways by a random amount up
// to a maximum, while sharp corners are kept exactly. Curves pass unroughened.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "effects/internal/fx/CDV_VrimFx.h"
#include "effects/internal/fx/CDV_VrimTranslateCurve.h"
#include "geometry/CDV_Point.h"

// Largest push and step length, inches.
class CDV_VrimFxRandomEdgeSettings : public CDV_VrimFxSettings
{
public:
    ~CDV_VrimFxRandomEdgeSettings() override = default;
    // 0 or more.
    bool SetMaximum(double x);
    // Above 0: a step of 0 would never advance along the outline.
    bool SetFrequency(double x);

    double m_dMaximum = 0.1;
    double m_dFrequency = 0.1;
};

// Whether the turn at an anchor (direction of Q→N minus that of P→Q, in [0, 360)) makes it a
// corner: 30 to 100 or 250 to 330 degrees, inclusive.
bool IsRandomEdgeCorner(const CDV_Point& p, const CDV_Point& q, const CDV_Point& n);

class CDV_VrimTranslateCurve_Random : public CDV_VrimTranslateCurve
{
public:
    CDV_VrimTranslateCurve_Random();
    ~CDV_VrimTranslateCurve_Random() override = default;
    bool MapPoint(double& outX, double& outY, double x, double y) override;
    void TranslateSubpath(const CDV_VrimSubpath* subpath) override;
    void MoveTo(double x, double y) override;
    void CurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) override;
    // A line to (x, y) walked in steps; a corner is drawn exactly.
    virtual void RoughLineTo(bool corner, double x, double y);

    // Restarts the generator of the pushes.
    void SetSeed(uint32_t seed) { m_random.seed(seed); }

    double m_dStep = 10.0;  // path units
    double m_dMaximum = 10.0;  // path units
    CDV_Point m_stepPoint;
    double m_dRunLength = 0.0;
    CDV_Point m_previous;

private:
    // A whole number from 0 to 100.
    int NextPercent();

    std::mt19937 m_random;
};

class CDV_VrimFxRandomEdge : public CDV_VrimFx
{
public:
    CDV_VrimFxRandomEdge() = default;
    ~CDV_VrimFxRandomEdge() override;
    bool Calculate() override;
    void OnResultCreated(CDV_VrimObjectShape* shape) override;

    // Makes the pushes repeatable (tests); otherwise every effect draws from a fresh seed.
    void SetSeed(uint32_t seed) { m_mapper.SetSeed(seed); }

    CDV_VrimFxRandomEdgeSettings m_settings;
    CDV_VrimTranslateCurve_Random m_mapper;
};
