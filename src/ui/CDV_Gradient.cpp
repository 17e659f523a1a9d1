/*
 * Edits lists of heap-allocated colour stops and builds the gradient value on top of them. The
 * list owns its stops, and the pointers handed out are borrowed until the stop is removed or the
 * list cleared. Interpolation and the end-colour tests rely on ascending offsets, so functions
 * that add a stop sort afterwards. Copying goes through GradientSetStop, which gives each gradient
 * its own stops to delete.
 */
#include "ui/CDV_Gradient.h"

#include <algorithm>
#include <cstdlib>

namespace {

void SortByOffset(CDV_GradientStopList& stops)
{
  std::sort(stops.begin(), stops.end(),
            [](const CDV_VrimGradientStop* a, const CDV_VrimGradientStop* b) { return a->m_fOffset < b->m_fOffset; });
}

// The colour at `offset` between stops `l` and `r`, each 8-bit channel advanced by the
// truncated share of its difference.
CDV_Color Interpolated(const CDV_VrimGradientStop& l, const CDV_VrimGradientStop& r, float offset)
{
  CDV_Color lc = l.m_color, rc = r.m_color;
  const uint32_t a = lc.ToARGB(), b = rc.ToARGB();
  int la[3], diff[3];
  int n = 0;
  for (int c = 0; c < 3; ++c) {
    la[c] = static_cast<int>((a >> (8 * c)) & 0xFF);
    diff[c] = static_cast<int>((b >> (8 * c)) & 0xFF) - la[c];
    n = std::max(n, std::abs(diff[c]));
  }
  // Equal colours return here, which also keeps the division by n below from dividing by zero.
  if (n == 0)
    return l.m_color;
  // The caller picks stops with l's offset below `offset` and r's at or above it, so the divisor
  // is positive.
  const float t = (offset - l.m_fOffset) / (r.m_fOffset - l.m_fOffset);
  const float fn = static_cast<float>(n);
  uint32_t packed = 0;
  for (int c = 0; c < 3; ++c) {
    const float step = (static_cast<float>(diff[c]) / fn) * (t * fn);
    // The cast truncates toward zero: halfway from 0 to 255 the step 127.5 gives 127, and halfway
    // from 255 to 0 it gives 128.
    const int v = std::clamp(la[c] + static_cast<int>(step), 0, 255);
    packed |= static_cast<uint32_t>(v) << (8 * c);
  }
  CDV_Color result;
  result.SetFromRgbValue(packed);
  return result;
}

}  // namespace

void GradientClearStops(CDV_GradientStopList& stops)
{
  for (CDV_VrimGradientStop* s : stops)
    delete s;
  stops.clear();
}

CDV_VrimGradientStop* GradientSetStop(CDV_GradientStopList& stops, const CDV_Color& color, float offset,
                                      float opacity)
{
  // Offsets are compared exactly. A match is changed in place, so pointers to that stop stay
  // valid.
  for (CDV_VrimGradientStop* s : stops)
    if (s->m_fOffset == offset) {
      s->m_color = color;
      s->m_fOpacity = opacity;
      return s;
    }
  CDV_VrimGradientStop* stop = new CDV_VrimGradientStop;
  stop->m_fOffset = offset;
  stop->m_color = color;
  stop->m_fOpacity = opacity;
  stops.push_back(stop);
  SortByOffset(stops);
  return stop;
}

CDV_VrimGradientStop* GradientAddStopAt(CDV_GradientStopList& stops, float offset)
{
  if (stops.empty())
    return nullptr;
  CDV_Color color;
  if (offset <= stops.front()->m_fOffset) {
    color = stops.front()->m_color;
  } else if (offset >= stops.back()->m_fOffset) {
    color = stops.back()->m_color;
  } else {
    // The ends are handled above, so the search stops at the first stop at or beyond the offset:
    // with stops 0, 0.5 and 1, offset 0.7 gives r = 2.
    size_t r = 1;
    while (r < stops.size() && offset > stops[r]->m_fOffset)
      ++r;
    color = Interpolated(*stops[r - 1], *stops[r], offset);
  }
  CDV_VrimGradientStop* stop = new CDV_VrimGradientStop;
  stop->m_fOffset = offset;
  stop->m_color = color;
  stop->m_fOpacity = 1.0f;
  stops.push_back(stop);
  SortByOffset(stops);
  return stop;
}

CDV_VrimGradientStop* GradientRemoveStop(CDV_GradientStopList& stops, CDV_VrimGradientStop* stop)
{
  if (stops.empty())
    return nullptr;
  if (stops.size() < 3)
    return stops.front();
  // Looking the pointer up first means a stop from another list is never deleted here.
  auto it = std::find(stops.begin(), stops.end(), stop);
  if (it == stops.end())
    return stops.front();
  const size_t index = static_cast<size_t>(it - stops.begin());
  delete *it;
  stops.erase(it);
  return stops[index == 0 ? 0 : index - 1];
}

void GradientReverse(CDV_GradientStopList& stops)
{
  // Both steps are needed to keep the order ascending: 0, 0.25, 1 becomes 0, 0.75, 1.
  std::reverse(stops.begin(), stops.end());
  for (CDV_VrimGradientStop* s : stops)
    s->m_fOffset = 1.0f - s->m_fOffset;
}

void GradientSetStopsFrom(CDV_GradientStopList& stops, const CDV_GradientStopList& source)
{
  // Clearing would delete the source's stops if both were the same list.
  if (&stops == &source)
    return;
  GradientClearStops(stops);
  // A source with fewer than two stops leaves the target empty.
  if (source.size() < 2)
    return;
  for (const CDV_VrimGradientStop* s : source)
    GradientSetStop(stops, s->m_color, s->m_fOffset, s->m_fOpacity);
}

bool GradientStopsEqual(const CDV_GradientStopList& a, const CDV_GradientStopList& b)
{
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i]->m_fOffset != b[i]->m_fOffset || !(a[i]->m_color == b[i]->m_color) ||
        a[i]->m_fOpacity != b[i]->m_fOpacity)
      return false;
  return true;
}

CDV_Gradient::CDV_Gradient()
{
  CDV_Color black, white;
  black.SetStandardColor(1);
  white.SetStandardColor(0);
  InitTwoStops(black, white, 1.0f, 1.0f);
}

CDV_Gradient::~CDV_Gradient()
{
  ClearStops();
}

CDV_Gradient::CDV_Gradient(const CDV_Gradient& other)
{
  CopyFrom(other);
}

CDV_Gradient& CDV_Gradient::operator=(const CDV_Gradient& other)
{
  CopyFrom(other);
  return *this;
}

void CDV_Gradient::InitTwoStops(const CDV_Color& a, const CDV_Color& b, float opacityA, float opacityB)
{
  // Without clearing, old stops between 0 and 1 would survive, since SetStop replaces only exact
  // offsets.
  ClearStops();
  SetStop(a, 0.0f, opacityA);
  SetStop(b, 1.0f, opacityB);
}

void CDV_Gradient::CopyFrom(const CDV_Gradient& other)
{
  // Self-assignment returns early in there, before any stop is deleted.
  GradientCopyShape(*this, other);
}
