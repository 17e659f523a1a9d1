/*
 * Turns the flat parts of a folding card into triangle models for the 3-D preview. A card type
 * finds its sheet and fold lines through GetPart, cuts the sheet into rectangles at the folds, and
 * passes each to a panel builder, which tessellates the outline and adds normals and shader texts.
 * The finished records are owned by m_vecModels, which BuildModels clears before refilling, so
 * pointers obtained earlier become invalid. No GL objects are made here; the records have to be
 * uploaded before they can be drawn.
 */
#include "effects/card/CDV_VrimFoldingCardData.h"

#include <GL/glu.h>

#include <list>
#include <memory>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "effects/CDV_VrimObjectUtilsBoolOp.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

// The vertex shader of panels and of the cube: the normal goes on unchanged; the fragment shader
// applies the model's normal matrix once.
constexpr const char* kCardVertexShader =
    "#version 330\n"
    "uniform mat4 camera;\n"
    "uniform mat4 model;\n"
    "in vec3 vert;\n"
    "in vec3 vertNormal;\n"
    "out vec3 fragVert;\n"
    "out vec3 fragNormal;\n"
    "void main() {\n"
    "fragNormal = vertNormal;\n"
    "fragVert = vert;\n"
    "gl_Position = camera * model * vec4(vert, 1);\n"
    "}";

// Opens main() and leaves it open, so kCardFragmentTail must follow, with kCardPanelBackSide
// optionally in between. Brightness is the cosine between the normal and the direction to the
// light, clamped so that faces turned away get 0. The inverse transpose keeps normals
// perpendicular to the surface under the model matrix.
constexpr const char* kCardFragmentHead =
    "#version 330\n"
    "uniform mat4 model;\n"
    "uniform struct Light {\n"
    "vec3 position;\n"
    "vec3 intensities;\n"
    "} light;\n"
    "in vec3 fragNormal;\n"
    "in vec3 fragVert;\n"
    "out vec4 finalColor;\n"
    "void main() {\n"
    "mat3 normalMatrix = transpose(inverse(mat3(model)));\n"
    "vec3 normal = normalize(normalMatrix * fragNormal);\n"
    "vec3 fragPosition = vec3(model * vec4(fragVert, 1));\n"
    "vec3 surfaceToLight = light.position - fragPosition;\n"
    "float brightness = dot(normal, surfaceToLight) / (length(surfaceToLight) * length(normal));\n"
    "brightness = clamp(brightness, 0, 1);\n"
    "vec4 surfaceColor = vec4(0, 1, 0, 1);\n";

// Paints a fragment blue when its turned normal points the same way as its position seen from the
// origin. A panel lying in z = 0 with normal (0, 0, 1) gives 0 and stays green.
constexpr const char* kCardPanelBackSide =
    "if (dot(normal,fragPosition) > 0.0) {\n"
    "surfaceColor = vec4(0, 0, 1, 1);\n"
    "}\n";

constexpr const char* kCardFragmentTail =
    "finalColor = vec4(brightness * light.intensities * surfaceColor.rgb, surfaceColor.a);\n"
    "}";

// The tessellator's state: the triangles' floats and the vertices it made at crossings.
struct CardTessellation
{
    std::vector<float>* out = nullptr;
    // Owns the vertices made by CardTessCombine. The tessellator holds raw pointers to them, so
    // they must live until gluTessEndPolygon has returned.
    std::list<std::unique_ptr<double[]>> combined;
};

// The primitive type can be ignored because the edge flag callback is registered, which makes GLU
// send plain triangles only.
void GLAPIENTRY CardTessNothing(GLenum) {}
void GLAPIENTRY CardTessEnd() {}
// Empty, but its registration matters: without an edge flag callback GLU may send fans and strips,
// and CardTessVertex would store those as if they were separate triangles.
void GLAPIENTRY CardTessEdgeFlag(GLboolean) {}

// Gets the pointer given to gluTessVertex or made by CardTessCombine, and the state given to
// gluTessBeginPolygon. Three calls in a row make one triangle, 9 floats in the output.
void GLAPIENTRY CardTessVertex(void* vertex, void* data)
{
    const double* v = static_cast<const double*>(vertex);
    auto* state = static_cast<CardTessellation*>(data);
    state->out->push_back(static_cast<float>(v[0]));
    state->out->push_back(static_cast<float>(v[1]));
    state->out->push_back(0.0f);
}

// Called where contours cross or points coincide. GLU can't continue past a crossing without a new
// vertex from here. Vertices carry nothing but a position, so the neighbours and weights aren't
// needed.
void GLAPIENTRY CardTessCombine(GLdouble coords[3], void* /*neighbours*/[4], GLfloat /*weights*/[4], void** result,
                                void* data)
{
    auto* state = static_cast<CardTessellation*>(data);
    std::unique_ptr<double[]> vertex(new double[3]{coords[0], coords[1], coords[2]});
    *result = vertex.get();
    state->combined.push_back(std::move(vertex));
}

// A cube face: four corners in order around the face and its normal; two triangles.
void AppendCubeFace(std::vector<float>& out, const float corners[4][3], const float normal[3])
{
    // Both triangles share the diagonal from corner 0 to corner 2 and keep the corners' winding. A
    // face adds 6 vertices of 8 floats, 48 in all.
    static const int kOrder[6] = {0, 1, 2, 0, 2, 3};
    static const float kUv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i : kOrder) {
        out.insert(out.end(), {corners[i][0], corners[i][1], corners[i][2], kUv[i][0], kUv[i][1]});
        out.insert(out.end(), {normal[0], normal[1], normal[2]});
    }
}

}  // namespace

CDV_VrimFoldingCardData::CDV_VrimFoldingCardData() = default;

CDV_VrimFoldingCardData::~CDV_VrimFoldingCardData()
{
    ClearModels();
}

CDV_VrimObject* CDV_VrimFoldingCardData::GetPart(int index)
{
    return FindPart(m_pOwner, index);
}

// The base type knows no parts. A layout that relies on GetPart then returns false and builds
// nothing, so a card type has to supply its own lookup.
CDV_VrimObject* CDV_VrimFoldingCardData::FindPart(CDV_VrimObject*, int)
{
    return nullptr;
}

void CDV_VrimFoldingCardData::GetParts(int kind, std::vector<CDV_VrimObject*>& parts)
{
    FindParts(m_pOwner, kind, parts);
}

void CDV_VrimFoldingCardData::FindParts(CDV_VrimObject*, int, std::vector<CDV_VrimObject*>&) {}

void CDV_VrimFoldingCardData::GetVertexShaderSource(std::string& text)
{
    text = kCardVertexShader;
}

void CDV_VrimFoldingCardData::GetFragmentShaderSource(std::string& text)
{
    text = std::string(kCardFragmentHead) + kCardPanelBackSide + kCardFragmentTail;
}

bool CDV_VrimFoldingCardData::BuildDefaultModel()
{
    ClearModels();
    m_vecModels.push_back(BuildCubeModel());
    return true;
}

// Leaves the list as it is and reports success; the derived card types replace it with their own
// panels.
bool CDV_VrimFoldingCardData::BuildModels()
{
    return true;
}

// The list owns its records through raw pointers. Emptying it right after the deletes keeps a
// later call or the destructor from deleting them twice.
void CDV_VrimFoldingCardData::ClearModels()
{
    for (CDV_GLModelAsset* model : m_vecModels)
        delete model;
    m_vecModels.clear();
}

// Appends the filled area of an object to out as x, y, z triangles. An object with children
// contributes only what its children do, all into the same vector. False means a null object; an
// object without paths returns true and adds nothing.
bool CDV_VrimFoldingCardData::TessellateOutline(CDV_VrimObject* object, std::vector<float>& out)
{
    if (!object)
        return false;
    if (object->GetChildCount() > 0) {
        for (int64_t i = 0; i < object->GetChildCount(); ++i)
            TessellateOutline(object->GetChild(i), out);
        return true;
    }
    CDV_VrimPathList* paths = object->GetPathList(0);
    if (!paths)
        return true;
    GLUtesselator* tess = gluNewTess();
    if (!tess)
        return true;
    CardTessellation state;
    state.out = &out;
    // With the odd rule an area is filled when an odd number of turns encloses it, so a contour
    // inside another cuts a hole whichever way it runs.
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
    // All input lies in z = 0, so the normal is given instead of being computed from the points;
    // it also fixes the triangles' winding as seen from +z.
    gluTessNormal(tess, 0.0, 0.0, 1.0);
    gluTessCallback(tess, GLU_TESS_BEGIN, reinterpret_cast<void(GLAPIENTRY*)()>(&CardTessNothing));
    gluTessCallback(tess, GLU_TESS_END, reinterpret_cast<void(GLAPIENTRY*)()>(&CardTessEnd));
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG, reinterpret_cast<void(GLAPIENTRY*)()>(&CardTessEdgeFlag));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<void(GLAPIENTRY*)()>(&CardTessVertex));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<void(GLAPIENTRY*)()>(&CardTessCombine));
    // GLU keeps the vertex pointers until the polygon ends, so the arrays are held here. When the
    // vector grows it moves the owning pointers, not the arrays, and the addresses stay valid.
    std::vector<std::unique_ptr<double[]>> points;
    const double k = g_dUnitsPerInch;
    gluTessBeginPolygon(tess, &state);
    for (int64_t s = 0; s < paths->GetSubpathCount(); ++s) {
        CDV_VrimSubpath* subpath = paths->GetSubpath(s);
        gluTessBeginContour(tess);
        // The last point repeats the first on closed subpaths; control points count as corners.
        const size_t count = subpath ? subpath->m_vecPoints.size() : 0;
        // A closed rectangle stored as 5 points yields 4 vertices. The test for 2 points comes
        // first, so a missing or single-point subpath gives an empty contour, which adds no area.
        for (size_t i = 0; count >= 2 && i + 1 < count; ++i) {
            const CDV_VrimPathPoint* p = subpath->m_vecPoints[i];
            // Dividing by k brings document coordinates to the scale of the preview's grid: a
            // point at 3 * k lands at 3.0, three cells from the origin.
            std::unique_ptr<double[]> xyz(new double[3]{p->m_dX / k, p->m_dY / k, 0.0});
            gluTessVertex(tess, xyz.get(), xyz.get());
            points.push_back(std::move(xyz));
        }
        gluTessEndContour(tess);
    }
    // The triangles are produced here, so this is when most of the work is done and when points
    // and state.combined must still exist.
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);
    return true;
}

// Expands each tessellated x, y, z to the 8-float vertex that Upload describes, with constant 1, 1
// in the texture slots and the same normal throughout. A rectangle cut into two triangles has 18
// floats, so n is 6 and 48 floats are stored. A null or empty object gives a model with a draw
// count of 0. The caller takes ownership.
CDV_GLModelAsset* CDV_VrimFoldingCardData::BuildModelWithNormal(CDV_VrimObject* object, float nx, float ny, float nz)
{
    auto* model = new CDV_GLModelAsset();
    GetVertexShaderSource(model->m_strVertexShader);
    GetFragmentShaderSource(model->m_strFragmentShader);
    std::vector<float> xyz;
    TessellateOutline(object, xyz);
    const size_t n = xyz.size() / 3;
    model->m_nDrawCount = static_cast<int32_t>(n);
    model->m_vVertices.reserve(n * kGLModelFloatsPerVertex);
    for (size_t i = 0; i < n; ++i)
        model->m_vVertices.insert(model->m_vVertices.end(),
                                  {xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2], 1.0f, 1.0f, nx, ny, nz});
    return model;
}

CDV_GLModelAsset* CDV_VrimFoldingCardData::BuildPanelModel(CDV_VrimObject* object)
{
    return BuildModelWithNormal(object, 0.0f, 0.0f, 1.0f);
}

// Sets the flag but not the hinge position; a fold elsewhere than the record's default needs
// m_hinge filled in by the caller, as the flip card does.
CDV_GLModelAsset* CDV_VrimFoldingCardData::BuildHingedSidePanelModel(CDV_VrimObject* object)
{
    CDV_GLModelAsset* model = BuildModelWithNormal(object, 0.0f, -1.0f, 0.0f);
    model->m_bHinged = 1;
    return model;
}

CDV_GLModelAsset* CDV_VrimFoldingCardData::BuildFixedSidePanelModel(CDV_VrimObject* object)
{
    return BuildModelWithNormal(object, 0.0f, -1.0f, 0.0f);
}

CDV_GLModelAsset* CDV_VrimFoldingCardData::BuildHingedPanelModel(CDV_VrimObject* object)
{
    CDV_GLModelAsset* model = BuildPanelModel(object);
    model->m_bHinged = 1;
    return model;
}

CDV_GLModelAsset* CDV_VrimFoldingCardData::BuildCubeModel()
{
    auto* model = new CDV_GLModelAsset();
    model->m_strVertexShader = kCardVertexShader;
    // Leaves out the back-side piece. The cube surrounds the origin, so its outward normals all
    // agree with their positions (the front face gives 0 * x + 0 * y + 1 * 1 = 1) and every face
    // would turn blue.
    model->m_strFragmentShader = std::string(kCardFragmentHead) + kCardFragmentTail;
    struct Face
    {
        float corners[4][3];
        float normal[3];
    };
    // Each face lists its corners counterclockwise as seen from outside, in agreement with its
    // normal. Keep that order when editing a face.
    static const Face kFaces[6] = {
        {{{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}, {0, -1, 0}},  // bottom
        {{{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}}, {0, 1, 0}},      // top
        {{{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}, {0, 0, 1}},      // front
        {{{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}}, {0, 0, -1}}, // back
        {{{-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}}, {-1, 0, 0}}, // left
        {{{1, -1, 1}, {1, -1, -1}, {1, 1, -1}, {1, 1, 1}}, {1, 0, 0}},      // right
    };
    for (const Face& face : kFaces)
        AppendCubeFace(model->m_vVertices, face.corners, face.normal);
    // 6 faces with 6 vertices each; it has to match what the loop above appended.
    model->m_nDrawCount = 36;
    return model;
}

CDV_VrimObject* CDV_VrimFoldingCardData::MakePanelRectangle(double left, double top, double right, double bottom)
{
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{left, top, right, bottom});
    shape->RecomputeBoundsFromPaths();
    return shape;
}

// Splits the sheet at the x of the fold line into two rectangles that share that edge. If either
// part is missing it returns false and leaves both outputs untouched.
bool CDV_VrimFoldingCardData::LayOutTwoPanels(std::unique_ptr<CDV_VrimObject>& left,
                                              std::unique_ptr<CDV_VrimObject>& right)
{
    CDV_VrimObject* sheet = GetPart(0);
    CDV_VrimObject* fold = GetPart(1);
    if (!sheet || !fold)
        return false;
    double fx = 0.0, fy = 0.0;
    fold->GetPosition(&fx, &fy);
    // Positions are scaled by g_dUnitsPerInch to match the bounds. With a sheet from 0 to 10 units
    // per inch and fx = 4, the left panel covers 0 to 4 and the right one 4 to 10, each times that
    // factor.
    const double x = fx * g_dUnitsPerInch;
    double l = 0, r = 0, t = 0, b = 0;
    // The order here is left, right, top, bottom, while MakePanelRectangle takes left, top, right,
    // bottom.
    sheet->GetBoundsRect(&l, &r, &t, &b);
    left.reset(MakePanelRectangle(l, t, x, b));
    right.reset(MakePanelRectangle(x, t, r, b));
    return true;
}

// Finds the owner's child named "flip", or creates and adds one, so a first call can change the
// object tree. Without an owner it returns null.
CDV_VrimObject* CDV_VrimFoldingCardData::GetFlipFolder()
{
    if (!m_pOwner)
        return nullptr;
    for (int64_t i = 0; i < m_pOwner->GetChildCount(); ++i) {
        CDV_VrimObject* child = m_pOwner->GetChild(i);
        if (child && child->m_strName.IsEqualCString("flip", 1))
            return child;
    }
    auto* folder = new CDV_VrimObjectGroupFolder();
    folder->SetName("flip");
    m_pOwner->AddChild(folder);
    return folder;
}

bool CDV_VrimFoldingCardData_Standard::BuildModels()
{
    ClearModels();
    std::unique_ptr<CDV_VrimObject> left, right;
    if (!LayOutTwoPanels(left, right))
        return false;
    // The rectangles are only needed while the models are built: the tessellated floats are copied
    // into the records, and the shapes are freed on return.
    m_vecModels.push_back(BuildHingedSidePanelModel(left.get()));
    m_vecModels.push_back(BuildFixedSidePanelModel(right.get()));
    return true;
}

bool CDV_VrimFoldingCardData_Flip::BuildModels()
{
    ClearModels();
    std::vector<CDV_VrimObject*> decorations;
    GetParts(3, decorations);
    CDV_VrimObject* sheet = GetPart(0);
    CDV_VrimObject* fold1 = GetPart(1);
    CDV_VrimObject* fold2 = GetPart(2);
    // The list has already been cleared, so a card lacking its sheet or one of its folds ends up
    // with no models rather than with old ones.
    if (!sheet || !fold1 || !fold2)
        return false;
    CDV_VrimObjectUtilsBoolOp boolOp;
    std::unique_ptr<CDV_VrimObject> decorationUnion;
    if (!decorations.empty()) {
        boolOp.AddInputs(decorations, 0);
        // If this yields null, or there are no decorations, the plain rectangles are used for all
        // three panels.
        decorationUnion.reset(boolOp.Union(0, 0.2));
        boolOp.Reset();
    }
    double x = 0.0, y = 0.0;
    fold1->GetPosition(&x, &y);
    const double x1 = x * g_dUnitsPerInch;
    fold2->GetPosition(&x, &y);
    const double x2 = x * g_dUnitsPerInch;
    double l = 0, r = 0, t = 0, b = 0;
    sheet->GetBoundsRect(&l, &r, &t, &b);
    std::unique_ptr<CDV_VrimObject> a(MakePanelRectangle(l, t, x1, b));
    std::unique_ptr<CDV_VrimObject> bPanel(MakePanelRectangle(x1, t, x2, b));
    std::unique_ptr<CDV_VrimObject> c(MakePanelRectangle(x2, t, r, b));
    std::unique_ptr<CDV_VrimObject> a2, b2, c2;
    if (decorationUnion) {
        // The decoration is added before the panel in both cases, and the subtraction depends on
        // that order. boolOp is shared between the runs, so each ends with Reset before the next
        // one adds its inputs.
        auto combine = [&](CDV_VrimObject* panel, bool subtract) {
            boolOp.AddInput(decorationUnion.get(), 0);
            boolOp.AddInput(panel, 0);
            std::unique_ptr<CDV_VrimObject> result(subtract ? boolOp.SubtractFrontFromBack(0, 1.0) : boolOp.Union(0, 0.2));
            boolOp.Reset();
            return result;
        };
        // The outer panels lose the decoration's area and the middle one gains it, so the
        // decoration moves as a whole with the middle panel.
        a2 = combine(a.get(), true);
        b2 = combine(bPanel.get(), false);
        c2 = combine(c.get(), true);
    }
    // Measured on the plain rectangles, because a joined decoration can make the middle panel
    // wider than the distance between the folds.
    const double wA = a->GetWidth(), wB = bPanel->GetWidth();
    CDV_GLModelAsset* modelA = BuildPanelModel(a2 ? a2.get() : a.get());
    // With widths 2 and 4 the main hinge is at 6, the second fold, and the counter hinge at 2, the
    // first. The first panel thus follows the middle one around the second fold while keeping its
    // own facing.
    modelA->m_hinge[0] = wA + wB;
    modelA->m_counterHinge[0] = wA;
    modelA->m_bHinged = 1;
    modelA->m_bCounterHinged = 1;
    m_vecModels.push_back(modelA);
    CDV_GLModelAsset* modelB = BuildPanelModel(b2 ? b2.get() : bPanel.get());
    modelB->m_bHinged = 1;
    modelB->m_hinge[0] = wA + wB;
    m_vecModels.push_back(modelB);
    // The last panel gets no hinge and is the part that the other two move against.
    m_vecModels.push_back(BuildPanelModel(c2 ? c2.get() : c.get()));
    return true;
}

// Success means that the sheet and fold were found. The model list stays empty, so the preview
// then shows just its grid.
bool CDV_VrimFoldingCardData_PopUp::BuildModels()
{
    ClearModels();
    std::vector<CDV_VrimObject*> decorations;
    GetParts(2, decorations);
    // The panels are laid out but make no models.
    std::unique_ptr<CDV_VrimObject> left, right;
    return LayOutTwoPanels(left, right);
}
