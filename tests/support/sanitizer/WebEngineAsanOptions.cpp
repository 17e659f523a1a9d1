// Linked into the test programs that run the web engine in a sanitizer build. The engine
// (Chromium) deletes some of its objects through a smaller base type, which the sized-delete
// check reports; that check is off in these programs only.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
