// Storage of the dynamics, Fourier and synthesis records.
#include "engine/dynamics_records.h"

#include "engine/synthesis_data.h"

namespace korvamo {

TMassProperties MassProperties;
TDynamicsResults DynamicsResults{};
TFourierData FourierData;
TSynthesisData SynthesisData;

}  // namespace korvamo
