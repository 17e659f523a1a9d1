/*
 * Lays out clones of a set of objects in a grid or around a centre. Both layouts first take the
 * union of the source rectangles, which gives the grid its cell size and the rotation its anchor
 * points. Each copy is then cloned from the source, moved or turned, has its bounds updated, is
 * renamed and is filed. Copies go either into one group, appended to the out list at the end, or
 * straight into that list.
 */
#include "effects/CDV_VrimObjectUtilsDuplicate.h"

#include <algorithm>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGroup.h"

namespace {

constexpr int kDuplicateCloneFlags = 1;
constexpr int kDuplicateAttributeMask = 0xFFFF;
constexpr int kDuplicateStoreTransform = 4;
constexpr const char* kDuplicateSuffix = " <dup>";
constexpr const char* kDuplicateGroupName = "<duplicate>";

CDV_VrimObject* NewDuplicateGroup(bool wanted)
{
    if (!wanted)
        return nullptr;
    CDV_VrimObjectGroup* group = new CDV_VrimObjectGroup();
    group->SetName(kDuplicateGroupName);
    return group;
}

// Renames the copy and files it into the group, or else into the out list.
void FileDuplicate(CDV_VrimObject* copy, CDV_VrimObject* group, std::vector<CDV_VrimObject*>& out)
{
    CDV_String name(copy->m_strName);
    name.Append(kDuplicateSuffix);
    copy->SetName(name.GetBuffer());
    if (group != nullptr)
        group->AddChild(copy);
    else
        out.push_back(copy);
}

// A null group means the copies are already in the out list. Otherwise the group's bounds are
// updated once, after its last child was added.
void FinishDuplicateGroup(CDV_VrimObject* group, std::vector<CDV_VrimObject*>& out)
{
    if (group == nullptr)
        return;
    group->UpdateBounds();
    out.push_back(group);
}

}  // namespace

void CDV_VrimRotatedDuplicateSettings::SetAngleMode(int32_t mode)
{
    m_nAngleMode = mode;
    // With a count of 8 the stored angle becomes 45. A count below 1 leaves the old angle and so
    // avoids a division by zero.
    if (mode == 0 && m_nCount >= 1)
        m_dAngle = 360.0 / static_cast<double>(m_nCount);
}

bool GetDuplicateBounds(const std::vector<CDV_VrimObject*>& objects, CDV_VrimDuplicateBounds& out)
{
    if (objects.empty())
        return false;
    CDV_VrimDuplicateBounds r;
    bool first = true;
    for (CDV_VrimObject* object : objects) {
        double x = 0.0, y = 0.0, w = 0.0, h = 0.0;
        object->GetPosition(&x, &y);
        object->GetSize(&w, &h);
        // The first rectangle seeds the union; starting from the zero defaults would stretch it to
        // the origin. One object at (5, 5) sized 2 by 1 gives 5, 5, 7, 6.
        if (first) {
            r = CDV_VrimDuplicateBounds{x, y, x + w, y + h};
            first = false;
            continue;
        }
        r.left = std::min(r.left, x);
        r.top = std::min(r.top, y);
        r.right = std::max(r.right, x + w);
        r.bottom = std::max(r.bottom, y + h);
    }
    out = r;
    return true;
}

bool MakeGridDuplicates(const std::vector<CDV_VrimObject*>& objects, std::vector<CDV_VrimObject*>& out,
                        const CDV_VrimDuplicateSettings& settings)
{
    CDV_VrimDuplicateBounds bounds;
    if (!GetDuplicateBounds(objects, bounds))
        return false;
    const double cellW = bounds.right - bounds.left;
    const double cellH = bounds.bottom - bounds.top;
    CDV_VrimObject* group = NewDuplicateGroup(settings.m_bGroup == 1);
    double dy = 0.0;
    for (int64_t r = 0; r < settings.m_nRows; ++r) {
        double dx = 0.0;
        for (int64_t c = 0; c < settings.m_nColumns; ++c) {
            for (CDV_VrimObject* object : objects) {
                CDV_VrimObject* copy = object->Clone(kDuplicateCloneFlags, kDuplicateAttributeMask);
                copy->Translate(kDuplicateStoreTransform, dx, dy);
                copy->UpdateBounds();
                FileDuplicate(copy, group, out);
            }
            // With a joint width of 3 and spacing 0.2 the columns shift by 0, 3.2 and 6.4, so the
            // first cell lies exactly on the sources.
            dx += cellW + settings.m_dHSpacing;
        }
        dy += cellH + settings.m_dVSpacing;
    }
    FinishDuplicateGroup(group, out);
    return true;
}

bool MakeRotatedDuplicates(const std::vector<CDV_VrimObject*>& objects, std::vector<CDV_VrimObject*>& out,
                           const CDV_VrimRotatedDuplicateSettings& settings)
{
    CDV_VrimDuplicateBounds bounds;
    if (!GetDuplicateBounds(objects, bounds))
        return false;
    CDV_VrimObject* group = NewDuplicateGroup(settings.m_bGroup == 1);
    // Mode 0 works from the count again and does not read the stored angle.
    double step = settings.m_nAngleMode != 0 ? settings.m_dAngle
                                             : 360.0 / static_cast<double>(std::max<int64_t>(settings.m_nCount, 1));
    auto anchored = [](int anchor, double low, double high) {
        if (anchor == 2)
            return high;
        if (anchor == 0)
            return low;
        // Any anchor other than 0 or 2 gives the middle: edges 2 and 6 yield 4.
        return low + (high - low) * 0.5;
    };
    const double cx = anchored(settings.m_nHAnchor, bounds.left, bounds.right) + settings.m_dHOffset;
    const double cy = anchored(settings.m_nVAnchor, bounds.top, bounds.bottom) + settings.m_dVOffset;
    if (settings.m_nDirection == 0)
        step = -step;
    double angle = 0.0;
    for (int64_t i = 0; i < settings.m_nCount; ++i) {
        for (CDV_VrimObject* object : objects) {
            CDV_VrimObject* copy = object->Clone(kDuplicateCloneFlags, kDuplicateAttributeMask);
            copy->SetRotationCenter(cx, cy);
            // Each clone starts from the unturned source, so it takes the full running angle, not
            // one step. Four copies in mode 0 with direction 0 use 0, -90, -180 and -270.
            copy->Rotate(kDuplicateStoreTransform, angle, angle);
            copy->UpdateBounds();
            FileDuplicate(copy, group, out);
        }
        angle += step;
    }
    FinishDuplicateGroup(group, out);
    return true;
}
