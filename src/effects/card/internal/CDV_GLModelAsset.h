// One model of the folding card's preview: a triangle mesh in the interleaved 8-float layout
// (position x, y, z; texture u, v; normal x, y, z), its shader texts, and where it hinges.
//
// Building a model fills the vertex data only, so cards and meshes can be made and checked
// without a display; Upload turns them into OpenGL objects and must run with the preview's
// context current, as must Release (the destructor releases nothing, since no context need be
// current then).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CDV_GLProgram;
class CDV_GLTexture;

constexpr int kGLModelFloatsPerVertex = 8;
constexpr uint32_t kGLDrawTriangles = 4;

struct CDV_GLModelAsset
{
    CDV_GLModelAsset();
    ~CDV_GLModelAsset();
    CDV_GLModelAsset(const CDV_GLModelAsset&) = delete;
    CDV_GLModelAsset& operator=(const CDV_GLModelAsset&) = delete;

    // Compiles and links the shaders, makes the buffer and the vertex array and uploads the
    // vertices; throws std::runtime_error when a shader, the program or an attribute fails.
    void Upload();
    // Deletes the program, the buffer and the vertex array; the context must be current.
    void Release();
    bool IsUploaded() const { return m_nVao != 0; }

    std::unique_ptr<CDV_GLProgram> m_pProgram;
    CDV_GLTexture* m_pTexture = nullptr;  // not owned; nothing sets it
    uint32_t m_nVbo = 0;
    uint32_t m_nVao = 0;
    uint32_t m_nDrawType = kGLDrawTriangles;
    int32_t m_nDrawStart = 0;
    int32_t m_nDrawCount = 0;
    std::string m_strName;
    std::string m_strTexture;
    double m_hinge[3] = {0.0, 0.0, 0.0};  // inches
    double m_counterHinge[3] = {0.0, 0.0, 0.0};
    uint8_t m_bHinged = 0;
    uint8_t m_bCounterHinged = 0;

    // What Upload sends: the shader texts and the vertices (8 floats each).
    std::string m_strVertexShader;
    std::string m_strFragmentShader;
    std::vector<float> m_vVertices;
};
