#pragma once
// The main window's design-file commands on the program's file handler (FileHandler()), reporting to
// the main window through its FileCommandsHost side.
#include "app/MainCommands.h"
#include "app/claFileHandler.h"

namespace brv {

class FileHandlerCommands : public DesignFileCommands {
public:
    explicit FileHandlerCommands(FileCommandsHost* parent) : parent_(parent) {}

    bool SaveNeeded() const override { return FileHandler().SaveNeeded; }
    void SetSaveNeeded(bool value) override { FileHandler().SaveNeeded = value; }
    int16_t FileNew() override { return FileHandler().FileNew(parent_); }
    int16_t FileOpen() override { return FileHandler().FileOpen(parent_); }
    int16_t FileRecentOpen(int16_t index) override { return FileHandler().FileRecentOpen(parent_, index); }
    // Save and Save As answer no question; whether the design was written shows in SaveNeeded.
    int16_t FileSave() override {
        FileHandler().FileSave(parent_);
        return 0;
    }
    int16_t FileSaveAs() override {
        FileHandler().FileSaveAs(parent_);
        return 0;
    }
    int16_t FileEnd(int16_t endFlag) override { return FileHandler().FileEnd(parent_, endFlag); }
    bool DesignRead() const override { return FileHandler().DesignRead(); }
    void UpdateRecentFileMenu() override { FileHandler().UndateRecentFileMenu(parent_); }

private:
    FileCommandsHost* parent_;
};

}  // namespace brv
