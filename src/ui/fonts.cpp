/*
 * Registers Qt font substitutions so the two Windows Japanese font names resolve to the IPA fonts.
 */
#include "ui/fonts.h"

#include <QFont>

namespace hoofline {

void installFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
}

} // namespace hoofline
