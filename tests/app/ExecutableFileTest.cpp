// The built Vitrell.exe as a file: its headers, the libraries it needs, and
// the icons and manifest it carries.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/Files.h"
#include "support/OwnedHandles.h"
#include "support/ProcessTesting.h"

namespace {
// Only a release is stripped and held to the size budget.
constexpr bool kRelease = VITRELL_RELEASE_BUILD != 0;
constexpr WORD kUkrainian = MAKELANGID(LANG_UKRAINIAN, SUBLANG_DEFAULT);
// The primary language 0x22 sits in the low 10 bits and the sublanguage 1 above them: 0x0400 +
// 0x22 = 0x0422.
static_assert(kUkrainian == 0x0422);

// The file's bytes; none when it cannot be read.
std::string BytesOf(const std::string& path) {
    return FileBytes(path).value_or(std::string());
}

// Copies the bytes out, because a structure in a file need not be aligned for its type. A value
// that would run past the end comes back all zero, and the callers use that as their stop sign.
template <typename T>
T At(const std::string& bytes, size_t offset) {
    T value{};
    if (offset + sizeof value <= bytes.size()) std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// The exe's headers and sections, read from its bytes.
class PeFile {
public:
    explicit PeFile(std::string bytes) : bytes_(std::move(bytes)) {
        const auto dos = At<IMAGE_DOS_HEADER>(bytes_, 0);
        if (dos.e_magic != IMAGE_DOS_SIGNATURE) return;
        headersAt_ = static_cast<size_t>(dos.e_lfanew);
        nt_ = At<IMAGE_NT_HEADERS32>(bytes_, headersAt_);
        const size_t sections =
            headersAt_ + offsetof(IMAGE_NT_HEADERS32, OptionalHeader) + nt_.FileHeader.SizeOfOptionalHeader;
        for (int i = 0; i < nt_.FileHeader.NumberOfSections; ++i) {
            sections_.push_back(At<IMAGE_SECTION_HEADER>(bytes_, sections + i * sizeof(IMAGE_SECTION_HEADER)));
        }
    }

    const IMAGE_NT_HEADERS32& Headers() const { return nt_; }
    const std::vector<IMAGE_SECTION_HEADER>& Sections() const { return sections_; }
    size_t Size() const { return bytes_.size(); }
    // Where the section table ends in the file.
    size_t SectionTableEnd() const {
        return headersAt_ + offsetof(IMAGE_NT_HEADERS32, OptionalHeader) + nt_.FileHeader.SizeOfOptionalHeader +
               sections_.size() * sizeof(IMAGE_SECTION_HEADER);
    }

    // The section of that name, or nothing.
    const IMAGE_SECTION_HEADER* Section(const char* name) const {
        for (const IMAGE_SECTION_HEADER& s : sections_) {
            if (std::strncmp(reinterpret_cast<const char*>(s.Name), name, IMAGE_SIZEOF_SHORT_NAME) == 0) return &s;
        }
        return nullptr;
    }

    // Where the byte at a relative virtual address lies in the file.
    size_t OffsetOf(DWORD rva) const {
        // A section's size in memory and in the file differ, as file data is padded and
        // zero-filled data is not stored, so the larger one bounds the search. For a section at
        // address 0x2000 stored at 0x800, address 0x2010 gives 0x10 + 0x800 = 0x810.
        for (const IMAGE_SECTION_HEADER& s : sections_) {
            if (rva >= s.VirtualAddress && rva < s.VirtualAddress + std::max(s.Misc.VirtualSize, s.SizeOfRawData)) {
                return rva - s.VirtualAddress + s.PointerToRawData;
            }
        }
        // The file's size stands for "in no section": At then reads zeros and StringAt returns an
        // empty string.
        return bytes_.size();
    }

    std::string StringAt(DWORD rva) const {
        const size_t at = OffsetOf(rva);
        if (at >= bytes_.size()) return {};
        // Reads up to the first zero byte; the string's own terminator ends a name that runs to
        // the end of the file.
        return std::string(bytes_.c_str() + at);
    }

    // The libraries named in the import table, lower case.
    std::set<std::string> ImportedLibraries() const {
        std::set<std::string> names;
        for (const auto& [name, entry] : ImportEntries()) names.insert(name);
        return names;
    }

    // The library of each entry of the import table, in its order.
    std::vector<std::string> ImportedLibraryEntries() const {
        std::vector<std::string> names;
        for (const auto& [name, entry] : ImportEntries()) names.push_back(name);
        return names;
    }

    // The functions imported by name from a library given in lower case.
    std::set<std::string> ImportedFunctions(const std::string& library) const {
        std::set<std::string> names;
        for (const auto& [name, entry] : ImportEntries()) {
            if (name != library) continue;
            const DWORD thunks = entry.OriginalFirstThunk ? entry.OriginalFirstThunk : entry.FirstThunk;
            for (size_t at = OffsetOf(thunks); at < bytes_.size(); at += sizeof(IMAGE_THUNK_DATA32)) {
                const auto thunk = At<IMAGE_THUNK_DATA32>(bytes_, at);
                if (thunk.u1.AddressOfData == 0) break;
                if (IMAGE_SNAP_BY_ORDINAL32(thunk.u1.Ordinal)) continue;
                names.insert(StringAt(thunk.u1.AddressOfData + offsetof(IMAGE_IMPORT_BY_NAME, Name)));
            }
        }
        return names;
    }

private:
    // Each entry of the import table with its library's name in lower case.
    std::vector<std::pair<std::string, IMAGE_IMPORT_DESCRIPTOR>> ImportEntries() const {
        std::vector<std::pair<std::string, IMAGE_IMPORT_DESCRIPTOR>> entries;
        const DWORD table = nt_.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
        if (!table) return entries;
        for (size_t at = OffsetOf(table);; at += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
            const auto entry = At<IMAGE_IMPORT_DESCRIPTOR>(bytes_, at);
            if (entry.Name == 0 || at >= bytes_.size()) break;
            std::string name = StringAt(entry.Name);
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            entries.emplace_back(name, entry);
        }
        return entries;
    }

    std::string bytes_;
    size_t headersAt_ = 0;
    IMAGE_NT_HEADERS32 nt_{};
    std::vector<IMAGE_SECTION_HEADER> sections_;
};

TEST(ExecutableFileTest, IsA32BitWindowsGuiProgram) {
    const PeFile exe(BytesOf(VitrellExe()));
    EXPECT_EQ(exe.Headers().Signature, IMAGE_NT_SIGNATURE);
    EXPECT_EQ(exe.Headers().FileHeader.Machine, IMAGE_FILE_MACHINE_I386);
    EXPECT_EQ(exe.Headers().OptionalHeader.Magic, IMAGE_NT_OPTIONAL_HDR32_MAGIC);
    EXPECT_EQ(exe.Headers().OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
}

// The frames Windows draws, and so the room the fixed window leaves its
// controls, follow the versions the program states. A time stamp would make
// every build differ; a debug directory would carry another and a path.
TEST(ExecutableFileTest, StatesVersion4AndCarriesNoTime) {
    const IMAGE_NT_HEADERS32 headers = PeFile(BytesOf(VitrellExe())).Headers();
    const IMAGE_OPTIONAL_HEADER32& optional = headers.OptionalHeader;
    const struct {
        const char* field;
        DWORD value;
        DWORD expected;
    } fields[] = {
        {"MajorSubsystemVersion", optional.MajorSubsystemVersion, 4},
        {"MinorSubsystemVersion", optional.MinorSubsystemVersion, 0},
        {"MajorOperatingSystemVersion", optional.MajorOperatingSystemVersion, 4},
        {"MinorOperatingSystemVersion", optional.MinorOperatingSystemVersion, 0},
        {"TimeDateStamp", headers.FileHeader.TimeDateStamp, 0},
        {"debug directory", optional.DataDirectory[IMAGE_DIRECTORY_ENTRY_DEBUG].Size, 0},
    };
    for (const auto& f : fields) EXPECT_EQ(f.value, f.expected) << f.field;
}

// The loader may put the program anywhere and keeps its data from running.
TEST(ExecutableFileTest, CanBeLoadedAtAnyAddress) {
    const PeFile exe(BytesOf(VitrellExe()));
    const IMAGE_NT_HEADERS32& headers = exe.Headers();
    EXPECT_TRUE(headers.OptionalHeader.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE);
    EXPECT_TRUE(headers.OptionalHeader.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_NX_COMPAT);
    EXPECT_FALSE(headers.FileHeader.Characteristics & IMAGE_FILE_RELOCS_STRIPPED);
    EXPECT_NE(headers.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_BASERELOC].Size, 0u);
    const IMAGE_SECTION_HEADER* relocations = exe.Section(".reloc");
    ASSERT_NE(relocations, nullptr);
    EXPECT_NE(relocations->SizeOfRawData, 0u);
}

std::string NameOf(const IMAGE_SECTION_HEADER& s) {
    const auto* name = reinterpret_cast<const char*>(s.Name);
    return std::string(name, strnlen(name, IMAGE_SIZEOF_SHORT_NAME));
}

DWORD AlignedUp(DWORD value, DWORD alignment) {
    return alignment ? (value + alignment - 1) / alignment * alignment : value;
}

// The layout the format prescribes, which a loader may check: the
// alignments, where each section lies in memory and in the file, and the
// size of the whole. However the linker lays it out, the sections follow
// one another in order, each on a page of its own.
TEST(ExecutableFileTest, IsLaidOutAsTheFormatPrescribes) {
    const PeFile exe(BytesOf(VitrellExe()));
    const IMAGE_OPTIONAL_HEADER32& optional = exe.Headers().OptionalHeader;
    const DWORD file = optional.FileAlignment;
    const DWORD memory = optional.SectionAlignment;
    EXPECT_TRUE(file >= 512 && file <= 65536 && (file & (file - 1)) == 0) << file;
    // Below a page, the loader maps the whole image with one protection.
    EXPECT_GE(memory, 4096u);
    EXPECT_EQ(memory & (memory - 1), 0u) << memory;
    EXPECT_EQ(optional.SizeOfHeaders % file, 0u);
    EXPECT_GE(optional.SizeOfHeaders, exe.SectionTableEnd());

    ASSERT_FALSE(exe.Sections().empty());
    DWORD next = AlignedUp(optional.SizeOfHeaders, memory);
    for (const IMAGE_SECTION_HEADER& s : exe.Sections()) {
        SCOPED_TRACE(NameOf(s));
        EXPECT_EQ(s.VirtualAddress, next);
        EXPECT_EQ(s.SizeOfRawData % file, 0u);
        EXPECT_EQ(s.PointerToRawData % file, 0u);
        EXPECT_LE(s.PointerToRawData + s.SizeOfRawData, exe.Size());
        if (s.SizeOfRawData) {
            EXPECT_GE(s.PointerToRawData, optional.SizeOfHeaders);
        }
        next = AlignedUp(s.VirtualAddress + std::max(s.Misc.VirtualSize, s.SizeOfRawData), memory);
    }
    EXPECT_EQ(optional.SizeOfImage, next);
}

// In front of the PE header stands an MS-DOS program, whichever linker's:
// its code starts after the MS-DOS header's fixed part and before the PE
// header, so that MS-DOS runs a program and not the PE header's bytes.
TEST(ExecutableFileTest, StartsWithAnMsDosProgramBeforeItsPeHeader) {
    const std::string bytes = BytesOf(VitrellExe());
    const auto dos = At<IMAGE_DOS_HEADER>(bytes, 0);
    ASSERT_EQ(dos.e_magic, IMAGE_DOS_SIGNATURE);
    const size_t program = size_t{dos.e_cparhdr} * 16;
    EXPECT_GE(program, offsetof(IMAGE_DOS_HEADER, e_res));
    EXPECT_LT(program + size_t{dos.e_cs} * 16 + dos.e_ip, static_cast<size_t>(dos.e_lfanew));
    EXPECT_GE(dos.e_lfanew, LONG{sizeof(IMAGE_DOS_HEADER)});
    EXPECT_EQ(dos.e_lfanew % 8, 0) << dos.e_lfanew;
}

// No part of the image is both writable and executable, and the program
// starts in code.
TEST(ExecutableFileTest, KeepsCodeAndDataApart) {
    const PeFile exe(BytesOf(VitrellExe()));
    const DWORD entry = exe.Headers().OptionalHeader.AddressOfEntryPoint;
    bool entryInCode = false;
    for (const IMAGE_SECTION_HEADER& s : exe.Sections()) {
        const bool executable = s.Characteristics & IMAGE_SCN_MEM_EXECUTE;
        EXPECT_FALSE(executable && (s.Characteristics & IMAGE_SCN_MEM_WRITE)) << NameOf(s);
        if (entry >= s.VirtualAddress && entry < s.VirtualAddress + s.Misc.VirtualSize) entryInCode = executable;
    }
    EXPECT_TRUE(entryInCode);
}

// Each table the loader reads lies whole in one section.
TEST(ExecutableFileTest, HasEachDirectoryWithinOneSection) {
    const PeFile exe(BytesOf(VitrellExe()));
    const IMAGE_DATA_DIRECTORY* directories = exe.Headers().OptionalHeader.DataDirectory;
    const struct {
        const char* name;
        int index;
    } tables[] = {
        {"imports", IMAGE_DIRECTORY_ENTRY_IMPORT},
        {"import address table", IMAGE_DIRECTORY_ENTRY_IAT},
        {"resources", IMAGE_DIRECTORY_ENTRY_RESOURCE},
        {"relocations", IMAGE_DIRECTORY_ENTRY_BASERELOC},
    };
    for (const auto& t : tables) {
        const IMAGE_DATA_DIRECTORY& d = directories[t.index];
        EXPECT_NE(d.Size, 0u) << t.name;
        const auto in = [&](const IMAGE_SECTION_HEADER& s) {
            return d.VirtualAddress >= s.VirtualAddress &&
                   d.VirtualAddress + d.Size <= s.VirtualAddress + s.Misc.VirtualSize;
        };
        EXPECT_TRUE(std::any_of(exe.Sections().begin(), exe.Sections().end(), in)) << t.name;
    }
    // The loader reads entries until one of zeros, which the table holds.
    const IMAGE_DATA_DIRECTORY& imports = directories[IMAGE_DIRECTORY_ENTRY_IMPORT];
    const std::string bytes = BytesOf(VitrellExe());
    DWORD end = 0;
    for (DWORD at = 0; at + sizeof(IMAGE_IMPORT_DESCRIPTOR) <= imports.Size && !end;
         at += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        const auto entry = At<IMAGE_IMPORT_DESCRIPTOR>(bytes, exe.OffsetOf(imports.VirtualAddress + at));
        if (entry.Name == 0 && entry.FirstThunk == 0) end = at + sizeof(IMAGE_IMPORT_DESCRIPTOR);
    }
    EXPECT_GT(end, sizeof(IMAGE_IMPORT_DESCRIPTOR)) << "no end within the table, or no library";
}

// Not terminal-server aware, whichever linker made it: on a Remote Desktop
// host Windows gives each user a Windows directory of their own, and the
// setting is kept there.
TEST(ExecutableFileTest, IsNotTerminalServerAware) {
    const PeFile exe(BytesOf(VitrellExe()));
    const IMAGE_OPTIONAL_HEADER32& optional = exe.Headers().OptionalHeader;
    ASSERT_EQ(optional.Magic, IMAGE_NT_OPTIONAL_HDR32_MAGIC) << "the headers were not read";
    EXPECT_FALSE(optional.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_TERMINAL_SERVER_AWARE);
}

// Nor the C run-time's DLL: the few C functions it calls are its own.
TEST(ExecutableFileTest, NeedsNothingButTheSystemsOwnLibraries) {
    const std::set<std::string> system = {"comctl32.dll", "gdi32.dll", "kernel32.dll", "shell32.dll", "user32.dll"};
    const std::set<std::string> imported = PeFile(BytesOf(VitrellExe())).ImportedLibraries();
    EXPECT_FALSE(imported.empty());
    for (const std::string& name : imported) EXPECT_TRUE(system.count(name)) << name << " is no system library";
}

// Each library once: a function that clang's short import libraries lack
// still links, from mingw-w64's own library, and brings a second table for
// the same library with the thunks of every function it holds.
TEST(ExecutableFileTest, NamesEachLibraryOnceInItsImportTable) {
    const PeFile exe(BytesOf(VitrellExe()));
    const std::vector<std::string> named = exe.ImportedLibraryEntries();
    EXPECT_FALSE(named.empty()) << "the import table was not read";
    for (const std::string& name : named)
        EXPECT_EQ(std::count(named.begin(), named.end(), name), 1) << name << " has more than one table";
}

// Systems before Vista have no message filters: a direct call would keep the
// program from loading there, so it looks them up instead.
TEST(ExecutableFileTest, ImportsNoMessageFilterThatOlderSystemsLack) {
    const std::set<std::string> user32 = PeFile(BytesOf(VitrellExe())).ImportedFunctions("user32.dll");
    EXPECT_TRUE(user32.count("TrackPopupMenu")) << "the import table was not read";
    EXPECT_FALSE(user32.count("ChangeWindowMessageFilter"));
    EXPECT_FALSE(user32.count("ChangeWindowMessageFilterEx"));
}

// The program's budget, each build's own (tests/CMakeLists.txt). One stray
// reference pulls in a run-time far larger: the library's
// __cxa_pure_virtual or operator new brings the C++ run-time (some 150 KB),
// a toolchain that links the C run-time's start-up again brings that (some
// 10 KB); a step of the build that stops working costs a kilobyte or two.
TEST(ExecutableFileTest, FitsItsSizeBudget) {
    if (!kRelease) GTEST_SKIP() << "a build with symbols has no budget";
    EXPECT_LE(BytesOf(VitrellExe()).size(), size_t{VITRELL_SIZE_BUDGET});
}

// A release carries no symbols; a Debug build keeps them for the debugger.
TEST(ExecutableFileTest, KeepsItsSymbolsOnlyOutsideARelease) {
    const IMAGE_FILE_HEADER& header = PeFile(BytesOf(VitrellExe())).Headers().FileHeader;
    ASSERT_EQ(header.Machine, IMAGE_FILE_MACHINE_I386) << "the headers were not read";
    if (kRelease) {
        EXPECT_EQ(header.NumberOfSymbols, 0u) << "a release is stripped";
    } else {
        EXPECT_GT(header.NumberOfSymbols, 0u) << "a Debug build keeps its symbols";
    }
}

// The program starts at its own entry point: nothing of the C run-time's
// start-up is imported (no C run-time is, above), and nothing needs the TLS
// callbacks only it sets up.
TEST(ExecutableFileTest, StartsWithoutTheCRunTimesStartUp) {
    const PeFile exe(BytesOf(VitrellExe()));
    EXPECT_EQ(exe.Headers().OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_TLS].Size, 0u);
    EXPECT_EQ(exe.Section(".tls"), nullptr);
    EXPECT_EQ(exe.Section(".CRT"), nullptr);
}

// The enumeration hands `param` through unchanged; it is the address of the caller's set.
// Returning TRUE asks for the next language, FALSE would stop early.
BOOL CALLBACK AddLanguage(HMODULE, LPCSTR, LPCSTR, WORD language, LONG_PTR param) {
    reinterpret_cast<std::set<WORD>*>(param)->insert(language);
    return TRUE;
}

BOOL CALLBACK AddName(HMODULE, LPCSTR, LPSTR name, LONG_PTR param) {
    // A resource may be identified by a number packed into the pointer itself. Such a value points
    // to no text and must not be read as a string, so only real names are collected.
    if (!IS_INTRESOURCE(name)) reinterpret_cast<std::set<std::string>*>(param)->insert(name);
    return TRUE;
}

// The exe loaded as data: its resources, nothing of it run.
class ResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        module_.reset(LoadLibraryExA(VitrellExe().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
        ASSERT_TRUE(module_) << GetLastError();
    }

    // The bytes of a resource in Ukrainian, or nothing.
    std::string Resource(LPCSTR type, LPCSTR name) const {
        HRSRC found = FindResourceExA(module_.get(), type, name, kUkrainian);
        if (!found) return {};
        const auto* data = static_cast<const char*>(LockResource(LoadResource(module_.get(), found)));
        return std::string(data, SizeofResource(module_.get(), found));
    }

    std::set<WORD> Languages(LPCSTR type, LPCSTR name) const {
        std::set<WORD> languages;
        EnumResourceLanguagesA(module_.get(), type, name, &AddLanguage, reinterpret_cast<LONG_PTR>(&languages));
        return languages;
    }

    UniqueModule module_;
};

#pragma pack(push, 2)
// Packed to 2 bytes the entry takes 4 + 4 + 4 + 2 = 14 bytes, as stored in the resource. Default
// alignment would pad it to 16 and also shift it inside GroupIcon.
struct GroupIconEntry {
    BYTE width, height, colourCount, reserved;
    WORD planes, bitCount;
    DWORD bytesInRes;
    WORD id;
};
// Header and a single entry, 6 + 14 = 20 bytes. A group with two images would take 34, so the size
// check in the test also proves that there is just one.
struct GroupIcon {
    WORD reserved, type, count;
    GroupIconEntry entry;
};
#pragma pack(pop)

std::set<std::string> IconGroupNames(HMODULE module) {
    std::set<std::string> names;
    EnumResourceNamesA(module, RT_GROUP_ICON, &AddName, reinterpret_cast<LONG_PTR>(&names));
    return names;
}

TEST_F(ResourcesTest, TwoIconGroupsEachOfOne32By32ImageOf16Colours) {
    EXPECT_EQ(IconGroupNames(module_.get()), (std::set<std::string>{"ZFORM1_MHABOUTDIALOG1", "ZFORM1_TRAYICON1"}));
    const struct {
        const char* name;
        WORD image;
    } groups[] = {{"ZFORM1_MHABOUTDIALOG1", 1}, {"ZFORM1_TRAYICON1", 2}};
    for (const auto& g : groups) {
        SCOPED_TRACE(g.name);
        EXPECT_EQ(Languages(RT_GROUP_ICON, g.name), std::set<WORD>{kUkrainian});
        const std::string bytes = Resource(RT_GROUP_ICON, g.name);
        ASSERT_EQ(bytes.size(), sizeof(GroupIcon));
        const auto group = At<GroupIcon>(bytes, 0);
        EXPECT_EQ(group.type, 1);
        EXPECT_EQ(group.count, 1);
        EXPECT_EQ(group.entry.width, 32);
        EXPECT_EQ(group.entry.height, 32);
        EXPECT_EQ(group.entry.colourCount, 16);
        EXPECT_EQ(group.entry.planes, 1);
        EXPECT_EQ(group.entry.bitCount, 4);
        EXPECT_EQ(group.entry.bytesInRes, 744u);
        EXPECT_EQ(group.entry.id, g.image);
    }
}

// The colour index of a pixel of a 32 x 32, 4-bit icon image (rows stored
// bottom-up), and whether its mask makes it transparent.
int ColourAt(const std::string& image, int x, int y) {
    // The pixels begin at 40 + 64 = 104, with 16 bytes to a row and two pixels to a byte, the left
    // one in the high half. Pixel (5, 30) is in byte 104 + 1 * 16 + 2 = 122, and as 5 is odd, in
    // its low half.
    const size_t pixels = sizeof(BITMAPINFOHEADER) + 16 * sizeof(RGBQUAD);
    const auto byte = static_cast<unsigned char>(image[pixels + (31 - y) * 16 + x / 2]);
    return x % 2 ? byte & 0x0F : byte >> 4;
}

bool TransparentAt(const std::string& image, int x, int y) {
    // The mask follows the pixels at 104 + 512 = 616, with 4 bytes to a row and the leftmost pixel
    // in the top bit. Pixel (10, 31) is bit 7 - 2 = 5 of byte 617; a set bit means transparent.
    const size_t mask = sizeof(BITMAPINFOHEADER) + 16 * sizeof(RGBQUAD) + 32 * 16;
    const auto byte = static_cast<unsigned char>(image[mask + (31 - y) * 4 + x / 8]);
    return (byte >> (7 - x % 8)) & 1;
}

TEST_F(ResourcesTest, BothImagesAreTheSamePictureOnATransparentBackground) {
    const std::string first = Resource(RT_ICON, MAKEINTRESOURCEA(1));
    const std::string second = Resource(RT_ICON, MAKEINTRESOURCEA(2));
    // Fatal on purpose: the pixel helpers index the bytes without a bounds check and need the full
    // 744.
    ASSERT_EQ(first.size(), 744u);
    EXPECT_EQ(first, second);
    EXPECT_EQ(Languages(RT_ICON, MAKEINTRESOURCEA(1)), std::set<WORD>{kUkrainian});

    const auto header = At<BITMAPINFOHEADER>(first, 0);
    EXPECT_EQ(header.biWidth, 32);
    EXPECT_EQ(header.biHeight, 64);  // colour and mask
    EXPECT_EQ(header.biPlanes, 1);
    EXPECT_EQ(header.biBitCount, 4);

    // Corners transparent; yellow (moon), red and white (cap) all drawn.
    for (POINT corner : {POINT{0, 0}, POINT{31, 0}, POINT{0, 31}, POINT{31, 31}}) {
        EXPECT_TRUE(TransparentAt(first, corner.x, corner.y)) << corner.x << "," << corner.y;
    }
    // Only pixels outside the mask count, since a colour stored under a transparent one is not
    // part of the visible picture.
    std::set<int> drawn;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (!TransparentAt(first, x, y)) drawn.insert(ColourAt(first, x, y));
        }
    }
    for (int colour : {9, 11, 15}) EXPECT_TRUE(drawn.count(colour)) << "colour " << colour;
}

TEST_F(ResourcesTest, TheIconsLoadAsTheProgramLoadsThem) {
    for (const char* name : {"ZFORM1_TRAYICON1", "ZFORM1_MHABOUTDIALOG1"}) {
        const UniqueIcon icon(LoadIconA(module_.get(), name));
        EXPECT_TRUE(icon) << name;
    }
}

// What the manifest does for the program: ExecutableTest's common controls.
TEST_F(ResourcesTest, ManifestIsTheSourceFileByteForByte) {
    EXPECT_EQ(Languages(RT_MANIFEST, MAKEINTRESOURCEA(1)), std::set<WORD>{kUkrainian});
    const std::string manifest = Resource(RT_MANIFEST, MAKEINTRESOURCEA(1));
    EXPECT_EQ(manifest, BytesOf(WindowsPath(VITRELL_MANIFEST_SOURCE)));
}
}  // namespace
