// The file commands as a state machine over the scripted dialogs and message boxes, and the
// recent-file list.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <functional>
#include <vector>

#include "AppTestSupport.h"
#include "BoundSocket.h"
#include "Designs.h"
#include "DeviceNode.h"
#include "app/FileHandlerCommands.h"
#include "app/MainCommands.h"
#include "model/Codes.h"
#include "model/claDataContainer.h"
#include "platform/MsgBox.h"
#include "platform/ProfileDocument.h"
#include "platform/StatusText.h"

namespace brv::test {
namespace {

class FileCommandsTest : public AppFixture {
protected:
    claFileHandler& H() { return FileHandler(); }
    const std::string kQuestion = "Save Changes to ";
    std::string Question(const std::string& name) { return kQuestion + name + " before closing?\n"; }
};

TEST_F(FileCommandsTest, NewNamesDesignsInTurnAndAsksBeforeDroppingChanges) {
    EXPECT_EQ(H().FileNew(&Host), 0);
    EXPECT_EQ(H().OpenFileName, "Design1.brv");
    EXPECT_EQ(Host.Caption, "Brevant 2002 NW -- Design1.brv");
    // Cancel at the question changes nothing.
    H().SaveNeeded = true;
    Boxes().Answer(vbCancel);
    EXPECT_EQ(H().FileNew(&Host), vbCancel);
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_EQ(Boxes().Boxes[0].Prompt, Question("Design1.brv"));
    EXPECT_EQ(Boxes().Boxes[0].Buttons, vbYesNoCancel + vbQuestion);
    EXPECT_EQ(Boxes().Boxes[0].Title, "Brevant 2002");
    EXPECT_EQ(Boxes().Beeps, 1);
    EXPECT_EQ(H().OpenFileName, "Design1.brv");
    EXPECT_TRUE(H().SaveNeeded);
    Boxes().Answer(vbNo);
    EXPECT_EQ(H().FileNew(&Host), vbNo);
    EXPECT_EQ(H().OpenFileName, "Design2.brv");
    EXPECT_FALSE(H().SaveNeeded);
}

// A design made from the start dialog has no file name until it is saved: every command that asks
// the save question names it as the new design (before, "Save Changes to  before closing?").
TEST_F(FileCommandsTest, TheSaveQuestionNamesADesignThatHasNoFileNameYet) {
    const std::function<int16_t()> commands[] = {
        [&] { return H().FileNew(&Host); }, [&] { return H().FileOpen(&Host); },
        [&] { return H().FileRecentOpen(&Host, 0); }, [&] { return H().FileEnd(&Host, 0); }};
    for (const auto& command : commands) {
        Boxes().Reset();
        ASSERT_EQ(H().OpenFileName, "");
        H().SaveNeeded = true;
        Boxes().Answer(vbCancel);
        EXPECT_EQ(command(), vbCancel);
        ASSERT_EQ(Boxes().Boxes.size(), 1u);
        EXPECT_EQ(Boxes().Boxes[0].Prompt, Question("the new design"));
    }
}
TEST_F(FileCommandsTest, YesSavesANewDesignThroughSaveAsAndAFailedSaveKeepsTheDesign) {
    OneSectionBuilding();
    H().FileNew(&Host);
    H().SaveNeeded = true;
    // Yes on a design never saved shows the save dialog; its Cancel stops the command.
    Boxes().Answer(vbYes);
    Services().Dialogs.SaveAnswers = {""};
    EXPECT_EQ(H().FileNew(&Host), vbCancel);
    EXPECT_EQ(H().OpenFileName, "Design1.brv");
    EXPECT_TRUE(H().SaveNeeded);
    // Yes, then a name: saved under the name with ".brv" added, then the new design.
    Boxes().Answer(vbYes);
    Services().Dialogs.SaveAnswers = {Path("mine")};
    EXPECT_EQ(H().FileNew(&Host), vbYes);
    EXPECT_EQ(claFileHandler::FileVersion(Path("mine.brv")), -11);
    EXPECT_EQ(H().OpenFileName, "Design2.brv");
    EXPECT_EQ(H().RecentFileSlot(0), Path("mine.brv"));
    EXPECT_EQ(Services().Dialogs.Requests.back().Filter, "Design (*.brv)|*.brv");
}

TEST_F(FileCommandsTest, OpenRefusesNonDesignFilesAndComesBackToTheDialog) {
    OneSectionBuilding();
    H().SaveData(&Host, Path("good.brv"));
    Put(Path("notes.brv"), "[Brevant]\r\nProjName=x\r\n");
    H().FileNew(&Host);
    H().SaveNeeded = true;
    Boxes().Answer(vbNo);
    Services().Dialogs.OpenAnswers = {Path("notes.brv"), Path("good.brv")};
    EXPECT_EQ(H().FileOpen(&Host), vbNo);
    ASSERT_EQ(Boxes().Boxes.size(), 2u);
    // What the refusal means to the user first; the key stays as the detail.
    EXPECT_EQ(Boxes().Boxes[1].Prompt, "Unable to Open file " + Path("notes.brv") +
                                           "\nThe file is not a design saved by Brevant 2002, or it is damaged."
                                           "\nDetail: its FileVarify key is missing or 0.");
    EXPECT_EQ(H().OpenFileName, Path("good.brv"));
    EXPECT_EQ(Host.Caption, "Brevant 2002 NW -- " + Path("good.brv"));
    EXPECT_EQ(H().RecentFileSlot(0), Path("good.brv"));
    EXPECT_EQ(Host.Items[0], "&1   " + claFileHandler::TruncatedName(Path("good.brv")));
    EXPECT_FALSE(H().SaveNeeded);
    EXPECT_EQ(StatusText(kStatusPanelText), "Ready");

    // No, then Cancel in the dialog: nothing is loaded and the design stays unsaved.
    H().SaveNeeded = true;
    Boxes().Answer(vbNo);
    Services().Dialogs.OpenAnswers = {""};
    EXPECT_EQ(H().FileOpen(&Host), vbNo);
    EXPECT_TRUE(H().SaveNeeded);
    EXPECT_EQ(H().OpenFileName, Path("good.brv"));
}

TEST_F(FileCommandsTest, RecentFileThatIsGoneGivesTheMessageThenTheOpenDialog) {
    OneSectionBuilding();
    H().SaveData(&Host, Path("a.brv"));
    H().SetRecentFilesList(Path("gone.brv"));
    Services().Dialogs.OpenAnswers = {Path("a.brv")};
    EXPECT_EQ(H().FileRecentOpen(&Host, 0), 0);
    EXPECT_EQ(Boxes().Boxes[0].Prompt, "Unable to Open file " + Path("gone.brv") + "\nThe file does not exist.");
    EXPECT_EQ(H().OpenFileName, Path("a.brv"));
    EXPECT_EQ(H().RecentFileSlot(0), Path("a.brv"));
    EXPECT_EQ(H().RecentFileSlot(1), Path("gone.brv"));
}

TEST_F(FileCommandsTest, SaveAndSaveAs) {
    OneSectionBuilding();
    H().FileNew(&Host);
    // Save of a new design takes the name as typed, with ".brv" when it has no extension (the Open
    // dialog lists *.brv), and leaves the recent list alone.
    Services().Dialogs.SaveAnswers = {Path("other.dsg")};
    EXPECT_TRUE(H().FileSave(&Host));
    EXPECT_EQ(H().OpenFileName, Path("other.dsg"));
    H().FileNew(&Host);
    Services().Dialogs.SaveAnswers = {Path("plain")};
    EXPECT_TRUE(H().FileSave(&Host));
    EXPECT_EQ(Services().Dialogs.Requests.back().FileName, "Design2.brv");
    EXPECT_EQ(H().OpenFileName, Path("plain.brv"));
    EXPECT_EQ(claFileHandler::FileVersion(Path("plain.brv")), -11);
    EXPECT_FALSE(std::filesystem::exists(Path("plain")));
    EXPECT_EQ(H().RecentFileSlot(0), "");
    // A design with a file is saved without a dialog.
    size_t requests = Services().Dialogs.Requests.size();
    H().SaveNeeded = true;
    EXPECT_TRUE(H().FileSave(&Host));
    EXPECT_EQ(Services().Dialogs.Requests.size(), requests);
    EXPECT_FALSE(H().SaveNeeded);
    // Save As adds the extension and the recent entry.
    Services().Dialogs.SaveAnswers = {Path("x.brv.brv")};
    EXPECT_TRUE(H().FileSaveAs(&Host));
    EXPECT_EQ(H().OpenFileName, Path("x.brv"));
    EXPECT_EQ(H().RecentFileSlot(0), Path("x.brv"));
    struct Case {
        const char* In;
        const char* Out;
    };
    for (const Case& c : {Case{"a", "a.brv"}, Case{"a.brv", "a.brv"}, Case{"a.brv.brv", "a.brv"},
                          Case{"a.BRV", "a.BRV.brv"}, Case{"", ".brv"}})
        EXPECT_EQ(claFileHandler::CheckForExtraFileExtension(c.In), c.Out) << c.In;
}

TEST_F(FileCommandsTest, EndOfProgram) {
    OneSectionBuilding();
    H().FileNew(&Host);
    // Nothing to save: Exit ends at once; closing the window leaves the ending to the caller.
    EXPECT_EQ(H().FileEnd(&Host, 0), 0);
    EXPECT_EQ(Host.Ends, 1);
    EXPECT_EQ(H().FileEnd(&Host, 1), 0);
    EXPECT_EQ(Host.Ends, 1);
    EXPECT_TRUE(H().EndProgramFlag);
    H().SaveNeeded = true;
    Boxes().Answer(vbCancel);
    EXPECT_EQ(H().FileEnd(&Host, 0), vbCancel);
    EXPECT_FALSE(H().EndProgramFlag);
    Boxes().Answer(vbNo);
    EXPECT_EQ(H().FileEnd(&Host, 0), vbNo);
    EXPECT_EQ(Host.Ends, 2);
    // Yes on a design never saved, and the Save As cancelled: the program keeps running.
    Boxes().Answer(vbYes);
    Services().Dialogs.SaveAnswers = {""};
    EXPECT_EQ(H().FileEnd(&Host, 1), vbCancel);
    EXPECT_FALSE(H().EndProgramFlag);
    EXPECT_TRUE(H().SaveNeeded);
    Boxes().Answer(vbYes);
    Services().Dialogs.SaveAnswers = {Path("end")};
    EXPECT_EQ(H().FileEnd(&Host, 1), vbYes);
    EXPECT_TRUE(H().EndProgramFlag);
    EXPECT_FALSE(H().SaveNeeded);
    EXPECT_EQ(Host.Ends, 2);
}

TEST_F(FileCommandsTest, RecentListKeepsFourNewestAndSurvivesTheRun) {
    for (const char* name : {"/d/a.brv", "/d/b.brv", "/d/c.brv", "/d/d.brv"}) H().SetRecentFilesList(name);
    // Item 3 comes to the top; the others move down; item 4 stays.
    H().SetRecentFilesList("/d/b.brv");
    EXPECT_EQ(H().RecentFileSlot(0), "/d/b.brv");
    EXPECT_EQ(H().RecentFileSlot(1), "/d/d.brv");
    EXPECT_EQ(H().RecentFileSlot(2), "/d/c.brv");
    EXPECT_EQ(H().RecentFileSlot(3), "/d/a.brv");
    // Case counts; a fifth file pushes the oldest out.
    H().SetRecentFilesList("/d/B.brv");
    EXPECT_EQ(H().RecentFileSlot(3), "/d/c.brv");
    // Kept between runs.
    ReleaseFileHandler();
    EXPECT_EQ(H().RecentFileSlot(0), "/d/B.brv");
    EXPECT_EQ(H().RecentFileSlot(3), "/d/c.brv");
    H().UndateRecentFileMenu(&Host);
    EXPECT_EQ(Host.Items[1], "&2   /d/b.brv");
    // An "&" of a file name is doubled, so that the menu shows it instead of taking it for the
    // item's access key.
    H().SetRecentFilesList("/d/R&D/a&b.brv");
    H().UndateRecentFileMenu(&Host);
    EXPECT_EQ(Host.Items[0], "&1   /d/R&&D/a&&b.brv");
    // Shortened after the leftmost separator among the last 30 characters but one; a name longer
    // than that keeps its last 30 characters.
    std::string p38 = "/ab/cdefghijklm/opqrstu/wxyz0123456.brv";
    p38.erase(0, 1);  // 38 characters, separators at positions 3, 15 and 23
    EXPECT_EQ(claFileHandler::TruncatedName(std::string(30, 'x')), std::string(30, 'x'));
    EXPECT_EQ(claFileHandler::TruncatedName(p38), "../opqrstu/wxyz0123456.brv");
    EXPECT_EQ(claFileHandler::TruncatedName("/d/" + std::string(40, 'y') + ".brv"),
              "..." + std::string(26, 'y') + ".brv");
    ReleaseFileHandler();
    SetSettingsRoot(Path("empty"));
    RecordingHost fresh;
    H().UndateRecentFileMenu(&fresh);
    for (int16_t i = 0; i < 4; ++i) EXPECT_EQ(fresh.Items[i], "");
}

// The recent-file list that cannot be written is told once, as a failed save is, and the list in
// memory stands: the settings folder cannot be made (a file stands where it goes; root cannot make it
// either), the disk is full, the file size limit is reached, the folder takes no new file. The next
// run shows the list from before. Before, the list stayed as it was without a word.
TEST_F(FileCommandsTest, ARecentListThatCannotBeWrittenIsToldOnce) {
    const std::string file = "Marrowby, Inc/Brevant 2002/1.0.0/Recent Files.ini";
    H().SetRecentFilesList("/d/old.brv");
    ASSERT_EQ(Boxes().Boxes.size(), 0u);
    Put(Path("plain"), "not a folder");
    struct Case {
        const char* Name;
        std::string Root;
        std::function<void()> Break;
        std::string Reason;
    } cases[] = {
        {"a file in place of the folder", Path("plain") + "/config", [] {}, "The folder does not exist."},
        {"a full disk", Path("config"), [] { SetFileWrite([](const std::string&) { return ENOSPC; }); },
         "The disk is full."},
        {"the file size limit", Path("config"), [] { SetFileWrite([](const std::string&) { return EFBIG; }); },
         "The file would exceed the file size limit set for the program."},
        {"a folder that takes no new file", Path("config"),
         [] { SetFileOpen([](const std::string&) { return EACCES; }); }, "You may not write to this folder."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ReleaseFileHandler();
        SetSettingsRoot(c.Root);
        c.Break();
        Boxes().Reset();
        H().SetRecentFilesList("/d/new.brv");
        ASSERT_EQ(Boxes().Boxes.size(), 1u);
        EXPECT_EQ(Boxes().Boxes[0].Prompt,
                  "Unable to Save the list of recent files in " + c.Root + "/" + file + "\n" + c.Reason);
        EXPECT_EQ(Boxes().Boxes[0].Buttons, vbOKOnly);
        EXPECT_EQ(H().RecentFileSlot(0), "/d/new.brv");
        SetFileWrite({});
        SetFileOpen({});
        SetSettingsRoot(Path("config"));
        ReleaseFileHandler();
        EXPECT_EQ(H().RecentFileSlot(0), "/d/old.brv");
        EXPECT_EQ(H().RecentFileSlot(1), "");
    }
    // Through the Open command: the design opens, and the one message follows.
    OneSectionBuilding();
    H().SaveData(&Host, Path("good.brv"));
    H().SaveNeeded = false;
    Boxes().Reset();
    Services().Dialogs.OpenAnswers = {Path("good.brv")};
    SetFileWrite([](const std::string& f) { return f.find("Recent Files") != std::string::npos ? ENOSPC : 0; });
    H().FileOpen(&Host);
    EXPECT_EQ(H().OpenFileName, Path("good.brv"));
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_EQ(Boxes().Boxes[0].Prompt,
              "Unable to Save the list of recent files in " + Path("config") + "/" + file + "\nThe disk is full.");
    EXPECT_EQ(ErrorCount(), 0u);
}

// The Open and Save dialogs start in the folder of the design in use, else in that of the last design
// opened or saved (in this run, or in an earlier one through the recent list); a folder gone since is
// passed over, and with none known the dialog chooses.
TEST_F(FileCommandsTest, TheFileDialogsStartWhereTheDesignsAre) {
    OneSectionBuilding();
    for (const char* folder : {"earlier", "opened", "saved", "gone"}) std::filesystem::create_directories(Path(folder));
    const std::string earlier = Path("earlier"), opened = Path("opened"), saved = Path("saved");
    H().SaveData(&Host, Path("opened/shed.brv"));
    auto& dialogs = Services().Dialogs;
    auto startedIn = [&] {
        return dialogs.Requests.empty() ? std::string("(no dialog)") : dialogs.Requests.back().InitDir;
    };

    H().FileOpen(&Host);  // nothing known yet: cancelled
    EXPECT_EQ(startedIn(), "");
    // A design saved in an earlier run: the next run starts there.
    H().SetRecentFilesList(earlier + "/old.brv");
    ReleaseFileHandler();
    H().FileOpen(&Host);
    EXPECT_EQ(startedIn(), earlier);
    dialogs.OpenAnswers = {Path("opened/shed.brv")};
    H().FileOpen(&Host);
    H().FileSaveAs(&Host);  // the design in use
    EXPECT_EQ(startedIn(), opened);
    // A new design: where the last one was opened, then where it was saved.
    H().FileNew(&Host);
    H().FileOpen(&Host);
    EXPECT_EQ(startedIn(), opened);
    dialogs.SaveAnswers = {Path("saved/barn.brv")};
    H().FileSave(&Host);
    EXPECT_EQ(startedIn(), opened);
    H().FileNew(&Host);
    H().FileSaveAs(&Host);
    EXPECT_EQ(startedIn(), saved);
    // The folder of the design in use removed: the last folder known that still exists.
    dialogs.OpenAnswers = {Path("opened/shed.brv")};
    H().FileOpen(&Host);
    dialogs.SaveAnswers = {Path("gone/copy.brv")};
    H().FileSaveAs(&Host);
    std::filesystem::remove_all(Path("gone"));
    H().FileOpen(&Host);
    EXPECT_EQ(startedIn(), opened);
}

// A file refused in place of the design leaves the design, its results and its changed mark as they
// were, by each way a file is read in its place: Open (the dialog comes back, then is cancelled) and
// a recent file (then the Open dialog, cancelled). The save question, answered No once, is not asked
// again on the way; the next command asks it.
TEST_F(FileCommandsTest, ARefusedFileKeepsTheChangedDesignAndItsResults) {
    Put(Path("corrupt.brv"), "[Brevant]\r\nFileVarify=-11\r\nStructureIndex=9\r\n");
    QuietMainWindow window;
    FileHandlerCommands files(&Host);
    MainCommands commands(window, files);
    // The file is refused twice either way: picked twice in the dialog, or listed and then picked.
    const std::string corrupt = Path("corrupt.brv");
    struct Way {
        const char* Name;
        std::function<void()> Read;
        std::deque<std::string> Picked;
    };
    const Way ways[] = {
        {"Open", [&] { commands.OpenDesign(); }, {corrupt, corrupt, ""}},
        {"a recent file", [&] { commands.OpenRecent(0); }, {corrupt, ""}},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.Name);
        OneSectionBuilding();
        DataContainer().SetProjName("Gable");
        DataContainer().MWFRSCalculationsFlag = true;
        ASSERT_TRUE(DataContainer().SaveNeeded());
        H().SetRecentFilesList(corrupt);
        Boxes().Reset();
        Boxes().Answer(vbNo);
        Services().Dialogs.OpenAnswers = way.Picked;
        way.Read();
        EXPECT_EQ(DataContainer().ProjName(), "Gable");
        EXPECT_TRUE(DataContainer().MWFRSCalculationsFlag);
        EXPECT_TRUE(DataContainer().SaveNeeded());
        ASSERT_EQ(Boxes().Boxes.size(), 3u) << Boxes().Boxes.back().Prompt;
        EXPECT_EQ(Boxes().Boxes[0].Prompt, Question("the new design"));  // no file name yet
        for (size_t i : {1, 2})
            EXPECT_EQ(Boxes().Boxes[i].Prompt,
                      "Unable to Open file " + corrupt + "\nStructureIndex: structure kind 9 is not one of 0 to 4");
        // Exit asks; Cancel keeps the program.
        Boxes().Reset();
        Boxes().Answer(vbCancel);
        EXPECT_FALSE(commands.Exit());
        ASSERT_EQ(Boxes().Boxes.size(), 1u);
        EXPECT_EQ(Boxes().Boxes[0].Prompt, Question("the new design"));  // no file name yet
    }
    EXPECT_EQ(window.Ends, 0);
    EXPECT_EQ(ErrorCount(), 0u);
}

// Without a design (the start dialog cancelled) there is nothing to save or print: Save, Save As and
// Print say so and neither ask for a file or a printer nor write anything; an option switched
// meanwhile asks no save question when the program ends. Before, Save reported error 91 of SaveData
// and Print printed a report of a wind speed of 0.
TEST_F(FileCommandsTest, WithoutADesignNothingIsSavedOrPrinted) {
    QuietMainWindow window;
    FileHandlerCommands files(&Host);
    MainCommands commands(window, files);
    ASSERT_EQ(DataContainer().CurrentStructData(), nullptr);
    Services().Dialogs.SaveAnswers = {Path("nothing.brv"), Path("nothing.brv")};
    Services().Dialogs.PrinterAnswers.push_back(PrinterChoice{});
    commands.Save();
    commands.SaveAs();
    commands.Print();
    const std::string save =
        "There is no design to save. Start a design with File > New Design, or open one with "
        "File > Open Design.";
    const std::string print =
        "There is no design to print. Start a design with File > New Design, or open one "
        "with File > Open Design.";
    ASSERT_EQ(Boxes().Boxes.size(), 3u);
    EXPECT_EQ(Boxes().Boxes[0].Prompt, save);
    EXPECT_EQ(Boxes().Boxes[1].Prompt, save);
    EXPECT_EQ(Boxes().Boxes[2].Prompt, print);
    EXPECT_EQ(Boxes().Boxes[2].Buttons, vbOKOnly | vbInformation);
    EXPECT_EQ(Services().Dialogs.SaveAnswers.size(), 2u);
    EXPECT_EQ(Services().Dialogs.PrinterAnswers.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(Path("nothing.brv")));
    EXPECT_TRUE(Services().Dialogs.Printed.empty());

    commands.OptionCommand(kStatusPanelUnits, 1);
    Boxes().Reset();
    EXPECT_TRUE(commands.Exit());
    EXPECT_TRUE(Boxes().Boxes.empty()) << Boxes().Boxes[0].Prompt;
    EXPECT_EQ(window.Ends, 1);
    EXPECT_EQ(ErrorCount(), 0u);
}

// The status bar says what the program does while a file is written, and "Ready" again on every way
// out: also after a save the file's folder refuses, read-only or missing (before, "Saving File - ..."
// stayed).
TEST_F(FileCommandsTest, TheStatusBarIsReadyAfterARefusedSave) {
    OneSectionBuilding();
    Save("design.brv");
    H().OpenFileName = Path("design.brv");
    Services().Status.History.clear();
    SetWriteAccessCheck([](const std::string&) { return EACCES; });
    EXPECT_FALSE(H().FileSave(&Host));
    SetWriteAccessCheck(nullptr);
    Services().Dialogs.SaveAnswers = {Path("missing/design.brv")};
    EXPECT_FALSE(H().FileSaveAs(&Host));
    ASSERT_EQ(Boxes().Boxes.size(), 2u);
    const auto& history = Services().Status.History;
    for (const std::string& file : {Path("design.brv"), Path("missing/design.brv")}) {
        SCOPED_TRACE(file);
        const auto saving =
            std::find(history.begin(), history.end(), std::make_pair(int(kStatusPanelText), "Saving File - " + file));
        ASSERT_NE(saving, history.end());
        ASSERT_NE(saving + 1, history.end());
        EXPECT_EQ(*(saving + 1), std::make_pair(int(kStatusPanelText), std::string("Ready")));
    }
    EXPECT_EQ(StatusText(kStatusPanelText), "Ready");
}

// A save replaces a file on a disk and nothing else: a pipe, a device (a node the test makes in its
// folder, behind a link named as a design) and a socket are refused, through Save As and Save of the
// File menu, with the reason an open gives them, and each stays what it was; the design keeps its
// name and its changes. Before, each was replaced by a regular file and the save reported success
// (root's save through a link replaced the device itself).
TEST_F(FileCommandsTest, ASaveReplacesNothingButAFileOnADisk) {
    namespace fs = std::filesystem;
    QuietMainWindow window;
    FileHandlerCommands files(&Host);
    MainCommands commands(window, files);
    OneSectionBuilding();
    ASSERT_EQ(::mkfifo(Path("pipe.brv").c_str(), 0644), 0);
    const std::string noDevice = MakeDeviceNode(Path("device.node"));
    if (noDevice.empty()) fs::create_symlink(Path("device.node"), Path("device.brv"));
    const std::string sockPath = Path("socket.brv");
    BoundSocket sock(sockPath);
    ASSERT_TRUE(sock.Bound());
    const std::string kReason = "It is not a file on a disk.";
    struct Target {
        const char* Name;
        std::string Path;
        fs::file_type Type;  // after the save, of the link's target for the link
    };
    std::vector<Target> targets = {
        {"a pipe", Path("pipe.brv"), fs::file_type::fifo},
        {"a socket", sockPath, fs::file_type::socket},
    };
    if (noDevice.empty()) {
        targets.push_back({"a device", Path("device.brv"), fs::file_type::character});
        // The save goes near the device only when the one check refuses it.
        ASSERT_EQ(ReplaceRefusal(Path("device.brv")), kReason);
    }
    ASSERT_TRUE(DataContainer().SaveNeeded());
    const std::function<void()> commandsOf[] = {[&] { commands.SaveAs(); },
                                                [&] {
                                                    H().OpenFileName = Services().Dialogs.SaveAnswers.front();
                                                    Services().Dialogs.SaveAnswers.clear();
                                                    commands.Save();
                                                }};
    for (const Target& t : targets) {
        for (const auto& command : commandsOf) {
            SCOPED_TRACE(t.Name);
            Boxes().Reset();
            Host.Caption = "unchanged";
            Services().Dialogs.SaveAnswers = {t.Path};
            command();
            ASSERT_EQ(Boxes().Boxes.size(), 1u);
            EXPECT_EQ(Boxes().Boxes[0].Prompt, "Unable to Save file " + t.Path + "\n" + kReason);
            EXPECT_EQ(fs::status(t.Path).type(), t.Type);
            EXPECT_EQ(Host.Caption, "unchanged");
            EXPECT_TRUE(DataContainer().SaveNeeded());
        }
    }
    EXPECT_TRUE(!noDevice.empty() || fs::is_symlink(Path("device.brv")));
    // Nothing else was left in the folder (no temporary file), and an open gives the same reason.
    const long made = noDevice.empty() ? 2 : 0;  // the device and its link
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 3 + made);  // and config
    Boxes().Reset();
    EXPECT_FALSE(H().LoadData(&Host, Path("pipe.brv")));
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_EQ(Boxes().Boxes[0].Prompt, "Unable to Open file " + Path("pipe.brv") + "\n" + kReason);
    EXPECT_EQ(ErrorCount(), 0u);
    if (!noDevice.empty()) GTEST_SKIP() << "the device case: " << noDevice;
}

// Every design a save writes opens again. An Open refuses a file of more than 8 MiB, and only free
// text makes a design that large: a save whose file would pass that limit is refused with one message,
// the file in place kept byte for byte and the design still to be saved. A comment of 20,000
// characters on lines of its own saves and opens as typed; comments that bring the file to the limit
// exactly save and open; one character more is refused. Before, the save wrote the file and Open
// refused it ("The file is larger ... than any design file").
TEST_F(FileCommandsTest, EveryDesignSavedOpensAgain) {
    namespace fs = std::filesystem;
    OneSectionBuilding();
    H().OpenFileName = Path("design.brv");
    auto saveAndOpen = [&](const std::string& comments) {
        DataContainer().SetProjComments(comments);
        H().SaveNeeded = true;
        const bool saved = H().FileSave(&Host);
        if (saved) {
            DataContainer().SetProjComments("");
            EXPECT_TRUE(H().LoadData(&Host, Path("design.brv"))) << H().LastRefusal();
            // Compared whole, without printing some megabytes of them.
            EXPECT_TRUE(DataContainer().ProjComments() == comments) << DataContainer().ProjComments().size();
        }
        return saved;
    };
    std::string lines;
    for (int i = 0; lines.size() < 20000; ++i) lines += std::string(98, char('a' + i % 26)) + "\r\n";
    ASSERT_EQ(lines.size(), 20000u);
    EXPECT_TRUE(saveAndOpen(lines));
    EXPECT_EQ(Boxes().Boxes.size(), 0u);

    // The file without comments; each plain character of the comments is a byte of the file.
    ASSERT_TRUE(saveAndOpen(""));
    const std::uintmax_t bare = fs::file_size(Path("design.brv"));
    const std::uintmax_t limit = 8u << 20;
    const std::string atLimit(limit - bare, 'c');
    EXPECT_TRUE(saveAndOpen(atLimit));
    EXPECT_EQ(fs::file_size(Path("design.brv")), limit);
    EXPECT_EQ(Boxes().Boxes.size(), 0u);

    const std::string kept = Bytes(Path("design.brv"));
    Boxes().Reset();
    EXPECT_FALSE(saveAndOpen(atLimit + "c"));
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_EQ(Boxes().Boxes[0].Prompt, "Unable to Save file " + Path("design.brv") +
                                           "\nThe design would make a file of 8388609 bytes, larger than any design "
                                           "file (at most 8388608 bytes), which could not be opened again. Shorten "
                                           "the project information, the section names or the components' "
                                           "descriptions.");
    EXPECT_TRUE(H().SaveNeeded);
    EXPECT_TRUE(Bytes(Path("design.brv")) == kept);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);  // and config
    EXPECT_EQ(ErrorCount(), 0u);
}

// A design opened is read in one pass (LoadData, which the Open and recent-file commands, the command
// line, the results tool and the report dump all call): one document parsed, each line of the file read
// once, whatever reads the file's values afterwards (its version, its fields, the windows shown again).
// A second parse (the version read from the file apart, a window reading a key from the file) would count
// twice the lines too.
TEST_F(FileCommandsTest, ADesignOpenedIsParsedOnce) {
    ThreeSectionChain();
    const std::string text = Save("chain.brv");
    const auto lines = std::count(text.begin(), text.end(), '\n');  // every line written ends in CR LF
    const int64_t parses = ProfileDocument::Parses, read = ProfileDocument::LinesRead;
    ASSERT_TRUE(H().LoadData(&Host, Path("chain.brv"))) << H().LastRefusal();
    EXPECT_EQ(ProfileDocument::Parses - parses, 1);
    EXPECT_EQ(ProfileDocument::LinesRead - read, lines);
    EXPECT_EQ(ErrorCount(), 0u);
}

// Yes to the save question of Exit, of closing the main window and of New, with a design too large
// to open again: the save is refused with its message, the file in place (or none, for a design never
// saved, named in the Save dialog) stays as it was, and the command stops: the program keeps running
// with the design, still to be saved. A command that went on would end the program or replace the
// design after a save that did not happen.
TEST_F(FileCommandsTest, YesToTheQuestionWithADesignTooLargeToReopenKeepsTheDesign) {
    namespace fs = std::filesystem;
    QuietMainWindow window;
    FileHandlerCommands files(&Host);
    MainCommands commands(window, files);
    struct Command {
        const char* Name;
        std::function<void()> Run;
    };
    const Command commandsRun[] = {
        {"Exit", [&] { EXPECT_FALSE(commands.Exit()); }},
        {"closing the main window", [&] { EXPECT_TRUE(commands.CloseRequested()); }},  // true: cancelled
        {"New", [&] { commands.NewDesign(kBuilding); }},
    };
    // The largest comment a file holds is some bytes under 8388608 (8 MiB): this one is over it whatever the rest.
    const std::string tooLong(8u << 20, 'c');
    for (const bool named : {true, false}) {
        for (const Command& command : commandsRun) {
            SCOPED_TRACE(std::string(command.Name) + (named ? ", a file in place" : ", a design never saved"));
            OneSectionBuilding();
            H().SaveNeeded = false;
            H().FileNew(&Host);
            const std::string file = Path(named ? "design.brv" : "typed.brv");
            fs::remove(file);
            if (named) {
                DataContainer().SetProjComments("short");
                ASSERT_TRUE(H().SaveData(&Host, file));
                H().OpenFileName = file;
            } else {
                Services().Dialogs.SaveAnswers = {file};
            }
            const std::string kept = named ? Bytes(file) : std::string();
            DataContainer().SetProjComments(tooLong);
            DataContainer().SetProjName("Depot");
            ASSERT_TRUE(DataContainer().SaveNeeded());
            const std::string openName = H().OpenFileName;
            Boxes().Reset();
            Boxes().Answer(vbYes);
            command.Run();
            ASSERT_EQ(Boxes().Boxes.size(), 2u);
            EXPECT_EQ(
                Boxes().Boxes[1].Prompt.rfind("Unable to Save file " + file + "\nThe design would make a file of ", 0),
                0u)
                << Boxes().Boxes[1].Prompt;
            EXPECT_EQ(fs::exists(file), named);
            if (named) {
                EXPECT_TRUE(Bytes(file) == kept);
            }
            EXPECT_EQ(window.Ends, 0);
            EXPECT_FALSE(H().EndProgramFlag);
            EXPECT_TRUE(H().SaveNeeded);
            EXPECT_TRUE(DataContainer().SaveNeeded());
            EXPECT_EQ(H().OpenFileName, openName);
            EXPECT_EQ(DataContainer().ProjName(), "Depot");
            EXPECT_TRUE(DataContainer().ProjComments() == tooLong);
        }
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace brv::test
