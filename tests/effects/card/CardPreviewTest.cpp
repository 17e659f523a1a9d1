// The folding card's preview control: the grid, the hinged panels' placement, the camera
// matrix, the mouse and wheel, and (with a surfaceless EGL context) set-up and one drawn frame.
#include <GL/gl.h>
#include <GL/glext.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "CardGLContext.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "effects/card/internal/CDV_VrimControlFoldingCardPreview.h"
#include "effects/card/CDV_VrimFoldingCardData.h"

namespace card_preview_test {

namespace {

// Tests the preview control first without OpenGL (grid data, panel matrices, mouse and wheel) and
// then with a context, by drawing a frame into a small framebuffer and counting its colours.
// Rectangle takes inches, scales them to document units and hands the new shape to its caller;
// FlipCard builds a card of known size from such shapes. With a context the order is SetCardData
// if there is a card, OnGLResize, Setup3D, DrawScene, then OnGLRelease while the context is still
// current.
CDV_VrimObject* Rectangle(double l, double t, double r, double b)
{
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    const double k = g_dUnitsPerInch;
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{l * k, t * k, r * k, b * k});
    shape->RecomputeBoundsFromPaths();
    return shape;
}

// A 6 by 4 inch sheet with thin folds at x = 2 and x = 4, which gives three panels, A, B and C,
// each 2 inches wide. It also records the fractions it is told, so a test can see how often and
// with what value the control reported.
class FlipCard : public CDV_VrimFoldingCardData_Flip
{
public:
    FlipCard()
        : m_sheet(Rectangle(0, 0, 6, 4)), m_fold1(Rectangle(2, 0, 2.01, 4)), m_fold2(Rectangle(4, 0, 4.01, 4))
    {
    }
    // Answers by index alone and ignores the object passed in. The pointers stay owned by this
    // class, and an index above 2 or below 0 gives null.
    CDV_VrimObject* FindPart(CDV_VrimObject*, int index) override
    {
        return index == 0 ? m_sheet.get() : index == 1 ? m_fold1.get() : index == 2 ? m_fold2.get() : nullptr;
    }
    void OnOpenAmountChanged(double fraction) override { told.push_back(fraction); }
    std::vector<double> told;

private:
    std::unique_ptr<CDV_VrimObject> m_sheet, m_fold1, m_fold2;
};

// With w = 1 the matrix's translation takes effect. The result is not divided by w, so this suits
// model matrices but not a projection.
CDV_GLVec3 Apply(const CDV_GLMat4& m, float x, float y, float z)
{
    const CDV_GLVec4 v = m * CDV_GLVec4{x, y, z, 1.0f};
    return {v.x, v.y, v.z};
}

}  // namespace

TEST(CardPreview, TheGridHasTwelveByTwelveCells)
{
    std::vector<float> points;
    std::vector<uint32_t> indices;
    CDV_VrimControlFoldingCardPreview::MakeGridData(points, indices);
    // Twelve cells a side need 13 points a side: 13 * 13 = 169 points of three floats.
    ASSERT_EQ(points.size(), 169u * 3u);
    EXPECT_EQ(points[0], -6.0f);
    EXPECT_EQ(points[1], -6.0f);
    EXPECT_EQ(points[3 * 168], 6.0f);
    // Point 13 is the first of the second row, and the + 1 picks its y: -6 + 1 = -5.
    EXPECT_EQ(points[3 * 13 + 1], -5.0f);  // the second row
    // 144 cells * 4 edges * 2 ends = 1152. Each cell lists its own four edges, so an edge between
    // two cells appears twice.
    ASSERT_EQ(indices.size(), 1152u);
    EXPECT_EQ(std::vector<uint32_t>(indices.begin(), indices.begin() + 8), (std::vector<uint32_t>{0, 1, 1, 14, 14, 13, 13, 0}));
    // Row 11, column 11: 11 * 13 + 11 = 154.
    EXPECT_EQ(indices.back(), 154u);  // the last cell's left edge ends at its bottom-left point
}

TEST(CardPreview, OpenAmountTurnsHingedPanelsAboutTheirFolds)
{
    FlipCard card;
    ASSERT_TRUE(card.BuildModels());
    CDV_VrimControlFoldingCardPreview preview;
    preview.SetCardData(&card);
    preview.SetOpenAmount(0.5);
    // The fraction is a share of 180 degrees, so 0.5 gives 90.
    EXPECT_FLOAT_EQ(preview.GetOpenAngle(), 90.0f);
    EXPECT_EQ(card.told, (std::vector<double>{0.5}));
    const CDV_GLModelAsset& a = *card.GetModels()[0];
    const CDV_GLModelAsset& b = *card.GetModels()[1];
    const CDV_GLModelAsset& c = *card.GetModels()[2];
    // B turns about x = 4 (wA + wB); its fold with C stays.
    const CDV_GLMat4 mb = CDV_VrimControlFoldingCardPreview::ModelMatrix(b, 90.0f);
    const CDV_GLVec3 fold = Apply(mb, 4.0f, 1.0f, 0.0f);
    EXPECT_NEAR(fold.x, 4.0f, 1e-5f);
    EXPECT_NEAR(fold.z, 0.0f, 1e-5f);
    // B's other edge is 2 inches from the fold, so at a right angle it stands at x = 4 and 2 away
    // in z. The absolute value leaves the side open.
    const CDV_GLVec3 turned = Apply(mb, 2.0f, 1.0f, 0.0f);
    EXPECT_NEAR(turned.x, 4.0f, 1e-5f);
    EXPECT_NEAR(std::fabs(turned.z), 2.0f, 1e-5f);
    // At 180 degrees B lies folded back over C and A is parallel to C again.
    preview.SetOpenAmount(1.0);
    EXPECT_FLOAT_EQ(preview.GetOpenAngle(), 180.0f);
    const CDV_GLMat4 ma = CDV_VrimControlFoldingCardPreview::ModelMatrix(a, 180.0f);
    // The difference of two points gives A's direction without its position, which B's turn has
    // carried along.
    const CDV_GLVec3 a0 = Apply(ma, 0.0f, 0.0f, 0.0f), a1 = Apply(ma, 1.0f, 0.0f, 0.0f);
    EXPECT_NEAR(a1.x - a0.x, 1.0f, 1e-5f);
    EXPECT_NEAR(a1.z - a0.z, 0.0f, 1e-5f);
    const CDV_GLVec3 bEnd = Apply(CDV_VrimControlFoldingCardPreview::ModelMatrix(b, 180.0f), 2.0f, 0.0f, 0.0f);
    // Half a turn about x = 4 mirrors x = 2 to 2 * 4 - 2 = 6, the far edge of C.
    EXPECT_NEAR(bEnd.x, 6.0f, 1e-4f);
    // C never moves.
    const CDV_GLMat4 mc = CDV_VrimControlFoldingCardPreview::ModelMatrix(c, 180.0f);
    // Compared exactly, as C's matrix must be the identity and not the result of a rotation that
    // nearly cancels out.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(mc.m[i], CDV_GLMat4{}.m[i]);
}

TEST(CardPreview, CameraMatrixDragWheelAndReset)
{
    CDV_VrimControlFoldingCardPreview preview;
    const CDV_GLMat4 camera = preview.GetCameraMatrix(400.0, 300.0);
    // Projection times a translation by (0, 0, -10).
    EXPECT_NEAR(camera.at(2, 2), -1.0004001f, 1e-6f);
    // The camera's z of -10 passes through the projection's depth terms: 10.004001 - 0.20004001 is
    // about 9.804. These elements do not depend on the view's proportions.
    EXPECT_NEAR(camera.at(3, 2), -1.0004001f * -10.0f - 0.20004001f, 1e-4f);
    const CDV_GLMat4 start = preview.GetViewCamera().GetTransform();
    preview.OnGLResize(200, 100);
    // Moving without a press turns nothing.
    preview.OnMouseMove(150, 50, 0);
    // The first element starts at 1 and changes as soon as the scene turns about the y axis, so it
    // is enough to detect a sideways drag.
    EXPECT_EQ(preview.GetViewCamera().GetTransform().m[0], start.m[0]);
    preview.OnMouseDown(100, 50, 0);
    EXPECT_TRUE(preview.IsDragging());
    preview.OnMouseMove(150, 50, 0);
    EXPECT_NE(preview.GetViewCamera().GetTransform().m[0], start.m[0]);
    preview.OnMouseUp(150, 50, 0);
    EXPECT_FALSE(preview.IsDragging());
    // The rotation has to be undone first, so that the wheel's effect can be read as a plain
    // translation.
    preview.ResetView();
    preview.OnGLScroll(120.0);
    preview.OnGLScroll(120.0);
    preview.OnGLScroll(-120.0);
    preview.OnGLScroll(0.0);
    // A notch of 120 is one unit and zero is no step: -10 + 1 + 1 - 1 = -9.
    EXPECT_NEAR(preview.GetViewCamera().GetTransform().at(3, 2), -9.0f, 1e-5f);
    preview.ResetView();
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(preview.GetViewCamera().GetTransform().m[i], start.m[i], 1e-6f);
}

// Adds a 64 by 64 target with colour and depth, since a surfaceless context has no framebuffer of
// its own to draw into or read from.
class CardPreviewGL : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_context = std::make_unique<cardgl::Context>();
        if (!m_context->IsCurrent())
            GTEST_SKIP() << "No OpenGL context: " << m_context->Reason();
        glGenFramebuffers(1, &m_fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
        glGenRenderbuffers(2, m_buffers);
        glBindRenderbuffer(GL_RENDERBUFFER, m_buffers[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kSize, kSize);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_buffers[0]);
        glBindRenderbuffer(GL_RENDERBUFFER, m_buffers[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kSize, kSize);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_buffers[1]);
    }
    void TearDown() override
    {
        // TearDown also runs after a skip. m_fbo is then still zero, and no GL function may be
        // called.
        if (m_fbo != 0) {
            glDeleteRenderbuffers(2, m_buffers);
            glDeleteFramebuffers(1, &m_fbo);
        }
    }
    std::vector<uint8_t> Pixels()
    {
        // Four bytes a pixel make rows of 256 bytes, so the default pack alignment of 4 adds no
        // padding and the buffer fits exactly.
        std::vector<uint8_t> pixels(kSize * kSize * 4);
        glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    static constexpr int kSize = 64;
    std::unique_ptr<cardgl::Context> m_context;
    GLuint m_fbo = 0;
    GLuint m_buffers[2] = {0, 0};
};

TEST_F(CardPreviewGL, SetUpOnceAndDrawTheGridOnGrey)
{
    CDV_VrimControlFoldingCardPreview preview;
    preview.OnGLResize(kSize, kSize);
    ASSERT_NO_THROW(preview.Setup3D());
    EXPECT_TRUE(preview.IsSetUp());
    EXPECT_EQ(preview.GetGrid().m_nDrawCount, 1152);
    // Remembered to show that the second Setup3D makes no new vertex array.
    const uint32_t vao = preview.GetGrid().m_nVao;
    EXPECT_TRUE(preview.Setup3D());
    EXPECT_EQ(preview.GetGrid().m_nVao, vao);  // the second set-up returned at once
    preview.DrawScene();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const std::vector<uint8_t> pixels = Pixels();
    int white = 0, grey = 0;
    for (size_t i = 0; i < pixels.size(); i += 4) {
        // White pixels are grid lines, grey ones the background. 0.3 * 255 = 76.5, which a driver
        // may store as 76 or 77, so both are accepted.
        if (pixels[i] == 255 && pixels[i + 1] == 255 && pixels[i + 2] == 255)
            ++white;
        else if ((pixels[i] == 76 || pixels[i] == 77) && pixels[i + 1] == pixels[i] && pixels[i + 2] == pixels[i])  // 0.3
            ++grey;
    }
    EXPECT_GT(white, 50);
    EXPECT_GT(grey, kSize * kSize / 2);
    // The two counts must cover the whole picture, so a single blended or stray pixel fails the
    // test.
    EXPECT_EQ(white + grey, kSize * kSize);
    preview.OnGLRelease();
    EXPECT_FALSE(preview.IsSetUp());
}

TEST_F(CardPreviewGL, ACardsPanelsAreUploadedAndDrawn)
{
    FlipCard card;
    CDV_VrimControlFoldingCardPreview preview;
    preview.SetCardData(&card);
    preview.OnGLResize(kSize, kSize);
    ASSERT_NO_THROW(preview.Setup3D());
    // The test never calls BuildModels itself; by the end of Setup3D the control has seen to it
    // that the three panels exist and are uploaded.
    ASSERT_EQ(card.GetModels().size(), 3u);
    for (const CDV_GLModelAsset* model : card.GetModels())
        EXPECT_TRUE(model->IsUploaded());
    preview.DrawScene();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const std::vector<uint8_t> pixels = Pixels();
    int lit = 0;  // green or blue panel pixels
    // Zero red tells a panel from the white lines and the grey background, which both contain red.
    // Any green or blue counts, because lighting alters the strength.
    for (size_t i = 0; i < pixels.size(); i += 4)
        lit += pixels[i] == 0 && (pixels[i + 1] > 0 || pixels[i + 2] > 0) ? 1 : 0;
    EXPECT_GT(lit, 100);
    preview.OnGLRelease();
    // Releasing frees the GL side alone: the models stay in the card and can still be asked.
    for (const CDV_GLModelAsset* model : card.GetModels())
        EXPECT_FALSE(model->IsUploaded());
}

}  // namespace card_preview_test
