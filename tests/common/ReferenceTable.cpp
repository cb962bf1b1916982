#include "ReferenceTable.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace brv::test {

namespace {
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : line) {
        if (c == '\t') {
            out.push_back(cur);
            cur.clear();
        } else if (c != '\r') {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}
}  // namespace

double ReferenceCase::Num(const std::string& key) const {
    auto it = Inputs.find(key);
    return it == Inputs.end() ? 0.0 : std::stod(it->second);
}

const std::string& ReferenceCase::Text(const std::string& key) const {
    static const std::string empty;
    auto it = Inputs.find(key);
    return it == Inputs.end() ? empty : it->second;
}

double ReferenceCase::ExpectedNumber() const { return std::stod(Expected); }

std::string ReferenceCase::Where() const {
    return File + ":" + std::to_string(Line) + " " + Function + " (" + Source + ")";
}

std::vector<ReferenceCase> ReadReferenceTable(const std::string& name) {
    std::string path = std::string(BREVANT_TEST_DATA_DIR) + "/reference/" + name + ".tsv";
    std::ifstream in(path);
    if (!in) throw std::runtime_error("missing reference table " + path);
    std::vector<ReferenceCase> cases;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        auto f = SplitTabs(line);
        if (f.size() < 4) throw std::runtime_error(path + ":" + std::to_string(lineNo) + ": expected 5 fields");
        ReferenceCase c;
        c.File = name + ".tsv";
        c.Line = lineNo;
        c.Function = f[0];
        std::istringstream ins(f[1]);
        std::string pair;
        while (ins >> pair) {
            auto eq = pair.find('=');
            if (eq == std::string::npos) throw std::runtime_error(c.Where() + ": input without '='");
            c.Inputs[pair.substr(0, eq)] = pair.substr(eq + 1);
        }
        c.Expected = f[2];
        c.Tolerance = f[3].empty() ? 0.0 : std::stod(f[3]);
        c.Source = f.size() > 4 ? f[4] : "";
        cases.push_back(std::move(c));
    }
    return cases;
}

}  // namespace brv::test
