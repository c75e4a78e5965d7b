// List controls with the legacy pick event: Pick is raised when the user chooses an entry
// and also when the program sets the selected entry (Set_ListIndex), to the same entry or
// to none (-1); setting the text (Set_Text) or typing into the edit field raises nothing.
//   Legacy_Combo: a drop-down list with an edit field (its text may be any text). Enter in
//   the field picks the entry whose text it holds (letter case aside), unless that entry is
//   the selected one; leaving the field picks nothing.
//   Legacy_List: a list that is always open under its edit field (the simple style); the
//   focus goes to the field, the arrow, page, Home and End keys move through the list
//   (Left and Right move in the field), a pick (also a click on the entry already
//   selected) puts the entry's text in the field, and typing into the field raises Change.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <string>
#include <vector>

namespace korvamo {

class Legacy_Combo : public QComboBox {
    Q_OBJECT

  public:
    explicit Legacy_Combo(const QString& name, QWidget* parent = nullptr);

    // Empties the list and its text (no pick), then adds the entries in order.
    void Set_Items(const std::vector<std::string>& items);
    std::vector<std::string> Items() const;
    bool Has_Item(const std::string& text) const;
    int ListIndex() const { return currentIndex(); }
    void Set_ListIndex(int index);
    std::string Text() const { return currentText().toStdString(); }
    void Set_Text(const std::string& text);

  signals:
    void Pick();
    // The user typed into the edit field (the program's Set_Text raises nothing).
    void Change();

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Enter_Picks();
};

class Legacy_List : public QListWidget {
    Q_OBJECT

  public:
    explicit Legacy_List(const QString& name, QWidget* parent = nullptr);

    void Set_Items(const std::vector<std::string>& items);
    std::vector<std::string> Items() const;
    // The entry with exactly this text, -1 with none.
    int Index_Of(const std::string& text) const;
    // The selected entry, -1 with none (the list's current row need not be selected).
    int ListIndex() const;
    void Set_ListIndex(int index);
    // The text of the edit field: the picked entry's, or what was typed over it.
    std::string Text() const { return edit_->text().toStdString(); }
    // Puts the text in the edit field and selects the entry with this text, or none for a
    // text that is no entry; no pick.
    void Set_Text(const std::string& text);
    QLineEdit* Edit_Field() const { return edit_; }

    // Typing into the list itself picks nothing.
    void keyboardSearch(const QString&) override {}

  signals:
    void Pick();
    void DblClick();
    // The user typed into the edit field.
    void Change();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Picked_If_New();
    void Show_Selected();

    QLineEdit* edit_;
    bool setting_ = false;
    // The selected row when the mouse was pressed: a click raises one pick, either by
    // changing the row or, on the row already selected, by choosing it again.
    int row_at_press_ = -1;
    // The selected entry as the edit field last showed it.
    int shown_row_ = -1;
};

}  // namespace korvamo
