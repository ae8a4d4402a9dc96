#pragma once
// The two Amsler pages as the stored form names them: the panel, the side
// strips and the variants, each a picture with its pick icon. The first
// variant shows at start.
#include <span>

#include "accessories/amsler_pictures.h"

struct AmslerVariant {
  const char* picture;
  const char* icon;
  amsler::Picture drawing;
  bool iconEnabled;
  const char* hint = nullptr;  // the picture's own, which no language changes
};

struct AmslerDesign {
  const char* panel;  // its icon strip is the name followed by _Botones
  const char* leftStrip;
  const char* rightStrip;
  std::span<const AmslerVariant> variants;
};

inline constexpr AmslerVariant kAmslerGridVariants[] = {
    {"IMG_Amsler_Normal_FB_01", "ICO_Amsler_Normal_FB_01", amsler::Picture::GridBlackOnWhite, true,
     "Regilla de Amsler, Fondo Fondo Blanco"},
    {"IMG_Amsler_Normal_FB_02", "ICO_Amsler_Normal_FB_02", amsler::Picture::GridBlackOnWhiteDiagonals, false},
    {"IMG_Amsler_Normal_FN_01", "ICO_Amsler_Normal_FN_01", amsler::Picture::GridWhiteOnBlack, false},
    {"IMG_Amsler_Normal_FN_02", "ICO_Amsler_Normal_FN_02", amsler::Picture::GridWhiteOnBlackDiagonals, false},
    {"IMG_Amsler_Normal_R_01", "ICO_Amsler_Normal_R_01", amsler::Picture::GridRedOnBlack, false},
    {"IMG_Amsler_Normal_R_02", "ICO_Amsler_Normal_R_02", amsler::Picture::GridRedOnBlackDiagonals, true},
};

inline constexpr AmslerVariant kAmslerScotomaVariants[] = {
    {"IMG_Amsler_Escotoma_01", "ICO_Amsler_Escotoma_01", amsler::Picture::LinesEven, true},
    {"IMG_Amsler_Escotoma_02", "ICO_Amsler_Escotoma_02", amsler::Picture::LinesDenseMiddle, true},
    {"IMG_Amsler_Escotoma_03", "ICO_Amsler_Escotoma_03", amsler::Picture::DotField, true},
};

inline constexpr AmslerDesign kAmslerGrid{"PAN_Amsler_Normal", "PAN_Amsler_Normal_IZDA", "PAN_Amsler_Normal_DCHA",
                                          kAmslerGridVariants};
inline constexpr AmslerDesign kAmslerScotoma{"PAN_Amsler_Escotoma", "PAN_Escotoma_IZDA", "PAN_Escotoma_DCHA",
                                             kAmslerScotomaVariants};
