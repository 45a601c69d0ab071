#pragma once
// The fixed tables of windows and menus are sized for what the program
// builds. Running out is a programming error: stop at once, rather than hand
// back a reference to an object that was just freed.
#include <cstdlib>

inline void RequireRoom(bool room) {
    if (!room) std::abort();
}
