/*
 * Adapts libFuzzer's C entry point to checkInput() and ends the process with abort() when a
 * require() fails.
 */
#include "fuzz/fuzzharness.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    checkInput(FuzzInput(data, size));
    return 0;
}

void stopAtBrokenPromise(const char* file, int line, const char* promise)
{
    std::fprintf(stderr, "%s:%d: %s\n", file, line, promise);
    std::abort();
}
