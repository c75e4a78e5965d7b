// The picture box of a text report: lines printed from the top at character columns in
// blue on white, a horizontal rule under the heading lines, kept until cleared and painted
// again from what was printed whenever the window needs it.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "dynamics/core/flywheel.h"

namespace korvamo {

class Report_Picture : public QWidget {
    Q_OBJECT

  public:
    explicit Report_Picture(const QString& name, QWidget* parent = nullptr);

    void Cls();
    // Prints the lines from the top; a rule is drawn under line rule_after (from 0).
    void Print_Lines(std::vector<ReportLine> lines, int rule_after);
    // The printed lines as text, each item at its column, for tests and printing.
    std::vector<std::string> Text_Lines() const;

    QSize sizeHint() const override { return QSize(260, 420); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<ReportLine> lines_;
    int rule_after_ = -1;
};

}  // namespace korvamo
