#pragma once
// File open/save and printer dialogs. A cancelled dialog gives an empty result, never an error.
#include <optional>
#include <string>

namespace brv {

struct FileDialogRequest {
    std::string Title;
    std::string Filter;      // VB form: "Design Files (*.brv)|*.brv|All Files (*.*)|*.*"
    std::string DefaultExt;  // "brv"
    std::string InitDir;
    std::string FileName;  // proposed name
};

struct PrinterChoice {
    std::string PrinterName;  // empty: the default printer
    std::string PdfFile;      // non-empty: print to this PDF file instead
    int Copies = 1;
};

class DialogService {
public:
    virtual ~DialogService() = default;
    virtual std::string ShowOpen(const FileDialogRequest& request) = 0;
    virtual std::string ShowSave(const FileDialogRequest& request) = 0;
    virtual std::optional<PrinterChoice> ShowPrinter() = 0;
};

void SetDialogService(DialogService* service);
std::string ShowOpen(const FileDialogRequest& request);
std::string ShowSave(const FileDialogRequest& request);
std::optional<PrinterChoice> ShowPrinter();

}  // namespace brv
