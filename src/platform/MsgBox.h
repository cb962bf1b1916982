#pragma once
// Message boxes with the VB button, icon and result constants. Core code calls MsgBox(); the
// program installs a QMessageBox implementation, the tests a recording one that answers from a script.
#include <cstdint>
#include <optional>
#include <string>

namespace brv {

enum VbMsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
    vbApplicationModal = 0,
    vbSystemModal = 4096,
};

enum VbMsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

// The program's title, shown where a message box is given no title of its own.
inline constexpr const char* kAppTitle = "Brevant 2002";

// An error report as data: who reported (a class, or a window or module), where, and what.
struct ErrorReportInfo {
    bool FromClass = false;  // ReportClassError (true) or ReportError (false)
    std::string Name;        // the class, or the window or module
    std::string Source;      // the procedure or handler
    int32_t Number = 0;
    std::string Description;
};

class MsgBoxService {
public:
    virtual ~MsgBoxService() = default;
    // Told of an error report just before its box is shown (the tests keep it as data).
    virtual void NoteReport(const ErrorReportInfo&) {}
    // Shows the box modally and returns the button pressed (a VbMsgBoxResult).
    virtual int Show(const std::string& prompt, int buttons, const std::string& title) = 0;
    virtual void Beep() {}
};

// The service in force; with none installed a box is written to standard error and answered with
// its default button.
void SetMsgBoxService(MsgBoxService* service);
MsgBoxService* GetMsgBoxService();

// Lines of the prompt are separated by CR, LF or CR LF. A missing title gives the program's title.
int MsgBox(const std::string& prompt, int buttons = vbOKOnly, std::optional<std::string> title = std::nullopt);
void Beep();

// The answer a box gets when nobody presses a button: its default button (vbDefaultButtonN).
int DefaultAnswer(int buttons);

}  // namespace brv
