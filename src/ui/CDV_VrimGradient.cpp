/*
 * Fills the two gradient records: their colour stops and their sets of points. The two classes
 * share no base, so the work sits in templates over the record type and the methods of both
 * forward to them. Each constructor goes through InitTwoStops, so a new record already has its two
 * stops. Stops live on the heap and the vector holds pointers to them, so a stop returned by
 * SetStop keeps its address through later sorting, until the stops are cleared.
 */
#include "ui/CDV_VrimGradient.h"

#include <algorithm>

namespace {

template <class G>
void ClearStopsOf(G& g)
{
  for (CDV_VrimGradientStop* stop : g.m_vStops)
    delete stop;
  // Drops the pointers just deleted, so that a later clear or the destructor does not delete them
  // again.
  g.m_vStops.clear();
}

template <class G>
CDV_VrimGradientStop* SetStopOf(G& g, const CDV_Color& color, float offset, float opacity)
{
  // Offsets are compared exactly: 0.5f replaces a stop at 0.5f, while 0.5001f adds a second one
  // beside it.
  for (CDV_VrimGradientStop* stop : g.m_vStops)
    if (stop->m_fOffset == offset)
    {
      stop->m_color.Assign(color);
      stop->m_fOpacity = opacity;
      return stop;
    }
  auto* stop = new CDV_VrimGradientStop;
  stop->m_fOffset = offset;
  stop->m_color.Assign(color);
  stop->m_fOpacity = opacity;
  g.m_vStops.push_back(stop);
  // Sorting after each insertion keeps the order for readers: stops at 0 and 1 followed by one at
  // 0.25 give 0, 0.25, 1.
  std::stable_sort(g.m_vStops.begin(), g.m_vStops.end(),
                   [](const CDV_VrimGradientStop* a, const CDV_VrimGradientStop* b) {
                     return a->m_fOffset < b->m_fOffset;
                   });
  return stop;
}

template <class G>
void SetLinearPointsOf(G& g, double x1, double y1, double x2, double y2)
{
  // The list holds pointers to the first element of each array, so the writes below land in the
  // record itself.
  for (CDV_Point* set : {g.m_ptOrigin, g.m_ptBase, g.m_ptDraw})
  {
    set[0] = CDV_Point(x1, y1);
    set[1] = CDV_Point(x2, y2);
  }
}

template <class G>
void SetRadialPointsOf(G& g, double cx1, double cy1, double r1, double cx2, double cy2, double r2)
{
  SetLinearPointsOf(g, cx1, cy1, cx2, cy2);
  for (CDV_Point* set : {g.m_ptOriginRadius, g.m_ptBaseRadius, g.m_ptDrawRadius})
  {
    // The radius point lies to the right of the centre at the same y: centre (10, 20) with radius
    // 5 gives (15, 20).
    set[0] = CDV_Point(cx1 + r1, cy1);
    set[1] = CDV_Point(cx2 + r2, cy2);
  }
}

CDV_Color White()
{
  CDV_Color white;
  white.SetFromRgbValue(0x00FFFFFF);
  return white;
}

}  // namespace

// ------------------------------------------------------------------------------ CDV_VrimGradient

CDV_VrimGradient::CDV_VrimGradient()
{
  InitTwoStops(CDV_Color(), White(), 1.0f, 1.0f);
}

CDV_VrimGradient::~CDV_VrimGradient()
{
  ClearStops();
}

void CDV_VrimGradient::ClearStops()
{
  ClearStopsOf(*this);
}

CDV_VrimGradientStop* CDV_VrimGradient::SetStop(const CDV_Color& color, float offset,
                                                float opacity)
{
  return SetStopOf(*this, color, offset, opacity);
}

void CDV_VrimGradient::InitTwoStops(const CDV_Color& a, const CDV_Color& b, float opacityA,
                                    float opacityB)
{
  // Clearing first removes stops at other offsets, which SetStop alone would keep. The colours
  // must not belong to stops of this record, as those are deleted before the colours are read.
  ClearStops();
  SetStop(a, 0.0f, opacityA);
  SetStop(b, 1.0f, opacityB);
}

// Leaves the kind and the radius points as they are; SetKind is a separate call.
void CDV_VrimGradient::SetLinearPoints(double x1, double y1, double x2, double y2)
{
  SetLinearPointsOf(*this, x1, y1, x2, y2);
}

void CDV_VrimGradient::SetRadialPoints(double cx1, double cy1, double r1, double cx2, double cy2,
                                       double r2)
{
  SetRadialPointsOf(*this, cx1, cy1, r1, cx2, cy2, r2);
}

// ------------------------------------------------------------------------------ CDV_Gradient

CDV_Gradient::CDV_Gradient()
{
  InitTwoStops(CDV_Color(), White(), 1.0f, 1.0f);
}

CDV_Gradient::~CDV_Gradient()
{
  // The vector would free only its pointers, so the stops themselves are deleted here.
  ClearStops();
}

void CDV_Gradient::ClearStops()
{
  ClearStopsOf(*this);
}

CDV_VrimGradientStop* CDV_Gradient::SetStop(const CDV_Color& color, float offset, float opacity)
{
  return SetStopOf(*this, color, offset, opacity);
}

void CDV_Gradient::InitTwoStops(const CDV_Color& a, const CDV_Color& b, float opacityA,
                                float opacityB)
{
  ClearStops();
  SetStop(a, 0.0f, opacityA);
  SetStop(b, 1.0f, opacityB);
}

void CDV_Gradient::SetLinearPoints(double x1, double y1, double x2, double y2)
{
  SetLinearPointsOf(*this, x1, y1, x2, y2);
}

void CDV_Gradient::SetRadialPoints(double cx1, double cy1, double r1, double cx2, double cy2,
                                   double r2)
{
  SetRadialPointsOf(*this, cx1, cy1, r1, cx2, cy2, r2);
}
