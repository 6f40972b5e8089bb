/*
 * Gives the shell one shared palette of compile-time colors, in which `menu` is an alias of
 * `blue`, so a change to that blue recolors whatever uses either name.
 */
#pragma once

#include "platform/core/geometry.h"

namespace plumora::colors {

inline constexpr Color red{227, 6, 19};
inline constexpr Color blue{54, 184, 234};
inline constexpr Color purple{134, 67, 143};
inline constexpr Color orange{255, 129, 0};
inline constexpr Color green{145, 204, 48};
inline constexpr Color pink{255, 167, 213};
inline constexpr Color yellow{251, 224, 21};

inline constexpr Color menu = blue;
inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
inline constexpr Color ink{64, 64, 64};  ///< Digits on paper.

}  // namespace plumora::colors
