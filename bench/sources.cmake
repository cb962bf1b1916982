list(APPEND BENCH_SOURCES FactorsBench.cpp)
list(APPEND BENCH_SOURCES MwfrsBench.cpp)
list(APPEND BENCH_SOURCES CompCladBench.cpp)
list(APPEND BENCH_SOURCES DrawingBench.cpp)
