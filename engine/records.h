// The engine's shared records in one include: kinematic tables and step state, the
// variable catalogue and output selection, mass properties and dynamics results, Fourier
// data, synthesis data, and the texts the engine shows on other screens.
#pragma once

#include "engine/catalogue.h"
#include "engine/display_hook.h"
#include "engine/dynamics_records.h"
#include "engine/kinematics.h"
#include "engine/synthesis_data.h"
