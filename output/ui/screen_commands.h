// What every output screen does the same way: its command buttons, white captions on the
// dark screens, and the handlers of Copy, Print Form and Select Another. `name` is the
// name the screen reports its errors under ("frm_Plot1", "frm_myPlot3", ...).
#pragma once

#include <QDialog>
#include <QPushButton>
#include <functional>
#include <string>

#include "output/ui/data_panel.h"

namespace korvamo {

// The look of the plot and grid screens: the product title as caption, a dark blue
// background and Arial 8.25; with `fixed` a fixed border without minimise and maximise
// buttons.
void Dark_Screen(QDialog& screen, bool fixed);
// The data panels in white captions, for the screen's left and right columns.
DataPanels White_Data_Panels(QWidget* screen);

// A command button that Enter presses only while it has the focus.
QPushButton* Make_Command_Button(QWidget* parent, const char* name, const char* text);
// White caption text, for frames and boxes on the dark blue screens.
void White_Text(QWidget* w);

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
