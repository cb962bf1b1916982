// Each stored design opened as the File menu opens it, then every input window of its kind brought up
// and refreshed: showing a design stores nothing, so the design file the records would write is the
// one that was read, and no window raises an error.
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../../app/AppTestSupport.h"
#include "WindowFixture.h"
#include "app/claFileHandler.h"
#include "app/modDesignFile.h"
#include "building/claDataMainBdg.h"
#include "input/building/frmSection.h"
#include "input/structures/StructureRules.h"
#include "model/claDataContainer.h"
#include "model/claDataLocal.h"
#include "model/claDataSatBdg.h"
#include "model/claDataStructure.h"
#include "model/modGlobalVariables.h"
#include "model/modInterfaceStuff.h"
#include "platform/Forms.h"

namespace brv {
namespace {

class OpenDesignWindowsTest : public test::WindowFixture {};

// The keys whose values differ between two design texts, or that only one of them holds.
std::vector<std::string> Changed(const std::string& a, const std::string& b) {
    const auto values = [](const std::string& text) {
        std::map<std::string, std::string> m;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            if (auto eq = line.find('='); eq != std::string::npos) m[line.substr(0, eq)] = line.substr(eq + 1);
        return m;
    };
    const auto ma = values(a), mb = values(b);
    std::vector<std::string> changed;
    for (const auto& [key, value] : mb) {
        auto it = ma.find(key);
        if (it == ma.end() || it->second != value)
            changed.push_back(key + ": " + (it == ma.end() ? std::string("(none)") : it->second) + " -> " + value);
    }
    for (const auto& [key, value] : ma)
        if (!mb.count(key)) changed.push_back(key + ": " + value + " -> (none)");
    return changed;
}

TEST_F(OpenDesignWindowsTest, ShowingAStoredDesignStoresNothing) {
    const std::filesystem::path folder = std::filesystem::path(BREVANT_TEST_DATA_DIR) / "fixtures" / "designs";
    int opened = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().filename().string());
        test::RecordingHost host;
        ASSERT_TRUE(FileHandler().LoadData(&host, entry.path().string())) << FileHandler().LastRefusal();
        ++opened;
        // The height list as every showing and every calculation sorts it, the roof heights merged in.
        DataContainer().LocalData().SortList();
        const int16_t kind = DataContainer().StructureIndex();
        // A dome is held as round on one support, which its window sets as the dome's calculation reads.
        if (kind == 4) input::ApplyDomeShape(*DataContainer().CurrentStructData()->AsStructure());
        const std::string read = modDesignFile::DesignText(modDesignFile::CaptureDesign());
        std::vector<const char*> windows = {"frmLocalInput", "frmBldgFactors"};
        if (kind == 0) {
            claDataMainBdg& b = *DataContainer().CurrentStructData()->AsBuilding();
            for (long i = 1; i <= b.SatCollection.Count(); ++i)
                ASSERT_NE(ShowSectionWindow(*b.SatCollection.Item(i)), nullptr);
            windows.insert(windows.end(), {"frmSectionList", "frmEnclosType", "frmCommonRoof", "frmHghtIncrmnt"});
        } else {
            const char* own[] = {"", "frmChimTank", "frmSigns", "frmTrussedTowers", "frmDomed"};
            windows.push_back(own[kind]);
        }
        for (const char* name : windows) {
            Form* f = Forms::Load(name);
            ASSERT_NE(f, nullptr) << name;
            f->Show();
        }
        modInterfaceStuff::RefreshAllData();
        EXPECT_EQ(Changed(read, modDesignFile::DesignText(modDesignFile::CaptureDesign())), std::vector<std::string>{});
        EXPECT_EQ(ErrorCount(), 0u);
        Forms::UnloadAll();
        DeletePending();
    }
    EXPECT_GE(opened, 8);
}

}  // namespace
}  // namespace brv
