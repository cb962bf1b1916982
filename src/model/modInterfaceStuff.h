#pragma once
// Discarding results and refreshing the open windows after a change of the design.
namespace brv::modInterfaceStuff {

// Clears the result flags, closes the result windows and the calculators in details mode, and
// blanks the result tables of the current structure.
void UnloadResults();
// Refreshes every open input window and calculator, then discards the results.
void RefreshAllData();
// Before another design takes the place of the current one: when free calculators are open, asks
// whether to close them all and, on Yes, closes them last opened first.
void UnloadedCurrCalculators();

}  // namespace brv::modInterfaceStuff
