// The synthesis record: inputs, solved dyad vectors, fixed pivots, method and solver
// status. Angles in degrees, lengths in the current unit. Written by the synthesis screens,
// the assembly of the synthesized linkage and the example linkages.
#pragma once

#include <cstdint>

#include "foundation/legacy_number.h"

namespace korvamo {

struct TSynthesisData {
    int16_t SynthMethod = 0;  // 1 two-position; 3 free, 4 specified pivots (three-position)
    int16_t PivotsSpecified = kFalse;
    int16_t SimqAnswer = 0;
    int16_t SimqStatus = 0;
    Single SynthP1x = 0, SynthP1y = 0;
    Single SynthP21x = 0, SynthP21y = 0;
    Single SynthP31x = 0, SynthP31y = 0;
    Single SynthP21Mag = 0, SynthDelta2 = 0;
    Single SynthP31Mag = 0, SynthDelta3 = 0;
    Single SynthAlpha2 = 0, SynthAlpha3 = 0;  // coupler rotations
    Single SynthBeta2 = 0, SynthBeta3 = 0;    // rotations of link 2
    Single SynthGamma2 = 0, SynthGamma3 = 0;  // rotations of link 4
    Single SynthO2x = 0, SynthO2y = 0;
    Single SynthO4x = 0, SynthO4y = 0;
    Single SynthTheta = 0;  // angle of W
    Single SynthPhi = 0;    // angle of Z
    Single SynthSigma = 0;  // angle of U
    Single SynthXi = 0;     // angle of S
    Single SynthWx = 0, SynthWy = 0, SynthWmag = 0;
    Single SynthZx = 0, SynthZy = 0, SynthZmag = 0;
    Single SynthUx = 0, SynthUy = 0, SynthUmag = 0;
    Single SynthSx = 0, SynthSy = 0, SynthSmag = 0;
    Single SynthTheta1 = 0;  // ground link O2 to O4 in the synthesis frame
    // Crank angles (degrees) stored by the older file layouts and the examples.
    Single OldStartAngle = 0, OldEndAngle = 0;

    bool operator==(const TSynthesisData&) const = default;
};
extern TSynthesisData SynthesisData;

}  // namespace korvamo
