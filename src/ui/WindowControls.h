#pragma once
// The controls a window's header names, declared once for every window (QtForm and QtDialogForm
// include this); a window's source includes the definitions it uses.
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTextBrowser;
class QToolButton;

namespace brv {
class FlexGrid;
class GridCellEditor;
class SurfaceCanvas;
}  // namespace brv
