// Linked into every test program and the program of a sanitizer build: what libraries outside
// the project keep for the life of the process, or lose on their own, is not a leak of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libpango-1.0.so\n"
           "leak:libpangoft2-1.0.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libgobject-2.0.so\n"
           // The web engine (Chromium) leaves its browser-wide objects to the end of the process.
           "leak:libQt6WebEngineCore.so\n"
           // Qt 6.4's QOpenGLWidget keeps the context it failed to create on a platform without
           // OpenGL widgets (the offscreen one of the tests), with the format and the screen
           // connection the context holds.
           "leak:QOpenGLContext::QOpenGLContext\n"
           "leak:QOpenGLContext::setScreen\n"
           "leak:QSurfaceFormat::QSurfaceFormat\n"
           "leak:QOpenGLWidget::resizeEvent\n";
}
