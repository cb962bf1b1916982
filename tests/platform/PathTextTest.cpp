// A path shortened for a line with room for a number of characters: the title page's footer (50)
// and the recent-file menu (30). Positions are counted from 1.
#include <gtest/gtest.h>

#include <string>

#include "platform/PathText.h"

namespace brv {
namespace {

TEST(PathTextTest, LongPathsKeepTheirEndFromTheLeftmostSeparatorInTheWindow) {
    // 80 characters, backslashes at 20 and 61: the window is 30 to 79, the cut at 61, the last 19
    // characters follow.
    std::string eighty(80, 'a');
    eighty[19] = '\\';
    eighty[60] = '\\';
    EXPECT_EQ(ShortenedPath(eighty, 50), "..\\" + eighty.substr(61));
    // 70 characters, backslashes at 25, 40 and 60: the leftmost inside the window (20 to 69) is 25.
    std::string seventy(70, 'b');
    for (int p : {25, 40, 60}) seventy[static_cast<size_t>(p - 1)] = '\\';
    EXPECT_EQ(ShortenedPath(seventy, 50), "..\\" + seventy.substr(25));
    EXPECT_EQ(ShortenedPath(seventy, 50).size(), 48u);
    // 50 characters stay whole.
    EXPECT_EQ(ShortenedPath(std::string(50, 'c'), 50), std::string(50, 'c'));
    // A path of this platform: 72 characters, separators at 1, 6, 15, 24, 29, 45 and 53: the window
    // is 22 to 71, the cut at 24.
    EXPECT_EQ(ShortenedPath("/home/engineer/projects/2026/warehouse-north/designs/Warehouse North.brv", 50),
              "../2026/warehouse-north/designs/Warehouse North.brv");
    // The menu's 30: 38 characters, separators at 3, 15 and 23; the window is 8 to 37, the cut at 15.
    EXPECT_EQ(ShortenedPath("ab/cdefghijklm/opqrstu/wxyz0123456.brv", 30), "../opqrstu/wxyz0123456.brv");
}

TEST(PathTextTest, ANameTooLongForTheWindowKeepsItsLastCharacters) {
    // The name alone has 60 characters: no separator among the last 50, so "..." and the last 50.
    const std::string name = "a_design_file_with_a_rather_long_name_for_testing_footer.brv";
    EXPECT_EQ(ShortenedPath("/home/engineer/designs/" + name, 50), "..." + name.substr(10));
    EXPECT_EQ(ShortenedPath(name, 50), "..." + name.substr(10));
    // 53 characters without a separator: "..." and 50 would be as long, so they stay whole; 54 do not.
    EXPECT_EQ(ShortenedPath(std::string(53, 'd'), 50), std::string(53, 'd'));
    EXPECT_EQ(ShortenedPath(std::string(54, 'd'), 50), "..." + std::string(50, 'd'));
    EXPECT_EQ(ShortenedPath(std::string(31, 'y'), 30), std::string(31, 'y'));
}

TEST(PathTextTest, CharactersAreCountedNotBytes) {
    // "Müller" has 6 characters in 7 bytes: 44 x "e" + "Müller" is 50 characters and stays whole.
    const std::string fifty = std::string(44, 'e') + "M\xC3\xBCller";
    EXPECT_EQ(ShortenedPath(fifty, 50), fifty);
    // 57 characters of "ü" (2 bytes each): the last 50 after "...", no "ü" cut in two.
    std::string umlauts;
    for (int i = 0; i < 57; ++i) umlauts += "\xC3\xBC";
    EXPECT_EQ(ShortenedPath(umlauts, 50), "..." + umlauts.substr(14));
}

}  // namespace
}  // namespace brv
