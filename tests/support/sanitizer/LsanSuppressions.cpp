// Linked into every test program, fuzz target and the program of a sanitizer build: what
// libraries outside the project keep for the life of the process is handed back at exit, before
// the leak check runs, and the few allocations they lose on their own are left out of the check
// by function, so that the check reports what the program itself forgot (a pattern it did not
// destroy, a string it did not free), also when it got that memory from one of these libraries.
#include <dlfcn.h>
#include <sanitizer/lsan_interface.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Defined by the programs that run the web engine (WebEngineLeaks.cpp).
extern "C" __attribute__((weak)) const char* VrimWebEngineLeakSuppressions();

namespace {

// Calls the library's function when the process has the library and returns true; false
// otherwise.
template <class Result, class... Arguments>
bool CallIfLinked(const char* name, Arguments... arguments)
{
    using Function = Result (*)(Arguments...);
    void* symbol = dlsym(RTLD_DEFAULT, name);
    if (symbol == nullptr)
        return false;
    reinterpret_cast<Function>(symbol)(arguments...);
    return true;
}

// Fontconfig loses a pattern of the configuration files it parses when it first loads them
// (once a process). It loads them here, before anything else asks for a font, with the leak
// check off for this thread: nothing else is left out, and later loads are checked.
void LoadFontConfiguration()
{
    __lsan_disable();
    CallIfLinked<int>("FcInit");
    __lsan_enable();
}

// The font map pango keeps for this thread (with its fontsets and their patterns) and cairo's
// font face and scaled font caches. Fontconfig's configuration and caches stay: they are held by
// its own globals (no leak), and its clean-up asserts while any pattern still refers to them.
void ReleaseLibraryCaches()
{
    CallIfLinked<void>("pango_cairo_font_map_set_default", static_cast<void*>(nullptr));
    CallIfLinked<void>("cairo_debug_reset_static_data");
}

}  // namespace

// Qt 6.4's fontconfig font engine loses the pattern it matches for a fallback font (while
// shaping text its font lacks a character of): no pointer to it is left, so it cannot be handed
// back. Fontconfig, built without frame pointers, hides every frame above it from the
// sanitizer's fast stacks, so no suppression can name Qt's function; the matches Qt's GUI library
// asks for are made with the leak check off for the call instead. Every other caller's
// match, the program's own included, stays checked. The program's references to the function
// bind here: the linker exports it, as Qt's library refers to it.
extern "C" void* FcFontMatch(void* config, void* pattern, void* result)
{
    using Function = void* (*)(void*, void*, void*);
    static const Function s_real = reinterpret_cast<Function>(dlsym(RTLD_NEXT, "FcFontMatch"));
    if (s_real == nullptr)
        return nullptr;
    Dl_info caller{};
    const bool fromQt = dladdr(__builtin_return_address(0), &caller) != 0 && caller.dli_fname != nullptr &&
                        std::strstr(caller.dli_fname, "libQt6Gui.so") != nullptr;
    if (!fromQt)
        return s_real(config, pattern, result);
    __lsan_disable();
    void* match = s_real(config, pattern, result);
    __lsan_enable();
    return match;
}

namespace {

// Registered before main: it runs after everything the program itself registers, and before the
// leak check, which the sanitizer registered earlier still.
const bool g_started = [] {
    LoadFontConfiguration();
    return std::atexit(ReleaseLibraryCaches) == 0;
}();

// Qt 6.4's QOpenGLWidget keeps the context it failed to create on a platform without OpenGL
// widgets (the offscreen one of the tests), with the format and the screen connection the
// context holds.
constexpr char kSuppressions[] = "leak:QOpenGLContext::QOpenGLContext\n"
                                 "leak:QOpenGLContext::setScreen\n"
                                 "leak:QSurfaceFormat::QSurfaceFormat\n"
                                 "leak:QOpenGLWidget::resizeEvent\n";

}  // namespace

extern "C" const char* __lsan_default_suppressions()
{
    (void)g_started;
    if (VrimWebEngineLeakSuppressions == nullptr)
        return kSuppressions;
    static char s_all[4096];
    std::snprintf(s_all, sizeof s_all, "%s%s", kSuppressions, VrimWebEngineLeakSuppressions());
    return s_all;
}
