/*
 * Shifts points vertically by a sine of their horizontal position; Calculate hands the settings to
 * the mapper before it translates the inputs.
 */
#include "effects/fx/CDV_VrimFxWave.h"

#include <cmath>
#include <numbers>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "effects/internal/fx/CDV_VrimFxGuides.h"

bool CDV_VrimFxWaveSettings::SetCycles(double x)
{
    if (!std::isfinite(x) || x < 0.0)
        return false;
    m_dCycles = x;
    return true;
}

bool CDV_VrimFxWaveSettings::SetAmplitude(double x)
{
    if (!std::isfinite(x))
        return false;
    m_dAmplitude = x;
    return true;
}

double WaveDisplacement(double x, double cycles, double amplitude, double scale)
{
    // Position divided by scale gives inches, and inches times cycles gives turns. With 0.1 cycles
    // and amplitude 0.2, x = 2.5 inches is a quarter turn and y grows by the full 0.2 inch.
    return amplitude * scale * std::sin(x * (360.0 / scale) * std::numbers::pi / 180.0 * cycles);
}

bool CDV_VrimTranslateCurve_Wave::MapPoint(double& outX, double& outY, double x, double y)
{
    // The wave is tied to the page, not to the selection.
    m_centre = CDV_Point(0.0, 0.0);
    outX = x;
    outY = y + WaveDisplacement(x, m_dCycles, m_dAmplitude, g_dUnitsPerInch);
    return true;
}

CDV_VrimFxWave::~CDV_VrimFxWave() = default;

bool CDV_VrimFxWave::Calculate()
{
    ClearResults();
    m_mapper.SetWave(m_settings.m_dCycles, m_settings.m_dAmplitude);
    TranslateInputs(m_mapper);
    return true;
}
