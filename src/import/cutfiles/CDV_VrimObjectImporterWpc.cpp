/*
 * Builds a tree of groups, shapes and images from the callbacks of a WPC reader. ImportFile sets
 * up an empty result group and the scale, then Open drives the callbacks, which reach the importer
 * through the user pointer. Path methods draw into the current shape in drawing units, whereas
 * images and characters are placed by size and position in inches. A shape is attached to the
 * current group by SettleCurrent, which has to run before the group or the current object changes.
 * The callbacks keep the file's upward y, so the tree stays upside down until ImportFile flips it
 * at the end.
 */
#include "import/cutfiles/CDV_VrimObjectImporterWpc.h"

#include "import/cutfiles/internal/CDV_CutFileDrawing.h"
#include "import/cutfiles/internal/CDV_CutFilePatternFill.h"

#include <cmath>
#include <memory>

#include "document/CDV_ImportPictureFolder.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelectionInternal.h"
#include "foundation/CDV_Color.h"
#include "geometry/CDV_Point.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimObjectGlyph.h"
#include "image/CDV_Image.h"

namespace {

constexpr double kWpcPi = 3.14159265358979323846;

CDV_VrimObjectImporterWpc* WpcSelf(void* user)
{
  return static_cast<CDV_VrimObjectImporterWpc*>(user);
}

CDV_WpcCallbacks MakeWpcCallbacks()
{
  CDV_WpcCallbacks c;
  c.BeginGroup = [](void* u) { WpcSelf(u)->BeginGroup(); };
  c.EndGroup = [](void* u) { WpcSelf(u)->EndGroup(); };
  c.BeginShape = [](void* u) { WpcSelf(u)->BeginShape(); };
  c.EndShape = [](void* u) { WpcSelf(u)->EndShape(); };
  c.SetStroke = [](void* u, int64_t a, int64_t b, int64_t cc) { WpcSelf(u)->SetStroke(a, b, cc); };
  c.SetFill = [](void* u, int64_t mode, int64_t color) { WpcSelf(u)->SetFill(mode, color); };
  c.SetImageFill = [](void* u, const CDV_Image& image, int64_t v) { WpcSelf(u)->SetImageFill(image, v); };
  c.MoveTo = [](void* u, double x, double y) { WpcSelf(u)->MoveTo(x, y); };
  c.LineTo = [](void* u, double x, double y) { WpcSelf(u)->LineTo(x, y); };
  c.CurveTo = [](void* u, double a, double b, double cc, double d, double e, double f) {
    WpcSelf(u)->CurveTo(a, b, cc, d, e, f);
  };
  c.ArcTo = [](void* u, double cx, double cy, double dir, double ig, double x, double y) {
    WpcSelf(u)->ArcTo(cx, cy, dir, ig, x, y);
  };
  c.AddCircle = [](void* u, const SDV_WpcFrame& f) { WpcSelf(u)->AddCircle(f); };
  c.AddEllipse = [](void* u, const SDV_WpcFrame& f) { WpcSelf(u)->AddEllipse(f); };
  c.AddDrillPoint = [](void* u, const SDV_WpcFrame& f) { WpcSelf(u)->AddDrillPoint(f); };
  c.AddImage = [](void* u, const CDV_Image& image, const SDV_WpcFrame& f) { WpcSelf(u)->AddImage(image, f); };
  c.AddText = [](void* u, const std::vector<SDV_WpcTextRun>& runs) { WpcSelf(u)->AddText(runs); };
  return c;
}

}  // namespace

CDV_VrimObjectImporterWpc::CDV_VrimObjectImporterWpc() = default;
CDV_VrimObjectImporterWpc::~CDV_VrimObjectImporterWpc() = default;

void CDV_VrimObjectImporterWpc::MoveTo(double x, double y)
{
  CutFileMoveTo(m_pCurrent, m_dScale, x, y);
}

void CDV_VrimObjectImporterWpc::LineTo(double x, double y)
{
  CutFileLineTo(m_pCurrent, m_dScale, x, y);
}

void CDV_VrimObjectImporterWpc::CurveTo(double x1, double y1, double x2, double y2, double x3, double y3)
{
  CutFileCurveTo(m_pCurrent, m_dScale, x1, y1, x2, y2, x3, y3);
}

void CDV_VrimObjectImporterWpc::ArcTo(double cx, double cy, double direction, double ignored, double x, double y)
{
  (void)ignored;
  if (!m_pCurrent)
    return;
  CDV_VrimPathList& path = m_pCurrent->GetOwnPathList();
  double px = 0.0, py = 0.0;
  path.GetCurrentPoint(&px, &py);
  // The given centre only supplies the radius; the centre used for drawing is rebuilt below from
  // both end points. The current point is in drawing units already, so cx and cy are scaled before
  // the distance is taken.
  const double R = std::hypot(cx * m_dScale - px, cy * m_dScale - py);
  if (!(R > 0.0) || !std::isfinite(R))
    return;
  const double p0x = px / R, p0y = py / R;
  const double p1x = x * m_dScale / R, p1y = y * m_dScale / R;
  const double dx = p1x - p0x, dy = p1y - p0y;
  const double d2 = dx * dx + dy * dy;
  if (!(d2 > 0.0))
    return;  // the end point is the current point: no chord to build the arc on
  // In units of R the centre lies sqrt(1 - d2/4) from the middle of the chord; dividing by the
  // chord's length lets h multiply (-dy, dx) directly. From (1, 0) to (0, 1), d2 is 2 and h is
  // 0.5, which puts the centre at (0, 0). For a chord longer than the diameter the root's argument
  // would be negative; the clamp puts the centre on the chord's middle instead.
  double h = std::sqrt(std::max(0.0, 1.0 / d2 - 0.25));
  const bool clockwise = direction > 0.5;
  // A negative h puts the centre on the other side of the chord, so that the shorter arc runs
  // clockwise: in the same example the centre becomes (1, 1).
  if (clockwise)
    h = -h;
  const double ccx = (p0x + p1x) / 2 - h * dy;
  const double ccy = (p0y + p1y) / 2 + h * dx;
  const double a0 = std::atan2(p0y - ccy, p0x - ccx);
  double sweep = std::atan2(p1y - ccy, p1x - ccx) - a0;
  // The difference of two atan2 results can run the wrong way round. For the clockwise example it
  // is pi - (-pi/2) = 3pi/2, and taking off a full turn gives the quarter turn -pi/2.
  if (!clockwise && sweep < 0)
    sweep += 2 * kWpcPi;
  else if (clockwise && sweep > 0)
    sweep -= 2 * kWpcPi;
  // A chord far shorter than the radius overflows the centre's construction: no arc to draw.
  if (!std::isfinite(sweep))
    return;
  // The divisor is slightly more than pi/2, so rounding in the sweep does not split a quarter
  // turn: pi/2 gives 0.9994 and one piece, pi gives 1.9987 and two.
  const int n = static_cast<int>(std::ceil(std::fabs(sweep) / 1.5717963267948964));
  for (int i = 1; i <= n; ++i)
  {
    const double s0 = a0 + sweep * (i - 1) / n;
    const double s1 = a0 + sweep * i / n;
    const double phi = (s1 - s0) / 2;
    // Length of the Bezier handles for a piece of 2 * phi on the unit circle: a quarter turn gives
    // 0.5523. For a clockwise piece sin(phi) is negative, so k changes sign and the handles follow
    // the direction.
    const double k = 8.0 / 3.0 * std::sin(phi / 2) * std::sin(phi / 2) / std::sin(phi);
    const double ax = std::cos(s0), ay = std::sin(s0);
    const double bx = std::cos(s1), by = std::sin(s1);
    path.CurveTo((ccx + ax - k * ay) * R, (ccy + ay + k * ax) * R, (ccx + bx + k * by) * R,
                 (ccy + by - k * bx) * R, (ccx + bx) * R, (ccy + by) * R);
  }
}

void CDV_VrimObjectImporterWpc::AddImage(const CDV_Image& image, const SDV_WpcFrame& frame)
{
  CDV_Image picture;
  if (!picture.CopyFrom(image))
    return;
  SettleCurrent();
  auto* object = new CDV_VrimObjectImage();
  // The picture is stored in this import's own folder (see ImportFile).
  object->SetFromImage(picture, 1);
  ++m_nImageCounter;
  // Unlike a shape, the image joins its group right away. SettleCurrent has left m_bCurrentInGroup
  // true, so the next settle does not add it again.
  m_pCurrent = object;
  m_pGroup->AddChild(object);
  // Positions and sizes of objects are inches, as the frame.
  object->SetSize(frame.right - frame.left, frame.bottom - frame.top);
  object->SetPosition(frame.left, frame.top);
}

void CDV_VrimObjectImporterWpc::AddCircle(const SDV_WpcFrame& frame)
{
  AddRound(frame, true);
}

void CDV_VrimObjectImporterWpc::AddEllipse(const SDV_WpcFrame& frame)
{
  AddRound(frame, false);
}

void CDV_VrimObjectImporterWpc::AddRound(const SDV_WpcFrame& frame, bool circle)
{
  BeginShape();
  const double r = m_dScale;
  const CDV_Box2d rect{frame.left * r, frame.top * r, frame.right * r, frame.bottom * r};
  CDV_VrimPathList& path = m_pCurrent->GetOwnPathList();
  if (circle)
    path.AddCircle(rect);
  else
    path.AddEllipse(rect);
  // The shape stays current after EndShape, so a following SetFill or SetImageFill still applies
  // to it.
  EndShape();
}

void CDV_VrimObjectImporterWpc::AddDrillPoint(const SDV_WpcFrame& frame)
{
  BeginShape();
  const double r = m_dScale;
  const double L = frame.left * r, T = frame.top * r, R = frame.right * r, B = frame.bottom * r;
  CDV_VrimPathList& path = m_pCurrent->GetOwnPathList();
  path.MoveTo(2, L, T);
  path.LineTo(R, T);
  path.LineTo(R, B);
  path.LineTo(L, B);
  // Returning to the start makes the ends meet, so the rectangle ends closed under flag 2 while
  // the two diagonals remain open lines.
  path.LineTo(L, T);
  path.MoveTo(2, L, T);
  path.LineTo(R, B);
  path.MoveTo(2, R, T);
  path.LineTo(L, B);
  EndShape();
}

void CDV_VrimObjectImporterWpc::SettleCurrent()
{
  if (m_pCurrent && !m_bCurrentInGroup)
    m_pGroup->AddChild(m_pCurrent);
  m_bCurrentInGroup = true;
}

void CDV_VrimObjectImporterWpc::BeginGroup()
{
  SettleCurrent();
  auto* group = new CDV_VrimObjectGroup();
  m_pGroup->AddChild(group);
  m_Groups.push_back(group);
  m_pGroup = group;
}

void CDV_VrimObjectImporterWpc::EndGroup()
{
  SettleCurrent();
  vrim_selection::ApplyIdentityTransform(m_pGroup, 0);
  if (m_Groups.size() <= 1)
    return;
  m_Groups.pop_back();
  m_pGroup = m_Groups.back();
}

void CDV_VrimObjectImporterWpc::BeginShape()
{
  SettleCurrent();
  m_pCurrent = CDV_VrimObjectShape::Create();
  m_bCurrentInGroup = false;
}

void CDV_VrimObjectImporterWpc::EndShape()
{
  if (m_pCurrent)
    m_pCurrent->GetOwnPathList().EndSubpath(2);
}

void CDV_VrimObjectImporterWpc::SetStroke(int64_t a, int64_t b, int64_t c)
{
  (void)a, (void)b, (void)c;
}

void CDV_VrimObjectImporterWpc::SetFill(int64_t mode, int64_t color)
{
  if (!m_pCurrent)
    return;
  CDV_Color fill;
  fill.SetFromRgbValue(static_cast<uint32_t>(color));
  m_pCurrent->SetFillColor(fill);
  // The colour is stored whatever the mode, but only 0 and 5 set the fill type here; another mode
  // adds no type of its own.
  if (mode == 0)
    m_pCurrent->SetFillType(1);
  else if (mode == 5)
    m_pCurrent->SetFillType(0);
}

void CDV_VrimObjectImporterWpc::SetImageFill(const CDV_Image& image, int64_t value)
{
  (void)value;
  // Counted even without a current object and shared with AddImage, so no two pictures of one
  // import get the same number; the first is 1.
  ++m_nImageCounter;
  if (!m_pCurrent)
    return;
  const std::string file = WriteCutFileFillPicture(image, m_BaseName, m_nImageCounter);
  SetCutFilePictureFill(m_pCurrent, file);
}

void CDV_VrimObjectImporterWpc::AddText(const std::vector<SDV_WpcTextRun>& runs)
{
  if (runs.empty())
    return;
  SettleCurrent();
  // The text group is not pushed onto m_Groups: it is complete when the loop ends, and later
  // objects go to the group that was current before.
  auto* text = new CDV_VrimObjectGroup();
  m_pGroup->AddChild(text);
  for (const SDV_WpcTextRun& run : runs)
  {
    CDV_VrimFont font;
    font.SetSystemFont(run.m_FontName);
    CDV_VrimObjectGlyph glyph;
    CDV_VrimGlyphParams params;
    params.m_nCharacter = run.m_nCharacter;
    params.m_pFont = &font;
    params.m_dSize = run.m_dSize;
    if (!glyph.SetGlyph(params))
      continue;
    CDV_VrimObject* shape = glyph.NewShapeFromPaths(0, 4);
    if (!shape)
      continue;
    vrim_selection::ApplyIdentityTransform(shape, 0);
    // Positions and sizes of objects are inches, as the run's rectangle.
    shape->SetSize(run.m_dRight - run.m_dLeft, run.m_dBottom - run.m_dTop);
    shape->SetPosition(run.m_dLeft, run.m_dTop);
    // Upright after the whole design is mirrored at the end.
    shape->FlipVertical(0, 0.0, 0.0);
    text->AddChild(shape);
  }
}

CDV_VrimObject* CDV_VrimObjectImporterWpc::ImportFile(const CDV_Path& path, uint64_t flags)
{
  m_nImportFlags = flags;
  m_nError = 0;
  SetSourcePath(path);
  m_nImageCounter = 0;
  m_BaseName = path.GetFileName(2);
  m_dScale = g_dUnitsPerInch;
  CDV_ImportPictureFolder pictures;  // this import's pictures go to a fresh private folder
  CDV_WpcReader reader;
  reader.m_pUser = this;
  reader.m_Callbacks = MakeWpcCallbacks();
  auto top = std::make_unique<CDV_VrimObjectGroup>();
  m_Groups.assign(1, top.get());
  m_pGroup = top.get();
  m_pCurrent = nullptr;
  m_bCurrentInGroup = true;
  const bool read = reader.Open(path);
  SettleCurrent();  // also after a failure: the group owns what was made
  m_Groups.clear();
  m_pGroup = nullptr;
  m_pCurrent = nullptr;
  // On failure top is destroyed on return together with the objects made so far, and only the
  // error number is kept.
  if (!read)
  {
    m_nError = reader.m_nError;
    return nullptr;
  }
  vrim_selection::ApplyIdentityTransform(top.get(), 0);
  // y runs up in the file: the design is mirrored vertically within its bounds.
  top->FlipVertical(0, 0.0, 0.0);
  vrim_selection::ApplyIdentityTransform(top.get(), 2);
  top->m_pathSource = path;
  return top.release();
}
