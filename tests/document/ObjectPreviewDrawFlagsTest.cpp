// The object preview's draw flags: filled with outlines unless its window chooses a draw-option
// word, whose two bits give the cut look and the nodes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ObjectTestShapes.h"
#include "document/CDV_VrimControlObjectPreview.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "ui/CDV_DrawContext.h"

namespace {

// A rectangle that notes the flags it is drawn with.
class RecordingShape : public CDV_VrimObjectShape
{
public:
  int Draw(CDV_DrawContext* ctx, uint32_t flags, const CDV_Color* fill, const CDV_Color* stroke) override
  {
    drawn.push_back(flags);
    return CDV_VrimObjectShape::Draw(ctx, flags, fill, stroke);
  }
  std::vector<uint32_t> drawn;
};

}  // namespace

TEST(ObjectPreviewDrawFlags, TheOptionWordsBitsGiveTheFlags)
{
  const struct
  {
    uint32_t options;
    uint32_t flags;
  } rows[] = {{0, 0x22205}, {1, 0x223C5}, {2, 0x20007}, {3, 0x201C7}, {4, 0x22205}};
  for (const auto& row : rows)
    EXPECT_EQ(CDV_VrimControlObjectPreview::DrawFlagsOfOptions(row.options), row.flags) << row.options;
}

TEST(ObjectPreviewDrawFlags, ObjectsDrawFilledUntilTheWindowChoosesAnOptionWord)
{
  RecordingShape shape;
  shape.GetOwnPathList().AddRectangle(CDV_Box2d{0.0, 0.0, 96.0, 48.0});
  shape.RecomputeBoundsFromPaths();
  const std::vector<CDV_VrimObject*> objects{&shape};
  CDV_VrimControlObjectPreview preview;
  preview.SetPreviewObject(&objects, false, false);
  CDV_DrawContext context;
  ASSERT_TRUE(context.Create(200, 200, 2));
  preview.DrawContent(context);
  EXPECT_EQ(preview.GetDrawFlags(), CDV_VrimControlObjectPreview::kFilledWithOutlines);
  preview.SetDrawOptions(3, false);
  preview.DrawContent(context);
  preview.SetDrawOptions(0, false);
  preview.DrawContent(context);
  EXPECT_EQ(shape.drawn, (std::vector<uint32_t>{0x7, 0x201C7, 0x22205}));
}
