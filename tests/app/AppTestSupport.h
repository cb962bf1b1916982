#pragma once
// Shared pieces of the app tests: a fixture with a temporary folder (design files, the per-user
// settings store), a recording host for the file commands and a main window with nothing to show.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "CoreFixture.h"
#include "app/MainCommands.h"
#include "app/claFileHandler.h"
#include "platform/SettingsStore.h"

namespace brv::test {

class RecordingHost : public FileCommandsHost {
public:
    void SetCaption(const std::string& caption) override { Caption = caption; }
    void SetRecentFileItem(int16_t index, const std::string& caption) override { Items[index] = caption; }
    void EndProgram() override { ++Ends; }
    std::string Caption;
    std::map<int16_t, std::string> Items;
    int Ends = 0;
};

// The main window's side of the commands, with nothing to show.
class QuietMainWindow : public MainWindowHost {
public:
    void ShowMenuState(const MenuToolbarState&) override {}
    void EndAtOnce() override { ++Ends; }
    bool CloseMainWindow() override { return true; }
    ModalResult ShowModalForm(const std::string&) override { return ModalResult::Ok; }
    Form* NewForm(const std::string&) override { return nullptr; }
    void Cascade() override {}
    int32_t WidthTwips() const override { return 15000; }
    void ShowHelp() override {}
    void OpenUrl(const std::string&) override {}
    int Ends = 0;
};

class AppFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        dir_ = std::filesystem::temp_directory_path() /
               ("brv-app-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "config");
        SetSettingsRoot((dir_ / "config").string());
    }
    void TearDown() override {
        CoreFixture::TearDown();
        SetSettingsRoot("");
        std::error_code ec;
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dir_, ec);
    }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static void Put(const std::string& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
    // The design written to the file through the handler's writer.
    std::string Save(const std::string& name) {
        EXPECT_TRUE(FileHandler().SaveData(&Host, Path(name)));
        return Bytes(Path(name));
    }

    RecordingHost Host;
    std::filesystem::path dir_;
};

}  // namespace brv::test
