/*
 * Writes starting values into four fields of an options object passed by reference.
 */
#include "effects/internal/CDV_VrimObjectUtilsOptions.h"

void CDV_VrimObjectUtilsOptions::Init(CDV_VrimObjectUtilsOptions& options)
{
    options.m_nPrecision = 20;
    options.m_bFirstFlag = 1;
    options.m_bDeleteSources = 1;
    options.m_bAddResults = 1;
}
