// The dynamics and matrix screens in the program's wiring: the default linkage calculated
// through the input screen as a user would, the dynamics screen opened with the home
// screen's Dynamics button, and its boxes found by their names.
#pragma once

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <string>

#include "dynamics/core/mass_boxes.h"
#include "dynamics/ui/frm_MassProp.h"
#include "dynamics/ui/frm_Matrix.h"
#include "engine/dynamics_records.h"
#include "home/ui/frm_Inputnew.h"
#include "tests/home/ui/home_fixture.h"

namespace korvamo {

class DynamicsFixture : public HomeFixture {
  protected:
    void TearDown() override {
        if (auto* m = Find_Screen<frm_Matrix>()) m->hide();
        if (auto* d = Find_Screen<frm_MassProp>()) d->hide();
        Home().hide();
        HomeFixture::TearDown();
    }

    // The input screen opened from the home screen in the given mode, calculated, and
    // closed with Done.
    void Calculate(int16_t mode = 3) {
        RunSettings.CalcMode = mode;
        runner.On<frm_Inputnew>(
            [](QDialog& s) { static_cast<frm_Inputnew&>(s).cmd_Done->click(); });
        Home().cmd_Input->click();
    }

    // The home screen's Dynamics button.
    frm_MassProp& Open() {
        Show_Modeless(&Home());
        Home().cmd_Dynamics->click();
        dyn = &Load_Screen<frm_MassProp>();
        return *dyn;
    }

    QLineEdit* Box(const std::string& name) const {
        return dyn->findChild<QLineEdit*>(QString::fromStdString(name));
    }
    void Type(const std::string& name, const char* text) { Box(name)->setText(text); }
    std::string Text(const std::string& name) const { return Box(name)->text().toStdString(); }

    void Save_Screenshot(QWidget& screen, const std::string& name) {
        QApplication::processEvents();
        QDir().mkpath(QStringLiteral(KORVAMO_TEST_OUTPUT));
        const QString path = QStringLiteral(KORVAMO_TEST_OUTPUT "/") + QString::fromStdString(name);
        EXPECT_TRUE(screen.grab().save(path)) << path.toStdString();
    }

    frm_MassProp* dyn = nullptr;
};

}  // namespace korvamo
