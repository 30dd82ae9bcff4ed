// The one entry point of the benchmarks.
#include <benchmark/benchmark.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv)
{
    // Freed memory stays with the process. The allocator would otherwise give large blocks back to the system, by
    // thresholds that the benchmarks run before move, and a figure would count the system's fresh pages alone but
    // not after others: a parse of the catalogue read several times slower alone than in the whole run.
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
