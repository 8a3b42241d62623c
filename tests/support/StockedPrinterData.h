#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Printer.h"
#include "core/CoreContext.h"
#include "device/media/DeviceMediaStore.h"
#include "support/TestPrinter.h"

// Lists that a printer keeps as its user or its device filled them, each of `count` numbered items, stored as the
// driver stores them and emptied again when the object ends.

namespace velmo::test {

/// The user's own papers, each a little wider than the one before.
class StoredPapers {
public:
    StoredPapers(const TestPrinter& printer, int count);
    StoredPapers(const StoredPapers&) = delete;
    StoredPapers& operator=(const StoredPapers&) = delete;
    ~StoredPapers();

private:
    std::unique_ptr<CoreContext> core_;
};

/// Forms added to the spooler, which every printer lists.
class SpoolerForms {
public:
    SpoolerForms(const Printer& printer, int count);
    SpoolerForms(const SpoolerForms&) = delete;
    SpoolerForms& operator=(const SpoolerForms&) = delete;
    ~SpoolerForms();

private:
    const Printer& printer_;
    std::vector<std::wstring> names_;
};

/// Favourites in the printer's table.
class Favourites {
public:
    Favourites(const Printer& printer, int count);
    Favourites(const Favourites&) = delete;
    Favourites& operator=(const Favourites&) = delete;
    ~Favourites();

private:
    const Printer& printer_;
};

/// The device's own media, as a fetch from the device stores them.
class DeviceMedia {
public:
    DeviceMedia(const Printer& printer, int count);
    DeviceMedia(const DeviceMedia&) = delete;
    DeviceMedia& operator=(const DeviceMedia&) = delete;
    ~DeviceMedia();

private:
    DeviceMediaStore store_;
};

}  // namespace velmo::test
