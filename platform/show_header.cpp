// The identity header of the output screens, set into the screen's "lbl_Header" label.
//
// The label keeps one width whatever the header holds. The user name and the model name are
// typed by the user and may be of any length; the screens that carry the header are of fixed
// size, so a label that grew with its text would push them off the desktop, out of reach of
// their buttons. The label therefore takes the width its place in the screen gives it (at
// least the room reserved below) and shows each line cut with an ellipsis where it does not
// fit; the whole text stays in its tool tip.
//
// The shown lines are always cut to the label's present width, so the width the label asks
// of its layout never exceeds the width it has, and the reserved room is its minimum: its
// size follows the screen, never the text. (A label that asked for no width at all would be
// given none beside a stretch, and its reserved width would then run past the screen's
// edge.)
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QVariant>
#include <algorithm>

#include "platform/forms.h"

namespace korvamo {

// The identity text of the output headers (foundation).
std::string Header_Text();

namespace {

// The whole header, kept on the label while its shown lines may be cut.
constexpr const char* kWholeText = "korvamo_header_text";
// Room for the design, date and time lines and a name of about this many characters, and
// for the five lines of a header that names a model file.
constexpr int kReservedCharacters = 24;
constexpr int kReservedLines = 5;

// Each line of the whole header, cut to the label's width. The width the label then asks
// for is its text's and its frame's (padding included); when that is more than it has, the
// lines are cut again by the difference, once: the frame is the same for any text.
void Fit_Lines(QLabel* label) {
    const QStringList whole = label->property(kWholeText).toString().split(QLatin1Char('\n'));
    const QFontMetrics metrics(label->font());
    const int has = std::max(label->width(), label->minimumWidth());
    int room = label->contentsRect().width() - 2 * label->margin();
    for (int pass = 0; pass < 2; ++pass) {
        QStringList lines = whole;
        for (QString& line : lines)
            line = metrics.elidedText(line, Qt::ElideRight, std::max(0, room));
        label->setText(lines.join(QLatin1Char('\n')));
        const int over = label->sizeHint().width() - has;
        if (over <= 0) break;
        room -= over;
    }
}

// Fits the lines again whenever the label's width or font changes.
class Header_Fitter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type == QEvent::Resize || type == QEvent::FontChange || type == QEvent::StyleChange)
            Fit_Lines(static_cast<QLabel*>(watched));
        return false;
    }
};

// Once per label: its size no longer follows its text, and its lines are fitted.
void Hold_Width(QLabel* label, const QStringList& lines) {
    if (label->property(kWholeText).isValid()) return;
    label->ensurePolished();  // the screen's style sheet gives the font
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    const QFontMetrics metrics(label->font());
    int room = metrics.averageCharWidth() * kReservedCharacters;
    // The design number, date and time lines always fit whole.
    for (int i = 1; i < std::min<int>(4, static_cast<int>(lines.size())); ++i)
        room = std::max(room, metrics.horizontalAdvance(lines[i]));
    const int frame = label->width() - label->contentsRect().width() + 2 * label->margin();
    label->setMinimumWidth(room + frame);
    const int frame_height = label->height() - label->contentsRect().height() + 2 * label->margin();
    label->setMinimumHeight(
        std::max(label->minimumHeight(), metrics.lineSpacing() * kReservedLines + frame_height));
    label->installEventFilter(new Header_Fitter(label));
}

}  // namespace

void Show_Header(QWidget* screen) {
    if (!screen) return;
    auto* label = screen->findChild<QLabel*>(QStringLiteral("lbl_Header"));
    if (!label) return;
    QString text = QString::fromStdString(Header_Text());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Hold_Width(label, text.split(QLatin1Char('\n')));
    label->setProperty(kWholeText, text);
    label->setToolTip(text);
    Fit_Lines(label);
}

}  // namespace korvamo
