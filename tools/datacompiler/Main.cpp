// Compiles a source of data/ into a driver data file or a customization file. It runs on the build machine.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>

#include "datacompiler/Compiler.h"

namespace velmo::datacompiler {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(path.string() + ": cannot be read");
    return {std::istreambuf_iterator<char>(file), {}};
}

std::set<fs::path> FindFiles(const fs::path& pattern) {
    std::set<fs::path> paths;
    if (pattern.stem() != "*") {
        if (fs::exists(pattern)) paths.insert(pattern);
    } else if (fs::is_directory(pattern.parent_path())) {
        for (const fs::path& path : fs::directory_iterator(pattern.parent_path())) {
            if (path.extension() == pattern.extension()) paths.insert(path);
        }
    }
    return paths;
}

std::string JoinFiles(const fs::path& pattern) {
    std::string joined;
    for (const fs::path& path : FindFiles(pattern)) {
        if (!joined.empty() && !joined.ends_with('\n')) joined += '\n';
        joined += ReadText(path);
    }
    return joined;
}

Bytes Compile(const fs::path& source) {
    if (source.extension() == ".driverdata") return CompileDriverData(ReadText(source), source.string());
    if (source.extension() != ".customization") throw std::runtime_error(source.string() + ": unknown kind of source");
    return CompileCustomization(ReadText(source), source.string(),
                                [&](const std::string& pattern) { return JoinFiles(source.parent_path() / pattern); });
}

void Write(const fs::path& path, ByteView bytes) {
    std::ofstream file(path, std::ios::binary);
    if (!(file << AsChars(bytes)).flush()) throw std::runtime_error(path.string() + ": cannot be written");
}

}  // namespace
}  // namespace velmo::datacompiler

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: datacompiler SOURCE.driverdata|SOURCE.customization OUTPUT\n";
        return 2;
    }
    try {
        velmo::datacompiler::Write(argv[2], velmo::datacompiler::Compile(argv[1]));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
