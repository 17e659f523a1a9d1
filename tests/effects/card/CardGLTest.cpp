// The preview's OpenGL helpers over a surfaceless EGL context: shader and program failures with
// their messages, shared shader copies, textures, and panel models uploaded and drawn.
#include <GL/gl.h>
#include <GL/glext.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CardGLContext.h"
#include "effects/card/internal/CDV_GLProgram.h"
#include "effects/card/CDV_VrimFoldingCardData.h"

namespace card_gl_test {

namespace {

// Runs the shader, program, texture and model wrappers against a real driver. The fixture gives
// each test a context of its own or skips it, and MessageOf turns an expected exception into a
// string, so failures are checked by their text. The GL wrappers are locals of the test bodies and
// are destroyed before the fixture's context, which their clean-up needs. The shaders here are
// small sources chosen to link, with one input that is never used.
constexpr const char* kPassVertex = "#version 330\nin vec3 vert;\nvoid main() { gl_Position = vec4(vert, 1); }";
// The input is declared but main never reads it, so linking drops it. That gives the program test
// an attribute that stands in the source yet has no location.
constexpr const char* kUnusedVertex =
    "#version 330\nin vec3 vert;\nin vec3 unused;\nvoid main() { gl_Position = vec4(vert, 1); }";
constexpr const char* kGreenFragment = "#version 330\nout vec4 c;\nvoid main() { c = vec4(0, 1, 0, 1); }";

class CardGL : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_context = std::make_unique<cardgl::Context>();
        // Skipping in SetUp keeps the test body from running, so no GL call is made without a
        // context.
        if (!m_context->IsCurrent())
            GTEST_SKIP() << "No OpenGL context: " << m_context->Reason();
    }
    std::unique_ptr<cardgl::Context> m_context;
};

// Catches std::runtime_error alone; another exception type escapes and fails the test. A missing
// throw returns a fixed text, so it shows up as a mismatch in the comparison.
std::string MessageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "<no exception>";
}

TEST_F(CardGL, ShaderAndProgramFailuresThrowTheirMessages)
{
    const std::string compile = MessageOf([] { CDV_GLShader shader("#version 330\nvoid main() { oops }", GL_VERTEX_SHADER); });
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The rest is the driver's own log and varies, so below only its presence is checked.
    EXPECT_EQ(compile.rfind("Compile failure in shader:\n", 0), 0u) << compile;
    EXPECT_GT(compile.size(), std::string("Compile failure in shader:\n").size());
    EXPECT_EQ(MessageOf([] { CDV_GLProgram program({}); }), "No shaders were provided to create the program");
    std::vector<CDV_GLShader> shaders;
    shaders.emplace_back(kUnusedVertex, GL_VERTEX_SHADER);
    shaders.emplace_back(kGreenFragment, GL_FRAGMENT_SHADER);
    CDV_GLProgram program(shaders);
    EXPECT_NE(program.GetObject(), 0u);
    // Zero is a valid location; a negative one means not found.
    EXPECT_GE(program.Attrib("vert"), 0);
    EXPECT_EQ(MessageOf([&] { program.Attrib("unused"); }), "Program attribute not found: unused");
    EXPECT_EQ(MessageOf([&] { program.Uniform("camera"); }), "Program uniform not found: camera");
    EXPECT_EQ(MessageOf([&] { program.Attrib(nullptr); }), "attribName was NULL");
    program.Use();
    EXPECT_TRUE(program.IsInUse());
    program.StopUsing();
    EXPECT_FALSE(program.IsInUse());
    EXPECT_EQ(MessageOf([] { CDV_GLShader::FromFile("/nonexistent/x.vert", GL_VERTEX_SHADER); }),
              "Failed to open file: /nonexistent/x.vert");
}

TEST_F(CardGL, TheLastShaderCopyDeletesTheShader)
{
    // Kept outside the block so that the shader's number can still be queried after every copy is
    // gone.
    GLuint object = 0;
    {
        auto first = std::make_unique<CDV_GLShader>(kPassVertex, GL_VERTEX_SHADER);
        object = first->GetObject();
        auto second = std::make_unique<CDV_GLShader>(*first);
        CDV_GLShader third(kGreenFragment, GL_FRAGMENT_SHADER);
        // The assignment makes third drop its own fragment shader and share the vertex shader.
        // Once first and second are reset, third is the sole holder and the object must still
        // exist.
        third = *second;
        first.reset();
        second.reset();
        EXPECT_EQ(glIsShader(object), GL_TRUE);
        EXPECT_EQ(third.GetObject(), object);
    }
    // The shader was never attached to a program, so its deletion takes effect at once.
    EXPECT_EQ(glIsShader(object), GL_FALSE);
}

TEST_F(CardGL, TexturesTakeTheFourFormatsAndRefuseOthers)
{
    for (uint32_t format : {1u, 2u, 3u, 4u}) {
        Bitmap bitmap;
        bitmap.format = format;
        bitmap.width = 2;
        bitmap.height = 2;
        // In these bitmaps the format number is also the bytes per pixel: 2 by 2 pixels in format
        // 3 take 12 bytes.
        bitmap.pixels.assign(4 * format, 200);
        CDV_GLTexture texture(bitmap, GL_LINEAR, GL_CLAMP_TO_EDGE);
        EXPECT_NE(texture.GetObject(), 0u) << format;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << format;
        EXPECT_EQ(texture.GetOriginalWidth(), 2.0f);
    }
    // The values just below and just above the accepted range.
    for (uint32_t format : {0u, 5u}) {
        Bitmap bitmap;
        bitmap.format = format;
        EXPECT_EQ(MessageOf([&] { CDV_GLTexture texture(bitmap, GL_LINEAR, GL_CLAMP_TO_EDGE); }),
                  "Unrecognised Bitmap::Format");
    }
}

TEST_F(CardGL, CubeAndPanelModelsUploadAndDraw)
{
    CDV_VrimFoldingCardData card;
    ASSERT_TRUE(card.BuildDefaultModel());
    CDV_GLModelAsset* cube = card.GetModels()[0];
    ASSERT_NO_THROW(cube->Upload());
    EXPECT_TRUE(cube->IsUploaded());
    ASSERT_NE(cube->m_pProgram, nullptr);
    // Draw into an offscreen framebuffer: the cube, seen from inside its front face, is green.
    GLuint fbo = 0, colour = 0;
    // A surfaceless context has no default framebuffer, so a target must be made before drawing.
    // It has no depth buffer, so where triangles overlap the one drawn last stays.
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 8, 8);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    glViewport(0, 0, 8, 8);
    // Black beforehand means that any green read back comes from the draw call.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    CDV_GLProgram& program = *cube->m_pProgram;
    program.Use();
    // The matrix starts as the identity and just its scale changes. The camera is the identity
    // too, so the halved cube lands in clip space without perspective.
    CDV_GLMat4 scale;
    scale.at(0, 0) = scale.at(1, 1) = scale.at(2, 2) = 0.5f;
    program.SetUniform("camera", CDV_GLMat4{});
    program.SetUniform("model", scale);
    // In clip space the viewer is on the negative z side, so the light shines from there.
    program.SetUniform("light.position", CDV_GLVec3{0.0f, 0.0f, -5.0f});
    program.SetUniform("light.intensities", CDV_GLVec3{1.0f, 1.0f, 1.0f});
    glBindVertexArray(cube->m_nVao);
    glDrawArrays(GL_TRIANGLES, cube->m_nDrawStart, cube->m_nDrawCount);
    glBindVertexArray(0);
    program.StopUsing();
    unsigned char pixel[4] = {0, 0, 0, 0};
    // Pixel (4, 4) touches the middle of the 8 by 8 target. Lighting scales the colour, so green
    // is compared with a threshold, not an exact value.
    glReadPixels(4, 4, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[0], 0);
    EXPECT_GT(pixel[1], 100);
    EXPECT_EQ(pixel[2], 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // The buffers have to be released while the context is still current.
    cube->Release();
    EXPECT_FALSE(cube->IsUploaded());
    glDeleteRenderbuffers(1, &colour);
    glDeleteFramebuffers(1, &fbo);
}

}  // namespace

}  // namespace card_gl_test
