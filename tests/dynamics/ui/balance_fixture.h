// The program started as Main starts it, the default linkage calculated through the input
// screen, masses with offset centres of gravity set and the forces solved, for the
// balancing and Fourier screens' tests.
#pragma once

#include <QLineEdit>
#include <string>

#include "dynamics/core/force_solution.h"
#include "engine/dynamics_records.h"
#include "home/ui/frm_Inputnew.h"
#include "tests/home/ui/home_fixture.h"
#include "tests/support/keyboard.h"

namespace korvamo {

class ForcesFixture : public HomeFixture {
  protected:
    void SetUp() override {
        HomeFixture::SetUp();
        runner.On<frm_Inputnew>(
            [](QDialog& input) { qobject_cast<frm_Inputnew*>(&input)->cmd_Done->click(); });
        Home().cmd_Input_Click();
        auto& M = MassProperties;
        for (int k = 2; k <= 4; ++k) {
            M.LinkMass[k] = static_cast<Single>(k);
            M.LinkInertia[k] = 0.1f * static_cast<Single>(k);
            M.CGLocation[0][k] = LinkageModel.LinkLength[k] * 0.4f;
            M.CGLocation[1][k] = 0.3f;
        }
        Solve_Forces();
        ui.boxes.clear();
    }

    // Typing a text into a box and leaving it with Tab, as a user does: the box clicked,
    // its whole text selected and typed over.
    static void Type_And_Leave(QLineEdit* box, const std::string& text) {
        using namespace testing_keys;
        ASSERT_TRUE(Activate(box->window()));
        Click(box);
        Key(Qt::Key_A, Qt::ControlModifier);
        if (text.empty())
            Key(Qt::Key_Backspace);
        else
            Type(text.c_str());
        Key(Qt::Key_Tab);
    }
};

}  // namespace korvamo
