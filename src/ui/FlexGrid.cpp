#include "ui/FlexGrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/NumberText.h"
#include "platform/VbError.h"
#include "ui/Controls.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"

namespace brv {

namespace {

// The grid control's own error numbers and texts.
[[noreturn]] void InvalidPropertyValue() { Raise(380, "Invalid property value"); }
[[noreturn]] void SubscriptOutOfRange() { Raise(381, "Subscript out of range"); }
[[noreturn]] void InvalidRowValue() { Raise(30009, "Invalid Row value"); }
[[noreturn]] void InvalidColValue() { Raise(30010, "Invalid Col value"); }

constexpr int kDefaultColPx = 64;  // 960 twips
// The most cells a grid holds (as many as a record's table): a hostile row or column count raises
// out of memory instead of exhausting the machine.
constexpr int64_t kMaxCells = int64_t{1} << 22;
constexpr int kResizeGrip = 3;  // pixels either side of a column border

// A cell of general alignment stands right when its text reads as one number, however large or small:
// one that a double does not hold (310 digits, 1E+400, 1E-400) is a number all the same.
bool LooksNumeric(const QString& text) {
    const QStringView t = QStringView(text).trimmed();
    bool ok = false;
    static_cast<void>(t.toDouble(&ok));
    if (ok) return true;
    // The form of a number: a sign, digits with a point, an exponent.
    qsizetype i = 0, digits = 0;
    auto digitsFrom = [&] {
        qsizetype n = 0;
        for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 0x80; ++i) ++n;
        return n;
    };
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) ++i;
    digits = digitsFrom();
    if (i < t.size() && t[i] == u'.') {
        ++i;
        digits += digitsFrom();
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == u'E' || t[i] == u'e')) {
        ++i;
        if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) ++i;
        if (digitsFrom() == 0) return false;
    }
    return i == t.size();
}

Qt::Alignment ToQt(int16_t alignment, const QString& text, bool fixed) {
    if (alignment == FlexGrid::flexAlignGeneral)
        return ((!fixed && LooksNumeric(text)) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[alignment / 3] | vertical[alignment % 3];
}

int16_t VbButton(Qt::MouseButtons buttons) {
    int16_t b = 0;
    if (buttons & Qt::LeftButton) b |= 1;
    if (buttons & Qt::RightButton) b |= 2;
    if (buttons & Qt::MiddleButton) b |= 4;
    return b;
}

int16_t VbShift(Qt::KeyboardModifiers m) {
    int16_t s = 0;
    if (m & Qt::ShiftModifier) s |= vbShiftMask;
    if (m & Qt::ControlModifier) s |= vbCtrlMask;
    if (m & Qt::AltModifier) s |= vbAltMask;
    return s;
}

}  // namespace

// The cells as Qt sees them; the texts stay in the grid's flat array.
class FlexGridModel : public QAbstractTableModel {
public:
    explicit FlexGridModel(FlexGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : grid_->rows_;
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : grid_->cols_;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return QVariant();
        const int r = index.row(), c = index.column();
        switch (role) {
            // A cell is one line: a text far longer than any cell shows (a description of millions of
            // characters) is cut before the view lays it out to elide it; the grid keeps it whole.
            case Qt::DisplayRole: return OneLineShown(grid_->cells_[grid_->Flat(r, c)]);
            case Qt::TextAlignmentRole:
                return static_cast<int>(
                    ToQt(grid_->CellAlignment(r, c), grid_->cells_[grid_->Flat(r, c)], grid_->IsFixedCell(r, c)));
            case Qt::ToolTipRole: return grid_->toolTip_.isEmpty() ? QVariant() : QVariant(grid_->toolTip_);
            default: return QVariant();
        }
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

    void InsertRows(int first, int last) { beginInsertRows(QModelIndex(), first, last); }
    void EndInsertRows() { endInsertRows(); }
    void RemoveRows(int first, int last) { beginRemoveRows(QModelIndex(), first, last); }
    void EndRemoveRows() { endRemoveRows(); }
    void InsertColumns(int first, int last) { beginInsertColumns(QModelIndex(), first, last); }
    void EndInsertColumns() { endInsertColumns(); }
    void RemoveColumns(int first, int last) { beginRemoveColumns(QModelIndex(), first, last); }
    void EndRemoveColumns() { endRemoveColumns(); }

private:
    FlexGrid* grid_;
};

// Fixed cells look like header cells: button face, a raised edge, button text.
class FlexGridDelegate : public QStyledItemDelegate {
public:
    explicit FlexGridDelegate(FlexGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!grid_->IsFixedCell(index.row(), index.column())) {
            if (!grid_->wrapRow_[static_cast<size_t>(index.row())]) {
                QStyledItemDelegate::paint(painter, option, index);
                return;
            }
            // A wrapped row's lines in the part of its block that its lines were broken for, from its left.
            QStyleOptionViewItem inView = option;
            inView.rect.setWidth(std::min(option.rect.width(), grid_->WrapViewPx()));
            QStyledItemDelegate::paint(painter, inView, index);
            return;
        }
        const QRect r = option.rect;
        const QPalette& pal = option.palette;
        painter->save();
        painter->setClipRect(r);
        painter->fillRect(r, pal.button());
        painter->setPen(pal.light().color());
        painter->drawLine(r.topLeft(), r.topRight());
        painter->drawLine(r.topLeft(), r.bottomLeft());
        painter->setPen(pal.dark().color());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->setPen(pal.buttonText().color());
        painter->setFont(option.font);
        const QString text = OneLineShown(grid_->cells_[grid_->Flat(index.row(), index.column())]);
        const QRect inner = r.adjusted(3, 1, -3, -1);
        auto align = ToQt(grid_->CellAlignment(index.row(), index.column()), text, true);
        // A title wider than its cell is drawn smaller; one still too wide shows its beginning.
        painter->setFont(FittedFont(option.font, text, inner.width()));
        if (painter->fontMetrics().horizontalAdvance(text) > inner.width())
            align = (align & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
        painter->drawText(inner, static_cast<int>(align), text);
        painter->restore();
    }

    // The text a cell shows with the option the view gives it.
    QString Displayed(QStyleOptionViewItem option, const QModelIndex& index) const {
        initStyleOption(&option, index);
        return option.text;
    }
    // The pixels a body cell of the option's width leaves its text.
    int TextRoom(QStyleOptionViewItem option, const QModelIndex& index) const {
        QStyledItemDelegate::initStyleOption(&option, index);
        return Room(option);
    }

protected:
    // A body cell too narrow for its text: numbers alone show whole with the digits that fit, never cut
    // at the cell's edge (FitNumbers); words, a number among them, and any text of a column of free text
    // show as written, cut with an ellipsis. The grid's text stays as written.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!(option->features & QStyleOptionViewItem::HasDisplay) || option->rect.width() <= 0) return;
        if (grid_->wrapRow_[static_cast<size_t>(index.row())] && !grid_->IsFixedCell(index.row(), index.column())) {
            // Lines apart as the view's own texts are (a line feed reads as a blank to the style).
            option->text = grid_->WrappedLines(index.row(), index.column()).join(QChar::LineSeparator);
            return;
        }
        const int room = Room(*option);
        const QFontMetrics metrics(option->font);
        if (metrics.horizontalAdvance(option->text) <= room) return;
        const std::string text = option->text.toStdString();
        if (!grid_->ColFreeText(index.column()) && NumbersOnly(text)) {
            option->text = QString::fromStdString(FitNumbers(text, [&](const std::string& t) {
                return metrics.horizontalAdvance(QString::fromStdString(t)) <= room;
            }));
            return;
        }
        option->text = metrics.elidedText(option->text, Qt::ElideRight, room);
    }

private:
    // The room for the text inside the style's item margins, less a focus frame's margin and a pixel
    // on each side.
    static int Room(const QStyleOptionViewItem& option) {
        const QWidget* view = option.widget;
        const QStyle* style = view ? view->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        return style->subElementRect(QStyle::SE_ItemViewItemText, &option, view).width() - 2 * margin;
    }

    FlexGrid* grid_;
};

// A view of the same cells laid over the body, showing the fixed rows or columns in place while the
// body scrolls under it. It takes neither focus nor mouse: the grid below handles both.
class FlexGrid::FrozenView : public QTableView {
public:
    explicit FrozenView(QWidget* parent) : QTableView(parent) {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
    // Follows the body's scroll position (x sideways, y up and down).
    void Follow(int x, int y) {
        updateGeometries();
        horizontalScrollBar()->setValue(x);
        verticalScrollBar()->setValue(y);
    }
};

FlexGrid::FlexGrid(QWidget* parent) : QTableView(parent) {
    model_ = new FlexGridModel(this);
    delegate_ = new FlexGridDelegate(this);
    top_ = new FrozenView(this);
    left_ = new FrozenView(this);
    corner_ = new FrozenView(this);
    defaultRowPx_ = std::max(16, fontMetrics().height() + 3);
    for (QTableView* v : AllViews()) {
        v->setModel(model_);
        v->setItemDelegate(delegate_);
        v->horizontalHeader()->hide();
        v->verticalHeader()->hide();
        v->horizontalHeader()->setMinimumSectionSize(0);
        v->verticalHeader()->setMinimumSectionSize(0);
        v->horizontalHeader()->setDefaultSectionSize(kDefaultColPx);
        v->verticalHeader()->setDefaultSectionSize(defaultRowPx_);
        v->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        v->setSelectionMode(QAbstractItemView::NoSelection);
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        v->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        v->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        v->setWordWrap(false);
        v->setTextElideMode(Qt::ElideNone);
        v->setCornerButtonEnabled(false);
    }
    setTabKeyNavigation(false);
    viewport()->setMouseTracking(true);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { UpdateFrozen(); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { UpdateFrozen(); });

    // The control's defaults: 2 x 2 cells, one fixed row and column, the current cell the body cell.
    Resize(2, 2);
    fixedRows_ = 1;
    fixedCols_ = 1;
    row_ = 1;
    col_ = 1;
    SyncCurrent();
    MarkDirty(true);
}

FlexGrid::~FlexGrid() = default;

std::vector<QTableView*> FlexGrid::AllViews() const { return {const_cast<FlexGrid*>(this), top_, left_, corner_}; }

// ---- size ----

void FlexGrid::Resize(int32_t rows, int32_t cols) {
    if (static_cast<int64_t>(rows) * cols > kMaxCells) Raise(vbErrOutOfMemory);  // the grid stays as it was
    syncing_ = true;
    if (cols != cols_) {
        std::vector<QString> cells(static_cast<size_t>(rows_) * cols);
        const int32_t keep = std::min(cols, cols_);
        for (int32_t r = 0; r < rows_; ++r)
            for (int32_t c = 0; c < keep; ++c) cells[static_cast<size_t>(r) * cols + c] = std::move(cells_[Flat(r, c)]);
        const bool grow = cols > cols_;
        if (grow)
            model_->InsertColumns(cols_, cols - 1);
        else
            model_->RemoveColumns(cols, cols_ - 1);
        cells_ = std::move(cells);
        cols_ = cols;
        colWidths_.resize(static_cast<size_t>(cols), -1);
        colAlign_.resize(static_cast<size_t>(cols), flexAlignGeneral);
        fixedAlign_.resize(static_cast<size_t>(cols), -1);
        mergeCol_.resize(static_cast<size_t>(cols), false);
        freeTextCol_.resize(static_cast<size_t>(cols), false);
        if (grow)
            model_->EndInsertColumns();
        else
            model_->EndRemoveColumns();
    }
    if (rows != rows_) {
        const bool grow = rows > rows_;
        if (grow)
            model_->InsertRows(rows_, rows - 1);
        else
            model_->RemoveRows(rows, rows_ - 1);
        cells_.resize(static_cast<size_t>(rows) * cols_);
        rows_ = rows;
        rowHeights_.resize(static_cast<size_t>(rows), -1);
        mergeRow_.resize(static_cast<size_t>(rows), false);
        wrapRow_.resize(static_cast<size_t>(rows), false);
        if (grow)
            model_->EndInsertRows();
        else
            model_->EndRemoveRows();
    }
    fixedRows_ = std::min(fixedRows_, rows_);
    fixedCols_ = std::min(fixedCols_, cols_);
    row_ = std::max(0, std::min(row_, rows_ - 1));
    col_ = std::max(0, std::min(col_, cols_ - 1));
    syncing_ = false;
    SyncCurrent();
    MarkDirty(true);
}

void FlexGrid::SetRows(int32_t rows) {
    if (rows < 0) InvalidPropertyValue();
    Resize(rows, cols_);
}

void FlexGrid::SetCols(int32_t cols) {
    if (cols < 0) InvalidPropertyValue();
    Resize(rows_, cols);
}

void FlexGrid::SetFixedRows(int32_t fixedRows) {
    if (fixedRows < 0 || fixedRows > rows_) InvalidPropertyValue();
    fixedRows_ = fixedRows;
    if (row_ < fixedRows_ && fixedRows_ < rows_) row_ = fixedRows_;
    SyncCurrent();
    MarkDirty(true);
}

void FlexGrid::SetFixedCols(int32_t fixedCols) {
    if (fixedCols < 0 || fixedCols > cols_) InvalidPropertyValue();
    fixedCols_ = fixedCols;
    if (col_ < fixedCols_ && fixedCols_ < cols_) col_ = fixedCols_;
    SyncCurrent();
    MarkDirty(true);
}

// ---- current cell ----

void FlexGrid::SetRow(int32_t row) {
    if (row < 0 || row >= rows_) InvalidRowValue();
    MoveCurrent(row, col_);
}

void FlexGrid::SetCol(int32_t col) {
    if (col < 0 || col >= cols_) InvalidColValue();
    MoveCurrent(row_, col);
}

void FlexGrid::MoveCurrent(int32_t row, int32_t col) {
    if (row == row_ && col == col_) return;
    emit LeaveCell();
    row_ = row;
    col_ = col;
    SyncCurrent();
    emit EnterCell();
}

void FlexGrid::SyncCurrent() {
    if (!selectionModel()) return;
    syncing_ = true;
    if (row_ < rows_ && col_ < cols_)
        selectionModel()->setCurrentIndex(model_->index(row_, col_), QItemSelectionModel::NoUpdate);
    else
        selectionModel()->clearCurrentIndex();
    syncing_ = false;
}

void FlexGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (syncing_ || !current.isValid()) return;
    if (current.row() == row_ && current.column() == col_) return;
    emit LeaveCell();
    row_ = current.row();
    col_ = current.column();
    emit EnterCell();
}

QModelIndex FlexGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex next = QTableView::moveCursor(action, modifiers);
    if (!next.isValid()) return next;
    int r = std::max(next.row(), fixedRows_), c = std::max(next.column(), fixedCols_);
    if (r >= rows_ || c >= cols_) return currentIndex();
    // Up and Down go on past a row the cursor passes over, in the column they leave.
    if ((action == MoveUp || action == MoveDown) && PassesOverRow && PassesOverRow(r)) {
        r = modObectControls::StepRow(Cursor(), action == MoveUp ? -1 : 1);
        c = col_;
    }
    return model_->index(r, c);
}

modObectControls::GridCursor FlexGrid::Cursor() const {
    modObectControls::GridCursor g{row_, col_, rows_, cols_, fixedRows_, fixedCols_, {}};
    if (PassesOverRow) {
        g.PassedRows.resize(static_cast<size_t>(rows_));
        for (int32_t r = fixedRows_; r < rows_; ++r) g.PassedRows[static_cast<size_t>(r)] = PassesOverRow(r);
    }
    return g;
}

// ---- texts ----

void FlexGrid::CheckCell(int32_t row, int32_t col) const {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) SubscriptOutOfRange();
}

std::string FlexGrid::TextMatrix(int32_t row, int32_t col) const {
    CheckCell(row, col);
    return cells_[Flat(row, col)].toStdString();
}

void FlexGrid::SetTextMatrix(int32_t row, int32_t col, const std::string& text) {
    CheckCell(row, col);
    cells_[Flat(row, col)] = QString::fromStdString(text);
    MarkDirty(mergeMode_ != flexMergeNever);
}

std::string FlexGrid::TextArray(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= cells_.size()) SubscriptOutOfRange();
    return cells_[static_cast<size_t>(index)].toStdString();
}

void FlexGrid::SetTextArray(int32_t index, const std::string& text) {
    if (index < 0 || static_cast<size_t>(index) >= cells_.size()) SubscriptOutOfRange();
    cells_[static_cast<size_t>(index)] = QString::fromStdString(text);
    MarkDirty(mergeMode_ != flexMergeNever);
}

std::string FlexGrid::ShownText(int32_t row, int32_t col) {
    const QModelIndex index = model_->index(row, col);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    return delegate_->Displayed(option, index).replace(QChar::LineSeparator, QLatin1Char('\n')).toStdString();
}

int32_t FlexGrid::TextsWidth(int32_t col) {
    if (col < 0 || col >= cols_) SubscriptOutOfRange();
    if (mergesDirty_) Refresh();
    const QFontMetrics metrics(font());
    // A fixed cell draws its text 3 pixels in from each edge (FlexGridDelegate::paint); a body cell's
    // room is the delegate's, found for the widest body text in a cell of a known width.
    int fixedNeed = 0, widestBody = -1;
    int32_t widestRow = -1;
    for (int32_t r = 0; r < rows_; ++r) {
        const int32_t span = spanOfCell_[Flat(r, col)];
        if (span >= 0 && spans_[static_cast<size_t>(span)].Cols > 1) continue;
        const QString text = OneLineShown(cells_[Flat(r, col)]);
        if (text.isEmpty()) continue;
        const int advance = metrics.horizontalAdvance(text);
        if (IsFixedCell(r, col)) {
            fixedNeed = std::max(fixedNeed, advance + 6);
        } else if (advance > widestBody) {
            widestBody = advance;
            widestRow = r;
        }
    }
    int bodyNeed = 0;
    if (widestRow >= 0) {
        constexpr int kProbe = 1000;
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.rect = QRect(0, 0, kProbe, rowHeight(widestRow));
        bodyNeed = widestBody + kProbe - delegate_->TextRoom(option, model_->index(widestRow, col));
    }
    return PixelsToTwips(std::max(fixedNeed, bodyNeed));
}

std::string FlexGrid::Text() const { return TextMatrix(row_, col_); }
void FlexGrid::SetText(const std::string& text) { SetTextMatrix(row_, col_, text); }

void FlexGrid::Clear() {
    for (QString& s : cells_) s.clear();
    MarkDirty(true);
}

// ---- sizes and alignment ----

int32_t FlexGrid::ColWidth(int32_t col) const {
    if (col < 0 || col >= cols_) SubscriptOutOfRange();
    return PixelsToTwips(columnWidth(col));
}

void FlexGrid::SetColWidth(int32_t col, int32_t twips) {
    if (col < 0 || col >= cols_) SubscriptOutOfRange();
    if (twips < -1) InvalidPropertyValue();
    colWidths_[static_cast<size_t>(col)] = twips;
    const int px = twips < 0 ? kDefaultColPx : TwipsToPixels(twips);
    for (QTableView* v : AllViews()) v->setColumnWidth(col, px);
    FitWrappedRows();
    UpdateFrozen();
}

int32_t FlexGrid::RowHeight(int32_t row) const {
    if (row < 0 || row >= rows_) SubscriptOutOfRange();
    return PixelsToTwips(rowHeight(row));
}

int FlexGrid::RowPx(int32_t row) const {
    const int32_t twips = rowHeights_[static_cast<size_t>(row)];
    return twips < 0 ? defaultRowPx_ : TwipsToPixels(twips);
}

void FlexGrid::SetRowHeight(int32_t row, int32_t twips) {
    if (row < 0 || row >= rows_) SubscriptOutOfRange();
    if (twips < -1) InvalidPropertyValue();
    rowHeights_[static_cast<size_t>(row)] = twips;
    for (QTableView* v : AllViews()) v->setRowHeight(row, RowPx(row));
    if (wrapRow_[static_cast<size_t>(row)]) FitWrappedRows();
    UpdateFrozen();
}

int16_t FlexGrid::ColAlignment(int32_t col) const {
    if (col < 0 || col >= cols_) SubscriptOutOfRange();
    return colAlign_[static_cast<size_t>(col)];
}

void FlexGrid::SetColAlignment(int32_t col, int16_t alignment) {
    if (col < 0 || col >= cols_) SubscriptOutOfRange();
    if (alignment < flexAlignLeftTop || alignment > flexAlignGeneral) InvalidPropertyValue();
    colAlign_[static_cast<size_t>(col)] = alignment;
    MarkDirty(false);
}

int16_t FlexGrid::FixedAlignment(int32_t col) const {
    if (col < 0 || col >= cols_) SubscriptOutOfRange();
    return fixedAlign_[static_cast<size_t>(col)];
}

void FlexGrid::SetFixedAlignment(int32_t col, int16_t alignment) {
    if (col < 0 || col >= cols_) SubscriptOutOfRange();
    if (alignment < -1 || alignment > flexAlignGeneral) InvalidPropertyValue();
    fixedAlign_[static_cast<size_t>(col)] = alignment;
    MarkDirty(false);
}

int16_t FlexGrid::CellAlignment(int32_t row, int32_t col) const {
    const auto c = static_cast<size_t>(col);
    return IsFixedCell(row, col) && fixedAlign_[c] >= 0 ? fixedAlign_[c] : colAlign_[c];
}

Qt::Alignment FlexGrid::CellTextAlignment(int32_t row, int32_t col) const {
    CheckCell(row, col);
    return ToQt(CellAlignment(row, col), cells_[Flat(row, col)], IsFixedCell(row, col));
}

void FlexGrid::SetGridLines(int16_t gridLines) {
    gridLines_ = gridLines;
    for (QTableView* v : AllViews()) v->setShowGrid(gridLines != 0);
}

std::string FlexGrid::ToolTipText() const { return toolTip_.toStdString(); }
void FlexGrid::SetToolTipText(const std::string& text) { toolTip_ = QString::fromStdString(text); }

// ---- merging ----

void FlexGrid::SetMergeCells(int16_t mode) {
    if (mode < flexMergeNever || mode > flexMergeRestrictAll) InvalidPropertyValue();
    mergeMode_ = mode;
    MarkDirty(true);
}

bool FlexGrid::MergeRow(int32_t row) const {
    if (row < 0 || row >= rows_) SubscriptOutOfRange();
    return mergeRow_[static_cast<size_t>(row)];
}

void FlexGrid::SetMergeRow(int32_t row, bool merge) {
    if (row < 0 || row >= rows_) SubscriptOutOfRange();
    mergeRow_[static_cast<size_t>(row)] = merge;
    MarkDirty(true);
}

bool FlexGrid::RowWordWrap(int32_t row) const {
    if (row < 0 || row >= rows_) SubscriptOutOfRange();
    return wrapRow_[static_cast<size_t>(row)];
}

void FlexGrid::SetRowWordWrap(int32_t row, bool wrap) {
    if (row < 0 || row >= rows_) SubscriptOutOfRange();
    wrapRow_[static_cast<size_t>(row)] = wrap;
    if (!wrap)
        for (QTableView* v : AllViews()) v->setRowHeight(row, RowPx(row));
    MarkDirty(false);
}

bool FlexGrid::MergeCol(int32_t col) const {
    if (col < 0 || col >= cols_) SubscriptOutOfRange();
    return mergeCol_[static_cast<size_t>(col)];
}

void FlexGrid::SetMergeCol(int32_t col, bool merge) {
    if (col < 0 || col >= cols_) SubscriptOutOfRange();
    mergeCol_[static_cast<size_t>(col)] = merge;
    MarkDirty(true);
}

bool FlexGrid::ColFreeText(int32_t col) const {
    if (col < 0 || col >= cols_) SubscriptOutOfRange();
    return freeTextCol_[static_cast<size_t>(col)];
}

void FlexGrid::SetColFreeText(int32_t col, bool freeText) {
    if (col < 0 || col >= cols_) SubscriptOutOfRange();
    freeTextCol_[static_cast<size_t>(col)] = freeText;
    MarkDirty(false);
}

FlexGrid::CellRange FlexGrid::MergedRange(int32_t row, int32_t col) {
    CheckCell(row, col);
    if (mergesDirty_) Refresh();
    const int32_t s = spanOfCell_[Flat(row, col)];
    return s < 0 ? CellRange{row, col, 1, 1} : spans_[static_cast<size_t>(s)];
}

// One pass over the cells: first the rows that merge across, then the columns that merge down
// (cells already joined across stay out of the columns' blocks). The restricted modes look at the row
// above or the column to the left only within the same part (fixed or body) of the grid.
void FlexGrid::ComputeMerges() {
    spans_.clear();
    spanOfCell_.assign(cells_.size(), -1);
    if (mergeMode_ == flexMergeNever) return;
    ++mergePasses_;
    const bool restrictRows = mergeMode_ == flexMergeRestrictRows || mergeMode_ == flexMergeRestrictAll;
    const bool restrictCols = mergeMode_ == flexMergeRestrictColumns || mergeMode_ == flexMergeRestrictAll;
    auto joinable = [&](size_t a, size_t b) {
        ++mergeComparisons_;
        return !cells_[a].isEmpty() && cells_[a] == cells_[b];
    };
    auto joined = [&](size_t a, size_t b) { return spanOfCell_[a] >= 0 && spanOfCell_[a] == spanOfCell_[b]; };
    auto add = [&](CellRange range) {
        const auto id = static_cast<int32_t>(spans_.size());
        spans_.push_back(range);
        for (int32_t r = range.Row; r < range.Row + range.Rows; ++r)
            for (int32_t c = range.Col; c < range.Col + range.Cols; ++c) spanOfCell_[Flat(r, c)] = id;
    };

    for (int32_t r = 0; r < rows_; ++r) {
        if (!mergeRow_[static_cast<size_t>(r)]) continue;
        int32_t c = 0;
        while (c < cols_) {
            int32_t end = c;
            while (end + 1 < cols_ && (end + 1 < fixedCols_) == (c < fixedCols_) &&
                   joinable(Flat(r, end), Flat(r, end + 1)) &&
                   (!restrictRows || r == 0 || r == fixedRows_ || joined(Flat(r - 1, end), Flat(r - 1, end + 1))))
                ++end;
            if (end > c) add({r, c, 1, end - c + 1});
            c = end + 1;
        }
    }
    for (int32_t c = 0; c < cols_; ++c) {
        if (!mergeCol_[static_cast<size_t>(c)]) continue;
        int32_t r = 0;
        while (r < rows_) {
            int32_t end = r;
            if (spanOfCell_[Flat(r, c)] < 0) {
                while (end + 1 < rows_ && (end + 1 < fixedRows_) == (r < fixedRows_) &&
                       spanOfCell_[Flat(end + 1, c)] < 0 && joinable(Flat(end, c), Flat(end + 1, c)) &&
                       (!restrictCols || c == 0 || c == fixedCols_ || joined(Flat(end, c - 1), Flat(end + 1, c - 1))))
                    ++end;
                if (end > r) add({r, c, end - r + 1, 1});
            }
            r = end + 1;
        }
    }
}

void FlexGrid::MarkDirty(bool merges) {
    mergesDirty_ = mergesDirty_ || merges;
    if (refreshPending_) return;
    refreshPending_ = true;
    QMetaObject::invokeMethod(
        this, [this] { Refresh(); }, Qt::QueuedConnection);
}

void FlexGrid::Refresh() {
    refreshPending_ = false;
    if (mergesDirty_) {
        mergesDirty_ = false;
        const bool hadSpans = !spans_.empty();
        ComputeMerges();
        if (hadSpans || !spans_.empty()) {
            for (QTableView* v : AllViews()) {
                v->clearSpans();
                for (const CellRange& s : spans_) v->setSpan(s.Row, s.Col, s.Rows, s.Cols);
            }
        }
    }
    FitWrappedRows();
    UpdateFrozen();
    for (QTableView* v : AllViews())
        if (v->isVisible()) v->viewport()->update();
}

int FlexGrid::WrapViewPx() const {
    // The body's width in view as it is with a vertical scroll bar: the lines do not change as the bar
    // comes and goes with the heights they give the rows.
    const int bar = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                        ? 0
                        : style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    return std::max(1, maximumViewportSize().width() - bar - FixedWidthPx());
}

QStringList FlexGrid::WrappedLines(int32_t row, int32_t col) {
    // The block as the last merge found it (a paint never merges).
    CellRange block{row, col, 1, 1};
    if (const int32_t span = mergesDirty_ ? -1 : spanOfCell_[Flat(row, col)]; span >= 0)
        block = spans_[static_cast<size_t>(span)];
    int width = 0;
    for (int32_t c = block.Col; c < block.Col + block.Cols; ++c) width += columnWidth(c);
    const QModelIndex index = model_->index(block.Row, block.Col);
    const QString text = OneLineShown(cells_[Flat(block.Row, block.Col)]);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = QRect(0, 0, std::min(width, WrapViewPx()), rowHeight(row));
    const int room = std::max(1, delegate_->TextRoom(option, index));
    const QFontMetrics metrics(font());
    if (metrics.horizontalAdvance(text) <= room) return {text};
    // Broken at blanks, each line as long as the room holds, the blank it breaks at left out; a word
    // wider than the room alone on its lines, broken where it fills one.
    QStringList lines;
    const qsizetype n = text.size();
    for (qsizetype start = 0; start < n;) {
        qsizetype end = start;
        for (qsizetype blank = text.indexOf(QLatin1Char(' '), start);;
             blank = text.indexOf(QLatin1Char(' '), blank + 1)) {
            const qsizetype stop = blank < 0 ? n : blank;
            if (stop > start && metrics.horizontalAdvance(text.mid(start, stop - start)) > room) break;
            end = stop;
            if (blank < 0) break;
        }
        if (end == start) {
            end = start + 1;
            while (end < n && text[end] != QLatin1Char(' ') &&
                   metrics.horizontalAdvance(text.mid(start, end + 1 - start)) <= room)
                ++end;
        }
        lines << text.mid(start, end - start);
        start = end < n && text[end] == QLatin1Char(' ') ? end + 1 : end;
    }
    return lines;
}

void FlexGrid::FitWrappedRows() {
    if (mergesDirty_) return;  // Refresh fits them once the blocks are known
    const int spacing = QFontMetrics(font()).lineSpacing();
    for (int32_t r = fixedRows_; r < rows_; ++r) {
        if (!wrapRow_[static_cast<size_t>(r)] || cols_ == 0) continue;
        const auto lines = static_cast<int>(WrappedLines(r, 0).size());
        const int px = std::max(RowPx(r), defaultRowPx_ + (lines - 1) * spacing);
        if (rowHeight(r) == px) continue;
        for (QTableView* v : AllViews()) v->setRowHeight(r, px);
    }
}

// ---- the fixed rows and columns over the body ----

int FlexGrid::FixedHeightPx() const {
    if (fixedRows_ <= 0) return 0;
    return verticalHeader()->sectionPosition(fixedRows_ - 1) + verticalHeader()->sectionSize(fixedRows_ - 1);
}

int FlexGrid::FixedWidthPx() const {
    if (fixedCols_ <= 0) return 0;
    return horizontalHeader()->sectionPosition(fixedCols_ - 1) + horizontalHeader()->sectionSize(fixedCols_ - 1);
}

void FlexGrid::UpdateFrozen() {
    const QRect vp = viewport()->geometry();
    const int fh = std::min(FixedHeightPx(), vp.height());
    const int fw = std::min(FixedWidthPx(), vp.width());
    const int x = horizontalScrollBar()->value(), y = verticalScrollBar()->value();
    auto place = [](FrozenView* v, bool show, const QRect& rect, int sx, int sy) {
        v->setVisible(show);
        if (!show) return;
        v->setGeometry(rect);
        v->Follow(sx, sy);
        v->raise();
    };
    place(top_, fh > 0, QRect(vp.x(), vp.y(), vp.width(), fh), x, 0);
    place(left_, fw > 0, QRect(vp.x(), vp.y(), fw, vp.height()), 0, y);
    place(corner_, fh > 0 && fw > 0, QRect(vp.x(), vp.y(), fw, fh), 0, 0);
}

void FlexGrid::updateGeometries() {
    QTableView::updateGeometries();
    UpdateFrozen();
}

void FlexGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    FitWrappedRows();
    UpdateFrozen();
}

void FlexGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QTableView::scrollTo(index, hint);
    if (!index.isValid()) return;
    if (index.row() >= fixedRows_) {
        const int top = rowViewportPosition(index.row()), fh = FixedHeightPx();
        if (top < fh) verticalScrollBar()->setValue(verticalScrollBar()->value() - (fh - top));
    }
    // A cell of a merged block brings the block's left edge into view, where its text begins: a title
    // joined across a row wider than the view opens at its start, not scrolled to its end.
    int32_t col = index.column();
    if (!mergesDirty_ && Flat(index.row(), col) < spanOfCell_.size())
        if (const int32_t span = spanOfCell_[Flat(index.row(), col)]; span >= 0)
            col = spans_[static_cast<size_t>(span)].Col;
    if (col >= fixedCols_) {
        const int left = columnViewportPosition(col), fw = FixedWidthPx();
        if (left < fw) horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (fw - left));
    }
}

int32_t FlexGrid::TopRow() const {
    if (pendingTopRow_ >= 0) return pendingTopRow_;
    const int r = rowAt(FixedHeightPx());
    if (r < 0) return fixedRows_ < rows_ ? fixedRows_ : 0;
    return std::max(r, fixedRows_);
}

void FlexGrid::SetTopRow(int32_t row) {
    if (row < 0 || row >= rows_) InvalidRowValue();
    // Before the grid is shown its size is not known; the row is brought up when it is.
    if (!isVisible()) {
        pendingTopRow_ = row;
        return;
    }
    pendingTopRow_ = -1;
    executeDelayedItemsLayout();
    QTableView::updateGeometries();
    const int value = verticalHeader()->sectionPosition(std::max(row, fixedRows_)) - FixedHeightPx();
    verticalScrollBar()->setValue(std::max(0, value));
}

void FlexGrid::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    if (pendingTopRow_ >= 0 && pendingTopRow_ < rows_) SetTopRow(pendingTopRow_);
    pendingTopRow_ = -1;
}

// ---- the current cell's box ----

int32_t FlexGrid::CellLeft() const {
    return PixelsToTwips(viewport()->x() + (col_ < cols_ ? columnViewportPosition(col_) : 0));
}
int32_t FlexGrid::CellTop() const {
    return PixelsToTwips(viewport()->y() + (row_ < rows_ ? rowViewportPosition(row_) : 0));
}
int32_t FlexGrid::CellWidth() const { return col_ < cols_ ? PixelsToTwips(columnWidth(col_)) : 0; }
int32_t FlexGrid::CellHeight() const { return row_ < rows_ ? PixelsToTwips(rowHeight(row_)) : 0; }

// ---- keyboard ----

void FlexGrid::keyPressEvent(QKeyEvent* event) {
    emit KeyDown(VbKeyCode(event), brv::VbShift(event));
    const int16_t ascii = VbKeyAscii(event);
    if (ascii != 0) {
        const QScopedValueRollback<QString> typed(typedText_, event->text());
        emit KeyPress(ascii);
    }
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End: QTableView::keyPressEvent(event); break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape: event->ignore(); break;  // the window (a dialog's buttons) may act on them
        default: event->accept(); break;
    }
}

void FlexGrid::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat()) emit KeyUp(VbKeyCode(event), brv::VbShift(event));
    QTableView::keyReleaseEvent(event);
}

void FlexGrid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    // The keys typed next go to the current cell: a grid entered from the keyboard (or given the focus
    // by the program) whose cursor stands in its fixed band, where no key edits anything, puts it on
    // its first body cell. The cursor stays there after the grid lost all its body rows and got them
    // back (a flat roof's grid has none). A click puts it on the cell clicked.
    if (event->reason() != Qt::MouseFocusReason && (row_ < fixedRows_ || col_ < fixedCols_) && fixedRows_ < rows_ &&
        fixedCols_ < cols_)
        MoveCurrent(std::max(row_, fixedRows_), std::max(col_, fixedCols_));
    emit GotFocus();
}

void FlexGrid::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    emit LostFocus();
}

bool FlexGrid::focusNextPrevChild(bool next) {
    if (tabBehavior_ == flexTabCells && rows_ > fixedRows_ && cols_ > fixedCols_) {
        int32_t r = row_, c = col_ + (next ? 1 : -1);
        if (c >= cols_) {
            c = fixedCols_;
            ++r;
        } else if (c < fixedCols_) {
            c = cols_ - 1;
            --r;
        }
        if (r >= fixedRows_ && r < rows_) {
            MoveCurrent(r, c);
            return true;
        }
    }
    return QTableView::focusNextPrevChild(next);
}

// ---- mouse ----

void FlexGrid::TrackMouse(const QPoint& pos) {
    if (rows_ == 0 || cols_ == 0) {
        mouseRow_ = mouseCol_ = 0;
        return;
    }
    // Over the fixed band the cells are those of the unscrolled grid.
    const int y = pos.y() < FixedHeightPx() ? pos.y() - verticalHeader()->offset() : pos.y();
    const int x = pos.x() < FixedWidthPx() ? pos.x() - horizontalHeader()->offset() : pos.x();
    const int r = rowAt(y), c = columnAt(x);
    mouseRow_ = r < 0 ? (y < 0 ? 0 : rows_ - 1) : r;
    mouseCol_ = c < 0 ? (x < 0 ? 0 : cols_ - 1) : c;
}

int FlexGrid::ResizeBorderAt(const QPoint& pos) const {
    if (!(allowResizing_ == 1 || allowResizing_ == 3) || pos.y() >= FixedHeightPx() || cols_ == 0) return -1;
    const int x = pos.x() < FixedWidthPx() ? pos.x() - horizontalHeader()->offset() : pos.x();
    int c = columnAt(x);
    if (c < 0) c = cols_ - 1;
    const int right = columnViewportPosition(c) + columnWidth(c);
    if (std::abs(x - right) <= kResizeGrip) return c;
    if (c > 0 && std::abs(x - columnViewportPosition(c)) <= kResizeGrip) return c - 1;
    return -1;
}

void FlexGrid::EmitMouse(int kind, QMouseEvent* event) {
    const QPointF p = event->position() + QPointF(viewport()->pos());
    const float x = static_cast<float>(p.x() * kTwipsPerPixel), y = static_cast<float>(p.y() * kTwipsPerPixel);
    const int16_t shift = VbShift(event->modifiers());
    switch (kind) {
        case 0: emit MouseDown(VbButton(event->button()), shift, x, y); break;
        case 1: emit MouseUp(VbButton(event->button()), shift, x, y); break;
        default: emit MouseMove(VbButton(event->buttons()), shift, x, y); break;
    }
}

void FlexGrid::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    TrackMouse(pos);
    if (event->button() == Qt::LeftButton) {
        const int border = ResizeBorderAt(pos);
        if (border >= 0) {
            resizingCol_ = border;
            resizeStartX_ = pos.x();
            resizeStartWidth_ = columnWidth(border);
            return;
        }
    }
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton && !IsFixedCell(mouseRow_, mouseCol_) && mouseRow_ < rows_ &&
        mouseCol_ < cols_)
        MoveCurrent(mouseRow_, mouseCol_);
    EmitMouse(0, event);
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (resizingCol_ >= 0) {
        const int px = std::max(0, resizeStartWidth_ + pos.x() - resizeStartX_);
        colWidths_[static_cast<size_t>(resizingCol_)] = PixelsToTwips(px);
        for (QTableView* v : AllViews()) v->setColumnWidth(resizingCol_, px);
        FitWrappedRows();
        UpdateFrozen();
        return;
    }
    TrackMouse(pos);
    if (ResizeBorderAt(pos) >= 0)
        viewport()->setCursor(Qt::SplitHCursor);
    else
        viewport()->unsetCursor();
    EmitMouse(2, event);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (resizingCol_ >= 0) {
        resizingCol_ = -1;
        return;
    }
    TrackMouse(event->position().toPoint());
    EmitMouse(1, event);
    // After a double click the second release ends it without another Click.
    if (event->button() == Qt::LeftButton && !afterDoubleClick_) {
        const QScopedValueRollback<bool> clicking(clicking_, true);
        emit Click();
    }
    afterDoubleClick_ = false;
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    TrackMouse(event->position().toPoint());
    if (event->button() != Qt::LeftButton) return;
    // The first click of a double click has made its cell current already; a double click arriving
    // alone does the same.
    if (!IsFixedCell(mouseRow_, mouseCol_) && mouseRow_ < rows_ && mouseCol_ < cols_) MoveCurrent(mouseRow_, mouseCol_);
    afterDoubleClick_ = true;
    const QScopedValueRollback<bool> clicking(clicking_, true);
    emit DblClick();
}

}  // namespace brv
