// Path construction and clipping. Operands are read as numbers without a kind check; an empty
// operand stack ends the run without an error code. The arc operators draw cubic pieces of at
// most a quarter turn, joined to the current point by a line as PostScript does.
#include "import/postscript/CDV_PostscriptVM_PaintingOperators.h"

#include "geometry/CDV_Matrix3x3.h"
#include "foundation/CDV_NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kPathDegreesToRadians = 0.017453292519943295;

// Pops n numbers into values (deepest first); false, without an error code, when the stack
// runs empty.
bool PopCoordinates(CDV_PostscriptVM* vm, int n, double* values)
{
  for (int i = n - 1; i >= 0; --i)
  {
    CDV_PostscriptVM_Object* object = vm->m_OperandStack.Pop();
    if (!object)
      return false;
    values[i] = object->GetReal();
    Release(object);
  }
  return true;
}

// Whether every value is finite; one that is not is counted as refused.
bool AllFinite(const double* values, int n)
{
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(values[i]))
    {
      NoteRefusedNumber();
      return false;
    }
  return true;
}

// Ends the run when the current path grew past its cap.
bool CheckPathSize(CDV_PostscriptVM* vm)
{
  if (vm->CurrentGState()->m_Path.GetPointCount() > vm->m_Limits.m_nMaxPathPoints)
    return ReachLimit(vm, "path points");
  return true;
}

// The cosine and sine of an angle in degrees, exact at the quarter turns.
void CosSinDegrees(double degrees, double& c, double& s)
{
  const double turn = std::fmod(degrees, 360.0);
  const double quarter = turn / 90.0;
  if (quarter == std::floor(quarter))
  {
    static const double kCos[] = {1.0, 0.0, -1.0, 0.0};
    const int index = (static_cast<int>(quarter) % 4 + 4) % 4;
    c = kCos[index];
    s = kCos[(index + 3) % 4];
    return;
  }
  c = std::cos(turn * kPathDegreesToRadians);
  s = std::sin(turn * kPathDegreesToRadians);
}

// Appends an arc about (cx, cy) of radius r from angle start through sweep (degrees, signed)
// in user space: a line from the current point to the arc's start (a move without one), then
// cubic pieces of at most 90 degrees.
void AppendArc(CDV_PostscriptVM_Object_GState* gs, double cx, double cy, double r, double start, double sweep)
{
  double ca, sa;
  CosSinDegrees(start, ca, sa);
  if (gs->m_Path.GetCurrentSubPath())
    gs->LineTo(cx + r * ca, cy + r * sa);
  else
    gs->MoveTo(cx + r * ca, cy + r * sa);
  const double direction = sweep < 0.0 ? -1.0 : 1.0;
  double done = 0.0;
  // At least one piece: an arc of no sweep is a curve of no length, as PostScript draws it.
  do
  {
    // Pieces end at the quarter-turn angles (multiples of 90 degrees) or at the arc's end.
    const double at = start + done;
    double boundary = direction > 0.0 ? std::floor(at / 90.0) * 90.0 + 90.0 : std::ceil(at / 90.0) * 90.0 - 90.0;
    if (std::fabs(boundary - at) < 1e-9)
      boundary += 90.0 * direction;
    const double left = sweep - done;
    const double step = std::fabs(boundary - at) < std::fabs(left) ? boundary - at : left;
    const double k = 4.0 / 3.0 * std::tan(step * kPathDegreesToRadians / 4.0);
    done += step;
    double cb, sb;
    CosSinDegrees(start + done, cb, sb);
    gs->CurveTo(cx + r * (ca - k * sa), cy + r * (sa + k * ca), cx + r * (cb + k * sb), cy + r * (sb - k * cb),
                cx + r * cb, cy + r * sb);
    ca = cb;
    sa = sb;
  } while (std::fabs(sweep - done) > 1e-9);
}

// arc and arcn: x y r ang1 ang2.
bool DrawArc(CDV_PostscriptVM* vm, bool counterclockwise)
{
  double v[5];
  if (!PopCoordinates(vm, 5, v))
    return false;
  if (!AllFinite(v, 5))
    return true;
  double sweep = v[4] - v[3];
  // The end angle goes round by whole turns until it lies on the drawing side of the start.
  if (counterclockwise && sweep < 0.0)
  {
    sweep = std::fmod(sweep, 360.0);
    sweep = sweep == 0.0 ? 0.0 : sweep + 360.0;
  }
  else if (!counterclockwise && sweep > 0.0)
  {
    sweep = std::fmod(sweep, 360.0);
    sweep = sweep == 0.0 ? 0.0 : sweep - 360.0;
  }
  // Turns beyond ten add nothing to the drawing and are not drawn.
  sweep = std::clamp(sweep, -3600.0, 3600.0);
  AppendArc(vm->CurrentGState(), v[0], v[1], v[2], v[3], sweep);
  return CheckPathSize(vm);
}

// arct and arcto: x1 y1 x2 y2 r. The arc of radius r tangent to the lines from the current
// point to (x1, y1) and from there to (x2, y2), drawn from a line to its first tangent point.
// Answers the two tangent points in user space.
bool DrawTangentArc(CDV_PostscriptVM* vm, double tangents[4])
{
  double v[5];
  if (!PopCoordinates(vm, 5, v))
    return false;
  tangents[0] = tangents[2] = v[0];
  tangents[1] = tangents[3] = v[1];
  CDV_PostscriptVM_Object_GState* gs = vm->CurrentGState();
  if (!AllFinite(v, 5) || !gs->m_Path.GetCurrentSubPath())
    return true;
  const double x0 = gs->m_CurrentPoint[0], y0 = gs->m_CurrentPoint[1];
  double ux = x0 - v[0], uy = y0 - v[1];
  double wx = v[2] - v[0], wy = v[3] - v[1];
  const double lu = std::hypot(ux, uy), lw = std::hypot(wx, wy);
  const double r = std::fabs(v[4]);
  const double cross = ux * wy - uy * wx;
  if (lu == 0.0 || lw == 0.0 || r == 0.0 || std::fabs(cross) < 1e-12 * lu * lw)
  {
    gs->LineTo(v[0], v[1]);
    return CheckPathSize(vm);
  }
  ux /= lu, uy /= lu, wx /= lw, wy /= lw;
  const double angle = std::acos(std::clamp(ux * wx + uy * wy, -1.0, 1.0));  // between the legs
  const double distance = r / std::tan(angle / 2.0);
  tangents[0] = v[0] + ux * distance;
  tangents[1] = v[1] + uy * distance;
  tangents[2] = v[0] + wx * distance;
  tangents[3] = v[1] + wy * distance;
  double bx = ux + wx, by = uy + wy;
  const double lb = std::hypot(bx, by);
  bx /= lb, by /= lb;
  const double centre = r / std::sin(angle / 2.0);
  const double cx = v[0] + bx * centre, cy = v[1] + by * centre;
  const double start = std::atan2(tangents[1] - cy, tangents[0] - cx) / kPathDegreesToRadians;
  const double sweep = (kPi - angle) / kPathDegreesToRadians * (cross > 0.0 ? -1.0 : 1.0);
  AppendArc(gs, cx, cy, r, start, sweep);
  return CheckPathSize(vm);
}

void PushReals(CDV_PostscriptVM* vm, const double* values, int n)
{
  for (int i = 0; i < n; ++i)
    PushReal(vm, values[i]);
}

// clip and eoclip: the importer makes the clip (from a finite path); the interpreter keeps no
// clip region.
bool HandOverClip(CDV_PostscriptVM* vm)
{
  CDV_PostscriptVM_Object_GState* gs = vm->CurrentGState();
  if (gs->m_Path.IsFinite() && !gs->m_Path.GetSubPaths().empty())
  {
    gs->m_Path.CopyTo(gs->m_ClipPath);
    gs->m_bHasClip = true;
  }
  if (vm->m_pfnClipPath && gs->m_Path.IsFinite())
    vm->m_pfnClipPath(&gs->m_Path, vm->m_pUserData);
  vm->CurrentGState()->NewPath();
  return true;
}

}  // namespace

bool CDV_PostscriptVM_Object_Operator_NewPath::Execute(CDV_PostscriptVM* vm)
{
  vm->CurrentGState()->NewPath();
  return true;
}

bool CDV_PostscriptVM_Object_Operator_MoveTo::Execute(CDV_PostscriptVM* vm)
{
  double v[2];
  if (!PopCoordinates(vm, 2, v))
    return false;
  vm->CurrentGState()->MoveTo(v[0], v[1]);
  return CheckPathSize(vm);
}

bool CDV_PostscriptVM_Object_Operator_RMoveTo::Execute(CDV_PostscriptVM* vm)
{
  double v[2];
  if (!PopCoordinates(vm, 2, v))
    return false;
  vm->CurrentGState()->RMoveTo(v[0], v[1]);
  return CheckPathSize(vm);
}

bool CDV_PostscriptVM_Object_Operator_LineTo::Execute(CDV_PostscriptVM* vm)
{
  double v[2];
  if (!PopCoordinates(vm, 2, v))
    return false;
  vm->CurrentGState()->LineTo(v[0], v[1]);
  return CheckPathSize(vm);
}

bool CDV_PostscriptVM_Object_Operator_RLineTo::Execute(CDV_PostscriptVM* vm)
{
  double v[2];
  if (!PopCoordinates(vm, 2, v))
    return false;
  vm->CurrentGState()->RLineTo(v[0], v[1]);
  return CheckPathSize(vm);
}

bool CDV_PostscriptVM_Object_Operator_CurveTo::Execute(CDV_PostscriptVM* vm)
{
  double v[6];
  if (!PopCoordinates(vm, 6, v))
    return false;
  vm->CurrentGState()->CurveTo(v[0], v[1], v[2], v[3], v[4], v[5]);
  return CheckPathSize(vm);
}

bool CDV_PostscriptVM_Object_Operator_RCurveTo::Execute(CDV_PostscriptVM* vm)
{
  double v[6];
  if (!PopCoordinates(vm, 6, v))
    return false;
  vm->CurrentGState()->RCurveTo(v[0], v[1], v[2], v[3], v[4], v[5]);
  return CheckPathSize(vm);
}

bool CDV_PostscriptVM_Object_Operator_ClosePath::Execute(CDV_PostscriptVM* vm)
{
  vm->CurrentGState()->ClosePath();
  return CheckPathSize(vm);
}

bool CDV_PostscriptVM_Object_Operator_Arc::Execute(CDV_PostscriptVM* vm)
{
  return DrawArc(vm, true);
}

bool CDV_PostscriptVM_Object_Operator_Arcn::Execute(CDV_PostscriptVM* vm)
{
  return DrawArc(vm, false);
}

bool CDV_PostscriptVM_Object_Operator_Arct::Execute(CDV_PostscriptVM* vm)
{
  double tangents[4];
  return DrawTangentArc(vm, tangents);
}

bool CDV_PostscriptVM_Object_Operator_ArcTo::Execute(CDV_PostscriptVM* vm)
{
  double tangents[4];
  if (!DrawTangentArc(vm, tangents))
    return false;
  PushReals(vm, tangents, 4);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_CurrentPoint::Execute(CDV_PostscriptVM* vm)
{
  PushReals(vm, vm->CurrentGState()->m_CurrentPoint, 2);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_PathBbox::Execute(CDV_PostscriptVM* vm)
{
  // The box of every point of the path, control points included, in device space; its corners
  // back through the CTM, and the box of those in user space (zeros for an empty path).
  CDV_PostscriptVM_Object_GState* gs = vm->CurrentGState();
  double box[4] = {0.0, 0.0, 0.0, 0.0};
  bool any = false;
  for (const auto& subpath : gs->m_Path.GetSubPaths())
    for (const CDV_PostscriptVM_PathPoint& p : subpath->points)
    {
      if (!std::isfinite(p.x) || !std::isfinite(p.y))
        continue;
      if (!any)
      {
        box[0] = box[2] = p.x;
        box[1] = box[3] = p.y;
        any = true;
        continue;
      }
      box[0] = std::min(box[0], p.x), box[2] = std::max(box[2], p.x);
      box[1] = std::min(box[1], p.y), box[3] = std::max(box[3], p.y);
    }
  double user[4] = {0.0, 0.0, 0.0, 0.0};
  double inverse[9];
  std::copy(gs->m_Ctm, gs->m_Ctm + 9, inverse);
  if (any && InvertInPlace(inverse))
  {
    const double corners[4][2] = {{box[0], box[1]}, {box[2], box[1]}, {box[2], box[3]}, {box[0], box[3]}};
    for (int i = 0; i < 4; ++i)
    {
      const double x = corners[i][0] * inverse[0] + corners[i][1] * inverse[3] + inverse[6];
      const double y = corners[i][0] * inverse[1] + corners[i][1] * inverse[4] + inverse[7];
      user[0] = i ? std::min(user[0], x) : x, user[2] = i ? std::max(user[2], x) : x;
      user[1] = i ? std::min(user[1], y) : y, user[3] = i ? std::max(user[3], y) : y;
    }
    for (double& v : user)
      v += 0.0;  // no negative zeros
  }
  PushReals(vm, user, 4);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_FlattenPath::Execute(CDV_PostscriptVM*)
{
  return true;
}

bool CDV_PostscriptVM_Object_Operator_ReversePath::Execute(CDV_PostscriptVM* vm)
{
  // Each subpath's points in the opposite order (a curve's control points swap with it); the
  // current point becomes the start of the last subpath reversed.
  CDV_PostscriptVM_Object_GState* gs = vm->CurrentGState();
  CDV_PostscriptVM_Path reversed;
  for (const auto& subpath : gs->m_Path.GetSubPaths())
  {
    const std::vector<CDV_PostscriptVM_PathPoint>& points = subpath->points;
    if (points.empty())
      continue;
    const size_t last = points.size() - 1;
    reversed.MoveTo(points[last].x, points[last].y);
    for (size_t i = last; i-- > 0;)
    {
      if (points[i].control && i >= 1 && points[i - 1].control && i >= 2)
      {
        reversed.CurveTo(points[i].x, points[i].y, points[i - 1].x, points[i - 1].y, points[i - 2].x, points[i - 2].y);
        i -= 2;
      }
      else
        reversed.LineTo(points[i].x, points[i].y);
    }
    if (subpath->closed)
      reversed.CloseSubPath();
  }
  if (reversed.GetSubPaths().empty())
    return true;
  reversed.CopyTo(gs->m_Path);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_StrokePath::Execute(CDV_PostscriptVM*)
{
  return true;
}

bool CDV_PostscriptVM_Object_Operator_PathForAll::Execute(CDV_PostscriptVM*)
{
  return true;
}

bool CDV_PostscriptVM_Object_Operator_ClipPath::Execute(CDV_PostscriptVM* vm)
{
  // The clip in force, or the page without one (device space: the path takes it as it is).
  CDV_PostscriptVM_Object_GState* gs = vm->CurrentGState();
  gs->NewPath();
  if (gs->m_bHasClip)
  {
    gs->m_ClipPath.CopyTo(gs->m_Path);
    return true;
  }
  double box[4];
  GetPostscriptPageBox(vm, box);
  gs->m_Path.MoveTo(box[0], box[1]);
  gs->m_Path.LineTo(box[2], box[1]);
  gs->m_Path.LineTo(box[2], box[3]);
  gs->m_Path.LineTo(box[0], box[3]);
  gs->m_Path.CloseSubPath();
  return true;
}

bool CDV_PostscriptVM_Object_Operator_InitClip::Execute(CDV_PostscriptVM* vm)
{
  vm->CurrentGState()->m_bHasClip = false;
  return true;
}

namespace {

// The rectangles of rectfill, rectstroke and rectclip: x y width height, or an array of
// numbers four by four. False (and the operands left as popped) when they cannot be read.
bool PopRectangles(CDV_PostscriptVM* vm, std::vector<std::array<double, 4>>& rects)
{
  TDV_PostscriptRef top(PopOperand(vm));
  if (!top)
    return false;
  if (top->m_nKind == kPostscriptKindArray)
  {
    auto* array = static_cast<CDV_PostscriptVM_Object_Array*>(top.get());
    const int64_t n = array->GetLength() / 4;
    for (int64_t i = 0; i < n; ++i)
    {
      std::array<double, 4> r{};
      for (int k = 0; k < 4; ++k)
      {
        CDV_PostscriptVM_Object* element = array->GetElement(i * 4 + k);
        if (!element || !IsNumberObject(element))
          return FailOperator(vm, kErrorType);
        r[static_cast<size_t>(k)] = element->GetReal();
      }
      rects.push_back(r);
    }
    return true;
  }
  if (!IsNumberObject(top.get()))
    return FailOperator(vm, kErrorType);
  std::array<double, 4> r{};
  r[3] = top->GetReal();
  for (int k = 2; k >= 0; --k)
  {
    TDV_PostscriptRef value(PopOperand(vm));
    if (!value)
      return false;
    if (!IsNumberObject(value.get()))
      return FailOperator(vm, kErrorType);
    r[static_cast<size_t>(k)] = value->GetReal();
  }
  rects.push_back(r);
  return true;
}

// The rectangles as the path of the graphics state (in user space, through the CTM), the
// current path kept aside; `paint` hands it on, then the current path comes back (rectclip
// leaves no current path).
template <typename Paint>
bool PaintRectangles(CDV_PostscriptVM* vm, bool keepPath, Paint paint)
{
  std::vector<std::array<double, 4>> rects;
  if (!PopRectangles(vm, rects))
    return false;
  CDV_PostscriptVM_Object_GState* gs = vm->CurrentGState();
  CDV_PostscriptVM_Path saved;
  gs->m_Path.CopyTo(saved);
  const double point[2] = {gs->m_CurrentPoint[0], gs->m_CurrentPoint[1]};
  gs->NewPath();
  for (const auto& r : rects)
  {
    gs->MoveTo(r[0], r[1]);
    gs->LineTo(r[0] + r[2], r[1]);
    gs->LineTo(r[0] + r[2], r[1] + r[3]);
    gs->LineTo(r[0], r[1] + r[3]);
    gs->ClosePath();
  }
  paint(vm);
  gs = vm->CurrentGState();
  gs->NewPath();
  if (keepPath)
  {
    saved.CopyTo(gs->m_Path);
    gs->m_CurrentPoint[0] = point[0];
    gs->m_CurrentPoint[1] = point[1];
  }
  return true;
}

}  // namespace

bool CDV_PostscriptVM_Object_Operator_RectFill::Execute(CDV_PostscriptVM* vm)
{
  return PaintRectangles(vm, true, [](CDV_PostscriptVM* v) { FillCurrentPath(v); });
}

bool CDV_PostscriptVM_Object_Operator_RectStroke::Execute(CDV_PostscriptVM* vm)
{
  // A matrix after the rectangles changes the line only, which the import does not draw.
  TDV_PostscriptRef top(PopOperand(vm));
  if (!top)
    return false;
  const bool matrix =
      top->m_nKind == kPostscriptKindArray && top->GetLength() == 6 && vm->m_OperandStack.Count() > 0 &&
      (IsNumberObject(vm->m_OperandStack.Peek(0)) || vm->m_OperandStack.Peek(0)->m_nKind == kPostscriptKindArray);
  if (!matrix)
    PushOperand(vm, top.release());
  return PaintRectangles(vm, true, [](CDV_PostscriptVM* v) { StrokeCurrentPath(v); });
}

bool CDV_PostscriptVM_Object_Operator_RectClip::Execute(CDV_PostscriptVM* vm)
{
  return PaintRectangles(vm, false, [](CDV_PostscriptVM* v) {
    v->m_bRectangleClip = true;
    HandOverClip(v);
    v->m_bRectangleClip = false;
  });
}

bool CDV_PostscriptVM_Object_Operator_Clip::Execute(CDV_PostscriptVM* vm)
{
  return HandOverClip(vm);
}

bool CDV_PostscriptVM_Object_Operator_EoClip::Execute(CDV_PostscriptVM* vm)
{
  return HandOverClip(vm);
}
