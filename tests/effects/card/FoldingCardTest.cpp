// Folding cards and their panel meshes without a display: the kinds' panels and flags, the
// tessellation of outlines into triangles, the cube, and the shader texts.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "effects/card/CDV_VrimFoldingCardData.h"

namespace folding_card_test {

namespace {

// A shape of rectangles given in inches.
CDV_VrimObject* Rectangles(std::initializer_list<CDV_Box2d> boxes)
{
    // The caller gets a raw pointer and must take it over, either in a unique_ptr or by adding the
    // shape to a group.
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    // Tests write boxes in inches while path lists hold path units, so each coordinate is scaled
    // here, once.
    const double k = g_dUnitsPerInch;
    for (const CDV_Box2d& b : boxes)
        shape->GetOwnPathList().AddRectangle(CDV_Box2d{b.minX * k, b.minY * k, b.maxX * k, b.maxY * k});
    // The rectangles go straight into the path list, so the bounds have to be brought up to date
    // by hand before the shape is handed out.
    shape->RecomputeBoundsFromPaths();
    return shape;
}

// The area covered by triangles given as x, y, z floats.
double TriangleArea(const std::vector<float>& xyz, int stride = 3)
{
    // Sums half the cross product of two edges of each triangle. Only x and y are read, so a face
    // seen edge-on counts as zero.
    double area = 0.0;
    // The stride is the number of floats per vertex, 3 for bare outlines and 8 for panel models.
    // The condition asks for the last float of the triangle: with 18 floats and stride 3, i takes
    // 0 and 9 and stops at 18. An incomplete triangle at the end is left out.
    for (size_t i = 0; i + 3 * stride - 1 < xyz.size(); i += 3 * stride) {
        const double ax = xyz[i], ay = xyz[i + 1];
        const double bx = xyz[i + stride], by = xyz[i + stride + 1];
        const double cx = xyz[i + 2 * stride], cy = xyz[i + 2 * stride + 1];
        // The absolute value makes the winding irrelevant, but triangles lying on top of each
        // other are counted twice.
        area += std::fabs((bx - ax) * (cy - ay) - (cx - ax) * (by - ay)) / 2.0;
    }
    return area;
}

// A card whose parts are objects the test holds: part 0 the sheet, 1 and 2 the folds.
template <typename Card>
class TestCard : public Card
{
public:
    // Replaces the card's own lookup and ignores the object passed in, so a test decides exactly
    // which parts exist.
    CDV_VrimObject* FindPart(CDV_VrimObject*, int index) override
    {
        // An index past the end yields null, which is how the tests below stage a missing part.
        return index >= 0 && index < static_cast<int>(parts.size()) ? parts[static_cast<size_t>(index)] : nullptr;
    }
    // Borrowed pointers: the unique_ptrs in each test own the objects, and this vector never
    // deletes them.
    std::vector<CDV_VrimObject*> parts;
};

}  // namespace

TEST(FoldingCardMesh, OutlinesBecomeTrianglesInInches)
{
    std::vector<float> out;
    // Null is refused with false, unlike an object without subpaths, which succeeds with no
    // triangles at the end of this test.
    EXPECT_FALSE(CDV_VrimFoldingCardData::TessellateOutline(nullptr, out));
    std::unique_ptr<CDV_VrimObject> rect(Rectangles({{1, 1, 3, 2}}));
    ASSERT_TRUE(CDV_VrimFoldingCardData::TessellateOutline(rect.get(), out));
    ASSERT_EQ(out.size(), 18u);  // 6 vertices
    // The box runs from 1 to 3 and from 1 to 2 inches, so the triangles must cover 2 × 1 = 2
    // square inches.
    EXPECT_NEAR(TriangleArea(out), 2.0, 1e-6);
    for (size_t i = 0; i < out.size(); i += 3) {
        EXPECT_TRUE(out[i] == 1.0f || out[i] == 3.0f) << out[i];
        EXPECT_EQ(out[i + 2], 0.0f);
    }
    // Two overlapping squares in one object: the overlap is a hole.
    std::unique_ptr<CDV_VrimObject> overlap(Rectangles({{0, 0, 2, 2}, {1, 1, 3, 3}}));
    // The checks count everything in the vector, so it is emptied before each new outline.
    out.clear();
    CDV_VrimFoldingCardData::TessellateOutline(overlap.get(), out);
    // Each square covers 4 and loses the shared 1 × 1 corner, giving 3 + 3 = 6. A plain union
    // would give 7, and tessellating the squares separately 8.
    EXPECT_NEAR(TriangleArea(out), 4.0 + 4.0 - 2.0 * 1.0, 1e-6);
    bool crossing = false;  // a vertex made where the outlines cross
    // Neither (2, 1) nor (1, 2) is a corner of an input square, so finding one proves that the
    // tessellator added a vertex.
    for (size_t i = 0; i < out.size(); i += 3)
        crossing = crossing || (out[i] == 2.0f && out[i + 1] == 1.0f) || (out[i] == 1.0f && out[i + 1] == 2.0f);
    EXPECT_TRUE(crossing);
    // A group: its children's outlines; an object without subpaths: nothing.
    CDV_VrimObjectGroup group;
    group.AddChild(Rectangles({{0, 0, 1, 1}}));
    group.AddChild(Rectangles({{2, 0, 3, 1}}));
    out.clear();
    CDV_VrimFoldingCardData::TessellateOutline(&group, out);
    // Two rectangles of 6 vertices with 3 floats each: 2 × 18 = 36.
    EXPECT_EQ(out.size(), 36u);
    std::unique_ptr<CDV_VrimObject> empty(CDV_VrimObjectShape::Create());
    out.clear();
    EXPECT_TRUE(CDV_VrimFoldingCardData::TessellateOutline(empty.get(), out));
    EXPECT_TRUE(out.empty());
}

TEST(FoldingCardMesh, PanelModelsUseTheEightFloatLayout)
{
    CDV_VrimFoldingCardData card;
    std::unique_ptr<CDV_VrimObject> rect(Rectangles({{0, 0, 2, 1}}));
    // Each Build...PanelModel call here returns a model that the caller owns; it is not read back
    // through the card's model list.
    std::unique_ptr<CDV_GLModelAsset> panel(card.BuildPanelModel(rect.get()));
    EXPECT_EQ(panel->m_nDrawCount, 6);
    EXPECT_EQ(panel->m_nDrawType, 4u);
    // Six vertices of eight floats each. The position takes floats 0 to 2 and the normal floats 5
    // to 7.
    ASSERT_EQ(panel->m_vVertices.size(), 48u);
    EXPECT_EQ(std::vector<float>(panel->m_vVertices.begin() + 3, panel->m_vVertices.begin() + 8),
              (std::vector<float>{1, 1, 0, 0, 1}));
    EXPECT_EQ(panel->m_bHinged, 0);
    std::unique_ptr<CDV_GLModelAsset> side(card.BuildHingedSidePanelModel(rect.get()));
    // Side panels face along negative y instead of positive z, so the normal tells them apart from
    // the flat panels even with the same outline.
    EXPECT_EQ(std::vector<float>(side->m_vVertices.begin() + 5, side->m_vVertices.begin() + 8),
              (std::vector<float>{0, -1, 0}));
    EXPECT_EQ(side->m_bHinged, 1);
    std::unique_ptr<CDV_GLModelAsset> fixed(card.BuildFixedSidePanelModel(rect.get()));
    EXPECT_EQ(fixed->m_bHinged, 0);
    // Float 6 is the y of the first vertex's normal: the fixed side panel faces the same way as
    // the hinged one and differs in the flag.
    EXPECT_EQ(fixed->m_vVertices[6], -1.0f);
    std::unique_ptr<CDV_GLModelAsset> hinged(card.BuildHingedPanelModel(rect.get()));
    EXPECT_EQ(hinged->m_bHinged, 1);
    EXPECT_EQ(hinged->m_vVertices[7], 1.0f);
}

TEST(FoldingCardMesh, TheDefaultModelIsTheCube)
{
    CDV_VrimFoldingCardData card;
    ASSERT_TRUE(card.BuildDefaultModel());
    ASSERT_EQ(card.GetModels().size(), 1u);
    const CDV_GLModelAsset* cube = card.GetModels()[0];
    // Six faces of two triangles with three vertices each make 36.
    EXPECT_EQ(cube->m_nDrawCount, 36);
    ASSERT_EQ(cube->m_vVertices.size(), 36u * 8u);
    // The first face is the bottom (y = -1, normal (0, -1, 0)); the last the right (x = +1).
    for (int v = 0; v < 6; ++v) {
        EXPECT_EQ(cube->m_vVertices[v * 8 + 1], -1.0f);
        EXPECT_EQ(cube->m_vVertices[v * 8 + 6], -1.0f);
    }
    // The last six vertices form the last face; offset 0 is the position's x and offset 5 the
    // normal's x.
    for (int v = 30; v < 36; ++v) {
        EXPECT_EQ(cube->m_vVertices[v * 8 + 0], 1.0f);
        EXPECT_EQ(cube->m_vVertices[v * 8 + 5], 1.0f);
    }
    // 48 floats are the six vertices of the bottom face. All have the same y, so their projection
    // on the xy plane is a line without area.
    EXPECT_NEAR(TriangleArea(std::vector<float>(cube->m_vVertices.begin(), cube->m_vVertices.begin() + 48), 8), 0.0, 1e-6);
    // The kinds build no default model.
    CDV_VrimFoldingCardData_Flip flip;
    // Success does not promise a model: this kind returns true and leaves the list empty.
    EXPECT_TRUE(flip.BuildDefaultModel());
    EXPECT_TRUE(flip.GetModels().empty());
}

TEST(FoldingCardMesh, ShaderTextsStartWithTheVersionAndPassTheNormalOn)
{
    CDV_VrimFoldingCardData card;
    std::string vertex, fragment;
    card.GetVertexShaderSource(vertex);
    card.GetFragmentShaderSource(fragment);
    // Calling rfind with position 0 can only match at the very start, so this is a prefix test.
    // GLSL wants the version directive ahead of the other statements.
    EXPECT_EQ(vertex.rfind("#version 330\nuniform mat4 camera;\n", 0), 0u);
    EXPECT_NE(vertex.find("\nfragNormal = vertNormal;\n"), std::string::npos);
    EXPECT_EQ(vertex.back(), '}');
    EXPECT_NE(fragment.find("if (dot(normal,fragPosition) > 0.0) {\nsurfaceColor = vec4(0, 0, 1, 1);\n}\n"),
              std::string::npos);
    std::unique_ptr<CDV_GLModelAsset> cube(CDV_VrimFoldingCardData::BuildCubeModel());
    EXPECT_EQ(cube->m_strVertexShader, vertex);
    // The cube shares the card's vertex text but has a fragment text of its own, without the block
    // that colours by the sign of the dot product.
    EXPECT_EQ(cube->m_strFragmentShader.find("if (dot"), std::string::npos);
}

TEST(FoldingCard, KindsAndMissingParts)
{
    CDV_VrimFoldingCardData_Standard standard;
    CDV_VrimFoldingCardData_Flip flip;
    CDV_VrimFoldingCardData_PopUp popUp;
    EXPECT_EQ(standard.GetKind(), 0);
    EXPECT_EQ(flip.GetKind(), 3);
    EXPECT_EQ(popUp.GetKind(), 4);
    EXPECT_FALSE(standard.UsesDecorationParts());
    EXPECT_TRUE(flip.UsesDecorationParts());
    EXPECT_TRUE(popUp.UsesDecorationParts());
    // The casts give the list one element type; three different pointer types in braces could not
    // be deduced for the loop.
    for (CDV_VrimFoldingCardData* card : {static_cast<CDV_VrimFoldingCardData*>(&standard),
                                          static_cast<CDV_VrimFoldingCardData*>(&flip),
                                          static_cast<CDV_VrimFoldingCardData*>(&popUp)}) {
        // These cards were given no parts, so the build has to fail and leave no models. The kind
        // is printed to tell which card broke.
        EXPECT_FALSE(card->BuildModels()) << card->GetKind();
        EXPECT_TRUE(card->GetModels().empty());
    }
    // A missing part empties an earlier build.
    TestCard<CDV_VrimFoldingCardData_Standard> card;
    std::unique_ptr<CDV_VrimObject> sheet(Rectangles({{0, 0, 6, 4}}));
    // The fold is a strip 0.01 inch wide, and its left edge at x = 3 is where the sheet is split.
    std::unique_ptr<CDV_VrimObject> fold(Rectangles({{3, 0, 3.01, 4}}));
    card.parts = {sheet.get(), fold.get()};
    ASSERT_TRUE(card.BuildModels());
    ASSERT_EQ(card.GetModels().size(), 2u);
    // The panel left of the fold comes first and is the one that turns; the right one stays fixed.
    EXPECT_EQ(card.GetModels()[0]->m_bHinged, 1);
    EXPECT_EQ(card.GetModels()[1]->m_bHinged, 0);
    // 3 × 4 = 12. Splitting at the middle of the strip, x = 3.005, would give 12.02 and fail the
    // tolerance.
    EXPECT_NEAR(TriangleArea(card.GetModels()[0]->m_vVertices, 8), 12.0, 1e-4);
    // Part 1 now comes back as null. The failed build must also drop the two panels made before,
    // or stale ones would still be drawn.
    card.parts = {sheet.get()};
    EXPECT_FALSE(card.BuildModels());
    EXPECT_TRUE(card.GetModels().empty());
}

TEST(FoldingCard, StandardWithTheFoldAtTheLeftEdge)
{
    TestCard<CDV_VrimFoldingCardData_Standard> card;
    std::unique_ptr<CDV_VrimObject> sheet(Rectangles({{0, 0, 6, 4}}));
    std::unique_ptr<CDV_VrimObject> fold(Rectangles({{0, 0, 0.01, 4}}));
    card.parts = {sheet.get(), fold.get()};
    ASSERT_TRUE(card.BuildModels());
    // The left panel has no width here but is still listed, so index 1 remains the fixed panel.
    ASSERT_EQ(card.GetModels().size(), 2u);
    EXPECT_NEAR(TriangleArea(card.GetModels()[0]->m_vVertices, 8), 0.0, 1e-9);
    EXPECT_NEAR(TriangleArea(card.GetModels()[1]->m_vVertices, 8), 24.0, 1e-4);
}

TEST(FoldingCard, FlipWithoutDecorationsFoldsZigZag)
{
    TestCard<CDV_VrimFoldingCardData_Flip> card;
    std::unique_ptr<CDV_VrimObject> sheet(Rectangles({{0, 0, 6, 4}}));
    std::unique_ptr<CDV_VrimObject> fold1(Rectangles({{2, 0, 2.01, 4}}));
    std::unique_ptr<CDV_VrimObject> fold2(Rectangles({{4.5, 0, 4.51, 4}}));
    card.parts = {sheet.get(), fold1.get(), fold2.get()};
    // FindPart returns null for indexes above 2, and the build must still succeed: decorations are
    // optional, the sheet and folds are not.
    ASSERT_TRUE(card.BuildModels());
    ASSERT_EQ(card.GetModels().size(), 3u);
    const CDV_GLModelAsset* a = card.GetModels()[0];
    const CDV_GLModelAsset* b = card.GetModels()[1];
    const CDV_GLModelAsset* c = card.GetModels()[2];
    // The left panel carries both flags because it turns with the middle panel about the second
    // fold and back about the first.
    EXPECT_EQ(a->m_bHinged, 1);
    EXPECT_EQ(a->m_bCounterHinged, 1);
    EXPECT_EQ(b->m_bHinged, 1);
    EXPECT_EQ(b->m_bCounterHinged, 0);
    EXPECT_EQ(c->m_bHinged, 0);
    EXPECT_EQ(c->m_bCounterHinged, 0);
    // Hinge positions are in inches and use the left edges of the fold strips.
    EXPECT_NEAR(a->m_hinge[0], 4.5, 1e-9);
    EXPECT_NEAR(a->m_counterHinge[0], 2.0, 1e-9);
    EXPECT_NEAR(b->m_hinge[0], 4.5, 1e-9);
    // The folds at 2 and 4.5 cut the width of 6 into 2, 2.5 and 1.5. Times the height of 4 that
    // gives 8, 10 and 6, together the sheet's 24.
    EXPECT_NEAR(TriangleArea(a->m_vVertices, 8), 8.0, 1e-4);
    EXPECT_NEAR(TriangleArea(b->m_vVertices, 8), 10.0, 1e-4);
    EXPECT_NEAR(TriangleArea(c->m_vVertices, 8), 6.0, 1e-4);
    EXPECT_EQ(a->m_vVertices[7], 1.0f);  // normal (0, 0, 1)
}

TEST(FoldingCard, PopUpLaysOutPanelsWithoutModelsAndTheFoldFolderIsMadeOnce)
{
    TestCard<CDV_VrimFoldingCardData_PopUp> card;
    std::unique_ptr<CDV_VrimObject> sheet(Rectangles({{0, 0, 6, 4}}));
    std::unique_ptr<CDV_VrimObject> fold(Rectangles({{3, 0, 3.01, 4}}));
    card.parts = {sheet.get(), fold.get()};
    // True with an empty list is a valid outcome for this kind, so callers cannot take an empty
    // list as failure.
    EXPECT_TRUE(card.BuildModels());
    EXPECT_TRUE(card.GetModels().empty());
    // Without an owner there is nowhere to put the folder, so the result is null.
    EXPECT_EQ(card.GetFlipFolder(), nullptr);
    CDV_VrimObjectGroup owner;
    card.m_pOwner = &owner;
    CDV_VrimObject* folder = card.GetFlipFolder();
    ASSERT_NE(folder, nullptr);
    EXPECT_STREQ(folder->m_strName.GetBuffer(), "flip");
    // The second call must find the folder made by the first one; otherwise the owner would gain a
    // child with each call.
    EXPECT_EQ(card.GetFlipFolder(), folder);
    EXPECT_EQ(owner.GetChildCount(), 1);
}

}  // namespace folding_card_test
