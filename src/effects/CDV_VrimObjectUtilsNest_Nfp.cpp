// No-fit polygons: the table key, the rectangle and Minkowski builders and the filing of one pair.
#include <cmath>
#include <memory>

#include "effects/CDV_VrimObjectUtilsNest.h"

namespace {

using Part = CDV_VrimObjectUtilsNest_ObjectClipper;

void DeleteAll(std::vector<Part*>& polygons)
{
    for (Part* p : polygons)
        delete p;
    polygons.clear();
}

}  // namespace

void NestNfpKey::Set(int64_t a, int64_t b, int inside, double aRotation, double bRotation)
{
    m_nA = a;
    m_nB = b;
    m_bInside = inside;
    m_dARotation = aRotation;
    m_dBRotation = bRotation;
}

std::string NestNfpKey::ToString() const
{
    return CDV_VrimObjectUtilsNest::FormatNfpKey(m_nA, m_nB, m_bInside, m_dARotation, m_dBRotation);
}

std::vector<Part*> CDV_VrimObjectUtilsNest_ObjectClipper::RectangleNfp(const Part& a, const Part& b)
{
    std::vector<Part*> result;
    const CDV_VrimNestPolygon* bOutline = b.GetOutline();
    if (!bOutline || bOutline->empty())
        return result;
    double aMinX, aMaxX, aMinY, aMaxY, bMinX, bMaxX, bMinY, bMaxY;
    a.GetExtents(aMinX, aMaxX, aMinY, aMaxY);
    b.GetExtents(bMinX, bMaxX, bMinY, bMaxY);
    if (bMaxX - bMinX > aMaxX - aMinX || bMaxY - bMinY > aMaxY - aMinY)
        return result;
    const CDV_VrimNestPoint& b0 = bOutline->front();
    auto* nfp = new Part();
    nfp->AddPointList();
    nfp->AddOutlinePoint(aMinX - bMinX + b0.x, aMinY - bMinY + b0.y);
    nfp->AddOutlinePoint(aMaxX - bMaxX + b0.x, aMinY - bMinY + b0.y);
    nfp->AddOutlinePoint(aMaxX - bMaxX + b0.x, aMaxY - bMaxY + b0.y);
    nfp->AddOutlinePoint(aMinX - bMinX + b0.x, aMaxY - bMaxY + b0.y);
    result.push_back(nfp);
    return result;
}

std::vector<Part*> CDV_VrimObjectUtilsNest_ObjectClipper::MinkowskiNfp(const Part& a, const Part& b)
{
    std::vector<Part*> result;
    const CDV_VrimNestPolygon* bOutline = b.GetOutline();
    if (!bOutline || bOutline->empty() || !a.GetOutline() || a.GetOutline()->empty())
        return result;
    ClipperLib::Path pattern;
    ClipperLib::Path path;
    a.ToClipperPath(pattern, true);
    b.ToClipperPath(path, true);
    for (ClipperLib::IntPoint& p : path)
    {
        p.X = -p.X;
        p.Y = -p.Y;
    }
    ClipperLib::Paths solution;
    try
    {
        ClipperLib::MinkowskiSum(pattern, path, solution, true);
    }
    catch (...)
    {
        return result;
    }
    std::unique_ptr<Part> best;
    double bestArea = 0.0;
    for (const ClipperLib::Path& s : solution)
    {
        auto candidate = std::make_unique<Part>();
        candidate->SetFromClipperPath(s);
        const double area = candidate->GetArea();
        if (!best || area < bestArea)
        {
            bestArea = area;
            best = std::move(candidate);
        }
    }
    if (!best)
        return result;
    best->Translate(bOutline->front().x, bOutline->front().y);
    result.push_back(best.release());
    return result;
}

void CDV_VrimObjectUtilsNest::ClearNfpTable()
{
    for (auto& entry : m_nfpCache)
        DeleteAll(entry.second);
    m_nfpCache.clear();
}

void CDV_VrimObjectUtilsNest::ComputeNfp(const NestNfpPair& pair)
{
    if (!pair.m_pA || !pair.m_pB || !pair.m_pKey)
        return;
    const NestNfpKey& key = *pair.m_pKey;
    std::unique_ptr<Part> a(pair.m_pA->CopyRotated(key.m_dARotation));
    std::unique_ptr<Part> b(pair.m_pB->CopyRotated(key.m_dBRotation));
    std::vector<Part*> polygons;
    if (key.m_bInside)
    {
        // Only an axis-aligned sheet has an inner polygon here; any other leaves the key absent.
        if (!a->IsRectangle())
            return;
        polygons = Part::RectangleNfp(*a, *b);
    }
    else
    {
        polygons = Part::MinkowskiNfp(*a, *b);
        if (polygons.empty())
            return;
        const double aArea = std::fabs(a->GetArea());
        for (const Part* p : polygons)
            if (std::fabs(p->GetArea()) < aArea)
            {
                DeleteAll(polygons);
                return;
            }
    }
    for (Part* p : polygons)
        if (p->GetArea() > 0.0)
            p->Reverse();
    std::vector<Part*>& entry = m_nfpCache[key.ToString()];
    DeleteAll(entry);
    entry = std::move(polygons);
}
