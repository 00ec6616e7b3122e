#pragma once

#include <functional>

#include <QString>

// The form of a box's text to show when the whole text does not fit, where fits(shown) tells
// whether a form does. A number keeps what tells its size and drops digits from the end of its
// mantissa, marking the cut with "…": the sign, the whole integer part and the first significant
// digit stay, and the exponent stays whole ("-2,48630700496399E+21" → "-2,4863…E+21",
// "19,0476190476190" → "19,0476…"). A number whose integer part alone does not fit is shown in
// exponent form ("12345678901234" → "1,2345…E+13", "2500000000" → "2,5E+09"). Any other text shows
// as much of its beginning as fits, then "…". A text that fits, or that no form makes fit, is
// returned as it is. Numbers are read in the separators of QLocale() (and the point or comma).
// The forms measured are at most about twice as long as the one returned (or the text, where it
// fits), so a box's whole limit of text costs no more than a box's width of it.
QString ShortenedToFit(const QString& text, const std::function<bool(const QString&)>& fits);

// Whether the whole text fits, measuring no more than about twice what fits of it.
bool FitsWhole(const QString& text, const std::function<bool(const QString&)>& fits);
