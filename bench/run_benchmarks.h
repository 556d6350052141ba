// The end of a benchmark program's own main, once its application and display are set up:
// runs the benchmarks the command line names, as Google Benchmark's main would.
#pragma once

#include <benchmark/benchmark.h>

inline int RunBenchmarks(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
