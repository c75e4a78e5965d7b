// The two dyads become the current four-bar: W is the crank, U the rocker, Z - S the
// coupler and Z the coupler point from joint A; the fixed pivots are derived from the dyads
// (or kept where the user gave them) and the linkage is turned so that its ground link lies
// along +x, with the crank range measured from it.
#include <cmath>
#include <string>

#include "engine/display_hook.h"
#include "engine/kinematics.h"
#include "engine/synthesis_data.h"
#include "foundation/error_reporter.h"
#include "foundation/geometry.h"
#include "foundation/records.h"
#include "foundation/rounding.h"
#include "foundation/ui_services.h"
#include "synthesis/core/synthesis.h"

namespace korvamo {

namespace {

// A vector of the assembly, first checked to fit the single range in its components and
// magnitude, then in polar form.
struct Polar {
    Single mag = 0, angle = 0;
};

Polar To_Polar(double x, double y) {
    const Single sx = CSng(x), sy = CSng(y);
    CSng(std::hypot(static_cast<double>(sx), static_cast<double>(sy)));
    Polar p;
    Cart_to_Polar(sx, sy, p.mag, p.angle);
    return p;
}

}  // namespace

std::string Assembly_Message(Single GroundAngle, Single CrankAngle) {
    const auto& L = LinkageModel;
    const auto& R = RunSettings;
    const std::string& unit = UnitSettings.UnitLabels[6];
    auto len = [](Single v) { return FNRoundStr(v, 3); };
    auto deg = [](Single v) { return FNRoundStr(v, 2); };
    const char* cr = "\r";
    std::string m;
    m += " The resulting link lengths and coupler point location are:";
    m += cr;
    m += " L1 = " + len(L.Link1Length) + "  L2 = " + len(L.Link2Length) +
         "  L3 = " + len(L.Link3Length) + "  L4 = " + len(L.Link4Length) + " " + unit;
    m += cr;
    m += " The coupler point is: " + len(L.CouplerDist) + " " + unit + " at " +
         len(L.CouplerAngleDeg) + " deg";
    m += cr;
    m += cr;
    m += " The angle of the ground link in the original coord. system is " + deg(GroundAngle) +
         " deg";
    m += cr;
    m += " True Theta2 at position 1 in the original coord. system is " + deg(CrankAngle) + " deg";
    m += cr;
    m += cr;
    m += " Note these angles if you wish to re-orient the resulting linkage";
    m += cr;
    m += " which will be plotted with the ground link horizontal ";
    m += cr;
    m += " and Theta2 @ position 1 = " + deg(R.StartThetaDeg) + " deg";
    m += cr;
    m += " Rotation of link 2 will be from " + deg(R.StartThetaDeg) + " to " + deg(R.EndThetaDeg) +
         " deg";
    m += cr;
    m += cr;
    m += " Note that this synthesis procedure cannot predict which circuit (open ";
    m += cr;
    m += " or crossed) of the linkage is required to obtain the specified positions.";
    m += cr;
    m += " You will have to try each circuit from the input sheet to find out.";
    return m;
}

bool Assemble4bar(int16_t Method, Single Wx, Single Wy, Single Zx, Single Zy, Single Ux, Single Uy,
                  Single Sx, Single Sy, Single Beta2, Single Beta3, Single& GroundAngle) {
    bool done = false;
    Trap("Assemble4bar", [&] {
        auto& S = SynthesisData;
        // Everything is worked out before anything is written, so an overflow leaves the
        // current linkage whole.
        const Polar w = To_Polar(Wx, Wy);
        const Polar u = To_Polar(Ux, Uy);
        const Polar link3 = To_Polar(static_cast<double>(Zx) - Sx, static_cast<double>(Zy) - Sy);
        const Polar z = To_Polar(Zx, Zy);
        const Single coupler_deg = CSng(static_cast<double>(z.angle) - link3.angle);

        Single o2x = S.SynthO2x, o2y = S.SynthO2y, o4x = S.SynthO4x, o4y = S.SynthO4y;
        if (!(IsTrue(S.PivotsSpecified) && Method != 1)) {
            o2x = CSng(-(static_cast<double>(Wx) + Zx));
            o2y = CSng(-(static_cast<double>(Wy) + Zy));
            o4x = CSng(-(static_cast<double>(Ux) + Sx));
            o4y = CSng(-(static_cast<double>(Uy) + Sy));
        }
        const Polar ground =
            To_Polar(static_cast<double>(o4x) - o2x, static_cast<double>(o4y) - o2y);

        const Single start = CSng(static_cast<double>(w.angle) - ground.angle);
        Single end = 0, step = 0;
        if (Method == 1) {
            end = CSng(static_cast<double>(start) + Beta2);
            step = Beta2;
        } else {
            end = CSng(static_cast<double>(start) + Beta3);
            step = CSng((static_cast<double>(end) - start) / 2);
        }
        const Single start_rad = CSng(start * kDegToRad);
        const Single end_rad = CSng(end * kDegToRad);
        const Single step_rad = CSng(step * kDegToRad);

        // The range is one of crank angles: a run in Time Steps would read it as times.
        if (RunSettings.CalcMode == 2) {
            Input_Handover().Select_Angle_Steps();
            RunSettings.CalcMode = 3;
        }

        auto& L = LinkageModel;
        L.Link2Length = w.mag;
        L.Link4Length = u.mag;
        L.Link3Length = link3.mag;
        L.CouplerDist = z.mag;
        L.CouplerAngleDeg = coupler_deg;
        S.SynthO2x = o2x;
        S.SynthO2y = o2y;
        S.SynthO4x = o4x;
        S.SynthO4y = o4y;
        L.Link1Length = ground.mag;
        GroundAngle = ground.angle;

        auto& R = RunSettings;
        R.StartThetaDeg = start;
        R.EndThetaDeg = end;
        R.DeltaThetaDeg = step;
        R.RangeStartText = FNRoundStrPlain(start, 2);
        R.RangeEndText = FNRoundStrPlain(end, 2);
        R.RangeDeltaText = FNRoundStrPlain(step, 2);
        R.StartTheta = start_rad;
        R.EndTheta = end_rad;
        R.DeltaTheta = step_rad;
        Copy_Links();
        Engine_Display().Write_Input_Angle_Boxes();
        done = true;
        MsgBox(Assembly_Message(ground.angle, w.angle), vbOKOnly);
    });
    return done;
}

}  // namespace korvamo
