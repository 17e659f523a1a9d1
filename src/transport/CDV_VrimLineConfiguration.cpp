/*
 * Copies line parameters field by field; the copy constructor goes through the assignment, so a
 * field added to the class is copied only once it is listed there.
 */
#include "transport/CDV_VrimLineConfiguration.h"

CDV_VrimLineConfiguration::CDV_VrimLineConfiguration() = default;

// The in-class defaults are set first, so a copy-built object has m_nKept {0, 0}, whatever the
// source holds.
CDV_VrimLineConfiguration::CDV_VrimLineConfiguration(const CDV_VrimLineConfiguration& other)
{
    *this = other;
}

CDV_VrimLineConfiguration& CDV_VrimLineConfiguration::operator=(const CDV_VrimLineConfiguration& other)
{
    if (this == &other)
        return *this;
    m_bFlag = other.m_bFlag;
    m_nFlowControl = other.m_nFlowControl;
    m_nBaudRate = other.m_nBaudRate;
    m_nBi = other.m_nBi;
    m_nParity = other.m_nParity;
    m_nFormat = other.m_nFormat;
    m_nTcpPort = other.m_nTcpPort;
    m_nReadTimeout = other.m_nReadTimeout;
    m_nWriteTimeout = other.m_nWriteTimeout;
    for (int i = 0; i < 3; ++i)
        m_nFurther[i] = other.m_nFurther[i];
    for (int i = 0; i < 2; ++i)
        m_nFurtherOne[i] = other.m_nFurtherOne[i];
    m_strAddress = other.m_strAddress;
    // m_strSecond is passed over before this loop, as m_nKept is above: a target holding {7, 9}
    // there keeps it.
    for (int i = 0; i < 4; ++i)
        m_strLineIds[i] = other.m_strLineIds[i];
    m_bFlag2 = other.m_bFlag2;
    m_nTail[0] = other.m_nTail[0];
    m_nTail[1] = other.m_nTail[1];
    m_bTailFlag1 = other.m_bTailFlag1;
    m_bTailFlag2 = other.m_bTailFlag2;
    return *this;
}
