// The engine's error texts, as QVX_Error hands them on.

#include <cstring>
#include <string>

#include <doctest/doctest.h>
#include "rules/support/Errors.h"

namespace velmo::rules {
namespace {

// Runs raise and gives the text of the EngineError it throws. A callable that returns normally
// yields "not raised", which equals none of the expected texts, so a missing throw fails the
// comparison. An exception of another type is not caught here.
std::string MessageOf(auto raise) {
    try {
        raise();
    } catch (const EngineError& error) {
        return error.message.data();
    }
    return "not raised";
}

TEST_CASE("every code of the table has its text, a routine's errors after its name, and another code none") {
    // The codes 256, 296 and 4096 have no text of their own. Raise must still throw for them, with
    // the fallback text.
    const struct {
        int32_t code;
        const char* message;
    } plain[] = {
        {261, "Not call prolog_init().\n"},
        {266, "No support basic term.\n"},
        {267, "This term cannot proceed.\n"},
        {288, "Too much symbol.\n"},
        {289, "Too much functor.\n"},
        {290, "Too much atom\n."},
        {291, "Too much and_group elements.\n"},
        {292, "Too much member elements.\n"},
        {293, "Illegal elf header.\n"},
        {256, "Unknown Error.\n"},
        {296, "Unknown Error.\n"},
        {4096, "Unknown Error.\n"},
    };
    for (const auto& [code, message] : plain) {
        CAPTURE(code);
        CHECK(MessageOf([code] { Raise(static_cast<ErrorCode>(code)); }) == message);
    }
    // Arguments are formatted into the text: 0x2A comes out as hexadecimal 2a in lower case,
    // whereas the 300 and 256 of code 295 come out in decimal.
    CHECK(MessageOf([] { Raise(ErrorCode::IllegalImageElement, 0x2Au); }) == "Illegal load element (2a).\n");
    CHECK(MessageOf([] { Raise(static_cast<ErrorCode>(295), 300, 256); }) == "Functor symbol overflow 300 > 256\n");

    // RaiseIn puts the routine's name in brackets before the text. The last row, 4126, shows that
    // the fallback text goes without the name.
    const struct {
        int32_t code;
        const char* message;
    } internal[] = {
        {4099, "[r] op_code unmatched.\n"},
        {4100, "[r] op_code undefined.\n"},
        {4101, "[r] Same key crash.\n"},
        {4103, "[r] No logical tree's parent node.\n"},
        {4106, "[r] Not equal bitmap size.\n"},
        {4108, "[r] Logical tree not found.\n"},
        {4113, "[r] Functor table create failed.\n"},
        {4116, "[r] Atom table create failed.\n"},
        {4120, "[r] Property can't bound property element.\n"},
        {4124, "[r] Unmatch data.\n"},
        {4125, "[r] Table is crashed.\n"},
        {4126, "Unknown Error.\n"},
    };
    for (const auto& [code, message] : internal) {
        CAPTURE(code);
        CHECK(MessageOf([code] { RaiseIn("r", static_cast<ErrorCode>(code)); }) == message);
    }
    CHECK(MessageOf([] { RaiseIn("r", static_cast<ErrorCode>(4105), 9); }) == "[r] Logical code [9] is unsupported.\n");
    CHECK(MessageOf([] { RaiseIn("r", static_cast<ErrorCode>(4107), "x"); }) == "[r] Tree translation fail(x).\n");
    CHECK(MessageOf([] { RaiseIn("r", static_cast<ErrorCode>(4114), "s"); }) ==
          "[r] 's' not in compile symbol table.\n");
    // Arguments after the code fill the text in order, so "p" and 2 become p/2.
    CHECK(MessageOf([] { RaiseIn("r", static_cast<ErrorCode>(4115), "p", 2); }) ==
          "[r] Property base p/2 not collected.\n");
}

TEST_CASE("a routine's name too long for the text leaves the text cut and terminated") {
    const std::string routine(600, 'r');
    const std::string message = MessageOf([&] { RaiseIn(routine.c_str(), ErrorCode::StackExhausted); });
    // With its terminator the text takes 512 bytes. The opening bracket is one of the 511
    // characters, so 510 of the 600 letters remain, and the closing bracket and the error's own
    // text are lost.
    CHECK(message.size() == 511);
    CHECK(message == "[" + routine.substr(0, 510));
}

}  // namespace
}  // namespace velmo::rules
