// fontconfig keeps caches for the life of the process, which LeakSanitizer reports at exit.
// Only those are let through; leaks of our own code still fail the run.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
