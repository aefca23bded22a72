/// Tells the leak sanitizer what to overlook in any program that uses the platform layer.

// Fontconfig links its patterns by offsets, which the sanitizer cannot follow.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:libfontconfig\n";
}
