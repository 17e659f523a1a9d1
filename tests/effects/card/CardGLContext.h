// A current OpenGL 3.3 core context for the tests of the preview's GL helpers: Mesa's
// surfaceless EGL platform needs no display. Tests skip with the reason when none can be made.
#pragma once

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <dlfcn.h>
#include <link.h>

#include <string>

namespace cardgl {

// Holds an OpenGL context current for as long as the object lives, with no window or surface. The
// constructor goes from display to API, configuration and context and stops at the first failure
// it cannot work around, leaving the reason in m_reason; the destructor takes down what was
// reached. Callers check IsCurrent before any GL call. Copying is disabled because two owners
// would end the same display twice.
class Context
{
public:
    Context()
    {
        auto getDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!getDisplay) {
            m_reason = "no eglGetPlatformDisplayEXT";
            return;
        }
        m_display = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (m_display == EGL_NO_DISPLAY || !eglInitialize(m_display, nullptr, nullptr)) {
            m_reason = "no surfaceless EGL display";
            // An unset display tells the destructor that there is nothing to end.
            m_display = EGL_NO_DISPLAY;
            return;
        }
        KeepDriverLoaded();
        // This must precede eglCreateContext, since EGL's default API is OpenGL ES.
        if (!eglBindAPI(EGL_OPENGL_API)) {
            m_reason = "EGL cannot bind OpenGL";
            return;
        }
        const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint count = 0;
        // Finding no configuration is not fatal: the context is then requested without one, and a
        // driver that cannot do that fails below with its own reason.
        if (!eglChooseConfig(m_display, configAttributes, &config, 1, &count) || count < 1)
            config = nullptr;
        const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                            EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                            EGL_NONE};
        m_context = eglCreateContext(m_display, config, EGL_NO_CONTEXT, contextAttributes);
        if (m_context == EGL_NO_CONTEXT) {
            m_reason = "no OpenGL 3.3 core context";
            return;
        }
        if (!eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_context)) {
            m_reason = "the context cannot be made current without a surface";
            return;
        }
        m_bCurrent = true;
    }
    ~Context()
    {
        if (m_display == EGL_NO_DISPLAY)
            return;
        // The context is released first, because destroying a current one is put off until it is
        // no longer current.
        eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (m_context != EGL_NO_CONTEXT)
            eglDestroyContext(m_display, m_context);
        eglTerminate(m_display);
    }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    bool IsCurrent() const { return m_bCurrent; }
    const std::string& Reason() const { return m_reason; }

private:
    // The driver EGL loaded stays mapped after eglTerminate, so that a leak report at exit can
    // name it (the leak suppressions name the driver's library).
    static void KeepDriverLoaded()
    {
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void*) {
                const std::string path = info->dlpi_name ? info->dlpi_name : "";
                // RTLD_NOLOAD maps nothing new; the call just adds RTLD_NODELETE to a library
                // already in memory, so it has to run after eglInitialize.
                if (path.find("/dri/") != std::string::npos)
                    dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                // Zero keeps the walk going through the remaining libraries.
                return 0;
            },
            nullptr);
    }

    EGLDisplay m_display = EGL_NO_DISPLAY;
    EGLContext m_context = EGL_NO_CONTEXT;
    bool m_bCurrent = false;
    std::string m_reason;
};

}  // namespace cardgl
