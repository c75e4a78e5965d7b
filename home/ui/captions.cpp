// The caption table and Set_Captions.
#include "home/ui/captions.h"

#include "animation/ui/frm_Animate.h"
#include "animation/ui/frm_Cayley.h"
#include "dynamics/ui/frm_Balance.h"
#include "dynamics/ui/frm_FFT.h"
#include "dynamics/ui/frm_MassProp.h"
#include "dynamics/ui/frm_Matrix.h"
#include "home/ui/frm_Disclaimer.h"
#include "home/ui/frm_HomeScreen.h"
#include "home/ui/frm_Inputnew.h"
#include "home/ui/frm_User.h"
#include "output/ui/frm_MyPlot.h"
#include "output/ui/frm_MyPlot4.h"
#include "output/ui/frm_Plot.h"
#include "output/ui/frm_PrintData.h"
#include "platform/form_registry.h"
#include "selection/ui/frm_PlotSelect1.h"
#include "selection/ui/frm_PlotSelect4.h"
#include "selection/ui/frm_PlotType.h"
#include "selection/ui/frm_PrintSelect.h"
#include "selection/ui/window_selection.h"
#include "synthesis/ui/frm_Synth2A.h"
#include "synthesis/ui/frm_Synth2B.h"
#include "synthesis/ui/frm_Synth3.h"

namespace korvamo {

namespace {

// Gives the program's screens their window titles in one pass at start-up. Set_Captions builds the
// prefix once, then walks the table in order, loading each screen through the form registry and
// setting its title. The Load wrapper gives loaders of different screen classes one common
// function type, so that a row can hold any of them as a plain pointer. A row's position matters
// because loading a screen runs its set-up.
template <class Screen>
QWidget& Load() {
    return Load_Screen<Screen>();
}

}  // namespace

// The disclaimer screen also titles itself with this prefix when it is built, so a change here
// shows there as well.
std::string Caption_Prefix() {
    return std::string("KORVAMO for Windows") + std::string(9, ' ');
}

const std::vector<CaptionRow>& Caption_Table() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The rows hold only function addresses: building the table loads no screen.
    static const std::vector<CaptionRow> table = {
        {Load<frm_Animate>, "Animation Screen"},
        {Load<frm_Balance>, "Linkage Balancing"},
        {Load<frm_Cayley>, "Linkage Cognates"},
        {Load<frm_Disclaimer>, ""},
        {Load<frm_FFT>, "Fourier Transform"},
        {Load<frm_HomeScreen>, "Home Screen"},
        {Load<frm_Inputnew>, "Input Screen"},
        {Load<frm_MassProp>, "Dynamics Screen"},
        {Load<frm_Matrix>, "Matrix Screen"},
        {Load<frm_Plot1>, ""},
        {Load<frm_Plot2>, ""},
        {Load<frm_Plot3>, ""},
        {Load<frm_Myplot2>, ""},
        {Load<frm_MyPlot3>, ""},
        {Load<frm_MyPlot4>, ""},
        {Load<frm_PlotType>, "Select Plot Type"},
        {Load<frm_PrintSelect>, "Print Select"},
        {Load<frm_PlotSelect1>, "Select Plot Data"},
        {Load<frm_PlotSelect2>, "Select Plot Data"},
        {Load<frm_PlotSelect3>, "Select Plot Data"},
        {Load<frm_PlotSelect4>, "Select Plot Data"},
        {Load<frm_Synth2A>, "Two-Position Synthesis"},
        {Load<frm_Synth2B>, "Two-Position Synthesis"},
        {Load<frm_Synth3>, "Three-Position Synthesis"},
        {Load<frm_User>, ""},
        {Load<frm_PrintData>, "Output Screen"},
    };
    return table;
}

void Set_Captions() {
    const std::string prefix = Caption_Prefix();
    for (const CaptionRow& row : Caption_Table()) {
        // The prefix is 19 characters and nine blanks, so "Home Screen" begins at the 29th
        // character. An empty caption leaves the prefix with its trailing blanks.
        row.load().setWindowTitle(QString::fromStdString(prefix + row.caption));
    }
}

}  // namespace korvamo
