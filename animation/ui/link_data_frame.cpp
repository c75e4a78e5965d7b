// The link-data and circuit frames shared by the screens that show a linkage's data.
#include "animation/ui/link_data_frame.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "foundation/records.h"
#include "foundation/screen_utils.h"
#include "platform/forms.h"

namespace korvamo {

namespace {

constexpr int kBoxWidth = 90;

}  // namespace

Link_Data_Frame::Link_Data_Frame(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent) {
    setObjectName(QStringLiteral("fra_Links"));
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 6; ++i) {
        const auto at = static_cast<size_t>(i);
        txt_Linkout[at] = new Legacy_TextBox(Indexed_Name("txt_Linkout", i));
        txt_Linkout[at]->setMaximumWidth(kBoxWidth);
        grid->addWidget(new QLabel(QString::fromUtf8(kLinkDataCaptions[at])), 2 * i, 0, 1, 2);
        grid->addWidget(txt_Linkout[at], 2 * i + 1, 0);
        QLabel* unit = new QLabel(i < 5 ? QStringLiteral("len") : QStringLiteral("deg"));
        if (i < 5) {
            unit->setObjectName(Indexed_Name("lbl_Units", i));
            lbl_Units[at] = unit;
        }
        grid->addWidget(unit, 2 * i + 1, 1);
    }
}

void Link_Data_Frame::Show_Length_Unit() {
    const QString unit = QString::fromStdString(UnitSettings.UnitLabels[6]);
    for (QLabel* label : lbl_Units) label->setText(unit);
}

Circuit_Frame::Circuit_Frame(QWidget* parent) : QGroupBox(QStringLiteral("Circuit"), parent) {
    setObjectName(QStringLiteral("fra_Circuit"));
    auto* row = new QHBoxLayout(this);
    const char* captions[2] = {"Open", "Crossed"};
    for (int i = 0; i < 2; ++i) {
        const auto at = static_cast<size_t>(i);
        opt_OpenCross[at] = new QRadioButton(QLatin1String(captions[at]));
        opt_OpenCross[at]->setObjectName(Indexed_Name("opt_OpenCross", i));
        row->addWidget(opt_OpenCross[at]);
    }
    opt_OpenCross[0]->setChecked(true);
}

}  // namespace korvamo
