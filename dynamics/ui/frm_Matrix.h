// The matrix screen: the nine equations of the force solution's first position, the
// coefficient matrix with the solution variables over its columns, the variables once more
// as the unknown vector, and the right-hand sides. The force solution writes the texts and
// colours (MatrixLabels); this screen only shows them. Shown modeless from the dynamics
// screen; hidden, never unloaded.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <array>

#include "dynamics/core/matrix_labels.h"
#include "platform/legacy_form.h"

namespace korvamo {

class frm_Matrix : public Legacy_Form {
    Q_OBJECT

  public:
    explicit frm_Matrix(QWidget* parent = nullptr);

    QLabel* lbl_Note;
    QGroupBox* fra_Matrix;  // "A-matrix"
    // lbl_A[j][i]: control lbl_Aj(i), the coefficient of variable i in equation j (1 to 9).
    std::array<std::array<QLabel*, 10>, 10> lbl_A{};
    // 1 to 9 the unknown vector, top to bottom; 10 to 18 the column headings.
    std::array<QLabel*, 19> lbl_Var{};
    QLabel* lbl_Times;  // "x"
    QGroupBox* fra_Unknowns;
    QLabel* lbl_Equals;               // "="
    QGroupBox* fra_Vector;            // "C-vector"
    std::array<QLabel*, 10> lbl_B{};  // 1 to 9
    QPushButton *cmd_PlotPrint, *cmd_Copy, *cmd_Done;

    // The texts and colours of a run's first position.
    void Show_Labels(const TMatrixLabels& labels);

    void cmd_Done_Click();
    void cmd_Copy_Click();
    void cmd_PlotPrint_Click();

  protected:
    void Form_Activate() override;
    void showEvent(QShowEvent* event) override;
    // Closing the window is Done.
    void reject() override;

  private:
    QPointer<QWidget> opener_;  // the window it was shown from, active again after Done
};

// The display of the force solution's matrix labels on this screen, for the wiring to
// install (dynamics/core/matrix_labels.h): a loaded screen takes them at once, one loaded
// later takes them from MatrixLabels.
MatrixDisplay& Matrix_Screen_Display();

// A label's text colour from a colour number (red + 256 green + 65536 blue).
void Set_Text_Color(QLabel* label, int32_t color);

// The hint that Copy shows, on every screen that has Copy.
extern const char* const kCopyScreenHint;

}  // namespace korvamo
