// Leak checking in the GL back end's tests. The GL driver (Mesa, loaded at run time and unloaded at
// exit) keeps allocations for the life of the process that the leak checker can neither free nor
// attribute, so under AddressSanitizer this binary reports leaks from the first window it opens.
// Leaks in our own code are caught by the headless tests, which run under the same sanitizer with
// leak checking on; here only memory errors are checked.
extern "C" const char* __lsan_default_options();
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }
