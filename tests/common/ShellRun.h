#pragma once
// Runs a shell command for a test (pdftotext, pdfinfo ...) and keeps its standard output, its standard
// error and its exit status (-1 when it could not be run or did not exit). Both streams are read
// from the command itself, so no command needs a redirection to a file outside the test's folder.
#include <string>
#include <utility>

#include "ChildProcess.h"

namespace brv::test {

struct ShellRun {
    int Status = -1;
    std::string Out;
    std::string Err;
};

inline ShellRun Shell(const std::string& command) {
    ChildRun run = RunChild("/bin/sh", {"-c", command});
    return ShellRun{run.Status, std::move(run.Out), std::move(run.Err)};
}

}  // namespace brv::test
