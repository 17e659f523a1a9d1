// Linked, in a sanitizer build, into the programs that run the web engine (the program itself and
// the test programs of its store and start windows), next to LsanSuppressions.cpp, which adds
// these entries to its own. The engine (Chromium) leaves its browser-wide objects, and the device
// monitor it opens through libudev, to the end of the process on purpose; its library has no
// symbols for the functions that make them, so the entries name the two libraries, and only in
// these programs.
extern "C" const char* VrimWebEngineLeakSuppressions()
{
    return "leak:libQt6WebEngineCore.so\n"
           "leak:libudev.so\n";
}
