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

// The driver's libraries keep thread-local data. To find where such a block begins, the sanitizer's hook on
// __tls_get_addr guesses at a header that this C library no longer writes; now and then the guess lands on a block
// and yields a range of garbage, and the leak check at exit dies reading it. Without the hook the blocks are still
// searched, as memory that the thread's vector of blocks points to.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
