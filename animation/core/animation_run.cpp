// The animation run loop, frame by frame.
#include "animation/core/animation_run.h"

#include <algorithm>

#include "engine/kinematics.h"
#include "foundation/error_reporter.h"
#include "foundation/records.h"

namespace korvamo {

namespace {

// The longest hold a delay choice gives a frame, in milliseconds.
constexpr double kLongestHoldMs = 60000.0;

TAnimationState& A() {
    return AnimationState;
}

// Whether the loop position s is still inside the loop PosFirst to PosLast by PosIncrement
// (and inside the tables).
bool In_Loop(int s) {
    if (s < 0 || s > kMaxStep) return false;
    return A().PosIncrement > 0 ? s <= A().PosLast : s >= A().PosLast;
}

}  // namespace

double Frame_Interval_Ms() {
    const double hold = static_cast<double>(A().DelayCount) / 1000.0;
    return kBaseFrameMs + std::clamp(hold, 0.0, kLongestHoldMs);
}

bool AnimationRun::Start(LinkageScreen& screen) {
    screen_ = &screen;
    cycle_ = 0;
    frames_ = 0;
    shown_ = -1;
    bool more = false;
    const bool ok = Trap("Animate", [&] {
        Animate_Setup(screen);
        A().StepPos = 0;
        Animation_Screen().HideStepLabels();
        // Every position's increment is at least one, so each cycle ends.
        if (A().Cycles < 1 || A().PosIncrement == 0) return;
        cycle_ = 1;
        Begin_Cycle();
        more = Show_Next();
    });
    if (!ok || !more) screen_ = nullptr;
    return screen_ != nullptr;
}

bool AnimationRun::Advance() {
    if (!screen_) return false;
    bool more = false;
    const bool ok = Trap("Animate", [&] {
        if (shown_ >= 0) {
            const int16_t s = shown_;
            shown_ = -1;
            Drawone_Erase(s, *screen_);
            A().DrawColor = A().LinkColor;
            // The linkage stays standing in the loop's last position.
            if (s == A().PosLast) Still(s);
        }
        more = Show_Next();
    });
    if (!ok || !more) screen_ = nullptr;
    return screen_ != nullptr;
}

void AnimationRun::Begin_Cycle() {
    screen_->Picture().Cls();
    Drawpivots(*screen_);
    Axes(*screen_);
    if (A().CouplerPathFlag == "Y") DrawCouplerCurve();
    next_ = A().PosFirst;
}

void AnimationRun::End_Cycle() {
    if (A().CouplerPathFlag == "Y") DrawCouplerCurve();
    Drawpivots(*screen_);
    Axes(*screen_);
}

bool AnimationRun::Show_Next() {
    for (;;) {
        while (In_Loop(next_)) {
            const auto s = static_cast<int16_t>(next_);
            next_ += A().PosIncrement;
            if (KinematicTables.Assembled[s] == 0) continue;
            int16_t failed = kFalse;
            Drawone_Show(s, *screen_, failed);
            if (failed == kFalse) {
                shown_ = s;
                ++frames_;
                return true;
            }
            // A position at the origin ends the cycle; the one before it stays standing.
            A().DrawColor = A().LinkColor;
            if (s > 0) Still(static_cast<int16_t>(s - 1));
            break;
        }
        End_Cycle();
        if (++cycle_ > A().Cycles) return false;
        Begin_Cycle();
    }
}

void AnimationRun::Still(int16_t position) {
    A().DrawColor = A().LinkColor;
    A().PassColor = ColorTable.ColorBlack;
    Drawsub(position, *screen_);
}

}  // namespace korvamo
