// What every output screen does the same way: white captions on the
// dark screens, its three columns with the data panels and the identity panel, and the
// handlers of Select Another, Copy, Print Form and Done. `name` is the name the screen
// reports its errors under ("frm_Plot1", "frm_myPlot3", ...).
#pragma once

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "output/ui/data_panel.h"

namespace korvamo {

// The look of the plot and grid screens: the product title as caption, a dark blue
// background and Arial 8.25; with `fixed` a fixed border without minimise and maximise
// buttons.
void Dark_Screen(QDialog& screen, bool fixed);
// The data panels in white captions, for the screen's left and right columns.
DataPanels White_Data_Panels(QWidget* screen);

// White caption text, for frames and boxes on the dark blue screens.
void White_Text(QWidget* w);

// Sets each label's caption to its text.
void Put_Captions(std::initializer_list<std::pair<QLabel*, std::string_view>> captions);

// The identity panel lbl_Header of an output screen, black on grey (Show_Header fills it).
QLabel* Make_Identity_Panel(QWidget* screen);
// The screen's layout: on the left the "Linkage Data" panel over the command buttons, in
// the middle `centre` with its stretch, on the right the "Initial Conditions" panel over the
// identity panel.
QHBoxLayout* Lay_Out_Columns(QWidget* screen, const DataPanels& panels,
                             std::initializer_list<QWidget*> buttons, QLayout* centre,
                             int centre_stretch, QWidget* identity);

// The four commands of an output screen, with the names that Select Another and Print
// Form report their errors under (Copy and Done report under the screen's objectName).
struct Output_Commands {
    QPushButton* select_another;
    QPushButton* copy;
    QPushButton* print_form;
    QPushButton* done;
    std::string select_name;
    std::string print_name;
};
// Connects them: Select Another to the selection screen that `selection` gives, Copy to its
// hint, Print Form to the screen's image, Done to `done`.
void Connect_Output_Commands(QDialog& screen, const Output_Commands& commands,
                             std::function<QDialog*()> selection, std::function<void()> done);
// Done of the graph, polar and grid screens: the selection screens rebuild their lists at
// their next showing, the screen hides and navigation is back at the home screen.
void Close_Output_Screen(QDialog& screen);

// Copy: the system has no clipboard interface of its own, so the user is told the key.
void Copy_Hint();
// Print Form: the printer dialog, then an image of the whole screen; Cancel is silent,
// other errors are reported as name + ".PrintForm".
void Print_Screen(QWidget& screen, const std::string& name);
// Select Another: hides the screen and shows the selection screen that feeds it, centred
// and modal; an error is reported as name + ".Select Another" and the screen is hidden.
void Select_Another(QDialog& screen, const std::string& name,
                    const std::function<QDialog*()>& selection);

}  // namespace korvamo
