// A large design read back: thousands of seeded shapes, some inside groups nested two deep, come
// back from the file exactly as the reader gave them before it freed each object's elements once
// read (a fingerprint of the tree taken then).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Path.h"
#include "geometry/CDV_Matrix3x3.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "support/TestSupport.h"

namespace large_project_test {

using vrimtest::ReadBytes;
using vrimtest::TempDir;

namespace {

CDV_VrimObject* SeededShape(std::mt19937& random)
{
  std::uniform_real_distribution<double> place(0.0, 4000.0);
  std::uniform_real_distribution<double> size(5.0, 120.0);
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  const double x = place(random), y = place(random), w = size(random), h = size(random);
  shape->GetOwnPathList().AddRoundedRectangle(CDV_Box2d{x, y, x + w, y + h}, w / 8.0, h / 8.0);
  if (random() % 3 == 0)
    shape->GetOwnPathList().AddCircle(CDV_Box2d{x + 1.0, y + 1.0, x + 1.0 + w / 4.0, y + 1.0 + w / 4.0});
  shape->RecomputeBoundsFromPaths();
  return shape;
}

// A page of `count` top-level items: mostly shapes, every tenth a group of shapes, every
// fiftieth a group holding a group.
void FillPage(CDV_VrimPage* page, int count, uint32_t seed)
{
  std::mt19937 random(seed);
  for (int i = 0; i < count; ++i)
  {
    if (i % 10 != 3)
    {
      page->GetRoot()->AddChild(SeededShape(random));
      continue;
    }
    auto* group = new CDV_VrimObjectGroup();
    for (int k = 0; k < 4; ++k)
      group->AddChild(SeededShape(random));
    if (i % 50 == 3)
    {
      auto* inner = new CDV_VrimObjectGroup();
      inner->AddChild(SeededShape(random));
      inner->AddChild(SeededShape(random));
      group->AddChild(inner);
    }
    page->GetRoot()->AddChild(group);
  }
}

// A hash of the tree as read: each object's kind, child count and own outline (every point's
// coordinates bit for bit, its type and node kind, each subpath's closing), depth first.
void Mix(uint64_t& h, uint64_t v)
{
  for (int i = 0; i < 8; ++i)
  {
    h ^= (v >> (8 * i)) & 0xFFu;
    h *= 1099511628211ull;
  }
}

void HashTree(CDV_VrimObject* object, uint64_t& h)
{
  Mix(h, static_cast<uint64_t>(object->m_nKind));
  Mix(h, static_cast<uint64_t>(object->GetChildCount()));
  for (const CDV_VrimSubpath* s : object->GetOwnPathList().m_vecSubpaths)
  {
    Mix(h, s->m_bClosed ? 1u : 0u);
    for (const CDV_VrimPathPoint* p : s->m_vecPoints)
    {
      uint64_t x = 0, y = 0;
      std::memcpy(&x, &p->m_dX, 8);
      std::memcpy(&y, &p->m_dY, 8);
      Mix(h, x);
      Mix(h, y);
      Mix(h, static_cast<uint64_t>(p->m_nType));
      Mix(h, p->m_nNodeType);
    }
  }
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    HashTree(object->GetChild(i), h);
}

// Every stored number of the tree bit for bit: each object's kind, child count and boxes, its
// outline's boxes, each subpath's flags and boxes, each point's current, base and carried
// values and its flags, depth first.
void MixDouble(uint64_t& h, double v)
{
  uint64_t bits = 0;
  std::memcpy(&bits, &v, 8);
  Mix(h, bits);
}

void MixBox(uint64_t& h, const CDV_Box2d& box)
{
  for (double v : {box.minX, box.minY, box.maxX, box.maxY})
    MixDouble(h, v);
}

void HashWholeTree(CDV_VrimObject* object, uint64_t& h)
{
  Mix(h, static_cast<uint64_t>(object->m_nKind));
  Mix(h, static_cast<uint64_t>(object->GetChildCount()));
  MixBox(h, object->m_rcBounds);
  MixBox(h, object->m_rcControlBounds);
  const CDV_VrimPathList& list = object->GetOwnPathList();
  MixBox(h, list.m_rcBounds);
  MixBox(h, list.m_rcControlBounds);
  for (const CDV_VrimSubpath* s : list.m_vecSubpaths)
  {
    Mix(h, (s->m_bClosed ? 1u : 0u) | (s->m_bPierce ? 2u : 0u));
    Mix(h, static_cast<uint64_t>(s->m_nContainment));
    MixBox(h, s->m_rcBounds);
    MixBox(h, s->m_rcControlBounds);
    for (const CDV_VrimPathPoint* p : s->m_vecPoints)
    {
      for (double v : {p->m_dX, p->m_dY, p->m_dBaseX, p->m_dBaseY, p->m_dAux})
        MixDouble(h, v);
      Mix(h, static_cast<uint64_t>(p->m_nType));
      Mix(h, p->m_nNodeType);
      Mix(h, static_cast<uint64_t>(p->m_bActive) | (static_cast<uint64_t>(p->m_bSelected) << 8) |
                 (static_cast<uint64_t>(p->m_bEditable) << 16));
    }
  }
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    HashWholeTree(object->GetChild(i), h);
}

// Shapes near the origin too, where coordinates are zero, negative zero or tiny, mixed with
// the seeded page above.
void AddShapesNearOrigin(CDV_VrimPage* page, int count, uint32_t seed)
{
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> place(-3.0, 3.0);
  std::uniform_real_distribution<double> tiny(-4e-5, 4e-5);
  for (int i = 0; i < count; ++i)
  {
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    double x = place(random), y = place(random);
    if (i % 3 == 0)
      x = -0.0;
    if (i % 4 == 1)
      y = tiny(random);
    const double w = 2.0 + place(random) * place(random);
    if (i % 2 == 0)
      shape->GetOwnPathList().AddRoundedRectangle(CDV_Box2d{x, y, x + w, y + 3.0}, 0.5, 0.25);
    else
      shape->GetOwnPathList().AddCircle(CDV_Box2d{x, y, x + w, y + w});
    shape->RecomputeBoundsFromPaths();
    page->GetRoot()->AddChild(shape);
  }
}

// A page of shapes of which every third carries a transform of its own (rotated, scaled and
// moved), and groups of them, every fourth group with a transform too.
void FillTransformedPage(CDV_VrimPage* page, int count, uint32_t seed)
{
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  auto transformed = [&](int index) {
    CDV_VrimObject* shape = SeededShape(random);
    if (index % 3 == 1)
    {
      const double angle = unit(random) * 6.283185307179586, scale = 0.25 + 2.0 * unit(random);
      const double c = std::cos(angle) * scale, s = std::sin(angle) * scale;
      const double m[9] = {c, s, 0.0, -s, c, 0.0, 300.0 * unit(random) - 150.0, -1e-6 * unit(random), 1.0};
      shape->SetMatrix(m, 4);
    }
    return shape;
  };
  for (int i = 0; i < count; ++i)
  {
    if (i % 7 != 2)
    {
      page->GetRoot()->AddChild(transformed(i));
      continue;
    }
    auto* group = new CDV_VrimObjectGroup();
    for (int k = 0; k < 3; ++k)
      group->AddChild(transformed(i + k));
    if (i % 4 == 2)
    {
      const double m[9] = {1.0, 0.0, 0.0, 0.0, -1.0, 0.0, 12.5, 800.0, 1.0};
      group->SetMatrix(m, 4);
    }
    page->GetRoot()->AddChild(group);
  }
}

// The objects of the tree whose own transform is not the identity.
int CountTransformed(CDV_VrimObject* object)
{
  int n = IsIdentityMatrix(object->GetMatrix()) ? 0 : 1;
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    n += CountTransformed(object->GetChild(i));
  return n;
}

// HashWholeTree with every object's transform as well.
void HashTreeAndMatrices(CDV_VrimObject* object, uint64_t& h)
{
  HashWholeTree(object, h);
  std::vector<CDV_VrimObject*> stack{object};
  while (!stack.empty())
  {
    CDV_VrimObject* o = stack.back();
    stack.pop_back();
    for (int k = 0; k < 9; ++k)
      MixDouble(h, o->GetMatrix()[k]);
    for (int64_t i = 0; i < o->GetChildCount(); ++i)
      stack.push_back(o->GetChild(i));
  }
}

// Writes a document of one page that `fill` fills to `file` and reads it back into `read`.
template <class Fill>
void WriteAndReadBack(const std::string& file, Fill fill, CDV_VrimDocument& read)
{
  {
    CDV_VrimDocument document(nullptr);
    auto* page = new CDV_VrimPage(&document);
    document.AddPage(page);
    fill(page);
    CDV_VrimJurnV6 writer;
    std::srand(12345u);
    ASSERT_TRUE(writer.Write(CDV_Path(file.c_str()), &document, kVrimJurnWriteNoPreview));
  }
  CDV_VrimJurnV6 reader;
  ASSERT_TRUE(reader.Read(CDV_Path(file.c_str()), &read, 0));
  ASSERT_EQ(read.GetPageCount(), 1);
}

}  // namespace

TEST(LargeProject, ThreeThousandObjectsReadAsBefore)
{
  TempDir dir;
  CDV_VrimDocument read(nullptr);
  ASSERT_NO_FATAL_FAILURE(WriteAndReadBack(
      dir.File("large.jurn6"), [](CDV_VrimPage* page) { FillPage(page, 3000, 8086u); }, read));
  CDV_VrimObject* root = read.GetCurrentPage()->GetRoot();
  EXPECT_EQ(root->GetChildCount(), 3000);
  uint64_t h = 1469598103934665603ull;
  HashTree(root, h);
  // The page's rectangle, gathered from every object's as they were added.
  const CDV_Box2d& box = root->GetBoundsInternal();
  for (double v : {box.minX, box.minY, box.maxX, box.maxY})
  {
    uint64_t bits = 0;
    std::memcpy(&bits, &v, 8);
    Mix(h, bits);
  }
  // Taken from the reader as it was before objects' elements were freed while reading.
  EXPECT_EQ(h, 0x8fa6ef467a2e838cull) << std::hex << h;
}

// A sign maker's page of 20,000 items (some 22,000 shapes with their groups) reads back as the
// reader read it before its numbers took the one-pass short conversion: every stored number bit
// for bit.
TEST(LargeProject, TwentyThousandObjectsReadAsBefore)
{
  TempDir dir;
  CDV_VrimDocument read(nullptr);
  ASSERT_NO_FATAL_FAILURE(WriteAndReadBack(
      dir.File("sign.jurn6"), [](CDV_VrimPage* page) { FillPage(page, 20000, 20261231u); }, read));
  CDV_VrimObject* root = read.GetCurrentPage()->GetRoot();
  EXPECT_EQ(root->GetChildCount(), 20000);
  uint64_t h = 1469598103934665603ull;
  HashWholeTree(root, h);
  // Taken from the reader as it was before the one-pass short conversion.
  EXPECT_EQ(h, 0x9fe8fe24b3d19494ull) << std::hex << h;
}

TEST(LargeProject, EveryStoredNumberReadAsBefore)
{
  TempDir dir;
  CDV_VrimDocument read(nullptr);
  ASSERT_NO_FATAL_FAILURE(WriteAndReadBack(
      dir.File("whole.jurn6"),
      [](CDV_VrimPage* page) {
        FillPage(page, 2000, 4242u);
        AddShapesNearOrigin(page, 300, 77u);
      },
      read));
  CDV_VrimObject* root = read.GetCurrentPage()->GetRoot();
  EXPECT_EQ(root->GetChildCount(), 2300);
  uint64_t h = 1469598103934665603ull;
  HashWholeTree(root, h);
  // Taken from the reader before the identity pass after reading was made cheaper.
  EXPECT_EQ(h, 0xab5f17b974b514edull) << std::hex << h;
}

// Reading brings every object's outline to its transform once: a further pass over the page, as
// the reader once made, changes no stored number, with transforms of the identity and others,
// on shapes and inside groups.
TEST(LargeProject, TransformedObjectsNeedNoSecondPass)
{
  TempDir dir;
  CDV_VrimDocument read(nullptr);
  ASSERT_NO_FATAL_FAILURE(WriteAndReadBack(
      dir.File("transformed.jurn6"),
      [](CDV_VrimPage* page) {
        FillTransformedPage(page, 1500, 2024u);
        AddShapesNearOrigin(page, 200, 5u);
      },
      read));
  CDV_VrimPage* page = read.GetCurrentPage();
  EXPECT_EQ(page->GetRoot()->GetChildCount(), 1700);
  EXPECT_EQ(CountTransformed(page->GetRoot()), 697);
  uint64_t once = 1469598103934665603ull;
  HashTreeAndMatrices(page->GetRoot(), once);
  page->UpdateRoot();
  uint64_t twice = 1469598103934665603ull;
  HashTreeAndMatrices(page->GetRoot(), twice);
  EXPECT_EQ(once, twice);
  // The points and matrices as the reader gave them before the one-pass reading; the boxes of
  // the curves whose turning point the older root formula lost to cancellation as they are now.
  EXPECT_EQ(once, 0x3a13924b7c136f79ull) << std::hex << once;
}

}  // namespace large_project_test
