// Makes the plot-type and selection screens loadable by name.
#pragma once

namespace korvamo {

void Register_Selection_Screens();

}  // namespace korvamo
