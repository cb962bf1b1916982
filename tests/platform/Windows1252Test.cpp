// Which characters a design file stores, and the message that refuses the others.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Windows1252.h"

namespace brv {
namespace {

TEST(Windows1252, TheFileStoresItsOwnCharactersAndNamesTheOthers) {
    struct Case {
        const char* Text;
        std::vector<std::string> Unstorable;
    } cases[] = {
        {"Warehouse \"North\" 12.5", {}},
        // é, ü, °, €, curly quotes, the bytes 0x80-0x9F and tabs, line breaks: all have a code.
        {"caf\xC3\xA9 M\xC3\xBCller 45\xC2\xB0 \xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D\t\r\n?", {}},
        {"\xC2\x81", {}},  // an undefined byte of 1252 keeps its place
        // "Łódź Ωmega 東京 café": ó and é have codes, the others not; each named once, in order.
        {"\xC5\x81\xC3\xB3"
         "d\xC5\xBA \xCE\xA9mega \xE6\x9D\xB1\xE4\xBA\xAC caf\xC3\xA9 \xC5\x81",
         {"\xC5\x81", "\xC5\xBA", "\xCE\xA9", "\xE6\x9D\xB1", "\xE4\xBA\xAC"}},
        {"smile \xF0\x9F\x98\x80", {"\xF0\x9F\x98\x80"}},  // beyond 16 bits
        {"bad \xC3", {"\xEF\xBF\xBD"}},                    // not UTF-8
    };
    for (const Case& c : cases) EXPECT_EQ(UnstorableCharacters(c.Text), c.Unstorable) << c.Text;
    // A NUL would end the value when it is read back.
    EXPECT_EQ(UnstorableCharacters(std::string("a\0b", 3)), std::vector<std::string>{"U+0000"});
    EXPECT_FALSE(DesignFileCanStore(0));
    EXPECT_TRUE(DesignFileCanStore(U'?'));

    EXPECT_EQ(UnstorableTextMessage("caf\xC3\xA9"), "");
    EXPECT_EQ(UnstorableTextMessage("\xCE\xA9"),
              "The character \"\xCE\xA9\" cannot be saved in a design file, which holds Western European characters "
              "only (Windows-1252). Nothing was entered.");
    EXPECT_EQ(UnstorableTextMessage("\xC5\x81\xC3\xB3"
                                    "d\xC5\xBA \xCE\xA9"),
              "The characters \"\xC5\x81\", \"\xC5\xBA\" and \"\xCE\xA9\" cannot be saved in a design file, which "
              "holds Western European characters only (Windows-1252). Nothing was entered.");
}

}  // namespace
}  // namespace brv
