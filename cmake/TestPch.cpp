// The source of the targets that precompile the test framework's header for
// the test executables (suite_tests in Suite.cmake); it has no code of its own.
