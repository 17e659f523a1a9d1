/*
 * Creating a pen takes the next value of a shared counter as its id, while copying and assigning
 * carry the id over, so a copy still counts as the same pen.
 */
#include "document/CDV_VrimPen.h"

int64_t g_nLastPenId = 0;

CDV_VrimPen::CDV_VrimPen() : m_nPenId(++g_nLastPenId) {}

CDV_VrimPen::CDV_VrimPen(const CDV_VrimPen& other)
    : m_nReserved(0),
      m_clrPen(other.m_clrPen),
      m_strName(other.m_strName),
      m_strSetName(other.m_strSetName),
      m_nPenId(other.m_nPenId),
      m_nSetId(other.m_nSetId)
{
}

CDV_VrimPen& CDV_VrimPen::operator=(const CDV_VrimPen& other)
{
    if (this != &other) {
        m_clrPen = other.m_clrPen;
        m_strName = other.m_strName;
        m_strSetName = other.m_strSetName;
        m_nPenId = other.m_nPenId;
        m_nSetId = other.m_nSetId;
    }
    return *this;
}
