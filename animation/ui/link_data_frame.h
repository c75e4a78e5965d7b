// The link data as the input, animation and cognate screens all show it: a frame of the six
// link boxes txt_Linkout(0..5) under their captions, "Link 1 (Ground)" to "Angle from Link 3
// to Coupler Pt", with the length unit lbl_Units(0..4) beside the first five and "deg" beside
// the angle; and the circuit frame with its two options opt_OpenCross(0..1), "Open" chosen
// at first. The screens connect the boxes' and options' events to their own handlers.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QString>
#include <array>

#include "platform/legacy_controls.h"

namespace korvamo {

class Link_Data_Frame : public QGroupBox {
  public:
    // The frame fra_Links under its caption ("Linkage Data", "Cognate Data").
    explicit Link_Data_Frame(const QString& caption, QWidget* parent = nullptr);

    std::array<Legacy_TextBox*, 6> txt_Linkout{};
    std::array<QLabel*, 5> lbl_Units{};

    // The length unit label of the unit system in force (entry 6 of the unit labels)
    // beside the five length boxes.
    void Show_Length_Unit();
};

class Circuit_Frame : public QGroupBox {
  public:
    // The frame fra_Circuit, captioned "Circuit".
    explicit Circuit_Frame(QWidget* parent = nullptr);

    std::array<QRadioButton*, 2> opt_OpenCross{};
};

}  // namespace korvamo
