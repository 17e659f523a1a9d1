// The header comments of a PostScript or EPS file, read before the run.
#pragma once

#include <cstdint>

struct CDV_PostscriptVM_DocumentHeader
{
    int64_t m_nLanguageLevel = 0;
    int64_t m_nBoundingBox[4] = {0, 0, 0, 0};        // llx, lly, urx, ury (reals truncated)
    double m_dHiResBoundingBox[4] = {0.0, 0.0, 0.0, 0.0};
};

using CDV_PostscriptVM_EpsHeader = CDV_PostscriptVM_DocumentHeader;
