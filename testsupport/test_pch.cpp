// The target that compiles the tests' precompiled header; the test
// executables reuse what it builds.
