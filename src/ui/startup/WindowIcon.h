#pragma once

namespace runovnik {

// Gives every window of the program, also those made later, its icon: the
// monogram, in the sizes built into the program.
void SetProgramIcon();

} // namespace runovnik
