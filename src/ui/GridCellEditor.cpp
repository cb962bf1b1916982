#include "ui/GridCellEditor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStringList>
#include <QTimer>
#include <utility>

#include "platform/modObectControls.h"
#include "ui/FlexGrid.h"
#include "ui/FormEvents.h"
#include "ui/FreeTextFilter.h"
#include "ui/NumericBox.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"

namespace brv {

GridCellEditor::GridCellEditor(FlexGrid* grid, QWidget* editor, int16_t keyMode)
    : QObject(editor), grid_(grid), editor_(editor), keyMode_(keyMode) {
    line_ = qobject_cast<QLineEdit*>(editor);
    list_ = qobject_cast<QComboBox*>(editor);
    if (line_) line_->setFrame(false);
    editor->hide();
    editor->installEventFilter(this);
    connect(grid, &FlexGrid::GotFocus, this, [this] { Commit(); });
    connect(grid, &FlexGrid::LeaveCell, this, [this] {
        if (!moving_) Commit();
    });
    // An edit never floats over another cell: a scroll hands it to its own cell first.
    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Commit(); });
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { Commit(); });
}

QString GridCellEditor::EditorText() const {
    if (line_) return line_->text();
    if (list_) return list_->currentText();
    return {};
}

void GridCellEditor::PlaceOverCell() {
    QWidget* parent = editor_->parentWidget();
    const QPoint cell(TwipsToPixels(grid_->CellLeft()), TwipsToPixels(grid_->CellTop()));
    const QPoint topLeft = parent ? parent->mapFromGlobal(grid_->mapToGlobal(cell)) : grid_->mapToGlobal(cell);
    const int width = TwipsToPixels(grid_->CellWidth());
    if (line_)
        editor_->setGeometry(topLeft.x(), topLeft.y(), width, TwipsToPixels(grid_->CellHeight()));
    else
        editor_->setGeometry(topLeft.x(), topLeft.y(), width, editor_->sizeHint().height());
}

bool GridCellEditor::Begin(int16_t keyAscii) {
    if (!grid_ || !editor_) return false;
    // The typed character starts the text, as a key typed into the box itself would.
    if (line_ && keyAscii > 32) {
        const QString typed = grid_->TypedText().isEmpty() ? QString(QChar(char16_t(keyAscii))) : grid_->TypedText();
        if (FreeTextFilter::Refused(typed)) return false;
    }
    // A new edit (not a second start on the cell already being edited): what it may change is taken
    // before its first key is stored.
    if (editor_->isHidden()) {
        textBefore_ = grid_->Text();
        putBack_ = Hold ? Hold() : nullptr;
    }
    grid_->Refresh();
    if (line_) {
        const auto start = modObectControls::MSFlexGridEditStart(grid_->Text(), keyAscii);
        line_->setText(QString::fromStdString(start.Text));
        // Opened by the mouse, the cell's whole text is selected, as Tab into a text box selects it: the
        // keys typed next replace the value instead of appending to it (5 over "0.0" is 5, not 0.05).
        // A key that opens the cell's text leaves the caret at its end, to edit the value.
        if (grid_->Clicking() && keyAscii <= 32)
            line_->selectAll();
        else
            line_->setCursorPosition(start.SelStart);
        // The text box stands over its cell as the cell's own text does: left, centred or right.
        const Qt::Alignment cell = grid_->CellTextAlignment(grid_->Row(), grid_->Col());
        line_->setAlignment((cell & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
        // A message about the editor's text (a paste refused) names the cell by its headers.
        NameInput(line_, CellName());
    }
    PlaceOverCell();
    editor_->show();
    editor_->raise();
    editor_->setFocus();
    return true;
}

QString GridCellEditor::CellName() const {
    const int32_t row = grid_->Row(), col = grid_->Col();
    QStringList parts;
    for (const std::string& header : {grid_->FixedCols() > 0 ? grid_->TextMatrix(row, 0) : std::string(),
                                      grid_->FixedRows() > 0 ? grid_->TextMatrix(0, col) : std::string()}) {
        const QString part = QString::fromStdString(header).simplified();
        if (!part.isEmpty()) parts << part;
    }
    return parts.join(QLatin1Char(' '));
}

void GridCellEditor::Commit() {
    if (!grid_ || !editor_ || editor_->isHidden()) return;
    putBack_ = nullptr;  // the edit stands
    const QString text = EditorText();
    // The user was typing in the editor: the grid takes the focus back, so that the keys go on to the
    // cells (hidden, the editor would hand the focus to the next control of the window).
    QWidget* focus = QApplication::focusWidget();
    const bool typing = focus && (focus == editor_ || editor_->isAncestorOf(focus));
    editor_->hide();
    if (typing) grid_->setFocus();
    grid_->SetText(text.toStdString());
    if (Committed) Committed(text);
}

bool GridCellEditor::HandleKey(int16_t keyCode, int16_t shift) {
    if (!grid_ || !editor_) return false;
    const modObectControls::GridCursor g = grid_->Cursor();
    const auto a = list_ ? modObectControls::cboEditKeyCode(g, keyCode, shift, keyMode_)
                         : modObectControls::EditKeyCode(g, keyCode, shift, keyMode_);
    if (!a.Acts) return false;
    if (a.HideEditor) {
        editor_->hide();
        PutBack();
    }
    if (a.FocusGrid) {
        grid_->setFocus();
        Commit();  // also when the focus could not move (an inactive window)
    }
    if (a.ProcessEvents) QCoreApplication::sendPostedEvents();
    moving_ = true;
    // The pending events may have refilled the grid with fewer rows: a move past its end stays put.
    if (a.Row != grid_->Row() && a.Row < grid_->Rows()) grid_->SetRow(a.Row);
    if (a.Col != grid_->Col() && a.Col < grid_->Cols()) grid_->SetCol(a.Col);
    moving_ = false;
    if (a.HideEditor && Cancelled) Cancelled();
    return true;
}

void GridCellEditor::PutBack() {
    const std::function<void()> putBack = std::exchange(putBack_, nullptr);
    grid_->SetText(textBefore_);
    if (putBack) putBack();
}

bool GridCellEditor::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees Tab before the focus chain does, so Tab is the editor's key.
    if (watched == editor_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int16_t code = VbKeyCode(key);
        if (code == vbKeyTab || code == vbKeyReturn || code == vbKeyEscape || code == vbKeyUp || code == vbKeyDown)
            if (HandleKey(code, VbShift(key))) return true;
    }
    if (watched == editor_ && editor_->isVisible() && LeftBox(editor_, event)) {
        const int32_t row = grid_ ? grid_->Row() : 0;
        const QString text = EditorText();
        QTimer::singleShot(0, this, [this, row, text] {
            if (!editor_ || editor_->hasFocus()) return;
            editor_->hide();
            putBack_ = nullptr;  // left for another control: the edit stands
            if (Left) Left(row, text);
        });
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace brv
