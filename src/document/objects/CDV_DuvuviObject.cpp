#include "CDV_DuvuviObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimPathPoint.h"

namespace {

constexpr double kDegreesToRadians = 0.017453292519943295;

CDV_DuvuviEnvironment g_environment;
CDV_DuvuviShadowOutlineBuilder g_shadowBuilder = nullptr;

// Angles of 360 and more are reduced into [0, 360); negative ones stay. False for values that
// are not finite (they are ignored).
bool ReduceAngle(double& a)
{
    if (!std::isfinite(a))
        return false;
    if (a >= 360.0)
        a = std::fmod(a, 360.0);
    return true;
}

// Truncation toward zero into a 32-bit integer, limited to its range.
int32_t TruncToInt32(double v)
{
    if (!(v == v))
        return 0;
    if (v >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

int64_t TruncToInt64(double v)
{
    if (!(v == v))
        return 0;
    if (v >= 9.2e18)
        return std::numeric_limits<int64_t>::max();
    if (v <= -9.2e18)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

}  // namespace

CDV_DuvuviEnvironment& GetDuvuviEnvironment()
{
    return g_environment;
}

void SetDuvuviShadowOutlineBuilder(CDV_DuvuviShadowOutlineBuilder builder)
{
    g_shadowBuilder = builder;
}

bool SplitHullPoints(std::vector<CDV_DuvuviHullPoint> points, CDV_DuvuviHullPoint& a, CDV_DuvuviHullPoint& b,
                     std::vector<CDV_DuvuviHullPoint>& lower, std::vector<CDV_DuvuviHullPoint>& upper)
{
    if (points.size() < 2)
        return false;
    std::sort(points.begin(), points.end(), [](const CDV_DuvuviHullPoint& p, const CDV_DuvuviHullPoint& q) {
        return p.x != q.x ? p.x < q.x : p.y < q.y;
    });
    a = points.front();
    b = points.back();
    for (size_t i = 1; i + 1 < points.size(); ++i)
    {
        const CDV_DuvuviHullPoint& c = points[i];
        // 64-bit arithmetic: exact for any 32-bit coordinates.
        const int64_t side = (int64_t{c.y} - b.y) * (int64_t{a.x} - b.x) + (int64_t{b.y} - a.y) * (int64_t{c.x} - b.x);
        (side < 0 ? lower : upper).push_back(c);
    }
    return true;
}

// ---------------------------------------------------------------- contour

CDV_DuvuviContour::~CDV_DuvuviContour()
{
    for (CDV_DuvuviPoint* p : points)
        delete p;
}

void CDV_DuvuviContour::AddPoint(CDV_DuvuviPoint* point)
{
    if (!point)
        return;
    points.push_back(point);
    xmin = std::min(xmin, point->ox);
    xmax = std::max(xmax, point->ox);
    ymin = std::min(ymin, point->oy);
    ymax = std::max(ymax, point->oy);
}

// ---------------------------------------------------------------- object

CDV_DuvuviObject::CDV_DuvuviObject()
    : m_pSelectionBox(nullptr), m_dPointFactor(1.0), m_pLastPoint(nullptr), m_pCurrentContour(nullptr),
      m_XMax(0.0f), m_XMin(9999.0f), m_YMax(0.0f), m_YMin(9999.0f), m_fLastX(0.0f), m_fLastY(0.0f),
      m_fStartX(0.0f), m_fStartY(0.0f), m_bStartPending(0), m_nStyle(kDV_DuvuviStyleNormal), m_nExportTag(0),
      m_nKind(0), m_dX(0.0), m_dY(0.0), m_dWidth(g_environment.defaultHeight),
      m_dHeight(g_environment.defaultHeight), m_dBaseWidth(1.0), m_dBaseHeight(1.0), m_dSlant(0.0), m_dAngle(0.0),
      m_dSkew(0.0), m_dAuxValue(0.0), m_nIndependentSkew(0), m_dRefWidth(1.0), m_dRefHeight(1.0),
      m_bKeepAspectRatio(0), m_dEmWidth(0.0), m_dEmHeight(0.0), m_bFlip(0), m_bWeld(0), m_bOutsideMat(0),
      m_pParent(nullptr), m_dHullXMin(0.0), m_dHullXMax(0.0), m_dHullYMin(0.0), m_dHullYMax(0.0),
      m_pShadowOutline(nullptr), m_dShadowSize(3.0)
{
}

CDV_DuvuviObject::~CDV_DuvuviObject()
{
    CDV_DuvuviObject::ClearContours();
    delete m_pSelectionBox;
}

void CDV_DuvuviObject::CountChange()
{
    ++g_environment.changeCounter;
}

void CDV_DuvuviObject::ClearContours()
{
    for (CDV_DuvuviContour* c : m_vecContours)
        delete c;
    m_vecContours.clear();
    delete m_pCurrentContour;
    m_pCurrentContour = nullptr;
    m_pLastPoint = nullptr;
    delete m_pShadowOutline;
    m_pShadowOutline = nullptr;
}

void CDV_DuvuviObject::CopyContoursFrom(const CDV_DuvuviObject& other)
{
    ClearContours();
    for (const CDV_DuvuviContour* src : other.m_vecContours)
    {
        auto* c = new CDV_DuvuviContour;
        c->type = src->type;
        c->xmin = src->xmin;
        c->xmax = src->xmax;
        c->ymin = src->ymin;
        c->ymax = src->ymax;
        c->points.reserve(src->points.size());
        for (const CDV_DuvuviPoint* sp : src->points)
        {
            auto* p = new CDV_DuvuviPoint;
            p->x = p->ox = sp->ox;
            p->y = p->oy = sp->oy;
            p->type = sp->type;
            c->points.push_back(p);
        }
        m_vecContours.push_back(c);
    }
}

CDV_DuvuviObject* CDV_DuvuviObject::Clone()
{
    auto* copy = new CDV_DuvuviObject;
    copy->CopyContoursFrom(*this);
    copy->m_dEmWidth = m_dEmWidth;
    copy->m_dEmHeight = m_dEmHeight;
    copy->m_dRefWidth = m_dRefWidth;
    copy->m_dRefHeight = m_dRefHeight;
    copy->Update();
    return copy;
}

void CDV_DuvuviObject::CopyFrom(const CDV_DuvuviObject& other)
{
    m_strLibraryName = other.m_strLibraryName;
    m_strName = other.m_strName;
    CopyContoursFrom(other);
    m_dEmWidth = other.m_dEmWidth;
    m_dEmHeight = other.m_dEmHeight;
    // An em box without a usable size would make the scale infinite: a unit square stands in.
    const bool usable = std::isfinite(m_dEmHeight) && m_dEmHeight > 0.0 && std::isfinite(m_dEmWidth) &&
                        m_dEmWidth > 0.0;
    const double emHeight = usable ? m_dEmHeight : 1.0;
    const double emWidth = usable ? m_dEmWidth : 1.0;
    m_dBaseHeight = 1.0;
    m_dBaseWidth = emWidth / emHeight;
    m_dWidth = g_environment.defaultHeight * m_dBaseWidth;
    m_dPointFactor = g_environment.displayFactor / emHeight;
    m_dRefWidth = m_dWidth;
    m_dRefHeight = m_dHeight;
    Update();
}

void CDV_DuvuviObject::CopyLayout(const CDV_DuvuviObject& other)
{
    SetWidth(other.GetWidth());
    SetHeight(other.GetHeight());
    if (m_nIndependentSkew != other.m_nIndependentSkew)
    {
        m_nIndependentSkew = other.m_nIndependentSkew;
        CountChange();
    }
    if (other.m_nIndependentSkew == 0)
        SetSkew(m_dAngle);
    SetAngle(other.m_dAngle);
    SetSkew(other.m_dSkew);
    SetX(other.GetX());
    SetY(other.GetY());
    SetStyle(other.GetStyle());
    SetShadowSize(other.GetShadowSize());
    SetWeld(other.m_bWeld != 0);
}

void CDV_DuvuviObject::ReservedHook() {}

bool CDV_DuvuviObject::ExportToDocument(CDV_VrimObject* container, int64_t tag)
{
    m_nExportTag = tag;
    if (!container)
        return false;
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    CDV_VrimPathList& list = shape->GetOwnPathList();
    const double offX = GetParentOffsetX() * g_environment.displayFactor + g_environment.originX;
    const double offY = GetParentOffsetY() * g_environment.displayFactor + g_environment.originY;
    const bool blackout = m_nStyle == kDV_DuvuviStyleBlackout || m_nStyle == kDV_DuvuviStyleShadowBlackout;
    for (const CDV_DuvuviContour* c : GetShownContours())
    {
        if (blackout && c->type == kDV_DuvuviContourInterior)
            continue;
        const std::vector<CDV_DuvuviPoint*>& pts = c->points;
        const size_t n = pts.size();
        if (n == 0)
            continue;
        auto* first = new CDV_VrimPathPoint;
        first->Init(static_cast<double>(TruncToInt64(pts[0]->x + offX)),
                    static_cast<double>(TruncToInt64(pts[0]->y + offY)), CDV_VrimPathPoint::kAnchor, 0);
        list.BeginSubpathAt(first, 2);
        size_t i = 0;
        while (n - i > 1)
        {
            if (pts[i]->type != kDV_DuvuviPointLine)
            {
                if (i + 3 >= n)
                    break;
                list.CurveTo(pts[i + 1]->x + offX, pts[i + 1]->y + offY, pts[i + 2]->x + offX, pts[i + 2]->y + offY,
                             pts[i + 3]->x + offX, pts[i + 3]->y + offY);
                i += 3;
            }
            else
            {
                list.LineTo(pts[i + 1]->x + offX, pts[i + 1]->y + offY);
                i += 1;
            }
        }
        list.EndSubpath(1);
    }
    const bool added = container->AddChild(shape);
    if (!added)
        delete shape;
    return added;
}

void CDV_DuvuviObject::GetPosition(double* x, double* y) const
{
    if (x)
        *x = m_dX;
    if (y)
        *y = m_dY;
}

bool CDV_DuvuviObject::SetPosition(double x, double y)
{
    const double w = GetWidth();
    const double h = GetHeight();
    if (m_pParent)
    {
        const double pW = m_pParent->GetWidth();
        const double pH = m_pParent->GetHeight();
        if (x < -w / 2)
            x = -w / 2;
        else if (x > pW - w / 2)
            x = pW - w / 2;
        if (y < -(pH - h / 2))
            y = -(pH - h / 2);
        else if (y > pH - h / 2)
            y = pH - h / 2;
    }
    else if (g_environment.clampToMat == 1)
    {
        if (x < g_environment.matXMin)
            x = g_environment.matXMin;
        else if (x + w > g_environment.matXMax)
            x = g_environment.matXMax - w;
        if (y < g_environment.matYMin)
            y = g_environment.matYMin;
        else if (y + h > g_environment.matYMax)
            y = g_environment.matYMax - h;
    }
    if (x != m_dX || y != m_dY)
    {
        m_dX = x;
        m_dY = y;
        CountChange();
        OnPositionChanged();
    }
    return true;
}

double CDV_DuvuviObject::GetX() const { return m_dX; }
double CDV_DuvuviObject::GetY() const { return m_dY; }

bool CDV_DuvuviObject::SetX(double x)
{
    if (x != m_dX)
    {
        m_dX = x;
        CountChange();
        OnPositionChanged();
    }
    return true;
}

bool CDV_DuvuviObject::SetY(double y)
{
    if (m_pParent)
    {
        const double pH = m_pParent->GetHeight();
        y = std::clamp(y, -pH, pH);
    }
    if (y != m_dY)
    {
        m_dY = y;
        CountChange();
        OnPositionChanged();
    }
    return true;
}

bool CDV_DuvuviObject::MoveLeft(double d) { return SetX(GetX() - d); }
bool CDV_DuvuviObject::MoveRight(double d) { return SetX(GetX() + d); }
bool CDV_DuvuviObject::MoveUp(double d) { return SetY(GetY() - d); }
bool CDV_DuvuviObject::MoveDown(double d) { return SetY(GetY() + d); }

double CDV_DuvuviObject::GetWidth() const { return m_dWidth; }
double CDV_DuvuviObject::GetHeight() const { return m_dHeight; }

bool CDV_DuvuviObject::SetWidth(double w)
{
    if (!(w > 0.0))
        return false;
    if (w != m_dWidth)
    {
        CountChange();
        m_dWidth = w;
        if (m_nKind != kDV_DuvuviKindSelectionBox && m_bKeepAspectRatio && m_dRefWidth > 0.0)
            m_dHeight = w * m_dRefHeight / m_dRefWidth;
        Update();
    }
    return true;
}

bool CDV_DuvuviObject::SetHeight(double h)
{
    if (!(h > 0.0))
        return false;
    if (h != m_dHeight)
    {
        CountChange();
        m_dHeight = h;
        if (m_nKind != kDV_DuvuviKindSelectionBox && m_bKeepAspectRatio && m_dRefHeight > 0.0)
            m_dWidth = h * m_dRefWidth / m_dRefHeight;
        Update();
    }
    return true;
}

void CDV_DuvuviObject::GetSize(double* w, double* h) const
{
    if (w)
        *w = GetWidth();
    if (h)
        *h = GetHeight();
}

bool CDV_DuvuviObject::SetSize(double w, double h)
{
    if (w != m_dWidth || h != m_dHeight)
    {
        m_dWidth = w;
        m_dHeight = h;
        CountChange();
        OnSizeChanged();
    }
    return true;
}

void CDV_DuvuviObject::GrowWidth(double d)
{
    if (d == 0.0)
        return;
    CountChange();
    const double w = m_dWidth + d;
    if (w > 0.0)
    {
        m_dWidth = w;
        OnSizeChanged();
    }
}

void CDV_DuvuviObject::GrowHeight(double d)
{
    if (d == 0.0)
        return;
    CountChange();
    const double h = m_dHeight + d;
    if (h > 0.0)
    {
        m_dHeight = h;
        OnSizeChanged();
    }
}

void CDV_DuvuviObject::GetRect(int64_t rect[4]) const
{
    const double f = g_environment.displayFactor;
    double px = 0.0;
    double py = 0.0;
    if (m_pParent)
    {
        px = static_cast<double>(TruncToInt64(m_pParent->GetX() * f));
        py = static_cast<double>(TruncToInt64(m_pParent->GetY() * f));
    }
    const double left = GetX() * f + g_environment.originX + px;
    const double top = GetY() * f + g_environment.originY + py;
    rect[0] = TruncToInt64(left);
    rect[1] = TruncToInt64(top);
    rect[2] = TruncToInt64(left + GetWidth() * f);
    rect[3] = TruncToInt64(top + GetHeight() * f);
}

void CDV_DuvuviObject::GetAbsoluteRect(int64_t rect[4]) const
{
    const double f = g_environment.displayFactor;
    const double left = (GetX() + GetParentOffsetX()) * f;
    const double top = (GetY() + GetParentOffsetY()) * f;
    rect[0] = TruncToInt64(left);
    rect[1] = TruncToInt64(top);
    rect[2] = TruncToInt64(left + GetWidth() * f);
    rect[3] = TruncToInt64(top + GetHeight() * f);
}

void CDV_DuvuviObject::GetPointBounds(double* xmin, double* ymin, double* xmax, double* ymax) const
{
    *xmin = m_XMin;
    *ymin = m_YMin;
    *xmax = m_XMax;
    *ymax = m_YMax;
}

void CDV_DuvuviObject::AccumulateBounds(double* minx, double* miny, double* maxx, double* maxy) const
{
    const double ox = GetParentOffsetX() * g_environment.displayFactor;
    const double oy = GetParentOffsetY() * g_environment.displayFactor;
    for (const CDV_DuvuviContour* c : m_vecContours)
    {
        for (const CDV_DuvuviPoint* p : c->points)
        {
            const double px = p->x + ox;
            const double py = p->y + oy;
            *minx = std::min(*minx, px);
            *miny = std::min(*miny, py);
            *maxx = std::max(*maxx, px);
            *maxy = std::max(*maxy, py);
        }
    }
}

CDV_DuvuviObject* CDV_DuvuviObject::HitTest(double x, double y)
{
    return ContainsPoint(x, y) ? this : nullptr;
}

bool CDV_DuvuviObject::IsHit(double x, double y)
{
    return ContainsPoint(x, y);
}

bool CDV_DuvuviObject::SetAngle(double a)
{
    if (!ReduceAngle(a))
        return true;
    bool changed = false;
    if (m_nIndependentSkew == 0 && m_dSkew != a)
    {
        m_dSkew = a;
        CountChange();
        changed = true;
    }
    if (changed || m_dAngle != a)
    {
        CountChange();
        m_dAngle = a;
        OnAngleChanged();
    }
    return true;
}

bool CDV_DuvuviObject::SetSkew(double a)
{
    if (!ReduceAngle(a))
        return true;
    if (a != m_dSkew)
    {
        m_dSkew = a;
        CountChange();
        OnAngleChanged();
    }
    return true;
}

void CDV_DuvuviObject::SetFlip(bool flip)
{
    if ((m_bFlip != 0) != flip)
    {
        m_bFlip = flip ? 1 : 0;
        CountChange();
        OnFlipChanged();
    }
}

void CDV_DuvuviObject::SetWeld(bool weld)
{
    if ((m_bWeld != 0) != weld)
    {
        m_bWeld = weld ? 1 : 0;
        CountChange();
    }
}

int32_t CDV_DuvuviObject::GetStyle() const { return m_nStyle; }

void CDV_DuvuviObject::SetStyle(int32_t style)
{
    if (m_nStyle == kDV_DuvuviStyleMixed)
        return;
    if (style != m_nStyle)
    {
        m_nStyle = style;
        CountChange();
    }
    if (style == kDV_DuvuviStyleShadow)
    {
        BuildShadowOutline();
    }
    else if (style == kDV_DuvuviStyleShadowBlackout)
    {
        BuildShadowOutline();
        ClassifyContours(true);
    }
    else if (style == kDV_DuvuviStyleBlackout)
    {
        ClassifyContours(false);
    }
    Update();
}

double CDV_DuvuviObject::GetShadowSize() const { return m_dShadowSize; }

bool CDV_DuvuviObject::SetShadowSize(double s)
{
    if (!(s > 0.0))
        s = 0.0;
    else if (s > 10.0)
        s = 10.0;
    if (s == m_dShadowSize)
        return true;
    CountChange();
    m_dShadowSize = s;
    delete m_pShadowOutline;
    m_pShadowOutline = nullptr;
    if (m_nStyle == kDV_DuvuviStyleShadowBlackout)
    {
        BuildShadowOutline();
        ClassifyContours(true);
    }
    else if (m_nStyle == kDV_DuvuviStyleShadow)
    {
        BuildShadowOutline();
    }
    SetStyle(m_nStyle);
    return true;
}

void CDV_DuvuviObject::SetAuxValue(double v)
{
    if (v != m_dAuxValue)
    {
        m_dAuxValue = v;
        CountChange();
    }
}

bool CDV_DuvuviObject::ReadXml(const CDV_XmlNode&) { return true; }
bool CDV_DuvuviObject::WriteXml(CDV_XmlWriter&) { return true; }

void CDV_DuvuviObject::Update()
{
    RecomputePoints(0.0, 0.0);
    if (m_pSelectionBox)
        m_pSelectionBox->Update();
}

void CDV_DuvuviObject::RecomputePoints(double pivotX, double pivotY)
{
    m_XMax = 0.0f;
    m_XMin = 9999.0f;
    m_YMax = 0.0f;
    m_YMin = 9999.0f;
    const double f = g_environment.displayFactor;
    const double sx = m_dPointFactor * m_dWidth / m_dBaseWidth;
    const double sy = m_dPointFactor * m_dHeight / m_dBaseHeight;
    const double tx = m_dX * f;
    const double ty = m_dY * f;
    const double theta = m_dAngle * kDegreesToRadians;
    const double kappa = m_dSkew * kDegreesToRadians;
    const double cosT = std::cos(theta);
    const double sinT = std::sin(theta);
    const double cosK = std::cos(kappa);
    const double sinK = std::sin(kappa);
    for (CDV_DuvuviContour* c : GetShownContours())
    {
        for (CDV_DuvuviPoint* p : c->points)
        {
            const double dx = p->ox - pivotX;
            const double dy = p->oy - pivotY;
            p->x = static_cast<float>(dx * sx * cosT - dy * sy * sinT + tx + pivotX * sx);
            p->y = static_cast<float>(dx * sx * sinK + dy * sy * cosK + ty + pivotY * sy);
            AddToBounds(p->x, p->y);
        }
    }
    ApplyParentRotation();
}

void CDV_DuvuviObject::ApplyParentRotation()
{
    if (!m_pParent)
        return;
    const double f = g_environment.displayFactor;
    const double theta = m_pParent->m_dAngle * kDegreesToRadians;
    const double kappa = m_pParent->m_dSkew * kDegreesToRadians;
    const double cx = m_pParent->GetWidth() * f / 2;
    const double cy = m_pParent->GetHeight() * f / 2;
    for (CDV_DuvuviContour* c : GetShownContours())
    {
        for (CDV_DuvuviPoint* p : c->points)
        {
            const double x = p->x - cx;
            const double y = p->y - cy;
            p->x = static_cast<float>(x * std::cos(theta) - y * std::sin(theta) + cx);
            p->y = static_cast<float>(x * std::sin(kappa) + y * std::cos(kappa) + cy);
        }
    }
}

void CDV_DuvuviObject::SetParent(CDV_DuvuviObject* parent)
{
    m_pParent = parent;
    if (m_pSelectionBox)
        m_pSelectionBox->SetParent(parent);
}

void CDV_DuvuviObject::OnPositionChanged() { Update(); }
void CDV_DuvuviObject::OnAngleChanged() { Update(); }
void CDV_DuvuviObject::OnSizeChanged() { Update(); }

void CDV_DuvuviObject::OnZoomChanged()
{
    ResetPointFactor();
    if (m_pSelectionBox)
        m_pSelectionBox->ResetPointFactor();
    Update();
}

void CDV_DuvuviObject::ResetPointFactor() { m_dPointFactor = 1.0; }

void CDV_DuvuviObject::Dump(FILE*) {}

void CDV_DuvuviObject::CheckOutsideMat(std::vector<CDV_DuvuviObject*>& out, double xmin, double xmax, double ymin,
                                       double ymax)
{
    if (m_bWeld)
        return;
    std::vector<CDV_DuvuviHullPoint> points;
    for (const CDV_DuvuviContour* c : m_vecContours)
        for (const CDV_DuvuviPoint* p : c->points)
            points.push_back({TruncToInt32(p->x), TruncToInt32(p->y)});
    if (points.size() < 3)
    {
        m_bOutsideMat = 0;
        return;
    }
    // The extremes of the convex hull are those of the points it encloses.
    m_dHullXMin = 999999.0;
    m_dHullYMin = 999999.0;
    m_dHullXMax = 0.0;
    m_dHullYMax = 0.0;
    for (const CDV_DuvuviHullPoint& p : points)
    {
        m_dHullXMin = std::min(m_dHullXMin, static_cast<double>(p.x));
        m_dHullXMax = std::max(m_dHullXMax, static_cast<double>(p.x));
        m_dHullYMin = std::min(m_dHullYMin, static_cast<double>(p.y));
        m_dHullYMax = std::max(m_dHullYMax, static_cast<double>(p.y));
    }
    const double f = g_environment.displayFactor;
    m_bOutsideMat = 0;
    if (m_dHullYMin < ymin * f || m_dHullYMax > ymax * f || m_dHullXMin < xmin * f || m_dHullXMax > xmax * f)
    {
        m_bOutsideMat = 1;
        out.push_back(this);
    }
}

void CDV_DuvuviObject::ClassifyContours(bool useOutline)
{
    CDV_DuvuviObject* target = this;
    if (useOutline)
    {
        BuildShadowOutline();
        target = m_pShadowOutline;
        if (!target)
            return;
    }
    std::vector<CDV_DuvuviContour*>& contours = target->m_vecContours;
    if (contours.size() == 1)
    {
        contours[0]->type = kDV_DuvuviContourExterior;
        return;
    }
    for (CDV_DuvuviContour* a : contours)
    {
        if (a->type != kDV_DuvuviContourUnclassified)
            continue;
        for (CDV_DuvuviContour* b : contours)
        {
            if (b == a || b->type != kDV_DuvuviContourUnclassified)
                continue;
            if (a->xmin <= b->xmin && b->xmax <= a->xmax && a->ymin <= b->ymin && b->ymax <= a->ymax)
                b->type = kDV_DuvuviContourInterior;
        }
    }
}

void CDV_DuvuviObject::ForEachContour()
{
    for (CDV_DuvuviContour* c : m_vecContours)
        VisitContour(c);
}

void CDV_DuvuviObject::VisitContour(CDV_DuvuviContour*) {}
void CDV_DuvuviObject::OnFlipChanged() {}

bool CDV_DuvuviObject::ContainsPoint(double x, double y)
{
    double tx = 0.0;
    double ty = 0.0;
    if (m_pParent)
    {
        tx = m_pParent->GetX() * g_environment.displayFactor;
        ty = m_pParent->GetY() * g_environment.displayFactor;
    }
    const double lx = x - tx;
    const double ly = y - ty;
    return m_XMin <= lx && lx <= m_XMax && m_YMin <= ly && ly <= m_YMax;
}

void CDV_DuvuviObject::AddToBounds(float x, float y)
{
    m_XMin = std::min(m_XMin, x);
    m_XMax = std::max(m_XMax, x);
    m_YMin = std::min(m_YMin, y);
    m_YMax = std::max(m_YMax, y);
    if (m_pParent)
    {
        m_pParent->m_XMin = std::min(m_pParent->m_XMin, x);
        m_pParent->m_XMax = std::max(m_pParent->m_XMax, x);
        m_pParent->m_YMin = std::min(m_pParent->m_YMin, y);
        m_pParent->m_YMax = std::max(m_pParent->m_YMax, y);
    }
}

void CDV_DuvuviObject::SetIndependentSkew(int32_t mode)
{
    if (mode != m_nIndependentSkew)
    {
        m_nIndependentSkew = mode;
        CountChange();
    }
    if (mode == 0)
        SetSkew(m_dAngle);
}

void CDV_DuvuviObject::SetKeepAspectRatio(bool keep)
{
    if ((m_bKeepAspectRatio != 0) != keep)
    {
        m_bKeepAspectRatio = keep ? 1 : 0;
        CountChange();
    }
    if (keep && m_nKind != kDV_DuvuviKindSelectionBox && m_dRefWidth > 0.0)
        SetHeight(GetWidth() * m_dRefHeight / m_dRefWidth);
}

void CDV_DuvuviObject::SetName(const CDV_String* name)
{
    m_strName = name ? *name : CDV_String();
}

void CDV_DuvuviObject::SetLibraryName(const CDV_String* name)
{
    m_strLibraryName = name ? *name : CDV_String();
}

const std::vector<CDV_DuvuviContour*>& CDV_DuvuviObject::GetShownContours() const
{
    if ((m_nStyle == kDV_DuvuviStyleShadow || m_nStyle == kDV_DuvuviStyleShadowBlackout) && m_pShadowOutline)
        return m_pShadowOutline->m_vecContours;
    return m_vecContours;
}

int64_t CDV_DuvuviObject::GetPointCount() const
{
    int64_t n = 0;
    for (const CDV_DuvuviContour* c : m_vecContours)
        n += static_cast<int64_t>(c->points.size());
    return n;
}

void CDV_DuvuviObject::BuildShadowOutline()
{
    if (m_pShadowOutline || GetPointCount() == 0 || !g_shadowBuilder)
        return;
    const double offset = (m_dShadowSize / 100.0 + 0.001) * m_dEmHeight;
    m_pShadowOutline = g_shadowBuilder(*this, offset);
}

double CDV_DuvuviObject::GetParentOffsetX() const
{
    double sum = 0.0;
    int guard = 0;
    for (const CDV_DuvuviObject* p = m_pParent; p && guard < 10000; p = p->m_pParent, ++guard)
        sum += p->GetX();
    return sum;
}

double CDV_DuvuviObject::GetParentOffsetY() const
{
    double sum = 0.0;
    int guard = 0;
    for (const CDV_DuvuviObject* p = m_pParent; p && guard < 10000; p = p->m_pParent, ++guard)
        sum += p->GetY();
    return sum;
}
