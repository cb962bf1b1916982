#include "ui/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

#include "ui/QtPrinterSurface.h"

namespace brv {

namespace {

std::string RunFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(request.Title),
                       QString::fromStdString(request.InitDir), QtFileFilter(request.Filter));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!request.DefaultExt.empty()) dialog.setDefaultSuffix(QString::fromStdString(request.DefaultExt));
    if (!request.FileName.empty()) dialog.selectFile(QString::fromStdString(request.FileName));
    if (dialog.exec() != QDialog::Accepted) return std::string();
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? std::string() : files.first().toStdString();
}

}  // namespace

QString QtFileFilter(const std::string& vbFilter) {
    const QStringList parts = QString::fromStdString(vbFilter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        // Qt reads the patterns from the parentheses, so the description's own "(*.*)" is replaced.
        if (description.endsWith(QLatin1Char(')'))) {
            const qsizetype open = description.lastIndexOf(QLatin1Char('('));
            if (open >= 0) description = description.left(open).trimmed();
        }
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString pattern = p.trimmed();
            if (pattern.isEmpty()) continue;
            patterns << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
        }
        if (patterns.isEmpty()) continue;
        filters << description + QLatin1String(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters.join(QLatin1String(";;"));
}

std::string QtDialogs::ShowOpen(const FileDialogRequest& request) {
    return RunFileDialog(request, QFileDialog::AcceptOpen);
}

std::string QtDialogs::ShowSave(const FileDialogRequest& request) {
    return RunFileDialog(request, QFileDialog::AcceptSave);
}

std::optional<PrinterChoice> QtDialogs::ShowPrinter() {
    QPrinter printer(QPrinter::HighResolution);
    // The printed pages are laid out for a Letter sheet: the dialog offers Letter unless the user
    // picks another paper (Qt's own default follows the locale, A4 in most).
    printer.setPageSize(QPageSize(QPageSize::Letter));
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    PrinterChoice choice;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        choice.PdfFile = printer.outputFileName().toStdString();
    else
        choice.PrinterName = printer.printerName().toStdString();
    choice.Copies = printer.copyCount();
    choice.PaperSize = static_cast<int>(printer.pageLayout().pageSize().id());
    choice.Landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    return choice;
}

std::unique_ptr<PageSurface> QtDialogs::OpenPrinter(const PrinterChoice& choice) {
    return std::make_unique<QtPrinterSurface>(choice);
}

}  // namespace brv
