// The cartridge settings setters and the outline hit test of a cartridge object.
#include "document/objects/CDV_DuvuviObject.h"

// Deletes the points as well as emptying the list, so pointers to them kept elsewhere dangle
// afterwards. The box is left with its minimum above its maximum, the state of a contour without
// points.
void CDV_DuvuviContour::Init(int64_t contourType)
{
    for (CDV_DuvuviPoint* p : points)
        delete p;
    points.clear();
    type = contourType;
    xmin = 99999.0f;
    xmax = 0.0f;
    ymin = 99999.0f;
    ymax = 0.0f;
}

// HitTestOutline multiplies the parent offsets by this factor, so a change shifts where outlines
// are hit.
void SetDuvuviUnitsPerInch(double value)
{
    GetDuvuviEnvironment().displayFactor = value;
}

bool SetDuvuviDefaultSize(double value)
{
    // Written as a negated range so that NaN is refused too; 0.1 itself is refused and 12.0
    // accepted.
    if (!(value > 0.1 && value <= 12.0))
        return false;
    GetDuvuviEnvironment().defaultHeight = static_cast<float>(value);
    return true;
}

void SetDuvuviMatMinX(double value)
{
    GetDuvuviEnvironment().matXMin = value;
}

void SetDuvuviMatMaxX(double value)
{
    GetDuvuviEnvironment().matXMax = value;
}

void SetDuvuviMatMinY(double value)
{
    GetDuvuviEnvironment().matYMin = value;
}

void SetDuvuviMatMaxY(double value)
{
    GetDuvuviEnvironment().matYMax = value;
}

// Even-odd test on the first contour only: it counts the edges crossed by a ray from the point
// towards larger x. The parent offset is scaled by the display factor, while the contour's own
// points are used as stored.
bool CDV_DuvuviObject::HitTestOutline(int64_t px, int64_t py) const
{
    const double factor = GetDuvuviEnvironment().displayFactor;
    const double dx = GetParentOffsetX() * factor;
    const double dy = GetParentOffsetY() * factor;
    if (m_vecContours.empty() || !m_vecContours.front() || m_vecContours.front()->points.empty())
        return false;
    const std::vector<CDV_DuvuviPoint*>& points = m_vecContours.front()->points;
    const double x = static_cast<double>(px);
    const double y = static_cast<double>(py);
    bool inside = false;
    const CDV_DuvuviPoint* prev = points.back();
    for (const CDV_DuvuviPoint* cur : points)
    {
        const double cx = cur->x + dx;
        const double cy = cur->y + dy;
        const double qx = prev->x + dx;
        const double qy = prev->y + dy;
        // Each edge includes its lower y and excludes its upper one, so a vertex shared by two
        // edges is not counted twice. A horizontal edge never passes, which keeps the divisor
        // below from being zero.
        if ((cy <= y && y < qy) || (qy <= y && y < cy))
        {
            // For an edge from (0,0) to (10,10) and y = 4, xc is 4, so points with x below 4 flip
            // the state.
            const double xc = (y - cy) * (qx - cx) / (qy - cy) + cx;
            if (xc > x)
                inside = !inside;
        }
        prev = cur;
    }
    return inside;
}
