/*
 * Numbers the resources of the page where colour balance, lightness and saturation are set and
 * their effect is shown on samples. Controls, strings, icons, bitmaps and cursors each have a
 * namespace, and several names recur: ColorMap is the control 8733 and also the bitmap 6487. Many
 * pictures come in a normal and a grey version, but the distance between the two differs from
 * block to block. An id moved out of its run would upset any code that reaches it by counting.
 */
#pragma once

// The colour adjustment page of the colour settings.

#include "base/ResourceIds.h"

namespace velmo::control {
constexpr ControlId UnadjustedSample{8683};
constexpr ControlId AdjustedSample{8684};
constexpr ControlId BalanceIcon{8685};
constexpr ControlId BalanceX{8686};
constexpr ControlId BalanceY{8687};
constexpr ControlId BalanceLabel{8691};
constexpr ControlId BalanceXLabel{8692};
constexpr ControlId BalanceYLabel{8693};
// The eight directions go clockwise from up-left, and their labels repeat the order 8 higher:
// ArrowRight 8707 has its label at 8715.
constexpr ControlId ArrowUpLeft{8704};
constexpr ControlId ArrowUp{8705};
constexpr ControlId ArrowUpRight{8706};
constexpr ControlId ArrowRight{8707};
constexpr ControlId ArrowDownRight{8708};
constexpr ControlId ArrowDown{8709};
constexpr ControlId ArrowDownLeft{8710};
constexpr ControlId ArrowLeft{8711};
constexpr ControlId ArrowUpLeftLabel{8712};
constexpr ControlId ArrowUpLabel{8713};
constexpr ControlId ArrowUpRightLabel{8714};
constexpr ControlId ArrowRightLabel{8715};
constexpr ControlId ArrowDownRightLabel{8716};
constexpr ControlId ArrowDownLabel{8717};
constexpr ControlId ArrowDownLeftLabel{8718};
constexpr ControlId ArrowLeftLabel{8719};
// Lightness has low before high, saturation high before low. The labels of these ends keep that
// order 14 higher, so 8722 goes with 8736.
constexpr ControlId LightnessLowIcon{8720};
constexpr ControlId LightnessHighIcon{8721};
constexpr ControlId SaturationHighIcon{8722};
constexpr ControlId SaturationLowIcon{8723};
constexpr ControlId LightnessLabel{8724};
constexpr ControlId SaturationLabel{8725};
constexpr ControlId LightnessValue{8726};
constexpr ControlId SaturationValue{8727};
constexpr ControlId Lightness{8728};
constexpr ControlId Saturation{8729};
constexpr ControlId RedrawSamples{8730};
constexpr ControlId SampleArrow{8731};
constexpr ControlId ColorMap{8733};
constexpr ControlId LightnessLowLabel{8734};
constexpr ControlId LightnessHighLabel{8735};
constexpr ControlId SaturationHighLabel{8736};
constexpr ControlId SaturationLowLabel{8737};
constexpr ControlId SampleImageLabel{8741};
constexpr ControlId SampleImage{8742};
}  // namespace velmo::control

namespace velmo::text {
constexpr StringId SampleDocument{4493};
constexpr StringId SamplePhoto{4494};
constexpr StringId SampleGraphics{4495};
constexpr StringId SampleChart{4496};
}  // namespace velmo::text

namespace velmo::icon {
// The same clockwise order as the controls, with the grey version 8 higher. The control ArrowRight
// is 8704 + 3, and its icon is 6787 + 3 = 6790.
constexpr IconId ArrowUpLeft{6787};
constexpr IconId ArrowUp{6788};
constexpr IconId ArrowUpRight{6789};
constexpr IconId ArrowRight{6790};
constexpr IconId ArrowDownRight{6791};
constexpr IconId ArrowDown{6792};
constexpr IconId ArrowDownLeft{6793};
constexpr IconId ArrowLeft{6794};
constexpr IconId ArrowUpLeftGrey{6795};
constexpr IconId ArrowUpGrey{6796};
constexpr IconId ArrowUpRightGrey{6797};
constexpr IconId ArrowRightGrey{6798};
constexpr IconId ArrowDownRightGrey{6799};
constexpr IconId ArrowDownGrey{6800};
constexpr IconId ArrowDownLeftGrey{6801};
constexpr IconId ArrowLeftGrey{6802};
constexpr IconId ColorBalance{6803};
// High comes before low for both settings, unlike the lightness controls, so the offset of a
// control doesn't carry over to its icon. Grey is 2 higher: 6804 becomes 6806.
constexpr IconId LightnessHigh{6804};
constexpr IconId LightnessLow{6805};
constexpr IconId LightnessHighGrey{6806};
constexpr IconId LightnessLowGrey{6807};
constexpr IconId SaturationHigh{6808};
constexpr IconId SaturationLow{6809};
constexpr IconId SaturationHighGrey{6810};
constexpr IconId SaturationLowGrey{6811};
}  // namespace velmo::icon

namespace velmo::bitmap {
constexpr BitmapId ColorMap{6487};
// The marker on the map, and the samples beside it. The document pictures tell by their name to which of the three
// kinds of object (text, graphics, images) the adjustment applies.
constexpr BitmapId MarkerImages{6488};
constexpr BitmapId MarkerImagesGrey{6489};
constexpr BitmapId SampleImages{6490};
constexpr BitmapId SampleGraphics{6491};
constexpr BitmapId SampleText{6492};
constexpr BitmapId SampleImagesGraphics{6493};
constexpr BitmapId SampleImagesText{6494};
constexpr BitmapId SampleGraphicsText{6495};
constexpr BitmapId SampleAllObjects{6496};
// The grey document samples are 13 higher than the normal ones: SampleText 6492 becomes 6505. From
// SamplePhoto on, the grey picture directly follows its normal one instead.
constexpr BitmapId SampleImagesGrey{6503};
constexpr BitmapId SampleGraphicsGrey{6504};
constexpr BitmapId SampleTextGrey{6505};
constexpr BitmapId SampleImagesGraphicsGrey{6506};
constexpr BitmapId SampleImagesTextGrey{6507};
constexpr BitmapId SampleGraphicsTextGrey{6508};
constexpr BitmapId SampleAllObjectsGrey{6509};
constexpr BitmapId SamplePhoto{6510};
constexpr BitmapId SamplePhotoGrey{6511};
constexpr BitmapId SampleBusinessGraphics{6512};
constexpr BitmapId SampleBusinessGraphicsGrey{6513};
constexpr BitmapId SampleChart{6514};
constexpr BitmapId SampleChartGrey{6515};
// The markers keep the order of the document samples, two numbers apart, but the first of them
// stands alone at 6488. Counting back by 2 from here gives 6514, which is SampleChart.
constexpr BitmapId MarkerGraphics{6516};
constexpr BitmapId MarkerGraphicsGrey{6517};
constexpr BitmapId MarkerText{6518};
constexpr BitmapId MarkerTextGrey{6519};
constexpr BitmapId MarkerImagesGraphics{6520};
constexpr BitmapId MarkerImagesGraphicsGrey{6521};
constexpr BitmapId MarkerImagesText{6522};
constexpr BitmapId MarkerImagesTextGrey{6523};
constexpr BitmapId MarkerGraphicsText{6524};
constexpr BitmapId MarkerGraphicsTextGrey{6525};
constexpr BitmapId MarkerAllObjects{6526};
constexpr BitmapId MarkerAllObjectsGrey{6527};
constexpr BitmapId MarkerPhoto{6528};
constexpr BitmapId MarkerPhotoGrey{6529};
constexpr BitmapId MarkerBusinessGraphics{6530};
constexpr BitmapId MarkerBusinessGraphicsGrey{6531};
constexpr BitmapId MarkerChart{6532};
constexpr BitmapId MarkerChartGrey{6533};
}  // namespace velmo::bitmap

namespace velmo::cursor {
constexpr CursorId OverMarker{6917};
constexpr CursorId DraggingOnMap{6918};
constexpr CursorId DraggingOffMap{6919};
}  // namespace velmo::cursor
