/*
 * Builds a folder of shapes, texts and images from the callbacks of the GSD reader. BeginObject
 * starts a shape that path and colour callbacks then change; it enters the folder only when a
 * later object, a text, an image or the end of the file settles it. Path coordinates become
 * drawing units through m_dScale, while text and image sizes are given in inches. After the read
 * contained shapes are merged, and a lone remaining child is returned without its folder.
 */
#include "import/cutfiles/CDV_VrimObjectImporterGsd.h"

#include "import/cutfiles/internal/CDV_CutFileDrawing.h"

#include <cmath>
#include <memory>
#include <string>

#include "document/CDV_ImportPictureFolder.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelectionInternal.h"
#include "foundation/CDV_Color.h"
#include "import/CDV_FileGraphtecGsdReader.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimObjectGlyph.h"
#include "text/CDV_VrimObjectGroupText.h"
#include "image/CDV_Image.h"

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kPi = 3.14159265358979323846;

CDV_VrimObjectImporterGsd* GsdSelf(void* user)
{
  return static_cast<CDV_VrimObjectImporterGsd*>(user);
}

// The lambdas carry no state: each finds its importer through the user pointer, which ImportFile
// sets before reading.
SDV_GsdCallbacks MakeGsdCallbacks()
{
  SDV_GsdCallbacks calls;
  calls.beginObject = [](void* u) { GsdSelf(u)->BeginObject(); };
  calls.endOpenPath = [](void* u) { GsdSelf(u)->EndOpenPath(); };
  calls.fillColor = [](void* u, int64_t c) { GsdSelf(u)->SetFillColor(c); };
  calls.strokeColor = [](void* u, int64_t c) { GsdSelf(u)->SetStrokeColor(c); };
  calls.moveTo = [](void* u, double x, double y) { GsdSelf(u)->MoveTo(x, y); };
  calls.lineTo = [](void* u, double x, double y) { GsdSelf(u)->LineTo(x, y); };
  calls.curveTo = [](void* u, double x1, double y1, double x2, double y2, double x3, double y3) {
    GsdSelf(u)->CurveTo(x1, y1, x2, y2, x3, y3);
  };
  calls.ellipse = [](void* u, double cx, double cy, double rx, double ry) { GsdSelf(u)->AddEllipse(cx, cy, rx, ry); };
  calls.arc = [](void* u, double cx, double cy, double r, double ry, double a0, double a1, double ratio) {
    GsdSelf(u)->AddArc(cx, cy, r, ry, a0, a1, ratio);
  };
  calls.text = [](void* u, const CDV_FileGraphtecGsd_Text& t) { GsdSelf(u)->AddText(t); };
  calls.image = [](void* u, const CDV_FileGraphtecGsd_Image& i) { GsdSelf(u)->AddImage(i); };
  calls.closePath = [](void* u) { GsdSelf(u)->ClosePath(); };
  return calls;
}

}  // namespace

CDV_VrimObjectImporterGsd::CDV_VrimObjectImporterGsd() = default;
CDV_VrimObjectImporterGsd::~CDV_VrimObjectImporterGsd() = default;

void CDV_VrimObjectImporterGsd::MoveTo(double x, double y)
{
  CutFileMoveTo(m_pCurrent, m_dScale, x, y);
}

void CDV_VrimObjectImporterGsd::LineTo(double x, double y)
{
  CutFileLineTo(m_pCurrent, m_dScale, x, y);
}

void CDV_VrimObjectImporterGsd::CurveTo(double x1, double y1, double x2, double y2, double x3, double y3)
{
  CutFileCurveTo(m_pCurrent, m_dScale, x1, y1, x2, y2, x3, y3);
}

// The previous shape is settled first, because m_pCurrent is about to be overwritten. The new
// shape has no parent yet, so until it is settled the importer alone is responsible for deleting
// it.
void CDV_VrimObjectImporterGsd::BeginObject()
{
  SettleCurrent(true);
  m_pCurrent = CDV_VrimObjectShape::Create();
  m_bCurrentInFolder = false;
}

// Files the current shape in the folder, or deletes it when dropEmpty is set and it has no
// subpaths. A filed shape stays current, so later callbacks can still extend it;
// m_bCurrentInFolder then stops a second settle from adding it twice.
void CDV_VrimObjectImporterGsd::SettleCurrent(bool dropEmpty)
{
  if (!m_pCurrent)
    return;
  if (dropEmpty && m_pCurrent->GetSubpathCount() == 0)
  {
    // An image may have filed the shape while it was still empty; it must leave the folder before
    // deletion, or the folder would keep a dangling child.
    if (m_bCurrentInFolder)
      m_pCurrent->RemoveFromParent();
    delete m_pCurrent;
    m_pCurrent = nullptr;
    return;
  }
  if (!m_bCurrentInFolder)
    m_pFolder->AddChild(m_pCurrent);
  m_bCurrentInFolder = true;
}

void CDV_VrimObjectImporterGsd::EndOpenPath()
{
  if (m_pCurrent)
    m_pCurrent->GetOwnPathList().EndSubpath(2);
}

void CDV_VrimObjectImporterGsd::ClosePath()
{
  if (m_pCurrent)
    m_pCurrent->GetOwnPathList().EndSubpath(1);
}

void CDV_VrimObjectImporterGsd::SetStrokeColor(int64_t value)
{
  if (!m_pCurrent)
    return;
  // Only the low 32 bits of the file's value are used.
  CDV_Color color;
  color.SetFromRgbValue(static_cast<uint32_t>(value));
  m_pCurrent->SetStrokeColor(color);
}

void CDV_VrimObjectImporterGsd::SetFillColor(int64_t value)
{
  if (!m_pCurrent)
    return;
  CDV_Color color;
  color.SetFromRgbValue(static_cast<uint32_t>(value));
  m_pCurrent->SetFillColor(color);
}

void CDV_VrimObjectImporterGsd::AddEllipse(double cx, double cy, double rx, double ry)
{
  if (!m_pCurrent)
    return;
  const double s = m_dScale;
  // Control-point distance for a quarter ellipse, as a fraction of the radius: about 0.5523, so a
  // radius of 10 puts the control points 5.523 from the axis. The four curves start and end at the
  // leftmost point, and the contour is closed here without a ClosePath call.
  const double k = 2 * 0.2761423749154;
  CDV_VrimPathList& path = m_pCurrent->GetOwnPathList();
  path.MoveTo(2, (cx - rx) * s, cy * s);
  path.CurveTo((cx - rx) * s, (cy - k * ry) * s, (cx - k * rx) * s, (cy - ry) * s, cx * s, (cy - ry) * s);
  path.CurveTo((cx + k * rx) * s, (cy - ry) * s, (cx + rx) * s, (cy - k * ry) * s, (cx + rx) * s, cy * s);
  path.CurveTo((cx + rx) * s, (cy + k * ry) * s, (cx + k * rx) * s, (cy + ry) * s, cx * s, (cy + ry) * s);
  path.CurveTo((cx - k * rx) * s, (cy + ry) * s, (cx - rx) * s, (cy + k * ry) * s, (cx - rx) * s, cy * s);
  path.EndSubpath(1);
}

void CDV_VrimObjectImporterGsd::AddArc(double cx, double cy, double r, double ry, double a0, double a1,
                                       double ratio)
{
  (void)ry;
  (void)ratio;
  if (!m_pCurrent)
    return;
  CDV_VrimPathList& path = m_pCurrent->GetOwnPathList();
  cx *= m_dScale;
  cy *= m_dScale;
  r *= m_dScale;
  // Tested after scaling, so a product that overflowed is refused too.
  if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(r) || !std::isfinite(a0) || !std::isfinite(a1))
    return;
  double d = std::fabs(a1 - a0);
  if (d > 2 * kPi)
    d = 2 * kPi;
  // An end angle below the start means the arc runs on through the full turn: from 350 to 10
  // degrees, d is 340 and the sweep is 20.
  double remaining = a1 < a0 ? 2 * kPi - d : d;
  double a = a0;
  // Points are mirrored about the centre's horizontal line: y-up arcs into y-down space.
  auto mirror = [cy](double y) { return 2 * cy - y; };
  // At most a full turn in quarter-turn pieces: at angles so large that adding a quarter turn
  // no longer changes them, the remaining angle would never shrink.
  for (int piece = 0; piece < 5 && remaining > 1e-5; ++piece)
  {
    const double b = a + std::min(kPi / 2, remaining);
    const double px = cx + r * std::cos(a);
    const double py = mirror(cy + r * std::sin(a));
    double qx = 0.0, qy = 0.0;
    // The arc continues the contour when the current point lies within one drawing unit of its
    // start on both axes; otherwise it begins a new subpath. Later pieces start where the previous
    // one ended, so they join on.
    if (!path.GetCurrentPoint(&qx, &qy) || std::fabs(qx - px) > 1.0 || std::fabs(qy - py) > 1.0)
      path.MoveTo(2, px, py);
    // The control points are worked out for a piece lying evenly about angle 0, h to each side, as
    // (A, B) and (A, -B), then turned by the middle angle m. For a quarter turn of radius 1, k is
    // 0.5523, A about 1.098 and B about -0.317.
    const double h = (b - a) / 2;
    const double m = a + h;
    const double k = std::tan(h) * 0.5522847498;
    const double A = r * (std::cos(h) + k * std::sin(h));
    const double B = r * (k * std::cos(h) - std::sin(h));
    path.CurveTo(cx + A * std::cos(m) - B * std::sin(m), mirror(cy + A * std::sin(m) + B * std::cos(m)),
                 cx + A * std::cos(m) + B * std::sin(m), mirror(cy + A * std::sin(m) - B * std::cos(m)),
                 cx + r * std::cos(b), mirror(cy + r * std::sin(b)));
    remaining -= b - a;
    a = b;
  }
  path.EndSubpath(0);
}

void CDV_VrimObjectImporterGsd::AddText(const CDV_FileGraphtecGsd_Text& record)
{
  SettleCurrent(true);
  // The settled shape is no longer current, so path and colour callbacks after a text do nothing
  // until the next BeginObject.
  m_pCurrent = nullptr;
  auto* text = new CDV_VrimObjectGroupText();
  m_pFolder->AddChild(text);
  CDV_VrimFont font;
  font.SetSystemFont(record.m_FontName);
  // The text height in inches serves as the size of each glyph and also raises the text from its
  // first point: a point at y 50.8 mm with a height of 25.4 mm gives position y 2 - 1 = 1 inch.
  const double h = record.m_Box[3] / kMmPerInch;
  for (char16_t code : record.GetCharacters())
  {
    auto* glyph = new CDV_VrimObjectGlyph();
    CDV_VrimGlyphParams params;
    params.m_nCharacter = code;
    params.m_dSize = h;
    params.m_pFont = &font;
    // The text takes the glyph only if both calls succeed; a refused glyph is still ours and is
    // deleted, and the loop goes on with the next character.
    if (glyph->SetGlyph(params) && text->AddChild(glyph))
      text->ApplyRequestedSize(glyph);
    else
      delete glyph;
  }
  text->UpdateNameFromContent();
  // Positions and sizes of objects are inches.
  if (!record.m_Points.empty())
    text->SetPosition(record.m_Points[0].x / kMmPerInch, record.m_Points[0].y / kMmPerInch - h);
}

void CDV_VrimObjectImporterGsd::AddImage(const CDV_FileGraphtecGsd_Image& record)
{
  if (!record.m_pBitmap)
    return;
  CDV_Image picture;
  // A missing bitmap or failed copy returns before the current shape is settled, so a skipped
  // image leaves the drawing state alone.
  if (!picture.CopyFrom(*record.m_pBitmap))
    return;
  SettleCurrent(false);  // the shape begun before the image stays before it
  auto* image = new CDV_VrimObjectImage();
  image->SetFromImage(picture, 1);
  // Positions and sizes of objects are inches.
  image->SetSize(record.m_dWidth / kMmPerInch, record.m_dHeight / kMmPerInch);
  image->SetPosition(record.m_dX, record.m_dY - record.m_dHeight / kMmPerInch);
  m_pFolder->AddChild(image);
}

CDV_VrimObject* CDV_VrimObjectImporterGsd::ImportFile(const CDV_Path& path, uint64_t flags)
{
  m_nImportFlags = flags;
  SetSourcePath(path);
  m_nError = 0;
  // The importer may be used again, so a pointer from an earlier run must not reach the first
  // SettleCurrent.
  m_pCurrent = nullptr;
  m_dScale = g_dUnitsPerInch / kMmPerInch;
  CDV_ImportPictureFolder pictures;  // this import's pictures go to a fresh private folder
  CDV_FileGraphtecGsd reader;
  reader.m_pUser = this;
  reader.m_Callbacks = MakeGsdCallbacks();
  auto folder = std::make_unique<CDV_VrimObjectGroupFolder>();
  const std::string name = path.GetFileName();
  folder->SetName(name.c_str());
  m_pFolder = folder.get();
  const bool read = reader.Read(path);
  // No BeginObject follows the last shape, so it is filed here, even when empty. After a failed
  // read, a shape outside the folder has no other owner and is deleted; one already inside is left
  // to the folder.
  if (read)
    SettleCurrent(false);
  else if (m_pCurrent && !m_bCurrentInFolder)
    delete m_pCurrent;
  m_pFolder = nullptr;
  m_pCurrent = nullptr;
  if (!read)
  {
    m_nError = reader.m_nStatus;
    return nullptr;
  }
  vrim_selection::ApplyIdentityTransform(folder.get(), 0);
  vrim_selection::ApplyIdentityTransform(folder.get(), 2);
  // Merging comes before the child count, so shapes merged into one take the single-object return.
  MergeContainedShapes(folder.get());
  if (folder->GetChildCount() == 1)
  {
    CDV_VrimObject* child = folder->GetChild(0);
    // The child is detached first because the folder is destroyed on return. It takes over the
    // file name and source path that the folder would have carried.
    child->RemoveFromParent();
    child->SetName(name.c_str());
    child->m_pathSource = path;
    return child;
  }
  folder->m_pathSource = path;
  // m_Folders keeps a plain pointer; ownership passes to the caller with release. A file that
  // yields no objects still returns its empty folder.
  m_Folders.push_back(folder.get());
  return folder.release();
}
