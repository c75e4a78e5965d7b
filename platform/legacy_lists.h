// List controls with the legacy pick event: Pick is raised when the user chooses an entry
// and also when the program sets the selected entry (Set_ListIndex), to the same entry or
// to none (-1); setting the text (Set_Text) or typing into the edit field raises nothing.
//   Legacy_Combo: a drop-down list with an edit field (its text may be any text).
//   Legacy_List: a list that is always open; its text is the selected entry's, and it
//   takes no typing.
#pragma once

#include <QComboBox>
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

  protected:
    void focusInEvent(QFocusEvent* event) override;
};

class Legacy_List : public QListWidget {
    Q_OBJECT

  public:
    explicit Legacy_List(const QString& name, QWidget* parent = nullptr);

    void Set_Items(const std::vector<std::string>& items);
    std::vector<std::string> Items() const;
    int ListIndex() const { return currentRow(); }
    void Set_ListIndex(int index);
    // The selected entry's text, "" with none.
    std::string Text() const;
    // Selects the entry with this text, or none for a text that is no entry; no pick.
    void Set_Text(const std::string& text);

    // Typing picks nothing: the typed text is dropped, as the list has no edit field.
    void keyboardSearch(const QString&) override {}

  signals:
    void Pick();
    void DblClick();

  private:
    bool setting_ = false;
};

}  // namespace korvamo
