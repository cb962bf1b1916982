#include <cstdlib>
#include <filesystem>
#include <random>

#include "CoreFixture.h"
#include "model/claRegControl.h"
#include "platform/SettingsStore.h"

namespace brv {
namespace {

namespace fs = std::filesystem;

const char* const kRecent = "Software\\Marrowby, Inc\\Brevant 2002\\1.0.0\\Recent Files";

class RegControl : public test::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        std::random_device rd;
        root_ = fs::temp_directory_path() / ("brevant-settings-" + std::to_string(rd()) + std::to_string(rd()));
        SetSettingsRoot((root_ / "config").string());
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
        CoreFixture::TearDown();
    }
    std::string Read(const std::string& name, int32_t root = HKEY_LOCAL_MACHINE) {
        return reg_.GetKeyValue(root, kRecent, name);
    }

    fs::path root_;
    claRegControl reg_;
};

TEST_F(RegControl, SetCreatesTheMissingKeyAndGetReadsEveryValueBack) {
    EXPECT_EQ(Read("0"), std::string(1, '\0'));  // missing key: a single NUL

    const std::string values[] = {
        "/home/pat/designs/Warehouse.brv", "  \"blanks and quotes\" at both ends  ",
        "C:\\Jobs\\\xC3\xA9t\xC3\xA9 \xE6\x97\xA5.brv",  // not limited to Windows-1252
        std::string(600, 'p'),                           // longer than any fixed buffer
    };
    for (int i = 0; i < 4; ++i) reg_.SetKeyValue(HKEY_LOCAL_MACHINE, kRecent, REG_SZ, std::to_string(i), values[i]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Read(std::to_string(i)), values[i] + '\0') << i;

    EXPECT_TRUE(fs::exists(root_ / "config" / "Marrowby, Inc" / "Brevant 2002" / "1.0.0" / "Recent Files.ini"));
    EXPECT_EQ(Read("4"), std::string(1, '\0'));                 // missing value in an existing key
    EXPECT_EQ(Read("0", HKEY_CURRENT_USER), values[0] + '\0');  // both roots lead to the one store

    reg_.SetKeyValue(HKEY_LOCAL_MACHINE, kRecent, REG_SZ, "0", std::string("new\0old", 7));
    EXPECT_EQ(Read("0"), std::string("new") + '\0');
    reg_.SetKeyValue(HKEY_LOCAL_MACHINE, kRecent, REG_SZ, "2", "");
    EXPECT_EQ(Read("2"), std::string(1, '\0'));  // an empty slot reads as empty text
    EXPECT_EQ(Read("3"), values[3] + '\0');
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(RegControl, KeysOutsideTheStoreAreNeverOpened) {
    reg_.SetKeyValue(static_cast<int32_t>(0x80000000u), kRecent, REG_SZ, "0", "x");  // a root the store does not keep
    EXPECT_EQ(Read("0"), std::string(1, '\0'));
    reg_.SetKeyValue(HKEY_LOCAL_MACHINE, "Software\\..\\..\\escape", REG_SZ, "0", "x");
    reg_.SetKeyValue(HKEY_LOCAL_MACHINE, "Software\\a/b", REG_SZ, "0", "x");
    reg_.SetKeyValue(HKEY_LOCAL_MACHINE, "", REG_SZ, "0", "x");
    EXPECT_FALSE(fs::exists(root_ / "config"));
    EXPECT_EQ(reg_.GetKeyValue(HKEY_LOCAL_MACHINE, "", "0"), std::string(1, '\0'));
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(RegControl, RootIsXdgConfigHomeElseDotConfigInHome) {
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    const char* oldHome = std::getenv("HOME");
    std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
    SetSettingsRoot("");
    setenv("HOME", "/home/pat", 1);
    struct Case {
        const char* xdg;  // nullptr: unset
        const char* root;
    } cases[] = {
        {"/tmp/cfg", "/tmp/cfg"},
        {nullptr, "/home/pat/.config"},
        {"", "/home/pat/.config"},
        {"relative/cfg", "/home/pat/.config"},  // only an absolute path counts
    };
    for (const auto& c : cases) {
        if (c.xdg) {
            setenv("XDG_CONFIG_HOME", c.xdg, 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
        EXPECT_EQ(SettingsRoot(), c.root) << (c.xdg ? c.xdg : "(unset)");
    }
    EXPECT_EQ(SettingsKeyFile(kRecent), "/home/pat/.config/Marrowby, Inc/Brevant 2002/1.0.0/Recent Files.ini");
    if (oldXdg) {
        setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
    if (oldHome) {
        setenv("HOME", savedHome.c_str(), 1);
    } else {
        unsetenv("HOME");
    }
}

}  // namespace
}  // namespace brv
