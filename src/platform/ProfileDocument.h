#pragma once
// Profile-format ("INI") files, read and written by the rules of the Windows profile functions.
//
//   [Section]
//   key=value
//
// Lookup rules: section and key names compare without regard to ASCII case, blanks (spaces and tabs)
// around them ignored; the value is the text after the first "=", blanks around it dropped and then
// one pair of enclosing quotes ("..." or '...') dropped; lines whose first non-blank character is ";"
// are comments; the first section of a name, and in it the first key of a name, wins. A line that
// starts with "[" is a section header (the name runs to the first "]"); lines above the first header
// belong to no section and are never found. Lines without "=" are kept but are not keys.
//
// Setting a key replaces the first matching line by "key=value" (the key keeps its spelling in the
// file) or appends the line after the last non-blank line of the section; a missing section is
// appended at the end of the document. Every other line is kept byte for byte, so a document parsed
// and serialized again is identical (line ends become CR LF).
//
// Text inside the program is UTF-8. Design files are Windows-1252 on disk (a file a text editor saved
// as UTF-8 after a byte-order mark reads too): use the conversions of platform/Windows1252.h, or the
// file calls at the bottom, which do it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brv {

class ProfileDocument {
public:
    ProfileDocument();

    // Splits the text into lines ended by CR LF, LF or a CR alone.
    static ProfileDocument Parse(std::string_view text);
    // A document for reading one section only: the key lines of the first section of that name, the
    // first line of each key name. Memory grows with the keys kept, never with the lines passed over
    // (a hostile file of millions of headers or blank lines costs nothing but the time to scan it).
    // Get finds what Parse would find in that section; Serialize gives only the lines kept. What it
    // passes over in the section is told by PassedOverLines.
    static ProfileDocument ParseSection(std::string_view text, std::string_view section);
    // The same from a file's bytes (Windows-1252, or UTF-8 after its byte-order mark), each line read as
    // TextLineToUtf8 reads it: a kept line of a marked file that is not UTF-8 is told too.
    static ProfileDocument ParseFileSection(std::string_view bytes, std::string_view section);
    // The lines Parse and the section readers have read so far, in every document: tests count the
    // work of reading a file by it (each line once, however many lines or keys the file holds).
    static inline int64_t LinesRead = 0;
    // The documents Parse and the section readers have made so far: tests count by it that a file is
    // parsed once where it is read (a design opened is one document, whatever reads its values).
    static inline int64_t Parses = 0;

    // The value of the key; false when the section or the key is missing.
    bool Get(std::string_view section, std::string_view key, std::string& value) const;
    // A section or key name as the document compares names: trimmed, A-Z folded to a-z.
    static std::string FoldedName(std::string_view name);
    // Every key name of the section (the first section of that name), as Get compares names: trimmed,
    // A-Z folded to a-z; in no particular order.
    void ForEachKey(std::string_view section, const std::function<void(std::string_view key)>& visit) const;

    // What reading one section (ParseSection) passes over in it, or reads otherwise than the file
    // says, for a reader that names it: a key given again with another value (the first is found), a
    // line that is no key line for want of a "=" (not a blank line, a comment or a header), the header
    // of a second section of the name (whose lines are not read), and a key line of a file marked as
    // UTF-8 that is read as Windows-1252 (ParseFileSection). Every one is counted; the first
    // kPassedOverKept are kept, in the order of the file, each text cut after at most kPassedOverBytes
    // at the start of a character (enough to name it), so that a hostile file costs little memory for
    // them.
    enum class Passed { KeyAgain, NoValue, SectionAgain, NotUtf8 };
    struct PassedOver {
        Passed Why = Passed::NoValue;
        std::string Line;   // the line as it is read
        std::string Key;    // the key it gives again, or of the line read as Windows-1252; "" otherwise
        std::string Value;  // the value of that line
        std::string Found;  // the value the key's first line gives, which is found
    };
    static constexpr size_t kPassedOverKept = 10;
    static constexpr size_t kPassedOverBytes = 256;
    const std::vector<PassedOver>& PassedOverLines() const { return passedOver_; }
    size_t PassedOverCount() const { return passedOverCount_; }
    // Replaces or appends the key. A name the file cannot hold (a line break or NUL; "]" in a section
    // name; "=", or a leading ";" or "[", in a key name) raises error 5 and changes nothing. CR and LF
    // in the value become blanks; a value with blanks around it or in enclosing quotes is written in
    // double quotes, so that it reads back as it was given.
    void Set(std::string_view section, std::string_view key, std::string_view value);

    // The lines, each ended by CR LF.
    std::string Serialize() const;

private:
    struct Section {
        std::string Header;  // the raw header line; empty for the lines above the first header
        std::vector<std::string> Lines;
        std::unordered_map<std::string, size_t> Keys;  // folded key name -> first line of that key
    };
    Section& AddSection(std::string header);
    static void IndexLine(Section& s, size_t line);

    void PassOver(Passed why, std::string_view line, std::string_view key = {}, std::string_view value = {},
                  std::string_view found = {});
    // ParseSection, each line of `text` read by `decode`, which says whether it read it otherwise.
    template <class Decode>
    static ProfileDocument ScanSection(std::string_view text, std::string_view section, Decode&& decode);

    std::vector<Section> sections_;                      // [0] holds the lines above the first header
    std::unordered_map<std::string, size_t> sectionOf_;  // folded name -> first section of that name
    std::vector<PassedOver> passedOver_;
    size_t passedOverCount_ = 0;
};

// Whole-file helpers. ReadFileBytes is false when the file is missing or unreadable. WriteFileAtomically
// writes a temporary file in the same folder and renames it over the target, so a reader sees either
// the old or the new file; not Written (and the target untouched) on failure. The temporary file has
// the old file's permissions before any byte is written; the file and then its folder are synced, so
// a save reported Durable survives a power loss. A symbolic link at the target is followed to the
// file it names, even one that does not exist yet; a loop of links is a failure.
bool ReadFileBytes(const std::string& path, std::string& bytes);

// A whole-file read that tells why it failed. A file of more than `maxBytes` is refused at once,
// before it is read.
struct FileReadResult {
    bool Read = false;
    std::string Reason;  // why not, one sentence for the user ("" when read)
    explicit operator bool() const { return Read; }
};
FileReadResult ReadFileBytesLimited(const std::string& path, std::string& bytes, std::uintmax_t maxBytes);

// What a save did. Written: the new file is in place (the old one is gone). Durable: the folder's
// entry was synced too, so the new file survives a power loss. Reason says why a save failed, or
// why a written file is not durable; it is one sentence for the user.
struct FileWriteResult {
    bool Written = false;
    bool Durable = false;
    std::string Reason;
    explicit operator bool() const { return Written; }
};
// A target that ReplaceRefusal keeps (a folder, no file on a disk, a file nobody may write) or this
// user may not write (another user's file in a shared folder) is not replaced: the rename would not
// ask it. The temporary file's name (".NAME.<16 hex digits>.tmp") fits the folder's name
// limit whatever the target's length. A save that is written removes the temporary files that killed
// saves of the same target left beside it (regular files of exactly that form; not when the name had
// to be cut). A failed sync of the folder after the rename is tried once more; the result is then
// Written but not Durable.
//
// Replace::Quickly puts the file in place whole in the same way, but syncs neither the file nor the
// folder and looks for no leftovers (the result is never Durable): for a tool that writes thousands of
// files into one folder, where each sync and each look through the folder would cost more than the
// file, and a power loss costs only a run again.
enum class Replace { Durably, Quickly };
FileWriteResult WriteFileAtomically(const std::string& path, std::string_view bytes, Replace how = Replace::Durably);

// A file that another writer fills by its name (a printed PDF file), made beside the file it replaces
// and put in its place only once whole, as a save is: until then the file that stood there stays as
// it was, and a writer that fails leaves it so. The new file is made as a save makes its temporary
// file (the same refusals, the old file's permissions, a name of the same form), empty.
class ReplacementFile {
public:
    explicit ReplacementFile(const std::string& path);
    // A file neither put in place nor discarded is removed.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Where the writer writes; "" when the file could not be made (Reason says why, as a save's).
    const std::string& Path() const { return path_; }
    const std::string& Reason() const { return reason_; }
    // Puts the written file in place of the one it replaces (its data synced first, the folder's entry
    // after), as a save does; not Written, and the new file removed, when it cannot be.
    FileWriteResult PutInPlace();
    // Removes the new file; the file it was to replace stays as it was.
    void Discard();

private:
    std::string path_;
    std::string target_;
    std::string reason_;
};

// Why what stands at `path` may not be replaced by a file written there, whoever writes it (root
// too): a folder is in the way; it is not a file on a disk (a pipe, a device, a socket: an open
// refuses it as well, and a save would leave a regular file in its place, or a print wait for a
// reader or write into the device); the file is read-only (no write bit, for every user). "" when
// nothing stands there or a file that may be replaced. A symbolic link is followed. The one check of
// every writer: a save (WriteFileAtomically, and so a profile flush and the settings store) and a
// printed PDF file (FileWriteProblem).
std::string ReplaceRefusal(const std::string& path);

// Whether two names lead to one file: the same name, another path to it, a symbolic link to it or a
// hard link of it. False when either names nothing. A file written at one of them (a save, a printed
// PDF file) would replace the other's content, so a writer that must keep a file asks this first.
bool SameFile(const std::string& a, const std::string& b);

// Why a file written in place by another writer (a printed PDF file) could not be written, in the
// words of a failed save: the folder is missing, ReplaceRefusal, the user may not write it. With
// `probeSpace`, a block written to the end of the file tells a full disk. "" when no cause is found.
// An existing file keeps its content; a file the probe creates is removed again.
std::string FileWriteProblem(const std::string& path, bool probeSpace);

// Why a write failed, for the user, in the words of a failed save (an errno value: "The disk is
// full." for ENOSPC); for a writer that writes no file of its own (standard output).
std::string WriteFailure(int err);

// A write past the process's limit on the size of a file ("ulimit -f", RLIMIT_FSIZE) raises
// SIGXFSZ, whose default action ends the process on the spot: the design in memory is lost and the
// temporary file of the save or print under way stays beside its target. Every program of the
// system calls this first at its start, so that such a write fails with EFBIG instead and is told
// as a failed save, the old file kept. The signal is caught by a handler that does nothing rather
// than ignored, so that a program started from this one has the default again.
void MakeWritesPastTheFileSizeLimitFail();

// Test seams: stand-ins for the system calls whose failures a save cannot provoke on demand (a test
// runs as root, who may write any file; a folder's sync fails only on a failing disk; a write fails
// for want of room only on a full disk; a folder refuses a new file of its own only where the system
// makes it so). Each gives 0 or an errno value; an empty function restores
// the system call. SetFileWrite is asked before each write of a save's temporary file and of the
// probe of FileWriteProblem: an errno value fails that write with it.
void SetWriteAccessCheck(std::function<int(const std::string& file)> check);
void SetFolderSync(std::function<int(const std::string& folder)> sync);
void SetFileWrite(std::function<int(const std::string& file)> write);
// SetFileOpen is asked before a file is made or opened to be written or read whole: a save's
// temporary file (and so a printed PDF file), the file the probe of FileWriteProblem opens, a file
// ReadFileBytes or ReadFileBytesLimited reads. An errno value fails that open with it.
void SetFileOpen(std::function<int(const std::string& file)> open);

// The profile calls over a per-process cache: one document per file path (Windows-1252 on disk).
//
// When the disk is touched:
// - A read or write first loads the file into the cache. A cached document with no unflushed writes is
//   loaded again whenever the file's size or modification time differ from when it was read, so a file
//   changed by someone else (or deleted) is seen. A missing file reads as an empty document.
// - WriteProfileString changes only the cached document; GetProfileString sees the change at once.
// - FlushProfile writes the document with one atomic write. Writes that are never flushed are lost when
//   the process ends; a design-file writer writes its keys, then flushes once.
// - When the flush fails, the cached document is dropped with its unflushed writes, so none of them
//   can resurface in a later read or flush.

// The value of the key, or `defaultValue` when the file, the section or the key is missing. `found`
// (optional) tells whether the key was there; the number of characters copied is the result's size.
std::string GetProfileString(const std::string& section, const std::string& key, const std::string& defaultValue,
                             const std::string& file, bool* found = nullptr);
// Sets the key in the cached document of the file (created empty when the file does not exist). The
// value is cut before a NUL character, as the Windows call takes a C string.
void WriteProfileString(const std::string& section, const std::string& key, const std::string& value,
                        const std::string& file);
// Writes the cached document of the file when it holds unflushed writes. True when there was nothing to
// write or the write succeeded.
bool FlushProfile(const std::string& file);

}  // namespace brv
