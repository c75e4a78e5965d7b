// Shared set-up of the dynamics tests: the engine tests' clean records and scripted user,
// runs of the engine in either stepping mode with
// the abscissa of every step as the engine reached it, and a loaded linkage with offset
// centres of gravity, both external forces at offset points, both torques and friction.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dynamics/core/force_solution.h"
#include "dynamics/core/matrix_labels.h"
#include "engine/calc_modes.h"
#include "engine/dynamics_records.h"
#include "engine/kinematics.h"
#include "foundation/records.h"
#include "tests/engine/engine_test_support.h"

namespace korvamo::testing {

class DynamicsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        RunSettings.AngleRef = "abs";
    }

    // Crank 2, coupler 6, rocker 3, ground 5.5, coupler point 3 at 46 degrees.
    static void Crank_Rocker() { Linkage(2, 6, 3, 5.5f, 1, 3, 46); }

    // Angle Steps over [start, end] by delta degrees at the given crank speed. Returns the
    // time of every step, from the crank angles as the engine summed them.
    static std::vector<double> Angle_Run(double start, double end, double delta, Single omega2) {
        AngleRange(start, end, delta);
        RunSettings.Omega2 = omega2;
        RunSettings.CalcMode = 3;
        int16_t status = 0;
        Calc_Linkage(3, status);
        std::vector<double> t;
        Single theta = RunSettings.StartTheta;
        for (int s = 0; s <= CInt(RunSettings.StepCount); ++s) {
            t.push_back((static_cast<double>(theta) - RunSettings.StartTheta) / omega2);
            theta = static_cast<Single>(static_cast<double>(theta) + RunSettings.DeltaTheta);
        }
        return t;
    }

    // Time Steps from t = 0 by dt, steps 0 to last, from the crank angle theta0 (degrees).
    // Returns the time of every step as the engine summed it.
    static std::vector<double> Time_Run(int last, Single dt, Single omega2, Single alpha2,
                                        Single theta0 = 0) {
        auto& R = RunSettings;
        R.StartTime = 0;
        R.DeltaTime = dt;
        R.StepCount = static_cast<Single>(last);
        R.Omega2 = omega2;
        R.Alpha2 = alpha2;
        R.Theta0 = theta0;
        R.CalcMode = 2;
        int16_t status = 0;
        Calc_Linkage(2, status);
        std::vector<double> t;
        Single time = 0;
        for (int s = 0; s <= last; ++s) {
            t.push_back(time);
            time = static_cast<Single>(static_cast<double>(time) + dt);
        }
        return t;
    }

    // One Position at theta0 degrees.
    static void One_Position(Single theta0, Single omega2, Single alpha2) {
        RunSettings.Theta0 = theta0;
        RunSettings.Omega2 = omega2;
        RunSettings.Alpha2 = alpha2;
        RunSettings.CalcMode = 1;
        int16_t status = 0;
        Calc_Linkage(1, status);
    }

    // Masses, inertias, CGs off their links' lines, both forces at offset points, both
    // torques and coupler-point friction.
    static void Loaded_Masses() {
        auto& M = MassProperties;
        const Single mass[5] = {0, 0, 0.5f, 1.2f, 0.8f};
        const Single inertia[5] = {0, 0, 0.03f, 0.9f, 0.2f};
        const Single dist[5] = {0, 0, 1.1f, 2.5f, 1.4f};
        const double deg[5] = {0, 0, 20, 35, -25};
        for (int k = 2; k <= 4; ++k) {
            M.LinkMass[k] = mass[k];
            M.LinkInertia[k] = inertia[k];
            M.CGLocation[0][k] = dist[k];
            M.CGLocation[1][k] = static_cast<Single>(deg[k] * kDegToRad);
        }
        M.ForceMag[3] = 7, M.ForceAng[3] = 60;
        M.ForceMag[4] = 4, M.ForceAng[4] = -30;
        M.ForcePointDist3 = 1.5f, M.ForcePointAng3 = 110;
        M.ForcePointDist4 = 0.8f, M.ForcePointAng4 = 200;
        M.ExtTorque[3] = 2.5f, M.ExtTorque[4] = -1.5f;
        M.Friction3 = 0.9f;
        Set_Force_Components();
    }

    static void Solve_Unbalanced() {
        auto& M = MassProperties;
        Dynamics_Solve(0, M.LinkMass, M.LinkInertia, M.CGLocation, DynamicsResults.ForceTable,
                       DynamicsResults.TorqueTable);
    }
};

}  // namespace korvamo::testing
