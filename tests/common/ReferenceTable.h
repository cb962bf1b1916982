#pragma once
// Reference cases kept as data: tests/reference/<name>.tsv, one case per line, TAB-separated:
//   function <TAB> inputs <TAB> expected <TAB> tolerance <TAB> source
// Inputs are "name=value" pairs separated by blanks ("exp=C z=15 case=2"). Lines starting with "#"
// and empty lines are skipped. A test reads the table and evaluates each row with its own dispatcher.
#include <map>
#include <string>
#include <vector>

namespace brv::test {

struct ReferenceCase {
    std::string File;
    int Line = 0;
    std::string Function;
    std::map<std::string, std::string> Inputs;
    std::string Expected;  // a number, or a text compared exactly
    double Tolerance = 0;
    std::string Source;

    double Num(const std::string& key) const;               // input as a number (0 when missing)
    const std::string& Text(const std::string& key) const;  // input as text ("" when missing)
    bool Has(const std::string& key) const { return Inputs.count(key) != 0; }
    double ExpectedNumber() const;
    std::string Where() const;  // "file.tsv:12 function (source)" for failure messages
};

// Reads tests/reference/<name>.tsv; throws std::runtime_error when the file is missing or a line is malformed.
std::vector<ReferenceCase> ReadReferenceTable(const std::string& name);

}  // namespace brv::test
