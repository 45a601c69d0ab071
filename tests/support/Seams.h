#pragma once
// A seam of the program's (the pointer through which it calls a Windows
// function that a test must control, listed in TestMain.cpp) replaced for
// the life of the object, then put back as it stood before, whatever that
// was.
template <typename Function>
class ScopedSeam {
public:
    ScopedSeam(Function& seam, Function replacement) : seam_(seam), before_(seam) { seam_ = replacement; }
    ~ScopedSeam() { seam_ = before_; }
    ScopedSeam(const ScopedSeam&) = delete;
    ScopedSeam& operator=(const ScopedSeam&) = delete;

private:
    Function& seam_;
    Function before_;
};

template <typename Function, typename Replacement>
ScopedSeam(Function&, Replacement) -> ScopedSeam<Function>;
