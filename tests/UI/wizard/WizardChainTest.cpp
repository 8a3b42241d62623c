/*
 * Runs a wizard chain whose first step names a dialog without a template, and checks what the
 * chain leaves behind: `next` reads as cancelled, the finish callback has not run, and the
 * settings equal a byte copy taken before the start.
 */
#include "UI/wizard/WizardChain.h"

#include <doctest/doctest.h>

#include <cstring>

#include "UI/framework/CmSvProc.h"
#include "ids/SettingPages.h"
#include "support/PageWindow.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

class ChainHost final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;
};

/// No template has this id, so the step cannot open.
constexpr DialogId kMissingStep{65000};

TEST_CASE("a wizard's step that cannot open ends the chain, and the settings are put back") {
    TestSettings test(DeviceModel::Colour);
    PageWindow<ChainHost> window(test.context(), DialogId::About, PageKind::Dialog);
    const ChainHost& page = window.Open();
    WorkingSettingsRecord before;
    std::memcpy(&before, &test.settings(), sizeof before);

    // Starts as finished, so the cancelled value checked below can only have been written by the
    // chain.
    DialogId next = kWizardFinished;
    int prepared = 0;
    int finished = 0;
    const WizardChain chain{.next = next,
                            .first = kMissingStep,
                            .prepare =
                                [&] {
                                    ++prepared;
                                    // Gives the chain something to undo. Without this write the
                                    // byte comparison at the end could pass even if nothing were
                                    // put back.
                                    test.settings().dm.dmCopies = 7;
                                    return true;
                                },
                            .finish =
                                [&] {
                                    ++finished;
                                    return true;
                                }};
    CHECK_FALSE(RunWizardChain(page, chain));
    CHECK(prepared == 1);
    CHECK(finished == 0);
    CHECK(next == kWizardCancelled);
    CHECK(std::memcmp(&before, &test.settings(), sizeof before) == 0);
}

}  // namespace
}  // namespace velmo
