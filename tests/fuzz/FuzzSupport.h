#pragma once
// What every fuzz target shares: a fresh program state per input with quiet services (message boxes
// are answered with their default button and counted, nothing is shown or printed), and the checks
// of a run's results.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <span>
#include <string>

namespace brv {
class claCurrentStruct;
}

namespace brv::fuzz {

// Drops every global of the program and installs the quiet services.
void ResetForInput();
// Message boxes shown since the last reset, and how many of them were error reports.
size_t BoxCount();
size_t ErrorBoxCount();
// Error reports of an overflow (6) since the last reset: a value that is not finite or beyond a single.
size_t OverflowCount();

// A number an input gives: one of `edges` (values that have broken programs of this kind before), any
// double, or an ordinary size from -10 to 250.
double Number(FuzzedDataProvider& in, std::span<const double> edges);

// With BREVANT_FUZZ_TRACE set in the environment, a target prints what it does (Note), so that a saved
// input reads as what it made the program do.
bool Tracing();
void Note(const std::string& what);

// Stops the run with a message (libFuzzer saves the input that led here).
[[noreturn]] void Fail(const std::string& what);

// A results table shown as complete holds no cell reading "Infinity" or "NaN": the MWFRS tables of
// `directions` wind directions (rows 0 to each direction's count, `cols` columns), and the C&C table
// (rows 0 to its count). `calculation` names the run in the failure message.
void CheckMWFRSCells(claCurrentStruct& s, int16_t directions, int16_t cols, const char* calculation);
void CheckCompCladCells(claCurrentStruct& s, const char* calculation);

}  // namespace brv::fuzz
