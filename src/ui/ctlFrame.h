#pragma once
// The sketch frame: an etched rectangle with a caption in its top edge around the area of a window in
// which a sketch is drawn. It draws nothing inside and paints no background, so the sketch drawn on
// the window beneath shows through; the caption's background hides the top lines behind its text.
#include <QColor>
#include <QWidget>
#include <array>
#include <string>

class QLabel;

namespace brv {

class ctlFrame : public QWidget {
    Q_OBJECT
public:
    struct Line {
        bool Highlight = false;              // false: the shadow colour
        int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // twips, relative to the control
    };

    explicit ctlFrame(QWidget* parent = nullptr);

    QColor BackColor() const { return backColor_; }
    void SetBackColor(const QColor& color);
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // The eight lines of the last layout.
    const std::array<Line, 8>& Lines() const { return lines_; }
    QLabel* CaptionLabel() const { return label_; }

    // The eight lines for a control of w x h twips: each edge a shadow line with a highlight line
    // beside it, shadow outside at the top and left, inside at the bottom and right.
    static std::array<Line, 8> LinesFor(int w, int h);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Layout();

    QLabel* label_;
    QColor backColor_;
    std::string caption_;
    bool enabled_ = true;
    std::array<Line, 8> lines_{};
};

}  // namespace brv
