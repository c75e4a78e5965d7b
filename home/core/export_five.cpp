// The Vandrel export. The five-bar program describes the coupler by the distance BP from
// the coupler-rocker joint to the coupler point and by a phase between crank and coupler,
// both worked out here from the linkage as entered (cognate 1) and the last calculation.
#include "home/core/export_five.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "animation/core/cognates.h"
#include "engine/kinematics.h"
#include "foundation/error_reporter.h"
#include "foundation/geometry.h"
#include "foundation/records.h"
#include "foundation/rounding.h"
#include "foundation/ui_services.h"

namespace korvamo {

// Exports the current four-bar as a fixed sequence of lines for the five-bar program. The listed
// texts are checked first; then the coupler distance and the phase are worked out, the lines are
// written and the file is committed. The lines carry no names, so an item is known only by its
// position and the order of the writes must hold. The phase comes from the stored link angles, so
// a calculation has to be done beforehand. An error inside the Trap skips the remaining steps,
// including Commit and the success message.
bool Write_Five(SeqFileWriter& out) {
    const auto& f = FileInfo;
    const auto& r = RunSettings;
    const auto& a = AnimationState;
    const std::vector<std::pair<const std::string*, const char*>> texts = {
        {&f.ModelBaseName, "model name"},     {&f.UserName, "user name"},
        {&f.StartupDate, "start-up date"},    {&f.StartupTime, "start-up time"},
        {&r.RangeStartText, "run start"},     {&r.RangeEndText, "run end"},
        {&r.RangeDeltaText, "run step"},      {&a.TraceFlag, "trace option"},
        {&a.StepFlag, "step option"},         {&a.LinksHidden, "hidden-links option"},
        {&a.CentrodeFlag, "centrode option"}, {&r.AngleRef, "angle reference"},
        {&f.FigureCaption, "model title"},    {&LinkageModel.GrashofCode, "Grashof code"},
    };
    // Stops at the first text that does not fit. Its paired words complete the message, as in "its
    // user name holds a double quote".
    for (const auto& [text, what] : texts) {
        if (!SeqTextWritable(*text)) {
            MsgBox(std::string("The model cannot be exported: its ") + what +
                       " holds a double quote or a line break, which the export file cannot "
                       "hold.\rPlease change it and export again.",
                   vbExclamation);
            return false;
        }
    }

    bool written = Trap("Write_Five", [&] {
        const auto& cog = CognateData.CognateTable;
        const auto& m = LinkageModel;
        Single bp = 0;
        // Column 1 of the table is cognate 1, the linkage as entered. The result bp serves twice:
        // as a side for the law of sines and as an exported length.
        CosineLaw_Side(cog[3][1], cog[5][1], cog[6][1], bp);
        Single side_a = bp, side_b = m.CouplerDist, angle_a = m.CouplerAngle, beta = 0;
        // A coupler point on the coupler line makes the triangle B-A-P flat: its angle at B
        // is 0, which the law of sines would refuse as a zero divisor.
        const bool flat = std::fmod(static_cast<double>(m.CouplerAngleDeg), 180.0) == 0;
        // beta starts at 0 and keeps that value when the coupler angle is a multiple of 180
        // degrees, such as 0, 180 or -180.
        if (!flat) LawofSines(side_a, side_b, angle_a, beta);
        const double theta2 = KinematicTables.LinkAngle[0][0];
        const double theta3 = KinematicTables.LinkAngle[1][0];
        // beta is in radians and the link angles are in degrees, so it is converted before the
        // sum. Only the sum is rounded: theta2 60, theta3 20 and beta 0.5 give 20 + 28.648,
        // rounded to 48.65, and a phase of 11.35.
        const Single phase = CSng(theta2 - FNRound(CSng(theta3 + beta * kRadToDeg), 2));

        out.WriteText("VANDREL for Windows");
        out.WriteText(f.ReleaseText);
        out.WriteText(f.ModelBaseName);
        out.WriteText(f.UserName);
        out.WriteInt(f.DesignNo);
        out.WriteText(f.StartupDate);
        out.WriteText(f.StartupTime);
        out.WriteSingle(m.Link1Length);
        out.WriteSingle(cog[5][1]);
        out.WriteSingle(m.Link2Length);
        out.WriteSingle(m.Link4Length);
        out.WriteSingle(bp);
        out.WriteSingle(m.Link2Length);
        out.WriteInt(0);
        out.WriteInt(1);
        out.WriteSingle(phase);
        out.WriteSingle(r.StartTime);
        out.WriteSingle(r.FinishTime);
        out.WriteSingle(r.DeltaTime);
        out.WriteSingle(r.Theta0);
        out.WriteSingle(r.Omega2);
        out.WriteSingle(r.Alpha2);
        out.WriteText(r.RangeStartText);
        out.WriteText(r.RangeEndText);
        out.WriteText(r.RangeDeltaText);
        out.WriteInt(m.Circuit);
        out.WriteInt(r.CalcMode);
        out.WriteInt(UnitSettings.UnitSystem);
        out.WriteText(a.TraceFlag);
        out.WriteText(a.StepFlag);
        out.WriteText(a.LinksHidden);
        out.WriteText(a.CentrodeFlag);
        out.WriteText("");
        out.WriteText("");
        out.WriteText(r.AngleRef);
        out.WriteInt(PrintSettings.PrintStep);
        out.WriteText(f.FigureCaption);
        out.WriteText(m.GrashofCode);
        out.WriteText("");
        out.WriteText("");
        // Forty lines have been written by now, and these 28 zeros bring the file to 68. The loop
        // does not count the writes above, so adding or dropping one there shifts the total.
        for (int line = 41; line <= 68; ++line) out.WriteInt(0);
        out.Commit();
    });
    if (written) MsgBox("File was successfully written to \r" + out.Path(), vbInformation);
    return written;
}

}  // namespace korvamo
