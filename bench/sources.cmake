list(APPEND BENCH_SOURCES FactorsBench.cpp)
