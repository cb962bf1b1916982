#pragma once
// The design files of tests/fixtures/designs, each as a name (the file's stem) and a step that opens
// it as the current design, in the order of their names; a test appends designs built in code.
//
//   std::vector<NamedDesign> designs = FixtureDesigns();
//   designs.push_back({"square chimney", [] { Chimney().SetStructureShapeIndex(kSquareShape); }});
//   for (const auto& [name, open] : designs) { SCOPED_TRACE(name); open(); ... }
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/claFileHandler.h"

namespace brv::test {

using NamedDesign = std::pair<std::string, std::function<void()>>;

inline std::vector<NamedDesign> FixtureDesigns() {
    std::vector<NamedDesign> designs;
    for (const auto& e : std::filesystem::directory_iterator(std::string(BREVANT_TEST_DATA_DIR) + "/fixtures/designs"))
        if (e.path().extension() == ".brv")
            designs.emplace_back(e.path().stem().string(),
                                 [file = e.path().string()] { ASSERT_TRUE(FileHandler().LoadData(nullptr, file)); });
    std::sort(designs.begin(), designs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return designs;
}

}  // namespace brv::test
