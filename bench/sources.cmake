list(APPEND BENCH_SOURCES FactorsBench.cpp)
list(APPEND BENCH_SOURCES MwfrsBench.cpp)
