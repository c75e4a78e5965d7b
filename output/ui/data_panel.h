// The linkage data panel of the output screens: the "Linkage Data" frame (fra_Links with
// lbl_Links(0..5) and lbl_Units(0..4)) and the "Initial Conditions" frame (SSFrame5 with
// lbl_Linkout2(0..6), lbl_Initial(1..6) and lbl_Unit(1..6)), and the three fills that
// write them on any screen that holds these controls.
#pragma once

#include <QGroupBox>

class QWidget;

namespace korvamo {

struct DataPanels {
    QGroupBox* links = nullptr;    // fra_Links
    QGroupBox* initial = nullptr;  // SSFrame5
};
// Builds both frames as children of the screen, not yet placed in a layout.
DataPanels Build_Data_Panels(QWidget* screen);

void Show_AngleStepData(QWidget* screen);
void Show_TimeStepData(QWidget* screen);
// Traps its own errors ("Show_OnePositionData").
void Show_OnePositionData(QWidget* screen);

// After a calculation: the output grid's and the graph screens' panels, for the run's mode (Time
// Steps and One Position fill the time-step layout), on those loaded.
void Show_Run_Data_Panels();

}  // namespace korvamo
