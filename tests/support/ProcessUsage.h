#pragma once

#include <cstddef>
#include <string>

#include "base/Windows.h"

namespace velmo::test {

/// Bytes handed out by the process's heaps, the driver's allocators and the C runtime's included.
[[nodiscard]] size_t HeapBytesInUse();

/// Committed memory that belongs to this process alone.
[[nodiscard]] size_t PrivateBytes();

/// Open kernel handles. Wine does not count a process's handles, so each value that a handle can have is tried.
[[nodiscard]] DWORD KernelHandles();

/// Windows of this process, message-only ones included.
[[nodiscard]] DWORD Windows();

/// Live drawing objects of this process.
[[nodiscard]] DWORD DrawingObjects();

/// The same by their kind, "12 device contexts, 30 regions, ...", for the report of a leak.
[[nodiscard]] std::string DescribeDrawingObjects();

/// What a leak would show in.
struct ProcessUsage {
    static ProcessUsage Now() {
        return {HeapBytesInUse(), PrivateBytes(), KernelHandles(), Windows(), DrawingObjects()};
    }

    size_t heapBytes;
    size_t privateBytes;
    DWORD handles;
    DWORD windows;
    DWORD drawingObjects;
};

}  // namespace velmo::test
