// The matrix screen and the display that hands it the force solution's labels.
#include "dynamics/ui/frm_Matrix.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPalette>
#include <QVBoxLayout>
#include <string>

#include "foundation/error_reporter.h"
#include "foundation/ui_services.h"
#include "platform/form_registry.h"
#include "platform/forms.h"
#include "platform/legacy_controls.h"
#include "platform/qt_printer.h"
#include "platform/safe_connect.h"

namespace korvamo {

// Lays out the force equations as a grid of labels, matrix times unknowns equals vector, and
// copies prepared texts and colours into them. The constructor creates the labels and fills them
// from MatrixLabels; a later run reaches a loaded screen through the object returned by
// Matrix_Screen_Display, which calls the same Show_Labels. No value is calculated or formatted
// here. Done hides the screen and gives activation back to the window noted when it was shown.
const char* const kCopyScreenHint =
    "Use the Alt-PrintScrn key combo to copy the screen to the clipboard";

namespace {

// Entry i - 1 names variable i, both over column i of the matrix and in row i of the unknown
// vector. The order must match the one in which the labels' coefficients are stored, or columns
// would carry the wrong names.
const char* const kVariableNames[] = {"F12x", "F12y", "F32x", "F32y", "F43x",
                                      "F43y", "F14x", "F14y", "T12"};

class Matrix_Screen : public MatrixDisplay {
  public:
    // A run does not load the screen: when none is found, the call does nothing.
    void Show_Matrix_Labels(const TMatrixLabels& labels) override {
        if (auto* screen = Find_Screen<frm_Matrix>()) screen->Show_Labels(labels);
    }
};

// The matrix cells pass a name that already holds the equation number: "lbl_A3" and 7 give
// "lbl_A3(7)".
std::string Indexed(const std::string& array, int index) {
    return array + "(" + std::to_string(index) + ")";
}

// A white, bordered, right-aligned value cell.
QLabel* Cell(QWidget* parent, const std::string& name) {
    auto* cell = new QLabel(parent);
    cell->setObjectName(QString::fromStdString(name));
    cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cell->setFrameShape(QFrame::Box);
    // A label paints no background by default, so without this the white set below would not show.
    cell->setAutoFillBackground(true);
    QPalette palette = cell->palette();
    palette.setColor(QPalette::Window, Qt::white);
    cell->setPalette(palette);
    cell->setMinimumWidth(64);
    cell->setMargin(2);
    return cell;
}

QLabel* Name_Label(QWidget* parent, int index, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromStdString(Indexed("lbl_Var", index)));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

// The object is created on the first call and lives until the program ends, so the reference can
// be kept.
MatrixDisplay& Matrix_Screen_Display() {
    static Matrix_Screen display;
    return display;
}

// Red is the lowest byte: 255 gives pure red and 16711680, which is 255 times 65536, pure blue;
// bits above the third byte are ignored. Only the text role of the label's palette changes, so a
// cell keeps its white background.
void Set_Text_Color(QLabel* label, int32_t color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText,
                     QColor(color & 255, (color >> 8) & 255, (color >> 16) & 255));
    label->setPalette(palette);
}

frm_Matrix::frm_Matrix(QWidget* parent) : Legacy_Form(QStringLiteral("frm_Matrix"), parent) {
    lbl_Note = new QLabel(
        QStringLiteral("Note: Data shown are for the first position of linkage calculated."), this);
    lbl_Note->setObjectName(QStringLiteral("lbl_Note"));

    fra_Matrix = new QGroupBox(QStringLiteral("A-matrix"), this);
    fra_Matrix->setObjectName(QStringLiteral("fra_Matrix"));
    auto* matrix = new QGridLayout(fra_Matrix);
    matrix->setSpacing(2);
    // The headings fill grid row 0 and the second part of lbl_Var: variable 1 is lbl_Var[10] over
    // column 0.
    for (int i = 1; i <= 9; ++i)
        matrix->addWidget(lbl_Var[static_cast<size_t>(i) + 9] =
                              Name_Label(fra_Matrix, 9 + i, kVariableNames[i - 1]),
                          0, i - 1);
    // Equation j goes in grid row j, below the headings, and variable i in column i - 1.
    for (int j = 1; j <= 9; ++j)
        for (int i = 1; i <= 9; ++i) {
            QLabel* cell = Cell(fra_Matrix, Indexed("lbl_A" + std::to_string(j), i));
            lbl_A[static_cast<size_t>(j)][static_cast<size_t>(i)] = cell;
            matrix->addWidget(cell, j, i - 1);
        }

    lbl_Times = new QLabel(QStringLiteral("x"), this);
    lbl_Times->setObjectName(QStringLiteral("lbl_Times"));
    fra_Unknowns = new QGroupBox(this);
    fra_Unknowns->setObjectName(QStringLiteral("fra_Unknowns"));
    auto* unknowns = new QVBoxLayout(fra_Unknowns);
    unknowns->setSpacing(2);
    for (int i = 1; i <= 9; ++i)
        unknowns->addWidget(lbl_Var[static_cast<size_t>(i)] =
                                Name_Label(fra_Unknowns, i, kVariableNames[i - 1]));
    lbl_Equals = new QLabel(QStringLiteral("="), this);
    lbl_Equals->setObjectName(QStringLiteral("lbl_Equals"));

    fra_Vector = new QGroupBox(QStringLiteral("C-vector"), this);
    fra_Vector->setObjectName(QStringLiteral("fra_Vector"));
    auto* vector = new QVBoxLayout(fra_Vector);
    vector->setSpacing(2);
    for (int j = 1; j <= 9; ++j)
        vector->addWidget(lbl_B[static_cast<size_t>(j)] = Cell(fra_Vector, Indexed("lbl_B", j)));

    cmd_PlotPrint = new Legacy_Button("&Print Form", "cmd_PlotPrint", this);
    cmd_Copy = new Legacy_Button("&Copy", "cmd_Copy", this);
    cmd_Done = new Legacy_Button("&Done", "cmd_Done", this);

    auto* system = new QHBoxLayout();
    system->addWidget(fra_Matrix);
    system->addWidget(lbl_Times);
    // The unknowns and the C-vector have nine rows but no heading row, so they are aligned to the
    // bottom, beside the equations rather than the headings.
    system->addWidget(fra_Unknowns, 0, Qt::AlignBottom);
    system->addWidget(lbl_Equals);
    system->addWidget(fra_Vector, 0, Qt::AlignBottom);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    for (QPushButton* b : {cmd_PlotPrint, cmd_Copy, cmd_Done}) buttons->addWidget(b);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(lbl_Note);
    outer->addLayout(system);
    outer->addLayout(buttons);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    // Must follow the creation of the cells, since it writes to each of them; it brings in the
    // labels of a run made before the screen was loaded.
    Show_Labels(MatrixLabels);

    Connect_Handler(cmd_Done, &QPushButton::clicked, this, &frm_Matrix::cmd_Done_Click,
                    "frm_Matrix.Done");
    Connect_Handler(cmd_Copy, &QPushButton::clicked, this, &frm_Matrix::cmd_Copy_Click,
                    "frm_Matrix.Copy");
    Connect_Handler(cmd_PlotPrint, &QPushButton::clicked, this, &frm_Matrix::cmd_PlotPrint_Click,
                    "frm_Matrix.PrintForm");
}

// Indexes run from 1 to 9, and entry 0 of the arrays is unused. Text and colour are both rewritten
// for each cell, so nothing of the previous run remains.
void frm_Matrix::Show_Labels(const TMatrixLabels& labels) {
    for (size_t j = 1; j <= 9; ++j) {
        for (size_t i = 1; i <= 9; ++i) {
            lbl_A[j][i]->setText(QString::fromStdString(labels.A[j][i]));
            Set_Text_Color(lbl_A[j][i], labels.AColor[j][i]);
        }
        lbl_B[j]->setText(QString::fromStdString(labels.B[j]));
        Set_Text_Color(lbl_B[j], labels.BColor[j]);
    }
}

// A null current window is stored as well; the test only keeps the screen from becoming its own
// opener.
void frm_Matrix::showEvent(QShowEvent* event) {
    if (QWidget* from = Current_Window(); from != this) opener_ = from;
    Legacy_Form::showEvent(event);
}

void frm_Matrix::Form_Activate() {
    cmd_PlotPrint->setEnabled(true);
    cmd_Copy->setEnabled(true);
}

// When the opener is the dynamics screen, its activation finds matrix_shown_ set and leaves its
// buttons enabled.
void frm_Matrix::cmd_Done_Click() {
    hide();
    Hand_Back_Activation(opener_, this);
}

// The base class is not called; hiding is left to the Done handler.
void frm_Matrix::reject() {
    Run_Handler("frm_Matrix.Done", [this] { cmd_Done_Click(); });
}

void frm_Matrix::cmd_PlotPrint_Click() {
    Trap("frm_Matrix.PrintForm", [this] { Print_Form(*this); });
}

// Puts nothing on the clipboard itself; the user copies with the keys named in the hint.
void frm_Matrix::cmd_Copy_Click() {
    MsgBox(kCopyScreenHint, vbOKOnly + vbInformation);
}

}  // namespace korvamo
