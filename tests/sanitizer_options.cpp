// Sanitizer settings built into every test binary, so that a test run the
// same way whether ctest or a developer starts it. The leak suppressions
// name only Qt's and the platform's own libraries (tests/lsan.supp).
#ifndef TQ_LSAN_SUPPRESSIONS
#define TQ_LSAN_SUPPRESSIONS "tests/lsan.supp"
#endif

extern "C" {
__attribute__((used, visibility("default"))) const char* __asan_default_options()
{
    return "detect_leaks=1:strict_string_checks=1";
}

__attribute__((used, visibility("default"))) const char* __lsan_default_options()
{
    return "suppressions=" TQ_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

__attribute__((used, visibility("default"))) const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}
}
