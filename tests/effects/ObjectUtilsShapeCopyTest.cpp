// The shape copy: inputs become plain shapes with their geometry, fill and stroke; containers are
// walked into folders, text into glyph shapes, and a text bound to a path is replaced in place.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/objects/CDV_VrimObjectGroup.h"
#include "effects/internal/CDV_VrimObjectUtilsShapeCopy.h"
#include "EffectsTestSupport.h"

namespace object_utils_shape_copy_test {

using namespace effectstest;

namespace {

// Runs the copy with a fresh utility and takes ownership of what Run returns. A null from Run
// stays null in the pointer, which is how a test sees that there was nothing to hand back.
std::unique_ptr<CDV_VrimObject> Copy(const std::vector<CDV_VrimObject*>& inputs,
                                     const CDV_ShapeCopyOptions& options = CDV_ShapeCopyOptions())
{
    CDV_VrimObjectUtilsShapeCopy utility;
    utility.AddInputs(inputs, 0);
    return std::unique_ptr<CDV_VrimObject>(utility.Run(options));
}

// Masks off the top byte, so a colour compares equal to the 24-bit number given to Rgb whatever
// its alpha.
uint32_t FillOf(CDV_VrimObject* object)
{
    CDV_Color c;
    object->GetFillColor(c);
    return c.ToARGB() & 0xFFFFFFu;
}

uint32_t StrokeOf(CDV_VrimObject* object)
{
    CDV_Color c;
    object->GetStrokeColor(c);
    return c.ToARGB() & 0xFFFFFFu;
}

// Counts in the object's own subpaths and does not go into children, so it fits single shapes.
// Zero means that the outline consists of straight segments.
int64_t ControlPoints(CDV_VrimObject* object)
{
    int64_t n = 0;
    for (const CDV_VrimSubpath* s : object->GetOwnPathList().m_vecSubpaths)
        for (const CDV_VrimPathPoint* p : s->m_vecPoints)
            n += p->IsControlPoint() ? 1 : 0;
    return n;
}

CDV_VrimObject* NewColouredRect(double left, uint32_t fill)
{
    CDV_VrimObjectShape* shape = NewRect(left, 0, left + 10, 10);
    shape->SetFillColor(Rgb(fill));
    return shape;
}

// A text (kind 8) of its own colours whose glyphs (kind 5) are squares of theirs.
CDV_VrimObject* NewText(int glyphs)
{
    auto* text = new FakeTextObject();
    text->SetFillColor(Rgb(0x00FF00));
    text->SetStrokeColor(Rgb(0x0000FF));
    for (int i = 0; i < glyphs; ++i) {
        // Glyph fills run 0x10, 0x20, 0x30 and so on, unlike the text's own colour, so a test can
        // tell from which of the two a copy took its fill.
        CDV_VrimObject* glyph = NewColouredRect(20.0 * i, 0x000010 * (i + 1));
        glyph->m_nKind = kVrimKindGlyph;
        text->AddChild(glyph);
    }
    return text;
}

}  // namespace

TEST(ObjectUtilsShapeCopy, TheDefaultsMatchTheRecord)
{
    // These are also the options Copy uses when a test passes none: curves are kept, groups become
    // folders and a group of one is unwrapped.
    const CDV_ShapeCopyOptions options;
    EXPECT_EQ(options.m_dFirstTolerance, 5.0);
    EXPECT_EQ(options.m_dSecondTolerance, 1.0);
    EXPECT_EQ(options.m_bFlattenMode, 1);
    EXPECT_EQ(options.m_bFlatten, 0);
    EXPECT_EQ(options.m_bFolders, 1);
    EXPECT_EQ(options.m_bKeepGroup, 0);
}

TEST(ObjectUtilsShapeCopy, OneRectangleGivesOneShapeWithItsGeometryAndColours)
{
    std::unique_ptr<CDV_VrimObject> rect(NewRect(10, 20, 110, 70));
    rect->SetFillColor(Rgb(0x123456));
    rect->SetStrokeColor(Rgb(0x654321));
    rect->SetName("Box");
    std::unique_ptr<CDV_VrimObject> copy = Copy({rect.get()});
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), rect.get());
    EXPECT_EQ(copy->m_nKind, kVrimKindShape);
    EXPECT_EQ(copy->GetChildCount(), 0);
    const CDV_Box2d box = PointBox(copy.get());
    EXPECT_EQ(box.minX, 10.0);
    EXPECT_EQ(box.minY, 20.0);
    EXPECT_EQ(box.maxX, 110.0);
    EXPECT_EQ(box.maxY, 70.0);
    EXPECT_EQ(FillOf(copy.get()), 0x123456u);
    EXPECT_EQ(StrokeOf(copy.get()), 0x654321u);
    EXPECT_STREQ(copy->m_strName.GetBuffer(), "Box");
    // The source still has its outline, so the geometry was copied and not moved.
    EXPECT_EQ(rect->GetOwnPathList().GetSubpathCount(), 1);
}

TEST(ObjectUtilsShapeCopy, KeepGroupHandsBackTheGroupOfOne)
{
    std::unique_ptr<CDV_VrimObject> rect(NewRect(0, 0, 10, 10));
    CDV_ShapeCopyOptions options;
    // The same input without this option comes back as the bare shape, so a caller that expects
    // children has to set it.
    options.m_bKeepGroup = 1;
    std::unique_ptr<CDV_VrimObject> copy = Copy({rect.get()}, options);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_nKind, kVrimKindGroup);
    ASSERT_EQ(copy->GetChildCount(), 1);
    EXPECT_EQ(copy->GetChild(0)->m_nKind, kVrimKindShape);
}

TEST(ObjectUtilsShapeCopy, AGroupOfThreeBecomesAFolderOrAPlainGroup)
{
    struct Case
    {
        uint8_t folders;
        int32_t kind;
    };
    for (const Case& c : {Case{1, kVrimKindFolder}, Case{0, kVrimKindGroup}}) {
        std::unique_ptr<CDV_VrimObject> group(new CDV_VrimObjectGroup());
        group->AddChild(NewColouredRect(0, 0x0000AA));
        group->AddChild(NewColouredRect(20, 0x0000BB));
        group->AddChild(NewColouredRect(40, 0x0000CC));
        CDV_ShapeCopyOptions options;
        options.m_bFolders = c.folders;
        std::unique_ptr<CDV_VrimObject> copy = Copy({group.get()}, options);
        ASSERT_NE(copy, nullptr);
        // The folder is the result itself and not the child of an outer group, since one input
        // gives one result.
        EXPECT_EQ(copy->m_nKind, c.kind) << int(c.folders);
        ASSERT_EQ(copy->GetChildCount(), 3);
        EXPECT_EQ(FillOf(copy->GetChild(0)), 0x0000AAu);
        EXPECT_EQ(FillOf(copy->GetChild(2)), 0x0000CCu);
        EXPECT_EQ(group->GetChildCount(), 3);
    }
}

TEST(ObjectUtilsShapeCopy, ATextIsWalkedIntoAFolderOfGlyphShapesWithTheirOwnColours)
{
    std::unique_ptr<CDV_VrimObject> text(NewText(5));
    std::unique_ptr<CDV_VrimObject> copy = Copy({text.get()});
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_nKind, kVrimKindFolder);
    ASSERT_EQ(copy->GetChildCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(copy->GetChild(i)->m_nKind, kVrimKindShape);
        EXPECT_EQ(FillOf(copy->GetChild(i)), 0x000010u * (i + 1));
    }
}

TEST(ObjectUtilsShapeCopy, AnImageAloneGivesNothing)
{
    // The image is built with a real outline, so the null result comes from its kind and not from
    // missing geometry.
    std::unique_ptr<CDV_VrimObject> image(NewRect(0, 0, 10, 10));
    image->m_nKind = kVrimKindImage;
    EXPECT_EQ(Copy({image.get()}), nullptr);
}

TEST(ObjectUtilsShapeCopy, ATextBoundToAPathIsReplacedInItsLayerByGlyphShapesInTheTextsColours)
{
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({NewRect(500, 500, 510, 510)}));
    auto* pair = new CDV_VrimObjectGroup();
    pair->m_nKind = kVrimKindTextOnPath;
    pair->AddChild(NewText(3));
    pair->AddChild(NewRect(0, 100, 300, 110));
    // The pair goes in before an existing rectangle, so finding the new group at index 0 shows
    // that the position in the layer is kept.
    root->InsertChild(pair, 0);

    CDV_VrimObjectUtilsShapeCopy utility;
    utility.AddInput(pair, 0);
    // Null does not mean failure here: the new group goes straight into the root and is listed in
    // m_Replacements instead of being returned.
    EXPECT_EQ(utility.Run(CDV_ShapeCopyOptions()), nullptr);
    ASSERT_EQ(root->GetChildCount(), 2);
    CDV_VrimObject* group = root->GetChild(0);
    ASSERT_EQ(utility.m_Replacements.size(), 1u);
    EXPECT_EQ(utility.m_Replacements[0], group);
    EXPECT_EQ(group->m_nKind, kVrimKindGroup);
    // Three children for three glyphs: the path the text was bound to is not carried over.
    ASSERT_EQ(group->GetChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(group->GetChild(i)->m_nKind, kVrimKindShape);
        // The opposite of the plain text walk, where glyph fills are kept: here the glyphs take
        // the text's fill and stroke.
        EXPECT_EQ(FillOf(group->GetChild(i)), 0x00FF00u);
        EXPECT_EQ(StrokeOf(group->GetChild(i)), 0x0000FFu);
    }
}

TEST(ObjectUtilsShapeCopy, FlatteningTurnsCurvesIntoLinesAndLeavesTheSourceCurved)
{
    std::unique_ptr<CDV_VrimObject> circle(NewCircle(100, 100, 50));
    ASSERT_GT(ControlPoints(circle.get()), 0);
    CDV_ShapeCopyOptions options;
    options.m_bFlatten = 1;
    std::unique_ptr<CDV_VrimObject> flat = Copy({circle.get()}, options);
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(ControlPoints(flat.get()), 0);
    // Merely dropping the control points would leave few points; more than eight shows that the
    // curves were split into several lines.
    EXPECT_GT(flat->GetOwnPathList().GetTotalPointCount(), 8);
    std::unique_ptr<CDV_VrimObject> curved = Copy({circle.get()});
    EXPECT_EQ(ControlPoints(curved.get()), 8);
    EXPECT_EQ(ControlPoints(circle.get()), 8);
}

TEST(ObjectUtilsShapeCopy, AScoredOrCutOnlyObjectLosesItsInnerSubpaths)
{
    struct Case
    {
        int action;
        int64_t subpaths;
    };
    // Cut types 0 and 1 keep both the outer square and the 25 to 75 square inside it; 2 and 3 keep
    // just the outer one.
    for (const Case& c : {Case{0, 2}, Case{1, 2}, Case{2, 1}, Case{3, 1}}) {
        std::unique_ptr<CDV_VrimObject> square(NewRect(0, 0, 100, 100));
        square->GetOwnPathList().AddRectangle(CDV_Box2d{25, 25, 75, 75});
        // The path list was changed directly, so the object's bounds are brought up to date by
        // hand before the copy.
        square->RecomputeBoundsFromPaths();
        square->m_nCutDrawType = c.action;
        std::unique_ptr<CDV_VrimObject> copy = Copy({square.get()});
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetOwnPathList().GetSubpathCount(), c.subpaths) << c.action;
    }
}

}  // namespace object_utils_shape_copy_test
