// Where an object keeps what the passes over all the objects of a large design read.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <utility>

#include "ObjectTestShapes.h"
#include "document/objects/CDV_VrimObject.h"

namespace object_fields_test {

// The fields the passes over all the objects of a design read (the tree's numbering, a
// selection, a cut's collection, its colour groups and its jobs) end within the object's first
// 192 bytes, three cache lines: for 100,000 objects those lines stay in the processor's cache
// from one pass to the next.
TEST(ObjectFields, WhatEveryPassOverTheObjectsReadsLiesAtTheirStart)
{
  std::unique_ptr<CDV_VrimObject> o(vrimtest::NewRect(1, 1, 2, 1));
  const char* start = reinterpret_cast<const char*>(o.get());
  const auto end = [start](const auto& field) { return reinterpret_cast<const char*>(&field + 1) - start; };
  const std::pair<const char*, std::ptrdiff_t> fields[] = {
      {"kind", end(o->m_nKind)},
      {"cut action", end(o->m_nCutDrawType)},
      {"selected", end(o->m_bSelected)},
      {"visible", end(o->m_bVisible)},
      {"weld", end(o->m_bWeld)},
      {"outside the area", end(o->m_bOutsideArea)},
      {"clip", end(o->m_nClip)},
      {"tree order", end(o->m_nOrder)},
      {"id", end(o->m_nId)},
      {"parent", end(o->m_pParent)},
      {"children", end(o->m_vecChildren)},
      {"copies", end(o->m_mapCopies)},
      {"rare record", end(o->m_pRare)},
      {"tool", end(o->m_nTool)},
      {"fill type", end(o->m_nFillType)},
      {"stroke type", end(o->m_nStrokeType)},
      {"fill colour", end(o->m_clrFill)},
      {"stroke colour", end(o->m_clrStroke)},
      {"gradient", end(o->m_pGradient)},
      {"bounds", end(o->m_rcBounds)},
  };
  for (const auto& [name, bytes] : fields)
    EXPECT_LE(bytes, 192) << name;
}

// A pass asks for the objects ahead of it from any list it walks: one with null entries and
// objects without paths is walked to its end.
TEST(ObjectFields, FetchingAheadTakesAnyList)
{
  std::vector<std::unique_ptr<CDV_VrimObject>> owned;
  std::vector<CDV_VrimObject*> list;
  for (int i = 0; i < 3 * static_cast<int>(kVrimObjectFetchAhead); ++i)
  {
    if (i % 3 == 0)
    {
      list.push_back(nullptr);
      continue;
    }
    owned.emplace_back(i % 3 == 1 ? vrimtest::NewRect(i, 0, i + 1, 1) : new CDV_VrimObject());
    list.push_back(owned.back().get());
  }
  int64_t visited = 0;
  for (size_t i = 0; i < list.size(); ++i)
  {
    VrimFetchAhead(list, i);
    VrimFetchWithPathsAhead(list, i);
    VrimFetchWithPointsAhead(list, i);
    VrimFetchBoundsAhead(list, i);
    visited += list[i] ? 1 : 0;
  }
  EXPECT_EQ(visited, static_cast<int64_t>(owned.size()));
  int64_t counted = 0;
  std::vector<CDV_VrimObject*> present;
  for (CDV_VrimObject* o : list)
    if (o)
      present.push_back(o);
  const auto add = [&counted](CDV_VrimObject* o, int64_t n) { counted += o ? n : 0; };
  VrimForEachObject(present, add, int64_t{2});
  VrimForEachObject<EDV_VrimFetch::WithPaths>(present, add, int64_t{1});
  EXPECT_EQ(counted, 3 * static_cast<int64_t>(present.size()));
}

}  // namespace object_fields_test
