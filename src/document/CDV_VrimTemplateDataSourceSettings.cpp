/*
 * Setters that refuse values out of range, leaving the record unchanged, and adjust the fields
 * that depend on an accepted one.
 */
#include "document/CDV_VrimDocumentRecords.h"

bool CDV_VrimTemplateDataSourceSettings::SetPageCount(int64_t n)
{
    if (n <= 0)
        return false;
    m_nPageCount = n;
    // With pages 6 to 8 selected, a count of 4 turns the zero-based range into 3 to 3.
    if (m_nRangeFrom >= n)
        m_nRangeFrom = n - 1;
    if (m_nRangeTo >= n)
        m_nRangeTo = n - 1;
    return true;
}

bool CDV_VrimTemplateDataSourceSettings::SetStartRecord(int64_t n)
{
    if (n <= 0)
        return false;
    m_nStartRecord = n;
    return true;
}

bool CDV_VrimTemplateDataSourceSettings::SetCopiesPerPage(int64_t n)
{
    if (n <= 0)
        return false;
    // Larger values are cut to the grid: 10 on 3 x 2 becomes 6.
    m_nCopiesPerPage = n < m_nColumns * m_nRows ? n : m_nColumns * m_nRows;
    return true;
}

bool CDV_VrimTemplateDataSourceSettings::SetColumns(int64_t n)
{
    if (n <= 0)
        return false;
    m_nColumns = n;
    // Refills the grid, so a smaller copy count must be set afterwards.
    m_nCopiesPerPage = n * m_nRows;
    return true;
}

bool CDV_VrimTemplateDataSourceSettings::SetRows(int64_t n)
{
    if (n <= 0)
        return false;
    m_nRows = n;
    m_nCopiesPerPage = n * m_nColumns;
    return true;
}

bool CDV_VrimTemplateDataSourceSettings::SetRangeMode(int32_t mode)
{
    if (mode < 0 || mode > 2)
        return false;
    m_nRangeMode = mode;
    return true;
}

bool CDV_VrimTemplateDataSourceSettings::SetRangeFrom(int64_t n)
{
    if (n < 0 || n >= m_nPageCount)
        return false;
    m_nRangeFrom = n;
    // Pulls the end along, whereas SetRangeTo refuses an end before the start; set the start
    // first.
    if (m_nRangeTo < n)
        m_nRangeTo = n;
    return true;
}

bool CDV_VrimTemplateDataSourceSettings::SetRangeTo(int64_t n)
{
    if (n < m_nRangeFrom || n >= m_nPageCount)
        return false;
    m_nRangeTo = n;
    return true;
}

int64_t CDV_VrimTemplateDataSourceSettings::GetPagesToGenerate() const
{
    // Both ends count: 2 to 5 is 4 pages.
    if (m_nRangeMode == 2)
        return m_nRangeTo - m_nRangeFrom + 1;
    if (m_nRangeMode == 1)
        return 1;
    return m_nPageCount;
}
