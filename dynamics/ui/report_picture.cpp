// The report picture box.
#include "dynamics/ui/report_picture.h"

#include <QFontDatabase>
#include <QPainter>

namespace korvamo {

Report_Picture::Report_Picture(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    setPalette(p);
    // Fixed pitch is required: paintEvent places every column by the width of "0", so a
    // proportional font would break the alignment.
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSizeF(9);
    setFont(f);
}

void Report_Picture::Cls() {
    lines_.clear();
    // No line has index -1, so no rule is drawn.
    rule_after_ = -1;
    update();
}

void Report_Picture::Print_Lines(std::vector<ReportLine> lines, int rule_after) {
    lines_ = std::move(lines);
    rule_after_ = rule_after;
    update();
}

std::vector<std::string> Report_Picture::Text_Lines() const {
    std::vector<std::string> out;
    for (const ReportLine& line : lines_) {
        std::string text;
        for (const ReportItem& item : line) {
            const auto column = static_cast<size_t>(item.column < 1 ? 0 : item.column - 1);
            // Pads up to the item's column: after "abc", an item at column 5 is preceded by one
            // space. Text already past that column is not cut; the item simply follows it.
            if (text.size() < column) text.resize(column, ' ');
            text += item.text;
        }
        out.push_back(text);
    }
    return out;
}

void Report_Picture::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    const int height = metrics.height();
    const int width = metrics.horizontalAdvance(QLatin1Char('0'));
    int y = 0;
    for (size_t i = 0; i < lines_.size(); ++i) {
        // Columns count from 1 after a margin of 4 pixels, so with 7-pixel characters column 3
        // starts at 18. The ascent is added because drawText takes the baseline, not the top.
        for (const ReportItem& item : lines_[i])
            painter.drawText(4 + (item.column - 1) * width, y + metrics.ascent(),
                             QString::fromStdString(item.text));
        y += height;
        // y has already moved on, so the rule lies below line i.
        if (static_cast<int>(i) == rule_after_) painter.drawLine(0, y, this->width(), y);
    }
}

}  // namespace korvamo
