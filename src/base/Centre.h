#pragma once
// Where a window of `size` pixels starts so as to stand centred on a screen
// of `screen` pixels. The halving is an arithmetic shift, so an odd negative
// difference rounds toward minus infinity (-3 gives -2).
constexpr int CentreOrigin(int screen, int size) {
    return (screen - size) >> 1;
}
