#pragma once

// The words by which the rules know the codes of the driver data file.

#include <cstdint>

#include "core/KeywordTable.h"

namespace velmo {

using CapKeyword = Keyword<uint32_t>;

inline constexpr CapKeyword kOnOffKeywords[] = {{0, "OFF"}, {1, "ON"}};

inline constexpr CapKeyword kStateKeywords[] = {{0, "DISABLE"}, {1, "OFF"}, {2, "ON"}};

inline constexpr CapKeyword kColorSpaceKeywords[] = {{0, "NONE"}, {1, "RGB"}, {2, "GRAY"}, {3, "CMYK"}, {4, "CMY"}};

inline constexpr CapKeyword kColorBaseKeywords[] = {{20052, "NTSC"}, {29522, "sRGB"}};

inline constexpr CapKeyword kColorSwitchKeywords[] = {{0, "NONE"}, {1, "AUTO"}, {2, "JOB"}, {3, "PAGE"}};

inline constexpr CapKeyword kOnOffDefaultKeywords[] = {{0, "PRINTERDEFAULT"}, {1, "OFF"}, {2, "ON"}};

inline constexpr CapKeyword kPixelDepthKeywords[] = {{0, "PRINTERDEFAULT"}, {1, "STANDARD"}, {2, "HIGH"}, {4, "HIGH2"}};

inline constexpr CapKeyword kHalftoneKeywords[] = {{0, "PRINTERDEFAULT"}, {1, "RESOLUTION"},     {2, "GRADATION"},
                                                   {4, "TONE"},           {5, "NONE"},           {6, "SOLID"},
                                                   {7, "TBIC"},           {8, "HIGHRESOLUTION"}, {9, "ERRORDIFFUSION"},
                                                   {11, "PATTERN1"},      {12, "PATTERN2"}};

inline constexpr CapKeyword kGrayoutKeywords[] = {
    {0, "PRINTERDEFAULT"}, {1, "TEXTGRAPHIC"}, {2, "TEXT"},      {3, "OFF"},          {4, "DEFAULT"},
    {5, "GRAPHIC"},        {6, "IMAGE"},       {7, "TEXTIMAGE"}, {8, "GRAPHICIMAGE"}, {9, "ALL"}};

inline constexpr CapKeyword kEngineTypeKeywords[] = {{2, "RAVO"}, {4, "MIRT"}};

inline constexpr CapKeyword kLayoutKeywords[] = {{0, "NONE"}, {1, "STRETCH"}, {2, "ZOOM"},  {3, "FIT"},
                                                 {4, "UP2"},  {5, "UP4"},     {6, "UP6"},   {7, "UP8"},
                                                 {8, "UP9"},  {9, "UP16"},    {16, "TWICE"}};

inline constexpr CapKeyword kStapleKeywords[] = {
    {0, "NONE"}, {1, "AUTO"}, {2, "1"},    {3, "2"},    {4, "LE"},   {5, "SE"},   {6, "LE2"},  {7, "SE2"}, {9, "TL"},
    {10, "TC"},  {11, "TR"},  {12, "ML"},  {13, "MC"},  {14, "MR"},  {15, "BL"},  {16, "BC"},  {17, "BR"}, {18, "TL2"},
    {19, "TC2"}, {20, "TR2"}, {21, "ML2"}, {22, "MC2"}, {23, "MR2"}, {24, "BL2"}, {25, "BC2"}, {26, "BR2"}};

inline constexpr CapKeyword kFoldKeywords[] = {{0, "NONE"},       {1, "ZFOLD"},    {2, "SADDLE"},
                                               {3, "DOUBLEGATE"}, {4, "LEFTGATE"}, {5, "RIGHTGATE"},
                                               {6, "LETTERFOLD"}, {7, "XFOLD"},    {8, "CFOLD"}};

inline constexpr CapKeyword kStorageKeywords[] = {{0, "NONE"}, {1, "FLASH"}, {2, "RAM"}, {3, "HDD"}};

inline constexpr CapKeyword kFaceKeywords[] = {{0, "PRINTERDEFAULT"}, {1, "FACEDOWN"}, {2, "FACEUP"}};

// The facts have no word for a RAM disk.
inline constexpr CapKeyword kStorageFactKeywords[] = {{0, "NONE"}, {1, "FLASH"}, {3, "HDD"}};

inline constexpr CapKeyword kPageProtectKeywords[] = {
    {0, "PRINTERDEFAULT"}, {1, "OFF"}, {2, "ON"}, {3, "AUTO"}, {4, "SPECIAL"}};

inline constexpr CapKeyword kResolutionUnitKeywords[] = {{1, "DPI"}, {2, "INCH"}, {3, "MM"}};

// By Windows language id.
inline constexpr CapKeyword kLocaleKeywords[] = {
    {1041, "JAPANESE"},   {7177, "ENGLISHSA"},  {5129, "ENGLISHNZ"},  {4105, "ENGLISHCAN"},   {3081, "ENGLISHAUS"},
    {6153, "ENGLISHEIR"}, {1033, "ENGLISHUS"},  {2057, "ENGLISHUK"},  {2070, "PORTUGUESE"},   {1046, "PORTUGUESEBRA"},
    {1036, "FRENCH"},     {5132, "FRENCHLUX"},  {2060, "FRENCHBEL"},  {4108, "FRENCHSW"},     {3084, "FRENCHCAN"},
    {1035, "FINNISH"},    {1069, "BASQUE"},     {1044, "NORWEGIAN"},  {2068, "NORWEGIANNYN"}, {1031, "GERMAN"},
    {4103, "GERMANLUX"},  {5127, "GERMANLIE"},  {2055, "GERMANSW"},   {3079, "GERMANAUS"},    {1030, "DANISH"},
    {1034, "SPANISH"},    {3082, "SPANISHMOD"}, {2058, "SPANISHMEX"}, {1053, "SWEDISH"},      {1027, "CATALAN"},
    {1043, "DUTCH"},      {2067, "DUTCHBEL"},   {1057, "INDONESIAN"}, {1040, "ITALIAN"},      {2064, "ITALIANSW"},
    {1078, "AFRIKAANS"},  {1039, "ICELANDIC"},  {1042, "KOREAN"},     {1028, "CHINESETRA"},   {2052, "CHINESESIM"},
    {3076, "CHINESEHNG"}, {4100, "CHINESESNG"}, {5124, "CHINESEMAC"}, {1049, "RUSSIAN"},      {1054, "THAI"},
    {1045, "POLISH"},     {1066, "VIETNAMESE"}, {1038, "HUNGARIAN"},  {1029, "CZECH"},        {1055, "TURKISH"},
    {1060, "SLOVENIA"},   {1050, "CROATIA"},    {1051, "SLOVAKIA"},   {1048, "ROMANIA"},      {1037, "ISRAEL"},
    {1027, "ANDORRA"},    {1032, "GREECE"},     {1058, "UKRAINE"},    {1025, "ARAB"},         {1026, "BULGARIA"},
    {1024, "NEUTRAL"},    {1086, "MALAYSIA"}};

}  // namespace velmo
