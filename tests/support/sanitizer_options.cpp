// SPDX-License-Identifier: MIT
// The sanitizers' options for every unit test, built into the test programs: an
// environment variable would have to reach each test through CTest, which keeps only
// one ENVIRONMENT entry per discovered test. Any report ends the test with a failure,
// not a warning. Variables of the same names set by hand still take precedence.

extern "C" {

const char* __asan_default_options() {
    return "detect_leaks=1:abort_on_error=0:halt_on_error=1";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

}  // extern "C"
