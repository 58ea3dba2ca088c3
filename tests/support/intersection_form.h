// A recording fake with the controls of the intersection window, as it opens.
#pragma once

#include "support/fake_form.h"

namespace testsupport {

inline FakeForm intersectionWindow()
{
    FakeForm w{// forward intersection
               "XA_B", "YA_B", "XB_B", "YB_B", "A_B", "B_B", "XM1_B", "YM1_B", "XM2_B", "YM2_B",
               "DX_B", "DY_B", "LM",
               // side intersection
               "XXA_B", "YYA_B", "XXB_B", "YYB_B", "AA_B", "BB_B", "MM_B", "XXM1_B", "YYM1_B",
               "XXM2_B", "YYM2_B", "DXX_B", "DYY_B",
               // resection
               "XXXA_B", "YYYA_B", "XXXB_B", "YYYB_B", "XXXC_B", "YYYC_B", "AAA_B", "BBB_B",
               "CCC_B", "XXXM_B", "YYYM_B", "LA", "LB", "LC"};
    w.type("LM", ".....?");
    w.type("LA", "....?");
    w.type("LB", ".....?");
    w.type("LC", ".....?");
    return w;
}

} // namespace testsupport
