// Every screen of the program, as a table of rows for the screen tests that go over them all.
#pragma once

#include <vector>

#include "animation/ui/frm_Animate.h"
#include "animation/ui/frm_Cayley.h"
#include "dynamics/ui/frm_Balance.h"
#include "dynamics/ui/frm_FFT.h"
#include "dynamics/ui/frm_MassProp.h"
#include "dynamics/ui/frm_Matrix.h"
#include "home/ui/frm_About.h"
#include "home/ui/frm_Disclaimer.h"
#include "home/ui/frm_HomeScreen.h"
#include "home/ui/frm_Inputnew.h"
#include "home/ui/frm_Quit.h"
#include "home/ui/frm_Title.h"
#include "home/ui/frm_User.h"
#include "output/ui/frm_MyPlot.h"
#include "output/ui/frm_MyPlot4.h"
#include "output/ui/frm_Plot.h"
#include "output/ui/frm_PrintData.h"
#include "selection/ui/frm_PlotSelect1.h"
#include "selection/ui/frm_PlotSelect4.h"
#include "selection/ui/frm_PlotType.h"
#include "selection/ui/frm_PrintSelect.h"
#include "selection/ui/window_selection.h"
#include "synthesis/ui/frm_Synth2A.h"
#include "synthesis/ui/frm_Synth2B.h"
#include "synthesis/ui/frm_Synth3.h"
#include "tests/support/screen_rows.h"

namespace korvamo::testing {

// Builds the table afresh on each call and hands it back by value, so a test can reorder or trim
// its copy without touching another test's. Each row ties one screen class, given to Screen_Row as
// a template argument, to the short label a test can report it by. The function is inline because
// it is defined in a header, which lets several test sources include it without clashing at link
// time.
inline std::vector<ScreenRow> Every_Screen() {
    // The label is plain text that the compiler does not check against the class, so a new row
    // needs both set with care: frm_Inputnew goes by "Input" and frm_HomeScreen by "Home". Keep
    // the labels distinct, since two equal ones could not be told apart in a report.
    return {Screen_Row<frm_HomeScreen>("Home"),
            Screen_Row<frm_Title>("Title"),
            Screen_Row<frm_Disclaimer>("Disclaimer"),
            Screen_Row<frm_User>("User"),
            Screen_Row<frm_About>("About"),
            Screen_Row<frm_Quit>("Quit"),
            Screen_Row<frm_Inputnew>("Input"),
            Screen_Row<frm_Animate>("Animate"),
            Screen_Row<frm_Cayley>("Cayley"),
            Screen_Row<frm_PlotType>("PlotType"),
            Screen_Row<frm_PlotSelect1>("PlotSelect1"),
            Screen_Row<frm_PlotSelect2>("PlotSelect2"),
            Screen_Row<frm_PlotSelect3>("PlotSelect3"),
            Screen_Row<frm_PlotSelect4>("PlotSelect4"),
            Screen_Row<frm_PrintSelect>("PrintSelect"),
            Screen_Row<frm_Plot1>("Plot1"),
            Screen_Row<frm_Plot2>("Plot2"),
            Screen_Row<frm_Plot3>("Plot3"),
            Screen_Row<frm_Myplot2>("Myplot2"),
            Screen_Row<frm_MyPlot3>("MyPlot3"),
            Screen_Row<frm_MyPlot4>("MyPlot4"),
            Screen_Row<frm_PrintData>("PrintData"),
            Screen_Row<frm_MassProp>("MassProp"),
            Screen_Row<frm_Matrix>("Matrix"),
            Screen_Row<frm_Balance>("Balance"),
            Screen_Row<frm_FFT>("FFT"),
            Screen_Row<frm_Synth2A>("Synth2A"),
            Screen_Row<frm_Synth2B>("Synth2B"),
            Screen_Row<frm_Synth3>("Synth3")};
}

}  // namespace korvamo::testing
