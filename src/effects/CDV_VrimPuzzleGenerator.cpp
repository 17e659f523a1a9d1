#include "effects/internal/CDV_VrimPuzzleGenerator.h"

#include <cmath>

#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_Crypto.h"

namespace {

constexpr double kUnitsPerInch = 96.0;

double Distance(const CDV_Point& a, const CDV_Point& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The point `length` from `base` along the direction from `from` to `to` (the base itself when
// the direction is undefined).
CDV_Point Along(const CDV_Point& base, const CDV_Point& from, const CDV_Point& to, double length)
{
    const double d = Distance(from, to);
    if (d == 0.0)
        return base;
    return CDV_Point(base.x + (to.x - from.x) / d * length, base.y + (to.y - from.y) / d * length);
}

}  // namespace

bool SetPositiveValue(double& field, double value)
{
    if (!(value > 0))
        return false;
    field = value;
    return true;
}

bool CDV_VrimPuzzleSettings::SetWidth(double value)
{
    return SetPositiveValue(m_dWidth, value);
}

bool CDV_VrimPuzzleSettings::SetCornerRadius(double value)
{
    if (!(value >= 0))
        return false;
    m_dCornerRadius = value;
    return true;
}

bool CDV_VrimPuzzleSettings::SetColumns(int64_t value)
{
    if (value <= 0)
        return false;
    m_nColumns = value;
    return true;
}

bool CDV_VrimPuzzleSettings::SetRows(int64_t value)
{
    if (value <= 0)
        return false;
    m_nRows = value;
    return true;
}

bool CDV_VrimPuzzleSettings::SetVariance(double value)
{
    if (!(value >= 0))
        return false;
    m_dVariance = value;
    return true;
}

void InitPuzzleSettings(CDV_VrimPuzzleSettings& settings)
{
    settings = CDV_VrimPuzzleSettings();
}

CDV_VrimPuzzleGenerator::CDV_VrimPuzzleGenerator(TDV_PuzzleRandom random)
    : m_random(random ? std::move(random) : TDV_PuzzleRandom(&RandomInRange))
{
}

CDV_VrimPuzzleGenerator::~CDV_VrimPuzzleGenerator()
{
    Clear();
}

void CDV_VrimPuzzleGenerator::Clear()
{
    for (auto* lists : {&m_vColumnLines, &m_vRowLines, &m_vColumnChains, &m_vRowChains}) {
        for (Line& line : *lists)
            for (CDV_VrimBezier* b : line)
                delete b;
        lists->clear();
    }
}

std::vector<int64_t> CDV_VrimPuzzleGenerator::Positions(double cell, double jitter, int64_t count, double full)
{
    std::vector<int64_t> positions{0};
    const int64_t dx = static_cast<int64_t>(0.1 * jitter * cell);
    double running = 0.0;
    for (int64_t i = 1; i < count; ++i) {
        running += cell;
        positions.push_back(static_cast<int64_t>(running + static_cast<double>(Draw(dx, -dx))));
    }
    positions.push_back(static_cast<int64_t>(full));
    return positions;
}

CDV_VrimObjectShape* CDV_VrimPuzzleGenerator::Generate(const CDV_VrimPuzzleSettings& settings)
{
    Clear();
    m_settings = settings;
    const double fullW = kUnitsPerInch * m_settings.m_dWidth, fullH = kUnitsPerInch * m_settings.m_dHeight;
    m_dCellWidth = fullW / static_cast<double>(m_settings.m_nColumns);
    m_dCellHeight = fullH / static_cast<double>(m_settings.m_nRows);
    m_vColumnPositions = Positions(m_dCellWidth, m_settings.m_dJitterX, m_settings.m_nColumns, fullW);
    m_vRowPositions = Positions(m_dCellHeight, m_settings.m_dJitterY, m_settings.m_nRows, fullH);

    BuildLines(m_vColumnPositions, m_vRowPositions, static_cast<int64_t>(0.15 * m_dCellWidth), true, m_vColumnLines);
    BuildLines(m_vRowPositions, m_vColumnPositions, static_cast<int64_t>(0.15 * m_dCellHeight), false, m_vRowLines);
    AddKnobs();
    CDV_VrimObjectShape* shape = BuildShape();
    CDV_VrimObject::ResetTransformsRecursive(shape);
    return shape;
}

void CDV_VrimPuzzleGenerator::BuildLines(const std::vector<int64_t>& across, const std::vector<int64_t>& along,
                                         int64_t k, bool vertical, std::vector<Line>& lines)
{
    // Written for a column line (x fixed, running down the rows); a row line swaps the axes.
    auto make = [vertical](double a0, double b0, double a1, double b1, double a2, double b2, double a3, double b3) {
        CDV_VrimBezier* bezier = new CDV_VrimBezier;
        if (vertical)
            bezier->Set(a0, b0, a1, b1, a2, b2, a3, b3);
        else
            bezier->Set(b0, a0, b1, a1, b2, a2, b3, a3);
        return bezier;
    };
    for (size_t c = 1; c + 1 < across.size(); ++c) {
        const double X = static_cast<double>(across[c]);
        Line line;
        for (size_t j = 0; j + 1 < along.size(); ++j) {
            const double y0 = static_cast<double>(along[j]), y1 = static_cast<double>(along[j + 1]);
            const double r = static_cast<double>(Draw(k, -k));
            const double h = y1 - y0, ym = y0 + 0.5 * h, q = 0.2 * h;
            line.push_back(make(X, y0, X, y0 + q, X + r, ym - q, X + r, ym));
            line.push_back(make(X + r, ym, X + r, ym + q, X, y1 - q, X, y1));
        }
        lines.push_back(line);
    }
}

void CDV_VrimPuzzleGenerator::AddKnobs()
{
    for (const Line& line : m_vColumnLines)
        AddColumnKnobs(line);
    for (const Line& line : m_vRowLines)
        AddRowKnobs(line);
}

void CDV_VrimPuzzleGenerator::AddColumnKnobs(const Line& line)
{
    AddKnobsTo(line, true, m_vColumnChains);
}

void CDV_VrimPuzzleGenerator::AddRowKnobs(const Line& line)
{
    AddKnobsTo(line, false, m_vRowChains);
}

void CDV_VrimPuzzleGenerator::AddKnobsTo(const Line& line, bool vertical, std::vector<Line>& chains)
{
    Line chain;
    for (size_t i = 0; i + 1 < line.size(); i += 2) {
        const CDV_VrimBezier& b1 = *line[i];
        const CDV_VrimBezier& b2 = *line[i + 1];
        CDV_VrimBezier* L = new CDV_VrimBezier;
        CDV_VrimBezier* R = new CDV_VrimBezier;
        CDV_VrimBezier discard;
        b1.SplitAt(*L, discard, 0.5);
        b2.SplitAt(discard, *R, 0.5);
        const CDV_Point S1 = L->p3, S2 = R->p0, A = b1.p3;
        double d = 0.3 * (vertical ? m_dCellWidth : m_dCellHeight);
        if (!(vertical ? A.x < b1.p0.x : A.y < b1.p0.y))
            d = -d;
        const CDV_Point T = vertical ? CDV_Point(A.x + d, A.y) : CDV_Point(A.x, A.y + d);
        const double dN = Distance(S1, S2), dT = Distance(S2, T);

        CDV_VrimBezier* K1 = new CDV_VrimBezier;
        CDV_VrimBezier* K2 = new CDV_VrimBezier;
        K1->p0 = S1;
        K1->p3 = T;
        K2->p0 = T;
        K2->p3 = S2;
        const double f1 = 0.4 + static_cast<double>(Draw(10, -10)) / 100.0;
        K1->p1 = Along(S2, S2, T, f1 * dT);
        const double s = static_cast<double>(Draw(5, -5));
        const double u1 = static_cast<double>(Draw(15, -15));
        const double u2 = static_cast<double>(Draw(15, -15));
        if (vertical) {
            K1->p2 = CDV_Point(T.x + s, A.y - (1 + u1 / 100.0) * dN);
            K2->p1 = CDV_Point(T.x - s, A.y + (1 + u2 / 100.0) * dN);
        } else {
            K1->p2 = CDV_Point(A.x - (1 + u1 / 100.0) * dN, T.y + s);
            K2->p1 = CDV_Point(A.x + (1 + u2 / 100.0) * dN, T.y - s);
        }
        const double f2 = 0.4 + static_cast<double>(Draw(10, -10)) / 100.0;
        K2->p2 = Along(S1, S1, T, f2 * Distance(S1, T));

        L->p2 = Along(S1, K1->p1, S1, Distance(L->p2, S1));
        R->p1 = Along(S2, K2->p2, S2, Distance(R->p1, S2));
        chain.push_back(L);
        chain.push_back(K1);
        chain.push_back(K2);
        chain.push_back(R);
    }
    chains.push_back(chain);
}

CDV_VrimObjectShape* CDV_VrimPuzzleGenerator::BuildShape()
{
    CDV_VrimObjectShape* shape = new CDV_VrimObjectShape();
    CDV_VrimPathList* list = shape->GetPathList(0);
    CDV_Box2d frame;
    frame.maxX = kUnitsPerInch * m_settings.m_dWidth;
    frame.maxY = kUnitsPerInch * m_settings.m_dHeight;
    if (m_settings.m_dCornerRadius == 0.0) {
        list->AddRectangle(frame);
    } else {
        const double radius = kUnitsPerInch * m_settings.m_dCornerRadius;
        list->AddRoundedRectangle(frame, radius, radius);
    }
    for (const std::vector<Line>* chains : {&m_vColumnChains, &m_vRowChains})
        for (const Line& chain : *chains) {
            if (chain.empty())
                continue;
            list->BeginSubpathAt(new CDV_VrimPathPoint(chain.front()->p0.x, chain.front()->p0.y,
                                                       CDV_VrimPathPoint::kAnchor, 0),
                                 2);
            for (const CDV_VrimBezier* b : chain)
                list->CurveTo(b->p1.x, b->p1.y, b->p2.x, b->p2.y, b->p3.x, b->p3.y);
        }
    list->EndSubpath(0);
    CDV_Color black;
    black.SetStandardColor(1);
    shape->SetStrokeColor(black);
    CDV_Color white;
    white.SetFromRgbValue(0xFFFFFF);
    shape->SetFillColor(white);
    shape->SetFillType(0);
    return shape;
}
