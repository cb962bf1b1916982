#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "BoundSocket.h"
#include "CoreFixture.h"
#include "DeviceNode.h"
#include "TestHelpers.h"
#include "platform/GlobalReset.h"
#include "platform/ProfileDocument.h"
#include "platform/Windows1252.h"

namespace brv {
namespace {

namespace fs = std::filesystem;
using test::CoreFixture;

// A fresh folder under the system's temporary folder, removed with everything in it.
struct TempDir {
    fs::path Path;
    TempDir() {
        std::random_device rd;
        Path = fs::temp_directory_path() / ("brevant-profile-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(Path);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(Path, ec);
    }
    std::string File(const std::string& name) const { return (Path / name).string(); }
};

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

const char* const kSample =
    "orphan=0\r\n"
    "; comment\r\n"
    "[Brevant]\r\n"
    "Alpha=1\r\n"
    "  beta  =   two words   \r\n"
    "Quoted=  \"  padded  \"  \r\n"
    "Single='x'\r\n"
    "Lone=\"\r\n"
    "Inner=a \"b\" c\r\n"
    "Empty=\r\n"
    "  ;Hidden=9\r\n"
    "dup=first\r\n"
    "DUP=second\r\n"
    "NoEquals\r\n"
    "Eq=a=b\r\n"
    "[ Other Section ]\r\n"
    "gamma=3\r\n"
    "[BREVANT]\r\n"
    "late=4\r\n";

TEST(ProfileDocument, LookupFollowsTheProfileRules) {
    ProfileDocument doc = ProfileDocument::Parse(kSample);
    struct Case {
        const char* section;
        const char* key;
        bool found;
        const char* value;
    } cases[] = {
        {"Brevant", "Alpha", true, "1"},
        {" bREVANT\t", " ALPHA ", true, "1"},       // case and blanks of both names ignored
        {"Brevant", "beta", true, "two words"},     // value trimmed, inner blanks kept
        {"Brevant", "Quoted", true, "  padded  "},  // one pair of enclosing quotes dropped after trimming
        {"Brevant", "Single", true, "x"},
        {"Brevant", "Lone", true, "\""},  // a lone quote is no pair
        {"Brevant", "Inner", true, "a \"b\" c"},
        {"Brevant", "Empty", true, ""},
        {"Brevant", "Hidden", false, ""},  // comment line
        {"Brevant", ";Hidden", false, ""},
        {"Brevant", "dup", true, "first"},  // first match wins
        {"Brevant", "NoEquals", false, ""},
        {"Brevant", "Eq", true, "a=b"},  // split at the first "="
        {"Other Section", "Gamma", true, "3"},
        {"Brevant", "gamma", false, ""},  // keys belong to their own section
        {"Brevant", "late", false, ""},   // only the first section of a name is searched
        {"", "orphan", false, ""},        // lines above the first header belong to no section
        {"Missing", "Alpha", false, ""},
    };
    for (const auto& c : cases) {
        std::string value = "unchanged";
        EXPECT_EQ(doc.Get(c.section, c.key, value), c.found) << c.section << "/" << c.key;
        if (c.found) {
            EXPECT_EQ(value, c.value) << c.section << "/" << c.key;
        }
    }
}

TEST(ProfileDocument, SetReplacesInPlaceAppendsToTheSectionAndAddsMissingSections) {
    ProfileDocument doc = ProfileDocument::Parse(
        "[A]\n"
        "; keep me\n"
        " Key = old \n"
        "key=second\n"
        "\n"
        "[B]\n"
        "x=1\n"
        "\n"
        "\n");
    doc.Set("a", "KEY", "new");        // first match replaced, its spelling kept
    doc.Set(" B ", "y", "2");          // after the last non-blank line of B, before its blank lines
    doc.Set("C", "z", "3\r\n[Evil]");  // a new section at the end; line breaks cannot inject lines
    doc.Set("c", "z2", "4");
    EXPECT_EQ(doc.Serialize(),
              "[A]\r\n"
              "; keep me\r\n"
              "Key=new\r\n"
              "key=second\r\n"
              "\r\n"
              "[B]\r\n"
              "x=1\r\n"
              "y=2\r\n"
              "\r\n"
              "\r\n"
              "[C]\r\n"
              "z=3  [Evil]\r\n"
              "z2=4\r\n");
    std::string v;
    EXPECT_FALSE(doc.Get("Evil", "z", v));
    ASSERT_TRUE(doc.Get("B", "Y", v));
    EXPECT_EQ(v, "2");
}

// The reading rules drop blanks around a value and one pair of enclosing quotes: values that they
// would change are written so that they read back exactly as given.
TEST(ProfileDocument, EveryValueReadsBackAsWritten) {
    const std::string values[] = {"  padded comment  ", "\ttab", "trailing ", "\"quoted\"", "'single'",
                                  "\" both \"",         "\"\"",  "\"",        "'",          "\"half",
                                  "a \"b\" c",          "plain", "",          "'x\""};
    for (const std::string& v : values) {
        ProfileDocument doc;
        doc.Set("Brevant", "ProjComments", v);
        std::string back;
        ASSERT_TRUE(ProfileDocument::Parse(doc.Serialize()).Get("Brevant", "ProjComments", back)) << v;
        EXPECT_EQ(back, v) << "written as " << doc.Serialize();
    }
    // Values the rules leave alone are written as they stand, as older files hold them.
    ProfileDocument doc;
    doc.Set("S", "k", "a \"b\" c");
    EXPECT_EQ(doc.Serialize(), "[S]\r\nk=a \"b\" c\r\n");
}

// A name the file cannot hold would move or vanish on reload: Set refuses it and changes nothing.
TEST(ProfileDocument, NamesTheFileCannotHoldAreRefused) {
    struct Case {
        std::string section, key;
    } cases[] = {
        {"A]B", "k"},
        {"A\nB", "k"},
        {"A\rB", "k"},
        {std::string("A\0B", 3), "k"},
        {"S", "a=b"},
        {"S", ";k"},
        {"S", " ;k"},
        {"S", "[k"},
        {"S", "k\nj"},
        {"S", "k\r"},
        {"S", std::string("k\0j", 3)},
    };
    for (const Case& c : cases) {
        ProfileDocument doc = ProfileDocument::Parse("[S]\nk=1\n");
        EXPECT_EQ(test::ErrorOf([&] { doc.Set(c.section, c.key, "v"); }), 5) << c.section << " / " << c.key;
        EXPECT_EQ(doc.Serialize(), "[S]\r\nk=1\r\n");
    }
    // Names that only look odd are held: "=" in a section, "]" or ";" inside a key, blanks around.
    ProfileDocument doc;
    doc.Set("a=b", "k]; x", "1");
    doc.Set(" [T ", "j;", "2");
    ProfileDocument back = ProfileDocument::Parse(doc.Serialize());
    std::string v;
    ASSERT_TRUE(back.Get("a=b", "k]; x", v));
    EXPECT_EQ(v, "1");
    ASSERT_TRUE(back.Get("[T", "j;", v));
    EXPECT_EQ(v, "2");
}

TEST(ProfileDocument, Windows1252Conversions) {
    struct Case {
        const char* utf8;
        const char* cp1252;
    } cases[] = {
        {"plain 12.5", "plain 12.5"},
        {"caf\xC3\xA9 \xC2\xB0", "caf\xE9 \xB0"},                      // é, °
        {"\xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D", "\x80 \x93q\x94"},  // €, curly quotes
        {"\xC2\x81", "\x81"},                                          // an undefined byte keeps its place
        {"\xE6\x97\xA5 \xF0\x9F\x98\x80", "? ?"},                      // no 1252 code: "?"
        {"bad \xC3 \xFF", "bad ? ?"},                                  // not UTF-8
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.cp1252) << c.utf8;
    }
    std::string allBytes;
    for (int b = 1; b < 256; ++b) allBytes += static_cast<char>(b);
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(allBytes)), allBytes);
    EXPECT_EQ(Windows1252ToUtf8("\xE9\x80"), "\xC3\xA9\xE2\x82\xAC");
}

class ProfileFiles : public CoreFixture {
protected:
    TempDir Dir;
};

TEST_F(ProfileFiles, WritesStayInMemoryUntilFlushedThenOneCrLfFileInWindows1252) {
    std::string file = Dir.File("design.brv");
    bool found = true;
    EXPECT_EQ(GetProfileString("Brevant", "ProjName", "dflt", file, &found), "dflt");  // missing file
    EXPECT_FALSE(found);

    WriteProfileString("Brevant", "ProjName", "Caf\xC3\xA9 \xE2\x82\xAC", file);
    WriteProfileString("Brevant", "Width", "12.5", file);
    WriteProfileString("Brevant", "Cut", std::string("before\0after", 12), file);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(GetProfileString("brevant", "projname", "", file, &found), "Caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_TRUE(found);

    EXPECT_TRUE(FlushProfile(file));
    EXPECT_EQ(ReadBytes(file), "[Brevant]\r\nProjName=Caf\xE9 \x80\r\nWidth=12.5\r\nCut=before\r\n");
    // Nothing but the file itself is left in the folder (no temporary file).
    EXPECT_EQ(std::distance(fs::directory_iterator(Dir.Path), fs::directory_iterator()), 1);
}

TEST_F(ProfileFiles, FileWrittenReadAndWrittenAgainIsByteIdentical) {
    std::string first = Dir.File("first.brv");
    std::string second = Dir.File("second.brv");
    const std::pair<const char*, const char*> keys[] = {
        {"FileVarify", "-11"},
        {"ProjName", "Warehouse \xC3\xA9\xE2\x82\xAC"},
        {"ProjComments", "line 1<CR><LF>line 2"},
        {"LocalData.HeightIncrementList R3 C0", "42.5"},
        {"Empty", ""},
    };
    for (const auto& [k, v] : keys) WriteProfileString("Brevant", k, v, first);
    ASSERT_TRUE(FlushProfile(first));
    ResetAllGlobals();  // a new session reads the file from disk
    for (const auto& [k, v] : keys) {
        bool found = false;
        std::string value = GetProfileString("Brevant", k, "", first, &found);
        EXPECT_TRUE(found) << k;
        EXPECT_EQ(value, v) << k;
        WriteProfileString("Brevant", k, value, second);
    }
    ASSERT_TRUE(FlushProfile(second));
    EXPECT_EQ(ReadBytes(second), ReadBytes(first));

    // A document parsed and serialized keeps every byte (LF-only input aside).
    std::string odd = "x\r\n  [ S ] \r\n ; c\xE9\x81\r\nk = \"v\" \r\n\r\n=\r\n[\r\n";
    EXPECT_EQ(Utf8ToWindows1252(ProfileDocument::Parse(Windows1252ToUtf8(odd)).Serialize()), odd);
}

TEST_F(ProfileFiles, AFileChangedOnDiskIsReadAgainUnlessWritesArePending) {
    std::string file = Dir.File("shared.ini");
    WriteBytes(file, "[S]\r\nk=1\r\n");
    EXPECT_EQ(GetProfileString("S", "k", "", file), "1");
    WriteBytes(file, "[S]\r\nk=22\r\n");  // someone else changes it
    EXPECT_EQ(GetProfileString("S", "k", "", file), "22");
    fs::remove(file);  // a writer deletes the old file before writing anew
    EXPECT_EQ(GetProfileString("S", "k", "gone", file), "gone");

    WriteProfileString("S", "mine", "x", file);
    WriteBytes(file, "[S]\r\nk=333\r\n");  // pending writes win until flushed
    EXPECT_EQ(GetProfileString("S", "k", "none", file), "none");
    ASSERT_TRUE(FlushProfile(file));
    EXPECT_EQ(ReadBytes(file), "[S]\r\nmine=x\r\n");
}

TEST_F(ProfileFiles, AFailedFlushReportsFalseAndDropsThePendingWrites) {
    std::string file = Dir.File("no-such-folder/design.brv");
    WriteProfileString("Brevant", "k", "v", file);
    EXPECT_FALSE(FlushProfile(file));
    EXPECT_EQ(GetProfileString("Brevant", "k", "none", file), "none");
    EXPECT_TRUE(FlushProfile(file));  // nothing left to write
    EXPECT_FALSE(fs::exists(Dir.Path / "no-such-folder"));
}

TEST_F(ProfileFiles, APaddedCommentAndQuotedNameSurviveASaveAndAnOpen) {
    std::string file = Dir.File("design.brv");
    WriteProfileString("Brevant", "ProjName", "\"Warehouse 7\"", file);
    WriteProfileString("Brevant", "ProjComments", "  see sheet 2  ", file);
    ASSERT_TRUE(FlushProfile(file));
    ResetAllGlobals();  // a new session reads the file from disk
    EXPECT_EQ(GetProfileString("Brevant", "ProjName", "", file), "\"Warehouse 7\"");
    EXPECT_EQ(GetProfileString("Brevant", "ProjComments", "", file), "  see sheet 2  ");
}

// Saving through symbolic links: the link stays a link and the file it names gets the content, even
// when that file does not exist yet; a loop of links is a failure and leaves the links alone.
TEST_F(ProfileFiles, SavingFollowsLinksAndReportsLoops) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // link -> what it names
        std::string save;                                        // the path saved to
        std::string written;                                     // the file that gets the bytes; "" a failure
    } cases[] = {
        {"dangling link", {{"d.brv", "real.brv"}}, "d.brv", "real.brv"},
        {"link to a link", {{"a.brv", "b.brv"}, {"b.brv", "real.brv"}}, "a.brv", "real.brv"},
        {"relative to the link's folder", {{"sub/l.brv", "../real.brv"}}, "sub/l.brv", "real.brv"},
        {"loop of two", {{"x.brv", "y.brv"}, {"y.brv", "x.brv"}}, "x.brv", ""},
        {"link to itself", {{"self.brv", "self.brv"}}, "self.brv", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        fs::create_directory(dir.Path / "sub");
        for (const auto& [link, to] : c.links) fs::create_symlink(to, dir.Path / link);
        EXPECT_EQ(WriteFileAtomically(dir.File(c.save), "new").Written, !c.written.empty());
        for (const auto& [link, to] : c.links) {
            EXPECT_TRUE(fs::is_symlink(dir.Path / link)) << link;
            EXPECT_EQ(fs::read_symlink(dir.Path / link), fs::path(to)) << link;
        }
        if (!c.written.empty()) {
            EXPECT_EQ(ReadBytes(dir.File(c.written)), "new");
        }
        size_t entries = 0;
        for (const auto& e : fs::recursive_directory_iterator(dir.Path)) {
            if (e.is_symlink() || e.is_regular_file()) ++entries;
        }
        EXPECT_EQ(entries, c.links.size() + (c.written.empty() ? 0 : 1)) << "no temporary file is left";
    }
}

// The new content is never readable by more people than the old file allowed: the temporary file
// has the old file's permissions before its first byte. A watcher looks at every temporary file that
// holds bytes while a large save runs.
TEST_F(ProfileFiles, TheTemporaryFileHasTheFinalPermissionsBeforeItsContent) {
    std::string file = Dir.File("private.brv");
    WriteBytes(file, "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    const std::string bytes(64 << 20, 'x');
    std::atomic<bool> done{false};
    std::atomic<int> seen{0}, wider{0};
    std::thread watcher([&] {
        while (!done) {
            std::error_code ec;
            for (const auto& e : fs::directory_iterator(Dir.Path, ec)) {
                if (e.path().extension() != ".tmp") continue;
                // The size first: once the file holds bytes its permissions are final, so a status read
                // after that is a fair look (read before, it could predate the permissions being set).
                if (fs::file_size(e.path(), ec) == 0 || ec) continue;
                fs::file_status st = fs::status(e.path(), ec);
                if (ec) continue;
                ++seen;
                if ((st.permissions() & fs::perms::mask) != (fs::perms::owner_read | fs::perms::owner_write)) ++wider;
            }
        }
    });
    EXPECT_TRUE(WriteFileAtomically(file, bytes));
    done = true;
    watcher.join();
    EXPECT_EQ(wider, 0) << "of " << seen << " looks at the temporary file";
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::mask, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::file_size(file), bytes.size());
}

// Reading one section keeps that section's keys and nothing of the lines around it: lookups agree
// with the whole document's, and the lines passed over leave no trace.
TEST(ProfileDocument, ReadingOneSectionFindsWhatTheWholeDocumentFinds) {
    const ProfileDocument whole = ProfileDocument::Parse(kSample);
    const ProfileDocument one = ProfileDocument::ParseSection(kSample, "brevant");
    for (const char* key : {"Alpha", "beta", "Quoted", "Single", "Lone", "Inner", "Empty", "Hidden", "dup", "Eq",
                            "NoEquals", "gamma", "late", "orphan"}) {
        std::string a = "none", b = "none";
        EXPECT_EQ(whole.Get("Brevant", key, a), one.Get("Brevant", key, b)) << key;
        EXPECT_EQ(a, b) << key;
    }
    std::string v;
    EXPECT_FALSE(one.Get("Other Section", "gamma", v));
    EXPECT_EQ(one.Serialize(),
              "[Brevant]\r\nAlpha=1\r\n  beta  =   two words   \r\nQuoted=  \"  padded  \"  \r\n"
              "Single='x'\r\nLone=\"\r\nInner=a \"b\" c\r\nEmpty=\r\ndup=first\r\nEq=a=b\r\n");
    // What it passes over in the section, in the order of the file, for a reader that names it: the
    // key given again with another value, the line without "=" (not the comment, nor the lines of
    // another section), and the header of a second section of the name, whose lines are not read.
    using Passed = ProfileDocument::Passed;
    ASSERT_EQ(one.PassedOverCount(), 3u);
    ASSERT_EQ(one.PassedOverLines().size(), 3u);
    EXPECT_EQ(one.PassedOverLines()[0].Why, Passed::KeyAgain);
    EXPECT_EQ(one.PassedOverLines()[0].Line, "DUP=second");
    EXPECT_EQ(one.PassedOverLines()[0].Key, "DUP");
    EXPECT_EQ(one.PassedOverLines()[0].Value, "second");
    EXPECT_EQ(one.PassedOverLines()[0].Found, "first");
    EXPECT_EQ(one.PassedOverLines()[1].Why, Passed::NoValue);
    EXPECT_EQ(one.PassedOverLines()[1].Line, "NoEquals");
    EXPECT_EQ(one.PassedOverLines()[1].Key, "");
    EXPECT_EQ(one.PassedOverLines()[2].Why, Passed::SectionAgain);
    EXPECT_EQ(one.PassedOverLines()[2].Line, "[BREVANT]");
    // The same value again, however it is written, passes over nothing; of many lines the first are
    // kept, and all are counted.
    std::string many = "[Brevant]\r\nk=1\r\n K = \"1\" \r\n";
    for (int i = 0; i < 12; ++i) many += "bare" + std::to_string(i) + "\r\n";
    const ProfileDocument m = ProfileDocument::ParseSection(many, "Brevant");
    EXPECT_EQ(m.PassedOverCount(), 12u);
    ASSERT_EQ(m.PassedOverLines().size(), ProfileDocument::kPassedOverKept);
    EXPECT_EQ(m.PassedOverLines()[0].Line, "bare0");

    // From a file's bytes: after the mark of UTF-8 each line is UTF-8 when it is, else Windows-1252 (and
    // told); a kept text is cut at the start of a character (a line of euro signs, three bytes each).
    const std::string euros(100, '\x80');
    const ProfileDocument file = ProfileDocument::ParseFileSection(
        "\xEF\xBB\xBF[Brevant]\r\nGreek=\xCE\xA9\r\nLatin=M\xFCller\r\n" + euros + "=1\r\n" + euros + "=2\r\n",
        "Brevant");
    std::string greek, latin;
    ASSERT_TRUE(file.Get("Brevant", "Greek", greek));
    ASSERT_TRUE(file.Get("Brevant", "Latin", latin));
    EXPECT_EQ(greek, "\u03A9");
    EXPECT_EQ(latin, "M\u00FCller");
    ASSERT_EQ(file.PassedOverLines().size(), 3u);
    EXPECT_EQ(file.PassedOverLines()[0].Why, Passed::NotUtf8);
    EXPECT_EQ(file.PassedOverLines()[0].Key, "Latin");
    EXPECT_EQ(file.PassedOverLines()[0].Value, "M\u00FCller");
    EXPECT_EQ(file.PassedOverLines()[2].Why, Passed::KeyAgain);
    EXPECT_EQ(file.PassedOverLines()[2].Key.size(), 255u);  // 85 whole euro signs of 256 bytes
    EXPECT_EQ(file.PassedOverLines()[2].Value, "2");
}

// Why a read failed, one sentence for the user; a file over the limit is refused before it is read.
TEST_F(ProfileFiles, AFailedReadSaysWhy) {
    WriteBytes(Dir.File("big.brv"), std::string(1001, 'x'));
    WriteBytes(Dir.File("small.brv"), std::string(1000, 'x'));
    fs::create_directory(Dir.Path / "folder.brv");
    struct Case {
        std::string path;
        const char* reason;
    } cases[] = {
        {Dir.File("missing.brv"), "The file does not exist."},
        {Dir.File("folder.brv"), "It is a folder, not a file."},
        {Dir.File("big.brv"), "The file is larger (1001 bytes) than any design file (at most 1000 bytes)."},
        {"", "No file was named."},
    };
    for (const Case& c : cases) {
        std::string bytes = "kept";
        FileReadResult r = ReadFileBytesLimited(c.path, bytes, 1000);
        EXPECT_FALSE(r.Read) << c.path;
        EXPECT_EQ(r.Reason, c.reason) << c.path;
        EXPECT_EQ(bytes, "kept");
    }
    std::string bytes;
    EXPECT_TRUE(ReadFileBytesLimited(Dir.File("small.brv"), bytes, 1000).Read);
    EXPECT_EQ(bytes.size(), 1000u);
}

// A save that fails says why, and leaves the old file as it was; a save whose folder cannot be synced
// after the rename has replaced the file and says so (the second try is made before giving up).
TEST_F(ProfileFiles, ASaveSaysWhyItFailedAndNeverCallsAReplaceAFailure) {
    WriteBytes(Dir.File("old.brv"), "old");
    fs::create_directory(Dir.Path / "in-the-way.brv");
    struct Case {
        std::string path;
        const char* reason;
    } cases[] = {
        {Dir.File("missing/x.brv"), "The folder does not exist."},
        {Dir.File("in-the-way.brv"), "A folder of that name is in the way."},
        {Dir.File(std::string(300, 'n')), "The name is too long."},
    };
    for (const Case& c : cases) {
        FileWriteResult r = WriteFileAtomically(c.path, "new");
        EXPECT_FALSE(r.Written) << c.reason;
        EXPECT_EQ(r.Reason, c.reason);
    }
    // A folder that is there but takes no new file (a system's own folder may answer "no such file" to
    // a file made in it) is not called missing, by a save, a printed file or the probe of one.
    SetFileOpen([](const std::string&) { return ENOENT; });
    EXPECT_EQ(WriteFileAtomically(Dir.File("refused.brv"), "new").Reason, "You may not write to this folder.");
    EXPECT_EQ(ReplacementFile(Dir.File("refused.pdf")).Reason(), "You may not write to this folder.");
    EXPECT_EQ(FileWriteProblem(Dir.File("refused.pdf"), false), "You may not write to this folder.");
    SetFileOpen(nullptr);
    EXPECT_FALSE(fs::exists(Dir.File("refused.brv")) || fs::exists(Dir.File("refused.pdf")));

    // A file the user may not write is not replaced (told through the check a non-root user meets).
    SetWriteAccessCheck([](const std::string&) { return EACCES; });
    FileWriteResult denied = WriteFileAtomically(Dir.File("old.brv"), "new");
    EXPECT_FALSE(denied.Written);
    EXPECT_EQ(denied.Reason, "The file is read-only for you.");
    EXPECT_EQ(ReadBytes(Dir.File("old.brv")), "old");
    // A new file has nothing to ask.
    EXPECT_TRUE(WriteFileAtomically(Dir.File("fresh.brv"), "new").Written);
    SetWriteAccessCheck(nullptr);

    int syncs = 0;
    SetFolderSync([&](const std::string&) { return ++syncs == 1 ? EIO : 0; });
    FileWriteResult retried = WriteFileAtomically(Dir.File("old.brv"), "new");
    EXPECT_TRUE(retried.Written && retried.Durable);
    EXPECT_EQ(syncs, 2);
    SetFolderSync([](const std::string&) { return EIO; });
    FileWriteResult unsynced = WriteFileAtomically(Dir.File("old.brv"), "newer");
    EXPECT_TRUE(unsynced.Written);
    EXPECT_FALSE(unsynced.Durable);
    EXPECT_EQ(unsynced.Reason, "The folder could not be synced: Input/output error.");
    EXPECT_EQ(ReadBytes(Dir.File("old.brv")), "newer");
    SetFolderSync(nullptr);
}

// The real permission check: a read-only file (mode 444) is refused for every user, root too, and
// another user's file in a shared folder that anyone may write to is refused; neither is replaced.
// Tests run as root, who may write any file: the other user's save is then made by a child process
// that has become an ordinary user.
TEST_F(ProfileFiles, AFileTheUserMayNotWriteIsNotReplaced) {
    // A team's shared folder, which anyone may write to: without the sticky bit a rename may replace
    // anyone's file there, so only the save's own check keeps it.
    fs::permissions(Dir.Path, fs::perms::all);
    const std::string readOnly = Dir.File("locked.brv");
    const std::string othersFile = Dir.File("theirs.brv");
    WriteBytes(readOnly, "old");
    WriteBytes(othersFile, "old");
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(othersFile,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    // Whoever runs the program: before, root replaced the read-only file (its mode stayed 444).
    FileWriteResult locked = WriteFileAtomically(readOnly, "new");
    EXPECT_FALSE(locked.Written);
    EXPECT_EQ(locked.Reason, "The file is read-only.");
    EXPECT_EQ(ReadBytes(readOnly), "old");
    if (::geteuid() != 0) return;
    // Root: both files belong to root, and the child saves as the user "nobody" (65534).
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        int failures = 0;
        FileWriteResult r = WriteFileAtomically(readOnly, "new");
        failures += r.Written || r.Reason != "The file is read-only.";
        r = WriteFileAtomically(othersFile, "new");
        failures += r.Written || r.Reason != "The file is read-only for you.";
        // A new file in the shared folder is the user's own to write.
        failures += !WriteFileAtomically(Dir.File("mine.brv"), "new").Written;
        ::_exit(failures == 0 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "cannot become the user nobody to test the permission check";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadBytes(readOnly), "old");
    EXPECT_EQ(ReadBytes(othersFile), "old");
    EXPECT_EQ(ReadBytes(Dir.File("mine.brv")), "new");
}

// Why a file written in place (a printed PDF file) could not be written, in a save's words; the probe
// changes no file it finds and leaves none behind.
TEST_F(ProfileFiles, AFileWrittenInPlaceSaysWhyItCouldNotBeWritten) {
    WriteBytes(Dir.File("kept.pdf"), "old");
    WriteBytes(Dir.File("locked.pdf"), "old");
    fs::permissions(Dir.File("locked.pdf"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_directory(Dir.File("in-the-way.pdf"));
    struct Case {
        std::string Path;
        bool ProbeSpace;
        const char* Reason;
    } cases[] = {
        {Dir.File("missing/report.pdf"), false, "The folder does not exist."},
        {Dir.File("in-the-way.pdf"), false, "A folder of that name is in the way."},
        {Dir.File("locked.pdf"), false, "The file is read-only."},  // for root too
        {Dir.File("kept.pdf"), true, ""},
        {Dir.File("new.pdf"), true, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FileWriteProblem(c.Path, c.ProbeSpace), c.Reason) << c.Path;
    EXPECT_EQ(ReadBytes(Dir.File("kept.pdf")), "old");
    EXPECT_EQ(ReadBytes(Dir.File("locked.pdf")), "old");
    EXPECT_FALSE(fs::exists(Dir.File("new.pdf")));
}

// Every writer replaces a file on a disk and nothing else: a pipe, a socket and a device (a node the
// test makes in its folder) are refused with the reason an open gives them, by a save, a profile
// flush, a file written in place (the probe of a printed PDF file) and a file written beside its
// target (a printed PDF file), and each stays what it was. Before, a save and a flush put a regular
// file in their place, and a print to a pipe waited for a reader for ever.
TEST_F(ProfileFiles, NoWriterReplacesWhatIsNotAFileOnADisk) {
    const std::string kReason = "It is not a file on a disk.";
    ASSERT_EQ(::mkfifo(Dir.File("pipe.brv").c_str(), 0644), 0);
    const std::string sockPath = Dir.File("socket.brv");
    test::BoundSocket sock(sockPath);
    ASSERT_TRUE(sock.Bound());
    struct Target {
        std::string Path;
        fs::file_type Type;  // of what the path names, after every writer
    };
    std::vector<Target> targets = {{Dir.File("pipe.brv"), fs::file_type::fifo}, {sockPath, fs::file_type::socket}};
    const std::string noDevice = test::MakeDeviceNode(Dir.File("device.brv"));
    if (noDevice.empty()) targets.push_back({Dir.File("device.brv"), fs::file_type::character});
    for (const Target& t : targets) {
        SCOPED_TRACE(t.Path);
        // A writer goes near a device only when the one check refuses it.
        ASSERT_EQ(ReplaceRefusal(t.Path), kReason);
        FileWriteResult saved = WriteFileAtomically(t.Path, "new");
        EXPECT_FALSE(saved.Written);
        EXPECT_EQ(saved.Reason, kReason);
        WriteProfileString("Brevant", "k", "v", t.Path);
        EXPECT_FALSE(FlushProfile(t.Path));
        EXPECT_EQ(FileWriteProblem(t.Path, false), kReason);
        EXPECT_EQ(FileWriteProblem(t.Path, true), kReason);
        ReplacementFile beside(t.Path);
        EXPECT_EQ(beside.Path(), "");
        EXPECT_EQ(beside.Reason(), kReason);
        EXPECT_FALSE(beside.PutInPlace().Written);
        EXPECT_EQ(fs::status(t.Path).type(), t.Type);
    }
    // Nothing else was left in the folder (no temporary file).
    EXPECT_EQ(size_t(std::distance(fs::directory_iterator(Dir.Path), fs::directory_iterator())), targets.size());
    if (!noDevice.empty()) GTEST_SKIP() << "the device case: " << noDevice;
}

// A file filled by another writer (a printed PDF file) is made beside its target, with the target's
// permissions, and replaces it only when put in place: until then, and for good when it is
// discarded, the target keeps its bytes; nothing is left beside it either way.
TEST_F(ProfileFiles, AFileWrittenBesideItsTargetReplacesItOnlyWhenPutInPlace) {
    const std::string target = Dir.File("report.pdf");
    WriteBytes(target, "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    {
        ReplacementFile discarded(target);
        ASSERT_NE(discarded.Path(), "");
        EXPECT_EQ(fs::path(discarded.Path()).parent_path(), Dir.Path);
        WriteBytes(discarded.Path(), "half a report");
    }
    EXPECT_EQ(ReadBytes(target), "old");
    ReplacementFile whole(target);
    ASSERT_NE(whole.Path(), "");
    EXPECT_EQ(fs::status(whole.Path()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    WriteBytes(whole.Path(), "new");
    EXPECT_EQ(ReadBytes(target), "old");
    const FileWriteResult put = whole.PutInPlace();
    EXPECT_TRUE(put.Written) << put.Reason;
    EXPECT_EQ(ReadBytes(target), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(Dir.Path), fs::directory_iterator()), 1);
    // A folder that does not exist is named as a save names it.
    EXPECT_EQ(ReplacementFile(Dir.File("missing/report.pdf")).Reason(), "The folder does not exist.");
}

// A disk that fills (or a quota that is used up, or a write past the process's limit on the size of
// a file) is named: a save and a flush fail with "The disk is full." (or the limit), the old file
// keeps its bytes and no temporary file stays; the probe of a printed file names the cause and leaves
// the file as it was. The disk fills through the write seam: no test needs a full disk (the limit
// itself is met in the results tool's and the program's tests).
TEST_F(ProfileFiles, AFullDiskIsNamedAndTheOldFileStays) {
    WriteBytes(Dir.File("plan.brv"), "old");
    WriteBytes(Dir.File("report.pdf"), "old report");
    std::vector<std::pair<int, std::string>> full = {
        {ENOSPC, "The disk is full."}, {EFBIG, "The file would exceed the file size limit set for the program."}};
#ifdef EDQUOT
    full.emplace_back(EDQUOT, "The disk is full.");
#endif
    for (const auto& [err, reason] : full) {
        SCOPED_TRACE(err);
        const int fail = err;
        SetFileWrite([fail](const std::string&) { return fail; });
        const FileWriteResult saved = WriteFileAtomically(Dir.File("plan.brv"), "new");
        EXPECT_FALSE(saved.Written);
        EXPECT_EQ(saved.Reason, reason);
        WriteProfileString("Brevant", "k", "v", Dir.File("plan.brv"));
        EXPECT_FALSE(FlushProfile(Dir.File("plan.brv")));
        EXPECT_EQ(FileWriteProblem(Dir.File("report.pdf"), true), reason);
    }
    SetFileWrite(nullptr);
    EXPECT_EQ(ReadBytes(Dir.File("plan.brv")), "old");
    EXPECT_EQ(ReadBytes(Dir.File("report.pdf")), "old report");
    EXPECT_EQ(std::distance(fs::directory_iterator(Dir.Path), fs::directory_iterator()), 2);
}

// A save killed between writing its temporary file and the rename leaves that file behind; the next
// save of the same design removes it, and only it: the temporary files of other designs, names that
// merely look alike, folders and links stay.
TEST_F(ProfileFiles, ASaveRemovesTheTemporaryFilesAKilledSaveOfTheSameDesignLeft) {
    const std::string hex = "0123456789abcdef";
    for (const std::string& leftover : {".plan.brv." + hex + ".tmp", std::string(".plan.brv.fedcba9876543210.tmp")})
        WriteBytes(Dir.File(leftover), "half a design");
    const std::vector<std::string> kept = {
        ".other.brv." + hex + ".tmp",      // another design's
        ".plan.brv.0123456789ABCDEF.tmp",  // not a name the save makes
        ".plan.brv.0123.tmp",
        ".plan.brv." + hex + ".tmp.bak",
        "plan.brv." + hex + ".tmp",
        ".plan.brvx." + hex + ".tmp",
        "plan.brv.bak",
    };
    for (const std::string& name : kept) WriteBytes(Dir.File(name), "someone's");
    fs::create_directory(Dir.File(".plan.brv.aaaaaaaaaaaaaaaa.tmp"));
    fs::create_symlink(Dir.File("plan.brv.bak"), Dir.File(".plan.brv.bbbbbbbbbbbbbbbb.tmp"));

    ASSERT_TRUE(WriteFileAtomically(Dir.File("plan.brv"), "new"));
    EXPECT_EQ(ReadBytes(Dir.File("plan.brv")), "new");
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(Dir.Path)) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected = kept;
    expected.insert(expected.end(), {"plan.brv", ".plan.brv.aaaaaaaaaaaaaaaa.tmp", ".plan.brv.bbbbbbbbbbbbbbbb.tmp"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
    for (const std::string& name : kept) EXPECT_EQ(ReadBytes(Dir.File(name)), "someone's") << name;
}

// The longest legal name (255 bytes) saves: the temporary file's name is cut to fit beside it.
TEST_F(ProfileFiles, TheLongestLegalNameSaves) {
    for (size_t length : {230u, 234u, 250u, 255u}) {
        const std::string name = std::string(length - 4, 'd') + ".brv";
        FileWriteResult r = WriteFileAtomically(Dir.File(name), "new");
        EXPECT_TRUE(r.Written) << length << ": " << r.Reason;
        EXPECT_EQ(ReadBytes(Dir.File(name)), "new");
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(Dir.Path), fs::directory_iterator()), 4) << "no temporary file";
}

}  // namespace
}  // namespace brv
