// A document with one page for the mark-set tests, and small readers of the built marks.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "cutters/regmarks/CDV_VrimRegMarksHooks.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace marktest {

constexpr double kMm = 96.0 / 25.4;  // internal units per millimetre

class MarkSetFixture : public testing::Test
{
protected:
  void SetUp() override
  {
    GetRegMarksHooks() = CDV_VrimRegMarksHooks();
    ResetCutCalibrationTransform();
    m_pPage = new CDV_VrimPage(&m_document);
    m_document.AddPage(m_pPage);
    m_document.m_nOrientation = kVrimOrientationVertical;
  }
  void TearDown() override
  {
    GetRegMarksHooks() = CDV_VrimRegMarksHooks();
    ResetCutCalibrationTransform();
  }

  // A rectangle on the page (inches).
  void AddRect(double left, double top, double w, double h)
  {
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{left * 96, top * 96, (left + w) * 96, (top + h) * 96});
    shape->RecomputeBoundsFromPaths();
    ASSERT_TRUE(m_pPage->AddObject(shape, 0, nullptr));
  }

  // A vertical page whose oriented mat is w by h inches (vertical exchanges the stored sides).
  void VerticalSheet(double w, double h)
  {
    m_document.SetMatSize(h, w);
    m_document.m_nOrientation = kVrimOrientationVertical;
    double ow = 0, oh = 0;
    m_document.GetOrientedMatSize(&ow, &oh);
    ASSERT_EQ(ow, w);
    ASSERT_EQ(oh, h);
  }

  void Horizontal(double w, double h)
  {
    m_document.SetMatSize(w, h);
    m_document.m_nOrientation = kVrimOrientationHorizontal;
  }

  static void ExpectArea(const CDV_VrimRegMarksBase& marks, double l, double t, double r, double b,
                         double tolerance = 1e-9)
  {
    double a[4];
    marks.GetMarkedArea(a);
    EXPECT_NEAR(a[0], l, tolerance);
    EXPECT_NEAR(a[1], t, tolerance);
    EXPECT_NEAR(a[2], r, tolerance);
    EXPECT_NEAR(a[3], b, tolerance);
  }

  // Expected position of a corner in inches (default units 1016 per inch).
  static void ExpectExpected(const CDV_VrimRegMarksBase& marks, int corner, double x, double y, double tolerance = 1e-9)
  {
    EXPECT_NEAR(marks.GetExpected(corner).x / 1016.0, x, tolerance) << "corner " << corner;
    EXPECT_NEAR(marks.GetExpected(corner).y / 1016.0, y, tolerance) << "corner " << corner;
  }

  CDV_VrimDocument m_document{nullptr};
  CDV_VrimPage* m_pPage = nullptr;
};

// The points of each subpath of an object's own path list (internal units).
inline std::vector<std::vector<CDV_Point>> Polylines(CDV_VrimObject* object)
{
  std::vector<std::vector<CDV_Point>> out;
  auto* shape = dynamic_cast<CDV_VrimObjectShape*>(object);
  if (!shape)
    return out;
  CDV_VrimPathList& list = shape->GetOwnPathList();
  for (int64_t i = 0; i < list.GetSubpathCount(); ++i)
  {
    CDV_VrimSubpath* s = list.GetSubpath(i);
    std::vector<CDV_Point> points;
    for (int k = 0; k < s->GetPointCount(); ++k)
      points.push_back(CDV_Point{s->GetPoint(k)->m_dX, s->GetPoint(k)->m_dY});
    out.push_back(points);
  }
  return out;
}

// Bounds of an object in millimetres: left, top, right, bottom.
inline std::vector<double> BoxMm(CDV_VrimObject* object)
{
  const CDV_Box2d& b = object->GetBounds();
  return {b.minX / kMm, b.minY / kMm, b.maxX / kMm, b.maxY / kMm};
}

inline void ExpectPoint(const CDV_Point& p, double xMm, double yMm, double tolerance = 1e-6)
{
  EXPECT_NEAR(p.x / kMm, xMm, tolerance);
  EXPECT_NEAR(p.y / kMm, yMm, tolerance);
}

// An object's position in inches.
inline void ExpectPosition(CDV_VrimObject* object, double x, double y)
{
  ASSERT_NE(object, nullptr);
  double px = 0, py = 0;
  object->GetPosition(&px, &py);
  EXPECT_NEAR(px, x, 1e-6);
  EXPECT_NEAR(py, y, 1e-6);
}

// A cutter a set only needs to have (its hooks answer for it).
inline CDV_VrimCutter* const kSomeCutter = reinterpret_cast<CDV_VrimCutter*>(0x40);

// A cutter whose current sub-model index the test chooses.
class IndexedCutter : public CDV_VrimCutter
{
public:
  int GetOriginCorner() override { return 0; }
  int64_t GetDeviceModelIndex() override { return m_nIndex; }
  CDV_VrimDevice* CreateDevice() override { return nullptr; }
  CDV_VrimCutterSettings* GetCurrentSettings() override { return nullptr; }
  int64_t m_nIndex = 0;
};

}  // namespace marktest

#include <cstdio>
#include <string>

#include "document/objects/CDV_VrimObjectDraw.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"
#include "ui/CDV_DrawContext.h"

namespace marktest {

// Renders the code object 3 inches wide on white and answers what zbarimg reads from it (the
// object is moved and resized).
inline std::string ReadCodeWithZbar(CDV_VrimObject* code)
{
  if (!code)
    return "<no code>";
  code->SetSize(3.0, 3.0);
  code->SetPosition(0.5, 0.5);
  CDV_DrawContext ctx;
  if (!ctx.Create(4 * 96, 4 * 96, 1))
    return "<no surface>";
  ctx.FillAll(0xFFFFFFu);
  CDV_Color black;
  black.SetFromRgbValue(0);
  code->SetFillColor(black);
  code->SetFillType(1);
  code->SetStrokeType(0);
  code->Draw(&ctx, kVrimDrawFill, nullptr, nullptr);
  vrimtest::TempDir dir;
  const std::string png = dir.File("code.png");
  if (!ctx.SavePng(CDV_Path(png.c_str())))
    return "<no png>";
  const std::string command = "zbarimg --quiet --raw '" + png + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe)
    return "<no zbarimg>";
  char buffer[128] = {0};
  const size_t n = fread(buffer, 1, sizeof(buffer) - 1, pipe);
  pclose(pipe);
  return std::string(buffer, n);
}

}  // namespace marktest

#include "foundation/CDV_PrefsManager.h"

namespace marktest {

// Reads the set's preferences from a fresh store in which "marks_thick" holds the value (and
// "marks_size" the size when it is above 0).
inline void ReadPrefsWithThick(CDV_VrimRegMarksBase& marks, double thick, double size = 0.0)
{
  vrimtest::TempDir dir;
  vrimtest::ScopedEnv env("XDG_CONFIG_HOME", dir.Str());
  CDV_PrefsManager::ResetAllForTesting();
  {
    CDV_PrefsManager prefs("com.example.marksets");
    prefs.SetDouble("marks_thick", thick);
    if (size > 0.0)
      prefs.SetDouble("marks_size", size);
    marks.ReadPrefs("marks", prefs);
  }
  CDV_PrefsManager::ResetAllForTesting();
}

// A sensor set that takes only 1 mm lines: 1.2 mm is refused, 1 mm taken, and a thickness read
// from the preferences gives way to 1 mm; the machine's sensor scans the marks (scan mode 2).
inline void ExpectOnlyOneMillimetreLines(CDV_VrimRegMarksBase& marks)
{
  EXPECT_FALSE(marks.SetThick(1.2));
  EXPECT_TRUE(marks.SetThick(1.0));
  EXPECT_EQ(marks.GetThick(), 1.0);
  EXPECT_EQ(marks.GetScanMode(), 2);
  ReadPrefsWithThick(marks, 3.0);
  EXPECT_EQ(marks.GetThick(), 1.0);
}

}  // namespace marktest

namespace marktest {

// Dark pixels of a 32-bit surface inside the object's bounds (internal units = pixels).
inline int DarkPixelsOver(CDV_DrawContext& ctx, CDV_VrimObject* object)
{
  DV_SURFACEPIXELS pixels;
  if (!object || !ctx.GetSurfacePixels(pixels) || !pixels.data)
    return -1;
  const CDV_Box2d& b = object->GetBounds();
  int count = 0;
  for (int64_t y = std::max<int64_t>(0, int64_t(b.minY)); y < std::min<int64_t>(pixels.height, int64_t(b.maxY) + 1);
       ++y)
    for (int64_t x = std::max<int64_t>(0, int64_t(b.minX)); x < std::min<int64_t>(pixels.width, int64_t(b.maxX) + 1);
         ++x)
    {
      const uint8_t* p = pixels.data + y * pixels.stride + x * 4;
      if (p[0] < 0x80 && p[1] < 0x80 && p[2] < 0x80)
        ++count;
    }
  return count;
}

}  // namespace marktest
