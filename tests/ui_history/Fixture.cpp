// The widget fixture of the window tests, shared rather than copied.
#include "../ui/UiFixture.cpp"
