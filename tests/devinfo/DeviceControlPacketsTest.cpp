#include <memory>
#include <random>

#include "devinfo/bidi/DeviceControlPackets.h"
#include "support/FuzzRounds.h"
#include "support/Mutation.h"
#include "support/TestText.h"

namespace velmo {
namespace {

/// A reply to `request` with a name and a value, as a device sends it.
Bytes ReplyTo(ByteView request, std::string_view name, std::string_view value) {
    Bytes reply(32 + name.size() + value.size());
    MutableByteView bytes(reply);
    CopyBytes(bytes, request.first(12));
    StoreAt(bytes, 4, static_cast<uint16_t>(reply.size()));
    StoreAt(bytes, 12, static_cast<uint16_t>(reply.size() - 14));
    StoreAt(bytes, 18, static_cast<uint8_t>(name.size()));
    StoreAt(bytes, 24, static_cast<uint8_t>(value.size()));
    CopyBytes(bytes.subspan(28), std::as_bytes(std::span(name)));
    CopyBytes(bytes.subspan(29 + name.size()), std::as_bytes(std::span(value)));
    return reply;
}

TEST_CASE("request packets carry the name and the operation") {
    const Bytes user = BuildExecuteMethodRequest(ExecuteMethodId::DepartmentId, "bob").value();
    CHECK(user.size() == 32);
    CHECK(LoadAt<uint16_t>(user, 2) == 3001);
    CHECK(LoadAt<uint16_t>(user, 6) == 0x3A01);
    CHECK(LoadAt<uint32_t>(user, 8) == 101);
    CHECK(LoadAt<uint8_t>(user, 24) == 3);
    CHECK(AsChars(ByteView(user).subspan(26, 3)) == "bob");
    CHECK_FALSE(BuildExecuteMethodRequest(ExecuteMethodId::DepartmentId, ""));

    const Bytes jpeg = BuildExecuteMethodRequest(ExecuteMethodId::JpegFormat).value();
    CHECK(jpeg.size() == 41);
    CHECK(LoadAt<uint16_t>(jpeg, 16) == 3);
    CHECK(LoadAt<uint32_t>(jpeg, 8) == 601);
    const Bytes fineLine = BuildExecuteMethodRequest(ExecuteMethodId::FineLineExpression).value();
    CHECK(fineLine.size() == 60);
    CHECK(LoadAt<uint16_t>(fineLine, 16) == 0x83);
    CHECK(ExecuteMethodsOf(ExecuteMethodGroup::Configuration).size() == 11);
    CHECK(ExecuteMethodsOf(ExecuteMethodGroup{7}).size() == 11);

    // The name of an operation as the device-information module asks it: none for the department, which is asked by
    // the user's name, nor for an operation that the device does not have.
    const auto named = NamedExecuteMethodOf(ExecuteMethodId::JpegFormat);
    REQUIRE(named);
    CHECK(named->name == "WJPEG_Format");
    CHECK(named->valueKind == 3);
    CHECK_FALSE(NamedExecuteMethodOf(ExecuteMethodId::DepartmentId));
    CHECK_FALSE(NamedExecuteMethodOf(ExecuteMethodId{9999}));
}

TEST_CASE("tray names keep a terminator, and replies are read within their packet") {
    auto record = std::make_unique<DeviceInformationRecord>();
    const ExecuteMethodTarget target{.record = record.get()};
    const Bytes tray = BuildExecuteMethodRequest(ExecuteMethodId::TrayName).value();
    CHECK(ApplyExecuteMethodReply(ExecuteMethodId::TrayName, tray, ReplyTo(tray, "TRAY-NAME", std::string(70, 't')),
                                  target));
    CHECK(FieldText(record->trayNames[0]) == std::string(63, 't'));

    const Bytes envelope = BuildExecuteMethodRequest(ExecuteMethodId::EnvelopeName).value();
    CHECK(ApplyExecuteMethodReply(ExecuteMethodId::EnvelopeName, envelope,
                                  ReplyTo(envelope, "ENVELOPE-NAME", std::string(30, 'e')), target));
    CHECK(FieldText(record->envelopeName) == std::string(23, 'e'));

    // A value longer than the packet that carries it, and a reply to another operation, clear the name.
    Bytes overlong = ReplyTo(tray, "TRAY-NAME", "abc");
    StoreAt(MutableByteView(overlong), 24, uint8_t{200});
    StoreAt(MutableByteView(overlong), 12, uint16_t{400});
    CHECK_FALSE(ApplyExecuteMethodReply(ExecuteMethodId::TrayName, tray, overlong, target));
    CHECK(FieldText(record->trayNames[0]).empty());
    CHECK_FALSE(ApplyExecuteMethodReply(ExecuteMethodId::TrayName, tray, ReplyTo(envelope, "x", "y"), target));

    const Bytes jpeg = BuildExecuteMethodRequest(ExecuteMethodId::JpegFormat).value();
    CHECK(ApplyExecuteMethodReply(ExecuteMethodId::JpegFormat, jpeg, ReplyTo(jpeg, "WJPEG_Format", "on"), target));
    CHECK(FieldText(record->jpegFormat.name) == "WJPEG_Format");
    CHECK(FieldText(record->jpegFormat.value) == "on");
    CHECK(ApplyExecuteMethodReply(ExecuteMethodId::JpegFormat, jpeg, {}, target));
    CHECK(FieldText(record->jpegFormat.name).empty());
}

TEST_CASE("a department's reply gives its numbers only from within its payload") {
    const Bytes request = BuildExecuteMethodRequest(ExecuteMethodId::DepartmentId, "alice").value();
    Bytes reply(24);
    MutableByteView bytes(reply);
    CopyBytes(bytes, ByteView(request).first(12));
    StoreAt(bytes, 4, uint16_t{24});
    StoreAt(bytes, 12, uint16_t{10});
    StoreAt(bytes, 14, uint32_t{42});
    StoreAt(bytes, 18, uint32_t{7});
    StoreAt(bytes, 22, uint16_t{0x0102});
    DepartmentIdReply department;
    REQUIRE(ApplyExecuteMethodReply(ExecuteMethodId::DepartmentId, request, reply, {.department = &department}));
    CHECK(department.departmentId == 42);
    CHECK(department.second == 7);
    CHECK(department.third == 0x0102);

    // A payload that ends before the numbers, and a packet cut short, leave the department as it was.
    StoreAt(bytes, 12, uint16_t{4});
    StoreAt(bytes, 14, uint32_t{99});
    CHECK_FALSE(ApplyExecuteMethodReply(ExecuteMethodId::DepartmentId, request, reply, {.department = &department}));
    StoreAt(bytes, 12, uint16_t{10});
    CHECK_FALSE(ApplyExecuteMethodReply(ExecuteMethodId::DepartmentId, request, ByteView(reply).first(23),
                                        {.department = &department}));
    CHECK(department.departmentId == 42);
}

TEST_CASE("a block of replies is split where a packet is cut") {
    const Bytes tray = BuildExecuteMethodRequest(ExecuteMethodId::TrayName).value();
    const Bytes first = ReplyTo(tray, "TRAY-NAME", "one");
    Bytes block = first;
    AppendBytes(block, first);
    block.resize(block.size() - 1);
    const auto packets = SplitPackets(block, 4);
    REQUIRE(packets.size() == 1);
    CHECK(packets[0].size() == first.size());
    CHECK(SplitPackets(Bytes(8, std::byte{0xBD}), 4).empty());
}

TEST_CASE("mutated reply blocks are read within their bytes") {
    const Bytes tray = BuildExecuteMethodRequest(ExecuteMethodId::TrayName).value();
    const Bytes jpeg = BuildExecuteMethodRequest(ExecuteMethodId::JpegFormat).value();
    const Bytes user = BuildExecuteMethodRequest(ExecuteMethodId::DepartmentId, "alice").value();
    Bytes block = ReplyTo(tray, "TRAY-NAME", "Bypass");
    AppendBytes(block, ReplyTo(jpeg, "WJPEG_Format", "on"));
    AppendBytes(block, ReplyTo(user, "", "0123456789"));
    auto record = std::make_unique<DeviceInformationRecord>();
    DepartmentIdReply department;
    std::mt19937 random(21);
    for (int round = 0; round < test::FuzzRounds(300, 30000); ++round) {
        const Bytes mutated = test::Mutate(block, random);
        const test::GuardedBytes guarded(mutated);
        for (const ByteView packet : SplitPackets(guarded.bytes(), 4)) {
            CHECK(packet.size() <= guarded.bytes().size());
            ApplyExecuteMethodReply(ExecuteMethodId::TrayName, tray, packet, {.record = record.get()});
            ApplyExecuteMethodReply(ExecuteMethodId::JpegFormat, jpeg, packet, {.record = record.get()});
            ApplyExecuteMethodReply(ExecuteMethodId::DepartmentId, user, packet, {.department = &department});
        }
    }
    CHECK(FieldText(record->trayNames[0]).size() < record->trayNames[0].size());
}

}  // namespace
}  // namespace velmo
