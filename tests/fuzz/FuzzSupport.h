#pragma once
// What every fuzz target shares: a fresh program state per input with quiet services (message boxes
// are answered with their default button and counted, nothing is shown or printed), and the checks
// of a run's results.
#include <cstdint>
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

// Stops the run with a message (libFuzzer saves the input that led here).
[[noreturn]] void Fail(const std::string& what);

// A results table shown as complete holds no cell reading "Infinity" or "NaN": the MWFRS tables of
// `directions` wind directions (rows 0 to each direction's count, `cols` columns), and the C&C table
// (rows 0 to its count). `calculation` names the run in the failure message.
void CheckMWFRSCells(claCurrentStruct& s, int16_t directions, int16_t cols, const char* calculation);
void CheckCompCladCells(claCurrentStruct& s, const char* calculation);

}  // namespace brv::fuzz
