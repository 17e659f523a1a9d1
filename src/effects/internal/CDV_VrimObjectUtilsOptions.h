// The options the workspace hands to the run of the flatten and divide utilities.
#pragma once

#include <cstdint>

struct CDV_VrimObjectUtilsOptions
{
    // Tolerance in hundredths (20 means 0.2).
    int64_t m_nPrecision = 20;
    // Handed on by the flatten run as the option value 2 when set, 0 when clear.
    uint8_t m_bFirstFlag = 1;
    // Read by the divide run: delete the source after a divide that produced results.
    uint8_t m_bDeleteSources = 1;
    // Read by the divide run: add each result folder to the utility's result list.
    uint8_t m_bAddResults = 1;

    // Precision 20 and the three flags set.
    static void Init(CDV_VrimObjectUtilsOptions& options);
    // The precision as the runs use it (hundredths to units).
    double GetTolerance() const { return static_cast<double>(m_nPrecision) / 100.0; }
};
