// The identity header of the output screens, set into the screen's "lbl_Header" label.
#include <QLabel>

#include "platform/forms.h"

namespace korvamo {

// The identity text of the output headers (foundation).
std::string Header_Text();

void Show_Header(QWidget* screen) {
    if (!screen) return;
    auto* label = screen->findChild<QLabel*>(QStringLiteral("lbl_Header"));
    if (!label) return;
    QString text = QString::fromStdString(Header_Text());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

}  // namespace korvamo
