// Ends with the run-time error report for the error code and the check
// (hexadecimal) on its command line, as the program does after a failed
// file step: for codes that no file step here can be made to give.
#include <cstdlib>

#include "settings/RuntimeError.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    ReportRuntimeError(FileResult{static_cast<DWORD>(std::strtoul(argv[1], nullptr, 10)),
                                  static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 16))});
}
