// The sanitizers' options for every program of a -DTARVOLA_SANITIZE=ON build
// (the generators the build runs, the tests, the driver): read by the
// sanitizers' run-time before main; ASAN_OPTIONS, UBSAN_OPTIONS and
// LSAN_OPTIONS in the environment add to them and win.

extern "C" {

const char* __asan_default_options() {
  return "detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1";
}

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

// Leaks inside the system's libraries are theirs; ours are reported.
const char* __lsan_default_options() { return "suppressions=" TARVOLA_LSAN_SUPPRESSIONS; }

}  // extern "C"
