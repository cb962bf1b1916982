// The program under a limit on the size of a file ("ulimit -f"), started as the executable starts
// itself, in a child process whose handling of the limit's signal is the default one: a write past
// the limit is a failed write, as on a full disk. Each of Save, Save As, printing the design report
// to a PDF file and a calculator's detail report says so in one message and keeps the file that
// stood there; no temporary file is left; the program goes on with the design and its change, which
// a later save with room writes whole. Before, the limit's signal killed the program at the first
// such write, the unsaved change lost and the temporary file left beside its target.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"

namespace brv::test {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Put(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// The records of the session (FileSessionMain.cpp), each "kind:text".
std::vector<std::string> Records(const std::string& out) {
    std::vector<std::string> records;
    size_t from = 0;
    for (size_t end; (end = out.find('\x1e', from)) != std::string::npos; from = end + 1)
        records.push_back(out.substr(from, end - from));
    return records;
}

// A folder of the test's own, removed with everything in it at the end, whatever the verdict.
struct TestFolder {
    TestFolder() {
        std::random_device rd;
        Path = fs::temp_directory_path() / ("brevant-file-limit-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(Path);
    }
    ~TestFolder() {
        std::error_code ec;
        fs::remove_all(Path, ec);
    }
    fs::path Path;
};

TEST(FileSizeLimit, AWritePastTheLimitIsAFailedWriteAndTheProgramGoesOn) {
    const TestFolder folder;
    const fs::path& dir = folder.Path;
    // A design of 5.5 kB, larger than the limit of 4 kB; every PDF file is larger still. The files
    // that stand at the other targets are smaller than the limit.
    const std::string design = Bytes(fs::path(BREVANT_TEST_DATA_DIR) / "fixtures/designs/OneSectionComponents.brv");
    ASSERT_GT(design.size(), 4096u);
    Put(dir / "D.brv", design);
    Put(dir / "other.brv", "the design before");
    Put(dir / "old.pdf", "the report before");
    Put(dir / "calc.pdf", "the calculation before");

    ChildOptions options;
    options.FileLimit = 4096;
    const ChildRun r = RunChild(BREVANT_FILE_SESSION, {dir.string()}, options);
    ASSERT_EQ(r.Signal, 0) << "killed by signal " << r.Signal << "\n" << r.Out << "\n" << r.Err;
    EXPECT_EQ(r.Status, 0) << r.Err;

    const std::string tooLarge = "The file would exceed the file size limit set for the program.";
    const std::string D = (dir / "D.brv").string();
    // One message for each write that failed, in the words of a failed save; the design keeps its
    // change until the save with room.
    const std::vector<std::string> expected = {
        "step:open",
        "changed:1",
        "step:mnuFileSave",
        "box:Unable to Save file " + D + "\n" + tooLarge,
        "changed:1",
        "step:mnuFileSaveAs",
        "box:Unable to Save file " + (dir / "other.brv").string() + "\n" + tooLarge,
        "changed:1",
        "step:mnuFilePrint",
        "report:Unable to print to file " + (dir / "old.pdf").string() + "\n" + tooLarge,
        "changed:1",
        "step:mnuFactCalcVelPres",
        "changed:1",
        "step:calculator print",
        "report:Unable to print to file " + (dir / "calc.pdf").string() + "\n" + tooLarge,
        "changed:1",
        "step:mnuFileSave",
        "changed:0",
        "step:close",
        "closed:1",
    };
    std::vector<std::string> records = Records(r.Out);
    // An error report's box follows its report: one box each, holding the report's text.
    for (size_t i = 0; i + 1 < records.size(); ++i) {
        if (records[i].rfind("report:", 0) != 0) continue;
        EXPECT_EQ(records[i + 1].rfind("box:", 0), 0u) << records[i + 1];
        EXPECT_NE(records[i + 1].find(records[i].substr(7)), std::string::npos) << records[i + 1];
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
    EXPECT_EQ(records, expected) << r.Err;

    // The files that stood there are kept as they were, but the design saved with room at the end.
    EXPECT_EQ(Bytes(dir / "other.brv"), "the design before");
    EXPECT_EQ(Bytes(dir / "old.pdf"), "the report before");
    EXPECT_EQ(Bytes(dir / "calc.pdf"), "the calculation before");
    const std::string saved = Bytes(dir / "D.brv");
    EXPECT_NE(saved.find("LocalData.BasicWindSpeed=110\r\n"), std::string::npos);
    EXPECT_EQ(design.find("LocalData.BasicWindSpeed=110"), std::string::npos);
    // No temporary file is left beside any of them.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"D.brv", "calc.pdf", "home", "old.pdf", "other.brv"}));
}

}  // namespace
}  // namespace brv::test
