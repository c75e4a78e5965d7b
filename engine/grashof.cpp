// Circuit sign, Grashof classification and toggle angle. The classification is shown on
// the input, cognate and animation screens through the display hook and kept as a code
// that other screens test.
#include "engine/grashof.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/display_hook.h"
#include "foundation/geometry.h"
#include "foundation/records.h"
#include "foundation/rounding.h"
#include "foundation/runtime_error.h"

namespace korvamo {

void Set_Circuit(int16_t circuit, int16_t& sign, std::string& text) {
    if (circuit == 1) {
        sign = -1;
        text = "Open";
    } else if (circuit == 2) {
        sign = 1;
        text = "Crossed";
    }
}

void Grashof_Check() {
    const auto& len = LinkageModel.LinkLength;
    std::array<Single, 5> w{0, len[1], len[2], len[3], len[4]};
    // Three passes of neighbour exchanges; equal neighbours are exchanged too.
    for (int pass = 1; pass <= 3; ++pass)
        for (int i = 1; i <= 3; ++i)
            if (!(w[i] < w[i + 1])) std::swap(w[i], w[i + 1]);
    const Single shortest = w[1], longest = w[4];
    const Single sl = shortest + longest;
    const Single pq = w[2] + w[3];

    std::string long_text, short_text;
    if (sl < pq) {
        long_text = shortest == len[3] ? "Grashof Double-Rocker" : "Linkage is Grashof";
        short_text = "Grashof";
        LinkageModel.GrashofCode = "Y";
    } else if (sl > pq) {
        long_text = "Linkage is Non-Grashof";
        short_text = "Non-Grashof";
        LinkageModel.GrashofCode = "N";
    } else {
        long_text = "Special-Case Grashof Linkage";
        short_text = "Special Case";
        LinkageModel.GrashofCode = "SC";
    }
    EngineTexts.GrashofLongText = long_text;
    EngineTexts.GrashofShortText = short_text;
    EngineDisplay& display = Engine_Display();
    display.Set_Input_Grashof(long_text);
    display.Set_Cayley_Grashof(long_text);
    display.Set_Animate_Grashof(short_text);
}

void Classify_Linkage() {
    auto& L = LinkageModel;
    Set_Circuit(L.Circuit, L.CircuitSign, L.CircuitText);
    Grashof_Check();
    if (L.GrashofCode == "N")
        Calc_Toggles();
    else
        Engine_Display().Enable_Time_Steps();
}

void Calc_Toggles() {
    const auto& len = LinkageModel.LinkLength;
    const double d = len[1], a = len[2], b = len[3], c = len[4];
    const double ad = a * d;
    if (ad == 0) Raise(kErrDivisionByZero);
    const Single k1 = CSng((a * a + d * d - b * b - c * c) / (2 * ad));
    const Single k2 = CSng(b * c / ad);
    // Coupler and rocker folded over each other when that position exists, else stretched.
    const Single folded = k1 + k2;
    const double angle = std::fabs(folded) <= 1 ? FNArcCos(folded) : FNArcCos(k1 - k2);
    const Single deg = CSng(angle * kRadToDeg);
    EngineTexts.ToggleText = FNRoundStr(deg, 1);
    EngineDisplay& display = Engine_Display();
    display.Set_Toggle(EngineTexts.ToggleText);
    display.Disable_Time_Steps();
}

}  // namespace korvamo
