// The linkage drawing routines on an abstract picture box.
#include "animation/core/linkage_drawing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/dynamics_records.h"
#include "engine/kinematics.h"
#include "foundation/error_reporter.h"
#include "foundation/records.h"
#include "foundation/rounding.h"
#include "foundation/runtime_error.h"
#include "foundation/screen_utils.h"

namespace korvamo {

namespace {

TAnimationState& S() {
    return AnimationState;
}

// The last step of the calculated run, within the tables.
int Last_Step() {
    // The negated test also sends a NaN count to 0. The limit is applied before the cast, so a
    // huge count cannot overflow int; 12.7 gives 12.
    const double count = RunSettings.StepCount;
    if (!(count >= 0)) return 0;
    return static_cast<int>(std::min<double>(std::floor(count), kMaxStep));
}

// Guards the table reads that follow it in the drawing routines. The error goes to the nearest
// trap, which for DrawMassCenters and DrawBalanceMasses is that of their caller.
void Check_Position(int position) {
    if (position < 0 || position > kMaxStep) Raise(kErrSubscript);
}

// Point 0 is the joint of crank and coupler, 1 the joint of coupler and rocker, 2 the coupler
// point.
Single Px(int point, int step) {
    return KinematicTables.PointPos[0][point][step];
}
Single Py(int point, int step) {
    return KinematicTables.PointPos[1][point][step];
}

// Linkage y to picture y.
double Flip(double y) {
    // YFlip is ScaleMin + ScaleMax, so the window maps onto itself: from -2 to 6 it is 4, and y =
    // 6 lands on -2, the top edge. Animate_Setup must have set it for the current window before
    // anything is drawn.
    return static_cast<double>(S().YFlip) - y;
}

// Positions of the animation loop, PosFirst towards PosLast by PosIncrement, kept within
// the tables; an increment of 0 walks forwards by one so that the walk always ends.
template <class F>
void For_Each_Loop_Position(F&& visit) {
    // A visitor returns false to end the walk early. From 0 to 10 by 3 it sees 0, 3, 6 and 9; from
    // 10 to 0 by -3 it sees 10, 7, 4 and 1, so the last position is visited only if the increment
    // lands on it.
    int first = std::clamp<int>(S().PosFirst, 0, kMaxStep);
    int last = std::clamp<int>(S().PosLast, 0, kMaxStep);
    int increment = S().PosIncrement;
    if (increment == 0) increment = 1;
    if (increment > 0) {
        for (int s = first; s <= last; s += increment)
            if (!visit(s)) return;
    } else {
        for (int s = first; s >= last; s += increment)
            if (!visit(s)) return;
    }
}

// An exact comparison is enough, because positions that cannot be assembled hold exactly (0, 0).
bool Coupler_At_Origin(int s) {
    return Px(2, s) == 0 && Py(2, s) == 0;
}

}  // namespace

void Check_Parameters() {
    Trap("Check_Parameters", [] {
        AnimationScreenLink& screen = Animation_Screen();
        // One number serves two purposes by its sign. Zero or more is a delay with every position
        // shown: 1000 gives DelayCount 10000, which Frame_Interval_Ms turns into 10 ms on top of
        // the base time. A negative number is a skip: -3 shows every third position and leaves
        // DelayCount as it was.
        const double d = Val(screen.DelayText());
        if (d >= 0) {
            S().DelayCount = CSng(10 * d);
            S().AnimSkip = 1;
        } else {
            // Every |d|-th position; a magnitude that rounds to 0 still advances by one.
            S().AnimSkip = std::max<int16_t>(CInt(std::fabs(d)), 1);
        }
        S().Cycles = CInt(Val(screen.CyclesText()));
        // The flag is the inverse of the check box: "N" means the links are drawn, and Drawsub
        // tests for exactly that.
        S().LinksHidden = screen.LinksChecked() ? "N" : "Y";
        S().CouplerPathFlag = screen.CouplerChecked() ? "Y" : "N";
        S().CentrodeFlag = screen.CentrodesChecked() ? "Y" : "N";
        S().TraceFlag = screen.TraceChecked() ? "Y" : "N";
    });
}

void Autoscale() {
    Trap("Autoscale", [] {
        // With the links hidden only the coupler point is measured, so the window closes in on its
        // path.
        const bool links = S().LinksHidden != "Y";
        const int last = Last_Step();
        // Positions that cannot be assembled hold (0, 0) and count like any other.
        Single high = -std::numeric_limits<Single>::infinity();
        // Starting from opposite infinities lets the first value set both ends; a NaN fails both
        // comparisons and leaves the range alone.
        Single low = std::numeric_limits<Single>::infinity();
        auto take = [&](Single v) {
            if (v > high) high = v;
            if (v < low) low = v;
        };
        for (int s = 0; s <= last; ++s) {
            for (int point = links ? 0 : 2; point <= 2; ++point) {
                // x and y share one range, which makes the window square in linkage units.
                take(Px(point, s));
                take(Py(point, s));
            }
        }
        // Brings both ground pivots, at 0 and at Link1Length, into the range even if no joint
        // reaches them.
        if (links) {
            const Single ground = LinkageModel.Link1Length;
            if (high < ground) high = ground;
            if (low > ground) low = ground;
            if (high < 0) high = 0;
            if (low > 0) low = 0;
        }
        const Single mean = (LinkageModel.Link1Length + LinkageModel.Link2Length +
                             LinkageModel.Link3Length + LinkageModel.Link4Length) /
                            4.0f;
        // A quarter of the mean link length on either side: links 4, 2, 3 and 3 have mean 3 and
        // margin 0.75, so a range of -2 to 5 becomes -2.75 to 5.75.
        const Single margin = 0.25f * mean;
        S().ScaleMin = low - margin;
        S().ScaleMax = high + margin;
    });
}

void Animate_Setup(LinkageScreen& screen) {
    Trap("Animate_Setup", [&] {
        Set_Colors();
        // Must precede Autoscale, which reads LinksHidden, and the loop bounds below, which use
        // AnimSkip.
        Check_Parameters();
        PictureBox& picture = screen.Picture();
        // With any other StepFlag the earlier picture stays, so successive still positions pile up
        // on it.
        if (S().StepFlag == "N") picture.Cls();
        if (screen.AutoscaleChecked()) Autoscale();

        // Mark radii are fractions of ScaleMax, so they keep pace with the window; a ScaleMax of
        // 10 gives joints of 0.15 and pivots of 0.3. The absolute value keeps a radius from going
        // negative with ScaleMax.
        const Single top = S().ScaleMax;
        S().CentrodeMark = std::fabs(0.008f * top);
        S().JointMark = std::fabs(0.015f * top);
        S().CouplerMark = std::fabs(0.012f * top);
        S().PivotMark = std::fabs(0.03f * top);

        S().TraceColor = ColorTable.ColorMagenta;
        S().LinkColor = ColorTable.ColorMagenta;
        S().DrawColor = ColorTable.ColorMagenta;
        S().PivotColor = ColorTable.ColorBlue;
        S().TraceJointColor = ColorTable.ColorBlack;
        S().EraseColor = ColorTable.ColorWhite;
        // The difference that takes the link colour to the erase colour; Frame_Pass adds it back
        // for the erasing pass.
        S().ColorPassStep = S().EraseColor - S().LinkColor;

        // A window of zero size (or one no picture can take) stops the set-up here.
        picture.Scale(S().ScaleMin, S().ScaleMin, S().ScaleMax, S().ScaleMax);
        // Copy pen replaces what is on the picture instead of combining with it, which is what
        // lets a second drawing in white erase the first.
        picture.SetDrawMode(vbCopyPen);
        picture.SetBackColor(ColorTable.ColorWhite);

        Animation_Screen().ShowHeader();

        const int16_t count = CInt(RunSettings.StepCount);
        // A negative crank speed in mode 3 plays the table backwards: count 36 and AnimSkip 5 give
        // 36, 31 and so on down to 1. AnimSkip is at least 1, so the sign of PosIncrement gives
        // the direction.
        if (RunSettings.CalcMode == 3 && StepState.Omega2Current < 0) {
            S().PosFirst = count;
            S().PosLast = 0;
            S().PosIncrement = static_cast<int16_t>(-S().AnimSkip);
        } else {
            S().PosFirst = 0;
            S().PosLast = count;
            S().PosIncrement = S().AnimSkip;
        }
        S().YFlip = S().ScaleMax + S().ScaleMin;
        if (RunSettings.CalcMode == 2 || RunSettings.CalcMode == 3)
            Animation_Screen().RefreshBoxes(RunSettings.CalcMode);
    });
}

void Drawsub(int16_t position, LinkageScreen& screen) {
    Trap("Drawsub", [&] {
        // Hidden links also suppress the joint marks, the overlays and the update of CouplerX and
        // CouplerY.
        if (S().LinksHidden != "N") return;
        Check_Position(position);
        PictureBox& pic = screen.Picture();
        const int s = position;
        const double ax = Px(0, s), ay = Flip(Py(0, s));
        const double bx = Px(1, s), by = Flip(Py(1, s));
        S().CouplerX = Px(2, s);
        S().CouplerY = Py(2, s);
        const double cx = S().CouplerX, cy = Flip(S().CouplerY);
        const double o4x = LinkageModel.Link1Length, oy = Flip(0);

        const int32_t color = S().DrawColor;
        pic.Line(0, oy, ax, ay, color);
        pic.Line(ax, ay, bx, by, color);
        pic.Line(bx, by, o4x, oy, color);
        pic.Line(ax, ay, cx, cy, color);
        pic.Line(cx, cy, bx, by, color);

        // When tracing, the joints keep their own colour in both passes. Otherwise they follow
        // PassColor, which the caller must set: the erase colour in the second pass of a frame,
        // black for a still picture.
        const int32_t joints = S().TraceFlag != "N" ? S().TraceJointColor : S().PassColor;
        pic.Circle(ax, ay, S().JointMark, joints);
        pic.Circle(bx, by, S().JointMark, joints);
        pic.PSet(cx, cy, joints);
        pic.Circle(cx, cy, S().CouplerMark, joints);

        // Both overlays draw in DrawColor, so the erasing pass removes them together with the
        // links.
        if (IsTrue(StatusFlags.DynamicsDone)) DrawMassCenters(position, screen);
        if (IsTrue(StatusFlags.BalanceDone)) DrawBalanceMasses(position, screen);
    });
}

void DrawMassCenters(int16_t position, LinkageScreen& screen) {
    Check_Position(position);
    PictureBox& pic = screen.Picture();
    const int s = position;
    // LinkAngle holds degrees, with rows 0 to 2 for links 2 to 4. The angles in CGLocation row 1
    // are added after the conversion and so count as radians from the link's own line; row 0 holds
    // the distances, and its columns are link numbers.
    const double t2 = KinematicTables.LinkAngle[0][s] * kDegToRad;
    const double t3 = KinematicTables.LinkAngle[1][s] * kDegToRad;
    const double t4 = KinematicTables.LinkAngle[2][s] * kDegToRad;
    const auto& cg = MassProperties.CGLocation;
    const double ax = Px(0, s), ay = Py(0, s);
    const double bx = Px(1, s), by = Py(1, s);
    const double o4x = LinkageModel.Link1Length;
    const int32_t color = S().DrawColor;
    const double mark = S().JointMark;

    // Link 2 turns about the origin, so its centre needs no offset. Link 4 is measured from its
    // ground pivot and link 3 from the crank joint; each is then joined to both ends of its link.
    const double g2x = cg[0][2] * std::cos(t2 + cg[1][2]);
    const double g2y = cg[0][2] * std::sin(t2 + cg[1][2]);
    pic.Line(0, Flip(0), g2x, Flip(g2y), color);
    pic.Line(g2x, Flip(g2y), ax, Flip(ay), color);
    pic.Circle(g2x, Flip(g2y), mark, color);

    const double g4x = o4x + cg[0][4] * std::cos(t4 + cg[1][4]);
    const double g4y = cg[0][4] * std::sin(t4 + cg[1][4]);
    pic.Line(o4x, Flip(0), g4x, Flip(g4y), color);
    pic.Line(g4x, Flip(g4y), bx, Flip(by), color);
    pic.Circle(g4x, Flip(g4y), mark, color);

    const double g3x = ax + cg[0][3] * std::cos(t3 + cg[1][3]);
    const double g3y = ay + cg[0][3] * std::sin(t3 + cg[1][3]);
    pic.Line(ax, Flip(ay), g3x, Flip(g3y), color);
    pic.Line(g3x, Flip(g3y), bx, Flip(by), color);
    pic.Circle(g3x, Flip(g3y), mark, color);
}

void DrawBalanceMasses(int16_t position, LinkageScreen& screen) {
    Check_Position(position);
    PictureBox& pic = screen.Picture();
    const int s = position;
    const double t2 = KinematicTables.LinkAngle[0][s] * kDegToRad;
    const double t4 = KinematicTables.LinkAngle[2][s] * kDegToRad;
    const auto& b = BalanceData;
    const double o4x = LinkageModel.Link1Length;
    const int32_t color = S().DrawColor;
    const double mark = S().PivotMark;

    // Radius and angle are indexed by link number, and the angle is relative to the turning link.
    // Each mass is tied only to its own ground pivot.
    const double m2x = b.BalanceRadius[2] * std::cos(t2 + b.BalanceAngle[2]);
    const double m2y = b.BalanceRadius[2] * std::sin(t2 + b.BalanceAngle[2]);
    pic.Line(0, Flip(0), m2x, Flip(m2y), color);
    pic.Circle(m2x, Flip(m2y), mark, color);

    const double m4x = o4x + b.BalanceRadius[4] * std::cos(t4 + b.BalanceAngle[4]);
    const double m4y = b.BalanceRadius[4] * std::sin(t4 + b.BalanceAngle[4]);
    pic.Line(o4x, Flip(0), m4x, Flip(m4y), color);
    pic.Circle(m4x, Flip(m4y), mark, color);
}

void Drawpivots(LinkageScreen& screen) {
    Trap("Drawpivots", [&] {
        PictureBox& pic = screen.Picture();
        const double y = Flip(0);
        for (double x : {0.0, static_cast<double>(LinkageModel.Link1Length)}) {
            pic.Circle(x, y, S().PivotMark, S().PivotColor);
            pic.Circle(x, y, S().JointMark, S().PivotColor);
        }
    });
}

void Axes(LinkageScreen& screen) {
    Trap("Axes", [&] {
        PictureBox& pic = screen.Picture();
        const int32_t black = ColorTable.ColorBlack;
        // Each end is nine tenths of its window limit: a window from -4 to 10 gives an axis from
        // -3.6 to 9.
        const double low = 0.9f * S().ScaleMin, high = 0.9f * S().ScaleMax;
        pic.Line(low, Flip(0), high, Flip(0), black);
        // The y axis runs between these picture ordinates (not their flips).
        pic.Line(0, high, 0, low, black);
    });
}

void DrawCouplerCurve() {
    Trap("DrawCouplerCurve", [] {
        PictureBox* pic = Animation_Screen().Picture();
        if (!pic) return;
        const int32_t green = ColorTable.ColorGreen;
        bool anchored = false;
        // Finds the first usable coupler point and places the pen there; otherwise the first
        // LineTo below would start from wherever earlier drawing ended.
        For_Each_Loop_Position([&](int s) {
            if (Coupler_At_Origin(s)) return true;
            pic->PSet(Px(2, s), Flip(Py(2, s)), green);
            anchored = true;
            return false;
        });
        if (!anchored) pic->SetCurrent(0, 0);

        // Set while passing positions that do not assemble. The next one that does gets a cyan
        // dot, which also moves the pen, so no line is drawn across the gap.
        bool gap = false;
        For_Each_Loop_Position([&](int s) {
            if (KinematicTables.Assembled[s] == 0) {
                gap = true;
                return true;
            }
            const double x = Px(2, s), y = Flip(Py(2, s));
            if (gap) {
                pic->PSet(x, y, ColorTable.ColorCyan);
                gap = false;
            }
            if (!Coupler_At_Origin(s)) pic->LineTo(x, y, green);
            return true;
        });
    });
}

void PlotCentrodeCircles(int16_t position, LinkageScreen& screen) {
    Trap("PlotCentrodeCircles", [&] {
        Check_Position(position);
        const int s = position;
        const Single fx = KinematicTables.CentrodeFixed[0][s];
        const Single fy = KinematicTables.CentrodeFixed[1][s];
        // The fixed centrode runs off towards infinity as crank and rocker become parallel, so
        // distant points are skipped. The negated test rejects NaN as well.
        const Single limit = 2 * S().ScaleMax;
        if (!(std::fabs(fx) < limit && std::fabs(fy) < limit)) return;
        PictureBox& pic = screen.Picture();
        pic.Circle(fx, Flip(fy), S().CentrodeMark, ColorTable.ColorBlack);
        pic.Circle(KinematicTables.CentrodeMoving[0][s], Flip(KinematicTables.CentrodeMoving[1][s]),
                   S().CentrodeMark, ColorTable.ColorRed);
    });
}

namespace {
// One pass of a frame: pass 0 in the link colour, pass 1 in the erase colour (the link
// colour again when tracing, so nothing is erased). False when the coupler point of the
// position is at the origin (nothing drawn).
bool Frame_Pass(int pass, int16_t position, LinkageScreen& screen) {
    // In pass 1 the sum is LinkColor + (EraseColor - LinkColor), which is EraseColor. Both colours
    // are set before the origin test, so they stay changed even when nothing is drawn.
    S().PassColor = pass == 0 ? S().LinkColor : S().LinkColor + S().ColorPassStep;
    S().DrawColor = S().TraceFlag != "N" ? S().TraceColor : S().PassColor;
    if (Coupler_At_Origin(position)) return false;
    Drawsub(position, screen);
    return true;
}
}  // namespace

void Drawone_Show(int16_t position, LinkageScreen& screen, int16_t& failed) {
    // Set before the trap, so a trapped run-time error leaves it kFalse; only a coupler point at
    // the origin reports kTrue.
    failed = kFalse;
    Trap("Drawone", [&] {
        Check_Position(position);
        failed = Frame_Pass(0, position, screen) ? kFalse : kTrue;
    });
}

void Drawone_Erase(int16_t position, LinkageScreen& screen) {
    Trap("Drawone", [&] {
        Check_Position(position);
        // The background is restored only after the links have been erased; in the other order the
        // erase would cut into it.
        if (!Frame_Pass(1, position, screen)) return;
        // The erasing pass also wipes what lay under the links.
        if (S().CouplerPathFlag == "Y") DrawCouplerCurve();
        if (S().CentrodeFlag == "Y") PlotCentrodeCircles(position, screen);
        Drawpivots(screen);
    });
}

void Drawone(int16_t position, LinkageScreen& screen, int16_t& failed) {
    Drawone_Show(position, screen, failed);
    if (failed == kFalse) Drawone_Erase(position, screen);
}

void Step(LinkageScreen& screen, int16_t position) {
    Trap("Step", [&] {
        Animate_Setup(screen);
        // Checked here because the crank angle is read from the table below, before Drawsub makes
        // its own check.
        Check_Position(position);
        AnimationScreenLink& animation = Animation_Screen();
        animation.ShowStepLabels();
        if (RunSettings.CalcMode == 2) {
            // Position 5 with a step of 0.1 from a start of 1 shows 1.5.
            const Single time = position * RunSettings.DeltaTime + RunSettings.StartTime;
            animation.SetStepNumber(FNRoundStr(time, 2));
        } else if (RunSettings.CalcMode == 3) {
            const Single theta = KinematicTables.LinkAngle[0][position];
            animation.SetStepNumber(FNRoundStr(theta, 1));
            Input_Screen_Link().Set_Crank_Angle_Box(FNRoundStrPlain(theta, 1));
        }
        Drawpivots(screen);
        Axes(screen);
        if (S().CouplerPathFlag == "Y") DrawCouplerCurve();
        // Drawsub takes its colours from shared state, which an earlier erasing pass may have left
        // at the erase colour, so both are set here.
        S().DrawColor = S().LinkColor;
        S().PassColor = ColorTable.ColorBlack;
        Drawsub(position, screen);
        if (S().CentrodeFlag == "Y") PlotCentrodeCircles(position, screen);
        // Drawn a second time because the links and marks have gone over them.
        Drawpivots(screen);
        Axes(screen);
    });
}

}  // namespace korvamo
