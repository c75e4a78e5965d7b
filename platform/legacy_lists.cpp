// List controls with the legacy pick event.
#include "platform/legacy_lists.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTimer>

namespace korvamo {

Legacy_Combo::Legacy_Combo(const QString& name, QWidget* parent) : QComboBox(parent) {
    setObjectName(name);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(20);
    // A user's choice from the drop-down, also of the entry already selected.
    connect(this, &QComboBox::activated, this, [this](int) { emit Pick(); });
    if (QLineEdit* edit = lineEdit()) {
        connect(edit, &QLineEdit::textEdited, this, [this] { emit Change(); });
        // Qt's drop-down picks the entry whose text the field holds whenever the field's
        // editing finishes, also as the field is left (by Tab, a click or an access key);
        // only Enter picks here.
        disconnect(edit, &QLineEdit::editingFinished, this, nullptr);
        edit->installEventFilter(this);
    }
}

void Legacy_Combo::Enter_Picks() {
    const QLineEdit* edit = lineEdit();
    if (!edit) return;
    const QString text = edit->text();
    if (text.isEmpty() || itemText(currentIndex()) == text) return;
    const int index = findText(text, Qt::MatchFixedString);
    if (index < 0) return;
    setCurrentIndex(index);
    emit Pick();
}

void Legacy_Combo::keyPressEvent(QKeyEvent* event) {
    // The field may pass the key here, or take it itself (below).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) Enter_Picks();
    QComboBox::keyPressEvent(event);
}

bool Legacy_Combo::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) Enter_Picks();
    }
    return QComboBox::eventFilter(watched, event);
}

void Legacy_Combo::Set_Items(const std::vector<std::string>& items) {
    const QSignalBlocker block(this);
    clear();
    for (const std::string& item : items) addItem(QString::fromStdString(item));
    // Qt makes the first entry added to an empty combo current, so the selection has to be taken
    // back to none after the loop.
    setCurrentIndex(-1);
    setEditText(QString());
}

std::vector<std::string> Legacy_Combo::Items() const {
    std::vector<std::string> items;
    items.reserve(static_cast<size_t>(count()));
    for (int i = 0; i < count(); ++i) items.push_back(itemText(i).toStdString());
    return items;
}

bool Legacy_Combo::Has_Item(const std::string& text) const {
    return findText(QString::fromStdString(text), Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
}

void Legacy_Combo::Set_ListIndex(int index) {
    // With 3 entries, 0 to 2 stand as given, while 3 or -5 becomes -1; Pick is raised in either
    // case.
    if (index < -1 || index >= count()) index = -1;
    {
        // The blocker silences every signal of this object, Pick included, so its scope must end
        // before the emit.
        const QSignalBlocker block(this);
        setCurrentIndex(index);
        if (index < 0) setEditText(QString());
    }
    emit Pick();
}

void Legacy_Combo::Set_Text(const std::string& text) {
    const QSignalBlocker block(this);
    setEditText(QString::fromStdString(text));
}

void Legacy_Combo::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    // The whole text is selected, after the click that gave the focus placed the cursor.
    if (QLineEdit* edit = lineEdit()) QTimer::singleShot(0, edit, &QLineEdit::selectAll);
}

Legacy_List::Legacy_List(const QString& name, QWidget* parent)
    : QListWidget(parent), edit_(new QLineEdit(this)) {
    setObjectName(name);
    setSelectionMode(QAbstractItemView::SingleSelection);
    edit_->setObjectName(name + QStringLiteral(".Text"));
    // The edit field sits in a margin above the list, inside this one control.
    setViewportMargins(0, edit_->sizeHint().height(), 0, 0);
    connect(edit_, &QLineEdit::textEdited, this, [this] { emit Change(); });
    // The focus goes to the edit field, as in a combo box of the simple style; the keys
    // that move through a list still move through this one.
    setFocusProxy(edit_);
    edit_->installEventFilter(this);
    // A pick is a new selected entry, whichever of the row and the selection changes last
    // (the mouse moves the row first, the keys the selection); a row made current without
    // being selected, as the focus does in a list with nothing selected, is no pick.
    connect(this, &QListWidget::currentRowChanged, this, [this](int) { Picked_If_New(); });
    connect(this, &QListWidget::itemSelectionChanged, this, [this] { Picked_If_New(); });
    // A click on the entry already selected chooses it again: the field shows that entry
    // again, over whatever was typed into it since.
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (!item || row(item) != row_at_press_ || setting_) return;
        Show_Selected();
        emit Pick();
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { emit DblClick(); });
}

int Legacy_List::Index_Of(const std::string& text) const {
    for (int i = 0; i < count(); ++i)
        if (item(i)->text().toStdString() == text) return i;
    return -1;
}

int Legacy_List::ListIndex() const {
    const QListWidgetItem* current = currentItem();
    return current && current->isSelected() ? currentRow() : -1;
}

void Legacy_List::Picked_If_New() {
    if (setting_) return;
    const int now = ListIndex();
    if (now == shown_row_) return;
    shown_row_ = now;
    Show_Selected();
    if (now >= 0) emit Pick();
}

void Legacy_List::Show_Selected() {
    const QListWidgetItem* current = currentItem();
    edit_->setText(current && current->isSelected() ? current->text() : QString());
}

bool Legacy_List::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_) return QListWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // The whole text is selected, after the click that gave the focus placed the cursor.
        QTimer::singleShot(0, edit_, &QLineEdit::selectAll);
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
            case Qt::Key_Home:
            case Qt::Key_End:
                keyPressEvent(key);
                return true;
            default:
                break;
        }
    }
    return false;
}

void Legacy_List::mousePressEvent(QMouseEvent* event) {
    row_at_press_ = ListIndex();
    QListWidget::mousePressEvent(event);
}

void Legacy_List::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    const QRect frame = contentsRect();
    edit_->setGeometry(frame.left(), frame.top(), frame.width(), edit_->sizeHint().height());
}

void Legacy_List::Set_Items(const std::vector<std::string>& items) {
    setting_ = true;
    clear();
    for (const std::string& item : items) addItem(QString::fromStdString(item));
    setCurrentRow(-1);
    edit_->clear();
    shown_row_ = -1;
    setting_ = false;
}

std::vector<std::string> Legacy_List::Items() const {
    std::vector<std::string> items;
    items.reserve(static_cast<size_t>(count()));
    for (int i = 0; i < count(); ++i) items.push_back(item(i)->text().toStdString());
    return items;
}

void Legacy_List::Set_ListIndex(int index) {
    if (index < -1 || index >= count()) index = -1;
    setting_ = true;
    setCurrentRow(index);
    if (index < 0) clearSelection();
    Show_Selected();
    shown_row_ = ListIndex();
    setting_ = false;
    emit Pick();
}

void Legacy_List::Set_Text(const std::string& text) {
    setting_ = true;
    const int found = Index_Of(text);
    setCurrentRow(found);
    if (found < 0) clearSelection();
    edit_->setText(QString::fromStdString(text));
    shown_row_ = ListIndex();
    setting_ = false;
}

}  // namespace korvamo
