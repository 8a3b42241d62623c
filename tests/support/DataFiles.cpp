/*
 * Compiles driver data from a source file with text added at its end, and ties a file on disk to
 * the life of an object.
 */
#include "support/DataFiles.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "base/Windows.h"
#include "datacompiler/Compiler.h"

namespace velmo::test {

namespace fs = std::filesystem;

Bytes MakeDriverDataVariant(std::string_view amendments) {
    wchar_t program[MAX_PATH]{};
    // The running program's own path, so the search does not depend on the current directory.
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    std::ifstream file(fs::path(program).replace_filename("Qtrx90.driverdata"), std::ios::binary);
    if (!file) throw std::runtime_error("the source of the driver data is not beside the program");

    std::string source(std::istreambuf_iterator<char>(file), {});
    return datacompiler::CompileDriverData(source.append(amendments), "Qtrx90.driverdata");
}

ScratchFile::ScratchFile(std::wstring_view name, ByteView contents, std::wstring_view folder)
    : path_((folder.empty() ? fs::temp_directory_path() : fs::path(folder)) / name) {
    // Opening empties a file already there under that name.
    std::ofstream file(fs::path(path_), std::ios::binary);
    // Flushing here brings out a failed write, such as on a full disk, which the stream's
    // destructor would swallow.
    if (!(file << AsChars(contents)).flush()) throw std::runtime_error("a scratch file cannot be written");
}

ScratchFile::~ScratchFile() {
    DeleteFileW(path_.c_str());
}

}  // namespace velmo::test
