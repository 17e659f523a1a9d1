/*
 * Wraps OpenGL shaders, programs, textures and model buffers in C++ objects, turning GL failures
 * into std::runtime_error. Shader handles share one GL object through a reference count, while a
 * program or texture object deletes its own on destruction. CDV_GLModelAsset::Upload ties them
 * together: it compiles the record's two sources, links them, looks up the attributes and copies
 * the vertices into a buffer described by a vertex array. Every call here needs the right GL
 * context current on the calling thread.
 */
#include "effects/card/internal/CDV_GLProgram.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "effects/card/internal/CDV_GLModelAsset.h"

namespace {

// GL's reported length counts the terminating zero. The buffer has one spare byte and is then cut
// at the first zero, so a log "fail" reports 5, gets 6 bytes and ends as 4 characters. A length of
// 0 gives an empty string.
std::string GLShaderLog(GLuint shader)
{
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    log.resize(std::char_traits<char>::length(log.c_str()));
    return log;
}

std::string GLProgramLog(GLuint program)
{
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
    glGetProgramInfoLog(program, length, nullptr, log.data());
    log.resize(std::char_traits<char>::length(log.c_str()));
    return log;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Shaders

CDV_GLShader::CDV_GLShader(const std::string& source, uint32_t shaderType)
{
    m_nObject = glCreateShader(shaderType);
    if (m_nObject == 0)
        throw std::runtime_error("glCreateShader failed");
    const char* text = source.c_str();
    glShaderSource(m_nObject, 1, &text, nullptr);
    glCompileShader(m_nObject);
    GLint status = GL_FALSE;
    glGetShaderiv(m_nObject, GL_COMPILE_STATUS, &status);
    if (status == GL_FALSE) {
        // The log belongs to the shader object, so it is copied before the delete. The destructor
        // does not run when a constructor throws, which is why the object is deleted by hand here.
        const std::string message = "Compile failure in shader:\n" + GLShaderLog(m_nObject);
        glDeleteShader(m_nObject);
        m_nObject = 0;
        throw std::runtime_error(message);
    }
    // The count exists only once compilation has succeeded, and starts at 1 for this handle.
    m_pRefCount = new unsigned(1);
}

CDV_GLShader CDV_GLShader::FromFile(const std::string& path, uint32_t shaderType)
{
    std::ifstream file(path, std::ios::in | std::ios::binary);
    if (!file.is_open())
        throw std::runtime_error("Failed to open file: " + path);
    std::stringstream buffer;
    // Binary mode and the stream buffer copy hand the file's bytes to the compiler without newline
    // translation.
    buffer << file.rdbuf();
    return CDV_GLShader(buffer.str(), shaderType);
}

CDV_GLShader::CDV_GLShader(const CDV_GLShader& other) : m_nObject(other.m_nObject), m_pRefCount(other.m_pRefCount)
{
    Retain();
}

CDV_GLShader& CDV_GLShader::operator=(const CDV_GLShader& other)
{
    // Without this test, assigning a sole handle to itself would delete the shader in Release and
    // then copy the cleared members back.
    if (this == &other)
        return *this;
    Release();
    m_nObject = other.m_nObject;
    m_pRefCount = other.m_pRefCount;
    Retain();
    return *this;
}

CDV_GLShader::~CDV_GLShader()
{
    Release();
}

void CDV_GLShader::Retain()
{
    if (m_pRefCount)
        ++*m_pRefCount;
}

// Drops this handle's share. The last one deletes both the GL shader and the counter; a handle
// without a counter does nothing, so a second call is harmless. The counter is a plain unsigned,
// so handles to one shader must not be copied or destroyed on several threads at once.
void CDV_GLShader::Release()
{
    if (!m_pRefCount)
        return;
    if (--*m_pRefCount == 0) {
        glDeleteShader(m_nObject);
        m_nObject = 0;
        delete m_pRefCount;
    }
    m_pRefCount = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Programs

CDV_GLProgram::CDV_GLProgram(const std::vector<CDV_GLShader>& shaders)
{
    // Checked before glCreateProgram, so there is nothing to free on this path.
    if (shaders.empty())
        throw std::runtime_error("No shaders were provided to create the program");
    m_nObject = glCreateProgram();
    if (m_nObject == 0)
        throw std::runtime_error("glCreateProgram failed");
    for (const CDV_GLShader& shader : shaders)
        glAttachShader(m_nObject, shader.GetObject());
    glLinkProgram(m_nObject);
    // The linked program keeps its own executable code. Detaching lets glDeleteShader really free
    // a shader when its last handle goes; an attached one would only be marked for deletion.
    for (const CDV_GLShader& shader : shaders)
        glDetachShader(m_nObject, shader.GetObject());
    GLint status = GL_FALSE;
    glGetProgramiv(m_nObject, GL_LINK_STATUS, &status);
    if (status == GL_FALSE) {
        const std::string message = "Program linking failure: " + GLProgramLog(m_nObject);
        glDeleteProgram(m_nObject);
        m_nObject = 0;
        throw std::runtime_error(message);
    }
}

CDV_GLProgram::~CDV_GLProgram()
{
    if (m_nObject != 0)
        glDeleteProgram(m_nObject);
}

void CDV_GLProgram::Use() const { glUseProgram(m_nObject); }

bool CDV_GLProgram::IsInUse() const
{
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    return current == static_cast<GLint>(m_nObject);
}

// Unbinds whatever program is current, even if it is not this one.
void CDV_GLProgram::StopUsing() const { glUseProgram(0); }

int32_t CDV_GLProgram::Attrib(const char* name) const
{
    if (!name)
        throw std::runtime_error("attribName was NULL");
    // GL gives -1 for a misspelt name and also for an input the linker dropped because the shader
    // doesn't use it. Both throw here, so callers may cast the result to GLuint.
    const GLint location = glGetAttribLocation(m_nObject, name);
    if (location == -1)
        throw std::runtime_error(std::string("Program attribute not found: ") + name);
    return location;
}

int32_t CDV_GLProgram::Uniform(const char* name) const
{
    if (!name)
        throw std::runtime_error("uniformName was NULL");
    // As with attributes, a declared but unused uniform counts as not found. Passing -1 on to
    // glUniform would be ignored silently, so the exception is what makes a mismatch between
    // shader and caller visible.
    const GLint location = glGetUniformLocation(m_nObject, name);
    if (location == -1)
        throw std::runtime_error(std::string("Program uniform not found: ") + name);
    return location;
}

// These set the constant value that GL uses for an attribute while its array is disabled. It is
// context state, not something stored in the program.
void CDV_GLProgram::SetAttrib(const char* name, float v0) { glVertexAttrib1f(Attrib(name), v0); }
void CDV_GLProgram::SetAttrib(const char* name, float v0, float v1) { glVertexAttrib2f(Attrib(name), v0, v1); }
void CDV_GLProgram::SetAttrib(const char* name, float v0, float v1, float v2) { glVertexAttrib3f(Attrib(name), v0, v1, v2); }
void CDV_GLProgram::SetAttrib(const char* name, float v0, float v1, float v2, float v3)
{
    glVertexAttrib4f(Attrib(name), v0, v1, v2, v3);
}
// glUniform calls write to the program that is current, while the location is looked up in this
// one. Use() must therefore come first, as the preview's draw methods do.
void CDV_GLProgram::SetUniform(const char* name, float v0) { glUniform1f(Uniform(name), v0); }
void CDV_GLProgram::SetUniform(const char* name, float v0, float v1) { glUniform2f(Uniform(name), v0, v1); }
void CDV_GLProgram::SetUniform(const char* name, float v0, float v1, float v2) { glUniform3f(Uniform(name), v0, v1, v2); }
void CDV_GLProgram::SetUniform(const char* name, float v0, float v1, float v2, float v3)
{
    glUniform4f(Uniform(name), v0, v1, v2, v3);
}
void CDV_GLProgram::SetUniform(const char* name, const CDV_GLMat4& m, bool transpose)
{
    glUniformMatrix4fv(Uniform(name), 1, transpose ? GL_TRUE : GL_FALSE, m.m);
}
void CDV_GLProgram::SetUniform(const char* name, const CDV_GLVec3& v)
{
    const float values[3] = {v.x, v.y, v.z};
    glUniform3fv(Uniform(name), 1, values);
}

// ---------------------------------------------------------------------------------------------
// Textures

CDV_GLTexture::CDV_GLTexture(const Bitmap& bitmap, int32_t filter, int32_t wrapMode)
    : m_fWidth(static_cast<float>(bitmap.width)), m_fHeight(static_cast<float>(bitmap.height))
{
    glGenTextures(1, &m_nObject);
    glBindTexture(GL_TEXTURE_2D, m_nObject);
    // Only mipmap level 0 is uploaded and the same filter serves both directions, so filter must
    // be GL_NEAREST or GL_LINEAR; a mipmap filter would leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);
    GLenum format = 0;
    switch (bitmap.format) {
    case Bitmap::Format_Grayscale: {
        // One channel read as grey in red, green and blue.
        format = GL_RED;
        const GLint swizzle[4] = {GL_RED, GL_RED, GL_RED, GL_ONE};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        break;
    }
    case Bitmap::Format_GrayscaleAlpha: {
        format = GL_RG;
        // Two channels are stored as red and green; shaders read the first as grey and the second
        // as alpha, so the bytes (200, 128) are sampled as (200, 200, 200, 128) / 255.
        const GLint swizzle[4] = {GL_RED, GL_RED, GL_RED, GL_GREEN};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        break;
    }
    case Bitmap::Format_RGB: format = GL_RGB; break;
    case Bitmap::Format_RGBA: format = GL_RGBA; break;
    default:
        // The constructor is about to throw and no destructor will follow, so the texture is
        // unbound and deleted here.
        glBindTexture(GL_TEXTURE_2D, 0);
        glDeleteTextures(1, &m_nObject);
        m_nObject = 0;
        throw std::runtime_error("Unrecognised Bitmap::Format");
    }
    // Rows are read without padding. With GL's default alignment of 4, a 3-pixel RGB row of 9
    // bytes would be taken as 12 and the image would shear. The setting stays in force for later
    // uploads in this context.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), static_cast<GLsizei>(bitmap.width),
                 static_cast<GLsizei>(bitmap.height), 0, format, GL_UNSIGNED_BYTE,
                 bitmap.pixels.empty() ? nullptr : bitmap.pixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
}

CDV_GLTexture::~CDV_GLTexture()
{
    if (m_nObject != 0)
        glDeleteTextures(1, &m_nObject);
}

// ---------------------------------------------------------------------------------------------
// Model records

CDV_GLModelAsset::CDV_GLModelAsset() = default;

CDV_GLModelAsset::~CDV_GLModelAsset() = default;

void CDV_GLModelAsset::Upload()
{
    // Makes a repeated Upload replace the old GL objects instead of losing their names.
    Release();
    // Growing this vector copies handles, and the reference count keeps each shader alive through
    // that. The shaders go when the vector does, after linking is over.
    std::vector<CDV_GLShader> shaders;
    shaders.emplace_back(m_strVertexShader, GL_VERTEX_SHADER);
    shaders.emplace_back(m_strFragmentShader, GL_FRAGMENT_SHADER);
    auto program = std::make_unique<CDV_GLProgram>(shaders);
    // Both attributes must be there before any buffer is made.
    const GLuint vert = static_cast<GLuint>(program->Attrib("vert"));
    const GLuint normal = static_cast<GLuint>(program->Attrib("vertNormal"));
    m_pProgram = std::move(program);
    glGenBuffers(1, &m_nVbo);
    glGenVertexArrays(1, &m_nVao);
    glBindVertexArray(m_nVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_nVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vVertices.size() * sizeof(float)),
                 m_vVertices.empty() ? nullptr : m_vVertices.data(), GL_STATIC_DRAW);
    // A vertex is x, y, z, u, v, nx, ny, nz: 8 floats or 32 bytes, with the normal starting at
    // byte 20. The u and v floats are stepped over because no attribute is bound to them.
    const GLsizei stride = kGLModelFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(vert);
    glVertexAttribPointer(vert, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(normal);
    glVertexAttribPointer(normal, 3, GL_FLOAT, GL_TRUE, stride, reinterpret_cast<const void*>(5 * sizeof(float)));
    glBindVertexArray(0);
}

// Zeroing the names and resetting the program makes repeated calls harmless and leaves a record
// that DrawModel skips. The CPU-side vertices and shader texts stay, so Upload can run again.
void CDV_GLModelAsset::Release()
{
    if (m_nVao != 0)
        glDeleteVertexArrays(1, &m_nVao);
    if (m_nVbo != 0)
        glDeleteBuffers(1, &m_nVbo);
    m_nVao = m_nVbo = 0;
    m_pProgram.reset();
}
