// brevant-file-session FOLDER
//
// The program as the executable starts it (RunProgram: the same start-up, offscreen), then one
// session of a user's file commands on the design FOLDER/D.brv, run once the main window has
// loaded: Open through the start dialog, a change, File > Save, File > Save As FOLDER/other.brv,
// File > Print to FOLDER/old.pdf (every page ticked), the velocity pressure calculator's Print to
// FOLDER/calc.pdf, then, with room to write again (the soft limit on the size of a file raised to
// the hard one), File > Save once more and the main window closed. The file and printer dialogs
// answer with those names; every message box is answered with its default button. A test runs it
// in a child process under a limit on the size of a file (FileSizeLimitTest).
//
// On standard output, each record ended by an RS character (0x1E): "box:PROMPT" for a message box,
// "report:DESCRIPTION" for an error report (before its box), "step:NAME" before each command, and
// "changed:0|1" (the design's change flag) after each command. The program's settings, caches and
// the toolkit's files go to FOLDER/home.
#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string>

#include "app/ProgramStart.h"
#include "app/mdiVUDA798.h"
#include "model/claDataContainer.h"
#include "model/claDataLocal.h"
#include "model/modGlobalVariables.h"
#include "platform/CommonDialog.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/PageSurface.h"
#include "ui/QtDialogs.h"

namespace {

using namespace brv;

void Record(const std::string& kind, const std::string& text) {
    const std::string record = kind + ":" + text + "\x1e";
    std::fwrite(record.data(), 1, record.size(), stdout);
    std::fflush(stdout);
}

class RecordedBoxes : public MsgBoxService {
public:
    void NoteReport(const ErrorReportInfo& report) override { Record("report", report.Description); }
    int Show(const std::string& prompt, int buttons, const std::string&) override {
        Record("box", prompt);
        return DefaultAnswer(buttons);
    }
};

// The file dialogs answer from the session's names; the printer is the program's own.
class SessionDialogs : public DialogService {
public:
    std::string ShowOpen(const FileDialogRequest&) override { return Next(Opens); }
    std::string ShowSave(const FileDialogRequest&) override { return Next(Saves); }
    std::optional<PrinterChoice> ShowPrinter() override {
        PrinterChoice choice;
        choice.PdfFile = Next(Pdfs);
        if (choice.PdfFile.empty()) return std::nullopt;
        return choice;
    }
    std::unique_ptr<PageSurface> OpenPrinter(const PrinterChoice& choice) override {
        return program_.OpenPrinter(choice);
    }
    std::deque<std::string> Opens, Saves, Pdfs;

private:
    static std::string Next(std::deque<std::string>& answers) {
        if (answers.empty()) return std::string();
        std::string next = answers.front();
        answers.pop_front();
        return next;
    }
    QtDialogs program_;
};

template <class T>
T* Control(const char* window, const char* name) {
    auto* w = dynamic_cast<QWidget*>(Forms::Find(window));
    T* c = w ? w->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!c) Record("missing", std::string(window) + "." + name);
    return c;
}

void Changed() { Record("changed", DataContainer().SaveNeeded() ? "1" : "0"); }

void Session(mdiVUDA798& main, const std::string& folder) {
    static RecordedBoxes boxes;
    static SessionDialogs dialogs;
    SetMsgBoxService(&boxes);
    SetDialogService(&dialogs);
    const auto path = [&folder](const char* name) { return (std::filesystem::path(folder) / name).string(); };
    const auto command = [&main](const char* name) {
        Record("step", name);
        if (auto* item = main.findChild<QAction*>(QString::fromLatin1(name)))
            item->trigger();
        else
            Record("missing", name);
        QCoreApplication::processEvents();
        Changed();
    };

    Record("step", "open");
    dialogs.Opens = {path("D.brv")};
    if (auto* open = Control<QRadioButton>("frmDesignStartup", "optStart_4")) open->click();
    if (auto* ok = Control<QPushButton>("frmDesignStartup", "cmdOk")) ok->click();
    // A change: the basic wind speed from 90 to 110 mph.
    DataContainer().LocalData().SetBasicWindSpeedMph(110);
    Changed();

    command("mnuFileSave");
    dialogs.Saves = {path("other.brv")};
    command("mnuFileSaveAs");
    // The page dialog is modal: its OK (every page ticked) once it shows.
    dialogs.Pdfs = {path("old.pdf")};
    QTimer::singleShot(0, [] {
        QWidget* pages = QApplication::activeModalWidget();
        auto* ok = pages ? pages->findChild<QPushButton*>(QStringLiteral("cmdOK")) : nullptr;
        if (ok)
            ok->click();
        else
            Record("missing", "frmPrintDesignOptions.cmdOK");
    });
    command("mnuFilePrint");
    command("mnuFactCalcVelPres");
    Record("step", "calculator print");
    if (auto* z = Control<QLineEdit>("frmDetailsVelPres", "txtz")) z->setText(QStringLiteral("30"));
    if (auto* v = Control<QLineEdit>("frmDetailsVelPres", "txtV")) v->setText(QStringLiteral("90"));
    dialogs.Pdfs = {path("calc.pdf")};
    if (auto* print = Control<QPushButton>("frmDetailsVelPres", "cmdPrint")) print->click();
    Changed();

    // Room again: the design the failed writes kept is saved whole.
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    command("mnuFileSave");
    Record("step", "close");
    Record("closed", main.close() ? "1" : "0");
    QCoreApplication::exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: brevant-file-session FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const std::filesystem::path home = std::filesystem::path(folder) / "home";
    std::filesystem::create_directories(home / "runtime");
    std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
    int qtArgc = 1;  // the folder is the session's, not the toolkit's
    return RunProgram(qtArgc, argv, StartupTimings{0, 0}, [folder](mdiVUDA798& main) {
        QTimer::singleShot(0, &main, [&main, folder] { Session(main, folder); });
    });
}
