// Object fill and stroke: the appearance setters of the object base class. A setter changes
// nothing for an unchanged value; a change is recorded with Invalidate (the fill rule and the
// composite mode only count a change). The lattice, rhinestone and line-fill objects that an
// object generates mirror part of its appearance: the setters pass the change on to them.
#include <algorithm>
#include <cmath>

#include "document/fills/CDV_VrimGradient.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPen.h"
#include "document/CDV_VrimPenSet.h"

namespace {

// The mixed values that the property panels show for a multiple selection.
const int kMixedFillType = 4;
// SetStrokeType ignores this value, so a panel that hands back its mixed state leaves each object
// its own type.
const int kMixedStrokeType = 3;

// A negative opacity, or one that is not a number, is stored as 0.
double ClampedAlpha(double alpha)
{
    return (alpha >= 0.0) ? alpha : 0.0;
}

}  // namespace

void CDV_VrimObject::SwapFillAndStroke()
{
    // The old colours and the stroke type are saved first, because the stroke is overwritten
    // before the fill is set from it. Any fill type other than 0 becomes stroke type 1, and the
    // reverse. Fill type 1 in red with stroke type 0 ends as a red stroke of type 1 and fill type
    // 0; that last step also deletes a gradient or pattern fill.
    const CDV_Color oldFill = m_clrFill;
    const CDV_Color oldStroke = m_clrStroke;
    const int oldStrokeType = m_nStrokeType;
    if (m_nFillType != 0) {
        SetStrokeType(1);
        SetStrokeColor(oldFill);
    } else {
        SetStrokeType(0);
    }
    if (oldStrokeType != 0) {
        SetFillType(1);
        SetFillColor(oldStroke);
    } else {
        SetFillType(0);
    }
}

void CDV_VrimObject::SetFillColor(const CDV_Color& color)
{
    // The early return also spares the generated objects: they are updated only when the owner's
    // colour really changes.
    if (m_clrFill == color)
        return;
    Invalidate();
    m_clrFill = color;
    if (Rare().m_pLatticeObject)
        Rare().m_pLatticeObject->SetFillColor(color);
    if (Rare().m_pRhinestoneObject)
        Rare().m_pRhinestoneObject->SetFillColor(color);
}

void CDV_VrimObject::SetFillType(int type)
{
    if (type == kMixedFillType)
        return;
    if (type != m_nFillType) {
        Invalidate();
        m_nFillType = type;
        if (Rare().m_pLatticeObject)
            Rare().m_pLatticeObject->SetFillType(type);
        if (Rare().m_pLineFillObject)
            Rare().m_pLineFillObject->SetFillType(type);
    }
    // This stands outside the change test, so setting type 0 again still frees a gradient or
    // pattern that was attached in the meantime. Other types keep both objects. The pointers are
    // cleared after the delete because the getter and later setters use them.
    if (m_nFillType == 0) {
        delete m_pGradient;
        m_pGradient = nullptr;
        delete Rare().m_pPatternFill;
        SetRare(&CDV_VrimObjectRareFields::m_pPatternFill, nullptr);
    }
}

void CDV_VrimObject::SetStrokeColor(const CDV_Color& color)
{
    if (m_clrStroke == color)
        return;
    Invalidate();
    m_clrStroke = color;
    ForEachGeneratedFill([&](CDV_VrimObject* fill) { fill->SetStrokeColor(color); });
}

void CDV_VrimObject::SetStrokeType(int type)
{
    if (type == kMixedStrokeType || type == m_nStrokeType)
        return;
    Invalidate();
    m_nStrokeType = type;
    ForEachGeneratedFill([&](CDV_VrimObject* fill) { fill->SetStrokeType(type); });
    // Type 2 takes its colour from a pen: the pen nearest to the current stroke colour is chosen,
    // and SetStrokePen then replaces m_clrStroke with that pen's colour. If no pen set is found,
    // pen and colour stay. Setting 2 on an object that already has type 2 returns above and picks
    // no new pen.
    if (type == 2) {
        if (CDV_VrimPenSetList* pens = FindPenSetByOwner(nullptr)) {
            int64_t distance = 0;
            SetStrokePen(pens->FindNearestPen(m_clrStroke, &distance));
        }
    }
}

// Hands out the object's own gradient, or null, not a copy. The object keeps ownership, and the
// pointer dies with SetGradient(nullptr) or SetFillType(0). The result is 0 in either case.
int CDV_VrimObject::GetGradient(CDV_VrimGradient*& out)
{
    out = m_pGradient;
    return 0;
}

bool CDV_VrimObject::SetGradient(const CDV_VrimGradient* gradient, const CDV_Box2d* rect)
{
    // Null removes the gradient, and the false returned then tells that none is left.
    if (!gradient) {
        delete m_pGradient;
        m_pGradient = nullptr;
        return false;
    }
    if (!m_pGradient)
        m_pGradient = new CDV_VrimGradient();
    // The object stores a copy, so the caller keeps its gradient. The test allows the pointer from
    // GetGradient to be passed back, for instance just to fit the object's own gradient to a new
    // rectangle.
    if (m_pGradient != gradient)
        m_pGradient->CopyFrom(*gradient);
    if (rect)
        m_pGradient->FitToRect(rect->minX, rect->minY, rect->maxX, rect->maxY);
    Invalidate();
    return true;
}

bool CDV_VrimObject::SetGradientPoints(double x1, double y1, double x2, double y2)
{
    // Only adjusts a gradient that exists already; none is created here.
    if (!m_pGradient)
        return false;
    m_pGradient->SetPointsInches(x1, y1, x2, y2);
    return true;
}

int CDV_VrimObject::GetStrokePen(CDV_VrimPen*& out)
{
    out = Rare().m_pStrokePen;
    return 0;
}

void CDV_VrimObject::SetStrokePen(const CDV_VrimPen* pen)
{
    // Null drops the pen but leaves the stroke colour and the pens of the generated fills as they
    // are.
    if (!pen) {
        delete Rare().m_pStrokePen;
        SetRare(&CDV_VrimObjectRareFields::m_pStrokePen, nullptr);
        return;
    }
    if (!Rare().m_pStrokePen)
        SetRare(&CDV_VrimObjectRareFields::m_pStrokePen, new CDV_VrimPen());
    // The ids have to be compared before the copy below, which makes them equal.
    if (Rare().m_pStrokePen->m_nPenId != pen->m_nPenId)
        Invalidate();
    *Rare().m_pStrokePen = *pen;
    // The colour is set directly rather than through SetStrokeColor; the generated fills get
    // theirs from the pen passed on in the next step.
    m_clrStroke = pen->m_clrPen;
    ForEachGeneratedFill([&](CDV_VrimObject* fill) { fill->SetStrokePen(pen); });
}

bool CDV_VrimObject::SetStrokeWidth(double width)
{
    // Written as a negated comparison so that NaN is refused along with 0 and negative widths. The
    // old width stays in that case.
    if (!(width > 0.0))
        return false;
    if (width != m_dStrokeWidth) {
        m_dStrokeWidth = width;
        if (Rare().m_pLineFillObject)
            Rare().m_pLineFillObject->SetStrokeWidth(width);
        Invalidate();
    }
    return true;
}

void CDV_VrimObject::MultiplyStrokeWidth(double factor)
{
    const double width = m_dStrokeWidth * factor;
    // A product that is not positive, or NaN, ends the call here, before the children are reached.
    if (!(width > 0.0))
        return;
    if (width != m_dStrokeWidth) {
        m_dStrokeWidth = width;
        // The line fill gets the finished width, while children get the factor and scale their own
        // widths: with factor 2, a parent at 0.5 goes to 1.0 and a child at 0.25 to 0.5.
        if (Rare().m_pLineFillObject)
            Rare().m_pLineFillObject->SetStrokeWidth(width);
        Invalidate();
    }
    for (CDV_VrimObject* child : m_vecChildren)
        child->MultiplyStrokeWidth(factor);
}

int CDV_VrimObject::GetFillAlpha(double& out)
{
    out = m_dFillAlpha;
    return 0;
}

// The result tells whether the value was acceptable, not whether it changed: -0.5 stores 0 and
// returns false. There is no upper limit, so 1.5 is stored as it is and returns true.
bool CDV_VrimObject::SetFillAlpha(double alpha)
{
    const double value = ClampedAlpha(alpha);
    if (value != m_dFillAlpha) {
        m_dFillAlpha = value;
        Invalidate();
    }
    return alpha >= 0.0;
}

int CDV_VrimObject::GetStrokeAlpha(double& out)
{
    out = m_dStrokeAlpha;
    return 0;
}

bool CDV_VrimObject::SetStrokeAlpha(double alpha)
{
    const double value = ClampedAlpha(alpha);
    if (value != m_dStrokeAlpha) {
        m_dStrokeAlpha = value;
        Invalidate();
    }
    // Passed on even when the object's own value did not change, which brings a line fill with a
    // different opacity back in step. It gets the raw argument and does its own clamping.
    if (Rare().m_pLineFillObject)
        Rare().m_pLineFillObject->SetStrokeAlpha(alpha);
    return alpha >= 0.0;
}

int CDV_VrimObject::GetStrokeCap(int& out)
{
    out = m_nStrokeCap;
    return 0;
}

void CDV_VrimObject::SetStrokeCap(int cap)
{
    if (cap != m_nStrokeCap) {
        m_nStrokeCap = cap;
        Invalidate();
    }
}

int CDV_VrimObject::GetStrokeJoin(int& out)
{
    out = m_nStrokeJoin;
    return 0;
}

void CDV_VrimObject::SetStrokeJoin(int join)
{
    if (join != m_nStrokeJoin) {
        m_nStrokeJoin = join;
        Invalidate();
    }
}

int CDV_VrimObject::GetStrokeMiter(double& out)
{
    out = m_dStrokeMiter;
    return 0;
}

bool CDV_VrimObject::SetStrokeMiter(double miter)
{
    // Zero is allowed here, unlike for the width. A negative value or NaN leaves the old limit in
    // place, where the opacity setters would store 0.
    if (!(miter >= 0.0))
        return false;
    if (miter != m_dStrokeMiter) {
        m_dStrokeMiter = miter;
        Invalidate();
    }
    return true;
}

int CDV_VrimObject::GetFillRule(int& out)
{
    out = m_nFillRule;
    return 0;
}

void CDV_VrimObject::SetFillRule(int rule)
{
    if (rule != m_nFillRule) {
        m_nFillRule = rule;
        ++g_nChangeCount;
    }
}

int CDV_VrimObject::GetCompositeMode(int& out)
{
    out = Rare().m_nCompositeMode;
    return 0;
}

void CDV_VrimObject::SetCompositeMode(int mode)
{
    if (mode != Rare().m_nCompositeMode) {
        SetRare(&CDV_VrimObjectRareFields::m_nCompositeMode, mode);
        ++g_nChangeCount;
    }
}
