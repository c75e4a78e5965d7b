// The caption table and Set_Captions.
#include "home/ui/captions.h"

#include <QWidget>

#include "platform/form_registry.h"

namespace korvamo {

std::string Caption_Prefix() {
    return std::string("KORVAMO for Windows") + std::string(9, ' ');
}

const std::vector<std::pair<std::string, std::string>>& Caption_Table() {
    static const std::vector<std::pair<std::string, std::string>> table = {
        {"frm_Animate", "Animation Screen"},
        {"frm_Balance", "Linkage Balancing"},
        {"frm_Cayley", "Linkage Cognates"},
        {"frm_Disclaimer", ""},
        {"frm_FFT", "Fourier Transform"},
        {"frm_HomeScreen", "Home Screen"},
        {"frm_Inputnew", "Input Screen"},
        {"frm_MassProp", "Dynamics Screen"},
        {"frm_Matrix", "Matrix Screen"},
        {"frm_Plot1", ""},
        {"frm_Plot2", ""},
        {"frm_Plot3", ""},
        {"frm_Myplot2", ""},
        {"frm_MyPlot3", ""},
        {"frm_MyPlot4", ""},
        {"frm_PlotType", "Select Plot Type"},
        {"frm_PrintSelect", "Print Select"},
        {"frm_PlotSelect1", "Select Plot Data"},
        {"frm_PlotSelect2", "Select Plot Data"},
        {"frm_PlotSelect3", "Select Plot Data"},
        {"frm_PlotSelect4", "Select Plot Data"},
        {"frm_Synth2A", "Two-Position Synthesis"},
        {"frm_Synth2B", "Two-Position Synthesis"},
        {"frm_Synth3", "Three-Position Synthesis"},
        {"frm_User", ""},
        {"frm_PrintData", "Output Screen"},
    };
    return table;
}

void Set_Captions() {
    const std::string prefix = Caption_Prefix();
    for (const auto& [name, caption] : Caption_Table()) {
        if (QWidget* screen = Load_Form(name)) {
            screen->setWindowTitle(QString::fromStdString(prefix + caption));
        }
    }
}

}  // namespace korvamo
