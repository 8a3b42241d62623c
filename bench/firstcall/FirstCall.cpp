// The first call that a program makes of a printer's driver, in a process of its own: it asks for the size of the
// printer's settings by the printer's name, as an application does first, and prints the milliseconds that the call
// took, in which the spooler loads the driver's DLL and the libraries that the DLL imports. It imports only the
// spooler, so that none of those libraries is loaded before.

#include <windows.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const int length = MultiByteToWideChar(CP_ACP, 0, argv[1], -1, nullptr, 0);
    if (length <= 0) return 2;
    std::wstring printer(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, argv[1], -1, printer.data(), length);

    LARGE_INTEGER frequency{};
    LARGE_INTEGER start{};
    LARGE_INTEGER end{};
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    const LONG size = DocumentPropertiesW(nullptr, nullptr, printer.data(), nullptr, nullptr, 0);
    QueryPerformanceCounter(&end);
    if (size <= 0) return 1;
    std::printf("%.3f\n",
                1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart));
    return 0;
}
