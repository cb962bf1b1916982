#include "platform/ProfileDocument.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <system_error>

#include "platform/GlobalReset.h"
#include "platform/VbError.h"
#include "platform/Windows1252.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace brv {

namespace fs = std::filesystem;

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// A name as the lookups compare it: blanks around it dropped, ASCII letters in lower case.
std::string Fold(std::string_view name) {
    name = Trim(name);
    std::string out(name);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The line that starts at `pos`, which then moves past its end: CR LF, LF, or a CR alone (a file
// saved where lines end in CR).
std::string_view NextLine(std::string_view text, size_t& pos) {
    ++ProfileDocument::LinesRead;
    const size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
    const std::string_view line = text.substr(pos, end - pos);
    pos = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    return line;
}

bool IsHeader(std::string_view line) {
    line = Trim(line);
    return !line.empty() && line.front() == '[';
}

std::string_view SectionNameOf(std::string_view header) {
    header = Trim(header);
    header.remove_prefix(1);  // "["
    size_t close = header.find(']');
    return Trim(header.substr(0, close));
}

// The key name of a key line ("name=value"); false for blanks, comments and lines without "=".
bool KeyNameOf(std::string_view line, std::string_view& name) {
    std::string_view t = Trim(line);
    if (t.empty() || t.front() == ';' || t.front() == '[') return false;
    size_t eq = t.find('=');
    if (eq == std::string_view::npos) return false;
    name = Trim(t.substr(0, eq));
    return true;
}

// The value of a key line as the lookups give it: the text after the first "=", blanks around it
// dropped, then one pair of enclosing quotes.
std::string_view ValueOf(std::string_view line) {
    std::string_view v = Trim(line.substr(line.find('=') + 1));
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}

std::string OneLine(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '\r' || c == '\n') c = ' ';
    return out;
}

bool IsQuote(char c) { return c == '"' || c == '\''; }

// The value as written after "=": a value that the reading rules would change (blanks around it, or
// one pair of enclosing quotes) is wrapped in double quotes, which reading drops again.
std::string ValueText(std::string_view value) {
    std::string text = OneLine(value);
    if (text.empty()) return text;
    bool padded = IsBlank(text.front()) || IsBlank(text.back());
    bool quoted = text.size() >= 2 && IsQuote(text.front()) && text.back() == text.front();
    return padded || quoted ? "\"" + text + "\"" : text;
}

// A section or key name that a line of the file cannot hold: a line break or NUL anywhere; in a
// section name a "]", which ends the header early; in a key name a "=", which ends the name early,
// or a leading ";" or "[", which make the line a comment or a header.
bool NameFits(std::string_view name, bool isKey) {
    if (name.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) return false;
    if (!isKey) return name.find(']') == std::string_view::npos;
    if (name.find('=') != std::string_view::npos) return false;
    return name.empty() || (name.front() != ';' && name.front() != '[');
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// ProfileDocument

ProfileDocument::ProfileDocument() { sections_.emplace_back(); }

ProfileDocument::Section& ProfileDocument::AddSection(std::string header) {
    std::string name = Fold(SectionNameOf(header));
    sections_.emplace_back();
    sections_.back().Header = std::move(header);
    sectionOf_.emplace(std::move(name), sections_.size() - 1);  // an earlier section of the name stays first
    return sections_.back();
}

void ProfileDocument::IndexLine(Section& s, size_t line) {
    std::string_view name;
    if (KeyNameOf(s.Lines[line], name)) s.Keys.emplace(Fold(name), line);  // the first key of a name wins
}

ProfileDocument ProfileDocument::Parse(std::string_view text) {
    ++Parses;
    ProfileDocument doc;
    size_t pos = 0;
    while (pos < text.size()) {
        const std::string_view line = NextLine(text, pos);
        if (IsHeader(line)) {
            doc.AddSection(std::string(line));
        } else {
            Section& s = doc.sections_.back();
            s.Lines.emplace_back(line);
            IndexLine(s, s.Lines.size() - 1);
        }
    }
    return doc;
}

template <class Decode>
ProfileDocument ProfileDocument::ScanSection(std::string_view text, std::string_view section, Decode&& decode) {
    ++Parses;
    ProfileDocument doc;
    const std::string wanted = Fold(section);
    Section* kept = nullptr;
    bool ended = false;  // the first section of the name has ended: later ones are never found
    size_t pos = 0;
    while (pos < text.size()) {
        const std::string_view raw = NextLine(text, pos);
        if (ended && !IsHeader(raw)) continue;  // nothing after the section is read but its headers
        bool recoded = false;
        const std::string decoded = decode(raw, recoded);
        const std::string_view line = decoded;
        if (IsHeader(line)) {
            const bool same = Fold(SectionNameOf(line)) == wanted;
            if (kept) {
                ended = true;
                // A second section of the name: its values are never found, which the reader says.
                if (same) doc.PassOver(Passed::SectionAgain, Trim(line));
                continue;
            }
            if (same) kept = &doc.AddSection(std::string(line));
            continue;
        }
        if (!kept) continue;
        std::string_view name;
        if (!KeyNameOf(line, name)) {
            const std::string_view t = Trim(line);
            if (!t.empty() && t.front() != ';') doc.PassOver(Passed::NoValue, line);
            continue;
        }
        std::string folded = Fold(name);
        if (auto first = kept->Keys.find(folded); first != kept->Keys.end()) {
            // The first key of a name wins; another value for it is passed over.
            const std::string_view found = ValueOf(kept->Lines[first->second]);
            if (ValueOf(line) != found) doc.PassOver(Passed::KeyAgain, line, name, ValueOf(line), found);
            continue;
        }
        if (recoded) doc.PassOver(Passed::NotUtf8, line, name, ValueOf(line));
        kept->Lines.emplace_back(line);
        kept->Keys.emplace(std::move(folded), kept->Lines.size() - 1);
    }
    return doc;
}

ProfileDocument ProfileDocument::ParseSection(std::string_view text, std::string_view section) {
    return ScanSection(text, section, [](std::string_view line, bool&) { return std::string(line); });
}

ProfileDocument ProfileDocument::ParseFileSection(std::string_view bytes, std::string_view section) {
    const bool marked = HasUtf8Mark(bytes);
    if (marked) bytes.remove_prefix(kUtf8Mark.size());
    return ScanSection(bytes, section, [marked](std::string_view line, bool& recoded) {
        return TextLineToUtf8(line, marked, &recoded);
    });
}

namespace {
// The start of a text, at most `bytes` long, never cut inside a character.
std::string CutAtCharacter(std::string_view text, size_t bytes) {
    if (text.size() <= bytes) return std::string(text);
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
    return std::string(text.substr(0, bytes));
}
}  // namespace

void ProfileDocument::PassOver(Passed why, std::string_view line, std::string_view key, std::string_view value,
                               std::string_view found) {
    ++passedOverCount_;
    if (passedOver_.size() < kPassedOverKept)
        passedOver_.push_back({why, CutAtCharacter(line, kPassedOverBytes), CutAtCharacter(key, kPassedOverBytes),
                               CutAtCharacter(value, kPassedOverBytes), CutAtCharacter(found, kPassedOverBytes)});
}

bool ProfileDocument::Get(std::string_view section, std::string_view key, std::string& value) const {
    auto sec = sectionOf_.find(Fold(section));
    if (sec == sectionOf_.end()) return false;
    const Section& s = sections_[sec->second];
    auto k = s.Keys.find(Fold(key));
    if (k == s.Keys.end()) return false;
    value.assign(ValueOf(s.Lines[k->second]));
    return true;
}

std::string ProfileDocument::FoldedName(std::string_view name) { return Fold(name); }

void ProfileDocument::ForEachKey(std::string_view section,
                                 const std::function<void(std::string_view key)>& visit) const {
    auto sec = sectionOf_.find(Fold(section));
    if (sec == sectionOf_.end()) return;
    for (const auto& entry : sections_[sec->second].Keys) visit(entry.first);
}

void ProfileDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
    std::string secName(Trim(section));
    std::string keyName(Trim(key));
    if (!NameFits(secName, false))
        Raise(vbErrInvalidCall, "The section name \"" + OneLine(secName) + "\" cannot be written to a profile file.");
    if (!NameFits(keyName, true))
        Raise(vbErrInvalidCall, "The key name \"" + OneLine(keyName) + "\" cannot be written to a profile file.");
    std::string text = ValueText(value);

    auto sec = sectionOf_.find(Fold(secName));
    Section& s = sec != sectionOf_.end() ? sections_[sec->second] : AddSection("[" + secName + "]");

    auto k = s.Keys.find(Fold(keyName));
    if (k != s.Keys.end()) {
        std::string& line = s.Lines[k->second];
        std::string_view name;
        KeyNameOf(line, name);
        line = std::string(name) + "=" + text;
        return;
    }
    // After the last non-blank line of the section; only blank lines (never keys) move down.
    size_t at = s.Lines.size();
    while (at > 0 && Trim(s.Lines[at - 1]).empty()) --at;
    s.Lines.insert(s.Lines.begin() + static_cast<std::ptrdiff_t>(at), keyName + "=" + text);
    s.Keys.emplace(Fold(keyName), at);
}

std::string ProfileDocument::Serialize() const {
    std::string out;
    for (size_t i = 0; i < sections_.size(); ++i) {
        const Section& s = sections_[i];
        if (i > 0) out.append(s.Header).append("\r\n");
        for (const std::string& line : s.Lines) out.append(line).append("\r\n");
    }
    return out;
}

// ---------------------------------------------------------------------------------------------------
// Files

namespace {

std::function<int(const std::string&)>& WriteAccessSeam() {
    static std::function<int(const std::string&)> seam;
    return seam;
}

std::function<int(const std::string&)>& FolderSyncSeam() {
    static std::function<int(const std::string&)> seam;
    return seam;
}

std::function<int(const std::string&)>& FileWriteSeam() {
    static std::function<int(const std::string&)> seam;
    return seam;
}

std::function<int(const std::string&)>& FileOpenSeam() {
    static std::function<int(const std::string&)> seam;
    return seam;
}

void ResetSeams() {
    WriteAccessSeam() = nullptr;
    FolderSyncSeam() = nullptr;
    FileWriteSeam() = nullptr;
    FileOpenSeam() = nullptr;
}

// 0, or the failure the test seam gives for opening the file.
int OpenRefusal(const std::string& file) { return FileOpenSeam() ? FileOpenSeam()(file) : 0; }

#if defined(__unix__) || defined(__APPLE__)
// The system's open, or the failure the test seam gives for the file.
int OpenFile(const std::string& file, int flags, mode_t mode = 0) {
    if (const int err = OpenRefusal(file)) {
        errno = err;
        return -1;
    }
    return ::open(file.c_str(), flags, mode);
}

// The system's write, or the failure the test seam gives for the file.
ssize_t WriteSome(int fd, const std::string& file, const void* bytes, size_t size) {
    if (FileWriteSeam()) {
        if (const int err = FileWriteSeam()(file)) {
            errno = err;
            return -1;
        }
    }
    return ::write(fd, bytes, size);
}
#endif

void RegisterSeamReset() {
    static const bool registered = (RegisterGlobalReset(&ResetSeams), true);
    (void)registered;
}

// The system's text for an errno value, as a sentence.
std::string SystemText(int err) {
    std::string text = std::generic_category().message(err);
    return text.empty() ? "Error " + std::to_string(err) + "." : text + ".";
}

// What an open refuses and a save keeps: a pipe, a device, a socket.
constexpr const char* kNotAFileOnADisk = "It is not a file on a disk.";

// Why a file could not be read, for the user.
std::string ReadFailure(int err) {
    switch (err) {
        case ENOENT:
        case ENOTDIR: return "The file does not exist.";
        case EACCES:
        case EPERM: return "You may not read this file.";
        case ENAMETOOLONG: return "The name is too long.";
        case ELOOP: return "The name leads round a loop of links.";
        default: return SystemText(err);
    }
}

// Why a file could not be saved, for the user.
std::string SaveFailure(int err) {
    switch (err) {
        case ENOENT:
        case ENOTDIR: return "The folder does not exist.";
        case EACCES:
        case EPERM: return "You may not write to this folder.";
        case EROFS: return "The disk is read-only.";
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return "The disk is full.";
        // A write past the process's limit on the size of a file (MakeWritesPastTheFileSizeLimitFail).
        case EFBIG: return "The file would exceed the file size limit set for the program.";
        case ENAMETOOLONG: return "The name is too long.";
        case EISDIR: return "A folder of that name is in the way.";
        case ELOOP: return "The name leads round a loop of links.";
        default: return SystemText(err);
    }
}

// Why a file could not be made in `dir`. A folder that is there but takes no new file (a system
// folder such as /proc answers "no such file") is not called missing.
std::string CreateFailure(int err, const fs::path& dir) {
    std::error_code ec;
    if ((err == ENOENT || err == ENOTDIR) && fs::is_directory(dir.empty() ? fs::path(".") : dir, ec))
        return SaveFailure(EACCES);
    return SaveFailure(err);
}

// Why what stands there may not be replaced by a file (ReplaceRefusal), by its status.
std::string ReplaceRefusal(const fs::file_status& st) {
    if (!fs::exists(st)) return std::string();
    if (fs::is_directory(st)) return SaveFailure(EISDIR);
    if (!fs::is_regular_file(st)) return kNotAFileOnADisk;
    // Root passes the system's access check whatever the bits say: a file nobody may write is kept
    // for every user.
    constexpr fs::perms kWriteBits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    const fs::perms perms = st.permissions();
    if (perms != fs::perms::unknown && (perms & kWriteBits) == fs::perms::none) return "The file is read-only.";
    return std::string();
}

int WriteAccess(const std::string& file) {
    if (WriteAccessSeam()) return WriteAccessSeam()(file);
#if defined(__unix__) || defined(__APPLE__)
    return ::access(file.c_str(), W_OK) == 0 ? 0 : errno;
#else
    std::error_code ec;
    auto perms = fs::status(file, ec).permissions();
    return !ec && (perms & fs::perms::owner_write) == fs::perms::none ? EACCES : 0;
#endif
}

// The longest file name the folder takes.
size_t NameMax(const fs::path& dir) {
#if defined(__unix__) || defined(__APPLE__)
    long n = ::pathconf(dir.empty() ? "." : dir.c_str(), _PC_NAME_MAX);
    if (n > 0) return static_cast<size_t>(n);
#else
    (void)dir;
#endif
    return 255;
}

}  // namespace

std::string WriteFailure(int err) { return SaveFailure(err); }

void MakeWritesPastTheFileSizeLimitFail() {
#if defined(__unix__) || defined(__APPLE__)
    struct sigaction action {};
    action.sa_handler = [](int) {};
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGXFSZ, &action, nullptr);
#endif
}

void SetWriteAccessCheck(std::function<int(const std::string&)> check) {
    RegisterSeamReset();
    WriteAccessSeam() = std::move(check);
}

void SetFolderSync(std::function<int(const std::string&)> sync) {
    RegisterSeamReset();
    FolderSyncSeam() = std::move(sync);
}

void SetFileWrite(std::function<int(const std::string&)> write) {
    RegisterSeamReset();
    FileWriteSeam() = std::move(write);
}

void SetFileOpen(std::function<int(const std::string&)> open) {
    RegisterSeamReset();
    FileOpenSeam() = std::move(open);
}

bool ReadFileBytes(const std::string& path, std::string& bytes) {
    std::error_code ec;
    if (!fs::is_regular_file(fs::path(path), ec) || OpenRefusal(path) != 0) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buf;
    buf << in.rdbuf();
    if (in.bad()) return false;
    bytes = std::move(buf).str();
    return true;
}

FileReadResult ReadFileBytesLimited(const std::string& path, std::string& bytes, std::uintmax_t maxBytes) {
    FileReadResult r;
    if (path.empty()) {
        r.Reason = "No file was named.";
        return r;
    }
    std::error_code ec;
    const fs::file_status st = fs::status(fs::path(path), ec);
    if (ec || !fs::exists(st)) {
        r.Reason = ReadFailure(ec ? ec.value() : ENOENT);
        return r;
    }
    if (fs::is_directory(st)) {
        r.Reason = "It is a folder, not a file.";
        return r;
    }
    if (!fs::is_regular_file(st)) {
        r.Reason = kNotAFileOnADisk;
        return r;
    }
#if defined(__unix__) || defined(__APPLE__)
    int fd = OpenFile(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        r.Reason = ReadFailure(errno);
        return r;
    }
    struct ::stat info {};
    if (::fstat(fd, &info) != 0) {
        r.Reason = ReadFailure(errno);
        ::close(fd);
        return r;
    }
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size > maxBytes) {
        r.Reason = "The file is larger (" + std::to_string(size) + " bytes) than any design file (at most " +
                   std::to_string(maxBytes) + " bytes).";
        ::close(fd);
        return r;
    }
    std::string out(static_cast<size_t>(size), '\0');
    size_t got = 0;
    int err = 0;
    for (;;) {
        if (got == out.size()) out.resize(out.size() + 4096);  // a file that grew while it was read
        ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) err = errno;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
        if (got > maxBytes) break;
    }
    ::close(fd);
    if (err != 0) {
        r.Reason = ReadFailure(err);
        return r;
    }
    if (got > maxBytes) {
        r.Reason = "The file is larger than any design file (at most " + std::to_string(maxBytes) + " bytes).";
        return r;
    }
    out.resize(got);
    bytes = std::move(out);
#else
    if (fs::file_size(path, ec) > maxBytes) {
        r.Reason = "The file is larger than any design file (at most " + std::to_string(maxBytes) + " bytes).";
        return r;
    }
    if (!ReadFileBytes(path, bytes)) {
        r.Reason = "You may not read this file.";
        return r;
    }
#endif
    r.Read = true;
    return r;
}

namespace {

// The file a save to `path` writes: a symbolic link is followed to the file it names, link by link,
// even when that file does not exist yet (a dangling link), so the link stays a link. False for a
// chain of links too long to be anything but a loop.
bool ResolveSaveTarget(const std::string& path, fs::path& target) {
    constexpr int kMaxLinks = 40;  // as the system's own limit on links followed in a path
    target = fs::path(path);
    for (int links = 0;; ++links) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(target, ec))) return true;
        if (links == kMaxLinks) return false;
        fs::path next = fs::read_symlink(target, ec);
        if (ec) return false;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
}

enum class TempWrite { Written, Exists, Failed };

// Creates `temp` exclusively (never someone else's file) with the given permissions, set before any
// content is written so that the content is never readable by more people than the old file allowed,
// then writes the bytes and, with `sync`, syncs them. `err` gets the errno of a failure.
TempWrite WriteTempFile(const fs::path& temp, std::string_view bytes, const fs::perms* perms, bool sync, int& err) {
    err = 0;
#if defined(__unix__) || defined(__APPLE__)
    int fd = OpenFile(temp.string(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        err = errno;
        return err == EEXIST ? TempWrite::Exists : TempWrite::Failed;
    }
    bool ok = !perms || ::fchmod(fd, static_cast<mode_t>(*perms & fs::perms::mask)) == 0;
    if (!ok) err = errno;
    while (ok && !bytes.empty()) {
        ssize_t n = WriteSome(fd, temp.string(), bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (n == 0) err = ENOSPC;
        if (n < 0) err = errno;
        if (ok) bytes.remove_prefix(static_cast<size_t>(n));
    }
    if (ok && sync && ::fsync(fd) != 0) ok = false, err = errno;
    if (::close(fd) != 0 && ok) ok = false, err = errno;
#else
    err = OpenRefusal(temp.string());
    std::FILE* f = err == 0 ? std::fopen(temp.string().c_str(), "wbx") : nullptr;
    if (!f) {
        if (err == 0) err = errno;
        return err == EEXIST ? TempWrite::Exists : TempWrite::Failed;
    }
    std::error_code ec;
    if (perms) fs::permissions(temp, *perms, ec);
    bool ok = !ec && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) err = errno ? errno : EIO;
#endif
    return ok ? TempWrite::Written : TempWrite::Failed;
}

// The temporary file of a save: "." + stem + "." + 16 lowercase hex digits + ".tmp".
constexpr size_t kTempHexDigits = 16;
fs::path TempFileName(const fs::path& dir, const std::string& stem, unsigned long long tag) {
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".%016llx", tag);
    return dir / ("." + stem + suffix + ".tmp");
}

// Removes the temporary files that earlier saves of the same target left when they were killed
// between writing and renaming: regular files named exactly as a save of that stem names them.
// Nothing else is touched (a folder, a link, a name that differs in any character).
void RemoveLeftoverTempFiles(const fs::path& dir, const std::string& stem) {
    const std::string head = "." + stem + ".";
    const std::string tail = ".tmp";
    std::error_code ec;
    for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() != head.size() + kTempHexDigits + tail.size() || name.compare(0, head.size(), head) != 0 ||
            name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
            continue;
        const std::string tag = name.substr(head.size(), kTempHexDigits);
        if (tag.find_first_not_of("0123456789abcdef") != std::string::npos) continue;
        std::error_code typeEc;
        if (!fs::is_regular_file(fs::symlink_status(it->path(), typeEc)) || typeEc) continue;
        std::error_code removeEc;
        fs::remove(it->path(), removeEc);
    }
}

// Makes a rename in the folder durable: the folder's entries are synced too. 0 or the errno.
int SyncFolder(const fs::path& dir) {
    if (FolderSyncSeam()) return FolderSyncSeam()(dir.string());
#if defined(__unix__) || defined(__APPLE__)
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int err = ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    return err;
#else
    (void)dir;
    return 0;
#endif
}

}  // namespace

std::string ReplaceRefusal(const std::string& path) {
    std::error_code ec;
    const fs::file_status st = fs::status(fs::path(path), ec);
    return ec ? std::string() : ReplaceRefusal(st);
}

bool SameFile(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    // Compared by the file each name leads to (links followed), not by the text of the names.
    std::error_code ec;
    const bool same = fs::equivalent(fs::path(a), fs::path(b), ec);
    return !ec && same;
}

std::string FileWriteProblem(const std::string& path, bool probeSpace) {
    if (path.empty()) return "No file was named.";
    std::error_code ec;
    const fs::path target(path);
    const fs::path dir = target.parent_path();
    if (!dir.empty() && !fs::is_directory(dir, ec)) return SaveFailure(ENOENT);
    const fs::file_status st = fs::status(target, ec);
    const bool exists = !ec && fs::exists(st);
    // Checked before the file is opened: opening a pipe to write waits for a reader.
    if (std::string refused = ReplaceRefusal(st); !refused.empty()) return refused;
#if defined(__unix__) || defined(__APPLE__)
    // Opened for appending, so that nothing of an existing file is lost.
    const int fd = OpenFile(path, O_WRONLY | O_APPEND | O_CLOEXEC | (exists ? 0 : O_CREAT | O_EXCL), 0600);
    if (fd < 0) return errno == EACCES || errno == EPERM ? "The file is read-only for you." : CreateFailure(errno, dir);
    int err = 0;
    if (probeSpace) {
        // The probe's bytes are not the file's: a regular file gets its length back.
        struct stat before {};
        const bool regular = ::fstat(fd, &before) == 0 && S_ISREG(before.st_mode);
        static const char block[65536] = {};
        if (WriteSome(fd, path, block, sizeof block) < 0 || ::fsync(fd) != 0) err = errno;
        if (regular && ::ftruncate(fd, before.st_size) != 0 && err == 0) err = errno;
    }
    ::close(fd);
    if (!exists) ::unlink(path.c_str());
    // EINVAL: a file system that does not sync.
    return err != 0 && err != EINVAL ? SaveFailure(err) : std::string();
#else
    (void)probeSpace;
    return std::string();
#endif
}

namespace {

// Where a save (or a file filled by another writer) goes, and how its temporary file is made.
struct SavePlan {
    fs::path Target;  // the file replaced: a symbolic link followed to the file it names
    fs::path Dir;
    std::string Stem;        // of the temporary file's name, cut to fit the folder's limit
    bool StemWhole = true;   // not cut: leftovers of killed saves of the same target are known
    bool KeepPerms = false;  // the new file takes the old one's permissions
    fs::perms Perms{};
    std::string Reason;  // why the target may not be replaced; "" when it may
};

SavePlan PlanSave(const std::string& path) {
    SavePlan plan;
    if (!ResolveSaveTarget(path, plan.Target)) {
        plan.Reason = SaveFailure(ELOOP);
        return plan;
    }
    plan.Dir = plan.Target.parent_path();
    std::error_code ec;
    // The new file gets the old one's permissions, or those of any newly created file.
    const fs::file_status old = fs::status(plan.Target, ec);
    const bool exists = !ec && fs::exists(old);
    // A folder, a pipe, a device or a file nobody may write is kept, whoever saves.
    if (exists) plan.Reason = ReplaceRefusal(old);
    if (!plan.Reason.empty()) return plan;
    // The rename would replace a file the user may not write without asking it: ask first.
    if (exists) {
        if (int err = WriteAccess(plan.Target.string())) {
            plan.Reason = err == EACCES || err == EPERM ? "The file is read-only for you." : SaveFailure(err);
            return plan;
        }
    }
    plan.Perms = old.permissions();
    plan.KeepPerms = exists && plan.Perms != fs::perms::unknown;
    // "." + name + ".%016llx" + ".tmp": the name is cut so that the whole fits the folder's limit.
    constexpr size_t kTempExtra = 1 + 1 + kTempHexDigits + 4;
    plan.Stem = plan.Target.filename().string();
    const size_t nameMax = NameMax(plan.Dir);
    // A name cut to fit could be another target's cut name too: its leftovers are not known as ours.
    plan.StemWhole = plan.Stem.size() + kTempExtra <= nameMax;
    if (!plan.StemWhole) plan.Stem.resize(nameMax > kTempExtra ? nameMax - kTempExtra : 0);
    return plan;
}

// Makes the temporary file of a plan under a fresh name, holding `bytes` (synced with `sync`); false with
// the reason in `reason` (the temporary file removed).
bool MakeTempFile(const SavePlan& plan, std::string_view bytes, bool sync, fs::path& temp, std::string& reason) {
    thread_local std::mt19937_64 rng{std::random_device{}()};
    int err = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = TempFileName(plan.Dir, plan.Stem, static_cast<unsigned long long>(rng()));
        const TempWrite written = WriteTempFile(temp, bytes, plan.KeepPerms ? &plan.Perms : nullptr, sync, err);
        if (written == TempWrite::Exists) continue;
        if (written == TempWrite::Written) return true;
        std::error_code ec;
        fs::remove(temp, ec);
        reason = CreateFailure(err, plan.Dir);
        return false;
    }
    reason = SaveFailure(err ? err : EEXIST);
    return false;
}

// Renames a whole temporary file over the plan's target and, written durably, syncs the folder.
FileWriteResult MoveIntoPlace(const SavePlan& plan, const fs::path& temp, Replace how = Replace::Durably) {
    FileWriteResult result;
    std::error_code ec;
    fs::rename(temp, plan.Target, ec);
    if (ec) {
        const int err = ec.value();
        fs::remove(temp, ec);
        result.Reason = CreateFailure(err, plan.Dir);
        return result;
    }
    // The new file is in place. It survives a power loss only once the folder's new entry is
    // synced; a failed sync is tried once more, and a second failure is told, not hidden.
    result.Written = true;
    if (how == Replace::Quickly) return result;
    if (plan.StemWhole) RemoveLeftoverTempFiles(plan.Dir, plan.Stem);
    int syncErr = SyncFolder(plan.Dir);
    if (syncErr != 0) syncErr = SyncFolder(plan.Dir);
    result.Durable = syncErr == 0;
    if (syncErr != 0) result.Reason = "The folder could not be synced: " + SystemText(syncErr);
    return result;
}

}  // namespace

FileWriteResult WriteFileAtomically(const std::string& path, std::string_view bytes, Replace how) {
    const SavePlan plan = PlanSave(path);
    FileWriteResult result;
    result.Reason = plan.Reason;
    fs::path temp;
    if (!result.Reason.empty() || !MakeTempFile(plan, bytes, how == Replace::Durably, temp, result.Reason))
        return result;
    return MoveIntoPlace(plan, temp, how);
}

ReplacementFile::ReplacementFile(const std::string& path) {
    const SavePlan plan = PlanSave(path);
    reason_ = plan.Reason;
    fs::path temp;
    if (!reason_.empty() || !MakeTempFile(plan, {}, true, temp, reason_)) return;
    path_ = temp.string();
    target_ = plan.Target.string();
}

ReplacementFile::~ReplacementFile() { Discard(); }

FileWriteResult ReplacementFile::PutInPlace() {
    FileWriteResult result;
    if (path_.empty()) {
        result.Reason = reason_;
        return result;
    }
    // The plan again: what stands at the target may have changed while the file was written.
    const SavePlan plan = PlanSave(target_);
    result.Reason = plan.Reason;
#if defined(__unix__) || defined(__APPLE__)
    // The data reach the disk before the name does.
    if (result.Reason.empty()) {
        int err = 0;
        const int fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0 || ::fsync(fd) != 0) err = errno;
        if (fd >= 0) ::close(fd);
        if (err != 0 && err != EINVAL) result.Reason = SaveFailure(err);
    }
#endif
    if (!result.Reason.empty()) {
        Discard();
        return result;
    }
    const fs::path temp = path_;
    path_.clear();
    return MoveIntoPlace(plan, temp);
}

void ReplacementFile::Discard() {
    if (path_.empty()) return;
    std::error_code ec;
    fs::remove(path_, ec);
    path_.clear();
}

// ---------------------------------------------------------------------------------------------------
// The per-process cache of profile documents

namespace {

struct FileStamp {
    bool Exists = false;
    std::uintmax_t Size = 0;
    fs::file_time_type Time{};
    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const std::string& path) {
    FileStamp st;
    std::error_code ec;
    fs::path p(path);
    if (!fs::is_regular_file(p, ec)) return st;
    st.Size = fs::file_size(p, ec);
    if (ec) return st;
    st.Time = fs::last_write_time(p, ec);
    if (ec) return st;
    st.Exists = true;
    return st;
}

struct CachedProfile {
    ProfileDocument Doc;
    FileStamp Stamp;
    bool Dirty = false;
};

struct ProfileCache {
    std::mutex Lock;
    std::map<std::string, CachedProfile> Files;  // by normalized absolute path
};

void ResetProfileCache();

ProfileCache& Cache() {
    static ProfileCache cache;
    static const bool registered = (RegisterGlobalReset(&ResetProfileCache), true);
    (void)registered;
    return cache;
}

void ResetProfileCache() {
    ProfileCache& c = Cache();
    std::lock_guard<std::mutex> guard(c.Lock);
    c.Files.clear();
}

// One spelling per file, so that "a/../b.brv" and "b.brv" share a document.
std::string CacheKey(const std::string& file) {
    std::error_code ec;
    fs::path abs = fs::absolute(fs::path(file), ec);
    return ec ? file : abs.lexically_normal().string();
}

// The cached document of the file, (re)loaded unless it is current or holds unflushed writes.
CachedProfile& Load(ProfileCache& cache, const std::string& key) {
    auto it = cache.Files.find(key);
    if (it != cache.Files.end() && it->second.Dirty) return it->second;
    FileStamp st = StampOf(key);
    if (it != cache.Files.end() && it->second.Stamp == st) return it->second;
    CachedProfile entry;
    entry.Stamp = st;
    std::string bytes;
    if (st.Exists && ReadFileBytes(key, bytes)) entry.Doc = ProfileDocument::Parse(TextFileToUtf8(bytes));
    return cache.Files.insert_or_assign(key, std::move(entry)).first->second;
}

}  // namespace

std::string GetProfileString(const std::string& section, const std::string& key, const std::string& defaultValue,
                             const std::string& file, bool* found) {
    ProfileCache& cache = Cache();
    std::lock_guard<std::mutex> guard(cache.Lock);
    std::string value;
    bool hit = Load(cache, CacheKey(file)).Doc.Get(section, key, value);
    if (found) *found = hit;
    return hit ? value : defaultValue;
}

void WriteProfileString(const std::string& section, const std::string& key, const std::string& value,
                        const std::string& file) {
    ProfileCache& cache = Cache();
    std::lock_guard<std::mutex> guard(cache.Lock);
    CachedProfile& entry = Load(cache, CacheKey(file));
    entry.Doc.Set(section, key, std::string_view(value.c_str()));  // a C string: cut at NUL
    entry.Dirty = true;
}

bool FlushProfile(const std::string& file) {
    ProfileCache& cache = Cache();
    std::lock_guard<std::mutex> guard(cache.Lock);
    std::string key = CacheKey(file);
    auto it = cache.Files.find(key);
    if (it == cache.Files.end() || !it->second.Dirty) return true;
    // A file written but not synced is in place all the same: its writes are no longer pending.
    if (!WriteFileAtomically(key, Utf8ToWindows1252(it->second.Doc.Serialize()))) {
        cache.Files.erase(it);
        return false;
    }
    it->second.Dirty = false;
    it->second.Stamp = StampOf(key);
    return true;
}

}  // namespace brv
