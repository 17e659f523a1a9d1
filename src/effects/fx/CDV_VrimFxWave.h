// The wave effect: every point moves up or down by a sine of its horizontal page position, so
// horizontal lines become sine waves. Results replace their inputs in place (the frame's apply).
#pragma once

#include "effects/internal/fx/CDV_VrimFx.h"
#include "effects/internal/fx/CDV_VrimTranslateCurve.h"

// Cycles per inch of horizontal position (not negative) and crest height in inches (any sign).
class CDV_VrimFxWaveSettings : public CDV_VrimFxSettings
{
public:
    ~CDV_VrimFxWaveSettings() override = default;
    // Refuses a negative or non-finite value (0 is accepted).
    bool SetCycles(double x);
    // Refuses only a non-finite value.
    bool SetAmplitude(double x);

    double m_dCycles = 0.1;
    double m_dAmplitude = 0.2;
};

// y' = y + A·s·sin(2π·c·x / s), s the document scale; the phase starts at page x = 0.
double WaveDisplacement(double x, double cycles, double amplitude, double scale);

class CDV_VrimTranslateCurve_Wave : public CDV_VrimTranslateCurve
{
public:
    ~CDV_VrimTranslateCurve_Wave() override = default;
    bool MapPoint(double& outX, double& outY, double x, double y) override;
    void SetWave(double cycles, double amplitude)
    {
        m_dCycles = cycles;
        m_dAmplitude = amplitude;
    }

    double m_dCycles = 0.1;
    double m_dAmplitude = 0.2;
};

class CDV_VrimFxWave : public CDV_VrimFx
{
public:
    CDV_VrimFxWave() = default;
    ~CDV_VrimFxWave() override;
    bool Calculate() override;

    CDV_VrimFxWaveSettings m_settings;
    CDV_VrimTranslateCurve_Wave m_mapper;
};
