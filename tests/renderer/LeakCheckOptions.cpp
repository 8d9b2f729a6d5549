// Leak-checker settings of this test program. The pixel tests leave Mesa's
// llvmpipe worker threads running at exit, and scanning thread-local blocks
// then can crash the checker itself, so thread-local storage is not scanned.
// Objects held only from there show up as reported leaks, never as hidden ones;
// the C library's loader bookkeeping and dlerror text are such, and not ours.
extern "C" const char* __lsan_default_options() { return "use_tls=0"; }
extern "C" const char* __lsan_default_suppressions() {
  return "leak:add_to_global_resize\n"
         "leak:_dlerror_run\n"
         "leak:_dl_exception_create\n";
}
