/*
 * Ties output tray bits to the string ids of their names in one compile-time table, which code
 * that lists trays can walk from front to back. The order of the rows is the order of the list, so
 * moving a row changes what the user sees.
 */
#pragma once

#include "device/output/OutputTrays.h"
#include "ids/DeviceSettings.h"

namespace velmo {

/// An output tray and its name as the pages and the report show it.
struct OutputTrayName {
    // No enumerator stands in two rows, so a search by tray meets at most one name.
    OutputTrayBit tray;
    // An id and not the words themselves: it has to be resolved to a string before it can be
    // shown.
    StringId name;
};

/// Every output tray, in the order in which they are listed.
inline constexpr OutputTrayName kOutputTrayNames[] = {
    {OutputTrayBit::Right, text::OptionRightTray},
    {OutputTrayBit::InnerFinisher, text::OptionInnerFinisher},
    {OutputTrayBit::InnerFinisherUpper, text::OptionInnerFinisherUpper},
    {OutputTrayBit::FinisherUpper, text::OptionFinisherUpper},
    {OutputTrayBit::FinisherLower, text::OptionFinisherLower},
    {OutputTrayBit::SampleUpper, text::OptionSampleUpper},
    {OutputTrayBit::SampleLower, text::OptionSampleLower},
    {OutputTrayBit::OldFinisherUpper, text::OptionOldFinisherUpper},
    {OutputTrayBit::OldFinisherLower, text::OptionOldFinisherLower},
    {OutputTrayBit::Inner, text::OptionInnerTray},
    {OutputTrayBit::InnerUpper, text::OptionInnerTrayUpper},
    {OutputTrayBit::StackerAStack, text::OptionStackerAStack},
    {OutputTrayBit::StackerBStack, text::OptionStackerBStack},
    {OutputTrayBit::StackerASample, text::OptionStackerASample},
    {OutputTrayBit::StackerBSample, text::OptionStackerBSample},
    {OutputTrayBit::OldStackerAStack, text::OptionOldStackerAStack},
    {OutputTrayBit::OldStackerBStack, text::OptionOldStackerBStack},
    {OutputTrayBit::OldStackerASample, text::OptionOldStackerASample},
    {OutputTrayBit::OldStackerBSample, text::OptionOldStackerBSample},
    {OutputTrayBit::DfdAdapter, text::OptionDfdAdapter},
};

}  // namespace velmo
