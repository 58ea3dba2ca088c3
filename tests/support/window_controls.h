// The controls of the two calculator windows that the core's commands use, by
// name, and the texts they hold when a window opens. Standard library only,
// for the tests' fake windows and the fuzz targets' alike.
#pragma once

#include <string_view>
#include <utility>

namespace testsupport {

inline constexpr std::string_view kTinControls[] = {
    "Text1", "Text2", "Text3", "Text4", "Text5", "Text6",
    "Text7", "Text8", "Text9", "Text10", "Text11", "Text12"};

inline constexpr std::string_view kIntersectionControls[] = {
    // forward intersection
    "XA_B", "YA_B", "XB_B", "YB_B", "A_B", "B_B", "XM1_B", "YM1_B", "XM2_B", "YM2_B", "DX_B",
    "DY_B", "LM",
    // side intersection
    "XXA_B", "YYA_B", "XXB_B", "YYB_B", "AA_B", "BB_B", "MM_B", "XXM1_B", "YYM1_B", "XXM2_B",
    "YYM2_B", "DXX_B", "DYY_B",
    // resection
    "XXXA_B", "YYYA_B", "XXXB_B", "YYYB_B", "XXXC_B", "YYYC_B", "AAA_B", "BBB_B", "CCC_B",
    "XXXM_B", "YYYM_B", "LA", "LB", "LC"};

// The labels of computed angles, before the first result.
inline constexpr std::pair<std::string_view, std::string_view> kIntersectionOpeningTexts[] = {
    {"LM", ".....?"}, {"LA", "....?"}, {"LB", ".....?"}, {"LC", ".....?"}};

} // namespace testsupport
