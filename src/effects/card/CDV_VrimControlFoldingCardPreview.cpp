/*
 * Draws a folding card in 3-D over a white line grid and lets the user turn, zoom and open it.
 * Setup3D checks the GL version, builds the grid, has the card build its models and uploads them;
 * DrawScene then draws the grid and each model with one shared camera matrix. The opening angle
 * and the view camera are the state that input changes, and those handlers ask for a redraw
 * instead of drawing themselves. OnGLRelease undoes the set-up, after which Setup3D can run again.
 */
#include "effects/card/internal/CDV_VrimControlFoldingCardPreview.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "effects/card/internal/CDV_GLProgram.h"
#include "effects/card/CDV_VrimFoldingCardData.h"
#include "foundation/CDV_LogFile.h"

namespace {

constexpr const char* kCardGridVertexShader =
    "#version 330\n"
    "uniform mat4 camera;\n"
    "uniform mat4 model;\n"
    "in vec3 vert;\n"
    "void main() {\n"
    "gl_Position = camera * model * vec4(vert, 1);\n"
    "}";

constexpr const char* kCardGridFragmentShader =
    "#version 150\n"
    "out vec4 finalColor;\n"
    "void main() {\n"
    "finalColor = vec4(1.0, 1.0, 1.0, 1.0);\n"
    "}";

constexpr uint32_t kCardDrawLines = 1;
constexpr float kCardFieldOfView = 65.0f;
constexpr float kCardNearPlane = 0.1f;
constexpr float kCardFarPlane = 500.0f;

// glGetString can return null, for instance after an error, and a null must not reach the %s of
// the log calls.
const char* CardGLString(GLenum name)
{
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

CDV_VrimControlFoldingCardPreview::CDV_VrimControlFoldingCardPreview()
    : m_viewCamera({0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f})
{
    m_lightCamera.Reset();
}

CDV_VrimControlFoldingCardPreview::~CDV_VrimControlFoldingCardPreview()
{
    m_vSetUpMarkers.clear();
}

void CDV_VrimControlFoldingCardPreview::WrapNative(CDV_NativeView view)
{
    WrapNativeView(kDV_PeerClassOpenGLView, view);
}

bool CDV_VrimControlFoldingCardPreview::Setup3D()
{
    // A non-empty marker list means set-up has already been done, so repeated calls cost nothing
    // and keep the current angle.
    if (!m_vSetUpMarkers.empty())
        return true;
    // Empties GL's error flags, so that an error left by earlier code is not logged as one of the
    // first frame's.
    while (glGetError() != GL_NO_ERROR) {
    }
    WriteProgramLog(GetProgramLog(), "OpenGL version: %s", CardGLString(GL_VERSION));
    WriteProgramLog(GetProgramLog(), "GLSL version: %s", CardGLString(GL_SHADING_LANGUAGE_VERSION));
    WriteProgramLog(GetProgramLog(), "Vendor: %s", CardGLString(GL_VENDOR));
    WriteProgramLog(GetProgramLog(), "Renderer: %s", CardGLString(GL_RENDERER));
    // The shaders are GLSL 3.30: they need OpenGL 3.3.
    GLint major = 0, minor = 0;
    // These queries exist only from OpenGL 3.0 on. An older context leaves both at 0 and so fails
    // the test as well; 3.2 is refused, 3.3 and 4.0 pass.
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    if (major < 3 || (major == 3 && minor < 3))
        throw std::runtime_error("OpenGL 3.3 API is not available.");
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    BuildGrid();
    if (m_pCard) {
        // Building fills the list that the next loop walks, so it has to come first. The result
        // isn't needed: the card types clear their list before they can fail, and the loop then
        // has nothing to upload.
        m_pCard->BuildModels();
        for (CDV_GLModelAsset* model : m_pCard->GetModels())
            model->Upload();
    }
    // Comes after the steps that throw, so a set-up that failed in a shader or version check is
    // not taken for a finished one.
    MarkSetUp();
    int64_t width = 0, height = 0;
    GetDrawSize(width, height);
    m_fOpenAngle = 0.0f;
    m_viewCamera.SetViewportSize(static_cast<float>(width), static_cast<float>(height));
    glViewport(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height));
    return true;
}

// Lays points one unit apart, with -6 as the first coordinate in x and y, then lists four separate
// lines for each cell. The fixed offsets 13 and 14 need 13 points per side: cell 0 gives 0-1,
// 1-14, 14-13 and 13-0. That makes 169 points and 144 cells with 8 indices each, 1152 in all.
// Inner edges appear twice, once for each neighbouring cell.
void CDV_VrimControlFoldingCardPreview::MakeGridData(std::vector<float>& points, std::vector<uint32_t>& indices)
{
    points.clear();
    indices.clear();
    for (int r = 0; r < kGridPointsPerSide; ++r)
        for (int c = 0; c < kGridPointsPerSide; ++c)
            points.insert(points.end(), {static_cast<float>(c - 6), static_cast<float>(r - 6), 0.0f});
    for (uint32_t m = 0; m + 1 < kGridPointsPerSide; ++m)
        for (uint32_t k = 0; k + 1 < kGridPointsPerSide; ++k) {
            const uint32_t a = kGridPointsPerSide * m + k;
            indices.insert(indices.end(), {a, a + 1, a + 1, a + 14, a + 14, a + 13, a + 13, a});
        }
}

void CDV_VrimControlFoldingCardPreview::BuildGrid()
{
    m_grid.Release();
    std::vector<CDV_GLShader> shaders;
    shaders.emplace_back(kCardGridVertexShader, GL_VERTEX_SHADER);
    shaders.emplace_back(kCardGridFragmentShader, GL_FRAGMENT_SHADER);
    auto program = std::make_unique<CDV_GLProgram>(shaders);
    const GLuint vert = static_cast<GLuint>(program->Attrib("vert"));
    // The attribute lookup above can throw. Until this move the local pointer owns the program and
    // would free it.
    m_grid.m_pProgram = std::move(program);
    m_grid.m_nDrawType = kCardDrawLines;
    std::vector<float> points;
    MakeGridData(points, m_vGridIndices);
    glGenVertexArrays(1, &m_grid.m_nVao);
    glGenBuffers(1, &m_grid.m_nVbo);
    glBindVertexArray(m_grid.m_nVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_grid.m_nVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(points.size() * sizeof(float)), points.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(vert);
    // Stride 0 means tightly packed: grid vertices are bare x, y, z, unlike the 8-float vertices
    // of the card models. The call also records the buffer bound to GL_ARRAY_BUFFER at this
    // moment.
    glVertexAttribPointer(vert, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    glGenBuffers(1, &m_nGridElements);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_nGridElements);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vGridIndices.size() * sizeof(uint32_t)),
                 m_vGridIndices.data(), GL_STATIC_DRAW);
    // The vertex array must be unbound first. It remembers the element buffer binding, so clearing
    // that while it is still bound would leave glDrawElements without indices.
    glBindVertexArray(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    m_grid.m_nDrawCount = static_cast<int32_t>(m_vGridIndices.size());
}

void CDV_VrimControlFoldingCardPreview::MarkSetUp()
{
    m_vSetUpMarkers.push_back(SetUpMarker{&m_spare, CDV_GLMat4{}});
}

// Prefers the size from the last resize and falls back to the client size if either side is not
// positive. The final clamp to 1 keeps the aspect ratio free of a division by zero.
void CDV_VrimControlFoldingCardPreview::GetDrawSize(int64_t& width, int64_t& height)
{
    width = m_nGLWidth;
    height = m_nGLHeight;
    if (width <= 0 || height <= 0)
        GetClientSize(width, height);
    if (width <= 0)
        width = 1;
    if (height <= 0)
        height = 1;
}

// Combines a temporary camera, used only for its projection, with the transform of m_viewCamera.
// The aspect ratio therefore follows the size passed in, not the camera that the mouse moves.
CDV_GLMat4 CDV_VrimControlFoldingCardPreview::GetCameraMatrix(double width, double height) const
{
    CDV_GLCamera projection;
    projection.SetFieldOfView(kCardFieldOfView);
    projection.SetNearAndFarPlanes(kCardNearPlane, kCardFarPlane);
    projection.SetViewportAspectRatio(static_cast<float>(width / height));
    return projection.GetProjection() * m_viewCamera.GetTransform();
}

// Reads right to left: move the hinge to the origin, turn about the y axis, move back, so points
// on the hinge line stay put. A model that isn't hinged gets the default matrix.
CDV_GLMat4 CDV_VrimControlFoldingCardPreview::ModelMatrix(const CDV_GLModelAsset& model, float openAngle)
{
    if (!model.m_bHinged)
        return CDV_GLMat4{};
    const CDV_GLVec3 up{0.0f, 1.0f, 0.0f};
    const CDV_GLVec3 h1{static_cast<float>(model.m_hinge[0]), static_cast<float>(model.m_hinge[1]),
                        static_cast<float>(model.m_hinge[2])};
    const float radians = openAngle * kGLDegreesToRadians;
    CDV_GLMat4 matrix = GLTranslation(h1) * GLRotation(radians, up) * GLTranslation(h1 * -1.0f);
    if (model.m_bCounterHinged) {
        const CDV_GLVec3 h2{static_cast<float>(model.m_counterHinge[0]), static_cast<float>(model.m_counterHinge[1]),
                            static_cast<float>(model.m_counterHinge[2])};
        // The counter turn is applied first and cancels the main turn's rotation, so the panel
        // shifts but keeps facing the same way. With hinge x = 6, counter hinge x = 2 and 180
        // degrees, x = 0 goes to 4 and then 8, while x = 2 stays and then goes to 10.
        matrix = matrix * GLTranslation(h2) * GLRotation(-radians, up) * GLTranslation(h2 * -1.0f);
    }
    return matrix;
}

void CDV_VrimControlFoldingCardPreview::DrawGrid(const CDV_GLMat4& camera)
{
    if (!m_grid.m_pProgram)
        return;
    CDV_GLProgram& program = *m_grid.m_pProgram;
    program.Use();
    program.SetUniform("camera", camera);
    program.SetUniform("model", CDV_GLMat4{});
    glBindVertexArray(m_grid.m_nVao);
    glDrawElements(GL_LINES, m_grid.m_nDrawCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    program.StopUsing();
}

void CDV_VrimControlFoldingCardPreview::DrawModel(CDV_GLModelAsset& model, const CDV_GLMat4& camera, double aspect)
{
    // A record that has not been uploaded has no program and is skipped.
    if (!model.m_pProgram)
        return;
    CDV_GLProgram& program = *model.m_pProgram;
    program.Use();
    program.SetUniform("camera", camera);
    m_lightCamera.SetPosition({5.0f, 5.0f, 8.0f});
    m_lightCamera.SetViewportAspectRatio(static_cast<float>(aspect));
    const CDV_GLVec3 light = m_lightCamera.GetPosition();
    m_lightPosition[0] = light.x;
    m_lightPosition[1] = light.y;
    m_lightPosition[2] = light.z;
    m_lightIntensities[0] = m_lightIntensities[1] = m_lightIntensities[2] = 1.0f;
    // The angle is read for each draw, so opening the card changes only this matrix and needs no
    // new upload.
    program.SetUniform("model", ModelMatrix(model, m_fOpenAngle));
    program.SetUniform("light.position", light);
    program.SetUniform("light.intensities", CDV_GLVec3{1.0f, 1.0f, 1.0f});
    glBindVertexArray(model.m_nVao);
    glDrawArrays(model.m_nDrawType, model.m_nDrawStart, model.m_nDrawCount);
    glBindVertexArray(0);
    program.StopUsing();
}

void CDV_VrimControlFoldingCardPreview::DrawScene()
{
    glClearColor(0.3f, 0.3f, 0.3f, 1.0f);
    glEnable(GL_DEPTH_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    int64_t width = 0, height = 0;
    GetDrawSize(width, height);
    const double aspect = static_cast<double>(width) / static_cast<double>(height);
    const CDV_GLMat4 camera = GetCameraMatrix(static_cast<double>(width), static_cast<double>(height));
    DrawGrid(camera);
    if (m_pCard)
        for (CDV_GLModelAsset* model : m_pCard->GetModels())
            DrawModel(*model, camera, aspect);
    // GL keeps an error flag until it is read, so one check at the end covers the whole frame. At
    // most one error is logged per frame.
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR)
        WriteProgramLog(GetProgramLog(), "OpenGL Error %u", static_cast<unsigned>(error));
}

void CDV_VrimControlFoldingCardPreview::OnGLResize(int64_t width, int64_t height)
{
    // Sizes are stored even when zero; GetDrawSize deals with those, while the camera and viewport
    // keep their last usable values.
    m_nGLWidth = width;
    m_nGLHeight = height;
    // The viewport and the drag's normalisation follow the view.
    if (width > 0 && height > 0) {
        m_viewCamera.SetViewportSize(static_cast<float>(width), static_cast<float>(height));
        glViewport(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height));
    }
}

// Must run while the context is still current, since it deletes GL objects. The card's model
// records survive; clearing the markers is what allows a new Setup3D.
void CDV_VrimControlFoldingCardPreview::OnGLRelease()
{
    if (m_pCard)
        for (CDV_GLModelAsset* model : m_pCard->GetModels())
            model->Release();
    m_grid.Release();
    if (m_nGridElements != 0)
        glDeleteBuffers(1, &m_nGridElements);
    m_nGridElements = 0;
    m_vSetUpMarkers.clear();
}

void CDV_VrimControlFoldingCardPreview::OnGLSetupFailed(const char* message)
{
    WriteProgramLog(GetProgramLog(), "3-D preview set-up failed: %s", message ? message : "");
    if (m_onSetupFailed)
        m_onSetupFailed(message ? message : "");
}

// Only the sign of deltaY counts: 0.2 and 5.0 both zoom by one step, and 0 does nothing.
void CDV_VrimControlFoldingCardPreview::OnGLScroll(double deltaY)
{
    if (deltaY > 0.0)
        ZoomIn();
    else if (deltaY < 0.0)
        ZoomOut();
}

void CDV_VrimControlFoldingCardPreview::ZoomIn()
{
    m_viewCamera.Zoom(1.0f);
    Redraw();
}

void CDV_VrimControlFoldingCardPreview::ZoomOut()
{
    m_viewCamera.Zoom(-1.0f);
    Redraw();
}

void CDV_VrimControlFoldingCardPreview::ResetView()
{
    m_viewCamera.Reset();
    Redraw();
}

// Maps the fraction to degrees, so 0.5 gives 90 and 1.0 gives 180. The card is told before the
// redraw is requested.
void CDV_VrimControlFoldingCardPreview::SetOpenAmount(double fraction)
{
    if (m_pCard)
        m_pCard->OnOpenAmountChanged(fraction);
    m_fOpenAngle = static_cast<float>(fraction * 180.0);
    Redraw();
}

// Rebuilds the CPU-side records only and returns false without a card. Their GL objects come from
// Upload, which needs the context.
bool CDV_VrimControlFoldingCardPreview::RebuildCard()
{
    return m_pCard && m_pCard->BuildModels();
}

int64_t CDV_VrimControlFoldingCardPreview::OnMouseDown(int64_t x, int64_t y, uint64_t)
{
    // Brings a large angle back without changing the pose: 725 becomes 365 and then 5. Exactly 360
    // is left alone.
    while (m_fOpenAngle > 360.0f)
        m_fOpenAngle -= 360.0f;
    m_bDragging = 1;
    m_viewCamera.BeginDrag(x, y);
    return 0;
}

int64_t CDV_VrimControlFoldingCardPreview::OnMouseUp(int64_t, int64_t, uint64_t)
{
    m_bDragging = 0;
    return 0;
}

int64_t CDV_VrimControlFoldingCardPreview::OnMouseMove(int64_t x, int64_t y, uint64_t)
{
    // Moves count only between OnMouseDown, which gives the camera its starting point, and
    // OnMouseUp.
    if (m_bDragging != 1)
        return 0;
    m_viewCamera.Drag(x, y);
    Redraw();
    return 0;
}
