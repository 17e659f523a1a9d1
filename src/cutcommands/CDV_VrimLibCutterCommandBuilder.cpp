/*
 * Records cutter moves, lines and curves in call order as heap objects that the builder owns until
 * Reset or destruction. EndPath closes off a path, and for a closed one first repeats its
 * beginning, found by searching back to the latest move. Each closed path therefore needs its own
 * Move before its cuts.
 */
#include "cutcommands/CDV_VrimLibCutterCommandBuilder.h"

#include <cmath>

#include "cutcommands/CDV_VrimCurveSteps.h"

CDV_VrimLibCutterCommandBuilder::CDV_VrimLibCutterCommandBuilder(const CDV_VrimCutterSettings* settings)
    : CDV_VrimCommandBuilderBase(settings)
{
}

CDV_VrimLibCutterCommandBuilder::~CDV_VrimLibCutterCommandBuilder()
{
    Reset();
}

void CDV_VrimLibCutterCommandBuilder::Reset()
{
    for (CDV_VrimLibCutterCommand* record : m_Records)
        delete record;
    m_Records.clear();
    // Both pointers alias records just deleted, so they must be cleared along with the list.
    m_pLastRecord = nullptr;
    m_pLastMove = nullptr;
}

bool CDV_VrimLibCutterCommandBuilder::Begin()
{
    Reset();
    return true;
}

void CDV_VrimLibCutterCommandBuilder::Add(CDV_VrimLibCutterCommand* record)
{
    m_Records.push_back(record);
    m_pLastRecord = record;
}

void CDV_VrimLibCutterCommandBuilder::Move(double x, double y)
{
    auto* move = new CDV_VrimLibCutterCommandMove(x, y);
    Add(move);
    m_pLastMove = move;
}

void CDV_VrimLibCutterCommandBuilder::CutLine(double x0, double y0, double x1, double y1)
{
    Add(new CDV_VrimLibCutterCommandCutLine(x0, y0, x1, y1));
}

void CDV_VrimLibCutterCommandBuilder::CutCurve(double x0, double y0, double x1, double y1, double x2, double y2,
                                               double x3, double y3)
{
    Add(new CDV_VrimLibCutterCommandCutCurve({x0, y0}, {x1, y1}, {x2, y2}, {x3, y3}));
}

void CDV_VrimLibCutterCommandBuilder::EndPath(bool closed)
{
    // With nothing recorded, not even an EndCut is added.
    if (m_Records.empty())
        return;
    if (closed && m_pLastMove)
    {
        size_t start = m_Records.size();
        for (size_t i = m_Records.size(); i-- > 0;)
        {
            if (m_Records[i] == m_pLastMove)
            {
                start = i + 1;
                break;
            }
        }
        // Fixed before cloning, so the appended copies are not walked themselves; a path shorter
        // than the overcut is repeated just once.
        const size_t end = m_Records.size();
        CDV_Point previous = m_pLastMove->m_pt;
        double length = 0.0;
        // Whole records are repeated, never split: with 80-unit lines the length runs 80, 160,
        // 240, so three are cloned.
        for (size_t i = start; i < end && length < kLibCutterOvercut; ++i)
        {
            const CDV_VrimLibCutterCommand* record = m_Records[i];
            if (record->GetKind() == kVrimLibCutterCutLine)
            {
                const auto* line = static_cast<const CDV_VrimLibCutterCommandCutLine*>(record);
                // Measured from the previous end point, not from the line's own start.
                length += std::hypot(line->m_ptEnd.x - previous.x, line->m_ptEnd.y - previous.y);
                previous = line->m_ptEnd;
            }
            else if (record->GetKind() == kVrimLibCutterCutCurve)
            {
                const auto* curve = static_cast<const CDV_VrimLibCutterCommandCutCurve*>(record);
                const CDV_VrimCubic cubic(curve->m_p[0].x, curve->m_p[0].y, curve->m_p[1].x, curve->m_p[1].y,
                                          curve->m_p[2].x, curve->m_p[2].y, curve->m_p[3].x, curve->m_p[3].y);
                length += cubic.LengthApprox();
                previous = curve->m_p[3];
            }
            // Cloned because Reset deletes each entry, so one record must not be listed twice.
            Add(record->Clone());
        }
    }
    Add(new CDV_VrimLibCutterCommandEndCut);
}
