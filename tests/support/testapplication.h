#pragma once
// One application object for a whole test program: documents need fonts and widgets need an
// application. It is made when the tests start, not while CTest lists them.

namespace qv::test {

// Registers the application for the test program; calling it again does nothing. A test
// program that compiles testapplication.cpp in gets it without calling this; a test library
// calls it so that the linker keeps the registration.
bool registerTestApplication();

} // namespace qv::test
