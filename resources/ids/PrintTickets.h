#pragma once

// The display names of data/PrintCapabilities.xml, which refers to them by number.

#include "base/ResourceIds.h"

namespace velmo::text {

constexpr StringId TicketPageSize{43000};
constexpr StringId TicketCustomWidth{43001};
constexpr StringId TicketCustomHeight{43002};
constexpr StringId TicketOrientation{43003};
constexpr StringId TicketPortrait{43004};
constexpr StringId TicketLandscape{43005};
constexpr StringId TicketPaperSource{43006};
constexpr StringId TicketPaperType{43007};
constexpr StringId TicketColorMode{43008};
constexpr StringId TicketColor{43009};
constexpr StringId TicketMonochrome{43010};
constexpr StringId TicketColorDetection{43011};
constexpr StringId TicketNone{43012};
constexpr StringId TicketDetectEachPage{43013};
constexpr StringId TicketResolution{43014};
constexpr StringId TicketDpi300{43015};
constexpr StringId TicketDpi600{43016};
constexpr StringId TicketDpi1200{43017};
constexpr StringId TicketPagesPerSheet{43018};
constexpr StringId Ticket1Up{43019};
constexpr StringId Ticket2Up{43020};
constexpr StringId Ticket4Up{43021};
constexpr StringId Ticket6Up{43022};
constexpr StringId Ticket8Up{43023};
constexpr StringId Ticket9Up{43024};
constexpr StringId Ticket16Up{43025};
constexpr StringId TicketSides{43026};
constexpr StringId TicketOneSided{43027};
constexpr StringId TicketLongEdge{43028};
constexpr StringId TicketShortEdge{43029};
constexpr StringId TicketBinding{43030};
constexpr StringId TicketBooklet{43031};
constexpr StringId TicketCopies{43032};
constexpr StringId TicketCollation{43033};
constexpr StringId TicketCollated{43034};
constexpr StringId TicketUncollated{43035};
constexpr StringId TicketStaple{43036};
constexpr StringId TicketTopLeft{43037};
constexpr StringId TicketTopRight{43038};
constexpr StringId TicketBottomLeft{43039};
constexpr StringId TicketBottomRight{43040};
constexpr StringId TicketDualLeft{43041};
constexpr StringId TicketDualRight{43042};
constexpr StringId TicketDualTop{43043};
constexpr StringId TicketDualBottom{43044};
constexpr StringId TicketSaddleStitch{43045};
constexpr StringId TicketStitch{43046};
constexpr StringId TicketPunch{43047};
constexpr StringId TicketLeftEdge{43048};
constexpr StringId TicketRightEdge{43049};
constexpr StringId TicketTopEdge{43050};
constexpr StringId TicketBottomEdge{43051};
constexpr StringId TicketHoles{43052};
constexpr StringId TicketStandardHoles{43053};
constexpr StringId TicketTwoHoles{43054};
constexpr StringId TicketThreeHoles{43055};
constexpr StringId TicketFourHoles{43056};
constexpr StringId TicketMultipleHoles{43057};
constexpr StringId TicketDoubleHoles{43058};
constexpr StringId TicketSaddleHoles{43059};

}  // namespace velmo::text
