// How the engine reaches screens it does not own: the Grashof captions of the input,
// cognate and animation screens, the toggle label and Time Steps option of the input screen,
// and the input screen's boxes that the examples fill. A seam (foundation/seam.h): the
// engine builds without Qt, the start-up wiring installs the screens' display, and until
// then every call does nothing. The texts themselves are kept in EngineTexts so that a
// screen shown later can show them.
#pragma once

#include <string>

#include "foundation/seam.h"

namespace korvamo {

class EngineDisplay {
  public:
    virtual ~EngineDisplay() = default;
    // Caption of Pnl_Grashof on frm_Inputnew (the long text).
    virtual void Set_Input_Grashof(const std::string& /*long_text*/) {}
    // Caption of Pnl_Grashof on frm_Cayley (the long text).
    virtual void Set_Cayley_Grashof(const std::string& /*long_text*/) {}
    // Caption of lbl_Grashof on frm_Animate (the short text).
    virtual void Set_Animate_Grashof(const std::string& /*short_text*/) {}
    // Caption of lbl_Toggle(0) on frm_Inputnew.
    virtual void Set_Toggle(const std::string& /*text*/) {}
    // Disables opt_Calctype(2) ("&Time Steps") on frm_Inputnew ...
    virtual void Disable_Time_Steps() {}
    // ... and enables it again.
    virtual void Enable_Time_Steps() {}
    // The examples: fill the input screen's time boxes from StartTime, FinishTime,
    // DeltaTime, Omega2, Alpha2 and Theta0 ...
    virtual void Write_Input_Time_Boxes() {}
    // ... and its angle boxes from the three range texts and Omega2.
    virtual void Write_Input_Angle_Boxes() {}
};

// The display in force; never null.
inline EngineDisplay& Engine_Display() {
    return Seam<EngineDisplay>::Get();
}

// The last texts the engine wrote to those screens.
struct TEngineTexts {
    std::string GrashofLongText;   // "Linkage is Grashof", ...
    std::string GrashofShortText;  // "Grashof", ...
    std::string ToggleText;        // toggle crank angle in degrees, 1 decimal

    bool operator==(const TEngineTexts&) const = default;
};
extern TEngineTexts EngineTexts;

}  // namespace korvamo
