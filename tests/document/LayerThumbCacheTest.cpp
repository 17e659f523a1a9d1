// The layers panel's thumbnail cache: unmarked entries beyond ten lose their thumbnails.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "document/internal/CDV_VrimLayerThumbCache.h"
#include "document/objects/CDV_VrimObjectShape.h"

namespace layer_thumb_cache_test {

namespace {

// Owns rendered shapes and lists them by address, because the entries expected to go are those
// with the lowest addresses. Declare it before the cache in a test, so that the cache is destroyed
// while the shapes it was given still exist.
struct ThumbObjects
{
  std::vector<std::unique_ptr<CDV_VrimObjectShape>> owned;
  std::vector<CDV_VrimObject*> sorted;  // ascending addresses

  explicit ThumbObjects(int count)
  {
    for (int i = 0; i < count; ++i)
    {
      owned.emplace_back(CDV_VrimObjectShape::Create());
      // Without a rendered preview the bitmap could be null from the start, and a null would not
      // show a release by the cache.
      owned.back()->RenderPreview(8, 8);
      sorted.push_back(owned.back().get());
    }
    // Allocation order need not follow address order, so an index into sorted has no meaning until
    // this is done.
    std::sort(sorted.begin(), sorted.end());
  }
};

TEST(LayerThumbCache, TwelveUnmarkedLoseTheTwoLowest)
{
  ThumbObjects objects(12);
  for (CDV_VrimObject* object : objects.sorted)
    ASSERT_NE(object->m_pPreviewBitmap, nullptr);
  CDV_VrimLayerThumbCache cache;
  EXPECT_EQ(cache.GetLimit(), 10);
  for (CDV_VrimObject* object : objects.sorted)
    cache.Add(object);
  // With no MarkUsed between the two calls all 12 entries stay unmarked: 12 - 10 = 2 must go, at
  // indexes 0 and 1.
  cache.BeginPass();
  cache.EndPass();
  EXPECT_EQ(cache.GetCount(), 10u);
  for (size_t i = 0; i < objects.sorted.size(); ++i)
  {
    EXPECT_EQ(objects.sorted[i]->m_pPreviewBitmap == nullptr, i < 2) << i;
    EXPECT_EQ(cache.Contains(objects.sorted[i]), i >= 2) << i;
  }
}

TEST(LayerThumbCache, MarkedEntriesAreNeverReleased)
{
  ThumbObjects objects(13);
  CDV_VrimLayerThumbCache cache;
  for (CDV_VrimObject* object : objects.sorted)
    cache.Add(object);
  cache.BeginPass();
  cache.MarkUsed(objects.sorted[0]);
  cache.MarkUsed(objects.sorted[1]);
  // A null object must be accepted and must not change the count of marked entries.
  cache.MarkUsed(nullptr);
  cache.EndPass();
  // Eleven unmarked: only the lowest of them (the third address) goes.
  EXPECT_EQ(cache.GetCount(), 12u);
  EXPECT_NE(objects.sorted[0]->m_pPreviewBitmap, nullptr);
  EXPECT_NE(objects.sorted[1]->m_pPreviewBitmap, nullptr);
  EXPECT_EQ(objects.sorted[2]->m_pPreviewBitmap, nullptr);
  EXPECT_NE(objects.sorted[3]->m_pPreviewBitmap, nullptr);
}

TEST(LayerThumbCache, TenOrFewerAndUnknownObjectsChangeNothing)
{
  ThumbObjects objects(11);
  CDV_VrimLayerThumbCache cache;
  cache.BeginPass();
  cache.EndPass();
  EXPECT_EQ(cache.GetCount(), 0u);
  for (int i = 0; i < 10; ++i)
    cache.Add(objects.sorted[size_t(i)]);
  cache.MarkUsed(objects.sorted[10]);  // has no entry: not added
  EXPECT_FALSE(cache.Contains(objects.sorted[10]));
  cache.BeginPass();
  cache.EndPass();
  EXPECT_EQ(cache.GetCount(), 10u);
  // The loop covers all 11 objects, so it also checks that the one without an entry keeps its
  // preview.
  for (CDV_VrimObject* object : objects.sorted)
    EXPECT_NE(object->m_pPreviewBitmap, nullptr);
}

}  // namespace

}  // namespace layer_thumb_cache_test
