// Stands in for the browser in tests: appends the address it is asked to
// open, one per line, to the file named first on its command line.
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    std::FILE* out = std::fopen(argv[1], "ab");
    if (!out) return 3;
    std::fprintf(out, "%s\n", argv[2]);
    std::fclose(out);
    return 0;
}
