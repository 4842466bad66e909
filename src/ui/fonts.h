#pragma once
// The windows name the Windows fonts ("ＭＳ ゴシック", "ＭＳ Ｐゴシック"); fontconfig alone maps
// them to a Latin font here, which breaks fixed-pitch columns. Maps them to the IPA fonts.
namespace hoofline {

void installFontSubstitutions();

} // namespace hoofline
