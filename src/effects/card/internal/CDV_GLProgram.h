// OpenGL shader, program and texture objects of the folding card's preview. Every failure throws
// std::runtime_error with a message saying what failed; a current OpenGL 3.3 core context is
// needed for every call.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "effects/card/internal/CDV_GLMath.h"

// Pixels a texture is made from: 8 bits per channel, rows packed one after another.
struct Bitmap
{
    // 1 grey, 2 grey with alpha, 3 RGB, 4 RGBA.
    enum Format : uint32_t
    {
        Format_Grayscale = 1,
        Format_GrayscaleAlpha = 2,
        Format_RGB = 3,
        Format_RGBA = 4,
    };
    uint32_t format = Format_RGBA;
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> pixels;
};

class CDV_GLShader
{
public:
    // Compiles the text as a shader of the type (GL_VERTEX_SHADER, GL_FRAGMENT_SHADER).
    CDV_GLShader(const std::string& source, uint32_t shaderType);
    // Reads the whole file and compiles it.
    static CDV_GLShader FromFile(const std::string& path, uint32_t shaderType);
    // Copies share the shader object; the last one deletes it.
    CDV_GLShader(const CDV_GLShader& other);
    CDV_GLShader& operator=(const CDV_GLShader& other);
    ~CDV_GLShader();

    uint32_t GetObject() const { return m_nObject; }

private:
    void Retain();
    void Release();

    uint32_t m_nObject = 0;
    unsigned* m_pRefCount = nullptr;
};

class CDV_GLProgram
{
public:
    // Links the shaders into a program.
    explicit CDV_GLProgram(const std::vector<CDV_GLShader>& shaders);
    ~CDV_GLProgram();
    CDV_GLProgram(const CDV_GLProgram&) = delete;
    CDV_GLProgram& operator=(const CDV_GLProgram&) = delete;

    uint32_t GetObject() const { return m_nObject; }
    void Use() const;
    bool IsInUse() const;
    void StopUsing() const;
    int32_t Attrib(const char* name) const;
    int32_t Uniform(const char* name) const;
    void SetAttrib(const char* name, float v0);
    void SetAttrib(const char* name, float v0, float v1);
    void SetAttrib(const char* name, float v0, float v1, float v2);
    void SetAttrib(const char* name, float v0, float v1, float v2, float v3);
    void SetUniform(const char* name, float v0);
    void SetUniform(const char* name, float v0, float v1);
    void SetUniform(const char* name, float v0, float v1, float v2);
    void SetUniform(const char* name, float v0, float v1, float v2, float v3);
    void SetUniform(const char* name, const CDV_GLMat4& m, bool transpose = false);
    void SetUniform(const char* name, const CDV_GLVec3& v);

private:
    uint32_t m_nObject = 0;
};

class CDV_GLTexture
{
public:
    // Filter and wrap mode are GL enums for both directions. Formats 1 and 2 become one- and
    // two-channel textures that read as grey (and alpha), as a core context needs.
    CDV_GLTexture(const Bitmap& bitmap, int32_t filter, int32_t wrapMode);
    ~CDV_GLTexture();
    CDV_GLTexture(const CDV_GLTexture&) = delete;
    CDV_GLTexture& operator=(const CDV_GLTexture&) = delete;

    uint32_t GetObject() const { return m_nObject; }
    float GetOriginalWidth() const { return m_fWidth; }
    float GetOriginalHeight() const { return m_fHeight; }

private:
    uint32_t m_nObject = 0;
    float m_fWidth = 0.0f;
    float m_fHeight = 0.0f;
};
