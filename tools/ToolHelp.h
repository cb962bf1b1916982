#pragma once
// The -h and --help of the project's command-line tools, which answer them before anything else.
#include <cstdio>
#include <string_view>

namespace brv::tools {

// True when an argument, wherever it stands, asks for help: the usage line and the help text are then
// on standard output, and the tool ends with status 0 without reading or writing anything.
inline bool ShowHelpIfAsked(int argc, char** argv, const char* usageLine, const char* help) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(usageLine, stdout);
            std::fputs(help, stdout);
            return true;
        }
    }
    return false;
}

// An argument that reads as an option: a "-" and more.
inline bool IsOption(std::string_view arg) { return arg.size() > 1 && arg[0] == '-'; }

}  // namespace brv::tools
