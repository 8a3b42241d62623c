#pragma once

// The parsers of the device's binary values, each the decoded bytes of one "_Binary:Data" answer. Numbers are
// big-endian, counts come before what they count, texts after their length. A parser stores field by field: true when
// the value was read, or ended between two elements; false when a field did not fit, with what came before it kept.

#include "base/Bytes.h"
#include "devinfo/DeviceInformationRecord.h"

namespace velmo {

using DeviceValueParser = bool (*)(ByteView value, DeviceInformationRecord& record);
using MediaValueParser = bool (*)(ByteView value, MediaInformationRecord& record);

// Capabilities and states
bool ParseBiColorExtension(ByteView value, DeviceInformationRecord& record);
bool ParseBarcodeAdjustment(ByteView value, DeviceInformationRecord& record);
bool ParseBlurryImageCorrection(ByteView value, DeviceInformationRecord& record);
bool ParseColorOutputProfile(ByteView value, DeviceInformationRecord& record);
bool ParseSecureSchedulePrint(ByteView value, DeviceInformationRecord& record);
bool ParseDuplexUnit(ByteView value, DeviceInformationRecord& record);
bool ParseAuthenticationTypeSupported(ByteView value, DeviceInformationRecord& record);
bool ParseColorMode(ByteView value, DeviceInformationRecord& record);
bool ParseColorMode2(ByteView value, DeviceInformationRecord& record);
bool ParseOutputsSupported(ByteView value, DeviceInformationRecord& record);
bool ParseInterruptPrint(ByteView value, DeviceInformationRecord& record);
bool ParseIccProfileUseSupported(ByteView value, DeviceInformationRecord& record);
bool ParseUnicodeSupported(ByteView value, DeviceInformationRecord& record);
bool ParseEngineSpeed(ByteView value, DeviceInformationRecord& record);
bool ParseJobAttributes(ByteView value, DeviceInformationRecord& record);
bool ParseBinderAttributes(ByteView value, DeviceInformationRecord& record);
bool ParseDocumentAttributes(ByteView value, DeviceInformationRecord& record);
bool ParseComponentAttributes(ByteView value, DeviceInformationRecord& record);
bool ParseRotation(ByteView value, DeviceInformationRecord& record);
bool ParseResolution(ByteView value, DeviceInformationRecord& record);
bool ParseJobEncryptionInfoSupported(ByteView value, DeviceInformationRecord& record);
bool ParseLocale(ByteView value, DeviceInformationRecord& record);
bool ParseComponentState(ByteView value, DeviceInformationRecord& record);
bool ParseMediumSupported(ByteView value, DeviceInformationRecord& record);

// Trays, bins, units and firmware
bool ParseTrayInfo2(ByteView value, DeviceInformationRecord& record);
bool ParseOutputBinInfo2(ByteView value, DeviceInformationRecord& record);
bool ParseFinisherInfo2(ByteView value, DeviceInformationRecord& record);
bool ParseOptionalUnits(ByteView value, DeviceInformationRecord& record);
bool ParseMediumState(ByteView value, DeviceInformationRecord& record);
bool ParseDeckName(ByteView value, DeviceInformationRecord& record);
bool ParseFirmwareVersion(ByteView value, DeviceInformationRecord& record);

// Finishing units
bool ParseFinishingInfo(ByteView value, DeviceInformationRecord& record);
bool ParseFinishingUnitInfo(ByteView value, DeviceInformationRecord& record);
bool ParseFinishingUnitInfo2(ByteView value, DeviceInformationRecord& record);

// Media lists. A value is whole rows with no count; a row cut short ends the list without error.
bool ParseMediaInfo(ByteView value, MediaInformationRecord& record);
bool ParseMediaInfo1_2(ByteView value, MediaInformationRecord& record);
bool ParseMediaInfo1_3(ByteView value, MediaInformationRecord& record);
bool ParseMediaInfo2(ByteView value, MediaInformationRecord& record);
bool ParseMediaInfo2_2(ByteView value, MediaInformationRecord& record);
bool ParseMediaInfo2_3(ByteView value, MediaInformationRecord& record);
bool ParseInputTrayMediaInfo(ByteView value, MediaInformationRecord& record);
bool ParseInputTrayMediaInfo2(ByteView value, MediaInformationRecord& record);
bool ParseInputTrayMediaInfo3(ByteView value, MediaInformationRecord& record);

}  // namespace velmo
