#include "import/CDV_VrimObjectImporterStudio.h"

#include <strings.h>

#include <algorithm>
#include <cmath>

#include "document/CDV_ImportPictureFolder.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/CDV_VrimLineStyle.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "document/CDV_VrimPendingLineStyles.h"
#include "document/fills/CDV_VrimStoneTemplates.h"
#include "foundation/CDV_FileTypeRegistration.h"
#include "import/CDV_MediaImporter.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImagePng.h"

namespace {

// Stroke widths and dash lengths of these documents are converted at a fixed 96 units an inch.
constexpr double kStrokeUnitsPerInch = 96.0;
constexpr double kStudioMillimetresPerInch = 25.4;
// The width of a stroke stored as 0 or less, in millimetres, and the line mode it gets.
constexpr double kHairlineWidth = 0.1;
constexpr int kHairlineMode = 3;

CDV_VrimObjectImporterStudio* Self(void* user)
{
  return static_cast<CDV_VrimObjectImporterStudio*>(user);
}

void InstallCallbacks(CDV_FileStudioCallbacks& calls)
{
  calls.OnBeginGroup = [](const char* name, int64_t isGroup, void* user) { Self(user)->OnBeginGroup(name, isGroup); };
  calls.OnEndGroup = [](void* user) { Self(user)->OnEndGroup(); };
  calls.OnEndShape = [](const char* name, int64_t, void* user) { Self(user)->OnEndShape(name); };
  calls.OnEndSubpath = [](int64_t closed, void* user) { Self(user)->OnEndSubpath(closed); };
  calls.OnTransform = [](const double matrix[9], void* user) { Self(user)->OnTransform(matrix); };
  calls.OnMoveTo = [](void* user, double x, double y) { Self(user)->OnMoveTo(x, y); };
  calls.OnLineTo = [](void* user, double x, double y) { Self(user)->OnLineTo(x, y); };
  calls.OnCurveTo = [](void* user, double c1x, double c1y, double c2x, double c2y, double x, double y) {
    Self(user)->OnCurveTo(c1x, c1y, c2x, c2y, x, y);
  };
  calls.OnStroke = [](const CDV_FileStudioStroke* stroke, void* user) { Self(user)->OnStroke(stroke); };
  calls.OnFill = [](const CDV_FileStudioFill* fill, void* user) { Self(user)->OnFill(fill); };
  calls.OnImage = [](const char* name, const CDV_Path& file, void* user) { Self(user)->OnImage(name, file); };
}

}  // namespace

bool BuildStudioRhinestoneFill(const CDV_FileStudioFill& fill, CDV_VrimRhinestoneSettings& out)
{
  if (fill.m_strEffect != "rhinestone")
    return false;
  const bool edge = fill.m_strRhinestoneStyle == "edge";
  const bool lines = fill.m_strRhinestoneStyle == "lfill";
  if (!edge && !lines && fill.m_strRhinestoneStyle != "fill")
    return false;
  CDV_VrimRhinestoneSettings settings;
  InitRhinestoneSettings(settings);
  const double size = 2.0 * fill.m_dRhinestoneRadius;
  const double gap = fill.m_dRhinestoneGap;
  if (edge) {
    settings.m_bOutline = true;
    settings.m_bFill = false;
    settings.m_dStoneSize = size;
    settings.m_dSpacing = gap;
  } else {
    settings.m_bOutline = false;
    settings.m_bFill = true;
    settings.m_nFillMode = lines ? 4 : 0;
    settings.m_dFillStoneSize = size;
    settings.m_dFillSpacing = gap;
    settings.m_bFillAdjustSpacing = true;
    settings.m_nFillAdjustMode = 1;
    settings.m_nFillAdjustPercent = 15;
  }
  const CDV_VrimStoneTemplateList* stones = FindStoneTemplates(nullptr);
  settings.m_pStoneTemplate = stones && !stones->m_vEntries.empty() ? stones->m_vEntries.front() : nullptr;
  // Sizes come from the file: no number, a negative or a huge one takes the record's range.
  ClampRhinestoneSettings(settings);
  CopyRhinestoneSettings(out, settings);
  return true;
}

std::vector<double> StudioDashLengths(const std::vector<double>& millimetres)
{
  std::vector<double> lengths;
  for (const double length : millimetres) {
    if (lengths.size() >= static_cast<size_t>(kVrimDashLengthCount))
      break;
    lengths.push_back(std::max(1.0, length / kStudioMillimetresPerInch * kStrokeUnitsPerInch));
  }
  return lengths;
}

CDV_VrimObjectImporterStudio::CDV_VrimObjectImporterStudio() = default;

CDV_VrimObjectImporterStudio::~CDV_VrimObjectImporterStudio() = default;

std::unique_ptr<CDV_FileStudio> CDV_VrimObjectImporterStudio::NewReader()
{
  return std::make_unique<CDV_FileStudio>();
}

std::unique_ptr<CDV_FileStudio> CDV_VrimObjectImporterStudio3::NewReader()
{
  return std::make_unique<CDV_FileStudio3>();
}

CDV_VrimObject* CDV_VrimObjectImporterStudio::ImportFile(const CDV_Path& path, uint64_t flags)
{
  return ImportPage(path, 0, flags);
}

CDV_VrimObject* CDV_VrimObjectImporterStudio::ImportPage(const CDV_Path& path, int64_t page, uint64_t flags)
{
  (void)page;
  m_nImportFlags = flags;
  m_nError = 0;
  SetSourcePath(path);
  m_strBaseName = path.GetFileName(kDV_FileNameNoExtension);
  m_dScale = g_dUnitsPerInch / kStudioMillimetresPerInch;
  m_mapTransforms.clear();
  m_vPendingPatterns.clear();
  m_vLineStyles.clear();

  // The embedded images and the pictures' stored copies go to a folder of this import only.
  CDV_ImportPictureFolder folder;
  std::unique_ptr<CDV_FileStudio> reader = NewReader();
  reader->m_pUserData = this;
  InstallCallbacks(reader->m_Callbacks);
  m_strImageFolder = folder.IsValid() ? folder.GetPath() : std::string();
  if (folder.IsValid())
    reader->m_ImageFolder = CDV_Path(folder.GetPath());

  auto root = std::make_unique<CDV_VrimObjectGroup>();
  m_vGroupStack.assign(1, root.get());
  m_pCurrentGroup = root.get();
  m_pCurrentShape = nullptr;

  const bool opened = reader->Open(path, flags);
  // A shape whose entry broke off keeps what it read.
  AttachCurrentShape();
  m_vGroupStack.clear();
  m_pCurrentGroup = m_pCurrentShape = nullptr;
  m_vPendingPatterns.clear();
  m_nError = reader->GetError();
  if (!opened || m_nError == kDV_StudioErrorTooComplex)
    return nullptr;
  root->UpdateBounds();
  root->m_pathSource = path;
  root->SetName(m_strBaseName.c_str());
  return root.release();
}

// ---------------------------------------------------------------------------------------------
// Geometry and groups
// ---------------------------------------------------------------------------------------------

void CDV_VrimObjectImporterStudio::OnMoveTo(double x, double y)
{
  if (!m_pCurrentGroup)
    return;
  // The shape is built on its own and joins its group at its end: the group's bounds are then
  // brought up to date once per shape, not once per subpath.
  if (!m_pCurrentShape)
    m_pCurrentShape = CDV_VrimObjectShape::Create();
  m_pCurrentShape->GetOwnPathList().MoveTo(2, x * m_dScale, y * m_dScale);
}

void CDV_VrimObjectImporterStudio::OnLineTo(double x, double y)
{
  if (m_pCurrentShape)
    m_pCurrentShape->GetOwnPathList().LineTo(x * m_dScale, y * m_dScale);
}

void CDV_VrimObjectImporterStudio::OnCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y)
{
  const double s = m_dScale;
  if (m_pCurrentShape)
    m_pCurrentShape->GetOwnPathList().CurveTo(c1x * s, c1y * s, c2x * s, c2y * s, x * s, y * s);
}

void CDV_VrimObjectImporterStudio::OnEndSubpath(int64_t closed)
{
  if (!m_pCurrentShape)
    return;
  m_pCurrentShape->GetOwnPathList().EndSubpath(closed ? 1 : 2);
}

void CDV_VrimObjectImporterStudio::OnEndShape(const char* name)
{
  (void)name;
  AttachCurrentShape();
}

void CDV_VrimObjectImporterStudio::AttachCurrentShape()
{
  CDV_VrimObject* shape = m_pCurrentShape;
  m_pCurrentShape = nullptr;
  if (!shape)
    return;
  if (!m_pCurrentGroup || !m_pCurrentGroup->AddChild(shape)) {
    ForgetObject(shape);
    delete shape;
  }
}

void CDV_VrimObjectImporterStudio::ForgetObject(CDV_VrimObject* object)
{
  m_mapTransforms.erase(object);
  m_vPendingPatterns.erase(std::remove_if(m_vPendingPatterns.begin(), m_vPendingPatterns.end(),
                                          [&](const auto& entry) { return entry.second == object; }),
                           m_vPendingPatterns.end());
}

void CDV_VrimObjectImporterStudio::OnBeginGroup(const char* name, int64_t isGroup)
{
  if (!m_pCurrentGroup)
    return;
  CDV_VrimObject* group = isGroup ? static_cast<CDV_VrimObject*>(new CDV_VrimObjectGroup())
                                  : static_cast<CDV_VrimObject*>(new CDV_VrimObjectGroupFolder());
  group->SetName(name ? name : "");
  if (!m_pCurrentGroup->AddChild(group)) {
    delete group;
    return;
  }
  m_vGroupStack.push_back(group);
  m_pCurrentGroup = group;
}

void CDV_VrimObjectImporterStudio::OnEndGroup()
{
  if (m_vGroupStack.size() < 2)
    return;
  CDV_VrimObject* group = m_vGroupStack.back();
  m_vGroupStack.pop_back();
  m_pCurrentGroup = m_vGroupStack.back();
  if (group->GetChildCount() == 0) {
    ForgetObject(group);
    m_pCurrentGroup->RemoveChild(group, true, nullptr);
  }
}

void CDV_VrimObjectImporterStudio::OnTransform(const double matrix[9])
{
  std::array<double, 9> values;
  std::copy(matrix, matrix + 9, values.begin());
  if (m_pCurrentShape)
    m_mapTransforms[m_pCurrentShape] = values;
  else if (m_pCurrentGroup && m_pCurrentGroup->m_nKind != kVrimKindFolder)
    m_mapTransforms.emplace(m_pCurrentGroup, values);
}

// ---------------------------------------------------------------------------------------------
// Styles
// ---------------------------------------------------------------------------------------------

void CDV_VrimObjectImporterStudio::OnStroke(const CDV_FileStudioStroke* stroke)
{
  CDV_VrimObject* shape = m_pCurrentShape;
  if (!shape || !stroke)
    return;
  if (stroke->m_nType == 1) {
    shape->SetStrokeType(1);
    shape->SetStrokeColor(stroke->m_Color);
    double width = stroke->m_dWidth;
    if (width <= 0.0) {
      shape->SetCutDrawType(kHairlineMode);
      width = kHairlineWidth;
    }
    shape->SetStrokeWidth(width * kStrokeUnitsPerInch / kStudioMillimetresPerInch);
    shape->SetStrokeAlpha(stroke->m_dOpacity);
  }
  else if (stroke->m_nType == 0)
    shape->SetStrokeType(0);
  shape->SetStrokeJoin(static_cast<int>(stroke->m_nJoin));
  shape->SetStrokeCap(static_cast<int>(stroke->m_nCap));
  if (stroke->m_vDash.size() < 2)
    return;
  const std::vector<double> lengths = StudioDashLengths(stroke->m_vDash);
  CDV_VrimLineStyle wanted;
  for (size_t i = 0; i < lengths.size(); ++i)
    wanted.m_dLengths[i] = lengths[i];
  wanted.m_nCount = static_cast<int64_t>(lengths.size());
  wanted.m_bCustom = 1;
  // New records join the registry on the main thread; within one import equal ones are shared.
  CDV_VrimLineStyle* style = nullptr;
  for (CDV_VrimLineStyle* made : m_vLineStyles)
    if (*made == wanted)
      style = made;
  if (!style) {
    style = CreatePendingLineStyle(wanted);
    m_vLineStyles.push_back(style);
  }
  shape->SetCustomStroke(style, true);
}

void CDV_VrimObjectImporterStudio::OnFill(const CDV_FileStudioFill* fill)
{
  CDV_VrimObject* shape = m_pCurrentShape;
  if (!shape || !fill)
    return;
  switch (fill->m_nType) {
  case 0:
    shape->SetFillType(0);
    break;
  case 1:
    shape->SetFillType(1);
    shape->SetFillColor(fill->m_Color);
    shape->SetFillAlpha(fill->m_dOpacity);
    break;
  case 2: {
    CDV_VrimGradient gradient;
    gradient.SetKind(0);
    gradient.ClearStops();
    for (const CDV_FileStudioStop& stop : fill->m_vStops)
      gradient.SetStop(CDV_Color(stop.m_dRed, stop.m_dGreen, stop.m_dBlue), static_cast<float>(stop.m_dPosition),
                       static_cast<float>(stop.m_dOpacity));
    const CDV_Box2d bounds = shape->GetBounds();
    const double cx = (bounds.minX + bounds.maxX) / 2, cy = (bounds.minY + bounds.maxY) / 2;
    const double extent = std::max(bounds.maxX - bounds.minX, bounds.maxY - bounds.minY) / 2;
    const double* m = fill->m_matGradient;
    auto pointX = [&](double dx) { return (cx + dx * m[0] + m[6]) / kStrokeUnitsPerInch; };
    auto pointY = [&](double dx) { return (cy - (dx * m[1] + m[7])) / kStrokeUnitsPerInch; };
    gradient.SetPointsInches(pointX(-extent), pointY(-extent), pointX(extent), pointY(extent));
    shape->SetGradient(&gradient, nullptr);
    shape->SetFillType(3);
    shape->SetFillAlpha(fill->m_dOpacity);
    break;
  }
  case 3:
  case 5:
    m_vPendingPatterns.emplace_back(fill, shape);
    break;
  default:
    break;
  }
  CDV_VrimRhinestoneSettings stones;
  if (BuildStudioRhinestoneFill(*fill, stones))
    shape->SetRhinestoneFill(&stones, true);
}

namespace {

// The horizontal and vertical scale of a matrix in row form (a b; c d): sqrt(a² + b²), and
// cos σ · sqrt(c² + d²) with the skew σ = atan2(d, c) − 90° − atan2(b, a).
void MatrixScales(const double m[9], double& sx, double& sy)
{
  const double a = m[0], b = m[1], c = m[3], d = m[4];
  const double theta = std::atan2(b, a);
  const double skew = std::atan2(d, c) - M_PI / 2 - theta;
  sx = std::sqrt(a * a + b * b);
  sy = std::cos(skew) * std::sqrt(c * c + d * d);
}

// The picture of a file at 32 bits a pixel, with its resolution (72 when the file has none).
bool DecodePicture(const CDV_Path& file, CDV_Image& out, double& dpiX, double& dpiY)
{
  CDV_FileTypeRegistration* registration = FindFileTypeRegistration(nullptr);
  if (!registration)
    return false;
  std::unique_ptr<CDV_FileImporter> loader(
      registration->FindImporterForFile(file, CDV_ImportMode::Mode1, CDV_ImporterInstance::Fresh));
  if (!loader || !loader->LoadFile(file))
    return false;
  int64_t rx = 0, ry = 0;
  if (auto* media = dynamic_cast<CDV_MediaImporter*>(loader.get()))
    media->GetResolution(rx, ry);
  dpiX = rx > 0 ? static_cast<double>(rx) : 72.0;
  dpiY = ry > 0 ? static_cast<double>(ry) : 72.0;
  return loader->CopyToImage(&out, nullptr, 32) && out.GetPixels() &&
         out.GetWidth() * out.GetHeight() <= kDV_StudioMaxPatternPixels;
}

// The tiles of a turned or skewed pattern, sampled pixel by pixel: each pixel of the w x h result
// takes the picture pixel its centre falls on, the picture scaled by (sx, sy) pixels a pixel,
// mapped by the rows (a b) and (c d) and moved by the offset, repeated without end both ways.
bool PaintTurnedStudioPattern(const CDV_Image& picture, double sx, double sy, double a, double b, double c,
                              double d, double offsetX, double offsetY, int64_t w, int64_t h, CDV_Image& out)
{
  const double pw = static_cast<double>(picture.GetWidth()), ph = static_cast<double>(picture.GetHeight());
  // The edges of one tile in result pixels: each at least a pixel long, and not too many tiles.
  const double edgeX = std::hypot(a, b) * pw * sx, edgeY = std::hypot(c, d) * ph * sy;
  const double area = std::fabs(a * d - b * c) * pw * sx * ph * sy;
  if (!(edgeX >= 1.0 && edgeY >= 1.0 && area >= 1.0) || !std::isfinite(offsetX) || !std::isfinite(offsetY))
    return false;
  if (!(static_cast<double>(w) * static_cast<double>(h) / area <= static_cast<double>(kDV_StudioMaxPatternTiles)))
    return false;
  if (!out.Create(w, h, 32, nullptr, false))
    return false;
  const double det = a * d - b * c;
  const int64_t iw = picture.GetWidth(), ih = picture.GetHeight();
  const uint8_t* source = picture.GetPixels();
  uint8_t* target = out.GetPixels();
  for (int64_t y = 0; y < h; ++y)
    for (int64_t x = 0; x < w; ++x) {
      // Solve (X, Y) from x = X a + Y c, y = X b + Y d about the offset.
      const double px = static_cast<double>(x) + 0.5 - offsetX, py = static_cast<double>(y) + 0.5 - offsetY;
      const double X = (px * d - py * c) / det, Y = (py * a - px * b) / det;
      const double u = std::fmod(std::floor(X / sx), pw), v = std::fmod(std::floor(Y / sy), ph);
      // A mapping so steep that the picture position overflows has no pixel to take.
      if (!std::isfinite(u) || !std::isfinite(v))
        return false;
      int64_t iu = static_cast<int64_t>(u), iv = static_cast<int64_t>(v);
      if (iu < 0)
        iu += iw;
      if (iv < 0)
        iv += ih;
      std::copy(source + (iv * iw + iu) * 4, source + (iv * iw + iu) * 4 + 4, target + (y * w + x) * 4);
    }
  return true;
}

}  // namespace

void PlaceStudioPattern(CDV_FileStudioFill& fill, const double* shapeMatrix, double leftMm, double topMm)
{
  // The linear parts (a, b, c, d) of both matrices, the identity for one without area.
  auto linear = [](const double* m, double out[4]) {
    const double det = m ? m[0] * m[4] - m[1] * m[3] : 0.0;
    const bool usable = std::isfinite(det) && det != 0.0;
    out[0] = usable ? m[0] : 1.0;
    out[1] = usable ? m[1] : 0.0;
    out[2] = usable ? m[3] : 0.0;
    out[3] = usable ? m[4] : 1.0;
  };
  double* first = fill.m_matPattern[0];
  double p[4], q[4];
  linear(first, p);
  linear(shapeMatrix, q);
  const double tx = first[2], ty = first[5];
  const double sx = shapeMatrix ? shapeMatrix[2] : 0.0, sy = shapeMatrix ? shapeMatrix[5] : 0.0;
  first[0] = p[0] * q[0] + p[1] * q[2];
  first[1] = p[0] * q[1] + p[1] * q[3];
  first[3] = p[2] * q[0] + p[3] * q[2];
  first[4] = p[2] * q[1] + p[3] * q[3];
  first[2] = tx * q[0] + ty * q[2] + sx - leftMm;
  first[5] = tx * q[1] + ty * q[3] + sy - topMm;
}

bool PaintStudioPattern(const CDV_Image& picture, double dpiX, double dpiY, const CDV_FileStudioFill& fill,
                        double widthIn, double heightIn, CDV_Image& out)
{
  if (!(widthIn > 0.0 && heightIn > 0.0 && dpiX > 0.0 && dpiY > 0.0) || !picture.GetPixels() ||
      picture.GetBitsPerPixel() != 32 || picture.GetWidth() <= 0 || picture.GetHeight() <= 0)
    return false;
  double width = std::ceil(widthIn * dpiX), height = std::ceil(heightIn * dpiY);
  if (!(width * height <= 1e18))
    return false;
  double k = 1.0;
  if (width * height > static_cast<double>(kDV_StudioMaxPatternPixels)) {
    k = std::sqrt(static_cast<double>(kDV_StudioMaxPatternPixels) / (width * height));
    width = std::max(1.0, std::floor(width * k));
    height = std::max(1.0, std::floor(height * k));
  }
  double sx = 1.0, sy = 1.0;
  MatrixScales(fill.m_matPattern[1], sx, sy);
  if (fill.m_bTile)
    sx = sy = std::max(sx, sy);
  const double* place = fill.m_matPattern[0];
  double offsetX = place[2] / kStudioMillimetresPerInch * dpiX * k;
  double offsetY = place[5] / kStudioMillimetresPerInch * dpiY * k;
  // The picture of a text's glyphs covers the larger side of the text once.
  const bool text = fill.m_nTextMarker == 1;
  // The first pattern matrix places the tiles: its linear part (rows a b and c d: where the
  // picture's x and y axes go) turns, skews and scales them. A matrix without area leaves the
  // tiles as they are.
  double a = place[0], b = place[1], c = place[3], d = place[4];
  if (text || !(std::isfinite(a * d - b * c) && a * d - b * c != 0.0)) {
    a = d = 1.0;
    b = c = 0.0;
  }
  if (b != 0.0 || c != 0.0 || a < 0.0 || d < 0.0)
    return PaintTurnedStudioPattern(picture, sx * k, sy * k, a, b, c, d, offsetX, offsetY,
                                    static_cast<int64_t>(width), static_cast<int64_t>(height), out);
  double tileW = std::round(static_cast<double>(picture.GetWidth()) * sx * a * k);
  double tileH = std::round(static_cast<double>(picture.GetHeight()) * sy * d * k);
  if (text) {
    tileW = tileH = std::max(width, height);
    offsetX = offsetY = 0.0;
  }
  if (!(tileW >= 1.0 && tileH >= 1.0))
    return false;
  if (!std::isfinite(offsetX) || !std::isfinite(offsetY))
    return false;
  const double x0 = offsetX - std::ceil(offsetX / tileW) * tileW;
  const double y0 = offsetY - std::ceil(offsetY / tileH) * tileH;
  const double tiles = std::ceil((width - x0) / tileW) * std::ceil((height - y0) / tileH);
  if (!(tiles <= static_cast<double>(kDV_StudioMaxPatternTiles)))
    return false;
  CDV_Image tile;
  const int64_t tw = static_cast<int64_t>(tileW), th = static_cast<int64_t>(tileH);
  if (tw == picture.GetWidth() && th == picture.GetHeight()) {
    if (!tile.CopyFrom(picture))
      return false;
  }
  else if (!picture.ResizeInto(tile, tw, th, false) || tile.GetBitsPerPixel() != 32)
    return false;
  const int64_t w = static_cast<int64_t>(width), h = static_cast<int64_t>(height);
  if (!out.Create(w, h, 32, nullptr, false))
    return false;
  std::fill(out.GetPixels(), out.GetPixels() + w * h * 4, uint8_t{0});
  for (int64_t ty = static_cast<int64_t>(y0); ty < h; ty += th)
    for (int64_t tx = static_cast<int64_t>(x0); tx < w; tx += tw) {
      const int64_t left = std::max<int64_t>(tx, 0), right = std::min(tx + tw, w);
      if (right <= left)
        continue;
      for (int64_t y = std::max<int64_t>(ty, 0); y < std::min(ty + th, h); ++y)
        std::copy(tile.GetPixels() + ((y - ty) * tw + (left - tx)) * 4,
                  tile.GetPixels() + ((y - ty) * tw + (right - tx)) * 4, out.GetPixels() + (y * w + left) * 4);
    }
  return true;
}

void CDV_VrimObjectImporterStudio::OnImage(const char* imageName, const CDV_Path& file)
{
  const std::string name = imageName ? imageName : "";
  CDV_Image picture;
  double dpiX = 72.0, dpiY = 72.0;
  bool decoded = false, tried = false;
  for (auto it = m_vPendingPatterns.begin(); it != m_vPendingPatterns.end();) {
    if (strcasecmp(it->first->m_strPatternName.c_str(), name.c_str()) != 0) {
      ++it;
      continue;
    }
    const CDV_FileStudioFill* fill = it->first;
    CDV_VrimObject* shape = it->second;
    it = m_vPendingPatterns.erase(it);
    CDV_VrimObject* parent = shape->m_pParent;
    if (!parent)
      continue;
    if (!tried) {
      tried = true;
      decoded = DecodePicture(file, picture, dpiX, dpiY);
    }
    // The shape moves into a group of its own that shows the pattern above it.
    auto group = std::make_unique<CDV_VrimObjectGroup>();
    if (!parent->ReplaceChild(shape, group.get()))
      continue;
    CDV_VrimObjectGroup* holder = group.release();
    holder->AddChild(shape);
    shape->SetFillType(0);
    const CDV_Box2d bounds = shape->GetBounds();
    const double widthIn = (bounds.maxX - bounds.minX) / g_dUnitsPerInch;
    const double heightIn = (bounds.maxY - bounds.minY) / g_dUnitsPerInch;
    CDV_Image painted;
    std::string shown = file.GetPathString();
    bool fitted = false;
    // The tiles lie where the fill's and the shape's matrices put them on the page.
    CDV_FileStudioFill placed = *fill;
    const auto recorded = m_mapTransforms.find(shape);
    PlaceStudioPattern(placed, recorded != m_mapTransforms.end() ? recorded->second.data() : nullptr,
                       bounds.minX / m_dScale, bounds.minY / m_dScale);
    if (decoded && PaintStudioPattern(picture, dpiX, dpiY, placed, widthIn, heightIn, painted)) {
      const std::string tiles =
          CreateUniqueStudioFile(m_strImageFolder, "pat_" + file.GetFileName() + ".png");
      if (!tiles.empty() && WritePngFile(painted.GetWidth(), painted.GetHeight(), 32, painted.GetPixels(),
                                         CDV_Path(tiles))) {
        shown = tiles;
        fitted = true;
      }
    }
    auto image = std::make_unique<CDV_VrimObjectImage>();
    if (!image->LoadFromFile(CDV_Path(shown), nullptr))
      continue;
    image->SetFillAlpha(1.0 - fill->m_dOpacity);
    // Sizes and places are in inches.
    if (fitted)
      image->SetSize(widthIn, heightIn);
    image->SetPosition(bounds.minX / g_dUnitsPerInch, bounds.minY / g_dUnitsPerInch);
    if (holder->InsertChild(image.get(), 0))
      image.release();
  }
}
