#include "app/ProgramStart.h"

int main(int argc, char** argv) { return brv::RunProgram(argc, argv); }
