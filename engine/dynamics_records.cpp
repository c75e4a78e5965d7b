// Storage of the dynamics, balancing, Fourier and synthesis records.
#include "engine/dynamics_records.h"

#include "engine/synthesis_data.h"
#include "foundation/start_records.h"

namespace korvamo {

// Defines the storage behind five extern records. Each is followed by a Record_Start constructed
// from it, so the pairs stay in this order. DynamicsResults needs its braces because its members
// lack initialisers.
TMassProperties MassProperties;
const Record_Start MassProperties_start(MassProperties);
TDynamicsResults DynamicsResults{};
const Record_Start DynamicsResults_start(DynamicsResults);
TBalanceData BalanceData;
const Record_Start BalanceData_start(BalanceData);
TFourierData FourierData;
const Record_Start FourierData_start(FourierData);
TSynthesisData SynthesisData;
const Record_Start SynthesisData_start(SynthesisData);

}  // namespace korvamo
