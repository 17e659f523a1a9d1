/*
 * Sets up a nesting search with one starting candidate: the parts ordered by rising area, each
 * with a random rotation at which its bounds fit the sheet. Start must store the sheet bounds, any
 * seed and the rotation count first, because ChooseRotation reads them. Start appends to the part
 * and candidate lists, and Clear empties them.
 */
#include "effects/internal/CDV_VrimObjectUtilsNest_Search.h"

#include <algorithm>

#include "effects/CDV_VrimObjectUtilsNest.h"

namespace {

constexpr double kFitTolerance = 1e-9;

}  // namespace

NestSearch::~NestSearch() = default;

void NestSearch::Clear()
{
    m_Candidates.clear();
    m_Parts.clear();
}

std::vector<double> NestSearch::AllowedAngles(int64_t n)
{
    std::vector<double> angles;
    // Integer division gives whole degrees: n = 4 yields 0, 90, 180, 270, and n = 7 starts 0, 51,
    // 102. Zero or a negative n yields no angles.
    for (int64_t i = 0; i < n; ++i)
        angles.push_back(static_cast<double>((i * 360) / n));
    return angles;
}

void NestSearch::Start(const CDV_VrimObjectUtilsNest_ObjectClipper& sheet,
                       const std::vector<CDV_VrimObjectUtilsNest_ObjectClipper*>& parts, int64_t rotations)
{
    sheet.GetBounds(m_SheetBounds[0], m_SheetBounds[1], m_SheetBounds[2], m_SheetBounds[3]);
    if (m_seed)
        m_generator.seed(*m_seed);
    for (CDV_VrimObjectUtilsNest_ObjectClipper* part : parts)
        if (part)
            m_Parts.push_back(part);
    // Equal areas keep their given order so that a seeded run repeats exactly.
    std::stable_sort(m_Parts.begin(), m_Parts.end(),
                     [](const CDV_VrimObjectUtilsNest_ObjectClipper* a,
                        const CDV_VrimObjectUtilsNest_ObjectClipper* b) { return a->GetArea() < b->GetArea(); });
    m_nRotations = rotations;
    auto candidate = std::make_unique<NestCandidate>();
    for (CDV_VrimObjectUtilsNest_ObjectClipper* part : m_Parts)
    {
        candidate->m_Parts.push_back(part);
        candidate->m_Rotations.push_back(ChooseRotation(*part));
    }
    m_Candidates.push_back(std::move(candidate));
}

double NestSearch::ChooseRotation(const CDV_VrimObjectUtilsNest_ObjectClipper& part)
{
    std::vector<double> angles = AllowedAngles(m_nRotations);
    if (angles.empty())
        return 0.0;
    // Without a fixed seed the generator is reseeded for each part. With one, it continues the
    // sequence begun in Start.
    if (!m_seed)
        m_generator.seed(std::random_device{}());
    // Shuffles the angles, so the first that fits is a random choice among those that fit.
    for (size_t i = 0; i + 1 < angles.size(); ++i)
    {
        std::uniform_int_distribution<size_t> pick(i, angles.size() - 1);
        std::swap(angles[i], angles[pick(m_generator)]);
    }
    const double sheetWidth = m_SheetBounds[2] - m_SheetBounds[0];
    const double sheetHeight = m_SheetBounds[3] - m_SheetBounds[1];
    for (double angle : angles)
    {
        std::unique_ptr<CDV_VrimObjectUtilsNest_ObjectClipper> rotated(part.CopyRotated(angle));
        if (rotated->m_boundsWidth <= sheetWidth + kFitTolerance &&
            rotated->m_boundsHeight <= sheetHeight + kFitTolerance)
            return angle;
    }
    // A part that fits at no angle still joins the candidate, unrotated.
    return 0.0;
}
