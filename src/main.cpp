#include <QApplication>
#include <QMainWindow>

#include "ui/QtMsgBox.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    static brv::QtMsgBox msgBox;
    brv::SetMsgBoxService(&msgBox);
    QMainWindow w;
    w.setWindowTitle(" Brevant 2002");
    w.show();
    return app.exec();
}
