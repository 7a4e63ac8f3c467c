// The graphics driver leaks a little on purpose. To excuse that and nothing else, the leak checker must be able to
// name the driver at exit, so in a sanitized program no library is ever unloaded.
#ifdef __SANITIZE_ADDRESS__

extern "C" int dlclose(void* /*library*/) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa\nleak:libGLX_mesa\nleak:libdbus\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
