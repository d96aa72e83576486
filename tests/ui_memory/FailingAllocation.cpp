// The same replaced operator new as the library's memory tests.
#include "../memory/FailingAllocation.cpp"
