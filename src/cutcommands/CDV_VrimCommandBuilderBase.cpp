/*
 * Holds the state that command builders share: the current and first tool data, the log target and
 * the bounding box.
 */
#include "cutcommands/CDV_VrimCommandBuilderBase.h"

#include "foundation/CDV_TransportLog.h"

CDV_VrimCommandBuilderBase::CDV_VrimCommandBuilderBase(const CDV_VrimCutterSettings* settings)
    : m_pSettings(settings)
{
}

void CDV_VrimCommandBuilderBase::SetToolData(CDV_VrimBuilderToolData* tool)
{
    m_pToolData = tool;
    if (!m_pFirstToolData)
        m_pFirstToolData = tool;
}

// The text is kept in a member, so the returned pointer holds only until the next call changes it.
const char* CDV_VrimCommandBuilderBase::GetLogTarget() const
{
    if (!m_pLog || m_pLog->IsEmpty())
        return nullptr;
    m_strLogTarget = m_pLog->GetPathString();
    return m_strLogTarget.c_str();
}

void CDV_VrimCommandBuilderBase::WidenBounds(double x, double y)
{
    // The tests are independent because the first point after StartBounds has to set both the
    // minimum and the maximum.
    if (x < m_Bounds.minX)
        m_Bounds.minX = x;
    if (x > m_Bounds.maxX)
        m_Bounds.maxX = x;
    if (y < m_Bounds.minY)
        m_Bounds.minY = y;
    if (y > m_Bounds.maxY)
        m_Bounds.maxY = y;
}

void CDV_VrimCommandBuilderBase::WidenBounds(const CDV_VrimBuilderBounds& box)
{
    WidenBounds(box.minX, box.minY);
    WidenBounds(box.maxX, box.maxY);
}

void CDV_VrimCommandBuilderBase::StartBounds()
{
    m_Bounds.minX = m_Bounds.minY = 9999999.0;
    m_Bounds.maxX = m_Bounds.maxY = -9999999.0;
}
